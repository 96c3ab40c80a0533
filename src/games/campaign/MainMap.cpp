/*
 * Builds the stage map in three steps and leaves it through door transitions. The init method
 * measures the area first, because the label, button and map steps all lay themselves out from
 * visibleSize. What the map shows comes from the Player's current slot: the star total and the
 * number of cleared stages. Both are read once, while building, so later changes to the slot do
 * not alter a map that already stands.
 */
#include "games/campaign/MainMap.h"

#include "base/Director.h"
#include "base/Log.h"
#include "games/campaign/CampaignArea.h"
#include "games/campaign/CampaignScene.h"
#include "games/campaign/CampaignText.h"
#include "games/campaign/NodeTag.h"
#include "games/campaign/Player.h"
#include "games/campaign/StageFlag.h"
#include "games/campaign/StartGame.h"
#include "games/campaign/TransitionGame.h"
#include "games/campaign/UpLayer.h"
#include "labels/Label.h"
#include "platform/AudioEngine.h"
#include "sprites/Sprite.h"
#include "ui/MenuItemSprite.h"
#include "ui/ScrollView.h"

using namespace fennel2d;

namespace campaign {

Scene* MainMap::createScene() { return sceneWithLayer<MainMap>(MAP_LAYER); }

MainMap* MainMap::create() { return initialised(new MainMap()); }

bool MainMap::init() {
    if (!Layer::init()) return false;
    fitArea(this);
    visibleSize = areaSize();
    initLabel();
    initBotton();
    initMap();
    return true;
}

void MainMap::initLabel() {
    Sprite* panel = Sprite::create("png/start_count.png");
    if (!panel) return;
    const Size p = panel->getContentSize();
    panel->setScale(0.5f);
    // The offsets use the unscaled size although the panel is drawn at half scale, so a gap of a
    // quarter of the picture's width and height stays at the left and top.
    panel->setPosition(Vec2(p.width / 2, visibleSize.height - p.height / 2));
    addChild(panel, 0);
    // Slot 0 means the current slot and stage 0 its total. With no slot started the answer, and so
    // the text, is -1.
    starLabel = Label::createWithBMFont("fonts/Number_1.fnt", fmtText("%d", Player::getInstance()->getScore(0, 0)));
    if (!starLabel) return;
    // The label is a child of the half-size panel and inherits its scale, so 2 times 0.5 shows it
    // at its natural size.
    starLabel->setScale(2);
    starLabel->setPosition(Vec2(0.8f * p.width, 0.5f * p.height));
    panel->addChild(starLabel);
}

void MainMap::initBotton() {
    auto* back = MenuItemImage::create("png/back_to_menu_normal.png", "png/back_to_menu_seleted.png",
                                       [this](Ref*) { ToMainMenu(); });
    auto* tech = MenuItemImage::create("png/t_normal.png", "png/t_seleted.png", [this](Ref*) { techScene(); });
    // Both or neither: if one button cannot be made, no menu is added and both getters keep
    // answering null.
    if (!back || !tech) return;
    backButton = back;
    techButton = tech;
    const float w = visibleSize.width, h = visibleSize.height;
    back->setScale(0.5f);
    tech->setScale(0.5f);
    const Size b = back->getContentSize(), t = tech->getContentSize();
    back->setPosition(Vec2(w - b.width / 2, h - b.height / 2));
    tech->setPosition(Vec2(w - t.width / 2, t.height / 2));
    Menu* menu = Menu::create(back, tech);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 3);
}

void MainMap::initMap() {
    AudioEngine::getInstance()->playBackgroundMusic("wav/Map_Theme_1.wav", true);
    const float w = visibleSize.width, h = visibleSize.height;
    // The content is a tenth larger than the view, which is all the room there is to drag: a view
    // 1000 wide scrolls over 1100, so by 100.
    const Size inner(1.1f * w, 1.1f * h);

    scrollView = ui::ScrollView::create();
    scrollView->setDirection(ui::ScrollView::Direction::BOTH);
    scrollView->setScrollBarEnabled(false);
    scrollView->setAnchorPoint(Vec2(0.5f, 0.5f));
    scrollView->setContentSize(visibleSize);
    scrollView->setPosition(Vec2(w / 2, h / 2));
    scrollView->setInnerContainerSize(inner);
    scrollView->setInnerContainerPosition(Vec2::ZERO);
    addChild(scrollView, -1);

    if (Sprite* map = Sprite::create("png/mainmap.png")) {
        map->setPosition(Vec2(inner.width / 2, inner.height / 2));
        map->setScaleX(inner.width / map->getContentSize().width);
        map->setScaleY(inner.height / map->getContentSize().height);
        scrollView->addChild(map, -1);
    }

    // Fractions of the view, not of the larger content: 0.9 of the view's height is about 0.82 of
    // the map picture's height.
    const Vec2 places[3] = {Vec2(0.2f * w, 0.6f * h), Vec2(0.4f * w, 0.9f * h), Vec2(0.6f * w, 0.65f * h)};
    for (int i = 0; i < 3; ++i) {
        flags[i] = StageFlag::create(i + 1);
        if (!flags[i]) continue;
        flags[i]->setScale(0.7f);
        flags[i]->setPosition(places[i]);
        flags[i]->setVisible(false);
        // The child tag is the zero-based index, one less than the stage number given to create.
        scrollView->addChild(flags[i], 3, i);
    }

    // Hidden flags take no taps: that is what keeps a locked stage closed.
    const int cleared = Player::getInstance()->getStage(0);
    if (cleared > 3) logWarning("impossible----%d", cleared);
    // The first stage is open even when cleared is 0, or -1 for no current slot. Each later one
    // needs its predecessor cleared: with cleared at 1, flags 0 and 1 show, which are stages 1 and
    // 2.
    for (int i = 0; i < 3; ++i)
        if (flags[i] && (i == 0 || cleared >= i)) flags[i]->setVisible(true);
}

void MainMap::ToMainMenu() {
    // Saves the slots before leaving for the title. If the transition cannot be made, the map
    // simply stays.
    Player::getInstance()->updateXML();
    if (TransitionGame* doors = TransitionGame::create(1.5f, StartGame::createScene()))
        Director::getInstance()->replaceScene(doors);
}

void MainMap::techScene() {
    if (TransitionGame* doors = TransitionGame::create(1.5f, UpLayer::createScene()))
        Director::getInstance()->replaceScene(doors);
}

} // namespace campaign
