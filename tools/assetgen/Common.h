// Shared helpers of the asset generator: pictures, drawing, files, random numbers.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace assetgen {

// A premultiplied ARGB picture as Cairo draws it (one uint32 per pixel, native order).
struct Picture {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> px;
    Picture() = default;
    Picture(int width, int height) : w(width), h(height), px(size_t(width) * size_t(height), 0u) {}
};

// Draws into a fresh transparent surface of the given size and returns the pixels.
Picture draw(int w, int h, const std::function<void(cairo_t*)>& painter);

// The picture with transparent margins around it.
Picture padded(const Picture& pic, int left, int top, int right, int bottom);

// A Cairo surface over a picture's pixels, for drawing more onto it.
void drawOnto(Picture& pic, const std::function<void(cairo_t*)>& painter);

// Straight (not premultiplied) RGBA bytes of a picture, the layout encoders want.
std::vector<uint8_t> toRGBA(const Picture& pic);

bool writeWebp(const std::string& path, const Picture& pic);
bool writePng(const std::string& path, const Picture& pic);
bool writeText(const std::string& path, const std::string& text);
bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// A whole file copied; false when the source is missing or empty.
bool copyFile(const std::string& from, const std::string& to);
void makeDirs(const std::string& dir);

// Deterministic generator, so every run writes the same bytes.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
    uint64_t next();
    double uniform();                        // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int irange(int lo, int hi);              // inclusive
private:
    uint64_t s_;
};

struct RGB {
    double r, g, b;
};
RGB mix(RGB a, RGB b, double t);
RGB lighter(RGB c, double t);  // towards white
RGB darker(RGB c, double t);   // towards black
void setRGB(cairo_t* cr, RGB c, double alpha = 1.0);

// Drawing helpers used by several sheets.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points = 5,
              double rotation = 0.0);
void setFont(cairo_t* cr, double size, bool bold = true);
// Text centred on (cx, cy) with a dark outline and a vertical gradient fill.
void outlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                  RGB top, RGB bottom, RGB outline, double outlineWidth, bool bold = true);
// Widest font size (<= size) at which text fits into maxWidth.
double fitFontSize(cairo_t* cr, const std::string& text, double size, double maxWidth, bool bold = true);

std::string fmt(const char* pattern, ...);

}  // namespace assetgen
