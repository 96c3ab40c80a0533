// Every file the three small games open is generated and loads.
#include "ExtraGameHarness.h"

#include <filesystem>

#include "games/extra/runner/RunnerGame.h"
#include "render/Texture2D.h"
#include "sprites/TextureCache.h"

using namespace fennel2d;

namespace {

// The names are relative to the asset folder and are also the keys given to the texture cache. The
// list is kept by hand, so a picture newly used by a game has to be added here.
const char* const PICTURES[] = {
    // falling blocks
    "bg.png", "1.png", "2.png", "3.png", "4.png", "5.png", "6.png", "7.png",
    // chess
    "bkg1.png", "bkg2.png", "floor.jpg", "background.png", "selected.png", "yingjiemian.png", "new.jpg",
    "start.jpg", "regret.jpg", "pause.jpg", "difficulty.jpg", "openVolice.png", "closeVolice.png", "rshuai.png",
    "bjiang.png", "rshi.png", "bshi.png", "rxiang.png", "bxiang.png", "rche.png", "bche.png", "rma.png", "bma.png",
    "rpao.png", "bpao.png", "rbing.png", "bzu.png",
    // runner
    "gameover.png", "s_1.png", "s_2.png", "s_3.png", "s_4.png", "s_5.png", "s_6.png", "s_hurt.png", "s_jump.png",
    "back_1.png", "back_2.png", "back_5.png", "road_1.png", "road_2.png", "road_3.png", "road_4.png", "road_5.png",
    "enemy.png", "star.png", "back.png", "score.png", "shu.png", "MainMenu.png", "newGameA.png", "newGameB.png",
    "continueA.png", "continueB.png", "aboutA.png", "aboutB.png", "sound-on-A.png", "sound-on-B.png",
    "sound-off-A.png", "sound-off-B.png", "tb.png", "about.png", "backA.png", "backB.png",
};

class ExtraGameAssets : public ExtraGameHarness {};

// Each picture is checked twice, as a file on disk and as a texture. A null texture ends the test,
// since its size is read next.
TEST_F(ExtraGameAssets, PicturesFontsAndSoundExistAndLoad) {
    ASSERT_TRUE(toMenu());
    const std::filesystem::path root(VEXO_ASSETS);
    for (const char* name : PICTURES) {
        EXPECT_TRUE(std::filesystem::is_regular_file(root / name)) << name;
        Texture2D* t = TextureCache::getInstance()->addImage(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_GT(t->getPixelsWide(), 0) << name;
    }
    // Fonts and sound are only measured, not loaded. A missing file makes file_size throw, which
    // also fails the test.
    for (const char* name : {"fonts/Marker Felt.ttf", "Marker Felt.ttf", "floor.wav"})
        EXPECT_GT(std::filesystem::file_size(root / name), 1000u) << name;

    // The pieces' pictures fill one cell; the digit strip holds ten glyphs of 26 by 31.
    Texture2D* block = TextureCache::getInstance()->addImage("1.png");
    EXPECT_EQ(block->getContentSize(), Size(16, 16));
    Texture2D* digits = TextureCache::getInstance()->addImage("shu.png");
    // Ten glyphs of 26 units give the width of 260.
    EXPECT_EQ(digits->getContentSize(), Size(260, 31));
}

TEST_F(ExtraGameAssets, RunnerScreensOutsideThePlayOpenWithoutMissingFiles) {
    ASSERT_TRUE(toMenu());
    // The menu comes last because the check after the loop expects it on screen. Each screen runs
    // for 0.7 s, so files opened shortly after the start are covered too.
    for (Scene* (*factory)() : {&runner::GameAbout::scene, &runner::GameMenu::scene}) {
        Director::getInstance()->replaceScene(factory());
        seconds(0.7f);
    }
    EXPECT_NE(screen<runner::GameMenu>(), nullptr);
    // Read once at the end, so it covers both screens.
    EXPECT_TRUE(missingLines().empty());
}

}  // namespace
