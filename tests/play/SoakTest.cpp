// Whole games on generated levels with a scripted player: nothing breaks,
// the chains stay in track order and every game ends one way only.
#include "PlaySupport.h"
#include "ScriptedPlayer.h"

using namespace fennel2d;

namespace {
void expectOrdered(AdventureGameLayer* layer) {
    for (auto& entry : layer->chainByPath) {
        int last = -1000000;
        for (Ball* b : *entry.second) {
            ASSERT_GE(b->pathPosition, last) << entry.first;
            ASSERT_EQ(b->getParent(), layer->ballBatchNode);
            last = b->pathPosition;
        }
    }
}
}  // namespace

class SoakTest : public PlayTest, public ::testing::WithParamInterface<int> {
protected:
    // Plays the started level until it ends or `limit` frames have run; the
    // longest run of frames in which the level waited for its win.
    int playToEnd(const ScriptedPlayer& player, int limit, bool checkOrder = true) {
        int frame = 0, waiting = 0, longestWait = 0;
        while (frame < limit && !layer->m_isLevelCleared && !layer->m_isGameLost) {
            frames(1);
            ++frame;
            player.play(layer, frame);
            waiting = layer->isWinPending() && !layer->m_isLevelCleared ? waiting + 1 : 0;
            longestWait = std::max(longestWait, waiting);
            if (checkOrder && frame % 30 == 0) expectOrdered(layer);
            if (HasFatalFailure()) break;
        }
        return longestWait;
    }
};

TEST_P(SoakTest, ScriptedPlayerRunsAGameToItsEnd) {
    start(GetParam());
    ASSERT_TRUE(layer->isPlayable());
    std::srand(11u * GetParam());
    playToEnd(ScriptedPlayer{}, 60 * 240);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(layer->m_isLevelCleared || layer->m_isGameLost);
    EXPECT_FALSE(layer->m_isLevelCleared && layer->m_isGameLost);
    if (layer->m_isLevelCleared) {
        layer->showRestScore();
        frames(300);
        EXPECT_EQ(layer->totalBalls(), 0);
        EXPECT_TRUE(layer->shotBalls->empty());
        EXPECT_FALSE(layer->getIsExitClosed()) << "a roll-out after the win";
    }
    if (layer->m_isGameLost) {
        EXPECT_EQ(layer->totalBalls(), 0);
        EXPECT_TRUE(layer->getIsExitClosed());
    }
}

INSTANTIATE_TEST_SUITE_P(GeneratedLevels, SoakTest, ::testing::Values(1, 37, 150, 299, 906));

// Every one of the 300 generated levels against a fast player, a shot every
// tenth of a second at a ball of its colour: every game ends, and once the
// chains are gone with the target reached, the win comes as soon as the last
// shots out have flown off or slid in. (The chain order is the normal
// player's check.)
class FastSoakTest : public SoakTest {};

TEST_P(FastSoakTest, NoLevelStaysWonButUnfinished) {
    ScriptedPlayer fast;
    fast.shotEvery = 6;
    fast.missOneIn = 1000000;  // all but never into empty space
    for (int level = GetParam(); level < GetParam() + 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        start(level);
        ASSERT_TRUE(layer->isPlayable());
        std::srand(11u * level);
        const int longestWait = playToEnd(fast, 60 * 240, false);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(layer->m_isLevelCleared || layer->m_isGameLost);
        EXPECT_FALSE(layer->m_isLevelCleared && layer->m_isGameLost);
        // A shot still out flies off the screen within a second.
        EXPECT_LE(longestWait, 60);
        TearDown();
        SetUp();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, FastSoakTest, ::testing::Range(1, 301, 10),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Levels" + std::to_string(info.param) + "To" + std::to_string(info.param + 9);
                         });
