/*
 * Builds a test double for the play layer and the fixture that runs the Adventure scene over it.
 * SetUp installs a factory, so a scene that asks for its play layer gets a StandInPlay, which
 * appends the calls it receives to the fixture's m_calls. Tests open a scene, set flags through
 * play(), run frames and then read the log.
 */
#include "SceneTestSupport.h"

#include <algorithm>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "app/MenuScene.h"
#include "input/EventDispatcher.h"
#include "services/GameConfig.h"

using namespace fennel2d;

StandInPlay::StandInPlay(Level* level, std::vector<std::string>* calls) : m_calls(calls) {
    m_layer = Layer::create();
    m_layer->setName("StandInPlay");
    m_frame = AdventureFrameLayer::create(level);
    m_frame->setPosition(0, 0);
    m_layer->addChild(m_frame, 24);
    AdventureSceneBridge::sharedInstance()->setFrameLayer(m_frame);
}

StandInPlay::~StandInPlay() = default;

void StandInPlay::rotateShooter(float x, float y) {
    // The cast drops the fraction, so 319.9 is logged as 319.
    note("rotateShooter " + std::to_string(int(x)) + " " + std::to_string(int(y)));
}

bool StandInPlay::isClickShooterBottom(int x, int y) { return shooterBottom.containsPoint(Vec2(float(x), float(y))); }

void StandInPlay::clickOtherShooter(int x, int y) {
    note("clickOtherShooter " + std::to_string(x) + " " + std::to_string(y));
}

void StandInPlay::shoot(float x, float y) { note("shoot " + std::to_string(int(x)) + " " + std::to_string(int(y))); }

void StandInPlay::showRestScore() {
    note("showRestScore");
    // The wait runs as an action on m_layer, so it advances only while that layer is running.
    // restDelay is read here, so set it before the win.
    m_layer->runAction(Sequence::create(DelayTime::create(restDelay), CallFunc::create([]() {
                                            AdventureSceneBridge::sharedInstance()->levelCleared();
                                        }),
                                        nullptr));
}

void StandInPlay::attachToBridge(AdventureSceneBridge* bridge) {
    note(bridge ? "attachToBridge" : "attachToBridge null");
}

void AdventureSceneHarness::SetUp() {
    MenuHarness::SetUp();
    setWallTimeSource([this]() { return m_now; });
    AdventureScene::setPlayFactory([this](Level* level) {
        auto stand = std::make_unique<StandInPlay>(level, &m_calls);
        m_plays.push_back(stand.get());
        return std::unique_ptr<AdventurePlay>(std::move(stand));
    });
}

void AdventureSceneHarness::TearDown() {
    MenuHarness::TearDown();
    AdventureSceneBridge::purge();
    // Both hooks hold lambdas that capture this fixture, so they must be cleared before it is
    // destroyed.
    AdventureScene::setPlayFactory(nullptr);
    setWallTimeSource(nullptr);
}

AdventureScene* AdventureSceneHarness::openScene(int levelNumber) {
    // Launched once; later scenes replace whatever runs.
    if (!m_app && !toMenu()) return nullptr;
    // scene() takes no level number, so the level has to be set first.
    GameConfig::setAdventureCurrentLevel(levelNumber);
    Director::getInstance()->replaceScene(AdventureScene::scene());
    frames(2);
    return current();
}

void AdventureSceneHarness::clearAndWait() {
    play()->cleared = true;
    // Poll (0.2 s) + rest bonus + pop-in (0.5 s).
    framesUntil([&] { return current()->getClearedLayer()->isVisible(); }, 120);
    frames(32);
}
