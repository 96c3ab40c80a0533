/*
 * Builds the main menu and turns its touches into screen changes. init() creates the buttons, the
 * two audio switches and a hidden exit dialog. The screen buttons share menuTouchCallback(), which
 * asks actionForTag() for a member function, slides the items off the screen and calls that
 * function once Continue has faded out. The switches flip their stored setting at once and swap
 * their own picture. m_isExitShown links the dialog to the rest: while it is true the shared
 * callback ignores touches, and only then does Yes end the application.
 */
#include "app/MenuScene.h"

#include <vector>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "app/AchivementScene.h"
#include "app/GameModule.h"
#include "app/ImageItems.h"
#include "app/LayerScene.h"
#include "app/LoadingScene.h"
#include "app/SceneFactories.h"
#include "base/Director.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/LayoutUtils.h"
#include "sprites/Sprite.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace {

// The tag, not the item's pointer, tells menuTouchCallback() what was touched, so a new screen
// button needs a tag here and a case in actionForTag(); a tag without a case there counts as
// Continue.
enum MenuTags {
    TAG_CONTINUE = 1001,
    TAG_PUZZLE = 1002,
    TAG_ARCADE = 1003,
    TAG_ACHIVEMENT = 1004,
    TAG_ADVENTURE = 1005,
    TAG_SOUND = 1006,
    TAG_MUSIC = 1007,
    TAG_RCANDY = 1010,
    TAG_RCHESS = 1011,
    TAG_TMAGIC = 1012,
    TAG_RBRIX = 1013,
    TAG_TDEF = 1014,
};

// An empty factory, or one that returns null, leaves the current screen running.
void replaceWith(const SceneFactories::Factory& factory) {
    if (!factory) return;
    if (Scene* next = factory()) Director::getInstance()->replaceScene(next);
}

} // namespace

Scene* MenuScene::scene() { return makeLayerScene<MenuScene>(); }

MenuScene::~MenuScene() {
    log("MenuScene deconstructor begin");
    log("MenuScene deconstructor end");
}

