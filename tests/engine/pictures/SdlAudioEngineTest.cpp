/*
 * Drives SdlAudioEngine through the AudioEngine interface with a generated tone, on SDL's dummy
 * driver so that no sound card is needed. The fixture saves SDL_AUDIODRIVER, overrides it before a
 * test calls create(), and restores it afterwards. The tests follow the music state through play,
 * pause, resume and stop, check the volume range and the effect ids, and check that create() hands
 * out a NullAudioEngine when no device opens. Because of that fallback, two tests first confirm by
 * dynamic_cast that they hold the real engine.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "PictureTestSupport.h"
#include "base/Log.h"
#include "platform/sdl/SdlAudioEngine.h"

using namespace fennel2d;
using picture_test::TempDir;

namespace {

// One second of a quiet tone, 16-bit mono PCM.
void writeWav(const std::string& path) {
    // One second is 44100 samples of 2 bytes, so 88200 bytes of data.
    const uint32_t rate = 44100, samples = rate;
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the data
    // header make 36, plus the samples, 88236 in all.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // The fmt chunk in its fixed order: length 16, format 1 for PCM, one channel, sample rate,
    // bytes per second, bytes per sample frame, bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // A sawtooth that climbs from -1000 to 980 in steps of 20 and repeats after 100 samples, which
    // is 441 Hz.
    for (uint32_t i = 0; i < samples; ++i) u16(uint16_t(int16_t((i % 100) * 20 - 1000)));
}

class SdlAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied into a string because the setenv below may invalidate the pointer
        // getenv returned.
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        saved = driver ? driver : "";
        hadDriver = driver != nullptr;
        // The tests never need a sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        writeWav(dir.file("tone.wav"));
    }
    void TearDown() override {
        // A variable that was set but empty is put back as empty, and one that was not set is
        // removed; the saved string alone could not tell the two apart.
        if (hadDriver) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }
    // Created with the fixture and removed with it, so tone.wav is there for the whole test body.
    TempDir dir;
    std::string saved;
    bool hadDriver = false;
};

} // namespace

TEST_F(SdlAudioEngineTest, MusicPausesResumesOnlyWhenPausedAndStops) {
    std::unique_ptr<AudioEngine> audio = SdlAudioEngine::create();
    // create() may return the silent engine, which also reports music as playing, so the checks
    // below would mean little without this cast.
    ASSERT_NE(dynamic_cast<SdlAudioEngine*>(audio.get()), nullptr) << "the dummy audio driver did not open";
    const std::string track = dir.file("tone.wav");

    audio->pauseBackgroundMusic();  // nothing playing: nothing to pause
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    // Looped, so the one-second tone cannot run out between the checks. A paused track counts as
    // not playing.
    audio->playBackgroundMusic(track, true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    audio->stopBackgroundMusic(false);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();  // a stopped track stays stopped
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    audio->playBackgroundMusic(track, true);
    audio->pauseBackgroundMusic();
    audio->stopBackgroundMusic(true);
    audio->resumeBackgroundMusic();  // stopping forgets the pause
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->end();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(SdlAudioEngineTest, VolumesAreClamped) {
    std::unique_ptr<AudioEngine> audio = SdlAudioEngine::create();
    // One value above the range, one below and one inside it. Music and effects are read back
    // through their own getters.
    const std::pair<float, float> cases[] = {{1.5f, 1.0f}, {-0.5f, 0.0f}, {0.25f, 0.25f}};
    for (const auto& c : cases) {
        audio->setBackgroundMusicVolume(c.first);
        EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), c.second);
        audio->setEffectsVolume(c.first);
        EXPECT_FLOAT_EQ(audio->getEffectsVolume(), c.second);
    }
}

TEST_F(SdlAudioEngineTest, EffectsPlayStopAndUnloadWhilePlaying) {
    std::unique_ptr<AudioEngine> audio = SdlAudioEngine::create();
    ASSERT_NE(dynamic_cast<SdlAudioEngine*>(audio.get()), nullptr);
    const std::string tone = dir.file("tone.wav");
    audio->preloadEffect(tone);
    // Looped, so it is still sounding when it is stopped. An id of 0 stands for an effect that did
    // not play, as the missing file below shows.
    unsigned int a = audio->playEffect(tone, true, 1.0f, -1.0f, 0.5f);
    unsigned int b = audio->playEffect(tone, false, 2.0f, 1.0f, 1.0f);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    audio->stopEffect(a);
    audio->stopEffect(a);      // twice: harmless
    audio->stopEffect(99999);  // never played
    audio->pauseAllEffects();
    audio->resumeAllEffects();
    audio->unloadEffect(tone);  // b may still be playing
    audio->stopAllEffects();

    LogCapture logs;
    EXPECT_EQ(audio->playEffect(dir.file("missing.ogg"), false, 1, 0, 1), 0u);
    EXPECT_TRUE(logs.containsSubstring("missing.ogg"));
    logs.clear();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // engine opens the file.
    std::ofstream(dir.file("broken.ogg")) << "not a sound";
    audio->playBackgroundMusic(dir.file("broken.ogg"), true);
    EXPECT_TRUE(logs.containsSubstring("broken.ogg"));
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->end();
    audio->end();  // ending twice is harmless
}

TEST_F(SdlAudioEngineTest, NoAudioDeviceFallsBackToTheSilentEngineWithALogLine) {
    // Replaces the dummy driver from SetUp; TearDown still restores the value from before the
    // test.
    setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
    LogCapture logs;
    std::unique_ptr<AudioEngine> audio = SdlAudioEngine::create();
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(dynamic_cast<NullAudioEngine*>(audio.get()), nullptr);
    EXPECT_TRUE(logs.containsSubstring("[Audio] no audio device"));
    // The stand-in still keeps the music rules, and no record of the calls.
    audio->playBackgroundMusic("sounds/bgm_menu.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    auto* stand = dynamic_cast<NullAudioEngine*>(audio.get());
    ASSERT_NE(stand, nullptr);
    EXPECT_TRUE(stand->calls().empty());
}
