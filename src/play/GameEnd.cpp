// The end of a game: the time and shot limits, the loss by a chain at its exit,
// and the rest-bonus count before a win is reported.
#include "play/MarblePlayCore.h"

#include <algorithm>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "play/MarbleCoreShared.h"

using namespace fennel2d;
using namespace marblecore;

// Once m_isGameLost is set, shots that finish sliding are removed by motionFinished instead of
// joining the chain, and the recoil stops.
void MarblePlayCore::exitFinished(Node*) {
    m_isLevelCleared = false;
    m_isGameLost = true;
    unschedule(schedule_selector(MarblePlayCore::checkStar));
}

// Each call adds one to the play time. The limit itself is still allowed: with a maximum of 60,
// the game is lost on reaching 61. A level without a limit stops the timer on its first call.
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
    // The normal driver must stop first, or it would move the chain together with the roll-out. An
    // interval of 0 runs the roll-out every frame.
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
    // Lets the bonus run once per game state, so repeated calls cannot pay it again.
    if (m_restCleared) return;
    m_restCleared = true;
    removeGamePlayTiming();
    // Places a 100-point label at every restSpacing points from the last clear onward, each 0.1
    // seconds after the one before. A start of 1500, a rest of 500 and a spacing of 100 give 5
    // labels, delayed by 0 to 0.4.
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
    // Both paths count at the same time, so the wait follows the longer one. The report has to
    // come after the labels have paid their points.
    runAction(Sequence::create(DelayTime::create(std::max(a, b) + rules.restReportDelay), CallFunc::create([this] { showRestScoreCallback(); })));
}

void MarblePlayCore::showRestScoreCallback() { hudLevelCleared(); }
