/*
 * Checks how sprite sheet lists are turned into named frames, with the results read back through
 * the shared frame and texture caches. Lists come from fixture files, from temporary files, or
 * from text assembled here and passed in with a ready texture, which keeps parsing apart from file
 * lookup. Both caches outlive a single call, so exact frame counts and null lookups hold only if a
 * test begins with neither frames nor the sheet texture loaded. Failure paths are judged by the
 * return value, the unchanged frame count and the captured log lines together.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "PictureTestSupport.h"
#include "base/Log.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"

using namespace fennel2d;
using picture_test::fixture;
using picture_test::TempDir;

namespace {

class SpriteFrameCacheTest : public picture_test::PictureTest {
protected:
    SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }
    // Loads the sheet through the texture cache, which files it under the fixture path. Calling
    // this puts that key in the cache, so a test that expects the key to be absent must not use it
    // first.
    Texture2D* sheetTexture() { return TextureCache::getInstance()->addImage(fixture("sheet.png")); }
};

// Wraps frame entries in a complete property list. Both arguments are pasted in unescaped: frames
// must be key and dict pairs for the inside of the frames dict, while metadata must bring its own
// key because it lands beside that dict, at the top level.
std::string plistWith(const std::string& frames, const std::string& metadata) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>" +
           frames + "</dict>\n" + metadata + "</dict></plist>\n";
}

// Builds the metadata block with the format number that tells the cache which frame keys to
// expect. The callers also pass a texture object, so the file name in it does not have to resolve
// to a path.
std::string meta(int format) {
    return "<key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>sheet.png</string></dict>";
}

// Binary mode keeps the bytes exactly as given on platforms that translate line endings. The
// stream closes on return, so the file is complete before the cache opens it.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

} // namespace

TEST_F(SpriteFrameCacheTest, SheetFramesComeWithTheirGeometryAndTheTextureNamedInTheList) {
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(fixture("sheet.plist")));
    EXPECT_TRUE(cache()->isSpriteFramesWithFileLoaded(fixture("sheet.plist")));
    EXPECT_EQ(cache()->getSpriteFrameCount(), 3u);

    SpriteFrame* red = cache()->getSpriteFrameByName("red.png");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(red->getTexture(), nullptr);
    EXPECT_EQ(red->getTexture()->getPixelsWide(), 64);
    // Comparing pointers, not just sizes, shows that the name in the list was resolved to the path
    // beside it and went through the shared texture cache instead of making a private copy.
    EXPECT_EQ(red->getTexture(), TextureCache::getInstance()->getTextureForKey(fixture("sheet.png")));
    EXPECT_EQ(red->getRect(), Rect(0, 0, 32, 16));
    EXPECT_FALSE(red->isRotated());

    SpriteFrame* rotated = cache()->getSpriteFrameByName("green_blue.png");
    ASSERT_NE(rotated, nullptr);
    EXPECT_TRUE(rotated->isRotated());
    // The displayed size, although the region in the texture is 16 wide and 32 high.
    EXPECT_EQ(rotated->getRect(), Rect(32, 0, 32, 16));
    // The original size is also in displayed orientation, 32 by 16, so callers need not swap the
    // sides of a rotated frame themselves.
    EXPECT_EQ(rotated->getOriginalSize(), Size(32, 16));

    SpriteFrame* trim = cache()->getSpriteFrameByName("trim.png");
    ASSERT_NE(trim, nullptr);
    EXPECT_EQ(trim->getOffset(), Vec2(4, -2));
    EXPECT_EQ(trim->getOriginalSize(), Size(32, 32));
    // Every frame shares the one texture.
    EXPECT_EQ(trim->getTexture(), red->getTexture());
}

TEST_F(SpriteFrameCacheTest, EveryListFormatGivesTheSameFrame) {
    struct Case {
        const char* name;
        std::string frames;
        int format;
    };
    // Four spellings of one frame: rect (0,32,16,16), offset (4,-2), original size 32x32. Format 0
    // uses a separate number per key, formats 1 and 2 use brace strings, and format 3 renames the
    // keys. The format 2 rect has spaces after its commas, so the parser must accept both styles.
    const std::vector<Case> cases = {
        {"format 0",
         "<key>f.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>32</integer>"
         "<key>width</key><integer>16</integer><key>height</key><integer>16</integer>"
         "<key>offsetX</key><real>4</real><key>offsetY</key><real>-2</real>"
         "<key>originalWidth</key><integer>32</integer><key>originalHeight</key><integer>32</integer></dict>",
         0},
        {"format 1",
         "<key>f.png</key><dict><key>frame</key><string>{{0,32},{16,16}}</string>"
         "<key>offset</key><string>{4,-2}</string><key>sourceSize</key><string>{32,32}</string></dict>",
         1},
        {"format 2",
         "<key>f.png</key><dict><key>frame</key><string>{{0, 32}, {16, 16}}</string>"
         "<key>offset</key><string>{4,-2}</string><key>rotated</key><false/>"
         "<key>sourceSize</key><string>{32,32}</string></dict>",
         2},
        {"format 3",
         "<key>f.png</key><dict><key>textureRect</key><string>{{0,32},{16,16}}</string>"
         "<key>textureRotated</key><false/><key>spriteOffset</key><string>{4,-2}</string>"
         "<key>spriteSize</key><string>{16,16}</string><key>spriteSourceSize</key><string>{32,32}</string></dict>",
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reuses the name f.png. Without emptying the cache, a frame left by the
        // previous format could satisfy the checks below.
        cache()->removeSpriteFrames();
        // The case name serves as the list's name here; the content comes from the string, so no
        // such file has to exist.
        ASSERT_TRUE(cache()->addSpriteFramesWithFileContent(plistWith(c.frames, meta(c.format)), c.name,
                                                             sheetTexture()));
        SpriteFrame* f = cache()->getSpriteFrameByName("f.png");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getRect(), Rect(0, 32, 16, 16));
        EXPECT_EQ(f->getOffset(), Vec2(4, -2));
        EXPECT_EQ(f->getOriginalSize(), Size(32, 32));
        EXPECT_FALSE(f->isRotated());
    }
    // Format 3's rotation key.
    cache()->removeSpriteFrames();
    // This entry leaves out the offset and both size keys, so it also shows that format 3 accepts
    // a frame without them. Turned, the region is 16 wide and 32 high from (32,0), which stays
    // inside the 64-pixel sheet.
    ASSERT_TRUE(cache()->addSpriteFramesWithFileContent(
        plistWith("<key>r.png</key><dict><key>textureRect</key><string>{{32,0},{32,16}}</string>"
                  "<key>textureRotated</key><true/></dict>",
                  meta(3)),
        "rotated format 3", sheetTexture()));
    ASSERT_NE(cache()->getSpriteFrameByName("r.png"), nullptr);
    EXPECT_TRUE(cache()->getSpriteFrameByName("r.png")->isRotated());
}

TEST_F(SpriteFrameCacheTest, DamagedListsAreLoggedWithNameAndReasonAndAddNothing) {
    // A valid frame placed ahead of the broken entry in many of the lists. If the cache stored
    // frames while still reading, this one would remain after the failure, so its absence proves
    // that a list is added whole or not at all.
    const std::string good = "<key>ok.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>";
    struct Case {
        const char* name;
        std::string text;
        const char* reason;  // part of the log line
    };
    // The cut list stops after 120 characters, inside the ok.png entry, leaving its elements
    // unclosed. In the outside case 60 + 8 = 68 passes the 64-pixel edge on both axes. The
    // missingkey entry is format 0 with x alone, lacking y, width and height.
    const std::vector<Case> cases = {
        {"cut.plist", plistWith(good, meta(2)).substr(0, 120), "not a property list"},
        {"noframes.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>x</key><string>y</string></dict></plist>",
         "no frames"},
        {"framesarray.plist",
         "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><array/></dict></plist>", "no frames"},
        {"badrect.plist",
         plistWith(good + "<key>bad.png</key><dict><key>frame</key><string>{{0,0},{8}}</string></dict>", meta(2)),
         "bad.png"},
        {"textrect.plist",
         plistWith(good + "<key>bad.png</key><dict><key>frame</key><string>{{a,b},{c,d}}</string></dict>", meta(2)),
         "bad.png"},
        {"notdict.plist", plistWith(good + "<key>bad.png</key><string>oops</string>", meta(2)), "bad.png"},
        {"outside.plist",
         plistWith(good + "<key>far.png</key><dict><key>frame</key><string>{{60,60},{8,8}}</string></dict>", meta(2)),
         "outside"},
        // A rotated region is as high as the frame is wide: 32 rows from y 40 leave the 64-pixel texture.
        {"rotatedoutside.plist",
         plistWith(good + "<key>far.png</key><dict><key>frame</key><string>{{0,40},{32,8}}</string>"
                          "<key>rotated</key><true/></dict>",
                   meta(2)),
         "outside"},
        {"negative.plist",
         plistWith(good + "<key>neg.png</key><dict><key>frame</key><string>{{-4,0},{8,8}}</string></dict>", meta(2)),
         "neg.png"},
        {"format9.plist", plistWith(good, meta(9)), "format 9"},
        {"missingkey.plist", plistWith("<key>m.png</key><dict><key>x</key><integer>0</integer></dict>", meta(0)),
         "m.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps lines logged by an earlier list from satisfying this
        // one.
        LogCapture logs;
        EXPECT_FALSE(cache()->addSpriteFramesWithFileContent(c.text, c.name, sheetTexture()));
        EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);
        EXPECT_FALSE(cache()->hasSpriteFrame("ok.png"));
        // Name and reason must appear in the same line. Split over two lines they would not count,
        // since a reader of a busy log could not connect them.
        bool named = false;
        for (const auto& line : logs.lines())
            if (line.find(c.name) != std::string::npos && line.find(c.reason) != std::string::npos) named = true;
        EXPECT_TRUE(named) << "no log line names the file and says " << c.reason;
    }
}

TEST_F(SpriteFrameCacheTest, UnreadableFilesAndTexturesAreLoggedAndAddNothing) {
    TempDir dir;
    // The texture named in the list does not exist beside it.
    writeFile(dir.file("orphan.plist"),
              plistWith("<key>o.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>",
                        "<key>metadata</key><dict><key>format</key><integer>2</integer>"
                        "<key>textureFileName</key><string>missing.webp</string></dict>"));
    // A texture file that is no picture.
    writeFile(dir.file("junk.png"), "not a picture at all");
    // One capture serves the calls below because each expected file name is first involved in the
    // call just before its check.
    LogCapture logs;
    EXPECT_FALSE(cache()->addSpriteFramesWithFile(dir.file("orphan.plist")));
    EXPECT_TRUE(logs.containsSubstring("missing.webp"));
    // The same list now gets an explicit texture path, so the failure moves from the missing name
    // in the list to the undecodable file that was passed.
    EXPECT_FALSE(cache()->addSpriteFramesWithFile(dir.file("orphan.plist"), dir.file("junk.png")));
    EXPECT_TRUE(logs.containsSubstring("junk.png"));
    EXPECT_FALSE(cache()->addSpriteFramesWithFile(dir.file("nothing-here.plist")));
    EXPECT_TRUE(logs.containsSubstring("nothing-here.plist"));
    // The cast selects the overload that takes a texture object. The list itself is readable, as
    // other tests load it, so the refusal comes from the null texture.
    EXPECT_FALSE(cache()->addSpriteFramesWithFile(fixture("sheet.plist"), static_cast<Texture2D*>(nullptr)));
    EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, TextureGivenByNameOrObjectReplacesTheListsOwn) {
    TempDir dir;
    // The same sheet under another name: the list's own texture name must not be used.
    std::filesystem::copy_file(fixture("sheet.png"), dir.file("decoded.png"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(fixture("sheet.plist"), dir.file("decoded.png")));
    Texture2D* decoded = TextureCache::getInstance()->getTextureForKey(dir.file("decoded.png"));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(cache()->getSpriteFrameByName("red.png")->getTexture(), decoded);
    // A null lookup proves the list's own texture was never loaded, not merely left unused. This
    // works only because nothing earlier in the test has loaded sheet.png.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(fixture("sheet.png")), nullptr);

    // Four bytes per pixel, so 64 * 64 * 4 = 16384 bytes. The size matches the real sheet, which
    // keeps the list's frames within the texture's bounds.
    Texture2D* own = Texture2D::createWithPixels(64, 64, std::vector<uint8_t>(64 * 64 * 4, 0));
    // The list is already loaded and is not removed first, so adding it again with another texture
    // must make red.png use the new one.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(fixture("sheet.plist"), own));
    EXPECT_EQ(cache()->getSpriteFrameByName("red.png")->getTexture(), own);
}

TEST_F(SpriteFrameCacheTest, MissingFrameIsNullWithOneLogLineNamingIt) {
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(fixture("sheet.plist")));
    // Capturing starts after the sheet has loaded, so the exact count of one line covers the
    // failed lookup alone.
    LogCapture logs;
    EXPECT_EQ(cache()->getSpriteFrameByName("star_000.png"), nullptr);
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_NE(logs.lines()[0].find("star_000.png"), std::string::npos);
    logs.clear();
    // Asking whether a frame exists logs nothing, unlike fetching it, so callers can probe for
    // optional frames without filling the log.
    EXPECT_FALSE(cache()->hasSpriteFrame("star_000.png"));
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(SpriteFrameCacheTest, RemovingByNameByFileAndUnused) {
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(fixture("sheet.plist")));
    cache()->removeSpriteFrameByName("red.png");
    EXPECT_FALSE(cache()->hasSpriteFrame("red.png"));
    EXPECT_TRUE(cache()->hasSpriteFrame("trim.png"));

    // A frame put in by hand under a list's name survives removal of that list.
    SpriteFrame* mine = SpriteFrame::createWithTexture(sheetTexture(), Rect(0, 0, 4, 4));
    cache()->addSpriteFrame(mine, "trim.png");
    // Removal must go by which list supplied a frame, not by name alone, or it would take the
    // replacement for trim.png too. It must also cope with red.png, which belongs to this list but
    // is already gone.
    cache()->removeSpriteFramesFromFile(fixture("sheet.plist"));
    EXPECT_FALSE(cache()->hasSpriteFrame("green_blue.png"));
    ASSERT_TRUE(cache()->hasSpriteFrame("trim.png"));
    EXPECT_EQ(cache()->getSpriteFrameByName("trim.png"), mine);
    EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded(fixture("sheet.plist")));

    // Unused: only the frames nobody else holds go.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(fixture("sheet.plist")));
    // Frames still waiting in the autorelease pool carry an extra reference and would look used.
    // Draining the pool first leaves the cache as the holder of the frames that nobody retained.
    AutoreleasePool::getInstance()->clear();
    SpriteFrame* held = cache()->getSpriteFrameByName("red.png");
    // The test's own reference is what makes red.png count as used, so it must be taken before the
    // purge.
    held->retain();
    cache()->removeUnusedSpriteFrames();
    EXPECT_TRUE(cache()->hasSpriteFrame("red.png"));
    EXPECT_FALSE(cache()->hasSpriteFrame("green_blue.png"));
    EXPECT_FALSE(cache()->hasSpriteFrame("trim.png"));
    // Giving the reference back leaves red.png to the cache alone, so the next purge empties the
    // cache. The pointer must not be used after that.
    held->release();
    cache()->removeUnusedSpriteFrames();
    EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);
}
