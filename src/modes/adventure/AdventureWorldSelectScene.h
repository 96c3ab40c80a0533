#pragma once
// The Adventure seasons as swiped pages, one picture each and a last
// coming-soon page, with the stars won. A tap on an open season shows its
// level grid; a tap on a closed one pulses what it takes to open it.
#include <vector>

#include "modes/adventure/PagedSelectLayer.h"

class AdventureWorldSelectScene : public PagedSelectLayer {
public:
    static fennel2d::Scene* scene();
    AdventureWorldSelectScene();
    ~AdventureWorldSelectScene() override;

    bool init() override;

    void menuBackCallback(fennel2d::Ref* sender) override;
    void leaveScene();
    // End of a lock-hint pulse.
    void challegenTouchState(fennel2d::Node* node);

    const std::vector<fennel2d::Sprite*>& getSeasonPictures() const { return m_seasonPictures; }
    fennel2d::Label* getStarTotal() const { return m_starTotal; }
    bool isHintPlaying() const { return m_isHintPlaying; }

protected:
    bool tapAt(const fennel2d::Vec2& pagePoint) override;

    std::vector<fennel2d::Sprite*> m_seasonPictures;
    bool m_isHintPlaying = false;
};
