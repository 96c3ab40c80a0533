/*
 * Shows part of a sprite's picture, as a bar or a radial sweep, according to a percentage.
 * shownPolygon() works out the visible outline in a unit square with y up, and makeTriangles()
 * maps each of its points to a place in the node and a texel in the sprite's region. The sprite is
 * only a source of texture, region, colour, opacity, blending and flips; its own position is not
 * read here. The actions at the end change the percentage over time through setPercentage(), which
 * keeps it within 0 to 100.
 */
#include "draw/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "sprites/Sprite.h"

namespace fennel2d {

namespace {
constexpr float TWO_PI = 6.28318530718f;
}

// The new object is handed to the autorelease pool, so a caller that wants to keep it must retain
// it or add it to a parent. A null sprite is accepted and draws nothing.
ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* p = new ProgressTimer();
    if (p->initWithSprite(sprite)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

ProgressTimer::~ProgressTimer() { F2D_SAFE_RELEASE(_sprite); }

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == _sprite) return;
    // The new sprite is retained before the old one is released, because the old one may hold the
    // last reference to it.
    F2D_SAFE_RETAIN(sprite);
    F2D_SAFE_RELEASE(_sprite);
    _sprite = sprite;
    // The size is taken once, here. If the node is resized later, makeTriangles() stretches the
    // picture to fit.
    setContentSize(_sprite ? _sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setType(Type type) { _type = type; }
void ProgressTimer::setPercentage(float p) { _percentage = std::isnan(p) ? 0 : clampf(p, 0, 100); }
void ProgressTimer::setMidpoint(const Vec2& m) { _midpoint = Vec2(clampf(m.x, 0, 1), clampf(m.y, 0, 1)); }
void ProgressTimer::setBarChangeRate(const Vec2& r) { _barChangeRate = Vec2(clampf(r.x, 0, 1), clampf(r.y, 0, 1)); }
void ProgressTimer::setReverseDirection(bool reverse) { _reverse = reverse; }

// An empty result means nothing is shown. _reverse affects only the radial type.
std::vector<Vec2> ProgressTimer::shownPolygon() const {
    float alpha = _percentage / 100.f;
    std::vector<Vec2> poly;
    if (alpha <= 0) return poly;
    if (_type == Type::BAR) {
        // Along each axis the shown extent is (1 - rate) + alpha * rate, centred
        // on the midpoint and pushed back inside the picture.
        Vec2 lo, hi;
        for (int axis = 0; axis < 2; ++axis) {
            float rate = axis == 0 ? _barChangeRate.x : _barChangeRate.y;
            float mid = axis == 0 ? _midpoint.x : _midpoint.y;
            float ext = (1 - rate) + alpha * rate;
            float a = mid - ext / 2, b = mid + ext / 2;
            // Pushing the range back keeps its length. With rate 1, midpoint 0 and 25 percent, the
            // extent is 0.25, the range -0.125 to 0.125 becomes 0 to 0.25. An axis with rate 0
            // always spans 0 to 1.
            if (a < 0) { b -= a; a = 0; }
            if (b > 1) { a -= b - 1; b = 1; }
            a = clampf(a, 0, 1);
            b = clampf(b, 0, 1);
            (axis == 0 ? lo.x : lo.y) = a;
            (axis == 0 ? hi.x : hi.y) = b;
        }
        if (hi.x <= lo.x || hi.y <= lo.y) return poly;
        poly = {lo, Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)};
        return poly;
    }
    // Radial: the centre, then the square's rim swept clockwise from straight up.
    Vec2 m = _midpoint;
    float sweep = alpha * TWO_PI;
    // atan2 gets x first, which puts angle 0 straight up. From the middle, the corner (1,1) lies
    // at 45 degrees and (1,0) at 135. Reversing mirrors x, so the same angles run anticlockwise.
    auto angleOf = [&](const Vec2& p) {
        float dx = p.x - m.x, dy = p.y - m.y;
        if (_reverse) dx = -dx;
        float a = std::atan2(dx, dy);  // 0 up, clockwise positive
        if (a < 0) a += TWO_PI;
        return a;
    };
    auto rimAt = [&](float a) {
        float dx = std::sin(a), dy = std::cos(a);
        if (_reverse) dx = -dx;
        // The ray from the midpoint ends at the nearest edge it meets, so the smallest distance
        // wins. The 1e-6 limits skip edges the ray runs nearly parallel to, which would divide by
        // almost zero. From the middle at 90 degrees the distance is 0.5 and the point (1, 0.5).
        float t = 1e9f;
        if (dx > 1e-6f) t = std::min(t, (1 - m.x) / dx);
        if (dx < -1e-6f) t = std::min(t, (0 - m.x) / dx);
        if (dy > 1e-6f) t = std::min(t, (1 - m.y) / dy);
        if (dy < -1e-6f) t = std::min(t, (0 - m.y) / dy);
        return Vec2(clampf(m.x + dx * t, 0, 1), clampf(m.y + dy * t, 0, 1));
    };
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 c : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // A corner that coincides with the midpoint has no angle.
        if (c == m) continue;
        float a = angleOf(c);
        // Corners exactly at the start or end of the sweep are left out, since rimAt() adds those
        // points itself.
        if (a > 0 && a < sweep) corners.emplace_back(a, c);
    }
    // Corner angles depend on the midpoint and on _reverse, so the listed order need not be the
    // sweep order.
    std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // The midpoint must come first, as the triangles fan out from vertex 0; this fills sweeps past
    // half a turn correctly. At 50 percent from the middle the outline is (0.5,0.5), (0.5,1),
    // (1,1), (1,0), (0.5,0).
    poly.push_back(m);
    poly.push_back(rimAt(0));
    for (auto& c : corners) poly.push_back(c.second);
    poly.push_back(rimAt(std::min(sweep, TWO_PI)));
    return poly;
}

