#pragma once
// Particle systems read from particle plists (gravity or radius emitters).
// Each system draws its live particles as textured quads in one triangle
// batch. Randomness comes from the system's own generator, never rand(), so
// effects cannot disturb the game's random draws.
//
// A plist that is missing, damaged, lacks a usable texture or holds
// impossible numbers makes createWithFile fail (nullptr) with a log line
// naming the file and the reason.
#include <random>
#include <string>
#include <vector>

#include "base/Value.h"
#include "nodes/Node.h"
#include "render/Renderer.h"
#include "render/Texture2D.h"

namespace fennel2d {

class ParticleSystem : public Node {
public:
    enum class Mode { GRAVITY, RADIUS };
    // FREE: particles stay where they were emitted in the world; RELATIVE:
    // they follow the emitter's parent; GROUPED: they move with the emitter.
    enum class PositionType { FREE, RELATIVE, GROUPED };
    static constexpr float DURATION_INFINITY = -1;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1;

    struct Particle {
        Vec2 pos, startPos;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // gravity mode
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        // radius mode
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };

    static ParticleSystem* createWithFile(const std::string& plist);
    static ParticleSystem* create(const std::string& plist) { return createWithFile(plist); }
    static ParticleSystem* createWithTotalParticles(int count);
    bool initWithFile(const std::string& plist);
    // From a plist dictionary already read; `dir` resolves textureFileName.
    bool initWithDictionary(const ValueMap& dict, const std::string& dir, const std::string& nameForLog);
    bool initWithTotalParticles(int count);
    ParticleSystem();
    ~ParticleSystem() override;

    void onEnter() override;
    void update(float dt) override;
    void draw(const DrawContext& ctx) override;

    void stopSystem();
    void resetSystem();
    bool isActive() const { return _active; }
    bool isFull() const { return int(_particles.size()) >= _totalParticles; }
    size_t getParticleCount() const { return _particles.size(); }
    const std::vector<Particle>& getParticles() const { return _particles; }
    void setAutoRemoveOnFinish(bool v) { _autoRemoveOnFinish = v; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    // Seeds the system's own generator (tests).
    void setRandomSeed(unsigned seed) { _rng.seed(seed); }

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);
    void setBlendFunc(const BlendFunc& b) { _blend = b; }
    const BlendFunc& getBlendFunc() const { return _blend; }
    void setBlendAdditive(bool additive) { _blend.mode = additive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_NON_PREMULTIPLIED; }

    Mode getEmitterMode() const { return _mode; }
    void setEmitterMode(Mode m) { _mode = m; }
    PositionType getPositionType() const { return _positionType; }
    void setPositionType(PositionType t) { _positionType = t; }
    int getTotalParticles() const { return _totalParticles; }
    void setTotalParticles(int n);
    float getDuration() const { return _duration; }
    void setDuration(float d) { _duration = d; }
    float getEmissionRate() const { return _emissionRate; }
    void setEmissionRate(float r) { _emissionRate = r; }
    float getLife() const { return _life; }
    void setLife(float v) { _life = v; }
    void setLifeVar(float v) { _lifeVar = v; }
    float getAngle() const { return _angle; }
    void setAngle(float v) { _angle = v; }
    void setAngleVar(float v) { _angleVar = v; }
    float getSpeed() const { return _speed; }
    void setSpeed(float v) { _speed = v; }
    void setSpeedVar(float v) { _speedVar = v; }
    const Vec2& getGravity() const { return _gravity; }
    void setGravity(const Vec2& g) { _gravity = g; }
    void setPosVar(const Vec2& v) { _posVar = v; }
    const Vec2& getPosVar() const { return _posVar; }
    void setStartSize(float v) { _startSize = v; }
    void setStartSizeVar(float v) { _startSizeVar = v; }
    void setEndSize(float v) { _endSize = v; }
    void setEndSizeVar(float v) { _endSizeVar = v; }
    void setStartColor(const Color4F& c) { _startColor = c; }
    void setStartColorVar(const Color4F& c) { _startColorVar = c; }
    void setEndColor(const Color4F& c) { _endColor = c; }
    void setEndColorVar(const Color4F& c) { _endColorVar = c; }
    void setRadialAccel(float v) { _radialAccel = v; }
    void setRadialAccelVar(float v) { _radialAccelVar = v; }
    void setTangentialAccel(float v) { _tangentialAccel = v; }
    void setTangentialAccelVar(float v) { _tangentialAccelVar = v; }
    void setStartRadius(float v) { _startRadius = v; }
    void setStartRadiusVar(float v) { _startRadiusVar = v; }
    void setEndRadius(float v) { _endRadius = v; }
    void setEndRadiusVar(float v) { _endRadiusVar = v; }
    void setRotatePerSecond(float v) { _rotatePerSecond = v; }
    void setRotatePerSecondVar(float v) { _rotatePerSecondVar = v; }
    void setStartSpin(float v) { _startSpin = v; }
    void setStartSpinVar(float v) { _startSpinVar = v; }
    void setEndSpin(float v) { _endSpin = v; }
    void setEndSpinVar(float v) { _endSpinVar = v; }
    void setRotationIsDir(bool v) { _rotationIsDir = v; }
    const Vec2& getSourcePosition() const { return _sourcePosition; }
    void setSourcePosition(const Vec2& p) { _sourcePosition = p; }

