/*
 * Shows the loading picture until a half-second timer fires, then replaces itself with the menu
 * through a fade.
 */
#include "app/SplashScene.h"

#include "app/LayerScene.h"
#include "app/MenuScene.h"
#include "base/Director.h"
#include "base/Log.h"
#include "services/AssetsHelper.h"
#include "services/Layout.h"
#include "sprites/Sprite.h"
#include "transitions/Transitions.h"

using namespace fennel2d;

Scene* SplashScene::scene() { return makeLayerScene<SplashScene>(); }

SplashScene::~SplashScene() { log("~SplashScene"); }

bool SplashScene::init() {
    log("SplashScene init");
    if (!Layer::init()) return false;
    // Without a picture the screen stays blank, but the timer still leads on to the menu.
    if (Sprite* picture = AssetsHelper::getLoadingSprite()) {
        addChild(picture);
        picture->setPosition(float(Layout::HALF_WIDTH), float(Layout::HALF_HEIGHT));
    }
    schedule(schedule_selector(SplashScene::step), 0.5f);
    return true;
}

void SplashScene::step(float) {
    // The timer repeats; left running it could start a second change.
    unscheduleAllCallbacks();
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, MenuScene::scene()));
}
