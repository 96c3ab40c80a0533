#include "app/AppDelegate.h"

#include "app/GameModule.h"
#include "app/PreLoadingScene.h"
#include "app/SceneFactories.h"
#include "base/Director.h"
#include "base/GLView.h"

using namespace fennel2d;

namespace {
// Every constant of the game is laid out for this area.
const Size DESIGN_SIZE(640, 1136);
}

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

void AppDelegate::initGLContextAttrs() {
    GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    if (!view) {
        // The host made no view: make our own, titled and nothing more.
        view = GLView::create("Vexo");
        director->setOpenGLView(view);
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60);
    view->setDesignResolutionSize(DESIGN_SIZE.width, DESIGN_SIZE.height, ResolutionPolicy::SHOW_ALL);

    GameModule::initLoad();
    SceneFactories::linkModes();

    director->runWithScene(PreLoadingScene::scene());
    return true;
}

// Only the frame loop stops; the music goes on as it was.
void AppDelegate::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }
