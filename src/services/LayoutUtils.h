#pragma once
// Placement of a node against the screen (nine anchors) or against a
// reference node (on its edge, inside or outside it), in design units. Only
// the position is set; sizes are content sizes without scale, anchors are
// taken as centred and both nodes as sharing one coordinate frame.
namespace fennel2d {
class Node;
}

class LayoutUtils {
public:
    // Against the screen; see each name for which integer is a gap and which an offset.
    static void toCentre(fennel2d::Node* node, int a, int b);
    static void toCentreTop(fennel2d::Node* node, int a, int b);
    static void toCentreRight(fennel2d::Node* node, int a, int b);
    static void toCentreBottom(fennel2d::Node* node, int a, int b);
    static void toCentreLeft(fennel2d::Node* node, int a, int b);
    static void toLeftTop(fennel2d::Node* node, int a, int b);
    static void toRightTop(fennel2d::Node* node, int a, int b);
    static void toRightBottom(fennel2d::Node* node, int a, int b);
    static void toLeftBottom(fennel2d::Node* node, int a, int b);
    // The node centred on an edge point of ref, shifted by (a, b).
    static void onCentreTop(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void onCentreRight(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void onCentreBottom(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void onCentreLeft(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void onLeftTop(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void onRightTop(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void onRightBottom(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void onLeftBottom(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    // Touching ref's edge from inside, moved inward by the gaps.
    static void inCentre(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void inCentreTop(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void inCentreRight(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void inCentreBottom(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void inCentreLeft(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void inLeftTop(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void inRightTop(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void inRightBottom(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void inLeftBottom(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    // Touching ref's edge from outside, moved away by a and along the edge by b.
    static void outCentreTop(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void outCentreRight(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void outCentreBottom(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
    static void outCentreLeft(fennel2d::Node* ref, fennel2d::Node* node, int a, int b);
};
