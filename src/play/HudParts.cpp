/*
 * Builds the nodes of the bottom HUD and works out the numbers they show. The class keeps no
 * state: each builder creates a node, places it, adds it to the given parent and hands it back so
 * the caller can update it later. The parent holds the node from then on. When a picture or font
 * is missing, the result is null and the caller has to check for it.
 */
#include "play/HudParts.h"

#include <algorithm>
#include <climits>

#include "draw/ProgressTimer.h"
#include "labels/Label.h"
#include "services/Layout.h"
#include "services/U.h"
#include "sprites/Sprite.h"

using namespace fennel2d;

namespace {
constexpr int Z_BACKGROUND = 1;
constexpr int Z_HUD = 25;
}

Node* HudParts::addBottomBackground(Node* parent) {
    Sprite* bg = Sprite::createWithSpriteFrameName("bottom_bg.png");
    if (!bg) return nullptr;
    bg->setPosition(float(Layout::HALF_WIDTH), bg->getContentSize().height / 2);
    parent->addChild(bg, Z_BACKGROUND);
    return bg;
}

ProgressTimer* HudParts::addScoreBar(Node* parent, float percentage) {
    const Vec2 place{float(Layout::PROGRESS_BAR_X), float(Layout::PROGRESS_BAR_Y)};
    // Added before the bar, so at the same z it is drawn underneath. The bar is still built if
    // this picture is missing.
    if (Sprite* empty = Sprite::createWithSpriteFrameName("progress_empty.png")) {
        empty->setPosition(place);
        parent->addChild(empty, Z_HUD);
    }
    Sprite* full = Sprite::createWithSpriteFrameName("progress_full.png");
    if (!full) return nullptr;
    ProgressTimer* bar = ProgressTimer::create(full);
    if (!bar) return nullptr;
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint(Vec2(0, 0));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(percentage);
    bar->setPosition(place);
    parent->addChild(bar, Z_HUD);
    return bar;
}

Label* HudParts::addLabel(Node* parent, const std::string& font, const std::string& text, float scale,
                          const Vec2& position, const Vec2& anchor) {
    Label* label = Label::createWithBMFont(font, text);
    if (!label) return nullptr;
    label->setScale(scale);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent->addChild(label, Z_HUD);
    return label;
}

float HudParts::barPercentage(int score, int target) {
    if (target <= 0) return 100.0f;
    return float(double(score) / double(target) * 100.0);
}

std::string HudParts::tipsText(const char* prefix, int limit, int used) {
    // Subtracting as long long avoids an int overflow when used is negative and limit is large;
    // the result is then capped to fit an int. A limit of 30 with 33 used shows 0.
    const long long left = std::max(0LL, (long long)limit - used);
    return std::string(prefix) + U::parseInt(int(std::min<long long>(left, INT_MAX)));
}
