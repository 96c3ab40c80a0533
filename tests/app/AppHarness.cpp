/*
 * Gives each test its own world: SetUp makes a temporary folder, a silent audio engine and a fake
 * host, and resets the shared instances that could carry state over from the test before. A test
 * may then change the host version, the assets or the settings, and launch starts the real
 * application on them. Frames run only when a test asks for them, so time moves in known steps.
 * TearDown first turns logged missing files into failures, then takes everything down again.
 */
#include "AppHarness.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unistd.h>

#include "app/MenuScene.h"
#include "app/SceneFactories.h"
#include "services/AchivementManager.h"
#include "services/ArcadeAchivementManager.h"
#include "services/GameConfig.h"
#include "input/EventDispatcher.h"
#include "platform/FileUtils.h"
#include "platform/HostBridge.h"
#include "platform/UserDefault.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"

using namespace fennel2d;
namespace fs = std::filesystem;

namespace {
const char* const HOST = "com/quinor/brundo/TarvolinMainActivity";
}

void AppHarness::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "vexo-app-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp writes the final name into the buffer it is given, so it needs a writable,
    // null-terminated copy.
    buffer.push_back('\0');
    ASSERT_NE(mkdtemp(buffer.data()), nullptr);
    m_tmp = buffer.data();
    m_writable = (m_tmp / "data").string() + "/";
    fs::create_directories(m_writable);
    m_assetsRoot = VEXO_ASSETS;

    setLogToStderr(false);
    SceneFactories::reset();
    m_audio = new NullAudioEngine();
    AudioEngine::setInstance(m_audio);

    HostBridge::clearRegistry();
    // Makes a handler that logs its name and arguments as one line, such as "submitScore 1 3". The
    // inner lambda copies the name because it runs long after this call has returned.
    auto record = [this](const std::string& name) {
        return [this, name](const std::vector<int>& args) {
            std::string line = name;
            for (int a : args) line += " " + std::to_string(a);
            m_hostCalls.push_back(line);
            return 0;
        };
    };
    // The version is read when the host is asked, not now, so setHostVersion still counts after
    // SetUp.
    HostBridge::registerStaticMethod(HOST, "getPlatformVersion", "(I)I", [this](const std::vector<int>&) {
        m_hostCalls.push_back("getPlatformVersion");
        return m_hostVersion;
    });
    HostBridge::registerStaticMethod(HOST, "submitScore", "(II)V", record("submitScore"));
    HostBridge::registerStaticMethod(HOST, "unlockAchievement", "(I)V", record("unlockAchievement"));
    HostBridge::registerStaticMethod(HOST, "openLeaderboard", "()V", record("openLeaderboard"));
    HostBridge::registerStaticMethod(HOST, "openAchievement", "()V", record("openAchievement"));
    HostBridge::registerStaticMethod(HOST, "showSpotAd", "()V", record("showSpotAd"));
    HostBridge::registerStaticMethod(HOST, "rateMe", "()V", record("rateMe"));

    FileUtils::getInstance()->setWritablePath(m_writable);
    // The next use builds the settings anew from the writable folder set just above, so nothing
    // from an earlier test is read.
    UserDefault::destroyInstance();
    // The record stores read the settings when first used.
    AchivementManager::purgeAchivementManager();
    ArcadeAchivementManager::purgeArcadeAchivementManager();
}

void AppHarness::TearDown() {
    if (!m_missingExpected) {
        // ADD_FAILURE marks the test as failed without leaving the function, so the clean-up below
        // still runs.
        for (const std::string& line : missingLines()) ADD_FAILURE() << "logged: " << line;
    }
    Director::destroyInstance();
    delete m_app;
    m_app = nullptr;
    // Comes after the Director and the application are gone, so that objects they autoreleased on
    // their way out are freed too.
    AutoreleasePool::getInstance()->clear();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    UserDefault::destroyInstance();
    HostBridge::clearRegistry();
    AudioEngine::setInstance(nullptr);
    SceneFactories::reset();
    std::error_code ec;
    // The error_code form does not throw when something cannot be removed. Assets linked into the
    // folder lose just their links, not the files behind them.
    fs::remove_all(m_tmp, ec);
}

void AppHarness::launch() {
    // Search paths and renderer must be in place before the application starts, since launching
    // already loads assets and sets up its first scene.
    FileUtils::getInstance()->setSearchPaths({m_assetsRoot});
    Director::getInstance()->setRenderer(&m_renderer);
    m_app = new AppDelegate();
    m_app->initGLContextAttrs();
    ASSERT_TRUE(m_app->applicationDidFinishLaunching());
    // Launch seeds the draws from the clock; a fixed seed makes every game a
    // test plays the same one, run after run.
    std::srand(1);
}

void AppHarness::frames(int n) { Director::getInstance()->runFrames(n); }

Scene* AppHarness::running() const { return Director::getInstance()->getRunningScene(); }

void AppHarness::tap(Node* node) {
    ASSERT_NE(node, nullptr);
    // A node's position is given in its parent's space, so the parent converts it; a node without
    // a parent is taken to be in world space already.
    Vec2 at = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    events->dispatchTouchBegan(0, at);
    // Beginning and ending at the same point, with the same touch id and no frame between, makes a
    // tap and not a drag.
    events->dispatchTouchEnded(0, at);
}

void AppHarness::backKey() {
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    events->dispatchKey(KeyCode::KEY_BACK, true);
    events->dispatchKey(KeyCode::KEY_BACK, false);
}

std::vector<std::string> AppHarness::missingLines() const {
    std::vector<std::string> found;
    for (const std::string& line : m_log.lines()) {
        // A host without some method is not a missing file.
        if (line.rfind("[HostBridge]", 0) == 0) continue;
        std::string lower = line;
        // The cast to unsigned char matters: tolower on a negative char is undefined. The words
        // below are lower case, so the line must be too.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        bool missing = false;
        for (const char* word : {"missing", "not found", "no such", "cannot", "can't open", "unreadable", "damaged"}) {
            // Gathered into one flag, so a line holding several of the words is listed once.
            missing = missing || lower.find(word) != std::string::npos;
        }
        if (missing) {
            found.push_back(line);
        }
    }
    return found;
}

std::string AppHarness::assetsWithout(const std::vector<std::string>& leftOut) {
    const fs::path source(VEXO_ASSETS);
    const fs::path copy = m_tmp / "assets";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const fs::path rel = fs::relative(entry.path(), source);
        // Names are matched against single entries, relative to the assets root and with forward
        // slashes. Naming a folder does not drop its files, since the walk still goes into it and
        // their parent folder is created below.
        if (std::find(leftOut.begin(), leftOut.end(), rel.generic_string()) != leftOut.end()) continue;
        if (entry.is_directory()) {
            fs::create_directories(copy / rel);
        } else {
            fs::create_directories((copy / rel).parent_path());
            // Linking fails with an exception when the name already exists, so a test can call
            // this once.
            fs::create_symlink(entry.path(), copy / rel);
        }
    }
    return copy.string();
}

bool MenuHarness::toMenu() {
    // Stored before the launch, so the application finds the same version in its settings as the
    // fake host is about to answer.
    GameConfig::setPlatformVersion(m_hostVersion);
    launch();
    framesUntil([&] { return screen<MenuScene>() != nullptr; });
    // One frame more so that the menu's own actions have started.
    frames(1);
    // framesUntil also stops at its limit, so the screen is checked once more to tell success from
    // giving up.
    return screen<MenuScene>() != nullptr;
}