    // The quads draw() would emit (world space), for tests and batch nodes.
    TrianglesCommand makeTriangles(const DrawContext& ctx) const;

protected:
    float rand11();  // -1..1
    void addParticle();
    void finished();

    std::vector<Particle> _particles;
    std::minstd_rand _rng{12345u};
    Texture2D* _texture = nullptr;
    BlendFunc _blend{BlendFunc::ALPHA_NON_PREMULTIPLIED};
    Mode _mode = Mode::GRAVITY;
    PositionType _positionType = PositionType::FREE;
    bool _active = true;
    bool _autoRemoveOnFinish = false;
    bool _rotationIsDir = false;
    int _totalParticles = 0;
    float _duration = DURATION_INFINITY;
    float _elapsed = 0;
    float _emitCounter = 0;
    float _emissionRate = 0;
    float _life = 1, _lifeVar = 0;
    float _angle = 0, _angleVar = 0;
    float _speed = 0, _speedVar = 0;
    Vec2 _gravity, _posVar, _sourcePosition;
    float _startSize = 0, _startSizeVar = 0, _endSize = 0, _endSizeVar = 0;
    Color4F _startColor, _startColorVar{0, 0, 0, 0}, _endColor, _endColorVar{0, 0, 0, 0};
    float _startSpin = 0, _startSpinVar = 0, _endSpin = 0, _endSpinVar = 0;
    float _radialAccel = 0, _radialAccelVar = 0, _tangentialAccel = 0, _tangentialAccelVar = 0;
    float _startRadius = 0, _startRadiusVar = 0, _endRadius = 0, _endRadiusVar = 0;
    float _rotatePerSecond = 0, _rotatePerSecondVar = 0;
};

// The plist system drawn as quads (the only drawing there is).
using ParticleSystemQuad = ParticleSystem;

// Groups particle systems sharing one texture; a batch made without a
// texture takes the first system's.
class ParticleBatchNode : public Node {
public:
    static constexpr int DEFAULT_CAPACITY = 500;
    static ParticleBatchNode* create(const std::string& file, int capacity = DEFAULT_CAPACITY);
    static ParticleBatchNode* createWithTexture(Texture2D* texture, int capacity = DEFAULT_CAPACITY);
    bool initWithTexture(Texture2D* texture, int capacity);
    ParticleBatchNode() = default;
    ~ParticleBatchNode() override;

    void addChild(Node* child) override { addChild(child, child ? child->getLocalZOrder() : 0); }
    void addChild(Node* child, int localZOrder) override { addChild(child, localZOrder, child ? child->getTag() : Node::INVALID_TAG); }
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);
    int getCapacity() const { return _capacity; }

private:
    bool accept(Node* child);
    Texture2D* _texture = nullptr;
    int _capacity = 0;
};

// Built-in soft glow (a slow swirl of additive dots) on a generated texture.
class ParticleGlow : public ParticleSystem {
public:
    static ParticleGlow* create();
    static ParticleGlow* createWithTotalParticles(int count);
    bool initWithTotalParticles(int count);
    // The generated soft dot (white, alpha falling off to the rim).
    static Texture2D* getSoftDotTexture();
};

} // namespace fennel2d
