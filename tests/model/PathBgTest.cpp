/*
 * Checks the lines and colour sets from which the strip along a track is drawn.
 * PathBgFactory::create reads a track file into named lines and then the shared colour file into a
 * list of sets. The middle line takes the control points except the last, and the side lines are
 * offset from that middle line, so vertex counts shrink at each stage. The first tests exercise
 * the offset arithmetic on a bare manager, and the later ones follow it through files, including
 * faulty, missing and very short ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "model/PathBg.h"
#include "model/ModelTestSupport.h"

using fennel2d::Vec2;

namespace {

class PathBgTest : public ModelTest {
protected:
    // Turns plain coordinates into the key point list the manager works on. The list isn't deleted
    // here; the pool that TearDown clears looks after it.
    static RefArray<KeyPoint>* keys(const std::vector<Vec2>& points) {
        auto* list = RefArray<KeyPoint>::create();
        for (const Vec2& p : points) list->pushBack(KeyPoint::create(p));
        return list;
    }
    static std::vector<Vec2> positions(const RefArray<KeyPoint>* list) {
        std::vector<Vec2> out;
        for (const KeyPoint* k : *list) out.push_back(k->position);
        return out;
    }
    // Dereferences the line at once, so the name passed to randomPath has to exist. Names that may
    // be absent are compared with nullptr instead.
    static std::vector<Vec2> vertices(const Path* line) { return positions(line->getKeyPoints()); }
};

// The side is relative to the direction of travel: true is to the left with y pointing up.
// Reversing the two points therefore swaps the results.
TEST_F(PathBgTest, OffsetPointSitsOnThePerpendicularOnTheChosenSide) {
    struct Case {
        Vec2 a, b;
        int offset;
        Vec2 left, right;  // side = true, side = false
    };
    // In the diagonal case the middle is (50, 50) and the offset of 2 moves each axis by 2 /
    // sqrt(2) = 1.41. That gives (48.59, 51.41), cut to (48, 51). For a repeated point the offset
    // is added to x, so (5, 5) with 3 gives (8, 5) on either side.
    const Case cases[] = {
        {{0, 0}, {0, 100}, 10, {-10, 50}, {10, 50}},   // vertical
        {{0, 0}, {100, 0}, 4, {50, 4}, {50, -4}},      // horizontal
        {{0, 0}, {100, 100}, 2, {48, 51}, {51, 48}},   // diagonal, truncated
        {{100, 0}, {0, 0}, 4, {50, -4}, {50, 4}},      // travel towards -x
        {{0, 0}, {-100, -100}, 2, {-48, -51}, {-51, -48}},  // truncation towards zero
        {{5, 5}, {5, 5}, 3, {8, 5}, {8, 5}},           // a repeated point: no side, no division by zero
    };
    PathBgManager* manager = PathBgManager::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y);
        // Two key points make one segment and so one offset point. That is too few for extensions,
        // and the lists compare as single points.
        EXPECT_EQ(positions(manager->createPathMiddlePoints(keys({c.a, c.b}), true, c.offset)), std::vector<Vec2>{c.left});
        EXPECT_EQ(positions(manager->createPathMiddlePoints(keys({c.a, c.b}), false, c.offset)), std::vector<Vec2>{c.right});
    }
}

TEST_F(PathBgTest, OffsetLinesGetExtensionsOnlyFromFourPoints) {
    PathBgManager* manager = PathBgManager::create();
    struct Case {
        int keyPoints;
        size_t vertices;
    };
    // n key points give n - 1 offset points; from 4 of them on, one more at each end.
    const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 3}, {5, 6}, {7, 8}};
    // Five key points give 4 offset points plus 2 extensions, hence 6, while four give 3 and stay
    // without any. Zero key points must not turn into a count of -1.
    for (const Case& c : cases) {
        std::vector<Vec2> points;
        for (int i = 0; i < c.keyPoints; ++i) points.emplace_back(float(i * 10), float(i * i * 7));
        EXPECT_EQ(manager->createPathMiddlePoints(keys(points), true, 6)->size(), c.vertices) << c.keyPoints;
    }
    auto* three = keys({{0, 0}, {1, 1}, {2, 2}});
    manager->addEndExtPoint(three);
    EXPECT_EQ(three->size(), 3u);
    auto* four = keys({{0, 0}, {1, 1}, {2, 2}, {10, 5}});
    manager->addEndExtPoint(four);
    // The extension repeats the last step: from (2, 2) to (10, 5) is (8, 3), so the new end is
    // (18, 8).
    EXPECT_EQ(positions(four).back(), Vec2(18, 8));
}

// The lines of a track are one middle line and 11 on either side, 23 in all, which makes 46 for
// two tracks.
TEST_F(PathBgTest, TrackFileGivesTheStripLinesOfItsFirstTwoTracks) {
    fennel2d::LogCapture log;
    PathBgManager* manager = PathBgFactory::create("strip");
    // 23 lines for each of the first two tracks; the third adds none.
    EXPECT_EQ(manager->getPaths().size(), 46u);
    std::vector<std::string> expected = {"pathM", "pathM2"};
    for (int k = 1; k <= 11; ++k)
        for (const char* side : {"pathR", "pathL"}) {
            expected.push_back(side + std::to_string(k));
            expected.push_back(std::string(side) + "2" + std::to_string(k));
        }
    for (const std::string& name : expected) EXPECT_NE(manager->randomPath(name), nullptr) << name;
    EXPECT_EQ(manager->randomPath("pathM3"), nullptr);

    // The middle line: the control points but the last.
    EXPECT_EQ(vertices(manager->randomPath("pathM")),
              (std::vector<Vec2>{{100, 100}, {200, 100}, {300, 200}, {300, 400}, {200, 500}}));
    // Offset 2 on each side, with both extension points.
    EXPECT_EQ(vertices(manager->randomPath("pathR1")),
              (std::vector<Vec2>{{52, 53}, {150, 102}, {248, 151}, {298, 300}, {248, 448}, {198, 596}}));
    // The middle line runs from (100, 100) to (200, 100), so offset 2 gives (150, 102) on R and
    // (150, 98) on L. The first vertex mirrors the next step back: on L, 150 - (251 - 150) = 49
    // and 98 - (148 - 98) = 48.
    EXPECT_EQ(vertices(manager->randomPath("pathL1")),
              (std::vector<Vec2>{{49, 48}, {150, 98}, {251, 148}, {302, 300}, {251, 451}, {200, 602}}));
    // Every offset line of the first track has 6 vertices, the outermost at 19.
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(vertices(manager->randomPath("pathR" + std::to_string(k))).size(), 6u);
    EXPECT_EQ(vertices(manager->randomPath("pathR11"))[1], Vec2(150, 119));

    // The second track's five control points give three offset points, no extensions.
    EXPECT_EQ(vertices(manager->randomPath("pathM2")).size(), 4u);
    EXPECT_EQ(vertices(manager->randomPath("pathR21")).size(), 3u);
    EXPECT_EQ(vertices(manager->randomPath("pathL211")).size(), 3u);
    EXPECT_EQ(vertices(manager->randomPath("pathR21"))[0], Vec2(498, 200));

    // Strip lines carry vertices only.
    EXPECT_EQ(manager->randomPath("pathM")->getPointCount(), 0);
    EXPECT_TRUE(log.contains("read path file begin..."));
    EXPECT_TRUE(log.contains("read path file end"));
}

TEST_F(PathBgTest, ColourSetsAreReadInFileOrder) {
    fennel2d::LogCapture log;
    PathBgManager* manager = PathBgFactory::create("strip");
    RefArray<PathBgParams>* sets = manager->getPathBgParams();
    ASSERT_NE(sets, nullptr);
    ASSERT_EQ(sets->size(), 2u);
    const PathBgParams* first = sets->at(0);
    // Colours stay as the text of the file; splitting them into numbers isn't part of reading.
    EXPECT_EQ(first->pathM, "1,0.5,0,1");
    EXPECT_EQ(first->pathR1, "0.1,0.1,0.1,1");
    EXPECT_EQ(first->pathR10, "1,1,1,1");
    EXPECT_EQ(first->pathL3, "0,0,0.3,1");
    EXPECT_EQ(first->pathL10, "0,0,1,1");
    EXPECT_EQ(first->lineWidth, 3);
    EXPECT_EQ(sets->at(1)->pathM, "0,1,0,1");
    EXPECT_EQ(sets->at(1)->lineWidth, 0);  // no "linewidth"
    EXPECT_TRUE(log.contains("Total PathBgParams Size:2"));
    // The second set has no line width and yet nothing is reported, so an absent width passes
    // silently as 0.
    EXPECT_FALSE(log.containsSubstring("missing"));
}

// Sets are picked by index, so an entry that isn't an object has to leave a blank set behind.
// Dropping it would shift every later set to the wrong map.
TEST_F(PathBgTest, FaultyColourSetsKeepTheirPlace) {
    writeAsset("level/pc.json", R"({"bgs": [
        {"pathM": "1,0,0,1", "pathL2": 5, "linewidth": "wide"},
        "not a set",
        {"pathM": "0,0,1,1", "linewidth": 2}
    ]})");
    fennel2d::LogCapture log;
    RefArray<PathBgParams>* sets = PathBgFactory::create("strip")->getPathBgParams();
    ASSERT_NE(sets, nullptr);
    ASSERT_EQ(sets->size(), 3u);
    EXPECT_EQ(sets->at(0)->pathM, "1,0,0,1");
    // The number 5 isn't accepted as a colour text. The field stays empty and is logged with the
    // index of its set.
    EXPECT_EQ(sets->at(0)->pathL2, "");
    EXPECT_EQ(sets->at(0)->lineWidth, 0);
    EXPECT_EQ(sets->at(1)->pathM, "");
    EXPECT_EQ(sets->at(2)->pathM, "0,0,1,1");
    EXPECT_EQ(sets->at(2)->lineWidth, 2);
    EXPECT_TRUE(log.contains("PathBgParams 0: pathL2 missing"));
    EXPECT_TRUE(log.contains("PathBgParams 2: pathR7 missing"));
}

// The blocks end one log capture before the next begins, so each count of 1 belongs to a single
// read.
TEST_F(PathBgTest, MissingFilesLeaveTheStripWithoutLinesOrColours) {
    {
        fennel2d::LogCapture log;
        PathBgManager* manager = PathBgFactory::create("missing");
        EXPECT_TRUE(manager->getPaths().empty());
        // The fixtures do contain a colour file, but a failed track read leaves the colours null
        // as well.
        EXPECT_EQ(manager->getPathBgParams(), nullptr);
        EXPECT_EQ(log.count("read path failed"), 1u);
    }
    {
        // A track file but no colour file: the lines stand, the colours do not.
        fennel2d::FileUtils::getInstance()->setSearchPaths({tempDir});
        writeAsset("paths/alone.json", R"({"paths": [{"path": [{"x": 0, "y": 0}, {"x": 10, "y": 0}, {"x": 20, "y": 5}]}]})");
        fennel2d::LogCapture log;
        PathBgManager* manager = PathBgFactory::create("alone");
        EXPECT_EQ(manager->getPaths().size(), 23u);
        // Three control points leave two middle vertices. The entry has no path_type and still
        // becomes "pathM".
        EXPECT_EQ(vertices(manager->randomPath("pathM")), (std::vector<Vec2>{{0, 0}, {10, 0}}));
        EXPECT_EQ(manager->getPathBgParams(), nullptr);
        EXPECT_EQ(log.count("read path failed"), 1u);
    }
    {
        // The search path still holds only the temporary folder, so "alone" from the block above
        // is found again, now beside a cut-off colour file.
        writeAsset("level/pc.json", "{\"bgs\": [");
        fennel2d::LogCapture log;
        EXPECT_EQ(PathBgFactory::create("alone")->getPathBgParams(), nullptr);
        EXPECT_EQ(log.count("read path failed"), 1u);
    }
}

// Two control points leave one middle vertex, and one vertex has no segment to offset. The lines
// still exist under their names, only without vertices.
TEST_F(PathBgTest, ShortTracksGiveAtMostOneMiddleVertex) {
    writeAsset("paths/short.json", R"({"paths": [
        {"path_type": "path1", "path": [{"x": 7, "y": 8}, {"x": 10, "y": 0}]},
        {"path_type": "path2", "path": []}
    ]})");
    PathBgManager* manager = PathBgFactory::create("short");
    EXPECT_EQ(vertices(manager->randomPath("pathM")), std::vector<Vec2>{Vec2(7, 8)});
    EXPECT_TRUE(vertices(manager->randomPath("pathR1")).empty());
    EXPECT_TRUE(vertices(manager->randomPath("pathM2")).empty());
    EXPECT_TRUE(vertices(manager->randomPath("pathL211")).empty());
}

}  // namespace
