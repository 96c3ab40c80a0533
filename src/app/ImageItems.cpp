#include "app/ImageItems.h"

#include "sprites/Sprite.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace {
// A missing frame is logged by the cache; the button then stays an empty,
// untouchable box instead of taking the screen down with it.
Sprite* frameSprite(const std::string& name) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : Sprite::create();
}
} // namespace

MenuItemSprite* makeImageItem(const std::string& normalFrame, const std::string& selectedFrame,
                              const ccMenuCallback& callback) {
    return MenuItemSprite::create(frameSprite(normalFrame), frameSprite(selectedFrame), callback);
}

void setItemImages(MenuItemSprite* item, const std::string& normalFrame, const std::string& selectedFrame) {
    if (!item) return;
    item->setNormalImage(frameSprite(normalFrame));
    item->setSelectedImage(frameSprite(selectedFrame));
}
