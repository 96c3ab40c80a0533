#pragma once
// State that outlives one battle layer (the level to play) and the running
// battle's money, core points and monster count. Process-wide, never stored.
namespace defence {

class DataManager {
public:
    static int money_current;
    static int hp_current;
    static int num_monster;
    static int level_current;
    static float val_stronger;
    static float val_faster;

    // A fresh battle: money 500, core points 5, no monsters.
    static void initGame();
};

}  // namespace defence
