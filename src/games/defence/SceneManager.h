#pragma once
// Where the battle's Restart, Next and Back buttons lead: a new battle of the
// current level, or the screen the battle returns to. That screen is the
// application's: the main menu when the battle was opened from it, otherwise
// the program's first scene, set by the application at launch.
#include <functional>

namespace fennel2d {
class Scene;
}

namespace defence {

class SceneManager {
public:
    using Factory = std::function<fennel2d::Scene*()>;

    // Replaces the running scene with a new battle of DataManager::level_current.
    static void ToSceneGame();
    // Replaces the running scene with the start scene; without one it stays (logged).
    static void ToSceneStart();

    // The scene ToSceneStart opens; an empty factory clears it.
    static void setStartScene(Factory factory);
    static bool hasStartScene();

    // Runs each time ToSceneStart is about to make the start scene: the
    // desktop program gives the screen, landscape for the battle, back the
    // shape of the screens it leads to. An empty function clears it.
    static void setBeforeStart(std::function<void()> hook);
};

}  // namespace defence
