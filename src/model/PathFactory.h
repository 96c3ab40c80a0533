#pragma once
#include <string>

#include "model/Path.h"

class PathFactory {
public:
    // The tracks of "paths/<name>.json", smoothed, sampled and reduced, in a
    // manager handed to the release pool; never null. Empty (with "read path
    // failed") when the file is missing, unreadable or not JSON.
    static PathManager* create(std::string name);

    // Most samples one track may have before reduction (about 96,000 units
    // of track); a longer track is kept without points rather than
    // exhausting memory.
    static constexpr int MAX_TRACK_SAMPLES = 100000;
};
