// The Arcade scene's poll and what follows: the level-up with its time bonus
// and extra lives, a lost life restarting the level, and the game over with
// the record list, the best score and Replay.
#include "ArcadeSceneSupport.h"
#include "labels/Label.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "services/ArcadeAchivementManager.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/Record.h"
#include "sprites/Sprite.h"
#include "support/ResultFigures.h"

using namespace fennel2d;

namespace {
// Stores a run without chains, so that a later check for an empty session proves the scene wiped
// it and not that nothing was there. The assert ends only this helper, not the test that called
// it.
void saveSomeRun() {
    ArcadeSessionManager::sharedArcadeSessionManager()->save({});
    ASSERT_FALSE(GameConfig::getArcadeSession().empty());
}

// Looks through the direct children only and returns the first match. The result is nullptr when
// no child has the name, so callers check it before use.
Node* childNamed(Node* parent, const std::string& name) {
    for (Node* child : parent->getChildren())
        if (child->getName() == name) return child;
    return nullptr;
}
} // namespace

// Cleared in 20 s of a normal time of 60: 2000 points on the run score, the
// next level, and a fresh scene 1.5 s after the level-up began.
TEST_F(ArcadeSceneHarness, ALevelUpAddsTheTimeBonusAndPlaysTheNextLevel) {
    // The 1000 does not show up in the total expected below: the play layer's allScore of 3500
    // replaces the run score and is not added to it.
    GameConfig::setArcadeCurrentScore(1000);
    ArcadeScene* scene = openScene(6);
    ASSERT_NE(scene, nullptr);
    // Taken from the level, so the expected bonus follows the level data. The assert after it
    // keeps the bonus above zero with 20 seconds played.
    const int normal = scene->getLevel()->getNormalTime();
    ASSERT_GT(normal, 20);
    saveSomeRun();
    play()->allScore = 3500;
    // The level score and the bar start above zero, otherwise the zero checks on the next scene
    // would prove nothing.
    GameConfig::setArcadeCurrentLevelScore(700);
    GameConfig::setArcadeCurrentBar(40);
    // Half a second with no flag set: the poll must not start the rest bonus by itself.
    frames(30);
    EXPECT_EQ(countCalls("showRestScore"), 0u);

    passSeconds(20);
    play()->cleared = true;
    play()->lost = true;  // the win is looked at first
    // The limit is 30 frames but the result must be 13 or less, so the scene has to notice the
    // flag within about 0.2 s at 60 frames a second.
    EXPECT_LE(framesUntil([&] { return countCalls("showRestScore") > 0; }, 30), 13);
    EXPECT_EQ(scene->getSceneState(), ArcadeScene::STATE_CLEARED);
    EXPECT_TRUE(GameConfig::getArcadeSession().empty());
    framesUntil([&] { return scene->getLevelUpLayer()->isVisible(); }, 60);
    EXPECT_TRUE(scene->getMaskLayer()->isVisible());
    EXPECT_EQ(countAudio("playEffect sounds/win.ogg"), 1u);
    EXPECT_EQ(countAudio("playEffect sounds/lose.ogg"), 0u);

    // Each second below the normal time is worth 50 points. With a normal time of 60 that is 50 *
    // (60 - 20) = 2000, and the run score becomes 3500 + 2000 = 5500.
    const int bonus = 50 * (normal - 20);
    EXPECT_EQ(scene->getPlaySeconds(), 20);
    EXPECT_EQ(scene->getTimeBonusLabel()->getString(), std::to_string(bonus));
    EXPECT_EQ(GameConfig::getArcadeCurrentScore(), unsigned(3500 + bonus));
    EXPECT_EQ(GameConfig::getArcadeCurrentLevel(), 7);
    // The play layer is told the total with the bonus exactly once, so its own score display
    // agrees with the stored run score.
    EXPECT_EQ(countCalls("updateFrameScore " + std::to_string(3500 + bonus)), 1u);
    EXPECT_TRUE(scene->getLevelUpTitle()->isVisible());
    // A second report of the bonus changes nothing.
    scene->levelCleared();
    EXPECT_EQ(countAudio("playEffect sounds/win.ogg"), 1u);
    // Gives the score label time to reach its final figure. It must still hold a single bonus
    // after the second report above.
    frames(40);
    EXPECT_EQ(scene->getLevelUpScoreLabel()->getString(), std::to_string(3500 + bonus));
    // Pause and x2 are refused during the level-up.
    m_calls.clear();
    key(KeyCode::KEY_BACK);
    tap(scene->getDoubleItem());
    EXPECT_EQ(scene->getSceneState(), ArcadeScene::STATE_CLEARED);
    EXPECT_TRUE(m_calls.empty());

    // The dialog's height is compared with itself 30 frames later, so the check needs no fixed
    // position, only that the dialog is rising on its way out.
    const float risenFrom = scene->getLevelUpLayer()->getPositionY();
    frames(30);
    EXPECT_GT(scene->getLevelUpLayer()->getPositionY(), risenFrom);
    ArcadeScene* next = waitForNewScene(scene);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getLevel()->getId(), 7);
    EXPECT_EQ(GameConfig::getArcadeCurrentLevelScore(), 0);
    EXPECT_FLOAT_EQ(GameConfig::getArcadeCurrentBar(), 0.f);
    // The cleared level emptied the stored session, so the new play layer found nothing to load.
    EXPECT_FALSE(play()->restored);
    EXPECT_TRUE(m_log.contains("ArcadeScene deconstructor end"));
}

