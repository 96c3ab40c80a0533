#pragma once
// Text helpers shared by the screens and the readers.
#include <string>
#include <vector>

class U {
public:
    // The pieces between occurrences of separator, in order; inner empty
    // pieces stay, an empty last piece is dropped, an empty text gives none.
    // An empty separator splits nothing: the text comes back whole.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    // Characters [begin, end), cut at the text's end; end below begin takes the
    // rest of the text. A begin past the end (or below 0) is clamped.
    static std::string subString(const std::string& text, int begin, int end);
    // The decimal text of value (it formats; the name is historical).
    static std::string parseInt(int value);
};
