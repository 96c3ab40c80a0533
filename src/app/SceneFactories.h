#pragma once
// Where the screens of the game modes and of the other games plug into the
// application shell. The shell does not know those classes: each one sets its
// factory here when it is linked in. A factory left empty keeps its button or
// loading target inert.
#include <functional>

namespace fennel2d {
class Scene;
}

struct SceneFactories {
    using Factory = std::function<fennel2d::Scene*()>;
    using Purge = std::function<void()>;

    // Loading-screen targets and menu entries.
    Factory arcadeRecords;        // ArcadeAchivementScene::scene
    Factory puzzleGame;           // PuzzleScene::scene
    Factory adventureGame;        // AdventureScene::scene
    Factory arcadeGame;           // ArcadeScene::scene
    Factory puzzleWorlds;         // WorldSelectScene::scene
    Factory adventureWorlds;      // AdventureWorldSelectScene::scene
    // The other games, opened from hidden menu items.
    Factory runner;               // GameMain::scene
    Factory chess;                // SceneStart::scene
    Factory campaign;             // LoadScene::createScene
    Factory blocks;               // GameScene::createScene

    // Shut-down: fetch-then-purge of the mode singletons, in this order.
    Purge purgeArcadeBridge;      // ArcadeSceneBridge
    Purge purgeAdventureBridge;   // AdventureSceneBridge
    Purge purgePuzzleBridge;      // PuzzleSceneBridge
    Purge purgeArcadeSession;     // ArcadeSessionManager

    static SceneFactories& get();
    // Empties every entry, and the defence battle's way back (tests).
    static void reset();
    // Sets the entries of the modes that are part of the game, and where the
    // defence battle's Back leads; an entry already set (a test's stand-in) is
    // left as it is.
    static void linkModes();
    // The factory of a loading target, or an empty one (unknown or not linked).
    const Factory& forTarget(int target) const;
};
