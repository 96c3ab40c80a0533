#pragma once
// What the season and level selection screens share: the content layer that
// slides in from the right and the back layer from the left, pages swiped
// sideways with dots under them, the back key as the back button, and the
// slide-out to the next screen. A screen fills the pages and says what a tap
// on them does.
#include <string>

#include "base/Types.h"
#include "input/Events.h"
#include "nodes/Scene.h"
#include "ui/Menu.h"

namespace fennel2d {
class Label;
class Sprite;
}

class PagedSelectLayer : public fennel2d::Layer {
public:
    ~PagedSelectLayer() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    virtual void menuBackCallback(fennel2d::Ref* sender) = 0;
    // Replaces the running scene with the held next scene and lets it go.
    void leaveSceneCallback();

    bool onTouchBegan(fennel2d::Touch* touch, fennel2d::Event* event);
    void onTouchMoved(fennel2d::Touch* touch, fennel2d::Event* event);
    void onTouchEnded(fennel2d::Touch* touch, fennel2d::Event* event);
    void onKeyReleased(fennel2d::KeyCode code, fennel2d::Event* event);

    fennel2d::Layer* getContentLayer() const { return m_contentLayer; }
    fennel2d::Layer* getBackLayer() const { return m_backLayer; }
    fennel2d::Layer* getPagesLayer() const { return m_pagesLayer; }
    fennel2d::Layer* getDotsLayer() const { return m_dotsLayer; }
    fennel2d::Sprite* getCurrentDot() const { return m_currentDot; }
    fennel2d::Menu* getBackMenu() const { return m_backMenu; }
    int getCurrentPage() const { return m_currentPage; }
    int getPageCount() const { return m_pageCount; }
    // Once a way out is taken (back, or a choice), input is ignored.
    bool isLeaving() const { return m_isLeaving; }

protected:
    PagedSelectLayer(const char* className, float pageWidth) : m_className(className), m_pageWidth(pageWidth) {}

    // "black.png" and "game_dialog.png" at the centre, z-order 0.
    void addBackground();
    // Both sliding layers at z-order 5, off screen on either side.
    void createSlidingLayers();
    // The back button in a menu at (0, 0) of the back layer, z-order 1.
    void addBackButton();
    // "%d/%d" of stars and total at the total's place, "star.png" right of it.
    fennel2d::Label* addStarTotal(int stars, int total);
    // The pages layer in the content layer, the dots layer in the back layer,
    // one black dot per page and the white one on page 0.
    void createPagesAndDots();
    void slideIn();
    void listenToTouches();
    void listenToBackKey();

    // A tap at a point in the pages' own coordinates (the pages at rest);
    // true when it was taken and the pages must not snap.
    virtual bool tapAt(const fennel2d::Vec2& pagePoint) = 0;
    void snapToCurrentPage();
    // Holds the scene to open when the slide-out ends; from here on input is
    // ignored. Refused (false) once a way out is taken or without a scene.
    bool holdNextScene(fennel2d::Scene* next);
    // Slides both layers out, the content to contentTo, then switches to the
    // held scene. Once only.
    void slideOut(const fennel2d::Vec2& contentTo);
    // Blocks further input without a slide (a choice that opens the loading screen).
    void markLeaving() { m_isLeaving = true; }

    const char* m_className;
    const float m_pageWidth;
    fennel2d::Layer* m_contentLayer = nullptr;
    fennel2d::Layer* m_backLayer = nullptr;
    fennel2d::Layer* m_pagesLayer = nullptr;
    fennel2d::Layer* m_dotsLayer = nullptr;
    fennel2d::Sprite* m_currentDot = nullptr;
    fennel2d::Menu* m_backMenu = nullptr;
    fennel2d::Label* m_starTotal = nullptr;
    int m_pageCount = 4;
    int m_currentPage = 0;
    fennel2d::Vec2 m_touchBegin;
    fennel2d::Scene* m_nextScene = nullptr;
    bool m_isLeaving = false;
    bool m_isSlidingOut = false;
};
