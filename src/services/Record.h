#pragma once
// A level's best stars and best score (kept independently), and an arcade
// run's level and score.
#include "base/Ref.h"

class Record : public fennel2d::Ref {
public:
    static Record* make(int stars, int score);

    // Raises stars and score each on its own; true when anything rose.
    bool update(Record* other);
    bool updateAdventureRecord(Record* other);

    int stars = 0;
    unsigned int score = 0;

private:
    Record() = default;
};

class ArcadeRecord : public fennel2d::Ref {
public:
    static ArcadeRecord* make(int level, int score);

    int level = 0;
    unsigned int score = 0;

private:
    ArcadeRecord() = default;
};
