// TMX maps: parsed alone, then loaded from a file beside the tiles picture,
// drawn, and asked for tiles and objects as the defence battle asks. The
// input is also there as fuzz.tsx, so a map may name itself as the file of
// a tileset (its own top-level <tileset> element).
#include "FuzzSupport.h"
#include "Harnesses.h"
#include "tilemap/TMXTiledMap.h"

namespace vexo_fuzz {

int fuzzTMX(const uint8_t* data, size_t size) {
    Session session;
    const std::string xml = text(data, size);
    fennel2d::TMXMapInfo info;
    std::string error;
    if (!fennel2d::TMXMapInfo::parse(xml, session.folder(), info, error))
        FUZZ_CHECK(!error.empty(), "a refused map gives no reason");

    session.providePictures();
    session.write("fuzz.tmx", data, size);
    session.write("fuzz.tsx", data, size);
    fennel2d::TMXTiledMap* map = fennel2d::TMXTiledMap::create("fuzz.tmx");
    if (!map) return 0;
    session.drawAndStep(map, 1);
    for (fennel2d::Node* child : map->getChildren()) {
        auto* layer = dynamic_cast<fennel2d::TMXLayer*>(child);
        if (!layer) continue;
        const fennel2d::Size s = layer->getLayerSize();
        const fennel2d::Vec2 corners[] = {{0, 0}, {s.width - 1, s.height - 1}, {s.width, 0}, {-1, -1}};
        for (const fennel2d::Vec2& at : corners) {
            layer->getTileGIDAt(at);
            layer->getPositionAt(at);
        }
        layer->setTileGID(1, {0, 0});
    }
    session.drawAndStep(map, 1);
    for (const fennel2d::TMXObjectGroup* group : map->getObjectGroups()) {
        group->getObject("start");
        group->getProperty("name");
    }
    return 0;
}

}  // namespace vexo_fuzz
