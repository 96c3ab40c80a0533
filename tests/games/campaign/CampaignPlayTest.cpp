// Stage 1 played to a win the way a player does it: clicks on the build
// places and icons, taps on the wave flag, a fixed build order, then the
// result screen's continue and a new run of the program that finds the stars.
#include "TowerSupport.h"

#include "games/campaign/MainMap.h"
#include "games/campaign/ResultMenu.h"
#include "games/campaign/StageFlag.h"
#include "labels/Label.h"

using namespace campaign;

namespace {

constexpr int FPS = 60;

// Which kind goes on which place, in the order they are bought.
const struct {
    size_t place;
    int icon;
} kBuildOrder[] = {
    {0, ICON_CANNON}, {4, ICON_ARROW}, {2, ICON_CANNON}, {3, ICON_MAGIC},
    {5, ICON_CANNON}, {1, ICON_MAGIC},
};

}  // namespace

class CampaignPlayTest : public TowerTest {
protected:
    // A press and release on a point, as the desktop's mouse gives both a
    // touch (menus) and a mouse event (places, towers, icons).
    void press(const fennel2d::Vec2& world) {
        tapAt(world);
        click(world);
    }
};

TEST_F(CampaignPlayTest, StageOneIsWonWithAFixedBuildOrderAndItsStarsOutliveTheRun) {
    player()->startSaveSlot(1);
    player()->updateXML();
    startBattle(1);
    size_t bought = 0;
    int ticks = 0;
    // Every half second: buy what the order says next if the money covers it,
    // and call the wave whenever the flag is up.
    while (game->timesEnded() == 0 && ticks < 400 * 2) {
        ++ticks;
        if (bought < std::size(kBuildOrder)) {
            BuildBlock* p = place(kBuildOrder[bought].place);
            const int price = towerBuildPrice(kBuildOrder[bought].icon == ICON_ARROW    ? TOWER_ARROW
                                              : kBuildOrder[bought].icon == ICON_CANNON ? TOWER_CANNON
                                                                                        : TOWER_MAGIC);
            if (player()->money >= price && !openMenu()) {
                const int before = player()->money;
                ASSERT_NE(build(p, kBuildOrder[bought].icon), nullptr) << "place " << kBuildOrder[bought].place;
                EXPECT_EQ(player()->money, before - price);
                ++bought;
            }
        }
        if (game->waveFlag->isVisible() && !game->waveFlag->stopped) press(centreOf(game->waveFlag->flagItem));
        frames(FPS / 2);
    }
    ASSERT_EQ(game->timesEnded(), 1);
    EXPECT_EQ(bought, std::size(kBuildOrder));
    EXPECT_EQ(player()->wave, 5);
    ASSERT_GE(player()->lives, 1) << "the towers held the road";
    const int lives = player()->lives;

    ResultMenu* result = nullptr;
    framesUntil([&] { return !inTransition() && (result = dynamic_cast<ResultMenu*>(UtilTool::getLayerByTag(RESULT_LAYER))); },
                5 * FPS);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->win);
    const int stars = result->starCount;
    EXPECT_EQ(stars, resultStars(player()->score, 1, lives));
    EXPECT_GE(stars, 2);

    press(centreOf(result->quitItem));
    framesUntil([&] { return !inTransition() && UtilTool::getLayerByTag(MAP_LAYER); }, 5 * FPS);
    auto* map = dynamic_cast<MainMap*>(UtilTool::getLayerByTag(MAP_LAYER));
    ASSERT_NE(map, nullptr);
    // The map counts the new stars and shows the second stage's flag.
    ASSERT_NE(map->getStarLabel(), nullptr);
    EXPECT_EQ(map->getStarLabel()->getString(), std::to_string(stars));
    ASSERT_NE(map->getFlag(2), nullptr);
    EXPECT_TRUE(map->getFlag(2)->isVisible());
    EXPECT_FALSE(map->getFlag(3)->isVisible());

    // A new run of the program reads the slot back.
    fennel2d::Director::getInstance()->runWithScene(fennel2d::Scene::create());
    frames(1);
    restart();
    EXPECT_TRUE(player()->isSlotInUse(1));
    EXPECT_EQ(player()->getScore(1, 1), stars);
    EXPECT_EQ(player()->getStage(1), 1);
    EXPECT_EQ(store()->getStringForKey("TotalStarOfSaveSlotOne", ""), std::to_string(stars) + "00");
}
