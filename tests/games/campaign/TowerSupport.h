#pragma once
// Towers on a running battle: build places by number, the ring menu they open,
// mouse clicks on pictures and icons the way the desktop sends them, and a
// monster that stands where a test puts it.
#include "BattleSupport.h"

#include <vector>

#include "games/campaign/BaseBullet.h"
#include "games/campaign/BaseTower.h"
#include "games/campaign/BuildBlock.h"
#include "games/campaign/MonsterKinds.h"
#include "games/campaign/TowerIcon.h"
#include "games/campaign/TowerRules.h"
#include "games/campaign/Towers.h"
#include "games/campaign/UpdateMenu.h"
#include "ui/ScrollView.h"

class TowerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        campaign::seedTowerRandom(7);
    }

    // A slot in play whose tower kinds may rise to `maxLevel`.
    void playSlotWithMaxLevel(int maxLevel) {
        player()->startSaveSlot(1);
        const std::string tech = "00" + std::to_string(maxLevel);
        for (campaign::Tower kind : {campaign::TOWER_MAGIC, campaign::TOWER_CANNON, campaign::TOWER_ARROW})
            player()->setTechLevel(kind, tech);
    }

    campaign::BuildBlock* place(size_t i) {
        EXPECT_LT(i, stage->buildPlaces().size());
        return i < stage->buildPlaces().size() ? dynamic_cast<campaign::BuildBlock*>(stage->buildPlaces()[i]) : nullptr;
    }
    // The ring menu open on the map, or null.
    campaign::UpdateMenu* openMenu() const {
        fennel2d::Node* map = stage->buildPlaces().front()->getParent();
        return dynamic_cast<campaign::UpdateMenu*>(map->getChildByTag(campaign::BaseTower::MENU_TAG));
    }
    static campaign::BaseTower* towerOn(campaign::BuildBlock* p) {
        for (fennel2d::Node* c : p->getChildren())
            if (auto* t = dynamic_cast<campaign::BaseTower*>(c)) return t;
        return nullptr;
    }
    static std::vector<campaign::BaseBullet*> bulletsOn(campaign::BuildBlock* p) {
        std::vector<campaign::BaseBullet*> out;
        for (fennel2d::Node* c : p->getChildren())
            if (auto* b = dynamic_cast<campaign::BaseBullet*>(c)) out.push_back(b);
        return out;
    }

    // A click on a node's picture; the frames after it let the menu open
    // and the icons check the money.
    void clickOn(fennel2d::Node* node, int after = 4) {
        ASSERT_NE(node, nullptr);
        click(centreOf(node));
        frames(after);
    }
    void clickIcon(campaign::TowerIcon* icon) {
        ASSERT_NE(icon, nullptr);
        clickOn(icon->iconPicture, 1);
    }
    // Opens the place's menu and clicks the build icon twice.
    campaign::BaseTower* build(campaign::BuildBlock* p, int iconType) {
        clickOn(p->blockPicture);
        for (int i = 0; i < 2; ++i) {
            campaign::UpdateMenu* menu = openMenu();
            EXPECT_NE(menu, nullptr) << "click " << i;
            if (!menu) return nullptr;
            campaign::TowerIcon* icons[3] = {menu->arrowIcon, menu->cannonIcon, menu->magicIcon};
            clickIcon(icons[iconType]);
        }
        return towerOn(p);
    }

    // A monster of `kind` standing still at `at` in the map, listed like a
    // released one.
    campaign::BaseMonster* standingMonster(campaign::MonsterKind kind, const fennel2d::Vec2& at) {
        campaign::BaseMonster* m = campaign::createMonsterOfKind(kind, {at, at + fennel2d::Vec2(0, -5000)});
        EXPECT_NE(m, nullptr);
        if (!m) return nullptr;
        m->setPosition(at);
        stage->scrollView->addChild(m, campaign::Z_MONSTER);
        stage->monsterList.push_back(m);
        m->stopAllActions();
        return m;
    }
};
