#pragma once
// The five puzzle seasons as swiped pages, one picture each and a last page
// announcing more, with the stars won. A tap on an open season shows its
// level grid; a tap on a closed one pulses what it takes to open it.
#include "modes/SeasonSelectLayer.h"

class WorldSelectScene : public SeasonSelectLayer {
public:
    static fennel2d::Scene* scene();
    WorldSelectScene();
    ~WorldSelectScene() override;

    bool init() override;

    fennel2d::Layer* getFrontLayer() const { return m_contentLayer; }
    const std::vector<fennel2d::Sprite*>& getSeasonSprites() const { return m_seasonPictures; }
    bool isHintRunning() const { return m_isHintPlaying; }

protected:
    int openSeasons() const override;
    fennel2d::Scene* levelGridScene() override;
};