// Without a sprite, a texture or a visible outline the command comes back with no indices, which
// draw() takes as nothing to do.
TrianglesCommand ProgressTimer::makeTriangles(const DrawContext& ctx) const {
    TrianglesCommand cmd;
    if (!_sprite || !_sprite->getTexture()) return cmd;
    std::vector<Vec2> poly = shownPolygon();
    if (poly.size() < 3) return cmd;
    Texture2D* tex = _sprite->getTexture();
    cmd.texture = tex;
    cmd.blend = _sprite->getBlendFunc();
    const Rect& r = _sprite->getTextureRect();
    bool rotated = _sprite->isTextureRectRotated();
    Vec2 off = _sprite->getOffsetPosition();
    // The picture's quad inside the content box, stretched like the sprite's.
    Size cs = getContentSize(), untrimmed = _sprite->getContentSize();
    // For a node 200 wide over a sprite 100 wide the factor is 2, so an offset of 10 becomes 20
    // and a region 80 wide becomes 160. A sprite of no size uses 1 to avoid dividing by zero.
    float sx = untrimmed.width > 0 ? cs.width / untrimmed.width : 1;
    float sy = untrimmed.height > 0 ? cs.height / untrimmed.height : 1;
    Rect quad(off.x * sx, off.y * sy, r.size.width * sx, r.size.height * sy);
    float tw = float(std::max(1, tex->getPixelsWide())), th = float(std::max(1, tex->getPixelsHigh()));
    const Color3B& sc = _sprite->getColor();
    Color4B color(uint8_t(sc.r * ctx.color.r / 255), uint8_t(sc.g * ctx.color.g / 255),
                  uint8_t(sc.b * ctx.color.b / 255),
                  uint8_t(clampf(ctx.opacity * (_sprite->getOpacity() / 255.f), 0, 1) * 255.f + 0.5f));
    for (Vec2 p : poly) {
        // A flip mirrors only the texture lookup, so the outline still fills from the same side.
        float u = _sprite->isFlippedX() ? 1 - p.x : p.x;
        float v = _sprite->isFlippedY() ? 1 - p.y : p.y;
        Vec2 local(quad.origin.x + p.x * quad.size.width, quad.origin.y + p.y * quad.size.height);
        Vec2 texel;
        if (rotated) {
            // Stored turned clockwise: picture x runs down the region, picture y up runs right.
            texel = Vec2(r.origin.x + v * r.size.height, r.origin.y + u * r.size.width);
        } else {
            // Texture rows run downwards while the outline's y runs up, so v = 1 reads the top row
            // of the region.
            texel = Vec2(r.origin.x + u * r.size.width, r.origin.y + (1 - v) * r.size.height);
        }
        cmd.vertices.push_back({ctx.transform.apply(local), color, Vec2(texel.x / tw, texel.y / th)});
    }
    // A radial outline has at most 7 points, the midpoint, two rim points and four corners, so
    // 16-bit indices are ample.
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        cmd.indices.push_back(0);
        cmd.indices.push_back(uint16_t(i));
        cmd.indices.push_back(uint16_t(i + 1));
    }
    return cmd;
}

void ProgressTimer::draw(const DrawContext& ctx) {
    if (!ctx.renderer) return;
    TrianglesCommand cmd = makeTriangles(ctx);
    if (!cmd.indices.empty()) ctx.renderer->drawTriangles(cmd);
}

// ---- actions ------------------------------------------------------------------------

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    auto* a = new ProgressFromTo();
    if (a->initWithDuration(duration, from, to)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

bool ProgressFromTo::initWithDuration(float duration, float from, float to) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    _from = from;
    _to = to;
    return true;
}

void ProgressFromTo::startWithTarget(Node* target) { ActionInterval::startWithTarget(target); }

void ProgressFromTo::update(float t) {
    // Going from 20 to 80, t = 0.25 sets 35. A t outside 0 to 1 may pass the ends, but
    // setPercentage() limits the result. Targets of another type are left alone.
    if (auto* p = dynamic_cast<ProgressTimer*>(_target)) p->setPercentage(_from + (_to - _from) * t);
}

ProgressFromTo* ProgressFromTo::clone() const { return create(_duration, _from, _to); }
ProgressFromTo* ProgressFromTo::reverse() const { return create(_duration, _to, _from); }

ProgressTo* ProgressTo::create(float duration, float to) {
    auto* a = new ProgressTo();
    // The 0 only fills the start value until startWithTarget() reads the real one.
    if (a->initWithDuration(duration, 0, to)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Read on every start, so a repeated run begins from the percentage shown at that moment.
    if (auto* p = dynamic_cast<ProgressTimer*>(target)) _from = p->getPercentage();
}

ProgressTo* ProgressTo::clone() const { return create(_duration, _to); }
// Goes back to the percentage found at the last start, or to 0 if the action has not been started.
ProgressTo* ProgressTo::reverse() const { return create(_duration, _from); }

} // namespace fennel2d
