// The tower tech screen: the star budget, prices against it, buying, reset,
// done, and the tips under the mouse pointer.
#include "CampaignSupport.h"

#include "games/campaign/BaseUpIcon.h"
#include "games/campaign/MainMap.h"
#include "games/campaign/NodeTag.h"
#include "games/campaign/UpLayer.h"

using campaign::UpLayer;

namespace {

// Choices of the screen: arrow force, speed, max level; magic ...; cannon ...
enum { ARROW_FORCE = 1, ARROW_SPEED, ARROW_MAX, MAGIC_FORCE, MAGIC_SPEED, MAGIC_MAX, CANNON_FORCE };

// Plays the tech screen through its own buttons: openWith fills a save slot with stars and runs
// the scene, choose and pressUp tap, and the tests read the labels, pictures and levels that
// result. The stars are the budget, so the number given to openWith decides which purchases go
// through. Star counts and levels are read straight after a tap, but a refusal appears only on a
// later frame, hence the frames(1) before those checks. The done button hands the levels to the
// Player, and the next opening charges for them again.
class TechScreenTest : public CampaignTest {
protected:
    // A slot with `stars` stars in stage 1 (and the rest in stage 2, 3).
    UpLayer* openWith(int stars) {
        player()->startSaveSlot(1);
        // Fills the stages in turn with at most five stars: 6 becomes 5 and 1, 10 becomes 5 and 5.
        // With 0 the loop body never runs and no score is set; stars beyond 15 would be dropped.
        for (int stage = 1; stage <= 3 && stars > 0; ++stage, stars -= 5) player()->setScore(1, stage, std::min(stars, 5));
        UpLayer* layer = runScene<UpLayer>(UpLayer::createScene());
        // EXPECT, because ASSERT returns without a value and cannot be used in a function that has
        // a result. A null layer is still handed to the caller.
        EXPECT_NE(layer, nullptr);
        return layer;
    }
    void choose(UpLayer* layer, int choice) { tap(layer->choiceButton(choice)); }
    void pressUp(UpLayer* layer) { tap(layer->getUpButton()); }
    // Visibility counts as well as the words, so a hidden label that still holds the text is not
    // taken for a notice.
    static bool noticeShown(UpLayer* layer) {
        return layer->getNoticeLabel()->isVisible() && layer->getNoticeLabel()->getString() == "you can't afford it";
    }
};

} // namespace

TEST_F(TechScreenTest, WithNoStarsEveryChoiceIsDescribedThenRefused) {
    UpLayer* layer = openWith(0);
    EXPECT_EQ(layer->getStarLabel()->getString(), "0");
    EXPECT_EQ(m_audio->currentMusic(), "");  // the screen stops the music
    choose(layer, MAGIC_SPEED);
    EXPECT_EQ(layer->getChoosestate(), MAGIC_SPEED);
    EXPECT_TRUE(layer->getMarker()->isVisible());
    EXPECT_EQ(layer->getCostLabel()->getString(), "1");
    EXPECT_TRUE(layer->getCostLabel()->isVisible());
    EXPECT_NE(layer->getDescriptionLabel()->getString().find("speed enhance"), std::string::npos);
    // The tap alone shows the description and the price; the refusal follows on the next frame.
    EXPECT_FALSE(noticeShown(layer));
    frames(1);
    EXPECT_TRUE(noticeShown(layer));
    // The notice state replaces the chosen number, so getChoosestate() no longer tells which
    // choice was refused.
    EXPECT_EQ(layer->getChoosestate(), UpLayer::CHOOSE_NOTICE);
    EXPECT_FALSE(layer->getUpButton()->isEnabled());
    frames(1);
    EXPECT_FALSE(layer->getUpButton()->isEnabled());  // stays off while the notice shows
    // Called directly because the button is disabled: up() has to refuse by itself, without
    // relying on the button to keep it from being called.
    layer->up();
    EXPECT_EQ(layer->getStar(), 0);
    EXPECT_EQ(layer->levelOfChoice(MAGIC_SPEED), 0);
}

