#pragma once
// The battle on the real Director: the monster sheets the loading screen
// adds, a battle scene of a stage run from its first frame, and the pieces
// of it the tests look at.
#include "CampaignSupport.h"

#include "games/campaign/BaseStage.h"
#include "games/campaign/Game.h"
#include "games/campaign/UtilTool.h"
#include "games/campaign/WaveFlag.h"

class BattleTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        for (const char* sheet : {"enemies_jungle-hd", "enemies_desert_3-hd", "sprite_level10-hd", "enemies_desert-hd"})
            fennel2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                std::string("png/") + sheet + ".plist", std::string("png/") + sheet + ".png");
    }
    void TearDown() override {
        for (fennel2d::Ref* r : m_kept) r->release();
        m_kept.clear();
        CampaignTest::TearDown();
    }

    // Runs the battle of `stage` and finds its layers; they are kept alive
    // past the battle's end so that a test can look at them afterwards.
    void startBattle(int number) {
        m_scene = campaign::Game::createScene(number);
        ASSERT_NE(m_scene, nullptr);
        fennel2d::Director::getInstance()->runWithScene(m_scene);
        frames(1);
        game = dynamic_cast<campaign::Game*>(campaign::UtilTool::layerOf(m_scene, campaign::GAME_LAYER));
        stage = dynamic_cast<campaign::BaseStage*>(campaign::UtilTool::layerOf(m_scene, campaign::STAGE_LAYER));
        ASSERT_NE(game, nullptr);
        ASSERT_NE(stage, nullptr);
        keep(m_scene);
        keep(game);
        keep(stage);
    }
    void keep(fennel2d::Ref* r) {
        r->retain();
        m_kept.push_back(r);
    }

    // The player's tap on the wave flag, when it is shown.
    bool callWaveIfShown() {
        campaign::WaveFlag* flag = game->waveFlag;
        if (!flag || !flag->isVisible() || flag->stopped) return false;
        flag->stopTimer();
        return true;
    }

    // Kills every monster on the map that is still standing (a stand-in for towers).
    void killAll() {
        for (const campaign::MonsterHandle& m : stage->monsterList)
            if (m->isOnMap() && m->getCurHp() > 0) m->getHurt(m->getCurHp());
    }

    fennel2d::Scene* m_scene = nullptr;
    campaign::Game* game = nullptr;
    campaign::BaseStage* stage = nullptr;
    std::vector<fennel2d::Ref*> m_kept;
};
