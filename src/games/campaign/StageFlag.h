#pragma once
// One stage on the map: a flag that tells whether the stage is the next to
// play, cleared, or cleared with every star, five star places over it, and a
// tap that opens the stage's battle.
#include <vector>

#include "sprites/Sprite.h"

namespace fennel2d {
class MenuItemImage;
}

namespace campaign {

class StageFlag : public fennel2d::Sprite {
public:
    static StageFlag* create(int stage);
    ~StageFlag() override;
    virtual bool init(int stage);

    void initStars();
    void startStage();

    int getStage() const { return stage; }
    fennel2d::MenuItemImage* getFlagButton() const { return flagButton; }
    // Star places 1 to 5 as they are now (missed or gained pictures).
    const std::vector<fennel2d::Sprite*>& getStars() const { return stars; }

private:
    using fennel2d::Sprite::init;
    fennel2d::Vec2 starPlace(int i) const;

    int stage = 0;
    fennel2d::Size starSize;
    fennel2d::Size flagSize;
    std::vector<fennel2d::Sprite*> stars;  // retained
    fennel2d::MenuItemImage* flagButton = nullptr;
};

} // namespace campaign
