#pragma once
// Part of a sprite's picture shown as progress: a bar that grows from its
// midpoint along the change-rate axes, or a radial sweep clockwise from 12
// o'clock around the midpoint. The sprite is kept (not a child); its frame,
// colour and opacity are what is drawn. Percentage is held within 0..100.
#include <vector>

#include "actions/Action.h"
#include "nodes/Node.h"
#include "render/Renderer.h"

namespace fennel2d {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);
    ProgressTimer() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }
    ~ProgressTimer() override;

    void setType(Type type);
    Type getType() const { return _type; }
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite; }
    // Where the bar starts (or the sweep turns), 0..1 across the picture.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return _midpoint; }
    // Per axis: 1 grows with the percentage, 0 stays whole.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    // Radial: counter-clockwise instead.
    void setReverseDirection(bool reverse);
    bool isReverseDirection() const { return _reverse; }
    void setReverseProgress(bool reverse) { setReverseDirection(reverse); }

    // The shown part, as a polygon in the picture's unit square (0..1, y up).
    std::vector<Vec2> shownPolygon() const;
    // The triangles draw() would emit, in local space (texture coordinates set).
    TrianglesCommand makeTriangles(const DrawContext& ctx) const;
    void draw(const DrawContext& ctx) override;

private:
    Sprite* _sprite = nullptr;
    Type _type = Type::RADIAL;
    float _percentage = 0;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
    bool _reverse = false;
};

// Runs a progress timer's percentage from where it stands (or `from`) to `to`.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool initWithDuration(float duration, float from, float to);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;

protected:
    float _from = 0, _to = 0;
};

class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float toPercentage);
    void startWithTarget(Node* target) override;
    ProgressTo* clone() const override;
    ProgressTo* reverse() const override;
};

} // namespace fennel2d
