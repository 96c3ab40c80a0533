#pragma once
// The battle's HUD: lives, money and wave count refreshed every frame, the
// pause button with its pause menu and back-to-map question, and the sound
// toggle. Pausing stops the whole engine; the pause menu and the question
// still take taps.
#include "base/Ref.h"
#include "nodes/Scene.h"

namespace fennel2d {
class Label;
}  // namespace fennel2d

namespace campaign {

class HudGameView : public fennel2d::Layer {
public:
    // The HUD's own children of the pause flow.
    static constexpr int TAG_PAUSE_MENU = 2;
    static constexpr int TAG_ASK_MENU = 3;
    static constexpr int TAG_ASK_LAYER = 4;
    static constexpr float DOOR_TIME = 1.5f;

    // Taps on the sound toggle since the program started: odd means muted.
    static int cnt;

    F2D_CREATE_FUNC(HudGameView)
    bool init() override;
    void update(float dt) override;
    // The pause button, the resume picture and the question's no: pauses the
    // battle when it runs, resumes it when it stands.
    void pause() override;
    void exitAsk();
    void backToMenu();
    void voiceItem();

    int money = 150;
    int wave = 0;
    int lives = 10;
    fennel2d::Label* livesLabel = nullptr;
    fennel2d::Label* moneyLabel = nullptr;
    fennel2d::Label* waveLabel = nullptr;
};

}  // namespace campaign
