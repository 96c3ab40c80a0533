#include "play/MarblePlayCore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "draw/CachedGroup.h"
#include "draw/DrawNode.h"
#include "labels/Label.h"
#include "particles/ParticleSystem.h"
#include "platform/FileUtils.h"
#include "services/AnimationFactory.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/GameConfig.h"
#include "services/GameUtils.h"
#include "services/IntersectionUtil.h"
#include "services/Layout.h"
#include "services/StatisticsData.h"
#include "services/U.h"
#include "model/PathFactory.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/AnimationCache.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"
#include "sprites/TextureCache.h"

using namespace fennel2d;

namespace {
const char* const PATH_ONE = "path1";
const char* const PATH_TWO = "path2";
const char* const LETTERS = "abcdefg";
const int EXIT_ACTION_TAG = 0x5e7;

float distance(const Vec2& a, const Vec2& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

Vec2 logical(const Ball* b) { return Vec2(b->mX, b->mY); }

bool isPathOne(const std::string& name) { return name == PATH_ONE; }

std::string letterName(const char* prefix, int type, const char* suffix) {
    if (type < 1 || type > 7) return "";
    return std::string(prefix) + LETTERS[type - 1] + suffix;
}

Animate* cachedAnimate(const std::string& name) {
    Animation* animation = AnimationCache::getInstance()->getAnimation(name);
    return animation ? Animate::create(animation) : nullptr;
}

// Top-left corner in design units to the centre of a node of that size.
Vec2 centreFromTopLeft(const Vec2& topLeft, const Size& size) {
    return Vec2(topLeft.x + static_cast<int>(size.width) / 2, topLeft.y - static_cast<int>(size.height) / 2);
}

Rect boxOf(Node* n) {
    const Size s = n->getContentSize();
    return Rect(n->getPositionX() - s.width / 2, n->getPositionY() - s.height / 2, s.width, s.height);
}

bool boxesMeet(const Rect& a, const Rect& b) {
    return a.origin.x <= b.origin.x + b.size.width && b.origin.x <= a.origin.x + a.size.width &&
           a.origin.y <= b.origin.y + b.size.height && b.origin.y <= a.origin.y + a.size.height;
}
}  // namespace

MarblePlayCore::MarblePlayCore() {
    ballRadius = Layout::BALL_RADIUS;
    spawnSpacing = Layout::BALL_RADIUS;
    // The shooter starts upright: its balls sit straight above and below it.
    shooterAngle = static_cast<float>(M_PI / 2);
    shotBalls = BallArray::create();
    shotBalls->retain();
}

MarblePlayCore::~MarblePlayCore() {
    auto releaseAll = [](std::map<std::string, BallArray*>& m) {
        for (auto& e : m)
            if (e.second) e.second->release();
        m.clear();
    };
    releaseAll(chainByPath);
    releaseAll(pushPairs);
    releaseAll(attractedBalls);
    if (shotBalls) shotBalls->release();
    if (pathManager) pathManager->release();
    if (bubbleProbabilities) bubbleProbabilities->release();
    if (skillProbabilities) skillProbabilities->release();
    if (statisticsData) statisticsData->release();
    if (playInfo) playInfo->release();
    if (pathBgManager) pathBgManager->release();
    for (PathFlagPoint* p : m_hitRecords) delete p;
    m_hitRecords.clear();
}

// ============================== set-up ==============================

void MarblePlayCore::initWithLevel(Level* lv) {
    ballBatchNode = AssetsHelper::getSBN();
    if (!ballBatchNode) {
        // Without the ball sheet nothing can be drawn or played.
        log("%s the ball sheet cannot be loaded", rules.logName);
        level = lv;
        return;
    }
    addChild(ballBatchNode, 18);
    particleBatchNode = ParticleBatchNode::createWithTexture(nullptr, rules.particleCapacity);
    addChild(particleBatchNode, rules.zParticles);

    schedule(schedule_selector(MarblePlayCore::ballRollIn), 0);

    level = lv;
    playInfo = PlayInfo::create();
    playInfo->retain();
    if (!level) {
        log("%s no level to play", rules.logName);
        unscheduleAllCallbacks();
        return;
    }
    startIndex = rules.startIndex;

    initMap(level);
    initPath(level->getPathId(), rules.reverseTracks ? level->getReverse() : 0);

    m_isLevelCleared = m_isGameLost = false;
    bubbleProbabilities = level->getBubbleProbability();
    if (bubbleProbabilities) bubbleProbabilities->retain();
    skillProbabilities = level->getSkillProbability();
    if (skillProbabilities) skillProbabilities->retain();
    setSpeedOne(level->getSpeed());
    setSpeedTwo(level->getSpeed());
    levelScore = level->getLevelScore();

    Path* one = path(PATH_ONE);
    Path* two = path(PATH_TWO);
    m_isPlayable = !level->getShooter().empty() && one && one->getPointCount() >= 2 * ballRadius &&
                   (!two || two->getPointCount() >= 2 * ballRadius) && level->getSpeed() > 0;

    initParticleEffect();
    if (!level->getShooter().empty()) initShooter(level);
    if (m_isPlayable) initBall();
    initFrameLayer();

    statisticsData = StatisticsData::make();
    statisticsData->retain();
    hudShootTips();
    hudTimeTips();

    if (!m_isPlayable) {
        // Nothing rolls and the shooter never fires (the roll-in never ends).
        log("%s level %d cannot be played", rules.logName, level->getId());
        unscheduleAllCallbacks();
        return;
    }
    scheduleTicks();
}

void MarblePlayCore::scheduleTicks() {
    schedule(schedule_selector(MarblePlayCore::runMapExitAnimation), 1.0f);
    schedule(schedule_selector(MarblePlayCore::attractPath), 0);
    schedule(schedule_selector(MarblePlayCore::cheackPushCollisionPath), 0);
    schedule(schedule_selector(MarblePlayCore::shootBall), 0);
    schedule(schedule_selector(MarblePlayCore::goBackSomeStepsPath), rules.recoilInterval);
    schedule(schedule_selector(MarblePlayCore::collision), 0);
    schedule(schedule_selector(MarblePlayCore::checkStar), 0);
    if (level && rules.hasLimits && level->getMaxTime() > 0)
        schedule(schedule_selector(MarblePlayCore::gameTiming), 1.0f);
}

void MarblePlayCore::initMap(Level* lv) {
    const auto& textures = lv->getTextures();
    for (const std::string& name : textures) {
        const std::string file = AssetsHelper::getGameFileName(name);
        if (!FileUtils::getInstance()->isFileExist(file)) continue;
        if (Sprite* map = Sprite::create(file)) {
            map->setPosition(Layout::HALF_WIDTH, Layout::HALF_HEIGHT);
            addChild(map, 1);
        }
    }
    if (textures.size() == 1) {
        mapIndex = mapIndexOfTextureName(textures[0]);
        m_isSingleImageMap = true;
    } else {
        m_isSingleImageMap = false;
    }
    if (rules.hasMapStars) starPoints = lv->getStarsPoint();

    for (MapNPC* npc : *lv->getMapNPC()) {
        npcCoverEnds.push_back(npc->getNpcUp());
        npcCoverStarts.push_back(npc->getNpcDown());
        Sprite* sprite = Sprite::createWithSpriteFrameName(npc->getName());
        if (!sprite) continue;
        sprite->setPosition(centreFromTopLeft(npc->getPosition(), sprite->getContentSize()));
        sprite->setRotation(static_cast<float>(npc->getAngle()));
        ballBatchNode->addChild(sprite, rules.zNpc);
    }
    for (MapWidget* widget : *lv->getMapWidget()) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(widget->getName());
        if (!sprite) continue;
        sprite->setPosition(centreFromTopLeft(widget->getPosition(), sprite->getContentSize()));
        sprite->setRotation(widget->getAngle());
        if (widget->getFlipX() == 1) sprite->setFlippedX(true);
        addChild(sprite, 17);
    }
}

