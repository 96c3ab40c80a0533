/*
 * Checks how sprites turn sheet frames and textures into quads, and who keeps a texture alive.
 * Each test starts with the frames of sheet.plist in the shared SpriteFrameCache. Placement is
 * read either from a single quad a sprite builds, or from the quads a NullRenderer records while a
 * node is visited, so no real drawing is needed. Failures are checked through the return value
 * together with the captured log. The file, frame and texture caches are shared singletons, so a
 * test that empties one or changes its search paths affects whatever runs after that point.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PictureTestSupport.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "render/null/NullRenderer.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"

using namespace fennel2d;
using picture_test::fixture;

namespace {

// A fatal assertion in SetUp keeps the test body from running, so the bodies can rely on the
// sheet's frames being in the cache.
class SpriteTest : public picture_test::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(fixture("sheet.plist")));
    }
    // The one quad `s` draws for itself, in its own space.
    static QuadCommand quadOf(Sprite* s) {
        // A fresh context carries no parent's transform, so the quad's tx and ty can be compared
        // with plain numbers worked out from the sprite alone.
        DrawContext ctx;
        return s->makeQuad(ctx);
    }
};

} // namespace

// Each case applies one change to a fresh trim.png sprite and compares the quad it then builds. A
// change to content size, flip or rect has to move the quad along with it, because the trimmed
// picture is not centred in its box.
TEST_F(SpriteTest, ContentSizeQuadPlacementStretchAndFlip) {
    // trim.png: a 16x16 picture at offset (4,-2) in a 32x32 box, so its quad
    // starts at (32-16)/2 + offset = (12, 6).
    struct Case {
        const char* name;
        std::function<void(Sprite*)> change;
        Size content;
        Size quadSize;
        Vec2 quadOrigin;
        bool flipX, flipY;
    };
    // The origin is (content - quad) / 2 + offset, with a flip negating the offset on its axis.
    // Flipped across: 8 - 4 = 4; upside down: 8 + 2 = 10. Stretching multiplies everything: 64x96
    // is 2 and 3 times the 32x32 box, so the quad is 32x48 and (12, 6) becomes (24, 18). A new
    // texture rect sets content and quad to the same size but keeps the offset, which leaves (4,
    // -2).
    const std::vector<Case> cases = {
        {"as loaded", [](Sprite*) {}, Size(32, 32), Size(16, 16), Vec2(12, 6), false, false},
        {"stretched to 64x96", [](Sprite* s) { s->setContentSize(Size(64, 96)); }, Size(64, 96), Size(32, 48),
         Vec2(24, 18), false, false},
        {"flipped across", [](Sprite* s) { s->setFlippedX(true); }, Size(32, 32), Size(16, 16), Vec2(4, 6), true, false},
        {"flipped upside down", [](Sprite* s) { s->setFlippedY(true); }, Size(32, 32), Size(16, 16), Vec2(12, 10), false,
         true},
        {"flipped and back", [](Sprite* s) { s->setFlipX(true); s->setFlipX(false); }, Size(32, 32), Size(16, 16),
         Vec2(12, 6), false, false},
        {"new texture rect", [](Sprite* s) { s->setTextureRect(Rect(0, 0, 10, 5)); }, Size(10, 5), Size(10, 5),
         Vec2(4, -2), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* s = Sprite::createWithSpriteFrameName("trim.png");
        ASSERT_NE(s, nullptr);
        c.change(s);
        EXPECT_EQ(s->getContentSize(), c.content);
        // The anchor stays at the middle whatever happens to the size.
        EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
        QuadCommand q = quadOf(s);
        EXPECT_EQ(q.size, c.quadSize);
        EXPECT_FLOAT_EQ(q.transform.tx, c.quadOrigin.x);
        EXPECT_FLOAT_EQ(q.transform.ty, c.quadOrigin.y);
        EXPECT_EQ(q.flipX, c.flipX);
        EXPECT_EQ(q.flipY, c.flipY);
        EXPECT_EQ(q.texture, s->getTexture());
    }
}

TEST_F(SpriteTest, RotatedFramesAndWholePictures) {
    Sprite* r = Sprite::createWithSpriteFrameName("green_blue.png");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getContentSize(), Size(32, 16));
    EXPECT_TRUE(r->isTextureRectRotated());
    QuadCommand q = quadOf(r);
    EXPECT_TRUE(q.textureRotated);
    // The rect holds the upright size, 32x16, the same as the content size. That the area is
    // stored turned in the sheet is told only by the textureRotated flag, so both have to reach
    // the renderer.
    EXPECT_EQ(q.textureRect, Rect(32, 0, 32, 16));
    EXPECT_EQ(q.size, Size(32, 16));

    Sprite* whole = Sprite::create(fixture("sheet.png"));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getContentSize(), Size(64, 64));
    EXPECT_EQ(whole->getTextureRect(), Rect(0, 0, 64, 64));
    Sprite* part = Sprite::createWithTexture(whole->getTexture(), Rect(0, 32, 16, 16));
    EXPECT_EQ(part->getContentSize(), Size(16, 16));
    // A new texture shows all of itself.
    Texture2D* small = Texture2D::createWithPixels(4, 2, std::vector<uint8_t>(32, 255));
    // The old rect, 16x16 at (0, 32), lies outside a 4x2 texture, so setting the texture has to
    // reset the rect and the content size together.
    part->setTexture(small);
    EXPECT_EQ(part->getTextureRect(), Rect(0, 0, 4, 2));
    EXPECT_EQ(part->getContentSize(), Size(4, 2));
}

// Whether a frame is displayed is judged against frames from the cache, after setting by name,
// after a failed set and after a round trip through getSpriteFrame.
TEST_F(SpriteTest, FramesBySetterAndNameAndWhatIsShown) {
    auto* frames = SpriteFrameCache::getInstance();
    Sprite* s = Sprite::createWithSpriteFrameName("red.png");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isFrameDisplayed(frames->getSpriteFrameByName("red.png")));
    s->setSpriteFrame("trim.png");
    EXPECT_TRUE(s->isFrameDisplayed(frames->getSpriteFrameByName("trim.png")));
    EXPECT_FALSE(s->isFrameDisplayed(frames->getSpriteFrameByName("red.png")));
    EXPECT_EQ(s->getContentSize(), Size(32, 32));

    // A missing name is logged and changes nothing.
    LogCapture logs;
    s->setSpriteFrame("nope.png");
    EXPECT_TRUE(logs.containsSubstring("nope.png"));
    EXPECT_TRUE(s->isFrameDisplayed(frames->getSpriteFrameByName("trim.png")));

    // getSpriteFrame describes the picture shown, so it can be shown again elsewhere.
    SpriteFrame* shown = s->getSpriteFrame();
    Sprite* copy = Sprite::createWithSpriteFrame(shown);
    EXPECT_TRUE(copy->isFrameDisplayed(frames->getSpriteFrameByName("trim.png")));
    // The trim offset must survive the round trip, or the copy would be drawn off its place.
    EXPECT_EQ(copy->getOffsetPosition(), s->getOffsetPosition());
}

// Creation fails with null instead of an empty sprite. For a frame name or a path the log must
// also name what was missing.
TEST_F(SpriteTest, MissingPicturesGiveNoSpriteAndSayWhich) {
    LogCapture logs;
    EXPECT_EQ(Sprite::createWithSpriteFrameName("star_000.png"), nullptr);
    EXPECT_TRUE(logs.containsSubstring("star_000.png"));
    EXPECT_EQ(Sprite::create("images/nothing.webp"), nullptr);
    EXPECT_TRUE(logs.containsSubstring("images/nothing.webp"));
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
}

TEST_F(SpriteTest, TexturelessSpriteDrawsOnlyItsChildren) {
    Sprite* box = Sprite::create();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTexture(), nullptr);
    EXPECT_EQ(box->getContentSize(), Size(0, 0));
    box->addChild(Sprite::createWithSpriteFrameName("red.png"));
    box->addChild(Sprite::createWithSpriteFrameName("trim.png"));
    NullRenderer null;
    DrawContext ctx;
    ctx.renderer = &null;
    null.beginFrame(Color4B::BLACK);
    box->visit(ctx);
    null.endFrame();
    // Three sprites are visited but two quads arrive: the box has no texture and adds none of its
    // own, yet still passes the visit on to its children.
    ASSERT_EQ(null.quadCount(), 2u);
    EXPECT_NE(null.quads()[0].texture, nullptr);
}

TEST_F(SpriteTest, TextureCacheKeepsTexturesALiveSpriteUses) {
    auto* textures = TextureCache::getInstance();
    picture_test::TempDir dir;
    // The cache goes by path, so the same bytes under a second name give a second texture, whose
    // fate can be followed apart from the first.
    std::filesystem::copy_file(fixture("sheet.png"), dir.file("other.png"));
    Texture2D* a = textures->addImage(fixture("sheet.png"));
    Texture2D* b = textures->addImage(dir.file("other.png"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(textures->addImage(fixture("sheet.png")), a);  // cached by path
    {
        // A name found over the search paths is the same file, so the same texture.
        auto* files = FileUtils::getInstance();
        // FileUtils is shared, so the search paths are put back once the lookup is done.
        const std::vector<std::string> saved = files->getSearchPaths();
        files->addSearchPath(VEXO_FIXTURES, true);
        EXPECT_EQ(textures->addImage("pictures/sheet.png"), a);
        EXPECT_EQ(textures->getTextureForKey("pictures/sheet.png"), a);
        files->setSearchPaths(saved);
    }

    SpriteFrameCache::destroyInstance();  // the frames hold the sheet too
    Sprite* user = Sprite::createWithTexture(b);
    // This reference keeps the sprite alive when the pool is cleared on the next line. Clearing
    // comes before the removal because objects still waiting in the pool would go on holding their
    // textures.
    user->retain();
    AutoreleasePool::getInstance()->clear();
    textures->removeUnusedTextures();
    EXPECT_EQ(textures->getTextureForKey(fixture("sheet.png")), nullptr);
    EXPECT_EQ(textures->getTextureForKey(dir.file("other.png")), b);
    EXPECT_EQ(user->getTexture(), b);

    // That was the last reference, so the sprite goes and lets go of its texture, and the next
    // sweep can empty the cache.
    user->release();
    textures->removeUnusedTextures();
    EXPECT_EQ(textures->getTextureCount(), 0u);

    // Removal by key or object only lets go of the cache's hold.
    Texture2D* c = textures->addImage(fixture("sheet.png"));
    Sprite* holder = Sprite::createWithTexture(c);
    textures->removeTextureForKey(fixture("sheet.png"));
    EXPECT_EQ(textures->getTextureForKey(fixture("sheet.png")), nullptr);
    // The sprite's own hold keeps the texture readable after the cache has dropped it.
    EXPECT_EQ(holder->getTexture()->getPixelsWide(), 64);
    EXPECT_NE(textures->addImage(fixture("sheet.png")), nullptr);
    textures->removeTexture(textures->getTextureForKey(fixture("sheet.png")));
    EXPECT_EQ(textures->getTextureCount(), 0u);
}

TEST_F(SpriteTest, BatchGrowsTakesOnlyItsTextureAndDrawsInChildOrder) {
    Texture2D* sheet = TextureCache::getInstance()->addImage(fixture("sheet.png"));
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheet, 2);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getCapacity(), 2u);
    // The z values are shuffled and x is set to z * 10, so the draw order can later be read back
    // from the positions alone.
    const int zs[] = {3, -1, 2, 0, 5, 1, 4, 6, 8, 7};
    for (int z : zs) {
        Sprite* s = Sprite::createWithSpriteFrameName("red.png");
        s->setPosition(Vec2(float(z) * 10, 0));
        batch->addChild(s, z);
    }
    EXPECT_EQ(batch->getQuadCount(), 10u);
    // The starting capacity of 2 is no limit: the batch grows as children and grandchildren come
    // in.
    EXPECT_GE(batch->getCapacity(), 10u);
    // Children of a batched sprite are batched too.
    Sprite* parent = static_cast<Sprite*>(batch->getChildren()[0]);
    EXPECT_EQ(parent->getBatchNode(), batch);
    Sprite* grandchild = Sprite::createWithSpriteFrameName("trim.png");
    parent->addChild(grandchild);
    EXPECT_EQ(grandchild->getBatchNode(), batch);
    EXPECT_EQ(batch->getQuadCount(), 11u);
    EXPECT_GE(batch->getCapacity(), 11u);

    // Another texture or a plain node cannot join.
    LogCapture logs;
    Texture2D* other = Texture2D::createWithPixels(2, 2, std::vector<uint8_t>(16, 255));
    batch->addChild(Sprite::createWithTexture(other));
    batch->addChild(Node::create());
    grandchild->addChild(Sprite::createWithTexture(other));
    EXPECT_EQ(batch->getQuadCount(), 11u);
    // One line for each refused node: a sprite on another texture, a plain node, and a sprite on
    // another texture added deeper down under a batched one.
    EXPECT_EQ(logs.lines().size(), 3u);

    // Drawn by z like any children: ten positions in z order, the grandchild after its parent.
    NullRenderer null;
    DrawContext ctx;
    ctx.renderer = &null;
    batch->visit(ctx);
    ASSERT_EQ(null.quadCount(), 11u);
    std::vector<float> order;
    for (const auto& q : null.quads())
        if (q.size == Size(32, 16)) order.push_back(q.transform.tx + 16);  // red.png centred on its position
    // The size test above leaves out the grandchild's 16x16 quad, so ten of the eleven remain. A
    // 32x16 quad starts 16 left of its sprite's position, hence the + 16.
    ASSERT_EQ(order.size(), 10u);
    for (size_t i = 1; i < order.size(); ++i) EXPECT_LT(order[i - 1], order[i]) << "at " << i;

    // Reordering inside the batch changes the draw order.
    Node* highest = nullptr;
    for (Node* c : batch->getChildren())
        if (c->getLocalZOrder() == 8) highest = c;
    ASSERT_NE(highest, nullptr);
    // -5 is below the lowest z in use, -1, so the sprite that was last among its siblings must now
    // come first.
    batch->reorderChild(highest, -5);
    NullRenderer again;
    ctx.renderer = &again;
    batch->visit(ctx);
    ASSERT_FALSE(again.quads().empty());
    // It was placed at 8 * 10 = 80 and changing its z does not move it: the quad starts at 64, and
    // 64 + 16 = 80.
    EXPECT_FLOAT_EQ(again.quads()[0].transform.tx + 16, 80);
}

TEST_F(SpriteTest, BatchFromAMissingFileIsNull) {
    LogCapture logs;
    EXPECT_EQ(SpriteBatchNode::create("images/none.webp", 10), nullptr);
    EXPECT_TRUE(logs.containsSubstring("images/none.webp"));
}
