/*
 * Runs one arcade level on the shared marble field with its own rules, scores, laser flight and
 * life count. After construction, initArcade reads the run score and any saved chain before the
 * core sets the level up, because entryBall, shooterBall and rollInVisit draw on them. During
 * play, shoot puts a ball into shotBalls, and shootBall moves it until it lands in a chain or
 * leaves the screen. Points go through award, which raises the level and run scores together and
 * relays them to the HUD through ArcadeSceneBridge.
 */
#include "play/ArcadeGameLayer.h"

#include <cmath>
#include <cstdio>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "labels/Label.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "particles/ParticleSystem.h"
#include "play/ArcadeFrameLayer.h"
#include "play/ArcadeSceneBridge.h"
#include "play/ArcadeStatistics.h"
#include "services/AnimationFactory.h"
#include "services/AudioManager.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/StatisticsData.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/AnimationCache.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"

using namespace fennel2d;

namespace {
const char* const PATH_ONE = "path1";

// The arcade numbers of the shared field.
MarbleRules arcadeRules() {
    MarbleRules r;
    r.startIndex = Layout::BALL_RADIUS;
    r.startPointIndex = 16;
    // ballRollIn compares the rearmost ball with this mark for equality, so its steps must land
    // exactly on it; driverTick also accepts positions beyond its own mark.
    r.rollInSpawnTail = 2 * Layout::BALL_RADIUS;
    r.driverSpawnTail = 2 * Layout::BALL_RADIUS;
    r.rollInFactor = 1.0;
    // The two limits must stay apart: fast mode starts at 7 balls or fewer and lasts until 15, so
    // a chain of 10 keeps whichever speed it has.
    r.fastEnterBalls = 7;
    r.fastLeaveBalls = 15;
    r.insertSlide = 0.2f;
    r.backRemoveLimit = 15;
    r.recoilInterval = 0.02f;
    r.linkResetOnIdle = false;
    r.linkResetAtTail = false;
    r.comboFrom = 4;
    r.zExplode = -1;
    r.zParticles = 25;
    r.zEntrance = 25;
    r.hasMapStars = false;
    r.hasArrowSkill = false;
    r.hasLimits = false;
    r.reverseTracks = false;
    r.shotLock = 0.2f;  // after the 0.1 s reload: a shot every 0.3 s
    r.restSpacing = 2 * Layout::BALL_RADIUS;
    r.restReportDelay = 1.0f;
    r.logName = "[ArcadeGameLayer]";
    r.particleCapacity = 100;
    r.clearRingZero = "effects/spark.plist";
    r.shooterFrame = "shooter.png";
    r.logFastSpeed = true;
    r.zScorePopup = 25;
    r.zWord = 27;
    r.wordScale = 0.9f;
    r.wordsInDefaultFont = true;
    r.zPraise = 30;
    r.zLaserWord = 25;
    r.zLaserScore = 25;
    return r;
}

const float RELOAD_SECONDS = 0.1f;
}  // namespace

ArcadeGameLayer::ArcadeGameLayer() {
    // Both values are in place before any set-up method runs, and a resumed level goes on from its
    // stored score instead of from zero.
    rules = arcadeRules();
    score = GameConfig::getArcadeCurrentLevelScore();
}

ArcadeGameLayer* ArcadeGameLayer::create(Level* level) {
    auto* layer = new ArcadeGameLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    // Runs on the finished object, so virtual calls made during set-up reach the overrides of this
    // class.
    layer->initArcade(level);
    return layer;
}

void ArcadeGameLayer::initArcade(Level* lv) {
    allScore = GameConfig::getArcadeCurrentScore();
    if (!GameConfig::getArcadeSession().empty()) {
        savedChainByPath = ArcadeSessionManager::sharedArcadeSessionManager()->loadBalls();
        auto it = savedChainByPath.find(PATH_ONE);
        // Without a saved first track, m_isRestoring stays false and the level starts as a fresh
        // one.
        if (it != savedChainByPath.end() && it->second) {
            // Held for the roll-in, so that the manager letting go of its
            // arrays cannot leave the layer reading a freed one.
            savedPathOne = it->second;
            savedPathOne->retain();
            m_isRestoring = true;
        }
    }
    initWithLevel(lv);
}

