#pragma once

#include <string>

namespace assetgen {

// effects/*.plist and their PNG textures.
bool writeEffects(const std::string& out);

}  // namespace assetgen
