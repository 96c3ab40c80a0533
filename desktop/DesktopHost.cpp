/*
 * Runs the game as a desktop program: it reads the command line, sets up SDL and the engine,
 * drives the frames and takes everything down again. parseOptions fills an Options and answers -1
 * to go on or an exit status to stop with, and runHost hands the options to a Host that lives for
 * one run. Host::run installs the services first, then the renderer and view, and then calls the
 * app's launch hook. Its loop turns SDL events into input, resizes and background changes, and
 * steps the Director until something asks to end. The Director is given bare pointers to the view
 * and renderer, so the order of the teardown at the end matters.
 */
#include "DesktopHost.h"
#include "StartScenes.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

#include "base/Director.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "input/Events.h"
#include "labels/FontRasterizer.h"
#include "labels/sdl/SdlFontRasterizer.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/HostBridge.h"
#include "platform/UserDefault.h"
#include "platform/sdl/SdlAudioEngine.h"
#include "platform/sdl/SdlInput.h"
#include "render/sdl/SdlRenderer.h"

#ifndef VEXO_DEFAULT_ASSETS
#define VEXO_DEFAULT_ASSETS "assets"
#endif


using namespace fennel2d;

namespace vexo_desktop {
namespace {

// Goes to stdout for --help and to stderr after a usage error.
const char* kUsage =
    "usage: vexo [options]\n"
    "  --assets DIR             packaged assets (default: the build's asset folder)\n"
    "  --data DIR               writable folder for settings and decoded pictures\n"
    "  --platform-version N     what the host answers to getPlatformVersion (default 1)\n"
    "  --window WxH             window size in pixels (default 384x682; 682x384 for campaign, defence)\n"
    "  --frames N               run N frames, then exit\n"
    "  --screenshot FILE        save the last frame as a PNG (with --frames)\n"
    "  --headless               draw offscreen, open no window\n"
    "  --start NAME             open first: menu (default), campaign, defence, blocks, chess, runner\n"
    "  --verbose                print the informational log lines too, not only warnings and errors\n"
    "  --help                   show this text\n";

// Returns the exit status 2, so that parseOptions can report and leave in one statement.
int usageError(const std::string& message) {
    std::fprintf(stderr, "vexo: %s\n%s", message.c_str(), kUsage);
    return 2;
}

// Accepts the text only if all of it is one decimal number: "12x" stops at the x and fails, and so
// does an empty text. out is written on success alone, so a default already in it survives a
// failure.
bool parseInt(const char* text, int& out) {
    if (!text || !*text) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    // errno catches values too large for long, and the limits catch those that fit a 64-bit long
    // but not an int.
    if (errno != 0 || *end != '\0' || v < -2147483647L || v > 2147483647L) return false;
    out = int(v);
    return true;
}

// Splits at the first x: "384x682" gives 384 and 682, while "x682" and "384x682x2" fail in
// parseInt. Sides must lie in 16..16384, and w and h change only when both are good.
bool parseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    int a = 0, b = 0;
    if (!parseInt(text.substr(0, x).c_str(), a) || !parseInt(text.substr(x + 1).c_str(), b)) return false;
    if (a < 16 || b < 16 || a > 16384 || b > 16384) return false;
    w = a;
    h = b;
    return true;
}

// The packaged assets must be there: without them the game would open a black
// window. Said on stderr; false stops the program before a window opens.
bool assetsFolderUsable(const std::string& dir) {
    // With an error code these calls report failure instead of throwing. A plain file is refused
    // here too, as it is not a directory.
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::fprintf(stderr, "vexo: the assets folder %s does not exist (see --assets)\n", dir.c_str());
        return false;
    }
    // is_empty returns false on an error, so ec is tested as well and an unreadable folder is
    // refused.
    if (std::filesystem::is_empty(dir, ec) || ec) {
        std::fprintf(stderr, "vexo: the assets folder %s is empty (see --assets)\n", dir.c_str());
        return false;
    }
    return true;
}

// The game plays on without a writable data folder, but saves nothing: said
// once here, and the failed saves that follow are quiet.
void warnUnlessWritable() {
    FileUtils* files = FileUtils::getInstance();
    std::string why;
    if (files->probeWritablePath(&why)) return;
    std::fprintf(stderr, "vexo: the data folder %s is not writable (%s): settings and progress will not be saved\n",
                 files->getWritablePath().c_str(), why.c_str());
}

const char* kHostClass = "com/quinor/brundo/TarvolinMainActivity";

