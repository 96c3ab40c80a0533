#pragma once
// The seeded random source of every game draw (the platform's rand).

class GameUtils {
public:
    // Seeds rand with the current wall-clock second.
    static void init();
    // An integer in [low, high], inclusive: low + rand() % (high - low + 1).
    // Bounds given the wrong way round are swapped.
    static int random(int low, int high);
};
