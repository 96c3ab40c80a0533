#pragma once
// Apple XML property lists (dict, array, string, integer, real, true, false,
// data as base64 text kept as a string, date as a string).
#include <string>

#include "base/Value.h"

namespace fennel2d {

// Parses a property list whose root is a dictionary. On damaged input it logs
// "[Plist] <nameForLog>: <reason>" and returns false, leaving `out` empty.
bool parsePlistDictionary(const std::string& xml, const std::string& nameForLog, ValueMap& out);
// Same, with the root an array.
bool parsePlistArray(const std::string& xml, const std::string& nameForLog, ValueVector& out);
// Reads a file through FileUtils (search paths) and parses it; empty map on failure (logged).
ValueMap getValueMapFromFile(const std::string& filename);
// Writes a dictionary as an XML property list (the generator's tests, round trips).
std::string writePlistDictionary(const ValueMap& map);

} // namespace fennel2d
