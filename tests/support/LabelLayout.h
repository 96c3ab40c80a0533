#pragma once
// Where the text of a screen is drawn: every visible label under a node with
// the box its ink covers in world (design) units, and which of them run into
// each other or out of the panel or screen they belong to.
//
// Every kind of text the engine draws goes through a Label: bitmap-font and
// TrueType labels, ui::Text, button titles and menu label items (which hold
// a Label child), so walking the tree for Labels finds them all. A label
// counts as visible when it and every ancestor are visible, its drawn
// opacity is above zero, it has ink, and a clipping ancestor (a scroll view)
// leaves some of it showing; its box is then cut to what the clip shows.
//
// The box is the ink's, not the label's content box: the glyph pixels of a
// bitmap font, the painted pixels of a TrueType picture (alpha at least a
// quarter), so a wide fixed text box that holds short words does not count
// as overlapping what sits beside the words.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/Types.h"

namespace fennel2d {
class Label;
class Node;
} // namespace fennel2d

namespace label_layout {

struct Placed {
    const fennel2d::Label* label = nullptr;
    std::string text;
    fennel2d::Rect box;  // world units
};

// The visible labels under root (root included), in tree order.
std::vector<Placed> collect(fennel2d::Node* root);
// Only those of `labels` that lie under `ancestor` in the tree (or are it).
std::vector<Placed> under(const std::vector<Placed>& labels, const fennel2d::Node* ancestor);
// Those not under any of `ancestors`.
std::vector<Placed> notUnder(const std::vector<Placed>& labels,
                             const std::vector<const fennel2d::Node*>& ancestors);

// A node's content box in world units (axis-aligned when turned), for the
// panel a label must stay inside.
fennel2d::Rect worldBox(const fennel2d::Node* node);
// The part of the design area the window shows.
fennel2d::Rect visibleArea();

// Pairs whose boxes share more than `slack` units both across and up.
std::vector<std::pair<Placed, Placed>> overlaps(const std::vector<Placed>& labels, float slack = 0.5f);
// Labels whose box reaches more than `slack` units out of `area`.
std::vector<Placed> outside(const std::vector<Placed>& labels, const fennel2d::Rect& area,
                            float slack = 0.5f);

// "text" at (x, y) w x h
std::string describe(const Placed& p);
std::string describe(const fennel2d::Rect& r);

// For EXPECT_TRUE: success, or a message naming each offending label and box.
::testing::AssertionResult noOverlaps(const std::vector<Placed>& labels, float slack = 0.5f);
::testing::AssertionResult allInside(const std::vector<Placed>& labels, const fennel2d::Rect& area,
                                     const std::string& areaName, float slack = 0.5f);
// Both of the above for one screen's labels, inside the visible area.
::testing::AssertionResult tidyOnScreen(const std::vector<Placed>& labels, float slack = 0.5f);

} // namespace label_layout
