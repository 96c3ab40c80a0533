/*
 * Checks the line at the bottom of the adventure screen: score, progress bar, level name, and the
 * tips for time and shots left. The tests build an AdventureFrameLayer on a level with chosen
 * limits, feed it through its update methods and read the labels and the bar back. The limits
 * decide at creation which labels show; later a PlayInfo is set against them to give the tips.
 * Score and bar percentage change at once, while the score label counts up and needs runFor to get
 * there.
 */
#include <cmath>

#include "HudTestEnv.h"
#include "draw/ProgressTimer.h"
#include "model/PlayInfo.h"
#include "play/AdventureFrameLayer.h"
#include "sprites/Sprite.h"

using namespace fennel2d;

namespace {

class AdventureFrame : public HudTest {
protected:
    // A failed create comes back as null for the caller to assert on. Otherwise the scene holds
    // the frame, so the plain pointer stays good after the autorelease pool is cleared, until the
    // frame is removed from its parent.
    AdventureFrameLayer* addFrame(Level* level) {
        AdventureFrameLayer* frame = AdventureFrameLayer::create(level);
        if (frame) m_scene->addChild(frame, 24);
        return frame;
    }

    // The sprite child showing `frameName`, or null.
    static Sprite* spriteOf(Node* parent, const char* frameName) {
        // Children are matched by the picture they display, since the test knows them by no name
        // or tag. The cast skips labels and other nodes that are not sprites, and the first match
        // wins.
        SpriteFrame* wanted = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        for (Node* child : parent->getChildren()) {
            Sprite* sprite = dynamic_cast<Sprite*>(child);
            if (sprite && sprite->isFrameDisplayed(wanted)) return sprite;
        }
        return nullptr;
    }

    // The state shared by the four labels before any update. A failed ASSERT here leaves only this
    // helper, not the calling test, so the remaining labels are still checked; `name` tells which
    // one failed.
    static void expectLabel(Label* label, const Vec2& position, const Vec2& anchor, const char* name) {
        ASSERT_NE(label, nullptr) << name;
        EXPECT_TRUE(label->isBMFont()) << name;
        EXPECT_EQ(label->getString(), "0") << name;
        EXPECT_FLOAT_EQ(label->getScale(), 0.85f) << name;
        EXPECT_EQ(label->getLocalZOrder(), 25) << name;
        EXPECT_EQ(label->getPosition(), position) << name;
        EXPECT_EQ(label->getAnchorPoint(), anchor) << name;
    }
};

// Both values are amounts already used, not amounts left; the frame subtracts them from the
// level's maximums.
PlayInfo* playedFor(int seconds, int shots) {
    PlayInfo* info = PlayInfo::create();
    info->setPlayTime(seconds);
    info->setPlayShoots(shots);
    return info;
}

} // namespace

TEST_F(AdventureFrame, BuildsTheBarLine) {
    Level* level = makeLevel(0, 0);
    AdventureFrameLayer* frame = addFrame(level);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getLevel(), level);

    Sprite* bg = spriteOf(frame, "bottom_bg.png");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getLocalZOrder(), 1);
    // 320 is the middle of the 640-wide layout that SetUp chooses, and the height is taken from
    // the picture, so a new background needs no new number here.
    EXPECT_EQ(bg->getPosition(), Vec2(320, bg->getContentSize().height / 2));
    EXPECT_GT(bg->getContentSize().height, 0);

    Sprite* empty = spriteOf(frame, "progress_empty.png");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getLocalZOrder(), 25);
    EXPECT_EQ(empty->getPosition(), Vec2(320, 38));

    ProgressTimer* bar = frame->getProgressBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), frame);
    EXPECT_EQ(bar->getType(), ProgressTimer::Type::BAR);
    // A midpoint x of 0 with a change rate of (1, 0) makes the bar grow from its left edge in
    // width only, at full height throughout.
    EXPECT_EQ(bar->getMidpoint(), Vec2(0, 0));
    EXPECT_EQ(bar->getBarChangeRate(), Vec2(1, 0));
    EXPECT_EQ(bar->getPercentage(), 0);
    EXPECT_EQ(bar->getPosition(), Vec2(320, 38));
    EXPECT_EQ(bar->getLocalZOrder(), 25);
    ASSERT_NE(bar->getSprite(), nullptr);
    EXPECT_TRUE(bar->getSprite()->isFrameDisplayed(
        SpriteFrameCache::getInstance()->getSpriteFrameByName("progress_full.png")));
    // Drawn over the empty bar.
    const auto& children = frame->getChildren();
    // Both bars have z order 25, so their order among the children alone decides which one covers
    // the other.
    EXPECT_LT(std::find(children.begin(), children.end(), empty), std::find(children.begin(), children.end(), bar));

    // Anchored at the left, a text keeps its starting point when its length changes. The score is
    // anchored at its middle and spreads both ways instead.
    const Vec2 leftMiddle(0, 0.5f);
    expectLabel(frame->getLevelNameLabel(), Vec2(42, 38), leftMiddle, "level name");
    expectLabel(frame->getShootTipsLabel(), Vec2(26, 38), leftMiddle, "shot tips");
    expectLabel(frame->getTimeTipsLabel(), Vec2(37, 38), leftMiddle, "time tips");
    expectLabel(frame->getLbScore(), Vec2(545, 38), Vec2::ANCHOR_MIDDLE, "score");

    runFor(0.1f);  // it draws without trouble
    EXPECT_EQ(frame->getScore(), 0);
    EXPECT_EQ(frame->getLevelScore(), 0);
}