// Level 100 has no successor, so the stored level must stay at 100. The title that was shown after
// level 6 stays hidden here.
TEST_F(ArcadeSceneHarness, AfterTheLastLevelTheRunPlaysItAgain) {
    ArcadeScene* scene = openScene(100);
    ASSERT_NE(scene, nullptr);
    play()->allScore = 10;
    // Far more than the normal time, so the bonus has to stop at 0. Without that limit it would be
    // negative and eat into the 10 points.
    passSeconds(100000);  // no time bonus
    play()->cleared = true;
    framesUntil([&] { return scene->getLevelUpLayer()->isVisible(); }, 60);
    EXPECT_FALSE(scene->getLevelUpTitle()->isVisible());
    EXPECT_EQ(scene->getTimeBonusLabel()->getString(), "0");
    EXPECT_EQ(GameConfig::getArcadeCurrentScore(), 10u);
    ArcadeScene* next = waitForNewScene(scene);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getLevel()->getId(), 100);
}

// The extra lives come once each per run, at four levels, and only into a free slot.
TEST_F(ArcadeSceneHarness, ExtraLivesComeOnceAtTheirLevelsIntoAFreeSlot) {
    // One level-up: the level cleared, the lives held and whether its extra life was given before,
    // then the lives and the flag expected afterwards. The last field says whether a life icon
    // flies in.
    struct Case {
        int level;
        int lives;
        bool alreadyGiven;
        int livesAfter;
        bool flagAfter;
        bool flies;
    };
    // Clearing level 7 with 2 lives gives the third. With 3 lives there is no free slot, yet the
    // flag is still set, so that extra life is used up. With the flag already set nothing is
    // added, even at 0 lives. Level 8 awards nothing.
    const Case cases[] = {
        {7, 2, false, 3, true, true},   {7, 3, false, 3, true, false}, {7, 0, true, 0, true, false},
        {15, 0, false, 1, true, true},  {24, 1, false, 2, true, true}, {35, 2, false, 3, true, true},
        {8, 1, false, 1, false, false},
    };
    using Flag = std::pair<bool (*)(), void (*)(bool)>;
    // Pairs the getter and setter of the flag that belongs to a level. Level 8 falls to the
    // default too, so its case checks that the first flag stays false.
    auto flagOf = [](int level) -> Flag {
        switch (level) {
        case 15: return {&GameConfig::getSecondAddHP, &GameConfig::setSecondAddHP};
        case 24: return {&GameConfig::getThirdAddHP, &GameConfig::setThirdAddHP};
        case 35: return {&GameConfig::getFourthAddHP, &GameConfig::setFourthAddHP};
        default: return {&GameConfig::getFirstAddHP, &GameConfig::setFirstAddHP};
        }
    };
    for (const Case& c : cases) {
        // Level and lives in one number: 72 is level 7 with 2 lives, 352 is level 35 with 2.
        SCOPED_TRACE(c.level * 10 + c.lives);
        const Flag flag = flagOf(c.level);
        // The flags outlive a scene, so all four are cleared before this case sets its own.
        // Otherwise an earlier case would leave its extra life marked as given.
        for (int l : {7, 15, 24, 35}) flagOf(l).second(false);
        flag.second(c.alreadyGiven);
        GameConfig::setPlayLive(c.lives);
        ArcadeScene* scene = openScene(c.level);
        ASSERT_NE(scene, nullptr);
        play()->cleared = true;
        framesUntil([&] { return scene->getLevelUpLayer()->isVisible(); }, 60);
        EXPECT_EQ(GameConfig::getPlayLive(), c.livesAfter);
        EXPECT_EQ(flag.first(), c.flagAfter);
        Node* life = childNamed(scene, "LifeGained");
        ASSERT_EQ(life != nullptr, c.flies);
        if (!life) continue;
        EXPECT_EQ(life->getLocalZOrder(), 22);
        // The icon starts 30 units above the top of the design area and flies down from there.
        EXPECT_FLOAT_EQ(life->getPositionY(), float(Layout::HEIGHT + 30));
        EXPECT_NE(life->getChildByTag(ArcadeScene::TAG_SUN), nullptr);
        // A little over a second at 60 frames a second, enough for the icon to land and drop the
        // sun it carried.
        frames(64);
        EXPECT_TRUE(life->isVisible());
        // Slots count from 0, so the lives held before the gain give the index of the free one:
        // with 2 lives the icon lands in slot 2, the third.
        EXPECT_EQ(life->getPosition(), ArcadeScene::lifeSlot(c.lives));
        EXPECT_EQ(life->getChildByTag(ArcadeScene::TAG_SUN), nullptr);
    }
}

