#pragma once
#include "nodes/Node.h"

namespace fennel2d {

// Root of a screen; the size of the window, anchor ignored.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    // Transition scenes answer true; the Director blocks input while one runs.
    virtual bool isTransition() const { return false; }
};

// A plain full-window layer, anchor ignored.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

// A layer filled with one RGBA colour.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    void draw(const DrawContext& ctx) override;
};

// Implemented by every text label (bitmap font, TrueType, test labels).
class LabelProtocol {
public:
    virtual ~LabelProtocol() = default;
    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;
};

} // namespace fennel2d
