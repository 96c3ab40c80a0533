#pragma once
// Many sprites on one texture. Children must be sprites showing that texture
// (others are refused with a log line); batched sprites may have children of
// their own. Draw order is the usual child order (z, then arrival).
// The capacity (quads reserved) grows when more sprites are added.
#include <string>
#include <vector>

#include "nodes/Node.h"
#include "render/Texture2D.h"

namespace fennel2d {

class Sprite;

class SpriteBatchNode : public Node {
public:
    static constexpr size_t DEFAULT_CAPACITY = 29;

    // Null when the picture cannot be loaded (logged).
    static SpriteBatchNode* create(const std::string& file, size_t capacity = DEFAULT_CAPACITY);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, size_t capacity = DEFAULT_CAPACITY);
    bool initWithFile(const std::string& file, size_t capacity);
    bool initWithTexture(Texture2D* texture, size_t capacity);
    ~SpriteBatchNode() override;

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);

    size_t getCapacity() const { return _capacity; }
    // Sprites drawn by this batch: its children and their sprite descendants.
    size_t getQuadCount() const;

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

    // Every sprite of the batch draws with the batch's blend function.
    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }

protected:
    SpriteBatchNode() = default;
    friend class Sprite;
    // False (logged) for anything but a sprite subtree on this texture.
    bool acceptSubtree(Node* node) const;
    // Grows the capacity to hold every sprite now in the batch.
    void reserveForChildren();

    Texture2D* _texture = nullptr;
    size_t _capacity = 0;
    BlendFunc _blend;
};

} // namespace fennel2d
