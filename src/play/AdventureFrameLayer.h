#pragma once
// The HUD of an Adventure round at the bottom of the screen: bar picture,
// score bar, level name, time and shot tips and the score. The play layer
// owns it as a child; everything else reaches it through the bridge.
#include <string>

#include "base/Types.h"
#include "nodes/Scene.h"

namespace fennel2d {
class Label;
class ProgressTimer;
}
class Level;
class PlayInfo;

class AdventureFrameLayer : public fennel2d::Layer {
public:
    static AdventureFrameLayer* create(Level* level);
    ~AdventureFrameLayer() override;

    void initTimeBar(Level* level);

    // Counts the score label up to score in 0.5 s and sets the bar to
    // score / levelScore.
    void updateFrameLayer(const fennel2d::Vec2& position, int score, int levelScore);
    float getTimeBarPercentage() const;
    // Empties the bar.
    void setTimeBarPercentage();
    void updateLevelName(const char* text);
    void updateLevelName(const std::string& text) { updateLevelName(text.c_str()); }
    // Shows total at once.
    void updateEndingScore(int total);
    // Where the flying score pop-ups aim.
    fennel2d::Label* getLbScore() const { return scoreLabel; }
    void updateTimeTips(PlayInfo* playInfo);
    void updateShootTips(PlayInfo* playInfo);

    int getScore() const { return score; }
    int getLevelScore() const { return levelScore; }
    const fennel2d::Vec2& getLastPosition() const { return lastPosition; }
    Level* getLevel() const { return level; }
    fennel2d::ProgressTimer* getProgressBar() const { return progressBar; }
    fennel2d::Label* getLevelNameLabel() const { return levelNameLabel; }
    fennel2d::Label* getTimeTipsLabel() const { return timeTipsLabel; }
    fennel2d::Label* getShootTipsLabel() const { return shootTipsLabel; }

protected:
    AdventureFrameLayer() = default;

    int score = 0;
    int levelScore = 0;
    fennel2d::Vec2 lastPosition;
    fennel2d::ProgressTimer* progressBar = nullptr;
    fennel2d::Label* scoreLabel = nullptr;
    fennel2d::Label* levelNameLabel = nullptr;
    fennel2d::Label* timeTipsLabel = nullptr;
    fennel2d::Label* shootTipsLabel = nullptr;
    float labelScale = 0.85f;
    Level* level = nullptr;
};
