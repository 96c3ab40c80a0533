// The desktop program: the game in a window (or offscreen with --headless).
#include "DesktopHost.h"
#include "TestApplication.h"

// The application the host runs; the game's AppDelegate goes here.
using HostedApplication = vexo_desktop::TestApplication;

int main(int argc, char** argv) {
    vexo_desktop::Options options;
    int status = vexo_desktop::parseOptions(argc, argv, options);
    if (status >= 0) return status;
    HostedApplication app;
    return vexo_desktop::runHost(app, options);
}
