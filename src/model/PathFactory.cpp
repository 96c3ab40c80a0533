#include "model/PathFactory.h"

#include <vector>

#include "base/Log.h"
#include "model/Bezier.h"
#include "model/JsonFields.h"
#include "model/TrackFile.h"

using fennel2d::Vec2;

namespace {

// Joins the control points into quadratic pieces (each pulled towards its
// inner control point, meeting its neighbours at midpoints) and samples each
// piece at equal arc length. False when the track would be too long.
bool buildPoints(const std::vector<Vec2>& cp, Path* path) {
    const size_t n = cp.size();
    if (n < 3) return true;
    size_t total = 0;
    for (size_t j = 0; j + 2 < n; ++j) {
        const Vec2 start = j == 0 ? cp[0] : (cp[j] + cp[j + 1]) * 0.5f;
        const Vec2 control = cp[j + 1];
        const Vec2 end = j + 3 == n ? cp[n - 1] : (cp[j + 1] + cp[j + 2]) * 0.5f;
        const int steps = Bezier::init(start, control, end, 2.0);
        total += static_cast<size_t>(steps);
        if (total > static_cast<size_t>(PathFactory::MAX_TRACK_SAMPLES)) return false;
        Vec2 previous = start;
        for (int k = 1; k <= steps; ++k) {
            const Vec2 point = Bezier::getAnchorPoint(k);
            path->addPoint(PathPoint::create(point, pathPointAngle(previous, point)));
            previous = point;
        }
    }
    return true;
}

}  // namespace

PathManager* PathFactory::create(std::string name) {
    PathManager* manager = PathManager::create();
    Json::Value root;
    if (!trackfile::read(name, root)) {
        fennel2d::logWarning("read path failed");
        return manager;
    }

    const Json::Value& entries = trackfile::entries(root);
    fennel2d::log("read path file begin...");
    fennel2d::log("Total Path Size:%d", static_cast<int>(entries.size()));
    int index = 0;
    for (const Json::Value& entry : entries) {
        const int entryIndex = index++;
        std::string pathType;
        // A track is only ever found by its name; one without a usable name
        // is passed over, and a second track of a name already read would
        // make randomPath hand out either at random.
        if (!modeljson::stringMember(entry, "path_type", pathType)) {
            fennel2d::logWarning("path %d has no path_type, skipped", entryIndex);
            continue;
        }
        if (manager->hasPath(pathType)) {
            fennel2d::logWarning("path %d repeats the name %s, skipped", entryIndex, pathType.c_str());
            continue;
        }
        Path* path = Path::create();
        if (!buildPoints(trackfile::controlPoints(entry), path)) {
            fennel2d::logWarning("path %s is too long, kept without points", pathType.c_str());
            path = Path::create();
        }
        fennel2d::log("path size: %d", path->getPointCount());
        manager->addPath(pathType, path);
    }
    manager->reducePath();
    fennel2d::log("read path file end");
    return manager;
}
