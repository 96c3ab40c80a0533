#pragma once
// The main menu: Continue, Puzzle, Adventure, Arcade, the statistics screen,
// the music and sound switches, and an exit dialog on the back key.
#include "nodes/Scene.h"

namespace fennel2d {
class LayerColor;
class Menu;
class MenuItemSprite;
class Ref;
}

class MenuScene : public fennel2d::Layer {
public:
    static fennel2d::Scene* scene();
    ~MenuScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void menuTouchCallback(fennel2d::Ref* sender);
    void menuMusicCallback(fennel2d::Ref* sender);
    void menuSoundCallback(fennel2d::Ref* sender);
    void menuCloseCallback(fennel2d::Ref* sender);
    void menuCancelCallback(fennel2d::Ref* sender);
    void menuContinueCallback();
    void menuPuzzleCallback();
    void menuArcadeCallback();
    void menuAdventureCallback();
    void menuAchivementCallback();
    void menuRcandyCallback();
    void menuRChessCallback();
    void menuTMagicCallback();
    void menuRBrixCallback();
    void menuTDefCallback();
    // The back key: shows the exit dialog, or hides it.
    void onBackKey();

    bool isExitShown() const { return m_isExitShown; }
    fennel2d::Menu* getMenu() const { return m_menu; }
    fennel2d::Layer* getExitLayer() const { return m_exitLayer; }
    fennel2d::LayerColor* getMaskLayer() const { return m_maskLayer; }
    fennel2d::MenuItemSprite* getMusicItem() const { return m_musicItem; }
    fennel2d::MenuItemSprite* getSoundItem() const { return m_soundItem; }

protected:
    void showExitDialog();
    void hideExitDialog();
    // The action a touched tag leads to; empty when that screen is not there.
    using Action = void (MenuScene::*)();
    Action actionForTag(int tag) const;
    int continueTarget() const;

    fennel2d::MenuItemSprite* m_musicItem = nullptr;
    fennel2d::MenuItemSprite* m_soundItem = nullptr;
    fennel2d::LayerColor* m_maskLayer = nullptr;
    fennel2d::Layer* m_exitLayer = nullptr;
    fennel2d::Menu* m_menu = nullptr;
    bool m_isExitShown = false;
};
