// The battle frame by frame on the generated maps and tables.
#include "DefenceSupport.h"

#include "games/defence/ReaderJson.h"

using namespace defence;
using fennel2d::Vec2;

namespace {

// Index of the button child `i` of a menu node.
fennel2d::Node* button(fennel2d::Node* menu, size_t i) {
    // Past the end the result is null, which tap() reports as a failed assertion instead of
    // reading outside the child list.
    return i < menu->getChildrenCount() ? menu->getChildren()[i] : nullptr;
}

// Frame steps of the fixed frame time whose running sum first exceeds `limit`.
int stepsAbove(float limit) {
    // Adds the frame time in float one step at a time, as a timer gathers it, so rounding falls
    // the same way; dividing the limit by the frame time could be off by one. A sum equal to the
    // limit needs one more step: at 0.125 a step, a limit of 0.5 gives 5, not 4.
    const float dt = fennel2d::Director::getInstance()->getAnimationInterval();
    float sum = 0;
    int n = 0;
    while (sum <= limit) {
        sum += dt;
        ++n;
    }
    return n;
}

}  // namespace

TEST_F(DefenceTest, ABattleStartsFreshAndReleasesItsFirstWaveAfterThreeSeconds) {
    // Stale values on purpose: the figures live in statics that outlast a battle, so the checks
    // after start() prove that a new battle resets them.
    DataManager::money_current = 3;
    DataManager::hp_current = 0;
    DataManager::num_monster = 9;
    start();
    EXPECT_EQ(DataManager::money_current, 500);
    EXPECT_EQ(DataManager::hp_current, 5);
    EXPECT_EQ(layer->getMoneyLabel()->getString(), "500");
    EXPECT_EQ(layer->getCoreLabel()->getString(), "5");
    EXPECT_EQ(m_audio->currentMusic(), "Audio/battle.wav");
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());

    // Bases and waypoints come from the map's object groups, in file order, as cells.
    fennel2d::TMXObjectGroup* bases = layer->getMap()->getObjectGroup("towerbase");
    ASSERT_EQ(layer->getTowerBases().size(), bases->getObjects().size());
    const fennel2d::ValueMap& first = bases->getObjects()[0].asValueMap();
    // The float overload turns a point into a cell and toPoint() turns it back, so the expected
    // place is snapped to the 40 unit grid: an x of 79.9 becomes cell 1, then 40.
    Pos* cell = Pos::create(first.at("x").asFloat(), first.at("y").asFloat());
    EXPECT_EQ(layer->getTowerBases().at(0)->getPosition(), cell->toPoint());
    EXPECT_EQ(layer->getPath(0).size(), layer->getMap()->getObjectGroup("path")->getObjects().size());
    EXPECT_TRUE(layer->getPath(1).empty());

    // start() has already run one frame, but the layer's update only begins in the frame after it,
    // so the updates counted here are all that the wave timer has seen.
    const int updates = framesUntil([&] { return layer->getWaveIndex() == 1; }, 400);
    EXPECT_EQ(updates, stepsAbove(3.0f));
    EXPECT_TRUE(m_log.contains("create wave: 1"));
    EXPECT_EQ(layer->getQueue().size(), 3u);
    // The spawn timer already ran in the wave's own frame.
    const int spawnWait = framesUntil([&] { return !layer->getMonsters().empty(); }, 100);
    EXPECT_EQ(spawnWait + 1, stepsAbove(0.5f));
    EXPECT_EQ(layer->getMonsters().at(0)->getPosition(), layer->getPath(0).at(0)->toPoint());
    // Counts monsters on the field, not those still waiting: the wave queued three and one has
    // spawned.
    EXPECT_EQ(DataManager::num_monster, 1);
    EXPECT_EQ(played("Audio/monster.wav"), 1u);
    const int next = framesUntil([&] { return layer->getMonsters().size() == 2; }, 100);
    EXPECT_EQ(next, stepsAbove(0.5f));
}

