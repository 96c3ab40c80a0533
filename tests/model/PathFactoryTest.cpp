#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "base/Log.h"
#include "model/PathFactory.h"
#include "model/ModelTestSupport.h"

using fennel2d::Vec2;

namespace {

class PathFactoryTest : public ModelTest {};

// Angles a whole turn apart point the same way.
float turnDifference(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

void expectEvenSpacing(const Path* path, float spacing, float tolerance) {
    for (int i = 1; i < path->getPointCount(); ++i)
        ASSERT_NEAR(path->get(i - 1)->position.distance(path->get(i)->position), spacing, tolerance) << "point " << i;
}

TEST_F(PathFactoryTest, StraightTrackBecomesEvenlySpacedReducedPoints) {
    fennel2d::LogCapture log;
    PathManager* manager = PathFactory::create("basic");
    Path* path = manager->randomPath("path1");
    ASSERT_NE(path, nullptr);
    // 208 samples 0.9615 apart; every second one is kept, the last dropped.
    ASSERT_EQ(path->getPointCount(), 104);
    const float sample = 200.0001f / 208;
    for (int i = 0; i < 104; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(path->get(i)->position.x, (2 * i + 1) * sample, 2e-3);
        EXPECT_NEAR(path->get(i)->position.y, 0.0f, 1e-4);
        EXPECT_NEAR(path->get(i)->angle, -90.0f, 1e-3);
    }
    EXPECT_TRUE(log.contains("read path file begin..."));
    EXPECT_TRUE(log.contains("Total Path Size:2"));
    EXPECT_TRUE(log.contains("path size: 208"));
    EXPECT_TRUE(log.contains("reducePath : 104"));
    EXPECT_TRUE(log.contains("read path file end"));
    EXPECT_FALSE(log.containsSubstring("read path failed"));
}

TEST_F(PathFactoryTest, CurvedTrackIsContinuousAcrossItsPiecesAndFacesItsWay) {
    Path* path = PathFactory::create("basic")->randomPath("path2");
    ASSERT_NE(path, nullptr);
    ASSERT_GT(path->getPointCount(), 200);
    expectEvenSpacing(path, 1.92f, 0.02f);
    // Starts about one sample from P0 and heads +x, ends near P3 heading +x.
    EXPECT_NEAR(path->get(0)->position.distance(Vec2(100, 100)), 0.96f, 0.02f);
    EXPECT_LT(turnDifference(path->get(0)->angle, -90.0f), 1.0f);
    const PathPoint* last = path->get(path->getPointCount() - 1);
    EXPECT_LT(last->position.distance(Vec2(500, 400)), 4.0f);
    EXPECT_LT(turnDifference(last->angle, -90.0f), 2.0f);
    // Somewhere in the middle it climbs (+y), where the angle is 180.
    const PathPoint* mid = path->get(path->getPointCount() / 2);
    EXPECT_NEAR(mid->position.x, 300.0f, 40.0f);
    EXPECT_LT(turnDifference(mid->angle, 180.0f), 25.0f);
    // Each angle points from the point towards the next one.
    for (int i = 0; i + 2 < path->getPointCount(); ++i)
        ASSERT_FLOAT_EQ(path->get(i)->angle, pathPointAngle(path->get(i)->position, path->get(i + 1)->position));
}

TEST_F(PathFactoryTest, ReversedTrackRunsBackwardsWithTurnedAngles) {
    PathManager* forward = PathFactory::create("basic");
    PathManager* backward = PathFactory::create("basic");
    backward->reversePath();
    for (const char* name : {"path1", "path2"}) {
        SCOPED_TRACE(name);
        const Path* f = forward->randomPath(name);
        const Path* b = backward->randomPath(name);
        const int n = f->getPointCount();
        ASSERT_EQ(b->getPointCount(), n);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(b->get(i)->position, f->get(n - 1 - i)->position);
            ASSERT_FLOAT_EQ(b->get(i)->angle, f->get(n - 1 - i)->angle + 180.0f);
        }
    }
    EXPECT_NEAR(backward->randomPath("path1")->get(0)->angle, 90.0f, 1e-3);
}

TEST_F(PathFactoryTest, UnusableFilesAndNamesGiveAnEmptyManager) {
    writeAsset("paths/broken.json", "{\"paths\": [ {\"path_type\": ");
    writeAsset("paths/empty.json", "");
    writeAsset("paths/sub/inner.json", "{\"paths\": []}");
    const std::string longName(100, 'p');
    writeAsset("paths/" + longName + ".json", "{\"paths\": []}");
    for (const std::string& name : {std::string("missing"), std::string("broken"), std::string("empty"),
                                    std::string("sub/inner"), std::string("../paths/basic"), longName}) {
        SCOPED_TRACE(name);
        fennel2d::LogCapture log;
        PathManager* manager = PathFactory::create(name);
        ASSERT_NE(manager, nullptr);
        EXPECT_TRUE(manager->getPaths().empty());
        EXPECT_EQ(manager->randomPath("path1"), nullptr);
        EXPECT_TRUE(log.contains("read path failed"));
        EXPECT_FALSE(log.contains("read path file begin..."));
    }
}

TEST_F(PathFactoryTest, FilesWithoutATrackListGiveNoTracks) {
    writeAsset("paths/array.json", "[1, 2, 3]");
    writeAsset("paths/nolist.json", "{\"tracks\": []}");
    writeAsset("paths/textlist.json", "{\"paths\": \"path1\"}");
    for (const char* name : {"array", "nolist", "textlist"}) {
        SCOPED_TRACE(name);
        fennel2d::LogCapture log;
        PathManager* manager = PathFactory::create(name);
        EXPECT_TRUE(manager->getPaths().empty());
        EXPECT_TRUE(log.contains("Total Path Size:0"));
        EXPECT_TRUE(log.contains("read path file end"));
    }
}

TEST_F(PathFactoryTest, FaultyEntriesArePassedOverOrKeptEmpty) {
    writeAsset("paths/faulty.json", R"({"paths": [
        {"path_type": 5, "path": [{"x": 0, "y": 0}, {"x": 9, "y": 0}, {"x": 20, "y": 0}]},
        {"path": [{"x": 0, "y": 0}, {"x": 9, "y": 0}, {"x": 20, "y": 0}]},
        "not a track",
        {"path_type": "path1", "path": [{"x": "ten", "y": 0}, 7, {"y": 0}, {"x": 100, "y": 0}, {"x": 200}]},
        {"path_type": "path1", "path": [{"x": 0, "y": 500}, {"x": 100, "y": 500}, {"x": 200, "y": 500}]},
        {"path_type": "path2", "path": "everywhere"},
        {"path_type": "path3", "path": [{"x": 0, "y": 0}, {"x": 50, "y": 50}]}
    ]})");
    fennel2d::LogCapture log;
    PathManager* manager = PathFactory::create("faulty");
    EXPECT_TRUE(log.contains("Total Path Size:7"));
    EXPECT_EQ(manager->getPaths().size(), 3u);

    // Wrong-typed and missing coordinates read as 0, non-objects are passed
    // over: (0,0), (0,0), (100,0), (200,0) along y = 0.
    Path* one = manager->randomPath("path1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(manager->getPaths().at("path1")->size(), 1u);
    ASSERT_GT(one->getPointCount(), 90);
    for (int i = 0; i < one->getPointCount(); ++i) ASSERT_NEAR(one->get(i)->position.y, 0.0f, 1e-3);
    EXPECT_TRUE(log.containsSubstring("repeats the name path1"));
    EXPECT_TRUE(log.containsSubstring("path 0 has no path_type"));
    EXPECT_TRUE(log.containsSubstring("path 1 has no path_type"));

    // A track without control points, or with fewer than three, has no points.
    ASSERT_NE(manager->randomPath("path2"), nullptr);
    EXPECT_EQ(manager->randomPath("path2")->getPointCount(), 0);
    ASSERT_NE(manager->randomPath("path3"), nullptr);
    EXPECT_EQ(manager->randomPath("path3")->getPointCount(), 0);
}

