/*
 * Turns PNG and WebP bytes into packed 8-bit RGBA pixels, top row first, and writes such pixels
 * back as PNG. Loading goes from a file's bytes through detection by signature to a decoder, which
 * checks the size in the header before it takes pixel memory. Decoders fill their outputs only on
 * success, so a failed load keeps the object's earlier picture and leaves the reason in _error.
 * The compression level and the largest accepted side are atomics shared by all images and
 * threads.
 */
#include "media/Image.h"

#include <png.h>
#include <webp/decode.h>

#include <atomic>
#include <csetjmp>
#include <cstring>

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace fennel2d {
namespace {

std::atomic<int> g_pngLevel{1};
std::atomic<int> g_maxTextureSide{Image::MAX_TEXTURE_SIDE};

void setError(std::string* out, const std::string& why) {
    if (out) *out = why;
}

// Pictures beyond this would overflow the size computations or exhaust memory.
constexpr int kMaxSide = 16384;

// At the limit a picture takes 16384 * 16384 * 4 = 1073741824 bytes, which still fits an int, with
// a row stride of 65536.
bool sizeOk(int w, int h) { return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide; }

// Read from the header before any pixel memory is taken: a few bytes may claim
// a picture of gigabytes.
bool fitsTexture(unsigned w, unsigned h, std::string* error) {
    // Compared as unsigned, the type a PNG header's sides arrive in, so a huge value cannot turn
    // negative. A zero side passes here and is caught by sizeOk.
    const unsigned side = unsigned(g_maxTextureSide.load());
    if (w <= side && h <= side) return true;
    setError(error, "picture " + std::to_string(w) + "x" + std::to_string(h) + " is larger than the largest texture (" +
                        std::to_string(side) + "x" + std::to_string(side) + ")");
    return false;
}

struct PngWriteState {
    std::vector<uint8_t>* out;
};

// libpng calls this for each piece of output; the io pointer leads back to the buffer in
// encodePng.
void pngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* st = static_cast<PngWriteState*>(png_get_io_ptr(png));
    st->out->insert(st->out->end(), data, data + length);
}
// Nothing to flush, since the bytes go straight into memory.
void pngFlush(png_structp) {}

struct PngErrorState {
    std::string message;
};

// libpng requires that an error handler does not return. The message is stored in encodePng's
// errState first, then the jump lands in its setjmp branch, which frees the structs and reports
// the text.
void pngError(png_structp png, png_const_charp msg) {
    auto* st = static_cast<PngErrorState*>(png_get_error_ptr(png));
    if (st) st->message = msg ? msg : "libpng error";
    png_longjmp(png, 1);
}
// Left empty to replace libpng's default handler, which prints warnings to stderr.
void pngWarning(png_structp, png_const_charp) {}

} // namespace

// Length is tested before any byte is read, so null or short data gives UNKNOWN. WebP has RIFF in
// bytes 0-3, a size in 4-7 that is ignored here, and WEBP in 8-11, hence the minimum of 12.
Image::Format Image::detectFormat(const uint8_t* data, size_t length) {
    static const uint8_t pngSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (data && length >= 8 && std::memcmp(data, pngSig, 8) == 0) return Format::PNG;
    if (data && length >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0)
        return Format::WEBP;
    return Format::UNKNOWN;
}

bool Image::decodeWebp(const uint8_t* data, size_t length, int& width, int& height,
                       std::vector<uint8_t>& rgba, std::string* error) {
    if (!data || length == 0) {
        setError(error, "no data");
        return false;
    }
    int w = 0, h = 0;
    if (!WebPGetInfo(data, length, &w, &h)) {
        setError(error, "not a WebP picture");
        return false;
    }
    if (!fitsTexture(unsigned(w), unsigned(h), error)) return false;
    if (!sizeOk(w, h)) {
        setError(error, "picture too large");
        return false;
    }
    // A 100x50 picture needs 20000 bytes with a stride of 400. Decoding into a local buffer keeps
    // the caller's outputs untouched when the data is damaged.
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    if (!WebPDecodeRGBAInto(data, length, pixels.data(), pixels.size(), w * 4)) {
        setError(error, "damaged WebP data");
        return false;
    }
    width = w;
    height = h;
    rgba = std::move(pixels);
    return true;
}

