#pragma once
// Rows of the battle's JSON tables. A table file is an object whose members
// are rows: the member name is the key, the value an array of integers or of
// strings. Every call reads and parses the file again.
#include <string>

#include "base/Value.h"

namespace defence {

using Row = fennel2d::ValueVector;

class ReaderJson {
public:
    // The row under `key` as integers. A missing or unparsable file (nesting
    // deeper than 256 levels counts as damage), a top level that is not an object, an absent key or a value that is not an
    // array give an empty row. Elements of another kind are converted (text
    // as a leading decimal number, true as 1, anything else 0) and logged.
    static Row LoadJsonIntFromFile(const std::string& file, const std::string& key);
    // The row under `key` as strings, each up to its first NUL byte. Elements
    // of another kind are converted (numbers as decimal text, booleans as
    // "true"/"false", anything else empty) and logged.
    static Row LoadJsonStringFromFile(const std::string& file, const std::string& key);
};

// How the battle reads one entry of a row; an entry past the row's end reads
// as 0, false and empty text.
namespace entry {
// The integer, or the leading decimal number of a text (0 without one),
// clamped to 32 bits.
int toInt(const Row& row, size_t index);
// False for 0, "0" and "false"; true otherwise.
bool toBool(const Row& row, size_t index);
std::string toString(const Row& row, size_t index);
// A text's leading decimal number as the platform's atoi reads it, clamped.
int leadingInt(const std::string& text);
}  // namespace entry

}  // namespace defence
