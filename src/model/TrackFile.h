#pragma once
// The track file shared by the ball tracks and the track strips.
#include <string>
#include <vector>

#include <json/json.h>

#include "base/Types.h"

namespace trackfile {

// "paths/<name>.json", or empty for a name that would leave the folder or
// would not fit the 100-character file names the data was made for.
std::string fileName(const std::string& name);

// Reads and parses the track file of `name`; false when it cannot be used.
bool read(const std::string& name, Json::Value& root);

// The entries of "paths" (empty when missing or not a list).
const Json::Value& entries(const Json::Value& root);

// The control points of one entry, scaled to the view; elements that are
// not objects are passed over, a missing coordinate reads as 0.
std::vector<fennel2d::Vec2> controlPoints(const Json::Value& entry);

}  // namespace trackfile
