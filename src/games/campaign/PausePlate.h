#pragma once
// The plate under the HUD's pause menu and back-to-map question: while it is
// up the battle stands still, and it takes every touch and mouse event that
// gets past the menus in front of it, so nothing below (build places, towers,
// their ring menus, the wave flag) can be played.
#include "nodes/Scene.h"

namespace campaign {

class PausePlate : public fennel2d::Layer {
public:
    // The plate's tag among the HUD's children.
    static constexpr int TAG = 5;

    F2D_CREATE_FUNC(PausePlate)
    bool init() override;
};

}  // namespace campaign
