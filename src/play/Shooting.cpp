// The shooter: aiming, firing, reloading and swapping its two balls, the colours
// a new ball is drawn from, a second shooter position, and the laser beam.
#include "play/MarblePlayCore.h"

#include <algorithm>
#include <cmath>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "particles/ParticleSystem.h"
#include "services/AnimationFactory.h"
#include "services/AudioManager.h"
#include "services/GameUtils.h"
#include "services/IntersectionUtil.h"
#include "services/Layout.h"
#include "services/StatisticsData.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/AnimationCache.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"
#include "play/MarbleCoreShared.h"

using namespace fennel2d;
using namespace marblecore;

// The seat of currentBall: BALL_DISTANCE from the shooter's centre along shooterAngle. It is
// computed afresh on each call, so whoever changes the angle or the shooter's position must place
// the ball again. Without a shooter sprite the origin serves as centre.
Vec2 MarblePlayCore::frontPoint() const {
    const Vec2 c = shooterSprite ? shooterSprite->getPosition() : Vec2();
    return Vec2(c.x + Layout::BALL_DISTANCE * std::cos(shooterAngle), c.y + Layout::BALL_DISTANCE * std::sin(shooterAngle));
}

// The seat of nextBall, on the same line as frontPoint but at NEXT_BALL_DISTANCE.
Vec2 MarblePlayCore::backPoint() const {
    const Vec2 c = shooterSprite ? shooterSprite->getPosition() : Vec2();
    return Vec2(c.x + Layout::NEXT_BALL_DISTANCE * std::cos(shooterAngle),
                c.y + Layout::NEXT_BALL_DISTANCE * std::sin(shooterAngle));
}

// Turns an angle in radians, measured from the x axis, into sprite degrees where up is 0: pi/2
// gives 0, 0 gives 90 and pi gives -90.
float MarblePlayCore::shooterRotation() const {
    return static_cast<float>(90.0 - static_cast<double>(shooterAngle) * 180.0 / M_PI);
}

Ball* MarblePlayCore::randomBall(float x, float y) {
    // Must come first: it refreshes both the colours drawn from below and m_hasSkillBall, which
    // decides whether a skill ball may be made.
    rebuildColours();
    BubbleTypes colour = BUBBLE_A;
    // Drawing only from colours still in the chains keeps the new ball usable; with no chain left
    // it is BUBBLE_A.
    if (!coloursOnPath.empty()) {
        const int k = GameUtils::random(0, static_cast<int>(coloursOnPath.size()) - 1);
        colour = static_cast<BubbleTypes>(*std::next(coloursOnPath.begin(), k));
    }
    const int r = GameUtils::random(1, 100);
    // No further skill ball is drawn while one is known to be in a chain or was seen in the
    // shooter at the last shot.
    if (!m_hasSkillBall && skillProbabilities && !skillProbabilities->empty()) {
        for (SkillProbability* p : *skillProbabilities) {
            if (!p->isInRange(r)) continue;
            if (p->getSkill() != SKILL_NONE) return Ball::randomSkillBall(p->getSkill(), colour, x, y);
            // The first range holding the roll settles it: if it stands for SKILL_NONE, later
            // entries are not tried and a plain ball is made.
            break;
        }
    }
    return Ball::randomBall(colour, x, y);
}

void MarblePlayCore::rebuildColours() {
    coloursOnPath.clear();
    for (auto& entry : chainByPath) {
        for (Ball* b : *entry.second) {
            coloursOnPath.insert(b->type);
            // The flag is only ever raised here; shoot is what resets it.
            if (b->getSkill() >= 1) m_hasSkillBall = true;
        }
    }
}