bool Image::decodePng(const uint8_t* data, size_t length, int& width, int& height,
                      std::vector<uint8_t>& rgba, std::string* error) {
    if (!data || length == 0) {
        setError(error, "no data");
        return false;
    }
    png_image img;
    std::memset(&img, 0, sizeof img);
    // The simplified libpng reader rejects a struct without its version, and the other fields must
    // start at zero. Every exit after the read begins calls png_image_free.
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, data, length)) {
        setError(error, std::string("not a PNG picture: ") + img.message);
        png_image_free(&img);
        return false;
    }
    if (!fitsTexture(img.width, img.height, error)) {
        png_image_free(&img);
        return false;
    }
    if (!sizeOk(int(img.width), int(img.height))) {
        setError(error, "picture too large");
        png_image_free(&img);
        return false;
    }
    // Must follow the header read, which fills in the file's own format. Asking for RGBA makes
    // libpng expand palette, grey and 16-bit pictures to 4 bytes a pixel, and PNG_IMAGE_SIZE is
    // computed from it.
    img.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(img));
    // Stride 0 means packed rows from the top; no background colour is needed because alpha is
    // kept.
    if (!png_image_finish_read(&img, nullptr, pixels.data(), 0, nullptr)) {
        setError(error, std::string("damaged PNG data: ") + img.message);
        png_image_free(&img);
        return false;
    }
    width = int(img.width);
    height = int(img.height);
    rgba = std::move(pixels);
    png_image_free(&img);
    return true;
}

bool Image::encodePng(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& out,
                      std::string* error) {
    if (!rgba || !sizeOk(width, height)) {
        setError(error, "no picture to write");
        return false;
    }
    PngErrorState errState;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &errState, pngError, pngWarning);
    if (!png) {
        setError(error, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        setError(error, "out of memory");
        return false;
    }
    std::vector<uint8_t> buffer;
    // A starting guess of a quarter of the raw size plus 1024: 6024 bytes for 100x50, against
    // 20000 raw. The buffer grows if the output is longer.
    buffer.reserve(size_t(width) * size_t(height) + 1024);
    PngWriteState st{&buffer};
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    // Errors raised by the libpng calls below come back here. The vectors are declared above this
    // point because longjmp runs no destructors, so they are still alive and are freed by the
    // normal return.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        setError(error, errState.message.empty() ? "PNG encoding failed" : errState.message);
        return false;
    }
    png_set_write_fn(png, &st, pngWrite, pngFlush);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Read once, so that the level and the filter choice agree even if another thread changes the
    // setting in between.
    int level = g_pngLevel.load();
    png_set_compression_level(png, level);
    // At fast levels zlib gains little from trying every filter per row; the
    // "sub" filter alone keeps most of the size win of filtering at a fraction
    // of the time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, level <= 3 ? PNG_FILTER_SUB : PNG_ALL_FILTERS);
    png_write_info(png, info);
    // libpng takes non-const row pointers but only reads them when writing, so the caller's pixels
    // stay unchanged.
    for (int y = 0; y < height; ++y) rows[size_t(y)] = const_cast<png_bytep>(rgba + size_t(y) * size_t(width) * 4);
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    out = std::move(buffer);
    return true;
}

// Gives the reason through `error` and logs nothing itself, unlike saveToFile.
bool Image::savePng(const std::string& path, const uint8_t* rgba, int width, int height, std::string* error) {
    std::vector<uint8_t> bytes;
    if (!encodePng(rgba, width, height, bytes, error)) return false;
    if (!FileUtils::getInstance()->writeDataToFile(bytes, path)) {
        setError(error, "cannot write the file");
        return false;
    }
    return true;
}

