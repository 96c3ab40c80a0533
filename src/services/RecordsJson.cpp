/*
 * Wraps JsonCpp so that damaged record texts give a false result or a zero instead of an
 * exception. Texts go through parse into a tree, readInt and readUInt take single members out of
 * it, and write turns a tree back into text.
 */
#include "services/RecordsJson.h"

#include <memory>

namespace records_json {

bool parse(const std::string& text, Json::Value& root) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const std::exception&) {
        // Absurdly deep nesting is reported by an exception.
        root = Json::Value();
        // The root was cleared above, so no half-built tree is left behind after the exception.
        return false;
    }
}

std::string write(const Json::Value& root) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, root) + "\n";
}

int readInt(const Json::Value& object, const char* key) {
    // Indexing a value that is neither an object nor null by key throws in JsonCpp, so the kind is
    // checked first.
    if (!object.isObject()) return 0;
    const Json::Value& value = object[key];
    return value.isInt() ? value.asInt() : 0;
}

unsigned int readUInt(const Json::Value& object, const char* key) {
    if (!object.isObject()) return 0;
    const Json::Value& value = object[key];
    // 3000000000 passes here but fails isInt, so large scores must be read through this one; a
    // negative number reads as 0.
    return value.isUInt() ? value.asUInt() : 0u;
}

} // namespace records_json
