#include <gmock/gmock.h>

#include <map>

#include "MediaTestEnv.h"
#include "labels/sdl/SdlFontRasterizer.h"

using namespace fennel2d;

namespace {

// Each glyph is 8x12 at xoffset 1, yoffset 2, advance 10; line height 16.
TEST_F(MediaTest, BitmapFontLaysOutGlyphsWithOffsetsKerningAndLines) {
    Label* l = Label::createWithBMFont(fixture("font.fnt"), "AB\n12");
    ASSERT_NE(l, nullptr);
    // Line 1: kerning A->B -2, so the line is 18 wide; line 2 is 20.
    EXPECT_EQ(l->getContentSize(), Size(20, 32));
    auto& q = l->getGlyphQuads();
    ASSERT_EQ(q.size(), 4u);
    EXPECT_EQ(q[0].local, Rect(1, 32 - 2 - 12, 8, 12));   // 'A', first line top at 32
    EXPECT_EQ(q[1].local.origin.x, 1 + 10 - 2);            // 'B' pulled in by the kerning
    EXPECT_EQ(q[2].local, Rect(1, 16 - 2 - 12, 8, 12));   // '1', second line
    EXPECT_EQ(q[0].textureRect, Rect(100, 0, 8, 12));     // 'A' is the 11th block
    EXPECT_EQ(q[2].textureRect, Rect(10, 0, 8, 12));

    // Characters the font lacks are skipped, not drawn as garbage.
    l->setString("1x\xff" "2");
    EXPECT_EQ(l->getGlyphQuads().size(), 2u);
    EXPECT_EQ(l->getString(), "1x\xff" "2");
}

TEST_F(MediaTest, BitmapFontWrapsAndAlignsInsideItsWidth) {
    struct Case {
        TextHAlignment align;
        float firstX;  // left of the first glyph of the short last line
    };
    // "11 22 3333" at width 45: "11 22" is 46 wide (too wide), so lines are "11", "22", "3333".
    for (auto c : {Case{TextHAlignment::LEFT, 1}, Case{TextHAlignment::CENTER, 1 + 12}, Case{TextHAlignment::RIGHT, 1 + 25}}) {
        Label* l = Label::createWithBMFont(fixture("font.fnt"), "11 22 3333", c.align, 45);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getStringNumLines(), 3u);
        EXPECT_EQ(l->getContentSize(), Size(45, 48));
        auto& q = l->getGlyphQuads();
        ASSERT_EQ(q.size(), 8u);
        EXPECT_EQ(q[0].local.origin.x, c.firstX) << int(c.align);
        EXPECT_EQ(q[4].local.origin.x, c.align == TextHAlignment::LEFT ? 1 : c.align == TextHAlignment::CENTER ? 3 : 6);
    }
    // A word longer than the width is cut instead of overflowing.
    Label* l = Label::createWithBMFont(fixture("font.fnt"), "123456", TextHAlignment::LEFT, 30);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getStringNumLines(), 2u);
    for (auto& q : l->getGlyphQuads()) EXPECT_LE(q.local.getMaxX(), 30.f);
}

TEST_F(MediaTest, DamagedBitmapFontsAreLoggedByNameAndReasonAndNotCreated) {
    struct Case {
        const char* file;
        const char* reason;
    } cases[] = {
        {"font_bad_number.fnt", "bad x '1O'"},
        {"font_no_common.fnt", "no common line"},
        {"font_missing_page.fnt", "page 'no_such_page.png' cannot be loaded"},
        {"font_glyph_outside.fnt", "char 66 lies outside its page"},
        // Pages that leave the font's folders (here: a device) are not read.
        {"font_page_outside.fnt", "refused the file name '../../../../../../../../../../dev/zero'"},
        {"font_page_absolute.fnt", "refused the file name '/dev/zero'"},
        {"no_such_font.fnt", "not found"},
    };
    for (auto& c : cases) {
        LogCapture logs;
        EXPECT_EQ(Label::createWithBMFont(fixture(c.file), "12"), nullptr) << c.file;
        bool found = false;
        for (auto& line : logs.lines())
            found |= line.find(c.file) != std::string::npos && line.find(c.reason) != std::string::npos;
        EXPECT_TRUE(found) << c.file << " should be logged with: " << c.reason;
    }
}

TEST_F(MediaTest, BitmapLabelDrawsOneTintedQuadPerGlyph) {
    Label* l = Label::createWithBMFont(fixture("font.fnt"), "12");
    ASSERT_NE(l, nullptr);
    l->setTextColor(Color4B(255, 0, 0, 255));
    l->setColor(Color3B(128, 255, 255));
    l->setPosition(100, 200);
    drawAlone(l);
    ASSERT_EQ(renderer.quadCount(), 2u);
    const QuadCommand& q = renderer.quads()[0];
    EXPECT_NE(q.texture, nullptr);
    EXPECT_EQ(q.size, Size(8, 12));
    // Anchor in the middle: content 20x16, glyph at local (1, 2).
    Vec2 corner = q.transform.apply(Vec2(0, 0));
    EXPECT_FLOAT_EQ(corner.x, 100 - 10 + 1);
    EXPECT_FLOAT_EQ(corner.y, 200 - 8 + 2);
    EXPECT_EQ(q.color.r, 128);
    EXPECT_EQ(q.color.g, 0);
}

