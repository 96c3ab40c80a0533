#pragma once
// Stage 1: one path through the desert, seven build places, five monsters a wave.
#include "games/campaign/BaseStage.h"

namespace campaign {

class StageOne : public BaseStage {
public:
    F2D_CREATE_FUNC(StageOne)
    StageOne();
    bool init() override;
    void initUnbuild() override;
    void initMonster() override;
    void addNextWave() override;
    void addMonster(float dt);
    std::vector<Path*> paths() override { return {&pathOne}; }

    Path pathOne;
};

}  // namespace campaign
