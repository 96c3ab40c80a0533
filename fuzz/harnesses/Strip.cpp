// Track strips: the side lines built from a track file, and the strips'
// colour sets file, read from the same bytes.
#include "FuzzSupport.h"
#include "Harnesses.h"
#include "model/PathBg.h"

namespace vexo_fuzz {

int fuzzStrip(const uint8_t* data, size_t size) {
    Session session;
    session.write("paths/fuzz.json", data, size);
    session.write("level/pc.json", data, size);
    PathBgManager* manager = PathBgFactory::create("fuzz");
    FUZZ_CHECK(manager, "no strip manager");
    for (const auto& entry : manager->getPaths())
        for (Path* path : *entry.second) path->getKeyPointCount();
    if (RefArray<PathBgParams>* sets = manager->getPathBgParams())
        for (PathBgParams* set : *sets) FUZZ_CHECK(set, "an empty colour set");
    return 0;
}

}  // namespace vexo_fuzz