void MarblePlayCore::initPath(const std::string& pathName, int reverse) {
    pathManager = PathFactory::create(pathName);
    if (reverse == 1) pathManager->reversePath();
    pathManager->retain();

    for (const char* name : {PATH_ONE, PATH_TWO}) {
        Path* track = path(name);
        if (!track || track->getPointCount() == 0) continue;
        const int count = track->getPointCount();
        const int entry = std::min(rules.startPointIndex, count - 1);
        const Vec2 start = track->get(entry)->position;
        if (isPathOne(name)) {
            startPointOne = start;
            rollInLength = static_cast<int>(static_cast<int>(count / Layout::BALL_DISTANCE) * rules.rollInFactor);
        } else {
            startPointTwo = start;
        }
        gapIndexByPath[name] = -1;
        rollStepByPath[name] = 1;

        if (Sprite* enter = Sprite::createWithSpriteFrameName("game_enter.png")) {
            PathPoint* at = track->get(std::min(rules.startIndex, count - 1));
            enter->setRotation(at->angle);
            enter->setPosition(at->position);
            addChild(enter, rules.zEntrance);
        }
        Sprite* exitSprite = SpriteHelper::createWithAnimation(AnimationFactory::createDieAnimation());
        if (exitSprite) {
            PathPoint* at = track->get(std::max(0, count - 10));
            exitSprite->setRotation(at->angle + 180);
            exitSprite->setPosition(at->position);
            addChild(exitSprite, 14, isPathOne(name) ? 1 : 2);
        }
        (isPathOne(name) ? exitSpriteOne : exitSpriteTwo) = exitSprite;
    }
    if (m_isSingleImageMap) initPathOnly(pathName);
}

void MarblePlayCore::initParticleEffect() {
    auto make = [this](const std::string& file) -> ParticleSystem* {
        ParticleSystem* p = ParticleSystem::create(file);
        if (!p) return nullptr;
        p->setPosition(100, 100);
        addChild(p, rules.zParticles);
        p->stopSystem();
        return p;
    };
    shootParticles[0] = make("effects/track_two.plist");
    if (shootParticles[0]) shootParticles[0]->setTexture(TextureCache::getInstance()->addImage("effects/spark.png"));
    for (int t = 1; t <= 7; ++t) shootParticles[t] = make(letterName("effects/track_", t, ".plist"));
    laserTrackParticle = make("effects/laser_track.plist");
    clearParticles[0] = make(rules.clearRingZero);
    for (int t = 1; t <= 7; ++t) clearParticles[t] = make(letterName("effects/exploding_ring_", t, ".plist"));

    Animation* (*explode[7])() = {AnimationFactory::createABubbleExplode, AnimationFactory::createBBubbleExplode,
                                  AnimationFactory::createCBubbleExplode, AnimationFactory::createDBubbleExplode,
                                  AnimationFactory::createEBubbleExplode, AnimationFactory::createFBubbleExplode,
                                  AnimationFactory::createGBubbleExplode};
    for (int t = 1; t <= 7; ++t) {
        if (Animation* a = explode[t - 1]()) AnimationCache::getInstance()->addAnimation(a, letterName("bubble_", t, "_explode"));
    }
    createAnimationCache(speedOne / 1000.0f);
}

void MarblePlayCore::createAnimationCache(float delay) {
    AnimationCache* cache = AnimationCache::getInstance();
    for (int t = 1; t <= 7; ++t) {
        if (Animation* a = AnimationFactory::createBallRotate(static_cast<BubbleTypes>(t), delay))
            cache->addAnimation(a, letterName("bubble_", t, "_rotation"));
        if (Animation* a = AnimationFactory::createBallReverseRotate(static_cast<BubbleTypes>(t), delay))
            cache->addAnimation(a, letterName("bubble_", t, "_reverse_rotation"));
    }
    if (Animation* a = AnimationFactory::createLaserAnimation()) cache->addAnimation(a, "laser_animation");
}

void MarblePlayCore::initShooter(Level* lv) {
    const std::vector<Vec2> positions = lv->getShooter();
    const Vec2 topLeft = positions.front();
    const auto& skins = lv->getShooterTextures();
    const bool fixedFrame = rules.shooterFrame != nullptr;
    std::string frame;
    if (fixedFrame) {
        frame = rules.shooterFrame;
    } else if (skins.empty()) {
        const int k = GameUtils::random(1, 4);
        char buffer[100];
        if (k == 1)
            std::snprintf(buffer, sizeof buffer, "shooter.png");
        else
            std::snprintf(buffer, sizeof buffer, "shooter%d.png", k);
        frame = buffer;
    } else {
        frame = skins.front();
    }
    shooterSprite = Sprite::createWithSpriteFrameName(frame);
    if (!shooterSprite) shooterSprite = Sprite::create();
    const Size size = shooterSprite->getContentSize();
    const Vec2 centre = centreFromTopLeft(topLeft, size);
    if (skins.empty() && !fixedFrame) {
        for (const Vec2& p : positions) {
            Sprite* marker = Sprite::createWithSpriteFrameName("shooter_bg.png");
            if (!marker) continue;
            marker->setScale(0.5f);
            marker->setPosition(centreFromTopLeft(p, size));
            addChild(marker, 17);
        }
    }
    shooterSprite->setPosition(centre);
    addChild(shooterSprite, 17);

    currentBall = shooterBall(false, centre.x, centre.y + Layout::BALL_DISTANCE);
    ballBatchNode->addChild(currentBall, rules.zChainBall);
    nextBall = shooterBall(true, centre.x, centre.y + Layout::NEXT_BALL_DISTANCE);
    ballBatchNode->addChild(nextBall, rules.zChainBall);
    nextBall->setScale(nextBallScale);
}

void MarblePlayCore::initBall() {
    for (const char* name : {PATH_ONE, PATH_TWO}) {
        Path* track = path(name);
        if (!track || track->getPointCount() == 0) continue;
        Ball* ball = entryBall(name, 0);
        BallArray* c = BallArray::create();
        c->retain();
        c->pushBack(ball);
        chainByPath[name] = c;
        ballBatchNode->addChild(ball, rules.zChainBall);
    }
}

void MarblePlayCore::initFrameLayer() {
    auto slot = [this](int x) {
        Sprite* s = Sprite::createWithSpriteFrameName("star_black.png");
        if (!s) return s;
        s->setPosition(static_cast<float>(x), static_cast<float>(Layout::SECOND_STAR_BLACK_Y));
        addChild(s, rules.zStarSlot);
        return s;
    };
    if (!rules.hasMapStars) return;
    starSlotOne = slot(Layout::FIRST_STAR_BLACK_X);
    starSlotTwo = slot(Layout::SECOND_STAR_BLACK_X);
    starSlotThree = slot(Layout::THIRD_STAR_BLACK_X);
}

void MarblePlayCore::setStatisticsData(StatisticsData* data) {
    if (data) data->retain();
    if (statisticsData) statisticsData->release();
    statisticsData = data;
}

void MarblePlayCore::saveStatisticsData() { GameConfig::setStatisticsData(getStatisticsData()); }

void MarblePlayCore::startBallRotateAnimation(Ball* ball) {
    if (!ball || ball->getSkill() >= 1 || ball->type < 1 || ball->type > 7) return;
    if (Animate* a = cachedAnimate(letterName("bubble_", ball->type, "_rotation")))
        ball->runAction(RepeatForever::create(a));
}

void MarblePlayCore::startBallReverseRotateAnimation(Ball* ball) {
    if (!ball || ball->getSkill() >= 1 || ball->type < 1 || ball->type > 7) return;
    if (Animate* a = cachedAnimate(letterName("bubble_", ball->type, "_reverse_rotation")))
        ball->runAction(RepeatForever::create(a));
}

void MarblePlayCore::registerGamePlayTiming() {
    if (level && rules.hasLimits && level->getMaxTime() > 0)
        schedule(schedule_selector(MarblePlayCore::gameTiming), 1.0f);
}

void MarblePlayCore::removeGamePlayTiming() { unschedule(schedule_selector(MarblePlayCore::gameTiming)); }

// ============================== helpers ==============================

Path* MarblePlayCore::path(const std::string& name) const {
    return pathManager ? pathManager->randomPath(name) : nullptr;
}

BallArray* MarblePlayCore::chain(const std::string& name) const {
    auto it = chainByPath.find(name);
    return it == chainByPath.end() ? nullptr : it->second;
}

int MarblePlayCore::totalBalls() const {
    int n = 0;
    for (const auto& e : chainByPath) n += e.second->count();
    return n;
}

BubbleTypes MarblePlayCore::drawColour() const {
    const int r = GameUtils::random(1, 100);
    if (bubbleProbabilities) {
        for (BubbleProbability* p : *bubbleProbabilities) {
            if (p->isInRange(r)) return p->getBubbleType() == 0 ? BUBBLE_A : p->getBubbleType();
        }
    }
    return BUBBLE_A;
}

