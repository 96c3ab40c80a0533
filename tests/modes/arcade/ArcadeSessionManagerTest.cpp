// The saved arcade run: what is written, what is read back, and how a stored
// text that is damaged or of the wrong shape is taken.
#include <sstream>
#include <string>
#include <vector>

#include "app/AppHarness.h"
#include "app/GameModule.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "platform/UserDefault.h"
#include "services/AssetsHelper.h"
#include "services/GameConfig.h"

using namespace fennel2d;

namespace {

using Chains = ArcadeSessionManager::ChainMap;

Ball* ball(int type, int skill, float x, float y, int pos) {
    Ball* b = Ball::randomSkillBall(BubbleSkills(skill), BubbleTypes(type), x, y);
    b->setPathPosition(Vec2(x, y), pos);
    return b;
}

std::string describe(const Ball* b) {
    if (!b) return "-";
    return std::to_string(int(b->type)) + "/" + std::to_string(int(b->getSkill()));
}

// "name: type/skill type/skill ...; name: ..." in map order.
std::string describe(const Chains& chains) {
    std::ostringstream out;
    for (const auto& entry : chains) {
        out << entry.first << ":";
        for (const Ball* b : *entry.second) out << " " << describe(b);
        out << ";";
    }
    return out.str();
}

} // namespace

class ArcadeSession : public MenuHarness {
protected:
    void SetUp() override {
        MenuHarness::SetUp();
        ArcadeSessionManager::purgeArcadeSessionManager();
    }
    void TearDown() override {
        ArcadeSessionManager::purgeArcadeSessionManager();
        MenuHarness::TearDown();
    }
    ArcadeSessionManager* manager() { return ArcadeSessionManager::sharedArcadeSessionManager(); }
    // The balls' pictures come from the play sheets.
    bool ready() {
        if (!toMenu()) return false;
        AssetsHelper::loadGameScene();
        return true;
    }
};

TEST_F(ArcadeSession, SaveWritesTheCompactTextAndLoadGivesTheChainsBackHeadFirst) {
    ASSERT_TRUE(ready());
    GameConfig::setArcadeCurrentLevel(6);
    ArcadeSessionManager* m = manager();
    m->expendTime = 17;
    m->setCurrentBall(ball(3, 2, 0, 0, 0));
    m->setNextBall(nullptr);

    // Chains are held tail first: the last ball is the head, nearest the exit.
    auto* path1 = ArcadeSessionManager::BallList::create();
    path1->pushBack(ball(1, 0, 100.5f, 200, 10));
    path1->pushBack(ball(8, 0, -3.25f, 7, 34));
    path1->pushBack(ball(2, 7, 320, 1000.75f, 58));
    auto* path2 = ArcadeSessionManager::BallList::create();
    m->save(Chains{{"path2", path2}, {"path1", path1}});

    const std::string written = GameConfig::getArcadeSession();
    EXPECT_EQ(written,
              "{\"comb_count\":0,\"current_ball\":{\"skill_type\":2,\"type\":3},\"expend_time\":17,\"level_id\":6,"
              "\"map\":[{\"balls\":["
              "{\"pos\":58,\"positionX\":320.0,\"positionY\":1000.75,\"skill_type\":7,\"type\":2},"
              "{\"pos\":34,\"positionX\":-3.25,\"positionY\":7.0,\"skill_type\":0,\"type\":8},"
              "{\"pos\":10,\"positionX\":100.5,\"positionY\":200.0,\"skill_type\":0,\"type\":1}"
              "],\"pathType\":\"path1\"},{\"pathType\":\"path2\"}],"
              "\"next_ball\":{\"skill_type\":0,\"type\":0},\"score\":0,\"shoot_count\":0}\n");
    EXPECT_EQ(m->levelId, 6);

    // A later start: a fresh manager and a store read from its file.
    ArcadeSessionManager::purgeArcadeSessionManager();
    UserDefault::destroyInstance();
    GameConfig::setArcadeCurrentLevel(9);
    m = manager();
    EXPECT_EQ(m->levelId, 1);
    const Chains chains = m->loadBalls();
    EXPECT_EQ(describe(chains), "path1: 2/7 8/0 1/0;path2:;");
    EXPECT_EQ(chains.size(), m->ballsByPath.size());
    EXPECT_EQ(chains.at("path1"), m->ballsByPath.at("path1"));
    const Ball* head = chains.at("path1")->at(0);
    EXPECT_EQ(head->getPosition(), Vec2(320, 1000.75f));
    EXPECT_EQ(head->pathPosition, 58);
    EXPECT_EQ(chains.at("path1")->at(2)->getPosition(), Vec2(100.5f, 200));
    EXPECT_EQ(chains.at("path1")->at(2)->pathPosition, 10);
    EXPECT_EQ(describe(m->currentBall), "3/2");
    EXPECT_EQ(m->nextBall, nullptr);
    EXPECT_EQ(m->levelId, 6);
    EXPECT_EQ(m->expendTime, 17);

    // Reading keeps the run on offer; clearing removes it but not what is held.
    EXPECT_EQ(GameConfig::getArcadeSession(), written);
    m->clear();
    UserDefault::destroyInstance();
    EXPECT_EQ(GameConfig::getArcadeSession(), "");
    EXPECT_EQ(describe(m->ballsByPath), "path1: 2/7 8/0 1/0;path2:;");
    EXPECT_EQ(m->expendTime, 17);
    EXPECT_TRUE(m->loadBalls().empty());
    EXPECT_EQ(m->currentBall, nullptr);
    EXPECT_EQ(m->levelId, 1);
    EXPECT_EQ(m->expendTime, 0);
}

