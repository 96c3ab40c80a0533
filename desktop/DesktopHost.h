#pragma once
// The desktop host: command line, window or offscreen frame, input mapping,
// the host activity's stand-in methods, and the frame loop.
#include <string>

#include "base/GLView.h"

namespace vexo_desktop {

struct Options {
    std::string assetsDir;        // empty: the build's asset folder
    std::string dataDir;          // empty: the engine's default writable folder
    int platformVersion = 1;
    int windowWidth = 384, windowHeight = 682;
    bool windowGiven = false;     // --window given: a landscape game keeps that size
    int frames = -1;              // -1: run until closed
    std::string screenshot;       // saved after the last frame
    bool headless = false;
    bool verbose = false;         // informational log lines on stderr too
    std::string start = "menu";   // a name of startScenes()
};

// Parses argv. Returns -1 to go on, else the exit status (0 after --help,
// 2 after a usage error, with the message on stderr).
int parseOptions(int argc, char** argv, Options& out);

// Runs `app` until the window closes, the Director ends, or --frames ran out.
// Returns the process exit status: 2 before any window when the assets folder
// is missing or empty.
int runHost(fennel2d::Application& app, const Options& options);

} // namespace vexo_desktop
