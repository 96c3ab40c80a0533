/*
 * Loads small map files and checks the parsed tiles, properties and objects, the quads a layer
 * hands to the renderer, and the messages logged when something is refused. The drawing tests call
 * drawAlone() and then look at the renderer's recorded quads. A damaged map gives nullptr and a
 * log line, whereas a tileset picture that cannot be loaded costs only the drawing. The last test
 * calls the base64 and inflate functions directly, without a map.
 */
#include "MediaTestEnv.h"
#include "base/DataCodec.h"
#include "tilemap/TMXTiledMap.h"

using namespace fennel2d;

namespace {

// Row 0 is the top of the map and 0 marks an empty cell; the four zeros leave 8 tiles to draw.
const uint32_t kGids[3][4] = {{1, 2, 0, 3}, {4, 0, 0, 1}, {2, 3, 4, 0}};

TEST_F(MediaTest, EveryTileEncodingReadsTheSameTiles) {
    for (const char* file : {"map_csv.tmx", "map_zlib.tmx", "map_gzip.tmx", "map_base64.tmx"}) {
        SCOPED_TRACE(file);
        TMXTiledMap* map = TMXTiledMap::create(fixture(file));
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getMapSize(), Size(4, 3));
        EXPECT_EQ(map->getTileSize(), Size(16, 16));
        EXPECT_EQ(map->getContentSize(), Size(64, 48));
        EXPECT_EQ(map->getProperty("level").asInt(), 7);
        TMXLayer* layer = map->getLayer("ground");
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(map->getLayer("sky"), nullptr);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) EXPECT_EQ(layer->getTileGIDAt(Vec2(float(x), float(y))), kGids[y][x]);
        // x and y each need their own range check. A bare row-by-row index would give 0 * 4 + 4 =
        // 4 here and 2 * 4 - 1 = 7 below, both inside the 12 tiles, and so return gids 4 and 1
        // from the second row.
        EXPECT_EQ(layer->getTileGIDAt(Vec2(4, 0)), 0u);   // outside: nothing, no read past the end
        EXPECT_EQ(layer->getTileGIDAt(Vec2(-1, 2)), 0u);
    }
}

TEST_F(MediaTest, ObjectGroupsKeepFileOrderWithBottomLeftY) {
    TMXTiledMap* map = TMXTiledMap::create(fixture("map_csv.tmx"));
    ASSERT_NE(map, nullptr);
    TMXObjectGroup* g = map->getObjectGroup("towerbase");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(map->getObjectGroup("fungus"), nullptr);
    const ValueVector& objs = g->getObjects();
    ASSERT_EQ(objs.size(), 3u);
    const char* names[] = {"first", "second", "third"};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(objs[i].asValueMap().at("name").asString(), names[i]);
    // Map height 48: y = 48 - y - height.
    const ValueMap& first = objs[0].asValueMap();
    EXPECT_FLOAT_EQ(first.at("x").asFloat(), 40);
    EXPECT_FLOAT_EQ(first.at("y").asFloat(), 48 - 8 - 8);
    EXPECT_FLOAT_EQ(first.at("width").asFloat(), 16);
    EXPECT_EQ(first.at("type").asString(), "base");
    EXPECT_EQ(first.at("hp").asInt(), 3);
    // By the same formula, 8 means that y + height is 40 in the file, and 48 on the next line
    // means that it is 0, at the map's top edge.
    EXPECT_FLOAT_EQ(objs[1].asValueMap().at("y").asFloat(), 8);
    EXPECT_FLOAT_EQ(objs[2].asValueMap().at("y").asFloat(), 48);
    EXPECT_EQ(g->getObject("third").at("x").asInt(), 20);
    EXPECT_TRUE(g->getObject("nobody").empty());
    EXPECT_EQ(map->getObjectGroup("path1")->getObjects().size(), 1u);
}

TEST_F(MediaTest, DamagedMapsAreLoggedAndNotCreated) {
    struct Case {
        const char* file;
        const char* reason;
    } cases[] = {
        {"map_short_data.tmx", "3 tiles, expected 12"},
        {"map_bad_base64.tmx", "bad base64"},
        {"map_bad_zlib.tmx", "cannot inflate zlib data"},
        {"map_broken_xml.tmx", "bad XML"},
        {"map_isometric.tmx", "orientation 'isometric' is not supported"},
        {"map_tileset_outside.tmx", "tileset file '../../../../../../../../../../dev/zero' missing or damaged"},
        {"no_such_map.tmx", "file not found"},
    };
    for (auto& c : cases) {
        // A new capture for each case keeps lines from an earlier file from satisfying this one.
        // The file name and the reason must stand in the same line, so that the message tells
        // which map is damaged.
        LogCapture logs;
        EXPECT_EQ(TMXTiledMap::create(fixture(c.file)), nullptr) << c.file;
        bool found = false;
        for (auto& line : logs.lines())
            found |= line.find(c.file) != std::string::npos && line.find(c.reason) != std::string::npos;
        EXPECT_TRUE(found) << c.file << " should be logged with: " << c.reason;
    }
}

