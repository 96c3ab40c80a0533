// Shots in flight and insertion: what a flying shot strikes, where it goes into
// the chain, its slide there, and the join that may start a match.
#include "play/MarblePlayCore.h"

#include <algorithm>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Clock.h"
#include "particles/ParticleSystem.h"
#include "services/AudioManager.h"
#include "services/GameUtils.h"
#include "services/Layout.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"
#include "play/MarbleCoreShared.h"
#include "play/PlayRules.h"

using namespace fennel2d;
using namespace marblecore;

// Ends a hit: takes the record off the list, clears the ball's pointer to it, gives back the
// reference insertBall took, and deletes it. A pointer that is not on the list is ignored, so
// disposing of a record twice does nothing.
void MarblePlayCore::disposeHitRecord(PathFlagPoint* point) {
    auto it = std::find_if(m_hitRecords.begin(), m_hitRecords.end(), [point](const HitRecord& r) { return r.point == point; });
    if (it == m_hitRecords.end()) return;
    // Copied out first, since erasing makes the iterator invalid.
    Ball* shot = it->shot;
    m_hitRecords.erase(it);
    if (shot) {
        if (shot->flagPoint == point) shot->flagPoint = nullptr;
        shot->release();
    }
    delete point;
}

// Settles shots whose slide can no longer call motionFinished, because the ball left the batch
// node, has another record, or lost its slide action. Those still in place land now; for the
// others just the record goes. Without this, isShotUnderway would stay true.
void MarblePlayCore::endStrandedShots() {
    // Worked on as a copy, because both ways of settling a shot erase from m_hitRecords.
    std::vector<HitRecord> stranded;
    for (const HitRecord& r : m_hitRecords) {
        if (r.shot && (r.shot->getParent() != ballBatchNode || r.shot->flagPoint != r.point ||
                       !r.shot->getActionByTag(SLIDE_ACTION_TAG)))
            stranded.push_back(r);
    }
    for (const HitRecord& r : stranded) {
        Ball* shot = r.shot;
        // disposeHitRecord releases the record's hold on the ball, so another is needed until the
        // end of this pass.
        shot->retain();
        if (shot->getParent() == ballBatchNode && shot->flagPoint == r.point)
            motionFinished(shot);
        else
            disposeHitRecord(r.point);
        shot->release();
    }
}

// Moves every flying shot for one step and deals with what it meets. With no shot in flight, it
// instead replaces a loaded ball whose colour is no longer on the path.
void MarblePlayCore::shootBall(float dt) {
    endStrandedShots();
    if (shotBalls->empty()) {
        if (!coloursOnPath.empty() && !m_isGameLost && !isExitClosed && !isRollIn && currentBall &&
            currentBall->type != BUBBLE_LASER && !coloursOnPath.count(currentBall->type)) {
            const int k = GameUtils::random(0, static_cast<int>(coloursOnPath.size()) - 1);
            const auto colour = static_cast<BubbleTypes>(*std::next(coloursOnPath.begin(), k));
            const Vec2 f = frontPoint();
            // Read before the old ball is removed, so the new one can take over the same angle and
            // the swap changes only the colour.
            const float rotation = currentBall->getRotation();
            currentBall->removeFromParentAndCleanup(true);
            currentBall = Ball::randomBall(colour, f.x, f.y);
            currentBall->setRadian(shooterAngle);
            currentBall->setRotation(rotation);
            ballBatchNode->addChild(currentBall, 18);
        }
    } else {
        // leaving lists balls that stop being shots, discarded those that also lose their sprite.
        // An inserted shot is only in leaving, as it still has to slide into the chain. Both are
        // applied after the loop, which walks shotBalls by index.
        BallArray* leaving = BallArray::create();
        BallArray* discarded = BallArray::create();
        bool ended = false;
        for (size_t i = 0; i < shotBalls->size() && !ended; ++i) {
            Ball* b = shotBalls->at(static_cast<int>(i));
            const int slot = colourSlot(b->type);
            if (b->mX < 0 || b->mY < 0 || b->mX > Layout::WIDTH || b->mY > Layout::HEIGHT) {
                leaving->pushBack(b);
                discarded->pushBack(b);
                if (b->type != BUBBLE_ARROW) {
                    if (shootParticles[slot]) shootParticles[slot]->stopSystem();
                    if (shootParticles[0]) shootParticles[0]->stopSystem();
                }
                continue;
            }
            bool consumed = false;
            for (int k = 1; k <= 3 && rules.hasMapStars; ++k) {
                Sprite* star = starField(k);
                if (!star || !starLanded(k) || !boxesMeet(boxOf(b), boxOf(star))) continue;
                if (shootParticles[slot]) shootParticles[slot]->stopSystem();
                leaving->pushBack(b);
                discarded->pushBack(b);
                collectStar(k, b);
                consumed = true;
                break;
            }
            // A collected star ends the whole pass; other shots move on at the next call.
            if (consumed) break;
            PathFlagPoint* hit = cheackcollision(b);
            if (b->type == BUBBLE_ARROW) {
                if (!hit) {
                    b->updateShootBall(dt);
                    continue;
                }
                // The skill still needs the record, so it is disposed of afterwards. An arrow that
                // hits ends all shots in flight.
                arrowSkill(hit, b);
                disposeHitRecord(hit);
                const std::vector<Ball*> all = shotBalls->items();
                // Holds the balls while they lose first their sprite and then their place in
                // shotBalls.
                BallArray* keep = BallArray::create();
                for (Ball* x : all) keep->pushBack(x);
                removeSpriteArray(all);
                shotBalls->clear();
                ended = true;
                break;
            }
            if (!hit) {
                b->updateShootBall(dt);
                if (shootParticles[slot]) shootParticles[slot]->setPosition(logical(b));
                continue;
            }
            insertShot(b, hit);
            leaving->pushBack(b);
        }
        if (!leaving->empty()) {
            for (Ball* b : *leaving) shotBalls->remove(b);
            removeSpriteArray(discarded->items());
        }
    }
    if (!rules.hasMapStars) return;
    const std::time_t now = wallTime();
    for (int k = 1; k <= 3; ++k) {
        // A star that nobody hits breaks 10 seconds after its start time.
        if (starField(k) && now - starTime(k) >= 10) breakStar(k);
    }
}

