// Peak resident memory of the game drawn headless at 384x682, as
// `vexo --headless --frames 600` draws it, each case in a process of its own:
// the main menu, a level with a drawn track, and twenty levels one after the
// other in one process (what the texture cache keeps between scenes).
//
//   memory [--frames N] [--level N]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/AppDelegate.h"
#include "base/Director.h"
#include "base/Log.h"
#include "labels/FontRasterizer.h"
#include "labels/Label.h"
#include "labels/sdl/SdlFontRasterizer.h"
#include "modes/adventure/AdventureScene.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/HostBridge.h"
#include "render/sdl/SdlRenderer.h"
#include "services/GameConfig.h"
#include "sprites/TextureCache.h"

using namespace fennel2d;
namespace fs = std::filesystem;

namespace {

double peakMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

struct Options {
    int frames = 600;
    int level = 44;
};

// The headless host's start: packaged assets, a fresh data folder, the
// launch hook, frames drawn offscreen.
class Host {
public:
    explicit Host(const std::string& data) {
        setLogToStderr(false);
        FileUtils::getInstance()->setSearchPaths({VEXO_ASSETS});
        FileUtils::getInstance()->setWritablePath(data + "/");
        HostBridge::registerStaticMethod("com/quinor/brundo/TarvolinMainActivity", "getPlatformVersion", "(I)I",
                                         [](const std::vector<int>&) { return 1; });
        SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER);
        installSdlFontRasterizer();
        setDefaultFontFile(VEXO_TTF_FONT);
        renderer = SdlRenderer::createOffscreen(384, 682);
        Director::getInstance()->setRenderer(renderer.get());
        app.initGLContextAttrs();
        app.applicationDidFinishLaunching();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance()->stepFrame();
    }
    void openLevel(int level) {
        GameConfig::setAdventureCurrentLevel(level);
        Director::getInstance()->replaceScene(AdventureScene::scene());
    }

private:
    AppDelegate app;
    std::unique_ptr<SdlRenderer> renderer;
};

void runCase(const std::string& name, const Options& o, const std::string& data) {
    Host host(data);
    host.frames(o.frames);  // splash, preloading, the menu
    if (name == "level") {
        host.openLevel(o.level);
        host.frames(o.frames);
    } else if (name == "twenty levels") {
        for (int i = 0; i < 20; ++i) {
            host.openLevel(o.level + i);
            host.frames(120);
        }
    }
    std::printf("  %-14s peak %6.1f MB  (textures cached at the end: %zu)\n", name.c_str(), peakMb(),
                TextureCache::getInstance()->getTextureCount());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--frames") o.frames = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--level") o.level = std::max(1, std::atoi(argv[i + 1]));
    }
    const fs::path data = fs::temp_directory_path() / ("vexo-memory-" + std::to_string(getpid()));
    fs::create_directories(data);
    std::printf("peak resident memory, drawn headless at 384x682, %d frames (adventure level %d):\n", o.frames,
                o.level);
    std::fflush(stdout);
    // The first start decodes the sheets into the data folder; every case after it finds them.
    for (const std::string name : {"first start", "menu", "level", "twenty levels"}) {
        const pid_t child = fork();
        if (child == 0) {
            runCase(name, o, data.string());
            std::_Exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
    }
    std::error_code ec;
    fs::remove_all(data, ec);
    return 0;
}
