// Set-up, roll-in, the saved run and its restoring.
#include "ArcadeSupport.h"

#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"

using namespace fennel2d;

// A new ball's index and its drawn place differ at set-up: the index is 24, the picture stands at
// track point 16. Code that needs the place must not work it out from the index here.
TEST_F(ArcadeTest, SetUpEntersAtIndexTwentyFourDrawnAtPointSixteen) {
    start(902);
    ASSERT_TRUE(layer->isPlayable());
    for (const char* name : {"path1", "path2"}) {
        Path* track = layer->path(name);
        ASSERT_EQ(layer->chain(name)->count(), 1) << name;
        Ball* b = layer->chain(name)->at(0);
        EXPECT_EQ(b->pathPosition, 24) << name;
        EXPECT_EQ(b->getPosition(), track->get(16)->position) << name;
    }
    EXPECT_EQ(layer->startPointTwo, layer->path("path2")->get(16)->position);
    // The entrance picture sits at point 24 of each track, over the balls' layer.
    int entrances = 0;
    // The entrance sprites are found by their picture among the layer's children, and this extra
    // sprite, not added to the layer, only supplies the frame to compare with.
    Sprite* probe = Sprite::createWithSpriteFrameName("game_enter.png");
    for (Node* child : layer->getChildren()) {
        auto* s = dynamic_cast<Sprite*>(child);
        if (!s || !s->isFrameDisplayed(probe->getSpriteFrame())) continue;
        ++entrances;
        EXPECT_EQ(s->getLocalZOrder(), 25);
        const bool atOne = s->getPosition() == layer->path("path1")->get(24)->position;
        const bool atTwo = s->getPosition() == layer->path("path2")->get(24)->position;
        EXPECT_TRUE(atOne || atTwo);
    }
    EXPECT_EQ(entrances, 2);
}

TEST_F(ArcadeTest, SetUpNumbersOnAOneTrackLevel) {
    // Level score and run score are stored separately; set apart as 0 and 5400, they show that
    // neither is read in place of the other.
    GameConfig::setArcadeCurrentLevelScore(0);
    GameConfig::setArcadeCurrentScore(5400);
    start(901);
    ASSERT_TRUE(layer->isPlayable());
    EXPECT_EQ(layer->path("path1")->getPointCount(), 489);
    EXPECT_EQ(layer->rollInLength, 10);  // int(489 / 48), no shortening
    EXPECT_EQ(layer->score, 0);
    EXPECT_EQ(layer->getAllScore(), 5400u);
    // The level asks for reversed tracks and a shooter skin: arcade ignores both.
    EXPECT_LT(layer->path("path1")->get(0)->position.x, layer->path("path1")->get(400)->position.x);
    Sprite* plain = Sprite::createWithSpriteFrameName("shooter.png");
    EXPECT_TRUE(layer->shooterSprite->isFrameDisplayed(plain->getSpriteFrame()));
    // The HUD lies under the shooter and the balls, and the bridge knows it.
    ASSERT_NE(layer->getFrameLayer(), nullptr);
    // The three order checks pin the HUD at 5, below both the shooter and the balls; raising it
    // would draw it over them.
    EXPECT_EQ(layer->getFrameLayer()->getLocalZOrder(), 5);
    EXPECT_LT(layer->getFrameLayer()->getLocalZOrder(), layer->shooterSprite->getLocalZOrder());
    EXPECT_LT(layer->getFrameLayer()->getLocalZOrder(), layer->ballBatchNode->getLocalZOrder());
    EXPECT_EQ(ArcadeSceneBridge::sharedInstance()->getFrameLayer(), layer->getFrameLayer());
    // Arcade runs without the level clock but has a callback of its own, checkNPC.
    EXPECT_FALSE(layer->isScheduled(schedule_selector(MarblePlayCore::gameTiming)));
    EXPECT_TRUE(layer->isScheduled(schedule_selector(ArcadeGameLayer::checkNPC)));
}

// Different values in the two stores make a mix-up visible: 1200 must reach the level score and
// 7000 the run score.
TEST_F(ArcadeTest, LevelScoreComesFromTheStoredLevelScore) {
    GameConfig::setArcadeCurrentLevelScore(1200);
    GameConfig::setArcadeCurrentScore(7000);
    start(901);
    EXPECT_EQ(layer->score, 1200);
    EXPECT_EQ(layer->getAllScore(), 7000u);
}

