#pragma once
// A scripted marble player for whole games: every few frames it aims at a
// chain ball of the shooter's colour (now and then at empty space instead),
// swaps its balls now and then and hands itself a laser and arrows.
#include <cstdlib>
#include <vector>

#include "play/MarblePlayCore.h"

struct ScriptedPlayer {
    int shotEvery = 12;
    int missOneIn = 8;       // one shot in this many goes into empty space
    int lowestTarget = 30;   // balls nearer the track start are not aimed at
    int swapEvery = 97;
    int laserEvery = 600;    // 0: no laser
    int arrowEvery = 1300;   // 0: no arrows

    // The player's move in `frame` (counted from 1).
    void play(MarblePlayCore* core, int frame) const {
        if (frame % shotEvery == 0 && !core->chainByPath.empty()) {
            std::vector<Ball*> same;
            for (auto& e : core->chainByPath)
                for (Ball* b : *e.second)
                    if (core->currentBall && b->type == core->currentBall->type && b->pathPosition > lowestTarget)
                        same.push_back(b);
            if (!same.empty() && std::rand() % missOneIn) {
                Ball* target = same[static_cast<size_t>(std::rand()) % same.size()];
                core->rotateShooter(target->mX, target->mY);
                core->shoot(target->mX, target->mY);
            } else {
                core->shoot(static_cast<float>(std::rand() % 640), 1100);
            }
        }
        if (frame % swapEvery == 0) core->swapBall();
        if (laserEvery && frame % laserEvery == 0) core->m_isLaserPending = true;
        if (arrowEvery && frame % arrowEvery == 0) core->m_isArrowMode = true;
    }
};