// A rasteriser with fixed metrics: every character is 10 wide, lines 20 high,
// full coverage; the outline pen covers its whole grown box.
class FakeRasterizer : public FontRasterizer {
public:
    bool lineMetrics(const std::string&, int, int& lh) override { lh = 20; return true; }
    int measureLine(const std::string&, int, const std::string& t) override { return int(t.size()) * 10; }
    bool renderLine(const std::string&, int, const std::string& t, int outline, AlphaMask& m) override {
        m.width = int(t.size()) * 10 + 2 * outline;
        m.height = 20 + 2 * outline;
        m.alpha.assign(size_t(m.width * m.height), 255);
        ++renders;
        return true;
    }
    int renders = 0;
};

TEST_F(MediaTest, TrueTypeLabelPaintsLinesIntoItsBox) {
    auto fake = std::make_shared<FakeRasterizer>();
    setFontRasterizer(fake);
    Label* l = Label::createWithTTF("aa bbbb\nc", VEXO_TTF_FONT, 20, Size(60, 100), TextHAlignment::RIGHT,
                                    TextVAlignment::BOTTOM);
    ASSERT_NE(l, nullptr);
    l->setTextColor(Color4B(0, 0, 255, 255));
    EXPECT_EQ(l->getContentSize(), Size(60, 100));
    EXPECT_EQ(l->getStringNumLines(), 3u);  // "aa", "bbbb", "c"
    Texture2D* t = l->getTextTexture();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->getPixelsWide(), 60);
    auto px = [&](int x, int y) { return t->getPixels()[size_t(y * 60 + x) * 4 + 3]; };
    auto blue = [&](int x, int y) { return t->getPixels()[size_t(y * 60 + x) * 4 + 2]; };
    // Bottom-aligned: three lines of 20 fill rows 40..99; right-aligned.
    EXPECT_EQ(px(59, 39), 0);
    EXPECT_EQ(px(59, 45), 255);
    EXPECT_EQ(blue(59, 45), 255);
    EXPECT_EQ(px(39, 45), 0);    // "aa" is 20 wide: x 40..59
    EXPECT_EQ(px(20, 65), 255);  // "bbbb" is 40 wide: x 20..59
    EXPECT_EQ(px(49, 85), 0);    // "c": x 50..59
    EXPECT_EQ(px(50, 85), 255);

    // An outline grows the painted glyphs by its size and sits under them.
    Label* o = Label::createWithTTF("ab", VEXO_TTF_FONT, 20);
    ASSERT_NE(o, nullptr);
    o->setTextColor(Color4B(255, 255, 255, 255));
    o->enableOutline(Color4B(255, 0, 0, 255), 3);
    EXPECT_EQ(o->getContentSize(), Size(26, 26));
    const auto& p = o->getTextTexture()->getPixels();
    EXPECT_EQ(p[0], 255);                            // corner: outline red
    EXPECT_EQ(p[1], 0);
    size_t mid = size_t(13 * 26 + 13) * 4;
    EXPECT_EQ(p[mid + 1], 255);                      // inside: white glyph over it
}

TEST_F(MediaTest, TrueTypeWithoutRasteriserLogsOnceAndDrawsNothing) {
    LogCapture logs;
    Label* a = Label::createWithSystemFont("hello", "Arial", 20);
    Label* b = Label::createWithSystemFont("again", "Arial", 20);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getString(), "hello");
    size_t n = 0;
    for (auto& line : logs.lines()) n += line.find("no font rasteriser") != std::string::npos;
    EXPECT_EQ(n, 1u);
    drawAlone(a);
    EXPECT_EQ(renderer.quadCount(), 0u);
}

TEST_F(MediaTest, SdlTrueTypeRendersRealGlyphsAndWrapsInABox) {
    ASSERT_TRUE(installSdlFontRasterizer());
    Label* l = Label::createWithSystemFont("Score 120", "Marker Felt", 24);
    ASSERT_NE(l, nullptr);
    Size one = l->getContentSize();
    EXPECT_GT(one.width, 60);
    EXPECT_GE(one.height, 24);
    ASSERT_NE(l->getTextTexture(), nullptr);
    size_t covered = 0;
    const auto& px = l->getTextTexture()->getPixels();
    for (size_t i = 3; i < px.size(); i += 4) covered += px[i] > 128;
    EXPECT_GT(covered, 100u);

    // The same words in a narrow box take two lines and keep the box's width.
    Label* boxed = Label::createWithSystemFont("Score 120", "Marker Felt", 24, Size(one.width - 10, 0));
    ASSERT_NE(boxed, nullptr);
    EXPECT_EQ(boxed->getStringNumLines(), 2u);
    EXPECT_EQ(boxed->getContentSize().width, std::ceil(one.width - 10));
    EXPECT_GT(boxed->getContentSize().height, one.height * 1.5f);

    // A count-up rewrites the text every frame: the size follows the text.
    l->setString("1");
    EXPECT_LT(l->getContentSize().width, one.width);
}

} // namespace
