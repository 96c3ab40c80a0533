/*
 * Computes a new centre position for a node from its own size and either the screen or a reference
 * node, then sets it once. The relative placements, and the screen ones except toCentre, take a
 * fresh Metrics snapshot through metricsOf, so nothing is remembered between calls and a node does
 * not follow a reference that moves later. The two integers change meaning: for the middle of an
 * edge in the to, in and out families, a is the gap from the edge and b the shift along it. For
 * corners, exact centres and the whole on family, a acts on x and b on y.
 */
#include "services/LayoutUtils.h"

#include "nodes/Node.h"
#include "services/Layout.h"

using fennel2d::Node;

namespace {

// The quantities the placement formulas read, as floats.
struct Metrics {
    // Half of these is what turns an edge coordinate into the centre coordinate that setPosition
    // receives.
    float w = 0, h = 0;               // node's content size
    // Stay zero when there is no reference, which is harmless for the screen placements because
    // they do not read them.
    float X = 0, Y = 0, W = 0, H = 0;  // reference position and content size
    // These initialisers run for each new Metrics, so a snapshot picks up the Layout values of
    // that moment. A static or cached Metrics would keep zeros if it were built before
    // Layout::init().
    float WIDTH = static_cast<float>(Layout::WIDTH);
    float HEIGHT = static_cast<float>(Layout::HEIGHT);
    float HALF_WIDTH = static_cast<float>(Layout::HALF_WIDTH);
    float HALF_HEIGHT = static_cast<float>(Layout::HALF_HEIGHT);
};

// The node must not be null, so callers check it first; ref may be null and is for the screen
// placements.
Metrics metricsOf(Node* ref, Node* node) {
    Metrics m;
    m.w = node->getContentSize().width;
    m.h = node->getContentSize().height;
    if (ref) {
        m.X = ref->getPositionX();
        m.Y = ref->getPositionY();
        m.W = ref->getContentSize().width;
        m.H = ref->getContentSize().height;
    }
    return m;
}

} // namespace

// The node's size plays no part, since its centre goes straight to the middle of the screen.
// Positive a moves it right and positive b up.
void LayoutUtils::toCentre(Node* node, int a, int b) {
    if (!node) return;
    node->setPosition(static_cast<float>(Layout::HALF_WIDTH + a), static_cast<float>(Layout::HALF_HEIGHT + b));
}

// The gap a pushes down from the top edge and b shifts sideways. With HEIGHT 1136, a node 100 high
// and a = 20, y is 1136 - 50 - 20 = 1066, which leaves the node's top at 1116.
void LayoutUtils::toCentreTop(Node* node, int ia, int ib) {
    if (!node) return;
    Metrics m = metricsOf(nullptr, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.HALF_WIDTH + b, m.HEIGHT - m.h / 2 - a);
}

void LayoutUtils::toCentreRight(Node* node, int ia, int ib) {
    if (!node) return;
    Metrics m = metricsOf(nullptr, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.WIDTH - m.w / 2 - a, m.HALF_HEIGHT + b);
}

// The screen's bottom edge is y = 0, so half the height plus the gap is enough. A negative a lets
// the node hang below the screen.
void LayoutUtils::toCentreBottom(Node* node, int ia, int ib) {
    if (!node) return;
    Metrics m = metricsOf(nullptr, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.HALF_WIDTH + b, m.h / 2 + a);
}

void LayoutUtils::toCentreLeft(Node* node, int ia, int ib) {
    if (!node) return;
    Metrics m = metricsOf(nullptr, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.w / 2 + a, m.HALF_HEIGHT + b);
}

// For corners both integers are gaps that push inward: a to the right, b downward.
void LayoutUtils::toLeftTop(Node* node, int ia, int ib) {
    if (!node) return;
    Metrics m = metricsOf(nullptr, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.w / 2 + a, m.HEIGHT - m.h / 2 - b);
}

void LayoutUtils::toRightTop(Node* node, int ia, int ib) {
    if (!node) return;
    Metrics m = metricsOf(nullptr, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.WIDTH - m.w / 2 - a, m.HEIGHT - m.h / 2 - b);
}