ArcadeGameLayer::~ArcadeGameLayer() {
    if (laserHitRecord) disposeHitRecord(laserHitRecord);
    laserHitRecord = nullptr;
    // The map holds plain pointers it never retained, so clearing it releases nothing; only
    // savedPathOne carries a reference to give back.
    savedChainByPath.clear();
    if (savedPathOne) savedPathOne->release();
    savedPathOne = nullptr;
    // The bridge outlives the level; it must not keep pointing at a freed frame.
    ArcadeSceneBridge* bridge = ArcadeSceneBridge::sharedInstance();
    // The comparison matters when another layer has registered itself before this one dies: its
    // pointers must stay in the bridge.
    if (frameLayer && bridge->getFrameLayer() == frameLayer) bridge->setFrameLayer(nullptr);
    if (bridge->getGameLayer() == this) bridge->setGameLayer(nullptr);
}

// The cast relies on initFrameLayer storing nothing but an ArcadeFrameLayer in the inherited
// field.
ArcadeFrameLayer* ArcadeGameLayer::getFrameLayer() const { return static_cast<ArcadeFrameLayer*>(frameLayer); }

void ArcadeGameLayer::initFrameLayer() {
    if (ArcadeFrameLayer* frame = ArcadeFrameLayer::create()) {
        frame->setPosition(0, 0);
        addChild(frame, 5);
        frameLayer = frame;
        ArcadeSceneBridge::sharedInstance()->setFrameLayer(frame);
    }
}

void ArcadeGameLayer::scheduleTicks() {
    schedule(schedule_selector(MarblePlayCore::runMapExitAnimation), 1.0f);
    schedule(schedule_selector(MarblePlayCore::attractPath), 0);
    schedule(schedule_selector(MarblePlayCore::cheackPushCollisionPath), 0);
    // shootBall is virtual, so the core's selector still arrives at the override in this class.
    schedule(schedule_selector(MarblePlayCore::shootBall), 0);
    schedule(schedule_selector(MarblePlayCore::goBackSomeStepsPath), rules.recoilInterval);
    schedule(schedule_selector(MarblePlayCore::checkStar), 0);
    schedule(schedule_selector(ArcadeGameLayer::checkNPC), 0);
}

void ArcadeGameLayer::checkNPC(float dt) { collision(dt); }

// ============================== restored run ==============================

Ball* ArcadeGameLayer::copyBall(Ball* kind, float x, float y) const {
    // Only type and skill are taken over. The scene gets a new ball, and the saved one stays in
    // its array.
    const BubbleTypes type = kind->type;
    if (kind->getSkill() >= 1) return Ball::randomSkillBall(kind->getSkill(), type, x, y);
    return Ball::randomBall(type, x, y);
}

Ball* ArcadeGameLayer::entryBall(const std::string& pathName, int chainCount) {
    // chainCount is the number of balls already on the track and serves as the saved index. With
    // three saved balls, counts 0, 1 and 2 fetch balls 0, 1 and 2; since ballRollIn inserts each
    // at the front, saved ball 0 ends up nearest the exit.
    if (!m_isRestoring || !savedPathOne || chainCount < 0 || chainCount >= savedPathOne->count())
        return MarblePlayCore::entryBall(pathName, chainCount);
    const Vec2 start = pathName == PATH_ONE ? startPointOne : startPointTwo;
    Ball* ball = copyBall(savedPathOne->at(chainCount), start.x, start.y);
    ball->setPathPosition(start, startIndex);
    return ball;
}

Ball* ArcadeGameLayer::shooterBall(bool next, float x, float y) {
    ArcadeSessionManager* saved = ArcadeSessionManager::sharedArcadeSessionManager();
    // Both saved balls are needed; if either is missing, the core chooses both.
    if (m_isRestoring && saved->currentBall && saved->nextBall)
        return copyBall(next ? saved->nextBall : saved->currentBall, x, y);
    return MarblePlayCore::shooterBall(next, x, y);
}

void ArcadeGameLayer::rollInVisit(const std::string&) {
    // Runs before ballRollIn compares lengths, so the roll-in stops after exactly as many balls as
    // were saved.
    if (m_isRestoring) rollInLength = savedPathOne ? savedPathOne->count() : 0;
}

void ArcadeGameLayer::rollInEnded() {
    // The emptied array makes entryBall fall back to the core's choice. A track visited later in
    // the same tick reads a length of 0 and ends its roll-in too.
    if (m_isRestoring && savedPathOne) savedPathOne->clear();
}

void ArcadeGameLayer::save() {
    ArcadeSessionManager* saved = ArcadeSessionManager::sharedArcadeSessionManager();
    // currentBall is null from shootCallback until the reload, so a save in that moment hands over
    // null.
    saved->setCurrentBall(currentBall);
    saved->setNextBall(nextBall);
    saved->save(chainByPath);
    GameConfig::setArcadeCurrentScore(allScore);
    GameConfig::setArcadeCurrentLevelScore(getScore());
}

