#pragma once
// The campaign's scene change: two doors slide in from the sides and meet,
// the scenes swap behind them, and they slide apart. Every campaign scene
// change but the first (loading screen to title) goes through it, 1.5 s.
#include "nodes/TransitionScene.h"

namespace campaign {

class TransitionGame : public fennel2d::TransitionScene {
public:
    // Null when the engine refuses the scene (none, or the running one).
    static TransitionGame* create(float duration, fennel2d::Scene* scene);

    void onEnter() override;
    // Doors shut: the incoming scene shows behind them, the music pauses.
    void OnSencondActionFinish();
    // Doors open again: the incoming scene takes over.
    void LRFinish();

    // The node the doors are drawn under (tests find the pieces there).
    fennel2d::Node* getDoors() const { return _doors; }

private:
    fennel2d::Node* _doors = nullptr;
    bool _shut = false;
    bool _opened = false;
};

} // namespace campaign