void registerHostMethods(int platformVersion) {
    HostBridge::registerStaticMethod(kHostClass, "getPlatformVersion", "(I)I",
                                     [platformVersion](const std::vector<int>& args) {
                                         log("[Host] getPlatformVersion(%d) -> %d", args.empty() ? 0 : args[0],
                                             platformVersion);
                                         return platformVersion;
                                     });
    HostBridge::registerStaticMethod(kHostClass, "submitScore", "(II)V", [](const std::vector<int>& args) {
        log("[Host] submitScore(%d, %d)", args.size() > 0 ? args[0] : 0, args.size() > 1 ? args[1] : 0);
        return 0;
    });
    HostBridge::registerStaticMethod(kHostClass, "unlockAchievement", "(I)V", [](const std::vector<int>& args) {
        log("[Host] unlockAchievement(%d)", args.empty() ? 0 : args[0]);
        return 0;
    });
    for (const char* name : {"openLeaderboard", "openAchievement", "showSpotAd", "rateMe"}) {
        // Each handler captures its own copy of the name.
        std::string n = name;
        HostBridge::registerStaticMethod(kHostClass, name, "()V", [n](const std::vector<int>&) {
            log("[Host] %s()", n.c_str());
            return 0;
        });
    }
}

// The window as the engine's view: frame size follows the window.
class DesktopView : public GLView {
public:
    // The view comes back autoreleased, so a caller that keeps it must retain it, as Host::run
    // does.
    static DesktopView* create(const std::string& title, float w, float h) {
        auto* v = new DesktopView();
        if (!v->initWithRect(title, Rect(0, 0, w, h))) {
            delete v;
            return nullptr;
        }
        v->autorelease();
        return v;
    }
    // Just a mark: the main loop sees it through ended() and leaves, and the teardown stays in
    // Host::run.
    void end() override { _ended = true; }
    bool ended() const { return _ended; }

private:
    bool _ended = false;
};

// State of one run. app and opt are references and must outlive it; view is held by the reference
// that run() retains and releases.
struct Host {
    Application& app;
    const Options& opt;
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    DesktopView* view = nullptr;
    SdlInput input;
    // Pairs the background and foreground calls: a repeated minimise, or a restore without one
    // before it, does not reach the app.
    bool minimised = false;
    bool quit = false;

    Host(Application& a, const Options& o) : app(a), opt(o) {}

    // Values set without a flush are not lost when the program goes to the
    // background or ends.
    static void flushSettings() {
        if (UserDefault::hasInstance()) UserDefault::getInstance()->flush();
    }

