#pragma once
// One save-slot entry of the title's panel: "New Game" for an empty slot, or
// the slot's number and star total with a delete button that asks first.
#include "sprites/Sprite.h"

namespace fennel2d {
class Label;
class Menu;
class MenuItemImage;
} // namespace fennel2d

namespace campaign {

class SlotMenu : public fennel2d::Sprite {
public:
    static SlotMenu* createMenu(int slot);
    // (Re)builds the entry for the slot's present state.
    virtual bool initWithNum(int slot);

    void createNewGame();
    void startGame(int slot);
    void button_Savelot_Delete_callback();
    void confirm_delete();
    void cancel_delete();

    int getSlot() const { return slot; }
    fennel2d::Label* getTitleLabel() const { return titleLabel; }
    fennel2d::Label* getStarsLabel() const { return starsLabel; }
    fennel2d::MenuItemImage* getSlotButton() const { return slotButton; }
    fennel2d::MenuItemImage* getDeleteButton() const { return deleteButton; }
    fennel2d::MenuItemImage* getConfirmButton() const { return confirmButton; }
    fennel2d::MenuItemImage* getCancelButton() const { return cancelButton; }
    fennel2d::Sprite* getStarIcon() const { return starIcon; }
    fennel2d::Menu* getConfirmMenu() const { return confirmMenu; }

private:
    // Empties the entry and builds it again on the same node.
    void rebuild();
    void openMap();

    int slot = 0;
    fennel2d::Label* titleLabel = nullptr;
    fennel2d::Label* starsLabel = nullptr;
    fennel2d::MenuItemImage* slotButton = nullptr;
    fennel2d::MenuItemImage* deleteButton = nullptr;
    fennel2d::MenuItemImage* confirmButton = nullptr;
    fennel2d::MenuItemImage* cancelButton = nullptr;
    fennel2d::Sprite* starIcon = nullptr;
    fennel2d::Menu* confirmMenu = nullptr;
};

} // namespace campaign