TEST_F(ArcadeTest, RollInAddsABallWhenTheTailReachesFortyEight) {
    start(901);
    std::vector<int> growFrames;
    int endFrame = -1;
    // Set-up has already placed one ball, so the first growth seen is the second ball.
    int last = 1;
    for (int f = 1; f <= 60 && endFrame < 0; ++f) {
        frames(1);
        if (layer->chain("path1")->count() != last) {
            last = layer->chain("path1")->count();
            growFrames.push_back(f);
            // In the frame of each growth the former tail has just reached 48 and the new ball
            // stands behind it at 24, so the balls come in touching.
            EXPECT_EQ(layer->chain("path1")->front()->pathPosition, 24);
            EXPECT_EQ(layer->chain("path1")->at(1)->pathPosition, 48);
        }
        if (!layer->getIsRollIn()) endFrame = f;
    }
    // One ball from set-up and nine added make the ten of rollInLength. Three frames between
    // additions for 24 points means 8 points a frame on average.
    ASSERT_EQ(growFrames.size(), 9u);
    for (size_t i = 1; i < growFrames.size(); ++i) EXPECT_EQ(growFrames[i] - growFrames[i - 1], 3);
    EXPECT_EQ(layer->chain("path1")->count(), 10);
    // Once the roll-in is over the normal driver must be in place, or the chain would stand still.
    EXPECT_TRUE(layer->isScheduled(schedule_selector(MarblePlayCore::ballRollDriverPathOne)));
}

namespace {
// Saves a run whose "path1" chain holds `kinds` (tail first) with the given
// shooter balls, the way the arcade scene does before leaving the level.
void saveRun(ArcadeGameLayer* layer, Ball* current, Ball* next) {
    ArcadeSessionManager* saved = ArcadeSessionManager::sharedArcadeSessionManager();
    saved->setCurrentBall(current);
    saved->setNextBall(next);
    saved->save(layer->chainByPath);
}
}  // namespace

TEST_F(ArcadeTest, ResumedRunRebuildsEveryTrackFromTheSavedFirstChain) {
    startStill(902);
    // Twelve balls, tail first; the head (last) carries a bomb.
    std::vector<ArcadeBallSpec> spec;
    // Colours run 1 to 7 and start again, so a reversed or shifted chain shows up in the
    // comparison. Ball 3 carries another skill, which checks that skills return to the right balls
    // and not only to the head.
    for (int i = 0; i < 12; ++i) spec.push_back({24 + 24 * i, 1 + i % 7, i == 11 ? 2 : (i == 3 ? 5 : 0)});
    setChain("path1", spec);
    // The second track is saved with a single ball of colour 4. It must come back with the twelve
    // of "path1" instead, since only the first saved chain is used.
    setChain("path2", {{30, 4}});
    saveRun(layer, Ball::randomSkillBall(SKILL_BOMB, BUBBLE_C, 0, 0), Ball::randomBall(BUBBLE_G, 0, 0));
    // Forgetting what the manager holds in memory makes the next start read the stored text. The
    // check below makes sure that the text itself outlived the reset.
    ArcadeSessionManager::sharedArcadeSessionManager()->reset();
    ASSERT_FALSE(GameConfig::getArcadeSession().empty());

    start(902);
    EXPECT_TRUE(layer->m_isRestoring);
    EXPECT_EQ(layer->currentBall->type, BUBBLE_C);
    EXPECT_EQ(layer->currentBall->getSkill(), SKILL_BOMB);
    EXPECT_EQ(layer->nextBall->type, BUBBLE_G);
    EXPECT_EQ(layer->nextBall->getSkill(), SKILL_NONE);
    EXPECT_FLOAT_EQ(layer->nextBall->getScale(), 0.55f);
    // The saved balls come in during the roll-in, not at set-up, so the chains can be compared
    // only after it has ended.
    framesUntil([&] { return !layer->getIsRollIn(); }, 200);
    ASSERT_FALSE(layer->getIsRollIn());
    for (const char* name : {"path1", "path2"}) {
        BallArray* c = layer->chain(name);
        ASSERT_EQ(c->count(), 12) << name;
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(c->at(i)->type, spec[static_cast<size_t>(i)].type) << name << " " << i;
            EXPECT_EQ(c->at(i)->getSkill(), spec[static_cast<size_t>(i)].skill) << name << " " << i;
        }
    }
    // Every saved ball has been taken out and used, which leaves the list empty.
    EXPECT_EQ(layer->savedPathOne->count(), 0);
    // The saved text stays until the scene clears it.
    EXPECT_FALSE(GameConfig::getArcadeSession().empty());
}

// A saved shooter counts only when both balls are there. With the next ball missing, the saved
// current ball is dropped as well and both are drawn anew from the level's colours.
TEST_F(ArcadeTest, ResumedRunWithOneShooterBallDrawsBoth) {
    startStill(901);
    setChain("path1", {{24, 2}, {48, 5}, {72, 2}});
    saveRun(layer, Ball::randomBall(BUBBLE_G, 0, 0), nullptr);
    start(901);
    EXPECT_TRUE(layer->m_isRestoring);
    EXPECT_NE(layer->currentBall->type, BUBBLE_G);  // the level only draws colours 2 and 5
    EXPECT_NE(layer->nextBall->type, BUBBLE_G);
    // Set-up first takes the length from the track, 489 / 48 = 10. The first frame of the roll-in
    // replaces it with the size of the saved chain, 3.
    EXPECT_EQ(layer->rollInLength, 10);
    frames(1);
    EXPECT_EQ(layer->rollInLength, 3);
}

