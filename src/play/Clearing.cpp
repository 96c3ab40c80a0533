// Matching and scores: the run a ball makes, clearing it with its links and combos,
// the explosions, and the score, link, combo and praise words that fly off.
#include "play/MarblePlayCore.h"

#include <cstdio>
#include <cstdlib>

#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "labels/Label.h"
#include "particles/ParticleSystem.h"
#include "services/AnimationFactory.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/Layout.h"
#include "services/StatisticsData.h"
#include "sprites/Animate.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"
#include "play/MarbleCoreShared.h"
#include "play/PlayRules.h"

using namespace fennel2d;
using namespace marblecore;

// The total goes up before the HUD call, so whatever the HUD draws from score already includes
// these points.
void MarblePlayCore::award(int points, const Vec2& position) {
    score += points;
    hudUpdateFrameLayer(position);
}

// Dividing as doubles keeps the fraction that integer division would drop: 750 of 1000 gives 75. A
// level without a target shows an empty bar, and a score past the target gives more than 100, as
// nothing is capped here.
float MarblePlayCore::hudBarPercentage() const {
    return levelScore > 0 ? static_cast<float>(static_cast<double>(score) / levelScore * 100.0) : 0.0f;
}

// Shared end point of the flying score labels; newShowWord uses it both to work out the flight
// time and to aim the move.
Vec2 MarblePlayCore::hudScoreTarget() const {
    return Vec2(static_cast<float>(Layout::TOP_SCORE_X), Layout::TOP_LEVEL_Y);
}

// The worth of each ball rises with the run: 3 balls give 60 (20 each), 4 give 160 (40 each), 5
// give 300 (60 each).
int MarblePlayCore::jumpScore(int n) const {
    if (n <= 3) return 20 * n;
    if (n == 4) return 160;
    return 60 * n;
}

std::string MarblePlayCore::combLabel(int combo, int points) const {
    char buffer[100];
    // snprintf cuts the text to the buffer if it is too long. A combo of 2 worth 150 reads "Hit x2
    // +150".
    std::snprintf(buffer, sizeof buffer, "Hit x%d +%u", combo, static_cast<unsigned>(points));
    return buffer;
}

// Measures the same-colour run around index and, with fire set, clears it from 3 balls up. Returns
// the run's length whether or not it was cleared, or 0 when the path or the ball does not exist.
// After a clear the caller's chain indexes are out of date, because balls have left the chain.
int MarblePlayCore::clearCheack(const std::string& pathName, int index, bool fire) {
    BallArray* c = chain(pathName);
    if (!c || !c->at(index)) return 0;
    std::vector<int> colours;
    for (Ball* b : *c) colours.push_back(b->type);
    const MatchRun found = matchRun(colours, index);
    // The struck ball first, then ahead of it, then behind it: the order the
    // clear scores and pops them in.
    std::vector<Ball*> run{c->at(index)};
    // Both bounds are inclusive. With index 5 and a run found from 4 to 7, the order becomes 5, 6,
    // 7, 4.
    for (int i = index + 1; i <= found.last; ++i) run.push_back(c->at(i));
    for (int i = index - 1; i >= found.first; --i) run.push_back(c->at(i));
    // A run that reaches the tail from a ball further ahead starts a new link series. This has to
    // come before clearBall, which pays the link bonus from linkCount.
    if (found.first == 0 && index > 0 && rules.linkResetAtTail) linkCount = 0;
    const int start = found.first;
    const int n = static_cast<int>(run.size());
    if (n >= 3 && fire) {
        clearBall(pathName, start, run);
        m_isShotClearing = true;
    } else {
        // Also reached by a long enough run when fire is false. The chain is untouched on this
        // branch, so index still names the struck ball and can place the word.
        if (Sprite* word = SpriteFactory::productPraiseWord(clearedThisShot)) showPraiseWord(word, c->at(index)->getPosition());
        if (!comboSurvivesMiss()) combCount = 0;
    }
    return n;
}

