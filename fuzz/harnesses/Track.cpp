// Track files: smoothed, sampled and reduced into tracks, then walked end
// to end as the chains walk them.
#include "FuzzSupport.h"
#include "Harnesses.h"
#include "model/PathFactory.h"

namespace vexo_fuzz {

int fuzzTrack(const uint8_t* data, size_t size) {
    Session session;
    session.write("paths/fuzz.json", data, size);
    PathManager* manager = PathFactory::create("fuzz");
    FUZZ_CHECK(manager, "no track manager");
    for (const auto& entry : manager->getPaths()) {
        FUZZ_CHECK(manager->randomPath(entry.first), "a named track cannot be drawn");
        for (Path* path : *entry.second) {
            const int n = path->getPointCount();
            if (n > 0) {
                path->get(0);
                path->get(n - 1);
            }
            for (int k = 0; k < path->getKeyPointCount(); ++k) path->getKeyPoint(k);
        }
    }
    manager->reversePath();
    return 0;
}

}  // namespace vexo_fuzz
