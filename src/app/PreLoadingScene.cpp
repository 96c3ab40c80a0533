/*
 * Decodes the sprite sheets once per platform version and then moves on to the splash. init()
 * compares the stored version with the current one: if they match it schedules update(), which
 * leaves at once, otherwise it builds the progress bar. After the transition decodeImgage()
 * handles one sheet per call, and after the last it stores the version and schedules update().
 */
#include "app/PreLoadingScene.h"

#include "app/LayerScene.h"
#include "app/SplashScene.h"
#include "base/Director.h"
#include "base/Log.h"
#include "draw/ProgressTimer.h"
#include "services/AssetsHelper.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/PlatformUtils.h"
#include "sprites/Sprite.h"

using namespace fennel2d;

Scene* PreLoadingScene::scene() { return makeLayerScene<PreLoadingScene>(); }

bool PreLoadingScene::init() {
    if (!Layer::init()) return false;
    m_sheetNames = {"menu_bg",           "loading",      "menu_cn",     "menu_common", "menu",
                    "worlds",            "achivement",   "arcade_achivement", "level_common",
                    "bubbles",           "game_common",  "game_ui",     "game_dialog"};

    // On this path no bar is built and m_progressTimer stays null, which is why decodeImgage()
    // tests it.
    if (GameConfig::getPlatformVersion() == PlatformUtils::getPlatformVersion()) {
        scheduleUpdate();
        return true;
    }

    m_decodedCount = 0;
    AssetsHelper::loadPreLoadScene();

    Sprite* icon = Sprite::createWithSpriteFrameName("loading_icon.png");
    if (icon) {
        addChild(icon, 1);
        icon->setPosition(float(Layout::HALF_WIDTH), float(Layout::HALF_HEIGHT + 100));
        Size iconSize = icon->getContentSize();

        m_progressEmpty = Sprite::createWithSpriteFrameName("progress_empty.png");
        // In the icon's own coordinates: centred across it and 60 units below its bottom edge.
        Vec2 barPos(iconSize.width / 2, -60);
        Size emptySize;
        if (m_progressEmpty) {
            icon->addChild(m_progressEmpty);
            m_progressEmpty->setPosition(barPos);
            emptySize = m_progressEmpty->getContentSize();
            if (Sprite* desc = Sprite::createWithSpriteFrameName("preload_desc_en.png")) {
                m_progressEmpty->addChild(desc);
                desc->setPosition(emptySize.width / 2, emptySize.height / 2 - 50);
            }
        }

        if (Sprite* full = Sprite::createWithSpriteFrameName("progress_full.png")) {
            m_progressTimer = ProgressTimer::create(full);
        }
        if (m_progressTimer) {
            icon->addChild(m_progressTimer, 2);
            m_progressTimer->setPosition(barPos);
            m_progressTimer->setType(ProgressTimer::Type::BAR);
            // Midpoint x of 0 and a change rate of 1 along x only make the bar fill from left to
            // right at full height.
            m_progressTimer->setMidpoint(Vec2(0, 0));
            m_progressTimer->setBarChangeRate(Vec2(1, 0));
            m_progressTimer->setPercentage(0);
            log("PreLoadingScene 89");
            if (Sprite* tag = Sprite::createWithSpriteFrameName("loading_tag.png")) {
                m_progressTimer->addChild(tag);
                tag->setPosition(emptySize.width / 2, emptySize.height / 2);
            }
            log("PreLoadingScene 93");
        }
    }
    return true;
}

void PreLoadingScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    schedule(schedule_selector(PreLoadingScene::decodeImgage));
}

void PreLoadingScene::update(float) {
    // Stops the decoding timer as well as this update, also when the splash cannot be built.
    unscheduleAllCallbacks();
    Scene* splash = SplashScene::scene();
    // The scene comes back without its layer when the layer's init failed.
    if (!splash || splash->getChildrenCount() == 0) {
        logWarning("Error: MainGameScene init failed.");
        return;
    }
    Director::getInstance()->replaceScene(splash);
}

void PreLoadingScene::decodeImgage(float) {
    // Raises m_decodedCount by one, so the figures below count finished sheets. With 13 names the
    // first call gives 1 / 13, or 7.69, cut to 7, and the thirteenth gives 100 and ends the loop.
    decodeWebp(m_decodedCount);
    const int total = int(m_sheetNames.size());
    if (m_progressTimer) {
        m_progressTimer->setPercentage(float(int(float(m_decodedCount) / float(total) * 100.0f)));
    }
    if (m_decodedCount >= total) {
        unschedule(schedule_selector(PreLoadingScene::decodeImgage));
        // Stored only after the last sheet, so a run broken off half-way starts again from the
        // first sheet next time.
        GameConfig::setPlatformVersion(PlatformUtils::getPlatformVersion());
        scheduleUpdate();
    }
}

void PreLoadingScene::decodeWebp(int index) {
    // Every sheet is decoded again, whether or not its PNG is there.
    if (index >= 0 && index < int(m_sheetNames.size())) AssetsHelper::decodeSheet(m_sheetNames[size_t(index)]);
    // Counts even when the index is out of range, so the loop in decodeImgage() still reaches its
    // end.
    ++m_decodedCount;
}
