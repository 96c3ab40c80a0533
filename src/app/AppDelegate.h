#pragma once
// The application object: the engine (or the desktop host) calls its hooks.
#include "base/GLView.h"

class AppDelegate : public fennel2d::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