Ball* MarblePlayCore::makeChainBall(const std::string& pathName) {
    const Vec2 start = isPathOne(pathName) ? startPointOne : startPointTwo;
    Ball* ball = Ball::randomBall(drawColour(), start.x, start.y);
    ball->setPathPosition(start, startIndex);
    return ball;
}

Ball* MarblePlayCore::entryBall(const std::string& pathName, int) { return makeChainBall(pathName); }

Ball* MarblePlayCore::shooterBall(bool, float x, float y) { return Ball::randomBall(drawColour(), x, y); }

Vec2 MarblePlayCore::frontPoint() const {
    const Vec2 c = shooterSprite ? shooterSprite->getPosition() : Vec2();
    return Vec2(c.x + Layout::BALL_DISTANCE * std::cos(shooterAngle), c.y + Layout::BALL_DISTANCE * std::sin(shooterAngle));
}

Vec2 MarblePlayCore::backPoint() const {
    const Vec2 c = shooterSprite ? shooterSprite->getPosition() : Vec2();
    return Vec2(c.x + Layout::NEXT_BALL_DISTANCE * std::cos(shooterAngle),
                c.y + Layout::NEXT_BALL_DISTANCE * std::sin(shooterAngle));
}

float MarblePlayCore::shooterRotation() const {
    return static_cast<float>(90.0 - static_cast<double>(shooterAngle) * 180.0 / M_PI);
}

void MarblePlayCore::placeBallOnTrack(Ball* ball, Path* track, int index) {
    PathPoint* p = track->get(index);
    ball->setPathPosition(p->position, index);
    ball->setRotation(p->angle);
}

bool MarblePlayCore::isCovered(const std::string& pathName, int index) const {
    if (!level) return false;
    RefArray<MapNPC>* npcs = level->getMapNPC();
    for (size_t j = 0; j < npcs->size() && j < npcCoverStarts.size(); ++j) {
        if (npcs->at(j)->getBeCoveredPathName() == pathName && npcCoverStarts[j] <= index && index <= npcCoverEnds[j])
            return true;
    }
    return false;
}

void MarblePlayCore::restartParticle(ParticleSystem* system, const Vec2& at) {
    if (!system) return;
    system->setPosition(at);
    system->resetSystem();
}

void MarblePlayCore::award(int points, const Vec2& position) {
    score += points;
    hudUpdateFrameLayer(position);
}

float MarblePlayCore::hudBarPercentage() const {
    return levelScore > 0 ? static_cast<float>(static_cast<double>(score) / levelScore * 100.0) : 0.0f;
}

Vec2 MarblePlayCore::hudScoreTarget() const {
    return Vec2(static_cast<float>(Layout::TOP_SCORE_X), Layout::TOP_LEVEL_Y);
}

int MarblePlayCore::jumpScore(int n) const {
    if (n <= 3) return 20 * n;
    if (n == 4) return 160;
    return 60 * n;
}

std::string MarblePlayCore::combLabel(int combo, int points) const {
    char buffer[100];
    std::snprintf(buffer, sizeof buffer, "Hit x%d +%u", combo, static_cast<unsigned>(points));
    return buffer;
}

void MarblePlayCore::disposeHitRecord(PathFlagPoint* point) {
    auto it = std::find(m_hitRecords.begin(), m_hitRecords.end(), point);
    if (it == m_hitRecords.end()) return;
    m_hitRecords.erase(it);
    delete point;
}

// ============================== chain motion ==============================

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

void MarblePlayCore::ballRollIn(float) {
    bool ended = false;
    std::vector<std::string> started;
    for (auto& entry : chainByPath) {
        const std::string& name = entry.first;
        BallArray* c = entry.second;
        Path* track = path(name);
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
    for (auto& entry : chainByPath) {
        if (std::find(started.begin(), started.end(), entry.first) == started.end()) startSagaRollDriver(entry.first);
    }
}

void MarblePlayCore::startSagaRollDriver(const std::string& pathName) {
    if (!path(pathName) || !chain(pathName)) return;
    unscheduleDriver(pathName);
    driverTick(pathName);
    scheduleDriver(pathName, (isPathOne(pathName) ? speedOne : speedTwo) / 1000.0f);
}

void MarblePlayCore::stopSagaRollDriver(const std::string& pathName) { unscheduleDriver(pathName); }

void MarblePlayCore::ballRollDriverPathOne(float) { driverTick(PATH_ONE); }
void MarblePlayCore::ballRollDriverPathTwo(float) { driverTick(PATH_TWO); }

void MarblePlayCore::driverTick(const std::string& pathName) {
    BallArray* c = chain(pathName);
    Path* track = path(pathName);
    if (!c || !track) return;
    if (totalBalls() == 0 && score >= levelScore && !isExitClosed) {
        unscheduleDriver(pathName);
        m_isLevelCleared = true;
        unschedule(schedule_selector(MarblePlayCore::checkStar));
        return;
    }
    const int s = rollStepByPath[pathName];
    const bool held = score >= levelScore || s < 1;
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
        if (ahead->pathPosition - here->pathPosition > ballRadius) {
            for (int j = i + 1; j < c->count(); ++j) c->at(j)->stopAllActions();
            break;
        }
        const int target = here->pathPosition + ballRadius;
        if (target >= 0 && target < length) ahead->setPathPosition(track->get(target)->position, target);
        group.push_back(ahead);
    }
    for (Ball* b : group) {
        const int to = b->pathPosition + n;
        if (to >= length) continue;
        const Vec2 at = to >= 0 ? track->get(to)->position : b->getPosition();
        b->increasePathPosition(at, n);
        if (b->getNumberOfRunningActions() == 0 && !m_isBackSkill && !m_isStopSkill) startBallRotateAnimation(b);
        if (to >= 0) b->setRotation(track->get(to)->angle);
    }
    if (!c->empty() && c->back()->pathPosition >= length - ballRadius - 1 && !m_isRollOut) {
        m_isRollOut = true;
        unscheduleDriver(pathName);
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
    startSagaRollDriver(PATH_ONE);
    m_isStopSkill = false;
}
void MarblePlayCore::restorePathTwoSpeed(float) {
    startSagaRollDriver(PATH_TWO);
    m_isStopSkill = false;
}
void MarblePlayCore::recoverPathOneSpeed(float) {
    startSagaRollDriver(PATH_ONE);
    m_isSlowSkill = false;
}
void MarblePlayCore::recoverPathTwoSpeed(float) {
    startSagaRollDriver(PATH_TWO);
    m_isSlowSkill = false;
}

void MarblePlayCore::adjustFastMode() {
    BallArray* c = chain(PATH_ONE);
    if (!c) return;
    if (c->count() <= rules.fastEnterBalls && !m_isFastMode && !isRollIn && !m_isGameLost && !m_isLevelCleared &&
        !isExitClosed && score < levelScore && !m_isStopSkill) {
        unscheduleDriver(PATH_ONE);
        driverTick(PATH_ONE);
        scheduleDriver(PATH_ONE, 1.0f / 90);
        if (rules.logFastSpeed) log("speed:%f", 1.0 / 90);
        m_isFastMode = true;
    }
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
        if (distanceToExit < 8 * ballRadius && !open) {
            if (exitSprite) {
                Animation* dying = AnimationFactory::createDyingAnimation();
                if (dying)
                    exitSprite->runAction(Sequence::create(
                        Animate::create(dying), CallFuncN::create([this](Node* n) { spriteExitOpen(n); })));
                else
                    exitSprite->setSpriteFrame("die_011.png");
            }
            open = true;
        } else if (distanceToExit >= 8 * ballRadius && open) {
            if (exitSprite) {
                exitSprite->stopAllActions();
                exitSprite->setSpriteFrame("die_001.png");
            }
            open = false;
        }
    }
}

void MarblePlayCore::spriteExitOpen(Node* node) {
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
    for (auto it = balls.rbegin(); it != balls.rend(); ++it) {
        Ball* b = *it;
        const int to = b->pathPosition + step;
        if (b->pathPosition > length - ballRadius || to >= length) {
            gone.push_back(b);
            continue;
        }
        b->increasePathPosition(to >= 0 ? track->get(to)->position : b->getPosition(), step);
    }
    removeSpriteArray(gone);
    for (Ball* b : gone) c->remove(b);
}

void MarblePlayCore::PathOneRollOut(float) { rollOut(PATH_ONE, Layout::ROLL_OUT_SPEED); }
void MarblePlayCore::PathTwoRollOut(float) { rollOut(PATH_TWO, 10); }

