/*
 * Derives the parallel lines of a track strip from a track's control points and loads the colour
 * sets for them. PathBgFactory::create reads the track file, and addStrip stores the lines of each
 * track used under fixed names. For a side line, createPathMiddlePoints makes two candidates per
 * segment, lets getOneDirectionPoint choose between them, then extends the ends. The colour sets
 * come from a second file, which create reads only after the track file was read successfully.
 */
#include "model/PathBg.h"

#include <cmath>
#include <vector>

#include "base/Log.h"
#include "model/JsonFields.h"
#include "model/TrackFile.h"

using fennel2d::Vec2;


PathBgParams* PathBgParams::create() {
    auto* p = new PathBgParams();
    p->autorelease();
    return p;
}

std::string* PathBgParams::colorField(const std::string& fieldName) {
    std::string* left[10] = {&pathL1, &pathL2, &pathL3, &pathL4, &pathL5,
                             &pathL6, &pathL7, &pathL8, &pathL9, &pathL10};
    std::string* right[10] = {&pathR1, &pathR2, &pathR3, &pathR4, &pathR5,
                              &pathR6, &pathR7, &pathR8, &pathR9, &pathR10};
    if (fieldName == "pathM") return &pathM;
    // The fields stop at 10, so "pathL11" gives null. The result points into this object and must
    // not outlive it.
    for (int k = 1; k <= 10; ++k) {
        if (fieldName == "pathL" + std::to_string(k)) return left[k - 1];
        if (fieldName == "pathR" + std::to_string(k)) return right[k - 1];
    }
    return nullptr;
}

PathBgManager::~PathBgManager() { F2D_SAFE_RELEASE(pathBgParams); }

void PathBgManager::setPathBgParams(RefArray<PathBgParams>* params) {
    F2D_SAFE_RETAIN(params);
    F2D_SAFE_RELEASE(pathBgParams);
    pathBgParams = params;
}

namespace {

// Whole units, truncated towards zero, without leaving floating point.
Vec2 truncated(double x, double y) {
    return Vec2(static_cast<float>(std::trunc(x)), static_cast<float>(std::trunc(y)));
}

// The point continuing the segment from `before` through `last`.
Vec2 extension(const Vec2& last, const Vec2& before) {
    // From before (4, 0) and last (10, 0) comes (16, 0): the last step is repeated once.
    const Vec2 p = last * 2.0f - before;
    return truncated(p.x, p.y);
}

}  // namespace

KeyPoint* PathBgManager::getOneDirectionPoint(KeyPoint* a, KeyPoint* b, KeyPoint* c1, KeyPoint* c2, bool side) {
    const Vec2 u = b->position - a->position;
    const Vec2 v = c1->position - a->position;
    const Vector2D along(u.x, u.y);
    const Vector2D across(v.x, v.y);
    // c1 and c2 are expected on opposite sides of the line, so only c1 is tested. With a (0, 0), b
    // (10, 0) and c1 (5, 2), p is 10 * 2 - 0 * 5 = 20: side true gives c1, false gives c2.
    const double p = along.crossProduct(&across);
    if (side) return p > 0 ? c1 : c2;
    return p < 0 ? c1 : c2;
}

RefArray<KeyPoint>* PathBgManager::createPathMiddlePoints(RefArray<KeyPoint>* keyPoints, bool side, int offset) {
    RefArray<KeyPoint>* line = RefArray<KeyPoint>::create();
    if (!keyPoints) return line;
    const double o = offset;
    std::vector<KeyPoint*> points;
    // One vertex per segment, at its middle, so n key points give n - 1.
    for (size_t i = 0; i + 1 < keyPoints->size(); ++i) {
        KeyPoint* a = keyPoints->at(i);
        KeyPoint* b = keyPoints->at(i + 1);
        const Vec2 mid = (a->position + b->position) * 0.5f;
        Vec2 c1, c2;
        // Segments with equal y must not reach the last branch, which divides by dy. Two equal
        // points land in this first one.
        if (a->position.x == b->position.x) {
            c1 = truncated(mid.x - o, mid.y);
            c2 = truncated(mid.x + o, mid.y);
        } else if (a->position.y == b->position.y) {
            c1 = truncated(mid.x, mid.y + o);
            c2 = truncated(mid.x, mid.y - o);
        } else {
            // Perpendicular through the midpoint at distance o.
            const float dx = b->position.x - a->position.x;
            const float dy = b->position.y - a->position.y;
            // (m, -h * m) is a step of length o at right angles to the segment. For a (0, 0), b
            // (30, 40) and o = 10: h = 0.75 and m = sqrt(100 / 1.5625) = 8, so the middle (15, 20)
            // gives c1 (23, 14) and c2 (7, 26).
            const double h = static_cast<double>(dx) / static_cast<double>(dy);
            const double m = std::sqrt(o * o / (h * h + 1.0));
            c1 = truncated(mid.x + m, mid.y - h * m);
            c2 = truncated(mid.x - m, mid.y + h * m);
        }
        points.push_back(getOneDirectionPoint(a, b, KeyPoint::create(c1), KeyPoint::create(c2), side));
    }
    // Pushed first because the line is built front to back. Both ends are extended or neither, as
    // three vertices also fail the size test in addEndExtPoint. Five key points give 4 + 2 = 6
    // vertices.
    if (points.size() > 3) line->pushBack(KeyPoint::create(extension(points[0]->position, points[1]->position)));
    for (KeyPoint* p : points) line->pushBack(p);
    addEndExtPoint(line);
    return line;
}