void MarblePlayCore::rotateShooter(float x, float y) {
    // The aim is frozen during a reload and while the beam shows, so the shooter stays in line
    // with the beam.
    if (m_isReloading || m_isLaserShowing || !shooterSprite) return;
    const Vec2 c = shooterSprite->getPosition();
    shooterAngle = std::atan2(y - c.y, x - c.x);
    shooterSprite->setRotation(shooterRotation());
    if (currentBall) {
        currentBall->setRadian(shooterAngle);
        const Vec2 f = frontPoint();
        currentBall->setPosition(f);
        currentBall->setMXY(f.x, f.y);
    }
    if (nextBall) {
        nextBall->setRadian(shooterAngle);
        const Vec2 b = backPoint();
        nextBall->setPosition(b);
        nextBall->setMXY(b.x, b.y);
    }
}

void MarblePlayCore::shoot(float x, float y) {
    // Once the chains are gone with the target reached, the shots still out
    // decide when the win comes: no more are fired.
    if (!canShoot()) return;
    m_isShotClearing = false;
    // These counters belong to a single shot and start again from zero with each one.
    linkCount = 0;
    clearedThisShot = 0;
    arrowHits = 0;
    AudioManager::playShoot();
    m_isShooting = true;
    // Has to run before m_isReloading is set, or rotateShooter would return without turning.
    rotateShooter(x, y);
    m_isReloading = true;

    Ball* fired = currentBall;
    // This reference keeps the ball alive after the laser branch takes it off its parent, since
    // its angle and skill are still read below.
    fired->retain();
    // A laser ball never joins the balls in flight, because fireLaserBeam settles its hits at
    // once.
    if (fired->type != BUBBLE_LASER) shotBalls->pushBack(fired);
    const Vec2 c = shooterSprite->getPosition();
    fired->setRadian(std::atan2(y - c.y, x - c.x));
    shooterAngle = fired->radian;
    const Vec2 f = frontPoint();
    fired->setPosition(f);
    fired->setMXY(f.x, f.y);

    // Types 1 to 7 have a particle effect each; other balls share slot 0, and laser and arrow
    // balls start none.
    if (fired->type >= 1 && fired->type <= 7) {
        restartParticle(shootParticles[fired->type], fired->getPosition());
    } else if (fired->type == BUBBLE_LASER) {
        fireLaserBeam(fired);
        m_isLaserShowing = true;
        // Nothing shows or reads the spent laser ball again.
        fired->removeFromParentAndCleanup(true);
    } else if (fired->type != BUBBLE_ARROW) {
        restartParticle(shootParticles[0], fired->getPosition());
    }

    if (fired->type == BUBBLE_ARROW) {
        m_isShotClearing = true;
        // Counted down before shootingAction picks the next ball: the arrow that takes the count
        // from 1 to 0 ends the mode, so the ball loaded for this very shot is an ordinary one. A
        // shot of another kind refills the count to 3.
        if (--arrowShotsLeft <= 0) m_isArrowMode = false;
    } else {
        arrowShotsLeft = 3;
    }
    m_isLaserPending = false;
    shooterAngle = fired->radian;
    // Recomputed from the two shooter balls just before the reload; the rebuildColours call inside
    // randomBall then adds what the chains hold.
    m_hasSkillBall = (nextBall && nextBall->getSkill() >= 1) || fired->getSkill() >= 1;
    currentBall = nullptr;
    fired->release();
    if (statisticsData) statisticsData->shootBubbleCount += 1;
    shooterSprite->setRotation(shooterRotation());
    shootingAction(nullptr);
}

