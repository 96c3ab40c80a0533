#pragma once
// The HUD of an arcade level: bar picture, the level-score bar, the level
// name, the run score and the three life icons. It starts from the stored
// run score, bar and lives, and stores the bar at every change so that a
// resumed level shows it again.
#include <string>

#include "nodes/Scene.h"

namespace fennel2d {
class Label;
class ProgressTimer;
class Sprite;
}

class ArcadeFrameLayer : public fennel2d::Layer {
public:
    static ArcadeFrameLayer* create();

    void initTimeBar();

    // Counts the run score up in 0.5 s and sets the bar to
    // levelScore / levelTarget (stored under "arcade_current_bar").
    void updateLbScoreAndBar(unsigned int runScore, int levelScore, int levelTarget);
    // Shows total at once.
    void updateEndingScore(int total);
    void updateLevelName(const char* text);
    void updateLevelName(const std::string& text) { updateLevelName(text.c_str()); }
    // Where the flying score pop-ups aim.
    fennel2d::Label* getLbScore() const { return scoreLabel; }

    fennel2d::ProgressTimer* getProgressBar() const { return progressBar; }
    fennel2d::Label* getLevelNameLabel() const { return levelNameLabel; }
    // The life icons from the left; null where none was made.
    fennel2d::Sprite* getLifeIcon(int slot) const { return slot >= 0 && slot < 3 ? lifeIcons[slot] : nullptr; }

protected:
    ArcadeFrameLayer() = default;

    fennel2d::ProgressTimer* progressBar = nullptr;
    fennel2d::Label* scoreLabel = nullptr;
    fennel2d::Label* levelNameLabel = nullptr;
    fennel2d::Sprite* lifeIcons[3] = {nullptr, nullptr, nullptr};
};
