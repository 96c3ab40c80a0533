#pragma once
// Ways out of a battle and its result screen, each through the door
// transition: a fresh battle of a stage, or the stage map.

namespace campaign {

constexpr float BATTLE_DOOR_TIME = 1.5f;

// False (nothing happens) for a stage that does not exist.
bool openBattle(int stage);
bool openStageMap();

}  // namespace campaign
