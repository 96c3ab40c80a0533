/*
 * Builds one scene in code, with pictures computed pixel by pixel instead of loaded from image
 * files. Launching fixes the design area first, because the node positions that follow are given
 * in its 640 by 1136 units, then runs the scene and asks the host bridge for a number to log.
 * After that the moving disc is driven by its own scheduled callback, and the background and
 * foreground handlers stop and restart the Director's animation.
 */
#include "TestApplication.h"

#include <cmath>
#include <vector>

#include "base/Director.h"
#include "base/Log.h"
#include "labels/Label.h"
#include "nodes/Scene.h"
#include "platform/HostBridge.h"
#include "render/Texture2D.h"
#include "sprites/Sprite.h"

using namespace fennel2d;

namespace vexo_desktop {
namespace {

// A vertical gradient, dark blue at the bottom to light blue at the top.
Texture2D* gradientTexture() {
    const int w = 4, h = 256;
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        float t = float(y) / float(h - 1);  // 0 at the top row
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(size_t(y) * w + x) * 4];
            // The top row (t = 0) comes out as 100, 200, 250 and the bottom row (t = 1) as 40, 90,
            // 160.
            p[0] = uint8_t(40 + 60 * (1 - t));
            p[1] = uint8_t(90 + 110 * (1 - t));
            p[2] = uint8_t(160 + 90 * (1 - t));
            p[3] = 255;
        }
    }
    return Texture2D::createWithPixels(w, h, std::move(px));
}

// A shaded disc with a soft edge.
Texture2D* discTexture(uint8_t r, uint8_t g, uint8_t b) {
    const int n = 96;
    std::vector<uint8_t> px(size_t(n) * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Measured from pixel centres and scaled so the rim lies at distance 1: x = 0 gives
            // -0.99 and x = 95 gives 0.99.
            float dx = (x + 0.5f - n / 2.0f) / (n / 2.0f), dy = (y + 0.5f - n / 2.0f) / (n / 2.0f);
            float d = std::sqrt(dx * dx + dy * dy);
            // Brightest at (-0.4, -0.4), off the disc's centre, and losing 0.5 per radius of
            // distance. The farthest point of the rim still gets about 0.22, so the 0.2 floor only
            // touches the transparent corners.
            float light = 1.0f - 0.5f * std::sqrt((dx + 0.4f) * (dx + 0.4f) + (dy + 0.4f) * (dy + 0.4f));
            light = light < 0.2f ? 0.2f : light;
            uint8_t* p = &px[(size_t(y) * n + x) * 4];
            // The extra 60 can push a channel past 255 (240 + 60 at full light), and a float that
            // large must not be converted to uint8_t, hence the clamp.
            p[0] = uint8_t(std::fmin(255.0f, r * light + 60 * light * light));
            p[1] = uint8_t(std::fmin(255.0f, g * light + 60 * light * light));
            p[2] = uint8_t(std::fmin(255.0f, b * light + 60 * light * light));
            // Opaque up to 0.94, then a linear fade: d = 0.97 gives about half alpha. Testing d >=
            // 1 first keeps the corners from getting a negative alpha.
            float a = d >= 1 ? 0 : (d > 0.94f ? (1 - d) / 0.06f : 1);
            p[3] = uint8_t(a * 255);
        }
    return Texture2D::createWithPixels(n, n, std::move(px));
}

} // namespace

void TestApplication::initGLContextAttrs() {
    GLContextAttrs attrs;
    GLView::setGLContextAttrs(attrs);
}

bool TestApplication::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    director->setAnimationInterval(1.0f / 60.0f);
    if (GLView* view = director->getOpenGLView()) view->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);

    Scene* scene = Scene::create();
    Sprite* background = Sprite::createWithTexture(gradientTexture());
    background->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    background->setPosition(0, 0);
    // Stretches the 4 by 256 texture over the whole design area.
    background->setContentSize(Size(640, 1136));
    scene->addChild(background);

    Label* title = Label::createWithSystemFont("Vexo", "Arial", 72);
    if (title) {
        title->setPosition(320, 980);
        scene->addChild(title);
    }

    Sprite* still = Sprite::createWithTexture(discTexture(220, 60, 60));
    still->setPosition(320, 700);
    still->setScale(2.0f);
    scene->addChild(still);

    Sprite* mover = Sprite::createWithTexture(discTexture(240, 200, 40));
    mover->setPosition(320, 360);
    scene->addChild(mover);
    // The callback keeps its own clock between calls, hence the mutable lambda. The height swings
    // at twice the rate of the sideways motion, so the disc traces a figure of eight between x 100
    // and 540 and y 300 and 420, about 4.2 seconds a lap.
    mover->schedule(
        [mover, clock = 0.0f](float dt) mutable {
            clock += dt;
            mover->setPosition(320 + 220 * std::sin(clock * 1.5f), 360 + 60 * std::sin(clock * 3.0f));
            mover->setRotation(clock * 90);
        },
        "move");

    director->runWithScene(scene);
    // Asks the host the way the game's start-up does.
    StaticMethodInfo info;
    // Stays -1 in the log line when the method lookup fails.
    int version = -1;
    if (HostBridge::getStaticMethodInfo(info, "com/quinor/brundo/TarvolinMainActivity", "getPlatformVersion", "(I)I"))
        version = HostBridge::callStaticIntMethod(info, {0});
    log("[Host] test scene running on platform version %d", version);
    return true;
}

void TestApplication::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    log("[Host] background");
}

void TestApplication::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    log("[Host] foreground");
}

} // namespace vexo_desktop