// The play layer has already taken the life: 2 -> 1 breaks the middle icon
// and the level starts again with the run score so far.
TEST_F(ArcadeSceneHarness, ALostLifeRestartsTheLevelWithTheRunScore) {
    GameConfig::setArcadeCurrentScore(900);
    // Set so that the check below can show that a lost life keeps the extra lives marked as given.
    // Only the game over makes them available again.
    GameConfig::setFirstAddHP(true);
    ArcadeScene* scene = openScene(5);
    ASSERT_NE(scene, nullptr);
    saveSomeRun();
    GameConfig::setArcadeCurrentLevelScore(300);
    GameConfig::setPlayLive(1);
    play()->allScore = 2400;
    play()->lifeLost = true;
    play()->exitClosed = true;
    // The scene resets the flag when it handles the loss, so the flag going down marks the moment.
    // Left up, it would be handled again at the next poll.
    framesUntil([&] { return !play()->lifeLost; }, 30);
    EXPECT_FALSE(play()->lifeLost);
    EXPECT_EQ(scene->getSceneState(), ArcadeScene::STATE_PLAYING);
    EXPECT_EQ(GameConfig::getArcadeCurrentScore(), 2400u);
    EXPECT_EQ(GameConfig::getArcadeCurrentLevelScore(), 0);
    EXPECT_FLOAT_EQ(GameConfig::getArcadeCurrentBar(), 0.f);
    EXPECT_TRUE(GameConfig::getArcadeSession().empty());
    EXPECT_EQ(GameConfig::getPlayLive(), 1);
    EXPECT_TRUE(GameConfig::getFirstAddHP());
    Node* empty = childNamed(scene, "LifeEmpty");
    ASSERT_NE(empty, nullptr);
    // With 1 life left, slot 0 stays full and slot 1 is the one that empties.
    EXPECT_EQ(empty->getPosition(), ArcadeScene::lifeSlot(1));
    ASSERT_NE(childNamed(scene, "LifeLost"), nullptr);
    Node* broken = childNamed(scene, "LifeBroken");
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->isVisible());
    // Exit closed: no pause while the icon breaks.
    key(KeyCode::KEY_BACK);
    EXPECT_EQ(scene->getSceneState(), ArcadeScene::STATE_PLAYING);

    // The falling icon has been swapped for the broken one by now, but the scene is still the
    // same: the restart waits until the break has been seen.
    frames(108);  // 1.8 s
    EXPECT_TRUE(broken->isVisible());
    EXPECT_EQ(childNamed(scene, "LifeLost"), nullptr);
    EXPECT_EQ(current(), scene);
    ArcadeScene* next = waitForNewScene(scene, 120);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getLevel()->getId(), 5);
    // The losing sound belongs to the game over and must not play for a single life.
    EXPECT_EQ(countAudio("playEffect sounds/lose.ogg"), 0u);
}

