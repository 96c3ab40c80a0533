#pragma once
// Counts a label's integer text from what it shows when the action starts to
// a target, in proportion to the elapsed time.
#include "actions/Action.h"

namespace fennel2d {

class LabelProtocol;

class PLabelGrowTo : public ActionInterval {
public:
    static PLabelGrowTo* actionWithDuration(float duration, const int& to);

    ~PLabelGrowTo() override;
    bool initWithDuration(float duration, int to);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    PLabelGrowTo* clone() const override;

protected:
    PLabelGrowTo() = default;
    // Drops this action's hold on its label.
    void releaseLabel();

    int m_toValue = 0;
    int m_fromValue = 0;
    int m_deltaValue = 0;
    LabelProtocol* m_label = nullptr;
    Node* m_labelNode = nullptr;
};

} // namespace fennel2d
