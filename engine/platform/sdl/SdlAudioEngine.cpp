/*
 * Plays sound effects on SDL_mixer channels and one music track at a time. Sounds load on first
 * use; effect chunks stay cached until they are unloaded or the engine ends, while the music slot
 * holds a single track. Playing an effect returns an id, and two maps tie ids and channels
 * together so that an old id cannot stop a newer sound. With no device open, volumes are still
 * stored but nothing is loaded or played.
 */
#include "platform/sdl/SdlAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

#ifdef VEXO_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace fennel2d {
namespace {
constexpr int kChannels = 32;

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
int mixVolume(float v) { return int(clamp01(v) * MIX_MAX_VOLUME + 0.5f); }

#ifdef VEXO_HAVE_ALSA
// ALSA prints its own complaints while SDL looks for a device (no card, no
// default device); when none opens, our one line says so. They are kept from
// stderr during the probe unless the log is verbose, and ALSA reports as
// usual afterwards.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

struct QuietAlsaProbe {
    // Read once, so the destructor undoes exactly what the constructor did even if the log level
    // changes in between.
    const bool quiet = !isLogVerbose();
    QuietAlsaProbe() {
        if (quiet) snd_lib_error_set_handler(quietAlsa);
    }
    ~QuietAlsaProbe() {
        if (quiet) snd_lib_error_set_handler(nullptr);
    }
};
#else
struct QuietAlsaProbe {};
#endif
} // namespace

std::unique_ptr<AudioEngine> SdlAudioEngine::create() {
    std::unique_ptr<SdlAudioEngine> engine(new SdlAudioEngine());
    // The engine that failed is destroyed here; as _open is still false, its destructor makes no
    // mixer calls.
    if (!engine->open()) return std::unique_ptr<AudioEngine>(new NullAudioEngine(false));
    return engine;
}

