#pragma once
// Frame animations, praise words and star pictures made from the frames of
// the loaded sheets (looked up by name in the sprite-frame cache).
#include <string>

#include "model/BubbleTypes.h"

namespace fennel2d {
class Animation;
class Sprite;
}

class AnimationFactory {
public:
    // Frames pattern(from) .. pattern(to) upwards; none when from > to.
    static fennel2d::Animation* create(const std::string& pattern, int from, int to, float delay, bool restore);
    // Frames pattern(from) .. pattern(to) downwards; none when from < to.
    static fennel2d::Animation* createReverse(const std::string& pattern, int from, int to, float delay,
                                              bool restore);

    static fennel2d::Animation* createLaserAnimation();
    static fennel2d::Animation* createCoinAnimation();
    static fennel2d::Animation* createLiveBrokenAnimation();
    static fennel2d::Animation* createABubbleExplode();
    static fennel2d::Animation* createBBubbleExplode();
    static fennel2d::Animation* createCBubbleExplode();
    static fennel2d::Animation* createDBubbleExplode();
    static fennel2d::Animation* createEBubbleExplode();
    static fennel2d::Animation* createFBubbleExplode();
    static fennel2d::Animation* createGBubbleExplode();
    // type is a ball colour 1 to 7 (a to g); any other type gives an animation without frames.
    static fennel2d::Animation* createBallRotate(BubbleTypes type, float delay);
    static fennel2d::Animation* createBallReverseRotate(BubbleTypes type, float delay);
    static fennel2d::Animation* createDieAnimation();
    static fennel2d::Animation* createDyingAnimation();
    static fennel2d::Animation* createDiedAnimation();
};

class SpriteFactory {
public:
    // The praise word for n balls cleared by one shot; null below 5.
    static fennel2d::Sprite* productPraiseWord(int n);
    // The praise word for n balls struck by a laser; never null.
    static fennel2d::Sprite* LaserPraiseWord(int n);
    // The frame "star_%03d.png" printed with n.
    static fennel2d::Sprite* productLevelStar(int n);
    // The frame names behind the two praise words ("" for none).
    static std::string praiseWordFrame(int n);
    static std::string laserPraiseWordFrame(int n);
};

class SpriteHelper {
public:
    // A sprite showing the animation's first frame (an empty sprite when it has none).
    static fennel2d::Sprite* createWithAnimation(fennel2d::Animation* animation);
};
