#pragma once

#include <string>

namespace assetgen {

// Pictures, fonts and the sound of the three small games (falling blocks, the
// chess board, the runner), written at the top of the asset folder.
bool writeExtraGames(const std::string& out);

}  // namespace assetgen
