// Map entities: cells, hit boxes, walking, freezing, damage, ammunition and towers.
#include "DefenceSupport.h"

#include <cmath>
#include <limits>

#include "games/defence/Ammo.h"
#include "games/defence/Monster.h"
#include "games/defence/Tower.h"

using namespace defence;
using fennel2d::Size;
using fennel2d::Value;
using fennel2d::Vec2;

namespace {

// The pairs are whole cells, not points: {1, 0} stands for the point (40, 0).
RefList<Pos> path(std::initializer_list<std::pair<int, int>> cells) {
    RefList<Pos> p;
    for (auto c : cells) p.pushBack(Pos::create(c.first, c.second));
    return p;
}

Row intRow(std::initializer_list<int> values) {
    Row r;
    for (int v : values) r.emplace_back(v);
    return r;
}

}  // namespace

TEST(DefencePos, PointsTruncateTowardsZeroIntoCells) {
    struct Case {
        float x, y;
        int cx, cy;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Division by 40 drops the fraction: 79.9 gives 1, and -10 gives 0 where rounding down would
    // give -1. Values too large for an int are first held to one million, hence 25000, and NaN and
    // infinity become 0, since converting any of them directly is undefined.
    const Case cases[] = {{79.9f, 40.0f, 1, 1}, {-10.0f, 5.0f, 0, 0}, {-50.0f, 80.0f, -1, 2},
                          {1e30f, -1e30f, 25000, -25000}, {nan, std::numeric_limits<float>::infinity(), 0, 0}};
    for (const Case& c : cases) {
        Pos* p = Pos::create(c.x, c.y);
        EXPECT_EQ(p->posx, c.cx) << c.x;
        EXPECT_EQ(p->posy, c.cy) << c.y;
    }
    // This test runs without the fixture, so it empties the pool of created cells itself.
    fennel2d::AutoreleasePool::getInstance()->clear();
}

TEST_F(DefenceTest, HitBoxesAreOpenAndFollowTheFatherOffset) {
    Entity* e = Entity::create(Pos::create(2, 2));  // (80, 80)
    e->BindSprite("Maps/fungus_fat0.png");
    e->SetSpriteSize(Size(40, 40));
    // The box is centred on the entity and 40 wide, so it spans 60 to 100 on both axes, with the
    // edges themselves outside.
    EXPECT_TRUE(e->IsContains(Vec2(99.9f, 80)));
    EXPECT_FALSE(e->IsContains(Vec2(100, 80)));  // on the edge
    EXPECT_FALSE(e->IsContains(Vec2(80, 60)));
    // The offset moves the box, not the entity: its centre is now (80, 180), so y runs from 160 to
    // 200. That leaves 80 outside and puts 170 inside.
    e->SetPosFather(Vec2(0, 100));
    EXPECT_FALSE(e->IsContains(Vec2(80, 80)));
    EXPECT_TRUE(e->IsContains(Vec2(80, 170)));
    // An entity whose picture is absent has no box; an unbound animation is only logged.
    Entity* bare = Entity::create(nullptr);
    EXPECT_FALSE(bare->IsContains(Vec2::ZERO));
    // Emptied first, so that the message can only come from the call below.
    m_log.clear();
    bare->SetAnimationPlay(true, false);
    EXPECT_TRUE(m_log.contains("not bind animation yet!"));
    m_log.clear();
}

TEST_F(DefenceTest, MonstersWalkWaypointByWaypointAndArriveOnce) {
    // A walk needs a start and at least one target, so a path of fewer than two cells gives no
    // monster.
    EXPECT_EQ(Monster::createByPath(path({{1, 1}})), nullptr);
    EXPECT_EQ(Monster::createByPath(RefList<Pos>()), nullptr);

    Monster* m = Monster::createByPath(path({{0, 0}, {1, 0}, {1, 1}}));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getPosition(), Vec2(0, 0));
    m->SetSpeed(100);
    m->moveByPath(0.1f);
    EXPECT_NEAR(m->getPosition().x, 10.0f, 1e-4);
    // 5.01 units away it still walks; at 5.0 it counts as there and turns, without moving.
    m->setPosition(Vec2(40 - 5.01f, 0));
    m->moveByPath(0.001f);
    EXPECT_EQ(m->GetTargetIndex(), 1);
    m->setPosition(Vec2(35, 0));
    // Half a second at speed 100 would cover 50 units, but the step that notices the arrival only
    // switches to the next waypoint.
    m->moveByPath(0.5f);
    EXPECT_EQ(m->GetTargetIndex(), 2);
    EXPECT_EQ(m->getPosition(), Vec2(35, 0));
    m->setPosition(Vec2(40, 40));
    m->moveByPath(0.1f);
    // Reaching the last waypoint also deactivates the monster, and later steps leave it where it
    // is.
    EXPECT_TRUE(m->IsDestination());
    EXPECT_FALSE(m->GetActive());
    m->moveByPath(0.1f);
    EXPECT_EQ(m->getPosition(), Vec2(40, 40));
}

