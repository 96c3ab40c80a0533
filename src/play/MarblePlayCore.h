#pragma once
// The marble play field shared by the marble modes: chains rolling on the
// level's tracks, the shooter, shots in flight, insertion, matching, links,
// combos, skills, map stars, limits and the end of a game. A mode derives
// from it, sets the few numbers that differ in `rules` before set-up, and
// answers the HUD hooks (score display, bar, tips, level cleared).
//
// Track positions are indices into the track's points (about 1.92 units
// apart); two touching balls are `ballRadius` (24) indices apart. Chain index
// 0 is the tail, nearest the track start; the last ball is the head.
//
// One file per concern: MarblePlayCore.cpp (set-up, frame step), ChainMotion,
// GapClosing, Shooting, Insertion, Clearing, Skills, Stars, GameEnd and
// TrackDrawing; MarbleCoreShared.h holds what they share.
#include <array>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/Ball.h"
#include "model/Level.h"
#include "model/Path.h"
#include "model/PathBg.h"
#include "model/PlayInfo.h"
#include "nodes/Scene.h"
#include "play/BallArray.h"

namespace fennel2d {
class ParticleSystem;
class ParticleBatchNode;
class Sprite;
class SpriteBatchNode;
class Label;
struct Color4F;
}
class StatisticsData;

// What differs between the marble modes, as plain numbers.
struct MarbleRules {
    int startIndex = 0;            // track index at which new balls enter
    int startPointIndex = 0;       // track point where an entering ball is drawn
    int rollInSpawnTail = 24;      // roll-in: a ball enters when the tail is exactly here
    int driverSpawnTail = 24;      // driver: a ball enters when the tail is at least here
    double rollInFactor = 0.9;     // balls per chain = int(int(points / 48) * factor)
    int fastEnterBalls = 8;        // fast mode starts at this many balls or fewer
    int fastLeaveBalls = 18;       // and ends at this many or more
    float insertSlide = 0.16f;     // seconds a shot takes to slide into the chain
    int backRemoveLimit = 0;       // a recoil removes a ball carried to this index or below
    float recoilInterval = 0;      // 0 = every frame
    bool linkResetOnIdle = true;   // an empty attraction list resets the link count
    bool linkResetAtTail = true;   // a run reaching chain index 0 resets the link count
    int comboFrom = 3;             // the combo scores from this count on
    int zChainBall = 21;
    int zCoveredBall = 19;
    int zNpc = 20;
    int zExplode = 27;             // a cleared ball explodes at this z (-1 keeps its own)
    int zParticles = 27;
    int zEntrance = 23;
    int zStarSlot = 25;            // the HUD star slots
    int zMapStar = 28;
    bool hasMapStars = true;
    bool hasArrowSkill = true;
    bool hasLimits = true;
    bool reverseTracks = true;     // honour the level's reverse flag
    float shotLock = 0.1f;         // seconds from a shot until the next one is accepted
    int restSpacing = 40;          // track points between two rest-bonus pop-ups
    float restReportDelay = 0.5f;  // after the last pop-up, until the win is reported
    const char* logName = "[AdventureGameLayer]";
    int particleCapacity = 160;    // of the particle batch node
    const char* clearRingZero = "effects/exploding_ring_two.plist";  // clear effect of kinds without a colour
    const char* shooterFrame = nullptr;  // one fixed shooter picture and no markers; null draws a skin
    bool logFastSpeed = false;     // log the driver interval when fast mode starts
    int zScorePopup = 27;          // flying jump scores and rest-bonus labels
    int zWord = 29;                // link and combo words
    float wordScale = 1.1f;
    bool wordsInDefaultFont = false;  // link and combo words in the default font instead of the combo one
    int zPraise = 32;
    int zLaserWord = 27;           // the beam and its praise word
    int zLaserScore = 100;         // the points under the laser's praise word
};

class MarblePlayCore : public fennel2d::Layer {
public:
    ~MarblePlayCore() override;

