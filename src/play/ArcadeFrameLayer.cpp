/*
 * Draws the Arcade HUD and keeps it in step with the run. initTimeBar starts from the bar, score
 * and lives stored in GameConfig, so a frame made in the middle of a run shows where it stood.
 * During play updateLbScoreAndBar moves the label and bar and stores the bar again for the next
 * frame. The score label shares one tagged count-up, which is stopped before a new value is shown.
 */
#include "play/ArcadeFrameLayer.h"

#include <cstdint>

#include "draw/ProgressTimer.h"
#include "labels/Label.h"
#include "play/HudParts.h"
#include "services/AssetsHelper.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/PLabelGrowTo.h"
#include "services/U.h"
#include "sprites/Sprite.h"

using namespace fennel2d;

namespace {
constexpr float COUNT_UP_SECONDS = 0.5f;
// Tag of the score count-up, so that a new score replaces a running one.
constexpr int TAG_COUNT_UP = 0x5c0e;
constexpr int Z_HUD = 25;
}

ArcadeFrameLayer* ArcadeFrameLayer::create() {
    ArcadeFrameLayer* frame = new ArcadeFrameLayer();
    if (!frame->Layer::init()) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    // Called after Layer::init, since it adds children to the frame.
    frame->initTimeBar();
    return frame;
}

void ArcadeFrameLayer::initTimeBar() {
    HudParts::addBottomBackground(this);
    progressBar = HudParts::addScoreBar(this, GameConfig::getArcadeCurrentBar());

    const std::string& font = AssetsHelper::FONT_DEFAULT_SMALL;
    levelNameLabel = HudParts::addLabel(this, font, "0", 1.0f,
                                        Vec2(float(Layout::TOP_LEVEL_X), float(Layout::TOP_LEVEL_Y)), Vec2(0, 0.5f));
    scoreLabel = HudParts::addLabel(this, font, U::parseInt(int(GameConfig::getArcadeCurrentScore())), 1.3f,
                                    Vec2(float(Layout::TOP_SCORE_X), float(Layout::TOP_LEVEL_Y - 2)),
                                    Vec2::ANCHOR_MIDDLE);

    const int lives = GameConfig::getPlayLive();
    // Lives outside 0 to 3 do not fit the three slots, so no icons are made at all. With 0 lives
    // all three are made, unlit.
    if (lives < 0 || lives > 3) return;
    // Made middle first, then left and right; slot k (from the left, 1..3)
    // is lit while k <= lives.
    const int order[3] = {2, 1, 3};
    // Entry 0 is only padding, so that slots 1 to 3 index the table directly.
    const int xs[4] = {0, Layout::FIRST_STAR_BLACK_X, Layout::SECOND_STAR_BLACK_X, Layout::THIRD_STAR_BLACK_X};
    for (int k : order) {
        // With 2 lives, slots 1 and 2 are lit and slot 3 is black.
        Sprite* icon = Sprite::createWithSpriteFrameName(k <= lives ? "live.png" : "live_black.png");
        if (!icon) continue;
        icon->setPosition(float(xs[k]), float(Layout::SECOND_STAR_BLACK_Y));
        addChild(icon, Z_HUD);
        // Stored from 0, so the array runs left to right whatever the order of making. A picture
        // that could not be made is skipped and the other slots still appear.
        lifeIcons[k - 1] = icon;
    }
}

// Two different scores: the label shows the whole run's, while the bar shows the level's score
// against its target.
void ArcadeFrameLayer::updateLbScoreAndBar(unsigned int runScore, int levelScore, int levelTarget) {
    if (scoreLabel) {
        scoreLabel->stopActionByTag(TAG_COUNT_UP);
        // The label counts in int; a run score past that shows the largest.
        const int to = runScore > unsigned(INT32_MAX) ? INT32_MAX : int(runScore);
        if (Action* countUp = PLabelGrowTo::actionWithDuration(COUNT_UP_SECONDS, to)) {
            countUp->setTag(TAG_COUNT_UP);
            scoreLabel->runAction(countUp);
        }
    }
    const float p = HudParts::barPercentage(levelScore, levelTarget);
    if (progressBar) progressBar->setPercentage(p);
    // Stored even when there is no bar on screen, because the next initTimeBar reads it back.
    GameConfig::setArcadeCurrentBar(p);
}

// Sets the text at once and leaves the bar and its stored value as they are.
void ArcadeFrameLayer::updateEndingScore(int total) {
    if (!scoreLabel) return;
    // A count-up still running would write its own numbers over the total.
    scoreLabel->stopActionByTag(TAG_COUNT_UP);
    scoreLabel->setString(U::parseInt(total));
}

void ArcadeFrameLayer::updateLevelName(const char* text) {
    if (levelNameLabel) levelNameLabel->setString(text ? text : "");
}
