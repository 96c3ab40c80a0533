/*
 * Builds and holds the frame lists that Animate plays. An Animation owns one reference to each
 * entry in _frames and keeps _totalDelayUnits as the sum of the units added with them, from which
 * getDuration() is computed. Adding, replacing and clearing frames therefore change the list, the
 * references and the sum together.
 */
#include "sprites/Animation.h"

#include "sprites/TextureCache.h"

namespace fennel2d {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo) {
    auto* f = new AnimationFrame();
    if (f->init(frame, delayUnits, userInfo)) {
        f->autorelease();
        return f;
    }
    delete f;
    return nullptr;
}

bool AnimationFrame::init(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo) {
    // A null sprite frame is the only reason for failure; create() then deletes the object and
    // returns null.
    if (!frame) return false;
    setSpriteFrame(frame);
    _delayUnits = delayUnits;
    _userInfo = userInfo;
    return true;
}

AnimationFrame::~AnimationFrame() { F2D_SAFE_RELEASE(_frame); }

void AnimationFrame::setSpriteFrame(SpriteFrame* frame) {
    if (frame == _frame) return;
    // Retain comes first so that the new frame survives even if releasing the old one drops other
    // references to it.
    F2D_SAFE_RETAIN(frame);
    F2D_SAFE_RELEASE(_frame);
    _frame = frame;
}

// The copy shares the same SpriteFrame but has its own delay units and user info.
AnimationFrame* AnimationFrame::clone() const { return create(_frame, _delayUnits, _userInfo); }

Animation* Animation::create() {
    auto* a = new Animation();
    a->init();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    auto* a = new Animation();
    // The result needs no check, since this init returns true for any input.
    a->initWithSpriteFrames(frames, delayPerUnit, loops);
    a->autorelease();
    return a;
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops) {
    auto* a = new Animation();
    a->initWithAnimationFrames(frames, delayPerUnit, loops);
    a->autorelease();
    return a;
}

bool Animation::init() { return initWithSpriteFrames({}, 0.0f, 1); }

bool Animation::initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                     unsigned int loops) {
    // Drops earlier frames and resets the sum, so initialising the same object again does not
    // append to the old list.
    clearFrames();
    _delayPerUnit = delayPerUnit;
    _loops = loops;
    for (SpriteFrame* f : frames) addSpriteFrame(f);
    return true;
}

bool Animation::initWithAnimationFrames(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                                        unsigned int loops) {
    _delayPerUnit = delayPerUnit;
    _loops = loops;
    setFrames(frames);
    return true;
}

Animation::~Animation() { clearFrames(); }

void Animation::clearFrames() {
    for (AnimationFrame* f : _frames) f->release();
    _frames.clear();
    _totalDelayUnits = 0;
}

void Animation::setFrames(const std::vector<AnimationFrame*>& frames) {
    // The new list may contain frames this animation already holds. Retaining them first keeps
    // them alive through clearFrames(), and these references are the ones _frames then owns.
    for (AnimationFrame* f : frames) F2D_SAFE_RETAIN(f);
    clearFrames();
    for (AnimationFrame* f : frames) {
        if (!f) continue;
        _frames.push_back(f);
        _totalDelayUnits += f->getDelayUnits();
    }
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    AnimationFrame* af = AnimationFrame::create(frame, 1.0f);
    // create() returns an autoreleased object, so the list needs a reference of its own. The frame
    // counts as one unit: four such frames at 0.1 seconds per unit last 0.4 seconds.
    af->retain();
    _frames.push_back(af);
    _totalDelayUnits += 1.0f;
}

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    Texture2D* tex = TextureCache::getInstance()->addImage(filename);
    // If no texture is returned, the animation stays unchanged and the caller gets no error value.
    if (!tex) return;
    addSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(Vec2::ZERO, tex->getContentSize())));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return;
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

Animation* Animation::clone() const {
    std::vector<AnimationFrame*> frames;
    frames.reserve(_frames.size());
    // The vector only borrows the autoreleased copies; create() below retains them for the new
    // animation.
    for (AnimationFrame* f : _frames) frames.push_back(f->clone());
    Animation* a = create(frames, _delayPerUnit, _loops);
    // create() has no parameter for this flag, so it is copied separately.
    a->setRestoreOriginalFrame(_restoreOriginalFrame);
    return a;
}

} // namespace fennel2d
