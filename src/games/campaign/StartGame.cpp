/*
 * Runs the title screen as a loop between a start button and the save-slot panel. The init method
 * places the background and logo, and initStart adds the button with its touch listener. A
 * finished press removes the listener and calls setSaveMenuVisible, which builds the panel below
 * its resting place and slides it up. Closing slides it down and calls initStart again for a fresh
 * button.
 */
#include "games/campaign/StartGame.h"

#include "actions/ActionInterval.h"
#include "base/Director.h"
#include "games/campaign/CampaignArea.h"
#include "games/campaign/CampaignScene.h"
#include "games/campaign/NodeTag.h"
#include "games/campaign/Player.h"
#include "games/campaign/SlotMenu.h"
#include "input/EventDispatcher.h"
#include "platform/AudioEngine.h"
#include "sprites/Sprite.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace campaign {

namespace {
// The panel and its parts come up from this far below their resting place.
const float PANEL_RISE = 500;
// Shared by the button and the panel, so the button leaves as the panel arrives.
const float SLIDE_TIME = 0.5f;
} // namespace

Scene* StartGame::createScene() { return sceneWithLayer<StartGame>(START_LAYER); }

StartGame* StartGame::create() { return initialised(new StartGame()); }

// Every title made, from the loading screen or back from the map, starts its tune.
StartGame::StartGame() { AudioEngine::getInstance()->playBackgroundMusic("wav/savage_music_theme.wav", true); }

bool StartGame::init() {
    if (!Layer::init()) return false;
    Player::getInstance();
    fitArea(this);
    visibleSize = areaSize();
    const float w = visibleSize.width, h = visibleSize.height;
    if (Sprite* bg = Sprite::create("png/mainmenu_bg.png")) {
        bg->setPosition(Vec2(w / 2, h / 2));
        bg->setScaleX(w / bg->getContentSize().width);
        bg->setScaleY(h / bg->getContentSize().height);
        addChild(bg, -1);
    }
    logo = Sprite::create("png/logo.png");
    // The background may be missing but the logo may not: the button and the panel are both placed
    // by its position or height.
    if (!logo) return false;
    logo->setPosition(Vec2(w / 2, h - logo->getContentSize().height / 2));
    addChild(logo, 10);
    initStart();
    return true;
}

// Can be called again at any time: the old listener and both old buttons go first, so there is
// never a second pair or a second listener.
void StartGame::initStart() {
    Player::getInstance()->setStarted(false);
    if (startListener) Director::getInstance()->getEventDispatcher()->removeEventListener(startListener);
    startListener = nullptr;
    if (startNormal) startNormal->removeFromParent();
    if (startPressed) startPressed->removeFromParent();
    startNormal = Sprite::create("png/start_botton_normal.png");
    startPressed = Sprite::create("png/start_botton_seleted.png");
    if (!startNormal || !startPressed) {
        // Both pointers are cleared together, and no listener is made, since its handlers use both
        // sprites.
        startNormal = startPressed = nullptr;
        return;
    }
    // Order 0 against the logo's 10 hides the button behind the logo at first.
    addChild(startNormal, 0);
    addChild(startPressed, 0);
    // Out from behind the logo.
    startNormal->setPosition(logo->getPosition());
    startNormal->runAction(MoveBy::create(SLIDE_TIME, Vec2(0, -startNormal->getContentSize().height * 2 / 3)));
    // Kept out of sight at the origin until the button is pressed.
    startPressed->setPosition(Vec2::ZERO);
    startPressed->setVisible(false);

    startListener = EventListenerTouchOneByOne::create();
    startListener->onTouchBegan = [this](Touch* touch, Event*) {
        // Refused while the button is still sliding in.
        if (startNormal->getNumberOfRunningActions() > 0) return false;
        // The bounding box is in this layer's coordinates, so the touch has to be converted from
        // the screen's before the test.
        if (!startNormal->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
        startPressed->setPosition(startNormal->getPosition());
        startPressed->setVisible(true);
        // Claiming the touch is what brings its end to onTouchEnded.
        return true;
    };
    startListener->onTouchEnded = [this](Touch*, Event*) {
        const Vec2 up(0, startNormal->getContentSize().height / 2);
        startNormal->runAction(MoveBy::create(SLIDE_TIME, up));
        startPressed->runAction(MoveBy::create(SLIDE_TIME, up));
        EventListenerTouchOneByOne* listener = startListener;
        // Cleared so that the next initStart doesn't remove the same listener again. Without a
        // listener, further taps can't open the panel a second time.
        startListener = nullptr;
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        setSaveMenuVisible();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(startListener, this);
}

void StartGame::setSaveMenuVisible() {
    // Clears what the last opening left behind: the panel with tag 0, the slot entries 1 to 3 and
    // the close menu 4. Otherwise two nodes would share a tag and getChildByTag could move the
    // wrong one.
    for (int tag = TAG_PANEL; tag <= TAG_CLOSE_MENU; ++tag) removeChildByTag(tag);
    const float w = visibleSize.width, h = visibleSize.height;
    const float logoHeight = logo->getContentSize().height;

    Sprite* panel = Sprite::create("png/mainmenu_saveslot_bg.png");
    if (!panel) return;
    const Size panelSize = panel->getContentSize();
    panel->setPosition(Vec2(w / 2, h / 2 - 0.95f * logoHeight / 3 - PANEL_RISE));
    addChild(panel, 1, TAG_PANEL);

    for (int i = 1; i <= 3; ++i) {
        SlotMenu* entry = SlotMenu::createMenu(i);
        if (!entry) continue;
        // With w = 1200 and a panel 900 wide the entries stand at 390, 718 and 1046, a step of 4.1
        // * w / 15 = 328.
        entry->setPosition(Vec2((4.1f * i + 6.4f) * w / 15 - panelSize.width / 2, h / 2 - logoHeight / 3 - PANEL_RISE));
        // Orders 9, 8 and 7 put the entries above the panel and the close button, yet under the
        // logo.
        addChild(entry, 10 - i, i);
    }

    auto* close = MenuItemImage::create("png/close_saveslot.png", "png/close_saveslot.png",
                                        [this](Ref*) { closeSaveMenu(); });
    Menu* closeMenu = Menu::create(close);
    close->setPosition(Vec2::ZERO);
    closeMenu->setPosition(Vec2(w / 2, h / 2 - 1.7f * panelSize.height / 2 - PANEL_RISE));
    addChild(closeMenu, 6, TAG_CLOSE_MENU);

    // Every part was placed PANEL_RISE too low, so one equal move brings all of them to rest. An
    // entry that couldn't be made is passed over.
    for (int tag = TAG_PANEL; tag <= TAG_CLOSE_MENU; ++tag)
        if (Node* part = getChildByTag(tag)) part->runAction(MoveBy::create(SLIDE_TIME, Vec2(0, PANEL_RISE)));
}

void StartGame::closeSaveMenu() {
    // They stay, out of sight, until the next opening removes them.
    for (int tag = TAG_PANEL; tag <= TAG_CLOSE_MENU; ++tag)
        if (Node* part = getChildByTag(tag)) part->runAction(MoveBy::create(SLIDE_TIME, Vec2(0, -PANEL_RISE)));
    initStart();
}

} // namespace campaign
