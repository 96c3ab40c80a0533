#pragma once
// The three bullet kinds: an arrow, a cannon shell (splash) and a magic bolt.
#include "games/campaign/BaseBullet.h"

namespace campaign {

class ArrowBullet : public BaseBullet {
public:
    F2D_CREATE_FUNC(ArrowBullet)
    bool init() override;
};

class CannonBullet : public BaseBullet {
public:
    F2D_CREATE_FUNC(CannonBullet)
    bool init() override;
};

class MagicBullet : public BaseBullet {
public:
    F2D_CREATE_FUNC(MagicBullet)
    bool init() override;
};

}  // namespace campaign
