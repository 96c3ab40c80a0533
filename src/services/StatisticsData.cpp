/*
 * Keeps one game's bests and measures its length by the wall clock from the moment make stamps the
 * start time. The best setters ignore anything not above the current value, so they can be called
 * after every shot.
 */
#include "services/StatisticsData.h"

#include <climits>

#include "base/Clock.h"

StatisticsData* StatisticsData::make() {
    auto* data = new StatisticsData();
    data->startTime = fennel2d::wallTime();
    data->autorelease();
    return data;
}

void StatisticsData::setBestCombCount(int n) {
    if (n > bestCombCount) bestCombCount = n;
}

void StatisticsData::setBestLinkCount(int n) {
    if (n > bestLinkCount) bestLinkCount = n;
}

int StatisticsData::getPlayTime() const {
    long long seconds = static_cast<long long>(fennel2d::wallTime()) - static_cast<long long>(startTime);
    if (seconds < 0) return 0;
    return seconds > INT_MAX ? INT_MAX : static_cast<int>(seconds);
}
