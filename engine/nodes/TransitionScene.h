#pragma once
// Base of scene transitions. It holds the incoming scene and the scene that
// was running when it was made, draws both (incoming on top unless a subclass
// says otherwise) and then its own children. While it runs, the Director
// answers it as the running scene and input is blocked. finish() hands over:
// the incoming scene becomes the running scene at this frame's scene swap and
// gets onEnterTransitionDidFinish.
//
// Subclasses animate in onEnter (calling TransitionScene::onEnter first) and
// call finish() when done. By default the base finishes on its own once the
// duration has passed; subclasses that finish themselves may turn that off.
#include "nodes/Scene.h"

namespace fennel2d {

class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* inScene);
    bool initWithDuration(float duration, Scene* inScene);
    ~TransitionScene() override;

    bool isTransition() const override { return true; }
    void finish();
    bool isFinished() const { return _finished; }
    Scene* getInScene() const { return _inScene; }
    Scene* getOutScene() const { return _outScene; }
    float getDuration() const { return _duration; }
    void setAutoFinish(bool on) { _autoFinish = on; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(const DrawContext& parent) override;

protected:
    Scene* _inScene = nullptr;   // retained
    Scene* _outScene = nullptr;  // retained, may be null (first scene)
    float _duration = 0;
    bool _isInSceneOnTop = true;
    bool _autoFinish = true;
    bool _finished = false;
};

} // namespace fennel2d