bool MenuScene::init() {
    log("MenuScene init");
    if (!Layer::init()) return false;

    // Comes before the first sprite below is created, because sprites made by frame name need
    // their frames loaded already.
    AssetsHelper::loadMenuScene();

    // The menu track starts from its beginning whenever the menu is built.
    AudioManager::stopMusic();
    AudioManager::setMusicType(1001);
    AudioManager::playMenuMusic();

    if (Sprite* bg = Sprite::createWithSpriteFrameName("menu_bg.png")) {
        addChild(bg, 0);
        bg->setPosition(float(Layout::HALF_WIDTH), float(Layout::HALF_HEIGHT));
    }
    m_isExitShown = false;

    // One handler serves the screen buttons and the hidden items; it tells them apart by the
    // sender's tag. It holds a plain pointer to this layer, whose own child menu holds the items.
    auto touch = [this](Ref* sender) { menuTouchCallback(sender); };

    MenuItemSprite* continueItem = makeImageItem("continue_normal.png", "continue_selected.png", touch);
    continueItem->setTag(TAG_CONTINUE);
    continueItem->setPosition(float(Layout::MENU_BUTTON_TOP_X), float(Layout::MENU_BUTTON_TOP_Y));

    MenuItemSprite* puzzleItem = makeImageItem("puzzle_normal.png", "puzzle_selected.png", touch);
    puzzleItem->setTag(TAG_PUZZLE);
    // The buttons form a chain, each laid out from the one before it. An item must have its final
    // position before it serves as the reference for the next, so these calls cannot be reordered
    // freely.
    LayoutUtils::outCentreBottom(continueItem, puzzleItem, 25, 0);

    MenuItemSprite* adventureItem = makeImageItem("adventure_normal.png", "adventure_selected.png", touch);
    adventureItem->setTag(TAG_ADVENTURE);
    LayoutUtils::outCentreBottom(puzzleItem, adventureItem, 25, 0);

    MenuItemSprite* arcadeItem = makeImageItem("arcade_normal.png", "arcade_selected.png", touch);
    arcadeItem->setTag(TAG_ARCADE);
    LayoutUtils::outCentreBottom(adventureItem, arcadeItem, 25, 0);

    // The first picture follows the stored setting, with the same file names that
    // menuMusicCallback() swaps later; a renamed picture has to change in both places.
    m_musicItem = makeImageItem(Config::isMusicOn() ? "music_normal.png" : "music_disable.png",
                                "music_selected.png", [this](Ref* sender) { menuMusicCallback(sender); });
    m_musicItem->setTag(TAG_MUSIC);
    m_musicItem->setPosition(float(Layout::MENU_RANK_X), float(Layout::MENU_RANK_Y));

    m_soundItem = makeImageItem(Config::isSoundOn() ? "sound_normal.png" : "sound_disable.png",
                                "sound_selected.png", [this](Ref* sender) { menuSoundCallback(sender); });
    m_soundItem->setTag(TAG_SOUND);
    m_soundItem->setPosition(float(Layout::MENU_SOUND_X), float(Layout::MENU_SOUND_Y));

    MenuItemSprite* achiItem = makeImageItem("achi_normal.png", "achi_selected.png", touch);
    achiItem->setTag(TAG_ACHIVEMENT);
    achiItem->setPosition(float(Layout::HALF_WIDTH), float(Layout::MENU_SOUND_Y));

    // Four items that are never shown: the other games and a second Continue.
    auto hidden = [&](int tag, Node* below) {
        MenuItemSprite* item = makeImageItem("achievement_normal.png", "achievement_selected.png", touch);
        item->setTag(tag);
        // Invisible, yet still a child of the menu, so a look-up by tag can return it.
        item->setVisible(false);
        LayoutUtils::outCentreBottom(below, item, 25, 0);
        return item;
    };
    MenuItemSprite* hidden8 = hidden(TAG_RCANDY, achiItem);
    MenuItemSprite* hidden9 = hidden(TAG_RCHESS, hidden8);
    // TAG_MUSIC has no case in actionForTag(), so through the shared handler this item means
    // Continue, while the real music switch has a callback of its own.
    MenuItemSprite* hidden10 = hidden(TAG_MUSIC, hidden9);
    MenuItemSprite* hidden11 = hidden(TAG_RBRIX, hidden9);

    // The order decides which item a look-up by tag finds first.
    m_menu = Menu::createWithItems({continueItem, puzzleItem, achiItem, arcadeItem, adventureItem, m_musicItem,
                                    m_soundItem, hidden8, hidden9, hidden10, hidden11});
    m_menu->setPosition(0, 0);
    addChild(m_menu, 10);

    // Black at alpha 100 of 255 dims the menu without covering it. Its order 19 lies between the
    // menu at 10 and the dialog at 20, so the dialog itself is not dimmed.
    m_maskLayer = LayerColor::create(Color4B(0, 0, 0, 100));
    addChild(m_maskLayer, 19);
    m_maskLayer->setPosition(0, 0);
    m_maskLayer->setVisible(false);

    m_exitLayer = Layer::create();
    addChild(m_exitLayer, 20);
    m_exitLayer->setPosition(0, 0);
    Sprite* exitBg = Sprite::createWithSpriteFrameName("exit_bg.png");
    // An empty sprite stands in for a missing picture, because the Yes and No buttons are laid out
    // relative to exitBg and need a node to measure against.
    if (!exitBg) exitBg = Sprite::create();
    LayoutUtils::toCentre(exitBg, 0, 0);
    m_exitLayer->addChild(exitBg);
    MenuItemSprite* yes = makeImageItem("yes_normal.png", "yes_selected.png",
                                        [this](Ref* sender) { menuCloseCallback(sender); });
    LayoutUtils::inLeftBottom(exitBg, yes, Layout::EXIT_LAYER_LEFT_GAP, Layout::EXIT_LAYER_BOTTOM_GAP);
    MenuItemSprite* no = makeImageItem("no_normal.png", "no_selected.png",
                                       [this](Ref* sender) { menuCancelCallback(sender); });
    LayoutUtils::inRightBottom(exitBg, no, Layout::EXIT_LAYER_RIGHT_GAP, Layout::EXIT_LAYER_BOTTOM_GAP);
    Menu* exitMenu = Menu::createWithItems({yes, no});
    exitMenu->setPosition(0, 0);
    m_exitLayer->addChild(exitMenu, 1);
    // The same small scale at which hideExitDialog() ends, so the first opening grows from the
    // same size as later ones.
    m_exitLayer->setScale(0.2f);
    m_exitLayer->setVisible(false);

    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    // Acts on release, so holding the key down does not flip the dialog back and forth.
    keys->onKeyReleased = [this](KeyCode code, Event*) {
        if (code == KeyCode::KEY_BACK) onBackKey();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void MenuScene::onEnter() {
    Layer::onEnter();
    log("MenuScene onEnter");
}

void MenuScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    log("MenuScene: transition did finish");
}

void MenuScene::onExit() {
    log("MenuScene onExit");
    Layer::onExit();
}

// Picks the loading target from the stored game mode; stored arcade, for example, gives
// TARGET_ARCADE_GAME. actionForTag() uses it to test whether the screen exists and
// menuContinueCallback() to open it, so both follow the same rule.
int MenuScene::continueTarget() const {
    switch (GameConfig::getGameMode()) {
    case MODE_ARCADE: return TARGET_ARCADE_GAME;
    case MODE_ADVENTURE: return TARGET_ADVENTURE_GAME;
    // A damaged or unknown stored mode is taken as the default mode (puzzle)
    // rather than leaving the player on an emptied menu.
    default: return TARGET_PUZZLE_GAME;
    }
}

// The test for a linked factory is made at touch time, before anything moves. Were it left to the
// callbacks, a button without a screen would clear the menu and then lead nowhere.
MenuScene::Action MenuScene::actionForTag(int tag) const {
    const SceneFactories& links = SceneFactories::get();
    switch (tag) {
    case TAG_PUZZLE: return links.puzzleWorlds ? &MenuScene::menuPuzzleCallback : nullptr;
    case TAG_ADVENTURE: return links.adventureWorlds ? &MenuScene::menuAdventureCallback : nullptr;
    case TAG_ARCADE: {
        // Must make the same choice as menuArcadeCallback(): a saved session leads to the game,
        // none leads to the records screen. If the two differed, the factory tested here would not
        // be the one opened later.
        bool saved = !GameConfig::getArcadeSession().empty();
        return (saved ? links.arcadeGame : links.arcadeRecords) ? &MenuScene::menuArcadeCallback : nullptr;
    }
    case TAG_ACHIVEMENT: return &MenuScene::menuAchivementCallback;
    case TAG_RCANDY: return links.runner ? &MenuScene::menuRcandyCallback : nullptr;
    case TAG_RCHESS: return links.chess ? &MenuScene::menuRChessCallback : nullptr;
    case TAG_TMAGIC: return links.campaign ? &MenuScene::menuTMagicCallback : nullptr;
    case TAG_RBRIX: return links.blocks ? &MenuScene::menuRBrixCallback : nullptr;
    case TAG_TDEF: return nullptr;
    // Takes in TAG_CONTINUE as well as any tag without a case above.
    default:
        return links.forTarget(continueTarget()) ? &MenuScene::menuContinueCallback : nullptr;
    }
}

void MenuScene::menuTouchCallback(Ref* sender) {
    if (m_isExitShown) return;
    Node* touched = dynamic_cast<Node*>(sender);
    if (!touched) return;
    // A button whose screen is not part of the game yet does nothing at all.
    Action action = actionForTag(touched->getTag());
    if (!action) return;

    // The click sounds only after the checks above, so a touch that is ignored stays silent.
    AudioManager::playButton();

    struct Slide {
        int tag;
        int where;  // 0 right, 1 left, 2 down
        float downX;
    };
    // Gives the way out for each visible item; downX is read only for those that leave downwards.
    const Slide slides[] = {
        {TAG_CONTINUE, 0, 0},
        {TAG_PUZZLE, 1, 0},
        {TAG_ADVENTURE, 0, 0},
        {TAG_ARCADE, 1, 0},
        {TAG_ACHIVEMENT, 2, float(Layout::HALF_WIDTH)},
        {TAG_MUSIC, 2, float(Layout::MENU_RANK_X)},
        {TAG_SOUND, 2, float(Layout::MENU_SOUND_X)},
    };
    for (const Slide& s : slides) {
        Node* item = m_menu->getChildByTag(s.tag);
        if (!item) continue;
        // Clears a slide left from an earlier touch, so two moves never pull the same item at
        // once.
        item->stopAllActions();
        // Half the item's size is added beyond the edge because the position marks its centre. An
        // item 200 wide ends at WIDTH + 100 on the right or at -100 on the left, just out of view.
        const Size size = item->getContentSize();
        Vec2 to;
        if (s.where == 0) to = Vec2(float(Layout::WIDTH) + size.width / 2, item->getPositionY());
        else if (s.where == 1) to = Vec2(-size.width / 2, item->getPositionY());
        else to = Vec2(s.downX, -size.height / 2);
        item->runAction(MoveTo::create(0.5f, to));
    }

    // Stopping Continue's actions above also cancels an earlier choice still
    // waiting at the end of this fade: the last touch wins.
    if (Node* continueItem = m_menu->getChildByTag(TAG_CONTINUE)) {
        // Continue carries the delayed call whichever button was touched. Its fade runs beside its
        // slide and both take 0.5 seconds, so the screen changes when the items are gone. The
        // lambda copies the member pointer, since the local variable no longer exists by then.
        continueItem->runAction(
            Sequence::create(FadeOut::create(0.5f), CallFunc::create([this, action]() { (this->*action)(); }), nullptr));
    }
}

// Leaves the stored mode as it is, since that mode is what chose the target.
void MenuScene::menuContinueCallback() { openLoadingScene(continueTarget()); }

void MenuScene::menuPuzzleCallback() {
    // The mode is stored before the factory runs, so a scene that reads it while being built finds
    // the new value.
    GameConfig::setCurrentGameMode(MODE_PUZZLE);
    replaceWith(SceneFactories::get().puzzleWorlds);
}

void MenuScene::menuAdventureCallback() {
    GameConfig::setCurrentGameMode(MODE_ADVENTURE);
    replaceWith(SceneFactories::get().adventureWorlds);
}

void MenuScene::menuArcadeCallback() {
    // A saved session goes to the arcade game by way of the loading screen. Without one the mode
    // is set to arcade and the records screen opens directly.
    if (!GameConfig::getArcadeSession().empty()) {
        openLoadingScene(TARGET_ARCADE_GAME);
        return;
    }
    GameConfig::setCurrentGameMode(MODE_ARCADE);
    replaceWith(SceneFactories::get().arcadeRecords);
}

// Needs no factory, as this screen is called by name; that is why actionForTag() returns its
// callback without a test.
void MenuScene::menuAchivementCallback() { Director::getInstance()->replaceScene(AchivementScene::scene()); }

void MenuScene::menuRcandyCallback() { replaceWith(SceneFactories::get().runner); }
void MenuScene::menuRChessCallback() { replaceWith(SceneFactories::get().chess); }
void MenuScene::menuTMagicCallback() { replaceWith(SceneFactories::get().campaign); }
void MenuScene::menuRBrixCallback() { replaceWith(SceneFactories::get().blocks); }
void MenuScene::menuTDefCallback() {}

void MenuScene::menuMusicCallback(Ref*) {
    // Read before the flip, because the branches below depend on the old state. The new setting is
    // stored before any audio call, so those calls run with it in force.
    const bool wasOn = Config::isMusicOn();
    Config::setMusic(!wasOn);
    if (wasOn) {
        AudioManager::pauseMusic();
        setItemImages(m_musicItem, "music_disable.png", "music_selected.png");
    } else {
        // The click confirms switching on only; switching off is silent.
        AudioManager::playButton();
        AudioManager::playMenuMusic();
        setItemImages(m_musicItem, "music_normal.png", "music_selected.png");
    }
}

void MenuScene::menuSoundCallback(Ref*) {
    const bool wasOn = Config::isSoundOn();
    Config::setSound(!wasOn);
    if (wasOn) {
        setItemImages(m_soundItem, "sound_disable.png", "sound_selected.png");
    } else {
        // Played after the setting has been stored, so this click is the first sound with effects
        // switched on again.
        AudioManager::playButton();
        setItemImages(m_soundItem, "sound_normal.png", "sound_selected.png");
    }
}

void MenuScene::onBackKey() {
    if (m_isExitShown) hideExitDialog();
    else showExitDialog();
}

// Each of the two stops the other's animation first: otherwise a hide still
// running would end by hiding a dialog that has just been shown again.
void MenuScene::showExitDialog() {
    m_isExitShown = true;
    m_maskLayer->setVisible(true);
    m_exitLayer->stopAllActions();
    m_exitLayer->setVisible(true);
    // Overshoots to 1.2 and settles at 1.0, half a second in all. The growth starts from the
    // current scale, so a dialog caught while shrinking turns round without a jump.
    m_exitLayer->runAction(Sequence::create(ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.2f, 1.0f), nullptr));
}

void MenuScene::hideExitDialog() {
    // Falls at once, while the dialog stays visible for the 0.3 seconds of shrinking. Menu buttons
    // work again during that time, and menuCloseCallback() relies on the flag to refuse a late
    // Yes.
    m_isExitShown = false;
    m_maskLayer->setVisible(false);
    m_exitLayer->stopAllActions();
    // Hide comes last in the sequence; placed earlier it would cut off the shrinking.
    m_exitLayer->runAction(Sequence::create(ScaleTo::create(0.3f, 0.2f), Hide::create(), nullptr));
}

void MenuScene::menuCancelCallback(Ref*) { hideExitDialog(); }

void MenuScene::menuCloseCallback(Ref*) {
    // A dialog already closing no longer ends the application.
    if (!m_isExitShown) return;
    // The game's own shut-down runs before the director is told to end.
    GameModule::end();
    Director::getInstance()->end();
}