TEST_F(DefenceTest, MonstersWalkThePathAndALeakCostsACorePointButNoMoney) {
    start();
    framesUntil([&] { return !layer->getMonsters().empty(); }, 400);
    Monster* m = layer->getMonsters().at(0);
    // The layer drops the monster when it leaks, so the test holds its own reference to read the
    // state afterwards; the release at the end pairs with it.
    m->retain();
    const Vec2 from = m->getPosition();
    frames(30);
    // Waypoint 0 is the spawn point, so the first place a monster walks towards is waypoint 1.
    const Vec2 towards = layer->getPath(0).at(1)->toPoint();
    EXPECT_LT(m->getPosition().distance(towards), from.distance(towards));
    framesUntil([&] { return DataManager::hp_current < 5; }, 3000);
    EXPECT_EQ(DataManager::hp_current, 4);
    EXPECT_EQ(layer->getCoreLabel()->getString(), "4");
    EXPECT_EQ(DataManager::money_current, 500);
    EXPECT_EQ(layer->getKillCount(), 0);
    EXPECT_TRUE(m->IsDestination());
    EXPECT_EQ(m->getParent(), nullptr);
    // The boom animation plays for a leak too, not only for a kill.
    EXPECT_TRUE(m_log.contains("path of sprite is: Anim/boom0.png;name of animation is: Anim/boom"));
    m->release();
}

TEST_F(DefenceTest, EachTenKillsPayOneLessDownToOne) {
    start();
    // Kills 1 to 10 pay 10 each, 11 to 20 pay 9, and 91 to 95 pay 10 - 90 / 10 = 1. One frame per
    // kill keeps the whole loop under the three seconds before the first wave, so no wave monster
    // disturbs the count of one.
    for (int kill = 1; kill <= 95; ++kill) {
        layer->CreateMonster(5, 0);
        ASSERT_EQ(DataManager::num_monster, 1);
        layer->getMonsters().back()->TakeDamage(1000);
        // Damage alone pays nothing; the layer settles the dead monster in its next update. The
        // money is therefore read after the hit and before the frame.
        const int before = DataManager::money_current;
        frames(1);
        EXPECT_EQ(DataManager::money_current - before, std::max(10 - (kill - 1) / 10, 1)) << kill;
        EXPECT_EQ(DataManager::num_monster, 0);
    }
    EXPECT_EQ(layer->getKillCount(), 95);
    EXPECT_EQ(layer->getMoneyLabel()->getString(), std::to_string(DataManager::money_current));
}

TEST_F(DefenceTest, ABuiltTowerShootsTheMonsterDownAndEarnsTheKill) {
    start();
    TowerBase* base = layer->getTowerBases().at(0);
    tapLayer(base->getPosition());
    ASSERT_TRUE(layer->isMenuOpen());
    // The first build button costs 100 of the starting 500. The tap on the base has to come first,
    // because it opens the menu and selects where the tower goes.
    tap(button(layer->getBuildMenu(), 0));
    EXPECT_EQ(DataManager::money_current, 400);
    ASSERT_EQ(layer->getTowers().size(), 1u);
    // A monster standing beside the tower, still.
    layer->CreateMonster(5, 0);
    Monster* m = layer->getMonsters().at(0);
    // At speed 0 the monster can neither walk out of range nor leak, so the tower's shots are the
    // only thing that can end it.
    m->SetSpeed(0);
    m->setPosition(base->getPosition() + Vec2(0, 120));
    size_t most = 0;
    framesUntil([&] {
        // Sampled in every frame, since a shot that hits is used up and the list may be empty
        // again by the time the kill is counted.
        most = std::max(most, layer->getAmmo().size());
        return layer->getKillCount() == 1;
    }, 600);
    EXPECT_EQ(layer->getKillCount(), 1);
    EXPECT_GE(most, 1u);
    EXPECT_GE(played("Audio/zizi.wav"), 3u);  // 30 hit points, 10 a shot
    // The 400 left after building plus 10 for the first kill.
    EXPECT_EQ(DataManager::money_current, 410);
}

