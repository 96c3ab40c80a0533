#pragma once
// The running application opened on the main menu, from which a hidden item
// leads into one of the small games.
#include "app/AppHarness.h"
#include "app/MenuScene.h"
#include "ui/Menu.h"

class ExtraGameHarness : public MenuHarness {
protected:
    enum HiddenItem { RUNNER = 1010, CHESS = 1011, BLOCKS = 1013 };

    // Presses a hidden menu item as its own callback would and runs frames until
    // the game's layer L stands; null when it never came.
    template <typename L>
    L* openFromMenu(HiddenItem tag) {
        if (!toMenu()) return nullptr;
        MenuScene* menu = screen<MenuScene>();
        fennel2d::Node* item = nullptr;
        for (fennel2d::Node* child : menu->getChildren()) {
            if (dynamic_cast<fennel2d::Menu*>(child)) item = child->getChildByTag(tag);
            if (item) break;
        }
        if (!item) return nullptr;
        menu->menuTouchCallback(item);
        framesUntil([&] { return screen<L>() != nullptr; }, 240);
        return screen<L>();
    }

    void seconds(float s) { fennel2d::Director::getInstance()->runFor(s); }
};
