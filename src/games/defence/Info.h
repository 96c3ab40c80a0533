#pragma once
// One table handle: the row keys by index (kind, tower or wave number) and
// the file they are read from.
#include <string>

#include "games/defence/ReaderJson.h"

namespace defence {

class Info {
public:
    static Info* create(const fennel2d::ValueVector& keys, const std::string& file);

    // The row of key `id`; an id outside the key list gives an empty row.
    Row GetIntInfoVectorByID(int id) const;
    Row GetStringInfoVectorByID(int id) const;

    const fennel2d::ValueVector& getKeys() const { return keys; }
    const std::string& getFile() const { return file; }

    fennel2d::ValueVector keys;
    std::string file;

private:
    Info() = default;
    bool keyFor(int id, std::string& key) const;
};

}  // namespace defence
