/*
 * Builds frame animations and sprites from numbered or fixed picture names in the sprite frame
 * cache. The named animations mostly supply a name pattern, a frame range and a delay, and pass
 * through create or createReverse, which add the frames and set the timing. The exit marker's
 * animations take their pattern and frame count from one AssetsHelper string instead. The sprite
 * helpers pick a picture by number, or take the first frame of an animation.
 */
#include "services/AnimationFactory.h"

#include <cstdio>
#include <cstdlib>

#include "services/AssetsHelper.h"
#include "sprites/Animation.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"

using fennel2d::Animation;
using fennel2d::Sprite;
using fennel2d::SpriteFrameCache;

namespace {

// The pattern is a printf format with one int: "star_%03d.png" with 4 gives star_004.png. The
// buffer holds 99 characters, and a longer name is cut there.
std::string frameName(const std::string& pattern, int n) {
    char name[100];
    std::snprintf(name, sizeof name, pattern.c_str(), n);
    return name;
}

void addFrame(Animation* animation, const std::string& pattern, int n) {
    // A missing frame is left out (the cache logs it).
    animation->addSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName(pattern, n)));
}

Animation* finish(Animation* animation, float delay, bool restore) {
    animation->setDelayPerUnit(delay);
    animation->setRestoreOriginalFrame(restore);
    return animation;
}

// The exit marker's pattern and frame count, "pattern,count".
void exitMarker(std::string& pattern, int& count) {
    const std::string& flag = AssetsHelper::TEXTURE_NAME_GUI_DEFEND_FLAG;
    // Splits at the last comma, so a comma inside the pattern itself does no harm.
    size_t comma = flag.rfind(',');
    if (comma == std::string::npos) {
        pattern = flag;
        // Without a count there are no frames to number, and the marker animations come out empty.
        count = 0;
        return;
    }
    pattern = flag.substr(0, comma);
    // atoi gives 0 for text that is not a number, with the same result as a missing count.
    count = std::atoi(flag.c_str() + comma + 1);
}

// Types 1 to 7 map to a to g; any other type has no rolling pictures and gives null, which both
// rotate methods test for.
const char* ballLetter(int type) {
    static const char* const letters[] = {"a", "b", "c", "d", "e", "f", "g"};
    return type >= 1 && type <= 7 ? letters[type - 1] : nullptr;
}

// Five frames of 0.07 seconds, 0.35 in all. The original frame is not restored, so the last
// explosion picture stays on the sprite.
Animation* explode(const char* pattern) { return AnimationFactory::create(pattern, 1, 5, 0.07f, false); }

} // namespace

// Both ends of the range are included. If from is greater than to, the result is an animation with
// no frames, not null.
Animation* AnimationFactory::create(const std::string& pattern, int from, int to, float delay, bool restore) {
    Animation* animation = Animation::create();
    // Counted in 64 bits so a range ending at the int limit still ends.
    for (long long n = from; n <= to; ++n) addFrame(animation, pattern, static_cast<int>(n));
    return finish(animation, delay, restore);
}

// Counts down from the higher number, so from must be the larger one here; the other way round
// gives no frames.
Animation* AnimationFactory::createReverse(const std::string& pattern, int from, int to, float delay,
                                           bool restore) {
    Animation* animation = Animation::create();
    for (long long n = from; n >= to; --n) addFrame(animation, pattern, static_cast<int>(n));
    return finish(animation, delay, restore);
}

Animation* AnimationFactory::createLaserAnimation() { return create("dian_%03d.png", 1, 2, 0.1f, true); }
Animation* AnimationFactory::createCoinAnimation() { return create("star_%03d.png", 1, 4, 0.1f, true); }
Animation* AnimationFactory::createLiveBrokenAnimation() { return create("live_broken_%03d.png", 1, 5, 0.1f, false); }
Animation* AnimationFactory::createABubbleExplode() { return explode("a_explode_%03d.png"); }
Animation* AnimationFactory::createBBubbleExplode() { return explode("b_explode_%03d.png"); }
Animation* AnimationFactory::createCBubbleExplode() { return explode("c_explode_%03d.png"); }
Animation* AnimationFactory::createDBubbleExplode() { return explode("d_explode_%03d.png"); }
Animation* AnimationFactory::createEBubbleExplode() { return explode("e_explode_%03d.png"); }
Animation* AnimationFactory::createFBubbleExplode() { return explode("f_explode_%03d.png"); }
Animation* AnimationFactory::createGBubbleExplode() { return explode("g_explode_%03d.png"); }