    // Input has the first say, and an event it takes goes no further. Needs view to be set, which
    // holds because events are polled only in the main loop.
    void handle(const SDL_Event& e) {
        if (input.handle(e, *view, *Director::getInstance()->getEventDispatcher())) return;
        switch (e.type) {
        // Only marks the wish to quit; the loop tests it once the event queue is empty.
        case SDL_QUIT: quit = true; break;
        case SDL_WINDOWEVENT:
            // SDL sends this one for changes made by the program as well as by the user, so both
            // reach the view.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                view->setFrameSize(float(e.window.data1), float(e.window.data2));
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                if (!minimised) {
                    minimised = true;
                    // The app's hook runs before the flush, so settings it changes are saved too.
                    app.applicationDidEnterBackground();
                    flushSettings();
                }
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                if (minimised) {
                    minimised = false;
                    app.applicationWillEnterForeground();
                }
            }
            break;
        default: break;
        }
    }

    // From a landscape game to the portrait screens: their design area, and
    // the portrait window the program opens for them unless --window gave
    // the size. Offscreen the frame keeps its size and they fit into it.
    void toPortrait(const Size& design, ResolutionPolicy policy) {
        view->setDesignResolutionSize(design.width, design.height, policy);
        if (!window || opt.windowGiven) return;
        // Turned about its centre, as if the phone were turned.
        int x = 0, y = 0, w = 0, h = 0;
        SDL_GetWindowPosition(window, &x, &y);
        SDL_GetWindowSize(window, &w, &h);
        SDL_SetWindowSize(window, opt.windowWidth, opt.windowHeight);
        // Half the change in size moves the corner and so keeps the centre in place: 682x384 at
        // (100, 200) becomes 384x682 at (249, 51). The clamp to 0 keeps the top left corner from
        // leaving the screen's origin, as it would from y = 100, where 100 - 149 is negative.
        SDL_SetWindowPosition(window, std::max(0, x + (w - opt.windowWidth) / 2), std::max(0, y + (h - opt.windowHeight) / 2));
        // The window manager may grant another size than the one asked for, so the real one is
        // read back before the view gets it.
        SDL_GetWindowSize(window, &w, &h);
        view->setFrameSize(float(w), float(h));
    }

    int run() {
        setLogVerbose(opt.verbose);
        const std::string assets = opt.assetsDir.empty() ? VEXO_DEFAULT_ASSETS : opt.assetsDir;
        // Nothing has been started yet, so there is nothing to undo.
        if (!assetsFolderUsable(assets)) return 2;
        FileUtils::getInstance()->addSearchPath(assets, true);
        if (!opt.dataDir.empty()) FileUtils::getInstance()->setWritablePath(opt.dataDir);
        // Has to follow setWritablePath, so that the folder chosen with --data is the one probed.
        warnUnlessWritable();
        registerHostMethods(opt.platformVersion);

        Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER;
        // Headless runs leave the video part out and so need no display.
        if (!opt.headless) flags |= SDL_INIT_VIDEO;
        if (SDL_Init(flags) != 0) {
            std::fprintf(stderr, "vexo: cannot start SDL: %s\n", SDL_GetError());
            if (!opt.headless)
                std::fprintf(stderr, "vexo: no display? run it under xvfb-run, or with --headless\n");
            return 1;
        }

        // TrueType text: SDL_ttf, and the shipped font for every system font name.
        installSdlFontRasterizer();
#ifdef VEXO_TTF_FONT
        setDefaultFontFile(VEXO_TTF_FONT);
#endif

        app.initGLContextAttrs();

        // A landscape start scene gives its own design size; others leave it at zero or below.
        const StartScene* first = findStartScene(opt.start);
        const bool landscape = first && first->landscapeWidth > 0 && first->landscapeHeight > 0;
        int w = opt.windowWidth, h = opt.windowHeight;
        // Turns the default 384x682 into 682x384. A size from --window is taken as given.
        if (landscape && !opt.windowGiven) std::swap(w, h);
        if (opt.headless) {
            renderer = SdlRenderer::createOffscreen(w, h);
        } else {
            window = SDL_CreateWindow("Vexo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
            if (!window) {
                std::fprintf(stderr, "vexo: cannot open a window: %s\n", SDL_GetError());
                SDL_Quit();
                return 1;
            }
            SDL_SetWindowMinimumSize(window, 160, 284);
            renderer = SdlRenderer::createForWindow(window);
            // The contents of the back buffer are undefined after presenting, so a screenshot
            // needs the frame kept. This is set before the first frame is drawn.
            if (renderer && !opt.screenshot.empty()) renderer->setKeepPresentedFrame(true);
        }
        if (!renderer) {
            std::fprintf(stderr, "vexo: cannot create a renderer\n");
            if (window) SDL_DestroyWindow(window);
            SDL_Quit();
            return 1;
        }
        // release() passes the engine to AudioEngine as a bare pointer.
        if (!opt.headless) AudioEngine::setInstance(SdlAudioEngine::create().release());

        // The host makes the view, so the launch hook keeps it as it is.
        view = DesktopView::create("Vexo", float(w), float(h));
        // create() returned it autoreleased; this reference keeps it until the release() in the
        // teardown.
        view->retain();
        Director* director = Director::getInstance();
        director->setOpenGLView(view);
        director->setRenderer(renderer.get());

        int status = 0;
        // A failed launch skips the loop through quit but still goes through the full teardown
        // below.
        if (!app.applicationDidFinishLaunching()) {
            logWarning("[Host] the launch hook failed");
            status = 1;
            quit = true;
        } else if (first && first->create) {
            // A landscape game's own area fills the window.
            if (landscape) {
                // Read after the launch hook has set the portrait area and before the landscape
                // one replaces it. The callback holds copies, so it can restore them at any later
                // time in the run.
                const Size portrait = view->getDesignResolutionSize();
                const ResolutionPolicy policy = view->getResolutionPolicy();
                view->setDesignResolutionSize(first->landscapeWidth, first->landscapeHeight, ResolutionPolicy::SHOW_ALL);
                if (first->setWayBack) first->setWayBack([this, portrait, policy] { toPortrait(portrait, policy); });
            }
            // Without a create function this is skipped and the scene started by the launch hook
            // stays.
            director->replaceScene(first->create());
        }

        Uint64 last = SDL_GetPerformanceCounter();
        const double freq = double(SDL_GetPerformanceFrequency());
        int framesRun = 0;
        bool started = false;
        double nextFrame = 0;  // seconds on the performance counter
        while (!quit) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) handle(e);
            // Three ways out: the window was closed, the Director was ended, or the view was told
            // to end.
            if (quit || director->isEnded() || view->ended()) break;
            if (!director->isAnimationRunning()) {
                // In the background: no frames, just wait for the window to come back.
                SDL_WaitEventTimeout(nullptr, 100);
                // Moves the reference time along, so that the first step after coming back does
                // not count the whole pause. Clearing started makes the schedule begin anew as
                // well.
                last = SDL_GetPerformanceCounter();
                started = false;
                continue;
            }
            // Done before each frame, since the events just handled may have changed the frame or
            // design size.
            renderer->setViewportFromView(*view);
            if (opt.headless) {
                // No waiting here: headless frames run as fast as they can be drawn.
                director->stepFrame();
            } else {
                // Frames keep to the Director's interval even where presenting
                // does not wait (software renderer, fast displays): callbacks
                // that run every frame would otherwise speed the game up.
                const double interval = director->getAnimationInterval();
                if (!started) {
                    started = true;
                    nextFrame = double(SDL_GetPerformanceCounter()) / freq;
                }
                double wait = nextFrame - double(SDL_GetPerformanceCounter()) / freq;
                // The delay is cut to whole milliseconds and the loop below spins through the
                // rest: a wait of 12.3 ms sleeps 12 and spins about 0.3.
                if (wait > 0) SDL_Delay(Uint32(wait * 1000));
                while (double(SDL_GetPerformanceCounter()) / freq < nextFrame) {
                }
                Uint64 now = SDL_GetPerformanceCounter();
                // Behind by more than a frame (a stall): start the schedule again.
                nextFrame += interval;
                // At 60 frames a second, a frame due at 10.000 s that starts at 10.005 leaves the
                // next due at 10.017, so small delays do not add up. One that starts at 10.050
                // moves the next to 10.067; otherwise the missed frames would follow in a burst.
                if (double(now) / freq > nextFrame) nextFrame = double(now) / freq + interval;
                // The step is the real time since the previous frame started, in seconds.
                director->mainLoop(float(double(now - last) / freq));
                last = now;
            }
            ++framesRun;
            // A negative count means no limit.
            if (opt.frames >= 0 && framesRun >= opt.frames) break;
        }

        if (!opt.screenshot.empty()) {
            // Must happen while the renderer is alive. With no frame run there is no picture to
            // save, and that counts as a failure.
            if (framesRun == 0 || !renderer->savePng(opt.screenshot)) {
                std::fprintf(stderr, "vexo: cannot save the screenshot %s\n", opt.screenshot.c_str());
                status = 1;
            } else {
                log("[Host] screenshot %s", opt.screenshot.c_str());
            }
        }

        // The callback points at this Host, so it is cleared before the Host goes away.
        if (first && first->setWayBack) first->setWayBack(nullptr);
        if (!director->isEnded()) director->end();
        flushSettings();
        AudioEngine::getInstance()->end();
        // The Director goes while the view and renderer it points to still exist. After that the
        // renderer goes before its window, and the audio engine is dropped before SDL shuts down.
        Director::destroyInstance();
        view->release();
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
        AudioEngine::setInstance(nullptr);
        SDL_Quit();
        return status;
    }
};

} // namespace

