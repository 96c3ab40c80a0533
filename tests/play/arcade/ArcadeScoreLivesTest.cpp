// Scores on two counters, links, combos, lives and the rest bonus.
#include "ArcadeSupport.h"

#include "labels/Label.h"

using namespace fennel2d;

TEST_F(ArcadeTest, AClearScoresOnTheLevelAndTheRunWhenItsPopUpArrives) {
    // The run score must be stored before the layer is made, which reads it at set-up; the level
    // score starts at 0 beside it.
    GameConfig::setArcadeCurrentScore(5000);
    startStill(901);
    setChain("path1", {{50, 5}, {74, 2}, {98, 2}, {122, 2}, {146, 5}});
    // The run of three 2s around index 1 goes, worth 3 * 20 = 60. The points travel with the
    // pop-up, so the score is still 0 right after the clear.
    EXPECT_EQ(layer->clearCheack("path1", 1, true), 3);
    Label* popUp = scene_support::labelReading(layer, "+60");
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->getLocalZOrder(), 25);
    EXPECT_EQ(layer->score, 0);
    frames(400);
    EXPECT_EQ(layer->score, 60);
    EXPECT_EQ(layer->getAllScore(), 5060u);
    EXPECT_EQ(layer->getFrameLayer()->getLbScore()->getString(), "5060");
    EXPECT_EQ(GameConfig::getArcadeCurrentBar(), 2.0f);  // 60 of 3000
}

// Repeated clears with no shot between them. Clear number k shows link k - 1 worth 100 times that,
// and from the fourth on combo k - 3 worth 30 times that: the fifth shows link 4 for 400 and combo
// 2 for 60.
TEST_F(ArcadeTest, ClearsInARowScoreLinksFromTheSecondAndCombosFromTheFourth) {
    struct Step {
        std::string link;   // word shown by this clear, "" for none
        std::string combo;
        int bestLink;
        int bestCombo;
    };
    // The best link counts the clears themselves, so it runs one ahead of the number in the word,
    // while the best combo equals the number shown.
    const std::vector<Step> steps = {
        {"", "", 1, 0},
        {"Link x1 +100", "", 2, 0},
        {"Link x2 +200", "", 3, 0},
        {"Link x3 +300", "Combo x1 +30", 4, 1},
        {"Link x4 +400", "Combo x2 +60", 5, 2},
        {"Link x5 +500", "Combo x3 +90", 6, 3},
    };
    startStill(901);
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        // The run reaches the tail: it still scores its link.
        setChain("path1", {{30, 2}, {54, 2}, {78, 2}, {102, 5}});
        layer->clearCheack("path1", 1, true);
        if (!steps[i].link.empty()) {
            Label* word = scene_support::labelReading(layer, steps[i].link);
            ASSERT_NE(word, nullptr);
            EXPECT_EQ(word->getLocalZOrder(), 27);
            EXPECT_FLOAT_EQ(word->getScale(), 0.9f);
        }
        if (!steps[i].combo.empty()) {
            EXPECT_NE(scene_support::labelReading(layer, steps[i].combo), nullptr);
        }
        // The third clear is one short of a combo and must not show a word with zero in it.
        if (i == 2) {
            EXPECT_EQ(scene_support::labelReading(layer, "Combo x0 +0"), nullptr);
        }
        EXPECT_EQ(layer->getStatisticsData()->bestLinkCount, steps[i].bestLink);
        EXPECT_EQ(layer->getStatisticsData()->bestCombCount, steps[i].bestCombo);
        frames(1);
    }
    // The link counter takes in the first clear too, though it showed no word; the combo counter
    // holds just the three clears that had one.
    EXPECT_EQ(layer->getStatisticsData()->linkTimes, 6);
    EXPECT_EQ(layer->getStatisticsData()->combTimes, 3);
    frames(400);
    // Six jump scores, links 100 to 500, combos 30 to 90.
    EXPECT_EQ(layer->score, 6 * 60 + 1500 + 180);
    EXPECT_EQ(layer->getAllScore(), unsigned(layer->score));
}

TEST_F(ArcadeTest, ANewShotResetsTheLinkCountAndAnIdleAttractionDoesNot) {
    startStill(901);
    layer->linkCount = 2;
    // A null entry leaves nothing to attract, and the pass over it must leave the links alone.
    // Only the shot below sets them to 0.
    layer->addToBallAttracted("path1", nullptr);
    layer->attractPath(0);
    EXPECT_EQ(layer->linkCount, 2);
    layer->isRollIn = false;
    layer->shoot(320, 1100);
    EXPECT_EQ(layer->linkCount, 0);
}

