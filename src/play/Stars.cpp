// The map stars: placing them as the bar fills, collecting or breaking them, and
// the per-frame check that also swaps in laser and arrow balls and sees a game end.
#include "play/MarblePlayCore.h"

#include <algorithm>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Clock.h"
#include "particles/ParticleSystem.h"
#include "services/AnimationFactory.h"
#include "services/AudioManager.h"
#include "services/GameUtils.h"
#include "services/Layout.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"
#include "play/MarbleCoreShared.h"

using namespace fennel2d;
using namespace marblecore;

// These helpers turn a star number into its own set of fields and return references, so callers
// can assign through them. Any k other than 1 or 2 lands on the third star.
Sprite*& MarblePlayCore::starField(int k) { return k == 1 ? starOne : k == 2 ? starTwo : starThree; }
bool& MarblePlayCore::starUsed(int k) { return k == 1 ? m_isStarOneUsed : k == 2 ? m_isStarTwoUsed : m_isStarThreeUsed; }
bool& MarblePlayCore::starLanded(int k) {
    return k == 1 ? m_isStarOneLanded : k == 2 ? m_isStarTwoLanded : m_isStarThreeLanded;
}
std::time_t& MarblePlayCore::starTime(int k) { return k == 1 ? starOneTime : k == 2 ? starTwoTime : starThreeTime; }

void MarblePlayCore::placeStar(int k) {
    if (starPoints.empty()) {
        // Nowhere to land: this star is skipped for the game.
        starUsed(k) = true;
        return;
    }
    Vec2 point;
    // The last star takes the first point left over. The other two draw at random from the front
    // of the list.
    if (k == 3) {
        point = starPoints.front();
    } else {
        // The upper index is 2 for star 1 and 1 for star 2, capped by the list's last index. With
        // two points left, star 1 gets min(2, 1) = 1.
        const int high = std::min(k == 1 ? 2 : 1, static_cast<int>(starPoints.size()) - 1);
        const int n = GameUtils::random(0, high);
        point = starPoints[static_cast<size_t>(n)];
        // The point is taken out so that a later star does not draw the same entry.
        starPoints.erase(starPoints.begin() + n);
    }
    Sprite* star = Sprite::createWithSpriteFrameName("large_star.png");
    if (!star) {
        // Marking the star used keeps checkStar from trying again on every call.
        starUsed(k) = true;
        return;
    }
    const Vec2 target = centreFromTopLeft(point, star->getContentSize());
    star->setPosition(Layout::HALF_WIDTH, Layout::HALF_HEIGHT);
    star->setScale(3);
    // The tag k is needed later: starBrokenMoveFinished has only the node and finds the matching
    // slot from its tag.
    addChild(star, rules.zMapStar, k);
    star->runAction(ScaleTo::create(0.8f, 1));
    // The star counts as landed only when this 0.7 second flight ends; the shrink from triple size
    // runs alongside and takes 0.8 seconds.
    star->runAction(Sequence::create(MoveTo::create(0.7f, target), CallFuncN::create([this, k](Node* n) {
                                         if (k == 1) firstStarMoveFinished(n);
                                         else if (k == 2) secondStarMoveFinished(n);
                                         else thirdStarMoveFinished(n);
                                     })));
    if (Animation* coin = AnimationFactory::createCoinAnimation())
        star->runAction(RepeatForever::create(Animate::create(coin)));
    // A filled field is what stops checkStar from placing the same star again.
    starField(k) = star;
    starTime(k) = wallTime();
}

void MarblePlayCore::firstStarMoveFinished(Node*) { m_isStarOneLanded = true; }
void MarblePlayCore::secondStarMoveFinished(Node*) { m_isStarTwoLanded = true; }
void MarblePlayCore::thirdStarMoveFinished(Node*) { m_isStarThreeLanded = true; }

// The star must be on the map, as its field is used without a null test. Clearing the field and
// marking it used retire the star at once, while the sprite itself is still flying to its slot.
void MarblePlayCore::collectStar(int k, Ball* shot) {
    Sprite* star = starField(k);
    AudioManager::playStar();
    restartParticle(clearParticles[colourSlot(shot->type)], star->getPosition());
    showScore(300, star->getPosition());
    Sprite* slot = k == 1 ? starSlotOne : k == 2 ? starSlotTwo : starSlotThree;
    const Vec2 to = slot ? slot->getPosition() : star->getPosition();
    // The pulse ends at the size it began with, since 1.2 * (1 / 1.2) = 1. It takes 0.6 seconds in
    // all, so it is over before the one second flight.
    star->runAction(Sequence::create(DelayTime::create(0.2f), ScaleBy::create(0.2f, 1.2f), ScaleBy::create(0.2f, 1 / 1.2f)));
    star->runAction(Sequence::create(MoveTo::create(1.0f, to), CallFuncN::create([this](Node* n) { starMoveFinished(n); })));
    stars += 1;
    starField(k) = nullptr;
    starUsed(k) = true;
    collectStarMap[k] = true;
}

