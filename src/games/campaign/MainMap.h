#pragma once
// The stage map between battles: a map that can be dragged a little, one flag
// per unlocked stage, the slot's star total, the way back to the title and
// the way to the tower tech screen.
#include "nodes/Scene.h"

namespace fennel2d {
class Label;
class MenuItemImage;
namespace ui {
class ScrollView;
}
} // namespace fennel2d

namespace campaign {

class StageFlag;

class MainMap : public fennel2d::Layer {
public:
    static fennel2d::Scene* createScene();
    static MainMap* create();
    bool init() override;

    void initLabel();
    void initBotton();
    void initMap();

    void ToMainMenu();
    void techScene();

    fennel2d::ui::ScrollView* getScrollView() const { return scrollView; }
    StageFlag* getFlag(int stage) const { return stage >= 1 && stage <= 3 ? flags[stage - 1] : nullptr; }
    fennel2d::Label* getStarLabel() const { return starLabel; }
    fennel2d::MenuItemImage* getBackButton() const { return backButton; }
    fennel2d::MenuItemImage* getTechButton() const { return techButton; }

private:
    fennel2d::Size visibleSize;
    fennel2d::ui::ScrollView* scrollView = nullptr;
    StageFlag* flags[3] = {nullptr, nullptr, nullptr};
    fennel2d::Label* starLabel = nullptr;
    fennel2d::MenuItemImage* backButton = nullptr;
    fennel2d::MenuItemImage* techButton = nullptr;
};

} // namespace campaign
