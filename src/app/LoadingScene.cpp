/*
 * Shows a picture while unused graphics are dropped, then fades to the scene chosen by number. The
 * target is stored before init, and the work waits for the end of the entry transition, which
 * schedules update; the first update does everything in one go.
 */
#include "app/LoadingScene.h"

#include "app/LayerScene.h"

#include "app/MenuScene.h"
#include "app/SceneFactories.h"
#include "base/Director.h"
#include "base/Log.h"
#include "services/AssetsHelper.h"
#include "services/Layout.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"
#include "transitions/Transitions.h"

using namespace fennel2d;

Scene* LoadingScene::scene(TargetScenes target) { return scene(int(target)); }

Scene* LoadingScene::scene(int target) {
    // The number is stored unchecked; update decides whether it can be opened.
    return makeLayerScene<LoadingScene>([target](LoadingScene* layer) { layer->m_targetScene = target; });
}

void openLoadingScene(int target) {
    Director::getInstance()->replaceScene(TransitionFade::create(0.1f, LoadingScene::scene(target)));
}

LoadingScene::~LoadingScene() {
    log("LoadingScene deconstructor begin");
    log("LoadingScene deconstructor end");
}

bool LoadingScene::init() {
    if (!Layer::init()) return false;
    if (Sprite* picture = AssetsHelper::getLoadingSprite()) {
        addChild(picture, 1);
        picture->setPosition(float(Layout::HALF_WIDTH), float(Layout::HALF_HEIGHT));
    }
    return true;
}

void LoadingScene::onEnter() {
    Layer::onEnter();
    log("LoadingScene onEnter");
}

void LoadingScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    log("LoadingScene: transition did finish");
    scheduleUpdate();
}

void LoadingScene::onExit() {
    log("LoadingScene onExit");
    Layer::onExit();
}

void LoadingScene::update(float) {
    // Makes update run once: another tick would build and open the target again.
    unscheduleAllCallbacks();
    // Frames go first, so that a texture held only by an unused frame can go in the same pass.
    SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    TextureCache::getInstance()->removeUnusedTextures();
    log("m_targetScene:%d", m_targetScene);

    Scene* next = nullptr;
    if (m_targetScene == TARGET_MENU) {
        next = MenuScene::scene();
    } else if (const SceneFactories::Factory& factory = SceneFactories::get().forTarget(m_targetScene)) {
        next = factory();
    }
    // Unknown numbers, and the screens of modes not linked in, stay refused.
    if (!next) {
        // Updates are already unscheduled here, so after a refusal the loading picture stays up
        // with no retry.
        logWarning("Can't load next invalid scene.");
        return;
    }
    Director::getInstance()->replaceScene(TransitionFade::create(0.1f, next));
}
