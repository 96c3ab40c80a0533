/*
 * Sends generated pixel buffers through the Image class as PNG and WebP and compares the decoded
 * bytes one for one, then feeds it damaged, oversized, missing and wrongly sized input. testPixels
 * makes the pattern and readFile brings a file's bytes back, so decoding from memory and decoding
 * from a path are both covered. Where a call must fail, the tests look for a false result and, in
 * most cases, for a reason in getLastError or in a LogCapture. The PNG compression level is static
 * state shared by the whole process, so the test that changes it sets it again at the end.
 */
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <fstream>
#include <vector>

#include "PictureTestSupport.h"
#include "base/Log.h"
#include "media/Image.h"
#include "platform/FileUtils.h"

using namespace fennel2d;
using picture_test::TempDir;

namespace {

// A picture with every kind of alpha, including fully transparent pixels.
std::vector<uint8_t> testPixels(int w, int h) {
    // The cast comes first so that the product is worked out in size_t and not in int.
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(size_t(y) * w + x) * 4];
            p[0] = uint8_t(x * 7 + y);
            p[1] = uint8_t(y * 13);
            p[2] = uint8_t((x ^ y) * 5);
            // Alpha counts up in row order and wraps after 256 pixels. At w = 37, pixel (34, 6)
            // has index 34 + 6 * 37 = 256 and so alpha 0, while its red is 244: a codec that drops
            // the colour of transparent pixels is caught there.
            p[3] = uint8_t((x + y * w) % 256);
        }
    return px;
}

// A file that cannot be opened gives an empty vector, because the stream iterator equals the end
// iterator at once.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace

TEST(ImageCodec, PngSaveAndLoadKeepsEveryPixelAndItsAlpha) {
    TempDir dir;
    const int w = 37, h = 23;  // odd sizes catch row-stride mistakes
    std::vector<uint8_t> px = testPixels(w, h);
    Image out;
    ASSERT_TRUE(out.initWithRawData(px.data(), w, h));
    const std::string path = dir.file("round.png");
    // PNG is lossless at any level, so only the file size may differ. The same path is reused and
    // each save has to replace the file before it.
    for (int level : {0, 1, 9}) {
        Image::setPngCompressionLevel(level);
        ASSERT_TRUE(out.saveToFile(path)) << "level " << level;
        Image in;
        ASSERT_TRUE(in.initWithImageFile(path)) << in.getLastError();
        EXPECT_EQ(in.getSourceFormat(), Image::Format::PNG);
        EXPECT_EQ(in.getWidth(), w);
        EXPECT_EQ(in.getHeight(), h);
        EXPECT_EQ(in.getData(), px) << "level " << level;
    }
    // Without this, tests that run later in the process would save at level 9.
    Image::setPngCompressionLevel(1);
}

TEST(ImageCodec, WebpDecodesWhatTheEncoderWrote) {
    const int w = 40, h = 30;
    // The loop below turns alpha into 1 + alpha % 255: 0 becomes 1, 254 becomes 255, and 255 wraps
    // round to 1.
    std::vector<uint8_t> px = testPixels(w, h);
    // Lossless WebP may change the colour under fully transparent pixels; keep alpha above 0.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = uint8_t(1 + px[i] % 255);
    uint8_t* encoded = nullptr;
    // The fourth argument is the row stride in bytes, here 160. The encoder allocates the output
    // itself and returns 0 on failure; the bytes are copied so that its buffer can go back through
    // WebPFree straight away.
    size_t size = WebPEncodeLosslessRGBA(px.data(), w, h, w * 4, &encoded);
    ASSERT_GT(size, 0u);
    std::vector<uint8_t> bytes(encoded, encoded + size);
    WebPFree(encoded);

    Image img;
    ASSERT_TRUE(img.initWithImageData(bytes)) << img.getLastError();
    EXPECT_EQ(img.getSourceFormat(), Image::Format::WEBP);
    EXPECT_EQ(img.getWidth(), w);
    EXPECT_EQ(img.getHeight(), h);
    EXPECT_EQ(img.getData(), px);

    // And on to PNG with the alpha intact, as the sheet decoder does.
    TempDir dir;
    ASSERT_TRUE(img.saveToFile(dir.file("decoded.png")));
    Image back;
    ASSERT_TRUE(back.initWithImageData(readFile(dir.file("decoded.png"))));
    EXPECT_EQ(back.getData(), px);
}

