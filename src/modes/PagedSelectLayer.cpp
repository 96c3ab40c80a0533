/*
 * Runs a paged selection screen from slide-in to scene change. Touches drag the pages layer, and
 * the release turns the page, hands a tap to the subclass through tapAt, or snaps back. Leaving
 * takes two steps: holdNextScene retains the target and blocks input, then slideOut moves both
 * layers away and its last action calls leaveSceneCallback. The sliding layers must be created
 * before anything is added to them, and the pages before touches arrive.
 */
#include "modes/PagedSelectLayer.h"

#include <algorithm>
#include <cstdio>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "app/ImageItems.h"
#include "base/Director.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "modes/TouchRelay.h"
#include "labels/Label.h"
#include "services/AssetsHelper.h"
#include "services/Layout.h"
#include "sprites/Sprite.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace {
const float SLIDE_TIME = 0.5f;
const float SNAP_TIME = 0.2f;

// A missing frame is logged by the cache; an empty sprite keeps the screen whole.
Sprite* framed(const char* name) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : Sprite::create();
}
} // namespace

// Balances the retain of holdNextScene when leaveSceneCallback never ran. After a finished
// slide-out the member is already null, so nothing is released twice.
PagedSelectLayer::~PagedSelectLayer() {
    // Left before the slide-out ended: the held scene is not needed any more.
    if (m_nextScene) m_nextScene->release();
    m_nextScene = nullptr;
}

// The name in these logs is the bare pointer given to the constructor, so its text has to outlive
// the layer.
void PagedSelectLayer::onEnter() {
    Layer::onEnter();
    log("%s onEnter", m_className);
}

void PagedSelectLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    log("%s: transition did finish", m_className);
}

void PagedSelectLayer::onExit() {
    log("%s onExit", m_className);
    Layer::onExit();
}

void PagedSelectLayer::addBackground() {
    for (const char* name : {"black.png", "game_dialog.png"}) {
        Sprite* picture = framed(name);
        picture->setPosition(float(Layout::HALF_WIDTH), float(Layout::HALF_HEIGHT));
        addChild(picture, 0);
    }
}

// Comes before addStarTotal, addBackButton and createPagesAndDots, which all add their nodes to
// these two layers. Each layer starts one screen width out, so slideIn only has to bring both to
// (0, 0).
void PagedSelectLayer::createSlidingLayers() {
    m_contentLayer = Layer::create();
    m_backLayer = Layer::create();
    addChild(m_contentLayer, 5);
    addChild(m_backLayer, 5);
    m_contentLayer->setPosition(float(Layout::WIDTH), 0);
    m_backLayer->setPosition(float(-Layout::WIDTH), 0);
}

void PagedSelectLayer::addBackButton() {
    MenuItemSprite* back = makeImageItem("back_normal.png", "back_selected.png", [this](Ref* s) { menuBackCallback(s); });
    back->setPosition(float(Layout::BACK_LEVEL_X), float(Layout::BACK_LEVEL_Y));
    m_backMenu = Menu::createWithItems({back});
    m_backMenu->setPosition(0, 0);
    m_backLayer->addChild(m_backMenu, 1);
}

Label* PagedSelectLayer::addStarTotal(int stars, int total) {
    char text[100];
    std::snprintf(text, sizeof text, "%d/%d", stars, total);
    m_starTotal = Label::createWithBMFont(AssetsHelper::FONT_DEFAULT, text);
    if (!m_starTotal) m_starTotal = Label::create();
    m_starTotal->setPosition(float(Layout::TOTAL_STAR_X), float(Layout::TOTAL_STAR_Y));
    m_contentLayer->addChild(m_starTotal, 1);

    Sprite* star = framed("star.png");
    // Placed from half the label's width, so the text must be set first: a label 60 wide puts the
    // star 30 plus the gap right of the label's position.
    star->setPosition(m_starTotal->getPositionX() + m_starTotal->getContentSize().width / 2 + float(Layout::TOTAL_STAR_GAP),
                      m_starTotal->getPositionY());
    m_contentLayer->addChild(star, 1);
    return m_starTotal;
}

// Reads m_pageCount and m_currentPage, so both must be set before the call. Dots are not added or
// removed later.
void PagedSelectLayer::createPagesAndDots() {
    m_pagesLayer = Layer::create();
    m_contentLayer->addChild(m_pagesLayer, 5);
    m_dotsLayer = Layer::create();
    // Centres the row of dots: four pages span three gaps, so the first dot stands one and a half
    // gaps left of the middle. The dots can then use plain multiples of the gap.
    m_dotsLayer->setPosition(float(Layout::HALF_WIDTH) - float((m_pageCount - 1) * Layout::PAGE_DOT_GAP) / 2, 0);
    m_backLayer->addChild(m_dotsLayer, 5);

    m_currentDot = framed("page_dot_white.png");
    m_currentDot->setPosition(float(m_currentPage * Layout::PAGE_DOT_GAP), float(Layout::PAGE_DOT_Y));
    // One z-order above the black dots, so the white dot covers the one of its page, also while it
    // moves.
    m_dotsLayer->addChild(m_currentDot, 1);
    for (int i = 0; i < m_pageCount; ++i) {
        Sprite* dot = framed("page_dot_black.png");
        dot->setPosition(float(i * Layout::PAGE_DOT_GAP), float(Layout::PAGE_DOT_Y));
        m_dotsLayer->addChild(dot, 0);
    }
}

