// The tower panel, the pause control, the time scales and the end panel.
#include "DefenceSupport.h"

using namespace defence;
using fennel2d::Vec2;

namespace {

fennel2d::Node* button(fennel2d::Node* menu, size_t i) {
    return i < menu->getChildrenCount() ? menu->getChildren()[i] : nullptr;
}

}  // namespace

TEST_F(DefenceTest, TouchingABaseOpensTheRightMenuAndSlowsTheBattle) {
    start();
    TowerBase* base = layer->getTowerBases().at(1);
    tapLayer(base->getPosition() + Vec2(30, -30));
    EXPECT_TRUE(layer->isMenuOpen());
    EXPECT_EQ(layer->getSelectedBase(), 1);
    EXPECT_FLOAT_EQ(timeScale(), 0.15f);
    EXPECT_TRUE(layer->getBuildMenu()->isVisible());
    EXPECT_TRUE(layer->getMask()->isVisible());
    EXPECT_EQ(layer->getMenuNode()->getPosition(), base->getPosition());
    EXPECT_TRUE(m_log.contains("selected towerbase doesn't have tower!"));
    // A touch inside the panel's box (but on no button) changes nothing.
    tapLayer(base->getPosition() + Vec2(90, 100));
    EXPECT_TRUE(layer->isMenuOpen());
    tap(button(layer->getBuildMenu(), 1));  // cannon
    EXPECT_FALSE(layer->isMenuOpen());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(DataManager::money_current, 350);
    EXPECT_EQ(played("Audio/click1.wav"), 1u);

    tapLayer(base->getPosition());
    EXPECT_TRUE(layer->getCannonMenu()->isVisible());
    EXPECT_FALSE(layer->getBuildMenu()->isVisible());
    EXPECT_TRUE(m_log.contains("index of open_menu is: 3"));
    tap(button(layer->getCannonMenu(), 0));  // upgrade to tower 4 (200)
    EXPECT_EQ(base->GetTypeIndex(), 4);
    EXPECT_EQ(DataManager::money_current, 150);
    tapLayer(base->getPosition());
    EXPECT_TRUE(layer->getUpgradedMenu()->isVisible());
    tap(button(layer->getUpgradedMenu(), 0));
    EXPECT_FALSE(base->HasTower());
    EXPECT_EQ(DataManager::money_current, 200);
    frames(1);
    EXPECT_TRUE(layer->getTowers().empty());
}

TEST_F(DefenceTest, UpgradesAreGatedByTheirThresholdAndChargedInFull) {
    start();
    TowerBase* base = layer->getTowerBases().at(0);
    tapLayer(base->getPosition());
    tap(button(layer->getBuildMenu(), 0));  // plasma, 100
    layer->AddMoney(60 - DataManager::money_current);
    tapLayer(base->getPosition());
    ASSERT_TRUE(layer->getPlasmaMenu()->isVisible());
    tap(button(layer->getPlasmaMenu(), 1));  // tower 2 needs 75
    EXPECT_TRUE(base->HasTower());
    EXPECT_EQ(base->GetTypeIndex(), 0);
    EXPECT_FALSE(layer->isMenuOpen());
    tapLayer(base->getPosition());
    tap(button(layer->getPlasmaMenu(), 0));  // tower 1 passes the 50 gate but costs 150
    EXPECT_TRUE(m_log.contains("upgrade to tower1"));
    EXPECT_EQ(played("Audio/click1.wav"), 2u);
    // Not covered in full: the old tower stays and nothing is charged.
    EXPECT_TRUE(base->HasTower());
    EXPECT_EQ(base->GetTypeIndex(), 0);
    EXPECT_EQ(DataManager::money_current, 60);
    frames(1);
    ASSERT_EQ(layer->getTowers().size(), 1u);
    EXPECT_EQ(layer->getTowers().at(0)->getParent(), base);
    // Destroying any tower returns 50; the empty base offers building again.
    tapLayer(base->getPosition());
    tap(button(layer->getPlasmaMenu(), 2));
    EXPECT_FALSE(base->HasTower());
    EXPECT_EQ(DataManager::money_current, 110);
    layer->AddMoney(150);
    tapLayer(base->getPosition());
    EXPECT_TRUE(layer->getBuildMenu()->isVisible());
    tap(button(layer->getBuildMenu(), 2));  // boardcast, 200
    EXPECT_EQ(DataManager::money_current, 60);
    tapLayer(base->getPosition());
    tap(button(layer->getBoardcastMenu(), 2));
    EXPECT_EQ(DataManager::money_current, 110);
}