TEST(ImageCodec, DamagedDataFailsWithAReasonAndLeavesTheImageEmpty) {
    // A valid PNG and WebP to cut short.
    std::vector<uint8_t> px = testPixels(16, 16);
    std::vector<uint8_t> png;
    ASSERT_TRUE(Image::encodePng(px.data(), 16, 16, png));
    uint8_t* webp = nullptr;
    size_t webpSize = WebPEncodeLosslessRGBA(px.data(), 16, 16, 64, &webp);
    std::vector<uint8_t> webpBytes(webp, webp + webpSize);
    WebPFree(webp);

    // The cuts end at different depths. 40 bytes of PNG hold the 8-byte signature, the 25-byte
    // IHDR chunk and 7 bytes of the next chunk. Dropping 20 bytes from the end takes the 12-byte
    // IEND chunk and 8 bytes of what precedes it. 16 bytes of WebP reach just past the first
    // chunk's tag.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"not a picture", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
        {"PNG cut after the header", std::vector<uint8_t>(png.begin(), png.begin() + 40)},
        {"PNG with its pixel data cut", std::vector<uint8_t>(png.begin(), png.end() - 20)},
        {"WebP cut in half", std::vector<uint8_t>(webpBytes.begin(), webpBytes.begin() + webpBytes.size() / 2)},
        {"WebP signature only", std::vector<uint8_t>(webpBytes.begin(), webpBytes.begin() + 16)},
    };
    for (const auto& c : cases) {
        // A fresh Image per case, so an error text left by an earlier case cannot satisfy the
        // check.
        Image img;
        EXPECT_FALSE(img.initWithImageData(c.bytes)) << c.name;
        EXPECT_TRUE(img.isEmpty()) << c.name;
        EXPECT_FALSE(img.getLastError().empty()) << c.name;
    }
}

TEST(ImageCodec, PicturesLargerThanTheLargestTextureAreRefusedFromTheirHeader) {
    // A few dozen bytes that claim 16384 x 16384: refused before 1 GB of pixels is taken.
    const std::string dir = std::string(VEXO_FIXTURES) + "/pictures/";
    for (const char* name : {"huge_claim.png", "huge_claim.webp"}) {
        Image img;
        EXPECT_FALSE(img.initWithImageData(readFile(dir + name))) << name;
        EXPECT_EQ(img.getLastError(), "picture 16384x16384 is larger than the largest texture (4096x4096)") << name;
        EXPECT_TRUE(img.isEmpty());
    }
    // The limit itself: one pixel past it either way fails, the limit decodes.
    const int side = Image::getMaxTextureSide();
    ASSERT_EQ(side, Image::MAX_TEXTURE_SIDE);
    struct Case {
        int w, h;
        bool decodes;
    } cases[] = {{side, 1, true}, {1, side, true}, {side + 1, 1, false}, {1, side + 1, false}};
    for (const auto& c : cases) {
        std::vector<uint8_t> px(size_t(c.w) * size_t(c.h) * 4, 0x80), png;
        ASSERT_TRUE(Image::encodePng(px.data(), c.w, c.h, png));
        Image img;
        EXPECT_EQ(img.initWithImageData(png), c.decodes) << c.w << "x" << c.h << ": " << img.getLastError();
    }
}

TEST(ImageCodec, MissingFileIsLoggedWithItsName) {
    // The capture has to exist before the load, or the line would be logged unseen.
    LogCapture logs;
    Image img;
    EXPECT_FALSE(img.initWithImageFile("/nonexistent/dir/picture.png"));
    EXPECT_TRUE(logs.containsSubstring("picture.png"));
}

TEST(ImageCodec, SavingNothingOrToAnUnwritablePlaceFails) {
    Image empty;
    LogCapture logs;
    EXPECT_FALSE(empty.saveToFile("/tmp/never-written.png"));
    std::vector<uint8_t> px = testPixels(4, 4);
    Image img;
    ASSERT_TRUE(img.initWithRawData(px.data(), 4, 4));
    EXPECT_FALSE(img.saveToFile("/nonexistent/dir/out.png"));
    EXPECT_TRUE(logs.containsSubstring("out.png"));
    // Raw data of the wrong length is refused rather than read past its end.
    Image bad;
    // 4 x 4 pixels need 64 bytes and the vector holds 10. Only this overload can tell, as the
    // pointer one above is given no length.
    EXPECT_FALSE(bad.initWithRawData(std::vector<uint8_t>(10), 4, 4));
}