Animation* AnimationFactory::createBallRotate(BubbleTypes type, float delay) {
    // Each frame lasts 1.3 times the delay passed in: 0.1 becomes 0.13 seconds, and the 15 frames
    // of a full turn take 1.95.
    float perFrame = static_cast<float>(static_cast<double>(delay) * 1.3);
    const char* letter = ballLetter(type);
    // A type without a letter still gets an animation object, only an empty one, so callers need
    // no null test.
    if (!letter) return finish(Animation::create(), perFrame, true);
    return create(std::string(letter) + "_%03d.png", 1, 15, perFrame, true);
}

Animation* AnimationFactory::createBallReverseRotate(BubbleTypes type, float delay) {
    float perFrame = static_cast<float>(static_cast<double>(delay) * 1.3);
    const char* letter = ballLetter(type);
    if (!letter) return finish(Animation::create(), perFrame, true);
    // The same 15 pictures as createBallRotate, played from last to first to roll the other way.
    return createReverse(std::string(letter) + "_%03d.png", 15, 1, perFrame, true);
}

// Plays the marker forwards and then back as one cycle. A count of 3 gives frames 1, 2, 3, 3, 2,
// 1, which is 1.5 seconds at 0.25 each.
Animation* AnimationFactory::createDieAnimation() {
    std::string pattern;
    int count = 0;
    exitMarker(pattern, count);
    Animation* animation = Animation::create();
    for (int n = 1; n <= count; ++n) addFrame(animation, pattern, n);
    for (int n = count; n >= 1; --n) addFrame(animation, pattern, n);
    return finish(animation, 0.25f, true);
}

Animation* AnimationFactory::createDyingAnimation() {
    std::string pattern;
    int count = 0;
    exitMarker(pattern, count);
    // A single forward pass that does not restore the original frame, so the marker stays on its
    // last picture.
    return create(pattern, 1, count, 0.25f, false);
}

Animation* AnimationFactory::createDiedAnimation() {
    std::string pattern;
    int count = 0;
    exitMarker(pattern, count);
    // Runs the marker back from its last frame to frame 1 at 0.1 seconds each, and stays on frame
    // 1.
    return createReverse(pattern, count, 1, 0.1f, false);
}

// The tests give only upper limits, so their order matters: 12 fails n <= 11 and falls to n <= 13,
// excellent. Below 5 there is no word, and both 5 and anything from 20 up give amazing.
std::string SpriteFactory::praiseWordFrame(int n) {
    if (n < 5) return "";
    if (n == 5) return "amazing.png";
    if (n <= 7) return "cool.png";
    if (n <= 9) return "good.png";
    if (n <= 11) return "great.png";
    if (n <= 13) return "excellent.png";
    if (n <= 15) return "wonderful.png";
    if (n <= 19) return "awesome.png";
    return "amazing.png";
}

// Small counts get a word as well, so this name is never empty. From 6 up it follows the normal
// table.
std::string SpriteFactory::laserPraiseWordFrame(int n) { return n <= 5 ? "amazing.png" : praiseWordFrame(n); }

// Gives null for fewer than 5, so callers must test the result, unlike with LaserPraiseWord.
Sprite* SpriteFactory::productPraiseWord(int n) {
    std::string frame = praiseWordFrame(n);
    return frame.empty() ? nullptr : Sprite::createWithSpriteFrameName(frame);
}

Sprite* SpriteFactory::LaserPraiseWord(int n) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(laserPraiseWordFrame(n));
    // Never null for the callers, even when the sheet is missing its frame.
    return sprite ? sprite : Sprite::create();
}

Sprite* SpriteFactory::productLevelStar(int n) { return Sprite::createWithSpriteFrameName(frameName("star_%03d.png", n)); }

// Only the first frame is used, as a still picture; the animation is not started on the sprite. A
// null or empty animation gives a blank sprite, which covers the empty ones made above.
Sprite* SpriteHelper::createWithAnimation(Animation* animation) {
    if (!animation || animation->getFrames().empty()) return Sprite::create();
    return Sprite::createWithSpriteFrame(animation->getFrames().front()->getSpriteFrame());
}