TEST_F(DefenceTest, OnlyTheFirstMonsterInListOrderTakesANormalHit) {
    start();
    TowerBase* base = layer->getTowerBases().at(0);
    tapLayer(base->getPosition());
    tap(button(layer->getBuildMenu(), 0));
    // Both monsters stand on the same spot with the same hit points, so their order in the list is
    // all that tells them apart.
    for (int i = 0; i < 2; ++i) {
        layer->CreateMonster(0, 0);
        layer->getMonsters().at(size_t(i))->SetSpeed(0);
        layer->getMonsters().at(size_t(i))->setPosition(base->getPosition() + Vec2(0, 100));
    }
    // Stops in the first frame that shows damage, before a second shot could land: one hit of 10
    // leaves 90, and the other monster must still have its full 100.
    framesUntil([&] { return layer->getMonsters().at(0)->GetHp() < 100; }, 600);
    EXPECT_EQ(layer->getMonsters().at(0)->GetHp(), 90);
    EXPECT_EQ(layer->getMonsters().at(1)->GetHp(), 100);
    EXPECT_FALSE(m_log.containsSubstring("Anim/fire"));
}

TEST_F(DefenceTest, IceAmmunitionFreezesTheFirstMonsterInEveryFrameOfContact) {
    start();
    TowerBase* base = layer->getTowerBases().at(0);
    tapLayer(base->getPosition());
    tap(button(layer->getBuildMenu(), 1));  // cannon
    // Building closes the menu, so the base is tapped again; now that it holds a cannon, the
    // cannon's own menu opens instead of the build menu.
    tapLayer(base->getPosition());
    ASSERT_TRUE(layer->getCannonMenu()->isVisible());
    tap(button(layer->getCannonMenu(), 1));  // its ice upgrade
    ASSERT_EQ(base->GetTypeIndex(), 5);
    EXPECT_EQ(DataManager::money_current, 500 - 150 - 250);
    // Set before any monster is placed, so no contact can draw a real random number. Delay
    // ammunition hurts only on a draw below 1/60, which leaves freezing as the sole effect and the
    // hit points at 100.
    setUniformSource([]() { return 0.5; });  // the delay ammunition never hurts
    for (int i = 0; i < 2; ++i) {
        layer->CreateMonster(0, 0);
        layer->getMonsters().at(size_t(i))->SetSpeed(0);
        layer->getMonsters().at(size_t(i))->setPosition(base->getPosition() + Vec2(0, 100));
    }
    framesUntil([&] { return layer->getMonsters().at(0)->IsFrozen(); }, 600);
    // The line is logged each time the ice effect is made, so its count tells how often the freeze
    // was applied.
    const size_t before = m_log.count("path of sprite is: Anim/ice0.png;name of animation is: Anim/ice");
    EXPECT_GE(before, 1u);
    frames(5);
    // Five more frames must add at least four effects, which shows that contact freezes again and
    // again, not just once per shot.
    EXPECT_GT(m_log.count("path of sprite is: Anim/ice0.png;name of animation is: Anim/ice"), before + 3);
    EXPECT_TRUE(layer->getMonsters().at(0)->IsFrozen());
    EXPECT_FALSE(layer->getMonsters().at(1)->IsFrozen());
    EXPECT_EQ(layer->getMonsters().at(0)->GetHp(), 100);
}

