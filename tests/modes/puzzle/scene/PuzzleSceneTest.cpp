// The Puzzle scene: pause and resume, touches, the poll, the cleared and
// failed dialogs with their records and unlocks, and the ways out.
#include <set>

#include "PuzzleSceneSupport.h"
#include "app/LoadingScene.h"
#include "labels/Label.h"
#include "platform/UserDefault.h"
#include "services/AchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/PlatformUtils.h"
#include "services/Record.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "support/ResultFigures.h"

using namespace fennel2d;

namespace {
// The click as the audio log spells it; countAudio looks for this text.
const char* const BUTTON = "playEffect sounds/button.ogg";

// Compares the picture on show with the cached frame of that name. False also when the item is
// missing, its image is no sprite or the cache has no such frame.
bool shows(MenuItemSprite* item, const char* frameName) {
    Sprite* normal = item ? dynamic_cast<Sprite*>(item->getNormalImage()) : nullptr;
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    return normal && frame && normal->isFrameDisplayed(frame);
}

// Reads the stored progress back as a fresh start would.
void reloadStore() {
    UserDefault::destroyInstance();
    AchivementManager::purgeAchivementManager();
}

// Both steps are needed: the first overwrites the stored records, the second drops the manager
// that may still hold the old ones in memory.
void forgetRecords() {
    UserDefault::getInstance()->setStringForKey("achivement_puzzle", "");
    AchivementManager::purgeAchivementManager();
}
} // namespace

TEST_F(PuzzleSceneHarness, BuildsItsLayersInOrderAndNamesTheLevelWithinItsSeason) {
    // Seasons have 100 levels, so 207 is level 7 of season 3 (207 - 200 = 7). The HUD shows just
    // the 7, the log shows 3-7.
    PuzzleScene* scene = openScene(207);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getSceneState(), PuzzleScene::STATE_PLAYING);
    EXPECT_EQ(GameConfig::getGameMode(), MODE_PUZZLE);
    EXPECT_EQ(scene->getLevel()->getId(), 207);
    EXPECT_EQ(play()->getFrame()->getLevelNameLabel()->getString(), "Level 7");
    EXPECT_EQ(PuzzleSceneBridge::sharedInstance()->getScene(), scene);
    EXPECT_EQ(countCalls("attachToBridge"), 1u);
    EXPECT_EQ(GameConfig::getPlayLevelTimes(), 1);
    EXPECT_TRUE(m_log.contains("PuzzleScene init..."));
    EXPECT_TRUE(m_log.containsSubstring("[PuzzleScene] level label:"));
    EXPECT_TRUE(m_log.containsSubstring(" 3-7"));
    EXPECT_TRUE(m_log.contains("PuzzleScene: transition did finish"));

    EXPECT_EQ(play()->getLayer()->getParent(), scene);
    EXPECT_EQ(play()->getLayer()->getLocalZOrder(), 1);
    EXPECT_EQ(scene->getChildByName("PauseMenu")->getLocalZOrder(), 8);
    // Listed in the order they must have been added. The two dim layers share z-order 11, above
    // the play layer at 1 and the pause menu at 8, and the four dialogs lie over them at 12.
    const std::vector<Node*> dialogs = {scene->getDimLayer(),     scene->getDarkDimLayer(), scene->getPauseLayer(),
                                        scene->getClearedLayer(), scene->getFailedLayer(),  scene->getRateMeLayer()};
    const std::vector<Node*>& children = scene->getChildren();
    size_t last = 0;
    for (size_t i = 0; i < dialogs.size(); ++i) {
        EXPECT_FALSE(dialogs[i]->isVisible()) << i;
        EXPECT_EQ(dialogs[i]->getLocalZOrder(), i < 2 ? 11 : 12) << i;
        // Among children of equal z-order the place in the list decides what is drawn on top, so
        // the index has to rise from one entry to the next.
        size_t at = size_t(std::find(children.begin(), children.end(), dialogs[i]) - children.begin());
        if (i > 0) {
            EXPECT_GT(at, last) << i;
        }
        last = at;
    }
    // The pause dialog waits half a screen height down and slides to (0, 0) on a pause.
    EXPECT_EQ(scene->getPauseLayer()->getPosition(), Vec2(0, float(-Layout::HALF_HEIGHT)));
    EXPECT_FLOAT_EQ(scene->getClearedLayer()->getScale(), 0.2f);
    // The cleared dialog's time line, not Adventure's reward line.
    EXPECT_EQ(scene->getTimeBonusLabel()->getString(), "0");
    EXPECT_EQ(scene->getHistoryScoreLabel()->getString(), "");
}

