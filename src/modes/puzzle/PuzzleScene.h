#pragma once
// The screen on which one Puzzle level is played: the play layer, the pause
// button, and the pause, level-cleared, level-failed and rate-me dialogs over
// a dimming mask. It learns the end of the game by polling the play layer
// every 0.2 s; a scene lives for one game only. The flow is the level modes'
// (modes/LevelModeScene.h); this holds the Puzzle rules.
#include "modes/LevelModeScene.h"
#include "modes/puzzle/PuzzlePlay.h"

class PuzzleScene : public LevelModeScene<PuzzleScene, PuzzlePlay> {
public:
    PuzzleScene();

    // The play layer's rest bonus is over: ModeScene::levelCleared.

    fennel2d::Label* createWordLabel(const char* text);

    fennel2d::LayerColor* getDimLayer() const { return maskLayer; }
    fennel2d::LayerColor* getDarkDimLayer() const { return rateMaskLayer; }
    fennel2d::Label* getHistoryCaptionLabel() const { return historyWordLabel; }
    fennel2d::Label* getTotalScoreLabel() const { return finalScoreLabel; }
    fennel2d::Label* getTimeBonusLabel() const { return rewardLabel; }

protected:
    int levelToPlay() const override;
    std::unique_ptr<ModePlay> makePlay(Level* level) override;
    void setLevelToPlay(int id) override;
    bool isLevelOpen(int id) const override;
    LevelScores levelScores(int bonusSeconds, int score) const override;
    void keepProgress(int id, GameModes mode, AchivementManager* records) override;
    std::vector<fennel2d::MenuItem*> pauseOrder(const SceneDialogs::LevelPauseButtons& b) const override;
    fennel2d::Label* captionLabel(const char* key) override;
};
