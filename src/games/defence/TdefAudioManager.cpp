/*
 * Forwards music and sound effects to the shared audio engine, setting the volume for that kind of
 * sound just before playing the file.
 */
#include "games/defence/TdefAudioManager.h"

#include "platform/AudioEngine.h"

namespace defence {

void TdefAudioManager::PlayBGM(const std::string& file, float volume) {
    fennel2d::AudioEngine* audio = fennel2d::AudioEngine::getInstance();
    audio->setBackgroundMusicVolume(volume);
    audio->playBackgroundMusic(file, true);
}

void TdefAudioManager::PlayEffect(const std::string& file, float volume) {
    fennel2d::AudioEngine* audio = fennel2d::AudioEngine::getInstance();
    audio->setEffectsVolume(volume);
    audio->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

}  // namespace defence