TEST_F(DefenceTest, PauseAndPanelGiveTheirTimeScales) {
    start();
    TowerBase* base = layer->getTowerBases().at(0);
    fennel2d::Node* pause = layer->getPauseButton();
    tap(pause);
    EXPECT_TRUE(layer->isPause());
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(layer->getPausePanel()->isVisible());
    EXPECT_TRUE(layer->getContinueSprite()->isVisible());
    EXPECT_FALSE(layer->getPauseSprite()->isVisible());
    tapLayer(base->getPosition());  // a panel while paused keeps the battle still
    EXPECT_TRUE(layer->isMenuOpen());
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    tap(pause);
    EXPECT_FLOAT_EQ(timeScale(), 0.15f);
    tap(pause);
    // A touch away from the bases and the panel closes it; paused, the scale stays 0.
    tapLayer(Vec2(5, 5));
    EXPECT_FALSE(layer->isMenuOpen());
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    tap(pause);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(layer->getPausePanel()->isVisible());
    // The pause panel's buttons restore full speed and leave the flags alone.
    tap(pause);
    tap(button(layer->getPausePanel(), 0));
    EXPECT_TRUE(m_log.contains("click restart!"));
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(layer->isPause());
    EXPECT_TRUE(layer->getPausePanel()->isVisible());
    tap(button(layer->getPausePanel(), 1));
    EXPECT_TRUE(m_log.contains("click back!"));
    // Leaving the battle never leaves the engine slowed down.
    tap(pause);
    tapLayer(base->getPosition());
    EXPECT_FLOAT_EQ(timeScale(), 0.15f);
    fennel2d::Director::getInstance()->replaceScene(fennel2d::Scene::create());
    frames(1);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(DefenceTest, EndPanelButtonsComeAfterTheirDelayAndNextStopsAtTheLastLevel) {
    struct Case {
        int level, after;
    };
    for (Case c : {Case{4, 5}, Case{5, 5}, Case{0, 1}}) {
        SCOPED_TRACE(c.level);
        put("Info/level" + std::to_string(c.level) + ".json", "{\"0\": [\"95\", \"0\", \"0\", \"1\"]}");
        DataManager::level_current = c.level;
        start();
        framesUntil([&] { return layer->isWin(); }, 400);
        ASSERT_TRUE(layer->isWin());
        // Paused, the panel's wait does not run.
        tap(layer->getPauseButton());
        frames(200);
        EXPECT_EQ(layer->getEndPanel()->getChildrenCount(), 0u);
        tap(layer->getPauseButton());
        frames(136);  // 2.3 s less a frame
        EXPECT_EQ(layer->getEndPanel()->getChildrenCount(), 0u);
        frames(3);
        ASSERT_EQ(layer->getEndPanel()->getChildrenCount(), 3u);
        tap(button(layer->getEndPanel(), 2));
        EXPECT_EQ(DataManager::level_current, c.after);
        EXPECT_FLOAT_EQ(timeScale(), 1.0f);
        fennel2d::Director::destroyInstance();
        fennel2d::AutoreleasePool::getInstance()->clear();
        fennel2d::Director::getInstance()->setRenderer(&m_renderer);
    }
    // A second battle begins afresh on the level the first one's Next left.
    EXPECT_EQ(DataManager::level_current, 1);
    start();
    EXPECT_EQ(DataManager::money_current, 500);
    EXPECT_EQ(DataManager::hp_current, 5);
    EXPECT_EQ(DataManager::num_monster, 0);
}

// Restart and Next open a new battle, Back the start scene, from the pause panel and from
// both end panels.
TEST_F(DefenceTest, PanelButtonsLeaveTheBattle) {
    int starts = 0;
    fennel2d::Scene* startScene = nullptr;
    SceneManager::setStartScene([&] {
        ++starts;
        return startScene = fennel2d::Scene::create();
    });
    put("Info/level1.json", "{\"0\": [\"95\", \"0\", \"0\", \"1\"]}");
    put("Info/level2.json", "{\"0\": [\"95\", \"0\", \"0\", \"1\"]}");
    // the end panel's buttons, once its wait has run
    auto endButton = [&](size_t i) {
        framesUntil([&] { return layer->getEndPanel() && layer->getEndPanel()->getChildrenCount() > i; }, 600);
        return button(layer->getEndPanel(), i);
    };
    // what a fresh battle looks like; the layer left is spent
    auto fresh = [&](int level) {
        frames(1);
        layer = running();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(DataManager::level_current, level);
        EXPECT_EQ(DataManager::money_current, 500);
        EXPECT_EQ(DataManager::hp_current, 5);
        EXPECT_FALSE(layer->isPause());
        EXPECT_FALSE(layer->isWin());
        EXPECT_FALSE(layer->isLose());
        EXPECT_FALSE(layer->getPausePanel()->isVisible());
        EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    };

    start();
    layer->AddMoney(-100);
    tap(layer->getPauseButton());
    tap(button(layer->getPausePanel(), 0));  // Restart
    fresh(0);

    // A lost battle's Restart.
    layer->AddHp(-5);
    tap(endButton(0));
    fresh(0);

    // Won on level 1: Next plays level 2, whose Restart plays it again.
    DataManager::level_current = 1;
    tap(layer->getPauseButton());
    tap(button(layer->getPausePanel(), 0));
    fresh(1);
    framesUntil([&] { return layer->isWin(); }, 400);
    tap(endButton(2));
    fresh(2);
    framesUntil([&] { return layer->isWin(); }, 400);
    tap(endButton(0));
    fresh(2);
    EXPECT_EQ(starts, 0);

    // Back, from the end panel and from the pause panel, opens the start scene.
    framesUntil([&] { return layer->isWin(); }, 400);
    tap(endButton(1));
    frames(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(fennel2d::Director::getInstance()->getRunningScene(), startScene);
    fennel2d::Director::getInstance()->replaceScene(TdefSceneGame::createScene());
    frames(1);
    layer = running();
    ASSERT_NE(layer, nullptr);
    tap(layer->getPauseButton());
    tap(button(layer->getPausePanel(), 1));
    frames(1);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(fennel2d::Director::getInstance()->getRunningScene(), startScene);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}