// Which dialogs offer Next, and the pause dialog's best score.
TEST_F(PuzzleSceneHarness, DialogButtonsFollowTheSeasonAndWhatIsOpen) {
    // Saved before any scene opens, since the pause dialog is checked for this best score without
    // a game having been finished.
    AchivementManager::sharedAchivementManager()->save(MODE_PUZZLE, 57, Record::make(2, 4321));
    GameConfig::setPuzzleSeasonMaxLevel(58);  // level 58 open before the game
    struct Case {
        int level;
        bool nextOnCleared;
        bool nextOnFailed;
        const char* best;
    };
    // 57 offers Next even after a loss, because 58 is already open. From 99 only a win opens 100,
    // so the failed dialog has no Next. 100 and 500 end their seasons and offer it on neither
    // dialog.
    const Case cases[] = {{57, true, true, "4321"}, {99, true, false, ""}, {100, false, false, ""},
                          {500, false, false, ""}};
    // Set by the row for level 57, which therefore has to stay first; the other rows measure
    // against it.
    float withBestY = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PuzzleScene* scene = openScene(c.level);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(item(scene->getClearedLayer(), "NextLevel") != nullptr, c.nextOnCleared);
        EXPECT_EQ(item(scene->getFailedLayer(), "NextLevel") != nullptr, c.nextOnFailed);
        EXPECT_NE(item(scene->getClearedLayer(), "Replay"), nullptr);
        EXPECT_NE(item(scene->getFailedLayer(), "SelectLevel"), nullptr);
        Layer* pause = scene->getPauseLayer();
        auto* levelLabel = dynamic_cast<Label*>(pause->getChildByName("LevelLabel"));
        auto* caption = dynamic_cast<Label*>(pause->getChildByName("BestCaption"));
        auto* value = dynamic_cast<Label*>(pause->getChildByName("BestValue"));
        ASSERT_TRUE(levelLabel && caption && value);
        EXPECT_EQ(value->getString(), c.best);
        EXPECT_EQ(caption->isVisible(), std::string(c.best) != "");
        // Without a best score its two labels give no text to show, and the level label sits 23
        // units lower.
        if (c.level == 57) withBestY = levelLabel->getPositionY();
        else EXPECT_FLOAT_EQ(levelLabel->getPositionY(), withBestY - 23);
        leave();
    }
}

TEST_F(PuzzleSceneHarness, PauseAndResumeByButtonAndByKeys) {
    PuzzleScene* scene = openScene(3);
    ASSERT_NE(scene, nullptr);

    // During the roll-in a pause only sounds.
    play()->rollIn = true;
    m_audio->clearCalls();
    pauseByButton();
    key(KeyCode::KEY_BACK);
    // One click from the button and one from the key: both attempts are refused, yet both sound.
    EXPECT_EQ(countAudio(BUTTON), 2u);
    EXPECT_EQ(scene->getSceneState(), PuzzleScene::STATE_PLAYING);
    EXPECT_FALSE(scene->getPauseLayer()->isVisible());
    play()->rollIn = false;

    // The key is read only where button is false, so the value in the first row has no effect.
    struct Way {
        const char* name;
        bool button;
        KeyCode key;
    };
    const Way ways[] = {{"button", true, KeyCode::KEY_BACK}, {"back", false, KeyCode::KEY_BACK},
                        {"menu", false, KeyCode::KEY_MENU}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        m_audio->clearCalls();
        m_calls.clear();
        if (way.button) {
            pauseByButton();
        } else {
            key(way.key);
            // Gives the dialog time to slide in before its position is compared with (0, 0).
            frames(14);
        }
        EXPECT_EQ(scene->getSceneState(), PuzzleScene::STATE_PAUSED);
        EXPECT_EQ(countAudio(BUTTON), 1u);
        // The whole list is compared, so order counts and an extra call fails too. On each path
        // the roll driver stops before the ball actions, and the play timing goes last.
        EXPECT_EQ(m_calls, (std::vector<std::string>{"stopSagaRollDriver path1", "stopAllBallActions path1",
                                                     "stopSagaRollDriver path2", "stopAllBallActions path2",
                                                     "removeGamePlayTiming"}));
        EXPECT_TRUE(scene->getDimLayer()->isVisible());
        EXPECT_EQ(scene->getPauseLayer()->getPosition(), Vec2(0, 0));

        // While paused: the field takes no touch, the pause button only sounds.
        m_calls.clear();
        m_audio->clearCalls();
        // A point in the open field, where a tap during play would turn into shooter calls.
        tapAt(Vec2(100, 600));
        tap(scene->getChildByName("PauseMenu")->getChildByName("Pause"));
        EXPECT_TRUE(m_calls.empty());
        EXPECT_EQ(countAudio(BUTTON), 1u);
        EXPECT_EQ(scene->getSceneState(), PuzzleScene::STATE_PAUSED);

        m_audio->clearCalls();
        if (way.button) tapItem(scene->getPauseLayer(), "Resume");
        else key(way.key);
        EXPECT_EQ(scene->getSceneState(), PuzzleScene::STATE_PLAYING);
        EXPECT_EQ(countAudio(BUTTON), 1u);
        EXPECT_EQ(m_calls, (std::vector<std::string>{"startSagaRollDriver path1", "startSagaRollDriver path2",
                                                     "registerGamePlayTiming"}));
        EXPECT_FALSE(scene->getDimLayer()->isVisible());
        // The state and the dim layer are checked without this wait. The dialog itself needs it,
        // as it is hidden only after sliding back down.
        frames(14);
        EXPECT_FALSE(scene->getPauseLayer()->isVisible());
        EXPECT_EQ(scene->getPauseLayer()->getPosition(), Vec2(0, float(-Layout::HALF_HEIGHT)));
    }
    // A resume while playing and any other key are ignored.
    m_audio->clearCalls();
    m_calls.clear();
    // Called directly, because the Resume button is out of reach while the game runs.
    scene->menuPlayCallback(nullptr);
    key(KeyCode::KEY_SPACE);
    EXPECT_EQ(countAudio(BUTTON), 0u);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(scene->getSceneState(), PuzzleScene::STATE_PLAYING);
}