// Same flight as a collected star, but with no score, no sound and no rise in stars. The map entry
// is written as false, and the landing callback shows the broken picture.
void MarblePlayCore::breakStar(int k) {
    Sprite* star = starField(k);
    Sprite* slot = k == 1 ? starSlotOne : k == 2 ? starSlotTwo : starSlotThree;
    const Vec2 to = slot ? slot->getPosition() : star->getPosition();
    star->runAction(Sequence::create(DelayTime::create(0.2f), ScaleBy::create(0.2f, 1.2f), ScaleBy::create(0.2f, 1 / 1.2f)));
    star->runAction(Sequence::create(MoveTo::create(1.0f, to), CallFuncN::create([this](Node* n) { starBrokenMoveFinished(n); })));
    starField(k) = nullptr;
    starUsed(k) = true;
    collectStarMap[k] = false;
}

void MarblePlayCore::starMoveFinished(Node* star) {
    // The coin animation repeats forever and would replace the frame set below, so it has to be
    // stopped first.
    star->stopAllActions();
    static_cast<Sprite*>(star)->setSpriteFrame("star_001.png");
}

void MarblePlayCore::starBrokenMoveFinished(Node* star) {
    star->stopAllActions();
    static_cast<Sprite*>(star)->setSpriteFrame("star_broken.png");
    // Taken by reference so that the slot's own field is cleared once its sprite is gone. The
    // broken star then stands in the slot's place.
    Sprite*& slot = star->getTag() == 1 ? starSlotOne : star->getTag() == 2 ? starSlotTwo : starSlotThree;
    if (slot) {
        slot->removeFromParentAndCleanup(true);
        slot = nullptr;
    }
}

void MarblePlayCore::checkStar(float) {
    if (rules.hasMapStars) {
        const float bar = hudBarPercentage();
        const float thresholds[3] = {25, 50, 75};
        for (int k = 1; k <= 3; ++k) {
            // The bar must be strictly above the threshold: at exactly 25 nothing is placed. If it
            // jumps to 60, stars 1 and 2 are both placed in the same call.
            if (bar > thresholds[k - 1] && !isRollIn && !starField(k) && !starUsed(k)) placeStar(k);
        }
    }
    rebuildColours();
    if (!path(PATH_TWO)) adjustFastMode();

    // The type test makes the swap happen once: after it the current ball is the laser, and later
    // calls pass by.
    if (m_isLaserPending && currentBall && currentBall->type != BUBBLE_LASER) {
        const Vec2 f = frontPoint();
        currentBall->removeFromParentAndCleanup(true);
        currentBall = Ball::randomBall(BUBBLE_LASER, f.x, f.y);
        currentBall->setRadian(shooterAngle);
        ballBatchNode->addChild(currentBall, 30);
    }
    // An arrow needs both balls changed, the one in front and the one waiting. Positions and
    // rotation are read before the old balls are removed, and the waiting ball gets its smaller or
    // larger scale back.
    if (m_isArrowMode && currentBall && currentBall->type != BUBBLE_ARROW) {
        const Vec2 f = frontPoint(), b = backPoint();
        const float rotation = shooterSprite->getRotation();
        currentBall->removeFromParentAndCleanup(true);
        if (nextBall) nextBall->removeFromParentAndCleanup(true);
        currentBall = Ball::randomBall(BUBBLE_ARROW, f.x, f.y);
        nextBall = Ball::randomBall(BUBBLE_ARROW, b.x, b.y);
        nextBall->setScale(nextBallScale);
        for (Ball* x : {currentBall, nextBall}) {
            x->setRadian(shooterAngle);
            x->setRotation(rotation);
            ballBatchNode->addChild(x, 30);
        }
    }
    if (currentBall) currentBall->setVisible(!m_isLaserShowing);

    const int total = totalBalls();
    if (total == 0 && isExitClosed && !m_isGameLost) {
        // The tag keeps a second exit action from being started while one is still on this node.
        if (!getActionByTag(EXIT_ACTION_TAG)) {
            Action* a = CallFuncN::create([this](Node* n) { exitFinished(n); });
            a->setTag(EXIT_ACTION_TAG);
            runAction(a);
        }
    }
    // A win that comes during a back or stop skill is settled here without waiting for the skill
    // to run out. For the back skill the rest lengths are first set to each path's full point
    // count.
    if (isWinPending() && !isShotUnderway() && (m_isBackSkill || m_isStopSkill)) {
        if (m_isBackSkill) {
            lastClearIndexOne = lastClearIndexTwo = 0;
            if (Path* one = path(PATH_ONE)) restLengthOne = one->getPointCount();
            if (Path* two = path(PATH_TWO)) restLengthTwo = two->getPointCount();
        }
        m_isLevelCleared = true;
        // The check takes itself off, so the level is marked cleared only once. That mark also
        // makes stopSkill and slowSkill return at once.
        unschedule(schedule_selector(MarblePlayCore::checkStar));
    }
}
