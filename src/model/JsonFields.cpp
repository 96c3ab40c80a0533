/*
 * Loads JSON files and reads fields from them without trusting their shape: a missing key or a
 * wrong type ends in a fallback, a shared null or a shared empty array. The typed readers all go
 * through member(), so they also accept a value that is not an object.
 */
#include "model/JsonFields.h"

#include <cmath>
#include <limits>
#include <memory>

#include "base/Types.h"
#include "platform/FileUtils.h"

namespace modeljson {

namespace {
// Static, so the reference handed out stays valid after the call.
const Json::Value& nullValue() {
    static const Json::Value kNull;
    return kNull;
}
}  // namespace

bool readFile(const std::string& fileName, Json::Value& root, bool quiet) {
    auto* files = fennel2d::FileUtils::getInstance();
    if (fileName.empty()) return false;
    if (quiet && !files->isFileExist(fileName)) return false;
    const std::string fullPath = files->fullPathForFilename(fileName);
    if (fullPath.empty()) return false;
    const std::string text = files->getStringFromFile(fullPath);
    if (text.empty()) return false;

    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    Json::Value parsed;
    // The reader itself reports errors through its return value; guard the
    // call anyway so that no exception leaves the model.
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &parsed, &errors)) return false;
    } catch (const std::exception&) {
        return false;
    }
    // Reached only after a full parse, so on failure the caller's root keeps its old content.
    root.swap(parsed);
    return true;
}

// The result may point into `object`, which must outlive it.
const Json::Value& member(const Json::Value& object, const char* key) {
    if (!object.isObject()) return nullValue();
    const Json::Value* found = object.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : nullValue();
}

const Json::Value& arrayOf(const Json::Value& value) {
    static const Json::Value kEmptyArray(Json::arrayValue);
    return value.isArray() ? value : kEmptyArray;
}

int toInt(const Json::Value& value, int fallback) {
    if (value.isInt()) return value.asInt();
    if (value.isDouble()) {
        // 3.9 becomes 3 and -2.7 becomes -2, while 3e9 yields the fallback; the range test comes
        // first because casting an out-of-range double to int is undefined.
        const double d = std::trunc(value.asDouble());
        if (std::isfinite(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
            return static_cast<int>(d);
    }
    return fallback;
}

int intMember(const Json::Value& object, const char* key, int fallback) {
    return toInt(member(object, key), fallback);
}

float floatMember(const Json::Value& object, const char* key, float fallback) {
    const Json::Value& v = member(object, key);
    // JsonCpp's isDouble also accepts integers, so a plain 5 is read as well.
    if (!v.isDouble()) return fallback;
    return fennel2d::floatOr(v.asDouble(), fallback);
}

bool stringMember(const Json::Value& object, const char* key, std::string& out) {
    const Json::Value& v = member(object, key);
    // Numbers are not converted to text, and `out` keeps its value on failure, so callers can
    // preset a default.
    if (!v.isString()) return false;
    out = v.asString();
    return true;
}

}  // namespace modeljson