// ============================== scores ==============================

void ArcadeGameLayer::award(int points, const Vec2&) {
    // Both totals rise before the relay, so the HUD shows the new state. From 300 and 1200, an
    // award of 60 gives 360 and 1260, and the bar is set from 360.
    score += points;
    allScore += static_cast<unsigned int>(points);
    ArcadeSceneBridge::sharedInstance()->updateLbScoreAndBar(allScore, score, levelScore);
}

Vec2 ArcadeGameLayer::hudScoreTarget() const {
    if (ArcadeFrameLayer* frame = getFrameLayer()) {
        // Goes through world space because the label sits inside the frame, while the result must
        // be in this layer's coordinates.
        if (Label* label = frame->getLbScore()) return convertToNodeSpace(label->convertToWorldSpaceAR(Vec2()));
    }
    return MarblePlayCore::hudScoreTarget();
}

void ArcadeGameLayer::hudLevelCleared() { ArcadeSceneBridge::sharedInstance()->levelCleared(); }

int ArcadeGameLayer::jumpScore(int n) const { return ArcadeStatistics::countJumpScore(n); }

int ArcadeGameLayer::linkScore(int k) const { return ArcadeStatistics::countLinkRemoveScore(k); }

// The field hands over combo count - 3 (the count shown in the word); the
// formula takes combo count - 2.
int ArcadeGameLayer::combScore(int c) const { return ArcadeStatistics::countCombScore(c + 1); }

// At a combo count of 4 the field hands over 1, combScore passes 2 to the formula for 30 points,
// and the text reads "Combo x1 +30".
std::string ArcadeGameLayer::combLabel(int combo, int points) const {
    char buffer[100];
    std::snprintf(buffer, sizeof buffer, "Combo x%d +%u", combo, static_cast<unsigned>(points));
    return buffer;
}

int ArcadeGameLayer::getPositionByObject(const std::string& pathName, Ball* ball) const {
    BallArray* c = chain(pathName);
    return c ? c->indexOf(ball) : -1;
}

// ============================== shooter ==============================

void ArcadeGameLayer::shoot(float x, float y) {
    if (!canShoot()) return;
    // These counters belong to a single shot. combCount is left alone, because a combo runs across
    // shots.
    m_isShotClearing = false;
    linkCount = 0;
    clearedThisShot = 0;
    laserHits = 0;
    AudioManager::playShoot();
    m_isShooting = true;
    rotateShooter(x, y);
    m_isReloading = true;

    Ball* fired = currentBall;
    // The flight list retains the ball, which keeps it alive once shootCallback has cleared
    // currentBall.
    shotBalls->pushBack(fired);
    const Vec2 c = shooterSprite->getPosition();
    // The angle runs from the shooter's centre to the touch point: 100 right and 100 up gives a
    // quarter of pi.
    fired->setRadian(std::atan2(y - c.y, x - c.x));
    shooterAngle = fired->radian;
    const Vec2 f = frontPoint();
    fired->setPosition(f);
    // The bounds test in shootBall reads mX and mY, not the node position, so both must start at
    // the same point.
    fired->setMXY(f.x, f.y);

    // Types 1 to 7 index their own particle system, the laser gets a beam instead, and other types
    // share slot 0.
    if (fired->type >= 1 && fired->type <= 7) {
        restartParticle(shootParticles[fired->type], fired->getPosition());
    } else if (fired->type == BUBBLE_LASER) {
        m_isLaserShowing = true;
        fireLaserBeam(fired);
    } else {
        restartParticle(shootParticles[0], fired->getPosition());
    }
    m_isLaserPending = false;
    m_firedBall = fired;
    shootCallback();
}

void ArcadeGameLayer::shootCallback() {
    Ball* fired = m_firedBall;
    m_firedBall = nullptr;
    // Worked out while the fired ball is still at hand: a skill on either the fired or the next
    // ball sets the flag.
    m_hasSkillBall = (nextBall && nextBall->getSkill() >= 1) || (fired && fired->getSkill() >= 1);
    if (fired) shooterAngle = fired->radian;
    currentBall = nullptr;
    if (statisticsData) statisticsData->shootBubbleCount += 1;
    if (shooterSprite) shooterSprite->setRotation(shooterRotation());
    runAction(Sequence::create(DelayTime::create(RELOAD_SECONDS),
                               CallFuncN::create([this](Node* n) { shootingAction(n); })));
}

// ============================== flight ==============================

