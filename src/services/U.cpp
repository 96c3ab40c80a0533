/*
 * Cuts and formats plain byte strings; positions and lengths count bytes, not characters of a
 * multi-byte encoding.
 */
#include "services/U.h"

#include <cstdio>

std::vector<std::string> U::split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    // find with an empty separator would match at the same place forever, so this case leaves
    // before the loop.
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    for (size_t found = text.find(separator); found != std::string::npos; found = text.find(separator, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    // With "a,,b," and "," the loop yields "a", "" and "b"; start then equals the size, so no
    // empty last piece is added.
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

std::string U::subString(const std::string& text, int begin, int end) {
    long long length = static_cast<long long>(text.size());
    long long from = begin < 0 ? 0 : begin;
    if (from >= length) return std::string();
    // The comparison uses begin as passed, before clamping. For "hello", (2, -1) gives "llo", (-2,
    // 3) gives "hel", and (-3, -1) gives an empty text.
    long long to = end < begin ? length : end;
    if (to > length) to = length;
    if (to <= from) return std::string();
    return text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
}

std::string U::parseInt(int value) {
    // The longest int text, "-2147483648", takes 11 characters and a terminator, so 16 is enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}
