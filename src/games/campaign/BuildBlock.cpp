/*
 * Turns mouse presses and releases on a build place into opening or closing the ring menu. The
 * menu becomes a child of the map, not of the place, and is found again by MENU_TAG.
 */
#include "games/campaign/BuildBlock.h"

#include "games/campaign/BaseTower.h"
#include "games/campaign/UpdateMenu.h"
#include "input/EventDispatcher.h"

using namespace fennel2d;

namespace campaign {

namespace {

// False for a null or non-mouse event. The point is taken into the place's space because the
// picture is the place's child.
bool onPicture(Node* place, Sprite* picture, Event* event) {
    auto* mouse = dynamic_cast<EventMouse*>(event);
    if (!mouse || !picture || !picture->isReachableAt(mouse->getLocation())) return false;
    return picture->getBoundingBox().containsPoint(place->convertToNodeSpace(mouse->getLocation()));
}

}  // namespace

bool BuildBlock::init() {
    if (!Sprite::init()) return false;
    menuShown = false;
    blockPicture = Sprite::create("png/buildBlock.png");
    if (!blockPicture) return false;
    addChild(blockPicture);
    built = false;
    auto* listener = EventListenerMouse::create();
    listener->onMouseDown = [this](EventMouse* event) {
        if (onPicture(this, blockPicture, event)) blockPicture->setScale(0.95f);
    };
    listener->onMouseUp = [this](EventMouse* event) { mouseClick(event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void BuildBlock::mouseClick(Event* event) {
    if (built) return;
    // Done for a release anywhere, since the pointer may have left the picture after pressing it.
    blockPicture->setScale(1.0f);
    // The release that closes the menu does not open it again; that takes another one.
    if (menuShown) {
        if (Node* map = getParent()) map->removeChildByTag(BaseTower::MENU_TAG);
        menuShown = false;
        blockPicture->setVisible(true);
    } else if (blockPicture->isVisible()) {
        showUpdateMenu(event);
    }
}

void BuildBlock::showUpdateMenu(Event* event) {
    Node* map = getParent();
    if (!map || !onPicture(this, blockPicture, event)) return;
    UpdateMenu* menu = UpdateMenu::create();
    if (!menu) return;
    menu->setPosition(getPosition());
    menu->setTag(BaseTower::MENU_TAG);
    map->addChild(menu, BaseTower::MENU_TAG, BaseTower::MENU_TAG);
    menu->setMyBlock(this);
    menu->inAnimation();
    // Set last, so an early return above leaves the place marked as closed.
    menuShown = true;
}

}  // namespace campaign