// Whatever is stored, reading never throws; a text that is not a whole,
// well-typed run gives what a fresh install gives.
TEST_F(ArcadeSession, StoredTextsAreReadWithoutTrustingThem) {
    ASSERT_TRUE(ready());
    struct Case {
        std::string text;
        std::string chains;  // "fresh": as at creation, nothing held
        int levelId;
        int expendTime;
        std::string current;  // "held": the ball held before the read
        std::string next;
    };
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const Case cases[] = {
        {"", "fresh", 1, 0, "-", "-"},
        {"{\"level_id\":3", "fresh", 1, 0, "-", "-"},
        {"not json", "fresh", 1, 0, "-", "-"},
        {deep, "fresh", 1, 0, "-", "-"},
        {"[1,2]", "fresh", 1, 0, "-", "-"},
        {"5", "fresh", 1, 0, "-", "-"},
        {"{\"level_id\":\"3\"}", "fresh", 1, 0, "-", "-"},
        {"{\"level_id\":2.5}", "fresh", 1, 0, "-", "-"},
        {"{\"expend_time\":-5}", "fresh", 1, 0, "-", "-"},
        {"{\"expend_time\":12345678901}", "fresh", 1, 0, "-", "-"},
        {"{\"score\":-1}", "fresh", 1, 0, "-", "-"},
        {"{\"current_ball\":5}", "fresh", 1, 0, "-", "-"},
        {"{\"next_ball\":{\"type\":\"3\"}}", "fresh", 1, 0, "-", "-"},
        {"{\"current_ball\":{\"type\":12}}", "fresh", 1, 0, "-", "-"},
        {"{\"map\":{\"path1\":[]}}", "fresh", 1, 0, "-", "-"},
        {"{\"map\":[3]}", "fresh", 1, 0, "-", "-"},
        {"{\"map\":[{\"pathType\":7}]}", "fresh", 1, 0, "-", "-"},
        {"{\"map\":[{\"pathType\":\"path1\",\"balls\":{}}]}", "fresh", 1, 0, "-", "-"},
        {"{\"map\":[{\"pathType\":\"path1\",\"balls\":[{\"type\":1},7]}]}", "fresh", 1, 0, "-", "-"},
        {"{\"map\":[{\"pathType\":\"path1\",\"balls\":[{\"type\":42}]}]}", "fresh", 1, 0, "-", "-"},
        {"{\"map\":[{\"pathType\":\"path1\",\"balls\":[{\"skill_type\":2}]}]}", "fresh", 1, 0, "-", "-"},
        {"{\"map\":[{\"pathType\":\"path1\",\"balls\":[{\"type\":1,\"skill_type\":8}]}]}", "fresh", 1, 0, "-", "-"},
        {"{\"map\":[{\"pathType\":\"path1\",\"balls\":[{\"type\":1,\"positionX\":1e300}]}]}", "fresh", 1, 0, "-",
         "-"},
        {"{\"map\":[{\"pathType\":\"path1\",\"balls\":[{\"type\":1,\"pos\":\"3\"}]}]}", "fresh", 1, 0, "-", "-"},
        // A chain on no track: a name other than the tracks', broken UTF-8 (written
        // back as U+FFFD it would merge with another), a NUL, or no name at all.
        {"{\"map\":[{\"pathType\":\"path3\",\"balls\":[{\"type\":1}]}]}", "fresh", 1, 0, "-", "-"},
        {"{\"map\":[{\"pathType\":\"path1\",\"balls\":[{\"type\":1}]},{\"pathType\":\"p\xff\"},"
         "{\"pathType\":\"p\xfe\"}]}",
         "fresh", 1, 0, "-", "-"},
        {"{\"map\":[{\"pathType\":\"path1\\u0000\",\"balls\":[{\"type\":1}]}]}", "fresh", 1, 0, "-", "-"},
        {"{\"map\":[{\"pathType\":\"\"}]}", "fresh", 1, 0, "-", "-"},
        {"{\"map\":[{\"balls\":[{\"type\":2}]}]}", "fresh", 1, 0, "-", "-"},
        // Missing members read as 0 or an empty chain.
        {"{}", "", 0, 0, "held", "held"},
        {"{\"map\":[{\"pathType\":\"path1\",\"balls\":[{\"type\":2}]},{\"pathType\":\"path2\",\"balls\":[]}]}",
         "path1: 2/0;path2:;", 0, 0, "held", "held"},
        // Shooter type 0 keeps the ball held; integral numbers may carry a fraction part.
        {"{\"level_id\":4,\"expend_time\":12.0,\"current_ball\":{\"type\":0,\"skill_type\":3},"
         "\"next_ball\":{\"type\":9,\"skill_type\":0}}",
         "", 4, 12, "held", "9/0"},
        // The later of two chains under one name is kept.
        {"{\"map\":[{\"pathType\":\"path1\",\"balls\":[{\"type\":1}]},"
         "{\"pathType\":\"path1\",\"balls\":[{\"type\":5,\"skill_type\":6},{\"type\":3}]}]}",
         "path1: 5/6 3/0;", 0, 0, "held", "held"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 120));
        ArcadeSessionManager::purgeArcadeSessionManager();
        ArcadeSessionManager* m = manager();
        // Something held from before, which a fresh start must drop.
        GameConfig::setArcadeSession("{\"level_id\":7,\"expend_time\":3,\"map\":[{\"pathType\":\"path2\","
                                     "\"balls\":[{\"type\":4}]}]}");
        m->loadBalls();
        ASSERT_EQ(describe(m->ballsByPath), "path2: 4/0;");
        Ball* held = ball(6, 1, 0, 0, 0);
        m->setCurrentBall(held);
        m->setNextBall(held);

        GameConfig::setArcadeSession(c.text);
        Chains chains;
        ASSERT_NO_THROW(chains = m->loadBalls());
        const bool fresh = c.chains == "fresh";
        EXPECT_EQ(describe(chains), fresh ? "" : c.chains);
        EXPECT_EQ(describe(m->ballsByPath), describe(chains));
        EXPECT_EQ(m->levelId, c.levelId);
        EXPECT_EQ(m->expendTime, c.expendTime);
        EXPECT_EQ(describe(m->currentBall), c.current == "held" ? "6/1" : c.current);
        EXPECT_EQ(describe(m->nextBall), c.next == "held" ? "6/1" : c.next);
        if (c.current == "held") {
            EXPECT_EQ(m->currentBall, held);
        }
        // Reading never changes the stored text.
        EXPECT_EQ(GameConfig::getArcadeSession(), c.text);
        AutoreleasePool::getInstance()->clear();
    }
}

