/*
 * Keeps one process-wide set of view metrics and distances in static members, so no Layout object
 * is needed and readers share the same values. init() has to come before the first placement,
 * because LayoutUtils reads the width, the height and their halves afresh on each call that needs
 * them. A later init() therefore affects only nodes placed after it; nodes already placed keep
 * their position.
 */
#pragma once
// Screen metrics and tuning distances of the marble game in design units
// (640 by 1136). Everything is zero until init() runs once at start-up.

class Layout {
public:
    // Sets every member from the view size (truncated toward zero).
    static void init(float width, float height);

    // Scale data-file coordinates (given in the 640 by 1136 space) to the view.
    static float toLocalXPix(float x);
    static float toLocalYPix(float y);
    static float toLocalYPixPath(float y);

    // The screen placements in LayoutUtils depend on these four. While WIDTH is still zero,
    // toRightTop puts a node 100 wide with a gap of 10 at x = 0 - 50 - 10 = -60, left of the
    // screen.
    static int WIDTH;
    static int HEIGHT;
    // An int holds no half unit, so for an odd width such as 641 this cannot be the exact middle,
    // 320.5.
    static int HALF_WIDTH;
    static int HALF_HEIGHT;
    static int BALL_RADIUS;
    static int BALL_DISTANCE;
    static int NEXT_BALL_DISTANCE;
    static int ROLL_IN_SPEED;
    static int ROLL_OUT_SPEED;
    static float ANIMATION_INTERVAL_MIN;
    static float BUBBLE_VELOCITY;
    static float SCORE_VELOCITY;
    static int PAUSE_PUZZLE_LEVEL_GAP;
    static int LAYER_PAUSE_WORD_GAP;
    static float FONT_PAUSE_SCALE;
    static int LEVEL_LAYER_BG_X;
    static int LEVEL_LAYER_BG_Y;
    static int LEVEL_LAYER_TOP_GAP;
    static int LEVEL_LAYER_RIGHT_GAP;
    static int LEVEL_LAYER_LEFT_GAP;
    static int LEVEL_LAYER_BOTTOM_GAP;
    static int LEVEL_CLEARD_MID_STAR_X;
    static int LEVEL_CLEARD_MID_STAR_Y;
    static int LEVEL_CLEARD_STAR_GAP;
    static int LEVEL_CLEARD_STAR_OFFSET;
    static int PROGRESS_BAR_X;
    static int PROGRESS_BAR_Y;
    static int TOP_LEVEL_X;
    // A float, while TOP_LEVEL_X is an int, so only the vertical coordinate can keep a fraction.
    static float TOP_LEVEL_Y;
    static int TOP_SCORE_X;
    static int FIRST_STAR_BLACK_X;
    static int SECOND_STAR_BLACK_X;
    static int THIRD_STAR_BLACK_X;
    static int SECOND_STAR_BLACK_Y;
    static int DOUBLE_Y;
    static int ACHIVEMENT_LAYER_TOP_GAP;
    static int ACHIVEMENT_LAYER_RIGHT_GAP;
    static int ACHIVEMENT_LAYER_LEFT_GAP;
    static int ACHIVEMENT_LAYER_ITEM_GAP;
    static int ACHIVEMENT_LAYER_MENUITEM_RIGHT_GAP;
    static int ACHIVEMENT_LAYER_MENUITEM_BOTTOM_GAP;
    static int ACHIVEMENT_LAYER_MENUITEM_LEFT_GAP;
    static int ACHIVEMENT_LABEL_Y;
    static int BACK_GRADE_X;
    static int BACK_GRADE_Y;
    static int WORLD_PIC_WIDTH;
    static int WORLD_GESTURE_LENGTH;
    static int WORLD_CLICK_MOVE_LENGTH;
    static int WORLD_STAR_GAP;
    static int PAGE_DOT_GAP;
    static int PAGE_DOT_Y;
    static int BACK_LEVEL_X;
    static int BACK_LEVEL_Y;
    static int TOTAL_STAR_X;
    static int TOTAL_STAR_Y;
    static int TOTAL_STAR_GAP;
    static int LEVEL_BLOCK_SIZE;
    static int LEVEL_MAX_COL;
    static int LEVEL_MAX_ROW_POS;
    static int LEVEL_MIN_X;
    static int LEVEL_MAX_Y;
    static int MENU_BUTTON_TOP_X;
    static int MENU_BUTTON_TOP_Y;
    static int MENU_RANK_X;
    static int MENU_RANK_Y;
    static int MENU_SOUND_X;
    static int MENU_SOUND_Y;
    static int EXIT_LAYER_BOTTOM_GAP;
    static int EXIT_LAYER_RIGHT_GAP;
    static int EXIT_LAYER_LEFT_GAP;
    static int TOP_LEVEL_LABEL_GAP;
};
