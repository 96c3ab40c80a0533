#pragma once
// Stage 3: three paths, ten build places, fifteen monsters a wave from the third wave on; the boss comes last.
#include "games/campaign/BaseStage.h"

namespace campaign {

class StageThree : public BaseStage {
public:
    F2D_CREATE_FUNC(StageThree)
    StageThree();
    bool init() override;
    void initUnbuild() override;
    void initMonster() override;
    void addNextWave() override;
    void addMonster(float dt);
    std::vector<Path*> paths() override { return {&pathOne, &pathTwo, &pathThree}; }

    Path pathOne, pathTwo, pathThree;
};

}  // namespace campaign
