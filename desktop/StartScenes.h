#pragma once
// The games the desktop program can open first (--start NAME), each by its
// own first scene, replacing the first scene as the main menu's hidden items
// would. "menu" is the game's own start-up and replaces nothing.
#include <functional>
#include <string>
#include <vector>

namespace fennel2d {
class Scene;
}

namespace vexo_desktop {

struct StartScene {
    const char* name;
    const char* what;                 // one line for --help
    fennel2d::Scene* (*create)();     // null: keep the game's own first scene
    // A game laid out for a landscape screen gets a landscape window and
    // design area of this size (zero: the game's own portrait set-up).
    float landscapeWidth = 0, landscapeHeight = 0;
    // A landscape game whose way out leads to the portrait screens: given
    // what turns the screen back to portrait, runs it just before such a
    // screen is made; given an empty function, forgets it. Null: the game
    // never leads back.
    void (*setWayBack)(std::function<void()> toPortrait) = nullptr;
};

const std::vector<StartScene>& startScenes();
// The entry of a name, or null when there is none.
const StartScene* findStartScene(const std::string& name);
// "menu, campaign, ..." for messages.
std::string startSceneNames();

} // namespace vexo_desktop
