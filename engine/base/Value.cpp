/*
 * Stores one value under a kind tag and converts it on demand. The tag decides which field counts,
 * so each scalar as*() reader switches on it and passes text to the parse helpers at the top.
 * Arrays and dictionaries sit behind owning pointers and are copied deep, so two values do not
 * share a container. A move leaves its source reset to the empty kind, and the non-const container
 * accessors reset a value of another kind before giving it a fresh container.
 */
#include "base/Value.h"

#include "base/Types.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace fennel2d {

const Value Value::Null;

namespace {
// The const container readers return references, so a value of another kind needs an object that
// outlives the call. These two serve that case.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

// Whole-text number parse; leading/trailing blanks allowed, nothing else.
bool parseNumber(const std::string& s, double& out) {
    const char* begin = s.c_str();
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r') ++begin;
    if (!*begin) return false;
    char* end = nullptr;
    errno = 0;
    double d = std::strtod(begin, &end);
    if (end == begin) return false;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    // Text left after the number fails the whole parse, so "12px" is not a number. `out` is
    // written only on success.
    if (*end) return false;
    out = d;
    return true;
}

// Casting a double outside int's range is undefined, so the limits are tested before the cast. NaN
// gives 0, 1e10 gives INT_MAX, and -2.9 is cut toward zero to -2.
int clampToInt(double d) {
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

// "42 " is taken whole by strtoll. "3.7" leaves ".7" behind, so parseNumber reads it again and the
// result is 3. "12px" fails both ways and gives 0. Digits past long long set errno and also go
// through the double, where clampToInt limits them.
int stringToInt(const std::string& s) {
    if (s == "true") return 1;
    // Integer text first so large values keep every digit, then any number.
    const char* begin = s.c_str();
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(begin, &end, 10);
    if (end != begin && errno == 0) {
        const char* rest = end;
        while (*rest == ' ' || *rest == '\t' || *rest == '\n' || *rest == '\r') ++rest;
        if (!*rest) {
            if (v > INT_MAX) return INT_MAX;
            if (v < INT_MIN) return INT_MIN;
            return static_cast<int>(v);
        }
    }
    double d = 0;
    return parseNumber(s, d) ? clampToInt(d) : 0;
}

double stringToDouble(const std::string& s) {
    if (s == "true") return 1;
    double d = 0;
    return parseNumber(s, d) ? d : 0;
}

std::string doubleToString(double d) {
    // Shortest text that reads back to the same double.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    // to_chars writes no terminating zero, so the string is built from the range it filled.
    return std::string(buf, res.ptr);
}
} // namespace

Value::Value() = default;
Value::Value(bool v) : _type(Type::BOOLEAN), _b(v) {}
Value::Value(int v) : _type(Type::INTEGER), _i(v) {}
Value::Value(double v) : _type(Type::DOUBLE), _d(v) {}
// A null pointer becomes empty text, and the kind is still STRING, so isNull() is false.
Value::Value(const char* v) : _type(Type::STRING), _s(v ? v : "") {}
Value::Value(const std::string& v) : _type(Type::STRING), _s(v) {}
Value::Value(const ValueVector& v) : _type(Type::VECTOR), _vec(new ValueVector(v)) {}
Value::Value(const ValueMap& v) : _type(Type::MAP), _map(new ValueMap(v)) {}
Value::Value(ValueVector&& v) : _type(Type::VECTOR), _vec(new ValueVector(std::move(v))) {}
Value::Value(ValueMap&& v) : _type(Type::MAP), _map(new ValueMap(std::move(v))) {}

// Each element is copied through this same constructor, so the cost grows with the whole tree
// below the value.
Value::Value(const Value& other)
    : _type(other._type), _b(other._b), _i(other._i), _d(other._d), _s(other._s),
      _vec(other._vec ? new ValueVector(*other._vec) : nullptr),
      _map(other._map ? new ValueMap(*other._map) : nullptr) {}

Value::Value(Value&& other) noexcept
    : _type(other._type), _b(other._b), _i(other._i), _d(other._d), _s(std::move(other._s)),
      _vec(std::move(other._vec)), _map(std::move(other._map)) {
    // Moving the pointers alone would leave the source tagged as a container with nothing behind
    // it, so the tag is reset too.
    other.reset();
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copy first: `other` may live inside one of our own containers.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // Take the parts before dropping ours: `other` may be owned by them.
        Type type = other._type;
        bool b = other._b;
        int i = other._i;
        double d = other._d;
        std::string s = std::move(other._s);
        std::unique_ptr<ValueVector> vec = std::move(other._vec);
        std::unique_ptr<ValueMap> map = std::move(other._map);
        // `other` is not touched after this point, because replacing _vec or _map below may
        // destroy it. Moving an array's own first element into the value that holds the array is
        // such a case.
        other.reset();
        _type = type;
        _b = b;
        _i = i;
        _d = d;
        _s = std::move(s);
        _vec = std::move(vec);
        _map = std::move(map);
    }
    return *this;
}

Value::~Value() = default;

void Value::reset() {
    _type = Type::NONE;
    _b = false;
    _i = 0;
    _d = 0;
    _s.clear();
    _vec.reset();
    _map.reset();
}

bool Value::asBool() const {
    switch (_type) {
    case Type::BOOLEAN: return _b;
    case Type::INTEGER: return _i != 0;
    case Type::DOUBLE: return _d != 0;
    case Type::STRING: {
        if (_s == "true") return true;
        double d = 0;
        // Text is true when it is a number other than zero: "2" is true, "0.0" and "yes" are
        // false.
        return parseNumber(_s, d) && d != 0;
    }
    default: return false;
    }
}

int Value::asInt() const {
    switch (_type) {
    case Type::BOOLEAN: return _b ? 1 : 0;
    case Type::INTEGER: return _i;
    case Type::DOUBLE: return clampToInt(_d);
    case Type::STRING: return stringToInt(_s);
    default: return 0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

double Value::asDouble() const {
    switch (_type) {
    case Type::BOOLEAN: return _b ? 1 : 0;
    case Type::INTEGER: return _i;
    case Type::DOUBLE: return _d;
    case Type::STRING: return stringToDouble(_s);
    default: return 0;
    }
}

std::string Value::asString() const {
    switch (_type) {
    case Type::BOOLEAN: return _b ? "true" : "false";
    case Type::INTEGER: return std::to_string(_i);
    case Type::DOUBLE: return doubleToString(_d);
    case Type::STRING: return _s;
    default: return std::string();
    }
}

const ValueVector& Value::asValueVector() const {
    return (_type == Type::VECTOR && _vec) ? *_vec : kEmptyVector;
}

const ValueMap& Value::asValueMap() const {
    return (_type == Type::MAP && _map) ? *_map : kEmptyMap;
}

ValueVector& Value::asValueVector() {
    // A value of another kind becomes an empty array so callers can fill it.
    if (_type != Type::VECTOR || !_vec) {
        // The old content is lost here: an integer 5 becomes an empty array. A value that is
        // already an array skips this and keeps its elements.
        reset();
        _type = Type::VECTOR;
        _vec.reset(new ValueVector());
    }
    return *_vec;
}

ValueMap& Value::asValueMap() {
    if (_type != Type::MAP || !_map) {
        reset();
        _type = Type::MAP;
        _map.reset(new ValueMap());
    }
    return *_map;
}

// The check uses asDouble() whatever the kind, so text that spells a number is tested as well,
// while containers and other text count as 0. The returned pointer refers into `map` and lasts
// only as long as that entry.
const Value* findField(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() || !isFloatNumber(it->second.asDouble()) ? nullptr : &it->second;
}

} // namespace fennel2d
