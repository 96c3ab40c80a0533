#pragma once
// The screen on which one level of an arcade run is played: the play layer,
// the pause and x2 buttons, and the pause, level-up and game-over dialogs
// over a dimming mask. It learns the end of a level by polling the play layer
// every 0.2 s. Every level, restart after a lost life and resumed run is a new
// scene; the run itself lives in settings keys and the saved run.
#include <functional>
#include <memory>
#include <string>

#include "base/Types.h"
#include "modes/arcade/ArcadePlay.h"
#include "nodes/Scene.h"

namespace fennel2d {
class Label;
class LayerColor;
class MenuItemSprite;
class Ref;
class Sprite;
class Touch;
class Event;
}
class Level;

class ArcadeScene : public fennel2d::Layer {
public:
    enum SceneState {
        STATE_PLAYING = 0,
        STATE_PAUSED = 1,
        STATE_CLEARED = 2,
        STATE_FAILED = 3,
    };
    enum Tags {
        TAG_FIRST_PLACE = 105,
        TAG_SECOND_PLACE = 106,
        TAG_THIRD_PLACE = 107,
        TAG_SUN = 110,
    };
    // Makes the play layer (and its bridge) of a level.
    using PlayFactory = std::function<std::unique_ptr<ArcadePlay>(Level*)>;
    // Replaces the play layer the scene makes; an empty one restores the
    // marble play layer.
    static void setPlayFactory(PlayFactory factory);

    static fennel2d::Scene* scene();
    ~ArcadeScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The 0.2 s poll.
    void step(float dt);

    void menuPauseCallback(fennel2d::Ref* sender);
    void menuPlayCallback(fennel2d::Ref* sender);
    void menuDoubleCallback(fennel2d::Ref* sender);
    void menuHomeCallback(fennel2d::Ref* sender);
    void menuRankCallback(fennel2d::Ref* sender);
    void menuSoundCallback(fennel2d::Ref* sender);
    void menuMusicCallback(fennel2d::Ref* sender);
    void menuReplayCallback(fennel2d::Ref* sender);

    // The play layer's level-end bonus is over.
    void levelCleared();
    void levelUp();
    void showLbScore();
    void goToNextLevel(fennel2d::Node* node);
    void liveAddAction(int n);
    void liveSubAction(int n);
    void levelFailedCallback(fennel2d::Node* node);
    void levelFailedFinalCallback(fennel2d::Node* node);

    void showWord(fennel2d::Node* node);
    void spriteMoveFinished(fennel2d::Node* node);

    bool onTouchBegan(fennel2d::Touch* touch, fennel2d::Event* event);
    void onTouchMoved(fennel2d::Touch* touch, fennel2d::Event* event);
    void onTouchEnded(fennel2d::Touch* touch, fennel2d::Event* event);
    void onKeyReleased(int keyCode);

    // Where life icon n sits on the HUD.
    static fennel2d::Vec2 lifeSlot(int n);

    int getSceneState() const { return m_sceneState; }
    bool isDoubleSpeed() const { return m_isDoubleSpeed; }
    bool isNewRecord() const { return m_isNewRecord; }
    bool isFirstPlace() const { return m_isFirstPlace; }
    bool isSecondPlace() const { return m_isSecondPlace; }
    bool isThirdPlace() const { return m_isThirdPlace; }
    int getPlaySeconds() const { return playSeconds; }
    long long getPlayStartTime() const { return playStartTime; }
    int getGameOverScore() const { return gameOverScore; }
    Level* getLevel() const { return level; }
    ArcadePlay* getPlay() const { return m_play.get(); }
    fennel2d::LayerColor* getMaskLayer() const { return maskLayer; }
    fennel2d::Layer* getPauseLayer() const { return pauseLayer; }
    fennel2d::Layer* getLevelUpLayer() const { return levelUpLayer; }
    fennel2d::Layer* getFailedLayer() const { return failedLayer; }
    fennel2d::Sprite* getLevelUpTitle() const { return levelUpTitle; }
    fennel2d::Label* getRunScoreLabel() const { return runScoreLabel; }
    fennel2d::Label* getLevelUpScoreLabel() const { return levelUpScoreLabel; }
    fennel2d::Label* getTimeBonusLabel() const { return timeBonusLabel; }
    fennel2d::MenuItemSprite* getDoubleItem() const { return m_doubleItem; }

protected:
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
    int playSeconds = 0;
    long long playStartTime = 0;
    int gameOverScore = 0;
    bool m_isDoubleSpeed = false;
    fennel2d::LayerColor* maskLayer = nullptr;
    fennel2d::Layer* pauseLayer = nullptr;
    fennel2d::Label* runScoreLabel = nullptr;
    fennel2d::Label* levelUpScoreLabel = nullptr;
    fennel2d::Label* timeBonusLabel = nullptr;
    fennel2d::Layer* failedLayer = nullptr;
    fennel2d::Node* gameLayer = nullptr;
    fennel2d::Sprite* levelUpTitle = nullptr;
    fennel2d::Layer* levelUpLayer = nullptr;
    int m_sceneState = STATE_PLAYING;
    Level* level = nullptr;

    std::unique_ptr<ArcadePlay> m_play;
    fennel2d::MenuItemSprite* m_doubleItem = nullptr;
    // levelCleared comes once per level; a second report changes nothing.
    bool m_isLevelUpShown = false;
    // A lost life is taken once; the restart follows its animation.
    bool m_isRestarting = false;
};