TEST_F(PathFactoryTest, AbsurdAndDegenerateTracksFinishQuickly) {
    writeAsset("paths/absurd.json", R"({"paths": [
        {"path_type": "path1", "path": [{"x": -2000000000, "y": 0}, {"x": 0, "y": 2000000000}, {"x": 2000000000, "y": 0}]},
        {"path_type": "path2", "path": [{"x": 0, "y": 0}, {"x": 300, "y": 0}, {"x": 150, "y": 0}, {"x": 150, "y": 0}]}
    ]})");
    fennel2d::LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    PathManager* manager = PathFactory::create("absurd");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));

    ASSERT_NE(manager->randomPath("path1"), nullptr);
    EXPECT_EQ(manager->randomPath("path1")->getPointCount(), 0);
    EXPECT_TRUE(log.contains("path path1 is too long, kept without points"));

    // Out to x = 240, back to the joint at 225 and on to 150 (two places
    // where the track's speed is 0).
    Path* turning = manager->randomPath("path2");
    ASSERT_NE(turning, nullptr);
    ASSERT_GT(turning->getPointCount(), 100);
    float furthest = 0;
    for (int i = 0; i < turning->getPointCount(); ++i) {
        const Vec2 p = turning->get(i)->position;
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        ASSERT_TRUE(std::isfinite(turning->get(i)->angle));
        furthest = std::max(furthest, p.x);
    }
    EXPECT_NEAR(furthest, 240.0f, 2.0f);
    EXPECT_NEAR(turning->get(turning->getPointCount() - 1)->position.x, 150.0f, 2.0f);
}

}  // namespace
