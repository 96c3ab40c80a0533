// Property lists: both root kinds, and a dictionary written out must read
// back as the same values.
#include "FuzzSupport.h"
#include "Harnesses.h"
#include "platform/Plist.h"

namespace vexo_fuzz {

int fuzzPlist(const uint8_t* data, size_t size) {
    Session session;
    const std::string xml = text(data, size);
    fennel2d::ValueVector array;
    fennel2d::parsePlistArray(xml, "fuzz.plist", array);
    fennel2d::ValueMap map;
    if (!fennel2d::parsePlistDictionary(xml, "fuzz.plist", map)) {
        FUZZ_CHECK(map.empty(), "a refused plist left values behind");
        return 0;
    }
    const std::string written = fennel2d::writePlistDictionary(map);
    fennel2d::ValueMap again;
    FUZZ_CHECK(fennel2d::parsePlistDictionary(written, "written.plist", again), "a written plist does not parse");
    FUZZ_CHECK(sameMap(map, again), "a written plist reads back different");
    return 0;
}

}  // namespace vexo_fuzz
