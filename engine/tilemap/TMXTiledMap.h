#pragma once
// Orthogonal TMX maps: tilesets, tile layers (CSV, XML or base64 data,
// uncompressed, zlib or gzip) and object groups. Object coordinates are
// turned to the map's bottom-left origin: y = map height - y - height.
//
// A file that is missing or damaged (bad XML, wrong orientation, tile data
// of the wrong length, undecodable base64 or compression) makes create fail
// (nullptr) with a log line naming the file and the reason. A tileset
// picture that cannot be loaded is logged and its tiles are not drawn.
#include <map>
#include <string>
#include <vector>

#include "base/Value.h"
#include "nodes/Node.h"
#include "render/Texture2D.h"

namespace fennel2d {

struct TMXTilesetInfo {
    std::string name;
    int firstGid = 1;
    Size tileSize;
    int spacing = 0, margin = 0;
    std::string imageSource;  // as the file says
    std::string imagePath;    // beside the map or over the search paths; empty when refused
    Size imageSize;
    // Region of a gid in the picture (pixels, top-left origin).
    Rect rectForGID(uint32_t gid) const;
};

struct TMXLayerInfo {
    std::string name;
    int width = 0, height = 0;
    bool visible = true;
    float opacity = 1;
    Vec2 offset;
    std::vector<uint32_t> gids;  // row-major from the top row, flip bits kept
    ValueMap properties;
};

struct TMXObjectGroupInfo {
    std::string name;
    Vec2 offset;
    ValueMap properties;
    ValueVector objects;
};

// Parsed map file, no textures.
struct TMXMapInfo {
    Size mapSize;   // in tiles
    Size tileSize;  // in pixels
    std::string orientation;
    ValueMap properties;
    std::vector<TMXTilesetInfo> tilesets;
    std::vector<TMXLayerInfo> layers;
    std::vector<TMXObjectGroupInfo> objectGroups;
    // Parses TMX text; `dir` resolves tileset files. False with `error` set.
    static bool parse(const std::string& xml, const std::string& dir, TMXMapInfo& out, std::string& error);
};

class TMXObjectGroup : public Ref {
public:
    explicit TMXObjectGroup(const TMXObjectGroupInfo& info) : _info(info) {}
    const std::string& getGroupName() const { return _info.name; }
    // Objects in file order: "name", "type", "x", "y", "width", "height",
    // "id", "gid" when present, and the object's properties.
    ValueVector& getObjects() { return _info.objects; }
    const ValueVector& getObjects() const { return _info.objects; }
    // The first object of that name; an empty map when none.
    ValueMap getObject(const std::string& name) const;
    Value getProperty(const std::string& name) const;
    const ValueMap& getProperties() const { return _info.properties; }
    const Vec2& getPositionOffset() const { return _info.offset; }

private:
    TMXObjectGroupInfo _info;
};

class TMXLayer : public Node {
public:
    static constexpr uint32_t FLIPPED_MASK = 0xE0000000u;
    TMXLayer() = default;
    ~TMXLayer() override;
    bool initWithInfo(const TMXLayerInfo& info, const TMXMapInfo& map, const std::vector<Texture2D*>& textures);

    const std::string& getLayerName() const { return _info.name; }
    Size getLayerSize() const { return Size(float(_info.width), float(_info.height)); }
    const Size& getMapTileSize() const { return _tileSize; }
    // Tile coordinates count columns from the left and rows from the top;
    // 0 outside the layer. Flip bits are removed.
    uint32_t getTileGIDAt(const Vec2& tileCoordinate) const;
    void setTileGID(uint32_t gid, const Vec2& tileCoordinate);
    void removeTileAt(const Vec2& tileCoordinate) { setTileGID(0, tileCoordinate); }
    // Bottom-left of a tile in the layer's space.
    Vec2 getPositionAt(const Vec2& tileCoordinate) const;
    Value getProperty(const std::string& name) const;
    const ValueMap& getProperties() const { return _info.properties; }

    void draw(const DrawContext& ctx) override;

private:
    TMXLayerInfo _info;
    Size _tileSize;
    int _mapRows = 0;
    std::vector<TMXTilesetInfo> _tilesets;
    std::vector<Texture2D*> _textures;  // per tileset, may be null; retained
};

class TMXTiledMap : public Node {
public:
    static TMXTiledMap* create(const std::string& tmxFile);
    // From TMX text; `resourcePath` is the folder tileset pictures are found in.
    static TMXTiledMap* createWithXML(const std::string& tmxText, const std::string& resourcePath);
    bool initWithTMXFile(const std::string& tmxFile);
    bool initWithXML(const std::string& tmxText, const std::string& resourcePath, const std::string& nameForLog);
    TMXTiledMap() = default;
    ~TMXTiledMap() override;

    const Size& getMapSize() const { return _info.mapSize; }
    const Size& getTileSize() const { return _info.tileSize; }
    TMXLayer* getLayer(const std::string& name) const;
    TMXObjectGroup* getObjectGroup(const std::string& name) const;
    const std::vector<TMXObjectGroup*>& getObjectGroups() const { return _groups; }
    Value getProperty(const std::string& name) const;
    const ValueMap& getProperties() const { return _info.properties; }
    const std::vector<TMXTilesetInfo>& getTilesets() const { return _info.tilesets; }

private:
    TMXMapInfo _info;
    std::vector<TMXObjectGroup*> _groups;  // retained
};

} // namespace fennel2d
