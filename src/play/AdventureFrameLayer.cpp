/*
 * Builds and updates the labels and score bar of the Adventure HUD. initTimeBar decides from the
 * level's limits which of the name, time and shot labels are visible, and the update methods then
 * only change texts and the bar. Scores normally count up through a tagged action, which has to be
 * stopped before anything else writes the label. The frame retains its level until it is destroyed
 * or given another.
 */
#include "play/AdventureFrameLayer.h"

#include "actions/ActionManager.h"
#include "draw/ProgressTimer.h"
#include "labels/Label.h"
#include "model/Level.h"
#include "model/PlayInfo.h"
#include "play/HudParts.h"
#include "services/AssetsHelper.h"
#include "services/Layout.h"
#include "services/PLabelGrowTo.h"
#include "services/U.h"

using namespace fennel2d;

namespace {
constexpr float COUNT_UP_SECONDS = 0.5f;
// Tag of the score count-up, so that a new score replaces a running one.
constexpr int TAG_COUNT_UP = 0x5c0e;
}

// Null when the engine layer fails to initialise. Otherwise the frame is autoreleased, so the
// caller must add it to a parent to keep it.
AdventureFrameLayer* AdventureFrameLayer::create(Level* level) {
    AdventureFrameLayer* frame = new AdventureFrameLayer();
    if (!frame->Layer::init()) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    frame->initTimeBar(level);
    return frame;
}

AdventureFrameLayer::~AdventureFrameLayer() { F2D_SAFE_RELEASE(level); }

void AdventureFrameLayer::initTimeBar(Level* newLevel) {
    // Retain before release: if the same level is passed again and this frame holds the last
    // reference, releasing first would free it.
    F2D_SAFE_RETAIN(newLevel);
    F2D_SAFE_RELEASE(level);
    level = newLevel;

    HudParts::addBottomBackground(this);
    progressBar = HudParts::addScoreBar(this, 0);

    const std::string& font = AssetsHelper::FONT_DEFAULT;
    const float y = Layout::TOP_LEVEL_Y;
    const float x = float(Layout::TOP_LEVEL_X);
    const Vec2 leftMiddle(0, 0.5f);
    levelNameLabel = HudParts::addLabel(this, font, "0", labelScale, Vec2(x + 16, y), leftMiddle);
    shootTipsLabel = HudParts::addLabel(this, font, "0", labelScale, Vec2(x, y), leftMiddle);
    timeTipsLabel = HudParts::addLabel(this, font, "0", labelScale, Vec2(x + 11, y), leftMiddle);

    // Without a level both limits read as 0, which leaves the level name showing.
    const int maxTime = level ? level->getMaxTime() : 0;
    const int maxShoots = level ? level->getMaxShoots() : 0;
    auto show = [](Label* label, bool visible) {
        if (label) label->setVisible(visible);
    };
    if (maxTime >= 1 && maxShoots >= 1) {
        // Both limits: the two tips replace the name, as one limit does, and
        // stand one above the other instead of over each other.
        show(levelNameLabel, false);
        if (timeTipsLabel && shootTipsLabel) {
            // The content size is unscaled, hence the factor. A height of 40 at scale 0.85 gives a
            // line of 34, so the shot tip moves 17 down and the time tip 17 up.
            const float line = shootTipsLabel->getContentSize().height * labelScale;
            shootTipsLabel->setPosition(x, y - line / 2);
            timeTipsLabel->setPosition(x, y + line / 2);
        }
    } else {
        // The name shows only when there is no limit. With 60 seconds and no shot limit, the time
        // tip alone is visible.
        show(levelNameLabel, maxTime == 0 && maxShoots == 0);
        show(timeTipsLabel, maxTime >= 1);
        show(shootTipsLabel, maxShoots >= 1);
    }

    scoreLabel = HudParts::addLabel(this, font, "0", labelScale, Vec2(float(Layout::TOP_SCORE_X), y),
                                    Vec2::ANCHOR_MIDDLE);
}

// The bar jumps to its new value at once while the label counts up. position is only remembered
// for getLastPosition and moves nothing here.
void AdventureFrameLayer::updateFrameLayer(const Vec2& position, int newScore, int newLevelScore) {
    lastPosition = position;
    score = newScore;
    levelScore = newLevelScore;
    if (scoreLabel) {
        scoreLabel->stopActionByTag(TAG_COUNT_UP);
        if (Action* countUp = PLabelGrowTo::actionWithDuration(COUNT_UP_SECONDS, score)) {
            countUp->setTag(TAG_COUNT_UP);
            scoreLabel->runAction(countUp);
        }
    }
    if (progressBar) progressBar->setPercentage(HudParts::barPercentage(score, levelScore));
}

float AdventureFrameLayer::getTimeBarPercentage() const {
    return progressBar ? progressBar->getPercentage() : 0.0f;
}

void AdventureFrameLayer::setTimeBarPercentage() {
    if (progressBar) progressBar->setPercentage(0);
}

void AdventureFrameLayer::updateLevelName(const char* text) {
    if (levelNameLabel) levelNameLabel->setString(text ? text : "");
}

void AdventureFrameLayer::updateEndingScore(int total) {
    // Stored before the label test, so getScore gives the total even when there is no label. The
    // bar and levelScore keep their values.
    score = total;
    if (!scoreLabel) return;
    // A count-up still running would write its own numbers over the total.
    scoreLabel->stopActionByTag(TAG_COUNT_UP);
    scoreLabel->setString(U::parseInt(total));
}

void AdventureFrameLayer::updateTimeTips(PlayInfo* playInfo) {
    // Below 1 there is no time limit and initTimeBar has hidden this label, so its text is left
    // alone.
    if (!level || !playInfo || !timeTipsLabel || level->getMaxTime() < 1) return;
    timeTipsLabel->setString(HudParts::tipsText("Time: ", level->getMaxTime(), playInfo->getPlayTime()));
}

// The same rule as updateTimeTips, with the shot limit and the shots fired so far.
void AdventureFrameLayer::updateShootTips(PlayInfo* playInfo) {
    if (!level || !playInfo || !shootTipsLabel || level->getMaxShoots() < 1) return;
    shootTipsLabel->setString(
        HudParts::tipsText("Shoots: ", level->getMaxShoots(), playInfo->getPlayShoots()));
}