    // --- set-up -------------------------------------------------------------
    void initWithLevel(Level* level);
    void initMap(Level* level);
    void initPath(const std::string& pathName, int reverse);
    void initPathOnly(const std::string& pathName);
    void initParticleEffect();
    void initShooter(Level* level);
    void initBall();
    virtual void initFrameLayer();
    static void createAnimationCache(float delay);
    // False when the level cannot be played (no shooter position, no "path1"
    // or a track too short); set-up then builds nothing that moves.
    bool isPlayable() const { return m_isPlayable; }

    // The scene's pause: the skill timers, a running back skill, fast mode
    // and the map stars' clocks stand still until released. A chain that a
    // stop skill holds stays held when its driver is started again, and a
    // slowed one restarts at its slow pace.
    void holdPlayTimers();
    void releasePlayTimers();
    bool arePlayTimersHeld() const { return m_isPlayHeld; }

    void startBallRotateAnimation(Ball* ball);
    void startBallReverseRotateAnimation(Ball* ball);
    void registerGamePlayTiming();
    void removeGamePlayTiming();

    // --- chain motion ---------------------------------------------------------
    void ballRollIn(float dt);
    void startSagaRollDriver(const std::string& pathName);
    void stopSagaRollDriver(const std::string& pathName);
    void ballRollDriverPathOne(float dt);
    void ballRollDriverPathTwo(float dt);
    void pushBallFromPath(const std::string& pathName, int index, int n);
    void stopAllBallActions(const std::string& pathName);
    void restorePathOneSpeed(float dt);
    void restorePathTwoSpeed(float dt);
    void recoverPathOneSpeed(float dt);
    void recoverPathTwoSpeed(float dt);
    void runMapExitAnimation(float dt);
    void spriteExitOpen(fennel2d::Node* node);
    void PathOneRollOut(float dt);
    void PathTwoRollOut(float dt);

    // --- gap closing ----------------------------------------------------------
    void addToBallAttracted(const std::string& pathName, Ball* ball);
    virtual void attractPath(float dt);
    void cheackPushCollisionPath(float dt);
    void goBackSomeStepsPath(float dt);
    void collision(float dt);
    virtual void findNeedBackBall(const std::string& pathName, int a, int n);

    // --- shooter --------------------------------------------------------------
    Ball* randomBall(float x, float y);
    void rotateShooter(float x, float y);
    virtual void shoot(float x, float y);
    virtual void shootingAction(fennel2d::Node* node);
    void shootedAction(fennel2d::Node* node);
    virtual void swapBall();
    void switchBubbleCallback();
    bool isClickShooterBottom(int x, int y);
    void clickOtherShooter(int x, int y);
    void changeShooterPosition(float x, float y);
    // Whether a shot may be fired now: playing, nothing under way, a ball ready.
    bool canShoot() const;
    // The laser ball's beam: shown, its hits taken, gone when its animation ends.
    void fireLaserBeam(Ball* fired);
    void showLaser(fennel2d::Sprite* beam);
    void removeLaserFinish(fennel2d::Node* beam);

    // --- flight and insertion ---------------------------------------------------
    virtual void shootBall(float dt);
    PathFlagPoint* cheackcollision(Ball* ball);
    int getInsertBallPosition(Ball* ball, PathFlagPoint* point);
    void insertBall(Ball* ball, PathFlagPoint* point, int side);
    void motionFinished(Ball* ball);
    // A shot is flying, or sliding into a chain: the level is not won yet.
    bool isShotUnderway() const;
    // Every chain is gone with the target reached: the win waits only for
    // the shots still out.
    bool isWinPending() const;
    void removeSpriteArray(const std::vector<Ball*>& balls);

