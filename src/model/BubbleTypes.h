#pragma once
// Ball kinds and the skills a chain ball may carry. The numbers are stored in
// level files and in the saved arcade run, so they never change. Both are
// int-based: a file may hold any number, and that must stay a valid value.

enum BubbleTypes : int {
    BUBBLE_A = 1,
    BUBBLE_B = 2,
    BUBBLE_C = 3,
    BUBBLE_D = 4,
    BUBBLE_E = 5,
    BUBBLE_F = 6,
    BUBBLE_G = 7,
    BUBBLE_LASER = 8,
    BUBBLE_ARROW = 9,
};

enum BubbleSkills : int {
    SKILL_NONE = 0,
    SKILL_BACK = 1,
    SKILL_BOMB = 2,
    SKILL_STOP = 3,
    SKILL_SLOW = 4,
    SKILL_LASER = 5,
    SKILL_COLOR = 6,  // no picture and no effect
    SKILL_ARROW = 7,
};
