#pragma once
// Sound effects and one music track. The instance is a backend chosen by the
// host: the SDL_mixer backend in the desktop program, NullAudioEngine in tests.
// Music: only a paused track resumes; isBackgroundMusicPlaying is false while
// paused; volumes are clamped to 0..1.
#include <string>
#include <utility>
#include <vector>

namespace fennel2d {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    // The current backend; a NullAudioEngine keeping no record until one is set.
    static AudioEngine* getInstance();
    // Takes ownership; nullptr restores a fresh NullAudioEngine that keeps no record.
    static void setInstance(AudioEngine* engine);

    virtual void preloadEffect(const std::string& path) = 0;
    virtual unsigned int playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                                    float pan = 0.0f, float gain = 1.0f) = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;

    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    virtual void playBackgroundMusic(const std::string& path, bool loop = false) = 0;
    virtual void stopBackgroundMusic(bool releaseData = false) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;

    // Shuts the player down (the game ends).
    virtual void end() = 0;
};

// Plays nothing and keeps the music state (playing, paused, track) as a real
// player would. Made with keepCalls (the default, for tests) it records every
// call as a line such as "playEffect sounds/shoot.ogg loop=0"; the stand-in the
// engine makes itself (getInstance, setInstance(nullptr), no audio device)
// keeps none, so a long headless run does not grow.
// Lines: "<method> <path>" for preloads and unloads, "playEffect|playBackgroundMusic
// <path> loop=0|1", "stopEffect <id>", "setEffectsVolume|setBackgroundMusicVolume
// <clamped volume>" (%g; a NaN keeps the old volume), "stopBackgroundMusic
// release=0|1", and the bare method name for the rest.
class NullAudioEngine : public AudioEngine {
public:
    explicit NullAudioEngine(bool keepCalls = true) : _keepCalls(keepCalls) {}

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
    bool isBackgroundMusicPlaying() const override { return _musicPlaying && !_musicPaused; }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return _musicVolume; }
    void end() override;

    const std::vector<std::string>& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }
    const std::string& currentMusic() const { return _music; }
    bool isMusicPaused() const { return _musicPaused; }
    bool isEnded() const { return _ended; }

private:
    void record(std::string line) {
        if (_keepCalls) _calls.push_back(std::move(line));
    }

    bool _keepCalls;
    std::vector<std::string> _calls;
    std::string _music;
    bool _musicPlaying = false, _musicPaused = false, _ended = false;
    float _effectsVolume = 1, _musicVolume = 1;
    unsigned int _nextId = 1;
};

} // namespace fennel2d
