#pragma once
// The ring menu around a build place: three build icons on an empty place,
// or an upgrade icon (a lock when the tower may not rise) and a sell icon on
// a tower, with the tower's range rings. The first click on an icon previews,
// the second acts if the money covers the price; a release on an icon goes no
// further, so it never reaches the places and towers below.
#include "base/Ref.h"
#include "sprites/Sprite.h"

namespace fennel2d {
class EventListenerMouse;
class EventMouse;
}  // namespace fennel2d

namespace campaign {

class BaseTower;
class BuildBlock;
class ScopeCircle;
class TowerIcon;

class UpdateMenu : public fennel2d::Sprite {
public:
    static constexpr float OPEN_TIME = 0.05f;

    F2D_CREATE_FUNC(UpdateMenu)
    bool init() override;

    virtual BaseTower* getTower() const { return tower_; }
    virtual void setTower(BaseTower* tower) { tower_ = tower; }
    virtual BuildBlock* getMyBlock() const { return myBlock_; }
    virtual void setMyBlock(BuildBlock* block) { myBlock_ = block; }

    // Grows the panel, then adds the icons.
    void inAnimation();
    void addIcons();

    void mouseClickBuild(fennel2d::EventMouse* event);
    void mouseClickUpdate(fennel2d::EventMouse* event);
    void mouseClickSell(fennel2d::EventMouse* event);

    void addTowerDemo(int iconType);
    // Builds the level-1 tower of the icon's kind if the money covers it;
    // false (nothing changed) otherwise.
    bool addTower(int iconType);
    void updateDemo(int towerType, int nextLevel);
    // Pays for and makes the next level; false (nothing changed) when the
    // money does not cover it or the tower may not rise.
    bool update(int towerType, int level);
    using fennel2d::Sprite::update;

    fennel2d::Sprite* menuPanel = nullptr;
    ScopeCircle* scopeCircle = nullptr;
    ScopeCircle* nextScopeCircle = nullptr;
    TowerIcon* sellIcon = nullptr;
    TowerIcon* upgradeIcon = nullptr;
    TowerIcon* arrowIcon = nullptr;
    TowerIcon* magicIcon = nullptr;
    TowerIcon* cannonIcon = nullptr;
    fennel2d::Sprite* towerDemo = nullptr;
    // The lock shown in place of the upgrade icon.
    fennel2d::Sprite* lockedIcon = nullptr;

private:
    // A release listener on `icon` running `handler`.
    void listen(TowerIcon* icon, void (UpdateMenu::*handler)(fennel2d::EventMouse*));
    // Whether the release lies on the icon's picture; if so it goes no further.
    static bool takeRelease(fennel2d::EventMouse* event, TowerIcon* icon);
    void close();

    BaseTower* tower_ = nullptr;
    BuildBlock* myBlock_ = nullptr;
};

}  // namespace campaign
