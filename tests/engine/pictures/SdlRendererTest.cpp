/*
 * Draws into offscreen SdlRenderer frames and reads the pixels back to check orientation, tint,
 * viewport, clipping, triangles, uploads, lifetimes, saving and edge rounding. Most tests follow
 * the same path: fill a QuadCommand or TrianglesCommand, draw it between beginFrame and endFrame,
 * then compare single pixels with at() and near(). The fixture supplies a 200x200 renderer and a
 * four-colour sheet, while tests that need another size create their own renderer. Design
 * coordinates have y up and output pixels have y down, so most expected positions involve that
 * turn. The counters in getStats are read after endFrame and are expected to cover that frame
 * alone.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PictureTestSupport.h"
#include "base/Log.h"
#include "media/Image.h"
#include "render/Texture2D.h"
#include "render/sdl/SdlRenderer.h"

using namespace fennel2d;
using picture_test::TempDir;

namespace {

const Color4B kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kRed(255, 0, 0, 255), kYellow(255, 255, 0, 255);
// Differs from black by more than the tolerance of near(), so an area left untouched is not
// mistaken for black drawing.
const Color4B kClear(10, 20, 30, 255);

// A 32x16 picture in four quadrants, twice in one 64x32 texture: at (0,0) as
// it is shown, and at (32,0) stored turned 90 degrees clockwise (16 wide, 32 high).
//   top-left green | top-right blue
//   bottom-left red | bottom-right yellow
Color4B quadrantColour(int x, int y) {  // picture pixels, y down
    // The seams lie at x = 16 and y = 8; (15, 7) is still green and (16, 8) is yellow.
    bool right = x >= 16, bottom = y >= 8;
    return bottom ? (right ? kYellow : kRed) : (right ? kBlue : kGreen);
}

// Returns the texture retained; the caller has to release it, which TearDown does.
Texture2D* makeSheet() {
    const int W = 64, H = 32;
    // Texels outside the two pictures stay transparent black, so a read from the wrong place does
    // not give a quadrant colour.
    std::vector<uint8_t> px(size_t(W) * H * 4, 0);
    auto put = [&](int x, int y, Color4B c) {
        uint8_t* p = &px[(size_t(y) * W + x) * 4];
        p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
    };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            // Example for the turned copy: the green corner (0, 0) goes to (47, 0), the top right
            // of the stored block, and the yellow corner (31, 15) goes to (32, 31), its bottom
            // left.
            put(x, y, quadrantColour(x, y));
            // Turned clockwise: picture (x, y) lands at (h - 1 - y, x) of the stored block.
            put(32 + (16 - 1 - y), x, quadrantColour(x, y));
        }
    auto* t = Texture2D::createWithPixels(W, H, std::move(px));
    t->retain();
    return t;
}

// Compares red, green and blue only; alpha is ignored. The tolerance leaves room for filtering and
// rounding.
bool near(const Color4B& a, const Color4B& b, int tol = 8) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

std::string str(const Color4B& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// A 200x200 design area drawn 1:1, so design (x, y) is output pixel (x, 199 - y).
class SdlRendererTest : public picture_test::PictureTest {
protected:
    void SetUp() override {
        // The base class empties the caches before anything here creates a texture.
        PictureTest::SetUp();
        renderer = SdlRenderer::createOffscreen(200, 200);
        ASSERT_NE(renderer, nullptr);
        renderer->setViewport(Rect(0, 0, 200, 200), Size(200, 200));
        sheet = makeSheet();
    }
    void TearDown() override {
        // The renderer goes while the sheet is still alive, and the caches are emptied last.
        renderer.reset();
        // The sheet is still null when the renderer could not be created, because the assertion
        // leaves SetUp early and TearDown runs all the same.
        if (sheet) sheet->release();
        PictureTest::TearDown();
    }
    // x is rounded down, and 199 - y to the nearest row: y = 12 gives floor(187.5) = 187.
    Color4B at(float x, float y) { return renderer->getPixel(int(std::floor(x)), int(std::floor(199.0f - y + 0.5f))); }

    std::unique_ptr<SdlRenderer> renderer;
    Texture2D* sheet = nullptr;
};

} // namespace

// Every way a picture reaches the screen must keep its orientation: stored
// rotated or not, flipped, turned, mirrored, or sheared (the geometry path).
TEST_F(SdlRendererTest, PicturesKeepTheirOrientationOnEveryDrawingPath) {
    // geometry tells whether the frame's statistics must count the quad as drawn through the
    // geometry path.
    struct Transform {
        const char* name;
        AffineTransform t;
        bool geometry;
    };
    // The shift is added to the finished matrix, so scaling and turning do not affect it. It puts
    // the local origin at (100, 100), which keeps mirrored and turned pictures inside the 200x200
    // frame.
    auto place = [](AffineTransform t) {
        t.tx += 100;
        t.ty += 100;
        return t;
    };
    // Uneven scaling by itself is expected to stay off the geometry path, and so are turns with an
    // even or mirrored scale. Shear, and a 20 degree turn with uneven scaling, are expected on it.
    const std::vector<Transform> transforms = {
        {"plain", place(AffineTransform::IDENTITY), false},
        {"scaled 3x2", place(AffineTransform::scale(3, 2)), false},
        {"turned 30 clockwise", place(AffineTransform::rotationDegreesCW(30).concat(AffineTransform::scale(2, 2))), false},
        {"turned 90 clockwise", place(AffineTransform::rotationDegreesCW(90)), false},
        {"mirrored", place(AffineTransform::scale(-2, 2)), false},
        {"mirrored and turned", place(AffineTransform::rotationDegreesCW(45).concat(AffineTransform::scale(2, -2))), false},
        {"sheared", place(AffineTransform{2, 0, 0.8f, 2, 0, 0}), true},
        {"turned, scaled unevenly", place(AffineTransform::rotationDegreesCW(20).concat(AffineTransform::scale(3, 1.5f))), true},
    };
    struct Sample {
        float x, y;  // local, y up; quad is 32 x 16
        int px, py;  // the picture pixel (y down) that lands there
    };
    // One point in each quadrant, in the order green, blue, red, yellow. They keep at least four
    // units from the seams, where filtering would mix colours.
    const Sample samples[] = {{6, 12, 6, 4}, {26, 12, 26, 4}, {6, 3, 6, 12}, {26, 3, 26, 12}};
    for (const auto& tr : transforms)
        for (bool stored : {false, true})
            for (int flips = 0; flips < 4; ++flips) {
                // Bit 0 of the counter flips x and bit 1 flips y, so 0 to 3 covers the four
                // combinations.
                const bool fx = flips & 1, fy = flips & 2;
                SCOPED_TRACE(std::string(tr.name) + (stored ? ", stored rotated" : "") + (fx ? ", flipX" : "") +
                             (fy ? ", flipY" : ""));
                QuadCommand q;
                q.texture = sheet;
                // The rectangle keeps the upright size 32x16 even for the turned copy, which takes
                // up 16x32 texels; textureRotated tells the renderer that the sides are swapped.
                q.textureRect = stored ? Rect(32, 0, 32, 16) : Rect(0, 0, 32, 16);
                q.textureRotated = stored;
                q.flipX = fx;
                q.flipY = fy;
                q.size = Size(32, 16);
                q.transform = tr.t;
                renderer->beginFrame(kClear);
                renderer->drawQuad(q);
                renderer->endFrame();
                EXPECT_EQ(renderer->getStats().geometry, tr.geometry ? 1u : 0u);
                for (const auto& s : samples) {
                    Vec2 w = tr.t.apply(Vec2(s.x, s.y));
                    // A flip changes which picture pixel lands on the sample and leaves the place
                    // on screen alone. With flipX, local (6, 12) shows picture pixel (25, 4), blue
                    // instead of green.
                    int px = fx ? 31 - s.px : s.px, py = fy ? 15 - s.py : s.py;
                    Color4B want = quadrantColour(px, py), got = at(w.x, w.y);
                    EXPECT_TRUE(near(got, want)) << "local (" << s.x << "," << s.y << ") got " << str(got)
                                                 << " want " << str(want);
                }
            }
}

TEST_F(SdlRendererTest, TintAndAlphaModulateThePicture) {
    QuadCommand q;
    q.texture = sheet;
    q.textureRect = Rect(0, 0, 32, 16);
    q.size = Size(32, 16);
    q.transform = AffineTransform::translation(10, 10);
    q.color = Color4B(255, 255, 255, 128);
    renderer->beginFrame(Color4B(0, 0, 0, 255));
    renderer->drawQuad(q);
    // The tint is per command, not left behind on the texture.
    q.color = Color4B(0, 255, 255, 255);
    q.transform = AffineTransform::translation(100, 10);
    renderer->drawQuad(q);
    renderer->endFrame();
    // (14, 22) is local (4, 12), in the green quadrant; alpha 128 over black leaves 255 * 128 /
    // 255 = 128.
    EXPECT_TRUE(near(at(14, 22), Color4B(0, 128, 0, 255), 3)) << str(at(14, 22));
    EXPECT_TRUE(near(at(104, 14), Color4B(0, 0, 0, 255), 3)) << str(at(104, 14));       // red * cyan = black
    // A quad that failed to draw would leave black at (104, 14) as well, so it is this blue pixel
    // that shows the second quad was drawn.
    EXPECT_TRUE(near(at(126, 22), Color4B(0, 0, 255, 255), 3)) << str(at(126, 22));     // blue stays blue
}

TEST_F(SdlRendererTest, ShowAllKeepsTheDesignAreaWholeWithBorders) {
    struct Case {
        int w, h;
        Rect viewport;
    };
    // The scale is the smaller of the two ratios. For 320x1136 that is min(0.5, 1) = 0.5, so the
    // area is 320x568 and the spare 568 rows are split into two bands of 284.
    const Case cases[] = {
        {320, 1136, Rect(0, 284, 320, 568)},   // taller than 640:1136: bands above and below
        {640, 568, Rect(160, 0, 320, 568)},    // wider: bands left and right
        {320, 568, Rect(0, 0, 320, 568)},      // exact aspect, half size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        auto r = SdlRenderer::createOffscreen(c.w, c.h);
        ASSERT_NE(r, nullptr);
        // Unlike setViewport in the fixture, this leaves the renderer to work out the viewport
        // from the output size.
        r->setDesignSize(Size(640, 1136));
        EXPECT_EQ(r->getViewport(), c.viewport);
        r->setBorderColor(Color4B(255, 0, 255, 255));
        // A quad over the whole design area and beyond it.
        QuadCommand q;
        // Spans -500 to 1500 both ways, well past 640x1136, so the borders keep their colour only
        // if drawing is cut off at the viewport.
        q.size = Size(2000, 2000);
        q.transform = AffineTransform::translation(-500, -500);
        q.color = kGreen;
        r->beginFrame(kClear);
        r->drawQuad(q);
        r->endFrame();
        const Rect& v = c.viewport;
        EXPECT_TRUE(near(r->getPixel(int(v.getMidX()), int(v.getMidY())), kGreen));
        // Samples the middle of the band, row 142 in the first case. The case with the exact
        // aspect has no border to look at.
        if (v.origin.y > 0) {
            EXPECT_EQ(r->getPixel(c.w / 2, int(v.origin.y) / 2), Color4B(255, 0, 255, 255));
        }
        if (v.origin.x > 0) {
            EXPECT_EQ(r->getPixel(int(v.origin.x) / 2, c.h / 2), Color4B(255, 0, 255, 255));
        }
    }
}

TEST_F(SdlRendererTest, ClipsNestAndAnEmptyClipDrawsNothing) {
    QuadCommand full;
    full.size = Size(200, 200);
    full.color = kRed;
    // One frame covers both cases: red through the overlap of two clips, then blue through an
    // overlap that is empty.
    renderer->beginFrame(kClear);
    renderer->pushClip(Rect(20, 20, 100, 100));
    renderer->pushClip(Rect(60, 60, 100, 100));  // intersects to 60..120
    renderer->drawQuad(full);
    renderer->popClip();
    // The pop before this brought back the outer clip, 20 to 120, which shares nothing with 150 to
    // 160. An empty result must not be taken for no clip at all, or the whole frame would turn
    // blue.
    renderer->pushClip(Rect(150, 150, 10, 10));  // outside the outer clip: empty
    full.color = kBlue;
    renderer->drawQuad(full);
    renderer->popClip();
    renderer->popClip();
    renderer->endFrame();
    EXPECT_TRUE(near(at(90, 90), kRed));
    EXPECT_TRUE(near(at(40, 40), kClear));   // inside the outer clip only
    // This point lies inside the second clip but outside the first, so it would be red if the
    // newer clip replaced the older one.
    EXPECT_TRUE(near(at(130, 130), kClear));
    EXPECT_TRUE(near(at(155, 155), kClear)); // the empty clip let nothing through
    LogCapture logs;
    // A pop without a push has to be reported in the log.
    renderer->popClip();  // one too many
    EXPECT_TRUE(logs.containsSubstring("popClip"));
}

TEST_F(SdlRendererTest, TrianglesDrawAndBadIndicesAreRefused) {
    TrianglesCommand t;
    // The slanted side is the line x + y = 200, so (40, 40) lies inside and (180, 180) outside.
    t.vertices = {{Vec2(10, 10), kYellow, Vec2()}, {Vec2(190, 10), kYellow, Vec2()}, {Vec2(10, 190), kYellow, Vec2()}};
    t.indices = {0, 1, 2};
    renderer->beginFrame(kClear);
    renderer->drawTriangles(t);
    renderer->endFrame();
    EXPECT_TRUE(near(at(40, 40), kYellow));
    EXPECT_TRUE(near(at(180, 180), kClear));

    // Texture coordinates a rounding step past the edge still draw.
    const std::vector<uint8_t> red = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    // Not retained, so it belongs to the autorelease pool, which is left alone until TearDown.
    Texture2D* tex = Texture2D::createWithPixels(2, 2, red);
    // A copy, so t keeps its plain yellow vertices for the bad index case below.
    TrianglesCommand textured = t;
    textured.texture = tex;
    textured.vertices[0].texCoord = Vec2(-0.0001f, 0);
    textured.vertices[1].texCoord = Vec2(1.0001f, 0);
    textured.vertices[2].texCoord = Vec2(0, 1.0001f);
    for (auto& v : textured.vertices) v.color = Color4B::WHITE;
    renderer->beginFrame(kClear);
    renderer->drawTriangles(textured);
    renderer->endFrame();
    EXPECT_TRUE(near(at(40, 40), kRed)) << str(at(40, 40));

    // Index 7 points past the three vertices. The command has to be refused with a log line and
    // the frame must keep its clear colour.
    t.indices = {0, 1, 7};
    LogCapture logs;
    renderer->beginFrame(kClear);
    renderer->drawTriangles(t);
    renderer->endFrame();
    EXPECT_TRUE(near(at(40, 40), kClear));
    EXPECT_TRUE(logs.containsSubstring("index"));
}

TEST_F(SdlRendererTest, ChangedPixelsAreUploadedAgainOnlyWhenChanged) {
    auto* tex = Texture2D::createWithPixels(2, 2, std::vector<uint8_t>(16, 255));
    QuadCommand q;
    q.texture = tex;
    q.textureRect = Rect(0, 0, 2, 2);
    q.size = Size(50, 50);
    // The first frame uploads the texture and the second must reuse it, with no upload counted.
    for (int frame = 0; frame < 2; ++frame) {
        renderer->beginFrame(kClear);
        renderer->drawQuad(q);
        renderer->endFrame();
        EXPECT_EQ(renderer->getStats().uploads, frame == 0 ? 1u : 0u);
    }
    std::vector<uint8_t> red = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    // The same Texture2D object gets new pixels of the same size, so the renderer has to notice
    // the new content and not just a new pointer or size.
    ASSERT_TRUE(tex->initWithPixels(2, 2, red));
    renderer->beginFrame(kClear);
    renderer->drawQuad(q);
    renderer->endFrame();
    EXPECT_EQ(renderer->getStats().uploads, 1u);
    EXPECT_TRUE(near(at(25, 25), kRed));

    // New pixels of another size (a label whose text grew) must not be read
    // through the old size.
    std::vector<uint8_t> wide(size_t(8) * 1 * 4, 0);
    // Sets blue and alpha of each pixel to 255, which makes the 8x1 strip opaque blue.
    for (size_t i = 0; i < wide.size(); i += 4) wide[i + 2] = wide[i + 3] = 255;
    ASSERT_TRUE(tex->initWithPixels(8, 1, wide));
    q.textureRect = Rect(0, 0, 8, 1);
    renderer->beginFrame(kClear);
    renderer->drawQuad(q);
    renderer->endFrame();
    EXPECT_TRUE(near(at(25, 25), kBlue));
    // Now smaller than before in width, so both growing and shrinking are covered.
    ASSERT_TRUE(tex->initWithPixels(1, 1, {0, 255, 0, 255}));
    q.textureRect = Rect(0, 0, 1, 1);
    renderer->beginFrame(kClear);
    renderer->drawQuad(q);
    renderer->endFrame();
    EXPECT_TRUE(near(at(25, 25), kGreen));
}

TEST_F(SdlRendererTest, TexturesAndRenderersMayDieInEitherOrder) {
    const std::vector<uint8_t> grey = {200, 200, 200, 255, 200, 200, 200, 255, 200, 200, 200, 255, 200, 200, 200, 255};
    QuadCommand q;
    q.textureRect = Rect(0, 0, 2, 2);
    q.size = Size(10, 10);
    // Texture first.
    {
        auto* tex = Texture2D::createWithPixels(2, 2, grey);
        // Keeps the texture alive through the frame. The release below gives this reference back
        // and clearing the pool gives back the other, so the texture dies while the renderer that
        // drew it lives on.
        tex->retain();
        q.texture = tex;
        renderer->beginFrame(kClear);
        renderer->drawQuad(q);
        renderer->endFrame();
        tex->release();
        AutoreleasePool::getInstance()->clear();
    }
    // Renderer first: the texture must drop its handle, then draw elsewhere.
    auto* tex = Texture2D::createWithPixels(2, 2, grey);
    tex->retain();
    q.texture = tex;
    {
        // Dies at the end of this block while the texture is still retained.
        auto other = SdlRenderer::createOffscreen(20, 20);
        other->beginFrame(kClear);
        other->drawQuad(q);
        other->endFrame();
    }
    // A handle left over from the dead renderer would be used by the next draw. With it null, the
    // fixture's renderer has to make its own.
    EXPECT_EQ(tex->backendHandle, nullptr);
    renderer->beginFrame(kClear);
    renderer->drawQuad(q);
    renderer->endFrame();
    EXPECT_TRUE(near(at(5, 5), Color4B(200, 200, 200, 255)));
    tex->release();
}

TEST_F(SdlRendererTest, SavedFrameIsAPngOfWhatWasDrawn) {
    TempDir dir;
    QuadCommand q;
    q.texture = sheet;
    q.textureRect = Rect(0, 0, 32, 16);
    q.size = Size(32, 16);
    q.transform = AffineTransform::translation(0, 0);
    renderer->beginFrame(kClear);
    renderer->drawQuad(q);
    renderer->endFrame();
    ASSERT_TRUE(renderer->savePng(dir.file("frame.png")));
    Image img;
    ASSERT_TRUE(img.initWithImageFile(dir.file("frame.png")));
    ASSERT_EQ(img.getWidth(), 200);
    ASSERT_EQ(img.getHeight(), 200);
    // Reads rows from the top, as the PNG stores them. The width of 200 is fixed here, which the
    // assertions above have made sure of.
    auto pixel = [&](int x, int y) {
        const uint8_t* p = &img.getData()[(size_t(y) * 200 + x) * 4];
        return Color4B(p[0], p[1], p[2], p[3]);
    };
    // The picture starts at design (0, 0), so row 199 - 12 = 187 shows local y 12, in its upper
    // half. Drawn one to one and unturned, the colours must match exactly.
    EXPECT_EQ(pixel(4, 199 - 12), kGreen);  // top-left quadrant of the picture
    EXPECT_EQ(pixel(28, 199 - 3), kYellow);
    EXPECT_EQ(pixel(100, 100), kClear);
    LogCapture logs;
    EXPECT_FALSE(renderer->savePng("/nonexistent/dir/frame.png"));
    EXPECT_TRUE(logs.containsSubstring("frame.png"));
}

// Translucent fills of the offscreen frame give what SDL's own software fill
// gives on the same pixels: rectangle, clip, colour and alpha arithmetic.
TEST_F(SdlRendererTest, TranslucentFillsMatchSdlsOwnFill) {
    const int W = 97, H = 61;
    auto out = SdlRenderer::createOffscreen(W, H);
    ASSERT_NE(out, nullptr);
    out->setViewport(Rect(0, 0, float(W), float(H)), Size(float(W), float(H)));
    std::vector<uint8_t> noise(size_t(W) * H * 4);
    unsigned seed = 12345;
    // A generator with a fixed seed, so the noise is the same in every run; the unsigned
    // arithmetic may wrap. Alpha is noise too, so the picture blends with the clear colour and
    // leaves many different values under the fill.
    for (auto& v : noise) v = uint8_t((seed = seed * 1103515245u + 12345u) >> 16);
    Texture2D* ground = Texture2D::createWithPixels(W, H, noise);
    struct Fill {
        Rect rect;  // design units, y up
        Color4B colour;
        bool clipped;
    };
    // Besides a plain full frame, the cases have fractional edges, a rectangle partly outside the
    // frame with alpha 1, and a clip. The 0.4 wide one rounds to edges 50 and 50, yet it is still
    // expected to leave a mark, the same one SDL's fill leaves.
    const std::vector<Fill> fills = {
        {Rect(0, 0, float(W), float(H)), Color4B(0, 0, 0, 128), false},
        {Rect(10.6f, 20.3f, 40.7f, 15.2f), Color4B(250, 30, 90, 77), false},
        {Rect(-5, -3, 30, 30), Color4B(10, 200, 255, 1), false},
        {Rect(50, 10, 0.4f, 30), Color4B(255, 255, 255, 200), false},
        {Rect(5, 5, 80, 50), Color4B(90, 60, 30, 254), true},
    };
    for (const Fill& f : fills) {
        out->beginFrame(kClear);
        QuadCommand picture;
        picture.texture = ground;
        picture.textureRect = Rect(0, 0, float(W), float(H));
        picture.size = Size(float(W), float(H));
        out->drawQuad(picture);
        // Pushed after the picture is drawn, so the noise covers the whole frame and only the fill
        // is clipped.
        if (f.clipped) out->pushClip(Rect(20, 10, 40, 30));
        std::vector<uint8_t> before, after;
        int w = 0, h = 0;
        // The frame is ended and read first, and the fill is then drawn without another
        // beginFrame, which would clear it. The fill thus lands on exactly the pixels held in
        // before.
        out->endFrame();
        ASSERT_TRUE(out->readPixels(before, w, h));
        QuadCommand fill;
        fill.size = f.rect.size;
        fill.transform = AffineTransform::translation(f.rect.origin.x, f.rect.origin.y);
        fill.color = f.colour;
        out->drawQuad(fill);
        out->endFrame();
        ASSERT_TRUE(out->readPixels(after, w, h));
        if (f.clipped) out->popClip();

        // SDL on the same pixels.
        SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(before.data(), W, H, 32, W * 4, SDL_PIXELFORMAT_RGBA32);
        // The first surface only borrows the memory of before, while this conversion makes a copy.
        // SDL's fill therefore leaves before unchanged for the last check.
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
        // SDL counts rows from the top: design y 10 to 40 in a frame 61 high starts at row 61 - 40
        // = 21.
        const SDL_Rect clip = f.clipped ? SDL_Rect{20, H - 40, 40, 30} : SDL_Rect{0, 0, W, H};
        SDL_RenderSetClipRect(sdl, &clip);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, f.colour.r, f.colour.g, f.colour.b, f.colour.a);
        // The fill covers the whole pixels its rounded edges bound.
        const float x0 = std::round(f.rect.getMinX()), x1 = std::round(f.rect.getMaxX());
        // The top edge in design units becomes the smaller row. For the second fill, x edges 10.6
        // and 51.3 become 11 and 51, and the bottom edge 20.3 becomes row 41.
        const float y0 = std::round(float(H) - f.rect.getMaxY()), y1 = std::round(float(H) - f.rect.getMinY());
        const SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderFillRectF(sdl, &r);
        // SDL queues its drawing, so the fill must be carried out before the surface's pixels are
        // read.
        SDL_RenderFlush(sdl);
        std::vector<uint8_t> expected(after.size());
        // Back to the byte order of readPixels, so the buffers can be compared byte by byte. The
        // surface's own pitch is used because its rows may be padded.
        SDL_ConvertPixels(W, H, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                          expected.data(), W * 4);
        // The renderer goes before the surface it draws into.
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        SDL_FreeSurface(rgba);
        size_t differing = 0;
        for (size_t i = 0; i < after.size(); ++i) differing += after[i] != expected[i];
        EXPECT_EQ(differing, 0u) << f.rect.origin.x << "," << f.rect.origin.y << " alpha " << int(f.colour.a);
        // Without this, the comparison would also pass if neither side had drawn anything.
        EXPECT_NE(after, before) << "the fill drew";
    }
}

// Quads that meet in design units meet in pixels at every scale. A grid of
// half-transparent tiles over black shows a gap as black and an overlap as a
// pixel blended twice; the windows put tile edges on half pixels.
TEST_F(SdlRendererTest, NeighbouringQuadsShareTheirPixelEdgesAtEveryScale) {
    struct Case {
        int w, h;
        float tile;
    };
    const Case cases[] = {
        {682, 384, 64},   // 960 lands on 511.5
        {1366, 768, 64},  // 320 lands on 341.5
        {640, 360, 33},   // every odd edge on a half pixel
        {960, 540, 30},   // likewise
        {384, 682, 64},   // upright window: bands above and below
        {1280, 720, 64},  // one to one
    };
    // The loop runs from PICTURE to FILL and uses the value as an index into kindNames, so both
    // lists must keep the same order and FILL must stay last.
    enum Kind { PICTURE, STORED_ROTATED, MIRRORED, SCALED_PARENT, FILL };
    const char* kindNames[] = {"picture", "stored rotated", "mirrored", "under a scaled parent", "fill"};
    const float parent = 1.1f;  // tiles in a node scaled up: edges off by the last bit
    Texture2D* white = Texture2D::createWithPixels(4, 4, std::vector<uint8_t>(4 * 4 * 4, 255));
    // Shared by the renderers of all the cases; each of those dies at the end of its round, before
    // the release at the bottom.
    white->retain();
    for (const Case& c : cases)
        for (int kind = PICTURE; kind <= FILL; ++kind)
            for (bool inLayer : {false, true}) {
                SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + kindNames[kind] +
                             (inLayer ? " in a layer" : ""));
                auto r = SdlRenderer::createOffscreen(c.w, c.h);
                ASSERT_NE(r, nullptr);
                r->setDesignSize(Size(1280, 720));
                RenderLayer layer;
                r->beginFrame(Color4B(0, 0, 0, 255));
                // In a layer the tiles are collected apart and put into the frame by drawLayer.
                // The same brightness is expected either way; applying the alpha a second time
                // would give about 64 and fail.
                if (inLayer) {
                    ASSERT_TRUE(r->beginLayer(layer));
                }
                // The tile sizes do not all divide 1280x720, so the last row or column may reach
                // past the design area, which leaves no uncovered strip at its edge.
                for (float y = 0; y < 720; y += c.tile)
                    for (float x = 0; x < 1280; x += c.tile) {
                        QuadCommand q;
                        q.size = Size(c.tile, c.tile);
                        q.color = Color4B(255, 255, 255, 128);
                        q.transform = AffineTransform::translation(x, y);
                        if (kind != FILL) {
                            q.texture = white;
                            q.textureRect = Rect(0, 0, 4, 4);
                        }
                        // The texture is square and plain white, so the same rectangle serves for
                        // the turned case; only the edges matter here.
                        q.textureRotated = kind == STORED_ROTATED;
                        // concat applies its argument first: a 64 wide tile is mirrored to -64 to
                        // 0 and then moved by x + 64, back onto its place in the grid.
                        if (kind == MIRRORED)
                            q.transform = AffineTransform::translation(x + c.tile, y).concat(AffineTransform::scale(-1, 1));
                        if (kind == SCALED_PARENT) {
                            // Size and position are divided by the parent's scale and multiplied
                            // again by the matrix: 64 becomes about 58.18 and then 64 again, give
                            // or take the last bit.
                            q.size = Size(c.tile / parent, c.tile / parent);
                            q.transform = AffineTransform::scale(parent, parent)
                                              .concat(AffineTransform::translation(x / parent, y / parent));
                        }
                        r->drawQuad(q);
                    }
                if (inLayer) {
                    r->endLayer(layer);
                    ASSERT_TRUE(r->drawLayer(layer));
                }
                r->endFrame();
                std::vector<uint8_t> px;
                int w = 0, h = 0;
                ASSERT_TRUE(r->readPixels(px, w, h));
                // Every pixel wholly inside the design area is covered once.
                const Rect& v = r->getViewport();
                // Rounding inwards leaves out pixels that the viewport's own edge covers only in
                // part.
                const int x0 = int(std::ceil(v.getMinX())), x1 = int(std::floor(v.getMaxX()));
                const int y0 = int(std::ceil(v.getMinY())), y1 = int(std::floor(v.getMaxY()));
                int bad = 0;
                std::string where;
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x) {
                        // White over black keeps the three colour channels equal, so red alone is
                        // enough.
                        const int red = px[(size_t(y) * size_t(w) + size_t(x)) * 4];
                        // One layer of alpha 128 gives about 128. A gap stays at 0 and an overlap
                        // reaches about 192, both far outside this range.
                        if (red >= 120 && red <= 136) continue;
                        // Every bad pixel is counted, but only the first four are listed, to keep
                        // the message short.
                        if (++bad <= 4) where += " (" + std::to_string(x) + "," + std::to_string(y) + ")=" + std::to_string(red);
                    }
                EXPECT_EQ(bad, 0) << "gap or overlap at" << where;
            }
    white->release();
}
