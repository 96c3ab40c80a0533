/*
 * Renders premultiplied pictures through Cairo callbacks and stores them on disk, along with text,
 * raw bytes and copied files. A painter draws straight into a Picture's pixel vector. The WebP
 * path turns those pixels into straight RGBA, encodes into memory and ends in writeBytes, while
 * the PNG path lets Cairo write the file. The writers return false on failure and create no
 * directories, so makeDirs has to run before them. Apart from the counter inside an Rng object, no
 * state is carried between calls.
 */
#include "Common.h"

#include <fstream>
#include <iterator>

#include <webp/encode.h>

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace assetgen {

Picture draw(int w, int h, const std::function<void(cairo_t*)>& painter) {
    Picture pic(w, h);
    drawOnto(pic, painter);
    return pic;
}

Picture padded(const Picture& pic, int left, int top, int right, int bottom) {
    // Margins must not be negative, since they are added straight into the pixel index. A picture
    // 10 wide with left 2 and right 3 becomes 15 wide, its first column at x 2.
    Picture out(pic.w + left + right, pic.h + top + bottom);
    for (int y = 0; y < pic.h; ++y) {
        for (int x = 0; x < pic.w; ++x)
            out.px[size_t(y + top) * size_t(out.w) + size_t(x + left)] = pic.px[size_t(y) * size_t(pic.w) + size_t(x)];
    }
    return out;
}

void drawOnto(Picture& pic, const std::function<void(cairo_t*)>& painter) {
    // The surface borrows the pixel vector, so the painter must not resize it or keep the context.
    // What was already in the picture stays underneath.
    int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, pic.w);
    // Cairo's ARGB32 stride for these widths is always w * 4.
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pic.px.data()),
                                                             CAIRO_FORMAT_ARGB32, pic.w, pic.h, stride);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    painter(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
}

std::vector<uint8_t> toRGBA(const Picture& pic) {
    std::vector<uint8_t> out(size_t(pic.w) * pic.h * 4);
    for (size_t i = 0; i < pic.px.size(); ++i) {
        uint32_t p = pic.px[i];
        uint32_t a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        // Undoes premultiplication, rounding to nearest by adding half of alpha. Alpha 128 with
        // red 64 gives (64 * 255 + 64) / 128 = 128. The clamps catch a channel larger than its
        // alpha.
        if (a != 0 && a != 255) {
            r = (r * 255 + a / 2) / a;
            g = (g * 255 + a / 2) / a;
            b = (b * 255 + a / 2) / a;
            if (r > 255) r = 255;
            if (g > 255) g = 255;
            if (b > 255) b = 255;
        }
        if (a == 0) r = g = b = 0;
        out[i * 4 + 0] = uint8_t(r);
        out[i * 4 + 1] = uint8_t(g);
        out[i * 4 + 2] = uint8_t(b);
        out[i * 4 + 3] = uint8_t(a);
    }
    return out;
}

namespace {
int memoryWrite(const uint8_t* data, size_t size, const WebPPicture* picture) {
    auto* out = static_cast<std::vector<uint8_t>*>(picture->custom_ptr);
    // The encoder may deliver its output in several chunks, so this appends. Returning 1 tells it
    // to go on.
    out->insert(out->end(), data, data + size);
    return 1;
}
}  // namespace

bool writeWebp(const std::string& path, const Picture& pic) {
    std::vector<uint8_t> rgba = toRGBA(pic);
    WebPConfig config;
    if (!WebPConfigInit(&config)) return false;
    config.lossless = 1;
    config.method = 1;      // fast; the sheets are large and mostly flat
    // In lossless mode quality sets the compression effort; it costs no pixel accuracy.
    config.quality = 30;
    config.thread_level = 0;
    config.exact = 0;
    WebPPicture wp;
    if (!WebPPictureInit(&wp)) return false;
    wp.use_argb = 1;
    wp.width = pic.w;
    wp.height = pic.h;
    if (!WebPPictureImportRGBA(&wp, rgba.data(), pic.w * 4)) return false;
    std::vector<uint8_t> out;
    wp.writer = memoryWrite;
    wp.custom_ptr = &out;
    bool ok = WebPEncode(&config, &wp) != 0;
    WebPPictureFree(&wp);
    return ok && writeBytes(path, out);
}