TEST_F(AdventureFrame, LimitsDecideWhatTheLineShows) {
    // A limit of 0 means none, and 1 already counts as one. The name shows only when neither limit
    // is set.
    struct Case {
        int maxTime, maxShoots;
        bool name, time, shots;
    } cases[] = {
        {0, 0, true, false, false},
        {120, 0, false, true, false},
        {1, 0, false, true, false},
        {0, 30, false, false, true},
        {0, 1, false, false, true},
        // Both limits: both tips, the name gives way to them.
        {60, 20, false, true, true},
    };
    for (const Case& c : cases) {
        AdventureFrameLayer* frame = addFrame(makeLevel(c.maxTime, c.maxShoots));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getLevelNameLabel()->isVisible(), c.name) << c.maxTime << "/" << c.maxShoots;
        EXPECT_EQ(frame->getTimeTipsLabel()->isVisible(), c.time) << c.maxTime << "/" << c.maxShoots;
        EXPECT_EQ(frame->getShootTipsLabel()->isVisible(), c.shots) << c.maxTime << "/" << c.maxShoots;
        EXPECT_TRUE(frame->getLbScore()->isVisible());
        // The frame is taken out again so that frames from earlier cases do not pile up in the
        // scene.
        frame->removeFromParent();
    }
}

TEST_F(AdventureFrame, BothTipsStandApartOnALevelWithBothLimits) {
    AdventureFrameLayer* frame = addFrame(makeLevel(60, 20));
    ASSERT_NE(frame, nullptr);
    // With nothing used yet, the tips show the full limits. They are updated first so that the
    // sizes below belong to real texts and not to the initial "0".
    frame->updateTimeTips(playedFor(0, 0));
    frame->updateShootTips(playedFor(0, 0));
    Label* time = frame->getTimeTipsLabel();
    Label* shots = frame->getShootTipsLabel();
    EXPECT_EQ(time->getString(), "Time: 60");
    EXPECT_EQ(shots->getString(), "Shoots: 20");
    // One above the other, centred together on the bar line, not overlapping.
    const float height = shots->getContentSize().height * 0.85f;
    // The content size leaves out the label's scale, hence the factor 0.85. A height of zero would
    // let two labels on the same spot pass the distance check.
    EXPECT_GT(height, 0);
    EXPECT_EQ(time->getPositionX(), shots->getPositionX());
    // With a scaled height of 24, for example, the time would stand at 50 and the shots at 26: 24
    // apart, with their mean at 38.
    EXPECT_NEAR(time->getPositionY() - shots->getPositionY(), height, 0.01f);
    EXPECT_NEAR((time->getPositionY() + shots->getPositionY()) / 2, 38.0f, 0.01f);
}

