// Chain motion: the roll-in, the roll drivers and their speeds, pushing a chain
// along its track, fast mode, the exits opening, and the roll-out at the end.
#include "play/MarblePlayCore.h"

#include <algorithm>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "services/AnimationFactory.h"
#include "services/AudioManager.h"
#include "services/Layout.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"
#include "play/MarbleCoreShared.h"

using namespace fennel2d;
using namespace marblecore;

// A scheduled selector carries no track name, so each track has its own tick method. A name other
// than the first track's selects the second.
void MarblePlayCore::scheduleDriver(const std::string& pathName, float interval) {
    if (isPathOne(pathName))
        schedule(schedule_selector(MarblePlayCore::ballRollDriverPathOne), interval);
    else
        schedule(schedule_selector(MarblePlayCore::ballRollDriverPathTwo), interval);
}

void MarblePlayCore::unscheduleDriver(const std::string& pathName) {
    if (isPathOne(pathName))
        unschedule(schedule_selector(MarblePlayCore::ballRollDriverPathOne));
    else
        unschedule(schedule_selector(MarblePlayCore::ballRollDriverPathTwo));
}

// Moves each growing chain by ROLL_IN_SPEED per tick and feeds balls in at the start of its track.
// In a chain, index 0 is the ball nearest the start and the last one is nearest the exit; the
// other methods rely on that order.
void MarblePlayCore::ballRollIn(float) {
    bool ended = false;
    std::vector<std::string> started;
    for (auto& entry : chainByPath) {
        const std::string& name = entry.first;
        BallArray* c = entry.second;
        Path* track = path(name);
        // Comes before the length tests because the hook may change rollInLength.
        rollInVisit(name);
        const int length = track->getPointCount();
        if (c->count() == 3) AudioManager::playRolling();
        // A track too short for the start chain stops growing before its head
        // would reach the exit; when that is the first track, whose length
        // sets the chain, the roll-in ends there.
        const bool full = !c->empty() && c->back()->pathPosition + Layout::ROLL_IN_SPEED >= length - ballRadius - 1;
        if (c->count() < rollInLength && !full) {
            for (Ball* b : c->items()) {
                const int to = b->pathPosition + Layout::ROLL_IN_SPEED;
                if (to >= length) continue;
                b->increasePathPosition(track->get(to)->position, Layout::ROLL_IN_SPEED);
                b->setRotation(track->get(to)->angle);
            }
            // An empty chain gets no ball here, so the first one must already be on the track. As
            // the test is for equality, the distance from a ball's entry point to the mark must be
            // a multiple of ROLL_IN_SPEED, or the chain stops growing.
            if (!c->empty() && c->front()->pathPosition == rules.rollInSpawnTail) {
                Ball* ball = entryBall(name, c->count());
                startBallRotateAnimation(ball);
                c->insert(0, ball);
                ballBatchNode->addChild(ball, rules.zChainBall);
            }
        } else if (c->count() >= rollInLength || isPathOne(name)) {
            unschedule(schedule_selector(MarblePlayCore::ballRollIn));
            if (!ended) rollInEnded();
            startSagaRollDriver(name);
            started.push_back(name);
            setIsRollIn(false);
            AudioManager::stopSounds();
            ended = true;
        }
    }
    if (!ended) return;
    // One finished track ends the roll-in for all. Tracks already started are passed over, since
    // startSagaRollDriver ticks at once and would push them twice.
    for (auto& entry : chainByPath) {
        if (std::find(started.begin(), started.end(), entry.first) == started.end()) startSagaRollDriver(entry.first);
    }
}

void MarblePlayCore::startSagaRollDriver(const std::string& pathName) {
    if (!path(pathName) || !chain(pathName)) return;
    // Its restorer starts a chain that a stop skill holds.
    if (m_stoppedTracks.count(pathName)) return;
    const int speed = isPathOne(pathName) ? speedOne : speedTwo;
    // The old timer goes first, so a restart replaces the interval. The direct tick then moves the
    // chain without waiting for the new one to run out.
    unscheduleDriver(pathName);
    driverTick(pathName);
    // The speed is a delay in milliseconds, so a larger number is slower: 40 gives a tick every
    // 0.04 s, and 0.08 s while the track is slowed.
    scheduleDriver(pathName, (m_slowedTracks.count(pathName) ? 2 * speed : speed) / 1000.0f);
}

void MarblePlayCore::stopSagaRollDriver(const std::string& pathName) { unscheduleDriver(pathName); }

void MarblePlayCore::ballRollDriverPathOne(float) { driverTick(PATH_ONE); }
void MarblePlayCore::ballRollDriverPathTwo(float) { driverTick(PATH_TWO); }

