// Towers and their bullets in a running battle: the numbers they are made
// with, which monster they pick, crits from the one seeded generator, the
// damage and splash that land, and targets that die or leave mid-flight.
#include "TowerSupport.h"

using namespace campaign;
using fennel2d::Vec2;

TEST(TowerRulesTest, AttackValueAndRateFollowLevelAndTech) {
    struct Case {
        int kind, level, force, speed, value;
        float frequency;
    };
    const Case cases[] = {
        {TOWER_ARROW, 1, 0, 0, 130, 1.2f},  {TOWER_ARROW, 4, 0, 0, 325, 3.0f},  {TOWER_ARROW, 2, 1, 0, 214, 1.8f},
        {TOWER_CANNON, 1, 0, 0, 200, 0.6f}, {TOWER_CANNON, 4, 0, 0, 500, 1.2f}, {TOWER_MAGIC, 1, 0, 0, 200, 0.8f},
        {TOWER_MAGIC, 4, 4, 4, 1120, 2.8f}, {TOWER_MAGIC, 3, 2, 1, 720, 1.76f},
        // Tech beyond the table counts as its last step instead of reading past it.
        {TOWER_ARROW, 1, 9, -3, 182, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " L" << c.level << " f" << c.force << " s" << c.speed);
        EXPECT_EQ(towerAttackValue(c.kind, c.level, c.force), c.value);
        EXPECT_NEAR(towerAttackFrequency(c.kind, c.level, c.speed), c.frequency, 1e-5);
    }
    EXPECT_NEAR(towerSearchLimit(160), 177.78f, 0.01f);
    EXPECT_EQ(towerBuildPrice(TOWER_ARROW), 70);
    EXPECT_EQ(towerBuildPrice(TOWER_CANNON), 100);
    EXPECT_EQ(towerBuildPrice(TOWER_MAGIC), 100);
}

TEST_F(TowerTest, EachLevelIsMadeWithItsTableRowAndTheSlotsTech) {
    playSlotWithMaxLevel(3);
    player()->setTechLevel(TOWER_CANNON, "213");
    startBattle(1);
    struct Case {
        BaseTower* tower;
        Tower kind;
        int level, scope, next, update, sell, crit;
        const char* sound;
    };
    const Case cases[] = {
        {ArrowTowerLv1::create(), TOWER_ARROW, 1, 160, 200, 100, 50, 20, "wav/Archer_Ready.wav"},
        {ArrowTowerLv4::create(), TOWER_ARROW, 4, 280, 0, 0, 360, 80, "wav/Archer_Ready.wav"},
        {CannonTowerLv2::create(), TOWER_CANNON, 2, 180, 210, 250, 210, 20, "wav/ac_Ready.wav"},
        {CannonTowerLv3::create(), TOWER_CANNON, 3, 210, 210, 350, 380, 30, "wav/ac_Ready.wav"},
        {MagicTowerLv1::create(), TOWER_MAGIC, 1, 140, 180, 160, 70, 20, "wav/Mage_Ready.wav"},
        {MagicTowerLv4::create(), TOWER_MAGIC, 4, 320, 0, 0, 400, 60, "wav/Mage_Ready.wav"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.tower, nullptr);
        SCOPED_TRACE(testing::Message() << c.kind << " level " << c.level);
        EXPECT_EQ(c.tower->getTowerType(), c.kind);
        EXPECT_EQ(c.tower->getTowerLevel(), c.level);
        EXPECT_EQ(c.tower->getAttackScope(), c.scope);
        EXPECT_EQ(c.tower->getNextAttackScope(), c.next);
        EXPECT_EQ(c.tower->getUpdateMoney(), c.update);
        EXPECT_EQ(c.tower->getSellMoney(), c.sell);
        EXPECT_EQ(c.tower->getCrit(), c.crit);
        EXPECT_EQ(c.tower->getMaxLevel(), 3);
        const int force = player()->getTechLevel(c.kind, TECH_FORCE), speed = player()->getTechLevel(c.kind, TECH_SPEED);
        EXPECT_EQ(c.tower->getAtkValue(), towerAttackValue(c.kind, c.level, force));
        EXPECT_FLOAT_EQ(c.tower->getAttackFrequency(), towerAttackFrequency(c.kind, c.level, speed));
        EXPECT_GE(played(c.sound), 1u);
    }
    // The cannon's force 2 and speed 1 reached the level-2 tower.
    EXPECT_EQ(cases[2].tower->getAtkValue(), 360);
    EXPECT_FLOAT_EQ(cases[2].tower->getAttackFrequency(), float(1.1 * (4 * 0.6) / 3));
}

