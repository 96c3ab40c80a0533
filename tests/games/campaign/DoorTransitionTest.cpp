// The door transition: when the doors are shut, what shows behind them, its
// two sounds, and the music of the scene it leads to.
#include "CampaignSupport.h"

#include "games/campaign/MainMap.h"
#include "games/campaign/NodeTag.h"
#include "games/campaign/StartGame.h"
#include "games/campaign/TransitionGame.h"
#include "games/campaign/UpLayer.h"

using campaign::TransitionGame;

TEST_F(CampaignTest, DoorsShutFromAThirdToTwoThirdsAndTheOldSceneIsNeverSeenAfter) {
    fennel2d::Scene* from = fennel2d::Scene::create();
    fennel2d::Director::getInstance()->runWithScene(from);
    frames(1);
    fennel2d::Scene* to = fennel2d::Scene::create();
    m_audio->playBackgroundMusic("wav/Map_Theme_1.wav", true);
    TransitionGame* doors = TransitionGame::create(1.5f, to);
    ASSERT_NE(doors, nullptr);
    fennel2d::Director::getInstance()->replaceScene(doors);
    frames(1);
    ASSERT_EQ(running(), doors);
    EXPECT_EQ(played("wav/GUITransitionOpen.wav"), 1u);
    ASSERT_NE(doors->getDoors(), nullptr);
    // The left door is the first piece; its right edge meets the middle when shut.
    fennel2d::Node* left = nullptr;
    for (fennel2d::Node* n : doors->getDoors()->getChildren())
        if (pictureOf(n) == "transition_left.png") left = n;
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(findAll(doors->getDoors(), [](fennel2d::Node* n) { return n != nullptr; }).size(), 7u);

    const float half = campaign::areaSize().width / 2;
    struct Step {
        float at;        // seconds since the transition began
        float doorX;     // the left door's meeting edge
        bool incoming;   // the new scene is showing
        bool outgoing;   // the old one is
        bool paused;     // the music is paused
    };
    const Step steps[] = {
        {0.25f, half / 2, false, true, false},
        {0.55f, half, true, false, true},
        {0.95f, half, true, false, true},
        {1.25f, half / 2, true, false, true},
    };
    float elapsed = 1.0f / 60;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.at << " s");
        seconds(s.at - elapsed);
        elapsed = s.at;
        EXPECT_NEAR(left->getPosition().x, s.doorX, half / 30 + 1);  // within a frame's travel
        EXPECT_EQ(to->isVisible(), s.incoming);
        EXPECT_EQ(from->isVisible(), s.outgoing);
        EXPECT_EQ(m_audio->isMusicPaused(), s.paused);
        EXPECT_EQ(running(), doors);
        EXPECT_EQ(played("wav/GUITransitionClose.wav"), 0u);
    }
    seconds(1.5f - elapsed + 2.0f / 60);
    EXPECT_EQ(running(), to);
    EXPECT_EQ(played("wav/GUITransitionClose.wav"), 1u);
    EXPECT_EQ(played("wav/GUITransitionOpen.wav"), 1u);
    EXPECT_FALSE(m_audio->isMusicPaused());
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    EXPECT_EQ(TransitionGame::create(1.5f, to), nullptr);  // the running scene cannot come in again
    EXPECT_EQ(TransitionGame::create(1.5f, nullptr), nullptr);
}

TEST_F(CampaignTest, TheMapsMusicPlaysOnAfterTheDoorsButTheTechScreenIsSilent) {
    player()->startSaveSlot(1);
    fennel2d::Director::getInstance()->runWithScene(campaign::StartGame::createScene());
    frames(2);
    fennel2d::Director::getInstance()->replaceScene(TransitionGame::create(1.5f, campaign::MainMap::createScene()));
    seconds(1.6f);
    ASSERT_NE(running()->getChildByTag(campaign::MAP_LAYER), nullptr);
    EXPECT_EQ(m_audio->currentMusic(), "wav/Map_Theme_1.wav");
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());

    fennel2d::Director::getInstance()->replaceScene(TransitionGame::create(1.5f, campaign::UpLayer::createScene()));
    seconds(1.6f);
    ASSERT_NE(running()->getChildByTag(campaign::TECH_LAYER), nullptr);
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
}
