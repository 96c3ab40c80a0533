#pragma once

#include "Common.h"

#include <string>
#include <vector>

namespace assetgen {

const std::vector<std::string>& fontNames();
// fonts/NAME.fnt and its page fonts/NAME.png.
bool writeFont(const std::string& out, const std::string& name);
bool writeTextTable(const std::string& out);
// The hand-drawn TrueType face, under both names the games open it by:
// fonts/Marker Felt.ttf and Marker Felt.ttf.
bool writeMarkerFont(const std::string& out);

}  // namespace assetgen
