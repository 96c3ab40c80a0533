/*
 * Carries a numbered level from its dialogs to its saved result. addDialogs builds the masks and
 * the four dialog layers, which read the level's number, so the level has to exist by then. A win
 * runs as a chain: showClearedResult pops the dialog in, the end of that pop calls
 * levelClearedCallback to score, save and start the star reveal, and the reveal's end calls
 * countTotalScore for the new-best mark. The dialog buttons leave by a loading screen or by a
 * fresh scene of the same mode.
 */
#include "modes/LevelModeScene.h"

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "app/LoadingScene.h"
#include "base/Clock.h"
#include "base/Director.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "labels/Label.h"
#include "model/Level.h"
#include "modes/adventure/AdventureScene.h"
#include "modes/puzzle/PuzzleScene.h"
#include "play/AdventureSceneBridge.h"
#include "play/PuzzleSceneBridge.h"
#include "services/AchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/PLabelGrowTo.h"
#include "services/PlatformUtils.h"
#include "services/Record.h"
#include "services/U.h"
#include "transitions/Transitions.h"

using namespace fennel2d;

template <class Self, class Play>
void LevelModeScene<Self, Play>::addDialogs() {
    maskLayer = SceneDialogs::addMask(this, 100);
    rateMaskLayer = SceneDialogs::addMask(this, 220);
    pauseLayer = SceneDialogs::addDialogLayer(this, SceneDialogs::DialogEntry::Slides);
    clearedLayer = SceneDialogs::addDialogLayer(this, SceneDialogs::DialogEntry::Pops);
    failedLayer = SceneDialogs::addDialogLayer(this, SceneDialogs::DialogEntry::Pops);
    rateMeLayer = SceneDialogs::addDialogLayer(this, SceneDialogs::DialogEntry::Appears);

    initPauseLayer();
    initLevelClearedLayer();
    initLevelFailedLayer();
    initRatemeLayer();
    // Made last because it works on the finished cleared layer. The scene owns the reveal, and the
    // callback captures the scene.
    m_starReveal.reset(new SceneDialogs::StarReveal(clearedLayer, [this]() { countTotalScore(); }));
}

template <class Self, class Play>
void LevelModeScene<Self, Play>::attachToBridge(int levelNumber) {
    auto* bridge = Play::Bridge::sharedInstance();
    bridge->setScene(static_cast<Self*>(this));
    getPlay()->attachToBridge(bridge);
    bridge->updateLevelName(SceneDialogs::levelNameText(levelNumber));
}

// Makes a new label on every call, since a node can have only one parent and several dialogs show
// the level's name.
template <class Self, class Play>
Label* LevelModeScene<Self, Play>::createLevelLabel(float scale) {
    Label* label = SceneDialogs::fontLabel(AssetsHelper::getPauseFont(), SceneDialogs::levelLabelText(level->getId()));
    label->setName("LevelLabel");
    label->setScale(scale);
    return label;
}

template <class Self, class Play>
void LevelModeScene<Self, Play>::initPauseLayer() {
    SceneDialogs::PauseRecord record;
    record.logName = m_record.logName;
    record.levelLabel = [this]() { return createLevelLabel(m_rules.pauseLabelScaled ? Layout::FONT_PAUSE_SCALE : 1.0f); };
    // Read while the scene is being built, so the pause dialog shows the best score from before
    // this game.
    record.best = AchivementManager::sharedAchivementManager()->getScore(m_record.mode, level->getId());
    record.lowerLoneLabel = true;
    record.backgroundLast = m_rules.pauseBackgroundLast;
    SceneDialogs::buildPauseLayer(pauseLayer, record,
                                  pauseOrder(SceneDialogs::levelPauseButtons(SceneDialogs::dialogActions(this))));
}

template <class Self, class Play>
void LevelModeScene<Self, Play>::initLevelClearedLayer() {
    SceneDialogs::ClearedRecord record;
    record.levelId = level->getId();
    // countTotalScore finds the mark again by this tag.
    record.newHighScoreTag = int(TAG_NEW_HIGHSCORE);
    record.levelLabel = [this]() { return createLevelLabel(1.05f); };
    record.wordLabel = [this](const char* key) { return captionLabel(key); };
    record.thirdCaption = m_rules.thirdCaption;
    record.sideButtonInset = m_rules.sideButtonInset;
    const SceneDialogs::ClearedLabels labels =
        SceneDialogs::buildClearedLayer(clearedLayer, record, SceneDialogs::dialogActions(this));
    // These labels belong to the finished dialog; the pointers are kept so that
    // levelClearedCallback can fill in the figures once the game is over.
    historyWordLabel = labels.historyCaption;
    historyScoreLabel = labels.historyScore;
    finalScoreLabel = labels.totalScore;
    rewardLabel = labels.thirdValue;
}

