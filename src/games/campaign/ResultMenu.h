#pragma once
// The screen after a battle: victory or failure with the battle's figures
// and stars, the stars and the unlocked stage recorded after a win, and two
// buttons: the same stage again, or back to the stage map.
#include "base/Ref.h"
#include "nodes/Scene.h"

namespace fennel2d {
class MenuItemSprite;
class Sprite;
}  // namespace fennel2d

namespace campaign {

// Stars of a battle from its score, stage and lives left (0 to 5).
int resultStars(int score, int stage, int lives);
// The battle's score from the final money, income and stage.
int resultScore(int income, int money, int stage);

class ResultMenu : public fennel2d::Layer {
public:
    static constexpr float DOOR_TIME = 1.5f;
    static constexpr float CHEER_DELAY = 1.0f;

    static fennel2d::Scene* createScene();
    F2D_CREATE_FUNC(ResultMenu)
    bool init() override;
    void initBack();
    void effect(float dt);
    void restart(fennel2d::Ref* sender);
    void quit(fennel2d::Ref* sender);

    bool win = true;
    int starCount = 0;
    fennel2d::Sprite* resultBackground = nullptr;
    fennel2d::Sprite* resultTitle = nullptr;
    fennel2d::MenuItemSprite* restartItem = nullptr;
    fennel2d::MenuItemSprite* quitItem = nullptr;
};

}  // namespace campaign
