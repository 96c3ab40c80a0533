#pragma once
// Assets of the tiled-map tower-defence game: its JSON tables, TMX maps with
// their tileset, pictures, animation frames, sounds and HUD font.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

using Job = std::pair<std::string, std::function<bool()>>;

// Makes the game's folders under `out` and appends the jobs that fill them.
void addDefenceJobs(const std::string& out, std::vector<Job>& jobs);

}  // namespace assetgen
