// Track strips: the side lines built from a track file, and the strips'
// colour sets file, read from the same bytes; every colour text is turned
// into the colour the strips are drawn in.
#include "FuzzSupport.h"
#include "Harnesses.h"
#include "model/PathBg.h"
#include "play/MarblePlayCore.h"

namespace vexo_fuzz {

int fuzzStrip(const uint8_t* data, size_t size) {
    Session session;
    session.write("paths/fuzz.json", data, size);
    session.write("level/pc.json", data, size);
    PathBgManager* manager = PathBgFactory::create("fuzz");
    FUZZ_CHECK(manager, "no strip manager");
    for (const auto& entry : manager->getPaths())
        for (Path* path : *entry.second) path->getKeyPointCount();
    if (RefArray<PathBgParams>* sets = manager->getPathBgParams()) {
        std::vector<std::string> colours{"pathM"};
        for (int k = 1; k <= 10; ++k) {
            colours.push_back("pathL" + std::to_string(k));
            colours.push_back("pathR" + std::to_string(k));
        }
        for (PathBgParams* set : *sets) {
            FUZZ_CHECK(set, "an empty colour set");
            for (const std::string& key : colours) {
                const std::string* text = set->colorField(key);
                FUZZ_CHECK(text, "no colour field " + key);
                const fennel2d::Color4F c = MarblePlayCore::getColor4FByString(*text);
                FUZZ_CHECK(fennel2d::isFloatNumber(c.r) && fennel2d::isFloatNumber(c.g) &&
                               fennel2d::isFloatNumber(c.b) && fennel2d::isFloatNumber(c.a),
                           "colour " + key + " has a part that is no number");
            }
        }
    }
    return 0;
}

}  // namespace vexo_fuzz
