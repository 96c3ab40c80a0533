// Whole games on generated levels with a scripted player: nothing breaks,
// the chains stay in track order and every game ends one way only.
#include "PlaySupport.h"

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

class SoakTest : public PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(SoakTest, ScriptedPlayerRunsAGameToItsEnd) {
    start(GetParam());
    ASSERT_TRUE(layer->isPlayable());
    std::srand(11u * GetParam());
    int frame = 0;
    const int limit = 60 * 240;
    while (frame < limit && !layer->m_isLevelCleared && !layer->m_isGameLost) {
        frames(1);
        ++frame;
        if (frame % 12 == 0 && !layer->chainByPath.empty()) {
            // Aim at a ball of the current ball's colour, now and then at empty space.
            std::vector<Ball*> same;
            for (auto& e : layer->chainByPath)
                for (Ball* b : *e.second)
                    if (layer->currentBall && b->type == layer->currentBall->type && b->pathPosition > 30)
                        same.push_back(b);
            if (!same.empty() && std::rand() % 8) {
                Ball* target = same[static_cast<size_t>(std::rand()) % same.size()];
                layer->rotateShooter(target->mX, target->mY);
                layer->shoot(target->mX, target->mY);
            } else {
                layer->shoot(static_cast<float>(std::rand() % 640), 1100);
            }
        }
        if (frame % 97 == 0) layer->swapBall();
        if (frame % 600 == 0) layer->m_isLaserPending = true;
        if (frame % 1300 == 0) layer->m_isArrowMode = true;
        if (frame % 30 == 0) expectOrdered(layer);
        if (HasFatalFailure()) return;
    }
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
