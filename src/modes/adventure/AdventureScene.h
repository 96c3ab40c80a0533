#pragma once
// The screen on which one Adventure level is played: the play layer, the
// pause button, and the pause, level-cleared, level-failed and rate-me
// dialogs over a dimming mask. It learns the end of the game by polling the
// play layer every 0.2 s; a scene lives for one game only.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/Types.h"
#include "modes/SceneDialogs.h"
#include "modes/adventure/AdventurePlay.h"
#include "nodes/Scene.h"

namespace fennel2d {
class Label;
class LayerColor;
class Ref;
class Touch;
class Event;
}
class Level;

class AdventureScene : public fennel2d::Layer {
public:
    enum SceneState {
        STATE_PLAYING = 0,
        STATE_PAUSED = 1,
        STATE_CLEARED = 2,
        STATE_FAILED = 3,
    };
    // Tags of the cleared layer's star slots (100 + star number) and marker.
    enum ClearedTags {
        TAG_STAR_SLOT = SceneDialogs::StarReveal::TAG_STAR_SLOT,
        TAG_NEW_HIGHSCORE = 104,
    };

    // Makes the play layer (and its bridge) of a level.
    using PlayFactory = std::function<std::unique_ptr<AdventurePlay>(Level*)>;
    // Replaces the play layer the scene makes; an empty one restores the
    // marble play layer.
    static void setPlayFactory(PlayFactory factory);

    static fennel2d::Scene* scene();
    ~AdventureScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The 0.2 s poll.
    void step(float dt);

    void menuPauseCallback(fennel2d::Ref* sender);
    void menuPlayCallback(fennel2d::Ref* sender);
    void menuHomeCallback(fennel2d::Ref* sender);
    void menuReplayCallback(fennel2d::Ref* sender);
    void menuSelectLevelCallback(fennel2d::Ref* sender);
    void menuSoundCallback(fennel2d::Ref* sender);
    void menuMusicCallback(fennel2d::Ref* sender);
    void menuNextLevelCallback(fennel2d::Ref* sender);
    void menuRatemeCallback(fennel2d::Ref* sender);
    void menuNothanksCallback(fennel2d::Ref* sender);

    // The play layer's level-end bonus is over.
    void levelCleared();
    void levelClearedCallback(fennel2d::Node* node);
    void levelFailedCallback(fennel2d::Node* node);
    void levelFailedFinalCallback(fennel2d::Node* node);

    bool onTouchBegan(fennel2d::Touch* touch, fennel2d::Event* event);
    void onTouchMoved(fennel2d::Touch* touch, fennel2d::Event* event);
    void onTouchEnded(fennel2d::Touch* touch, fennel2d::Event* event);
    void onKeyReleased(int keyCode);

    int getSceneState() const { return m_sceneState; }
    bool isNewHighScore() const { return m_isNewHighScore; }
    int getPlaySeconds() const { return playSeconds; }
    Level* getLevel() const { return level; }
    AdventurePlay* getPlay() const { return m_play.get(); }
    fennel2d::LayerColor* getMaskLayer() const { return maskLayer; }
    fennel2d::LayerColor* getRateMaskLayer() const { return rateMaskLayer; }
    fennel2d::Layer* getPauseLayer() const { return pauseLayer; }
    fennel2d::Layer* getClearedLayer() const { return clearedLayer; }
    fennel2d::Layer* getFailedLayer() const { return failedLayer; }
    fennel2d::Layer* getRateMeLayer() const { return rateMeLayer; }
    fennel2d::Label* getHistoryScoreLabel() const { return historyScoreLabel; }
    fennel2d::Label* getFinalScoreLabel() const { return finalScoreLabel; }
    fennel2d::Label* getRewardLabel() const { return rewardLabel; }
    fennel2d::Label* getFailedScoreLabel() const { return failedScoreLabel; }

protected:
    void initPauseLayer();
    void initLevelClearedLayer();
    void initLevelFailedLayer();
    void initRatemeLayer();
    fennel2d::Label* createWordLabel(const std::string& text);
    fennel2d::Label* createLevelLabel();

    void countTotalScore();
    void showHighScoreCallback(fennel2d::Node* node);

    bool m_isNewHighScore = false;
    int playSeconds = 0;
    long long playStartTime = 0;
    fennel2d::LayerColor* maskLayer = nullptr;
    fennel2d::LayerColor* rateMaskLayer = nullptr;
    fennel2d::Layer* pauseLayer = nullptr;
    fennel2d::Layer* clearedLayer = nullptr;
    fennel2d::Layer* rateMeLayer = nullptr;
    fennel2d::Label* historyWordLabel = nullptr;
    fennel2d::Label* historyScoreLabel = nullptr;
    fennel2d::Label* finalScoreLabel = nullptr;
    fennel2d::Label* rewardLabel = nullptr;
    fennel2d::Label* failedScoreLabel = nullptr;
    fennel2d::Layer* failedLayer = nullptr;
    fennel2d::Node* gameLayer = nullptr;
    std::map<int, bool> revealStarMap;
    int m_sceneState = STATE_PLAYING;
    Level* level = nullptr;

    std::unique_ptr<AdventurePlay> m_play;
    std::unique_ptr<SceneDialogs::StarReveal> m_starReveal;
    // levelCleared comes once per game; a second report changes nothing.
    bool m_isClearedShown = false;
};
