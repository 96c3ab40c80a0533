#pragma once
// Pieces of the marble modes' bottom HUD: the bar picture, the score bar,
// the labels on the bar line and the tips texts.
#include <string>

#include "base/Types.h"

namespace fennel2d {
class Label;
class Node;
class ProgressTimer;
}

class HudParts {
public:
    // "bottom_bg.png" resting on the bottom edge, z 1; null without the frame.
    static fennel2d::Node* addBottomBackground(fennel2d::Node* parent);
    // "progress_empty.png" and the bar of "progress_full.png" over it, both z 25
    // at the bar's place; the bar fills from the left, horizontally only.
    // Null when a frame is missing.
    static fennel2d::ProgressTimer* addScoreBar(fennel2d::Node* parent, float percentage);
    // A bitmap-font label with `text`, z 25; null when the font cannot be used.
    static fennel2d::Label* addLabel(fennel2d::Node* parent, const std::string& font,
                                     const std::string& text, float scale,
                                     const fennel2d::Vec2& position, const fennel2d::Vec2& anchor);
    // score / target * 100 in double precision; a target of 0 or less counts
    // as reached (100) instead of dividing by zero.
    static float barPercentage(int score, int target);
    // prefix followed by what is left of limit, never below 0.
    static std::string tipsText(const char* prefix, int limit, int used);
};
