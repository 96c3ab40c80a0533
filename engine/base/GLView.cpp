/*
 * Converts between a frame measured in pixels and a design area measured in design units, under a
 * resolution policy. Each query recomputes the mapping from the stored sizes and policy, so a
 * resize shows in the next call and there is no cache to refresh. The size checks keep zero,
 * negative and NaN sizes out of the divisions. The context attributes and the application pointer
 * live apart from any view, as process-wide statics.
 */
#include "base/GLView.h"

#include <algorithm>

#include "base/Log.h"

namespace fennel2d {
namespace {
GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}
Application*& appInstance() {
    static Application* app = nullptr;
    return app;
}
} // namespace

GLView* GLView::create(const std::string& title) {
    return createWithRect(title, Rect(0, 0, 640, 1136));
}

GLView* GLView::createWithRect(const std::string& title, const Rect& rect) {
    // The new view's single reference passes to the autorelease pool, so a caller that wants to
    // keep it past the next drain must retain it.
    auto* v = new GLView();
    if (v->initWithRect(title, rect)) {
        v->autorelease();
        return v;
    }
    delete v;
    return nullptr;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs() = attrs; }
GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs(); }

bool GLView::initWithRect(const std::string& title, const Rect& rect) {
    _title = title;
    // An unusable rectangle leaves the 640x1136 default in place and init still succeeds.
    if (rect.size.width > 0 && rect.size.height > 0) _frameSize = rect.size;
    return true;
}

void GLView::setFrameSize(float width, float height) {
    // The negated test refuses NaN as well, which width <= 0 would let through.
    if (!(width > 0) || !(height > 0)) {
        logWarning("[fennel2d] GLView: frame size %gx%g refused", width, height);
        return;
    }
    _frameSize = Size(width, height);
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!(width > 0) || !(height > 0)) {
        logWarning("[fennel2d] GLView: design size %gx%g refused", width, height);
        return;
    }
    _designSize = Size(width, height);
    _policy = policy;
}

namespace {
struct Mapping {
    float sx, sy;   // frame pixels per design unit
    Size design;    // effective design size (fixed width/height adapt one side)
};

// Example with an 800x800 frame and a 400x800 design: sx is 2 and sy is 1. Show-all scales by 1,
// no-border by 2; fixed height scales by 1 and widens the design to 800, fixed width scales by 2
// and shortens it to 400.
Mapping mapping(const Size& frame, const Size& design, ResolutionPolicy policy) {
    float sx = frame.width / design.width, sy = frame.height / design.height;
    Mapping m{sx, sy, design};
    switch (policy) {
    case ResolutionPolicy::SHOW_ALL: m.sx = m.sy = std::min(sx, sy); break;
    case ResolutionPolicy::NO_BORDER: m.sx = m.sy = std::max(sx, sy); break;
    case ResolutionPolicy::EXACT_FIT: break;
    case ResolutionPolicy::FIXED_HEIGHT:
        m.sx = m.sy = sy;
        m.design.width = frame.width / sy;
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        m.sx = m.sy = sx;
        m.design.height = frame.height / sx;
        break;
    }
    return m;
}
} // namespace

Rect GLView::getViewportInFrame() const {
    Mapping m = mapping(_frameSize, _designSize, _policy);
    float w = m.design.width * m.sx, h = m.design.height * m.sy;
    // Centres the scaled design. In the no-border example it is 800x1600 with its origin at y
    // -400, so it overhangs the frame.
    return Rect((_frameSize.width - w) / 2, (_frameSize.height - h) / 2, w, h);
}

// Horizontal scale only; under exact fit the vertical one can differ.
float GLView::getScale() const { return mapping(_frameSize, _designSize, _policy).sx; }

Size GLView::getVisibleSize() const {
    Mapping m = mapping(_frameSize, _designSize, _policy);
    if (_policy == ResolutionPolicy::NO_BORDER)
        return Size(_frameSize.width / m.sx, _frameSize.height / m.sy);
    return m.design;
}

Vec2 GLView::getVisibleOrigin() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        Size vis = getVisibleSize();
        // The crop is equal on both sides: 400x400 visible of a 400x800 design starts at (0, 200).
        return Vec2((_designSize.width - vis.width) / 2, (_designSize.height - vis.height) / 2);
    }
    return Vec2::ZERO;
}

Vec2 GLView::frameToDesign(const Vec2& framePixel) const {
    Mapping m = mapping(_frameSize, _designSize, _policy);
    Rect vp = getViewportInFrame();
    float x = (framePixel.x - vp.origin.x) / m.sx;
    float yDown = (framePixel.y - vp.origin.y) / m.sy;
    // Flips y from down to up; pixels in a border give coordinates outside the design area.
    return Vec2(x, m.design.height - yDown);
}

Application::Application() {
    if (appInstance()) logWarning("[fennel2d] Application: a second application object replaces the first");
    appInstance() = this;
}

Application::~Application() {
    // A replaced application must not clear the pointer to its successor.
    if (appInstance() == this) appInstance() = nullptr;
}

Application* Application::getInstance() { return appInstance(); }

} // namespace fennel2d
