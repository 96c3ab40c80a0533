#include "services/PLabelGrowTo.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "nodes/Node.h"
#include "nodes/Scene.h"

namespace fennel2d {

namespace {

// The count-up that currently owns each label. A newer count-up on the same
// label takes it over, so two of them never write the label in turns.
// Never destroyed: actions may still be released while the process exits.
std::map<Node*, PLabelGrowTo*>& owners() {
    static auto* map = new std::map<Node*, PLabelGrowTo*>();
    return *map;
}

// atoi without its overflow: leading blanks and a sign, then digits; the
// value saturates at the int range.
int leadingInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

PLabelGrowTo* PLabelGrowTo::actionWithDuration(float duration, const int& to) {
    auto* action = new PLabelGrowTo();
    action->initWithDuration(duration, to);
    action->autorelease();
    return action;
}

PLabelGrowTo::~PLabelGrowTo() { releaseLabel(); }

void PLabelGrowTo::releaseLabel() {
    if (m_labelNode) {
        auto found = owners().find(m_labelNode);
        if (found != owners().end() && found->second == this) owners().erase(found);
    }
    m_labelNode = nullptr;
    m_label = nullptr;
}

bool PLabelGrowTo::initWithDuration(float duration, int to) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    m_toValue = to;
    return true;
}

void PLabelGrowTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A restart on another label gives up the hold on the previous one, so
    // no entry outlives this action.
    releaseLabel();
    m_labelNode = target;
    m_label = dynamic_cast<LabelProtocol*>(target);
    m_fromValue = m_label ? leadingInt(m_label->getString()) : 0;
    // The difference in 64 bits, clamped: counting between far-apart values
    // must not overflow.
    long long delta = static_cast<long long>(m_toValue) - m_fromValue;
    m_deltaValue = delta > INT_MAX ? INT_MAX : (delta < INT_MIN ? INT_MIN : static_cast<int>(delta));
    if (!target) return;
    auto& map = owners();
    auto found = map.find(target);
    if (found != map.end() && found->second != this) found->second->m_label = nullptr;
    map[target] = this;
}

void PLabelGrowTo::update(float t) {
    if (!m_label) return;
    // An eased or overshooting t may leave 0..1; keep the float product in a
    // range that converts to an integer without overflow (NaN counts as 0).
    float step = static_cast<float>(m_deltaValue) * t;
    if (std::isnan(step)) step = 0;
    if (step > 4e9f) step = 4e9f;
    if (step < -4e9f) step = -4e9f;
    long long value = static_cast<long long>(m_fromValue) + static_cast<long long>(step);
    if (t >= 1.0f) value = m_toValue;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    m_label->setString(text);
}

void PLabelGrowTo::stop() {
    releaseLabel();
    ActionInterval::stop();
}

PLabelGrowTo* PLabelGrowTo::clone() const {
    auto* action = new PLabelGrowTo();
    action->initWithDuration(_duration, m_toValue);
    action->autorelease();
    return action;
}

} // namespace fennel2d