void MarblePlayCore::driverTick(const std::string& pathName) {
    BallArray* c = chain(pathName);
    Path* track = path(pathName);
    if (!c || !track) return;
    // The level counts as cleared only once no shot is underway, so a ball still in play can
    // finish first.
    if (isWinPending() && !isShotUnderway()) {
        unscheduleDriver(pathName);
        m_isLevelCleared = true;
        unschedule(schedule_selector(MarblePlayCore::checkStar));
        return;
    }
    const int s = rollStepByPath[pathName];
    // No new balls enter once the target score is reached, or while the chain stands still or
    // moves backwards.
    const bool held = score >= levelScore || s < 1;
    // Noted before the insertion: a ball entering an empty track stays at its start for this tick
    // instead of being pushed at once.
    const bool wasEmpty = c->empty();
    bool enter;
    if (!wasEmpty)
        enter = !held && c->front()->pathPosition >= rules.driverSpawnTail && !isExitClosed;
    else
        enter = !held && !isExitClosed;
    if (wasEmpty && !enter) return;
    if (enter) {
        Ball* ball = makeChainBall(pathName);
        c->insert(0, ball);
        ballBatchNode->addChild(ball, rules.zChainBall);
    }
    if (!wasEmpty) pushBallFromPath(pathName, 0, s);
}

// Pushes ball i0 and the balls touching it ahead by n track points; a negative n moves them back.
// Balls beyond the first gap stay where they are.
void MarblePlayCore::pushBallFromPath(const std::string& pathName, int i0, int n) {
    if (n == 0) return;
    BallArray* c = chain(pathName);
    Path* track = path(pathName);
    if (!c || !track || i0 < 0 || i0 >= c->count()) return;
    const int length = track->getPointCount();
    std::vector<Ball*> group{c->at(i0)};
    for (int i = i0; i + 1 < c->count(); ++i) {
        Ball* here = c->at(i);
        Ball* ahead = c->at(i + 1);
        // Neighbours in contact sit ballRadius points apart. With a radius of 20 and a ball at
        // 100, one at 115 is set to 120 and joins the group, while one at 121 ends it.
        if (ahead->pathPosition - here->pathPosition > ballRadius) {
            for (int j = i + 1; j < c->count(); ++j) c->at(j)->stopAllActions();
            break;
        }
        const int target = here->pathPosition + ballRadius;
        if (target >= 0 && target < length) ahead->setPathPosition(track->get(target)->position, target);
        group.push_back(ahead);
    }
    // The move comes after the spacing pass, so every distance was measured from unmoved
    // positions.
    for (Ball* b : group) {
        const int to = b->pathPosition + n;
        if (to >= length) continue;
        // Before the start of the track there is no point to look up, so the index goes below zero
        // while the sprite keeps its place.
        const Vec2 at = to >= 0 ? track->get(to)->position : b->getPosition();
        b->increasePathPosition(at, n);
        if (b->getNumberOfRunningActions() == 0 && !m_isBackSkill && !m_isStopSkill) startBallRotateAnimation(b);
        if (to >= 0) b->setRotation(track->get(to)->angle);
    }
    // With a length of 1000 and a radius of 20, the roll-out begins when the leading ball reaches
    // 979. m_isRollOut keeps later pushes from starting it again.
    if (!c->empty() && c->back()->pathPosition >= length - ballRadius - 1 && !m_isRollOut) {
        m_isRollOut = true;
        unscheduleDriver(pathName);
        // One chain at its exit ends play on both tracks, so both roll out, and the closed exit
        // stops driverTick from adding balls.
        schedule(schedule_selector(MarblePlayCore::PathOneRollOut), 0);
        schedule(schedule_selector(MarblePlayCore::PathTwoRollOut), 0);
        showExitOpen(isPathOne(pathName) ? PATH_TWO : PATH_ONE);
        setIsExitClosed(true);
    }
}

void MarblePlayCore::showExitOpen(const std::string& pathName) {
    BallArray* c = chain(pathName);
    if (!path(pathName) || !c || c->empty()) return;
    const bool one = isPathOne(pathName);
    bool& open = one ? m_isExitOneOpen : m_isExitTwoOpen;
    Sprite* exitSprite = one ? exitSpriteOne : exitSpriteTwo;
    if (open) return;
    if (exitSprite) exitSprite->setSpriteFrame("die_011.png");
    open = true;
}

void MarblePlayCore::stopAllBallActions(const std::string& pathName) {
    BallArray* c = chain(pathName);
    if (!path(pathName) || !c) return;
    for (Ball* b : *c) b->stopAllActions();
}

void MarblePlayCore::restorePathOneSpeed(float) {
    // Must come before the restart, because startSagaRollDriver returns at once for a track still
    // listed as stopped.
    m_stoppedTracks.erase(PATH_ONE);
    startSagaRollDriver(PATH_ONE);
    m_isStopSkill = false;
}
void MarblePlayCore::restorePathTwoSpeed(float) {
    m_stoppedTracks.erase(PATH_TWO);
    startSagaRollDriver(PATH_TWO);
    m_isStopSkill = false;
}
void MarblePlayCore::recoverPathOneSpeed(float) {
    // Taken off the list first, or the restart would double the interval again.
    m_slowedTracks.erase(PATH_ONE);
    startSagaRollDriver(PATH_ONE);
    m_isSlowSkill = false;
}
void MarblePlayCore::recoverPathTwoSpeed(float) {
    m_slowedTracks.erase(PATH_TWO);
    startSagaRollDriver(PATH_TWO);
    m_isSlowSkill = false;
}

