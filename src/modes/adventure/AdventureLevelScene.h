#pragma once
// The 100 levels of the chosen Adventure season on four swiped pages of 5 by
// 5 cells: open levels with their number and stars, closed ones locked. A
// tap on an open level plays it, through the loading screen.
#include "modes/LevelGridLayer.h"

class AdventureLevelScene : public LevelGridLayer {
public:
    static fennel2d::Scene* scene();
    AdventureLevelScene();
    ~AdventureLevelScene() override;

    bool init() override;

protected:
    GameModes recordsMode() const override { return MODE_ADVENTURE; }
    int openLevels(int season) const override;
    int chooseLevel(int level) override;
    fennel2d::Scene* seasonsScene() override;
};
