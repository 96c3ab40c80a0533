#pragma once
// The marble play layer as a level mode scene (Adventure, Puzzle) sees it:
// the shared controls, a second shooter place and the results of a level.
// Each mode adds how its layer reaches that mode's bridge.
#include <map>

#include "modes/ModePlay.h"

class MarblePlay : public ModePlay {
public:
    // The layer's time limit, which both level modes have.
    void removeGamePlayTiming() override = 0;
    void registerGamePlayTiming() override = 0;
    // Stops the layer's per-frame work when the game is over or left.
    virtual void removeSomeScheDuleSelector() {}

    virtual void clickOtherShooter(int x, int y) = 0;

    // Results.
    virtual int getScore() const = 0;
    virtual int getStars() const = 0;
    virtual std::map<int, bool> getCollectStarMap() const = 0;
};
