#pragma once
// An icon of the ring menu with its price on a tag. It checks the money every
// frame: orange price and the plain mark when the money covers the price, a
// grey price and the disabled mark when it does not (the sell icon is never
// greyed). The first click selects it (the mark shows), the second acts.
#include "base/Ref.h"
#include "sprites/Sprite.h"

namespace fennel2d {
class Label;
}  // namespace fennel2d

namespace campaign {

enum TowerIconType { ICON_ARROW = 0, ICON_CANNON = 1, ICON_MAGIC = 2, ICON_UPGRADE = 3, ICON_SELL = 4 };

class TowerIcon : public fennel2d::Sprite {
public:
    static TowerIcon* createIcon(int type, int price);

    virtual bool initIcon(int type, int price);
    virtual void setNotSelected();
    virtual void setNotEnoughMoney();
    virtual void setEnoughMoney();
    virtual bool getIsAble() const { return isAble_; }
    virtual void setIsAble(bool v) { isAble_ = v; }
    virtual int getType() const { return type_; }
    virtual void setType(int v) { type_ = v; }
    virtual bool getIsSelected() const { return isSelected_; }
    virtual void setIsSelected(bool v) { isSelected_ = v; }
    virtual int getMoney() const { return money_; }
    virtual void setMoney(int v) { money_ = v; }

    void update(float dt) override;
    void setSelected();

    fennel2d::Sprite* iconPicture = nullptr;
    fennel2d::Sprite* okMark = nullptr;
    fennel2d::Sprite* priceTag = nullptr;
    fennel2d::Label* priceLabel = nullptr;

private:
    bool isAble_ = false;
    bool checked_ = false;
    int type_ = ICON_ARROW;
    bool isSelected_ = false;
    int money_ = 0;
};

}  // namespace campaign
