// The play core's set-up and the frame step it schedules: level, map, tracks,
// effects, shooter and first balls, the pause of the play timers, and the small helpers all parts use.
#include "play/MarblePlayCore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "actions/ActionInterval.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "particles/ParticleSystem.h"
#include "platform/FileUtils.h"
#include "services/AnimationFactory.h"
#include "services/AssetsHelper.h"
#include "services/GameConfig.h"
#include "services/GameUtils.h"
#include "services/Layout.h"
#include "services/StatisticsData.h"
#include "model/PathFactory.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/AnimationCache.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"
#include "sprites/TextureCache.h"
#include "play/MarbleCoreShared.h"
#include "play/PlayRules.h"

using namespace fennel2d;
using namespace marblecore;

// The shot list is created here rather than in set-up, so it exists even for a level that is
// refused; the retain is paired with a release in the destructor.
MarblePlayCore::MarblePlayCore() {
    ballRadius = Layout::BALL_RADIUS;
    spawnSpacing = Layout::BALL_RADIUS;
    // The shooter starts upright: its balls sit straight above and below it.
    shooterAngle = static_cast<float>(M_PI / 2);
    shotBalls = BallArray::create();
    shotBalls->retain();
}

// Gives back one reference for each object the core retained: the three ball maps, the shot list,
// the level's probability tables, the path and play data, and the hit records. Sprites and
// particle systems are absent because they were added as children and belong to the node tree.
MarblePlayCore::~MarblePlayCore() {
    // The maps may hold null entries, so each value is tested before its release; clearing the map
    // afterwards leaves no pointer to a released array.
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
    for (HitRecord& r : m_hitRecords) {
        // A record owns its point outright but holds only a reference to its shot, which is null
        // until the slide starts. Hence the point is deleted and the shot released.
        if (r.shot) r.shot->release();
        delete r.point;
    }
    m_hitRecords.clear();
}

// ============================== set-up ==============================

void MarblePlayCore::initWithLevel(Level* lv) {
    m_playTimers = Node::create();
    addChild(m_playTimers);
    ballBatchNode = AssetsHelper::getSBN();
    if (!ballBatchNode) {
        // Without the ball sheet nothing can be drawn or played.
        logWarning("%s the ball sheet cannot be loaded", rules.logName);
        level = lv;
        refuseLevel();
        return;
    }
    addChild(ballBatchNode, 18);
    particleBatchNode = ParticleBatchNode::createWithTexture(nullptr, rules.particleCapacity);
    addChild(particleBatchNode, rules.zParticles);

    // The roll-in is scheduled before the level has been checked; refuseLevel takes it off again
    // on the later failure paths.
    schedule(schedule_selector(MarblePlayCore::ballRollIn), 0);

    level = lv;
    playInfo = PlayInfo::create();
    playInfo->retain();
    if (!level) {
        logWarning("%s no level to play", rules.logName);
        refuseLevel();
        return;
    }
    // Copied from the rules before any ball is made, because makeChainBall reads the copy. A mode
    // must therefore set its rules before calling initWithLevel.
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
    // Path one is required and path two optional, but a second track that exists must be long
    // enough too. With a radius of 24 the limit is 48 points: a track of 47 refuses the level, one
    // of 48 passes.
    m_isPlayable = !level->getShooter().empty() && one && one->getPointCount() >= 2 * ballRadius &&
                   (!two || two->getPointCount() >= 2 * ballRadius) && level->getSpeed() > 0;

    initParticleEffect();
    // This depends only on a shooter position being given, so a level refused for its tracks or
    // speed still shows its shooter. The check also protects initShooter, which takes the first
    // position without testing.
    if (!level->getShooter().empty()) initShooter(level);
    if (m_isPlayable) initBall();
    initFrameLayer();

    statisticsData = StatisticsData::make();
    statisticsData->retain();
    hudShootTips();
    hudTimeTips();

    if (!m_isPlayable) {
        logWarning("%s level %d cannot be played", rules.logName, level->getId());
        refuseLevel();
        return;
    }
    scheduleTicks();
}

void MarblePlayCore::refuseLevel() {
    // Nothing rolls and the shooter never fires. No roll-in is running
    // either, so the scene's pause, and with it the way back, stays open.
    m_isPlayable = false;
    unscheduleAllCallbacks();
    setIsRollIn(false);
}

