#pragma once
// The Adventure seasons as swiped pages, one picture each and a last
// coming-soon page, with the stars won. A tap on an open season shows its
// level grid; a tap on a closed one pulses what it takes to open it.
#include "modes/SeasonSelectLayer.h"

class AdventureWorldSelectScene : public SeasonSelectLayer {
public:
    static fennel2d::Scene* scene();
    AdventureWorldSelectScene();
    ~AdventureWorldSelectScene() override;

    bool init() override;

protected:
    int openSeasons() const override;
    fennel2d::Scene* levelGridScene() override;
};
