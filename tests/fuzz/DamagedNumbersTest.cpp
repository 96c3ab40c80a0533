// A damaged number in a file: NaN, an infinity or a number past a float's
// range, in any spelling the reader's number parsing takes. Every reader must
// read such a field as if it were not there, so the field takes its default;
// nothing converts the damaged number.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "base/Types.h"
#include "media/Image.h"
#include "model/Level.h"
#include "model/LevelFactory.h"
#include "model/PathBg.h"
#include "model/TrackFile.h"
#include "particles/ParticleSystem.h"
#include "play/MarblePlayCore.h"
#include "services/Layout.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"
#include "tilemap/TMXTiledMap.h"

using namespace fennel2d;

namespace {

// `text` with every "@" replaced by `value`.
std::string fill(std::string text, const std::string& value) {
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + value.size()))
        text.replace(at, 1, value);
    return text;
}

// A line of a file holding a damaged field, or nothing when the field is left out.
std::string field(const char* value, const std::string& line) { return value ? fill(line, value) + "\n" : ""; }

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body +
           "</dict>\n</plist>\n";
}

// Each reader below writes a small file with `value` in some of its number
// fields (nullptr: those fields left out), reads it and describes what it
// read, so the two readings can be compared.

std::string readParticles(vexo_fuzz::Session& session, const char* value) {
    session.providePictures();
    const std::string real = "<real>@</real>";
    session.write("damaged.plist",
                  plist("<key>maxParticles</key><integer>10</integer>\n"
                        "<key>particleLifespan</key><real>1</real>\n"
                        "<key>startColorGreen</key><real>0.5</real>\n"
                        "<key>textureFileName</key><string>spark.png</string>\n" +
                        field(value, "<key>startColorRed</key>" + real) +
                        field(value, "<key>startColorAlpha</key><string>@</string>") +
                        field(value, "<key>finishColorAlpha</key>" + real) +
                        field(value, "<key>duration</key>" + real) + field(value, "<key>emissionRate</key>" + real) +
                        field(value, "<key>finishParticleSize</key>" + real) +
                        field(value, "<key>speed</key>" + real) +
                        field(value, "<key>blendFuncSource</key>" + real)));
    ParticleSystem* system = ParticleSystem::createWithFile("damaged.plist");
    if (!system) return "refused";
    std::ostringstream out;
    out << "duration " << system->getDuration() << " rate " << system->getEmissionRate() << " speed "
        << system->getSpeed() << " blend " << int(system->getBlendFunc().mode);
    system->resetSystem();
    session.drawAndStep(system, 20);
    if (system->getParticleCount() == 0) return out.str() + " no particles";
    const ParticleSystem::Particle& p = system->getParticles().front();
    out << " colour " << p.color.r << ',' << p.color.g << ',' << p.color.a << " fading " << p.deltaColor.a
        << " growing " << p.deltaSize;
    return out.str();
}

std::string readSpriteFrames(vexo_fuzz::Session&, const char* value) {
    Image picture;
    picture.initWithRawData(std::vector<uint8_t>(64 * 64 * 4, 255), 64, 64);
    Texture2D* texture = TextureCache::getInstance()->addImage(picture, "damaged-frames");
    const std::string real = "<real>@</real>";
    const std::string size = "<key>width</key><real>8</real><key>height</key><real>8</real>\n";
    // One frame a list: a list with a frame it cannot read adds none.
    const struct {
        const char* name;
        std::string fields;
    } frames[] = {
        {"required.png", field(value, "<key>x</key>" + real) + "<key>y</key><real>2</real>" + size},
        {"optional.png", "<key>x</key><real>1</real><key>y</key><real>2</real>" + size +
                             field(value, "<key>offsetX</key>" + real) +
                             field(value, "<key>originalWidth</key><string>@</string>")},
    };
    auto* cache = SpriteFrameCache::getInstance();
    std::ostringstream out;
    for (const auto& frame : frames) {
        cache->addSpriteFramesWithFileContent(
            plist("<key>frames</key><dict><key>" + std::string(frame.name) + "</key><dict>\n" + frame.fields +
                  "</dict></dict>\n<key>metadata</key><dict><key>format</key><integer>0</integer></dict>\n"),
            std::string(frame.name) + ".plist", texture);
        out << frame.name << ": ";
        if (!cache->hasSpriteFrame(frame.name)) {
            out << "refused ";
            continue;
        }
        const SpriteFrame* f = cache->getSpriteFrameByName(frame.name);
        out << f->getRect().origin.x << ',' << f->getRect().origin.y << " offset " << f->getOffset().x
            << " original " << f->getOriginalSize().width << ' ';
    }
    return out.str();
}

std::string readTmx(vexo_fuzz::Session&, const char* value) {
    const std::string xml =
        "<map version=\"1.2\" orientation=\"orthogonal\" width=\"2\" height=\"2\" tilewidth=\"16\" "
        "tileheight=\"16\">\n"
        " <properties>" +
        field(value, "<property name=\"speed\" type=\"float\" value=\"@\"/>") +
        "<property name=\"kept\" type=\"float\" value=\"1.5\"/></properties>\n"
        " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"16\" tileheight=\"16\">"
        "<image source=\"tiles.png\" width=\"32\" height=\"32\"/></tileset>\n"
        " <layer name=\"ground\" width=\"2\" height=\"2\"" +
        (value ? fill(" opacity=\"@\" offsetx=\"@\"", value) : "") +
        "><data encoding=\"csv\">1,2,3,4</data></layer>\n"
        " <objectgroup name=\"cells\"><object id=\"1\" y=\"8\"" +
        (value ? fill(" x=\"@\" width=\"@\"", value) : "") + "/></objectgroup>\n</map>\n";
    TMXMapInfo info;
    std::string error;
    if (!TMXMapInfo::parse(xml, "", info, error)) return "refused: " + error;
    std::ostringstream out;
    const auto& props = info.properties;
    out << "speed " << (props.count("speed") ? props.at("speed").asString() : "none") << " kept "
        << props.at("kept").asString();
    out << " opacity " << info.layers.at(0).opacity << " offset " << info.layers.at(0).offset.x;
    const ValueMap& object = info.objectGroups.at(0).objects.at(0).asValueMap();
    out << " object " << object.at("x").asString() << ',' << object.at("y").asString() << " wide "
        << object.at("width").asString();
    return out.str();
}

