#pragma once
// Frame animations: an ordered list of sprite frames, each shown for its
// delay units times the animation's delay per unit.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Value.h"
#include "sprites/SpriteFrame.h"

namespace fennel2d {

class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo = {});
    bool init(SpriteFrame* frame, float delayUnits, const ValueMap& userInfo);
    ~AnimationFrame() override;
    SpriteFrame* getSpriteFrame() const { return _frame; }
    void setSpriteFrame(SpriteFrame* frame);
    float getDelayUnits() const { return _delayUnits; }
    void setDelayUnits(float units) { _delayUnits = units; }
    const ValueMap& getUserInfo() const { return _userInfo; }
    AnimationFrame* clone() const;

private:
    AnimationFrame() = default;
    SpriteFrame* _frame = nullptr;
    float _delayUnits = 1;
    ValueMap _userInfo;
};

class Animation : public Ref {
public:
    static Animation* create();
    // One delay unit per frame; `delayPerUnit` seconds each.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit = 0.0f, unsigned int loops = 1);
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                             unsigned int loops = 1);
    bool init();
    bool initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                              unsigned int loops);
    bool initWithAnimationFrames(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                                 unsigned int loops);
    ~Animation() override;

    // Null frames are skipped.
    void addSpriteFrame(SpriteFrame* frame);
    void addSpriteFrameWithFile(const std::string& filename);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    const std::vector<AnimationFrame*>& getFrames() const { return _frames; }
    void setFrames(const std::vector<AnimationFrame*>& frames);
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setDelayPerUnit(float seconds) { _delayPerUnit = seconds; }
    float getTotalDelayUnits() const { return _totalDelayUnits; }
    // One pass: total delay units times delay per unit.
    float getDuration() const { return _totalDelayUnits * _delayPerUnit; }
    unsigned int getLoops() const { return _loops; }
    void setLoops(unsigned int loops) { _loops = loops; }
    // When true the sprite shows its earlier picture again once the animation ends.
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }

    Animation* clone() const;

private:
    Animation() = default;
    void clearFrames();
    std::vector<AnimationFrame*> _frames;
    float _delayPerUnit = 0;
    float _totalDelayUnits = 0;
    unsigned int _loops = 1;
    bool _restoreOriginalFrame = false;
};

} // namespace fennel2d
