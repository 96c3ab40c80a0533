#pragma once
// Reading the model's JSON files as outside input: every value is checked for
// its type before it is converted, because a conversion of the wrong type
// throws. A value of the wrong type reads like a missing one.
#include <string>

#include <json/json.h>

namespace modeljson {

// Reads a packaged file through the engine's file utilities and parses it
// (comments allowed). False when the file is missing, unreadable or not JSON.
// `quiet` looks the file up without the engine's missing-file line.
bool readFile(const std::string& fileName, Json::Value& root, bool quiet);

// The member `key` of `object`, or null when `object` is no object.
const Json::Value& member(const Json::Value& object, const char* key);

// The element list of an array value; empty for anything else.
const Json::Value& arrayOf(const Json::Value& value);

// A whole number that fits an int: integral JSON numbers, and fractional
// ones truncated towards zero. Anything else gives `fallback`.
int toInt(const Json::Value& value, int fallback = 0);
int intMember(const Json::Value& object, const char* key, int fallback = 0);

// Any JSON number as float; anything else gives `fallback`.
float floatMember(const Json::Value& object, const char* key, float fallback = 0.f);

// True and `out` set when the member is a string.
bool stringMember(const Json::Value& object, const char* key, std::string& out);

}  // namespace modeljson
