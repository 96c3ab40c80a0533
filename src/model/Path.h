#pragma once
// Tracks: the line a chain rolls along, as evenly spaced points with the
// rotation a ball takes at each, and the named set of a level's tracks.
#include <map>
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "model/RefArray.h"

// One point of a track. `angle` is the clockwise rotation in degrees that
// turns a picture pointing to -y along the direction of travel.
class PathPoint : public fennel2d::Ref {
public:
    static PathPoint* create(const fennel2d::Vec2& position, float angle);
    const fennel2d::Vec2& getPosition() const { return position; }
    float getAngle() const { return angle; }

    fennel2d::Vec2 position;
    float angle = 0;

protected:
    PathPoint() = default;
};

// One vertex of a track-drawing line.
class KeyPoint : public fennel2d::Ref {
public:
    static KeyPoint* create(const fennel2d::Vec2& position);
    const fennel2d::Vec2& getPosition() const { return position; }

    fennel2d::Vec2 position;

protected:
    KeyPoint() = default;
};

class Path : public fennel2d::Ref {
public:
    F2D_CREATE_FUNC(Path)
    ~Path() override;
    virtual bool init();

    // Callers keep index within 0 .. count - 1; outside it answers null.
    PathPoint* get(int index) const;
    int getPointCount() const { return static_cast<int>(points->size()); }
    RefArray<PathPoint>* getPoints() const { return points; }
    void addPoint(PathPoint* point) { points->pushBack(point); }

    // Callers keep index within 0 .. count - 1; outside it answers (0, 0).
    fennel2d::Vec2 getKeyPoint(int index) const;
    int getKeyPointCount() const { return keyPoints ? static_cast<int>(keyPoints->size()) : 0; }
    RefArray<KeyPoint>* getKeyPoints() const { return keyPoints; }
    // The track owns the new list and lets go of the old one.
    void setKeyPoints(RefArray<KeyPoint>* array);

    // Keeps every second point (the last one dropped) and aims each kept
    // point at the next one.
    void reducePath();
    // Runs the track backwards: points in reverse order, angles turned by 180.
    void reversePath();

protected:
    RefArray<PathPoint>* points = nullptr;
    RefArray<KeyPoint>* keyPoints = nullptr;
};

// The tracks of a level by name ("path1", "path2"). A name normally holds
// one track.
class PathManager : public fennel2d::Ref {
public:
    F2D_CREATE_FUNC(PathManager)
    ~PathManager() override;
    virtual bool init() { return true; }

    // The track of that name (one at random when there are several), or null.
    Path* randomPath(const std::string& name) const;
    void addPath(const std::string& name, Path* path);
    bool hasPath(const std::string& name) const { return paths.count(name) != 0; }
    // Every track of every name, in name order.
    void reversePath();
    void reducePath();

    const std::map<std::string, RefArray<Path>*>& getPaths() const { return paths; }

protected:
    std::map<std::string, RefArray<Path>*> paths;
};

// Where a shot struck a chain; filled and read by the play layers.
struct PathFlagPoint {
    int index = 0;     // chain index of the ball struck
    int position = 0;  // track index the shot moves to before insertion
    std::string pathName;
};

// Rotation of a track point reached from `from`: it faces from `from` to `to`.
float pathPointAngle(const fennel2d::Vec2& from, const fennel2d::Vec2& to);

struct Vector2D {
    double x = 0, y = 0;
    Vector2D() = default;
    Vector2D(double x_, double y_) : x(x_), y(y_) {}
    double crossProduct(const Vector2D* other) const { return x * other->y - y * other->x; }
};
