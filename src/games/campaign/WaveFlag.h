#pragma once
// The next-wave flag of the battle: it waits, pulsing with a full ring, for
// the tap that calls the first wave; after each call it comes back (the
// battle re-arms it) with a ring that fills by itself and calls the wave when
// full, unless tapped first. Pointing at it shows a tip.
#include "base/Ref.h"
#include "sprites/Sprite.h"

namespace fennel2d {
class EventMouse;
class Label;
class MenuItemSprite;
class ProgressTimer;
}  // namespace fennel2d

namespace campaign {

class WaveFlag : public fennel2d::Sprite {
public:
    static constexpr float TICK = 0.5f;

    F2D_CREATE_FUNC(WaveFlag)
    bool init() override;

    // Shows the flag and starts its clock; nothing once stopped.
    void reTimer();
    void startTimer(float dt);
    // Calls the next wave and hides the flag.
    void stopTimer();
    void waveTip(fennel2d::EventMouse* event);

    fennel2d::ProgressTimer* countdown = nullptr;
    fennel2d::MenuItemSprite* flagItem = nullptr;
    fennel2d::Sprite* tipPicture = nullptr;
    fennel2d::Label* tipLabel = nullptr;
    // Set by the battle once the fifth wave has started.
    bool stopped = false;
    bool firstWave = true;
};

}  // namespace campaign