TEST_F(AdventureFrame, TipsCountDownAndStopAtZero) {
    // A tip shows the maximum minus the used amount, held at zero: 120 - 30 gives 90, while 30 -
    // 31 gives 0. Each update touches only its own label, and only if that limit exists, so the
    // other one keeps its "0".
    struct Case {
        int maxTime, maxShoots, played, shot;
        const char* time;
        const char* shots;
    } cases[] = {
        {120, 0, 0, 0, "Time: 120", "0"},
        {120, 0, 30, 5, "Time: 90", "0"},
        {120, 0, 130, 5, "Time: 0", "0"},  // never below zero
        {0, 30, 40, 0, "0", "Shoots: 30"},
        {0, 30, 40, 29, "0", "Shoots: 1"},
        {0, 30, 40, 31, "0", "Shoots: 0"},
        {0, 0, 40, 31, "0", "0"},  // no limit: the labels keep their text
    };
    for (const Case& c : cases) {
        AdventureFrameLayer* frame = addFrame(makeLevel(c.maxTime, c.maxShoots));
        ASSERT_NE(frame, nullptr);
        PlayInfo* info = playedFor(c.played, c.shot);
        frame->updateTimeTips(info);
        frame->updateShootTips(info);
        EXPECT_EQ(frame->getTimeTipsLabel()->getString(), c.time) << c.maxTime << " " << c.played;
        EXPECT_EQ(frame->getShootTipsLabel()->getString(), c.shots) << c.maxShoots << " " << c.shot;
        // A null info must leave the last text standing, not clear it or reset it to the full
        // limit.
        frame->updateTimeTips(nullptr);  // nothing to show from
        frame->updateShootTips(nullptr);
        EXPECT_EQ(frame->getTimeTipsLabel()->getString(), c.time);
        frame->removeFromParent();
    }
}

TEST_F(AdventureFrame, ScoreCountsUpAndFillsTheBar) {
    AdventureFrameLayer* frame = addFrame(makeLevel(0, 0));
    ASSERT_NE(frame, nullptr);
    // Score, target, position and bar are readable straight after the call: 1500 of 3000 is 50
    // percent. Only the label takes time.
    frame->updateFrameLayer(Vec2(100, 200), 1500, 3000);
    EXPECT_EQ(frame->getScore(), 1500);
    EXPECT_EQ(frame->getLevelScore(), 3000);
    EXPECT_EQ(frame->getLastPosition(), Vec2(100, 200));
    EXPECT_FLOAT_EQ(frame->getTimeBarPercentage(), 50.0f);

    Label* label = frame->getLbScore();
    runFor(0.25f);
    // The count-up lasts half a second, so about 750 is expected here. The wide range allows for
    // the label moving in whole frames.
    const int halfway = std::atoi(label->getString().c_str());
    EXPECT_GT(halfway, 500);
    EXPECT_LT(halfway, 1000);
    runFor(0.25f);
    EXPECT_EQ(label->getString(), "1500");

    // A new score counts on from what is shown; only the newest count-up runs.
    frame->updateFrameLayer(Vec2(0, 0), 1600, 3000);
    // Stops in the middle of the count from 1500 to 1600, so the next update meets one that is
    // still running.
    runFor(0.1f);
    frame->updateFrameLayer(Vec2(0, 0), 2999, 3000);
    // Were the older count-up left running, both would write to the label in turn and the shown
    // number would jump about.
    EXPECT_EQ(label->getNumberOfRunningActions(), 1u);
    EXPECT_NEAR(frame->getTimeBarPercentage(), 99.966f, 0.001f);
    runFor(0.6f);
    EXPECT_EQ(label->getString(), "2999");

    // Called without a value, this empties the bar; the label must not follow it.
    frame->setTimeBarPercentage();
    EXPECT_EQ(frame->getTimeBarPercentage(), 0);
    EXPECT_EQ(label->getString(), "2999");  // the bar only
}

TEST_F(AdventureFrame, BarPercentageAtTheEdges) {
    // The percentage is score / target * 100, capped at 100: 750 of 3000 gives 25, and 4500 of
    // 3000 stays at 100. A target of 0 counts as reached even with a score of 0.
    struct Case {
        int score, target;
        float percentage;
    } cases[] = {
        {0, 3000, 0}, {750, 3000, 25}, {3000, 3000, 100},
        {4500, 3000, 100},  // the bar holds at full
        {1, 3, 33.3333f},
        {0, 0, 100}, {500, 0, 100},  // no target: reached, not a division by zero
    };
    for (const Case& c : cases) {
        AdventureFrameLayer* frame = addFrame(makeLevel(0, 0));
        ASSERT_NE(frame, nullptr);
        frame->updateFrameLayer(Vec2::ZERO, c.score, c.target);
        const float p = frame->getTimeBarPercentage();
        // In floating point 0 / 0 is NaN, so this check names that case plainly in the failure
        // message.
        EXPECT_FALSE(std::isnan(p)) << c.score << "/" << c.target;
        EXPECT_NEAR(p, c.percentage, 0.001f) << c.score << "/" << c.target;
        frame->removeFromParent();
    }
}

