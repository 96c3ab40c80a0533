#pragma once
// Music and effects of the battle, through the engine's audio player.
#include <string>

namespace defence {

class TdefAudioManager {
public:
    // Loops `file` as background music at `volume`; nothing in the game stops it.
    static void PlayBGM(const std::string& file, float volume);
    // Plays `file` once at `volume`, normal pitch, centred, full gain.
    static void PlayEffect(const std::string& file, float volume);
};

}  // namespace defence
