/*
 * Turns one named row of a JSON table into values the battle can index. Both loaders go through
 * findRow, which reads the file, runs the parser over it with a RowHandler and copies out the
 * elements the handler gathered. The loaders then convert the elements to their own kind and log
 * one warning for a row that needed it. A failure on the way yields an empty row, the same as an
 * empty array. The entry functions read such rows back by index.
 */
#include "games/defence/ReaderJson.h"

#include <rapidjson/reader.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace defence {

namespace {

// Cuts the fraction off toward zero, so 2.9 gives 2 and -2.9 gives -2. NaN and values out of range
// are settled first, because casting them to int is undefined.
int clampToInt(double d) {
    if (std::isnan(d)) return 0;
    if (d >= double(INT_MAX)) return INT_MAX;
    if (d <= double(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

// One element of a row as the file holds it.
struct Element {
    // kind tells which of the fields below is meaningful; the others keep their defaults. OTHER
    // carries no value and stands for null and for a nested array or object.
    enum class Kind { INTEGER, HUGE, REAL, TEXT, BOOLEAN, OTHER } kind = Kind::OTHER;
    int64_t integer = 0;  // INTEGER: any whole number an int64 holds
    uint64_t huge = 0;    // HUGE: past int64
    double real = 0;
    std::string text;     // up to the first NUL
    bool boolean = false;
};

// Collects the array under `key` in the top-level object while the parser
// walks the text. The walk builds no document: the parser's own stack stays
// unused (in place strings, plain numbers), since its first push offsets a
// null pointer. Nesting is bounded here, so the recursive walk cannot exhaust
// the stack on a damaged file.
class RowHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, RowHandler> {
public:
    static constexpr int MAX_DEPTH = 256;

    // Keeps only a reference to key, so the string must outlive the handler.
    explicit RowHandler(const std::string& key) : _key(key) {}

    bool isObject() const { return _rootIsObject; }
    // The first member named `key` decides: null when it is not an array.
    const std::vector<Element>* row() const { return _found && _rowIsArray ? &_row : nullptr; }

    bool Default() { return element(Element()); }
    bool Bool(bool b) {
        Element e;
        e.kind = Element::Kind::BOOLEAN;
        e.boolean = b;
        return element(e);
    }
    bool Int(int i) { return whole(i); }
    bool Uint(unsigned u) { return whole(int64_t(u)); }
    bool Int64(int64_t i) { return whole(i); }
    bool Uint64(uint64_t u) {
        if (u <= uint64_t(INT64_MAX)) return whole(int64_t(u));
        Element e;
        e.kind = Element::Kind::HUGE;
        e.huge = u;
        return element(e);
    }
    bool Double(double d) {
        Element e;
        e.kind = Element::Kind::REAL;
        e.real = d;
        return element(e);
    }
    bool String(const char* str, rapidjson::SizeType, bool) {
        Element e;
        e.kind = Element::Kind::TEXT;
        e.text = str;
        return element(e);
    }
    bool Key(const char* str, rapidjson::SizeType length, bool) {
        // Comparing with the length covers the full name, even one with a NUL inside. Depth 1
        // limits the match to members of the top-level object, and _found makes a later duplicate
        // of the key count for nothing.
        _memberIsRow = _depth == 1 && !_found && length == _key.size() && _key.compare(0, length, str, length) == 0;
        return true;
    }
    bool StartObject() { return open(false); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(true); }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    bool whole(int64_t i) {
        Element e;
        e.kind = Element::Kind::INTEGER;
        e.integer = i;
        return element(e);
    }
    // A scalar value at the current depth.
    bool element(const Element& e) {
        // A scalar directly under the key ends the search with no array, so row() gives null.
        // Elsewhere a scalar counts only while inRow holds.
        if (_depth == 1 && _memberIsRow) take(false);
        else if (inRow()) _row.push_back(e);
        return true;
    }
    // Worked on [1,[2,3],4] under the key: the outer bracket starts collecting and moves the depth
    // to 2, the inner one adds a single OTHER element and moves it to 3, where 2 and 3 are passed
    // over, so three elements remain.
    bool open(bool array) {
        if (_depth == 0) _rootIsObject = !array;
        else if (_depth == 1 && _memberIsRow) take(array);
        else if (inRow()) _row.push_back(Element());  // nested: neither number nor text
        ++_depth;
        // False makes the parser stop with an error, which findRow treats as a file that does not
        // parse.
        return _depth <= MAX_DEPTH;
    }
    bool close() {
        --_depth;
        if (_depth == 1 && _collecting) _collecting = false;
        return true;
    }
    void take(bool array) {
        _found = true;
        _memberIsRow = false;
        _rowIsArray = array;
        _collecting = array;
    }
    bool inRow() const { return _collecting && _depth == 2; }

    const std::string& _key;
    int _depth = 0;
    bool _rootIsObject = false;
    bool _memberIsRow = false;
    bool _found = false;
    bool _rowIsArray = false;
    bool _collecting = false;
    std::vector<Element> _row;
};

// The row under `key`, or false when the file is missing, does not parse
// whole, is not an object, lacks the key or holds no array under it.
bool findRow(const std::string& file, const std::string& key, std::vector<Element>& out) {
    std::string text = fennel2d::FileUtils::getInstance()->getStringFromFile(file);
    if (text.empty()) return false;
    RowHandler handler(key);
    // The parser decodes strings inside text itself, so text must be writable and live until the
    // parse ends. The elements copy what they keep, which lets out survive it.
    rapidjson::InsituStringStream stream(&text[0]);
    rapidjson::Reader reader;
    if (reader.Parse<rapidjson::kParseInsituFlag>(stream, handler).IsError() || !handler.isObject() || !handler.row())
        return false;
    out = *handler.row();
    return true;
}

}  // namespace

Row ReaderJson::LoadJsonIntFromFile(const std::string& file, const std::string& key) {
    std::vector<Element> row;
    Row out;
    if (!findRow(file, key, row)) return out;
    bool mended = false;
    for (const Element& v : row) {
        using Kind = Element::Kind;
        if (v.kind == Kind::INTEGER && v.integer >= INT_MIN && v.integer <= INT_MAX) {
            out.emplace_back(int(v.integer));
            continue;
        }
        mended = true;
        switch (v.kind) {
        // Only whole numbers outside 32 bits get here: 3000000000 becomes INT_MAX and -3000000000
        // INT_MIN.
        case Kind::INTEGER: out.emplace_back(v.integer < 0 ? INT_MIN : INT_MAX); break;
        case Kind::HUGE: out.emplace_back(INT_MAX); break;
        case Kind::REAL: out.emplace_back(clampToInt(v.real)); break;
        case Kind::TEXT: out.emplace_back(entry::leadingInt(v.text)); break;
        case Kind::BOOLEAN: out.emplace_back(v.boolean ? 1 : 0); break;
        case Kind::OTHER: out.emplace_back(0); break;
        }
    }
    if (mended) fennel2d::logWarning("[ReaderJson] %s: row %s holds entries that are not integers", file.c_str(), key.c_str());
    return out;
}

Row ReaderJson::LoadJsonStringFromFile(const std::string& file, const std::string& key) {
    std::vector<Element> row;
    Row out;
    if (!findRow(file, key, row)) return out;
    bool mended = false;
    for (const Element& v : row) {
        using Kind = Element::Kind;
        if (v.kind == Kind::TEXT) {
            out.emplace_back(v.text);
            continue;
        }
        mended = true;
        switch (v.kind) {
        case Kind::INTEGER: out.emplace_back(std::to_string(v.integer)); break;
        case Kind::HUGE: out.emplace_back(std::to_string(v.huge)); break;
        case Kind::REAL: out.emplace_back(fennel2d::Value(v.real).asString()); break;
        case Kind::BOOLEAN: out.emplace_back(std::string(v.boolean ? "true" : "false")); break;
        case Kind::TEXT:
        case Kind::OTHER: out.emplace_back(std::string()); break;
        }
    }
    if (mended) fennel2d::logWarning("[ReaderJson] %s: row %s holds entries that are not strings", file.c_str(), key.c_str());
    return out;
}

namespace entry {

int leadingInt(const std::string& text) {
    const char* s = text.c_str();
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    // end stays at s when no number could be read. strtol skips leading blanks and stops at the
    // first character that does not fit, so "12px" gives 12.
    if (end == s) return 0;
    // An overflowing text leaves strtol at the limit of long; where long is wider than int, these
    // two tests bring it into range.
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

int toInt(const Row& row, size_t index) {
    if (index >= row.size()) return 0;
    const fennel2d::Value& v = row[index];
    switch (v.getType()) {
    // Rows loaded as strings can hold numbers too, such as the frame sizes of the towers, and are
    // read through here.
    case fennel2d::Value::Type::STRING: return leadingInt(v.asString());
    case fennel2d::Value::Type::INTEGER:
    case fennel2d::Value::Type::BOOLEAN:
    case fennel2d::Value::Type::DOUBLE: return v.asInt();
    default: return 0;
    }
}

bool toBool(const Row& row, size_t index) {
    if (index >= row.size()) return false;
    const fennel2d::Value& v = row[index];
    if (v.getType() == fennel2d::Value::Type::STRING) {
        const std::string s = v.asString();
        // The comparison is exact: "00" and "False" count as true.
        return s != "0" && s != "false";
    }
    return toInt(row, index) != 0;
}

std::string toString(const Row& row, size_t index) {
    if (index >= row.size()) return std::string();
    return row[index].asString();
}

}  // namespace entry

}  // namespace defence
