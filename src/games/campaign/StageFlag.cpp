/*
 * Draws a stage's flag with five stars over it and opens the battle when tapped. The init method
 * first lays out five missed stars, then initStars reads the current slot's record, changes the
 * flag picture and swaps gained stars in from the left. Each star is held twice, as a child and by
 * a retain for the stars list.
 */
#include "games/campaign/StageFlag.h"

#include <cmath>

#include "base/Director.h"
#include "games/campaign/Game.h"
#include "games/campaign/Player.h"
#include "games/campaign/TransitionGame.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace campaign {

StageFlag* StageFlag::create(int stage) {
    auto* flag = new StageFlag();
    if (flag->init(stage)) {
        flag->autorelease();
        return flag;
    }
    delete flag;
    return nullptr;
}

StageFlag::~StageFlag() {
    for (Sprite* s : stars) s->release();
}

bool StageFlag::init(int number) {
    if (!Sprite::init()) return false;
    stage = number;
    flagButton = MenuItemImage::create("png/flag.png", "png/flag_seleted.png", [this](Ref*) { startStage(); });
    if (!flagButton) return false;
    Menu* menu = Menu::create(flagButton);
    menu->setPosition(Vec2::ZERO);
    flagButton->setPosition(Vec2::ZERO);
    addChild(menu, 1);
    flagSize = flagButton->getContentSize();

    for (int i = 0; i < 5; ++i) {
        Sprite* missed = Sprite::create("png/missed_star.png");
        if (!missed) return false;
        // Taken from the first star before starPlace is called, which needs it.
        if (i == 0) starSize = missed->getContentSize();
        missed->retain();
        stars.push_back(missed);
        missed->setPosition(starPlace(i));
        addChild(missed, 3, i + 1);
    }
    initStars();
    return true;
}

// An arch over the flag: the middle star highest, the outer two a star lower.
Vec2 StageFlag::starPlace(int i) const {
    // With stars of 20 by 20 and a flag 100 high, place 0 is (-40, 60) and place 2 is (0, 80).
    return Vec2(starSize.width * float(i - 2), 0.8f * flagSize.height - 0.5f * float(std::abs(i - 2)) * starSize.height);
}

void StageFlag::initStars() {
    Player* player = Player::getInstance();
    const int won = player->getScore(player->getCurrentSlot(), stage);
    const int cleared = player->getStage(0);
    if (won == 5) {
        flagButton->setNormalImageName("png/pass_flag_normal.png");
        flagButton->setSelectedImageName("png/pass_flag_selected.png");
    } else if (won >= 0 && stage != cleared + 1) {
        flagButton->setNormalImageName("png/fail_flag_normal.png");
        flagButton->setSelectedImageName("png/fail_flag_seleted.png");
    }
    flagSize = flagButton->getContentSize();
    for (int i = 0; i < won && i < 5; ++i) {
        Sprite* gained = Sprite::create("png/gained_star.png");
        if (!gained) return;
        gained->setScale(1.2f);
        removeChildByTag(i + 1);
        gained->retain();
        // The list's own hold kept the old star alive after its removal as a child; it is given up
        // here and passes to the new star.
        stars[size_t(i)]->release();
        stars[size_t(i)] = gained;
        gained->setPosition(starPlace(i));
        addChild(gained, 3, i + 1);
    }
}

void StageFlag::startStage() {
    if (TransitionGame* doors = TransitionGame::create(1.5f, Game::createScene(stage)))
        Director::getInstance()->replaceScene(doors);
}

} // namespace campaign
