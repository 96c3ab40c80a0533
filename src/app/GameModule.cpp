/*
 * Starts the shared services in a fixed order and, at the end, drops the mode singletons first,
 * then the two record managers, then the audio.
 */
#include "app/GameModule.h"

#include "app/SceneFactories.h"
#include "base/Director.h"
#include "base/Log.h"
#include "services/AchivementManager.h"
#include "services/ArcadeAchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/GameUtils.h"
#include "services/Layout.h"
#include "services/PlatformUtils.h"

using namespace fennel2d;

void GameModule::initLoad() {
    // The view's design resolution has to be set before this runs, as AppDelegate does, because
    // Layout is initialised from the size read here.
    Size size = Director::getInstance()->getWinSize();
    Layout::init(size.width, size.height);
    PlatformUtils::init();
    AssetsHelper::init();
    // Language is read only after AssetsHelper::init. Values other than 0 and 1 pass without a log
    // line.
    if (AssetsHelper::Language == 0) {
        log("[GameModule] Language: English");
    } else if (AssetsHelper::Language == 1) {
        log("[GameModule] Language: Chinese");
    }
    log("[GameModule] View width,height: %d, %d", Layout::WIDTH, Layout::HEIGHT);
    GameUtils::init();
    AudioManager::init();
}

void GameModule::end() {
    SceneFactories& links = SceneFactories::get();
    // The mode singletons come with their modes; a mode not linked in has none.
    for (const SceneFactories::Purge* purge : {&links.purgeArcadeBridge, &links.purgeAdventureBridge,
                                               &links.purgePuzzleBridge, &links.purgeArcadeSession}) {
        if (*purge) (*purge)();
    }
    AchivementManager::sharedAchivementManager();
    AchivementManager::purgeAchivementManager();
    ArcadeAchivementManager::sharedArcadeAchivementManager();
    ArcadeAchivementManager::purgeArcadeAchivementManager();
    AudioManager::end();
}