// ============================== gap closing ==============================

void MarblePlayCore::addToBallAttracted(const std::string& pathName, Ball* ball) {
    BallArray*& list = attractedBalls[pathName];
    if (!list) {
        list = BallArray::create();
        list->retain();
    }
    if (ball) list->pushBack(ball);
}

void MarblePlayCore::attractPath(float) {
    for (auto& entry : attractedBalls) {
        const std::string name = entry.first;
        BallArray* list = entry.second;
        BallArray* c = chain(name);
        if (!list || !c) continue;
        if (list->empty()) {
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
                if (p->type != x->type) {
                    leaving.push_back(x);
                    continue;
                }
                const int step = std::min(x->pathPosition - p->pathPosition - ballRadius, 5);
                pushBallFromPath(name, i, -step);
                gapIndexByPath[name] = i;
                if (x->pathPosition - p->pathPosition <= ballRadius) {
                    AudioManager::playCollision();
                    leaving.push_back(x);
                    clearCheack(name, i - 1, true);
                }
            } else if (i == 0 && c->count() > 1) {
                leaving.push_back(x);
                if (c->at(0)->type == c->at(1)->type) clearCheack(name, 0, true);
            } else {
                leaving.push_back(x);
            }
        }
        for (Ball* b : leaving) list->remove(b);
        if (list->empty() && gapIndexByPath[name] >= 1 && !(backStepCounter > 0)) backStepCounter = 40;
    }
}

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
    removeSpriteArray(gone);
    for (Ball* b : gone) c->remove(b);
}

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
            if (b->getLocalZOrder() != z) ballBatchNode->reorderChild(b, z);
        }
    }
}

// ============================== shooter ==============================

Ball* MarblePlayCore::randomBall(float x, float y) {
    rebuildColours();
    BubbleTypes colour = BUBBLE_A;
    if (!coloursOnPath.empty()) {
        const int k = GameUtils::random(0, static_cast<int>(coloursOnPath.size()) - 1);
        colour = static_cast<BubbleTypes>(*std::next(coloursOnPath.begin(), k));
    }
    const int r = GameUtils::random(1, 100);
    if (!m_hasSkillBall && skillProbabilities && !skillProbabilities->empty()) {
        for (SkillProbability* p : *skillProbabilities) {
            if (!p->isInRange(r)) continue;
            if (p->getSkill() != SKILL_NONE) return Ball::randomSkillBall(p->getSkill(), colour, x, y);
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
            if (b->getSkill() >= 1) m_hasSkillBall = true;
        }
    }
}

void MarblePlayCore::rotateShooter(float x, float y) {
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
    if (m_isLevelCleared || m_isGameLost || isRollIn || isExitClosed || m_isShooting || m_isLaserShowing ||
        !currentBall || !shooterSprite)
        return;
    m_isShotClearing = false;
    linkCount = 0;
    clearedThisShot = 0;
    arrowHits = 0;
    AudioManager::playShoot();
    m_isShooting = true;
    rotateShooter(x, y);
    m_isReloading = true;

    Ball* fired = currentBall;
    fired->retain();
    if (fired->type != BUBBLE_LASER) shotBalls->pushBack(fired);
    const Vec2 c = shooterSprite->getPosition();
    fired->setRadian(std::atan2(y - c.y, x - c.x));
    shooterAngle = fired->radian;
    const Vec2 f = frontPoint();
    fired->setPosition(f);
    fired->setMXY(f.x, f.y);

    if (fired->type >= 1 && fired->type <= 7) {
        restartParticle(shootParticles[fired->type], fired->getPosition());
    } else if (fired->type == BUBBLE_LASER) {
        fired->setVisible(false);
        Sprite* beam = Sprite::createWithSpriteFrameName("dian_001.png");
        if (!beam) beam = Sprite::create();
        beam->setPosition(fired->getPosition());
        beam->setAnchorPoint(Vec2(0.5f, 0));
        beam->setRotation(shooterSprite->getRotation());
        addChild(beam, rules.zLaserWord);
        showLaser(beam);
        Animation* laser = AnimationCache::getInstance()->getAnimation("laser_animation");
        auto finish = CallFuncN::create([this](Node* n) { removeLaserFinish(n); });
        if (laser)
            beam->runAction(Sequence::create(Repeat::create(Animate::create(laser), 3), finish));
        else
            beam->runAction(Sequence::create(DelayTime::create(0.3f), finish));
        m_isLaserShowing = true;
        // Nothing shows or reads the spent laser ball again.
        fired->removeFromParentAndCleanup(true);
    } else if (fired->type != BUBBLE_ARROW) {
        restartParticle(shootParticles[0], fired->getPosition());
    }

    if (fired->type == BUBBLE_ARROW) {
        m_isShotClearing = true;
        if (--arrowShotsLeft <= 0) m_isArrowMode = false;
    } else {
        arrowShotsLeft = 3;
    }
    m_isLaserPending = false;
    shooterAngle = fired->radian;
    m_hasSkillBall = (nextBall && nextBall->getSkill() >= 1) || fired->getSkill() >= 1;
    currentBall = nullptr;
    fired->release();
    if (statisticsData) statisticsData->shootBubbleCount += 1;
    shooterSprite->setRotation(shooterRotation());
    shootingAction(nullptr);
}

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
    runAction(Sequence::create(DelayTime::create(rules.shotLock), CallFuncN::create([this](Node* n) { shootedAction(n); })));
    m_isReloading = false;
    if (rules.hasLimits && level && level->getMaxShoots() >= 1) {
        playInfo->setPlayShoots(playInfo->getPlayShoots() + 1);
        hudShootTips();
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
    const Vec2 p = currentBall->getPosition();
    const Vec2 q = nextBall->getPosition();
    currentBall->setLazyPosition(q);
    currentBall->runAction(MoveTo::create(0.1f, q));
    nextBall->setLazyPosition(p);
    nextBall->runAction(Sequence::create(MoveTo::create(0.1f, p), CallFunc::create([this] { switchBubbleCallback(); })));
    AudioManager::playButton();
}

void MarblePlayCore::switchBubbleCallback() { m_isSwapping = false; }

bool MarblePlayCore::isClickShooterBottom(int x, int y) {
    if (!shooterSprite) return false;
    const Size s = shooterSprite->getContentSize();
    const Vec2 p = shooterSprite->getPosition();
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
        const float left = p.x + 25, bottom = p.y - s.height + 25;
        if (x < left || x > left + s.width - 50 || y < bottom || y > bottom + s.height - 50) continue;
        const Vec2 centre(p.x + s.width / 2, p.y - s.height / 2);
        if (distance(centre, shooterSprite->getPosition()) > 20) changeShooterPosition(centre.x, centre.y);
        return;
    }
}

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

