// Monsters on their own: walking a path at their speed, turning, the HP bar,
// the kill and its reward, the death animation, the end of the path and the
// boss's laugh.
#include "BattleSupport.h"

#include "draw/ProgressTimer.h"
#include "games/campaign/BossMonster.h"
#include "games/campaign/MonsterKinds.h"

using namespace campaign;
using fennel2d::Vec2;

class MonsterTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // A bare scene stands in for the battle map, so nothing walks on it but what a test adds.
        m_map = fennel2d::Scene::create();
        fennel2d::Director::getInstance()->runWithScene(m_map);
        frames(1);
        player()->start();
    }
    // A monster of `kind` put on the map at once.
    BaseMonster* onMap(MonsterKind kind, Path path) {
        // The path is moved into the monster and cannot be used here afterwards.
        BaseMonster* m = createMonsterOfKind(kind, std::move(path));
        EXPECT_NE(m, nullptr);
        // Being added is what sets the monster walking; until then it stays at the path's first
        // point.
        if (m) m_map->addChild(m);
        return m;
    }
    fennel2d::Scene* m_map = nullptr;
};

TEST_F(MonsterTest, EveryKindHasItsNumbersAndFrames) {
    struct Row {
        MonsterKind kind;
        int hp, armor, speed, money;
    };
    const Row rows[] = {
        {MonsterKind::Thug, 1000, 20, 50, 15},         {MonsterKind::Robber, 2000, 50, 50, 20},
        {MonsterKind::Shield, 1500, 50, 50, 30},       {MonsterKind::Wasp, 2000, 30, 50, 25},
        {MonsterKind::Hunter, 1000, 50, 100, 30},      {MonsterKind::Priest, 2000, 100, 40, 40},
        {MonsterKind::Monkey, 2000, 100, 30, 40},      {MonsterKind::WingRider, 2000, 50, 80, 40},
        {MonsterKind::DesertExecutioner, 3000, 100, 40, 40}, {MonsterKind::Boss, 5000, 200, 30, 100},
    };
    // `frames` holds a first and a last number for each animation, both included: the third one
    // runs from frames[4] to frames[5].
    auto* cache = fennel2d::SpriteFrameCache::getInstance();
    for (const Row& r : rows) {
        // These monsters are never added to a scene, so the values read are those they were made
        // with.
        BaseMonster* m = createMonsterOfKind(r.kind, {Vec2(0, 0), Vec2(10, 0)});
        ASSERT_NE(m, nullptr);
        SCOPED_TRACE(m->sheetName);
        EXPECT_EQ(m->getMaxHp(), r.hp);
        EXPECT_EQ(m->getCurHp(), r.hp);
        EXPECT_EQ(m->getArmor(), r.armor);
        EXPECT_EQ(m->getSpeed(), r.speed);
        EXPECT_EQ(m->getMoney(), r.money);
        EXPECT_TRUE(m->alive);
        // Every frame of the four animations comes with the generated sheets.
        for (int pair = 0; pair < 4; ++pair)
            for (int n = m->frames[2 * pair]; n <= m->frames[2 * pair + 1]; ++n)
                EXPECT_TRUE(cache->hasSpriteFrame(BaseMonster::frameName(m->sheetName, n))) << n;
    }
    // The count used as a kind names no monster, and the answer is null.
    EXPECT_EQ(createMonsterOfKind(static_cast<MonsterKind>(MONSTER_KIND_COUNT), {Vec2(0, 0)}), nullptr);
    // The number is padded to four digits.
    EXPECT_EQ(BaseMonster::frameName("desertThug", 7), "desertThug_0007.png");
}