TEST_F(DefenceTest, FrozenMonstersWalkAtHalfTheirWholeSpeedUntilTheFreezeEnds) {
    Monster* m = Monster::createByPath(path({{0, 0}, {20, 0}}));
    // Odd on purpose: the half is taken in whole numbers, 15 / 2 = 7, so four steps of 0.125 s
    // cover 3.5 units, not 3.75. Steps of 0.125 are exact in binary, which lets the test hit the
    // end of the freeze to the step.
    m->SetSpeed(15);
    m->SetFrozen(1.0f);
    for (int i = 0; i < 4; ++i) m->moveByPath(0.125f);
    EXPECT_NEAR(m->getPosition().x, 3.5f, 1e-4);  // 7 units a second
    m->SetFrozen(1.0f);  // a second hit restarts the second
    // Eight steps add up to exactly one second, and the freeze ends only once its time is
    // exceeded. Had the second hit not reset the half second already gathered, it would be over by
    // now.
    for (int i = 0; i < 8; ++i) m->moveByPath(0.125f);
    EXPECT_TRUE(m->IsFrozen());
    float x = m->getPosition().x;
    m->moveByPath(0.125f);  // the freeze ends in this step, still at half speed
    EXPECT_FALSE(m->IsFrozen());
    EXPECT_NEAR(m->getPosition().x - x, 0.875f, 1e-4);
    x = m->getPosition().x;
    m->moveByPath(0.125f);
    EXPECT_NEAR(m->getPosition().x - x, 1.875f, 1e-4);
}

TEST_F(DefenceTest, DamageShrinksTheFillFromTheRightAndKillsAtZero) {
    Monster* m = Monster::createByPath(path({{0, 0}, {5, 0}}));
    // The bar is bound before the row is read, because the row's hit points then set its width.
    m->BindHp("Monster/hp.png", "Monster/hp_frame.png", Vec2(0, 40));
    m->SetValuesByInfo(intRow({60, 100}));
    EXPECT_EQ(m->GetSpeed(), 60);
    EXPECT_EQ(m->GetHpSprite()->getContentSize().width, 100);
    EXPECT_FLOAT_EQ(m->GetHpFrameSprite()->getScaleX(), 100.0f / 80.0f);
    m->TakeDamage(30);
    EXPECT_EQ(m->GetHp(), 70);
    EXPECT_FLOAT_EQ(m->GetHpSprite()->getScaleX(), 0.7f);
    // The bar scales about its centre, so it is moved left by half of what it lost: (100 - 70) / 2
    // = 15. The left edge stays at -50 and the fill seems to drain from the right.
    EXPECT_EQ(m->GetHpSprite()->getPosition(), Vec2(-15, 40));
    EXPECT_TRUE(m->GetActive());
    m->TakeDamage(200);
    EXPECT_EQ(m->GetHp(), 0);
    EXPECT_FALSE(m->GetActive());
    m->TakeDamage(std::numeric_limits<int>::min());  // damaged data may not overflow
    EXPECT_GE(m->GetHp(), 0);
    // A row without hit points still gives a bar with a defined scale.
    Monster* weak = Monster::createByPath(path({{0, 0}, {5, 0}}));
    weak->BindHp("Monster/hp.png", "Monster/hp_frame.png", Vec2(0, 40));
    weak->SetValuesByInfo(Row());
    // At least 1, so that the share of hit points left never divides by zero.
    EXPECT_EQ(weak->GetHpMax(), 1);
    weak->TakeDamage(1);
    EXPECT_FALSE(weak->GetActive());
}

TEST_F(DefenceTest, AmmunitionExpiresByItsLimitOrFifteenSeconds) {
    struct Case {
        int limit;
        float expires;
    };
    // A limit of 20 is cut to 15 seconds, 3 is kept, and 0 expires in the first step.
    for (Case c : {Case{20, 15.0f}, Case{3, 3.0f}, Case{0, 0.0f}}) {
        Ammo* a = Ammo::create(Vec2(0, 0));
        a->SetValuesByInfo(intRow({0, 10, 100, 0, c.limit, 0, 0}));
        a->SetDir(Vec2(0, 3));
        float t = 0;
        // The bound on t ends the loop even if the ammunition never expires.
        while (a->GetActive() && t < 30) {
            a->updateAmmo(0.25f);
            t += 0.25f;
        }
        // The time has to exceed the limit: with 3, the twelfth step reaches 3.0 and is still
        // active, and the thirteenth, at 3.25, ends it. That last step moves the shot too, as the
        // position check shows.
        EXPECT_FLOAT_EQ(t, c.expires + 0.25f) << c.limit;
        EXPECT_NEAR(a->getPosition().y, 100 * t, 1e-2);  // the direction is normalised
    }
}

