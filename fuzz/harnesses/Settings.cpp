// The settings store: any file in its place loads (or is put aside) without
// harm, and a store written out reads back to the same file.
#include "FuzzSupport.h"
#include "Harnesses.h"
#include "platform/UserDefault.h"

namespace vexo_fuzz {

namespace {
const char* const kMark = "fuzz.mark";
// Writes the store with one value of its own changed, so flush cannot skip it.
std::string writeStore(Session& session, const char* mark) {
    auto* store = fennel2d::UserDefault::getInstance();
    store->setStringForKey(kMark, mark);
    FUZZ_CHECK(store->flush(), "the store cannot be written");
    return session.read("UserDefault.xml");
}
}  // namespace

int fuzzSettings(const uint8_t* data, size_t size) {
    Session session;
    session.write("UserDefault.xml", data, size);
    auto* store = fennel2d::UserDefault::getInstance();
    for (const char* key : {"sound", "music", "level", "achivement_puzzle", ""}) {
        store->getBoolForKey(key);
        store->getIntegerForKey(key, 7);
        store->getFloatForKey(key);
        store->getDoubleForKey(key);
        store->getStringForKey(key);
    }
    const size_t expected = store->size() + (store->hasKey(kMark) ? 0 : 1);

    const std::string first = writeStore(session, "b");
    fennel2d::UserDefault::destroyInstance();
    store = fennel2d::UserDefault::getInstance();
    FUZZ_CHECK(store->getStringForKey(kMark) == "b", "a written store reads back without its last value");
    FUZZ_CHECK(store->size() == expected, "a written store reads back with other keys");
    // Written again from what was read back, the file must come out the same.
    store->setStringForKey(kMark, "a");
    const std::string second = writeStore(session, "b");
    FUZZ_CHECK(second == first, "a written store reads back different");
    return 0;
}

}  // namespace vexo_fuzz