template <class Self, class Play>
void LevelModeScene<Self, Play>::initLevelFailedLayer() {
    const int id = level->getId();
    SceneDialogs::FailedRecord record;
    record.levelLabel = [this]() { return createLevelLabel(1.05f); };
    record.wordLabel = [this](const char* key) { return captionLabel(key); };
    // In the test for a next level, the last level is ruled out first, so isLevelOpen is not asked
    // about a number past the end.
    record.captionBeforeLevelLabel = m_rules.captionBeforeLevelLabel;
    // Only a level that was already open before this game.
    record.hasNext = id < m_rules.lastLevel && isLevelOpen(id + 1);
    failedScoreLabel = SceneDialogs::buildFailedLayer(failedLayer, record, SceneDialogs::dialogActions(this));
}

template <class Self, class Play>
void LevelModeScene<Self, Play>::initRatemeLayer() {
    SceneDialogs::buildRateMeLayer(rateMeLayer, SceneDialogs::dialogActions(this));
}

// The rate-me mask goes too, where the base scene hides only its single mask.
template <class Self, class Play>
void LevelModeScene<Self, Play>::hideMasks() {
    maskLayer->setVisible(false);
    rateMaskLayer->setVisible(false);
}

template <class Self, class Play>
void LevelModeScene<Self, Play>::lossSeen() {
    // With a start at 1000 and a loss seen at 1042, playSeconds becomes 42. Modes without this
    // rule leave the value as it was.
    if (m_rules.timesTheLoss) playSeconds = int(wallTime() - playStartTime);
    marblePlay()->removeSomeScheDuleSelector();
}

template <class Self, class Play>
void LevelModeScene<Self, Play>::menuSelectLevelCallback(Ref*) {
    if (m_sceneState == STATE_PLAYING) {
        if (m_rules.logsRefusedSelect) log("run here");
        return;
    }
    AudioManager::playButton();
    AudioManager::stopMusic();
    openLoadingScene(m_rules.worldsTarget);
}

template <class Self, class Play>
void LevelModeScene<Self, Play>::menuReplayCallback(Ref*) {
    if (m_sceneState == STATE_PLAYING) return;
    AudioManager::playButton();
    marblePlay()->removeSomeScheDuleSelector();
    Play::Bridge::sharedInstance()->setBarPercentage();
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, Self::scene()));
}

template <class Self, class Play>
void LevelModeScene<Self, Play>::menuNextLevelCallback(Ref*) {
    // There is no change of level here when the last one is finished: id 7 stores 8, but an id
    // equal to lastLevel stores nothing. The store has to come before Self::scene() below, because
    // the new scene asks for its level number while it is being set up.
    AudioManager::playButton();
    const int id = level->getId();
    if (id < m_rules.lastLevel) setLevelToPlay(id + 1);
    marblePlay()->removeSomeScheDuleSelector();
    Play::Bridge::sharedInstance()->setBarPercentage();
    // The finished level's map pictures are not needed by the next one.
    if (id != 1) SceneDialogs::dropLevelPictures(m_record.mode, id);
    Director::getInstance()->replaceScene(TransitionFade::create(0.1f, Self::scene()));
}

template <class Self, class Play>
void LevelModeScene<Self, Play>::menuRatemeCallback(Ref*) {
    rateMaskLayer->setVisible(false);
    rateMeLayer->setVisible(false);
    GamePlatform::sharedInstance()->rateMe();
}

template <class Self, class Play>
void LevelModeScene<Self, Play>::menuNothanksCallback(Ref*) {
    rateMaskLayer->setVisible(false);
    rateMeLayer->setVisible(false);
}

template <class Self, class Play>
void LevelModeScene<Self, Play>::onTouchEnded(Touch* touch, Event*) {
    // The state goes along as a callable, so the routing can ask for it itself instead of being
    // given a value taken beforehand.
    SceneDialogs::routeTouchEnd(
        marblePlay(), [this]() { return m_sceneState == STATE_PLAYING; }, touch->getLocation());
}

template <class Self, class Play>
void LevelModeScene<Self, Play>::showClearedResult() {
    clearedLayer->setVisible(true);
    // The figures wait for the end of the pop, so the total starts counting on a dialog that is
    // already in place.
    clearedLayer->runAction(Sequence::create(SceneDialogs::popIn(),
                                             CallFuncN::create([this](Node* n) { levelClearedCallback(n); }), nullptr));
    // The poll has normally set this already. Setting it here covers a levelCleared call that
    // arrives ahead of the poll, and it stops further polling and refuses a pause.
    m_sceneState = STATE_CLEARED;
    marblePlay()->removeSomeScheDuleSelector();
    AudioManager::stopSounds();
    AudioManager::playWin();
}

