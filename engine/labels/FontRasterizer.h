#pragma once
// TrueType text is turned into pixels by a rasteriser the host installs (the
// SDL_ttf one lives in labels/sdl/). The core only lays lines out and paints
// the coverage it gets back, so it never depends on a font library.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fennel2d {

// Coverage of one rendered line, 0..255, rows top to bottom.
struct AlphaMask {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
};

class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    // Line spacing and the height of a rendered line, in pixels. False when
    // the font cannot be opened.
    virtual bool lineMetrics(const std::string& fontFile, int size, int& lineHeight) = 0;
    // Advance width of one line of UTF-8 text; -1 when the font cannot be opened.
    virtual int measureLine(const std::string& fontFile, int size, const std::string& text) = 0;
    // One line. With outline > 0 it is the outline pen's coverage, grown by
    // `outline` pixels on every side.
    virtual bool renderLine(const std::string& fontFile, int size, const std::string& text,
                            int outline, AlphaMask& out) = 0;
};

// The installed rasteriser, or null (TrueType labels then draw nothing).
FontRasterizer* getFontRasterizer();
void setFontRasterizer(std::shared_ptr<FontRasterizer> rasterizer);

// The TrueType font every system font name (and a missing font file) resolves to.
void setDefaultFontFile(const std::string& path);
const std::string& getDefaultFontFile();

} // namespace fennel2d
