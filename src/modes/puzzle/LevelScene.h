#pragma once
// The 100 levels of the chosen puzzle season on four swiped pages of 5 by 5
// cells: open levels with their number and stars, closed ones locked. A tap
// on an open level stores it as the level to play and opens the puzzle game
// through the loading screen.
//
// The progress shown follows the mode chosen last in the main menu: the
// Adventure records when that was Adventure (the Continue button reaches the
// puzzle game, and from there this grid, without passing the Puzzle button),
// the puzzle records otherwise.
#include "modes/LevelGridLayer.h"

class LevelScene : public LevelGridLayer {
public:
    static fennel2d::Scene* scene();
    LevelScene();
    ~LevelScene() override;

    bool init() override;

    int getGameMode() const { return m_gameMode; }
    fennel2d::Layer* getFrontLayer() const { return m_contentLayer; }
    const std::vector<fennel2d::Sprite*>& getLevelSprites() const { return m_levelBlocks; }

protected:
    GameModes recordsMode() const override;
    int openLevels(int season) const override;
    int chooseLevel(int level) override;
    fennel2d::Scene* seasonsScene() override;

    int m_gameMode = MODE_PUZZLE;
};
