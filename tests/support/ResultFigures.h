#pragma once
// The figures of a result dialog against their captions: a figure set after
// the dialog was built starts where its empty label began and grows to the
// right, so that however long the number its caption stays readable.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "labels/Label.h"
#include "nodes/Node.h"
#include "services/TextFactory.h"
#include "support/ScreenShots.h"

namespace result_figures {

struct Row {
    fennel2d::Label* caption;
    fennel2d::Label* figure;
};

// The label of `layer` that shows the text table's text of `key`.
inline fennel2d::Label* caption(fennel2d::Node* layer, const char* key) {
    const std::string text = TextFactory::sharedInstance()->get(key);
    for (fennel2d::Node* child : layer->getChildren()) {
        auto* label = dynamic_cast<fennel2d::Label*>(child);
        if (label && label->getString() == text) return label;
    }
    ADD_FAILURE() << "no caption " << key;
    return nullptr;
}

// Where each figure begins, in its dialog's own units.
inline std::vector<float> leftEdges(const std::vector<Row>& rows) {
    std::vector<float> out;
    for (const Row& r : rows) out.push_back(r.figure ? r.figure->getBoundingBox().getMinX() : 0);
    return out;
}

// Each figure still begins where it began when the dialog was built, right
// of its caption.
inline void expectGrownToTheRight(const std::vector<Row>& rows, const std::vector<float>& built) {
    ASSERT_EQ(rows.size(), built.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        ASSERT_TRUE(rows[i].caption && rows[i].figure);
        SCOPED_TRACE(rows[i].figure->getString());
        EXPECT_NEAR(rows[i].figure->getBoundingBox().getMinX(), built[i], 0.5f);
        EXPECT_GT(rows[i].figure->getBoundingBox().getMinX(), rows[i].caption->getBoundingBox().getMaxX());
    }
}

// Drawn, the figures show, and hiding them leaves the captions' pixels as
// they were. With VEXO_SCREENSHOT_DIR the frame is saved as `saveAs`.
inline void expectCaptionsClear(const std::vector<Row>& rows, const char* saveAs) {
    screen_shots::Shots shots;
    ASSERT_TRUE(shots.ok());
    const screen_shots::Frame shown = shots.draw(saveAs);
    for (const Row& r : rows) r.figure->setVisible(false);
    const screen_shots::Frame hidden = shots.draw();
    for (const Row& r : rows) r.figure->setVisible(true);
    for (const Row& r : rows) {
        EXPECT_GT(screen_shots::Shots::changed(shown, hidden, screen_shots::onScreen(r.figure)), 0.02)
            << r.figure->getString() << " is drawn";
        EXPECT_LT(screen_shots::Shots::changed(shown, hidden, screen_shots::onScreen(r.caption)), 0.005)
            << r.figure->getString() << " stays off " << r.caption->getString();
    }
}

} // namespace result_figures