    // --- matching and scores ------------------------------------------------------
    virtual int clearCheack(const std::string& pathName, int index, bool fire);
    virtual void clearBall(const std::string& pathName, int start, const std::vector<Ball*>& run);
    virtual void removeJumpBubble(const std::string& pathName, Ball* ball);
    void removeLaserArray(const std::vector<Ball*>& hits);
    void deleJumpFinsihed(fennel2d::Node* node);
    void showScore(int points, const fennel2d::Vec2& position);
    void newShowWord(fennel2d::Label* label);
    void spmFinishedByNewShowWord(fennel2d::Node* label);
    void showLinkScore(int points, const fennel2d::Vec2& position);
    void showCombScore(int points, const fennel2d::Vec2& position);
    void showWord(fennel2d::Node* label);
    void spmFinishedByShowWord(fennel2d::Node* label);
    void showPraiseWord(fennel2d::Sprite* sprite, const fennel2d::Vec2& position);
    void spmFinishedByShowPraiseWord(fennel2d::Node* sprite);
    void showLaserScore(fennel2d::Sprite* word, int hits);
    void spmFinishedByShowLaserScore(fennel2d::Node* word);
    fennel2d::Label* showScoreDelay(int points, const fennel2d::Vec2& position, float delay);
    void showWordDelay(fennel2d::Label* label, float delay);
    void spriteVisible(fennel2d::Node* label);
    void spmFinishedByShowWordDelay(fennel2d::Node* label);

    // --- skills ---------------------------------------------------------------
    bool hasBackBall(const std::vector<Ball*>& run);
    bool hasBombBall(const std::vector<Ball*>& run);
    bool hasStopBall(const std::vector<Ball*>& run) const;
    bool hasSlowlyBall(const std::vector<Ball*>& run) const;
    bool hasLaserBall(const std::vector<Ball*>& run) const;
    bool hasColorBall(const std::vector<Ball*>& run) const;
    bool hasArrowBall(const std::vector<Ball*>& run) const;
    void stopSkill(const std::string& pathName);
    void slowSkill(const std::string& pathName);
    void backSkill(const std::string& pathName);
    void bombSkill(const std::string& pathName, const fennel2d::Vec2& position, int start);
    void backSkillPathOne(float dt);
    void backSkillPathTwo(float dt);
    void arrowSkill(PathFlagPoint* point, Ball* arrowBall);

    // --- stars, limits, end ---------------------------------------------------------
    virtual void checkStar(float dt);
    void firstStarMoveFinished(fennel2d::Node* star);
    void secondStarMoveFinished(fennel2d::Node* star);
    void thirdStarMoveFinished(fennel2d::Node* star);
    void starMoveFinished(fennel2d::Node* star);
    void starBrokenMoveFinished(fennel2d::Node* star);
    virtual void exitFinished(fennel2d::Node* node);
    void gameTiming(float dt);
    virtual void gameLoser();
    virtual void showRestScore();
    void showRestScoreCallback();

    // --- track drawing ------------------------------------------------------------
    void drawBGBizerPath(PathBgParams* params, const std::string& name, int width);
    static std::string getBGLineColor(PathBgParams* params, const std::string& name);
    static fennel2d::Color4F getColor4FByString(const std::string& text);
    static int colourSetForMap(int mapIndex);

    // --- accessors ------------------------------------------------------------------
    virtual int getStars() const { return stars; }
    virtual void setStars(int v) { stars = v; }
    virtual int getSpeedOne() const { return speedOne; }
    virtual void setSpeedOne(int v) { speedOne = v; }
    virtual int getSpeedTwo() const { return speedTwo; }
    virtual void setSpeedTwo(int v) { speedTwo = v; }
    virtual bool getIsRollIn() const { return isRollIn; }
    virtual void setIsRollIn(bool v) { isRollIn = v; }
    virtual bool getIsExitClosed() const { return isExitClosed; }
    virtual void setIsExitClosed(bool v) { isExitClosed = v; }
    virtual StatisticsData* getStatisticsData() const { return statisticsData; }
    virtual void setStatisticsData(StatisticsData* data);
    int getScore() const { return score; }
    std::map<int, bool> getCollectStarMap() const { return collectStarMap; }
    void saveStatisticsData();
    PlayInfo* getPlayInfo() const { return playInfo; }
    Path* path(const std::string& name) const;
    BallArray* chain(const std::string& name) const;
    int totalBalls() const;

