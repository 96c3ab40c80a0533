// The built-in data of the three stages: paths, build places, wave lists, and
// how the paths land on the scaled map picture.
#include "BattleSupport.h"

#include "games/campaign/BuildBlock.h"
#include "games/campaign/StageOne.h"
#include "games/campaign/StageThree.h"
#include "games/campaign/StageTwo.h"

using namespace campaign;

// Starts battles and compares what each stage has built with literal tables: path lengths, build
// places, wave sizes, the kinds in each wave, and where path points land on the scaled map. The
// tests that read stage call startBattle first and look at the stage it leaves behind. The last
// test builds the scene itself, after spoiling the map picture, and checks that the battle layer
// stands without a stage. Slots belong to paths in groups of five, so the number of paths and the
// wave size have to change together.
TEST_F(BattleTest, EachStageHasItsPathsBuildPlacesAndWaveLists) {
    struct Row {
        int stage;
        std::vector<size_t> pathPoints;
        size_t places;
        size_t perWave;
    };
    // Five monsters per path: one path and 5, two and 10, three and 15. The slot / 5 lookup
    // further down depends on this, as a longer wave would index past the end of paths().
    const Row rows[] = {{1, {16}, 7, 5}, {2, {12, 12}, 8, 10}, {3, {5, 9, 11}, 10, 15}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stage);
        startBattle(r.stage);
        std::vector<size_t> points;
        // Sizes are kept in path order, so swapping two of the third stage's paths fails, while
        // swapping the second stage's two 12-point paths would not.
        for (Path* p : stage->paths()) points.push_back(p->size());
        EXPECT_EQ(points, r.pathPoints);
        EXPECT_EQ(stage->buildPlaces().size(), r.places);
        for (fennel2d::Node* place : stage->buildPlaces()) {
            EXPECT_NE(dynamic_cast<BuildBlock*>(place), nullptr);
            EXPECT_EQ(place->getLocalZOrder(), Z_BUILD_PLACE);
        }
        ASSERT_EQ(stage->waves.size(), 5u);
        for (const MonsterList& wave : stage->waves) {
            EXPECT_EQ(wave.size(), r.perWave);
            // Built up front, off the map.
            for (const MonsterHandle& m : wave) EXPECT_FALSE(m->isOnMap());
        }
        // Every slot walks its own path: 0-4 the first, 5-9 the second, 10-14 the third.
        for (const MonsterList& wave : stage->waves)
            for (size_t slot = 0; slot < wave.size(); ++slot)
                EXPECT_EQ(wave[slot]->pathPoints, *stage->paths()[slot / 5]) << slot;
        EXPECT_EQ(stage->mapImage->getLocalZOrder(), Z_MAP);
    }
}

TEST_F(BattleTest, WaveTablesNameTheKindsOfEachStage) {
    // Indexed by stage number minus one, then by wave. Each inner list gives the kinds in order of
    // first appearance, so a wave whose slots are reordered can fail with the same monsters in it.
    const std::vector<std::vector<std::string>> expected[3] = {
        {{"desertThug"}, {"desertThug"}, {"desertThug", "desertRaider"}, {"desertThug", "desertRaider"},
         {"desertThug", "desertRaider", "desertExecutioner"}},
        {{"CanibalShamanShield", "wasp_queen"},
         {"CanibalShamanShield", "wasp_queen"},
         {"CanibalShamanShield", "CanibalShamanPriest", "wasp_queen"},
         {"CanibalShamanShield", "CanibalHunter", "wasp_queen"},
         {"CanibalShamanShield", "CanibalHunter", "Gorilla", "wasp_queen", "CanibalWingRider"}},
        {{"CanibalHunter"},
         {"CanibalHunter"},
         {"CanibalHunter", "CanibalShamanPriest", "Gorilla", "desertExecutioner", "wasp_queen", "CanibalWingRider"},
         {"CanibalHunter", "CanibalShamanPriest", "Gorilla", "desertExecutioner", "wasp_queen", "CanibalWingRider"},
         {"CanibalHunter", "CanibalShamanPriest", "Gorilla", "CanibalBoos", "wasp_queen", "CanibalWingRider"}},
    };
    // The third stage has to come last: the boss check after the loop reads the stage this loop
    // leaves running.
    for (int number = 1; number <= 3; ++number) {
        startBattle(number);
        for (size_t w = 0; w < 5; ++w) {
            std::vector<std::string> kinds;
            for (const MonsterHandle& m : stage->waves[w])
                if (std::find(kinds.begin(), kinds.end(), m->sheetName) == kinds.end()) kinds.push_back(m->sheetName);
            EXPECT_EQ(kinds, expected[number - 1][w]) << "stage " << number << " wave " << w + 1;
        }
    }
    // The boss is slot 9 of the third stage's last wave, and nowhere else.
    EXPECT_EQ(stage->waves[4][9]->sheetName, "CanibalBoos");
}

TEST_F(BattleTest, PathsAreScaledOntoTheMapAndLifted) {
    startBattle(1);
    auto* one = static_cast<StageOne*>(stage);
    const fennel2d::Size size = UtilTool::getSize();
    const fennel2d::Size picture = stage->mapImage->getContentSize();
    // double(1.1f) is about 1.10000002. EXPECT_DOUBLE_EQ allows only a few units in the last
    // place, so a plain 1.1 here would not match.
    EXPECT_DOUBLE_EQ(stage->scaleX, double(1.1f) * size.width / picture.width);
    EXPECT_DOUBLE_EQ(stage->scaleY, double(1.1f) * size.height / picture.height);
    // The picture covers the scroll content exactly.
    const fennel2d::Rect box = stage->mapImage->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 0, 0.5);
    EXPECT_NEAR(box.getMinY(), 0, 0.5);
    EXPECT_NEAR(box.getMaxX(), 1.1 * size.width, 0.5);
    EXPECT_NEAR(box.getMaxY(), 1.1 * size.height, 0.5);
    // (1300, 511): the picture's right edge, 65 units above its pixel.
    ASSERT_EQ(picture.width, 1300);
    EXPECT_NEAR(one->pathOne.front().x, 1.1 * size.width, 0.01);
    EXPECT_NEAR(one->pathOne.front().y, stage->scaleY * 511 + 65, 0.01);
    // The last point lies below the picture's lower edge. The 65 is added after scaling; lifting
    // first would give scaleY * 35 instead.
    EXPECT_NEAR(one->pathOne.back().y, stage->scaleY * -30 + 65, 0.01);
}

TEST_F(BattleTest, AStageWithoutItsMapPictureIsLeftOut) {
    m_missingExpected = true;
    putAsset("png/map_2.png", "not a picture");
    fennel2d::Scene* scene = Game::createScene(2);
    ASSERT_NE(scene, nullptr);
    fennel2d::Director::getInstance()->runWithScene(scene);
    frames(2);
    EXPECT_EQ(UtilTool::getLayerByTag(STAGE_LAYER), nullptr);
    EXPECT_NE(UtilTool::getLayerByTag(GAME_LAYER), nullptr);
    seconds(40);  // no stage: no wave, and the battle never ends by itself
    EXPECT_EQ(player()->wave, 0);
    auto* battle = dynamic_cast<Game*>(UtilTool::getLayerByTag(GAME_LAYER));
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->timesEnded(), 0);
}
