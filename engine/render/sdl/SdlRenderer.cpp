#include "render/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "base/GLView.h"
#include "base/Log.h"
#include "media/Image.h"
#include "render/Texture2D.h"

namespace fennel2d {

// What a Texture2D's backendHandle points at while this backend holds it.
struct SdlRenderer::Owned {
    SdlRenderer* owner = nullptr;
    Texture2D* texture = nullptr;
    SDL_Texture* sdl = nullptr;
    int w = 0, h = 0;
    // Last state set on the SDL texture, to skip redundant calls.
    Color4B mod = Color4B::WHITE;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool opaque = false;  // every pixel's alpha is 255
};

// What a RenderLayer's handle points at: an output-sized target texture and
// the box of its pixels that are not transparent.
struct SdlRenderer::OwnedLayer {
    SdlRenderer* owner = nullptr;
    RenderLayer* layer = nullptr;
    SDL_Texture* sdl = nullptr;
    int w = 0, h = 0;
    SDL_Rect box{0, 0, 0, 0};
};

void SdlRenderer::deleteLayer(void* handle) {
    auto* o = static_cast<OwnedLayer*>(handle);
    if (o->owner) {
        auto& list = o->owner->_layers;
        list.erase(std::remove(list.begin(), list.end(), o->layer), list.end());
        if (o->owner->_drawingLayer == o) o->owner->_drawingLayer = nullptr;
    }
    if (o->sdl) SDL_DestroyTexture(o->sdl);
    delete o;
}

namespace {

SDL_BlendMode toSdl(const BlendFunc& b) {
    switch (b.mode) {
    case BlendFunc::ADDITIVE: return SDL_BLENDMODE_ADD;
    case BlendFunc::DISABLE: return SDL_BLENDMODE_NONE;
    // Textures hold straight alpha, so both alpha modes blend the same way.
    default: return SDL_BLENDMODE_BLEND;
    }
}

// First format with alpha the renderer takes natively, so blits need no conversion.
uint32_t pickTextureFormat(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            Uint32 f = info.texture_formats[i];
            if (SDL_ISPIXELFORMAT_ALPHA(f) && !SDL_ISPIXELFORMAT_FOURCC(f) && SDL_BYTESPERPIXEL(f) == 4) return f;
        }
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

void setBlend(SDL_Texture* tex, SDL_BlendMode& current, SDL_BlendMode wanted) {
    if (current == wanted) return;
    SDL_SetTextureBlendMode(tex, wanted);
    current = wanted;
}

bool opaquePixels(const std::vector<uint8_t>& rgba) {
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

bool nearZero(float v, float scale) { return std::fabs(v) <= 1e-5f * scale; }

// A quad's pixel edge. Each quad rounds its own edges, not its origin and
// size, so quads that meet in design units meet in pixels; snapping to 1/64
// pixel first keeps an edge on a half pixel from going both ways when two
// quads reach it by arithmetic that differs in the last bit.
float pixelEdge(float v) { return std::round(std::round(v * 64) / 64); }

// SDL refuses a whole draw when one coordinate strays outside 0..1, as
// rounding or a rect past the texture's edge can make it.
float clampUv(float v) { return v < 0 ? 0 : (v > 1 ? 1 : (v == v ? v : 0)); }

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, bool preferSoftware) {
    if (!window) {
        logWarning("[SdlRenderer] no window");
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->_window = window;
    if (!preferSoftware)
        r->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r->_renderer) {
        if (!preferSoftware) log("[SdlRenderer] no accelerated renderer (%s); using software", SDL_GetError());
        r->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r->_renderer) {
        logWarning("[SdlRenderer] cannot create a renderer: %s", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(r->_renderer, &info) == 0;
    r->_software = known && (info.flags & SDL_RENDERER_SOFTWARE);
    // A card that takes less than the usual largest texture lowers the decoders' limit.
    if (known) Image::limitTextureSide(std::min(info.max_texture_width, info.max_texture_height));
    r->_textureFormat = pickTextureFormat(r->_renderer);
    r->setDesignSize(r->_designSize);
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        logWarning("[SdlRenderer] bad offscreen size %dx%d", width, height);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->_surface) {
        logWarning("[SdlRenderer] cannot create an offscreen surface: %s", SDL_GetError());
        return nullptr;
    }
    r->_renderer = SDL_CreateSoftwareRenderer(r->_surface);
    if (!r->_renderer) {
        logWarning("[SdlRenderer] cannot create a software renderer: %s", SDL_GetError());
        return nullptr;
    }
    r->_software = true;
    r->_textureFormat = pickTextureFormat(r->_renderer);
    r->setDesignSize(r->_designSize);
    return r;
}

SdlRenderer::~SdlRenderer() {
    // Textures outlive their renderer: drop their handles now.
    for (Texture2D* t : _uploaded) {
        auto* o = static_cast<Owned*>(t->backendHandle);
        if (o) {
            SDL_DestroyTexture(o->sdl);
            delete o;
        }
        t->backendHandle = nullptr;
        t->backendDeleter = nullptr;
        t->backendVersion = 0;
    }
    _uploaded.clear();
    for (RenderLayer* l : _layers) {
        auto* o = static_cast<OwnedLayer*>(l->handle);
        if (o) {
            if (o->sdl) SDL_DestroyTexture(o->sdl);
            delete o;
        }
        l->owner = nullptr;
        l->handle = nullptr;
        l->deleter = nullptr;
    }
    _layers.clear();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

int SdlRenderer::getOutputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderer::getOutputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void SdlRenderer::setDesignSize(const Size& designSize) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    if (designSize.width <= 0 || designSize.height <= 0 || w <= 0 || h <= 0) return;
    float scale = std::min(float(w) / designSize.width, float(h) / designSize.height);
    float vw = designSize.width * scale, vh = designSize.height * scale;
    setViewport(Rect((float(w) - vw) / 2, (float(h) - vh) / 2, vw, vh), designSize);
    _autoFit = true;
    _fitW = w;
    _fitH = h;
}

void SdlRenderer::setViewportFromView(const GLView& view) {
    Rect vp = view.getViewportInFrame();
    Size frame = view.getFrameSize();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    // The output may have more pixels than the window has points (high DPI).
    float rx = frame.width > 0 ? float(w) / frame.width : 1.0f;
    float ry = frame.height > 0 ? float(h) / frame.height : 1.0f;
    setViewport(Rect(vp.origin.x * rx, vp.origin.y * ry, vp.size.width * rx, vp.size.height * ry),
                view.getDesignResolutionSize());
}

void SdlRenderer::setViewport(const Rect& viewport, const Size& designSize) {
    if (designSize.width <= 0 || designSize.height <= 0) return;
    _viewport = viewport;
    _designSize = designSize;
    ++_mappingVersion;
    _autoFit = false;
    _scale = viewport.size.width / designSize.width;
}

void SdlRenderer::forget(Texture2D* texture) {
    auto it = std::find(_uploaded.begin(), _uploaded.end(), texture);
    if (it != _uploaded.end()) {
        *it = _uploaded.back();
        _uploaded.pop_back();
    }
}

SDL_Texture* SdlRenderer::textureFor(Texture2D* texture) {
    auto* o = static_cast<Owned*>(texture->backendHandle);
    if (o && o->owner != this) {
        // Uploaded by another renderer: hand it over to this one.
        if (texture->backendDeleter) texture->backendDeleter(texture->backendHandle);
        texture->backendHandle = nullptr;
        texture->backendDeleter = nullptr;
        o = nullptr;
    }
    if (o && texture->backendVersion == texture->getVersion()) return o->sdl;

    const int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    if (w <= 0 || h <= 0) return nullptr;
    if (o && (o->w != w || o->h != h)) {
        // Same texture, new size: the old SDL texture cannot take the pixels.
        SDL_Texture* sdl = SDL_CreateTexture(_renderer, _textureFormat, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!sdl) {
            logWarning("[SdlRenderer] cannot create a %dx%d texture: %s", w, h, SDL_GetError());
            return nullptr;
        }
        SDL_DestroyTexture(o->sdl);
        o->sdl = sdl;
        o->w = w;
        o->h = h;
        o->mod = Color4B::WHITE;
        o->blend = SDL_BLENDMODE_BLEND;
        SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    }
    if (!o) {
        SDL_Texture* sdl = SDL_CreateTexture(_renderer, _textureFormat, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!sdl) {
            logWarning("[SdlRenderer] cannot create a %dx%d texture: %s", w, h, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
        o = new Owned();
        o->owner = this;
        o->texture = texture;
        o->sdl = sdl;
        o->w = w;
        o->h = h;
        texture->backendHandle = o;
        texture->backendDeleter = [](void* handle) {
            auto* owned = static_cast<Owned*>(handle);
            if (owned->owner) owned->owner->forget(owned->texture);
            SDL_DestroyTexture(owned->sdl);
            delete owned;
        };
        _uploaded.push_back(texture);
    }
    // A texture that can read its pixels again hands them over: converted in
    // place, uploaded, and gone; the SDL texture is the copy that counts.
    std::vector<uint8_t> owned = texture->takePixels();
    const std::vector<uint8_t>& pixels = owned.empty() ? texture->getPixels() : owned;
    if (pixels.size() != size_t(w) * size_t(h) * 4) {
        // Dropped and not readable again: the picture stays as it was.
        texture->backendVersion = texture->getVersion();
        return o->sdl;
    }
    o->opaque = opaquePixels(pixels);
    if (_textureFormat == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(o->sdl, nullptr, pixels.data(), w * 4);
    } else if (!owned.empty() && _textureFormat == SDL_PIXELFORMAT_ARGB8888 && SDL_BYTEORDER == SDL_LIL_ENDIAN) {
        // RGBA bytes to B, G, R, A: red and blue change places.
        for (size_t i = 0; i < owned.size(); i += 4) std::swap(owned[i], owned[i + 2]);
        SDL_UpdateTexture(o->sdl, nullptr, owned.data(), w * 4);
    } else {
        _convert.resize(size_t(w) * size_t(h) * 4);
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4, _textureFormat, _convert.data(),
                          w * 4);
        SDL_UpdateTexture(o->sdl, nullptr, _convert.data(), w * 4);
        std::vector<uint8_t>().swap(_convert);
    }
    texture->backendVersion = texture->getVersion();
    ++_stats.uploads;
    return o->sdl;
}

void SdlRenderer::beginFrame(const Color4B& clearColor) {
    _stats = Stats();
    if (_autoFit) {
        // The window may have been resized since the last frame.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        if (w != _fitW || h != _fitH) setDesignSize(_designSize);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    const int vx = int(pixelEdge(_viewport.getMinX())), vy = int(pixelEdge(_viewport.getMinY()));
    SDL_Rect vp{vx, vy, int(pixelEdge(_viewport.getMaxX())) - vx, int(pixelEdge(_viewport.getMaxY())) - vy};
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(_renderer, &ow, &oh);
    if (vp.x <= 0 && vp.y <= 0 && vp.x + vp.w >= ow && vp.y + vp.h >= oh) {
        // No borders: one clear is enough (a full-screen fill costs as much as a picture).
        SDL_SetRenderDrawColor(_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderClear(_renderer);
    } else {
        SDL_SetRenderDrawColor(_renderer, _borderColor.r, _borderColor.g, _borderColor.b, _borderColor.a);
        SDL_RenderClear(_renderer);
        SDL_SetRenderDrawColor(_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderFillRect(_renderer, &vp);
    }
    // Nothing is drawn on the borders.
    _clips.clear();
    _clips.push_back(Rect(float(vp.x), float(vp.y), float(vp.w), float(vp.h)));
    applyClip();
}

void SdlRenderer::applyClip() {
    // Rounded by its edges, as quads are: a clip ends where a quad on its edge does.
    const Rect& c = _clips.back();
    const int x0 = int(pixelEdge(c.getMinX())), y0 = int(pixelEdge(c.getMinY()));
    SDL_Rect r{x0, y0, int(pixelEdge(c.getMaxX())) - x0, int(pixelEdge(c.getMaxY())) - y0};
    if (r.w <= 0 || r.h <= 0) {
        // SDL takes an empty rectangle as "no clipping"; clip to one pixel
        // off the output instead, and drawQuad skips drawing anyway.
        r = SDL_Rect{-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(_renderer, &r);
    _sdlClip[0] = r.x;
    _sdlClip[1] = r.y;
    _sdlClip[2] = r.w;
    _sdlClip[3] = r.h;
}

void SdlRenderer::pushClip(const Rect& worldRect) {
    const Rect& top = _clips.empty() ? _viewport : _clips.back();
    float x0 = std::max(px(worldRect.getMinX()), top.getMinX());
    float x1 = std::min(px(worldRect.getMaxX()), top.getMaxX());
    float y0 = std::max(py(worldRect.getMaxY()), top.getMinY());
    float y1 = std::min(py(worldRect.getMinY()), top.getMaxY());
    _clips.push_back(Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)));
    applyClip();
}

void SdlRenderer::popClip() {
    if (_clips.size() <= 1) {
        logWarning("[SdlRenderer] popClip without pushClip");
        return;
    }
    _clips.pop_back();
    applyClip();
}

void SdlRenderer::drawQuad(const QuadCommand& cmd) {
    if (_clips.empty() || _clips.back().size.width <= 0 || _clips.back().size.height <= 0) return;
    if (cmd.size.width == 0 || cmd.size.height == 0 || cmd.color.a == 0) return;
    if (!cmd.texture) {
        fillQuad(cmd);
        return;
    }
    SDL_Texture* tex = textureFor(cmd.texture);
    if (!tex) return;
    auto* o = static_cast<Owned*>(cmd.texture->backendHandle);
    if (o->mod.r != cmd.color.r || o->mod.g != cmd.color.g || o->mod.b != cmd.color.b) {
        SDL_SetTextureColorMod(tex, cmd.color.r, cmd.color.g, cmd.color.b);
    }
    if (o->mod.a != cmd.color.a) SDL_SetTextureAlphaMod(tex, cmd.color.a);
    o->mod = cmd.color;
    const SDL_BlendMode blend = toSdl(cmd.blend);

    const AffineTransform& m = cmd.transform;
    const float uu = m.a * m.a + m.b * m.b, vv = m.c * m.c + m.d * m.d;
    const float big = std::max(uu, vv);
    const bool axisAligned = nearZero(m.b, std::sqrt(big)) && nearZero(m.c, std::sqrt(big));
    const bool similar = std::fabs(uu - vv) <= 1e-4f * big && std::fabs(m.a * m.c + m.b * m.d) <= 1e-4f * big;
    if (!axisAligned && !similar) {
        setBlend(tex, o->blend, blend);
        geometryQuad(cmd, tex);
        return;
    }

    bool flipX = cmd.flipX, flipY = cmd.flipY;
    float kx, ky, angle = 0;
    if (axisAligned) {
        kx = std::fabs(m.a);
        ky = std::fabs(m.d);
        if (m.a < 0) flipX = !flipX;
        if (m.d < 0) flipY = !flipY;
    } else {
        kx = ky = std::sqrt(uu);
        // A mirrored transform is a rotation of the picture flipped upside down.
        if (m.a * m.d - m.b * m.c < 0) flipY = !flipY;
        // World angles run counter-clockwise; SDL's run clockwise on screen.
        angle = -std::atan2(m.b, m.a) * 57.29577951f;
    }
    const float w = cmd.size.width, h = cmd.size.height;
    if (axisAligned && !cmd.textureRotated) {
        // Whole pixels from the quad's own edges keep neighbouring tiles from gaps.
        const SDL_FRect dst = pixelBox(cmd);
        const SDL_Rect src{int(cmd.textureRect.origin.x), int(cmd.textureRect.origin.y),
                           int(std::lround(cmd.textureRect.size.width)), int(std::lround(cmd.textureRect.size.height))};
        const int sdlFlip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        if (sdlFlip == SDL_FLIP_NONE) {
            // A straight copy of an opaque picture blends to the same pixels without
            // blending, and SDL then takes its fast (stretching) copy.
            const bool plain = o->opaque && blend == SDL_BLENDMODE_BLEND && cmd.color.a == 255;
            setBlend(tex, o->blend, plain ? SDL_BLENDMODE_NONE : blend);
            SDL_RenderCopyF(_renderer, tex, &src, &dst);
        } else {
            setBlend(tex, o->blend, blend);
            SDL_RenderCopyExF(_renderer, tex, &src, &dst, 0.0, nullptr, SDL_RendererFlip(sdlFlip));
        }
        ++_stats.copies;
        return;
    }
    if (axisAligned) {
        // Stored turned in its sheet, straight on screen: SDL turns the copy a
        // quarter back. Turned about a whole-pixel point from a whole-pixel
        // rectangle it lands on the quad's own pixel edges, as straight copies do.
        const SDL_FRect box = pixelBox(cmd);
        const int bw = int(box.w), bh = int(box.h);
        if (bw <= 0 || bh <= 0) return;
        const Rect& tr = cmd.textureRect;
        const SDL_Rect src{int(tr.origin.x), int(tr.origin.y), int(std::lround(tr.size.height)),
                           int(std::lround(tr.size.width))};
        // The rectangle before the turn is bh wide and bw high; a quarter turn
        // back about c maps its centre to the box's when (a + b) / 2 and
        // (b - a) / 2 below are whole, which the choice of rx makes so.
        const int bx = int(box.x), by = int(box.y);
        int rx = bx + (bw - bh) / 2;
        const int ry = by + (bh - bw) / 2;
        if (((bx - ry) + (by + bh + rx)) % 2 != 0) ++rx;
        const int a = bx - ry, b = by + bh + rx;
        const SDL_FPoint turnAt{float((a + b) / 2 - rx), float((b - a) / 2 - ry)};
        const SDL_FRect dst{float(rx), float(ry), float(bh), float(bw)};
        int sdlFlip = SDL_FLIP_NONE;
        if (flipX) sdlFlip |= SDL_FLIP_VERTICAL;
        if (flipY) sdlFlip |= SDL_FLIP_HORIZONTAL;
        setBlend(tex, o->blend, blend);
        SDL_RenderCopyExF(_renderer, tex, &src, &dst, -90.0, &turnAt, SDL_RendererFlip(sdlFlip));
        ++_stats.copies;
        return;
    }
    Vec2 centre = m.apply(Vec2(w / 2, h / 2));
    const float cx = px(centre.x), cy = py(centre.y);
    float dw = w * kx * _scale, dh = h * ky * _scale;
    const Rect& tr = cmd.textureRect;
    SDL_Rect src;
    int sdlFlip = SDL_FLIP_NONE;
    if (cmd.textureRotated) {
        // Stored turned clockwise: draw the stored region turned back.
        src = SDL_Rect{int(tr.origin.x), int(tr.origin.y), int(std::lround(tr.size.height)),
                       int(std::lround(tr.size.width))};
        std::swap(dw, dh);
        angle -= 90;
        if (flipX) sdlFlip |= SDL_FLIP_VERTICAL;
        if (flipY) sdlFlip |= SDL_FLIP_HORIZONTAL;
    } else {
        src = SDL_Rect{int(tr.origin.x), int(tr.origin.y), int(std::lround(tr.size.width)),
                       int(std::lround(tr.size.height))};
        if (flipX) sdlFlip |= SDL_FLIP_HORIZONTAL;
        if (flipY) sdlFlip |= SDL_FLIP_VERTICAL;
    }
    const SDL_FRect dst{cx - dw / 2, cy - dh / 2, dw, dh};
    setBlend(tex, o->blend, blend);
    SDL_RenderCopyExF(_renderer, tex, &src, &dst, double(angle), nullptr, SDL_RendererFlip(sdlFlip));
    ++_stats.copies;
}

// The whole output pixels an axis-aligned quad covers.
SDL_FRect SdlRenderer::pixelBox(const QuadCommand& cmd) const {
    const Vec2 p0 = cmd.transform.apply(Vec2(0, 0));
    const Vec2 p1 = cmd.transform.apply(Vec2(cmd.size.width, cmd.size.height));
    const float x0 = pixelEdge(px(std::min(p0.x, p1.x))), x1 = pixelEdge(px(std::max(p0.x, p1.x)));
    const float y0 = pixelEdge(py(std::max(p0.y, p1.y))), y1 = pixelEdge(py(std::min(p0.y, p1.y)));
    return SDL_FRect{x0, y0, x1 - x0, y1 - y0};
}

void SdlRenderer::geometryQuad(const QuadCommand& cmd, SDL_Texture* tex) {
    const float w = cmd.size.width, h = cmd.size.height;
    const Vec2 local[4] = {Vec2(0, 0), Vec2(w, 0), Vec2(w, h), Vec2(0, h)};
    const float tw = tex ? float(cmd.texture->getPixelsWide()) : 1.0f;
    const float th = tex ? float(cmd.texture->getPixelsHigh()) : 1.0f;
    const Rect& r = cmd.textureRect;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = cmd.transform.apply(local[i]);
        v[i].position = SDL_FPoint{px(p.x), py(p.y)};
        v[i].color = SDL_Color{cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a};
        // Picture coordinates 0..1, top-left origin.
        float u = local[i].x / w, t = 1.0f - local[i].y / h;
        if (cmd.flipX) u = 1 - u;
        if (cmd.flipY) t = 1 - t;
        float sx, sy;
        if (cmd.textureRotated) {
            sx = r.origin.x + (1 - t) * r.size.height;
            sy = r.origin.y + u * r.size.width;
        } else {
            sx = r.origin.x + u * r.size.width;
            sy = r.origin.y + t * r.size.height;
        }
        v[i].tex_coord = SDL_FPoint{clampUv(sx / tw), clampUv(sy / th)};
    }
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    if (!tex) SDL_SetRenderDrawBlendMode(_renderer, toSdl(cmd.blend));
    SDL_RenderGeometry(_renderer, tex, v, 4, idx, 6);
    ++_stats.geometry;
}

void SdlRenderer::fillQuad(const QuadCommand& cmd) {
    const AffineTransform& m = cmd.transform;
    float scale = std::max(std::fabs(m.a) + std::fabs(m.b), std::fabs(m.c) + std::fabs(m.d));
    if (nearZero(m.b, scale) && nearZero(m.c, scale)) {
        const SDL_FRect r = pixelBox(cmd);
        const SDL_BlendMode blend = cmd.color.a == 255 ? SDL_BLENDMODE_NONE : toSdl(cmd.blend);
        ++_stats.copies;
        if (blend == SDL_BLENDMODE_BLEND && blendFillOffscreen(r, cmd.color)) return;
        SDL_SetRenderDrawBlendMode(_renderer, blend);
        SDL_SetRenderDrawColor(_renderer, cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a);
        SDL_RenderFillRectF(_renderer, &r);
        return;
    }
    geometryQuad(cmd, nullptr);
}

// SDL's software fill with blending, done on this renderer's own offscreen
// surface: the same whole-pixel rectangle, clip and arithmetic as SDL's, in a
// loop the compiler vectorises (a full-screen veil cost a millisecond a frame).
bool SdlRenderer::blendFillOffscreen(const SDL_FRect& r, const Color4B& c) {
    if (!_surface || _drawingLayer || _surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    SDL_Rect area{int(r.x), int(r.y), std::max(int(r.w), 1), std::max(int(r.h), 1)};
    const SDL_Rect whole{0, 0, _surface->w, _surface->h};
    const SDL_Rect clip{_sdlClip[0], _sdlClip[1], _sdlClip[2], _sdlClip[3]};
    if (!SDL_IntersectRect(&area, &whole, &area) || !SDL_IntersectRect(&area, &clip, &area)) return true;
    SDL_RenderFlush(_renderer);  // what SDL has queued lands first
    // SDL's per channel: inva * channel / 255 + colour * a / 255 (alpha: + a). Two
    // channels at a time in 16-bit lanes; (v + 1 + (v >> 8)) >> 8 is v / 255
    // exactly for every v up to 255 * 255.
    const uint32_t a = c.a, inva = 255 - a;
    const uint32_t add = a << 24 | (c.r * a / 255) << 16 | (c.g * a / 255) << 8 | (c.b * a / 255);
    auto div255 = [](uint32_t v) { return ((v + 0x00010001u + ((v >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu; };
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(_surface->pixels) + size_t(y) * size_t(_surface->pitch));
        for (int x = area.x; x < area.x + area.w; ++x) {
            const uint32_t p = row[x];
            row[x] = (div255((p & 0x00FF00FFu) * inva) | div255(((p >> 8) & 0x00FF00FFu) * inva) << 8) + add;
        }
    }
    return true;
}

void SdlRenderer::drawTriangles(const TrianglesCommand& cmd) {
    if (_clips.empty() || _clips.back().size.width <= 0 || _clips.back().size.height <= 0) return;
    if (cmd.vertices.empty()) return;
    SDL_Texture* tex = nullptr;
    if (cmd.texture) {
        tex = textureFor(cmd.texture);
        if (!tex) return;
        auto* o = static_cast<Owned*>(cmd.texture->backendHandle);
        if (o->mod != Color4B::WHITE) {
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            o->mod = Color4B::WHITE;
        }
        setBlend(tex, o->blend, toSdl(cmd.blend));
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, toSdl(cmd.blend));
    }
    std::vector<SDL_Vertex> v(cmd.vertices.size());
    for (size_t i = 0; i < v.size(); ++i) {
        const Vertex& s = cmd.vertices[i];
        v[i].position = SDL_FPoint{px(s.position.x), py(s.position.y)};
        v[i].color = SDL_Color{s.color.r, s.color.g, s.color.b, s.color.a};
        v[i].tex_coord = SDL_FPoint{clampUv(s.texCoord.x), clampUv(s.texCoord.y)};
    }
    std::vector<int> idx;
    idx.reserve(cmd.indices.size());
    for (uint16_t i : cmd.indices) {
        // An index past the vertices would make SDL read out of bounds.
        if (i >= v.size()) {
            logWarning("[SdlRenderer] triangle index %u beyond %zu vertices", unsigned(i), v.size());
            return;
        }
        idx.push_back(int(i));
    }
    if (idx.empty() && v.size() % 3 != 0) {
        logWarning("[SdlRenderer] %zu vertices do not make whole triangles", v.size());
        return;
    }
    SDL_RenderGeometry(_renderer, tex, v.data(), int(v.size()), idx.empty() ? nullptr : idx.data(), int(idx.size()));
    ++_stats.geometry;
}

bool SdlRenderer::beginLayer(RenderLayer& layer) {
    if (_drawingLayer || _clips.empty() || _noLayers) return false;
    if (!SDL_RenderTargetSupported(_renderer)) {
        logWarning("[SdlRenderer] no render targets: layers are drawn directly");
        _noLayers = true;
        return false;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (layer.owner != this) layer.reset();
    auto* o = static_cast<OwnedLayer*>(layer.handle);
    if (!o) {
        o = new OwnedLayer();
        o->owner = this;
        o->layer = &layer;
        layer.owner = this;
        layer.handle = o;
        layer.deleter = &SdlRenderer::deleteLayer;
        _layers.push_back(&layer);
    }
    if (o->sdl && (o->w != w || o->h != h)) {
        SDL_DestroyTexture(o->sdl);
        o->sdl = nullptr;
    }
    if (!o->sdl) {
        o->sdl = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!o->sdl) {
            logWarning("[SdlRenderer] cannot create a %dx%d layer (%s): layers are drawn directly", w, h, SDL_GetError());
            _noLayers = true;
            return false;
        }
        o->w = w;
        o->h = h;
        SDL_SetTextureBlendMode(o->sdl, SDL_BLENDMODE_BLEND);
    }
    if (SDL_SetRenderTarget(_renderer, o->sdl) != 0) {
        logWarning("[SdlRenderer] cannot draw into a layer (%s): layers are drawn directly", SDL_GetError());
        _noLayers = true;
        return false;
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    // Inside the layer only the viewport clips; the frame's clips apply when it is shown.
    _frameClips = _clips;
    _clips.assign(1, _frameClips.front());
    applyClip();
    _drawingLayer = o;
    return true;
}

void SdlRenderer::endLayer(RenderLayer& layer) {
    auto* o = layer.owner == this ? static_cast<OwnedLayer*>(layer.handle) : nullptr;
    if (!o || o != _drawingLayer) return;
    _drawingLayer = nullptr;
    // Drawn onto transparency, the colours are weighted by their alpha; the
    // layer is shown with straight alpha like every texture, so divide it out.
    _layerPixels.resize(size_t(o->w) * size_t(o->h));
    SDL_RenderSetClipRect(_renderer, nullptr);
    const bool read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, _layerPixels.data(),
                                           o->w * 4) == 0;
    SDL_SetRenderTarget(_renderer, nullptr);
    _clips = _frameClips;
    applyClip();
    if (!read) {
        logWarning("[SdlRenderer] cannot read a layer back: %s", SDL_GetError());
        o->box = SDL_Rect{0, 0, o->w, o->h};
        return;
    }
    int x0 = o->w, y0 = o->h, x1 = -1, y1 = -1;
    for (int y = 0; y < o->h; ++y) {
        uint32_t* row = &_layerPixels[size_t(y) * size_t(o->w)];
        for (int x = 0; x < o->w; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            if (a == 0) {
                row[x] = 0;
                continue;
            }
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
            if (a == 255) continue;
            uint32_t out = a << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                const uint32_t c = std::min<uint32_t>(255, (((p >> shift) & 255) * 255 + a / 2) / a);
                out |= c << shift;
            }
            row[x] = out;
        }
    }
    o->box = x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    SDL_UpdateTexture(o->sdl, nullptr, _layerPixels.data(), o->w * 4);
    std::vector<uint32_t>().swap(_layerPixels);  // the layer's texture is the copy
    ++_stats.layers;
}

bool SdlRenderer::drawLayer(const RenderLayer& layer) {
    auto* o = layer.owner == this ? static_cast<const OwnedLayer*>(layer.handle) : nullptr;
    if (!o || !o->sdl || o == _drawingLayer) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    if (w != o->w || h != o->h) return false;
    if (_clips.empty() || _clips.back().size.width <= 0 || _clips.back().size.height <= 0) return true;
    if (o->box.w <= 0 || o->box.h <= 0) return true;
    SDL_RenderCopy(_renderer, o->sdl, &o->box, &o->box);
    ++_stats.copies;
    return true;
}

void SdlRenderer::endFrame() {
    if (_window) {
        if (_keepFrame) readOutput(_kept, _keptW, _keptH);
        SDL_RenderPresent(_renderer);
    } else {
        SDL_RenderFlush(_renderer);
    }
}

bool SdlRenderer::readOutput(std::vector<uint8_t>& rgba, int& width, int& height) const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    rgba.resize(size_t(w) * size_t(h) * 4);
    // SDL's read-back excludes the clip; read the whole output.
    SDL_Rect clip;
    SDL_RenderGetClipRect(_renderer, &clip);
    bool clipped = SDL_RenderIsClipEnabled(_renderer);
    SDL_RenderSetClipRect(_renderer, nullptr);
    int rc = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4);
    if (clipped) SDL_RenderSetClipRect(_renderer, &clip);
    if (rc != 0) {
        logWarning("[SdlRenderer] cannot read the frame: %s", SDL_GetError());
        return false;
    }
    width = w;
    height = h;
    return true;
}

bool SdlRenderer::readPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
    if (_window && _keepFrame && !_kept.empty()) {
        rgba = _kept;
        width = _keptW;
        height = _keptH;
        return true;
    }
    return readOutput(rgba, width, height);
}

Color4B SdlRenderer::getPixel(int x, int y) const {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    if (!readPixels(px, w, h) || x < 0 || y < 0 || x >= w || y >= h) return Color4B(0, 0, 0, 0);
    const uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

bool SdlRenderer::savePng(const std::string& path) const {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    if (!readPixels(px, w, h)) {
        logWarning("[SdlRenderer] %s: no frame to save", path.c_str());
        return false;
    }
    std::string err;
    if (!Image::savePng(path, px.data(), w, h, &err)) {
        logWarning("[SdlRenderer] %s: %s", path.c_str(), err.c_str());
        return false;
    }
    return true;
}

} // namespace fennel2d
