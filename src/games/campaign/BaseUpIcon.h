#pragma once
// The round icon of one tower kind on the tech screen: its three buttons
// (force, speed, max level), the kind's three levels while the screen is
// open, their descriptions and the tips shown under the mouse pointer.
#include <string>
#include <vector>

#include "games/campaign/Player.h"
#include "sprites/Sprite.h"

namespace fennel2d {
class EventMouse;
class Label;
class MenuItemImage;
} // namespace fennel2d

namespace campaign {

// What differs between the three kinds.
struct UpIconKind {
    Tower tower;
    const char* picture;
    const char* speedDes;     // now, next percentage
    const char* maxLevelDes;  // now, next max level
    const char* maxLevelTop;  // at max level 4
    const char* tips[3];      // force, speed, max level
};

class BaseUpIcon : public fennel2d::Sprite {
public:
    static constexpr int FORCE_PERCENT[5] = {0, 10, 30, 60, 100};
    static constexpr int SPEED_PERCENT[5] = {0, 10, 30, 60, 100};

    // Raise force, speed and max level (the names are the screen's own).
    virtual void upForce();
    virtual void upScope();
    virtual void upSpeed();
    // Description of 1 force, 2 speed, 3 max level; other n: nothing.
    virtual void setDes(int n);
    virtual void reset();
    // Upgraded pictures for the levels above their defaults.
    virtual void initIcon();

    void getLevel(Tower kind);
    void setLevel(Tower kind);
    void mouseTip(fennel2d::EventMouse* event);
    // Where a tip may show, in the icon's parent's space: inside `room`,
    // clear of every rectangle of `keepOut`.
    void setTipRoom(const fennel2d::Rect& room, const std::vector<fennel2d::Rect>& keepOut);

    int getForce() const { return force; }
    int getSpeed() const { return speed; }
    int getMaxLevel() const { return maxLevel; }
    // Levels of tech 0 force, 1 speed, 2 max level.
    int levelOf(int tech) const;
    // Buttons 0 force, 1 speed, 2 max level.
    fennel2d::MenuItemImage* getButton(int tech) const { return tech >= 0 && tech < 3 ? buttons[tech] : nullptr; }
    std::string getDescription() const;
    fennel2d::Label* getTipLabel() const { return tipLabel; }
    fennel2d::Sprite* getTipPicture() const { return tipPicture; }

    bool init() override;

protected:
    explicit BaseUpIcon(const UpIconKind& kind) : kind(kind) {}
    void showButton(int tech, bool upgraded);
    // The tip picture's place for a button, in the icon's space, and whether
    // it stands to the button's left (turned round, its tail towards it).
    fennel2d::Vec2 tipPlace(int tech, bool& onTheLeft) const;

    const UpIconKind& kind;
    int force = 0;
    int speed = 0;
    int maxLevel = 1;
    fennel2d::Label* desLabel = nullptr;
    fennel2d::Label* tipLabel = nullptr;
    fennel2d::Sprite* tipPicture = nullptr;
    fennel2d::MenuItemImage* buttons[3] = {nullptr, nullptr, nullptr};
    fennel2d::Rect tipRoom;
    std::vector<fennel2d::Rect> tipKeepOut;
};

class ArrowUpIcon : public BaseUpIcon {
public:
    static ArrowUpIcon* create();
    ArrowUpIcon();
};

class MagicUpIcon : public BaseUpIcon {
public:
    static MagicUpIcon* create();
    MagicUpIcon();
};

class CannonUpIcon : public BaseUpIcon {
public:
    static CannonUpIcon* create();
    CannonUpIcon();
};

} // namespace campaign