void MarblePlayCore::insertShot(Ball* b, PathFlagPoint* hit) {
    BallArray* c = chain(hit->pathName);
    Ball* x = c->at(hit->index);
    b->moveBall(static_cast<int>(distance(logical(x), logical(b))));
    insertBall(b, hit, insertSide(logical(b), *path(hit->pathName), x->pathPosition, ballRadius));
    if (ParticleSystem* trail = shootParticles[colourSlot(b->type)]) trail->stopSystem();
}

// Returns a new record for the first chain ball the shot touches, or null. The record goes on
// m_hitRecords without a shot, which insertBall fills in; it must end through disposeHitRecord.
PathFlagPoint* MarblePlayCore::cheackcollision(Ball* ball) {
    const bool hasNpc = level && !level->getMapNPC()->empty();
    for (auto& entry : chainByPath) {
        BallArray* c = entry.second;
        for (int i = 0; i < c->count(); ++i) {
            Ball* x = c->at(i);
            // Balls that have barely entered the track cannot be hit.
            if (x->pathPosition < ballRadius / 2 || distance(logical(x), logical(ball)) >= 2.0f * ballRadius) continue;
            auto* record = new PathFlagPoint();
            record->index = i;
            record->pathName = entry.first;
            const int t = getInsertBallPosition(ball, record);
            // On maps with covers, a hit whose landing place is covered does not count, so the
            // shot flies on. The record was not listed yet and is deleted directly.
            if (hasNpc && isCovered(entry.first, t)) {
                delete record;
                continue;
            }
            m_hitRecords.push_back(HitRecord{record, nullptr});
            return record;
        }
    }
    return nullptr;
}

int MarblePlayCore::getInsertBallPosition(Ball* ball, PathFlagPoint* point) {
    BallArray* c = chain(point->pathName);
    Path* track = path(point->pathName);
    Ball* x = c->at(point->index);
    // The tail ball has nothing behind it, which insertIndex is told through an empty optional.
    Ball* behind = c->at(point->index - 1);
    const int side = insertSide(logical(ball), *track, x->pathPosition, ballRadius);
    return insertIndex(side, x->pathPosition, behind ? std::optional<int>(behind->pathPosition) : std::nullopt,
                       track->getPointCount(), ballRadius);
}