void ArcadeGameLayer::shootBall(float dt) {
    if (shotBalls->empty()) {
        // Only the current ball's colour refresh.
        MarblePlayCore::shootBall(dt);
        return;
    }
    endStrandedShots();
    // Balls are only collected during the walk, since removing one would shift the indices and
    // skip its neighbour. Those in discarded also lose their sprite; a ball that hit a chain
    // merely leaves the flight list.
    BallArray* leaving = BallArray::create();
    BallArray* discarded = BallArray::create();
    for (int i = 0; i < shotBalls->count(); ++i) {
        Ball* b = shotBalls->at(i);
        const int slot = colourSlot(b->type);
        if (b->mX < 0 || b->mY < 0 || b->mX > Layout::WIDTH || b->mY > Layout::HEIGHT) {
            leaving->pushBack(b);
            discarded->pushBack(b);
            if (b->type == BUBBLE_LASER)
                laserLeft();
            else {
                // A shot that missed every chain ends the combo.
                combCount = 0;
                if (shootParticles[slot]) shootParticles[slot]->stopSystem();
            }
            m_isLaserFlying = false;
            continue;
        }
        if (b->type == BUBBLE_LASER) {
            m_isLaserFlying = true;
            // A hit does not end the laser's flight. It stays in shotBalls, stands still for this
            // tick and tests again from the same place on the next.
            if (PathFlagPoint* hit = cheackcollision(b)) {
                // The layer owns the latest record until laserLeft or the destructor disposes of
                // it, so the older one goes first.
                if (laserHitRecord) disposeHitRecord(laserHitRecord);
                laserHitRecord = hit;
                laserSkill(hit, b);
            } else {
                b->updateShootBall(dt);
            }
            continue;
        }
        PathFlagPoint* hit = cheackcollision(b);
        if (!hit) {
            b->updateShootBall(dt);
            if (shootParticles[slot]) shootParticles[slot]->setPosition(Vec2(b->mX, b->mY));
            continue;
        }
        insertShot(b, hit);
        leaving->pushBack(b);
    }
    for (Ball* b : *leaving) shotBalls->remove(b);
    // discarded still retains these balls, so they are valid here even after shotBalls has let go
    // of them.
    removeSpriteArray(discarded->items());
}

void ArcadeGameLayer::laserLeft() {
    PathFlagPoint* record = laserHitRecord;
    if (record) {
        const std::string t = record->pathName;
        const int i = record->index;
        addToBallAttracted(t, nullptr);
        BallArray* c = chain(t);
        Vec2 at = laserHitPoint;
        // Once the struck ball is gone, its index names the ball ahead of the gap: after a hit at
        // 4, balls 3 and 4 are the two sides. A hit at either end has no second side, so the word
        // stays at laserHitPoint.
        if (c && !c->empty() && 0 < i && i < c->count()) {
            Ball* p = c->at(i - 1);
            Ball* x = c->at(i);
            at = x->getPosition();
            // The gap the laser left closes when its two sides match.
            if (p->type == x->type && x->pathPosition - p->pathPosition > ballRadius + 5) addToBallAttracted(t, x);
        }
        if (laserHits >= 1) {
            if (Sprite* word = SpriteFactory::LaserPraiseWord(laserHits)) {
                showPraiseWord(word, at);
                reorderChild(word, 25);
            }
        }
        disposeHitRecord(record);
    }
    laserHits = 0;
    // Cleared after the disposal, so neither the destructor nor the next laser hit disposes of the
    // same record again.
    laserHitRecord = nullptr;
}

void ArcadeGameLayer::laserSkill(PathFlagPoint* point, Ball*) {
    AudioManager::playBomb();
    BallArray* c = point ? chain(point->pathName) : nullptr;
    Ball* x = c ? c->at(point->index) : nullptr;
    if (!x) return;
    // Stored before the removal, because laserLeft may have no ball left from which to place its
    // word.
    laserHitPoint = x->getPosition();
    removeJumpBubble(point->pathName, x);
    laserHits += 1;
}

// ============================== lives ==============================

void ArcadeGameLayer::exitFinished(Node*) {
    unschedule(schedule_selector(MarblePlayCore::checkStar));
    // One loss costs one life, however often the end is seen.
    if (m_isLifeLost || m_isGameLost) return;
    // The count may drop to -1, and that value means the run is over: a stored 1 becomes 0 and
    // costs a life, a stored 0 becomes -1 and loses the game.
    const int lives = GameConfig::getPlayLive() - 1;
    GameConfig::setPlayLive(lives);
    log("playLive:%d", lives);
    if (lives < 0)
        m_isGameLost = true;
    else
        m_isLifeLost = true;
    m_isLevelCleared = false;
}
