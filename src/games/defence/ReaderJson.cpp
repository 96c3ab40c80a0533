#include "games/defence/ReaderJson.h"

#include <rapidjson/document.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace defence {

namespace {

int clampToInt(double d) {
    if (std::isnan(d)) return 0;
    if (d >= double(INT_MAX)) return INT_MAX;
    if (d <= double(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

// The array under `key`, or null. Every access checks the kind first: the
// parser's accessors assert on a value of another kind.
const rapidjson::Value* findRow(rapidjson::Document& doc, const std::string& file, const std::string& key) {
    std::string text = fennel2d::FileUtils::getInstance()->getStringFromFile(file);
    if (text.empty()) return nullptr;
    // Iterative parsing: deep nesting in a damaged file cannot exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) return nullptr;
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        const rapidjson::Value& name = it->name;
        if (!name.IsString()) continue;
        if (name.GetStringLength() == key.size() && key.compare(0, key.size(), name.GetString(), key.size()) == 0) {
            return it->value.IsArray() ? &it->value : nullptr;
        }
    }
    return nullptr;
}

}  // namespace

Row ReaderJson::LoadJsonIntFromFile(const std::string& file, const std::string& key) {
    rapidjson::Document doc;
    const rapidjson::Value* row = findRow(doc, file, key);
    Row out;
    if (!row) return out;
    bool mended = false;
    for (rapidjson::SizeType i = 0; i < row->Size(); ++i) {
        const rapidjson::Value& v = (*row)[i];
        if (v.IsInt()) {
            out.emplace_back(v.GetInt());
            continue;
        }
        mended = true;
        if (v.IsNumber()) {
            out.emplace_back(clampToInt(v.GetDouble()));
        } else if (v.IsString()) {
            out.emplace_back(entry::leadingInt(v.GetString()));
        } else if (v.IsBool()) {
            out.emplace_back(v.GetBool() ? 1 : 0);
        } else {
            out.emplace_back(0);
        }
    }
    if (mended) fennel2d::log("[ReaderJson] %s: row %s holds entries that are not integers", file.c_str(), key.c_str());
    return out;
}

Row ReaderJson::LoadJsonStringFromFile(const std::string& file, const std::string& key) {
    rapidjson::Document doc;
    const rapidjson::Value* row = findRow(doc, file, key);
    Row out;
    if (!row) return out;
    bool mended = false;
    for (rapidjson::SizeType i = 0; i < row->Size(); ++i) {
        const rapidjson::Value& v = (*row)[i];
        if (v.IsString()) {
            out.emplace_back(std::string(v.GetString()));  // up to the first NUL
            continue;
        }
        mended = true;
        if (v.IsInt()) {
            out.emplace_back(std::to_string(v.GetInt()));
        } else if (v.IsInt64()) {
            out.emplace_back(std::to_string(v.GetInt64()));
        } else if (v.IsUint64()) {
            out.emplace_back(std::to_string(v.GetUint64()));
        } else if (v.IsNumber()) {
            out.emplace_back(fennel2d::Value(v.GetDouble()).asString());
        } else if (v.IsBool()) {
            out.emplace_back(std::string(v.GetBool() ? "true" : "false"));
        } else {
            out.emplace_back(std::string());
        }
    }
    if (mended) fennel2d::log("[ReaderJson] %s: row %s holds entries that are not strings", file.c_str(), key.c_str());
    return out;
}

namespace entry {

int leadingInt(const std::string& text) {
    const char* s = text.c_str();
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (end == s) return 0;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

int toInt(const Row& row, size_t index) {
    if (index >= row.size()) return 0;
    const fennel2d::Value& v = row[index];
    switch (v.getType()) {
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