void MarblePlayCore::showLaser(Sprite* beam) {
    for (auto& entry : chainByPath) {
        const std::string name = entry.first;
        BallArray* c = entry.second;
        stopAllBallActions(name);
        std::vector<Ball*> hits;
        for (Ball* b : *c)
            if (IntersectionUtil::IsNodeOverlapsToNode(beam, b)) hits.push_back(b);
        if (hits.empty()) continue;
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
            award(20 * static_cast<int>(hits.size()), Vec2((a.x + z.x) / 2, (a.y + z.y) / 2));
        }
        if (c->count() >= 2) {
            for (int i = 0; i + 1 < c->count(); ++i) {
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
    m_isLaserShowing = false;
}

// ============================== flight and insertion ==============================

void MarblePlayCore::shootBall(float dt) {
    if (shotBalls->empty()) {
        if (!coloursOnPath.empty() && !m_isGameLost && !isExitClosed && !isRollIn && currentBall &&
            currentBall->type != BUBBLE_LASER && !coloursOnPath.count(currentBall->type)) {
            const int k = GameUtils::random(0, static_cast<int>(coloursOnPath.size()) - 1);
            const auto colour = static_cast<BubbleTypes>(*std::next(coloursOnPath.begin(), k));
            const Vec2 f = frontPoint();
            const float rotation = currentBall->getRotation();
            currentBall->removeFromParentAndCleanup(true);
            currentBall = Ball::randomBall(colour, f.x, f.y);
            currentBall->setRadian(shooterAngle);
            currentBall->setRotation(rotation);
            ballBatchNode->addChild(currentBall, 18);
        }
    } else {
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
            if (consumed) break;
            PathFlagPoint* hit = cheackcollision(b);
            if (b->type == BUBBLE_ARROW) {
                if (!hit) {
                    b->updateShootBall(dt);
                    continue;
                }
                arrowSkill(hit, b);
                disposeHitRecord(hit);
                const std::vector<Ball*> all = shotBalls->items();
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
        if (starField(k) && now - starTime(k) >= 10) breakStar(k);
    }
}

void MarblePlayCore::insertShot(Ball* b, PathFlagPoint* hit) {
    BallArray* c = chain(hit->pathName);
    Ball* x = c->at(hit->index);
    b->moveBall(static_cast<int>(distance(logical(x), logical(b))));
    int side = 1;
    Path* track = path(hit->pathName);
    const int p = x->pathPosition, n = track->getPointCount();
    if (0 < p - ballRadius && p - ballRadius < n && 0 < p + ballRadius && p + ballRadius < n) {
        const float d1 = distance(logical(b), track->get(p - ballRadius)->position);
        const float d2 = distance(logical(b), track->get(p + ballRadius)->position);
        side = d2 < d1 ? 1 : 2;
    }
    insertBall(b, hit, side);
    if (ParticleSystem* trail = shootParticles[colourSlot(b->type)]) trail->stopSystem();
}

PathFlagPoint* MarblePlayCore::cheackcollision(Ball* ball) {
    const bool hasNpc = level && !level->getMapNPC()->empty();
    for (auto& entry : chainByPath) {
        BallArray* c = entry.second;
        for (int i = 0; i < c->count(); ++i) {
            Ball* x = c->at(i);
            if (x->pathPosition < ballRadius / 2 || distance(logical(x), logical(ball)) >= 2.0f * ballRadius) continue;
            auto* record = new PathFlagPoint();
            record->index = i;
            record->pathName = entry.first;
            const int t = getInsertBallPosition(ball, record);
            if (hasNpc && isCovered(entry.first, t)) {
                delete record;
                continue;
            }
            m_hitRecords.push_back(record);
            return record;
        }
    }
    return nullptr;
}

int MarblePlayCore::getInsertBallPosition(Ball* ball, PathFlagPoint* point) {
    BallArray* c = chain(point->pathName);
    Path* track = path(point->pathName);
    Ball* x = c->at(point->index);
    const int p = x->pathPosition, n = track->getPointCount();
    int result;
    if (0 < p - ballRadius && p - ballRadius < n && 0 < p + ballRadius && p + ballRadius < n &&
        !(distance(logical(ball), track->get(p - ballRadius)->position) >
          distance(logical(ball), track->get(p + ballRadius)->position))) {
        Ball* behind = c->at(point->index - 1);
        if (behind && p - behind->pathPosition < 2 * ballRadius)
            result = behind->pathPosition + ballRadius;
        else
            result = p - ballRadius + (point->index == 0 ? 10 : 0);
    } else {
        result = p + ballRadius;
    }
    if (result < 0) result = 3;
    if (result >= n) result = n - 2;
    return result;
}

void MarblePlayCore::insertBall(Ball* ball, PathFlagPoint* point, int side) {
    AudioManager::playCollision();
    BallArray*& pair = pushPairs[point->pathName];
    if (pair) pair->release();
    pair = BallArray::create();
    pair->retain();
    BallArray* c = chain(point->pathName);
    Path* track = path(point->pathName);
    const int a = point->index;
    Ball* x = c->at(a);
    const int p = x->pathPosition;
    int target;
    if (side == 1) {
        target = p + ballRadius;
        Ball* ahead = c->at(a + 1);
        if (ahead && ahead->pathPosition - p < 2 * ballRadius) {
            pair->pushBack(ball);
            pair->pushBack(ahead);
        }
    } else if (a == 0) {
        target = p - ballRadius + 10;
    } else {
        Ball* behind = c->at(a - 1);
        if (behind && p - behind->pathPosition < 2 * ballRadius) {
            target = behind->pathPosition + ballRadius;
            pair->pushBack(ball);
            pair->pushBack(x);
        } else {
            target = p - ballRadius;
        }
    }
    const int n = track->getPointCount();
    if (target < 0) target = 3;
    if (target >= n) target = n - 2;
    point->position = target;
    ball->flagPoint = point;
    ball->runAction(Sequence::create(MoveTo::create(rules.insertSlide, track->get(target)->position),
                                     CallFuncN::create([this](Node* n) { motionFinished(static_cast<Ball*>(n)); })));
}

void MarblePlayCore::motionFinished(Ball* ball) {
    PathFlagPoint* record = ball->flagPoint;
    if (!record) return;
    ball->flagPoint = nullptr;
    const std::string name = record->pathName;
    const int position = record->position;
    disposeHitRecord(record);
    BallArray* c = chain(name);
    Path* track = path(name);
    if (!c || !track) return;
    addToBallAttracted(name, nullptr);
    int k = 0;
    while (k < c->count() && c->at(k)->pathPosition <= position) ++k;
    if (BallArray* pair = pushPairs[name]) pair->clear();
    placeBallOnTrack(ball, track, position);
    c->insert(k, ball);
    if (k == 0) {
        addToBallAttracted(name, ball);
        return;
    }
    Ball* p = c->at(k - 1);
    Ball* q = c->at(k + 1);
    if (p->type == ball->type && ball->pathPosition - p->pathPosition > ballRadius + 5)
        addToBallAttracted(name, ball);
    else if (q && q->type == ball->type && q->pathPosition - ball->pathPosition > ballRadius + 5)
        addToBallAttracted(name, q);
    if (attractedBalls[name]->empty()) clearCheack(name, k, true);
}

void MarblePlayCore::removeSpriteArray(const std::vector<Ball*>& balls) {
    for (Ball* b : balls) {
        if (b->getParent() == ballBatchNode) ballBatchNode->removeChild(b, true);
    }
}

// ============================== matching ==============================

int MarblePlayCore::clearCheack(const std::string& pathName, int index, bool fire) {
    BallArray* c = chain(pathName);
    if (!c || !c->at(index)) return 0;
    std::vector<Ball*> run{c->at(index)};
    const int colour = c->at(index)->type;
    for (int i = index + 1; c->at(i) && c->at(i)->type == colour; ++i) run.push_back(c->at(i));
    int i = index - 1;
    for (; c->at(i) && c->at(i)->type == colour; --i) {
        run.push_back(c->at(i));
        if (i == 0 && rules.linkResetAtTail) linkCount = 0;
    }
    const int start = i + 1;
    const int n = static_cast<int>(run.size());
    if (n >= 3 && fire) {
        clearBall(pathName, start, run);
        m_isShotClearing = true;
    } else {
        if (Sprite* word = SpriteFactory::productPraiseWord(clearedThisShot)) showPraiseWord(word, c->at(index)->getPosition());
        if (!comboSurvivesMiss()) combCount = 0;
    }
    return n;
}

void MarblePlayCore::clearBall(const std::string& pathName, int start, const std::vector<Ball*>& run) {
    BallArray* c = chain(pathName);
    Path* track = path(pathName);
    if (!c || !track || run.empty()) return;
    // The run leaves the chain below; keep its balls alive until the end.
    BallArray* keep = BallArray::create();
    for (Ball* b : run) keep->pushBack(b);
    Ball* x0 = c->at(start) ? c->at(start) : run.front();
    keep->pushBack(x0);
    const Vec2 x0Pos = x0->getPosition();
    const int x0Type = x0->type;
    const int n = static_cast<int>(run.size());
    for (Ball* b : run) b->stopAllActions();
    Vec2 m;
    int sumX = 0, sumY = 0;
    for (int i = 0; i < n; ++i) {
        Ball* b = run[static_cast<size_t>(i)];
        if (i == n / 2) m = b->getPosition();
        if (i == n - 1) showScore(jumpScore(n), m);
        const bool inChain = c->contains(b);
        removeJumpBubble(pathName, b);
        if (inChain) {
            if (isPathOne(pathName)) {
                lastClearIndexOne = b->pathPosition;
                restLengthOne = track->getPointCount() - b->pathPosition;
            } else {
                lastClearIndexTwo = b->pathPosition;
                restLengthTwo = track->getPointCount() - b->pathPosition;
            }
        }
        sumX = static_cast<int>(sumX + b->mX);
        sumY = static_cast<int>(sumY + b->mY);
    }
    restartParticle(clearParticles[colourSlot(x0Type)], Vec2(static_cast<float>(sumX / n), static_cast<float>(sumY / n)));

    if (linkCount >= 1 && !m_isBombClear) {
        switch (linkCount) {
            case 1: AudioManager::playComb1(); break;
            case 2: AudioManager::playComb2(); break;
            case 3: AudioManager::playComb3(); break;
            default: AudioManager::playComb4(); break;
        }
        const int l = linkScore(linkCount);
        showLinkScore(l, x0Pos);
        award(l, m);
    }
    combCount += 1;
    if (combCount >= rules.comboFrom) {
        const int c2 = combCount - (rules.comboFrom - 1);
        if (statisticsData) {
            statisticsData->setBestCombCount(c2);
            statisticsData->combTimes += 1;
        }
        const int k = combScore(c2);
        showCombScore(k, Vec2(x0Pos.x, x0Pos.y - 50));
        award(k, Vec2(m.x, m.y - 70));
    }
    if (!m_isBombClear) {
        linkCount += 1;
        if (statisticsData) {
            statisticsData->setBestLinkCount(linkCount);
            statisticsData->linkTimes += 1;
        }
    }
    clearedThisShot += n;
    if (statisticsData) statisticsData->clearBubbleCount += n;

    Ball* p = c->at(start - 1);
    Ball* q = c->at(start);
    if (!c->empty() && start >= 1 && c->count() > start && p && q && p->type == q->type) {
        addToBallAttracted(pathName, q);
    } else if (!m_isLaserShowing) {
        if (Sprite* word = SpriteFactory::productPraiseWord(clearedThisShot)) showPraiseWord(word, x0Pos);
    }
    if (!hasBombBall(run) && linkCount <= 1) {
        if (m_isBombClear)
            AudioManager::playBomb();
        else
            AudioManager::playComb0();
    }
    m_isBombClear = false;

    if (hasStopBall(run)) stopSkill(pathName);
    if (hasBackBall(run)) backSkill(pathName);
    if (hasBombBall(run)) bombSkill(pathName, x0Pos, start);
    if (hasSlowlyBall(run)) slowSkill(pathName);
    if (hasLaserBall(run)) m_isLaserPending = true;
    if (rules.hasArrowSkill && hasArrowBall(run)) m_isArrowMode = true;
    if (hasColorBall(run)) m_isColorSkill = true;
}

void MarblePlayCore::removeJumpBubble(const std::string& pathName, Ball* ball) {
    if (ball->type >= 1 && ball->type <= 7 && ball->getParent() == ballBatchNode) {
        if (rules.zExplode >= 0) ballBatchNode->reorderChild(ball, rules.zExplode);
        auto done = CallFuncN::create([this](Node* n) { deleJumpFinsihed(n); });
        if (Animate* a = cachedAnimate(letterName("bubble_", ball->type, "_explode")))
            ball->runAction(Sequence::create(a, done));
        else
            ball->runAction(Sequence::create(DelayTime::create(0), done));
    }
    if (BallArray* c = chain(pathName)) c->remove(ball);
}

void MarblePlayCore::removeLaserArray(const std::vector<Ball*>& hits) {
    for (Ball* b : hits) {
        auto done = CallFuncN::create([this](Node* n) { deleJumpFinsihed(n); });
        Animate* a = cachedAnimate(letterName("bubble_", b->type, "_explode"));
        // A ball without an explosion of its own still leaves the screen.
        b->runAction(a ? Sequence::create(a, done) : Sequence::create(DelayTime::create(0), done));
    }
}

void MarblePlayCore::deleJumpFinsihed(Node* node) {
    node->stopAllActions();
    if (node->getParent() == ballBatchNode) ballBatchNode->removeChild(node, true);
}

void MarblePlayCore::showScore(int points, const Vec2& position) {
    char text[100];
    std::snprintf(text, sizeof text, "+%u", static_cast<unsigned>(points));
    Label* label = Label::createWithBMFont(AssetsHelper::FONT_DEFAULT, text);
    if (!label) {
        // Without the font the points still count.
        award(points, position);
        return;
    }
    label->setPosition(position);
    addChild(label, rules.zScorePopup);
    newShowWord(label);
}

void MarblePlayCore::newShowWord(Label* label) {
    const Vec2 target = hudScoreTarget();
    const float t = distance(label->getPosition(), target) / Layout::SCORE_VELOCITY;
    label->runAction(Sequence::create(EaseIn::create(MoveTo::create(t, target), 2.5f),
                                      CallFuncN::create([this](Node* n) { spmFinishedByNewShowWord(n); })));
    label->runAction(ScaleTo::create(t, 0.8f));
}

void MarblePlayCore::spmFinishedByNewShowWord(Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    if (!label) return;
    const std::string text = label->getString();
    const int value = text.size() > 1 ? std::atoi(text.c_str() + 1) : 0;
    award(value, label->getPosition());
    label->removeFromParentAndCleanup(true);
}

const std::string& MarblePlayCore::wordFont() const {
    return rules.wordsInDefaultFont ? AssetsHelper::FONT_DEFAULT : AssetsHelper::FONT_COMB;
}

void MarblePlayCore::showLinkScore(int points, const Vec2& position) {
    char text[100];
    std::snprintf(text, sizeof text, "Link x%d +%u", linkCount, static_cast<unsigned>(points));
    if (Label* label = Label::createWithBMFont(wordFont(), text)) {
        label->setScale(rules.wordScale);
        label->setPosition(position);
        addChild(label, rules.zWord);
        showWord(label);
    }
}

void MarblePlayCore::showCombScore(int points, const Vec2& position) {
    const std::string text = combLabel(combCount - (rules.comboFrom - 1), points);
    if (Label* label = Label::createWithBMFont(wordFont(), text)) {
        label->setScale(rules.wordScale);
        label->setPosition(position);
        addChild(label, rules.zWord);
        showWord(label);
    }
}

void MarblePlayCore::showWord(Node* label) {
    label->runAction(Sequence::create(FadeIn::create(0.2f), FadeOut::create(2.0f),
                                      CallFuncN::create([this](Node* n) { spmFinishedByShowWord(n); })));
    label->runAction(Sequence::create(ScaleBy::create(0.2f, 0.8f), ScaleBy::create(0.2f, 1.0f / 0.8f)));
    const Vec2 p = label->getPosition();
    label->runAction(MoveTo::create(2.0f, Vec2(p.x, p.y + 70)));
}

void MarblePlayCore::spmFinishedByShowWord(Node* label) { label->removeFromParentAndCleanup(true); }

void MarblePlayCore::showPraiseWord(Sprite* sprite, const Vec2& position) {
    sprite->setPosition(position);
    addChild(sprite, rules.zPraise);
    sprite->runAction(Sequence::create(FadeIn::create(0.4f), FadeOut::create(1.6f),
                                       CallFuncN::create([this](Node* n) { spmFinishedByShowPraiseWord(n); })));
    sprite->runAction(Sequence::create(ScaleBy::create(0.4f, 1.5f), ScaleBy::create(0.4f, 1.0f / 1.5f)));
    sprite->runAction(MoveTo::create(2.0f, Vec2(position.x, position.y + 35)));
}

void MarblePlayCore::spmFinishedByShowPraiseWord(Node* sprite) { sprite->removeFromParentAndCleanup(true); }

void MarblePlayCore::showLaserScore(Sprite* word, int hits) {
    const int s = 20 * hits;
    char text[100];
    std::snprintf(text, sizeof text, "+%u", static_cast<unsigned>(s));
    if (Label* label = Label::createWithBMFont(AssetsHelper::FONT_COMB, text)) {
        const Size size = word->getContentSize();
        label->setPosition(size.width * 0.5f, -size.height * 0.5f);
        word->addChild(label, rules.zLaserScore);
    }
    word->runAction(Sequence::create(FadeIn::create(0.4f), FadeOut::create(1.6f),
                                     CallFuncN::create([this](Node* n) { spmFinishedByShowLaserScore(n); })));
    word->runAction(Sequence::create(ScaleBy::create(0.4f, 1.5f), ScaleBy::create(0.4f, 1.0f / 1.5f)));
    const Vec2 p = word->getPosition();
    word->runAction(MoveTo::create(2.0f, Vec2(p.x, p.y + 35)));
    award(s, p);
}

void MarblePlayCore::spmFinishedByShowLaserScore(Node* word) { word->removeFromParentAndCleanup(true); }

Label* MarblePlayCore::showScoreDelay(int points, const Vec2& position, float delay) {
    char text[100];
    std::snprintf(text, sizeof text, "+%u", static_cast<unsigned>(points));
    Label* label = Label::createWithBMFont(AssetsHelper::FONT_SCORE, text);
    if (!label) {
        runAction(Sequence::create(DelayTime::create(delay + 1.0f),
                                   CallFunc::create([this, points, position] { award(points, position); })));
        return nullptr;
    }
    label->setVisible(false);
    label->setPosition(position);
    addChild(label, rules.zScorePopup);
    showWordDelay(label, delay);
    return label;
}

void MarblePlayCore::showWordDelay(Label* label, float delay) {
    label->runAction(Sequence::create(DelayTime::create(delay), CallFuncN::create([this](Node* n) { spriteVisible(n); })));
    label->runAction(Sequence::create(DelayTime::create(delay), FadeIn::create(0.2f), FadeOut::create(0.8f),
                                      CallFuncN::create([this](Node* n) { spmFinishedByShowWordDelay(n); })));
    label->runAction(Sequence::create(DelayTime::create(delay), ScaleBy::create(0.4f, 1.5f),
                                      ScaleBy::create(0.4f, 1.0f / 1.5f)));
}

void MarblePlayCore::spriteVisible(Node* label) {
    label->setVisible(true);
    AudioManager::playBomb();
    if (ParticleSystem* p = ParticleSystem::create("effects/run_exit.plist")) {
        p->setPosition(label->getPosition());
        p->setAutoRemoveOnFinish(true);
        if (!particleBatchNode->getTexture()) particleBatchNode->setTexture(p->getTexture());
        particleBatchNode->addChild(p, rules.zParticles);
    }
}

void MarblePlayCore::spmFinishedByShowWordDelay(Node* node) { spmFinishedByNewShowWord(node); }

// ============================== skills ==============================

namespace {
bool hasSkill(const std::vector<Ball*>& run, BubbleSkills skill) {
    for (Ball* b : run)
        if (b->getSkill() == skill) return true;
    return false;
}
}  // namespace

bool MarblePlayCore::hasBackBall(const std::vector<Ball*>& run) {
    if (!hasSkill(run, SKILL_BACK)) return false;
    m_isBackSkill = true;
    return true;
}
bool MarblePlayCore::hasBombBall(const std::vector<Ball*>& run) {
    if (!hasSkill(run, SKILL_BOMB)) return false;
    m_isBombClear = true;
    return true;
}
bool MarblePlayCore::hasStopBall(const std::vector<Ball*>& run) const { return hasSkill(run, SKILL_STOP); }
bool MarblePlayCore::hasSlowlyBall(const std::vector<Ball*>& run) const { return hasSkill(run, SKILL_SLOW); }
bool MarblePlayCore::hasLaserBall(const std::vector<Ball*>& run) const { return hasSkill(run, SKILL_LASER); }
bool MarblePlayCore::hasColorBall(const std::vector<Ball*>& run) const { return hasSkill(run, SKILL_COLOR); }
bool MarblePlayCore::hasArrowBall(const std::vector<Ball*>& run) const { return hasSkill(run, SKILL_ARROW); }

void MarblePlayCore::stopSkill(const std::string& pathName) {
    if (m_isLevelCleared) return;
    m_isStopSkill = true;
    const std::string name = isPathOne(pathName) ? PATH_ONE : PATH_TWO;
    unscheduleDriver(name);
    scheduleOnce(isPathOne(name) ? schedule_selector(MarblePlayCore::restorePathOneSpeed)
                                 : schedule_selector(MarblePlayCore::restorePathTwoSpeed),
                 6.0f);
    stopAllBallActions(name);
}

void MarblePlayCore::slowSkill(const std::string& pathName) {
    if (m_isLevelCleared) return;
    AudioManager::playPropStop();
    m_isSlowSkill = true;
    const std::string name = isPathOne(pathName) ? PATH_ONE : PATH_TWO;
    const int speed = isPathOne(name) ? speedOne : speedTwo;
    unscheduleDriver(name);
    driverTick(name);
    scheduleDriver(name, static_cast<float>(2 * speed) / 1000.0f);
    scheduleOnce(isPathOne(name) ? schedule_selector(MarblePlayCore::recoverPathOneSpeed)
                                 : schedule_selector(MarblePlayCore::recoverPathTwoSpeed),
                 6.0f);
}

void MarblePlayCore::backSkill(const std::string& pathName) {
    AudioManager::playPropBack();
    const std::string name = isPathOne(pathName) ? PATH_ONE : PATH_TWO;
    stopAllBallActions(name);
    if (isPathOne(name)) {
        backSkillStepsOne = 200;
        schedule(schedule_selector(MarblePlayCore::backSkillPathOne), 0);
    } else {
        backSkillStepsTwo = 200;
        schedule(schedule_selector(MarblePlayCore::backSkillPathTwo), 0);
    }
}

void MarblePlayCore::backSkillPathOne(float) {
    BallArray* c = chain(PATH_ONE);
    if (c && !c->empty() && backSkillStepsOne > 0 && !m_isGameLost) {
        findNeedBackBall(PATH_ONE, c->count(), -1);
        rollStepByPath[PATH_ONE] = 0;
    }
    if (backSkillStepsOne-- <= 0) {
        unschedule(schedule_selector(MarblePlayCore::backSkillPathOne));
        rollStepByPath[PATH_ONE] = 1;
        backSkillStepsOne = 200;
        m_isBackSkill = false;
        stopAllBallActions(PATH_ONE);
        AudioManager::stopSounds();
    }
}

void MarblePlayCore::backSkillPathTwo(float) {
    BallArray* c = chain(PATH_TWO);
    if (c && !c->empty() && backSkillStepsTwo > 0 && !m_isGameLost) {
        findNeedBackBall(PATH_TWO, c->count(), -1);
        rollStepByPath[PATH_TWO] = 0;
    }
    if (backSkillStepsTwo-- <= 0) {
        unschedule(schedule_selector(MarblePlayCore::backSkillPathTwo));
        rollStepByPath[PATH_TWO] = 1;
        backSkillStepsTwo = 200;
        m_isBackSkill = false;
        stopAllBallActions(PATH_TWO);
        AudioManager::stopSounds();
    }
}

void MarblePlayCore::bombSkill(const std::string& pathName, const Vec2&, int start) {
    BallArray* c = chain(pathName);
    if (!c || start >= c->count() || start < 0) return;
    const int b = c->at(start)->pathPosition;
    std::vector<Ball*> blast;
    int lowest = start;
    for (int i = start; c->at(i) && c->at(i)->pathPosition - b <= 50; ++i) blast.push_back(c->at(i));
    for (int i = start - 1; c->at(i) && b - c->at(i)->pathPosition <= 100; --i) {
        blast.push_back(c->at(i));
        lowest = i;
    }
    if (!blast.empty()) clearBall(pathName, lowest, blast);
}

void MarblePlayCore::arrowSkill(PathFlagPoint* point, Ball* arrowBall) {
    AudioManager::playBomb();
    BallArray* c = chain(point->pathName);
    Ball* x = c ? c->at(point->index) : nullptr;
    if (x) clearBall(point->pathName, point->index, {x, arrowBall});
}

// ============================== stars, limits, end ==============================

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
    if (k == 3) {
        point = starPoints.front();
    } else {
        const int high = std::min(k == 1 ? 2 : 1, static_cast<int>(starPoints.size()) - 1);
        const int n = GameUtils::random(0, high);
        point = starPoints[static_cast<size_t>(n)];
        starPoints.erase(starPoints.begin() + n);
    }
    Sprite* star = Sprite::createWithSpriteFrameName("large_star.png");
    if (!star) {
        starUsed(k) = true;
        return;
    }
    const Vec2 target = centreFromTopLeft(point, star->getContentSize());
    star->setPosition(Layout::HALF_WIDTH, Layout::HALF_HEIGHT);
    star->setScale(3);
    addChild(star, rules.zMapStar, k);
    star->runAction(ScaleTo::create(0.8f, 1));
    star->runAction(Sequence::create(MoveTo::create(0.7f, target), CallFuncN::create([this, k](Node* n) {
                                         if (k == 1) firstStarMoveFinished(n);
                                         else if (k == 2) secondStarMoveFinished(n);
                                         else thirdStarMoveFinished(n);
                                     })));
    if (Animation* coin = AnimationFactory::createCoinAnimation())
        star->runAction(RepeatForever::create(Animate::create(coin)));
    starField(k) = star;
    starTime(k) = wallTime();
}

void MarblePlayCore::firstStarMoveFinished(Node*) { m_isStarOneLanded = true; }
void MarblePlayCore::secondStarMoveFinished(Node*) { m_isStarTwoLanded = true; }
void MarblePlayCore::thirdStarMoveFinished(Node*) { m_isStarThreeLanded = true; }

void MarblePlayCore::collectStar(int k, Ball* shot) {
    Sprite* star = starField(k);
    AudioManager::playStar();
    restartParticle(clearParticles[colourSlot(shot->type)], star->getPosition());
    showScore(300, star->getPosition());
    Sprite* slot = k == 1 ? starSlotOne : k == 2 ? starSlotTwo : starSlotThree;
    const Vec2 to = slot ? slot->getPosition() : star->getPosition();
    star->runAction(Sequence::create(DelayTime::create(0.2f), ScaleBy::create(0.2f, 1.2f), ScaleBy::create(0.2f, 1 / 1.2f)));
    star->runAction(Sequence::create(MoveTo::create(1.0f, to), CallFuncN::create([this](Node* n) { starMoveFinished(n); })));
    stars += 1;
    starField(k) = nullptr;
    starUsed(k) = true;
    collectStarMap[k] = true;
}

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
    star->stopAllActions();
    static_cast<Sprite*>(star)->setSpriteFrame("star_001.png");
}

void MarblePlayCore::starBrokenMoveFinished(Node* star) {
    star->stopAllActions();
    static_cast<Sprite*>(star)->setSpriteFrame("star_broken.png");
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
            if (bar > thresholds[k - 1] && !isRollIn && !starField(k) && !starUsed(k)) placeStar(k);
        }
    }
    rebuildColours();
    if (!path(PATH_TWO)) adjustFastMode();

    if (m_isLaserPending && currentBall && currentBall->type != BUBBLE_LASER) {
        const Vec2 f = frontPoint();
        currentBall->removeFromParentAndCleanup(true);
        currentBall = Ball::randomBall(BUBBLE_LASER, f.x, f.y);
        currentBall->setRadian(shooterAngle);
        ballBatchNode->addChild(currentBall, 30);
    }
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
        if (!getActionByTag(EXIT_ACTION_TAG)) {
            Action* a = CallFuncN::create([this](Node* n) { exitFinished(n); });
            a->setTag(EXIT_ACTION_TAG);
            runAction(a);
        }
    }
    if (score >= levelScore && !isExitClosed && total == 0 && (m_isBackSkill || m_isStopSkill)) {
        if (m_isBackSkill) {
            lastClearIndexOne = lastClearIndexTwo = 0;
            if (Path* one = path(PATH_ONE)) restLengthOne = one->getPointCount();
            if (Path* two = path(PATH_TWO)) restLengthTwo = two->getPointCount();
        }
        m_isLevelCleared = true;
        unschedule(schedule_selector(MarblePlayCore::checkStar));
    }
}

