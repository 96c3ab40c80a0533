// The save slots in the settings store: first-run defaults, a restart through
// the real store file, damaged texts and refused requests.
#include "CampaignSupport.h"

#include <climits>

#include "games/campaign/ResultMenu.h"

using campaign::Player;

namespace {

const char* const WORDS[] = {"One", "Two", "Three"};

std::string key(const char* head, const char* word) { return std::string(head) + word; }

} // namespace

TEST_F(CampaignTest, AFreshInstallWritesAllNineteenKeysWithTheirDefaults) {
    player();
    // Written to the file, not only to memory: a new run reads them back.
    restart();
    EXPECT_TRUE(store()->hasKey("isUserDefaultXmpExist"));
    EXPECT_TRUE(store()->getBoolForKey("isUserDefaultXmpExist", false));
    for (const char* w : WORDS) {
        SCOPED_TRACE(w);
        ASSERT_TRUE(store()->hasKey(key("StatusOfSaveSlot", w).c_str()));
        EXPECT_FALSE(store()->getBoolForKey(key("StatusOfSaveSlot", w).c_str(), true));
        EXPECT_EQ(store()->getStringForKey(key("TotalStarOfSaveSlot", w).c_str()), "000");
        ASSERT_TRUE(store()->hasKey(key("CurrentStageOfSaveSlot", w).c_str()));
        EXPECT_EQ(store()->getIntegerForKey(key("CurrentStageOfSaveSlot", w).c_str(), -5), 0);
        for (const char* kind : {"theFirstKindOfTowerTechOfSaveSlot", "theSecondKindOfTowerTechOfSaveSlot",
                                 "theThirdKindOfTowerTechOfSaveSlot"})
            EXPECT_EQ(store()->getStringForKey(key(kind, w).c_str()), "001") << kind;
    }
    EXPECT_EQ(store()->size(), 19u);

    Player* p = player();
    EXPECT_EQ(p->getCurrentSlot(), 0);
    EXPECT_FALSE(p->getStarted());
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_FALSE(p->isSlotInUse(slot));
        EXPECT_EQ(p->getScore(slot, 0), 0);
        EXPECT_EQ(p->getStage(slot), 0);
    }
    EXPECT_EQ(p->lives, 10);
    EXPECT_EQ(p->money, 150);
    EXPECT_EQ(p->income, 150);
}

TEST_F(CampaignTest, SlotsSurviveARestartThroughTheStoreFile) {
    Player* p = player();
    p->startSaveSlot(2);
    p->setScore(2, 1, 5);
    p->setScore(0, 2, 3);
    p->setStage(0, 2);
    p->setTechLevel(campaign::TOWER_ARROW, "203");
    p->setTechLevel(campaign::TOWER_MAGIC, "412");
    p->updateXML();

    restart();  // nothing flushed by hand: updateXML must have done it
    EXPECT_EQ(store()->getStringForKey("TotalStarOfSaveSlotTwo"), "530");
    EXPECT_EQ(store()->getStringForKey("theThirdKindOfTowerTechOfSaveSlotTwo"), "203");
    p = player();
    EXPECT_TRUE(p->isSlotInUse(2));
    EXPECT_FALSE(p->isSlotInUse(1));
    EXPECT_EQ(p->getCurrentSlot(), 0);  // a new run has no current slot
    EXPECT_EQ(p->getScore(2, 1), 5);
    EXPECT_EQ(p->getScore(2, 2), 3);
    EXPECT_EQ(p->getScore(2, 0), 8);
    EXPECT_EQ(p->getStage(2), 2);
    p->startSaveSlot(2);
    EXPECT_EQ(p->getTechLevel(campaign::TOWER_ARROW, campaign::TECH_FORCE), 2);
    EXPECT_EQ(p->getTechLevel(campaign::TOWER_ARROW, campaign::TECH_SPEED), 0);
    EXPECT_EQ(p->getTechLevel(campaign::TOWER_ARROW, campaign::TECH_MAXLEVEL), 3);
    EXPECT_EQ(p->getTechLevel(campaign::TOWER_MAGIC, campaign::TECH_FORCE), 4);
    EXPECT_EQ(p->getTechLevel(campaign::TOWER_CANNON, campaign::TECH_MAXLEVEL), 1);
}

