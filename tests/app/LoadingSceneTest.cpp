// The loading switchboard: purge, then the target by number.
#include "AppHarness.h"
#include "app/LoadingScene.h"
#include "app/MenuScene.h"
#include "app/SceneFactories.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"

using namespace fennel2d;

// Drives the loading screen from the main menu and watches what it does with the target number.
// Each test calls openLoadingScene, then steps frames until a log line, a factory call or a new
// screen shows how far loading has got. Refused numbers must leave the screen standing; an
// accepted one must reach its factory or open the menu. The factories live in SceneFactories, so a
// test can put its own lambda there and look at the caches from inside the load.
TEST_F(MenuHarness, RefusedTargetsStayOnTheLoadingScreen) {
    ASSERT_TRUE(toMenu());
    for (int target : {6, 0, 9, -1}) {
        // The wait below ends on the first m_targetScene line, so a line left from the previous
        // target would end it at once and upset the counts of 1.
        m_log.clear();
        openLoadingScene(target);
        framesUntil([&] { return m_log.containsSubstring("m_targetScene:"); }, 60);
        // Thirty more frames give a retry or a late scene change time to show.
        frames(30);
        LoadingScene* loading = screen<LoadingScene>();
        ASSERT_NE(loading, nullptr) << target;
        EXPECT_EQ(loading->getTargetScene(), target);
        EXPECT_EQ(m_log.count("m_targetScene:" + std::to_string(target)), 1u);
        EXPECT_EQ(m_log.count("Can't load next invalid scene."), 1u);
        EXPECT_EQ(loading->getChildrenCount(), 1u);
        EXPECT_FALSE(Director::getInstance()->isInTransition());
        Director::getInstance()->replaceScene(MenuScene::scene());
        frames(2);
    }
}

// The target's factory runs after the purge: what only the screen before
// used is gone by then, the loading picture is not.
TEST_F(MenuHarness, TheTargetOpensAfterUnusedFramesAndTexturesAreGone) {
    // Both flags start at the failing value, so a factory that never runs cannot pass.
    bool menuFramesLeft = true;
    bool loadingTextureKept = false;
    int calls = 0;
    SceneFactories::get().adventureGame = [&]() {
        ++calls;
        menuFramesLeft = SpriteFrameCache::getInstance()->hasSpriteFrame("continue_normal.png") ||
                         SpriteFrameCache::getInstance()->hasSpriteFrame("menu_bg.png");
        // The loading screen is still the running one while it opens its target.
        if (LoadingScene* loading = screen<LoadingScene>()) {
            Sprite* picture = dynamic_cast<Sprite*>(loading->getChildren().at(0));
            // Comparing the cached pointer with the picture's own texture also catches a texture
            // dropped and loaded again under the same path.
            loadingTextureKept = picture && picture->getTexture() &&
                                 TextureCache::getInstance()->getTextureForKey(picture->getTexture()->getPath()) ==
                                     picture->getTexture();
        }
        Scene* target = Scene::create();
        target->setName("adventure");
        return target;
    };
    ASSERT_TRUE(toMenu());
    // Without this the later check that the frame is absent would prove nothing.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame("continue_normal.png"));
    const size_t texturesWithMenu = TextureCache::getInstance()->getTextureCount();

    m_log.clear();
    openLoadingScene(TARGET_ADVENTURE_GAME);
    framesUntil([&] { return calls > 0; }, 60);
    ASSERT_EQ(calls, 1);
    EXPECT_FALSE(menuFramesLeft);
    EXPECT_LT(TextureCache::getInstance()->getTextureCount(), texturesWithMenu);
    EXPECT_GE(TextureCache::getInstance()->getTextureCount(), 1u);
    EXPECT_TRUE(loadingTextureKept);

    framesUntil([&] { return running() && running()->getName() == "adventure"; }, 60);
    EXPECT_EQ(running()->getName(), "adventure");
    frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(m_log.contains("LoadingScene deconstructor begin"));
    EXPECT_TRUE(m_log.contains("LoadingScene deconstructor end"));
}

TEST_F(MenuHarness, TargetOneOpensTheMenuWithFadesOfATenthOfASecond) {
    ASSERT_TRUE(toMenu());
    MenuScene* before = screen<MenuScene>();
    openLoadingScene(TARGET_MENU);
    frames(1);
    EXPECT_TRUE(Director::getInstance()->isInTransition());
    int fadeIn = framesUntil([&] { return screen<LoadingScene>() != nullptr; }, 60);
    // A tenth of a second is 6 frames at 60 per second; 4 to 8 pass, as one frame has already run.
    EXPECT_NEAR(fadeIn, 6, 2);
    EXPECT_TRUE(m_log.contains("LoadingScene: transition did finish"));
    int fadeOut = framesUntil([&] { return screen<MenuScene>() != nullptr; }, 60);
    EXPECT_NEAR(fadeOut, 7, 2);
    // The old pointer is only compared, not followed, because its menu has been replaced.
    EXPECT_NE(screen<MenuScene>(), before);
    EXPECT_TRUE(m_log.contains("m_targetScene:1"));
}
