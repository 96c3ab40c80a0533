#pragma once
// The 100 levels of the chosen Adventure season on four swiped pages of 5 by
// 5 cells: open levels with their number and stars, closed ones locked. A
// tap on an open level plays it, through the loading screen.
#include <vector>

#include "modes/adventure/PagedSelectLayer.h"

namespace fennel2d {
class SpriteBatchNode;
}

class AdventureLevelScene : public PagedSelectLayer {
public:
    static fennel2d::Scene* scene();
    AdventureLevelScene();
    ~AdventureLevelScene() override;

    bool init() override;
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
    bool tapAt(const fennel2d::Vec2& pagePoint) override;

    std::vector<fennel2d::Sprite*> m_levelBlocks;
    fennel2d::Node* m_cells = nullptr;
    int m_seasonId = 1;
};
