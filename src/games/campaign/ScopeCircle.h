#pragma once
// A tower's range drawn as a ring of four mirrored quarters; the ring menu
// scales it by range / 360.
#include "base/Ref.h"
#include "sprites/Sprite.h"

namespace campaign {

class ScopeCircle : public fennel2d::Sprite {
public:
    // The range a ring of scale 1 shows.
    static constexpr float UNIT_RANGE = 360.0f;

    F2D_CREATE_FUNC(ScopeCircle)
    bool init() override;
};

}  // namespace campaign
