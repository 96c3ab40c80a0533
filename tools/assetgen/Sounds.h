#pragma once

#include <string>
#include <vector>

namespace assetgen {

const std::vector<std::string>& effectNames();
bool writeEffect(const std::string& out, const std::string& name);  // sounds/NAME.ogg
bool writeMusic(const std::string& out, bool game);                 // sounds/bgm_menu.mp3 or bgm_game.mp3

}  // namespace assetgen
