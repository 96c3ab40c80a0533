/*
 * Connects the game modes and the other games to the shell by filling the shared SceneFactories
 * table. Only empty entries are written, so whatever was set before linkModes() runs takes
 * precedence, and a second call changes nothing.
 */
#include "app/PreLoadingScene.h"
#include "app/SceneFactories.h"
#include "games/campaign/LoadScene.h"
#include "games/defence/SceneManager.h"
#include "games/extra/blocks/BlocksGame.h"
#include "games/extra/chess/ChessGame.h"
#include "games/extra/runner/RunnerGame.h"
#include "modes/adventure/AdventureScene.h"
#include "modes/adventure/AdventureWorldSelectScene.h"
#include "modes/puzzle/PuzzleScene.h"
#include "modes/arcade/ArcadeAchivementScene.h"
#include "modes/arcade/ArcadeScene.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "modes/puzzle/WorldSelectScene.h"
#include "play/AdventureSceneBridge.h"
#include "play/ArcadeSceneBridge.h"
#include "play/PuzzleSceneBridge.h"

namespace {
// Works for both the scene factories and the purge functions, since each entry is a std::function
// that tests false while empty and accepts a plain function pointer. An entry that should win must
// therefore be set before this runs.
template <typename T, typename V>
void linkIfEmpty(T& entry, V value) {
    if (!entry) entry = value;
}
} // namespace

void SceneFactories::linkModes() {
    // A reference, not a copy, so the assignments below reach the table that the menu and
    // forTarget() read.
    SceneFactories& links = get();
    linkIfEmpty(links.adventureGame, &AdventureScene::scene);
    linkIfEmpty(links.adventureWorlds, &AdventureWorldSelectScene::scene);
    linkIfEmpty(links.purgeAdventureBridge, &AdventureSceneBridge::purge);
    linkIfEmpty(links.blocks, &blocks::GameScene::createScene);
    linkIfEmpty(links.chess, &chess::SceneStart::scene);
    linkIfEmpty(links.campaign, &campaign::LoadScene::createScene);
    linkIfEmpty(links.runner, &runner::GameMain::scene);
    linkIfEmpty(links.puzzleGame, &PuzzleScene::scene);
    linkIfEmpty(links.purgePuzzleBridge, &PuzzleSceneBridge::purge);
    linkIfEmpty(links.arcadeRecords, &ArcadeAchivementScene::scene);
    linkIfEmpty(links.purgeArcadeSession, &ArcadeSessionManager::purgeArcadeSessionManager);
    linkIfEmpty(links.puzzleWorlds, &WorldSelectScene::scene);
    linkIfEmpty(links.arcadeGame, &ArcadeScene::scene);
    linkIfEmpty(links.purgeArcadeBridge, &ArcadeSceneBridge::purge);
    // The defence battle goes back to the program's first scene unless its opener says otherwise.
    if (!defence::SceneManager::hasStartScene()) defence::SceneManager::setStartScene(&PreLoadingScene::scene);
}
