// The built-in numbers of the three stages: map pictures, build places and
// the kinds of every wave slot. The paths are in each stage's constructor.
#include "games/campaign/BaseStage.h"

namespace campaign {

namespace {

using K = MonsterKind;
// Short names keep each wave of the tables below on one line.
constexpr K T = K::Thug, R = K::Robber, S = K::Shield, Wa = K::Wasp, H = K::Hunter, P = K::Priest,
            M = K::Monkey, WR = K::WingRider, DE = K::DesertExecutioner, B = K::Boss;

// Each row of kinds is one wave, read in fives by the stages' addMonster: slots 0 to 4 for the
// first path, 5 to 9 for the second, 10 to 14 for the third. The boss in the last row of stage 3
// is slot 9, so it comes on the second path at step 4. Moving a kind within a row therefore
// changes its path or its moment.
const StageLayout STAGES[3] = {
    {"png/map_1.png",
     {{0.45f, -40, 0.6f, 10},
      {0.75f, -90, 0.8f, 25},
      {0.55f, 40, 0.6f, 30},
      {0.55f, 40, 0.45f, -20},
      {0.45f, 20, 0.4f, -15},
      {0.6f, 0, 0.2f, 10},
      {0.2f, 0, 0.65f, 0}},
     {{T, T, T, T, T}, {T, T, T, T, T}, {T, T, T, R, R}, {T, T, T, R, R}, {T, T, T, R, DE}}},
    {"png/map_2.png",
     {{0.75f, 0, 0.8f, -20},
      {0.4f, 0, 0.8f, 40},
      {0.3f, -20, 0.35f, 30},
      {0.9f, 0, 0.2f, 0},
      {0.4f, 45, 0.2f, 20},
      {0.1f, 10, 0.45f, 20},
      {0.6f, 0, 0.95f, 0},
      {0.35f, -10, 0.6f, -20}},
     {{S, S, S, S, S, S, S, S, Wa, Wa},
      {S, S, S, S, S, S, S, S, Wa, Wa},
      {S, S, S, P, P, S, S, S, Wa, Wa},
      {S, S, S, H, H, S, S, S, Wa, Wa},
      {S, S, S, H, M, S, S, S, Wa, WR}}},
    {"png/map_3.png",
     {{0.65f, 0, 0.7f, 25},
      {0.7f, 0, 0.5f, 0},
      {0.65f, -20, 0.35f, 0},
      {0.25f, 0, 0.25f, 30},
      {0.45f, 0, 0.7f, 25},
      {0.45f, -35, 0.45f, 0},
      {0.45f, -15, 0.95f, -10},
      {0.2f, 0, 0.7f, 10},
      {0.15f, 0, 0.5f, -20},
      {0.75f, 0, 0.2f, 0}},
     {{H, H, H, H, H, H, H, H, H, H, H, H, H, H, H},
      {H, H, H, H, H, H, H, H, H, H, H, H, H, H, H},
      {H, H, H, P, M, H, H, H, P, DE, Wa, Wa, Wa, Wa, WR},
      {H, H, H, P, M, H, H, H, P, DE, Wa, Wa, Wa, Wa, WR},
      {H, H, H, P, M, H, H, H, P, B, Wa, Wa, Wa, Wa, WR}}},
};

}  // namespace

// Stages count from 1 and the array from 0; any other number gives null. The stage classes
// dereference the result at once, which holds for their fixed numbers 1 to 3.
const StageLayout* stageLayout(int stage) { return stage >= 1 && stage <= 3 ? &STAGES[stage - 1] : nullptr; }

}  // namespace campaign
