/*
 * Pure functions over track indices and colour lists, which keep no state between calls. A shot is
 * placed in two steps: insertSide picks the side, and insertIndex turns that side into a track
 * index.
 */
#include "play/PlayRules.h"

#include "model/Path.h"
#include "play/MarbleCoreShared.h"

using namespace fennel2d;
using namespace marblecore;

BubbleTypes colourForRoll(RefArray<BubbleProbability>* probabilities, int roll) {
    if (probabilities) {
        for (BubbleProbability* p : *probabilities) {
            // The first matching range wins, so the order of the list matters where ranges
            // overlap.
            if (p->isInRange(roll)) return p->getBubbleType() == 0 ? BUBBLE_A : p->getBubbleType();
        }
    }
    return BUBBLE_A;
}

int insertSide(const Vec2& shot, const Path& track, int struck, int radius) {
    const int p = struck, n = track.getPointCount();
    // The negated comparison sends a tie to side 2.
    if (0 < p - radius && p - radius < n && 0 < p + radius && p + radius < n &&
        !(distance(shot, track.get(p - radius)->position) > distance(shot, track.get(p + radius)->position)))
        return 2;
    return 1;
}

int insertIndex(int side, int struck, std::optional<int> behind, int trackLength, int radius) {
    const int p = struck;
    int result;
    if (side != 1) {
        // With radius 20 and struck 100: behind 70 gives 90, behind 50 gives 80, and no ball
        // behind gives 90.
        if (behind && p - *behind < 2 * radius)
            result = *behind + radius;
        else
            result = p - radius + (behind ? 0 : 10);
    } else {
        result = p + radius;
    }
    if (result < 0) result = 3;
    if (result >= trackLength) result = trackLength - 2;
    return result;
}

MatchRun matchRun(const std::vector<int>& colours, int index) {
    const int n = static_cast<int>(colours.size());
    // The index must be valid, so the list may not be empty. Colours 1, 2, 2, 3 with index 2 give
    // first 1 and last 2.
    const int colour = colours[static_cast<size_t>(index)];
    int last = index, first = index;
    while (last + 1 < n && colours[static_cast<size_t>(last + 1)] == colour) ++last;
    while (first - 1 >= 0 && colours[static_cast<size_t>(first - 1)] == colour) --first;
    return {first, last};
}
