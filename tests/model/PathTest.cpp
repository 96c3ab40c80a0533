#include <gtest/gtest.h>

#include <vector>

#include "base/Log.h"
#include "model/Path.h"

using fennel2d::Vec2;

namespace {

class PathTest : public ::testing::Test {
protected:
    void TearDown() override { fennel2d::AutoreleasePool::getInstance()->clear(); }

    // n points along y = 0 going +x, numbered by their x, all with angle 7.
    static Path* line(int n) {
        Path* path = Path::create();
        for (int i = 0; i < n; ++i) path->addPoint(PathPoint::create(Vec2(float(i), 0), 7.0f));
        return path;
    }

    static std::vector<float> xs(const Path* path) {
        std::vector<float> out;
        for (int i = 0; i < path->getPointCount(); ++i) out.push_back(path->get(i)->position.x);
        return out;
    }
};

TEST_F(PathTest, ReduceKeepsEvenPointsBeforeTheLastAndReAimsAllButTheLastTwo) {
    struct Case {
        int n;
        std::vector<float> kept;
        int reAimed;  // leading kept points whose angle is recomputed
    };
    const Case cases[] = {
        {0, {}, 0}, {1, {}, 0}, {2, {0}, 0}, {5, {0, 2}, 0}, {6, {0, 2, 4}, 1}, {9, {0, 2, 4, 6}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        fennel2d::LogCapture log;
        Path* path = line(c.n);
        path->reducePath();
        EXPECT_EQ(xs(path), c.kept);
        for (int i = 0; i < path->getPointCount(); ++i) {
            // Travel towards +x faces -90; untouched points keep their 7.
            EXPECT_FLOAT_EQ(path->get(i)->angle, i < c.reAimed ? -90.0f : 7.0f) << "point " << i;
        }
        EXPECT_TRUE(log.contains("reducePath : " + std::to_string(c.kept.size())));
    }
}

TEST_F(PathTest, AnglesFaceTheDirectionOfTravel) {
    struct Case {
        Vec2 to;
        float angle;
    };
    const Case cases[] = {{{0, -1}, 0.f}, {{1, 0}, -90.f}, {{0, 1}, 180.f}, {{-1, 0}, 90.f}};
    for (const Case& c : cases) EXPECT_NEAR(pathPointAngle(Vec2(0, 0), c.to), c.angle, 1e-4) << c.to.x << "," << c.to.y;
}

TEST_F(PathTest, ReverseRunsBackwardsWithAnglesTurned) {
    Path* path = line(4);
    for (int i = 0; i < 4; ++i) path->get(i)->angle = -90.0f;
    path->reversePath();
    EXPECT_EQ(xs(path), (std::vector<float>{3, 2, 1, 0}));
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(path->get(i)->angle, 90.0f);

    // A single point has no direction to turn.
    Path* single = line(1);
    single->reversePath();
    EXPECT_FLOAT_EQ(single->get(0)->angle, 7.0f);
}

TEST_F(PathTest, OutOfRangeLookUpsAnswerNothing) {
    Path* path = line(2);
    EXPECT_EQ(path->get(-1), nullptr);
    EXPECT_EQ(path->get(2), nullptr);
    EXPECT_EQ(path->getKeyPoint(0), Vec2());
    auto* keys = RefArray<KeyPoint>::create();
    keys->pushBack(KeyPoint::create(Vec2(4, 5)));
    path->setKeyPoints(keys);
    EXPECT_EQ(path->getKeyPoint(0), Vec2(4, 5));
    EXPECT_EQ(path->getKeyPoint(1), Vec2());
    EXPECT_EQ(path->getKeyPoint(-3), Vec2());
}

TEST_F(PathTest, SetKeyPointsOwnsTheNewListAndLetsGoOfTheOld) {
    Path* path = line(0);
    auto* first = RefArray<KeyPoint>::create();
    auto* second = RefArray<KeyPoint>::create();
    first->retain();
    path->setKeyPoints(first);
    EXPECT_EQ(first->getReferenceCount(), 3u);  // ours, the pool's, the track's
    path->setKeyPoints(second);
    EXPECT_EQ(first->getReferenceCount(), 2u);
    EXPECT_EQ(path->getKeyPoints(), second);
    first->release();
}

TEST_F(PathTest, ManagerFindsTracksByNameAndTurnsEveryTrack) {
    PathManager* manager = PathManager::create();
    Path* one = line(6);
    Path* two = line(6);
    manager->addPath("path1", one);
    manager->addPath("path2", two);
    EXPECT_EQ(manager->randomPath("path1"), one);
    EXPECT_EQ(manager->randomPath("path2"), two);
    EXPECT_EQ(manager->randomPath("path3"), nullptr);
    EXPECT_EQ(manager->randomPath(""), nullptr);

    // Two tracks under one name must both be turned, whichever is handed out.
    Path* twin = line(6);
    manager->addPath("path2", twin);
    manager->reducePath();
    manager->reversePath();
    for (Path* p : {one, two, twin}) EXPECT_EQ(xs(p), (std::vector<float>{4, 2, 0}));
    for (int i = 0; i < 20; ++i) {
        Path* picked = manager->randomPath("path2");
        EXPECT_TRUE(picked == two || picked == twin);
    }
}

TEST(Vector2D, CrossProductSignGivesTheSide) {
    const Vector2D along(1, 0);
    const Vector2D up(0, 1), down(0, -1);
    EXPECT_DOUBLE_EQ(along.crossProduct(&up), 1.0);
    EXPECT_DOUBLE_EQ(along.crossProduct(&down), -1.0);
    const Vector2D a(3, 4), b(5, 7);
    EXPECT_DOUBLE_EQ(a.crossProduct(&b), 3 * 7 - 4 * 5);
}

}  // namespace
