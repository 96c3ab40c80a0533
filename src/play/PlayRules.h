#pragma once
// The rules of marble play that need no scene: the colour a new ball is drawn
// in, where a shot goes into a chain, and the run of one colour a ball makes.
// Track positions are indices into a track's points, as in the play core.
#include <optional>
#include <vector>

#include "base/Types.h"
#include "model/BubbleTypes.h"
#include "model/Level.h"
#include "model/RefArray.h"

class Path;

// The colour for a roll of 1..100: that of the first probability whose range
// holds the roll (a kind of 0 counts as the first colour), else the first colour.
BubbleTypes colourForRoll(RefArray<BubbleProbability>* probabilities, int roll);

// The side of the ball at track index `struck` a shot at `shot` goes in:
// 2 (behind) when the point one ball behind is no farther than the point one
// ball ahead, else 1 (ahead), also when either point lies off the track.
int insertSide(const fennel2d::Vec2& shot, const Path& track, int struck, int radius);

// The track index a shot takes on `side` of the ball at `struck`. Ahead it is
// one ball on. Behind it touches the ball behind (at `behind`) when that one
// is nearer than two balls, else it is one ball back; with no ball behind
// (the tail) ten points less back. The result stays within 3 .. length - 2.
int insertIndex(int side, int struck, std::optional<int> behind, int trackLength, int radius);

// The run of one colour through chain index `index` (tail first), as the
// first and last chain index it covers.
struct MatchRun {
    int first;
    int last;
};
MatchRun matchRun(const std::vector<int>& colours, int index);
