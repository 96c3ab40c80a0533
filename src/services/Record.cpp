/*
 * Builds autoreleased records and merges a newer result into a stored one. A caller that keeps a
 * record past the current pool must retain it.
 */
#include "services/Record.h"

Record* Record::make(int stars, int score) {
    auto* record = new Record();
    record->stars = stars;
    record->score = static_cast<unsigned int>(score);
    record->autorelease();
    return record;
}

// The fields may come from different runs: 2 stars with score 500, updated by 3 stars with score
// 400, becomes 3 stars with score 500 and returns true. Equal values or a null record change
// nothing and return false.
bool Record::update(Record* other) {
    if (!other) return false;
    bool raised = false;
    if (other->stars > stars) {
        stars = other->stars;
        raised = true;
    }
    if (other->score > score) {
        score = other->score;
        raised = true;
    }
    return raised;
}

bool Record::updateAdventureRecord(Record* other) { return update(other); }

ArcadeRecord* ArcadeRecord::make(int level, int score) {
    auto* record = new ArcadeRecord();
    record->level = level;
    record->score = static_cast<unsigned int>(score);
    record->autorelease();
    return record;
}