TEST_F(DefenceTest, WaveAmmunitionHurtsEveryMonsterInRangeByChanceWithoutEffects) {
    start();
    TowerBase* base = layer->getTowerBases().at(0);
    tapLayer(base->getPosition());
    tap(button(layer->getBuildMenu(), 2));  // boardcast
    // A hit needs the draw times 5 to be below 1; 0.1 gives 0.5 and passes.
    setUniformSource([]() { return 0.1; });  // every draw hits
    for (int i = 0; i < 2; ++i) {
        layer->CreateMonster(0, 0);
        layer->getMonsters().at(size_t(i))->SetSpeed(0);
        layer->getMonsters().at(size_t(i))->setPosition(base->getPosition() + Vec2(10.0f * float(i), 60));
    }
    framesUntil([&] { return !layer->getAmmo().empty(); }, 600);
    frames(3);
    EXPECT_LT(layer->getMonsters().at(0)->GetHp(), 100);
    EXPECT_LT(layer->getMonsters().at(1)->GetHp(), 100);
    EXPECT_FALSE(layer->getAmmo().empty());  // a wave is not used up by its hits
    setUniformSource([]() { return 0.5; });  // 0.5 * 5 is not below 1
    // Taken after the source is switched, so any loss in the next three frames could only come
    // from a draw of 0.5, which gives 2.5 and must miss.
    const int hp = layer->getMonsters().at(0)->GetHp();
    frames(3);
    EXPECT_EQ(layer->getMonsters().at(0)->GetHp(), hp);
    EXPECT_FALSE(m_log.containsSubstring("Anim/fire"));
    EXPECT_FALSE(m_log.containsSubstring("Anim/ice"));
}

TEST_F(DefenceTest, LosingTheLastCorePointEndsTheBattleOnce) {
    start();
    // Set after start(), which puts the figure back to 5. With one point left and three monsters,
    // the first leak ends the battle and the others arrive when there is nothing left to lose.
    DataManager::hp_current = 1;
    for (int i = 0; i < 3; ++i) layer->CreateMonster(5, 0);
    framesUntil([&] { return DataManager::hp_current == 0; }, 3000);
    // The loss is noticed by a later update than the one that takes the last point, hence the
    // single frame before it shows.
    EXPECT_FALSE(layer->isLose());
    frames(1);
    EXPECT_TRUE(layer->isLose());
    EXPECT_FALSE(layer->isWin());
    fennel2d::Sprite* panel = layer->getEndPanel();
    ASSERT_NE(panel, nullptr);
    // Monsters still walk and leave after the end. Their leaks must not push the core below 0 or
    // open a second panel, so the panel pointer is compared with the one kept above.
    framesUntil([&] { return layer->getMonsters().empty(); }, 600);
    EXPECT_EQ(DataManager::hp_current, 0);
    EXPECT_EQ(layer->getEndPanel(), panel);
    // No further wave starts.
    const int wave = layer->getWaveIndex();
    // More than twice the three seconds that the first wave waited.
    frames(400);
    EXPECT_EQ(layer->getWaveIndex(), wave);
    // Two buttons, one fewer than the three of a won battle, which also offers the next level.
    EXPECT_EQ(panel->getChildrenCount(), 2u);
}

TEST_F(DefenceTest, BeatingTheFinalWaveWinsInTheNextFrame) {
    // The 1 in the fourth entry makes row 0 the final wave, and the row sends two monsters.
    put("Info/level0.json", "{\"0\": [\"95\", \"0\", \"2\", \"1\"]}");
    start();
    framesUntil([&] { return layer->isFinalWave(); }, 400);
    EXPECT_TRUE(m_log.contains("final wave!"));
    framesUntil([&] { return layer->getMonsters().size() == 1; }, 100);
    // Killed while the second monster still waits: an empty field is no victory as long as the
    // queue holds someone.
    layer->getMonsters().at(0)->TakeDamage(1000);
    frames(2);
    EXPECT_FALSE(layer->isWin());  // one still queued
    framesUntil([&] { return layer->getQueue().empty(); }, 100);
    // The dead monster has left the list by now, so index 0 is the second one.
    layer->getMonsters().at(0)->TakeDamage(1000);
    frames(1);  // settled
    EXPECT_FALSE(layer->isWin());
    frames(1);
    EXPECT_TRUE(layer->isWin());
    ASSERT_NE(layer->getEndPanel(), nullptr);
    EXPECT_EQ(layer->getEndPanel()->getChildrenCount(), 0u);
    frames(150);  // 2.5 s
    EXPECT_EQ(layer->getEndPanel()->getChildrenCount(), 3u);
}

