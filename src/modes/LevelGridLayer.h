#pragma once
// The level grid both selection flows share: the 100 levels of one season on
// four swiped pages of 5 by 5 cells, open levels with their number and
// stars, closed ones locked. A tap on an open level hands it to the mode,
// which stores it and names the loading target; back slides out to the
// mode's season pages.
#include <vector>

#include "modes/PagedSelectLayer.h"
#include "services/GameModes.h"

class LevelGridLayer : public PagedSelectLayer {
public:
    ~LevelGridLayer() override = default;

    // Builds the grid of one season; called once, from init.
    bool initWithSeasonId(int season);

    void menuBackCallback(fennel2d::Ref* sender) override;
    void leaveScene();

    int getSeasonId() const { return m_seasonId; }
    // The open cells in level order; a cell's tag is its level within the season.
    const std::vector<fennel2d::Sprite*>& getLevelBlocks() const { return m_levelBlocks; }
    fennel2d::Node* getCellsNode() const { return m_cells; }
    fennel2d::Label* getStarTotal() const { return m_starTotal; }

protected:
    explicit LevelGridLayer(const char* className);

    // Everything from the screen's sheets to the touches, for the season
    // stored as current (kept within 1 to `seasons`).
    bool buildGrid(int seasons);

    // Whose records and progress the cells show.
    virtual GameModes recordsMode() const = 0;
    // Highest open level within the season, as stored.
    virtual int openLevels(int season) const = 0;
    // Stores the chosen global level; the loading target that plays it, or 0
    // when there is none to open.
    virtual int chooseLevel(int level) = 0;
    virtual fennel2d::Scene* seasonsScene() = 0;

    bool tapAt(const fennel2d::Vec2& pagePoint) override;

    std::vector<fennel2d::Sprite*> m_levelBlocks;
    fennel2d::Node* m_cells = nullptr;
    int m_seasonId = 1;
};
