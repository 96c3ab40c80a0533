// The label-layout checker that the screen layout tests lean on: it must see
// the ink where it is drawn, and only what is drawn.
#include "MediaTestEnv.h"
#include "../../support/LabelLayout.h"
#include "labels/sdl/SdlFontRasterizer.h"
#include "nodes/Node.h"

using namespace fennel2d;

namespace {

TEST_F(MediaTest, LabelLayoutFindsInkBoxesInWorldUnits) {
    ASSERT_TRUE(installSdlFontRasterizer());
    Node* root = Node::create();
    Node* panel = Node::create();
    panel->setPosition(100, 200);
    panel->setScale(2);
    root->addChild(panel);
    // Bitmap font: glyphs 8x12 at xoffset 1, yoffset 2, line height 16.
    Label* bm = Label::createWithBMFont(fixture("font.fnt"), "11");
    ASSERT_NE(bm, nullptr);
    bm->setAnchorPoint(Vec2::ZERO);
    panel->addChild(bm);
    // A wide fixed box with a short word: the box counts only the word's ink.
    Label* ttf = Label::createWithTTF("Hi", VEXO_TTF_FONT, 20, Size(300, 60), TextHAlignment::RIGHT);
    ttf->setAnchorPoint(Vec2::ZERO);
    ttf->setPosition(0, 100);
    root->addChild(ttf);

    const auto labels = label_layout::collect(root);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "11");
    // Glyphs from x 1 to 19, y 2 to 14 in the label, doubled and moved.
    EXPECT_EQ(labels[0].box, Rect(100 + 2, 200 + 4, 36, 24));
    const Rect& hi = labels[1].box;
    EXPECT_GT(hi.getMinX(), 250.f);
    EXPECT_LE(hi.getMaxX(), 300.f);
    EXPECT_GT(hi.getMinY(), 100.f + 30);  // top-aligned in a 60-high box
    EXPECT_LE(hi.getMaxY(), 160.f);
}

TEST_F(MediaTest, LabelLayoutSkipsWhatIsNotDrawnAndNamesOffenders) {
    Node* root = Node::create();
    auto add = [&](Node* parent, const std::string& text, float x, float y) {
        Label* l = Label::createWithBMFont(fixture("font.fnt"), text);
        l->setAnchorPoint(Vec2::ZERO);
        l->setPosition(x, y);
        parent->addChild(l);
        return l;
    };
    add(root, "1111", 0, 0);
    add(root, "2222", 20, 5);    // over the first
    add(root, "3333", 200, 0);   // apart
    Node* hidden = Node::create();
    hidden->setVisible(false);
    root->addChild(hidden);
    add(hidden, "4444", 0, 0);   // under a hidden parent
    add(root, "5555", 5, 5)->setOpacity(0);
    add(root, "", 0, 0);

    const auto labels = label_layout::collect(root);
    ASSERT_EQ(labels.size(), 3u);
    const auto pairs = label_layout::overlaps(labels);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].first.text, "1111");
    EXPECT_EQ(pairs[0].second.text, "2222");
    const auto apart = label_layout::noOverlaps(labels);
    EXPECT_FALSE(apart);
    EXPECT_NE(std::string(apart.message()).find("\"2222\" at (21.0, 7.0) 38.0 x 12.0"), std::string::npos)
        << apart.message();

    const Rect area(0, 0, 100, 50);
    const auto out = label_layout::outside(labels, area);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].text, "3333");
    const auto inside = label_layout::allInside(labels, area, "the card");
    EXPECT_FALSE(inside);
    EXPECT_NE(std::string(inside.message()).find("the card"), std::string::npos);
    EXPECT_TRUE(label_layout::allInside(label_layout::notUnder(labels, {}), Rect(0, 0, 300, 50), "all"));
}

} // namespace
