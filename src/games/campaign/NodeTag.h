#pragma once
// Tags under which the campaign's scenes hold their layers. Every campaign
// scene itself carries tag 0; UtilTool only looks into such a scene.

namespace campaign {

enum NodeTag {
    START_LAYER = 1,
    MAP_LAYER = 2,
    GAME_LAYER = 3,
    STAGE_LAYER = 5,
    TECH_LAYER = 6,
    HUD_LAYER = 7,
    RESULT_LAYER = 8,
};

// The tag of every campaign scene.
constexpr int CAMPAIGN_SCENE_TAG = 0;

}  // namespace campaign
