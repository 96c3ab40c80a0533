// The desktop program: the game in a window (or offscreen with --headless).
#include "DesktopHost.h"

// 1 runs the game's own start-up; 0 a small test scene of the desktop host.
#define VEXO_RUN_GAME 1

#if VEXO_RUN_GAME
#include "app/AppDelegate.h"
using HostedApplication = AppDelegate;
#else
#include "TestApplication.h"
using HostedApplication = vexo_desktop::TestApplication;
#endif

int main(int argc, char** argv) {
    vexo_desktop::Options options;
    int status = vexo_desktop::parseOptions(argc, argv, options);
    if (status >= 0) return status;
    HostedApplication app;
    return vexo_desktop::runHost(app, options);
}