// Returns -1 when the program should go on, 0 after --help and 2 for a bad command line. Arguments
// are taken from left to right, so a repeated option keeps its last value.
int parseOptions(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the argument after the option and moves i past it, so the loop does not read it as
        // an option. False means that the option was the last word.
        auto value = [&](const char* name, std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            (void)name;
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--verbose") {
            out.verbose = true;
        } else if (a == "--assets") {
            if (!value("--assets", v) || v.empty()) return usageError("--assets needs a folder");
            out.assetsDir = v;
        } else if (a == "--data") {
            if (!value("--data", v) || v.empty()) return usageError("--data needs a folder");
            out.dataDir = v;
        } else if (a == "--platform-version") {
            if (!value(a.c_str(), v) || !parseInt(v.c_str(), out.platformVersion))
                return usageError("--platform-version needs a whole number");
        } else if (a == "--window") {
            // windowGiven also keeps run() from turning the size for landscape scenes and
            // toPortrait from resizing the window.
            if (!value(a.c_str(), v) || !parseSize(v, out.windowWidth, out.windowHeight))
                return usageError("--window needs a size such as 384x682");
            out.windowGiven = true;
        } else if (a == "--frames") {
            // At least 1, because a negative count stands for no limit and serves below as the
            // sign that the option was not given.
            if (!value(a.c_str(), v) || !parseInt(v.c_str(), out.frames) || out.frames < 1)
                return usageError("--frames needs a number of frames, at least 1");
        } else if (a == "--screenshot") {
            if (!value(a.c_str(), v) || v.empty()) return usageError("--screenshot needs a file name");
            out.screenshot = v;
        } else if (a == "--start") {
            // Names are checked here, so an unknown one ends with a usage error before anything is
            // opened.
            if (!value(a.c_str(), v) || !findStartScene(v)) return usageError("--start needs one of " + startSceneNames());
            out.start = v;
        } else {
            return usageError("unknown option '" + a + "'");
        }
    }
    // Checked after the loop, so the two options may come in either order. Without a frame count
    // the run has no defined last frame to save.
    if (!out.screenshot.empty() && out.frames < 0) return usageError("--screenshot needs --frames");
    return -1;
}

int runHost(Application& app, const Options& options) {
    Host host(app, options);
    return host.run();
}

} // namespace vexo_desktop
