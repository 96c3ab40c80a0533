/*
 * Hands initBullet each kind's mode, pictures and sound; initBullet's result becomes init's.
 */
#include "games/campaign/Bullets.h"

namespace campaign {

bool ArrowBullet::init() {
    return initBullet({BULLET_SINGLE, "png/arrowNormal.png", "png/arrowCrit.png", "png/arrowHit.png",
                       "wav/Sound_ArrowHit2.wav"});
}

// The one kind here with BULLET_SPLASH; the arrow and the magic bolt pass BULLET_SINGLE.
bool CannonBullet::init() {
    return initBullet({BULLET_SPLASH, "png/cannonNormal.png", "png/cannonCrit.png", "png/cannonHit.png",
                       "wav/Sound_Bomb1.wav"});
}

bool MagicBullet::init() {
    return initBullet({BULLET_SINGLE, "png/magicNormal.png", "png/magicCrit.png", "png/magicHit.png",
                       "wav/magic_attack.wav"});
}

}  // namespace campaign