void Image::limitTextureSide(int side) {
    if (side <= 0) return;
    int current = g_maxTextureSide.load();
    // The limit can only go down. A failed exchange reloads `current`, so if one thread asks for
    // 4096 while another has just stored 2048, the loop ends and 2048 stays.
    while (side < current && !g_maxTextureSide.compare_exchange_weak(current, side)) {}
}
int Image::getMaxTextureSide() { return g_maxTextureSide.load(); }

// Clamped to zlib's range: -3 becomes 0 and 12 becomes 9.
void Image::setPngCompressionLevel(int level) { g_pngLevel = level < 0 ? 0 : (level > 9 ? 9 : level); }
int Image::getPngCompressionLevel() { return g_pngLevel.load(); }

bool Image::initWithImageData(const uint8_t* data, size_t length) {
    _error.clear();
    Format f = detectFormat(data, length);
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    bool ok = false;
    switch (f) {
    case Format::PNG: ok = decodePng(data, length, w, h, px, &_error); break;
    case Format::WEBP: ok = decodeWebp(data, length, w, h, px, &_error); break;
    case Format::UNKNOWN: _error = length == 0 ? "no data" : "unknown picture format"; break;
    }
    if (!ok) return false;
    // Members change only from here on, once decoding has fully succeeded.
    _width = w;
    _height = h;
    _format = f;
    _pixels = std::move(px);
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    auto* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(path);
    if (full.empty()) {
        _error = "file not found";
        logWarning("[Image] %s: %s", path.c_str(), _error.c_str());
        return false;
    }
    std::vector<uint8_t> bytes = fu->getDataFromFile(full);
    // An empty read arrives with length 0 and is reported as "no data".
    if (!initWithImageData(bytes.data(), bytes.size())) {
        logWarning("[Image] %s: %s", path.c_str(), _error.c_str());
        return false;
    }
    return true;
}

// `rgba` must point to width * height * 4 readable bytes. The sides are checked before the copy,
// as a negative one would turn into a huge size.
bool Image::initWithRawData(const uint8_t* rgba, int width, int height) {
    if (!rgba || !sizeOk(width, height)) {
        _error = "bad raw picture";
        return false;
    }
    return initWithRawData(std::vector<uint8_t>(rgba, rgba + size_t(width) * size_t(height) * 4), width, height);
}

// Takes over the vector without copying when the caller moves it in. Its size must match exactly:
// 2x2 needs 16 bytes, no more and no fewer. The format becomes UNKNOWN because the pixels came
// from no encoded file.
bool Image::initWithRawData(std::vector<uint8_t> rgba, int width, int height) {
    if (!sizeOk(width, height) || rgba.size() != size_t(width) * size_t(height) * 4) {
        _error = "bad raw picture";
        return false;
    }
    _width = width;
    _height = height;
    _format = Format::UNKNOWN;
    _pixels = std::move(rgba);
    _error.clear();
    return true;
}

std::vector<uint8_t> Image::takeData() {
    std::vector<uint8_t> out = std::move(_pixels);
    // A moved-from vector has no promised content, so it is cleared; the sides go to 0 to match
    // the missing pixels.
    _pixels.clear();
    _width = _height = 0;
    return out;
}

// The output is PNG whatever the extension in `path` says, also for a picture loaded from WebP.
bool Image::saveToFile(const std::string& path) const {
    std::string err;
    if (isEmpty()) {
        logWarning("[Image] %s: no picture to write", path.c_str());
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!encodePng(_pixels.data(), _width, _height, bytes, &err)) {
        logWarning("[Image] %s: %s", path.c_str(), err.c_str());
        return false;
    }
    // A failed write is said by the file layer, once for its folder.
    return FileUtils::getInstance()->writeDataToFile(bytes, path);
}

} // namespace fennel2d