// Each case plays to 5000 points on level 9 against a different list of three. The run is expected
// at index 0, 1 or 3, and the game over must leave the stored run back at level 1 with no score.
TEST_F(ArcadeSceneHarness, GameOverEndsTheRunAndOffersItToTheRecords) {
    struct Case {
        const char* name;
        std::vector<int> best;  // the list before the run, best first
        unsigned int bestScore;
        int place;              // 1 to 3, 0 for none
    };
    const Case cases[] = {
        // The best score only rises, so the cases go up.
        {"first", {4000, 3000, 2000}, 4000, 1},
        {"second", {8000, 4000, 3000}, 8000, 2},
        {"none", {8000, 7000, 6000}, 8000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the manager in memory and the stored text are dropped, so no record from the
        // previous case can shift the places.
        ArcadeAchivementManager::purgeArcadeAchivementManager();
        GameConfig::setArcadeAchivement("");
        ArcadeAchivementManager* records = ArcadeAchivementManager::sharedArcadeAchivementManager();
        for (size_t i = 0; i < c.best.size(); ++i) records->save(ArcadeRecord::make(int(i + 1), c.best[i]));
        GameConfig::setArcadeBestScore(c.bestScore, 3);
        for (auto set : {&GameConfig::setFirstAddHP, &GameConfig::setSecondAddHP}) set(true);
        GameConfig::setArcadeCurrentScore(3000);
        ArcadeScene* scene = openScene(9);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getRunScoreLabel()->getString(), std::to_string(c.bestScore));
        saveSomeRun();
        GameConfig::setPlayLive(0);
        play()->allScore = 5000;
        play()->lost = true;
        m_audio->clearCalls();
        // Enough for one poll. The state, the lives, the flags and the session must already be
        // settled here, a second before the dialog shows.
        frames(13);
        ASSERT_EQ(scene->getSceneState(), ArcadeScene::STATE_FAILED);
        EXPECT_EQ(GameConfig::getPlayLive(), 2);
        EXPECT_FALSE(GameConfig::getFirstAddHP());
        EXPECT_FALSE(GameConfig::getSecondAddHP());
        EXPECT_TRUE(GameConfig::getArcadeSession().empty());
        EXPECT_EQ(countAudio("playEffect sounds/lose.ogg"), 1u);
        EXPECT_FALSE(scene->getFailedLayer()->isVisible());
        // A second later the dialog pops; then the run is scored.
        const int waited = framesUntil([&] { return scene->getFailedLayer()->isVisible(); }, 120);
        // About one second at 60 frames a second, with a few frames of slack on either side,
        // counted from the end of the 13 frames above.
        EXPECT_GE(waited, 54);
        EXPECT_LE(waited, 64);
        // Lets the score run up, so that the label, which showed the best score until now, reads
        // the final 5000.
        frames(70);
        EXPECT_EQ(scene->getGameOverScore(), 5000);
        EXPECT_EQ(scene->getRunScoreLabel()->getString(), "5000");
        EXPECT_EQ(scene->isNewRecord(), c.place != 0);
        EXPECT_EQ(scene->isFirstPlace(), c.place == 1);
        EXPECT_EQ(scene->isSecondPlace(), c.place == 2);
        EXPECT_EQ(scene->isThirdPlace(), c.place == 3);
        for (int p = 1; p <= 3; ++p) {
            // The marker tags are consecutive: place 1 has the base tag, place 3 the base tag plus
            // 2. Just the marker of the reached place may show, and none of them for place 0.
            Node* marker = scene->getFailedLayer()->getChildByTag(ArcadeScene::TAG_FIRST_PLACE + p - 1);
            ASSERT_NE(marker, nullptr);
            EXPECT_EQ(marker->isVisible(), p == c.place) << p;
        }
        // The run is in the list either way, at its place by score.
        std::vector<ArcadeRecord*> after = ArcadeAchivementManager::sharedArcadeAchivementManager()->getRecords();
        // None of the prepared records scores 5000, so the match can only be this run.
        auto found = std::find_if(after.begin(), after.end(),
                                  [](ArcadeRecord* r) { return r->score == 5000 && r->level == 9; });
        ASSERT_NE(found, after.end());
        // Place 2 means index 1. Without a place the run stands behind the three better ones, at
        // index 3.
        EXPECT_EQ(found - after.begin(), c.place != 0 ? c.place - 1 : 3);
        EXPECT_EQ(GameConfig::getArcadeBestScore(), std::max(5000u, c.bestScore));
        EXPECT_EQ(GameConfig::getArcadeCurrentScore(), 0u);
        EXPECT_EQ(GameConfig::getArcadeCurrentLevel(), 1);
        EXPECT_EQ(GameConfig::getArcadeCurrentLevelScore(), 0);
    }
}

