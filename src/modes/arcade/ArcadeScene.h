#pragma once
// The screen on which one level of an arcade run is played: the play layer,
// the pause and x2 buttons, and the pause, level-up and game-over dialogs
// over a dimming mask. It learns the end of a level by polling the play layer
// every 0.2 s. Every level, restart after a lost life and resumed run is a new
// scene; the run itself lives in settings keys and the saved run. The flow is
// the mode scenes' (modes/ModeScene.h); this holds the arcade rules.
#include <functional>
#include <memory>
#include <string>

#include "base/Types.h"
#include "modes/ModeScene.h"
#include "modes/arcade/ArcadePlay.h"

namespace fennel2d {
class Label;
class Sprite;
}

class ArcadeScene : public ModeScene {
public:
    enum Tags {
        TAG_FIRST_PLACE = 105,
        TAG_SECOND_PLACE = 106,
        TAG_THIRD_PLACE = 107,
        TAG_SUN = 110,
    };
    // Makes the play layer (and its bridge) of a level.
    using PlayFactory = PlayMaker<ArcadePlay>::Factory;
    // Replaces the play layer the scene makes; an empty one restores the
    // marble play layer.
    static void setPlayFactory(PlayFactory factory);

    static fennel2d::Scene* scene();
    ArcadeScene();
    ~ArcadeScene() override;

    void menuDoubleCallback(fennel2d::Ref* sender);
    void menuRankCallback(fennel2d::Ref* sender);
    void menuReplayCallback(fennel2d::Ref* sender);

    // The play layer's level-end bonus is over: ModeScene::levelCleared.
    void levelUp();
    void showLbScore();
    void goToNextLevel(fennel2d::Node* node);
    void liveAddAction(int n);
    void liveSubAction(int n);
    void levelFailedFinalCallback(fennel2d::Node* node) override;

    void showWord(fennel2d::Node* node);
    void spriteMoveFinished(fennel2d::Node* node);

    void onTouchEnded(fennel2d::Touch* touch, fennel2d::Event* event) override;

    // Where life icon n sits on the HUD.
    static fennel2d::Vec2 lifeSlot(int n);

    bool isDoubleSpeed() const { return m_isDoubleSpeed; }
    bool isNewRecord() const { return m_isNewRecord; }
    bool isFirstPlace() const { return m_isFirstPlace; }
    bool isSecondPlace() const { return m_isSecondPlace; }
    bool isThirdPlace() const { return m_isThirdPlace; }
    long long getPlayStartTime() const { return playStartTime; }
    int getGameOverScore() const { return gameOverScore; }
    ArcadePlay* getPlay() const { return static_cast<ArcadePlay*>(m_play.get()); }
    fennel2d::LayerColor* getMaskLayer() const { return maskLayer; }
    fennel2d::Layer* getLevelUpLayer() const { return levelUpLayer; }
    fennel2d::Sprite* getLevelUpTitle() const { return levelUpTitle; }
    fennel2d::Label* getRunScoreLabel() const { return runScoreLabel; }
    fennel2d::Label* getLevelUpScoreLabel() const { return levelUpScoreLabel; }
    fennel2d::Label* getTimeBonusLabel() const { return timeBonusLabel; }
    fennel2d::MenuItemSprite* getDoubleItem() const { return m_doubleItem; }

protected:
    int levelToPlay() const override;
    void resetResults() override;
    std::unique_ptr<ModePlay> makePlay(Level* level) override;
    int resumedSeconds() const override;
    void addDialogs() override;
    std::vector<fennel2d::MenuItem*> overPlayButtons(fennel2d::MenuItemSprite* pauseItem) override;
    void attachToBridge(int levelNumber) override;
    // Also refused while the lost chains roll out of the closed exit.
    bool isPauseRefused() const override;
    void clearSeen() override;
    void lossSeen() override;
    // A lost life, when the run goes on.
    void pollPlay() override;
    void showClearedResult() override { levelUp(); }
    void beforeLeaving() override { saveRun(); }

    void initPauseLayer();
    void initLevelUpLayer();
    void initLevelFailedLayer();
    fennel2d::Label* createWordLabel(const std::string& text);
    // Saves the level in progress for a later resume, unless the run is lost;
    // a level that cannot be played leaves no saved run.
    void saveRun();
    void countTotalScore();
    void showHighScoreCallback(fennel2d::Node* node);
    void showStarExploading(const fennel2d::Vec2& position);
    void removeEmitter(fennel2d::Node* node);
    void spriteBrokenFinished(fennel2d::Node* node);
    void liveparticleCallback(fennel2d::Node* node);

    bool m_isNewRecord = false;
    bool m_isFirstPlace = false;
    bool m_isSecondPlace = false;
    bool m_isThirdPlace = false;
    int gameOverScore = 0;
    bool m_isDoubleSpeed = false;
    fennel2d::Label* runScoreLabel = nullptr;
    fennel2d::Label* levelUpScoreLabel = nullptr;
    fennel2d::Label* timeBonusLabel = nullptr;
    fennel2d::Sprite* levelUpTitle = nullptr;
    fennel2d::Layer* levelUpLayer = nullptr;

    fennel2d::MenuItemSprite* m_doubleItem = nullptr;
    // A lost life is taken once; the restart follows its animation.
    bool m_isRestarting = false;
};
