#pragma once

#include "Common.h"

#include <string>
#include <vector>

namespace assetgen {

const std::vector<std::string>& fontNames();
// fonts/NAME.fnt and its page fonts/NAME.png.
bool writeFont(const std::string& out, const std::string& name);
bool writeTextTable(const std::string& out);

}  // namespace assetgen
