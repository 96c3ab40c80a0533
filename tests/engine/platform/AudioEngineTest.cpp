#include <cmath>
#include <gtest/gtest.h>

#include "platform/AudioEngine.h"

using fennel2d::AudioEngine;
using fennel2d::NullAudioEngine;

namespace {

TEST(NullAudioEngine, MusicBehavesLikeARealPlayer) {
    NullAudioEngine a;
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    a.resumeBackgroundMusic(); // nothing paused: stays silent
    EXPECT_FALSE(a.isBackgroundMusicPlaying());

    a.playBackgroundMusic("music/menu.mp3", true);
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    EXPECT_EQ(a.currentMusic(), "music/menu.mp3");
    a.pauseBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    EXPECT_TRUE(a.isMusicPaused());
    a.resumeBackgroundMusic();
    EXPECT_TRUE(a.isBackgroundMusicPlaying());

    a.stopBackgroundMusic(false);
    a.pauseBackgroundMusic();
    a.resumeBackgroundMusic(); // only a paused track resumes
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    EXPECT_FALSE(a.isMusicPaused());

    a.playBackgroundMusic("music/game.mp3", false);
    a.pauseBackgroundMusic();
    a.playBackgroundMusic("music/menu.mp3", true); // a new track plays at once
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    a.end();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    EXPECT_TRUE(a.isEnded());
}

TEST(NullAudioEngine, RecordsCallsAndClampsVolumes) {
    NullAudioEngine a;
    unsigned first = a.playEffect("sounds/shoot.ogg", false, 1, 0, 1);
    unsigned second = a.playEffect("sounds/boom.ogg", true, 1, 0, 1);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    a.stopEffect(first);
    a.setEffectsVolume(2.f);
    a.setBackgroundMusicVolume(-1.f);
    EXPECT_EQ(a.getEffectsVolume(), 1.f);
    EXPECT_EQ(a.getBackgroundMusicVolume(), 0.f);
    a.setBackgroundMusicVolume(0.25f);
    a.setBackgroundMusicVolume(NAN);
    EXPECT_EQ(a.getBackgroundMusicVolume(), 0.25f);
    EXPECT_EQ(a.calls(), (std::vector<std::string>{
                             "playEffect sounds/shoot.ogg loop=0",
                             "playEffect sounds/boom.ogg loop=1",
                             "stopEffect " + std::to_string(first),
                             "setEffectsVolume 1",
                             "setBackgroundMusicVolume 0",
                             "setBackgroundMusicVolume 0.25",
                             "setBackgroundMusicVolume 0.25",
                         }));
    a.clearCalls();
    EXPECT_TRUE(a.calls().empty());
}

// Counts its own destruction, to check that the instance is owned.
class CountingEngine : public NullAudioEngine {
public:
    explicit CountingEngine(int* deaths) : _deaths(deaths) {}
    ~CountingEngine() override { ++*_deaths; }

private:
    int* _deaths;
};

// The stand-in the host gets when it sets no player (the desktop program with
// --headless) keeps no record of its calls: a long run does not grow.
TEST(AudioEngine, InstanceIsOwnedAndNullGivesAStandInWithoutARecord) {
    ASSERT_NE(dynamic_cast<NullAudioEngine*>(AudioEngine::getInstance()), nullptr);
    int deaths = 0;
    auto* mine = new CountingEngine(&deaths);
    AudioEngine::setInstance(mine);
    EXPECT_EQ(AudioEngine::getInstance(), mine);
    AudioEngine::setInstance(mine); // the same one again is kept, not freed
    EXPECT_EQ(deaths, 0);
    AudioEngine::setInstance(nullptr);
    EXPECT_EQ(deaths, 1);
    auto* fresh = dynamic_cast<NullAudioEngine*>(AudioEngine::getInstance());
    ASSERT_NE(fresh, nullptr);
    for (int i = 0; i < 1000; ++i) {
        fresh->playEffect("sounds/shoot.ogg", false, 1, 0, 1);
        fresh->setEffectsVolume(0.5f);
    }
    fresh->playBackgroundMusic("music/menu.mp3", true);
    EXPECT_TRUE(fresh->calls().empty());
    EXPECT_TRUE(fresh->isBackgroundMusicPlaying());  // it still keeps the music state
    EXPECT_FLOAT_EQ(fresh->getEffectsVolume(), 0.5f);
    // One a test makes records, as before.
    NullAudioEngine recorder;
    recorder.playEffect("sounds/shoot.ogg", false, 1, 0, 1);
    EXPECT_EQ(recorder.calls(), std::vector<std::string>{"playEffect sounds/shoot.ogg loop=0"});
}

} // namespace
