/*
 * Builds an icon as a small tree of sprites and keeps its colours in step with the player's money.
 * createIcon() hands back an autoreleased icon or null; initIcon() hangs the tag on the icon, the
 * price on the tag and the mark on the picture. After that update() compares the stored price with
 * the player's money and calls one of the two look setters, while selection only toggles the
 * mark's visibility.
 */
#include "games/campaign/TowerIcon.h"

#include <cstdio>
#include <string>

#include "games/campaign/Player.h"
#include "labels/Label.h"

using namespace fennel2d;

namespace campaign {

namespace {

const Color3B kPriceColour(255, 153, 0);
const Color3B kShortColour(102, 102, 102);

}  // namespace

TowerIcon* TowerIcon::createIcon(int type, int price) {
    auto* icon = new TowerIcon();
    if (icon->initIcon(type, price)) {
        icon->autorelease();
        return icon;
    }
    delete icon;
    return nullptr;
}

bool TowerIcon::initIcon(int type, int price) {
    if (!Sprite::init()) return false;
    setIsSelected(false);
    char name[48];
    // %02d pads the type to two digits: ICON_UPGRADE, 3, loads png/towerIcons_03.png.
    std::snprintf(name, sizeof name, "png/towerIcons_%02d.png", type);
    iconPicture = Sprite::create(name);
    if (!iconPicture) return false;
    addChild(iconPicture);
    priceTag = Sprite::create("png/price_tag.png");
    if (!priceTag) return false;
    priceTag->setPosition(0, -iconPicture->getContentSize().height / 2);
    addChild(priceTag);
    priceLabel = Label::createWithTTF(std::to_string(price), "fonts/Comic_Book.ttf", 30);
    if (!priceLabel) return false;
    priceLabel->setColor(kPriceColour);
    const Size tag = priceTag->getContentSize();
    priceLabel->setPosition(tag.width / 2, tag.height / 2);
    priceTag->addChild(priceLabel);
    okMark = Sprite::create("png/okIcon.png");
    if (!okMark) return false;
    if (type == ICON_SELL) okMark->setScale(0.7f);
    const Size picture = iconPicture->getContentSize();
    okMark->setPosition(picture.width / 2, picture.height / 2);
    okMark->setVisible(false);
    iconPicture->addChild(okMark);
    setMoney(price);
    setType(type);
    scheduleUpdate();
    return true;
}

void TowerIcon::update(float) {
    // The sell icon leaves here, so update() never touches its able flag.
    if (getType() == ICON_SELL) return;
    const bool enough = getMoney() <= Player::getInstance()->money;
    // The look changes only when the answer does; the pictures stay put otherwise.
    if (checked_ && enough == getIsAble()) return;
    // isAble_ starts false, so without checked_ an icon that is too dear from the start would
    // match that value and never turn grey.
    checked_ = true;
    if (enough) setEnoughMoney();
    else setNotEnoughMoney();
}

void TowerIcon::setEnoughMoney() {
    setIsAble(true);
    priceLabel->setColor(kPriceColour);
    // The texture changes even while the mark is hidden, so a later setSelected() shows the right
    // one.
    okMark->setTexture("png/okIcon.png");
}

void TowerIcon::setNotEnoughMoney() {
    setIsAble(false);
    priceLabel->setColor(kShortColour);
    okMark->setTexture("png/okIcon_disabled.png");
}

void TowerIcon::setSelected() {
    setIsSelected(true);
    okMark->setVisible(true);
}

void TowerIcon::setNotSelected() {
    setIsSelected(false);
    okMark->setVisible(false);
}

}  // namespace campaign
