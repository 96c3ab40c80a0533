#pragma once
// The campaign's title: background, logo and a start button that slides in
// from behind the logo; pressing it opens the panel of the three save slots.
#include "nodes/Scene.h"

namespace fennel2d {
class EventListenerTouchOneByOne;
class Sprite;
} // namespace fennel2d

namespace campaign {

class StartGame : public fennel2d::Layer {
public:
    // Children of the title found by tag.
    enum { TAG_PANEL = 0, TAG_CLOSE_MENU = 4 };  // slot entries carry their slot number

    static fennel2d::Scene* createScene();
    static StartGame* create();
    StartGame();
    bool init() override;

    // A new start button sliding in, and its touch listener.
    void initStart();
    void setSaveMenuVisible();
    void closeSaveMenu();

    fennel2d::Sprite* getLogo() const { return logo; }
    fennel2d::Sprite* getStartNormal() const { return startNormal; }
    fennel2d::Sprite* getStartPressed() const { return startPressed; }

private:
    fennel2d::Size visibleSize;
    fennel2d::Sprite* logo = nullptr;
    fennel2d::Sprite* startNormal = nullptr;
    fennel2d::Sprite* startPressed = nullptr;
    fennel2d::EventListenerTouchOneByOne* startListener = nullptr;
};

} // namespace campaign
