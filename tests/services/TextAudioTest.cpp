/*
 * Checks text lookup through TextFactory and sound through AudioManager. The text tests prepare a
 * search path and then do their lookups in a child process, which reports through its exit code
 * because assertions failing there would not reach the parent. The audio tests call AudioManager
 * and compare the calls recorded by the fixture's engine with the expected ones. AudioManager
 * keeps a paused flag between calls, so in the music tests the order of calls decides the outcome.
 */
#include "ServicesTestEnv.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "base/Log.h"
#include "services/Config.h"
#include "services/TextFactory.h"

namespace {

// Matches part anywhere in a recorded call, so "playEffect" counts effects of any file, while
// "playEffect sounds/star.ogg" counts those of one.
size_t countCalls(const std::string& part) {
    const auto& calls = ServicesTest::audio()->calls();
    return std::count_if(calls.begin(), calls.end(),
                         [&](const std::string& call) { return call.find(part) != std::string::npos; });
}

} // namespace

// The table is read once per process, so each case runs in a child process;
// the threadsafe style starts that child afresh, so that it sees no table an
// earlier test of this process has read.
class TextTable : public ServicesTest {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ServicesTest::SetUp();
    }
};

TEST_F(TextTable, LooksUpKeysAndReadsTheFileOnce) {
    // The threadsafe child runs SetUp() and this body again from the top, so it has a temporary
    // folder and a plist of its own by the time it reaches the EXPECT_EXIT block.
    std::filesystem::create_directories(dir_ / "fonts");
    std::ofstream(dir_ / "fonts" / "text_en.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
           "<key>test</key><string>Hello table</string>\n"
           "<key>level_label</key><string>Level</string>\n"
           "<key>high_score</key><integer>5</integer>\n"
           "</dict></plist>\n";
    fennel2d::FileUtils::getInstance()->addSearchPath(dir_.string(), true);
    EXPECT_EXIT(
        {
            fennel2d::LogCapture log;
            TextFactory* table = TextFactory::sharedInstance();
            bool ok = table == TextFactory::sharedInstance() && std::string(table->get("level_label")) == "Level" &&
                      std::string(table->get("missing")) == "Undefined" &&
                      std::string(table->get("")) == "Undefined" &&
                      std::string(table->get(static_cast<const char*>(nullptr))) == "Undefined" &&
                      std::string(table->get("high_score")) == "Undefined" &&  // not a text
                      log.count("[TextFactory] Read file") == 1 && log.contains("[TextFactory] Hello table");
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(TextTable, MissingFileAnswersUndefined) {
    // Replaces the whole list with the new, still empty test folder, so no text table can be found
    // there. The log line that carried the text of "test" in the case above then carries the
    // fallback word.
    fennel2d::FileUtils::getInstance()->setSearchPaths({dir_.string()});
    EXPECT_EXIT(
        {
            fennel2d::LogCapture log;
            TextFactory* table = TextFactory::sharedInstance();
            bool ok = std::string(table->get("level_label")) == "Undefined" &&
                      log.contains("[TextFactory] Undefined");
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(TextTable, ShippedTableHasEveryKeyTheScreensShow) {
    fennel2d::FileUtils::getInstance()->setSearchPaths({VEXO_ASSETS});
    // The exit code is the number of missing keys, so 0 means a complete table. The 19 keys listed
    // stay well below 256, where a POSIX exit status would wrap round to 0.
    EXPECT_EXIT(
        {
            TextFactory* table = TextFactory::sharedInstance();
            int missing = 0;
            for (const char* key : {"test", "my_achivement", "clear_bubbles", "shoot_bubbles", "arcade_best_score",
                                    "arcade_best_level", "puzzle_all_score", "puzzle_all_star", "play_game_time",
                                    "best_comb_count", "best_link_count", "level_label", "high_score",
                                    "history_high_score", "final_score_name", "level_reward",
                                    "final_score_name_fail", "current_score", "time"}) {
                // An empty text counts as missing as well, since a screen would show nothing for
                // it.
                if (std::string(table->get(key)) == "Undefined" || std::string(table->get(key)).empty()) {
                    std::fprintf(stderr, "missing text: %s\n", key);
                    ++missing;
                }
            }
            std::exit(missing);
        },
        ::testing::ExitedWithCode(0), "");
}

using Audio = ServicesTest;

TEST_F(Audio, EffectsLogAlwaysAndPlayOnlyWithSoundOn) {
    struct Effect {
        void (*play)();
        const char* file;
    } effects[] = {
        {AudioManager::playButton, "sounds/button.ogg"},       {AudioManager::playShoot, "sounds/shoot.ogg"},
        {AudioManager::playCollision, "sounds/collision.ogg"}, {AudioManager::playRolling, "sounds/rolling.ogg"},
        {AudioManager::playComb0, "sounds/comb0.ogg"},         {AudioManager::playComb1, "sounds/comb1.ogg"},
        {AudioManager::playComb2, "sounds/comb2.ogg"},         {AudioManager::playComb3, "sounds/comb3.ogg"},
        {AudioManager::playComb4, "sounds/comb4.ogg"},         {AudioManager::playBomb, "sounds/bomb.ogg"},
        {AudioManager::playPropBack, "sounds/prop_back.ogg"},  {AudioManager::playPropStop, "sounds/prop_stop.ogg"},
        {AudioManager::playStar, "sounds/star.ogg"},           {AudioManager::playWin, "sounds/win.ogg"},
        {AudioManager::playLose, "sounds/lose.ogg"},
    };
    for (bool soundOn : {true, false}) {
        Config::setSound(soundOn);
        for (const Effect& e : effects) {
            // Cleared before each effect, so the two counts below belong to this one alone: the
            // first asks for the right file, the second rules out another effect beside it.
            audio()->clearCalls();
            fennel2d::LogCapture log;
            e.play();
            EXPECT_TRUE(log.contains(e.file)) << e.file;
            EXPECT_EQ(countCalls(std::string("playEffect ") + e.file), soundOn ? 1u : 0u) << e.file;
            EXPECT_EQ(countCalls("playEffect"), soundOn ? 1u : 0u) << e.file;
        }
    }
    // Sound is off after the last pass of the loop, and the stop still reaches the engine.
    AudioManager::stopSounds();
    EXPECT_EQ(countCalls("stopAllEffects"), 1u);
}

TEST_F(Audio, InitPreloadsEveryFileInOrder) {
    AudioManager::init();
    std::vector<std::string> order;
    for (const std::string& call : audio()->calls()) {
        // Music and effect preloads both start with "preload"; cutting from "sounds/" leaves just
        // the path, so one order is compared across both kinds. A preload call without "sounds/"
        // in it would make substr() throw.
        if (call.find("preload") == 0) order.push_back(call.substr(call.find("sounds/")));
    }
    std::vector<std::string> expected = {
        "sounds/button.ogg", "sounds/shoot.ogg", "sounds/bomb.ogg", "sounds/prop_stop.ogg",
        "sounds/prop_back.ogg", "sounds/win.ogg", "sounds/lose.ogg", "sounds/star.ogg",
        "sounds/bgm_menu.mp3", "sounds/bgm_game.mp3", "sounds/collision.ogg", "sounds/rolling.ogg",
        "sounds/comb0.ogg", "sounds/comb1.ogg", "sounds/comb2.ogg", "sounds/comb3.ogg",
        "sounds/comb4.ogg", "sounds/path_point.ogg"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(countCalls("preloadBackgroundMusic"), 2u);
}

TEST_F(Audio, MusicResumesAPausedTrackAndNeverReplacesAPlayingOne) {
    AudioManager::playMenuMusic();
    EXPECT_EQ(audio()->currentMusic(), "sounds/bgm_menu.mp3");
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    // An adventure game keeps the menu track playing.
    AudioManager::playGameMusic();
    EXPECT_EQ(audio()->currentMusic(), "sounds/bgm_menu.mp3");

    // Music switched off (pause) and on again: the same track resumes.
    Config::setMusic(false);
    // Sets the paused flag, which lets the later playMenuMusic() resume the track instead of
    // starting it again.
    AudioManager::pauseMusic();
    EXPECT_TRUE(AudioManager::isMusicPaused());
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    AudioManager::playMenuMusic();  // music off: nothing
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    Config::setMusic(true);
    AudioManager::playMenuMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->currentMusic(), "sounds/bgm_menu.mp3");
    // One resume in all: the playMenuMusic() call made while music was off recorded none.
    EXPECT_EQ(countCalls("resumeBackgroundMusic"), 1u);

    // The flag outlives the resume: the game track is not started either.
    AudioManager::playGameMusic();
    EXPECT_EQ(audio()->currentMusic(), "sounds/bgm_menu.mp3");
    EXPECT_TRUE(AudioManager::isMusicPaused());

    // Stopping clears the flag, so the next playGameMusic() starts its own track instead of
    // leaving the menu track in place.
    AudioManager::stopMusic();
    EXPECT_FALSE(AudioManager::isMusicPaused());
    AudioManager::playGameMusic();
    EXPECT_EQ(audio()->currentMusic(), "sounds/bgm_game.mp3");
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
}

TEST_F(Audio, PauseWithoutATrackLeavesTheFlagClear) {
    // No track has been started yet. If the flag were set here, the playGameMusic() call below
    // could take it for a paused track and not start bgm_game.mp3.
    AudioManager::pauseMusic();
    EXPECT_FALSE(AudioManager::isMusicPaused());
    EXPECT_EQ(countCalls("pauseBackgroundMusic"), 0u);
    AudioManager::playGameMusic();
    EXPECT_EQ(audio()->currentMusic(), "sounds/bgm_game.mp3");
    EXPECT_EQ(countCalls("playBackgroundMusic sounds/bgm_game.mp3"), 1u);

    AudioManager::setMusicType(AudioManager::MUSIC_TYPE_GAME);
    EXPECT_EQ(AudioManager::getMusicType(), 1003);
    // Ends the recording engine; a later test is not affected, because SetUp() installs a new one.
    AudioManager::end();
    EXPECT_TRUE(audio()->isEnded());
}
