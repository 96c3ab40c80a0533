#pragma once
// The season pages both selection flows share: one picture a season and a
// last coming-soon page, the stars won on each open season and in all, a
// lock and its hint over each closed one. A tap on an open season stores it
// and slides out to that mode's level grid; a tap on a closed one pulses its
// hint. Back returns to the main menu.
#include <vector>

#include "modes/PagedSelectLayer.h"
#include "services/GameModes.h"

class SeasonSelectLayer : public PagedSelectLayer {
public:
    ~SeasonSelectLayer() override = default;

    void menuBackCallback(fennel2d::Ref* sender) override;
    void leaveScene();
    // End of a lock-hint pulse.
    void challegenTouchState(fennel2d::Node* node);

    const std::vector<fennel2d::Sprite*>& getSeasonPictures() const { return m_seasonPictures; }
    fennel2d::Label* getStarTotal() const { return m_starTotal; }
    bool isHintPlaying() const { return m_isHintPlaying; }

protected:
    // `titleWord` names the mode under each picture ("PUZZLE 3").
    SeasonSelectLayer(const char* className, GameModes mode, int seasons, const char* titleWord);

    // The whole screen, once the base layer stands and the open seasons are
    // brought up to date.
    void buildSeasonPages();
    // Highest open season as stored now.
    virtual int openSeasons() const = 0;
    virtual fennel2d::Scene* levelGridScene() = 0;

    bool tapAt(const fennel2d::Vec2& pagePoint) override;

    const GameModes m_mode;
    const int m_seasons;
    const char* m_titleWord;
    std::vector<fennel2d::Sprite*> m_seasonPictures;
    bool m_isHintPlaying = false;
};
