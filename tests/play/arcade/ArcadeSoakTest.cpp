// Whole arcade levels with a scripted player: nothing breaks, the chains stay
// in track order, every level ends one way only and each end does what the
// run needs (rest bonus and report, or one life less).
#include "ArcadeSupport.h"

using namespace fennel2d;

// Each parameter is a level number, so a failure names the level it happened on.
class ArcadeSoakTest : public ArcadeTest, public ::testing::WithParamInterface<int> {};

TEST_P(ArcadeSoakTest, ScriptedPlayerRunsALevelToItsEnd) {
    GameConfig::setPlayLive(1);
    GameConfig::setArcadeCurrentScore(1000);
    start(GetParam());
    ASSERT_TRUE(layer->isPlayable());
    // The seed depends only on the level number, so a given level replays the same choices on
    // every run with the same C library.
    std::srand(13u * GetParam());
    int frame = 0;
    // The 18000-frame cap keeps a level that never ends from hanging the suite; reaching it fails
    // the ended() check after the loop.
    const int limit = 60 * 300;
    auto ended = [&] { return layer->m_isLevelCleared || layer->m_isGameLost || layer->m_isLifeLost; };
    while (frame < limit && !ended()) {
        frames(1);
        ++frame;
        if (frame % 18 == 0) {
            std::vector<Ball*> same;
            for (auto& e : layer->chainByPath)
                for (Ball* b : *e.second)
                    if (layer->currentBall && b->type == layer->currentBall->type && b->pathPosition > 40)
                        same.push_back(b);
            // Five times in six the shot goes at a ball of the shooter's type. The rest, and every
            // shot without a match, go to a random x at height 1100.
            if (!same.empty() && std::rand() % 6) {
                Ball* target = same[static_cast<size_t>(std::rand()) % same.size()];
                layer->rotateShooter(target->mX, target->mY);
                layer->shoot(target->mX, target->mY);
            } else {
                layer->shoot(static_cast<float>(std::rand() % 640), 1100);
            }
        }
        if (frame % 101 == 0) layer->swapBall();
        if (frame % 700 == 0) layer->m_isLaserPending = true;
        if (frame % 30 == 0) {
            for (auto& entry : layer->chainByPath) {
                int last = -1000000;
                for (Ball* b : *entry.second) {
                    // Equal positions pass; only a ball behind its predecessor breaks the order.
                    ASSERT_GE(b->pathPosition, last) << entry.first;
                    ASSERT_EQ(b->getParent(), layer->ballBatchNode);
                    last = b->pathPosition;
                }
            }
        }
        // The run started with 1000 points, so a level score of 250 must give 1250 on every frame.
        ASSERT_EQ(layer->getAllScore(), 1000u + unsigned(layer->score));
    }
    ASSERT_TRUE(ended());
    EXPECT_EQ(int(layer->m_isLevelCleared) + int(layer->m_isGameLost) + int(layer->m_isLifeLost), 1);
    if (layer->m_isLevelCleared) {
        EXPECT_GE(layer->score, layer->levelScore);
        layer->showRestScore();
        frames(60 * 8);
        EXPECT_EQ(layer->reports, 1);
        EXPECT_EQ(GameConfig::getPlayLive(), 1);
    } else {
        EXPECT_EQ(layer->totalBalls(), 0);
        EXPECT_EQ(GameConfig::getPlayLive(), 0);
        // Exactly one flag may be set, so losing the only life must not raise m_isGameLost as
        // well.
        EXPECT_TRUE(layer->m_isLifeLost);
    }
    EXPECT_FALSE(m_log.containsSubstring("cannot"));
}

INSTANTIATE_TEST_SUITE_P(GeneratedLevels, ArcadeSoakTest, ::testing::Values(1, 2, 37, 64, 100, 901, 902));