// Moves the waiting ball to the front and makes a new one behind it. shoot calls this directly, so
// the reload is done when shoot returns; only the shot lock takes time.
void MarblePlayCore::shootingAction(Node*) {
    currentBall = nextBall;
    nextBall = nullptr;
    if (currentBall) {
        currentBall->setScale(1);
        const Vec2 f = frontPoint();
        currentBall->setPosition(f);
        currentBall->setMXY(f.x, f.y);
    }
    const Vec2 b = backPoint();
    nextBall = m_isArrowMode ? Ball::randomBall(BUBBLE_ARROW, b.x, b.y) : randomBall(b.x, b.y);
    ballBatchNode->addChild(nextBall, rules.zChainBall);
    nextBall->setScale(nextBallScale);
    const float rotation = shooterSprite->getRotation();
    if (currentBall) currentBall->setRotation(rotation);
    nextBall->setRotation(rotation);
    // m_isShooting stays set for rules.shotLock seconds, and canShoot refuses until shootedAction
    // clears it.
    runAction(Sequence::create(DelayTime::create(rules.shotLock), CallFuncN::create([this](Node* n) { shootedAction(n); })));
    m_isReloading = false;
    if (rules.hasLimits && level && level->getMaxShoots() >= 1) {
        playInfo->setPlayShoots(playInfo->getPlayShoots() + 1);
        hudShootTips();
        // Reaching the limit does not lose yet, going past it does: with a limit of 10, a count of
        // 10 plays on and 11 loses.
        if (playInfo->getPlayShoots() > level->getMaxShoots()) gameLoser();
    }
}

void MarblePlayCore::shootedAction(Node*) { m_isShooting = false; }

void MarblePlayCore::swapBall() {
    if (m_isArrowMode || m_isLevelCleared || m_isGameLost || isRollIn || isExitClosed || m_isLaserShowing ||
        m_isSwapping || !currentBall || !nextBall)
        return;
    m_isLaserPending = false;
    std::swap(currentBall, nextBall);
    m_isSwapping = true;
    currentBall->setScale(1);
    nextBall->setScale(nextBallScale);
    // The pointers have already changed places, so p is the back seat that the new currentBall
    // leaves and q the front seat it moves to.
    const Vec2 p = currentBall->getPosition();
    const Vec2 q = nextBall->getPosition();
    currentBall->setLazyPosition(q);
    currentBall->runAction(MoveTo::create(0.1f, q));
    nextBall->setLazyPosition(p);
    // The callback hangs on one ball only, as both moves take 0.1 seconds. Until it runs,
    // m_isSwapping blocks another swap, which would read positions in mid-move.
    nextBall->runAction(Sequence::create(MoveTo::create(0.1f, p), CallFunc::create([this] { switchBubbleCallback(); })));
    AudioManager::playButton();
}

void MarblePlayCore::switchBubbleCallback() { m_isSwapping = false; }

bool MarblePlayCore::isClickShooterBottom(int x, int y) {
    if (!shooterSprite) return false;
    const Size s = shooterSprite->getContentSize();
    const Vec2 p = shooterSprite->getPosition();
    // Treats the position as the sprite's centre, with edges included: x 100 and width 50 accept
    // 75 to 125.
    const int left = static_cast<int>(p.x - s.width / 2);
    const int bottom = static_cast<int>(p.y - s.height / 2);
    return x >= left && x <= left + s.width && y >= bottom && y <= bottom + s.height;
}

void MarblePlayCore::clickOtherShooter(int x, int y) {
    if (!level || !shooterSprite) return;
    const std::vector<Vec2> positions = level->getShooter();
    if (positions.size() < 2) return;
    const Size s = shooterSprite->getContentSize();
    for (const Vec2& p : positions) {
        // Listed positions are top-left corners, and the click area is inset by 25 on each side.
        // For a 100 by 100 shooter at (200, 300) it spans 225 to 275 both ways around the centre
        // (250, 250).
        const float left = p.x + 25, bottom = p.y - s.height + 25;
        if (x < left || x > left + s.width - 50 || y < bottom || y > bottom + s.height - 50) continue;
        const Vec2 centre(p.x + s.width / 2, p.y - s.height / 2);
        // A click on the place where the shooter already stands, within 20 units, changes nothing.
        if (distance(centre, shooterSprite->getPosition()) > 20) changeShooterPosition(centre.x, centre.y);
        return;
    }
}

// Takes both balls along and keeps the aim angle. The sprite must exist, which clickOtherShooter
// checks beforehand.
void MarblePlayCore::changeShooterPosition(float x, float y) {
    shooterSprite->setPosition(x, y);
    if (currentBall) {
        const Vec2 f = frontPoint();
        currentBall->setPosition(f);
        currentBall->setMXY(f.x, f.y);
    }
    if (nextBall) {
        const Vec2 b = backPoint();
        nextBall->setPosition(b);
        nextBall->setMXY(b.x, b.y);
    }
}

