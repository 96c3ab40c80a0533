// The skill balls: which skills a cleared run holds, and the stop, slow, back,
// bomb and arrow skills with their timers.
#include "play/MarblePlayCore.h"

#include "services/AudioManager.h"
#include "play/MarbleCoreShared.h"

using namespace fennel2d;
using namespace marblecore;

namespace {
// True at the first match, and false for an empty run. Every entry is dereferenced without a test,
// so the run must hold no null pointers.
bool hasSkill(const std::vector<Ball*>& run, BubbleSkills skill) {
    for (Ball* b : run)
        if (b->getSkill() == skill) return true;
    return false;
}
}  // namespace

// Not a plain question: a yes also raises m_isBackSkill. The flag stays up until backSkillPathOne
// or backSkillPathTwo has used up its steps, and checkStar reads it meanwhile to finish a won
// level.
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
// These five only look at the run. The stop and slow flags are raised later, in stopSkill and
// slowSkill.
bool MarblePlayCore::hasStopBall(const std::vector<Ball*>& run) const { return hasSkill(run, SKILL_STOP); }
bool MarblePlayCore::hasSlowlyBall(const std::vector<Ball*>& run) const { return hasSkill(run, SKILL_SLOW); }
bool MarblePlayCore::hasLaserBall(const std::vector<Ball*>& run) const { return hasSkill(run, SKILL_LASER); }
bool MarblePlayCore::hasColorBall(const std::vector<Ball*>& run) const { return hasSkill(run, SKILL_COLOR); }
bool MarblePlayCore::hasArrowBall(const std::vector<Ball*>& run) const { return hasSkill(run, SKILL_ARROW); }

void MarblePlayCore::stopSkill(const std::string& pathName) {
    if (m_isLevelCleared) return;
    m_isStopSkill = true;
    // Any name that is not path one is taken as path two, so the sets and timers below only ever
    // see the two fixed names.
    const std::string name = isPathOne(pathName) ? PATH_ONE : PATH_TWO;
    unscheduleDriver(name);
    m_stoppedTracks.insert(name);
    // On the timer node, which the pause holds.
    if (isPathOne(name))
        m_playTimers->scheduleOnce([this](float dt) { restorePathOneSpeed(dt); }, 6.0f, "restorePathOneSpeed");
    else
        m_playTimers->scheduleOnce([this](float dt) { restorePathTwoSpeed(dt); }, 6.0f, "restorePathTwoSpeed");
    // Taking the driver away stops new steps; this also ends the movement the balls have already
    // begun.
    stopAllBallActions(name);
}

void MarblePlayCore::slowSkill(const std::string& pathName) {
    if (m_isLevelCleared) return;
    AudioManager::playPropStop();
    m_isSlowSkill = true;
    const std::string name = isPathOne(pathName) ? PATH_ONE : PATH_TWO;
    m_slowedTracks.insert(name);
    // The slow pace takes over from a stop. While paused the chain stays
    // still; the resume starts it slow.
    m_stoppedTracks.erase(name);
    // While play is held only the bookkeeping is done: the name is already in m_slowedTracks, and
    // no driver is started that would move a held chain.
    if (!m_isPlayHeld) {
        unscheduleDriver(name);
        driverTick(name);
        // The speed is a tick interval in milliseconds, so doubling it halves the pace: a speed of
        // 20 gives 2 * 20 / 1000 = 0.04 seconds between ticks.
        scheduleDriver(name, static_cast<float>(2 * (isPathOne(name) ? speedOne : speedTwo)) / 1000.0f);
    }
    if (isPathOne(name))
        m_playTimers->scheduleOnce([this](float dt) { recoverPathOneSpeed(dt); }, 6.0f, "recoverPathOneSpeed");
    else
        m_playTimers->scheduleOnce([this](float dt) { recoverPathTwoSpeed(dt); }, 6.0f, "recoverPathTwoSpeed");
}

// Each path has its own step counter and its own callback, so both chains can be rolled back at
// once. Calling this again during a roll back sets the counter to 200 again.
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
    // Returning before the countdown means a pause uses up none of the 200 steps.
    if (m_isPlayHeld) return;
    BallArray* c = chain(PATH_ONE);
    // With an empty chain or a lost game nothing moves, but the countdown below still runs, so the
    // callback is always taken off in the end.
    if (c && !c->empty() && backSkillStepsOne > 0 && !m_isGameLost) {
        findNeedBackBall(PATH_ONE, c->count(), -1);
        rollStepByPath[PATH_ONE] = 0;
    }
    // The test uses the value before the decrement. From 200, the calls that see 200 down to 1
    // move the chain, and the next one, seeing 0, only cleans up: it restores the roll step,
    // refills the counter and lowers the skill flag.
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
    if (m_isPlayHeld) return;
    BallArray* c = chain(PATH_TWO);
    if (c && !c->empty() && backSkillStepsTwo > 0 && !m_isGameLost) {
        findNeedBackBall(PATH_TWO, c->count(), -1);
        rollStepByPath[PATH_TWO] = 0;
    }
    // Same countdown as for path one, on path two's counter. The two functions must be kept in
    // step.
    if (backSkillStepsTwo-- <= 0) {
        unschedule(schedule_selector(MarblePlayCore::backSkillPathTwo));
        rollStepByPath[PATH_TWO] = 1;
        backSkillStepsTwo = 200;
        m_isBackSkill = false;
        stopAllBallActions(PATH_TWO);
        AudioManager::stopSounds();
    }
}

// Gathers the balls around start by path position, not by count: up to 50 ahead and 100 behind,
// both limits included. With start at position 400 that covers 300 to 450. Each loop ends at the
// first ball outside its limit, or when at() gives null past an end of the chain.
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
    // The blast list runs from start upwards and then downwards, so its first entry is not the
    // lowest ball. That is why the lowest index is tracked apart and handed over.
    if (!blast.empty()) clearBall(pathName, lowest, blast);
}

void MarblePlayCore::arrowSkill(PathFlagPoint* point, Ball* arrowBall) {
    AudioManager::playBomb();
    BallArray* c = chain(point->pathName);
    // The target is looked up by index in the chain as it is now. If no ball is there nothing is
    // cleared, though the sound has already played.
    Ball* x = c ? c->at(point->index) : nullptr;
    if (x) clearBall(point->pathName, point->index, {x, arrowBall});
}