bool writePng(const std::string& path, const Picture& pic) {
    // Cairo wants a writable pointer even for reading, hence the copy of the const picture.
    Picture copy = pic;
    int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, copy.w);
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(copy.px.data()),
                                                             CAIRO_FORMAT_ARGB32, copy.w, copy.h, stride);
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (!ok) std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return ok;
}

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    // An empty vector may have a null data pointer, so fwrite is skipped; an empty file still
    // counts as success.
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered bytes may reach the disk only in fclose, so its result counts too. It stands first
    // so that the file is closed even after a short write.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

bool copyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) return false;
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return !bytes.empty() && writeBytes(to, bytes);
}

bool writeText(const std::string& path, const std::string& text) {
    return writeBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void makeDirs(const std::string& dir) {
    // Creates one prefix after another: "a/b" makes "a", then "a/b". Results of mkdir are ignored
    // because an existing directory also reports an error. A leading slash yields an empty prefix,
    // which is skipped.
    std::string cur;
    for (size_t i = 0; i <= dir.size(); ++i) {
        if (i == dir.size() || dir[i] == '/') {
            if (!cur.empty()) mkdir(cur.c_str(), 0755);
        }
        if (i < dir.size()) cur += dir[i];
    }
}

uint64_t Rng::next() {
    // splitmix64
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so 1.0 is never
// reached.
double Rng::uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

int Rng::irange(int lo, int hi) {
    // An empty or single-value range returns without drawing, so it leaves the sequence where it
    // was.
    if (hi <= lo) return lo;
    return lo + int(next() % uint64_t(hi - lo + 1));
}

RGB mix(RGB a, RGB b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
RGB lighter(RGB c, double t) { return mix(c, {1, 1, 1}, t); }
RGB darker(RGB c, double t) { return mix(c, {0, 0, 0}, t); }
void setRGB(cairo_t* cr, RGB c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corner arcs overlap.
    r = std::min(r, std::min(w, h) / 2);
    // Starts a separate subpath, so no line runs from an earlier point. Unlike starPath, this adds
    // to the current path instead of replacing it.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotation) {
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 == 0) ? rOuter : rInner;
        // Starts straight up and alternates outer and inner corners; five points give ten corners,
        // 36 degrees apart.
        double a = -M_PI / 2 + rotation + i * M_PI / points;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void setFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    // Unhinted metrics grow in proportion to the size, which the scaling in fitFontSize relies on.
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, fo);
    cairo_font_options_destroy(fo);
}

double fitFontSize(cairo_t* cr, const std::string& text, double size, double maxWidth, bool bold) {
    setFont(cr, size, bold);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // An advance of 300 against a limit of 200 turns size 30 into 20. The context still holds the
    // original size, so the caller must set the returned one.
    if (ext.x_advance > maxWidth && ext.x_advance > 0) size *= maxWidth / ext.x_advance;
    return size;
}

void outlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, RGB top, RGB bottom,
                  RGB outline, double outlineWidth, bool bold) {
    setFont(cr, size, bold);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    double x = cx - ext.x_advance / 2;
    // Centres the ink box, not the baseline. With height 20 and y_bearing -18 the baseline lands
    // at cy + 8 and the ink spans cy - 10 to cy + 10.
    double y = cy + (ext.height / 2) - (ext.height + ext.y_bearing);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (outlineWidth > 0) {
        setRGB(cr, outline);
        cairo_set_line_width(cr, outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Stroked before the fill, which then covers the inner half, so about half of outlineWidth
        // stays visible.
        cairo_stroke_preserve(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y + ext.y_bearing, 0, y + ext.y_bearing + ext.height);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

std::string fmt(const char* pattern, ...) {
    // Longer results are cut to 511 characters, so long text has to be appended outside fmt.
    char buf[512];
    va_list ap;
    va_start(ap, pattern);
    std::vsnprintf(buf, sizeof buf, pattern, ap);
    va_end(ap);
    return buf;
}

}  // namespace assetgen