void MarblePlayCore::exitFinished(Node*) {
    m_isLevelCleared = false;
    m_isGameLost = true;
    unschedule(schedule_selector(MarblePlayCore::checkStar));
}

void MarblePlayCore::gameTiming(float) {
    if (!level || level->getMaxTime() <= 0) {
        unschedule(schedule_selector(MarblePlayCore::gameTiming));
        return;
    }
    playInfo->setPlayTime(playInfo->getPlayTime() + 1);
    hudTimeTips();
    if (playInfo->getPlayTime() > level->getMaxTime()) {
        gameLoser();
        unschedule(schedule_selector(MarblePlayCore::gameTiming));
    }
}

void MarblePlayCore::gameLoser() {
    m_isRollOut = true;
    unscheduleDriver(PATH_ONE);
    schedule(schedule_selector(MarblePlayCore::PathOneRollOut), 0);
    if (path(PATH_TWO)) {
        unscheduleDriver(PATH_TWO);
        schedule(schedule_selector(MarblePlayCore::PathTwoRollOut), 0);
        showExitOpen(PATH_TWO);
    }
    showExitOpen(PATH_ONE);
    setIsExitClosed(true);
}

void MarblePlayCore::showRestScore() {
    if (m_restCleared) return;
    m_restCleared = true;
    removeGamePlayTiming();
    auto series = [this](const char* name, int start, int rest) {
        Path* track = path(name);
        int count = 0;
        if (!track || rest < 1) return 0;
        for (int o = start; o < start + rest && o < track->getPointCount(); o += rules.restSpacing, ++count)
            showScoreDelay(100, track->get(o)->position, 0.1f * count);
        return count;
    };
    const float a = 0.1f * series(PATH_ONE, lastClearIndexOne, restLengthOne);
    const float b = 0.1f * series(PATH_TWO, lastClearIndexTwo, restLengthTwo);
    if (a <= 0 && b <= 0) {
        // Nothing to count: report the win at once.
        showRestScoreCallback();
        return;
    }
    runAction(Sequence::create(DelayTime::create(std::max(a, b) + rules.restReportDelay), CallFunc::create([this] { showRestScoreCallback(); })));
}

