#pragma once
// The statistics screen: nine lifetime counters, the host's leaderboards and
// achievements, and a way back to the menu.
#include <string>

#include "nodes/Scene.h"

namespace fennel2d {
class Label;
class Ref;
}

class AchivementScene : public fennel2d::Layer {
public:
    static fennel2d::Scene* scene();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void menuLeaderboardCallback(fennel2d::Ref* sender);
    void menuAchievementsCallback(fennel2d::Ref* sender);
    void menuBackCallback(fennel2d::Ref* sender);
    void leaveScene();
    void leaveSceneCallback();

    fennel2d::Label* createWordLabel(const std::string& text);
    void initLeftLabel();
    void initRightLabel();

    fennel2d::Layer* getContentLayer() const { return m_contentLayer; }
    fennel2d::Layer* getBackLayer() const { return m_backLayer; }
    // Captions and values by row (1 to 9); row 0 of the captions is the title.
    fennel2d::Label* getCaption(int row) const { return m_captions[row]; }
    fennel2d::Label* getValue(int row) const { return m_values[row]; }

protected:
    fennel2d::Layer* m_contentLayer = nullptr;
    fennel2d::Layer* m_backLayer = nullptr;
    fennel2d::Label* m_captions[10] = {};
    fennel2d::Label* m_values[10] = {};
    bool m_isLeaving = false;
};
