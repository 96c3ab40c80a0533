// A battle drawn offscreen: the stage 1 map fitted into the screen with the
// first wave's monsters walking its road.
#include "BattleSupport.h"

#include "../../support/ScreenShots.h"
#include "ui/ScrollView.h"

using namespace campaign;

namespace {

// Share of pixels of a design-unit rectangle that are not black.
double lit(const screen_shots::Frame& f, const fennel2d::Rect& design) {
    const screen_shots::Frame black{std::vector<uint8_t>(f.rgba.size(), 0), f.width, f.height};
    return screen_shots::Shots::changed(f, black, design);
}

}  // namespace

TEST_F(BattleTest, MonstersWalkTheRoadOfTheStageOneMap) {
    startBattle(1);
    ASSERT_TRUE(callWaveIfShown());
    seconds(11);
    std::vector<BaseMonster*> walking;
    for (const MonsterHandle& m : stage->monsterList)
        if (m->isOnMap()) walking.push_back(m.get());
    ASSERT_GE(walking.size(), 3u);

    screen_shots::Shots shots;
    ASSERT_TRUE(shots.ok());
    const screen_shots::Frame with = shots.draw("campaign_battle.png");
    for (BaseMonster* m : walking) m->setVisible(false);
    const screen_shots::Frame without = shots.draw();
    for (BaseMonster* m : walking) m->setVisible(true);

    // The landscape battle fitted across the portrait screen, bands above and below.
    EXPECT_GT(lit(with, fennel2d::Rect(0, 420, 640, 300)), 0.97);
    EXPECT_LT(lit(with, fennel2d::Rect(0, 0, 640, 360)), 0.02);
    EXPECT_LT(lit(with, fennel2d::Rect(0, 780, 640, 356)), 0.02);
    // Each walking monster in view is drawn where it stands, on the road:
    // its feet are on the track's brown, not the pale sand around it.
    const fennel2d::Rect view = stage->scrollView->getViewWorldRect();
    const float scale = float(with.width) / 640.0f;
    int seen = 0;
    for (BaseMonster* m : walking) {
        const fennel2d::Vec2 p = m->getParent()->convertToWorldSpace(m->getPosition());
        if (!view.containsPoint(p + fennel2d::Vec2(0, 30)) || !view.containsPoint(p - fennel2d::Vec2(12, 0))) continue;
        ++seen;
        EXPECT_GT(screen_shots::Shots::changed(with, without, fennel2d::Rect(p.x - 8, p.y, 16, 24)), 0.2)
            << "monster at " << p.x << "," << p.y;
        const int x = int(p.x * scale), y = int((1136 - p.y) * scale) + 1;
        const uint8_t* ground = &without.rgba[(size_t(y) * size_t(without.width) + size_t(x)) * 4];
        EXPECT_LT(int(ground[2]), 130) << "ground under " << p.x << "," << p.y;
    }
    EXPECT_GE(seen, 2);
}
