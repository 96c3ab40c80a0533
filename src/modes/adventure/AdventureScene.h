#pragma once
// The screen on which one Adventure level is played: the play layer, the
// pause button, and the pause, level-cleared, level-failed and rate-me
// dialogs over a dimming mask. It learns the end of the game by polling the
// play layer every 0.2 s; a scene lives for one game only. The flow is the
// level modes' (modes/LevelModeScene.h); this holds the Adventure rules.
#include <string>

#include "modes/LevelModeScene.h"
#include "modes/adventure/AdventurePlay.h"

class AdventureScene : public LevelModeScene<AdventureScene, AdventurePlay> {
public:
    AdventureScene();

    // The play layer's level-end bonus is over: ModeScene::levelCleared.

    fennel2d::LayerColor* getMaskLayer() const { return maskLayer; }
    fennel2d::LayerColor* getRateMaskLayer() const { return rateMaskLayer; }
    fennel2d::Label* getFinalScoreLabel() const { return finalScoreLabel; }
    fennel2d::Label* getRewardLabel() const { return rewardLabel; }

protected:
    fennel2d::Label* createWordLabel(const std::string& text);

    int levelToPlay() const override;
    std::unique_ptr<ModePlay> makePlay(Level* level) override;
    void setLevelToPlay(int id) override;
    bool isLevelOpen(int id) const override;
    LevelScores levelScores(int bonusSeconds, int score) const override;
    void keepProgress(int id, GameModes mode, AchivementManager* records) override;
    std::vector<fennel2d::MenuItem*> pauseOrder(const SceneDialogs::LevelPauseButtons& b) const override;
    fennel2d::Label* captionLabel(const char* key) override { return createWordLabel(key); }
};