// Prepares the landing: sets up the pair to be pushed apart, fixes the target point and starts the
// slide. The ball joins the chain only in motionFinished.
void MarblePlayCore::insertBall(Ball* ball, PathFlagPoint* point, int side) {
    AudioManager::playCollision();
    BallArray*& pair = pushPairs[point->pathName];
    // Each path has one pair, so a new hit replaces the pair of an earlier shot.
    if (pair) pair->release();
    pair = BallArray::create();
    pair->retain();
    BallArray* c = chain(point->pathName);
    Path* track = path(point->pathName);
    const int a = point->index;
    Ball* x = c->at(a);
    const int p = x->pathPosition;
    Ball* behind = a == 0 ? nullptr : c->at(a - 1);
    const int target = insertIndex(side, p, behind ? std::optional<int>(behind->pathPosition) : std::nullopt,
                                   track->getPointCount(), ballRadius);
    // The neighbour it touches is pushed apart as the shot slides in.
    if (side == 1) {
        Ball* ahead = c->at(a + 1);
        // Less than two radii of room means the shot would overlap the ball ahead. The order in
        // the pair matters: the shot first, then the ball to push.
        if (ahead && ahead->pathPosition - p < 2 * ballRadius) {
            pair->pushBack(ball);
            pair->pushBack(ahead);
        }
    } else if (behind && p - behind->pathPosition < 2 * ballRadius) {
        pair->pushBack(ball);
        pair->pushBack(x);
    }
    point->position = target;
    ball->flagPoint = point;
    for (HitRecord& r : m_hitRecords) {
        if (r.point != point || r.shot) continue;
        r.shot = ball;
        // Keeps the ball in memory for as long as the record points to it; disposeHitRecord gives
        // this reference back.
        ball->retain();
    }
    Action* slide = Sequence::create(MoveTo::create(rules.insertSlide, track->get(target)->position),
                                     CallFuncN::create([this](Node* n) { motionFinished(static_cast<Ball*>(n)); }));
    // The tag lets endStrandedShots see whether the slide is still running.
    slide->setTag(SLIDE_ACTION_TAG);
    ball->runAction(slide);
}

// Puts a shot that has finished its slide into the chain, then either lets attraction close a gap
// or checks for a match directly. A ball without a record has already been handled and is left
// alone.
void MarblePlayCore::motionFinished(Ball* ball) {
    PathFlagPoint* record = ball->flagPoint;
    if (!record) return;
    ball->flagPoint = nullptr;
    // Name and position are copied because the record is deleted two lines below.
    const std::string name = record->pathName;
    const int position = record->position;
    disposeHitRecord(record);
    BallArray* c = chain(name);
    Path* track = path(name);
    if (!c || !track) return;
    // The game has ended, or the chain it struck is gone and no ball comes
    // any more: nothing is left to join, so the shot goes instead of landing.
    if (m_isLevelCleared || m_isGameLost || (c->empty() && (score >= levelScore || isExitClosed))) {
        removeSpriteArray({ball});
        return;
    }
    addToBallAttracted(name, nullptr);
    // Counts the balls at or behind the landing point, which keeps the chain sorted by position.
    // With balls at 40, 80 and 120 and a landing at 90, k becomes 2.
    int k = 0;
    while (k < c->count() && c->at(k)->pathPosition <= position) ++k;
    if (BallArray* pair = pushPairs[name]) pair->clear();
    placeBallOnTrack(ball, track, position);
    c->insert(k, ball);
    // A new tail ball has nothing behind it; attractPath compares it with the ball ahead and
    // starts the match from there.
    if (k == 0) {
        addToBallAttracted(name, ball);
        return;
    }
    Ball* p = c->at(k - 1);
    Ball* q = c->at(k + 1);
    // A neighbour of the same colour across a real gap is pulled together first. The 5 points of
    // slack let nearly touching balls count as joined.
    if (p->type == ball->type && ball->pathPosition - p->pathPosition > ballRadius + 5)
        addToBallAttracted(name, ball);
    else if (q && q->type == ball->type && q->pathPosition - ball->pathPosition > ballRadius + 5)
        addToBallAttracted(name, q);
    // While anything on this path is still being pulled, the check is left to attractPath, which
    // makes it on contact.
    if (attractedBalls[name]->empty()) clearCheack(name, k, true);
}

// A shot counts as underway both in flight and during its slide, when it has left shotBalls but
// its record remains.
bool MarblePlayCore::isShotUnderway() const { return !shotBalls->empty() || !m_hitRecords.empty(); }

// Flying labels add their points on landing, so this can turn true some time after the last ball
// is gone.
bool MarblePlayCore::isWinPending() const { return totalBalls() == 0 && score >= levelScore && !isExitClosed; }

// Takes sprites off the screen but not out of chains or shotBalls; callers do that themselves.
void MarblePlayCore::removeSpriteArray(const std::vector<Ball*>& balls) {
    for (Ball* b : balls) {
        // Ending the hit and leaving the batch node both drop references, so this one keeps the
        // ball valid until the end of the pass.
        b->retain();
        // A shot taken off while it slides in never arrives: its hit ends here.
        if (b->flagPoint) disposeHitRecord(b->flagPoint);
        if (b->getParent() == ballBatchNode) ballBatchNode->removeChild(b, true);
        b->release();
    }
}
