/*
 * Formats into a 256-byte buffer, so longer texts are cut to 255 bytes.
 */
#include "games/campaign/CampaignText.h"

#include <cstdarg>
#include <cstdio>

namespace campaign {

std::string fmtText(const char* pattern, ...) {
    char text[256];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return text;
}

} // namespace campaign
