#include "PuzzleSceneSupport.h"

#include <algorithm>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "app/MenuScene.h"
#include "services/Config.h"

using namespace fennel2d;

PuzzleStandIn::PuzzleStandIn(Level* level, std::vector<std::string>* calls) : m_calls(calls) {
    m_layer = Layer::create();
    m_layer->setName("PuzzleStandIn");
    m_frame = SagaFrameLayer::create(level);
    m_frame->setPosition(0, 0);
    m_layer->addChild(m_frame, 5);
    PuzzleSceneBridge::sharedInstance()->setFrameLayer(m_frame);
}

void PuzzleStandIn::rotateShooter(float x, float y) {
    note("rotateShooter " + std::to_string(int(x)) + " " + std::to_string(int(y)));
}

bool PuzzleStandIn::isClickShooterBottom(int x, int y) { return shooterBottom.containsPoint(Vec2(float(x), float(y))); }

void PuzzleStandIn::clickOtherShooter(int x, int y) {
    note("clickOtherShooter " + std::to_string(x) + " " + std::to_string(y));
    // Centres the 80 by 80 base on the tap: (500, 900) gives a rectangle from (460, 860), so
    // isClickShooterBottom is true for that point from now on.
    if (moveShooterOnClick) shooterBottom = Rect(float(x - 40), float(y - 40), 80, 80);
}

void PuzzleStandIn::shoot(float x, float y) { note("shoot " + std::to_string(int(x)) + " " + std::to_string(int(y))); }

void PuzzleStandIn::showRestScore() {
    note("showRestScore");
    m_layer->runAction(Sequence::create(DelayTime::create(restDelay), CallFunc::create([]() {
                                            PuzzleSceneBridge::sharedInstance()->levelCleared();
                                        }),
                                        nullptr));
}

void PuzzleStandIn::attachToBridge(PuzzleSceneBridge* bridge) { note(bridge ? "attachToBridge" : "attachToBridge null"); }

void PuzzleSceneHarness::SetUp() {
    MenuHarness::SetUp();
    setWallTimeSource([this]() { return m_now; });
    PuzzleScene::setPlayFactory([this](Level* level) {
        auto stand = std::make_unique<PuzzleStandIn>(level, &m_calls);
        m_plays.push_back(stand.get());
        return std::unique_ptr<PuzzlePlay>(std::move(stand));
    });
}

void PuzzleSceneHarness::TearDown() {
    MenuHarness::TearDown();
    PuzzleSceneBridge::purge();
    // The factory captures this harness, so it must not outlive it.
    PuzzleScene::setPlayFactory(nullptr);
    setWallTimeSource(nullptr);
}

PuzzleScene* PuzzleSceneHarness::openScene(int levelNumber) {
    // Launched once; later scenes replace whatever runs.
    if (!m_app && !toMenu()) return nullptr;
    Config::setCurrentLevel(levelNumber);
    Director::getInstance()->replaceScene(PuzzleScene::scene());
    frames(2);
    return current();
}

void PuzzleSceneHarness::leave() {
    Director::getInstance()->replaceScene(MenuScene::scene());
    frames(2);
}

void PuzzleSceneHarness::clearAndWait() {
    play()->cleared = true;
    // Poll (0.2 s) + rest bonus + pop-in (0.5 s).
    framesUntil([&] { return current()->getClearedLayer()->isVisible(); }, 120);
    // The pop-in takes 30 frames at 60 a second; two more make sure it has ended.
    frames(32);
}