TEST_F(MonsterTest, AThugWalksAHundredUnitsInTwoSecondsAndTurnsWithThePath) {
    // At speed 50 the corners are reached after 2 and 4 seconds. The diagonal is about 141 units
    // long and lasts until about 6.8 seconds.
    BaseMonster* m = onMap(MonsterKind::Thug, {Vec2(0, 0), Vec2(100, 0), Vec2(100, 100), Vec2(0, 200), Vec2(0, 300)});
    // The state is right before any time has passed.
    EXPECT_EQ(m->getState(), STATE_RIGHT);
    seconds(1.0f);
    EXPECT_NEAR(m->getPositionX(), 50, 2);
    seconds(1.0f);
    EXPECT_NEAR(m->getPositionX(), 100, 1);
    // 2.1 seconds in, just past the first corner.
    seconds(0.1f);
    EXPECT_EQ(m->getState(), STATE_UP);
    // The diagonal keeps the state of the segment before it.
    seconds(2.0f);
    // 4.1 seconds in, on the diagonal, which leads up and to the left and yet does not turn the
    // monster left.
    EXPECT_EQ(m->getState(), STATE_UP);
    seconds(0.3f);  // the walk animation restarts each 0.5 s: up frames while going up
    auto* walk = m->body->getActionByTag(BaseMonster::TAG_UP);
    EXPECT_NE(walk, nullptr);
    EXPECT_FALSE(m->body->isFlippedX());
}

TEST_F(MonsterTest, WalkingLeftMirrorsTheSideFrames) {
    // 300 units at speed 100 take 3 seconds, so the monster is still walking when it is checked.
    BaseMonster* m = onMap(MonsterKind::Hunter, {Vec2(300, 0), Vec2(0, 0)});
    EXPECT_EQ(m->getState(), STATE_LEFT);
    seconds(0.6f);
    // The walk runs under the side tag, and only the mirroring below shows that it goes left.
    EXPECT_NE(m->body->getActionByTag(BaseMonster::TAG_SIDE), nullptr);
    EXPECT_TRUE(m->body->isFlippedX());
}

TEST_F(MonsterTest, AKillPaysOnceAndTheMonsterStaysAliveUntilItsDeathAnimationEnds) {
    BaseMonster* m = onMap(MonsterKind::Thug, {Vec2(0, 0), Vec2(1000, 0)});
    // The monster leaves the map when its death animation ends; this reference keeps it readable
    // until the release at the end.
    m->retain();
    seconds(0.5f);
    // Negative damage is ignored and heals nothing.
    m->getHurt(-50);
    EXPECT_EQ(m->getCurHp(), 1000);
    // The thug's armor of 20 takes nothing off: getHurt() subtracts the full 400, and 600 of 1000
    // leaves the bar at 60.
    m->getHurt(400);
    EXPECT_EQ(m->getCurHp(), 600);
    EXPECT_FLOAT_EQ(m->hpBar->getPercentage(), 60.0f);
    // Noted before the deadly blow, so the thug's reward of 15 can be told from what was there.
    const int money = player()->money, income = player()->income;
    m->getHurt(600);  // exactly the HP left
    EXPECT_EQ(m->getCurHp(), 0);
    EXPECT_EQ(m->getState(), STATE_DEAD);
    EXPECT_FLOAT_EQ(m->hpBar->getPercentage(), 0.0f);
    EXPECT_EQ(player()->money, money + 15);
    EXPECT_EQ(player()->income, income + 15);
    m->getHurt(100);  // a second blow on the dead finds nothing to pay for
    EXPECT_EQ(player()->money, money + 15);
    EXPECT_EQ(played("wav/inapp_cash.wav"), 1u);
    const Vec2 at = m->getPosition();
    // The death animation ends between 1.7 and 1.9 seconds after the kill. Until then the monster
    // counts as alive, though its state is dead and it no longer moves.
    seconds(1.7f);
    EXPECT_TRUE(m->alive);
    EXPECT_EQ(m->getPosition(), at);
    seconds(0.2f);
    EXPECT_FALSE(m->alive);
    EXPECT_FALSE(m->isOnMap());
    EXPECT_FALSE(m->isVisible());
    m->release();
}