// The game-over dialog: Home and Rank leave without saving, Replay starts
// a new run at level 1 and leaves the lives as the game over set them.
TEST_F(ArcadeSceneHarness, FromTheGameOverHomeAndRankSaveNothingAndReplayStartsANewRun) {
    for (const char* way : {"Home", "Rank", "Replay"}) {
        SCOPED_TRACE(way);
        ArcadeScene* scene = openScene(12);
        ASSERT_NE(scene, nullptr);
        play()->allScore = 700;
        play()->lost = true;
        framesUntil([&] { return scene->getFailedLayer()->isVisible(); }, 120);
        frames(40);
        // The game over has just set 2 lives. Overwriting them with 1 shows whether Replay fills
        // them up again, which it must not.
        GameConfig::setPlayLive(1);  // only the game over sets the lives
        m_calls.clear();
        m_log.clear();
        tapItem(scene->getFailedLayer(), way);
        EXPECT_EQ(countCalls("save"), 0u);
        EXPECT_TRUE(GameConfig::getArcadeSession().empty());
        if (std::string(way) == "Replay") {
            ArcadeScene* next = waitForNewScene(scene);
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->getLevel()->getId(), 1);
            EXPECT_EQ(GameConfig::getArcadeCurrentScore(), 0u);
            EXPECT_EQ(GameConfig::getPlayLive(), 1);
        } else {
            // The number in the log line tells the destinations apart, 1 for Home and 2 for Rank.
            // The log was cleared before the tap, so an earlier line cannot match.
            const std::string target = std::string(way) == "Home" ? "m_targetScene:1" : "m_targetScene:2";
            framesUntil([&] { return m_log.contains(target); }, 120);
            EXPECT_TRUE(m_log.contains(target));
            frames(5);
        }
    }
}

// The level-up's time bonus begins where its "0" did and grows to the right,
// off its caption.
TEST_F(ArcadeSceneHarness, LevelUpTimeBonusGrowsToTheRightOfItsCaption) {
    ArcadeScene* scene = openScene(6);
    ASSERT_NE(scene, nullptr);
    const std::vector<result_figures::Row> rows = {
        {result_figures::caption(scene->getLevelUpLayer(), "time"), scene->getTimeBonusLabel()},
    };
    // The edges have to be measured before the level is cleared, while the label still holds its
    // short starting text.
    const std::vector<float> built = result_figures::leftEdges(rows);
    play()->allScore = 123456;
    play()->cleared = true;
    framesUntil([&] { return scene->getLevelUpLayer()->isVisible(); }, 60);
    frames(32);
    // Guards the comparison below, which means little unless the figure has grown. No seconds pass
    // here, so a normal time of 60 gives 50 * 60 = 3000, four digits.
    ASSERT_GE(scene->getTimeBonusLabel()->getString().size(), 4u);
    result_figures::expectGrownToTheRight(rows, built);
    // Held still while drawn: the dialog rises on its way out.
    scene->getLevelUpLayer()->pause();
    result_figures::expectCaptionsClear(rows, "arcade_level_up_figures.png");
    scene->getLevelUpLayer()->resume();
}