bool SdlAudioEngine::open() {
    // Lives until the function returns, so both the subsystem start and the device opening fall
    // inside the probe.
    [[maybe_unused]] QuietAlsaProbe quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("[Audio] no audio device (%s); sound is off", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logWarning("[Audio] no audio device (%s); sound is off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    _open = true;
    return true;
}

SdlAudioEngine::~SdlAudioEngine() { end(); }

// Returns the cached chunk or loads it; null when closed, missing or unreadable. The full path is
// the key, so two spellings that resolve to one file share a chunk. _chunks owns the result, and a
// failed load is not remembered, so the next call tries again.
Mix_Chunk* SdlAudioEngine::chunkFor(const std::string& path) {
    if (!_open) return nullptr;
    auto* fu = FileUtils::getInstance();
    std::string full = fu->isFileExist(path) ? fu->fullPathForFilename(path) : std::string();
    if (full.empty()) {
        logWarning("[Audio] %s: file not found", path.c_str());
        return nullptr;
    }
    auto it = _chunks.find(full);
    if (it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(full.c_str());
    if (!chunk) {
        logWarning("[Audio] %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    _chunks[full] = chunk;
    return chunk;
}

Mix_Music* SdlAudioEngine::musicFor(const std::string& path) {
    if (!_open) return nullptr;
    auto* fu = FileUtils::getInstance();
    std::string full = fu->isFileExist(path) ? fu->fullPathForFilename(path) : std::string();
    if (full.empty()) {
        logWarning("[Audio] %s: file not found", path.c_str());
        return nullptr;
    }
    if (_music && full == _musicPath) return _music;
    // The new track is loaded before the old one is let go, so a failed load leaves the current
    // music playing.
    Mix_Music* music = Mix_LoadMUS(full.c_str());
    if (!music) {
        logWarning("[Audio] %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    if (_music) {
        Mix_HaltMusic();
        Mix_FreeMusic(_music);
    }
    _music = music;
    _musicPath = full;
    _musicPaused = false;
    return music;
}

void SdlAudioEngine::preloadEffect(const std::string& path) { chunkFor(path); }

unsigned int SdlAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    // Pitch is not supported by the mixer; effects play at their own pitch.
    (void)pitch;
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        logWarning("[Audio] %s: no free channel", path.c_str());
        return 0;
    }
    // A channel keeps its volume from one sound to the next, so it is set for each play: gain 0.5
    // with an effects volume of 0.5 gives 0.25, which is 32 of 128.
    Mix_Volume(channel, mixVolume(clamp01(gain) * _effectsVolume));
    float p = pan < -1 ? -1 : (pan > 1 ? 1 : pan);
    // Panning only turns down the far side: pan 0.5 gives left 127 and right 255, pan -1 gives
    // left 255 and right 0.
    Uint8 left = Uint8(p > 0 ? 255 * (1 - p) : 255);
    Uint8 right = Uint8(p < 0 ? 255 * (1 + p) : 255);
    Mix_SetPanning(channel, left, right);
    unsigned int id = _nextId++;
    // 0 tells the caller that nothing was played, so the counter skips it when it wraps.
    if (_nextId == 0) _nextId = 1;
    auto old = _channelIds.find(channel);
    // Nothing here reports that an effect has finished, so its id stays mapped until the channel
    // is reused: if effect 5 ran on channel 3 and effect 9 now gets it, id 5 is dropped here.
    if (old != _channelIds.end()) _channels.erase(old->second);
    _channelIds[channel] = id;
    _channels[id] = channel;
    return id;
}

void SdlAudioEngine::stopEffect(unsigned int id) {
    auto it = _channels.find(id);
    if (it == _channels.end()) return;
    // The channel may have gone on to another effect since.
    auto owner = _channelIds.find(it->second);
    if (owner != _channelIds.end() && owner->second == id) {
        Mix_HaltChannel(it->second);
        _channelIds.erase(owner);
    }
    _channels.erase(it);
}

void SdlAudioEngine::stopAllEffects() {
    if (_open) Mix_HaltChannel(-1);
    _channels.clear();
    _channelIds.clear();
}

void SdlAudioEngine::pauseAllEffects() {
    if (_open) Mix_Pause(-1);
}

void SdlAudioEngine::resumeAllEffects() {
    if (_open) Mix_Resume(-1);
}

void SdlAudioEngine::unloadEffect(const std::string& path) {
    if (!_open) return;
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    auto it = _chunks.find(full);
    if (it == _chunks.end()) return;
    // A chunk must not be freed while a channel still plays it.
    for (int ch = 0; ch < kChannels; ++ch)
        if (Mix_GetChunk(ch) == it->second && Mix_Playing(ch)) Mix_HaltChannel(ch);
    Mix_FreeChunk(it->second);
    _chunks.erase(it);
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    _effectsVolume = clamp01(volume);
    if (_open) Mix_Volume(-1, mixVolume(_effectsVolume));
}

void SdlAudioEngine::preloadBackgroundMusic(const std::string& path) {
    // Loading another track would cut the one playing.
    if (_music && Mix_PlayingMusic()) return;
    musicFor(path);
}

void SdlAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    Mix_Music* music = musicFor(path);
    if (!music) return;
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        logWarning("[Audio] %s: %s", path.c_str(), Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixVolume(_musicVolume));
    _musicPaused = false;
}

void SdlAudioEngine::stopBackgroundMusic(bool releaseData) {
    if (!_open) return;
    Mix_HaltMusic();
    _musicPaused = false;
    if (releaseData && _music) {
        Mix_FreeMusic(_music);
        _music = nullptr;
        _musicPath.clear();
    }
}

void SdlAudioEngine::pauseBackgroundMusic() {
    if (!_open || !Mix_PlayingMusic() || _musicPaused) return;
    Mix_PauseMusic();
    _musicPaused = true;
}

void SdlAudioEngine::resumeBackgroundMusic() {
    // Only a paused track resumes; a stopped one stays stopped.
    if (!_open || !_musicPaused) return;
    Mix_ResumeMusic();
    _musicPaused = false;
}

bool SdlAudioEngine::isBackgroundMusicPlaying() const {
    // Mix_PlayingMusic stays true for a paused track, so the flag is what tells the two apart.
    return _open && Mix_PlayingMusic() && !_musicPaused;
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
    _musicVolume = clamp01(volume);
    if (_open) Mix_VolumeMusic(mixVolume(_musicVolume));
}

// Playback stops first, then chunks and music are freed, and only then does the device close.
// Clearing _open makes a second call, such as the destructor's, do nothing.
void SdlAudioEngine::end() {
    if (!_open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& kv : _chunks) Mix_FreeChunk(kv.second);
    _chunks.clear();
    _channels.clear();
    _channelIds.clear();
    if (_music) Mix_FreeMusic(_music);
    _music = nullptr;
    _musicPath.clear();
    _musicPaused = false;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _open = false;
}

} // namespace fennel2d