// Removes the run from the chain, pays for it, then looks at the two balls that now meet at the
// gap. start is the chain index of the run's lowest ball, while run itself begins with the struck
// ball, so the two must not be mixed up. Everything needed from the old chain is read before the
// loop empties it.
void MarblePlayCore::clearBall(const std::string& pathName, int start, const std::vector<Ball*>& run) {
    BallArray* c = chain(pathName);
    Path* track = path(pathName);
    if (!c || !track || run.empty()) return;
    // The run leaves the chain below; keep its balls alive until the end.
    BallArray* keep = BallArray::create();
    for (Ball* b : run) keep->pushBack(b);
    // When start lies past the end of the chain, the first ball of the run stands in. x0 need not
    // be part of run, which is why it is also put into keep.
    Ball* x0 = c->at(start) ? c->at(start) : run.front();
    keep->pushBack(x0);
    const Vec2 x0Pos = x0->getPosition();
    const int x0Type = x0->type;
    const int n = static_cast<int>(run.size());
    // Older actions such as rolling must end first, or they would run on beside the explosion that
    // removeJumpBubble starts.
    for (Ball* b : run) b->stopAllActions();
    Vec2 m;
    int sumX = 0, sumY = 0;
    for (int i = 0; i < n; ++i) {
        Ball* b = run[static_cast<size_t>(i)];
        // Picks the middle ball of the run as the place for the scores: i is 1 for 3 balls and 2
        // for 4. This line stays above the next one because with a single ball both conditions
        // hold in the same pass and m must be set by then.
        if (i == n / 2) m = b->getPosition();
        // These points are not in the score yet; they count when the label lands. The link and
        // combo points below are awarded at once.
        if (i == n - 1) showScore(jumpScore(n), m);
        // Has to be asked before removeJumpBubble, which takes the ball out of the chain.
        const bool inChain = c->contains(b);
        removeJumpBubble(pathName, b);
        if (inChain) {
            if (isPathOne(pathName)) {
                // Each ball overwrites the last, so the final chain ball of the run decides where
                // the rest bonus starts. On a track of 2000 points, a ball at 1500 leaves a rest
                // of 500, which showRestScore later walks through.
                lastClearIndexOne = b->pathPosition;
                restLengthOne = track->getPointCount() - b->pathPosition;
            } else {
                lastClearIndexTwo = b->pathPosition;
                restLengthTwo = track->getPointCount() - b->pathPosition;
            }
        }
        // The sum is cut back to an int at every ball, so fractions are lost along the way: three
        // balls at 10.6 add up as 10, 20, 30. The centre only places an effect.
        sumX = static_cast<int>(sumX + b->mX);
        sumY = static_cast<int>(sumY + b->mY);
    }
    // n is at least 1 here, since an empty run returned at the top, so the division cannot be by
    // zero.
    restartParticle(clearParticles[colourSlot(x0Type)], Vec2(static_cast<float>(sumX / n), static_cast<float>(sumY / n)));

    // linkCount still holds the number of clears before this one. The first clear of a series
    // therefore finds 0 and earns no link bonus, the second finds 1 and shows "Link x1". Bomb
    // clears earn none and do not raise the count.
    if (linkCount >= 1 && !m_isBombClear) {
        switch (linkCount) {
            case 1: AudioManager::playComb1(); break;
            case 2: AudioManager::playComb2(); break;
            case 3: AudioManager::playComb3(); break;
            // The fourth link and all later ones share one sound.
            default: AudioManager::playComb4(); break;
        }
        const int l = linkScore(linkCount);
        showLinkScore(l, x0Pos);
        award(l, m);
    }
    combCount += 1;
    if (combCount >= rules.comboFrom) {
        // Shifts the count so that the first paid combo is number 1: with comboFrom at 3, the
        // third clear gives 3 - 2 = 1 and the fourth gives 2. showCombScore repeats this sum for
        // its text, so both must change together.
        const int c2 = combCount - (rules.comboFrom - 1);
        if (statisticsData) {
            statisticsData->setBestCombCount(c2);
            statisticsData->combTimes += 1;
        }
        const int k = combScore(c2);
        // The combo word starts 50 below the link word, so the two do not cover each other when
        // one clear earns both.
        showCombScore(k, Vec2(x0Pos.x, x0Pos.y - 50));
        award(k, Vec2(m.x, m.y - 70));
    }
    // Raised only after the link bonus above has used the old value; moving it up would pay a link
    // bonus on the first clear.
    if (!m_isBombClear) {
        linkCount += 1;
        if (statisticsData) {
            statisticsData->setBestLinkCount(linkCount);
            statisticsData->linkTimes += 1;
        }
    }
    // Adds up over every clear that follows from one another, so the praise word is chosen by the
    // whole reaction and not by its last run.
    clearedThisShot += n;
    if (statisticsData) statisticsData->clearBubbleCount += n;

    // The balls ahead of the run have moved down by now. If 4 to 6 were cleared, the former ball 7
    // is at index 4, so p is ball 3 and q is the first ball beyond the gap.
    Ball* p = c->at(start - 1);
    Ball* q = c->at(start);
    if (!c->empty() && start >= 1 && c->count() > start && p && q && p->type == q->type) {
        // Equal colours on both sides of the gap: attractPath will pull q back and check for a
        // match on contact. Praise is held back meanwhile, as the reaction may go on.
        addToBallAttracted(pathName, q);
    } else if (!m_isLaserShowing) {
        if (Sprite* word = SpriteFactory::productPraiseWord(clearedThisShot)) showPraiseWord(word, x0Pos);
    }
    // linkCount was raised above, so 1 means the first ordinary clear of a series, which has
    // played no link sound yet. Later links already had theirs.
    if (!hasBombBall(run) && linkCount <= 1) {
        if (m_isBombClear)
            AudioManager::playBomb();
        else
            AudioManager::playComb0();
    }
    // Lowered before the skills run, so that a value set by one of them is not wiped.
    m_isBombClear = false;

    // Skills come last, when chain, counters and bonuses are settled. Laser, arrow and colour only
    // raise a flag here; the others act at once, and bombSkill receives start as an index into the
    // shortened chain.
    if (hasStopBall(run)) stopSkill(pathName);
    if (hasBackBall(run)) backSkill(pathName);
    if (hasBombBall(run)) bombSkill(pathName, x0Pos, start);
    if (hasSlowlyBall(run)) slowSkill(pathName);
    if (hasLaserBall(run)) m_isLaserPending = true;
    if (rules.hasArrowSkill && hasArrowBall(run)) m_isArrowMode = true;
    if (hasColorBall(run)) m_isColorSkill = true;
}