void MarblePlayCore::showRestScoreCallback() { hudLevelCleared(); }

// ============================== track drawing ==============================

int MarblePlayCore::colourSetForMap(int index) {
    switch (index) {
        case 1: return 5;
        case 2: return 9;
        case 3: return 4;
        case 4: return 14;
        case 5: return 2;
        default: return 3;
    }
}

void MarblePlayCore::initPathOnly(const std::string& pathName) {
    pathBgManager = PathBgFactory::create(pathName);
    pathBgManager->retain();
    const int b = colourSetForMap(mapIndex);
    log("m_mapIndex:%d bgIndex:%d", mapIndex, b);
    RefArray<PathBgParams>* sets = pathBgManager->getPathBgParams();
    PathBgParams* params = sets ? sets->at(static_cast<size_t>(b)) : nullptr;
    if (!params) {
        log("%s no track colours %d", rules.logName, b);
        return;
    }
    // The strips never change: drawn once into one picture, shown as that picture.
    CachedGroup* track = CachedGroup::create();
    track->setName("track");
    addChild(track, 2);
    auto strip = [&](const std::string& m, const std::string& r, const std::string& l) {
        for (int k = 1; k <= 11; ++k) drawBGBizerPath(params, r + std::to_string(k), k <= 9 ? 8 : k == 10 ? 3 : 2);
        for (int k = 1; k <= 11; ++k) drawBGBizerPath(params, l + std::to_string(k), k <= 9 ? 8 : k == 10 ? 3 : 2);
        drawBGBizerPath(params, m, 8);
    };
    strip("pathM", "pathR", "pathL");
    if (pathBgManager->randomPath("pathM2")) strip("pathM2", "pathR2", "pathL2");
}

