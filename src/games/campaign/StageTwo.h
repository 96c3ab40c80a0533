#pragma once
// Stage 2: two paths, eight build places, ten monsters a wave from the second wave on.
#include "games/campaign/BaseStage.h"

namespace campaign {

class StageTwo : public BaseStage {
public:
    F2D_CREATE_FUNC(StageTwo)
    StageTwo();
    bool init() override;
    void initUnbuild() override;
    void initMonster() override;
    void addNextWave() override;
    void addMonster(float dt);
    std::vector<Path*> paths() override { return {&pathOne, &pathTwo}; }

    Path pathOne, pathTwo;
};

}  // namespace campaign
