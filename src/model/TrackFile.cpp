/*
 * Takes a track name through three steps: a checked file name, the parsed JSON, and points in view
 * coordinates.
 */
#include "model/TrackFile.h"

#include "model/JsonFields.h"
#include "services/Layout.h"

namespace trackfile {

std::string fileName(const std::string& name) {
    constexpr size_t kMaxFileName = 99;  // 100 characters with the terminator
    // The length 3 is spelled out because the set ends in a zero character, which a plain C string
    // would drop.
    if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return std::string();
    std::string file = "paths/" + name + ".json";
    // "paths/" and ".json" take 11 characters, so names of up to 88 bytes pass.
    if (file.size() > kMaxFileName) return std::string();
    return file;
}

bool read(const std::string& name, Json::Value& root) {
    return modeljson::readFile(fileName(name), root, false);
}

const Json::Value& entries(const Json::Value& root) {
    return modeljson::arrayOf(modeljson::member(root, "paths"));
}

std::vector<fennel2d::Vec2> controlPoints(const Json::Value& entry) {
    std::vector<fennel2d::Vec2> points;
    for (const Json::Value& p : modeljson::arrayOf(modeljson::member(entry, "path"))) {
        if (!p.isObject()) continue;
        const float x = static_cast<float>(modeljson::intMember(p, "x"));
        const float y = static_cast<float>(modeljson::intMember(p, "y"));
        points.emplace_back(Layout::toLocalXPix(x), Layout::toLocalYPixPath(y));
    }
    return points;
}

}  // namespace trackfile