TEST_F(DefenceTest, NormalAmmunitionIsUsedUpWhileDelayAmmunitionWeakensByChance) {
    Ammo* normal = Ammo::create(Vec2::ZERO);
    normal->SetValuesByInfo(intRow({0, 25, 100, 0, 3, 0, 0}));
    EXPECT_TRUE(normal->coled());
    // The first contact uses the shot up, so one that touches two monsters hurts only the first to
    // ask.
    EXPECT_FALSE(normal->coled());
    EXPECT_EQ(normal->GetDamage(), 25);

    double draw = 0.5;
    // The lambda reads the local variable by reference, so each new value of draw steers the calls
    // after it. TearDown removes the source again.
    setUniformSource([&draw]() { return draw; });
    Ammo* delay = Ammo::create(Vec2::ZERO);
    delay->SetValuesByInfo(intRow({1, 3, 100, 1, 3, 0, 0}));
    EXPECT_TRUE(delay->coled());
    EXPECT_TRUE(delay->coled());
    EXPECT_EQ(delay->GetDamage(), 0);
    draw = 0.01;  // below 1/60
    // A successful draw weakens the shot before it answers: 3 becomes 2, then 1, and it stays at
    // 1.
    EXPECT_EQ(delay->GetDamage(), 2);
    EXPECT_EQ(delay->GetDamage(), 1);
    EXPECT_EQ(delay->GetDamage(), 1);
    // Exactly 1/60 is already a miss; the draw must lie below it.
    draw = 1.0 / 60.0;
    EXPECT_EQ(delay->GetDamage(), 0);
}

TEST_F(DefenceTest, TowersFireAfterTheirIntervalFromTheMuzzleWithTheirSound) {
    fennel2d::Node* holder = fennel2d::Node::create();
    // The holder is in no scene, so the test keeps it alive itself until the release at the end.
    holder->retain();
    TowerBase* base = TowerBase::create(Pos::create(5, 5));
    Tower* tower = Tower::create();
    base->SetTower(tower, 3);
    EXPECT_TRUE(base->HasTower());
    EXPECT_EQ(base->GetTypeIndex(), 3);
    EXPECT_EQ(tower->GetPosTower(), Vec2(200, 200));
    EXPECT_EQ(tower->getParent(), base);
    // The row holds the interval in milliseconds, the cost and the muzzle's offset: 500 is the 0.5
    // s waited below, and (4, 30) added to the tower's (200, 200) gives the shots' start at (204,
    // 230).
    tower->SetValuesByInfo(intRow({500, 150, 4, 30}));
    EXPECT_EQ(tower->GetCost(), 150);
    Row files{Value("20"), Value("10"), Value("Ammo/plasma0.png"), Value("1"), Value("4"), Value("80"), Value("Ammo/plasma")};
    tower->BindAmmoByInfo(intRow({0, 10, 400, 0, 2, 0, 0}), files);
    // The tower's type chooses the shot's sound and is separate from the index kept by the base,
    // which stays 3.
    tower->SetType(1);

    RefList<Ammo> shots;
    int firedAt = -1;
    for (int frame = 1; frame <= 60 && shots.size() < 2; ++frame) {
        const size_t before = shots.size();
        tower->fire(0.125f, Vec2(1, 1), shots, holder, 16);
        if (shots.size() > before && firedAt < 0) firedAt = frame;
    }
    EXPECT_EQ(firedAt, 5);  // 0.625 s gathered is the first sum above 0.5
    ASSERT_EQ(shots.size(), 2u);
    Ammo* a = shots.at(0);
    EXPECT_EQ(a->getPosition(), Vec2(204, 230));
    EXPECT_EQ(a->getParent(), holder);
    EXPECT_EQ(a->getLocalZOrder(), 16);
    EXPECT_EQ(a->getSprite()->getContentSize(), Size(20, 10));
    EXPECT_NE(a->getAnimate(), nullptr);
    EXPECT_EQ(a->GetSpeed(), 400);
    EXPECT_EQ(played("Audio/zizi1.wav"), 2u);

    const std::pair<int, const char*> sounds[] = {{0, "Audio/zizi.wav"}, {2, "Audio/zizi.wav"}, {1, "Audio/zizi1.wav"},
                                                  {3, "Audio/fire.wav"}, {5, "Audio/fire.wav"}, {6, "Audio/wave.wav"},
                                                  {8, "Audio/wave.wav"}, {9, ""},              {-1, ""}};
    // Types outside the table, here 9 and -1, give an empty name rather than a sound.
    for (auto s : sounds) EXPECT_EQ(Tower::ShotSound(s.first), s.second) << s.first;

    base->DestroyTower();
    EXPECT_FALSE(base->HasTower());
    EXPECT_FALSE(tower->GetActive());
    // The index outlives the tower, so it says something about the base only while HasTower() is
    // true.
    EXPECT_EQ(base->GetTypeIndex(), 3);
    holder->release();
}
