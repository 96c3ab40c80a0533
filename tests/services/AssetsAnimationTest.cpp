#include "ServicesTestEnv.h"

#include <climits>
#include <fstream>

#include "base/Log.h"
#include "media/Image.h"
#include "sprites/SpriteBatchNode.h"
#include "sprites/TextureCache.h"
#include "render/Texture2D.h"
#include "services/AnimationFactory.h"
#include "services/AssetsHelper.h"
#include "sprites/Animation.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"

using fennel2d::Animation;
using fennel2d::Rect;
using fennel2d::Sprite;
using fennel2d::SpriteFrame;
using fennel2d::SpriteFrameCache;

namespace {

class Pictures : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        AssetsHelper::init();
        // 4 by 4 pixels of four bytes each, all opaque white. The content does not matter, as
        // frames are told apart by pointer.
        texture_ = fennel2d::Texture2D::createWithPixels(4, 4, std::vector<uint8_t>(4 * 4 * 4, 255));
        // The fixture holds its own reference until TearDown, so the texture outlasts any draining
        // of the autorelease pool.
        texture_->retain();
    }
    void TearDown() override {
        // Frames left in the cache would let a later test find names it never added, such as the
        // star that has to be missing.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        texture_->release();
        ServicesTest::TearDown();
    }
    // All frames share one texture and rectangle, so only their identity shows which one was
    // picked.
    SpriteFrame* addFrame(const std::string& name) {
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture_, Rect(0, 0, 4, 4));
        SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
        return frame;
    }
    // A whole picture: a decoded sheet that does not load is decoded again.
    void touchWritable(const std::string& file) {
        // Four bytes of 255 make a single opaque white pixel, enough for a valid PNG.
        ASSERT_TRUE(fennel2d::Image::savePng(writable() + file, std::vector<uint8_t>(4, 255).data(), 1, 1));
    }

    fennel2d::Texture2D* texture_ = nullptr;
};

// Frame pointers in playing order, with repeats kept, so a whole sequence can be compared at once.
std::vector<SpriteFrame*> framesOf(Animation* animation) {
    std::vector<SpriteFrame*> frames;
    for (auto* f : animation->getFrames()) frames.push_back(f->getSpriteFrame());
    return frames;
}

} // namespace

TEST_F(Pictures, DecodedPngReplacesTheWebpOnceItExists) {
    // A null name is accepted and counts as a file that does not exist.
    EXPECT_FALSE(AssetsHelper::isReleasePngExist(nullptr));
    EXPECT_FALSE(AssetsHelper::isReleasePngExist("bubbles.png"));
    EXPECT_EQ(AssetsHelper::getImageFileName("bubbles"), "images/bubbles.webp");
    EXPECT_EQ(AssetsHelper::getGameFileName("map_3"), "images/map_3.webp");
    {
        // Each capture sits in its own block, so the lines of one load are not mixed with those of
        // the next.
        fennel2d::LogCapture log;
        AssetsHelper::loadGameScene();
        EXPECT_FALSE(log.containsSubstring("pngFile:"));
    }

    touchWritable("bubbles.png");
    // A decoded preload sheet is provided on purpose: the last block shows that it is passed over
    // even when it is there.
    touchWritable("preload.png");
    EXPECT_TRUE(AssetsHelper::isReleasePngExist("bubbles.png"));
    EXPECT_EQ(AssetsHelper::getImageFileName("bubbles"), writable() + "bubbles.png");
    // No PNG was written for this sheet, so it still resolves to the WebP. The choice is made for
    // each sheet by itself.
    EXPECT_EQ(AssetsHelper::getImageFileName("worlds"), "images/worlds.webp");
    {
        fennel2d::LogCapture log;
        AssetsHelper::loadGameScene();  // picked per sheet at every load
        EXPECT_TRUE(log.contains("pngFile:" + writable() + "bubbles.png"));
        EXPECT_FALSE(log.contains("pngFile:" + writable() + "game_ui.png"));
    }
    {
        fennel2d::LogCapture log;
        AssetsHelper::loadPreLoadScene();  // always the packaged WebP
        EXPECT_FALSE(log.containsSubstring("pngFile:"));
    }
}