void PagedSelectLayer::slideIn() {
    m_contentLayer->runAction(MoveTo::create(SLIDE_TIME, Vec2(0, 0)));
    m_backLayer->runAction(MoveTo::create(SLIDE_TIME, Vec2(0, 0)));
}

void PagedSelectLayer::listenToTouches() {
    relayTouches(this, true);
}

void PagedSelectLayer::listenToBackKey() {
    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode code, Event* e) { onKeyReleased(code, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void PagedSelectLayer::onKeyReleased(KeyCode code, Event*) {
    // There is no sender for a key, so menuBackCallback must cope with null.
    if (code == KeyCode::KEY_BACK) menuBackCallback(nullptr);
}

bool PagedSelectLayer::onTouchBegan(Touch* touch, Event*) {
    m_touchBegin = convertToNodeSpace(touch->getLocation());
    return true;
}

void PagedSelectLayer::onTouchMoved(Touch* touch, Event*) {
    if (m_isLeaving) return;
    // Both points are converted to this layer's space before they are subtracted, so the pages
    // follow the finger in the units of their own position.
    const float dx = convertToNodeSpace(touch->getLocation()).x - convertToNodeSpace(touch->getPreviousLocation()).x;
    m_pagesLayer->setPositionX(m_pagesLayer->getPositionX() + dx);
}

void PagedSelectLayer::onTouchEnded(Touch* touch, Event*) {
    if (m_isLeaving) return;
    const Vec2 end = convertToNodeSpace(touch->getLocation());
    const float d = m_touchBegin.distance(end);
    // Three cases by distance: a long move turns one page, a very short one is a tap, and one in
    // between only snaps the pages back.
    if (d > float(Layout::WORLD_GESTURE_LENGTH)) {
        if (m_touchBegin.x - end.x > 0) {
            // Clamped at both ends: with 4 pages, a swipe to the left on page 3 gives min(4, 3) =
            // 3, and the snap brings the same page back.
            m_currentPage = std::min(m_currentPage + 1, m_pageCount - 1);
        } else {
            m_currentPage = std::max(m_currentPage - 1, 0);
        }
    } else if (d <= float(Layout::WORLD_CLICK_MOVE_LENGTH)) {
        // Adds the shift of the resting pages: with pages 400 wide, a touch at x 100 on page 2 is
        // asked for at 900. A tap that is taken skips the snap.
        if (tapAt(Vec2(end.x + float(m_currentPage) * m_pageWidth, end.y))) return;
    }
    snapToCurrentPage();
}

void PagedSelectLayer::snapToCurrentPage() {
    // Moves add up in this engine: a snap still running would carry the
    // pages past the new page.
    m_pagesLayer->stopAllActions();
    m_currentDot->stopAllActions();
    m_pagesLayer->runAction(MoveTo::create(SNAP_TIME, Vec2(-float(m_currentPage) * m_pageWidth, 0)));
    m_currentDot->runAction(
        MoveTo::create(SNAP_TIME, Vec2(float(m_currentPage * Layout::PAGE_DOT_GAP), float(Layout::PAGE_DOT_Y))));
}

// A null scene is refused before any flag changes, so the screen stays usable. The retain keeps
// the scene alive during the slide and is given back by leaveSceneCallback or the destructor.
bool PagedSelectLayer::holdNextScene(Scene* next) {
    if (m_isLeaving || !next) return false;
    m_isLeaving = true;
    m_nextScene = next;
    m_nextScene->retain();
    return true;
}

void PagedSelectLayer::slideOut(const Vec2& contentTo) {
    // Needs its own flag, because m_isLeaving is already set by holdNextScene when the normal way
    // out gets here.
    if (m_isSlidingOut) return;
    m_isSlidingOut = true;
    m_isLeaving = true;
    // A slide-in still running would add its rest to the slide-out.
    m_contentLayer->stopAllActions();
    m_backLayer->stopAllActions();
    m_contentLayer->runAction(MoveTo::create(SLIDE_TIME, contentTo));
    // Only the back layer carries the callback; both moves take the same time, so the switch comes
    // when the content has arrived too.
    m_backLayer->runAction(Sequence::create(MoveTo::create(SLIDE_TIME, Vec2(float(-Layout::WIDTH), 0)),
                                            CallFunc::create([this]() { leaveSceneCallback(); }), nullptr));
}

void PagedSelectLayer::leaveSceneCallback() {
    Scene* next = m_nextScene;
    if (!next) return;
    Director::getInstance()->replaceScene(next);
    // Cleared before the release, so the destructor finds nothing left to give back.
    m_nextScene = nullptr;
    next->release();
}
