#include "ArcadeSceneSupport.h"

#include <algorithm>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "app/SceneFactories.h"
#include "base/Clock.h"
#include "base/Director.h"
#include "input/EventDispatcher.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "play/ArcadeSceneBridge.h"
#include "services/GameConfig.h"
#include "ui/Menu.h"

using namespace fennel2d;

StandInArcadePlay::StandInArcadePlay(Level*, std::vector<std::string>* calls) : m_calls(calls) {
    m_layer = Layer::create();
    m_layer->setName("StandInPlay");
    // As the marble layer: a stored run is read while the layer is made.
    if (!GameConfig::getArcadeSession().empty()) {
        ArcadeSessionManager::sharedArcadeSessionManager()->loadBalls();
        restored = true;
    }
}

// Logged in whole milliseconds, rounded: 0.012 s may come out just under 12 as a float and would
// be cut to 11.
void StandInArcadePlay::runRollDriver(const std::string& p, float interval) {
    note("runRollDriver " + p + " " + std::to_string(int(interval * 1000 + 0.5f)));
}

void StandInArcadePlay::rotateShooter(float x, float y) {
    note("rotateShooter " + std::to_string(int(x)) + " " + std::to_string(int(y)));
}

bool StandInArcadePlay::isClickShooterBottom(int x, int y) {
    return shooterBottom.containsPoint(Vec2(float(x), float(y)));
}

void StandInArcadePlay::shoot(float x, float y) {
    note("shoot " + std::to_string(int(x)) + " " + std::to_string(int(y)));
}

// The delay runs as an action on the layer, so it ends with the layer. The report reaches
// whichever scene the bridge holds at that time.
void StandInArcadePlay::showRestScore() {
    note("showRestScore");
    m_layer->runAction(Sequence::create(DelayTime::create(restDelay), CallFunc::create([]() {
                                            ArcadeSceneBridge::sharedInstance()->levelCleared();
                                        }),
                                        nullptr));
}

void StandInArcadePlay::save() {
    note("save");
    ArcadeSessionManager::sharedArcadeSessionManager()->save({});
}

void StandInArcadePlay::attachToBridge(ArcadeScene* s) {
    m_scene = s;
    ArcadeSceneBridge::sharedInstance()->setScene(s);
    note("attachToBridge");
}

// A new scene may attach before the old one detaches, so the bridge is cleared only if it still
// points at the scene that is leaving.
void StandInArcadePlay::detachFromBridge(ArcadeScene* s) {
    if (m_scene != s) return;
    m_scene = nullptr;
    if (ArcadeSceneBridge::sharedInstance()->getScene() == s) ArcadeSceneBridge::sharedInstance()->setScene(nullptr);
}

void ArcadeSceneHarness::SetUp() {
    MenuHarness::SetUp();
    ArcadeSessionManager::purgeArcadeSessionManager();
    setWallTimeSource([this]() { return m_now; });
    ArcadeScene::setPlayFactory([this](Level* level) {
        auto stand = std::make_unique<StandInArcadePlay>(level, &m_calls);
        // Ownership goes to the caller of the factory. Entries of destroyed scenes stay in the
        // list as dangling pointers, so only the newest may be used.
        m_plays.push_back(stand.get());
        return std::unique_ptr<ArcadePlay>(std::move(stand));
    });
    SceneFactories::get().arcadeGame = &ArcadeScene::scene;
}

void ArcadeSceneHarness::TearDown() {
    MenuHarness::TearDown();
    ArcadeScene::setPlayFactory(nullptr);
    ArcadeSessionManager::purgeArcadeSessionManager();
    ArcadeSceneBridge::purge();
    // The clock source captures this fixture and must not outlive it.
    setWallTimeSource(nullptr);
}

ArcadeScene* ArcadeSceneHarness::openScene(int levelNumber) {
    // Launched once; later scenes replace whatever runs.
    if (!m_app && !toMenu()) return nullptr;
    GameConfig::setArcadeCurrentLevel(levelNumber);
    Director::getInstance()->replaceScene(ArcadeScene::scene());
    frames(2);
    return current();
}

ArcadeScene* ArcadeSceneHarness::waitForNewScene(ArcadeScene* old, int limit) {
    framesUntil([&] { return current() != nullptr && current() != old; }, limit);
    // Gives nullptr on a timeout as well as when no Arcade scene is running.
    return current() != old ? current() : nullptr;
}
