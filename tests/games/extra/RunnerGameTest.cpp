// The runner: the ground scrolls, the hero is hurt at the first gap, stars
// score, and Back leads to the runner's menu.
#include "ExtraGameHarness.h"

#include "games/extra/runner/RunnerGame.h"
#include "support/ScreenShots.h"

using namespace fennel2d;
using runner::GameMain;

namespace {

class RunnerGame : public ExtraGameHarness {
protected:
    GameMain* openPlay() { return openFromMenu<GameMain>(RUNNER); }

    // Holds both segments where the test puts them.
    static void hold(GameMain* play, float ax, float bx) {
        for (int tag = 0; tag < 2; ++tag) play->map->segment(tag)->stopAllActions();
        play->map->segment(0)->setPositionX(ax);
        play->map->segment(1)->setPositionX(bx);
    }
    static Node* backMenu(GameMain* play) { return play->getChildByTag(runner::BACK_MENU_TAG); }
};

// Mean colour of a design-unit rectangle of a frame, and the share of its pixels that are not black.
struct Look {
    double r = 0, g = 0, b = 0, lit = 0;
};

Look look(const screen_shots::Frame& f, const Rect& design) {
    const float scale = float(f.width) / 640.0f;
    Look l;
    int n = 0;
    for (int y = int((1136 - design.getMaxY()) * scale); y < int((1136 - design.getMinY()) * scale); ++y)
        for (int x = int(design.getMinX() * scale); x < int(design.getMaxX() * scale); ++x) {
            const size_t i = (size_t(y) * size_t(f.width) + size_t(x)) * 4;
            l.r += f.rgba[i], l.g += f.rgba[i + 1], l.b += f.rgba[i + 2];
            l.lit += f.rgba[i] + f.rgba[i + 1] + f.rgba[i + 2] > 60;
            ++n;
        }
    if (n) l.r /= n, l.g /= n, l.b /= n, l.lit /= n;
    return l;
}

TEST_F(RunnerGame, FirstGapHurtsTheHeroAfterAboutThreeSecondsAndBackLeadsToTheMenu) {
    GameMain* play = openPlay();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->hero->state, 0);
    EXPECT_EQ(play->map->segment(0)->getPositionX(), 0);
    EXPECT_EQ(play->hero->getPosition(), Vec2(100, 160));
    Node* back = backMenu(play);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isVisible());
    EXPECT_FALSE(static_cast<Menu*>(back)->isEnabled());

    seconds(3.1f);
    EXPECT_EQ(play->hero->state, 0);
    EXPECT_FALSE(play->gameOverPicture->isVisible());
    framesUntil([&] { return play->hero->state == 2; }, 30);
    ASSERT_EQ(play->hero->state, 2);
    EXPECT_NEAR(play->map->segment(0)->getPositionX(), -156, 1.0f);
    EXPECT_TRUE(back->isVisible());
    EXPECT_TRUE(static_cast<Menu*>(back)->isEnabled());
    EXPECT_TRUE(play->gameOverPicture->isVisible());
    seconds(0.6f);
    EXPECT_FLOAT_EQ(back->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(play->gameOverPicture->getScale(), 0.5f);
    EXPECT_EQ(play->mark->score, 0);  // the hero at its start height catches no star

    play->menuBackCallback(nullptr);
    EXPECT_TRUE(Director::getInstance()->isDepthTest());
    framesUntil([&] { return screen<runner::GameMenu>() != nullptr; }, 120);
    auto* menu = screen<runner::GameMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(Director::getInstance()->isDepthTest());
    seconds(0.6f);
    Node* items = menu->getChildByTag(3);
    ASSERT_NE(items, nullptr);
    EXPECT_FLOAT_EQ(items->getScale(), 1.0f);
    ASSERT_EQ(items->getChildren().size(), 4u);
    for (Node* item : items->getChildren()) EXPECT_FALSE(static_cast<MenuItem*>(item)->isEnabled());
}

TEST_F(RunnerGame, SkyFillsTheWindowAndTheRoadRunsUnderTheHero) {
    GameMain* play = openPlay();
    ASSERT_NE(play, nullptr);
    screen_shots::Shots shots;
    ASSERT_TRUE(shots.ok());
    struct Case {
        float at;          // seconds after the start
        Rect sky, ground;  // on one segment: below the score, and below the hero's feet
        const char* name;
    };
    const Case cases[] = {
        {1.0f, Rect(20, 300, 380, 700), Rect(110, 70, 30, 40), "runner_first_pass.png"},  // A's tile 2
        {10.5f, Rect(150, 300, 300, 700), Rect(150, 70, 40, 40), "runner_next_pass.png"},  // B's tile 0
    };
    float now = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        seconds(c.at - now);
        now = c.at;
        const screen_shots::Frame f = shots.draw(c.name);
        const Look sky = look(f, c.sky), ground = look(f, c.ground);
        EXPECT_GT(sky.lit, 0.99);
        EXPECT_GT(sky.b, sky.r + 40);  // blue
        EXPECT_GT(ground.lit, 0.99);
        EXPECT_GT(ground.r, ground.b + 40);  // earth
    }
}