TEST_F(PuzzleSceneHarness, TouchesBecomePlayLayerCalls) {
    PuzzleScene* scene = openScene(3);
    ASSERT_NE(scene, nullptr);
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    struct Case {
        const char* name;
        Vec2 at;
        std::vector<std::string> calls;
    };
    // The base covers x 280 to 360 and y 100 to 180. (310.7, 130.9) lies on it, so the balls swap
    // and no shot follows; (200.5, 700.5) lies outside and fires. Positions are cut to whole
    // numbers, hence 310 and 130.
    const Case cases[] = {
        {"on the base: swap, no shot", Vec2(310.7f, 130.9f), {"swapBall", "clickOtherShooter 310 130"}},
        {"elsewhere: shot", Vec2(200.5f, 700.5f), {"clickOtherShooter 200 700", "shoot 200 700"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_calls.clear();
        // The finger goes down away from the target and leaves no entry in the log. The move to
        // the target is what turns the shooter, so the one rotateShooter call carries the target's
        // position.
        events->dispatchTouchBegan(0, Vec2(10, 10));
        events->dispatchTouchMoved(0, c.at);
        events->dispatchTouchEnded(0, c.at);
        std::vector<std::string> expected = {"rotateShooter " + std::to_string(int(c.at.x)) + " " +
                                             std::to_string(int(c.at.y))};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(m_calls, expected);
    }
    // A shooter moved under the finger does not fire either.
    m_calls.clear();
    play()->moveShooterOnClick = true;
    tapAt(Vec2(500.f, 900.f));
    // The tap is off the base at first, so nothing swaps. clickOtherShooter then moves the base to
    // x 460 to 540 and y 860 to 940, and the point is on it when the scene decides about the shot.
    // tapAt makes no move, so there is no rotateShooter either.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"clickOtherShooter 500 900"}));
}

// The poll sees the end once; cleared wins over lost; the states are final.
TEST_F(PuzzleSceneHarness, PollShowsTheClearedResultOnceAndItIsFinal) {
    PuzzleScene* scene = openScene(3);
    ASSERT_NE(scene, nullptr);
    frames(30);
    EXPECT_EQ(countCalls("showRestScore"), 0u);
    // Both flags are raised between two polls, so a single poll finds them together and has to
    // choose.
    play()->cleared = true;
    play()->lost = true;
    // The poll runs every 0.2 s, which is 12 frames; one more is allowed because the flags can be
    // set at any point of that interval.
    EXPECT_LE(framesUntil([&] { return countCalls("showRestScore") > 0; }, 30), 13);
    EXPECT_EQ(scene->getSceneState(), PuzzleScene::STATE_CLEARED);
    EXPECT_FALSE(scene->getClearedLayer()->isVisible());
    framesUntil([&] { return scene->getClearedLayer()->isVisible(); }, 60);
    EXPECT_TRUE(scene->getDimLayer()->isVisible());
    EXPECT_EQ(countCalls("removeSomeScheDuleSelector"), 1u);
    EXPECT_EQ(countAudio("playEffect sounds/win.ogg"), 1u);
    frames(90);
    // A second report of the bonus end and later polls change nothing.
    PuzzleSceneBridge::sharedInstance()->levelCleared();
    frames(30);
    EXPECT_EQ(countCalls("showRestScore"), 1u);
    EXPECT_EQ(countAudio("playEffect sounds/win.ogg"), 1u);
    EXPECT_EQ(countAudio("playEffect sounds/lose.ogg"), 0u);
    EXPECT_FALSE(scene->getFailedLayer()->isVisible());
    m_audio->clearCalls();
    m_calls.clear();
    key(KeyCode::KEY_BACK);
    tapAt(Vec2(200, 700));
    // The single click belongs to the back key. The tap on the field makes no sound and reaches no
    // play-layer call.
    EXPECT_EQ(countAudio(BUTTON), 1u);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(scene->getSceneState(), PuzzleScene::STATE_CLEARED);
}

// A loss found while paused (chains rolling out) still ends the game, and the
// play button under the failed dialog cannot bring the game back.
TEST_F(PuzzleSceneHarness, ALossDuringAPauseIsFinal) {
    PuzzleScene* scene = openScene(4);
    ASSERT_NE(scene, nullptr);
    passSeconds(12);
    pauseByButton();
    passSeconds(5);
    play()->lost = true;
    // The poll keeps running during a pause; otherwise this loss would not be seen until the game
    // was resumed.
    framesUntil([&] { return scene->getSceneState() == PuzzleScene::STATE_FAILED; }, 20);
    ASSERT_EQ(scene->getSceneState(), PuzzleScene::STATE_FAILED);
    // 12 s before the pause and 5 s within it. A pause does not stop the count of seconds; it is
    // the resume that starts it again from zero, and here there was none.
    EXPECT_EQ(scene->getPlaySeconds(), 17);
    frames(100);
    EXPECT_TRUE(scene->getFailedLayer()->isVisible());
    // The pause dialog stays up beneath the failed one, so its Resume button can still be tapped
    // below.
    EXPECT_TRUE(scene->getPauseLayer()->isVisible());
    m_calls.clear();
    tapItem(scene->getPauseLayer(), "Resume");
    key(KeyCode::KEY_BACK);
    EXPECT_EQ(scene->getSceneState(), PuzzleScene::STATE_FAILED);
    EXPECT_EQ(countCalls("registerGamePlayTiming"), 0u);
    // A late bonus end does not turn a lost game into a win.
    PuzzleSceneBridge::sharedInstance()->levelCleared();
    // Long enough for a cleared dialog to appear if the late report were accepted.
    frames(40);
    EXPECT_FALSE(scene->getClearedLayer()->isVisible());
}

TEST_F(PuzzleSceneHarness, ClearedResultsRecordsAndUnlocks) {
    struct Case {
        const char* name;
        int level;
        int pausedAfter;  // -1: no pause
        int playedSeconds;
        int score;
        unsigned bestBefore;
        const char* timeBonus;
        int total;
        const char* history;
        bool newBest;
    };
    // Level 120 takes 111 s; 91 s leave 20 s at 70 a second.
    const Case cases[] = {
        {"time bonus", 120, -1, 91, 3000, 0, "1400", 4400, "4400", true},
        {"no bonus after the normal time", 120, -1, 130, 3000, 0, "0", 3000, "3000", true},
        // 40 s before a pause do not count: only the 20 s since the resume.
        {"timed from the resume", 120, 40, 20, 1000, 0, "18200", 19200, "19200", true},
        {"equal to the best", 120, -1, 111, 5000, 5000, "0", 5000, "5000", false},
        {"below the best", 120, -1, 111, 2000, 5000, "0", 2000, "5000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        // Skipped for 0, so those rows start with no record at all and not with a record of zero
        // points.
        if (c.bestBefore) AchivementManager::sharedAchivementManager()->save(MODE_PUZZLE, c.level, Record::make(1, c.bestBefore));
        PuzzleScene* scene = openScene(c.level);
        ASSERT_NE(scene, nullptr);
        // The bonuses in the table are worked out from 111 s, so another normal time would make
        // them meaningless.
        ASSERT_EQ(scene->getLevel()->getNormalTime(), 111);
        if (c.pausedAfter >= 0) {
            passSeconds(c.pausedAfter);
            pauseByButton();
            // Time spent in the dialog must not show up in the result: the third row plays 40 s,
            // pauses for 100 and plays 20, and is timed at 20.
            passSeconds(100);
            tapItem(scene->getPauseLayer(), "Resume");
        }
        passSeconds(c.playedSeconds);
        play()->score = c.score;
        play()->stars = 1;
        play()->starMap = {{1, true}};
        clearAndWait();
        frames(40);
        EXPECT_EQ(scene->getPlaySeconds(), c.playedSeconds);
        // The rate depends on the time left. 20 s left pay 1400, or 70 a second, while the 91 s
        // left in the third row pay 18200, or 200 a second. At or past the normal time the bonus
        // is 0.
        EXPECT_EQ(scene->getTimeBonusLabel()->getString(), c.timeBonus);
        EXPECT_EQ(scene->getTotalScoreLabel()->getString(), std::to_string(c.total));
        // The bonus is added to the score on the HUD as well, so both places show the same total.
        EXPECT_EQ(play()->getFrame()->getLbScore()->getString(), std::to_string(c.total));
        // This line shows the best score with the new result already counted: 4400 after a first
        // clear, but still 5000 when 2000 was scored against it.
        EXPECT_EQ(scene->getHistoryScoreLabel()->getString(), c.history);
        // An equal score is no new best: 5000 against a stored 5000 gives false.
        EXPECT_EQ(scene->isNewHighScore(), c.newBest);
        EXPECT_EQ(scene->getClearedLayer()->getChildByTag(PuzzleScene::TAG_NEW_HIGHSCORE)->isVisible(), c.newBest);
        reloadStore();
        AchivementManager* records = AchivementManager::sharedAchivementManager();
        // Read after the reload, so this is what was stored. A lower result must not replace a
        // better one.
        EXPECT_EQ(unsigned(records->getScore(MODE_PUZZLE, c.level)), std::max(c.bestBefore, unsigned(c.total)));
        EXPECT_EQ(records->getStar(MODE_PUZZLE, c.level), 1);
        EXPECT_EQ(Config::getCurrentLevel(), c.level);
        // Level 120 is the 20th of season 2, and clearing it opens the 21st.
        EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(2), 21);
        leave();
    }
}

// Season ends, the last level, the rate-me levels and the season unlock.
TEST_F(PuzzleSceneHarness, SeasonEndsRateMeAndSeasonUnlock) {
    struct Case {
        int level;
        bool rateMe;
        int seasonKey;      // season whose max level is read after the clear
        int seasonMax;
    };
    // Clearing a level opens the next one of its own season: 10 gives 11, 31 gives 32, 99 gives
    // 100. After 100, season 2 still stands at level 1, and after 500 there is nothing further to
    // open.
    const Case cases[] = {{10, true, 1, 11}, {31, true, 1, 32}, {99, false, 1, 100},
                          {100, false, 2, 1}, {500, false, 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The counts below are totals, so calls made by the row before have to go first.
        m_hostCalls.clear();
        PuzzleScene* scene = openScene(c.level);
        ASSERT_NE(scene, nullptr);
        // Enough plays for the pacing to show an advert every time.
        for (int i = 0; i < 3; ++i) GamePlatform::sharedInstance()->addPlayTimes(MODE_PUZZLE);
        play()->score = 100;
        clearAndWait();
        EXPECT_EQ(scene->getRateMeLayer()->isVisible(), c.rateMe);
        EXPECT_EQ(scene->getDarkDimLayer()->isVisible(), c.rateMe);
        // The question about rating and the advert exclude each other: even with enough plays for
        // an advert, the rate-me levels show none.
        EXPECT_EQ(countHost("showSpotAd"), c.rateMe ? 0u : 1u);
        EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(c.seasonKey), c.seasonMax);
        EXPECT_EQ(Config::getCurrentLevel(), c.level);
        // These games earn no stars, so a finished last level alone does not open another season.
        EXPECT_EQ(GameConfig::getPuzzleMaxSeason(), 1);
        if (c.rateMe) {
            // Level 10 takes the offer and level 31 declines it. Either button closes the prompt
            // and uncovers the cleared dialog, but just the first one calls the host.
            tapItem(scene->getRateMeLayer(), c.level == 10 ? "RateMe" : "NoThanks");
            EXPECT_FALSE(scene->getRateMeLayer()->isVisible());
            EXPECT_FALSE(scene->getDarkDimLayer()->isVisible());
            EXPECT_TRUE(scene->getClearedLayer()->isVisible());
            EXPECT_EQ(countHost("rateMe"), c.level == 10 ? 1u : 0u);
        }
        leave();
    }
    // 48 stars stored elsewhere: two more on this level reach season 2's 50.
    for (int id = 201; id <= 216; ++id) AchivementManager::sharedAchivementManager()->save(MODE_PUZZLE, id, Record::make(3, 10));
    PuzzleScene* scene = openScene(7);
    ASSERT_NE(scene, nullptr);
    play()->score = 100;
    play()->stars = 2;
    play()->starMap = {{1, true}, {2, true}};
    clearAndWait();
    EXPECT_TRUE(m_log.contains("Current Max Season : 2"));
    // Reloading shows that the new season and the star total of 48 + 2 = 50 were both written to
    // the store.
    reloadStore();
    EXPECT_EQ(GameConfig::getPuzzleMaxSeason(), 2);
    EXPECT_EQ(AchivementManager::sharedAchivementManager()->getAllStar(MODE_PUZZLE), 50);
}

// Collected map stars fly into their slots; a star bursts when the very next
// one follows it, and the third always does. No star, no new-best mark.
TEST_F(PuzzleSceneHarness, StarRevealAndTheNewBestMark) {
    struct Case {
        const char* name;
        int stars;
        std::map<int, bool> collected;
        std::vector<int> landed;  // slots, in order
        std::vector<int> burst;   // slots whose star burst
        bool mark;
    };
    // With all three, 1 is followed by 2 and 2 by 3, so each of them bursts. With 1 and 3 the gap
    // at 2 keeps the first from bursting. The second alone has no star after it and does not burst
    // either.
    const Case cases[] = {
        {"all three", 3, {{1, true}, {2, true}, {3, true}}, {1, 2, 3}, {1, 2, 3}, true},
        {"first and third", 2, {{1, true}, {2, false}, {3, true}}, {1, 3}, {3}, true},
        {"only the third", 1, {{1, false}, {2, false}, {3, true}}, {3}, {3}, true},
        {"only the second", 1, {{2, true}}, {2}, {}, true},
        // The map says collected but the play earned none: nothing flies.
        {"no star earned", 0, {{1, true}}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows all play level 7, so the record of one row would stop the next from being a
        // first clear.
        forgetRecords();
        PuzzleScene* scene = openScene(7);
        ASSERT_NE(scene, nullptr);
        play()->starMap = c.collected;
        play()->stars = c.stars;
        play()->score = 900;
        passSeconds(1000);  // past the normal time: no time bonus
        clearAndWait();
        Layer* cleared = scene->getClearedLayer();
        // Gives the number of the slot whose position is less than one unit away, or 0 for none. A
        // star that stops short therefore puts a 0 in the list and fails the comparison.
        auto slotOf = [&](const Vec2& at) {
            for (int k = 1; k <= 3; ++k) {
                if (cleared->getChildByTag(PuzzleScene::TAG_STAR_SLOT + k)->getPosition().distance(at) < 1) return k;
            }
            return 0;
        };
        // The burst nodes met in the previous frame; a node missing from it is a burst that has
        // just begun.
        std::set<Node*> seen;
        std::vector<int> bursts;
        Node* marker = cleared->getChildByTag(PuzzleScene::TAG_NEW_HIGHSCORE);
        bool markerBurst = false;
        // Watches for four seconds, frame by frame, since a burst that came and went between two
        // looks would be missed.
        for (int f = 0; f < 60 * 4; ++f) {
            std::set<Node*> now;
            for (Node* child : cleared->getChildren()) {
                if (child->getName() != "StarBurst") continue;
                now.insert(child);
                if (!seen.count(child)) {
                    // Bursts at the new-best mark carry the same name as those of the stars, so
                    // they are told apart by where they are.
                    if (child->getPosition().distance(marker->getPosition()) < 1) markerBurst = true;
                    else bursts.push_back(slotOf(child->getPosition()));
                }
            }
            // Replaced, not added to. A burst that has ended drops out, so a later one that
            // happens to get the same address still counts as new.
            seen = now;
            frames(1);
        }
        std::vector<int> landed;
        // Revealed stars stay on the dialog, so one look at the end is enough. They come in the
        // order of the child list, which the expected slots follow.
        for (Node* child : cleared->getChildren()) {
            if (child->getName() == "RevealedStar") {
                landed.push_back(slotOf(child->getPosition()));
                EXPECT_FLOAT_EQ(child->getScale(), 1.0f);
            }
        }
        EXPECT_EQ(landed, c.landed);
        EXPECT_EQ(bursts, c.burst);
        // Every case is a first clear, so a new best.
        EXPECT_TRUE(scene->isNewHighScore());
        // In the last row the score is a new best, yet the mark stays hidden because the play
        // earned no star.
        EXPECT_EQ(marker->isVisible(), c.mark);
        EXPECT_EQ(markerBurst, c.mark);
        reloadStore();
        EXPECT_EQ(AchivementManager::sharedAchivementManager()->getStar(MODE_PUZZLE, 7), c.stars);
        EXPECT_EQ(AchivementManager::sharedAchivementManager()->getScore(MODE_PUZZLE, 7), 900u);
        leave();
    }
}

TEST_F(PuzzleSceneHarness, FailedDialogAfterASecondStoresNothing) {
    m_hostCalls.clear();
    PuzzleScene* scene = openScene(8);
    ASSERT_NE(scene, nullptr);
    for (int i = 0; i < 3; ++i) GamePlatform::sharedInstance()->addPlayTimes(MODE_PUZZLE);
    // Cleared after the scene is up, so the single counts below belong to the loss alone.
    m_audio->clearCalls();
    m_calls.clear();
    passSeconds(33);
    play()->score = 1234;
    play()->lost = true;
    framesUntil([&] { return scene->getSceneState() == PuzzleScene::STATE_FAILED; }, 20);
    EXPECT_EQ(scene->getPlaySeconds(), 33);
    EXPECT_EQ(countAudio("stopAllEffects"), 1u);
    EXPECT_EQ(countAudio("playEffect sounds/lose.ogg"), 1u);
    EXPECT_EQ(countCalls("removeSomeScheDuleSelector"), 1u);
    // The dialog follows the loss by one second: it is still hidden after 55 frames and shown by
    // frame 65.
    frames(55);
    EXPECT_FALSE(scene->getFailedLayer()->isVisible());
    frames(10);
    EXPECT_TRUE(scene->getFailedLayer()->isVisible());
    EXPECT_TRUE(scene->getDimLayer()->isVisible());
    EXPECT_EQ(countCalls("removeGamePlayTiming"), 1u);
    frames(70);
    EXPECT_FLOAT_EQ(scene->getFailedLayer()->getScale(), 1.0f);
    EXPECT_EQ(scene->getFailedScoreLabel()->getString(), "1234");
    // The three plays added at the start are enough for the pacing, so a loss brings an advert as
    // well.
    EXPECT_EQ(countHost("showSpotAd"), 1u);
    // Final: a win flag now changes nothing.
    play()->cleared = true;
    frames(30);
    EXPECT_EQ(countCalls("showRestScore"), 0u);
    EXPECT_EQ(scene->getSceneState(), PuzzleScene::STATE_FAILED);
    reloadStore();
    EXPECT_EQ(AchivementManager::sharedAchivementManager()->getScore(MODE_PUZZLE, 8), 0u);
    EXPECT_EQ(Config::getCurrentLevel(), 8);
    // Level 8 was lost, so level 9 must stay locked.
    EXPECT_FALSE(GameConfig::isUnlockPuzzleLevel(9));
}

// Replay and Next open a fresh scene directly; Select level and Home pass
// the loading screen inside fades of a tenth of a second.
TEST_F(PuzzleSceneHarness, WaysOutOfTheScene) {
    struct Case {
        const char* name;
        int level;
        const char* button;
        int from;           // 0 pause, 1 cleared, 2 failed
        int loadingTarget;  // 0: a new scene directly
        int nextLevel;
    };
    // Opens the season up to level 20, so that the failed dialog of level 12 has a Next button to
    // tap.
    GameConfig::setPuzzleSeasonMaxLevel(20);
    const Case cases[] = {
        {"replay from pause", 12, "Replay", 0, 0, 12},
        {"replay from failed", 12, "Replay", 2, 0, 12},
        {"next from cleared", 12, "NextLevel", 1, 0, 13},
        {"next from failed", 12, "NextLevel", 2, 0, 13},
        {"next from level 1", 1, "NextLevel", 1, 0, 2},
        {"select level from pause", 12, "SelectLevel", 0, 7, 0},
        {"select level from cleared", 12, "SelectLevel", 1, 7, 0},
        {"home from pause", 12, "Home", 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleScene* scene = openScene(c.level);
        ASSERT_NE(scene, nullptr);
        // Right for the pause rows as it stands; the other two branches replace it.
        Layer* layer = scene->getPauseLayer();
        if (c.from == 0) {
            pauseByButton();
        } else if (c.from == 1) {
            clearAndWait();
            layer = scene->getClearedLayer();
        } else {
            play()->lost = true;
            framesUntil([&] { return scene->getFailedLayer()->isVisible(); }, 120);
            frames(40);
            layer = scene->getFailedLayer();
        }
        // Winning or losing has already left calls and sounds behind. Clearing them here means the
        // counts below cover only the way out.
        m_calls.clear();
        m_audio->clearCalls();
        m_log.clear();
        const size_t plays = m_plays.size();
        SagaFrameLayer* frame = play()->getFrame();
        // Sets the time bar to 40 of 100. A new game empties it, while the ways through the
        // loading screen leave it at 40.
        PuzzleSceneBridge::sharedInstance()->updateFrameLayer(Vec2(), 40, 100);
        tapItem(layer, c.button);
        EXPECT_EQ(countAudio(BUTTON), 1u);
        if (c.loadingTarget == 0) {
            EXPECT_EQ(countCalls("removeSomeScheDuleSelector"), 1u);
            // A new game starts with an empty bar.
            EXPECT_FLOAT_EQ(frame->getTimeBarPercentage(), 0.f);
            // The new play layer is already built when the tap returns, before the fade has ended.
            ASSERT_EQ(m_plays.size(), plays + 1);
            int fade = framesUntil([&] { return current() != nullptr && current() != scene; }, 120);
            // Replay fades for about a second, 60 frames, and Next for a tenth of one, 6 frames.
            EXPECT_NEAR(fade, std::string(c.button) == "Replay" ? 60 : 6, 3);
            EXPECT_EQ(current()->getLevel()->getId(), c.nextLevel);
            EXPECT_EQ(Config::getCurrentLevel(), c.nextLevel);
            EXPECT_FALSE(m_log.containsSubstring("LoadingScene"));
        } else {
            EXPECT_FLOAT_EQ(frame->getTimeBarPercentage(), 40.f);
            // Select level stops the music; Home leaves it playing.
            EXPECT_EQ(countAudio("stopBackgroundMusic"), c.loadingTarget == 7 ? 1u : 0u);
            int fade = framesUntil([&] { return screen<LoadingScene>() != nullptr; }, 60);
            EXPECT_NEAR(fade, 6, 2);
            EXPECT_EQ(screen<LoadingScene>()->getTargetScene(), c.loadingTarget);
        }
        // Each way out must save the statistics exactly once, or the shots of a game would be lost
        // or counted twice.
        EXPECT_EQ(countCalls("saveStatisticsData"), 1u);
        EXPECT_TRUE(m_log.contains("PuzzleScene onExit"));
        // The old scene lives on until the fade lets go of it, so its destructor is waited for.
        framesUntil([&] { return m_log.contains("PuzzleScene deconstructor end"); }, 60);
        EXPECT_TRUE(m_log.contains("PuzzleScene deconstructor begin"));
        leave();
    }
    // The last level stays the stored one even when Next is asked of it.
    PuzzleScene* last = openScene(500);
    ASSERT_NE(last, nullptr);
    clearAndWait();
    // Called directly, since the cleared dialog of level 500 has no Next button.
    last->menuNextLevelCallback(nullptr);
    framesUntil([&] { return current() != nullptr && current() != last; }, 60);
    EXPECT_EQ(Config::getCurrentLevel(), 500);
    EXPECT_EQ(current()->getLevel()->getId(), 500);
}

TEST_F(PuzzleSceneHarness, ButtonsThatLeaveAreRefusedWhilePlaying) {
    PuzzleScene* scene = openScene(2);
    ASSERT_NE(scene, nullptr);
    m_audio->clearCalls();
    // These buttons sit on dialogs that are hidden during play, so their callbacks are called by
    // hand. Each one has to check the state itself before it does anything, the click included.
    scene->menuHomeCallback(nullptr);
    scene->menuReplayCallback(nullptr);
    scene->menuSelectLevelCallback(nullptr);
    scene->menuSoundCallback(nullptr);
    scene->menuMusicCallback(nullptr);
    frames(30);
    EXPECT_EQ(current(), scene);
    EXPECT_EQ(countAudio(BUTTON), 0u);
    EXPECT_EQ(m_plays.size(), 1u);
    EXPECT_TRUE(Config::isSoundOn());
    EXPECT_TRUE(Config::isMusicOn());
}

TEST_F(PuzzleSceneHarness, SoundAndMusicSwitchesOnThePauseDialog) {
    PuzzleScene* scene = openScene(2);
    ASSERT_NE(scene, nullptr);
    pauseByButton();
    Layer* pause = scene->getPauseLayer();

    m_audio->clearCalls();
    tapItem(pause, "Sound");
    EXPECT_FALSE(Config::isSoundOn());
    EXPECT_EQ(countAudio(BUTTON), 1u);  // sounded before it went off
    EXPECT_TRUE(shows(item(pause, "Sound"), "sound_disable.png"));
    m_audio->clearCalls();
    tapItem(pause, "Sound");
    EXPECT_TRUE(Config::isSoundOn());
    EXPECT_EQ(countAudio(BUTTON), 0u);  // silent while it was off
    EXPECT_TRUE(shows(item(pause, "Sound"), "sound_normal.png"));

    tapItem(pause, "Music");
    EXPECT_FALSE(Config::isMusicOn());
    // Switching the music off pauses it, so switching it on can carry on with the same piece.
    EXPECT_TRUE(m_audio->isMusicPaused());
    EXPECT_TRUE(shows(item(pause, "Music"), "music_disable.png"));
    tapItem(pause, "Music");
    EXPECT_TRUE(Config::isMusicOn());
    EXPECT_FALSE(m_audio->isMusicPaused());
    EXPECT_TRUE(shows(item(pause, "Music"), "music_normal.png"));
    // Both switches ended up on; read after the stored settings have been opened afresh.
    reloadStore();
    EXPECT_TRUE(Config::isMusicOn());
    EXPECT_TRUE(Config::isSoundOn());
}

// Next from a level other than 1 drops that level's map pictures.
TEST_F(PuzzleSceneHarness, NextDropsTheFinishedLevelsMapFrames) {
    PuzzleScene* scene = openScene(12);
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->getLevel()->getTextures().empty());
    const std::string fileName = AssetsHelper::getImageFileName(scene->getLevel()->getTextures().front());
    // Puts a small frame of 4 by 4 under the name of the level's first map picture, so the cache
    // surely holds something for Next to drop.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(fileName, Rect(0, 0, 4, 4)), fileName);
    ASSERT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame(fileName));
    clearAndWait();
    tapItem(scene->getClearedLayer(), "NextLevel");
    // Checked straight after the tap, without waiting for the next scene to take over.
    EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame(fileName));
    frames(10);
}

// Long figures on the cleared dialog begin where their empty labels did and
// grow to the right, off their captions.
TEST_F(PuzzleSceneHarness, ClearedFiguresGrowToTheRightOfTheirCaptions) {
    PuzzleScene* scene = openScene(1);
    ASSERT_NE(scene, nullptr);
    Layer* dialog = scene->getClearedLayer();
    const std::vector<result_figures::Row> rows = {
        {scene->getHistoryCaptionLabel(), scene->getHistoryScoreLabel()},
        {result_figures::caption(dialog, "final_score_name"), scene->getTotalScoreLabel()},
        {result_figures::caption(dialog, "time"), scene->getTimeBonusLabel()},
    };
    // Measured before the game ends, while the labels still hold what they were built with; the
    // filled labels are compared with these edges.
    const std::vector<float> built = result_figures::leftEdges(rows);
    play()->score = 123456;
    clearAndWait();
    frames(40);
    // Makes sure the figures really are long: with fewer digits the checks below could pass
    // without testing much. On a first clear the best score equals the total, so it has six digits
    // too.
    ASSERT_EQ(scene->getTotalScoreLabel()->getString().size(), 6u);
    ASSERT_EQ(scene->getHistoryScoreLabel()->getString().size(), 6u);
    result_figures::expectGrownToTheRight(rows, built);
    result_figures::expectCaptionsClear(rows, "puzzle_cleared_figures.png");
}