    // ===== state (named as the play layer's fields) =====
    MarbleRules rules;
    int stars = 0;
    int speedOne = 0;
    int speedTwo = 0;
    bool isRollIn = true;
    bool isExitClosed = false;
    StatisticsData* statisticsData = nullptr;
    std::vector<int> npcCoverEnds;
    std::vector<int> npcCoverStarts;
    fennel2d::Node* frameLayer = nullptr;
    fennel2d::SpriteBatchNode* ballBatchNode = nullptr;
    fennel2d::ParticleBatchNode* particleBatchNode = nullptr;
    float shooterAngle = 90;
    float nextBallScale = 0.55f;
    fennel2d::Sprite* shooterSprite = nullptr;
    fennel2d::Sprite* exitSpriteOne = nullptr;
    fennel2d::Sprite* exitSpriteTwo = nullptr;
    int rollInLength = 28;
    std::array<fennel2d::ParticleSystem*, 8> clearParticles{};
    std::array<fennel2d::ParticleSystem*, 8> shootParticles{};
    fennel2d::ParticleSystem* laserTrackParticle = nullptr;
    Ball* currentBall = nullptr;
    Ball* nextBall = nullptr;
    RefArray<BubbleProbability>* bubbleProbabilities = nullptr;
    RefArray<SkillProbability>* skillProbabilities = nullptr;
    std::set<int> coloursOnPath;
    std::vector<fennel2d::Vec2> starPoints;
    bool m_isFastMode = false;
    bool m_isLevelCleared = false;
    bool m_isGameLost = false;
    bool m_isShotClearing = false;
    bool m_isExitOneOpen = false, m_isExitTwoOpen = false;
    bool m_isShooting = false;
    bool m_isReloading = false;
    bool m_isSwapping = false;
    bool m_isStarOneUsed = false, m_isStarTwoUsed = false, m_isStarThreeUsed = false;
    bool m_isLaserShowing = false;
    int backStepCounter = -1;
    int clearedThisShot = 0;
    int arrowHits = 0;
    int combCount = 0;
    int linkCount = 0;
    std::map<std::string, BallArray*> chainByPath;
    std::map<std::string, BallArray*> pushPairs;
    std::map<std::string, BallArray*> attractedBalls;
    std::map<std::string, int> gapIndexByPath;
    std::map<std::string, int> rollStepByPath;
    BallArray* shotBalls = nullptr;
    std::map<int, bool> collectStarMap;
    PathManager* pathManager = nullptr;
    fennel2d::Vec2 startPointOne, startPointTwo;
    fennel2d::Sprite* starOne = nullptr;
    fennel2d::Sprite* starTwo = nullptr;
    fennel2d::Sprite* starThree = nullptr;
    fennel2d::Sprite* starSlotOne = nullptr;
    fennel2d::Sprite* starSlotTwo = nullptr;
    fennel2d::Sprite* starSlotThree = nullptr;
    std::time_t starOneTime = 0, starTwoTime = 0, starThreeTime = 0;
    bool m_isStarOneLanded = false, m_isStarTwoLanded = false, m_isStarThreeLanded = false;
    int lastClearIndexOne = 0, restLengthOne = 0;
    int lastClearIndexTwo = 0, restLengthTwo = 0;
    int levelScore = 0;
    bool m_isBackSkill = false, m_isStopSkill = false, m_isSlowSkill = false;
    bool m_isLaserPending = false;
    bool m_isColorSkill = false;
    bool m_hasSkillBall = false;
    bool m_isArrowMode = false;
    bool m_isBombClear = false;
    bool m_isRollOut = false;
    int score = 0;
    int backSkillStepsOne = 0, backSkillStepsTwo = 0;
    int ballRadius = 24;
    int startIndex = 0;
    Level* level = nullptr;
    PlayInfo* playInfo = nullptr;
    int arrowShotsLeft = 3;
    bool m_isSingleImageMap = false;
    PathBgManager* pathBgManager = nullptr;
    int spawnSpacing = 24;
    bool m_isComboAlways = true;
    int mapIndex = 1;

protected:
    MarblePlayCore();
    bool m_isPlayable = false;
    bool m_restCleared = false;
    // Set-up of a level that cannot be played: nothing is scheduled.
    void refuseLevel();
    // Parent of the skill timers, so that a pause can hold them together.
    fennel2d::Node* m_playTimers = nullptr;
    bool m_isPlayHeld = false;
    std::time_t m_heldSince = 0;
    std::set<std::string> m_stoppedTracks;  // held by a stop skill
    std::set<std::string> m_slowedTracks;   // run slow by a slow skill

