/*
 * Builds the window-sized nodes a screen is made of and draws the solid-colour one. Scene and
 * Layer read their size from the Director once, at init, so the Director must know the window size
 * by then. The LayerColor factories all end in the three-argument initWithColor, which keeps the
 * fill as node colour plus opacity; draw then takes both from the context it is given.
 */
#include "nodes/Scene.h"

#include "base/Director.h"
#include "render/Renderer.h"

namespace fennel2d {

namespace {
void fillWindow(Node* n) {
    n->setIgnoreAnchorPointForPosition(true);
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setContentSize(Director::getInstance()->getWinSize());
}
} // namespace

Scene* Scene::create() { return createWithInit<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    fillWindow(this);
    return true;
}

Layer* Layer::create() { return createWithInit<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    fillWindow(this);
    return true;
}

LayerColor* LayerColor::create() { return createWithInit<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    auto* l = new LayerColor();
    if (l->initWithColor(color)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = new LayerColor();
    if (l->initWithColor(color, width, height)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Layer::init applies the window size, so the requested size must be set after it or it would
    // be overwritten.
    if (!Layer::init()) return false;
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(const DrawContext& ctx) {
    if (!ctx.renderer) return;
    QuadCommand cmd;
    cmd.size = _contentSize;
    cmd.transform = ctx.transform;
    // Adding 0.5 rounds to nearest: opacity 0.5 gives 127.5 + 0.5, stored as 128.
    cmd.color = Color4B(ctx.color.r, ctx.color.g, ctx.color.b,
                        static_cast<uint8_t>(ctx.opacity * 255.f + 0.5f));
    ctx.renderer->drawQuad(cmd);
}

} // namespace fennel2d