// Besides the game state this guarantees a current ball and a shooter sprite, which shoot then
// uses without testing them.
bool MarblePlayCore::canShoot() const {
    return m_isPlayable && !m_isLevelCleared && !m_isGameLost && !isRollIn && !isExitClosed && !isWinPending() &&
           !m_isShooting && !m_isLaserShowing && currentBall && shooterSprite;
}

void MarblePlayCore::fireLaserBeam(Ball* fired) {
    // The ball flies on unseen behind the beam.
    fired->setVisible(false);
    Sprite* beam = Sprite::createWithSpriteFrameName("dian_001.png");
    // An empty sprite still carries the closing action, without which m_isLaserShowing would stay
    // set and block shooting.
    if (!beam) beam = Sprite::create();
    beam->setPosition(fired->getPosition());
    // Anchored at the middle of its lower edge, the beam extends from the ball's place in the
    // direction of aim.
    beam->setAnchorPoint(Vec2(0.5f, 0));
    beam->setRotation(shooterSprite->getRotation());
    addChild(beam, rules.zLaserWord);
    // Hits are tested once, at firing, so the beam must be placed and turned before this call.
    showLaser(beam);
    Animation* laser = AnimationCache::getInstance()->getAnimation("laser_animation");
    auto finish = CallFuncN::create([this](Node* n) { removeLaserFinish(n); });
    if (laser)
        beam->runAction(Sequence::create(Repeat::create(Animate::create(laser), 3), finish));
    else
        beam->runAction(Sequence::create(DelayTime::create(0.3f), finish));
}

void MarblePlayCore::showLaser(Sprite* beam) {
    for (auto& entry : chainByPath) {
        const std::string name = entry.first;
        BallArray* c = entry.second;
        stopAllBallActions(name);
        // Hits are collected first because removing balls from c while looping over it would upset
        // the loop.
        std::vector<Ball*> hits;
        for (Ball* b : *c)
            if (IntersectionUtil::IsNodeOverlapsToNode(beam, b)) hits.push_back(b);
        if (hits.empty()) continue;
        // Both end positions are read before the balls are removed; their midpoint places the word
        // or the points.
        const Vec2 a = hits.front()->getPosition(), z = hits.back()->getPosition();
        BallArray* keep = BallArray::create();
        for (Ball* b : hits) {
            keep->pushBack(b);
            c->remove(b);
        }
        removeLaserArray(hits);
        if (Sprite* word = SpriteFactory::LaserPraiseWord(static_cast<int>(hits.size()))) {
            word->setPosition((a.x + z.x) / 2, (a.y + z.y) / 2);
            addChild(word, rules.zLaserWord);
            showLaserScore(word, static_cast<int>(hits.size()));
        } else {
            // Without a word sprite the points are awarded directly: 5 balls give 100.
            award(20 * static_cast<int>(hits.size()), Vec2((a.x + z.x) / 2, (a.y + z.y) / 2));
        }
        if (c->count() >= 2) {
            for (int i = 0; i + 1 < c->count(); ++i) {
                // Looks for neighbours of one type with a gap between them, and hands over the one
                // further along the path. With ballRadius 20, path positions 100 and 140 differ by
                // 40, more than 25, and qualify; 100 and 120 do not.
                if (c->at(i)->type == c->at(i + 1)->type &&
                    c->at(i + 1)->pathPosition - c->at(i)->pathPosition > ballRadius + 5)
                    addToBallAttracted(name, c->at(i + 1));
            }
        }
    }
}

void MarblePlayCore::removeLaserFinish(Node* beam) {
    beam->stopAllActions();
    beam->removeFromParentAndCleanup(true);
    // Lets canShoot, rotateShooter and swapBall work again.
    m_isLaserShowing = false;
}
