#pragma once
// The level modes' part of the scene flow (Adventure, Puzzle): one numbered
// level with a best score and stars, whose end shows the level-cleared dialog
// with its star reveal, or the level-failed dialog, and at two levels the
// rate-me dialog. `Self` is the mode's scene, `Play` the play layer's view it
// holds; the mode adds its level numbers, its progress keys and its scores.
#include <map>
#include <memory>
#include <vector>

#include "app/LayerScene.h"
#include "modes/DialogLayers.h"
#include "modes/MarblePlay.h"
#include "modes/ModeScene.h"
#include "modes/SceneDialogs.h"

namespace fennel2d {
class Label;
}
class AchivementManager;

template <class Self, class Play>
class LevelModeScene : public ModeScene {
public:
    // Tags of the cleared layer's star slots (100 + star number) and marker.
    enum ClearedTags {
        TAG_STAR_SLOT = SceneDialogs::StarReveal::TAG_STAR_SLOT,
        TAG_NEW_HIGHSCORE = 104,
    };

    // Makes the play layer (and its bridge link) of a level.
    using PlayFactory = typename PlayMaker<Play>::Factory;
    // Replaces the play layer the scene makes; an empty one restores the
    // mode's own play layer.
    static void setPlayFactory(PlayFactory factory) { PlayMaker<Play>::set(std::move(factory)); }

    static fennel2d::Scene* scene() { return makeLayerScene<Self>(); }

    void menuReplayCallback(fennel2d::Ref* sender);
    void menuSelectLevelCallback(fennel2d::Ref* sender);
    void menuNextLevelCallback(fennel2d::Ref* sender);
    void menuRatemeCallback(fennel2d::Ref* sender);
    void menuNothanksCallback(fennel2d::Ref* sender);

    void levelClearedCallback(fennel2d::Node* node);
    void levelFailedFinalCallback(fennel2d::Node* node) override;
    void onTouchEnded(fennel2d::Touch* touch, fennel2d::Event* event) override;

    bool isNewHighScore() const { return m_isNewHighScore; }
    Play* getPlay() const { return static_cast<Play*>(m_play.get()); }
    fennel2d::Layer* getClearedLayer() const { return clearedLayer; }
    fennel2d::Layer* getRateMeLayer() const { return rateMeLayer; }
    fennel2d::Label* getHistoryScoreLabel() const { return historyScoreLabel; }
    fennel2d::Label* getFailedScoreLabel() const { return failedScoreLabel; }

    // The level mode's rules where the flow is the same.
    struct LevelRecord {
        int lastLevel;
        int worldsTarget;             // the level selection the Levels button opens
        bool logsRefusedSelect;       // a refused Levels button leaves a line in the log
        bool pauseLabelScaled;        // the pause dialog's level label comes at the pause scale, else at its own size
        bool pauseBackgroundLast;     // the pause background is added after its menu
        const char* thirdCaption;     // text key of the cleared dialog's row under the total
        int sideButtonInset;          // the cleared dialog's side buttons sit this much nearer the edges
        bool captionBeforeLevelLabel; // the failed dialog adds its caption first
        bool timesTheLoss;            // the seconds played are taken when the loss is seen
        bool totalCountsFromZero;     // the cleared total counts up from "0"
        bool showsHistoryCaption;     // the best score's caption is shown with the result
        bool revealNeedsAStar;        // without a star there is no reveal, so no new-best mark
    };
    // The cleared dialog's figures of a game.
    struct LevelScores {
        int total;
        int third;  // the row under the total
    };

protected:
    LevelModeScene(const ModeRecord& record, const LevelRecord& rules) : ModeScene(record), m_rules(rules) {}

    // --- what each level mode fills in ------------------------------------
    // The level the next scene of the mode plays.
    virtual void setLevelToPlay(int id) = 0;
    // The cleared dialog's figures of a game.
    virtual LevelScores levelScores(int bonusSeconds, int score) const = 0;
    // Whether a level is open for play.
    virtual bool isLevelOpen(int id) const = 0;
    // The cleared level kept in the mode's progress (level, season).
    virtual void keepProgress(int id, GameModes mode, AchivementManager* records) = 0;
    // The pause dialog's six buttons in the order the mode adds them.
    virtual std::vector<fennel2d::MenuItem*> pauseOrder(const SceneDialogs::LevelPauseButtons& b) const = 0;
    // A caption of the result dialogs, by its text key.
    virtual fennel2d::Label* captionLabel(const char* key) = 0;

    void resetResults() override { m_isNewHighScore = false; }
    void addDialogs() override;
    void attachToBridge(int levelNumber) override;
    void hideMasks() override;
    void lossSeen() override;
    void showClearedResult() override;

    void initPauseLayer();
    void initLevelClearedLayer();
    void initLevelFailedLayer();
    void initRatemeLayer();
    fennel2d::Label* createLevelLabel(float scale);
    // Shows the new-high-score mark at the end of the star reveal.
    void countTotalScore();
    void showHighScoreCallback(fennel2d::Node* node);
    MarblePlay* marblePlay() const { return getPlay(); }

    const LevelRecord& m_rules;
    bool m_isNewHighScore = false;
    fennel2d::LayerColor* rateMaskLayer = nullptr;
    fennel2d::Layer* clearedLayer = nullptr;
    fennel2d::Layer* rateMeLayer = nullptr;
    fennel2d::Label* historyWordLabel = nullptr;
    fennel2d::Label* historyScoreLabel = nullptr;
    fennel2d::Label* finalScoreLabel = nullptr;
    fennel2d::Label* rewardLabel = nullptr;
    fennel2d::Label* failedScoreLabel = nullptr;
    std::map<int, bool> revealStarMap;
    std::unique_ptr<SceneDialogs::StarReveal> m_starReveal;
};