    // --- mode hooks ---------------------------------------------------------------
    // Adds points to the score and shows them on the HUD.
    virtual void award(int points, const fennel2d::Vec2& position);
    virtual void hudUpdateFrameLayer(const fennel2d::Vec2& position) { (void)position; }
    virtual float hudBarPercentage() const;
    // Where flying score pop-ups land (layer coordinates).
    virtual fennel2d::Vec2 hudScoreTarget() const;
    virtual void hudShootTips() {}
    virtual void hudTimeTips() {}
    virtual void hudLevelCleared() {}
    virtual int jumpScore(int n) const;
    virtual int linkScore(int k) const { return 100 * k; }
    virtual int combScore(int c) const { return 50 * c; }
    virtual std::string combLabel(int combo, int points) const;

    // Set-up and roll-in hooks.
    // Registers the per-frame callbacks after set-up (not the roll-in).
    virtual void scheduleTicks();
    // A ball entering `pathName` while its chain holds chainCount balls.
    virtual Ball* entryBall(const std::string& pathName, int chainCount);
    // A shooter ball at set-up: the current one, then the next one.
    virtual Ball* shooterBall(bool next, float x, float y);
    // Called before the roll-in looks at a track, and once when it ends.
    virtual void rollInVisit(const std::string& pathName) { (void)pathName; }
    virtual void rollInEnded() {}
    // Whether a failed match test keeps the combo going.
    virtual bool comboSurvivesMiss() const { return m_isShotClearing; }

    // Shared helpers.
    BubbleTypes drawColour() const;
    Ball* makeChainBall(const std::string& pathName);
    const std::string& wordFont() const;
    fennel2d::Vec2 frontPoint() const;
    fennel2d::Vec2 backPoint() const;
    float shooterRotation() const;
    void placeBallOnTrack(Ball* ball, Path* track, int index);
    bool isCovered(const std::string& pathName, int index) const;
    void rebuildColours();
    void adjustFastMode();
    void driverTick(const std::string& pathName);
    void rollOut(const std::string& pathName, int step);
    void scheduleDriver(const std::string& pathName, float interval);
    void unscheduleDriver(const std::string& pathName);
    void showExitOpen(const std::string& pathName);
    void placeStar(int k);
    void collectStar(int k, Ball* shot);
    void breakStar(int k);
    fennel2d::Sprite*& starField(int k);
    bool& starUsed(int k);
    bool& starLanded(int k);
    std::time_t& starTime(int k);
    void disposeHitRecord(PathFlagPoint* point);
    // Ends the hit records whose shot has gone without arriving: taken off
    // the screen by another path, or its slide stopped (it lands at once).
    void endStrandedShots();
    // A shot that struck the chain ball of `hit`: pulled back to touch it and
    // slid in on the nearer side; its trail stops.
    void insertShot(Ball* b, PathFlagPoint* hit);
    void restartParticle(fennel2d::ParticleSystem* system, const fennel2d::Vec2& at);
    static int colourSlot(int type) { return type >= 1 && type <= 7 ? type : 0; }

    // A hit record (owned) and the shot sliding in on it (held while it
    // slides; none before the slide starts, nor for the arcade laser's hits).
    struct HitRecord {
        PathFlagPoint* point = nullptr;
        Ball* shot = nullptr;
    };
    std::vector<HitRecord> m_hitRecords;
};
