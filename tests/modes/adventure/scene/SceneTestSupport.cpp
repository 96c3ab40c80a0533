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
    note("rotateShooter " + std::to_string(int(x)) + " " + std::to_string(int(y)));
}

bool StandInPlay::isClickShooterBottom(int x, int y) { return shooterBottom.containsPoint(Vec2(float(x), float(y))); }

void StandInPlay::clickOtherShooter(int x, int y) {
    note("clickOtherShooter " + std::to_string(x) + " " + std::to_string(y));
}

void StandInPlay::shoot(float x, float y) { note("shoot " + std::to_string(int(x)) + " " + std::to_string(int(y))); }

void StandInPlay::showRestScore() {
    note("showRestScore");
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
    AdventureScene::setPlayFactory(nullptr);
    setWallTimeSource(nullptr);
}

AdventureScene* AdventureSceneHarness::openScene(int levelNumber) {
    // Launched once; later scenes replace whatever runs.
    if (!m_app && !toMenu()) return nullptr;
    GameConfig::setAdventureCurrentLevel(levelNumber);
    Director::getInstance()->replaceScene(AdventureScene::scene());
    frames(2);
    return current();
}

MenuItemSprite* AdventureSceneHarness::item(Node* layer, const std::string& name) const {
    if (!layer) return nullptr;
    for (Node* child : layer->getChildren()) {
        if (!dynamic_cast<Menu*>(child)) continue;
        if (auto* found = dynamic_cast<MenuItemSprite*>(child->getChildByName(name))) return found;
    }
    return nullptr;
}

void AdventureSceneHarness::tapItem(Node* layer, const std::string& name) {
    MenuItemSprite* found = item(layer, name);
    ASSERT_NE(found, nullptr) << name;
    tap(found);
}

void AdventureSceneHarness::tapAt(const Vec2& at) {
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    events->dispatchTouchBegan(0, at);
    events->dispatchTouchEnded(0, at);
}

void AdventureSceneHarness::key(KeyCode code) {
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    events->dispatchKey(code, true);
    events->dispatchKey(code, false);
}

size_t AdventureSceneHarness::countAudio(const std::string& prefix) const {
    const std::vector<std::string> calls = m_audio->calls();
    return size_t(std::count_if(calls.begin(), calls.end(),
                                [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

size_t AdventureSceneHarness::countCalls(const std::string& call) const {
    return size_t(std::count(m_calls.begin(), m_calls.end(), call));
}

size_t AdventureSceneHarness::countHost(const std::string& call) const {
    return size_t(std::count(m_hostCalls.begin(), m_hostCalls.end(), call));
}

void AdventureSceneHarness::pauseByButton() {
    Node* menu = current()->getChildByName("PauseMenu");
    ASSERT_NE(menu, nullptr);
    tap(menu->getChildByName("Pause"));
    frames(14);
}

void AdventureSceneHarness::clearAndWait() {
    play()->cleared = true;
    // Poll (0.2 s) + rest bonus + pop-in (0.5 s).
    framesUntil([&] { return current()->getClearedLayer()->isVisible(); }, 120);
    frames(32);
}
