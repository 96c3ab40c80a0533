// What a player reads in the battle: the HUD's figures stand clear of each
// other, on their own pictures and inside the battle's area, with a build
// menu open and monsters walking, when paused and when the battle has ended.
#include "DefenceSupport.h"

#include "labels/FontRasterizer.h"
#include "labels/sdl/SdlFontRasterizer.h"
#include "support/LabelLayout.h"

using namespace defence;

namespace {

struct WithTrueType {
    WithTrueType() { EXPECT_TRUE(fennel2d::installSdlFontRasterizer()); }
    ~WithTrueType() { fennel2d::setFontRasterizer(nullptr); }
};

void expectTidy(TdefSceneGame* layer, const char* when) {
    SCOPED_TRACE(when);
    const auto labels = label_layout::collect(fennel2d::Director::getInstance()->getRunningScene());
    EXPECT_FALSE(labels.empty());
    EXPECT_TRUE(label_layout::noOverlaps(labels));
    EXPECT_TRUE(label_layout::allInside(labels, label_layout::worldBox(layer), "the battle's area"));
    for (fennel2d::Label* figure : {layer->getMoneyLabel(), layer->getCoreLabel()}) {
        const auto on = label_layout::under(labels, figure);
        ASSERT_EQ(on.size(), 1u) << figure->getString();
        EXPECT_TRUE(label_layout::allInside(on, label_layout::worldBox(figure->getParent()), "its picture"));
    }
}

}  // namespace

TEST_F(DefenceTest, TheHudFiguresStayClearAndOnTheirPictures) {
    WithTrueType text;
    start();
    // A tower's menu open and the first monsters on the way.
    layer->DetectorVecTowebase(layer->getTowerBases().front()->getPosition());
    framesUntil([&] { return !layer->getMonsters().empty(); }, 600);
    expectTidy(layer, "playing");
    layer->OnPauseButton();
    frames(1);
    expectTidy(layer, "paused");
    layer->OnPauseButton();
    layer->ShowEndMenu();
    frames(200);
    expectTidy(layer, "ended");
}