TEST_F(RunnerGame, GapTestByTheSegmentUnderTheHero) {
    struct Case {
        float ax, bx;
        bool hurt;
    };
    const Case cases[] = {
        {0, 480, false},       // tile 1 of A
        {-27, 453, false},     // tile 1 still: (100 + 27) / 64 = 1.98
        {-28, 452, false},     // tile 2 of A
        {-156, 324, true},     // tile 4 of A
        {-100, 380, false},    // tile 3 of A
        {-390, 90, false},     // B in use: t = 0
        {-400, -30, true},     // B tile 2
        {-400, -100, false},   // B tile 3
        {-400, -160, true},    // B tile 4
        {-400, -350, true},    // B tile 7
        {-400, -300, false},   // B tile 6
        {-400, 150, false},    // B ahead of the hero: t truncates to 0
        {-400, 250, false},    // t = -2.3 truncates to -2, no gap
    };
    GameMain* play = openPlay();
    ASSERT_NE(play, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ax);
        hold(play, c.ax, c.bx);
        play->hero->setState(0);
        play->isherodrop();
        EXPECT_EQ(play->hero->state == 2, c.hurt);
    }
}

TEST_F(RunnerGame, HurtHeroIsTestedAgainOnlyWhenItsBlinkingEnds) {
    GameMain* play = openPlay();
    ASSERT_NE(play, nullptr);
    hold(play, -156, 324);  // over the gap for good
    frames(1);
    ASSERT_EQ(play->hero->state, 2);
    seconds(0.6f);
    ASSERT_FLOAT_EQ(play->gameOverPicture->getScale(), 0.5f);
    seconds(2.3f);
    EXPECT_EQ(play->hero->state, 2);
    EXPECT_FLOAT_EQ(play->gameOverPicture->getScale(), 0.5f);  // no second game over yet
    seconds(0.2f);
    // the blinking has ended and the gap hurt it again at once: the growth starts over
    EXPECT_EQ(play->hero->state, 2);
    EXPECT_LT(play->gameOverPicture->getScale(), 0.5f);

    // Off the gap the hero runs again after its blinking.
    hold(play, 0, 480);
    seconds(3.1f);
    EXPECT_EQ(play->hero->state, 0);
    EXPECT_TRUE(play->hero->isVisible());
}

TEST_F(RunnerGame, StarsScoreWhileTheHeroIsHighAndComeBackOnTheNextPass) {
    GameMain* play = openPlay();
    ASSERT_NE(play, nullptr);
    hold(play, 14, 494);  // star 0 of A right above the hero (14 + 86 = 100)
    // At its start height the hero catches nothing.
    frames(1);
    EXPECT_EQ(play->mark->score, 0);
    EXPECT_TRUE(play->map->starsA[0]->get_visable());

    play->hero->setPositionY(170);  // |170 + 62.5 - 280| = 47.5
    frames(1);
    EXPECT_EQ(play->mark->score, 200);
    EXPECT_FALSE(play->map->starsA[0]->get_visable());
    EXPECT_FALSE(play->map->starsA[0]->isVisible());
    EXPECT_TRUE(play->map->starsA[1]->get_visable());  // 96 further: |100 - 196| is not under 58
    frames(1);
    EXPECT_EQ(play->mark->score, 200);

    play->map->bg1change();
    EXPECT_TRUE(play->map->starsA[0]->get_visable());
    EXPECT_EQ(play->map->segment(0)->getPositionX(), 640);
}

TEST_F(RunnerGame, ScoreDigitsShowFivePlaces) {
    struct Case {
        int score;
        int digits[5];  // units first
    };
    const Case cases[] = {{200, {0, 0, 2, 0, 0}}, {12345, {5, 4, 3, 2, 1}}, {99999, {9, 9, 9, 9, 9}}, {0, {0, 0, 0, 0, 0}}};
    GameMain* play = openPlay();
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->mark->digits.size(), 5u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        play->mark->score = 0;
        play->mark->addnumber(c.score);
        for (int k = 0; k < 5; ++k) {
            float x = c.digits[k] == 0 ? 234 : 26.0f * (c.digits[k] - 1);
            EXPECT_EQ(play->mark->digits[k]->getTextureRect(), Rect(x, 0, 26, 31)) << k;
        }
    }
    // Past five places the top digit stays on the strip.
    play->mark->score = 0;
    play->mark->addnumber(123456);
    EXPECT_EQ(play->mark->digits[4]->getTextureRect(), Rect(26, 0, 26, 31));  // 12 shows its 2
}

}  // namespace
