/*
 * Supplies what is particular to Puzzle mode to the shared level flow in LevelModeScene: two
 * constant records given at construction and a set of overrides. The chosen level number lives in
 * Config, and the overrides read and write it there, while unlocking goes through GameConfig. When
 * a level is won, its scores come from PuzzleStatistics and keepProgress opens what follows.
 */
#include "modes/puzzle/PuzzleScene.h"

#include "app/TargetScenes.h"
#include "base/Log.h"
#include "labels/Label.h"
#include "modes/puzzle/PuzzleGameLayerPlay.h"
#include "play/PuzzleStatistics.h"
#include "services/AchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "services/Season.h"
#include "services/TextFactory.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace {

// Filled by position: the field names are only comments, so a swapped pair of flags would still
// compile. Keep the order of the struct, here and in RULES.
const ModeScene::ModeRecord RECORD = {
    "PuzzleScene", "[PuzzleScene]", MODE_PUZZLE, /*adAtEveryStart*/ false, /*restartsMusic*/ false,
    /*pauseInset*/ 5, /*pauseSoundsTwice*/ false, /*resumeRestartsClock*/ true, /*logsAroundHooks*/ false};

// The pause label is placed at its own size, then scaled.
const PuzzleScene::LevelRecord RULES = {
    /*lastLevel*/ 500, TARGET_PUZZLE_WORLDS, /*logsRefusedSelect*/ false, /*pauseLabelScaled*/ false,
    /*pauseBackgroundLast*/ true, /*thirdCaption*/ "time", /*sideButtonInset*/ 15,
    /*captionBeforeLevelLabel*/ true, /*timesTheLoss*/ true, /*totalCountsFromZero*/ true,
    /*showsHistoryCaption*/ true, /*revealNeedsAStar*/ true};

}  // namespace

PuzzleScene::PuzzleScene() : LevelModeScene(RECORD, RULES) {}

int PuzzleScene::levelToPlay() const { return Config::getCurrentLevel(); }

// The one place in this class that names the concrete play class; the rest works through
// PuzzlePlay.
std::unique_ptr<ModePlay> PuzzleScene::makePlay(Level* lv) {
    return PlayMaker<PuzzlePlay>::make(lv, &PuzzleGameLayerPlay::make);
}

void PuzzleScene::setLevelToPlay(int id) { Config::setCurrentLevel(id); }

bool PuzzleScene::isLevelOpen(int id) const { return GameConfig::isUnlockPuzzleLevel(id); }

// The total comes first and the time part second, in the field order of LevelScores.
PuzzleScene::LevelScores PuzzleScene::levelScores(int bonusSeconds, int score) const {
    return {PuzzleStatistics::countTotalScore(bonusSeconds, score), PuzzleStatistics::countTimeScore(bonusSeconds)};
}

void PuzzleScene::keepProgress(int id, GameModes mode, AchivementManager* records) {
    Config::setCurrentLevel(id);
    // Clearing level 20 opens 21; clearing 500, the last one, opens no level but still updates the
    // season below.
    if (id < m_rules.lastLevel) GameConfig::setPuzzleSeasonMaxLevel(id + 1);
    // Counts the stars that records holds at this moment, so stars added after this call do not
    // count towards the season.
    const int season = Season::getUnlockSeason(mode, records->getAllStar(mode));
    log("Current Max Season : %d", season);
    GameConfig::setPuzzleMaxSeason(season);
}

std::vector<MenuItem*> PuzzleScene::pauseOrder(const SceneDialogs::LevelPauseButtons& b) const {
    return {b.home, b.selectLevel, b.replay, b.sound, b.resume, b.music};
}

// A null text becomes an empty label text instead of reaching fontLabel.
Label* PuzzleScene::createWordLabel(const char* text) {
    return SceneDialogs::fontLabel(AssetsHelper::FONT_DEFAULT, text ? text : "");
}

Label* PuzzleScene::captionLabel(const char* key) { return createWordLabel(TextFactory::sharedInstance()->get(key)); }
