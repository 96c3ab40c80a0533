// The pictures of the marble game: every sheet's frames and the single pictures.
#pragma once

#include "Sheet.h"

#include <string>
#include <vector>

namespace assetgen {

// Colour letters a..g in type order 1..7.
extern const char kColourLetters[7];
RGB ballColour(int index);  // 0..6

// Names of every sheet written (the preloading list plus "preload").
const std::vector<std::string>& sheetNames();

// Frames of one sheet; an unknown name gives none.
std::vector<Frame> sheetFrames(const std::string& sheet);

// Single pictures.
Picture loadingPicture();
Picture mapBackground(int index);  // 1..6

// Frame names of the map overlays and widgets the levels may name (all on the game sheets).
extern const char* const kTunnelFrame;
extern const char* const kBridgeFrame;
extern const int kTunnelLength;  // along the track, in design units
extern const std::vector<std::string> kWidgetFrames;
// Content size of a widget frame, for placing it by its top-left corner.
void widgetSize(const std::string& name, int& w, int& h);

}  // namespace assetgen