// The ball leaves the chain at once, but its sprite stays on the batch node until the explosion
// ends. A ball of a type outside 1 to 7, or one not on the batch node, only leaves the chain; its
// sprite is not touched.
void MarblePlayCore::removeJumpBubble(const std::string& pathName, Ball* ball) {
    if (ball->type >= 1 && ball->type <= 7 && ball->getParent() == ballBatchNode) {
        // A negative zExplode means the ball keeps its z-order while it explodes.
        if (rules.zExplode >= 0) ballBatchNode->reorderChild(ball, rules.zExplode);
        auto done = CallFuncN::create([this](Node* n) { deleJumpFinsihed(n); });
        // Without a cached animation a zero delay leads to the same callback, so the sprite is
        // removed either way.
        if (Animate* a = cachedAnimate(letterName("bubble_", ball->type, "_explode")))
            ball->runAction(Sequence::create(a, done));
        else
            ball->runAction(Sequence::create(DelayTime::create(0), done));
    }
    if (BallArray* c = chain(pathName)) c->remove(ball);
}

// Plays the explosions and removes the sprites, but leaves the chains as they are: taking the hit
// balls out of them is up to the caller.
void MarblePlayCore::removeLaserArray(const std::vector<Ball*>& hits) {
    for (Ball* b : hits) {
        auto done = CallFuncN::create([this](Node* n) { deleJumpFinsihed(n); });
        Animate* a = cachedAnimate(letterName("bubble_", b->type, "_explode"));
        // A ball without an explosion of its own still leaves the screen.
        b->runAction(a ? Sequence::create(a, done) : Sequence::create(DelayTime::create(0), done));
    }
}

void MarblePlayCore::deleJumpFinsihed(Node* node) {
    node->stopAllActions();
    // A ball already taken off the batch node fails this test, so it is not removed from it a
    // second time.
    if (node->getParent() == ballBatchNode) ballBatchNode->removeChild(node, true);
}

