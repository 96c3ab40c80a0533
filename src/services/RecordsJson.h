#pragma once
// Reading and writing the stored record texts. The texts come from the
// settings store, so every read checks types before converting (JsonCpp's
// conversions throw on a wrong type) and a damaged member reads as missing.
#include <string>

#include <json/json.h>

namespace records_json {

// False when the text does not parse as JSON.
bool parse(const std::string& text, Json::Value& root);
// The compact form: one line, no blanks, members in key order, then a newline.
std::string write(const Json::Value& root);
// The member as an int / unsigned int; 0 when missing or of another kind.
int readInt(const Json::Value& object, const char* key);
unsigned int readUInt(const Json::Value& object, const char* key);

} // namespace records_json
