/*
 * Plays fixed sound files through the audio engine, checking the player's switches at the moment
 * of each request. Every effect method passes its file to one helper and both music methods pass
 * theirs to another. The music helper relies on a pause flag that pauseMusic sets and stopMusic
 * clears. Changing from one track to the other therefore takes a stopMusic call first, since a
 * playing or paused track takes priority over the requested file.
 */
#include "services/AudioManager.h"

#include "base/Log.h"
#include "platform/AudioEngine.h"
#include "services/Config.h"

using fennel2d::AudioEngine;

namespace {

// Set by pauseMusic and cleared only by stopMusic; resuming leaves it set.
bool isMusicPause = false;
int music_type = 0;

const char* const MUSIC_MENU = "sounds/bgm_menu.mp3";
const char* const MUSIC_GAME = "sounds/bgm_game.mp3";

// The switch is read on every call, so a change applies from the next effect on. The file name is
// logged even when sound is off.
void playEffect(const char* file) {
    fennel2d::log("%s", file);
    if (Config::isSoundOn()) AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

// The order of the tests decides the result: with music off nothing happens, after a pause the
// held track resumes whatever file was asked for, and a track already playing carries on. Only
// when none of these applies does the file start.
void playMusic(const char* file) {
    if (!Config::isMusicOn()) return;
    AudioEngine* audio = AudioEngine::getInstance();
    if (isMusicPause) {
        audio->resumeBackgroundMusic();
        return;
    }
    if (audio->isBackgroundMusicPlaying()) return;
    audio->playBackgroundMusic(file, true);
}

} // namespace

// Preloads without asking the switches, so files are already requested if the player turns sound
// or music on later.
void AudioManager::init() {
    AudioEngine* audio = AudioEngine::getInstance();
    for (const char* file : {"sounds/button.ogg", "sounds/shoot.ogg", "sounds/bomb.ogg", "sounds/prop_stop.ogg",
                             "sounds/prop_back.ogg", "sounds/win.ogg", "sounds/lose.ogg", "sounds/star.ogg"}) {
        audio->preloadEffect(file);
    }
    audio->preloadBackgroundMusic(MUSIC_MENU);
    audio->preloadBackgroundMusic(MUSIC_GAME);
    for (const char* file : {"sounds/collision.ogg", "sounds/rolling.ogg", "sounds/comb0.ogg", "sounds/comb1.ogg",
                             "sounds/comb2.ogg", "sounds/comb3.ogg", "sounds/comb4.ogg", "sounds/path_point.ogg"}) {
        audio->preloadEffect(file);
    }
}

void AudioManager::playButton() { playEffect("sounds/button.ogg"); }
void AudioManager::playShoot() { playEffect("sounds/shoot.ogg"); }
void AudioManager::playCollision() { playEffect("sounds/collision.ogg"); }
void AudioManager::playRolling() { playEffect("sounds/rolling.ogg"); }
void AudioManager::playComb0() { playEffect("sounds/comb0.ogg"); }
void AudioManager::playComb1() { playEffect("sounds/comb1.ogg"); }
void AudioManager::playComb2() { playEffect("sounds/comb2.ogg"); }
void AudioManager::playComb3() { playEffect("sounds/comb3.ogg"); }
void AudioManager::playComb4() { playEffect("sounds/comb4.ogg"); }
void AudioManager::playBomb() { playEffect("sounds/bomb.ogg"); }
void AudioManager::playPropBack() { playEffect("sounds/prop_back.ogg"); }
void AudioManager::playPropStop() { playEffect("sounds/prop_stop.ogg"); }
void AudioManager::playStar() { playEffect("sounds/star.ogg"); }
void AudioManager::playWin() { playEffect("sounds/win.ogg"); }
void AudioManager::playLose() { playEffect("sounds/lose.ogg"); }

void AudioManager::stopSounds() { AudioEngine::getInstance()->stopAllEffects(); }

void AudioManager::playMenuMusic() { playMusic(MUSIC_MENU); }
void AudioManager::playGameMusic() { playMusic(MUSIC_GAME); }

// The flag is set only if a track was really playing, so a pause during silence does not make the
// next start try to resume nothing.
void AudioManager::pauseMusic() {
    AudioEngine* audio = AudioEngine::getInstance();
    if (!audio->isBackgroundMusicPlaying()) return;
    audio->pauseBackgroundMusic();
    isMusicPause = true;
}

// Clearing the flag lets the next play call start its own file instead of resuming.
void AudioManager::stopMusic() {
    AudioEngine::getInstance()->stopBackgroundMusic(false);
    isMusicPause = false;
}

// Only remembers a number for callers; it neither starts a track nor influences which one plays.
void AudioManager::setMusicType(int type) { music_type = type; }
int AudioManager::getMusicType() { return music_type; }
bool AudioManager::isMusicPaused() { return isMusicPause; }

void AudioManager::end() { AudioEngine::getInstance()->end(); }
