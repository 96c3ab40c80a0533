/*
 * Checks the layout numbers derived from the screen size and the arithmetic that maps level
 * numbers and stars to seasons. Layout::init recomputes static values that the whole process
 * shares, so each Layout test calls it before reading any of them. The Season tests are plain
 * calls with literal arguments and need no setup.
 */
#include <gtest/gtest.h>

#include <climits>

#include "services/Layout.h"
#include "services/Season.h"

TEST(Layout, DesignSizeGivesTheTableValues) {
    // Init has to come before the table, because the rows copy the Layout values at the moment the
    // array is built.
    Layout::init(640, 1136);
    struct Case {
        const char* name;
        int value, expected;
    } cases[] = {
        {"WIDTH", Layout::WIDTH, 640},
        {"HEIGHT", Layout::HEIGHT, 1136},
        {"HALF_WIDTH", Layout::HALF_WIDTH, 320},
        {"HALF_HEIGHT", Layout::HALF_HEIGHT, 568},
        {"BALL_RADIUS", Layout::BALL_RADIUS, 24},
        {"BALL_DISTANCE", Layout::BALL_DISTANCE, 48},
        {"NEXT_BALL_DISTANCE", Layout::NEXT_BALL_DISTANCE, -31},
        {"ROLL_IN_SPEED", Layout::ROLL_IN_SPEED, 8},
        {"ROLL_OUT_SPEED", Layout::ROLL_OUT_SPEED, 16},
        {"LEVEL_LAYER_BG_X", Layout::LEVEL_LAYER_BG_X, 320},
        {"LEVEL_LAYER_BG_Y", Layout::LEVEL_LAYER_BG_Y, 568},
        {"LEVEL_CLEARD_MID_STAR_Y", Layout::LEVEL_CLEARD_MID_STAR_Y, 648},
        {"TOP_SCORE_X", Layout::TOP_SCORE_X, 545},
        {"FIRST_STAR_BLACK_X", Layout::FIRST_STAR_BLACK_X, 255},
        {"THIRD_STAR_BLACK_X", Layout::THIRD_STAR_BLACK_X, 385},
        {"ACHIVEMENT_LAYER_TOP_GAP", Layout::ACHIVEMENT_LAYER_TOP_GAP, -60},
        {"BACK_GRADE_Y", Layout::BACK_GRADE_Y, 568},
        {"BACK_LEVEL_Y", Layout::BACK_LEVEL_Y, 248},
        {"TOTAL_STAR_Y", Layout::TOTAL_STAR_Y, 946},
        {"LEVEL_MIN_X", Layout::LEVEL_MIN_X, 112},
        {"LEVEL_MAX_Y", Layout::LEVEL_MAX_Y, 770},
        {"MENU_BUTTON_TOP_Y", Layout::MENU_BUTTON_TOP_Y, 583},
        {"WORLD_GESTURE_LENGTH", Layout::WORLD_GESTURE_LENGTH, 60},
        {"WORLD_CLICK_MOVE_LENGTH", Layout::WORLD_CLICK_MOVE_LENGTH, 20},
        {"TOP_LEVEL_LABEL_GAP", Layout::TOP_LEVEL_LABEL_GAP, 312},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
    EXPECT_FLOAT_EQ(Layout::ANIMATION_INTERVAL_MIN, 0.05f);
    EXPECT_FLOAT_EQ(Layout::SCORE_VELOCITY, 400.0f);
    EXPECT_FLOAT_EQ(Layout::FONT_PAUSE_SCALE, 0.9f);
    EXPECT_FLOAT_EQ(Layout::TOP_LEVEL_Y, 38.0f);
    // The single-precision result, not a rounded or integer speed.
    EXPECT_EQ(Layout::BUBBLE_VELOCITY, (1136.0f * 1136.0f / 1136.0f) / 0.75f);
    // Floats near 1514 lie 1/8192 (about 0.00012) apart, so this tolerance accepts a single float
    // value, the one nearest 1514.6666.
    EXPECT_NEAR(Layout::BUBBLE_VELOCITY, 1514.6666f, 0.0001f);
    // At the design size the conversions must return their input exactly, hence EXPECT_EQ and not
    // a float tolerance.
    for (float v : {0.f, 1.f, 37.f, 640.f, 1136.f}) {
        EXPECT_EQ(Layout::toLocalXPix(v), v);
        EXPECT_EQ(Layout::toLocalYPix(v), v);
        EXPECT_EQ(Layout::toLocalYPixPath(v), v);
    }
}

TEST(Layout, OtherSizesTruncateAndScale) {
    Layout::init(640.9f, 1136.9f);
    EXPECT_EQ(Layout::WIDTH, 640);
    EXPECT_EQ(Layout::HEIGHT, 1136);

    // Odd sizes expose the rounding of the halves: 321 / 2 gives 160 and 569 / 2 gives 284.
    Layout::init(321, 569);
    EXPECT_EQ(Layout::HALF_WIDTH, 160);
    EXPECT_EQ(Layout::HALF_HEIGHT, 284);
    // (321 - 520) / 2 is -99 in integer division, so the result is -47; rounding down would give
    // -48.
    EXPECT_EQ(Layout::LEVEL_MIN_X, (321 - 520) / 2 + 52);  // toward zero: -99 + 52
    EXPECT_EQ(Layout::LEVEL_MAX_Y, 385);                   // 569 * 770 / 1136 = 385.68
    // Each axis has its own factor: the design width 640 maps to the full 321, the design height
    // 1136 to the full 569.
    EXPECT_FLOAT_EQ(Layout::toLocalXPix(640), 321.0f);
    EXPECT_FLOAT_EQ(Layout::toLocalYPix(1136), 569.0f);
    EXPECT_EQ(Layout::BALL_RADIUS, 24);  // tuning distances do not scale
    // Put the design size back, since the static values outlive this test.
    Layout::init(640, 1136);
}

// A season spans 100 levels, so the ids sit on both sides of each border: 100 is still season 1
// and 101 opens season 2.
TEST(Season, NumberingAndUnlockTable) {
    struct Id {
        int level, season;
    } ids[] = {{1, 1}, {100, 1}, {101, 2}, {200, 2}, {201, 3}, {300, 3}, {500, 5}};
    for (const Id& c : ids) EXPECT_EQ(Season::getSeasonId(c.level), c.season) << c.level;
    EXPECT_EQ(Season::getBaseNumber(1), 0);
    EXPECT_EQ(Season::getBaseNumber(2), 100);
    EXPECT_EQ(Season::getBaseNumber(3), 200);

    // Both modes step up at exactly 50 and 100 stars; adventure then stays at 3, while puzzle goes
    // on to 4 at 150 and 5 at 200. Negative stars count as none.
    struct Unlock {
        int stars, adventure, puzzle;
    } unlocks[] = {{-5, 1, 1}, {0, 1, 1}, {49, 1, 1}, {50, 2, 2}, {99, 2, 2}, {100, 3, 3},
                   {149, 3, 3}, {150, 3, 4}, {199, 3, 4}, {200, 3, 5}, {100000, 3, 5}};
    for (const Unlock& c : unlocks) {
        EXPECT_EQ(Season::getUnlockAdventureSeason(MODE_ADVENTURE, c.stars), c.adventure) << c.stars;
        EXPECT_EQ(Season::getUnlockSeason(MODE_PUZZLE, c.stars), c.puzzle) << c.stars;
        // The other mode's scan answers 1 whatever the stars.
        EXPECT_EQ(Season::getUnlockAdventureSeason(MODE_PUZZLE, c.stars), 1);
        EXPECT_EQ(Season::getUnlockSeason(MODE_ADVENTURE, c.stars), 1);
        EXPECT_EQ(Season::getUnlockSeason(MODE_ARCADE, c.stars), 1);
    }
}

TEST(Season, ExtremeLevelNumbersDoNotOverflow) {
    // Level numbers come from the settings store; the arithmetic stays defined.
    EXPECT_EQ(Season::getSeasonId(INT_MIN), static_cast<int>((static_cast<long long>(INT_MIN) - 1) / 100 + 1));
    // Taking 1 from INT_MAX does not cross a hundred, so this shorter formula equals (INT_MAX - 1)
    // / 100 + 1.
    EXPECT_EQ(Season::getSeasonId(INT_MAX), INT_MAX / 100 + 1);
    // The usual (season - 1) * 100 would leave the int range here, so the result saturates at the
    // nearer limit.
    EXPECT_EQ(Season::getBaseNumber(INT_MAX), INT_MAX);
    EXPECT_EQ(Season::getBaseNumber(INT_MIN), INT_MIN);
}
