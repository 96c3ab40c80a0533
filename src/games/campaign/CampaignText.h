#pragma once
// Screen texts filled in printf style ("SaveSlot %d", "%02d/%d").
#include <string>

namespace campaign {

std::string fmtText(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

} // namespace campaign