TEST_F(TowerTest, PicksTheNearestLivingMonsterInReach) {
    startBattle(1);
    BuildBlock* p = place(0);
    BaseTower* tower = build(p, ICON_ARROW);
    ASSERT_NE(tower, nullptr);
    // Whole-unit places and a scope of 180 (a reach of exactly 200) make the
    // distances exact.
    p->setPosition(400, 300);
    tower->setAttackScope(180);
    const Vec2 at = p->getPosition();
    ASSERT_EQ(towerSearchLimit(180), 200.0f);
    EXPECT_EQ(tower->getTarget(), nullptr);

    BaseMonster* edge = standingMonster(MonsterKind::Thug, at + Vec2(120, 160));
    tower->findEnemy();
    EXPECT_EQ(tower->getTarget(), nullptr) << "exactly at the limit is out of reach";

    BaseMonster* first = standingMonster(MonsterKind::Thug, at + Vec2(0, 100));
    BaseMonster* tie = standingMonster(MonsterKind::Thug, at + Vec2(100, 0));
    tower->findEnemy();
    EXPECT_EQ(tower->getTarget(), first) << "a tie keeps the earlier monster of the list";

    BaseMonster* nearer = standingMonster(MonsterKind::Robber, at + Vec2(-60, 0));
    tower->findEnemy();
    EXPECT_EQ(tower->getTarget(), nearer);

    // Dead monsters are passed over; with nothing left in reach the target goes.
    for (BaseMonster* m : {nearer, first, tie}) m->getHurt(m->getCurHp());
    tower->findEnemy();
    EXPECT_EQ(tower->getTarget(), nullptr);
    EXPECT_NE(edge->getCurHp(), 0);
}

TEST_F(TowerTest, CritsFollowTheSeededGeneratorShotByShot) {
    startBattle(1);
    BuildBlock* p = place(0);
    BaseTower* tower = build(p, ICON_ARROW);
    ASSERT_NE(tower, nullptr);
    BaseMonster* target = standingMonster(MonsterKind::Thug, p->getPosition() + Vec2(50, 0));
    target->setMaxHp(100000000);
    target->setCurHp(100000000);

    seedTowerRandom(2024);
    std::mt19937 expected(2024);
    int shots = 0, crits = 0;
    // Twenty shots at 1.2 per second: several leave within the same
    // wall-clock second, yet each draws a fresh number.
    for (int frame = 0; shots < 20 && frame < 2000; ++frame) {
        const size_t before = played("wav/Sound_ArrowHit2.wav");
        frames(1);
        if (played("wav/Sound_ArrowHit2.wav") > before) {
            BaseBullet* shot = bulletsOn(p).back();
            const bool crit = expected() % 101 <= uint32_t(tower->getCrit());
            EXPECT_EQ(shot->getIfCrit(), crit) << "shot " << shots;
            EXPECT_EQ(shot->getMaxForce(), crit ? 2 * tower->getAtkValue() : tower->getAtkValue());
            EXPECT_EQ(shot->getAttackTarget(), target);
            crits += crit;
            ++shots;
        }
    }
    EXPECT_EQ(shots, 20);
    EXPECT_GT(crits, 0);
    EXPECT_LT(crits, 20);
}

TEST_F(TowerTest, ArrowsHurtByForceLessArmourWhereverTheTargetWent) {
    startBattle(1);
    BuildBlock* p = place(0);
    BaseTower* tower = build(p, ICON_ARROW);
    ASSERT_NE(tower, nullptr);
    seedTowerRandom(1);
    BaseMonster* target = standingMonster(MonsterKind::Robber, p->getPosition() + Vec2(0, 80));
    const int hp = target->getCurHp();
    framesUntil([&] { return !bulletsOn(p).empty(); }, 120);
    ASSERT_EQ(bulletsOn(p).size(), 1u);
    BaseBullet* shot = bulletsOn(p).front();
    const int force = shot->getIfCrit() ? 2 * tower->getAtkValue() : tower->getAtkValue();
    // The target steps away mid-flight: the damage still finds it.
    target->setPosition(target->getPosition() + Vec2(300, 0));
    tower->unscheduleAllCallbacks();
    framesUntil([&] { return target->getCurHp() != hp; }, 60);
    EXPECT_EQ(target->getCurHp(), hp - (force - target->getArmor()));
    // The hit picture fades for a second, then the bullet is gone.
    frames(30);
    EXPECT_EQ(bulletsOn(p).size(), 1u);
    frames(40);
    EXPECT_TRUE(bulletsOn(p).empty());
}