// The label's text carries the points: "+160" is read back when the label lands and is added to
// the score then. Changing the format, for instance with a longer prefix, would break
// spmFinishedByNewShowWord.
void MarblePlayCore::showScore(int points, const Vec2& position) {
    char text[100];
    std::snprintf(text, sizeof text, "+%u", static_cast<unsigned>(points));
    Label* label = Label::createWithBMFont(AssetsHelper::FONT_DEFAULT, text);
    if (!label) {
        // Without the font the points still count.
        award(points, position);
        return;
    }
    label->setPosition(position);
    addChild(label, rules.zScorePopup);
    newShowWord(label);
}

void MarblePlayCore::newShowWord(Label* label) {
    const Vec2 target = hudScoreTarget();
    // Time follows from distance, so labels from far and near fly at the same average speed.
    // EaseIn makes each one start slowly and speed up.
    const float t = distance(label->getPosition(), target) / Layout::SCORE_VELOCITY;
    label->runAction(Sequence::create(EaseIn::create(MoveTo::create(t, target), 2.5f),
                                      CallFuncN::create([this](Node* n) { spmFinishedByNewShowWord(n); })));
    // Runs beside the flight for the same time, so the label reaches 0.8 just as it lands.
    label->runAction(ScaleTo::create(t, 0.8f));
}

// End of both the flying and the delayed score labels. It skips the leading "+" and reads the
// number behind it, so "+160" gives 160; a text of one character or none gives 0. The position is
// read before the label is removed.
void MarblePlayCore::spmFinishedByNewShowWord(Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    if (!label) return;
    const std::string text = label->getString();
    const int value = text.size() > 1 ? std::atoi(text.c_str() + 1) : 0;
    award(value, label->getPosition());
    label->removeFromParentAndCleanup(true);
}

const std::string& MarblePlayCore::wordFont() const {
    return rules.wordsInDefaultFont ? AssetsHelper::FONT_DEFAULT : AssetsHelper::FONT_COMB;
}

// Shows the word only; clearBall awards the points, so a font that cannot be loaded costs no
// score. It prints linkCount as it stands, so it must run before clearBall raises it.
void MarblePlayCore::showLinkScore(int points, const Vec2& position) {
    char text[100];
    std::snprintf(text, sizeof text, "Link x%d +%u", linkCount, static_cast<unsigned>(points));
    if (Label* label = Label::createWithBMFont(wordFont(), text)) {
        label->setScale(rules.wordScale);
        label->setPosition(position);
        addChild(label, rules.zWord);
        showWord(label);
    }
}

void MarblePlayCore::showCombScore(int points, const Vec2& position) {
    const std::string text = combLabel(combCount - (rules.comboFrom - 1), points);
    if (Label* label = Label::createWithBMFont(wordFont(), text)) {
        label->setScale(rules.wordScale);
        label->setPosition(position);
        addChild(label, rules.zWord);
        showWord(label);
    }
}

// Three actions run side by side: the fades last 2.2 seconds and end with the label's removal, the
// rise of 70 ends after 2.0, and the short pulse after 0.4.
void MarblePlayCore::showWord(Node* label) {
    label->runAction(Sequence::create(FadeIn::create(0.2f), FadeOut::create(2.0f),
                                      CallFuncN::create([this](Node* n) { spmFinishedByShowWord(n); })));
    // ScaleBy multiplies the current scale, and the second step undoes the first. A word at 0.5
    // shrinks to 0.4 and returns to 0.5, so wordScale survives.
    label->runAction(Sequence::create(ScaleBy::create(0.2f, 0.8f), ScaleBy::create(0.2f, 1.0f / 0.8f)));
    const Vec2 p = label->getPosition();
    label->runAction(MoveTo::create(2.0f, Vec2(p.x, p.y + 70)));
}

void MarblePlayCore::spmFinishedByShowWord(Node* label) { label->removeFromParentAndCleanup(true); }

void MarblePlayCore::showPraiseWord(Sprite* sprite, const Vec2& position) {
    sprite->setPosition(position);
    addChild(sprite, rules.zPraise);
    // The fades add up to 2.0 seconds, the same as the rise below, so the word is removed as it
    // arrives.
    sprite->runAction(Sequence::create(FadeIn::create(0.4f), FadeOut::create(1.6f),
                                       CallFuncN::create([this](Node* n) { spmFinishedByShowPraiseWord(n); })));
    sprite->runAction(Sequence::create(ScaleBy::create(0.4f, 1.5f), ScaleBy::create(0.4f, 1.0f / 1.5f)));
    sprite->runAction(MoveTo::create(2.0f, Vec2(position.x, position.y + 35)));
}