TEST_F(MediaTest, LayerDrawsEachTileFromItsTilesetRegion) {
    TMXTiledMap* map = TMXTiledMap::create(fixture("map_zlib.tmx"));
    ASSERT_NE(map, nullptr);
    drawAlone(map);
    ASSERT_EQ(renderer.quadCount(), 8u);  // 12 cells, 4 empty
    // First tile drawn: row 0 (the top), column 0, gid 1 = the red top-left region.
    const QuadCommand& q = renderer.quads()[0];
    EXPECT_EQ(q.textureRect, Rect(0, 0, 16, 16));
    // The transform places the tile's bottom-left corner: row 0 of 3 lies at (3 - 1 - 0) * 16 =
    // 32.
    Vec2 at = q.transform.apply(Vec2(0, 0));
    EXPECT_EQ(at, Vec2(0, 32));
    // gid 4: bottom-right region of the 2x2 tileset.
    bool sawFour = false;
    for (auto& c : renderer.quads()) sawFour |= c.textureRect == Rect(16, 16, 16, 16);
    EXPECT_TRUE(sawFour);
    // A gid past the tileset's four tiles is skipped rather than read outside the picture.
    map->getLayer("ground")->setTileGID(99, Vec2(0, 0));
    EXPECT_EQ(map->getLayer("ground")->getTileGIDAt(Vec2(0, 0)), 99u);
    drawAlone(map);
    EXPECT_EQ(renderer.quadCount(), 7u);

    // A missing tileset picture is logged; the map still holds its layers and objects.
    LogCapture logs;
    TMXTiledMap* bare = TMXTiledMap::create(fixture("map_missing_tileset_image.tmx"));
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(logs.containsSubstring("tileset picture 'no_tiles.png' cannot be loaded"));
    EXPECT_EQ(bare->getObjectGroup("towerbase")->getObjects().size(), 3u);
    renderer.beginFrame(Color4B::BLACK);
    drawAlone(bare);
    EXPECT_EQ(renderer.quadCount(), 0u);

    // Files named outside the map's folders (here a device) are refused, not read.
    LogCapture refused;
    EXPECT_EQ(TMXTiledMap::create(fixture("map_tileset_outside.tmx")), nullptr);
    EXPECT_TRUE(refused.containsSubstring("refused the file name '../../../../../../../../../../dev/zero'"));
    TMXTiledMap* device = TMXTiledMap::create(fixture("map_image_device.tmx"));
    // A refused picture still leaves a map, while the refused tileset file above leaves none. Two
    // messages are expected here: the refusal of the name and the picture that could not be loaded
    // because of it.
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(refused.containsSubstring("refused the file name '/dev/zero'"));
    EXPECT_TRUE(refused.containsSubstring("tileset picture '/dev/zero' cannot be loaded"));
}

TEST_F(MediaTest, HugeTileIdIsSkippedWithoutOverflow) {
    // The largest id the flip bits leave: its row times the tile height is past any int.
    TMXTiledMap* map = TMXTiledMap::create(fixture("map_huge_gid.tmx"));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getLayer("ground")->getTileGIDAt(Vec2(0, 0)), 536870911u);
    // With two columns, (536870911 - 1) / 2 gives row 268435455, and times 16 that is 4294967280,
    // about twice the largest 32-bit int, so the product must be made in floating point. A float
    // cannot hold it exactly; EXPECT_FLOAT_EQ accepts the rounding.
    Rect r = map->getTilesets()[0].rectForGID(536870911u);
    EXPECT_FLOAT_EQ(r.origin.y, 268435455.f * 16.f);
    drawAlone(map);
    EXPECT_EQ(renderer.quadCount(), 0u);
}

TEST_F(MediaTest, ExternalTilesetsXmlTilesAndFlipBits) {
    TMXTiledMap* map = TMXTiledMap::create(fixture("map_xml_tsx.tmx"));
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getTilesets().size(), 1u);
    EXPECT_EQ(map->getTilesets()[0].tileSize, Size(16, 16));
    TMXLayer* layer = map->getLayer("ground");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTileGIDAt(Vec2(0, 0)), 2u);  // the flip bit is not part of the gid
    EXPECT_EQ(layer->getTileGIDAt(Vec2(1, 0)), 4u);
    EXPECT_TRUE(layer->getProperty("solid").asBool());
    EXPECT_EQ(layer->getOpacity(), 128);
    drawAlone(map);
    ASSERT_EQ(renderer.quadCount(), 2u);
    // The flip travels as a flag on the quad, while the texture rectangle stays the plain region
    // of gid 2: column 1 of row 0.
    EXPECT_TRUE(renderer.quads()[0].flipX);
    EXPECT_EQ(renderer.quads()[0].textureRect, Rect(16, 0, 16, 16));
    EXPECT_FALSE(renderer.quads()[1].flipX);
}

TEST(DataCodec, Base64AndInflateRejectDamage) {
    std::vector<uint8_t> out;
    EXPECT_TRUE(decodeBase64("aGVs\nbG8=", out));
    EXPECT_EQ(std::string(out.begin(), out.end()), "hello");
    // In order: padding missing, a character outside the alphabet, data after the padding, and
    // padding with nothing before it.
    for (const char* bad : {"aGVsbG8", "aGV*bG8=", "aGVsbG8=QQ==", "="}) EXPECT_FALSE(decodeBase64(bad, out)) << bad;
    std::vector<uint8_t> inflated;
    EXPECT_FALSE(inflateBytes({0x78, 0x9c, 0x01, 0x02}, inflated));  // truncated stream
    // Empty input counts as a failure, not as an empty result.
    EXPECT_FALSE(inflateBytes({}, inflated));
}

} // namespace