TEST_F(TowerTest, CannonSplashReachesSeventyAndHitsTheTargetTwice) {
    startBattle(1);
    BuildBlock* p = place(0);
    player()->money = 1000;
    BaseTower* tower = build(p, ICON_CANNON);
    ASSERT_NE(tower, nullptr);
    seedTowerRandom(3);
    const Vec2 at = p->getPosition() + Vec2(0, 60);
    BaseMonster* target = standingMonster(MonsterKind::DesertExecutioner, at);
    BaseMonster* near = standingMonster(MonsterKind::Thug, at + Vec2(0, 70));
    BaseMonster* far = standingMonster(MonsterKind::Thug, at + Vec2(71, 0));
    // Only the target is in the tower's choice: it is the nearest.
    framesUntil([&] { return !bulletsOn(p).empty(); }, 300);
    ASSERT_EQ(bulletsOn(p).size(), 1u);
    BaseBullet* shell = bulletsOn(p).front();
    EXPECT_EQ(shell->getAttackTarget(), target);
    EXPECT_EQ(shell->getBulletType(), BULLET_SPLASH);
    tower->unscheduleAllCallbacks();
    const int hurt = shell->getMaxForce() - target->getArmor();
    const int targetHp = target->getCurHp(), nearHp = near->getCurHp(), farHp = far->getCurHp();
    frames(40);
    EXPECT_EQ(target->getCurHp(), targetHp - 2 * hurt);
    // The splash takes the target's armour for everyone it hurts.
    EXPECT_EQ(near->getCurHp(), nearHp - hurt);
    EXPECT_EQ(far->getCurHp(), farHp);
    EXPECT_GE(played("wav/Sound_Bomb1.wav"), 1u);
}

TEST_F(TowerTest, ATargetThatDiesOrLeavesBeforeTheHitTakesNothing) {
    startBattle(1);
    BuildBlock* p = place(0);
    player()->money = 1000;
    BaseTower* arrow = build(p, ICON_ARROW);
    BuildBlock* q = place(3);
    BaseTower* cannon = build(q, ICON_CANNON);
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(cannon, nullptr);
    BaseMonster* a = standingMonster(MonsterKind::Thug, p->getPosition() + Vec2(30, 30));
    BaseMonster* b = standingMonster(MonsterKind::Thug, q->getPosition() + Vec2(30, 30));
    framesUntil([&] { return !bulletsOn(p).empty() && !bulletsOn(q).empty(); }, 400);
    ASSERT_FALSE(bulletsOn(p).empty());
    ASSERT_FALSE(bulletsOn(q).empty());
    arrow->unscheduleAllCallbacks();
    cannon->unscheduleAllCallbacks();
    // One dies before its arrow lands; the other is taken off the map and
    // dropped from every list, so only the bullet still holds it.
    a->getHurt(a->getCurHp());
    b->retain();
    b->removeFromParentAndCleanup(true);
    stage->monsterList.erase(std::find(stage->monsterList.begin(), stage->monsterList.end(), b));
    const int left = int(b->getReferenceCount());
    b->release();
    EXPECT_GE(left, 2) << "the shell keeps its target alive";
    frames(120);
    EXPECT_EQ(a->getCurHp(), 0);
    EXPECT_TRUE(bulletsOn(p).empty());
    EXPECT_TRUE(bulletsOn(q).empty());
}

TEST_F(TowerTest, AWholeBattleUnderFireEndsOnceWithEveryMonsterDeadOrGone) {
    // Stage 3 with a tower of every kind on each of its ten places: kills in
    // flight, splashes on dying monsters and the boss, all through to the end.
    startBattle(3);
    BaseTower* (*const makers[3])() = {
        [] { return static_cast<BaseTower*>(CannonTowerLv4::create()); },
        [] { return static_cast<BaseTower*>(MagicTowerLv4::create()); },
        [] { return static_cast<BaseTower*>(ArrowTowerLv4::create()); },
    };
    for (size_t i = 0; i < stage->buildPlaces().size(); ++i) {
        BuildBlock* p = place(i);
        BaseTower* tower = makers[i % 3]();
        ASSERT_NE(tower, nullptr);
        tower->setSpriteLocation(p);
        p->addChild(tower);
        p->built = true;
    }
    player()->lives = 1000;
    framesUntil(
        [&] {
            callWaveIfShown();
            return game->timesEnded() > 0;
        },
        400 * 60);
    EXPECT_EQ(game->timesEnded(), 1);
    EXPECT_EQ(player()->wave, 5);
    int killed = 0;
    for (const MonsterHandle& m : stage->monsterList) {
        EXPECT_FALSE(m->alive);
        killed += m->getCurHp() == 0;
    }
    EXPECT_EQ(stage->monsterList.size(), 5u + 10u + 15u + 15u + 15u);
    EXPECT_GT(killed, 30) << "the towers did the killing";
}