TEST_F(DefenceTest, EveryGeneratedLevelLoadsAndSendsItsMonstersAlongItsPaths) {
    int previousTotal = 0;
    for (int level = 0; level < 6; ++level) {
        SCOPED_TRACE(level);
        // start() loads the map and waves of the current level, so the level has to be chosen
        // before it.
        DataManager::level_current = level;
        start();
        EXPECT_GE(layer->getTowerBases().size(), 6u);
        EXPECT_GE(layer->getPath(0).size(), 2u);
        // Levels 2, 4 and 5 have a second path; for the others a usable one would be a failure
        // too.
        EXPECT_EQ(layer->getPath(1).size() >= 2, level == 2 || level == 4 || level == 5);
        // Rows up to a final one, kinds the tables know, more monsters than the level before.
        int total = 0;
        bool final = false;
        for (int w = 0; w < TdefSceneGame::MAX_WAVES && !final; ++w) {
            Row row = ReaderJson::LoadJsonStringFromFile("Info/level" + std::to_string(level) + ".json", std::to_string(w));
            ASSERT_EQ(row.size(), 4u) << w;
            final = entry::toBool(row, 3);
            // Each call appends to the same queue, so the size before it separates this wave's
            // monsters from those of earlier waves.
            const size_t before = layer->getQueue().size();
            layer->CreateMonsterByWaveInfo(w);
            for (size_t i = before; i < layer->getQueue().size(); ++i) EXPECT_LE(layer->getQueue()[i].type, 5);
            total += int(layer->getQueue().size() - before);
        }
        EXPECT_TRUE(final);
        EXPECT_GT(total, previousTotal);
        previousTotal = total;
        // Everything queued spawns and walks.
        framesUntil([&] { return layer->getMonsters().size() >= 2; }, 400);
        frames(60);
        Monster* first = layer->getMonsters().at(0);
        ASSERT_NE(first, nullptr);
        // Beyond target 1 a monster has turned a corner and the path may bring it back near its
        // start, so distance proves nothing and the huge value passes. Otherwise it must be more
        // than 20 units from the spawn point.
        EXPECT_GT(first->GetTargetIndex() > 1 ? 1e9f : first->getPosition().distance(layer->getPath(0).at(0)->toPoint()), 20.0f);
        // Every level gets a new Director. The pool is emptied so that nothing of the old battle
        // lingers, and the new instance needs the test's renderer again. The layer pointer is
        // stale from here until the next start().
        fennel2d::Director::destroyInstance();
        fennel2d::AutoreleasePool::getInstance()->clear();
        fennel2d::Director::getInstance()->setRenderer(&m_renderer);
    }
}

TEST_F(DefenceTest, APlayerWithTowersOnEveryBaseBeatsTheFirstLevel) {
    start();
    // Money is the limit, not the bases: 500 buys five towers at 100 each, and the map has at
    // least six bases.
    for (size_t i = 0; i < layer->getTowerBases().size() && DataManager::money_current >= 100; ++i) {
        tapLayer(layer->getTowerBases().at(i)->getPosition());
        tap(button(layer->getBuildMenu(), 0));
    }
    EXPECT_EQ(layer->getTowers().size(), 5u);
    // Also stops on a loss, so a lost battle fails at once instead of running out all 400 seconds.
    framesUntil([&] { return layer->isWin() || layer->isLose(); }, 60 * 400);
    EXPECT_TRUE(layer->isWin());
    EXPECT_GT(layer->getKillCount(), 20);
}