// The manager owns its balls and chains: they live while it holds them and go
// when it lets them go.
TEST_F(ArcadeSession, HeldBallsAndChainsAreRetainedAndReleased) {
    ASSERT_TRUE(ready());
    ArcadeSessionManager* m = manager();
    Ball* first = ball(1, 0, 0, 0, 0);
    first->retain();
    m->setCurrentBall(first);
    m->setCurrentBall(first);
    m->setNextBall(first);
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(first->getReferenceCount(), 3u);

    GameConfig::setArcadeSession("{\"map\":[{\"pathType\":\"path1\",\"balls\":[{\"type\":2},{\"type\":3}]}]}");
    Chains chains = m->loadBalls();
    AutoreleasePool::getInstance()->clear();
    ArcadeSessionManager::BallList* chain = chains.at("path1");
    chain->retain();
    Ball* chainBall = chain->at(0);
    chainBall->retain();
    EXPECT_EQ(chain->getReferenceCount(), 2u);
    EXPECT_EQ(chainBall->getReferenceCount(), 2u);

    m->reset();
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(chain->getReferenceCount(), 1u);
    EXPECT_TRUE(m->ballsByPath.empty());
    chain->release();
    EXPECT_EQ(chainBall->getReferenceCount(), 1u);
    chainBall->release();

    m->setCurrentBall(first);
    ArcadeSessionManager::purgeArcadeSessionManager();
    EXPECT_EQ(first->getReferenceCount(), 1u);
    first->release();
    EXPECT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->currentBall, nullptr);
}

// Leaving the application gives the manager back but keeps the saved run.
TEST_F(ArcadeSession, ShutDownPurgesTheManagerAndKeepsTheStoredRun) {
    ASSERT_TRUE(ready());
    ArcadeSessionManager* m = manager();
    m->expendTime = 41;
    m->setNextBall(ball(5, 0, 0, 0, 0));
    m->save(Chains{});
    const std::string saved = GameConfig::getArcadeSession();
    ASSERT_FALSE(saved.empty());

    GameModule::end();
    UserDefault::destroyInstance();
    EXPECT_EQ(GameConfig::getArcadeSession(), saved);
    EXPECT_EQ(manager()->expendTime, 0);
    EXPECT_EQ(manager()->nextBall, nullptr);
    manager()->loadBalls();
    EXPECT_EQ(manager()->expendTime, 41);
    EXPECT_EQ(describe(manager()->nextBall), "5/0");
}