TEST_F(Pictures, ShippedSheetsLoadFromWebpThenFromTheDecodedPng) {
    // Replaces the search paths with the shipped assets, so real sheets are loaded in place of
    // fixtures.
    fennel2d::FileUtils::getInstance()->setSearchPaths({VEXO_ASSETS});
    AssetsHelper::loadGameScene();
    SpriteFrame* ball = SpriteFrameCache::getInstance()->getSpriteFrameByName("a_001.png");
    ASSERT_NE(ball, nullptr);
    // Only part of the path is compared, because the full one begins with the asset folder.
    EXPECT_NE(ball->getTexture()->getPath().find("bubbles.webp"), std::string::npos);
    fennel2d::SpriteBatchNode* batch = AssetsHelper::getSBN();
    ASSERT_NE(batch, nullptr);
    EXPECT_NE(batch->getTexture()->getPath().find("bubbles.webp"), std::string::npos);
    Sprite* loading = AssetsHelper::getLoadingSprite();
    ASSERT_NE(loading, nullptr);
    EXPECT_NE(loading->getTexture()->getPath().find("loading.webp"), std::string::npos);

    // What the preloading screen does: decode the sheet's WebP into the writable folder.
    fennel2d::Image image;
    ASSERT_TRUE(image.initWithImageFile(
        fennel2d::FileUtils::getInstance()->fullPathForFilename("images/bubbles.webp")));
    ASSERT_TRUE(image.saveToFile(writable() + "bubbles.png"));
    // The ball frame from the WebP is still cached under the same name. Dropping it makes the
    // second load build the frame on the PNG's texture.
    SpriteFrameCache::getInstance()->removeSpriteFrames();

    AssetsHelper::loadGameScene();
    ball = SpriteFrameCache::getInstance()->getSpriteFrameByName("a_001.png");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->getTexture()->getPath(), writable() + "bubbles.png");
    batch = AssetsHelper::getSBN();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getTexture()->getPath(), writable() + "bubbles.png");
    // These textures come from the shipped assets and from this test's writable folder, so they
    // are not left cached for later tests.
    fennel2d::TextureCache::getInstance()->removeAllTextures();
}

TEST_F(Pictures, NamesAndFonts) {
    EXPECT_FALSE(AssetsHelper::isChinese());
    EXPECT_EQ(AssetsHelper::BUBBLES_IMAGE, "bubbles");
    EXPECT_EQ(AssetsHelper::LEVEL_COMMON_IMAGE, "level_common");
    EXPECT_EQ(AssetsHelper::getPauseFont(), "fonts/default.fnt");
    EXPECT_EQ(AssetsHelper::FONT_DEFAULT_SMALL, "fonts/default_small.fnt");
    EXPECT_EQ(AssetsHelper::FONT_COMB, "fonts/comb.fnt");
    EXPECT_EQ(AssetsHelper::TEXTURE_NAME_GUI_DEFEND_FLAG, "die_%03d.png,11");
}

TEST_F(Pictures, AnimationsTakeTheirFramesInOrder) {
    std::vector<SpriteFrame*> c;
    // Numbers are padded to three digits: 1 gives c_001.png and 15 gives c_015.png.
    for (int i = 1; i <= 15; ++i) c.push_back(addFrame("c_" + std::string(i < 10 ? "00" : "0") + std::to_string(i) + ".png"));
    Animation* rotate = AnimationFactory::createBallRotate(BUBBLE_C, 0.05f);
    EXPECT_EQ(framesOf(rotate), c);
    // The caller asked for 0.05 but each frame lasts 0.065 s, so the argument is not the final
    // frame time.
    EXPECT_FLOAT_EQ(rotate->getDelayPerUnit(), 0.065f);
    EXPECT_TRUE(rotate->getRestoreOriginalFrame());
    Animation* reverse = AnimationFactory::createBallReverseRotate(BUBBLE_C, 0.05f);
    EXPECT_EQ(framesOf(reverse), std::vector<SpriteFrame*>(c.rbegin(), c.rend()));
    // Types without a rolling picture give an animation with no frames, not a null pointer.
    EXPECT_TRUE(AnimationFactory::createBallRotate(static_cast<BubbleTypes>(0), 0.05f)->getFrames().empty());
    EXPECT_TRUE(AnimationFactory::createBallRotate(BUBBLE_LASER, 0.05f)->getFrames().empty());

    std::vector<SpriteFrame*> die;
    for (int i = 1; i <= 11; ++i) die.push_back(addFrame("die_" + std::string(i < 10 ? "00" : "0") + std::to_string(i) + ".png"));
    Animation* mouth = AnimationFactory::createDieAnimation();
    // Eleven frames forward and eleven back make 22, and 5.5 s over 22 frames is 0.25 s each.
    std::vector<SpriteFrame*> there = die;
    there.insert(there.end(), die.rbegin(), die.rend());  // frame 11 twice at the turn
    EXPECT_EQ(framesOf(mouth), there);
    EXPECT_FLOAT_EQ(mouth->getDuration(), 5.5f);
    EXPECT_TRUE(mouth->getRestoreOriginalFrame());
    Animation* dying = AnimationFactory::createDyingAnimation();
    EXPECT_EQ(framesOf(dying), die);
    // Nothing is restored at the end, so the sprite stays on the last frame, die_011.png.
    EXPECT_FALSE(dying->getRestoreOriginalFrame());
    Animation* died = AnimationFactory::createDiedAnimation();
    EXPECT_EQ(framesOf(died), std::vector<SpriteFrame*>(die.rbegin(), die.rend()));
    // The same eleven frames backwards, at 0.1 s each.
    EXPECT_FLOAT_EQ(died->getDuration(), 1.1f);

    std::vector<SpriteFrame*> boom;
    for (int i = 1; i <= 5; ++i) boom.push_back(addFrame("e_explode_00" + std::to_string(i) + ".png"));
    Animation* explode = AnimationFactory::createEBubbleExplode();
    EXPECT_EQ(framesOf(explode), boom);
    EXPECT_FLOAT_EQ(explode->getDelayPerUnit(), 0.07f);
    EXPECT_FALSE(explode->getRestoreOriginalFrame());

    // A range that runs against its direction gives no frames: create only counts up, so 3 to 2 is
    // empty, and createReverse only counts down, so 2 to 3 is empty.
    EXPECT_TRUE(AnimationFactory::create("x_%03d.png", 3, 2, 0.1f, true)->getFrames().empty());
    EXPECT_TRUE(AnimationFactory::createReverse("x_%03d.png", 2, 3, 0.1f, true)->getFrames().empty());
    // Ranges that end at the int limits stop there.
    addFrame("x_2147483647.png");
    addFrame("x_-2147483648.png");
    // Only the last number has a frame, and the one before it is skipped because its name is not
    // loaded. Stepping past INT_MAX would overflow, so the loop has to end on the limit itself.
    EXPECT_EQ(AnimationFactory::create("x_%03d.png", INT_MAX - 1, INT_MAX, 0.1f, true)->getFrames().size(), 1u);
    EXPECT_EQ(AnimationFactory::createReverse("x_%03d.png", INT_MIN + 1, INT_MIN, 0.1f, true)->getFrames().size(),
              1u);

    Sprite* marker = SpriteHelper::createWithAnimation(mouth);
    ASSERT_NE(marker, nullptr);
    // The sprite shows the animation's first frame from the start, before anything is run on it.
    EXPECT_TRUE(marker->isFrameDisplayed(die[0]));
    // Without an animation there is still a sprite, so callers get a node either way.
    EXPECT_NE(SpriteHelper::createWithAnimation(nullptr), nullptr);
}