void LayoutUtils::toRightBottom(Node* node, int ia, int ib) {
    if (!node) return;
    Metrics m = metricsOf(nullptr, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.WIDTH - m.w / 2 - a, m.h / 2 + b);
}

void LayoutUtils::toLeftBottom(Node* node, int ia, int ib) {
    if (!node) return;
    Metrics m = metricsOf(nullptr, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.w / 2 + a, m.h / 2 + b);
}

// The null check on ref matters beyond the crash it avoids in other code: metricsOf accepts a null
// ref and reports zeros, so without the check the node would be placed around the origin. With it,
// the node stays where it was.
void LayoutUtils::onCentreTop(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X + a, m.Y + m.H / 2 + b);
}

void LayoutUtils::onCentreRight(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X + m.W / 2 + a, m.Y + b);
}

// Here b is a signed offset and not an inward gap, so positive still means up. For ref at y 500
// with height 200, b = 10 gives 500 - 100 + 10 = 410, slightly inside ref.
void LayoutUtils::onCentreBottom(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X + a, m.Y - m.H / 2 + b);
}

void LayoutUtils::onCentreLeft(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X - m.W / 2 + a, m.Y + b);
}

void LayoutUtils::onLeftTop(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X - m.W / 2 + a, m.Y + m.H / 2 + b);
}

void LayoutUtils::onRightTop(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X + m.W / 2 + a, m.Y + m.H / 2 + b);
}

void LayoutUtils::onRightBottom(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X + m.W / 2 + a, m.Y - m.H / 2 + b);
}

void LayoutUtils::onLeftBottom(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X - m.W / 2 + a, m.Y - m.H / 2 + b);
}

// Neither size matters here, and a and b are plain offsets right and up, unlike the inward gaps of
// the placements below.
void LayoutUtils::inCentre(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X + a, m.Y + b);
}

void LayoutUtils::inCentreTop(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X + b, m.Y + m.H / 2 - m.h / 2 - a);
}

// A node wider than ref still lines up on the right and sticks out on the left: widths 100 and 160
// with a = 0 give X + 50 - 80 = X - 30.
void LayoutUtils::inCentreRight(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X + m.W / 2 - m.w / 2 - a, m.Y + b);
}

void LayoutUtils::inCentreBottom(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X + b, m.Y - m.H / 2 + m.h / 2 + a);
}

void LayoutUtils::inCentreLeft(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X - m.W / 2 + m.w / 2 + a, m.Y + b);
}

void LayoutUtils::inLeftTop(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X - m.W / 2 + m.w / 2 + a, m.Y + m.H / 2 - m.h / 2 - b);
}

// For ref at (300, 400) sized 200 by 100 and a node of 40 by 20 with both gaps 5, the result is x
// = 300 + 100 - 20 - 5 = 375 and y = 400 + 50 - 10 - 5 = 435.
void LayoutUtils::inRightTop(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X + m.W / 2 - m.w / 2 - a, m.Y + m.H / 2 - m.h / 2 - b);
}

void LayoutUtils::inRightBottom(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X + m.W / 2 - m.w / 2 - a, m.Y - m.H / 2 + m.h / 2 + b);
}

void LayoutUtils::inLeftBottom(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X - m.W / 2 + m.w / 2 + a, m.Y - m.H / 2 + m.h / 2 + b);
}

// Adding both half heights makes the node's bottom edge meet ref's top edge when a is 0. For ref
// at y 400 with height 100, a node 20 high and a = 5, y is 400 + 50 + 10 + 5 = 465.
void LayoutUtils::outCentreTop(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X + b, m.Y + m.H / 2 + m.h / 2 + a);
}

void LayoutUtils::outCentreRight(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X + m.W / 2 + m.w / 2 + a, m.Y + b);
}

void LayoutUtils::outCentreBottom(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X + b, m.Y - m.H / 2 - m.h / 2 - a);
}

// The gap is subtracted so that positive a moves away from ref; a negative a makes the two
// overlap.
void LayoutUtils::outCentreLeft(Node* ref, Node* node, int ia, int ib) {
    if (!ref || !node) return;
    Metrics m = metricsOf(ref, node);
    float a = static_cast<float>(ia), b = static_cast<float>(ib);
    node->setPosition(m.X - m.W / 2 - m.w / 2 - a, m.Y + b);
}