TEST_F(TechScreenTest, OneStarBuysArrowForceOnceThenTheNextLevelIsUnaffordable) {
    UpLayer* layer = openWith(1);
    choose(layer, ARROW_FORCE);
    // Runs the frame on which a refusal would appear. One star covers the price of 1, so the
    // button still works afterwards.
    frames(1);
    pressUp(layer);
    EXPECT_EQ(played("wav/Sound_TowerUpgrade.wav"), 1u);
    EXPECT_EQ(layer->getStar(), 0);
    EXPECT_EQ(layer->getStarLabel()->getString(), "0");
    EXPECT_EQ(layer->levelOfChoice(ARROW_FORCE), 1);
    EXPECT_EQ(pictureOf(layer->choiceButton(ARROW_FORCE)), "forceUp.png");
    const std::string des = layer->getDescriptionLabel()->getString();
    EXPECT_NE(des.find("now effect :10 percent"), std::string::npos) << des;
    EXPECT_NE(des.find("next level effect: 30 percent"), std::string::npos) << des;
    // The second level also costs 1 and no star is left, so the next frame turns this offer into a
    // refusal.
    EXPECT_EQ(layer->getCostLabel()->getString(), "1");
    frames(1);
    EXPECT_TRUE(noticeShown(layer));
    EXPECT_FALSE(layer->getUpButton()->isEnabled());
    EXPECT_TRUE(layer->getResetButton()->isEnabled());
}

TEST_F(TechScreenTest, PricesFollowTheTableAndTheTopLevelHidesUp) {
    struct Case {
        int choice;
        std::vector<int> prices;  // of each level bought in turn
        const char* top;          // description at the top level
    };
    // A max level choice starts at level 1 and has three steps to 4, while force and speed start
    // at 0 and have four. The dearest row costs 2 + 3 + 4 = 9 of the 15 stars, so no row runs into
    // a refusal.
    const Case cases[] = {
        {ARROW_MAX, {2, 3, 4}, "now maxLevel:4"},
        {CANNON_FORCE + 2, {2, 3, 4}, "now maxlevel:4"},
        {MAGIC_FORCE, {1, 1, 2, 3}, "you have reached max level 100 percent improve in total"},
        {ARROW_SPEED, {1, 1, 2, 3}, "you have reached max level 100 percent improve in total"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "choice " << c.choice);
        // Each case starts over, so that levels bought in one do not count in the next. The new
        // Director has to be given the renderer again before a scene runs on it.
        fennel2d::Director::destroyInstance();
        fennel2d::Director::getInstance()->setRenderer(&m_renderer);
        restart();
        UpLayer* layer = openWith(15);
        choose(layer, c.choice);
        int budget = 15;
        for (int price : c.prices) {
            // Read before the press, since the label shows the price of the next level and moves
            // on with each purchase.
            EXPECT_EQ(layer->getCostLabel()->getString(), std::to_string(price));
            pressUp(layer);
            budget -= price;
            EXPECT_EQ(layer->getStar(), budget);
            frames(1);
        }
        EXPECT_EQ(layer->getDescriptionLabel()->getString(), c.top);
        EXPECT_FALSE(layer->getUpButton()->isVisible());
        EXPECT_FALSE(layer->getCostLabel()->isVisible());
        EXPECT_FALSE(layer->getCostStar()->isVisible());
        EXPECT_FALSE(noticeShown(layer));
        layer->up();  // beyond the top: refused
        EXPECT_EQ(layer->getStar(), budget);
    }
}

TEST_F(TechScreenTest, ResetRefundsEverythingAndBackgroundClearsTheSelection) {
    UpLayer* layer = openWith(6);
    choose(layer, ARROW_FORCE);
    pressUp(layer);
    choose(layer, MAGIC_MAX);
    pressUp(layer);
    // 6 stars less 1 for arrow force and 2 for the first magic max level step.
    EXPECT_EQ(layer->getStar(), 3);
    frames(1);
    tap(layer->getResetButton());
    EXPECT_EQ(played("wav/inapp_star.wav"), 1u);
    EXPECT_EQ(layer->getStar(), 6);
    EXPECT_EQ(layer->getStarLabel()->getString(), "6");
    EXPECT_EQ(layer->getChoosestate(), 0);
    // The max level choices are 3, 6 and 9, where (c - 1) % 3 is 2. They go back to level 1, the
    // others to 0.
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(layer->levelOfChoice(c), (c - 1) % 3 == 2 ? 1 : 0);
    EXPECT_EQ(pictureOf(layer->choiceButton(ARROW_FORCE)), "unUpForce.png");
    EXPECT_EQ(pictureOf(layer->choiceButton(MAGIC_MAX)), "unUpSpeed.png");
    frames(1);
    EXPECT_FALSE(layer->getResetButton()->isEnabled());

    choose(layer, CANNON_FORCE);
    EXPECT_TRUE(layer->getMarker()->isVisible());
    tap(layer->getBackground());
    EXPECT_EQ(layer->getChoosestate(), 0);
    EXPECT_FALSE(layer->getMarker()->isVisible());
    EXPECT_FALSE(layer->getCostLabel()->isVisible());
    EXPECT_FALSE(layer->getCostStar()->isVisible());
    layer->up();  // nothing selected: nothing bought
    EXPECT_EQ(layer->getStar(), 6);
}