TEST_F(TowerTest, AMonsterThatWalkedOffTheMapIsNeitherShotNorHurtNorPaysAgain) {
    startBattle(1);
    const Path& path = *stage->paths().front();
    ASSERT_GE(path.size(), 2u);
    const Vec2 end = path.back();
    // The build place nearest to where stage 1's path leaves the map lies in
    // an arrow tower's reach.
    BuildBlock* p = place(0);
    for (size_t i = 1; i < stage->buildPlaces().size(); ++i)
        if (place(i)->getPosition().distance(end) < p->getPosition().distance(end)) p = place(i);
    ASSERT_LT(p->getPosition().distance(end), towerSearchLimit(200));
    auto walker = [&] {
        BaseMonster* m = createMonsterOfKind(MonsterKind::Thug, {path[path.size() - 2], end});
        EXPECT_NE(m, nullptr);
        if (!m) return m;
        stage->scrollView->addChild(m, Z_MONSTER);
        stage->monsterList.push_back(m);
        return m;
    };
    auto putTower = [&](BaseTower* tower) {
        EXPECT_NE(tower, nullptr);
        if (!tower) return tower;
        tower->setSpriteLocation(p);
        p->addChild(tower);
        p->built = true;
        return tower;
    };
    auto shots = [&] { return played("wav/Sound_ArrowHit2.wav") + played("wav/Sound_Bomb1.wav"); };

    // Walked off with no tower near: a life lost, its HP kept.
    BaseMonster* left = walker();
    ASSERT_NE(left, nullptr);
    framesUntil([&] { return !left->alive; }, 60 * 60);
    ASSERT_FALSE(left->alive);
    EXPECT_EQ(player()->lives, 9);
    EXPECT_EQ(left->getCurHp(), 1000);
    const int money = player()->money, income = player()->income;

    // A tower that reaches the spot finds nothing to shoot at.
    BaseTower* arrow = putTower(ArrowTowerLv2::create());
    ASSERT_NE(arrow, nullptr);
    const size_t before = shots();
    seconds(10);
    EXPECT_EQ(shots(), before);
    EXPECT_EQ(arrow->getTarget(), nullptr);
    EXPECT_EQ(left->getCurHp(), 1000);

    // An arrow already flying when its target walks off lands on nothing: a
    // blow that would kill it neither hurts nor pays.
    BaseMonster* flees = walker();
    ASSERT_NE(flees, nullptr);
    framesUntil([&] { return !bulletsOn(p).empty(); }, 60 * 60);
    ASSERT_EQ(bulletsOn(p).size(), 1u);
    BaseBullet* arrowInFlight = bulletsOn(p).front();
    ASSERT_EQ(arrowInFlight->getAttackTarget(), flees);
    arrow->unscheduleAllCallbacks();
    arrowInFlight->pause();
    flees->setCurHp(1);
    framesUntil([&] { return !flees->alive; }, 60 * 60);
    ASSERT_FALSE(flees->alive);
    EXPECT_EQ(player()->lives, 8);
    arrowInFlight->resume();
    seconds(2);
    EXPECT_TRUE(bulletsOn(p).empty());
    EXPECT_EQ(flees->getCurHp(), 1);

    // A shell bursting where both left the map hurts only the monster still on it.
    arrow->towerRemove();
    BaseTower* cannon = putTower(CannonTowerLv4::create());
    ASSERT_NE(cannon, nullptr);
    BaseMonster* there = standingMonster(MonsterKind::DesertExecutioner, end);
    ASSERT_NE(there, nullptr);
    const int hp = there->getCurHp();
    framesUntil([&] { return there->getCurHp() < hp; }, 10 * 60);
    EXPECT_LT(there->getCurHp(), hp);
    EXPECT_EQ(left->getCurHp(), 1000);
    EXPECT_EQ(flees->getCurHp(), 1);
    EXPECT_EQ(player()->money, money);
    EXPECT_EQ(player()->income, income);
}
