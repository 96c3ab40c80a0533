/*
 * Declares the arcade top list, a layer whose touch handlers, buttons and slide-out share a small
 * set of page and exit fields. init builds the layers and fills them through initRightLabel;
 * afterwards touches change only the page, and the buttons start the exit.
 */
#pragma once
// The arcade top list: the best runs with rank, level and score, ten rows to
// a page paged by a horizontal drag, a way back to the menu, the music switch
// and the way into an arcade run.
#include "input/Events.h"
#include "nodes/Scene.h"

namespace fennel2d {
class MenuItemSprite;
class Ref;
class Sprite;
}

class ArcadeAchivementScene : public fennel2d::Layer {
public:
    // Also decides how many dots there are and how far the pages can be turned.
    static const int ROWS_PER_PAGE = 10;

    static fennel2d::Scene* scene();
    ~ArcadeAchivementScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    virtual bool onTouchBegan(fennel2d::Touch* touch, fennel2d::Event* event);
    virtual void onTouchMoved(fennel2d::Touch* touch, fennel2d::Event* event);
    virtual void onTouchEnded(fennel2d::Touch* touch, fennel2d::Event* event);
    virtual void onKeyReleased(fennel2d::KeyCode code, fennel2d::Event* event);

    void initRightLabel();
    void menuBackCallback(fennel2d::Ref* sender);
    void menuMusicCallback(fennel2d::Ref* sender);
    void menuNextCallback(fennel2d::Ref* sender);
    void leaveScene();
    void leaveSceneCallback();

    fennel2d::Layer* getContentLayer() const { return m_contentLayer; }
    fennel2d::Layer* getBackLayer() const { return m_backLayer; }
    fennel2d::Layer* getPagesLayer() const { return m_pagesLayer; }
    fennel2d::Layer* getDotsLayer() const { return m_dotsLayer; }
    fennel2d::Sprite* getCurrentDot() const { return m_currentDot; }
    fennel2d::MenuItemSprite* getMusicItem() const { return m_musicItem; }
    fennel2d::MenuItemSprite* getBackItem() const { return m_backItem; }
    fennel2d::MenuItemSprite* getPlayItem() const { return m_playItem; }
    int getCurrentPage() const { return m_currentPage; }
    int getLastPage() const { return m_lastPage; }

protected:
    fennel2d::Layer* m_contentLayer = nullptr;
    fennel2d::Layer* m_backLayer = nullptr;
    // Child of m_contentLayer; its x position is what a drag changes.
    fennel2d::Layer* m_pagesLayer = nullptr;
    // Child of m_backLayer, so the dots slide with the back button and not with the rows.
    fennel2d::Layer* m_dotsLayer = nullptr;
    fennel2d::Sprite* m_currentDot = nullptr;
    fennel2d::Vec2 m_touchBegin;
    int m_currentPage = 0;
    // Zero-based index of the last page that has rows, or -1 when the list is empty.
    int m_lastPage = 0;
    // Chosen by the button pressed and read once the slide-out has ended.
    bool m_isBackToMenu = false;
    // Set when the slide-out starts and not cleared again, so one scene object can be left only
    // once.
    bool m_isLeaving = false;
    fennel2d::MenuItemSprite* m_musicItem = nullptr;
    fennel2d::MenuItemSprite* m_backItem = nullptr;
    fennel2d::MenuItemSprite* m_playItem = nullptr;
};
