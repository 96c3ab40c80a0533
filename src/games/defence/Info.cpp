/*
 * Turns a numeric id into a row key and has ReaderJson load that row from the file on each
 * request; nothing is cached.
 */
#include "games/defence/Info.h"

namespace defence {

// Made with plain new, so the caller owns the handle.
Info* Info::create(const fennel2d::ValueVector& keys, const std::string& file) {
    Info* info = new Info();
    info->keys = keys;
    info->file = file;
    return info;
}

bool Info::keyFor(int id, std::string& key) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (id < 0 || static_cast<size_t>(id) >= keys.size()) return false;
    key = keys[static_cast<size_t>(id)].asString();
    return true;
}

Row Info::GetIntInfoVectorByID(int id) const {
    std::string key;
    if (!keyFor(id, key)) return {};
    return ReaderJson::LoadJsonIntFromFile(file, key);
}

Row Info::GetStringInfoVectorByID(int id) const {
    std::string key;
    if (!keyFor(id, key)) return {};
    return ReaderJson::LoadJsonStringFromFile(file, key);
}

}  // namespace defence
