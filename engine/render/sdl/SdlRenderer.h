#pragma once
// The SDL backend of the Renderer. Two targets: a window (accelerated where
// available, else software) and an offscreen RGBA surface drawn by SDL's
// software renderer, which needs no display (tests, screenshots, CI).
//
// Design units map onto the output by a viewport (show-all: uniform scale,
// borders where the aspects differ). Textures are uploaded on first use and
// again when their pixels change (Texture2D::markDirty).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_FRect;

namespace fennel2d {

class GLView;

class SdlRenderer : public Renderer {
public:
    // Null (logged) when SDL cannot make a renderer for the window. With
    // preferSoftware the accelerated renderer is not tried.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, bool preferSoftware = false);
    // An offscreen frame of width x height pixels.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height);
    ~SdlRenderer() override;

    // Show-all mapping of `designSize` into the output; kept fitted when the
    // output (window) changes size. The default, with 640 x 1136.
    void setDesignSize(const Size& designSize);
    // The view's viewport and scale (the window's show-all rectangle).
    void setViewportFromView(const GLView& view);
    // Explicit mapping: design (0,0)-(designSize) onto `viewport` (output
    // pixels, top-left origin).
    void setViewport(const Rect& viewport, const Size& designSize);
    const Rect& getViewport() const { return _viewport; }
    // The borders outside the viewport.
    void setBorderColor(const Color4B& color) { _borderColor = color; }

    // Output size in pixels (the window's drawable size or the surface).
    int getOutputWidth() const;
    int getOutputHeight() const;
    bool isOffscreen() const { return _surface != nullptr; }
    bool isSoftware() const { return _software; }
    SDL_Renderer* getSdlRenderer() const { return _renderer; }

    void beginFrame(const Color4B& clearColor) override;
    void drawQuad(const QuadCommand& cmd) override;
    void drawTriangles(const TrianglesCommand& cmd) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;
    // Presents a window frame; offscreen the frame stays readable.
    void endFrame() override;
    bool beginLayer(RenderLayer& layer) override;
    void endLayer(RenderLayer& layer) override;
    bool drawLayer(const RenderLayer& layer) override;
    uint64_t getMappingVersion() const override { return _mappingVersion; }

    // The current frame as RGBA rows, top to bottom.
    bool readPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;
    Color4B getPixel(int x, int y) const;
    // The current frame as a PNG file; false (logged) on failure.
    bool savePng(const std::string& path) const;
    // A window's back buffer is gone after presenting: with this on, each
    // frame is copied just before it is presented, for readPixels/savePng.
    void setKeepPresentedFrame(bool keep) { _keepFrame = keep; }

    // Counters of the last frame (what went through which SDL path).
    struct Stats {
        size_t copies = 0;      // SDL_RenderCopy / SDL_RenderCopyEx
        size_t geometry = 0;    // SDL_RenderGeometry calls
        size_t uploads = 0;     // texture uploads
        size_t layers = 0;      // layers drawn into (each a read-back)
    };
    const Stats& getStats() const { return _stats; }

private:
    SdlRenderer() = default;
    SDL_Texture* textureFor(Texture2D* texture);
    void applyClip();
    void forget(Texture2D* texture);
    bool readOutput(std::vector<uint8_t>& rgba, int& width, int& height) const;
    void fillQuad(const QuadCommand& cmd);
    bool blendFillOffscreen(const SDL_FRect& r, const Color4B& c);
    void geometryQuad(const QuadCommand& cmd, SDL_Texture* tex);
    SDL_FRect pixelBox(const QuadCommand& cmd) const;
    // Design units -> output pixels.
    float px(float x) const { return _viewport.origin.x + x * _scale; }
    float py(float y) const { return _viewport.origin.y + (_designSize.height - y) * _scale; }

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    bool _software = false;
    Rect _viewport;
    Size _designSize{640, 1136};
    float _scale = 1;
    bool _autoFit = false;   // refit show-all when the output size changes
    int _fitW = 0, _fitH = 0;
    Color4B _borderColor = Color4B::BLACK;
    std::vector<Rect> _clips;   // output pixels
    int _sdlClip[4] = {0, 0, 0, 0};  // the clip SDL was last given: x, y, w, h
    Stats _stats;
    // Textures this renderer uploaded: their handles die with it.
    std::vector<Texture2D*> _uploaded;
    uint32_t _textureFormat = 0;
    bool _keepFrame = false;
    std::vector<uint8_t> _kept;
    int _keptW = 0, _keptH = 0;
    std::vector<uint8_t> _convert;   // upload scratch
    struct Owned;
    friend struct Owned;
    // Layers this renderer holds, and the one being drawn into.
    struct OwnedLayer;
    static void deleteLayer(void* handle);
    std::vector<RenderLayer*> _layers;
    OwnedLayer* _drawingLayer = nullptr;
    std::vector<Rect> _frameClips;
    std::vector<uint32_t> _layerPixels;
    uint64_t _mappingVersion = 1;
    bool _noLayers = false;  // the renderer cannot draw into textures: said once
};

} // namespace fennel2d