template <class Self, class Play>
void LevelModeScene<Self, Play>::levelClearedCallback(Node*) {
    const int id = level->getId();
    const GameModes mode = GameConfig::getGameMode();
    playSeconds = int(wallTime() - playStartTime);
    // Only time left under the level's normal time earns a bonus: a normal time of 90 with 60
    // played gives 30, while 95 played gives 0 and not -5.
    const int bonusSeconds = level->getNormalTime() > playSeconds ? level->getNormalTime() - playSeconds : 0;
    const LevelScores scores = levelScores(bonusSeconds, marblePlay()->getScore());
    Play::Bridge::sharedInstance()->updateFrameScore(scores.total);
    rewardLabel->setString(U::parseInt(scores.third));
    if (m_rules.totalCountsFromZero) finalScoreLabel->setString("0");
    finalScoreLabel->runAction(PLabelGrowTo::actionWithDuration(0.5f, scores.total));

    AchivementManager* records = AchivementManager::sharedAchivementManager();
    // Has to be read before the save below, or this game's score could be compared with itself.
    const unsigned int best = records->getScore(mode, id);
    if (m_rules.showsHistoryCaption) historyWordLabel->setVisible(true);
    // Without an earlier score the row shows this game's total: best 0 and total 5200 show 5200.
    // With a best of 8000 it shows 8000, even when this game made 9000.
    historyScoreLabel->setString(best != 0 ? U::parseInt(int(best)) : U::parseInt(scores.total));

    revealStarMap = marblePlay()->getCollectStarMap();
    const int stars = marblePlay()->getStars();
    // Without a star the map is emptied, so a reveal that still starts has no stars to show and
    // only leads on to the new-best mark.
    if (stars < 1) revealStarMap.clear();
    // Equalling the best is not a new best. On a first game the best is 0, so a total of 1 is
    // enough.
    m_isNewHighScore = unsigned(scores.total) > best;
    // Started once the best is known. With nothing to reveal the mark comes
    // at once, unless the mode shows no reveal, and so no mark, without a star.
    if (stars >= 1 || !m_rules.revealNeedsAStar) m_starReveal->start(revealStarMap);

    records->save(mode, id, Record::make(stars, scores.total));
    // Runs after the save, so the records handed to the mode have already been given this game's
    // result.
    keepProgress(id, mode, records);

    // At these two levels the rate-me dialog takes the place of the ad, so the player does not get
    // both. No flag is kept here, so clearing the level again asks again.
    if (id == 10 || id == 31) {
        rateMaskLayer->setVisible(true);
        rateMeLayer->setVisible(true);
    } else {
        GamePlatform::sharedInstance()->showSpotAD();
    }
}

// Called back by the star reveal when it is over. The map is emptied even when there is no new
// best, and a dialog without the mark simply ends here.
template <class Self, class Play>
void LevelModeScene<Self, Play>::countTotalScore() {
    revealStarMap.clear();
    if (!m_isNewHighScore) return;
    const float offset = float(Layout::LEVEL_CLEARD_STAR_OFFSET);
    Node* marker = clearedLayer->getChildByTag(TAG_NEW_HIGHSCORE);
    if (!marker) return;
    marker->setVisible(true);
    // The mark is first moved off its place, and the MoveBy below brings it back by the same
    // amount. From (300, 500) with an offset of 40 it starts at (340, 460) and lands on (300, 500)
    // while shrinking from three times its size. The two offsets have to stay opposite, or it
    // comes to rest in the wrong place.
    marker->setPosition(marker->getPosition() + Vec2(offset, -offset));
    marker->setScale(3.0f);
    marker->runAction(Spawn::create(ScaleTo::create(0.7f, 1.0f),
                                    Sequence::create(MoveBy::create(0.7f, Vec2(-offset, offset)),
                                                     CallFuncN::create([this](Node* n) { showHighScoreCallback(n); }),
                                                     nullptr),
                                    nullptr));
}

template <class Self, class Play>
void LevelModeScene<Self, Play>::showHighScoreCallback(Node* node) {
    // The move has ended by now, so the position is the mark's resting place.
    m_starReveal->burst(node->getPosition());
}

// Runs when the failed dialog has finished popping in. The score counts up from zero, and neither
// a record nor progress is stored here.
template <class Self, class Play>
void LevelModeScene<Self, Play>::levelFailedFinalCallback(Node*) {
    failedScoreLabel->setString("0");
    failedScoreLabel->runAction(PLabelGrowTo::actionWithDuration(0.5f, marblePlay()->getScore()));
    GamePlatform::sharedInstance()->showSpotAD();
}

// The member bodies are in this source file, so other sources can link only against the versions
// made here. A further level mode needs its own line, or its scene fails to link.
template class LevelModeScene<AdventureScene, AdventurePlay>;
template class LevelModeScene<PuzzleScene, PuzzlePlay>;