TEST_F(MonsterTest, TheEndOfThePathTakesALifeOnlyWhileLivesRemain) {
    struct Case {
        int lives;
        bool killedOnLastSegment;
        int livesAfter;
        size_t sounds;
    };
    // A normal arrival, an arrival with no lives left, which must not go below 0, and a kill
    // shortly before the end, which costs no life.
    for (const Case& c : {Case{10, false, 9, 1}, Case{0, false, 0, 0}, Case{10, true, 10, 0}}) {
        // Sounds are counted for each case on its own.
        m_audio->clearCalls();
        player()->lives = c.lives;
        BaseMonster* m = onMap(MonsterKind::Hunter, {Vec2(0, 0), Vec2(100, 0), Vec2(100, -30)});
        m->retain();
        // At speed 100 the first segment takes 1 second and the last 0.3, so after 1.2 seconds the
        // hunter is 10 units from the end.
        seconds(1.2f);
        if (c.killedOnLastSegment) m->getHurt(m->getCurHp());
        seconds(3.5f);  // the death animation of 33 frames at 0.1 s included
        EXPECT_EQ(player()->lives, c.livesAfter);
        EXPECT_EQ(played("wav/Sound_LooseLife.wav"), c.sounds);
        EXPECT_FALSE(m->alive);
        EXPECT_FALSE(m->isOnMap());
        if (!c.killedOnLastSegment) {
            EXPECT_EQ(m->getCurHp(), 1000);  // it keeps its HP
        }
        m->release();
    }
}

TEST_F(MonsterTest, AMonsterWaitsOffTheMapUntilItIsAdded) {
    BaseMonster* m = createMonsterOfKind(MonsterKind::Thug, {Vec2(5, 7), Vec2(105, 7)});
    ASSERT_NE(m, nullptr);
    // No parent holds the monster yet, so the test keeps it alive through the wait.
    m->retain();
    seconds(3);
    EXPECT_EQ(m->getPosition(), Vec2(5, 7));
    m_map->addChild(m);
    // One second at speed 50 leads from x 5 to x 55; the 3 seconds spent off the map add nothing.
    seconds(1);
    EXPECT_NEAR(m->getPositionX(), 55, 2);
    m->removeFromParent();
    m->release();
}

TEST_F(MonsterTest, TheBossLaughsWhileAbove200HpAndHasTheLargerBar) {
    // 2000 units at speed 30 last over a minute, so the boss is on its way throughout.
    BaseMonster* boss = onMap(MonsterKind::Boss, {Vec2(0, 0), Vec2(2000, 0)});
    ASSERT_NE(dynamic_cast<BossMonster*>(boss), nullptr);
    EXPECT_FLOAT_EQ(boss->hpBar->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(boss->hpBar->getScaleY(), 0.8f);
    EXPECT_FLOAT_EQ(boss->hpBackground->getScaleY(), 0.76f);
    // 201 is the lowest HP at which the boss still laughs. It is set directly, so no blow or
    // reward is involved.
    boss->setCurHp(201);
    seconds(3.05f);
    EXPECT_EQ(played("wav/boss_efreeti_evillaugh.wav"), 1u);
    // At exactly 200 it falls silent: the count stays at 1 through six more seconds.
    boss->setCurHp(200);
    seconds(6.0f);
    EXPECT_EQ(played("wav/boss_efreeti_evillaugh.wav"), 1u);
}

TEST_F(MonsterTest, ABulletsHandleKeepsAGoneMonsterValid) {
    // Declared outside the block, so that it is the handle, not the plain pointer, that outlives
    // the monster's time on the map.
    MonsterHandle held;
    {
        BaseMonster* m = onMap(MonsterKind::Wasp, {Vec2(0, 0), Vec2(10, 0)});
        held = m;
        // Killed at once, before it can walk its 10 units and reach the end of the path.
        m->getHurt(m->getCurHp());
    }
    seconds(3);  // death animation over: off the map, its parent's reference gone
    frames(2);   // pool drained
    // With the map's reference gone, the handle's own is what keeps the object there to be asked.
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->alive);
    EXPECT_FALSE(held->isOnMap());
    EXPECT_EQ(held->getCurHp(), 0);
    held->getHurt(10);  // safe, and pays nothing more
    EXPECT_EQ(played("wav/inapp_cash.wav"), 1u);
}
