/*
 * Reads orthogonal TMX maps and shows them as a node with one child per tile layer. The text goes
 * through TMXMapInfo::parse into plain structs; initWithXML then loads the tileset pictures,
 * builds the layers and wraps the object groups. Tilesets and textures are two lists matched by
 * index, sorted by firstgid before the pictures load, and the layers take copies of both, so that
 * order of steps matters. Tile rows count down from the top as in the file, while positions and
 * object coordinates are turned to y pointing up. A parse error stops the whole map; a missing
 * tileset picture only leaves its tiles undrawn.
 */
#include "tilemap/TMXTiledMap.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "render/Renderer.h"
#include "sprites/TextureCache.h"
#include "base/DataCodec.h"

namespace fennel2d {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

// Finds the tile's cell by counting along the rows of the picture; the gid must not be below
// firstGid. With firstGid 1, 32x32 tiles, margin 1, spacing 2 and a picture 136 wide, usable is
// 136 - 2 + 2 = 136 and cols is 136 / 34 = 4. Gid 6 has id 5, so column 1, row 1, and the
// rectangle starts at (35, 35).
Rect TMXTilesetInfo::rectForGID(uint32_t gid) const {
    // In 64 bits: a tile id near 2^29 times the tile step does not fit an int;
    // the caller skips the rectangle that lands outside the picture.
    int64_t id = int64_t((gid & ~0xE0000000u) - uint32_t(firstGid));
    int64_t tw = int64_t(tileSize.width), th = int64_t(tileSize.height);
    // One spacing is added back because the last column has none after it.
    int64_t usable = int64_t(imageSize.width) - 2 * int64_t(margin) + spacing;
    int64_t cols = tw + spacing > 0 ? std::max<int64_t>(1, usable / (tw + spacing)) : 1;
    int64_t col = id % cols, row = id / cols;
    return Rect(float(margin + col * (tw + spacing)), float(margin + row * (th + spacing)), float(tw), float(th));
}

namespace {

// Leaves `out` alone when an optional attribute is absent, so callers set the default beforehand.
// The whole text must be a number: "32" passes, "32px" and "32.5" fail, even for an optional
// attribute.
bool intAttr(const XMLElement* e, const char* name, int& out, bool required, std::string& error) {
    const char* v = e->Attribute(name);
    if (!v) {
        if (required) error = std::string("<") + e->Name() + "> without " + name;
        return !required;
    }
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old value would look like a
    // failure.
    errno = 0;
    long n = std::strtol(v, &end, 10);
    if (end == v || *end != '\0' || errno != 0 || n < -100000000 || n > 100000000) {
        error = std::string("<") + e->Name() + "> has a bad " + name + " '" + v + "'";
        return false;
    }
    out = int(n);
    return true;
}

float floatAttr(const XMLElement* e, const char* name, float def) { return floatFromText(e->Attribute(name), def); }

// Gives an empty map when there is no <properties>. A property without a name is skipped, and a
// repeated name keeps the last value.
ValueMap readProperties(const XMLElement* owner) {
    ValueMap props;
    const XMLElement* ps = owner->FirstChildElement("properties");
    if (!ps) return props;
    for (const XMLElement* p = ps->FirstChildElement("property"); p; p = p->NextSiblingElement("property")) {
        const char* name = p->Attribute("name");
        if (!name) continue;
        const char* value = p->Attribute("value");
        // A value may also stand as the element's text in place of the attribute.
        if (!value) value = p->GetText() ? p->GetText() : "";
        const char* type = p->Attribute("type");
        std::string t = type ? type : "string";
        if (t == "int") {
            props[name] = Value(std::atoi(value));
        } else if (t == "float") {
            // A value that is no float number is left out, as if not given.
            const double d = std::atof(value);
            if (isFloatNumber(d)) props[name] = Value(d);
        } else if (t == "bool") {
            // Only the exact text "true" counts; "1" or "True" gives false.
            props[name] = Value(std::string(value) == "true");
        } else {
            // Types not handled above are kept as their text, so nothing is lost for the caller.
            props[name] = Value(std::string(value));
        }
    }
    return props;
}

// Fills everything but firstGid, which belongs to the map and not to the tileset file, so parse
// sets it first. `dir` is the folder of the file holding this element, since the picture's path is
// relative to that.
bool readTileset(const XMLElement* ts, const std::string& dir, TMXTilesetInfo& info, std::string& error) {
    int tw = 0, th = 0, iw = 0, ih = 0;
    if (!intAttr(ts, "tilewidth", tw, true, error) || !intAttr(ts, "tileheight", th, true, error) ||
        !intAttr(ts, "spacing", info.spacing, false, error) || !intAttr(ts, "margin", info.margin, false, error))
        return false;
    if (tw <= 0 || th <= 0) { error = "tileset with an empty tile size"; return false; }
    info.tileSize = Size(float(tw), float(th));
    if (const char* n = ts->Attribute("name")) info.name = n;
    const XMLElement* img = ts->FirstChildElement("image");
    if (!img || !img->Attribute("source")) { error = "tileset '" + info.name + "' without an image"; return false; }
    info.imageSource = img->Attribute("source");
    info.imagePath = FileUtils::getInstance()->fullPathForNameInFile(info.imageSource, dir);
    // The picture size is optional and stays 0 when absent; initWithXML then takes it from the
    // loaded texture.
    if (!intAttr(img, "width", iw, false, error) || !intAttr(img, "height", ih, false, error)) return false;
    info.imageSize = Size(float(iw), float(ih));
    return true;
}

// Decodes the tiles of one layer, row by row from the top, into raw gids that still carry their
// flip flags. The layer's width and height must be set and range-checked before the call.
bool readData(const XMLElement* data, TMXLayerInfo& layer, std::string& error) {
    size_t expected = size_t(layer.width) * size_t(layer.height);
    const char* enc = data->Attribute("encoding");
    const char* comp = data->Attribute("compression");
    std::string encoding = enc ? enc : "", compression = comp ? comp : "";
    auto& gids = layer.gids;
    gids.clear();
    if (data->FirstChildElement("chunk")) { error = "layer '" + layer.name + "': infinite maps are not supported"; return false; }
    if (encoding.empty()) {
        for (const XMLElement* t = data->FirstChildElement("tile"); t; t = t->NextSiblingElement("tile")) {
            unsigned v = 0;
            // A <tile> without a gid leaves v at 0, which is an empty cell, so the count still
            // comes out right.
            t->QueryUnsignedAttribute("gid", &v);
            gids.push_back(v);
        }
    } else if (encoding == "csv") {
        if (!compression.empty()) { error = "layer '" + layer.name + "': compressed csv"; return false; }
        const char* s = data->GetText();
        std::string text = s ? s : "";
        size_t i = 0;
        while (i < text.size()) {
            while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r' || text[i] == '\t')) ++i;
            if (i >= text.size()) break;
            char* end = nullptr;
            errno = 0;
            unsigned long v = std::strtoul(text.c_str() + i, &end, 10);
            // Flagged gids need the full 32 bits: 2147483649 is 0x80000001, tile 1 flipped
            // sideways. The upper bound matters where unsigned long has 64 bits. An empty field
            // such as "1,,2" fails here because no digits are read.
            if (end == text.c_str() + i || errno != 0 || v > 0xFFFFFFFFul) {
                error = "layer '" + layer.name + "': bad csv near '" + text.substr(i, 12) + "'";
                return false;
            }
            gids.push_back(uint32_t(v));
            i = size_t(end - text.c_str());
            while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r' || text[i] == '\t')) ++i;
            if (i < text.size()) {
                if (text[i] != ',') { error = "layer '" + layer.name + "': bad csv separator"; return false; }
                // A comma after the last number is accepted, because the loop simply ends behind
                // it.
                ++i;
            }
        }
    } else if (encoding == "base64") {
        const char* s = data->GetText();
        std::vector<uint8_t> bytes, raw;
        if (!decodeBase64(s ? s : "", bytes)) { error = "layer '" + layer.name + "': bad base64"; return false; }
        if (compression == "zlib" || compression == "gzip") {
            // The size passed follows from the layer: 4 bytes per tile plus 16, so 416 for a layer
            // of 10 by 10.
            if (!inflateBytes(bytes, raw, expected * 4 + 16)) {
                error = "layer '" + layer.name + "': cannot inflate " + compression + " data";
                return false;
            }
        } else if (compression.empty()) {
            raw.swap(bytes);
        } else {
            error = "layer '" + layer.name + "': unsupported compression '" + compression + "'";
            return false;
        }
        if (raw.size() % 4 != 0) { error = "layer '" + layer.name + "': data is not whole tiles"; return false; }
        // Gids are little-endian: bytes 01 00 00 80 give 0x80000001. The casts come before the
        // shifts because a byte would otherwise widen to a signed int and the last shift would
        // reach its sign bit.
        for (size_t k = 0; k + 3 < raw.size(); k += 4)
            gids.push_back(uint32_t(raw[k]) | uint32_t(raw[k + 1]) << 8 | uint32_t(raw[k + 2]) << 16 |
                           uint32_t(raw[k + 3]) << 24);
    } else {
        error = "layer '" + layer.name + "': unknown encoding '" + encoding + "'";
        return false;
    }
    // draw, getTileGIDAt and setTileGID index gids by width and height alone, so the list must
    // have exactly this length.
    if (gids.size() != expected) {
        error = "layer '" + layer.name + "': " + std::to_string(gids.size()) + " tiles, expected " +
                std::to_string(expected);
        return false;
    }
    return true;
}

} // namespace

// Fills `out` as it goes, so after a false return it may be half filled and should be dropped;
// `error` then holds the reason. Only direct children of <map> are read, and tags other than the
// three handled here are passed over.
bool TMXMapInfo::parse(const std::string& xml, const std::string& dir, TMXMapInfo& out, std::string& error) {
    XMLDocument doc;
    if (doc.Parse(xml.c_str(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("bad XML: ") + (doc.ErrorStr() ? doc.ErrorStr() : "?");
        return false;
    }
    const XMLElement* map = doc.FirstChildElement("map");
    if (!map) { error = "no <map>"; return false; }
    const char* orient = map->Attribute("orientation");
    out.orientation = orient ? orient : "orthogonal";
    if (out.orientation != "orthogonal") { error = "orientation '" + out.orientation + "' is not supported"; return false; }
    int w = 0, h = 0, tw = 0, th = 0;
    if (!intAttr(map, "width", w, true, error) || !intAttr(map, "height", h, true, error) ||
        !intAttr(map, "tilewidth", tw, true, error) || !intAttr(map, "tileheight", th, true, error))
        return false;
    // The product is taken in 64 bits because intAttr lets each side reach 100000000.
    if (w <= 0 || h <= 0 || tw <= 0 || th <= 0 || int64_t(w) * h > 16 * 1024 * 1024) {
        error = "map size out of range";
        return false;
    }
    out.mapSize = Size(float(w), float(h));
    out.tileSize = Size(float(tw), float(th));
    out.properties = readProperties(map);
    float mapHeightPx = float(h) * float(th);

    for (const XMLElement* e = map->FirstChildElement(); e; e = e->NextSiblingElement()) {
        std::string tag = e->Name();
        if (tag == "tileset") {
            TMXTilesetInfo ts;
            if (!intAttr(e, "firstgid", ts.firstGid, true, error)) return false;
            if (ts.firstGid <= 0) { error = "tileset with firstgid below 1"; return false; }
            if (const char* src = e->Attribute("source")) {
                std::string path = FileUtils::getInstance()->fullPathForNameInFile(src, dir);
                std::string text = path.empty() ? "" : FileUtils::getInstance()->getStringFromFile(path);
                XMLDocument tsx;
                if (text.empty() || tsx.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS ||
                    !tsx.FirstChildElement("tileset")) {
                    error = std::string("tileset file '") + src + "' missing or damaged";
                    return false;
                }
                // Paths in an external tileset are relative to that file: "maps/sets/a.tsx" gives
                // "maps/sets/". Without a slash, npos + 1 wraps to 0 and the folder is empty.
                std::string tsDir = path.substr(0, path.find_last_of('/') + 1);
                if (!readTileset(tsx.FirstChildElement("tileset"), tsDir, ts, error)) return false;
            } else if (!readTileset(e, dir, ts, error)) {
                return false;
            }
            out.tilesets.push_back(ts);
        } else if (tag == "layer") {
            TMXLayerInfo layer;
            if (const char* n = e->Attribute("name")) layer.name = n;
            // Layers without a size of their own take the map's.
            layer.width = w;
            layer.height = h;
            if (!intAttr(e, "width", layer.width, false, error) || !intAttr(e, "height", layer.height, false, error))
                return false;
            if (layer.width <= 0 || layer.height <= 0 || int64_t(layer.width) * layer.height > 16 * 1024 * 1024) {
                error = "layer '" + layer.name + "' size out of range";
                return false;
            }
            int vis = 1;
            // The result is ignored on purpose of the default: a malformed value leaves vis at 1
            // and the layer shown.
            intAttr(e, "visible", vis, false, error);
            layer.visible = vis != 0;
            // The clamp keeps the later conversion to a uint8_t in range.
            layer.opacity = clampf(floatAttr(e, "opacity", 1), 0, 1);
            // The file's y points down, so the vertical offset changes sign.
            layer.offset = Vec2(floatAttr(e, "offsetx", 0), -floatAttr(e, "offsety", 0));
            layer.properties = readProperties(e);
            const XMLElement* data = e->FirstChildElement("data");
            if (!data) { error = "layer '" + layer.name + "' without data"; return false; }
            if (!readData(data, layer, error)) return false;
            out.layers.push_back(std::move(layer));
        } else if (tag == "objectgroup") {
            TMXObjectGroupInfo g;
            if (const char* n = e->Attribute("name")) g.name = n;
            g.offset = Vec2(floatAttr(e, "offsetx", 0), -floatAttr(e, "offsety", 0));
            g.properties = readProperties(e);
            for (const XMLElement* o = e->FirstChildElement("object"); o; o = o->NextSiblingElement("object")) {
                // Custom properties go in first, so the built-in fields set below win over a
                // property of the same name, such as "x" or "type".
                ValueMap obj = readProperties(o);
                float ox = floatAttr(o, "x", 0), oy = floatAttr(o, "y", 0);
                float ow = floatAttr(o, "width", 0), oh = floatAttr(o, "height", 0);
                obj["name"] = Value(std::string(o->Attribute("name") ? o->Attribute("name") : ""));
                const char* type = o->Attribute("type") ? o->Attribute("type") : o->Attribute("class");
                obj["type"] = Value(std::string(type ? type : ""));
                obj["x"] = Value(double(ox));
                // Turns the top edge measured downwards into the bottom edge measured upwards. On
                // a map 320 high, an object at y 64 with height 32 gets 320 - 64 - 32 = 224.
                obj["y"] = Value(double(mapHeightPx - oy - oh));
                obj["width"] = Value(double(ow));
                obj["height"] = Value(double(oh));
                if (o->Attribute("id")) obj["id"] = Value(o->IntAttribute("id"));
                // With the flip flags removed the number fits an int; "id" and "gid" are present
                // only when the file gives them.
                if (o->Attribute("gid")) obj["gid"] = Value(int(o->UnsignedAttribute("gid") & ~TMXLayer::FLIPPED_MASK));
                g.objects.push_back(Value(obj));
            }
            out.objectGroups.push_back(std::move(g));
        }
    }
    // draw takes the last tileset whose firstgid fits, which is the right one only in rising
    // order. Sorting here, before any textures are loaded, also keeps both lists in step.
    std::sort(out.tilesets.begin(), out.tilesets.end(),
              [](const TMXTilesetInfo& a, const TMXTilesetInfo& b) { return a.firstGid < b.firstGid; });
    return true;
}

// ---- object group ------------------------------------------------------------------

ValueMap TMXObjectGroup::getObject(const std::string& name) const {
    for (auto& v : _info.objects) {
        const ValueMap& m = v.asValueMap();
        auto it = m.find("name");
        if (it != m.end() && it->second.asString() == name) return m;
    }
    return ValueMap();
}

Value TMXObjectGroup::getProperty(const std::string& name) const {
    auto it = _info.properties.find(name);
    return it == _info.properties.end() ? Value() : it->second;
}

// ---- layer --------------------------------------------------------------------------

TMXLayer::~TMXLayer() {
    for (auto* t : _textures) F2D_SAFE_RELEASE(t);
}

// `textures` must match map.tilesets index by index, with null for a picture that did not load.
// The tilesets are copied, so their picture sizes have to be final before this call.
bool TMXLayer::initWithInfo(const TMXLayerInfo& info, const TMXMapInfo& map, const std::vector<Texture2D*>& textures) {
    if (!Node::init()) return false;
    _info = info;
    _tileSize = map.tileSize;
    _mapRows = info.height;
    _tilesets = map.tilesets;
    _textures = textures;
    // The layer's own references keep the pictures alive when the texture cache is emptied.
    for (auto* t : _textures) F2D_SAFE_RETAIN(t);
    setName(info.name);
    setVisible(info.visible);
    setOpacity(uint8_t(info.opacity * 255.f + 0.5f));
    setPosition(info.offset);
    setContentSize(Size(float(info.width) * _tileSize.width, float(info.height) * _tileSize.height));
    return true;
}

// Row 0 is the top row. A cell outside the layer gives 0, the same as an empty one, and flip flags
// are stripped.
uint32_t TMXLayer::getTileGIDAt(const Vec2& c) const {
    // Floor comes before the cast because a cast rounds towards zero: -0.5 would become cell 0 and
    // pass the range check.
    int x = int(std::floor(c.x)), y = int(std::floor(c.y));
    if (x < 0 || y < 0 || x >= _info.width || y >= _info.height) return 0;
    return _info.gids[size_t(y) * size_t(_info.width) + size_t(x)] & ~FLIPPED_MASK;
}

// Stores the gid as given, flip flags included, and does nothing outside the layer. draw reads the
// list afresh, so the change shows the next time the layer is drawn.
void TMXLayer::setTileGID(uint32_t gid, const Vec2& c) {
    int x = int(std::floor(c.x)), y = int(std::floor(c.y));
    if (x < 0 || y < 0 || x >= _info.width || y >= _info.height) return;
    _info.gids[size_t(y) * size_t(_info.width) + size_t(x)] = gid;
}

// Gives the lower left corner of a cell within the layer. With 10 rows of 32x32 tiles, cell (2, 0)
// is at (64, 288). Cells outside the layer are not refused.
Vec2 TMXLayer::getPositionAt(const Vec2& c) const {
    return Vec2(std::floor(c.x) * _tileSize.width, float(_mapRows - 1 - int(std::floor(c.y))) * _tileSize.height);
}

Value TMXLayer::getProperty(const std::string& name) const {
    auto it = _info.properties.find(name);
    return it == _info.properties.end() ? Value() : it->second;
}

// Sends one quad per visible tile, from the top row down, so lower rows come later. Empty cells,
// gids below the first tileset and tiles without a loaded picture are skipped.
void TMXLayer::draw(const DrawContext& ctx) {
    if (!ctx.renderer || _tilesets.empty()) return;
    Color4B tint(ctx.color.r, ctx.color.g, ctx.color.b, uint8_t(clampf(ctx.opacity, 0, 1) * 255.f + 0.5f));
    for (int row = 0; row < _info.height; ++row) {
        for (int col = 0; col < _info.width; ++col) {
            uint32_t raw = _info.gids[size_t(row) * size_t(_info.width) + size_t(col)];
            uint32_t gid = raw & ~FLIPPED_MASK;
            if (gid == 0) continue;
            // The tileset with the largest firstgid not above the gid.
            int ts = -1;
            // With firstgids 1 and 101, gid 150 passes both tests and ends on the second tileset,
            // as its tile 49.
            for (size_t k = 0; k < _tilesets.size(); ++k)
                if (uint32_t(_tilesets[k].firstGid) <= gid) ts = int(k);
            if (ts < 0 || !_textures[size_t(ts)]) continue;
            const TMXTilesetInfo& info = _tilesets[size_t(ts)];
            QuadCommand cmd;
            cmd.texture = _textures[size_t(ts)];
            cmd.textureRect = info.rectForGID(gid);
            // A gid past the tileset's last tile would read outside its picture.
            if (cmd.textureRect.getMaxX() > float(cmd.texture->getPixelsWide()) ||
                cmd.textureRect.getMaxY() > float(cmd.texture->getPixelsHigh()))
                continue;
            // The flags come from the raw value, since gid has already lost them.
            cmd.flipX = (raw & 0x80000000u) != 0;
            cmd.flipY = (raw & 0x40000000u) != 0;
            // The quad has the tileset's tile size while cells step by the map's, so a 32x64 tile
            // on a 32x32 grid reaches up into the row above.
            cmd.size = info.tileSize;
            float x = float(col) * _tileSize.width;
            float y = float(_info.height - 1 - row) * _tileSize.height;
            cmd.transform = ctx.transform.concat(AffineTransform::translation(x, y));
            cmd.color = tint;
            ctx.renderer->drawQuad(cmd);
        }
    }
}

// ---- map ----------------------------------------------------------------------------

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
    auto* m = new TMXTiledMap();
    if (m->initWithTMXFile(tmxFile)) {
        m->autorelease();
        return m;
    }
    delete m;
    return nullptr;
}

TMXTiledMap* TMXTiledMap::createWithXML(const std::string& tmxText, const std::string& resourcePath) {
    auto* m = new TMXTiledMap();
    if (m->initWithXML(tmxText, resourcePath, "<xml>")) {
        m->autorelease();
        return m;
    }
    delete m;
    return nullptr;
}

bool TMXTiledMap::initWithTMXFile(const std::string& tmxFile) {
    auto* fu = FileUtils::getInstance();
    if (!fu->isFileExist(tmxFile)) {
        logWarning("[TMX] %s: file not found", tmxFile.c_str());
        return false;
    }
    std::string full = fu->fullPathForFilename(tmxFile);
    std::string text = fu->getStringFromFile(full);
    if (text.empty()) {
        logWarning("[TMX] %s: empty or unreadable file", tmxFile.c_str());
        return false;
    }
    // The folder comes from the resolved path, so tilesets are looked for beside the file actually
    // read, while log lines keep the name the caller used.
    return initWithXML(text, full.substr(0, full.find_last_of('/') + 1), tmxFile);
}

bool TMXTiledMap::initWithXML(const std::string& text, const std::string& dir, const std::string& name) {
    if (!Node::init()) return false;
    // An empty folder stays empty; adding a slash would turn it into the root.
    std::string prefix = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    std::string error;
    if (!TMXMapInfo::parse(text, prefix, _info, error)) {
        logWarning("[TMX] %s: %s", name.c_str(), error.c_str());
        return false;
    }
    std::vector<Texture2D*> textures;
    auto* fu = FileUtils::getInstance();
    // Taken by reference because a missing picture size is written back into _info, from which the
    // layers copy their tilesets below.
    for (auto& ts : _info.tilesets) {
        Texture2D* t = fu->isFileExist(ts.imagePath) ? TextureCache::getInstance()->addImage(ts.imagePath) : nullptr;
        if (!t) logWarning("[TMX] %s: tileset picture '%s' cannot be loaded", name.c_str(), ts.imageSource.c_str());
        else if (ts.imageSize.width <= 0 || ts.imageSize.height <= 0) ts.imageSize = t->getContentSize();
        // Null is stored too, otherwise the textures after a failed one would belong to the wrong
        // tileset.
        textures.push_back(t);
    }
    setContentSize(Size(_info.mapSize.width * _info.tileSize.width, _info.mapSize.height * _info.tileSize.height));
    int z = 0;
    for (auto& li : _info.layers) {
        auto* layer = new TMXLayer();
        if (!layer->initWithInfo(li, _info, textures)) {
            delete layer;
            return false;
        }
        // The z order rises with file order, so later layers lie on top. The release after it
        // gives up the reference from `new`, leaving the layer to its parent.
        addChild(layer, z++, li.name);
        layer->release();
    }
    // The map keeps the reference from `new` and gives it back in its destructor.
    for (auto& g : _info.objectGroups) _groups.push_back(new TMXObjectGroup(g));
    return true;
}

TMXTiledMap::~TMXTiledMap() {
    for (auto* g : _groups) g->release();
}

// Looks only at direct children, which may also be nodes of other types, hence the cast. Of
// several layers with one name the first is returned, and null if there is none.
TMXLayer* TMXTiledMap::getLayer(const std::string& name) const {
    for (Node* c : _children)
        if (auto* l = dynamic_cast<TMXLayer*>(c))
            if (l->getLayerName() == name) return l;
    return nullptr;
}

TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& name) const {
    for (auto* g : _groups)
        if (g->getGroupName() == name) return g;
    return nullptr;
}

Value TMXTiledMap::getProperty(const std::string& name) const {
    auto it = _info.properties.find(name);
    return it == _info.properties.end() ? Value() : it->second;
}

} // namespace fennel2d
