#pragma once
// Where the battle's Restart, Next and Back buttons lead. This game has no
// start scene in the system, so both hooks leave the battle on screen.
namespace defence {

class SceneManager {
public:
    static void ToSceneGame();
    static void ToSceneStart();
};

}  // namespace defence