TEST_F(ArcadeTest, TheLossAtTheExitCostsALife) {
    struct Case {
        int lives;
        int left;
        bool lifeLost;
        bool gameLost;
    };
    // Losing with 0 lives left takes the count to -1 and ends the game; with more, a life goes and
    // the game is not lost. Exactly one of the two flags is raised in each row.
    for (const Case& c : std::vector<Case>{{2, 1, true, false}, {0, -1, false, true}, {3, 2, true, false}}) {
        SCOPED_TRACE(c.lives);
        GameConfig::setPlayLive(c.lives);
        startStill(901);
        setChain("path1", {});
        layer->isRollIn = false;
        layer->isExitClosed = true;
        // An empty chain behind a closed exit is what checkStar takes for a loss. Three frames
        // give it the chance to run again, so the single life taken also shows that it unscheduled
        // itself.
        layer->schedule(schedule_selector(MarblePlayCore::checkStar), 0);
        m_log.clear();
        frames(3);
        EXPECT_EQ(GameConfig::getPlayLive(), c.left);
        EXPECT_TRUE(m_log.contains("playLive:" + std::to_string(c.left)));
        EXPECT_EQ(layer->m_isLifeLost, c.lifeLost);
        EXPECT_EQ(layer->m_isGameLost, c.gameLost);
        EXPECT_FALSE(layer->m_isLevelCleared);
        EXPECT_FALSE(layer->isScheduled(schedule_selector(MarblePlayCore::checkStar)));
        layer->exitFinished(nullptr);  // seen again: no second life goes
        EXPECT_EQ(GameConfig::getPlayLive(), c.left);
    }
}

TEST_F(ArcadeTest, AnUnansweredChainReachesTheExitAndALifeIsLost) {
    GameConfig::setPlayLive(2);
    start(901);
    // No shot is fired, so the chain has to reach the exit by itself, within two minutes of play
    // at 60 frames a second.
    framesUntil([&] { return layer->m_isLifeLost || layer->m_isGameLost; }, 60 * 120);
    EXPECT_TRUE(layer->m_isLifeLost);
    EXPECT_FALSE(layer->m_isGameLost);
    EXPECT_EQ(GameConfig::getPlayLive(), 1);
    EXPECT_EQ(layer->totalBalls(), 0);
    EXPECT_TRUE(layer->getIsExitClosed());
}

TEST_F(ArcadeTest, RestBonusEveryTwoRadiiThenTheWinIsReported) {
    startStill(901);
    // Bonuses stand every 48 points along the 200 left from point 100: at 100, 148, 196, 244 and
    // 292. The next, at 340, would lie beyond 300. Five times 100 raises the level score from 3000
    // to 3500 and the run from 9000 to 9500.
    layer->lastClearIndexOne = 100;
    layer->restLengthOne = 200;
    layer->score = 3000;
    layer->allScore = 9000;
    layer->showRestScore();
    std::vector<Vec2> at;
    for (Node* n : layer->getChildren())
        if (auto* l = dynamic_cast<Label*>(n); l && l->getString() == "+100") {
            at.push_back(l->getPosition());
            EXPECT_EQ(l->getLocalZOrder(), 25);
        }
    ASSERT_EQ(at.size(), 5u);
    for (size_t k = 0; k < at.size(); ++k) EXPECT_EQ(at[k], layer->path("path1")->get(100 + 48 * int(k))->position);
    // The report waits for the bonuses and comes between frames 88 and 92, about 1.5 s after the
    // call, and only once.
    frames(88);  // 1.47 s
    EXPECT_EQ(layer->reports, 0);
    frames(4);  // 1.53 s
    EXPECT_EQ(layer->reports, 1);
    frames(100);
    EXPECT_EQ(layer->score, 3500);
    EXPECT_EQ(layer->getAllScore(), 9500u);
}

// With no length left there is no bonus to wait for, so the report comes within the call itself,
// before a frame has run.
TEST_F(ArcadeTest, RestBonusWithNothingToCountReportsAtOnce) {
    startStill(901);
    layer->restLengthOne = 0;
    layer->showRestScore();
    EXPECT_EQ(layer->reports, 1);
}
