/*
 * Runs two timed scene changes, both driven by a step scheduled in onEnter that adds up elapsed
 * time and calls finish once the duration is reached. The fade works by changing nodes: it
 * switches which scene is visible and sets the opacity of a coloured layer. The page turn changes
 * no node and derives its picture from the elapsed time in visit.
 */
#include "transitions/Transitions.h"

#include <cmath>

#include "base/Director.h"
#include "render/Renderer.h"

namespace fennel2d {

namespace {
constexpr const char* STEP_KEY = "fennel2d.transition.step";
}

// ---- fade ------------------------------------------------------------------------

TransitionFade* TransitionFade::create(float duration, Scene* scene) { return create(duration, scene, Color3B::BLACK); }

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* t = new TransitionFade();
    if (t->initWithDuration(duration, scene, color)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    if (!TransitionScene::initWithDuration(duration, scene)) return false;
    _color = color;
    // step calls finish itself, after clearing the veil, so the base must not end the transition
    // on its own.
    setAutoFinish(false);
    _veil = LayerColor::create(Color4B(color, 255));
    if (!_veil) return false;
    _veil->setOpacity(0);
    addChild(_veil, 1000);
    return true;
}

uint8_t TransitionFade::getVeilOpacity() const { return _veil ? _veil->getOpacity() : 0; }

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    _elapsed = 0;
    _inScene->setVisible(false);
    if (_outScene) _outScene->setVisible(true);
    // Applies the starting state at once instead of waiting for the scheduler. With a zero
    // duration this call already reaches finish, and the guard in step turns later calls into
    // no-ops.
    step(0);
    schedule([this](float dt) { step(dt); }, STEP_KEY);
}

void TransitionFade::step(float dt) {
    if (isFinished()) return;
    _elapsed += dt;
    // The scenes swap at the halfway point, where the veil is densest, which hides the change.
    // With a duration of 1, elapsed 0.25 gives opacity 0.5 and a veil of 128; elapsed 0.75 gives 1
    // - 0.25 / 0.5, again 128.
    float half = _duration / 2;
    float opacity;
    if (_elapsed < half) {
        opacity = half > 0 ? _elapsed / half : 1;
    } else {
        _inScene->setVisible(true);
        if (_outScene) _outScene->setVisible(false);
        opacity = half > 0 ? 1 - (_elapsed - half) / half : 0;
    }
    _veil->setOpacity(uint8_t(clampf(opacity, 0, 1) * 255.f + 0.5f));
    if (_elapsed >= _duration) {
        unschedule(STEP_KEY);
        _veil->setOpacity(0);
        finish();
    }
}

// ---- page turn -------------------------------------------------------------------

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* scene, bool backwards) {
    auto* t = new TransitionPageTurn();
    if (t->initWithDuration(duration, scene, backwards)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

bool TransitionPageTurn::initWithDuration(float duration, Scene* scene, bool backwards) {
    if (!TransitionScene::initWithDuration(duration, scene)) return false;
    _backwards = backwards;
    // Forward, the outgoing page lies on top and turns away; backwards the
    // incoming page comes down over the outgoing scene.
    _isInSceneOnTop = backwards;
    setAutoFinish(false);
    return true;
}

void TransitionPageTurn::onEnter() {
    TransitionScene::onEnter();
    _elapsed = 0;
    schedule([this](float dt) { step(dt); }, STEP_KEY);
}

void TransitionPageTurn::step(float dt) {
    if (isFinished()) return;
    _elapsed += dt;
    if (_elapsed >= _duration) {
        unschedule(STEP_KEY);
        finish();
    }
}

// The elapsed fraction, reversed for backwards: a quarter of the way through gives 0.25 forward
// and 0.75 backwards. A zero duration counts as complete.
float TransitionPageTurn::getTurn() const {
    float p = _duration > 0 ? clampf(_elapsed / _duration, 0, 1) : 1;
    return _backwards ? 1 - p : p;
}

AffineTransform TransitionPageTurn::pageTransform() const {
    float p = getTurn();
    // Seen edge-on the page narrows like cos, and its free edge lifts a little
    // in the middle of the turn.
    float s = std::cos(p * 1.5707963f);
    float lift = 0.12f * std::sin(p * 3.14159265f);
    AffineTransform t;
    // No translation is set, so the spine at x = 0 stays in place. At half turn the page has about
    // 0.71 of its width.
    t.a = s;
    t.b = lift;
    return t;
}

void TransitionPageTurn::visit(const DrawContext& parent) {
    if (!_visible) return;
    Scene* under = _backwards ? _outScene : _inScene;
    Scene* page = _backwards ? _inScene : _outScene;
    if (under) under->visit(parent);
    float p = getTurn();
    Size win = Director::getInstance()->getWinSize();
    if (page && p < 1) {
        DrawContext pc = parent;
        pc.transform = parent.transform.concat(pageTransform());
        page->visit(pc);
        if (parent.renderer) {
            // The turning page darkens as it stands up...
            QuadCommand shade;
            shade.size = win;
            shade.transform = pc.transform;
            shade.color = Color4B(0, 0, 0, uint8_t(clampf(p * 1.4f, 0, 1) * 150));
            parent.renderer->drawQuad(shade);
            // ...and throws a shadow on the page beneath, beside its edge.
            float edge = win.width * pageTransform().a;
            QuadCommand shadow;
            // Widest at mid turn, and cut to the room right of the page's edge. In a window 480
            // wide that edge is then near 339, leaving 141, so the full 40 is used.
            shadow.size = Size(std::min(win.width - edge, 40.f * std::sin(p * 3.14159265f)), win.height);
            shadow.transform = parent.transform.concat(AffineTransform::translation(edge, 0));
            shadow.color = Color4B(0, 0, 0, 90);
            if (shadow.size.width > 0.5f) parent.renderer->drawQuad(shadow);
        }
    }
    // Goes straight to Scene's visit, past TransitionScene, because both scenes were already
    // handled above.
    Scene::visit(parent);
}

} // namespace fennel2d
