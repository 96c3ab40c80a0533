/*
 * Holds the one shared table of scene factories, which reset() empties in place and forTarget()
 * reads by loading-target number.
 */
#include "app/SceneFactories.h"

#include "app/TargetScenes.h"
#include "games/defence/SceneManager.h"

SceneFactories& SceneFactories::get() {
    static SceneFactories instance;
    return instance;
}

void SceneFactories::reset() {
    get() = SceneFactories();
    defence::SceneManager::setStartScene(nullptr);
}

const SceneFactories::Factory& SceneFactories::forTarget(int target) const {
    // Static, so the reference returned for an unknown target stays valid after the call.
    static const Factory none;
    switch (target) {
    case TARGET_ARCADE_RECORDS: return arcadeRecords;
    case TARGET_PUZZLE_GAME: return puzzleGame;
    case TARGET_ADVENTURE_GAME: return adventureGame;
    case TARGET_ARCADE_GAME: return arcadeGame;
    case TARGET_PUZZLE_WORLDS: return puzzleWorlds;
    case TARGET_ADVENTURE_WORLDS: return adventureWorlds;
    default: return none;
    }
}
