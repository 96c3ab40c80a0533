#pragma once
// A build place of a stage map. A mouse release on its picture opens the
// ring menu of the three build icons; the next release anywhere closes it,
// unless an icon of the menu took it first.
#include "base/Ref.h"
#include "sprites/Sprite.h"

namespace fennel2d {
class Event;
}  // namespace fennel2d

namespace campaign {

class BuildBlock : public fennel2d::Sprite {
public:
    F2D_CREATE_FUNC(BuildBlock)
    bool init() override;

    // Every release that reaches the place, wherever it lands.
    void mouseClick(fennel2d::Event* event);
    // Opens the build menu when the release lies on the place's picture.
    void showUpdateMenu(fennel2d::Event* event);

    // This place opened the ring menu that is (or was last) open.
    bool menuShown = false;
    fennel2d::Sprite* blockPicture = nullptr;
    // A tower stands on the place.
    bool built = false;
};

}  // namespace campaign
