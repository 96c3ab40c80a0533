#pragma once
// A loosely typed value as property lists hold them: nothing, bool, integer,
// real, string, array or dictionary. Conversions never throw: a value of
// another kind converts as the as*() comments say.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fennel2d {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, DOUBLE, STRING, VECTOR, MAP };

    Value();
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(const std::string& v);
    explicit Value(const ValueVector& v);
    explicit Value(const ValueMap& v);
    // Take a built container without copying it (parsers build large ones).
    explicit Value(ValueVector&& v);
    explicit Value(ValueMap&& v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }

    // Numbers from numeric text ("12", "1.5", "true"); 0 / false otherwise.
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    // Numbers printed; "" for containers and nothing.
    std::string asString() const;
    // Empty containers when the value is of another kind; the non-const forms
    // turn such a value into an empty container that the caller can fill.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    static const Value Null;

private:
    void reset();
    Type _type = Type::NONE;
    bool _b = false;
    int _i = 0;
    double _d = 0;
    std::string _s;
    std::unique_ptr<ValueVector> _vec;
    std::unique_ptr<ValueMap> _map;
};

// For readers of outside files: the value of field `key`, or null when it is
// missing or is a number no float holds (NaN, infinite, past a float's range).
// Such a number is damage, and the field takes its default as if missing.
const Value* findField(const ValueMap& map, const char* key);

} // namespace fennel2d
