/*
 * Turns lines of UTF-8 text into alpha masks with SDL_ttf, behind the engine's FontRasterizer
 * interface. Requests name a font file and a size; font() opens that pair on first use and keeps
 * the handle, which measuring and drawing then share. SDL_ttf must be running before a font is
 * opened, so the install function starts it before handing over the rasteriser.
 */
#include "labels/sdl/SdlFontRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <utility>

#include "base/Log.h"
#include "labels/FontRasterizer.h"

namespace fennel2d {

namespace {

class SdlFontRasterizer : public FontRasterizer {
public:
    ~SdlFontRasterizer() override {
        for (auto& kv : _fonts)
            if (kv.second) TTF_CloseFont(kv.second);
        // TTF_Quit is left to process exit: other rasterisers may be installed later.
    }

    bool lineMetrics(const std::string& file, int size, int& lineHeight) override {
        TTF_Font* f = font(file, size);
        if (!f) return false;
        // Takes the larger of the two so that lines never overlap: a skip of 30 with a height of
        // 33 gives 33.
        lineHeight = std::max(TTF_FontLineSkip(f), TTF_FontHeight(f));
        return true;
    }

    // -1 means the font cannot be opened; 0 covers empty text and text that SDL_ttf cannot
    // measure.
    int measureLine(const std::string& file, int size, const std::string& text) override {
        TTF_Font* f = font(file, size);
        if (!f) return -1;
        if (text.empty()) return 0;
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
        return w;
    }

    bool renderLine(const std::string& file, int size, const std::string& text, int outline,
                    AlphaMask& out) override {
        out = AlphaMask();
        TTF_Font* f = font(file, size);
        if (!f || text.empty()) return false;
        // The outline is state of the shared font, so it goes back to 0 before the null check;
        // otherwise a failed render would widen later measurements.
        TTF_SetFontOutline(f, outline);
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
        TTF_SetFontOutline(f, 0);
        if (!s) return false;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(s);
        if (!rgba) return false;
        out.width = rgba->w;
        out.height = rgba->h;
        out.alpha.resize(size_t(out.width) * size_t(out.height));
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
            // On little-endian machines ABGR8888 keeps alpha in a pixel's fourth byte, so x = 2
            // reads row[11]. Source rows step by pitch, which may exceed width * 4, while the mask
            // is packed.
            for (int x = 0; x < rgba->w; ++x) out.alpha[size_t(y) * size_t(out.width) + size_t(x)] = row[x * 4 + 3];
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return true;
    }

private:
    TTF_Font* font(const std::string& file, int size) {
        auto key = std::make_pair(file, size);
        auto it = _fonts.find(key);
        if (it != _fonts.end()) return it->second;
        TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), size);
        if (!f) logWarning("[Label] %s: cannot open font: %s", file.c_str(), file.empty() ? "no file" : TTF_GetError());
        _fonts[key] = f;  // a failure is remembered too, so it is logged once
        return f;
    }
    // A null value marks a font that failed to open, so users of an entry test it first.
    std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
};

} // namespace

bool installSdlFontRasterizer() {
    // SDL_ttf counts its starts, so a repeated install does not start it again.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        logWarning("[Label] SDL_ttf cannot start: %s", TTF_GetError());
        return false;
    }
    setFontRasterizer(std::make_shared<SdlFontRasterizer>());
    return true;
}

} // namespace fennel2d
