/*
 * Supplies the Adventure rules to the level-mode flow, which runs the play layer and the dialogs.
 * RECORD and RULES set the fixed choices, and the overrides answer what the flow asks: which level
 * to play, what it scored and what to store once it is cleared. The level number travels from
 * scene to scene through GameConfig.
 */
#include "modes/adventure/AdventureScene.h"

#include "app/TargetScenes.h"
#include "base/Log.h"
#include "labels/Label.h"
#include "modes/adventure/AdventureGameLayerPlay.h"
#include "play/AdventureStatistics.h"
#include "services/AchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/GameConfig.h"
#include "services/Season.h"
#include "services/TextFactory.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace {

const ModeScene::ModeRecord RECORD = {
    "AdventureScene", "[AdventureScene]", MODE_ADVENTURE, /*adAtEveryStart*/ false, /*restartsMusic*/ false,
    /*pauseInset*/ 5, /*pauseSoundsTwice*/ true, /*resumeRestartsClock*/ true, /*logsAroundHooks*/ false};

const AdventureScene::LevelRecord RULES = {
    /*lastLevel*/ 300, TARGET_ADVENTURE_WORLDS, /*logsRefusedSelect*/ true, /*pauseLabelScaled*/ true,
    /*pauseBackgroundLast*/ false, /*thirdCaption*/ "level_reward", /*sideButtonInset*/ 25,
    /*captionBeforeLevelLabel*/ false, /*timesTheLoss*/ false, /*totalCountsFromZero*/ false,
    /*showsHistoryCaption*/ false, /*revealNeedsAStar*/ false};

}  // namespace

AdventureScene::AdventureScene() : LevelModeScene(RECORD, RULES) {}

int AdventureScene::levelToPlay() const { return GameConfig::getAdventureCurrentLevel(); }

// PlayMaker is given the real marble layer's maker here, and the flow sees the result only as a
// ModePlay.
std::unique_ptr<ModePlay> AdventureScene::makePlay(Level* lv) {
    return PlayMaker<AdventurePlay>::make(lv, &AdventureGameLayerPlay::make);
}

void AdventureScene::setLevelToPlay(int id) { GameConfig::setAdventureCurrentLevel(id); }

bool AdventureScene::isLevelOpen(int id) const { return GameConfig::isUnlockAdventureLevel(id); }

// Counts twice with the same bonus seconds: first with the play score for the full total, then
// with a score of 0, which leaves the share earned by time.
AdventureScene::LevelScores AdventureScene::levelScores(int bonusSeconds, int score) const {
    return {AdventureStatistics::countTotalScore(bonusSeconds, score), AdventureStatistics::countTotalScore(bonusSeconds, 0)};
}

// Clearing level 12 stores 13 as the furthest level, while level 300 has no successor to open. The
// season follows from the stars held in records, so this run's stars count only if they were
// stored there before the call.
void AdventureScene::keepProgress(int id, GameModes mode, AchivementManager* records) {
    GameConfig::setAdventureCurrentLevel(id);
    if (id < m_rules.lastLevel) GameConfig::setAdventureSeasonMaxLevel(id + 1);
    const int season = Season::getUnlockAdventureSeason(mode, records->getAllStar(mode));
    log("Current Max Season : %d", season);
    GameConfig::setAdventureMaxSeason(season);
}

std::vector<MenuItem*> AdventureScene::pauseOrder(const SceneDialogs::LevelPauseButtons& b) const {
    return {b.replay, b.home, b.resume, b.sound, b.selectLevel, b.music};
}

Label* AdventureScene::createWordLabel(const std::string& text) {
    return SceneDialogs::fontLabel(AssetsHelper::FONT_DEFAULT, TextFactory::sharedInstance()->get(text));
}
