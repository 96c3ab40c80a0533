/*
 * Shows the Adventure seasons on the shared season pages and leads on to the level grid. init
 * first works out from the stars won how many seasons are open and stores that number; the pages
 * then read it back through openSeasons.
 */
#include "modes/adventure/AdventureWorldSelectScene.h"

#include "app/LayerScene.h"
#include "base/Log.h"
#include "modes/adventure/AdventureLevelScene.h"
#include "services/AchivementManager.h"
#include "services/GameConfig.h"
#include "services/Season.h"

using namespace fennel2d;

Scene* AdventureWorldSelectScene::scene() { return makeLayerScene<AdventureWorldSelectScene>(); }

AdventureWorldSelectScene::AdventureWorldSelectScene()
    : SeasonSelectLayer("AdventureWorldSelectScene", MODE_ADVENTURE, Season::ADVENTURE_SEASONS, "ADVENTURE") {}

AdventureWorldSelectScene::~AdventureWorldSelectScene() {
    log("AdventureWorldSelectScene deconstructor begin");
    log("AdventureWorldSelectScene deconstructor end");
}

bool AdventureWorldSelectScene::init() {
    if (!Layer::init()) return false;
    const int allStars = AchivementManager::sharedAchivementManager()->getAllStar(MODE_ADVENTURE);
    // This has to precede buildSeasonPages, or stars won since the last visit would not yet open a
    // season on the pages being built.
    GameConfig::setAdventureMaxSeason(Season::getUnlockAdventureSeason(MODE_ADVENTURE, allStars));
    buildSeasonPages();
    return true;
}

int AdventureWorldSelectScene::openSeasons() const { return GameConfig::getAdventureMaxSeason(); }

Scene* AdventureWorldSelectScene::levelGridScene() { return AdventureLevelScene::scene(); }
