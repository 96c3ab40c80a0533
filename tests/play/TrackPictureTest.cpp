// The strips of a single-picture map are drawn once into a picture; the frame
// must stay what drawing every strip straight onto the map gave: the level
// drawn both ways, pixel by pixel, at two window sizes.
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "PlaySupport.h"
#include "draw/DrawNode.h"
#include "play/ArcadeGameLayer.h"
#include "play/PuzzleGameLayer.h"
#include "render/sdl/SdlRenderer.h"
#include "support/ScreenShots.h"

using namespace fennel2d;

namespace {

struct TrackCase {
    GameModes mode;
    int level;
    int width, height;
};

MarblePlayCore* makeLayer(GameModes mode, Level* level) {
    switch (mode) {
    case MODE_ARCADE: return ArcadeGameLayer::create(level);
    case MODE_PUZZLE: return PuzzleGameLayer::create(level);
    default: return AdventureGameLayer::create(level);
    }
}

class TrackPictureTest : public PlayTest, public ::testing::WithParamInterface<TrackCase> {
protected:
    void TearDown() override {
        Director::getInstance()->setRenderer(nullptr);
        PlayTest::TearDown();
        out.reset();
    }
    std::unique_ptr<SdlRenderer> out;
};

TEST_P(TrackPictureTest, StripsDrawnOnceLookAsStripsDrawnEveryFrame) {
    const TrackCase c = GetParam();
    ASSERT_EQ(SDL_Init(0), 0);
    out = SdlRenderer::createOffscreen(c.width, c.height);
    ASSERT_NE(out, nullptr);
    m_level = LevelFactory::createLevel(c.mode, c.level);
    m_level->retain();
    MarblePlayCore* core = makeLayer(c.mode, m_level);
    ASSERT_NE(core, nullptr);
    Scene* scene = Scene::create();
    scene->addChild(core, 1);
    Director* director = Director::getInstance();
    director->runWithScene(scene);
    frames(40);  // chains rolling in, shooter loaded
    Node* track = core->getChildByName("track");
    ASSERT_NE(track, nullptr) << "a single-picture map";
    ASSERT_GE(track->getChildrenCount(), 23u);

    // Held still, drawn twice: into the picture, then from it.
    director->pause();
    director->setRenderer(out.get());
    director->stepFrame();
    EXPECT_EQ(out->getStats().layers, 1u);
    director->stepFrame();
    EXPECT_EQ(out->getStats().layers, 0u);
    const size_t cachedGeometry = out->getStats().geometry;
    const std::vector<uint8_t> cached = screen_shots::pixels(*out);

    // The strips as the layer's own children at the track's z, drawn every frame.
    std::vector<Node*> strips(track->getChildren().begin(), track->getChildren().end());
    for (Node* s : strips) {
        ASSERT_NE(dynamic_cast<DrawNode*>(s), nullptr);
        s->retain();
        s->removeFromParentAndCleanup(false);
        core->addChild(s, 2);
        s->release();
    }
    track->removeFromParentAndCleanup(true);
    director->stepFrame();
    EXPECT_GE(out->getStats().geometry, cachedGeometry + strips.size()) << "the strips are no longer drawn each frame";
    const std::vector<uint8_t> direct = screen_shots::pixels(*out);
    director->resume();

    // The strips are opaque: the picture gives the same pixels, exactly.
    const screen_shots::Difference d = screen_shots::difference(direct, cached);
    EXPECT_EQ(d.differing, 0u) << "worst channel difference " << d.worst;
}

INSTANTIATE_TEST_SUITE_P(
    SinglePictureLevels, TrackPictureTest,
    ::testing::Values(TrackCase{MODE_ADVENTURE, 44, 384, 682}, TrackCase{MODE_ADVENTURE, 44, 640, 1136},
                      TrackCase{MODE_ADVENTURE, 1, 384, 682}, TrackCase{MODE_ARCADE, 5, 384, 682},
                      TrackCase{MODE_PUZZLE, 1, 640, 1136}),
    [](const ::testing::TestParamInfo<TrackCase>& info) {
        const TrackCase& c = info.param;
        const char* mode = c.mode == MODE_ARCADE ? "Arcade" : c.mode == MODE_PUZZLE ? "Puzzle" : "Adventure";
        return std::string(mode) + std::to_string(c.level) + "At" + std::to_string(c.width);
    });

} // namespace
