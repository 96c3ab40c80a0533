// Tracks, level files and the track-strip colour file.
#pragma once

#include "Common.h"

#include <string>
#include <vector>

namespace assetgen {

struct Pt {
    double x = 0, y = 0;
};

// Points of a track as the game builds them from control points (design units, y up):
// quadratic pieces between midpoints, sampled every 0.96 units, every second sample kept.
std::vector<Pt> sampleTrack(const std::vector<Pt>& control);

struct TrackDesign {
    std::string id;                        // file name stem under paths/
    std::vector<std::vector<Pt>> control;  // as written to the file, one entry per track, path1 first
    bool storedBackwards = false;          // written exit first; levels set "reverse": 1
    std::vector<Pt> shooterCentres;        // where the shooter may stand
    std::vector<std::vector<Pt>> points;   // sampled tracks in the order they are played
};

const std::vector<TrackDesign>& trackDesigns();

// Centres of the places a design's levels let stars land, each in the first shooter's sight.
const std::vector<Pt>& starSpots(const TrackDesign& design);

// Writes paths/, level/ (three modes and pc.json) and the map pictures under images/.
bool writeLevels(const std::string& out);

// Track-strip colours: kStripSets sets, line k = 0 the middle, 1..10 outwards.
constexpr int kStripSets = 16;
RGB stripColour(int set, int k);
// The set the game draws a single-picture map's strip with, by the map's number.
int stripSetForMap(int mapIndex);

// The map picture of a design's tracks (transparent outside the groove).
Picture trackPicture(const TrackDesign& design);

}  // namespace assetgen
