/*
 * Shows one save slot as a card and handles its taps: open the map, or ask about deletion and then
 * confirm or cancel. The card's look is decided in initWithNum from the player's present record of
 * the slot. The delete question only changes the existing children, and both answers end in
 * rebuild, which throws them away and runs initWithNum again. Both ways of starting a game go
 * through openMap.
 */
#include "games/campaign/SlotMenu.h"

#include "base/Director.h"
#include "base/Log.h"
#include "games/campaign/CampaignText.h"
#include "games/campaign/MainMap.h"
#include "games/campaign/Player.h"
#include "games/campaign/TransitionGame.h"
#include "labels/Label.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace campaign {

namespace {
const char* const FONT = "fonts/arial";
// Three stages of five stars.
const int MOST_STARS = 15;

// Makes the words smaller, a point at a time, until they fit `room` across:
// the delete question is longer than the card's own title.
void fitWidth(Label* label, float room) {
    // Starting from 30, the size drops to 29, 28 and so on, measuring the label again each time.
    // It stops at 12 even if the words are still too wide.
    for (float size = label->getSystemFontSize(); label->getContentSize().width > room && size > 12; size -= 1)
        label->setSystemFontSize(size - 1);
}
} // namespace

// Sprite::init runs here and not in initWithNum, so that rebuild can repeat the second without
// setting up the node again. A slot outside 1 to 3 or a missing picture gives null.
SlotMenu* SlotMenu::createMenu(int slot) {
    auto* entry = new SlotMenu();
    if (entry->Sprite::init() && entry->initWithNum(slot)) {
        entry->autorelease();
        return entry;
    }
    delete entry;
    return nullptr;
}

bool SlotMenu::initWithNum(int number) {
    if (number < 1 || number > 3) return false;
    slot = number;
    Player* player = Player::getInstance();

    slotButton = MenuItemImage::create("png/SaveSlot_normal.png", "png/SaveSlot_seleted.png");
    deleteButton = MenuItemImage::create("png/delete_botton_normal.png", "png/delete_botton_seleted.png",
                                         [this](Ref*) { button_Savelot_Delete_callback(); });
    confirmButton = MenuItemImage::create("png/button_confirm.png", "png/button_confirm.png",
                                          [this](Ref*) { confirm_delete(); });
    cancelButton = MenuItemImage::create("png/button_cancel.png", "png/button_cancel.png",
                                         [this](Ref*) { cancel_delete(); });
    starIcon = Sprite::create("png/star_count.png");
    if (!slotButton || !deleteButton || !confirmButton || !cancelButton || !starIcon) return false;

    const Size button = slotButton->getContentSize();
    Menu* deleteMenu = Menu::create(deleteButton);
    deleteMenu->setPosition(Vec2::ZERO);
    // Half the card's size right and up from the slot button, which sits at the origin.
    deleteButton->setPosition(Vec2(button.width / 2, button.height / 2));
    addChild(deleteMenu, 1);

    starIcon->setPosition(Vec2(-60, -30));
    starIcon->setVisible(false);
    addChild(starIcon, 1);

    confirmMenu = Menu::create(confirmButton, cancelButton);
    confirmMenu->alignItemsHorizontallyWithPadding(50);
    confirmMenu->setPosition(Vec2(0, -30));
    confirmMenu->setVisible(false);
    addChild(confirmMenu, 3);

    Menu* slotMenu = Menu::create(slotButton);
    slotMenu->setPosition(Vec2::ZERO);
    slotButton->setPosition(Vec2::ZERO);
    addChild(slotMenu, 0);

    // After a rebuild the old label has been removed with the other children, so the pointer must
    // not keep it. It stays null for an unused slot.
    starsLabel = nullptr;
    if (!player->isSlotInUse(slot)) {
        slotButton->setCallback([this](Ref*) { createNewGame(); });
        titleLabel = Label::createWithSystemFont("New Game", FONT, 40);
        titleLabel->setPosition(Vec2::ZERO);
        deleteButton->setVisible(false);
    } else {
        slotButton->setCallback([this](Ref*) { startGame(slot); });
        starIcon->setVisible(true);
        titleLabel = Label::createWithSystemFont(fmtText("SaveSlot %d", slot), FONT, 30);
        titleLabel->setPosition(Vec2(0, 30));
        // Stage 0 asks for the slot's total; 7 stars read "07/15".
        starsLabel = Label::createWithSystemFont(fmtText("%02d/%d", player->getScore(slot, 0), MOST_STARS), FONT, 30);
        starsLabel->setPosition(Vec2(20, -30));
        addChild(starsLabel, 1);
    }
    addChild(titleLabel, 2);
    return true;
}

void SlotMenu::openMap() {
    Player* player = Player::getInstance();
    // The slot is started before the map scene is made, because a StageFlag reads the player's
    // current slot while it is being built.
    player->startSaveSlot(slot);
    player->updateXML();
    if (TransitionGame* doors = TransitionGame::create(1.5f, MainMap::createScene()))
        Director::getInstance()->replaceScene(doors);
}

void SlotMenu::createNewGame() { openMap(); }

// The slot's progress and tech stay as they are.
void SlotMenu::startGame(int) { openMap(); }

// The slot button is switched off while the question is open, so a tap on the card can't start the
// game instead of answering.
void SlotMenu::button_Savelot_Delete_callback() {
    titleLabel->setString("Delete SaveSlot ?");
    // Inside the card's inner rim, a margin of 20 on each side.
    fitWidth(titleLabel, slotButton->getContentSize().width - 40);
    confirmMenu->setVisible(true);
    deleteButton->setVisible(false);
    starIcon->setVisible(false);
    if (starsLabel) starsLabel->setVisible(false);
    slotButton->setEnabled(false);
}

void SlotMenu::confirm_delete() {
    Player* player = Player::getInstance();
    // The reset has to come before rebuild, which asks the player again whether the slot is in
    // use.
    player->resetSaveSlot(slot);
    player->updateXML();
    confirmMenu->setVisible(false);
    rebuild();
}

// Nothing was changed in the player, so building the card anew brings back its title, font size,
// star count and enabled button together.
void SlotMenu::cancel_delete() {
    confirmMenu->setVisible(false);
    rebuild();
}

// The node itself stays, and with it the position, order and tag that its parent gave it.
void SlotMenu::rebuild() {
    removeAllChildrenWithCleanup(true);
    initWithNum(slot);
}

} // namespace campaign
