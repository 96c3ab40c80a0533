// Launch hooks and the first screens when nothing has to be decoded.
#include <filesystem>

#include "AppHarness.h"
#include "app/MenuScene.h"
#include "app/PreLoadingScene.h"
#include "app/SplashScene.h"
#include "base/GLView.h"
#include "platform/FileUtils.h"
#include "platform/HostBridge.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/PlatformUtils.h"

using namespace fennel2d;

namespace {
// The language override is the process's: the tests that set it drop it again.
struct LanguageOverride {
    // The destructor clears what the constructor set, so the override is dropped even when a
    // failed ASSERT leaves the test early.
    explicit LanguageOverride(LanguageType language) { setCurrentLanguage(language); }
    ~LanguageOverride() { clearCurrentLanguage(); }
};
} // namespace

TEST_F(AppHarness, LaunchSetsUpTheViewTheFrameRateAndTheServices) {
    // Set before launch, because the language line is logged during it.
    LanguageOverride english(LanguageType::ENGLISH);
    launch();
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "Vexo");
    EXPECT_EQ(view->getDesignResolutionSize(), Size(640, 1136));
    EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::SHOW_ALL);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 60);
    EXPECT_EQ(Layout::WIDTH, 640);
    EXPECT_EQ(Layout::HEIGHT, 1136);
    // 1 is what the harness host answers when a test sets no version.
    EXPECT_EQ(PlatformUtils::getPlatformVersion(), 1);
    EXPECT_TRUE(m_log.contains("[GameModule] Language: English"));
    EXPECT_TRUE(m_log.contains("[GameModule] View width,height: 640, 1136"));

    GLContextAttrs attrs = GLView::getGLContextAttrs();
    // Only the sum of the four colour channels is checked, not how it is shared among them.
    EXPECT_EQ(attrs.redBits + attrs.greenBits + attrs.blueBits + attrs.alphaBits, 32);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_EQ(attrs.multisamplingCount, 0);
}

// A screen that is not 9:16 still lays the game out on 640 by 1136, and a view
// the host made is kept as it is.
TEST_F(AppHarness, LaunchKeepsTheHostsViewAndTheDesignSize) {
    // 1920 * 1.2 makes the window 1080 by 2304, a width to height ratio of about 0.47 where 9:16
    // is about 0.56.
    GLView* hostView = GLView::createWithRect("host window", Rect(0, 0, 1080, 1920 * 1.2f));
    // Set before launch, so that launch finds a view already there and has no need to make one.
    Director::getInstance()->setOpenGLView(hostView);
    launch();
    EXPECT_EQ(Director::getInstance()->getOpenGLView(), hostView);
    EXPECT_EQ(hostView->getViewName(), "host window");
    EXPECT_EQ(Layout::WIDTH, 640);
    EXPECT_EQ(Layout::HEIGHT, 1136);
}

TEST_F(AppHarness, OnlyEnglishAndChineseAreNamedInTheLog) {
    struct Case {
        LanguageType language;
        const char* line;
    };
    // A null line stands for a language that must leave no language line at all.
    const Case cases[] = {{LanguageType::ENGLISH, "[GameModule] Language: English"},
                          {LanguageType::CHINESE, "[GameModule] Language: Chinese"},
                          {LanguageType::GERMAN, nullptr}};
    for (const Case& c : cases) {
        // The three launches share one log, so each starts with it empty.
        m_log.clear();
        LanguageOverride language(c.language);
        launch();
        size_t languageLines = 0;
        for (const std::string& line : m_log.lines()) {
            // Counts by prefix, so a line naming some other language would be noticed too.
            if (line.rfind("[GameModule] Language:", 0) == 0) ++languageLines;
        }
        if (c.line) {
            EXPECT_TRUE(m_log.contains(c.line)) << c.line;
            EXPECT_EQ(languageLines, 1u);
        } else {
            EXPECT_EQ(languageLines, 0u);
        }
        // Each case launches anew, so the director and the application are torn down here. The
        // pointer is cleared because it would otherwise refer to a deleted object.
        Director::destroyInstance();
        delete m_app;
        m_app = nullptr;
    }
}

