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
    size_t getQuadCount() const { return _quadCount; }

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }

protected:
    SpriteBatchNode() = default;
    friend class Sprite;
    bool acceptChild(Node* child) const;
    // Sprites entering or leaving the batch (a subtree at a time).
    void attachSubtree(Node* node);
    void detachSubtree(Node* node);
    void reserveFor(size_t quads);

    Texture2D* _texture = nullptr;
    size_t _capacity = 0;
    size_t _quadCount = 0;
    BlendFunc _blend;
};

} // namespace fennel2d
