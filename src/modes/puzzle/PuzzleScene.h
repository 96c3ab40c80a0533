#pragma once
// The screen on which one Puzzle level is played: the play layer, the pause
// button, and the pause, level-cleared, level-failed and rate-me dialogs over
// a dimming mask. It learns the end of the game by polling the play layer
// every 0.2 s; a scene lives for one game only.
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "modes/SceneDialogs.h"
#include "modes/puzzle/PuzzlePlay.h"
#include "nodes/Scene.h"

namespace fennel2d {
class Label;
class LayerColor;
class Ref;
class Touch;
class Event;
}
class Level;

class PuzzleScene : public fennel2d::Layer {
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

    // Makes the play layer (and its bridge link) of a level.
    using PlayFactory = std::function<std::unique_ptr<PuzzlePlay>(Level*)>;
    // Replaces the play layer the scene makes; an empty one restores the
    // puzzle play layer.
    static void setPlayFactory(PlayFactory factory);

    static fennel2d::Scene* scene();
    PuzzleScene();
    ~PuzzleScene() override;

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

    // The play layer's rest bonus is over.
    void levelCleared();
    void levelClearedCallback(fennel2d::Node* node);
    void levelFailedCallback(fennel2d::Node* node);
    void levelFailedFinalCallback(fennel2d::Node* node);

    bool onTouchBegan(fennel2d::Touch* touch, fennel2d::Event* event);
    void onTouchMoved(fennel2d::Touch* touch, fennel2d::Event* event);
    void onTouchEnded(fennel2d::Touch* touch, fennel2d::Event* event);
    void onKeyReleased(int keyCode);

    fennel2d::Label* createWordLabel(const char* text);

    int getSceneState() const { return m_sceneState; }
    bool isNewHighScore() const { return m_isNewHighScore; }
    int getPlaySeconds() const { return m_playSeconds; }
    Level* getLevel() const { return m_level; }
    PuzzlePlay* getPlay() const { return m_play.get(); }
    fennel2d::LayerColor* getDimLayer() const { return m_dimLayer; }
    fennel2d::LayerColor* getDarkDimLayer() const { return m_darkDimLayer; }
    fennel2d::Layer* getPauseLayer() const { return m_pauseLayer; }
    fennel2d::Layer* getClearedLayer() const { return m_clearedLayer; }
    fennel2d::Layer* getFailedLayer() const { return m_failedLayer; }
    fennel2d::Layer* getRateMeLayer() const { return m_rateMeLayer; }
    fennel2d::Label* getHistoryCaptionLabel() const { return m_historyCaptionLabel; }
    fennel2d::Label* getHistoryScoreLabel() const { return m_historyScoreLabel; }
    fennel2d::Label* getTotalScoreLabel() const { return m_totalScoreLabel; }
    fennel2d::Label* getTimeBonusLabel() const { return m_timeBonusLabel; }
    fennel2d::Label* getFailedScoreLabel() const { return m_failedScoreLabel; }

protected:
    void initPauseLayer();
    void initLevelClearedLayer();
    void initLevelFailedLayer();
    void initRatemeLayer();
    fennel2d::Label* createLevelLabel(float scale);
    // Shows the new-high-score mark at the end of the star reveal.
    void countTotalScore();
    void showHighScoreCallback(fennel2d::Node* node);

    bool m_isNewHighScore = false;
    int m_playSeconds = 0;
    std::time_t m_startTime = 0;
    fennel2d::LayerColor* m_dimLayer = nullptr;
    fennel2d::LayerColor* m_darkDimLayer = nullptr;
    fennel2d::Layer* m_pauseLayer = nullptr;
    fennel2d::Layer* m_clearedLayer = nullptr;
    fennel2d::Layer* m_rateMeLayer = nullptr;
    fennel2d::Label* m_historyCaptionLabel = nullptr;
    fennel2d::Label* m_historyScoreLabel = nullptr;
    fennel2d::Label* m_totalScoreLabel = nullptr;
    fennel2d::Label* m_timeBonusLabel = nullptr;
    fennel2d::Label* m_failedScoreLabel = nullptr;
    fennel2d::Layer* m_failedLayer = nullptr;
    fennel2d::Node* m_gameLayer = nullptr;
    std::map<int, bool> m_collectedStars;
    int m_sceneState = STATE_PLAYING;
    Level* m_level = nullptr;

    std::unique_ptr<PuzzlePlay> m_play;
    std::unique_ptr<SceneDialogs::StarReveal> m_starReveal;
    // levelCleared comes once per game; a second report changes nothing.
    bool m_isClearedShown = false;
};
