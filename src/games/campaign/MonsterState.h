#pragma once
// Where a monster is heading, or that it has been killed. 0 is the state
// before its first step; 5 is not used.

namespace campaign {

enum MonsterState {
    STATE_LEFT = 1,
    STATE_RIGHT = 2,
    STATE_UP = 3,
    STATE_DOWN = 4,
    STATE_DEAD = 6,
};

}  // namespace campaign
