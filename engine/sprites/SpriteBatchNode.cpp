/*
 * Groups sprites that share one texture and refuses a child whose subtree holds anything but
 * sprites on that texture or on none. Each addChild overload checks the subtree, attaches it and
 * then grows the capacity from a fresh count; Sprite uses the same two helpers when a child joins
 * deeper down. No member list is kept, since sprites find their batch through their parents. The
 * capacity is a plain number with no quad storage behind it in this class.
 */
#include "sprites/SpriteBatchNode.h"

#include "base/Log.h"
#include "sprites/Sprite.h"
#include "sprites/TextureCache.h"

namespace fennel2d {
namespace {
// Mirrors the walk in Sprite::getBatchNode: only sprites are counted and entered. A sprite with
// one child sprite adds 1 + 1 = 2, and sprites without a texture count too.
size_t countSprites(const Node* node) {
    size_t n = 0;
    for (const Node* c : node->getChildren()) {
        if (dynamic_cast<const Sprite*>(c)) n += 1 + countSprites(c);
    }
    return n;
}
} // namespace

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, size_t capacity) {
    auto* b = new SpriteBatchNode();
    if (b->initWithFile(file, capacity)) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, size_t capacity) {
    auto* b = new SpriteBatchNode();
    if (b->initWithTexture(texture, capacity)) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

bool SpriteBatchNode::initWithFile(const std::string& file, size_t capacity) {
    Texture2D* tex = TextureCache::getInstance()->addImage(file);
    if (!tex) {
        logWarning("[SpriteBatchNode] %s: cannot load the texture", file.c_str());
        return false;
    }
    return initWithTexture(tex, capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, size_t capacity) {
    if (!texture) {
        logWarning("[SpriteBatchNode] no texture given");
        return false;
    }
    if (!Node::init()) return false;
    setTexture(texture);
    _capacity = capacity;
    return true;
}

SpriteBatchNode::~SpriteBatchNode() { F2D_SAFE_RELEASE(_texture); }

void SpriteBatchNode::setTexture(Texture2D* texture) {
    // Null is ignored, so a batch that has a texture cannot lose it this way.
    if (texture == _texture || !texture) return;
    texture->retain();
    F2D_SAFE_RELEASE(_texture);
    _texture = texture;
}

size_t SpriteBatchNode::getQuadCount() const { return countSprites(this); }

// Checks the whole subtree before anything is attached, so a refused child leaves the tree as it
// was.
bool SpriteBatchNode::acceptSubtree(Node* node) const {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite) {
        logWarning("[SpriteBatchNode] only sprites can be added to a batch");
        return false;
    }
    // A texture-less sprite draws nothing, so it may group others.
    if (sprite->getTexture() && sprite->getTexture() != _texture) {
        logWarning("[SpriteBatchNode] a sprite on another texture cannot join this batch");
        return false;
    }
    for (Node* c : node->getChildren())
        if (!acceptSubtree(c)) return false;
    return true;
}

void SpriteBatchNode::reserveForChildren() {
    // From 29 with 30 needed, the capacity becomes 30 * 4 / 3 = 40. The +1 matters for small
    // values: 0, 1 and 2 times 4 / 3 round back to themselves, and the loop would not end.
    // Capacity does not shrink here.
    size_t needed = getQuadCount();
    // Grows by a third at a time, as an array of quads would.
    while (_capacity < needed) _capacity = (_capacity + 1) * 4 / 3;
}

void SpriteBatchNode::addChild(Node* child) {
    if (!child || !acceptSubtree(child)) return;
    Node::addChild(child);
    reserveForChildren();
}
void SpriteBatchNode::addChild(Node* child, int localZOrder) {
    if (!child || !acceptSubtree(child)) return;
    Node::addChild(child, localZOrder);
    reserveForChildren();
}
void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
    if (!child || !acceptSubtree(child)) return;
    Node::addChild(child, localZOrder, tag);
    reserveForChildren();
}
void SpriteBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child || !acceptSubtree(child)) return;
    Node::addChild(child, localZOrder, name);
    reserveForChildren();
}

} // namespace fennel2d
