// Sprite sheets: named frames packed into one texture with a frame-list plist beside it.
#pragma once

#include "Common.h"

#include <string>
#include <vector>

namespace assetgen {

struct Frame {
    std::string name;
    Picture pic;
};

struct PlacedFrame {
    std::string name;
    int x = 0, y = 0;   // top-left in the texture
    int w = 0, h = 0;   // displayed (unrotated) size
    bool rotated = false;
};

struct PackedSheet {
    int texW = 0, texH = 0;
    Picture texture;
    std::vector<PlacedFrame> placed;
};

// Shelf packer; tall frames are stored turned a quarter clockwise. Texture sides are powers of two
// up to 2048; a set that does not fit is a generator fault and ends the run.
PackedSheet packFrames(const std::vector<Frame>& frames);

std::string framePlist(const PackedSheet& sheet, const std::string& textureFile);

// Writes images/NAME.plist and images/NAME.webp under out.
bool writeSheet(const std::string& out, const std::string& name, const std::vector<Frame>& frames);

// A labelled grid of the frames, for looking at a sheet.
Picture contactSheet(const std::string& title, const std::vector<Frame>& frames);

}  // namespace assetgen