TEST_F(Pictures, PraiseWordsAndStars) {
    // An empty word means no praise. Below 5 the normal word is empty while the laser falls back
    // to amazing.png, and from 20 on both return to amazing.png. Values between two steps keep the
    // lower one's word, so 7 is still cool.png.
    struct Case {
        int n;
        const char* word;
        const char* laser;
    } cases[] = {{-1, "", "amazing.png"},       {1, "", "amazing.png"},           {4, "", "amazing.png"},
                 {5, "amazing.png", "amazing.png"}, {6, "cool.png", "cool.png"},     {7, "cool.png", "cool.png"},
                 {9, "good.png", "good.png"},   {11, "great.png", "great.png"},   {13, "excellent.png", "excellent.png"},
                 {15, "wonderful.png", "wonderful.png"}, {16, "awesome.png", "awesome.png"},
                 {19, "awesome.png", "awesome.png"},     {20, "amazing.png", "amazing.png"},
                 {25, "amazing.png", "amazing.png"}};
    // The sprites can be made only if these frames are in the cache.
    for (const char* name : {"amazing.png", "cool.png", "good.png", "great.png", "excellent.png", "wonderful.png",
                             "awesome.png"}) {
        addFrame(name);
    }
    for (const Case& c : cases) {
        EXPECT_EQ(SpriteFactory::praiseWordFrame(c.n), c.word) << c.n;
        EXPECT_EQ(SpriteFactory::laserPraiseWordFrame(c.n), c.laser) << c.n;
        Sprite* word = SpriteFactory::productPraiseWord(c.n);
        // The sprite must be null exactly when the word is empty.
        EXPECT_EQ(word == nullptr, std::string(c.word).empty()) << c.n;
        Sprite* laser = SpriteFactory::LaserPraiseWord(c.n);
        ASSERT_NE(laser, nullptr) << c.n;
        EXPECT_TRUE(laser->isFrameDisplayed(SpriteFrameCache::getInstance()->getSpriteFrameByName(c.laser))) << c.n;
    }
    SpriteFrame* star0 = addFrame("star_000.png");
    Sprite* star = SpriteFactory::productLevelStar(0);
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->isFrameDisplayed(star0));
    // A star whose frame is missing comes back as null, so callers have to check before adding it.
    EXPECT_EQ(SpriteFactory::productLevelStar(3), nullptr);  // frame not loaded
}