TEST_F(CampaignTest, DamagedOrWronglySizedTextsKeepTheConstructionValues) {
    struct Case {
        const char* text;
        bool stars, tech;  // the text is taken as stars, as tech
    };
    const Case cases[] = {
        {"", false, false},    {"00", false, false},  {"0000", false, false},          {"2a1", false, false},
        {"1/1", false, false}, {"9 1", false, false}, {"\xff" "01", false, false},     {"601", false, false},
        {"050", true, false},  // max level 0 is no level
        {"234", true, true},   {"441", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        restart();
        player();  // defaults written
        store()->setStringForKey("TotalStarOfSaveSlotOne", c.text);
        store()->setStringForKey("theFirstKindOfTowerTechOfSaveSlotOne", c.text);
        store()->setStringForKey("theSecondKindOfTowerTechOfSaveSlotOne", "123");
        store()->flush();
        restart();
        Player* p = player();
        p->startSaveSlot(1);
        const campaign::SlotRecord& r = p->getSlotRecord(1);
        const campaign::TowerTech& magic = r.towerTech[campaign::TOWER_MAGIC];
        EXPECT_EQ(r.stars.updateScore(), c.stars ? std::string(c.text) : "000");
        EXPECT_EQ(p->getScore(1, 0), c.stars ? (c.text[0] - '0') + (c.text[1] - '0') + (c.text[2] - '0') : 0);
        if (c.tech) {
            EXPECT_EQ(magic.update(), c.text);
        } else {
            EXPECT_EQ(magic.force, 0);
            EXPECT_EQ(magic.speed, 0);
            EXPECT_EQ(magic.maxLevel, 1);
            // The creation's write-back mends the store.
            EXPECT_EQ(store()->getStringForKey("theFirstKindOfTowerTechOfSaveSlotOne"), "001");
        }
        EXPECT_EQ(r.towerTech[campaign::TOWER_CANNON].update(), "123");  // the other records are read as stored
    }
}

TEST_F(CampaignTest, AStoredHighestStageOutsideZeroToThreeIsRefused) {
    struct Case {
        std::string stored;
        int read;  // the slot's highest stage after a new run
    };
    const Case cases[] = {
        {"-1", 0}, {"-7", 0}, {"4", 0}, {"99", 0}, {std::to_string(INT_MAX), 0}, {std::to_string(INT_MIN), 0},
        {"4294967295", 0},  // an unsigned -1
        {"0", 0}, {"2", 2}, {"3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + c.stored);
        restart();
        player();  // defaults written
        store()->setStringForKey("CurrentStageOfSaveSlotOne", c.stored);
        store()->setStringForKey("CurrentStageOfSaveSlotTwo", "2");
        store()->flush();
        restart();
        Player* p = player();
        EXPECT_EQ(p->getStage(1), c.read);
        EXPECT_EQ(p->getStage(2), 2);  // the other slots are read as stored
        // The creation's write-back mends the store.
        EXPECT_EQ(store()->getStringForKey("CurrentStageOfSaveSlotOne"), std::to_string(c.read));
    }

    // What a stored -1 did: the won first stage never unlocked the second.
    restart();
    player();
    store()->setIntegerForKey("CurrentStageOfSaveSlotOne", -1);
    store()->flush();
    restart();
    Player* p = player();
    p->startSaveSlot(1);
    p->stage = 1;
    p->lives = 10;
    fennel2d::Director::getInstance()->runWithScene(campaign::ResultMenu::createScene());
    frames(1);
    EXPECT_EQ(p->getStage(1), 1);
}

TEST_F(CampaignTest, OutOfRangeRequestsAreRefused) {
    Player* p = player();
    // No current slot yet: slot 0 names nothing.
    EXPECT_EQ(p->getScore(0, 0), -1);
    EXPECT_EQ(p->getStage(0), -1);
    p->setScore(0, 1, 3);
    p->setStage(0, 1);
    p->startSaveSlot(1);
    p->setScore(1, 1, 2);
    p->setStage(1, 1);

    // Each case is refused by the star operations; the slot and stage
    // operations are tried where the case is refused for them too.
    struct Case {
        int slot, stage, stars;
    };
    const Case refused[] = {
        {-1, 1, 1}, {4, 1, 1}, {100, 2, 1}, {1, -1, 1}, {1, 4, 1}, {1, 2, 6}, {1, 2, -1}, {0, 9, 1}, {0, -2, 1},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " stage " << c.stage << " stars " << c.stars);
        const bool badSlot = c.slot < 0 || c.slot > 3;
        p->setScore(c.slot, c.stage, c.stars);
        if (badSlot || c.stage < 0 || c.stage > 3) {
            EXPECT_EQ(p->getScore(c.slot, c.stage), -1);
        }
        if (badSlot || c.stage < 0) p->setStage(c.slot, c.stage);
        if (badSlot) {
            EXPECT_EQ(p->getStage(c.slot), -1);
            p->startSaveSlot(c.slot);
            p->resetSaveSlot(c.slot);
        }
    }
    p->startSaveSlot(0);  // 0 names the current slot only where a slot is read
    p->resetSaveSlot(0);
    // Slot 1 is as it was, and still current.
    EXPECT_EQ(p->getCurrentSlot(), 1);
    EXPECT_EQ(p->getScore(1, 1), 2);
    EXPECT_EQ(p->getScore(1, 2), 0);
    EXPECT_EQ(p->getStage(1), 1);
    EXPECT_TRUE(p->isSlotInUse(1));
    EXPECT_EQ(p->getTechLevel(campaign::Tower(0), campaign::TECH_FORCE), -1);
    EXPECT_EQ(p->getTechLevel(campaign::Tower(4), campaign::TECH_FORCE), -1);
    EXPECT_EQ(p->getTechLevel(campaign::TOWER_ARROW, campaign::Tech(3)), -1);
    p->setTechLevel(campaign::Tower(7), "444");

    // The edges that are taken: stage 0 clears the slot whatever the value,
    // a stage above 3 is stored as 3.
    p->setScore(1, 3, 5);
    p->setScore(1, 0, 99);
    EXPECT_EQ(p->getScore(1, 0), 0);
    p->setStage(1, 5);
    EXPECT_EQ(p->getStage(0), 3);
}

TEST_F(CampaignTest, DeletingASlotKeepsItsTechAndALostMarkerRewritesTheDefaults) {
    Player* p = player();
    p->startSaveSlot(3);
    p->setScore(3, 1, 4);
    p->setStage(3, 1);
    p->setTechLevel(campaign::TOWER_CANNON, "120");  // max level 0 is refused
    p->setTechLevel(campaign::TOWER_CANNON, "122");
    p->resetSaveSlot(3);
    p->updateXML();
    EXPECT_FALSE(p->isSlotInUse(3));
    EXPECT_EQ(p->getCurrentSlot(), 3);
    EXPECT_EQ(p->getScore(3, 0), 0);
    EXPECT_EQ(p->getStage(3), 0);
    p->startSaveSlot(3);
    EXPECT_EQ(p->getTechLevel(campaign::TOWER_CANNON, campaign::TECH_SPEED), 2);

    // Slot keys without the marker are an install whose defaults never
    // finished: they are all written again.
    p->setScore(3, 2, 5);
    p->updateXML();
    store()->deleteValueForKey("isUserDefaultXmpExist");
    store()->flush();
    restart();
    p = player();
    EXPECT_FALSE(p->isSlotInUse(3));
    EXPECT_EQ(p->getScore(3, 0), 0);
    EXPECT_EQ(store()->getStringForKey("theSecondKindOfTowerTechOfSaveSlotThree"), "001");
    EXPECT_TRUE(store()->getBoolForKey("isUserDefaultXmpExist", false));
}
