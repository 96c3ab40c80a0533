#pragma once
// The counters of one played game, merged into the lifetime statistics by
// GameConfig::setStatisticsData when the game's scene is left.
#include <ctime>

#include "base/Ref.h"

class StatisticsData : public fennel2d::Ref {
public:
    static StatisticsData* make();

    void setBestCombCount(int n);
    void setBestLinkCount(int n);
    // Whole seconds since the record was made; never negative, even when the
    // wall clock was set back meanwhile.
    int getPlayTime() const;

    int bestCombCount = 0;
    int bestLinkCount = 0;
    int shootBubbleCount = 0;
    int clearBubbleCount = 0;
    int combTimes = 0;
    int linkTimes = 0;
    std::time_t startTime = 0;

private:
    StatisticsData() = default;
};