TEST_F(TechScreenTest, ResetAfterARefusalTakesTheNoticeAway) {
    UpLayer* layer = openWith(1);
    choose(layer, ARROW_FORCE);
    pressUp(layer);
    frames(1);
    ASSERT_TRUE(noticeShown(layer));
    tap(layer->getResetButton());
    EXPECT_EQ(layer->getStar(), 1);
    EXPECT_FALSE(layer->getNoticeLabel()->isVisible()) << "everything is refunded: nothing is refused";
    // A refusal arrives with a frame and not with a tap, so two more are run to show that the
    // notice does not return.
    frames(2);
    EXPECT_FALSE(layer->getNoticeLabel()->isVisible());
    EXPECT_TRUE(layer->getUpButton()->isEnabled());
}

TEST_F(TechScreenTest, DoneStoresTheLevelsAndTheNextOpeningChargesThem) {
    UpLayer* layer = openWith(10);
    choose(layer, ARROW_FORCE);
    pressUp(layer);
    // No frame passes between the two presses, and each must still buy a level.
    pressUp(layer);
    choose(layer, ARROW_MAX);
    pressUp(layer);
    pressUp(layer);
    tap(layer->getDoneButton());
    EXPECT_EQ(player()->getTechLevel(campaign::TOWER_ARROW, campaign::TECH_FORCE), 2);
    EXPECT_EQ(player()->getTechLevel(campaign::TOWER_ARROW, campaign::TECH_MAXLEVEL), 3);
    EXPECT_NE(waitForLayer<campaign::MainMap>(200), nullptr);
    restart();
    // The digits are force, speed and max level: two force levels bought, speed untouched, max
    // level raised from 1 to 3. Arrow towers are stored under the third kind's key, and an
    // untouched kind reads 001.
    EXPECT_EQ(store()->getStringForKey("theThirdKindOfTowerTechOfSaveSlotOne"), "203");
    EXPECT_EQ(store()->getStringForKey("theFirstKindOfTowerTechOfSaveSlotOne"), "001");

    player()->startSaveSlot(1);
    // Created without a scene, as only its opening state is read. Starting the slot again has kept
    // its stars and tech.
    UpLayer* again = UpLayer::create();
    EXPECT_EQ(again->getTotalStars(), 10);
    // Held levels are charged at their purchase prices: 1 + 1 for force, and 0 + 2 + 3 for max
    // level, whose first level is free. That leaves 3.
    EXPECT_EQ(again->getStar(), 10 - (1 + 1) - (0 + 2 + 3));
    EXPECT_EQ(again->getStarLabel()->getString(), "3");
    EXPECT_EQ(pictureOf(again->choiceButton(ARROW_FORCE)), "forceUp.png");
    // Picture names do not follow the choices: a speed button shows unUpScope.png, and speedUp.png
    // belongs to a max level button.
    EXPECT_EQ(pictureOf(again->choiceButton(ARROW_SPEED)), "unUpScope.png");
    EXPECT_EQ(pictureOf(again->choiceButton(ARROW_MAX)), "speedUp.png");
}

TEST_F(TechScreenTest, TheMousePointerShowsTheTipOfTheButtonUnderIt) {
    UpLayer* layer = openWith(0);
    // The icon is two parents above its button. If that nesting changes, the cast gives null and
    // the assertion below stops the test.
    auto* icon = dynamic_cast<campaign::BaseUpIcon*>(layer->choiceButton(CANNON_FORCE + 1)->getParent()->getParent());
    ASSERT_NE(icon, nullptr);
    mouseMove(centreOf(layer->choiceButton(CANNON_FORCE + 1)));
    EXPECT_TRUE(icon->getTipLabel()->isVisible());
    EXPECT_TRUE(icon->getTipPicture()->isVisible());
    EXPECT_EQ(icon->getTipLabel()->getString(), "improve cannon\ntowers' speed");
    mouseMove(layer->convertToWorldSpace(fennel2d::Vec2(1100, 600)));
    EXPECT_FALSE(icon->getTipLabel()->isVisible());
    EXPECT_FALSE(icon->getTipPicture()->isVisible());
}