// The saved first chain decides the length of the roll-in, here 0, so it ends in its first frame.
// The ball saved on "path2" does not prolong it, and each track is left with one ball.
TEST_F(ArcadeTest, ResumedRunWithAnEmptyFirstChainEndsTheRollInAtOnce) {
    startStill(902);
    setChain("path1", {});
    setChain("path2", {{30, 4}});
    saveRun(layer, nullptr, nullptr);
    start(902);
    EXPECT_TRUE(layer->m_isRestoring);
    frames(1);
    EXPECT_FALSE(layer->getIsRollIn());
    EXPECT_EQ(layer->rollInLength, 0);
    EXPECT_EQ(layer->chain("path1")->count(), 1);
    EXPECT_EQ(layer->chain("path2")->count(), 1);
}

TEST_F(ArcadeTest, UnusableSavedTextStartsAfresh) {
    // The first text cannot be parsed; the second is sound JSON but has no "path1" chain. Both
    // lead to an ordinary start.
    for (const char* text : {"not json", "{\"map\": [{\"pathType\": \"path2\", \"balls\": []}]}"}) {
        GameConfig::setArcadeSession(text);
        GameConfig::setArcadeCurrentScore(300);
        start(901);
        EXPECT_FALSE(layer->m_isRestoring) << text;
        // The run score has its own store, so it is kept even when the saved chains are refused.
        EXPECT_EQ(layer->getAllScore(), 300u);
        // Nine additions three frames apart are over well within 40 frames, so the full ten balls
        // of a fresh start must be there.
        frames(40);
        EXPECT_EQ(layer->chain("path1")->count(), 10) << text;
    }
}

TEST_F(ArcadeTest, SaveStoresTheChainsTheShooterBallsAndBothScores) {
    startStill(902);
    setChain("path1", {{30, 2}, {54, 5}});
    setChain("path2", {});
    layer->score = 900;
    layer->allScore = 4100;
    // The shooter's colours are noted beforehand, to be compared with those read back from the
    // text.
    const int current = layer->currentBall->type, next = layer->nextBall->type;
    layer->save();
    EXPECT_EQ(GameConfig::getArcadeCurrentScore(), 4100u);
    EXPECT_EQ(GameConfig::getArcadeCurrentLevelScore(), 900);
    ArcadeSessionManager* saved = ArcadeSessionManager::sharedArcadeSessionManager();
    // Without the reset, the values checked below could be the ones still in memory rather than
    // those loaded from the text.
    saved->reset();
    auto chains = saved->loadBalls();
    // The key is checked before it is used, because operator[] on a map creates a missing entry.
    ASSERT_EQ(chains.count("path1"), 1u);
    ASSERT_EQ(chains["path1"]->count(), 2);
    // The chain in play is held tail first but loaded head first, so the ball at 54 comes before
    // the one at 30. Code that rebuilds a track has to allow for this turn.
    EXPECT_EQ(chains["path1"]->at(0)->type, 5);  // head first
    EXPECT_EQ(chains["path1"]->at(0)->pathPosition, 54);
    // An empty chain is loaded as an empty list, not as a missing one.
    EXPECT_EQ(chains["path2"]->count(), 0);
    ASSERT_NE(saved->currentBall, nullptr);
    EXPECT_EQ(saved->currentBall->type, current);
    EXPECT_EQ(saved->nextBall->type, next);
}

TEST_F(ArcadeTest, ASavedChainLongerThanTheTrackHoldsEndsItsRollInShortOfTheExit) {
    startStill(902);
    std::vector<ArcadeBallSpec> spec;
    // Nineteen touching balls, tail first, the last at 24 + 24 * 18 = 456.
    for (int i = 0; i < 19; ++i) spec.push_back({24 + 24 * i, 1 + i % 7});
    setChain("path1", spec);
    // A damaged or foreign text may hold more balls than the track can take.
    ArcadeSessionManager::sharedArcadeSessionManager()->save(layer->chainByPath);
    std::string text = GameConfig::getArcadeSession();
    // The search text is nine characters long, so this is the first character inside the list of
    // the first chain in the text. The next closing bracket ends that list.
    const size_t balls = text.find("\"balls\":[") + 9;
    const size_t end = text.find(']', balls);
    const std::string items = text.substr(balls, end - balls);
    // Two more copies go in just before the closing bracket, each after a comma, so the text stays
    // valid JSON and the list holds 19 * 3 = 57 balls.
    text.insert(end, "," + items + "," + items);
    GameConfig::setArcadeSession(text);

    start(902);
    ASSERT_TRUE(layer->m_isRestoring);
    ASSERT_EQ(layer->savedPathOne->count(), 57);
    framesUntil([&] { return !layer->getIsRollIn(); }, 400);
    EXPECT_FALSE(layer->getIsRollIn());
    for (const char* name : {"path1", "path2"}) {
        // Fewer than 57 balls came in, so the roll-in stopped because of the track and not because
        // the saved balls ran out. The head must still be more than 24 points short of the track's
        // end.
        EXPECT_LT(layer->chain(name)->count(), 57) << name;
        EXPECT_LT(layer->chain(name)->back()->pathPosition, layer->path(name)->getPointCount() - 24) << name;
    }
    // An open exit shows that the overlong chain did not lose the game while it was being
    // restored.
    EXPECT_FALSE(layer->getIsExitClosed());
}
