#pragma once
// A stand-in application for the desktop host until the game's own start-up
// code is wired in: a gradient, a title, a picture and something moving.
#include "base/GLView.h"

namespace vexo_desktop {

class TestApplication : public fennel2d::Application {
public:
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

} // namespace vexo_desktop
