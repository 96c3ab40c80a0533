// Gap closing: balls attracted back over a gap, the recoil that follows, a shot
// pushing the chain ahead of it, and the chain balls' z-order under the map's covers.
#include "play/MarblePlayCore.h"

#include <algorithm>

#include "services/AudioManager.h"
#include "sprites/SpriteBatchNode.h"
#include "play/MarbleCoreShared.h"

using namespace fennel2d;
using namespace marblecore;

// A null ball only makes sure the list exists, which motionFinished relies on before it asks
// whether the list is empty. The map stores a plain pointer, hence the retain.
void MarblePlayCore::addToBallAttracted(const std::string& pathName, Ball* ball) {
    BallArray*& list = attractedBalls[pathName];
    if (!list) {
        list = BallArray::create();
        list->retain();
    }
    if (ball) list->pushBack(ball);
}

// Each call pulls every attracted ball a little towards the ball behind it, and checks for a match
// once they touch. Balls that are done are gathered in leaving and taken off the list after the
// loop.
void MarblePlayCore::attractPath(float) {
    for (auto& entry : attractedBalls) {
        const std::string name = entry.first;
        BallArray* list = entry.second;
        BallArray* c = chain(name);
        if (!list || !c) continue;
        if (list->empty()) {
            // Nothing is being pulled together, so no further clear can follow from the last one
            // and the link series ends.
            if (rules.linkResetOnIdle) linkCount = 0;
            continue;
        }
        // Keep the visited balls alive while clears remove them.
        BallArray* visiting = BallArray::create();
        for (Ball* b : *list) visiting->pushBack(b);
        std::vector<Ball*> leaving;
        for (Ball* x : *visiting) {
            const int i = c->indexOf(x);
            if (i >= 1) {
                Ball* p = c->at(i - 1);
                // The ball behind may have changed since x was listed; a different colour ends the
                // attraction.
                if (p->type != x->type) {
                    leaving.push_back(x);
                    continue;
                }
                // Closes the gap by at most 5 points a call and never past contact. With
                // ballRadius 20 and balls at 100 and 128, the excess is 8, so the steps are 5 and
                // then 3.
                const int step = std::min(x->pathPosition - p->pathPosition - ballRadius, 5);
                pushBallFromPath(name, i, -step);
                // Remembers where the chain closed, for the recoil in goBackSomeStepsPath.
                gapIndexByPath[name] = i;
                if (x->pathPosition - p->pathPosition <= ballRadius) {
                    AudioManager::playCollision();
                    leaving.push_back(x);
                    clearCheack(name, i - 1, true);
                }
            } else if (i == 0 && c->count() > 1) {
                // The last ball of the chain has nothing behind it to move towards, so it is only
                // compared with the ball ahead.
                leaving.push_back(x);
                if (c->at(0)->type == c->at(1)->type) clearCheack(name, 0, true);
            } else {
                leaving.push_back(x);
            }
        }
        for (Ball* b : leaving) list->remove(b);
        // The last attraction is over: start a recoil, unless one is still running.
        if (list->empty() && gapIndexByPath[name] >= 1 && !(backStepCounter > 0)) backStepCounter = 40;
    }
}

// Plays the recoil, with steps that shrink as the counter falls: from 40 it goes back 9, then 7,
// 5, 4, 4, 3 and so on, 40 in total. The chain's own roll step is 0 meanwhile and returns to 1 at
// the end, when the gap index is cleared as well.
void MarblePlayCore::goBackSomeStepsPath(float) {
    for (auto& entry : chainByPath) {
        const std::string& name = entry.first;
        const int d = gapIndexByPath[name];
        const int c = backStepCounter;
        if (!entry.second->empty() && d > 0 && c > 0 && !m_isGameLost) {
            findNeedBackBall(name, d, -(c / 5 + 1));
            backStepCounter -= c / 5 + 1;
            rollStepByPath[name] = 0;
        } else if (d < 1) {
            continue;
        } else {
            rollStepByPath[name] = 1;
            backStepCounter = -1;
            gapIndexByPath[name] = -1;
        }
    }
}

// Moves the group of touching balls around index a - 1 by n points, negative for backwards. Balls
// that would end at or before backRemoveLimit leave the game.
void MarblePlayCore::findNeedBackBall(const std::string& pathName, int a, int n) {
    BallArray* c = chain(pathName);
    Path* track = path(pathName);
    if (!c || !track || c->empty()) return;
    const int k = c->count();
    const int start = a < k ? a - 1 : k - 1;
    if (start < 0) return;
    int lo = start, hi = start;
    while (lo - 1 >= 0 && c->at(lo - 1)->isVisible() && c->at(lo)->pathPosition - c->at(lo - 1)->pathPosition <= ballRadius)
        --lo;
    // Balls from the gap onward are looked at only when the index still lies inside the chain.
    if (a < k) {
        while (hi + 1 < k && c->at(hi + 1)->pathPosition - c->at(hi)->pathPosition <= ballRadius) ++hi;
    }
    const int length = track->getPointCount();
    std::vector<Ball*> gone;
    for (int i = lo; i <= hi; ++i) {
        Ball* b = c->at(i);
        const int to = b->pathPosition + n;
        if (to > rules.backRemoveLimit) {
            if (to >= length) continue;
            b->increasePathPosition(track->get(to)->position, n);
            b->setRotation(track->get(to)->angle);
            if (b->getNumberOfRunningActions() == 0 && m_isBackSkill && !m_isStopSkill) startBallReverseRotateAnimation(b);
        } else {
            b->setVisible(false);
            gone.push_back(b);
        }
    }
    // Removal waits until here because the loop counts on fixed indexes. The sprites go first,
    // while the chain still holds the balls.
    removeSpriteArray(gone);
    for (Ball* b : gone) c->remove(b);
}

// Finds how many track points the neighbour must advance to stop touching the sliding shot, then
// pushes it that far. If the neighbour is at 300 and point 307 is the first one clear of the shot,
// m is 7.
void MarblePlayCore::cheackPushCollisionPath(float) {
    const float touch = 2.0f * ballRadius;
    for (auto& entry : pushPairs) {
        BallArray* pair = entry.second;
        if (!pair || pair->count() != 2) continue;
        Ball* s = pair->at(0);
        Ball* nb = pair->at(1);
        Path* track = path(entry.first);
        BallArray* c = chain(entry.first);
        if (!track || !c) continue;
        const int length = track->getPointCount();
        int m = 0;
        if (distance(s->getPosition(), logical(nb)) < touch) {
            for (m = 1;; ++m) {
                const int idx = nb->pathPosition + m;
                // Ends the search at the edge of the track, where there is no point to read.
                if (idx < 1 || idx >= length) break;
                if (distance(track->get(idx)->position, s->getPosition()) >= touch) break;
            }
        }
        const int ci = c->indexOf(nb);
        if (ci >= 1) pushBallFromPath(entry.first, ci, m);
    }
}

void MarblePlayCore::collision(float) {
    if (!(isExitClosed || m_isLevelCleared || m_isGameLost) && totalBalls() < 2) return;
    for (auto& entry : chainByPath) {
        for (Ball* b : *entry.second) {
            const int z = isCovered(entry.first, b->pathPosition) ? rules.zCoveredBall : rules.zChainBall;
            // Reordering only on a change spares the batch node needless sorting on every call.
            if (b->getLocalZOrder() != z) ballBatchNode->reorderChild(b, z);
        }
    }
}
