#pragma once
// Scene transitions built on TransitionScene.
//
// TransitionFade: the outgoing scene fades into a colour over the first half
// of the duration, the incoming one appears out of it over the second half.
// TransitionPageTurn: the outgoing scene is a page turned over from its right
// edge towards the spine on the left, uncovering the incoming one; backwards,
// the incoming page is laid back over the outgoing one. The page narrows
// and its free edge lifts and darkens as it turns.
#include "nodes/Scene.h"
#include "nodes/TransitionScene.h"

namespace fennel2d {

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    TransitionFade() = default;

    void onEnter() override;
    // The colour's opacity now, 0..255 (tests and the draw).
    uint8_t getVeilOpacity() const;
    // Which scene shows under the colour now.
    bool isShowingIncoming() const { return _elapsed >= _duration / 2; }

protected:
    void step(float dt);
    LayerColor* _veil = nullptr;
    Color3B _color = Color3B::BLACK;
    float _elapsed = 0;
};

class TransitionPageTurn : public TransitionScene {
public:
    static TransitionPageTurn* create(float duration, Scene* scene, bool backwards);
    bool initWithDuration(float duration, Scene* scene, bool backwards);
    TransitionPageTurn() = default;

    void onEnter() override;
    void visit(const DrawContext& parent) override;
    // 0 = the page lies flat over the whole screen, 1 = turned away.
    float getTurn() const;
    bool isBackwards() const { return _backwards; }
    // The turning page's transform in the scene's space (tests).
    AffineTransform pageTransform() const;

protected:
    void step(float dt);
    bool _backwards = false;
    float _elapsed = 0;
};

} // namespace fennel2d