TEST_F(AdventureFrame, EndingScoreShowsAtOnceAndStays) {
    AdventureFrameLayer* frame = addFrame(makeLevel(0, 0));
    ASSERT_NE(frame, nullptr);
    frame->updateEndingScore(6000);
    // No frame has run since the call, so the text must have been set directly and not by a
    // count-up.
    EXPECT_EQ(frame->getLbScore()->getString(), "6000");
    EXPECT_EQ(frame->getScore(), 6000);

    // A count-up still running towards an older score must not overwrite the total.
    frame->updateFrameLayer(Vec2::ZERO, 5000, 6000);
    // The label is now on its way from 6000 down to 5000, with most of the half second still to
    // go.
    runFor(0.1f);
    frame->updateEndingScore(7250);
    EXPECT_EQ(frame->getLbScore()->getString(), "7250");
    // Long enough for the older count-up to finish; if it had not been stopped, the label would
    // read 5000 here.
    runFor(0.6f);
    EXPECT_EQ(frame->getLbScore()->getString(), "7250");
    EXPECT_EQ(frame->getScore(), 7250);
}

TEST_F(AdventureFrame, ShowsTheLevelName) {
    AdventureFrameLayer* frame = addFrame(makeLevel(0, 0));
    ASSERT_NE(frame, nullptr);
    frame->updateLevelName("Level 7");
    EXPECT_EQ(frame->getLevelNameLabel()->getString(), "Level 7");
    // A null name is taken as an empty text, so the old name does not stay on screen.
    frame->updateLevelName(nullptr);
    EXPECT_EQ(frame->getLevelNameLabel()->getString(), "");
}

TEST_F(AdventureFrame, HoldsTheLevelWhileItLives) {
    Level* level = makeLevel(0, 0);
    level->retain();  // ours, beyond the pool's
    AutoreleasePool::getInstance()->clear();
    // Read after the pool has been cleared, so only our own reference is counted and later pool
    // clears cannot shift the comparison.
    const unsigned before = level->getReferenceCount();
    AdventureFrameLayer* frame = addFrame(level);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(level->getReferenceCount(), before + 1);
    runFor(0.05f);  // the pool lets go of the frame; the scene keeps it
    // This gives up the scene's hold, the last one on the frame, and the frame in turn must
    // release its level.
    frame->removeFromParent();
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(level->getReferenceCount(), before);
    level->release();
}

// A null level is treated like one with both limits at 0: the name shows, and updates leave the
// hidden tips alone.
TEST_F(AdventureFrame, WithoutALevelNothingIsLimited) {
    AdventureFrameLayer* frame = addFrame(nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->getLevelNameLabel()->isVisible());
    EXPECT_FALSE(frame->getTimeTipsLabel()->isVisible());
    frame->updateTimeTips(playedFor(10, 10));
    frame->updateShootTips(playedFor(10, 10));
    EXPECT_EQ(frame->getTimeTipsLabel()->getString(), "0");
    EXPECT_EQ(frame->getShootTipsLabel()->getString(), "0");
}

namespace {
class AdventureFrameWithoutSheets : public HudTest {
protected:
    // SetUp reads the flag, so it has to be set in the constructor; in the test body it would come
    // too late.
    AdventureFrameWithoutSheets() { m_loadSheets = false; }
};
} // namespace

TEST_F(AdventureFrameWithoutSheets, MissingPicturesLeaveAWorkingFrame) {
    // The missing pictures are logged, and without this flag TearDown would fail the test for
    // those lines.
    m_missingExpected = true;
    AdventureFrameLayer* frame = AdventureFrameLayer::create(makeLevel(60, 0));
    ASSERT_NE(frame, nullptr);
    m_scene->addChild(frame);
    EXPECT_EQ(frame->getProgressBar(), nullptr);
    frame->updateFrameLayer(Vec2::ZERO, 100, 200);
    // 100 of 200 would be 50 percent, but without a bar the getter answers 0. Score and label go
    // on working.
    EXPECT_EQ(frame->getTimeBarPercentage(), 0);
    frame->setTimeBarPercentage();
    runFor(0.6f);
    EXPECT_EQ(frame->getLbScore()->getString(), "100");  // the font is not a sheet
    EXPECT_TRUE(m_log.containsSubstring("bottom_bg.png"));
}
