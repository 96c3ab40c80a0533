/*
 * Picks the log lines that hold one of a few fixed failure words or a word the caller adds.
 */
#pragma once
// Log lines that tell of a picture, frame or file that could not be had.
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

inline std::vector<std::string> missingAssetLines(const std::vector<std::string>& lines,
                                                  std::initializer_list<const char*> moreWords = {}) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        std::string lower = line;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        bool hit = false;
        for (const char* word : {"missing", "not found", "no such", "cannot", "can't open", "unreadable", "damaged"})
            hit = hit || lower.find(word) != std::string::npos;
        // These words are searched for in the lowered copy, so they must be given in lower case;
        // an empty word would match every line. The line returned keeps its own case.
        for (const char* word : moreWords) hit = hit || lower.find(word) != std::string::npos;
        if (hit) found.push_back(line);
    }
    return found;
}
