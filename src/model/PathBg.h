#pragma once
// Track strips: the vertices of the 23 lines (a middle line and eleven on
// each side) drawn along each of a level's first two tracks, and the colour
// sets of the strips.
#include <string>

#include "model/Path.h"

// One colour set of a strip. Each colour is "r,g,b,a" with numbers 0..1.
class PathBgParams : public fennel2d::Ref {
public:
    static PathBgParams* create();

    std::string pathM;
    std::string pathL1, pathL2, pathL3, pathL4, pathL5, pathL6, pathL7, pathL8, pathL9, pathL10;
    std::string pathR1, pathR2, pathR3, pathR4, pathR5, pathR6, pathR7, pathR8, pathR9, pathR10;
    int lineWidth = 0;

    void setPathM(const std::string& v) { pathM = v; }
    void setPathL1(const std::string& v) { pathL1 = v; }
    void setPathL2(const std::string& v) { pathL2 = v; }
    void setPathL3(const std::string& v) { pathL3 = v; }
    void setPathL4(const std::string& v) { pathL4 = v; }
    void setPathL5(const std::string& v) { pathL5 = v; }
    void setPathL6(const std::string& v) { pathL6 = v; }
    void setPathL7(const std::string& v) { pathL7 = v; }
    void setPathL8(const std::string& v) { pathL8 = v; }
    void setPathL9(const std::string& v) { pathL9 = v; }
    void setPathL10(const std::string& v) { pathL10 = v; }
    void setPathR1(const std::string& v) { pathR1 = v; }
    void setPathR2(const std::string& v) { pathR2 = v; }
    void setPathR3(const std::string& v) { pathR3 = v; }
    void setPathR4(const std::string& v) { pathR4 = v; }
    void setPathR5(const std::string& v) { pathR5 = v; }
    void setPathR6(const std::string& v) { pathR6 = v; }
    void setPathR7(const std::string& v) { pathR7 = v; }
    void setPathR8(const std::string& v) { pathR8 = v; }
    void setPathR9(const std::string& v) { pathR9 = v; }
    void setPathR10(const std::string& v) { pathR10 = v; }
    void setLineWidth(int v) { lineWidth = v; }

    // The colour field named "pathM", "pathL1" ... "pathR10"; null for any
    // other name.
    std::string* colorField(const std::string& fieldName);

protected:
    PathBgParams() = default;
};

// Strip lines by name ("pathM", "pathR1" ... "pathL11", and "pathM2",
// "pathR21" ... "pathL211" for a second track), each a Path of key points.
class PathBgManager : public PathManager {
public:
    F2D_CREATE_FUNC(PathBgManager)
    ~PathBgManager() override;
    bool init() override { return true; }

    // The line of `keyPoints` at distance `offset` on one side, with an
    // extension point at each end when it has enough vertices.
    RefArray<KeyPoint>* createPathMiddlePoints(RefArray<KeyPoint>* keyPoints, bool side, int offset);
    // c1 or c2, whichever lies on `side` of the direction a -> b (true: left
    // with +y up).
    KeyPoint* getOneDirectionPoint(KeyPoint* a, KeyPoint* b, KeyPoint* c1, KeyPoint* c2, bool side);
    // Appends the point continuing the last segment, for 4 or more points.
    void addEndExtPoint(RefArray<KeyPoint>* points);

    void setPathBgParams(RefArray<PathBgParams>* params);
    // Null until the colour sets have been read.
    RefArray<PathBgParams>* getPathBgParams() const { return pathBgParams; }

protected:
    RefArray<PathBgParams>* pathBgParams = nullptr;
};

class PathBgFactory {
public:
    // The strip lines of the track file of `name` and the colour sets of the
    // track-strip file, handed to the release pool; never null.
    static PathBgManager* create(std::string name);
    // Reads "level/pc.json" into the manager's colour sets.
    static void createPathBgParams(PathBgManager* manager);

    // Side offsets of the eleven lines, in the play layer's units.
    static constexpr int OFFSETS[11] = {2, 4, 6, 8, 10, 12, 14, 15, 17, 18, 19};
};