void MarblePlayCore::spmFinishedByShowPraiseWord(Node* sprite) { sprite->removeFromParentAndCleanup(true); }

// The label becomes a child of word, so it moves, scales and disappears with it. word must already
// have its position, because both the rise and the award start from there.
void MarblePlayCore::showLaserScore(Sprite* word, int hits) {
    // Each hit is worth 20, so 6 hits give 120. The award at the end does not depend on the label
    // being created.
    const int s = 20 * hits;
    char text[100];
    std::snprintf(text, sizeof text, "+%u", static_cast<unsigned>(s));
    if (Label* label = Label::createWithBMFont(AssetsHelper::FONT_COMB, text)) {
        const Size size = word->getContentSize();
        // A child's position counts from its parent's lower left corner, so this is centred and
        // half a height below the word.
        label->setPosition(size.width * 0.5f, -size.height * 0.5f);
        word->addChild(label, rules.zLaserScore);
    }
    word->runAction(Sequence::create(FadeIn::create(0.4f), FadeOut::create(1.6f),
                                     CallFuncN::create([this](Node* n) { spmFinishedByShowLaserScore(n); })));
    word->runAction(Sequence::create(ScaleBy::create(0.4f, 1.5f), ScaleBy::create(0.4f, 1.0f / 1.5f)));
    const Vec2 p = word->getPosition();
    word->runAction(MoveTo::create(2.0f, Vec2(p.x, p.y + 35)));
    award(s, p);
}

void MarblePlayCore::spmFinishedByShowLaserScore(Node* word) { word->removeFromParentAndCleanup(true); }

// Shows a bonus label after delay seconds and adds its points when it has faded. Returns null
// without the font, yet the points still arrive.
Label* MarblePlayCore::showScoreDelay(int points, const Vec2& position, float delay) {
    char text[100];
    std::snprintf(text, sizeof text, "+%u", static_cast<unsigned>(points));
    Label* label = Label::createWithBMFont(AssetsHelper::FONT_SCORE, text);
    if (!label) {
        // The extra second matches the label's fades (0.2 + 0.8), so the points come at the same
        // moment with or without the font. The lambda copies its values, as the references are
        // gone when it runs.
        runAction(Sequence::create(DelayTime::create(delay + 1.0f),
                                   CallFunc::create([this, points, position] { award(points, position); })));
        return nullptr;
    }
    label->setVisible(false);
    label->setPosition(position);
    addChild(label, rules.zScorePopup);
    showWordDelay(label, delay);
    return label;
}

// All three sequences begin with the same delay to stay in step. With a delay of 0.3, the label
// appears at 0.3, ends its pulse at 1.1, and is counted and removed at 1.3.
void MarblePlayCore::showWordDelay(Label* label, float delay) {
    label->runAction(Sequence::create(DelayTime::create(delay), CallFuncN::create([this](Node* n) { spriteVisible(n); })));
    label->runAction(Sequence::create(DelayTime::create(delay), FadeIn::create(0.2f), FadeOut::create(0.8f),
                                      CallFuncN::create([this](Node* n) { spmFinishedByShowWordDelay(n); })));
    label->runAction(Sequence::create(DelayTime::create(delay), ScaleBy::create(0.4f, 1.5f),
                                      ScaleBy::create(0.4f, 1.0f / 1.5f)));
}

void MarblePlayCore::spriteVisible(Node* label) {
    label->setVisible(true);
    AudioManager::playBomb();
    if (ParticleSystem* p = ParticleSystem::create("effects/run_exit.plist")) {
        p->setPosition(label->getPosition());
        p->setAutoRemoveOnFinish(true);
        // The batch node has no texture until the first effect supplies one; it has to be set
        // before the effect is added.
        if (!particleBatchNode->getTexture()) particleBatchNode->setTexture(p->getTexture());
        particleBatchNode->addChild(p, rules.zParticles);
    }
}

void MarblePlayCore::spmFinishedByShowWordDelay(Node* node) { spmFinishedByNewShowWord(node); }