std::string MarblePlayCore::getBGLineColor(PathBgParams* params, const std::string& name) {
    // pathR1..pathR11, pathR21..pathR211 (and L): the side and the line number.
    if (name.size() > 5 && (name.compare(0, 5, "pathR") == 0 || name.compare(0, 5, "pathL") == 0)) {
        const std::string side = name.substr(0, 5);
        std::string digits = name.substr(5);
        if (name.size() > 6 && name[5] == '2' && digits != "2") digits = digits.substr(1);
        const int k = std::atoi(digits.c_str());
        if (k >= 1 && k <= 9) {
            if (std::string* f = params->colorField(side + std::to_string(k))) return *f;
        } else if (k == 10 || k == 11) {
            if (std::string* f = params->colorField(side + "10")) return *f;
        }
    }
    return params->pathM;
}

Color4F MarblePlayCore::getColor4FByString(const std::string& text) {
    const std::vector<std::string> parts = U::split(text, ",");
    float v[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < 4 && i < parts.size(); ++i) v[i] = static_cast<float>(std::atof(parts[i].c_str()));
    return Color4F(v[0], v[1], v[2], v[3]);
}

void MarblePlayCore::drawBGBizerPath(PathBgParams* params, const std::string& name, int width) {
    const Color4F colour = getColor4FByString(getBGLineColor(params, name));
    Path* line = pathBgManager->randomPath(name);
    DrawNode* node = DrawNode::create(2);
    node->setLineWidth(static_cast<float>(width));
    const int n = line ? line->getKeyPointCount() : 0;
    for (int i = 0; i + 2 < n; ++i)
        node->drawQuadBezier(line->getKeyPoint(i), line->getKeyPoint(i + 1), line->getKeyPoint(i + 2), 4, colour);
    Node* track = getChildByName("track");
    (track ? track : this)->addChild(node, 2);
}