std::string readStripColours(vexo_fuzz::Session& session, const char* value) {
    session.write("paths/damaged.json", "{\"paths\": []}");
    session.write("level/pc.json", "{\"bgs\": [{\"pathM\": \"0.5," + std::string(value ? value : "") +
                                       ",0.25,1\", \"pathL1\": \"" + (value ? value : "") + "\"}]}");
    PathBgManager* manager = PathBgFactory::create("damaged");
    RefArray<PathBgParams>* sets = manager ? manager->getPathBgParams() : nullptr;
    if (!sets || sets->empty()) return "no colour sets";
    std::ostringstream out;
    for (const std::string* text : {&sets->at(0)->pathM, &sets->at(0)->pathL1}) {
        const Color4F c = MarblePlayCore::getColor4FByString(*text);
        const Color4B b(c);
        out << c.r << ',' << c.g << ',' << c.b << ',' << c.a << " drawn " << int(b.g) << "; ";
    }
    return out.str();
}

std::string readLevel(vexo_fuzz::Session& session, const char* value) {
    session.write("level/adventure/1.txt",
                  "{\"widget\": [{\"name\": \"w\", \"y\": 4" + field(value, ", \"x\": @, \"angle\": @") +
                      "}], \"npc\": [{\"name\": \"n\", \"beCoveredPathName\": \"p\"" +
                      field(value, ", \"angle\": @, \"z\": @") + "}]" + field(value, ", \"speed\": @") + "}");
    Level* level = LevelFactory::createLevel(MODE_ADVENTURE, 1);
    std::ostringstream out;
    for (MapWidget* w : *level->getMapWidget())
        out << "widget " << w->getPosition().x << ',' << w->getPosition().y << " turned " << w->getAngle() << ' ';
    for (MapNPC* n : *level->getMapNPC()) out << "npc turned " << n->getAngle() << " z " << n->getZ() << ' ';
    out << "speed " << level->getSpeed();
    return out.str();
}

std::string readTrack(vexo_fuzz::Session& session, const char* value) {
    session.write("paths/damaged.json",
                  "{\"paths\": [{\"name\": \"a\", \"path\": [{\"y\": 5" + field(value, ", \"x\": @") +
                      "}, {\"x\": 9" + field(value, ", \"y\": @") + "}]}]}");
    Layout::init(640, 1136);  // the design size the points are scaled from
    Json::Value root;
    if (!trackfile::read("damaged", root)) return "refused";
    std::ostringstream out;
    for (const Json::Value& entry : trackfile::entries(root))
        for (const Vec2& p : trackfile::controlPoints(entry)) out << p.x << ',' << p.y << ' ';
    return out.str();
}

// The spellings of the damage each format's number parsing takes. JSON has
// none for NaN and the infinities, and its parsers refuse a number past a
// double (1e999) as text that is not JSON, a whole file refused like any
// other; what reaches a JSON reader is a number past a float's range.
const std::vector<const char*> kTextSpellings = {"nan", "NaN", "-nan", "inf", "-inf", "infinity", "-Infinity",
                                                 "1e999", "-1e999", "1e39", "0x1p999"};
const std::vector<const char*> kJsonSpellings = {"1e39", "-1e39", "1e300"};

struct Reader {
    const char* name;
    std::string (*read)(vexo_fuzz::Session&, const char* value);
    const std::vector<const char*>* spellings;
};

TEST(DamagedNumbers, EveryReaderTakesTheFieldsDefault) {
    const Reader readers[] = {
        {"particles", readParticles, &kTextSpellings},
        {"sprite frames", readSpriteFrames, &kTextSpellings},
        {"tmx", readTmx, &kTextSpellings},
        {"strip colours", readStripColours, &kTextSpellings},
        {"level", readLevel, &kJsonSpellings},
        {"track", readTrack, &kJsonSpellings},
    };
    for (const Reader& reader : readers) {
        std::string left;
        {
            vexo_fuzz::Session session;
            left = reader.read(session, nullptr);
        }
        for (const char* spelling : *reader.spellings) {
            SCOPED_TRACE(std::string(reader.name) + " with " + spelling);
            vexo_fuzz::Session session;
            EXPECT_EQ(reader.read(session, spelling), left);
        }
    }
}

// The last guard: a colour part that is no number, whatever made it, becomes
// a byte without undefined behaviour.
TEST(DamagedNumbers, ColourPartsThatAreNoNumberBecomeBytes) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Color4B b(Color4F(nan, inf, -inf, 0.5f));
    EXPECT_EQ(b.r, 0);
    EXPECT_EQ(b.g, 255);
    EXPECT_EQ(b.b, 0);
    EXPECT_EQ(b.a, 128);
    EXPECT_EQ(Color4B(Color4F(-nan, 1.5f, -0.f, 1.f)), Color4B(0, 255, 0, 255));
}

}  // namespace