TEST_F(AppHarness, SameVersionShowsTheSplashOnTheSecondFrameWithoutDecoding) {
    // Equal stored and host versions are what skips the decoding.
    GameConfig::setPlatformVersion(3);
    setHostVersion(3);
    launch();
    frames(1);
    PreLoadingScene* preload = screen<PreLoadingScene>();
    ASSERT_NE(preload, nullptr);
    // With nothing to decode the screen stays empty: it builds neither bar nor picture and hands
    // over on the next frame.
    EXPECT_EQ(preload->getProgressTimer(), nullptr);
    EXPECT_EQ(preload->getChildrenCount(), 0u);
    frames(1);
    EXPECT_NE(screen<SplashScene>(), nullptr);
    EXPECT_TRUE(m_log.contains("SplashScene init"));
    EXPECT_FALSE(m_log.containsSubstring("writePath:"));
    for (const auto& entry : std::filesystem::directory_iterator(m_writable)) {
        EXPECT_NE(entry.path().extension(), ".png") << entry.path();
    }
}

// No host answering the version query reads -1, the stored default: nothing
// is decoded.
TEST_F(AppHarness, NoHostMeansNoDecoding) {
    // Must come before launch, which would otherwise find the harness host and its version 1.
    HostBridge::clearRegistry();
    launch();
    EXPECT_EQ(PlatformUtils::getPlatformVersion(), -1);
    frames(2);
    EXPECT_NE(screen<SplashScene>(), nullptr);
    EXPECT_FALSE(m_log.containsSubstring("writePath:"));
}

TEST_F(AppHarness, BackgroundStopsTheFramesAndLeavesTheMusicAlone) {
    GameConfig::setPlatformVersion(1);
    launch();
    framesUntil([&] { return screen<MenuScene>() != nullptr; });
    MenuScene* menu = screen<MenuScene>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(m_audio->isBackgroundMusicPlaying());
    // Something in the middle of moving: the exit dialog opening.
    backKey();
    // Ten frames are about a third of the opening, so the scale is between 0.2 and 1 and a running
    // animation would change it.
    frames(10);
    const float scale = menu->getExitLayer()->getScale();
    m_audio->clearCalls();
    const unsigned long before = Director::getInstance()->getTotalFrames();

    m_app->applicationDidEnterBackground();
    EXPECT_FALSE(Director::getInstance()->isAnimationRunning());
    // Frames are still asked for while the animation is stopped, but none may be counted.
    frames(20);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), before);
    EXPECT_EQ(menu->getExitLayer()->getScale(), scale);

    m_app->applicationWillEnterForeground();
    EXPECT_TRUE(Director::getInstance()->isAnimationRunning());
    frames(1);
    // Exactly one more: the 20 frames asked for in the background are not made up afterwards.
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), before + 1);
    EXPECT_NE(menu->getExitLayer()->getScale(), scale);
    // The calls were cleared before going to the background, so this covers both hooks: neither
    // may pause, resume or restart the music.
    EXPECT_TRUE(m_audio->calls().empty());
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
}

// The desktop program may be given its folders relative to where it runs.
TEST_F(AppHarness, RelativeFoldersFindEveryPictureAndDecodedSheet) {
    setAssetsRoot(std::filesystem::relative(VEXO_ASSETS).string());
    // Set before launch, since the decoded sheets are written to this folder and read back from
    // it.
    FileUtils::getInstance()->setWritablePath(std::filesystem::relative(m_writable).string());
    // Version 2 differs from the stored default of -1, so the sheets are really decoded into the
    // relative folder.
    setHostVersion(2);
    launch();
    framesUntil([&] { return screen<MenuScene>() != nullptr; });
    ASSERT_NE(screen<MenuScene>(), nullptr);
    // The folder was given in relative form, yet the logged path must begin with m_writable as the
    // harness holds it.
    EXPECT_TRUE(m_log.contains("pngFile:" + m_writable + "menu.png"));
    EXPECT_TRUE(std::filesystem::exists(m_writable + "menu.png"));
}