// An interval of 0 runs a callback every frame. The countdown is the exception in being
// conditional: it needs a mode with limits and a level whose maximum time is above zero.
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
    // The number of names in the level decides this, not the number of pictures found, so a single
    // name whose file is absent still counts as a single-image map.
    if (textures.size() == 1) {
        mapIndex = mapIndexOfTextureName(textures[0]);
        m_isSingleImageMap = true;
    } else {
        m_isSingleImageMap = false;
    }
    if (rules.hasMapStars) starPoints = lv->getStarsPoint();

    for (MapNPC* npc : *lv->getMapNPC()) {
        // The two cover lists run parallel to the level's NPC list, and isCovered reads all three
        // with the same index. The bounds must be stored before the sprite test below, or an NPC
        // without a picture would shift every later entry.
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

// Loads the tracks and derives from each its start point, entrance and exit. A track that is
// absent or has no points is skipped and gets no start point, gap index or roll step.
void MarblePlayCore::initPath(const std::string& pathName, int reverse) {
    pathManager = PathFactory::create(pathName);
    // Reversal must come before any point is read, because the start, the entrance and the exit
    // are all looked up by index below.
    if (reverse == 1) pathManager->reversePath();
    pathManager->retain();

    for (const char* name : {PATH_ONE, PATH_TWO}) {
        Path* track = path(name);
        if (!track || track->getPointCount() == 0) continue;
        const int count = track->getPointCount();
        // Clamped to the last point, so a track shorter than the configured index still yields a
        // valid one.
        const int entry = std::min(rules.startPointIndex, count - 1);
        const Vec2 start = track->get(entry)->position;
        if (isPathOne(name)) {
            startPointOne = start;
            // Both casts round down. With 48 points to a ball and a factor of 0.9, a track of 1500
            // points gives 31 balls, then 27.9, so 27. Path one alone sets this length, even when
            // there are two tracks.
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
            // The exit stands ten points before the end of the track, or at its first point when
            // the track is shorter than that. It is tagged 1 on path one and 2 on path two.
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
    // Each system is built once, stopped at once and kept for reuse; restartParticle later moves
    // it and sets it going. A file that fails to load leaves a null slot, which restartParticle
    // accepts.
    auto make = [this](const std::string& file) -> ParticleSystem* {
        ParticleSystem* p = ParticleSystem::create(file);
        if (!p) return nullptr;
        p->setPosition(100, 100);
        addChild(p, rules.zParticles);
        p->stopSystem();
        return p;
    };
    // Slot 0 serves kinds without a colour, matching colourSlot, and slots 1 to 7 follow the ball
    // type: type 3 loads "effects/track_c.plist".
    shootParticles[0] = make("effects/track_two.plist");
    if (shootParticles[0]) shootParticles[0]->setTexture(TextureCache::getInstance()->addImage("effects/spark.png"));
    for (int t = 1; t <= 7; ++t) shootParticles[t] = make(letterName("effects/track_", t, ".plist"));
    laserTrackParticle = make("effects/laser_track.plist");
    clearParticles[0] = make(rules.clearRingZero);
    for (int t = 1; t <= 7; ++t) clearParticles[t] = make(letterName("effects/exploding_ring_", t, ".plist"));

    // The order matters: entry t - 1 is cached under the letter of type t, so swapping two entries
    // would give two colours each other's explosion.
    Animation* (*explode[7])() = {AnimationFactory::createABubbleExplode, AnimationFactory::createBBubbleExplode,
                                  AnimationFactory::createCBubbleExplode, AnimationFactory::createDBubbleExplode,
                                  AnimationFactory::createEBubbleExplode, AnimationFactory::createFBubbleExplode,
                                  AnimationFactory::createGBubbleExplode};
    for (int t = 1; t <= 7; ++t) {
        if (Animation* a = explode[t - 1]()) AnimationCache::getInstance()->addAnimation(a, letterName("bubble_", t, "_explode"));
    }
    // The level speed is divided by 1000 to give the animation delay, so a speed of 30 becomes
    // 0.03. The field is read directly, so an override of setSpeedOne must still store its value
    // there.
    createAnimationCache(speedOne / 1000.0f);
}

// Caches both rolling directions for every colour. The names must match those built in
// startBallRotateAnimation and startBallReverseRotateAnimation; under a different name the lookup
// finds nothing and the ball does not turn.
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

// Picks the shooter picture in this order: the mode's fixed frame, the level's first skin, then
// one of four stock pictures at random. The positions list must not be empty.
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
    // An empty sprite stands in when the frame cannot be found, so the size and position code
    // below always has an object to work on.
    if (!shooterSprite) shooterSprite = Sprite::create();
    const Size size = shooterSprite->getContentSize();
    const Vec2 centre = centreFromTopLeft(topLeft, size);
    if (skins.empty() && !fixedFrame) {
        for (const Vec2& p : positions) {
            Sprite* marker = Sprite::createWithSpriteFrameName("shooter_bg.png");
            if (!marker) continue;
            marker->setScale(0.5f);
            // The shooter's size is used here, not the marker's own, so each marker is centred
            // where the shooter's centre falls when it stands at that position.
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

// Starts each usable track with a single ball. The chain array is retained because the map keeps
// it until the destructor; a skipped track has no entry, and chain() then returns null for it.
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

// Slots stay null when the mode has no map stars or the picture is not found, so users of the
// three fields must allow for null.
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
    // The new object is retained before the old one is released. In the other order, passing the
    // object already held could destroy it before it is stored again.
    if (data) data->retain();
    if (statisticsData) statisticsData->release();
    statisticsData = data;
}

void MarblePlayCore::saveStatisticsData() { GameConfig::setStatisticsData(getStatisticsData()); }

// Skill balls and types outside 1 to 7 are left alone, as no rolling animation is cached for them
// by type. An action already running on the ball is not stopped here.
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

// Uses the same condition as scheduleTicks, so starting the countdown again after
// removeGamePlayTiming cannot give a timer to a level without a time limit.
void MarblePlayCore::registerGamePlayTiming() {
    if (level && rules.hasLimits && level->getMaxTime() > 0)
        schedule(schedule_selector(MarblePlayCore::gameTiming), 1.0f);
}

void MarblePlayCore::removeGamePlayTiming() { unschedule(schedule_selector(MarblePlayCore::gameTiming)); }

void MarblePlayCore::holdPlayTimers() {
    // A second hold must change nothing: it would overwrite m_heldSince with a later time, and the
    // stars would lose the first part of the pause.
    if (m_isPlayHeld) return;
    m_isPlayHeld = true;
    m_heldSince = wallTime();
    if (m_playTimers) m_playTimers->pause();
}

void MarblePlayCore::releasePlayTimers() {
    if (!m_isPlayHeld) return;
    m_isPlayHeld = false;
    // A map star lives ten seconds of play: the held part of its life is added.
    const std::time_t now = wallTime();
    for (int k = 1; k <= 3; ++k) {
        // Take a hold from 100 to 130. A star placed at 95 moves to 125, so its age is still 5.
        // One placed during the hold, at 110, counts only from then and moves to 130, with age 0.
        if (starField(k)) starTime(k) += now - std::max(m_heldSince, starTime(k));
    }
    if (m_playTimers) m_playTimers->resume();
}

// ============================== helpers ==============================

Path* MarblePlayCore::path(const std::string& name) const {
    return pathManager ? pathManager->randomPath(name) : nullptr;
}

// Looks up with find because indexing the map would insert a null entry for an unknown name, and
// totalBalls reads every entry without a null test.
BallArray* MarblePlayCore::chain(const std::string& name) const {
    auto it = chainByPath.find(name);
    return it == chainByPath.end() ? nullptr : it->second;
}

int MarblePlayCore::totalBalls() const {
    int n = 0;
    for (const auto& e : chainByPath) n += e.second->count();
    return n;
}

BubbleTypes MarblePlayCore::drawColour() const { return colourForRoll(bubbleProbabilities, GameUtils::random(1, 100)); }

Ball* MarblePlayCore::makeChainBall(const std::string& pathName) {
    const Vec2 start = isPathOne(pathName) ? startPointOne : startPointTwo;
    Ball* ball = Ball::randomBall(drawColour(), start.x, start.y);
    // The ball is drawn at the start point but carries startIndex as its track index. The two come
    // from separate rules and may name different points.
    ball->setPathPosition(start, startIndex);
    return ball;
}

Ball* MarblePlayCore::entryBall(const std::string& pathName, int) { return makeChainBall(pathName); }

Ball* MarblePlayCore::shooterBall(bool, float x, float y) { return Ball::randomBall(drawColour(), x, y); }

// Sets position, index and rotation together so that they agree. The index is not checked here:
// the caller must keep it within the track's points.
void MarblePlayCore::placeBallOnTrack(Ball* ball, Path* track, int index) {
    PathPoint* p = track->get(index);
    ball->setPathPosition(p->position, index);
    ball->setRotation(p->angle);
}

// Both ends count as covered: with a start of 200 and an end of 260, indices 200 and 260 are
// covered and 261 is not. The NPC must also name this path, since the two tracks number their
// points separately.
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
    // The system is moved before it is reset, so that the new burst starts at the new place.
    system->setPosition(at);
    system->resetSystem();
}
