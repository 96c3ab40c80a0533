#pragma once
// AudioEngine on SDL_mixer: effects on mixer channels, one music track.
#include <map>
#include <memory>
#include <string>

#include "platform/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace fennel2d {

class SdlAudioEngine : public AudioEngine {
public:
    // Opens the audio device; when none opens, logs a line and returns a
    // NullAudioEngine in its place.
    static std::unique_ptr<AudioEngine> create();
    ~SdlAudioEngine() override;

    void preloadEffect(const std::string& path) override;
    unsigned int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void unloadEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return _effectsVolume; }

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return _musicVolume; }
    void end() override;

private:
    SdlAudioEngine() = default;
    bool open();
    Mix_Chunk* chunkFor(const std::string& path);
    Mix_Music* musicFor(const std::string& path);

    bool _open = false;
    std::map<std::string, Mix_Chunk*> _chunks;   // full path -> sound
    std::map<unsigned int, int> _channels;       // effect id -> channel
    std::map<int, unsigned int> _channelIds;     // channel -> effect id
    unsigned int _nextId = 1;
    Mix_Music* _music = nullptr;
    std::string _musicPath;
    bool _musicPaused = false;
    float _effectsVolume = 1, _musicVolume = 1;
};

} // namespace fennel2d
