#include "services/PLabelGrowTo.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "nodes/Node.h"
#include "nodes/Scene.h"

namespace fennel2d {

namespace {

// The count-up that currently owns each label. A newer count-up on the same
// label takes it over, so two of them never write the label in turns.
std::map<Node*, PLabelGrowTo*>& owners() {
    static std::map<Node*, PLabelGrowTo*> map;
    return map;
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

PLabelGrowTo::~PLabelGrowTo() {
    auto found = owners().find(m_labelNode);
    if (m_labelNode && found != owners().end() && found->second == this) owners().erase(found);
}

bool PLabelGrowTo::initWithDuration(float duration, int to) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    m_toValue = to;
    return true;
}

void PLabelGrowTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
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
    long long value = static_cast<long long>(m_fromValue) +
                      static_cast<long long>(static_cast<float>(m_deltaValue) * t);
    if (t >= 1.0f) value = m_toValue;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    m_label->setString(text);
}

void PLabelGrowTo::stop() {
    auto found = owners().find(m_labelNode);
    if (m_labelNode && found != owners().end() && found->second == this) owners().erase(found);
    m_label = nullptr;
    ActionInterval::stop();
}

PLabelGrowTo* PLabelGrowTo::clone() const {
    auto* action = new PLabelGrowTo();
    action->initWithDuration(_duration, m_toValue);
    action->autorelease();
    return action;
}

} // namespace fennel2d
