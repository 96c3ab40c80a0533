#pragma once
// The view: window (frame) size in pixels, design resolution and policy. The
// desktop host subclasses it for a real window; headless it is just numbers.
#include <string>

#include "base/Ref.h"
#include "base/Types.h"

namespace fennel2d {

enum class ResolutionPolicy { SHOW_ALL, EXACT_FIT, NO_BORDER, FIXED_HEIGHT, FIXED_WIDTH };

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
    int multisamplingCount = 0;
};

class GLView : public Ref {
public:
    static GLView* create(const std::string& title);
    static GLView* createWithRect(const std::string& title, const Rect& rect);
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    virtual bool initWithRect(const std::string& title, const Rect& rect);
    const std::string& getViewName() const { return _title; }
    virtual void setFrameSize(float width, float height);
    Size getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    // Visible area in design units (the whole design area under show-all).
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Show-all mapping: the design area's rectangle inside the frame (pixels,
    // top-left origin), uniform scale, borders where the aspect differs.
    Rect getViewportInFrame() const;
    float getScale() const;
    // Frame pixel (top-left origin) -> design units (bottom-left origin).
    Vec2 frameToDesign(const Vec2& framePixel) const;
    virtual bool isOpenGLReady() { return true; }
    virtual void end() {}

protected:
    std::string _title;
    Size _frameSize{640, 1136};
    Size _designSize{640, 1136};
    ResolutionPolicy _policy = ResolutionPolicy::SHOW_ALL;
};

// The application object: the host calls these hooks.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

enum class LanguageType { ENGLISH = 0, CHINESE = 1, FRENCH, ITALIAN, GERMAN, SPANISH, DUTCH, RUSSIAN,
                          KOREAN, JAPANESE, HUNGARIAN, PORTUGUESE, ARABIC, NORWEGIAN, POLISH, OTHER };
// Device language; the desktop reads LANG, tests set it.
LanguageType getCurrentLanguage();
void setCurrentLanguage(LanguageType language);
// Drops what setCurrentLanguage set: LANG decides again.
void clearCurrentLanguage();
LanguageType languageFromLocale(const std::string& locale);

} // namespace fennel2d
