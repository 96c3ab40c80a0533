/*
 * Holds the points of tracks and the named lists of tracks, and turns or thins them. PathManager
 * passes reversePath and reducePath on to each Path it holds, which changes its points in place. A
 * Path needs init before use, since its point methods use the array without a null check.
 */
#include "model/Path.h"

#include <cmath>
#include <cstdlib>

#include "base/Log.h"

using fennel2d::Vec2;

// atan2f takes the reversed direction, and -57.29578 turns radians into clockwise degrees (+y up).
// From (0, 0) to (0, -10) gives -90 + 90 = 0; to (10, 0) gives -180 + 90 = -90.
float pathPointAngle(const Vec2& from, const Vec2& to) {
    return atan2f(from.y - to.y, from.x - to.x) * -57.29578f + 90.0f;
}

PathPoint* PathPoint::create(const Vec2& position, float angle) {
    auto* p = new PathPoint();
    p->position = position;
    p->angle = angle;
    p->autorelease();
    return p;
}

KeyPoint* KeyPoint::create(const Vec2& position) {
    auto* p = new KeyPoint();
    p->position = position;
    p->autorelease();
    return p;
}

bool Path::init() {
    points = RefArray<PathPoint>::create();
    points->retain();
    keyPoints = RefArray<KeyPoint>::create();
    keyPoints->retain();
    fennel2d::log("init path object");
    return true;
}

Path::~Path() {
    F2D_SAFE_RELEASE(points);
    F2D_SAFE_RELEASE(keyPoints);
}

PathPoint* Path::get(int index) const {
    // A negative index is stopped before the cast, which would make it a huge size_t.
    return index < 0 ? nullptr : points->at(static_cast<size_t>(index));
}

Vec2 Path::getKeyPoint(int index) const {
    KeyPoint* k = (index < 0 || !keyPoints) ? nullptr : keyPoints->at(static_cast<size_t>(index));
    return k ? k->position : Vec2();
}

void Path::setKeyPoints(RefArray<KeyPoint>* array) {
    // Retain comes first: when the same array is set again, releasing first could destroy it.
    F2D_SAFE_RETAIN(array);
    F2D_SAFE_RELEASE(keyPoints);
    keyPoints = array;
}

void Path::reducePath() {
    const size_t n = points->size();
    RefArray<PathPoint>* kept = RefArray<PathPoint>::create();
    // Of 7 points, 0, 2 and 4 stay; of 8, 0, 2, 4 and 6. A single point leaves the track empty.
    for (size_t i = 0; i + 1 < n; i += 2) kept->pushBack(points->at(i));
    const size_t m = kept->size();
    if (m >= 3) {
        for (size_t i = 0; i + 2 < m; ++i) {
            PathPoint* p = kept->at(i);
            p->angle = pathPointAngle(p->position, kept->at(i + 1)->position);
        }
    }
    points->swapContents(*kept);
    fennel2d::log("reducePath : %d", static_cast<int>(m));
}

void Path::reversePath() {
    // Angles are not brought back into one turn, so 270 becomes 450.
    points->reverse();
    if (points->size() >= 2)
        for (PathPoint* p : *points) p->angle += 180.0f;
}

PathManager::~PathManager() {
    for (auto& entry : paths) entry.second->release();
}

Path* PathManager::randomPath(const std::string& name) const {
    auto it = paths.find(name);
    // The empty check also keeps a zero size away from the remainder below.
    if (it == paths.end() || it->second->empty()) return nullptr;
    const RefArray<Path>* list = it->second;
    if (list->size() == 1) return list->at(0);
    return list->at(static_cast<size_t>(rand()) % list->size());
}

void PathManager::addPath(const std::string& name, Path* path) {
    if (!path) return;
    auto it = paths.find(name);
    if (it == paths.end()) {
        RefArray<Path>* list = RefArray<Path>::create();
        list->retain();
        it = paths.emplace(name, list).first;
    }
    it->second->pushBack(path);
}

// Every track of a name is turned, not one picked at random: tracks of one
// name must stay alike, whichever of them randomPath hands out.
void PathManager::reversePath() {
    for (auto& entry : paths)
        for (Path* p : *entry.second) p->reversePath();
}

void PathManager::reducePath() {
    for (auto& entry : paths)
        for (Path* p : *entry.second) p->reducePath();
}