void PathBgManager::addEndExtPoint(RefArray<KeyPoint>* points) {
    if (!points || points->size() < 4) return;
    const size_t n = points->size();
    points->pushBack(KeyPoint::create(extension(points->at(n - 1)->position, points->at(n - 2)->position)));
}

namespace {

void addLine(PathBgManager* manager, const std::string& name, RefArray<KeyPoint>* keyPoints) {
    // Only key points are filled in; the inherited reversePath and reducePath work on track points
    // and so leave these vertices alone.
    Path* line = Path::create();
    line->setKeyPoints(keyPoints);
    manager->addPath(name, line);
}

void addStrip(PathBgManager* manager, const Json::Value& entry, const std::string& suffix) {
    // The last control point only pulls the track; it is no vertex.
    std::vector<Vec2> control = trackfile::controlPoints(entry);
    RefArray<KeyPoint>* keyPoints = RefArray<KeyPoint>::create();
    // Written as i + 1 < size because size() - 1 would wrap to a huge number for an empty list.
    for (size_t i = 0; i + 1 < control.size(); ++i) keyPoints->pushBack(KeyPoint::create(control[i]));

    addLine(manager, "pathM" + suffix, keyPoints);
    for (int k = 1; k <= 11; ++k) {
        const int offset = PathBgFactory::OFFSETS[k - 1];
        // The suffix comes before the line number: "2" and 1 make "pathR21". The first track's
        // numbers end at 11, so the names cannot clash.
        addLine(manager, "pathR" + suffix + std::to_string(k), manager->createPathMiddlePoints(keyPoints, true, offset));
        addLine(manager, "pathL" + suffix + std::to_string(k), manager->createPathMiddlePoints(keyPoints, false, offset));
    }
}

}  // namespace

PathBgManager* PathBgFactory::create(std::string name) {
    PathBgManager* manager = PathBgManager::create();
    Json::Value root;
    if (!trackfile::read(name, root)) {
        fennel2d::logWarning("read path failed");
        return manager;
    }
    fennel2d::log("read path file begin...");
    const Json::Value& entries = trackfile::entries(root);
    if (entries.size() > 0) addStrip(manager, entries[0], "");
    if (entries.size() > 1) addStrip(manager, entries[1], "2");
    createPathBgParams(manager);
    fennel2d::log("read path file end");
    return manager;
}

void PathBgFactory::createPathBgParams(PathBgManager* manager) {
    if (!manager) return;
    Json::Value root;
    if (!modeljson::readFile("level/pc.json", root, false)) {
        fennel2d::logWarning("read path failed");
        return;
    }
    const Json::Value& sets = modeljson::arrayOf(modeljson::member(root, "bgs"));
    fennel2d::log("read path file begin...");
    fennel2d::log("Total PathBgParams Size:%d", static_cast<int>(sets.size()));

    static const char* const kColorKeys[] = {
        "pathM",  "pathR1", "pathR2", "pathR3", "pathR4", "pathR5", "pathR6",  "pathR7",
        "pathR8", "pathR9", "pathR10", "pathL1", "pathL2", "pathL3", "pathL4", "pathL5",
        "pathL6", "pathL7", "pathL8", "pathL9", "pathL10"};
    RefArray<PathBgParams>* list = RefArray<PathBgParams>::create();
    int index = 0;
    for (const Json::Value& entry : sets) {
        // Sets are chosen by their place in the list, so a faulty set keeps
        // its place; a colour it lacks stays empty.
        PathBgParams* params = PathBgParams::create();
        for (const char* key : kColorKeys) {
            std::string colour;
            // The dereference relies on colorField knowing each name in kColorKeys; a key added
            // there needs a field too.
            if (modeljson::stringMember(entry, key, colour)) *params->colorField(key) = colour;
            else fennel2d::logWarning("PathBgParams %d: %s missing", index, key);
        }
        params->setLineWidth(modeljson::intMember(entry, "linewidth"));
        list->pushBack(params);
        ++index;
    }
    // Set only once the list is complete, so a failed read leaves the previous sets in place.
    manager->setPathBgParams(list);
    fennel2d::log("read path file end");
}