TEST_F(DefenceTest, ABattleOnDamagedDataRunsToAnEndWithoutCrashing) {
    m_missingExpected = true;
    // Each file is broken in its own way: a map cut off inside a tag, JSON cut off after a comma,
    // a list where an object belongs, and waves with a complete row, a row one entry short and a
    // row that is no list.
    put("Maps/map0.tmx", "<map><objectgroup name=\"path\"><object x=");
    put("Info/monster.json", "{\"big_eye\": \"fast\", ");
    put("Info/tower.json", "[1, 2, 3]");
    put("Info/level0.json", "{\"0\": [\"9\", \"0\", \"5\", \"0\"], \"1\": [\"95\", \"0\", \"3\"], \"2\": {\"a\": 1}}");
    start();
    EXPECT_EQ(layer->getMap(), nullptr);
    EXPECT_TRUE(layer->getTowerBases().empty());
    // With no bases there is nothing to select or build on; both calls must do nothing and charge
    // nothing.
    layer->DetectorVecTowebase(Vec2(100, 100));
    layer->CreateTower(0);
    EXPECT_EQ(DataManager::money_current, 500);
    // The battle can still end because the unreadable wave 2 counts as the final one, and monsters
    // without usable rows never reach the field to hold up the win.
    framesUntil([&] { return layer->isWin(); }, 60 * 30);
    EXPECT_TRUE(layer->isWin());
    EXPECT_TRUE(layer->getMonsters().empty());
    EXPECT_TRUE(m_log.containsSubstring("monster kind 5 has no complete rows"));
    EXPECT_TRUE(m_log.containsSubstring("wave 2 has no row; taken as the final wave"));
}

TEST_F(DefenceTest, AMapWithoutItsRequiredGroupsOrPositionsStillPlays) {
    m_missingExpected = true;
    put("Maps/map0.tmx",
        "<?xml version=\"1.0\"?><map version=\"1.2\" orientation=\"orthogonal\" width=\"4\" height=\"4\" tilewidth=\"40\" "
        "tileheight=\"40\"><objectgroup name=\"path\"><object id=\"1\" x=\"0\" y=\"80\"/><object id=\"2\" name=\"nowhere\"/>"
        "<object id=\"3\" x=\"150\" y=\"80\"/></objectgroup></map>");
    put("Info/level0.json", "{\"0\": [\"915\", \"1\", \"101\", \"1\"]}");
    start();
    EXPECT_TRUE(layer->getTowerBases().empty());
    // An object without a position reads as the map's corner.
    ASSERT_EQ(layer->getPath(0).size(), 3u);
    // Map files count y downwards from the top, the scene upwards from the bottom. The map is 4 *
    // 40 = 160 high, so the default y of 0 becomes 160, while the other objects' 80 stays 80.
    EXPECT_EQ(layer->getPath(0).at(1)->toPoint(), Vec2(0, 160));
    EXPECT_TRUE(m_log.containsSubstring("the map has no object group towerbase"));
    // The wave's second-path monster takes the only path there is.
    framesUntil([&] { return layer->getMonsters().size() == 2; }, 600);
    EXPECT_EQ(layer->getMonsters().size(), 2u);
    EXPECT_TRUE(m_log.containsSubstring("the map has no second path"));
    framesUntil([&] { return layer->isWin() || layer->isLose(); }, 60 * 30);
    EXPECT_TRUE(layer->isWin());
    // No bases means no towers, so both monsters leak and take one point each from 5. The battle
    // is still won, because points remain.
    EXPECT_EQ(DataManager::hp_current, 3);
}

TEST_F(DefenceTest, DamagedRowsOfAKnownMonsterStillSpawnItSafely) {
    m_missingExpected = true;  // the frame pictures past the real ones are looked for
    put("Info/monster_file.json",
        "{\"small_mouse\": [\"x\", \"40\", \"40\", \"2000000000\", \"-5\", \"0\", \"28\", \"Monster/small_mouse0.png\","
        " \"Monster/small_mouse\", \"Monster/hp.png\", \"Monster/hp_frame.png\"]}");
    put("Info/monster.json", "{\"small_mouse\": [105, 0]}");
    start();
    layer->CreateMonster(5, 0);
    ASSERT_EQ(layer->getMonsters().size(), 1u);
    Monster* m = layer->getMonsters().at(0);
    EXPECT_EQ(m->getAnimate()->getAnimation()->getFrames().size(), 4u);  // only the pictures that exist
    EXPECT_TRUE(m_log.containsSubstring("2000000000 frames cut to 100"));
    // The row gives a speed of 105 and 0 hit points; the maximum is raised to 1.
    EXPECT_EQ(m->GetHpMax(), 1);
    frames(10);
    EXPECT_NE(m->getPosition(), layer->getPath(0).at(0)->toPoint());
}
