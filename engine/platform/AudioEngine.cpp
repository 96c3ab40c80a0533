/*
 * Holds the one audio backend the program uses and implements the silent one, which makes no sound
 * but keeps the state a player would have. The accessor creates a silent, non-recording backend on
 * demand, so callers get a non-null engine before the host installs one. Calls that change
 * something pass through record, and the music calls also move the playing and paused flags that
 * isBackgroundMusicPlaying combines.
 */
#include "platform/AudioEngine.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace fennel2d {

namespace {
std::unique_ptr<AudioEngine>& current() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

// Volumes live in 0..1; a NaN keeps the old volume.
float clampVolume(float v, float old) {
    // Both comparisons below are false for a NaN, so without this test it would pass through
    // unclamped.
    if (std::isnan(v)) return old;
    return v < 0 ? 0.f : (v > 1 ? 1.f : v);
}

std::string volumeText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
} // namespace

AudioEngine* AudioEngine::getInstance() {
    auto& e = current();
    if (!e) e.reset(new NullAudioEngine(false));
    return e.get();
}

void AudioEngine::setInstance(AudioEngine* engine) {
    auto& e = current();
    // Resetting a unique_ptr to the pointer it already holds would delete the engine and keep a
    // dangling pointer.
    if (engine && engine == e.get()) return;
    e.reset(engine ? engine : new NullAudioEngine(false));
}

void NullAudioEngine::preloadEffect(const std::string& path) { record("preloadEffect " + path); }

unsigned int NullAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    record("playEffect " + path + " loop=" + (loop ? "1" : "0"));
    // Ids start at 1 and rise on each call, whether or not calls are recorded.
    return _nextId++;
}

void NullAudioEngine::stopEffect(unsigned int id) { record("stopEffect " + std::to_string(id)); }
void NullAudioEngine::stopAllEffects() { record("stopAllEffects"); }
void NullAudioEngine::pauseAllEffects() { record("pauseAllEffects"); }
void NullAudioEngine::resumeAllEffects() { record("resumeAllEffects"); }
void NullAudioEngine::unloadEffect(const std::string& path) { record("unloadEffect " + path); }

void NullAudioEngine::setEffectsVolume(float volume) {
    _effectsVolume = clampVolume(volume, _effectsVolume);
    // The clamped value is recorded: a request for 1.5 is kept as 1.
    record("setEffectsVolume " + volumeText(_effectsVolume));
}

void NullAudioEngine::preloadBackgroundMusic(const std::string& path) {
    record("preloadBackgroundMusic " + path);
}

void NullAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record("playBackgroundMusic " + path + " loop=" + (loop ? "1" : "0"));
    _music = path;
    _musicPlaying = true;
    _musicPaused = false;
}

void NullAudioEngine::stopBackgroundMusic(bool releaseData) {
    record(std::string("stopBackgroundMusic release=") + (releaseData ? "1" : "0"));
    _musicPlaying = false;
    _musicPaused = false;
    if (releaseData) _music.clear();
}

void NullAudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    // The playing flag stays set through a pause, which is how resume tells a paused track from a
    // stopped one.
    if (_musicPlaying) _musicPaused = true;
}

void NullAudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    // Only a paused track resumes; a stopped one stays silent.
    if (_musicPlaying && _musicPaused) _musicPaused = false;
}

void NullAudioEngine::setBackgroundMusicVolume(float volume) {
    _musicVolume = clampVolume(volume, _musicVolume);
    record("setBackgroundMusicVolume " + volumeText(_musicVolume));
}

void NullAudioEngine::end() {
    record("end");
    _musicPlaying = false;
    _musicPaused = false;
    _ended = true;
}

} // namespace fennel2d