void MarblePlayCore::adjustFastMode() {
    BallArray* c = chain(PATH_ONE);
    if (!c || m_isPlayHeld) return;
    // Hurries a short first chain along, but not during the roll-in, after the level is decided or
    // while a stop skill holds it.
    if (c->count() <= rules.fastEnterBalls && !m_isFastMode && !isRollIn && !m_isGameLost && !m_isLevelCleared &&
        !isExitClosed && score < levelScore && !m_isStopSkill) {
        unscheduleDriver(PATH_ONE);
        driverTick(PATH_ONE);
        scheduleDriver(PATH_ONE, 1.0f / 90);
        if (rules.logFastSpeed) log("speed:%f", 1.0 / 90);
        m_isFastMode = true;
    }
    // Reaching the target score also ends fast mode, whatever the chain's length.
    if (m_isFastMode && (c->count() >= rules.fastLeaveBalls || score >= levelScore)) {
        unscheduleDriver(PATH_ONE);
        driverTick(PATH_ONE);
        scheduleDriver(PATH_ONE, speedOne / 1000.0f);
        m_isFastMode = false;
    }
}

void MarblePlayCore::runMapExitAnimation(float) {
    if (m_isLevelCleared || m_isGameLost || isExitClosed || totalBalls() == 0) {
        unschedule(schedule_selector(MarblePlayCore::runMapExitAnimation));
        return;
    }
    for (auto& entry : chainByPath) {
        BallArray* c = entry.second;
        if (c->empty()) continue;
        const bool one = isPathOne(entry.first);
        Sprite* exitSprite = one ? exitSpriteOne : exitSpriteTwo;
        bool& open = one ? m_isExitOneOpen : m_isExitTwoOpen;
        const int distanceToExit = path(entry.first)->getPointCount() - c->back()->pathPosition;
        // The limit is eight ball spacings: with a radius of 20 on a track of 1000 points, the
        // exit opens once the leading ball is past 840.
        if (distanceToExit < 8 * ballRadius && !open) {
            if (exitSprite) {
                Animation* dying = AnimationFactory::createDyingAnimation();
                if (dying)
                    exitSprite->runAction(Sequence::create(
                        Animate::create(dying), CallFuncN::create([this](Node* n) { spriteExitOpen(n); })));
                else
                    exitSprite->setSpriteFrame("die_011.png");
            }
            // Set as the animation starts, not when it ends, so the next tick does not start it
            // again.
            open = true;
        } else if (distanceToExit >= 8 * ballRadius && open) {
            if (exitSprite) {
                // The opening animation has to stop first, or its closing callback would put the
                // open picture back later.
                exitSprite->stopAllActions();
                exitSprite->setSpriteFrame("die_001.png");
            }
            open = false;
        }
    }
}

void MarblePlayCore::spriteExitOpen(Node* node) {
    // Tag 2 marks the second exit; a null node or another tag falls to the first.
    Sprite* exitSprite = node && node->getTag() == 2 ? exitSpriteTwo : exitSpriteOne;
    if (exitSprite) exitSprite->setSpriteFrame("die_011.png");
}

void MarblePlayCore::rollOut(const std::string& pathName, int step) {
    BallArray* c = chain(pathName);
    Path* track = path(pathName);
    const bool one = isPathOne(pathName);
    SEL_SCHEDULE self = one ? schedule_selector(MarblePlayCore::PathOneRollOut)
                            : schedule_selector(MarblePlayCore::PathTwoRollOut);
    if (!c || !track) {
        unschedule(self);
        return;
    }
    // The chain has fully left: the exit plays its last animation once, and the tick removes
    // itself.
    if (c->empty()) {
        if (Sprite* exitSprite = one ? exitSpriteOne : exitSpriteTwo) {
            exitSprite->stopAllActions();
            if (Animation* died = AnimationFactory::createDiedAnimation()) exitSprite->runAction(Animate::create(died));
        }
        unschedule(self);
        return;
    }
    const int length = track->getPointCount();
    std::vector<Ball*> gone;
    const std::vector<Ball*> balls = c->items();
    // Walks a snapshot from the exit end backwards, so the leading balls are handled first.
    for (auto it = balls.rbegin(); it != balls.rend(); ++it) {
        Ball* b = *it;
        const int to = b->pathPosition + step;
        // With a length of 1000, a radius of 20 and a step of 10, a ball at 975 moves to 985, and
        // on the next tick it is past 980 and goes.
        if (b->pathPosition > length - ballRadius || to >= length) {
            gone.push_back(b);
            continue;
        }
        b->increasePathPosition(to >= 0 ? track->get(to)->position : b->getPosition(), step);
    }
    // The sprites go first while the chain still retains the balls; gone holds plain pointers,
    // which might not outlive the removal from the chain.
    removeSpriteArray(gone);
    for (Ball* b : gone) c->remove(b);
}

void MarblePlayCore::PathOneRollOut(float) { rollOut(PATH_ONE, Layout::ROLL_OUT_SPEED); }
void MarblePlayCore::PathTwoRollOut(float) { rollOut(PATH_TWO, 10); }
