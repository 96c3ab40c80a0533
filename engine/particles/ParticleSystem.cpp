/*
 * Simulates and draws particle effects set up from a property list or in code. Each update first
 * emits new particles, then ages and moves the living ones, so a particle born in a step is also
 * advanced in it. Drawing turns the surviving particles into one textured triangle list. Particle
 * positions are kept relative to the emitter, and the position type decides how they are placed
 * when drawn. ParticleBatchNode makes its child systems share one texture, and ParticleGlow is a
 * preset that needs no file.
 */
#include "particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "media/Image.h"
#include "platform/FileUtils.h"
#include "platform/Plist.h"
#include "sprites/TextureCache.h"
#include "base/DataCodec.h"

namespace fennel2d {

namespace {
// At the limit, 10000 * 4 gives 40000 vertices, so the highest index is 39999, below the 65535 a
// uint16_t can hold. Raising this past 16384 would make the indices in makeTriangles wrap.
constexpr int MAX_PARTICLES = 10000;  // 4 vertices each must fit one 16-bit index batch

float num(const ValueMap& m, const char* key, float def = 0) {
    const Value* v = findField(m, key);
    return v ? v->asFloat() : def;
}
// Codes and kinds are whole numbers; asInt clamps what an int cannot hold.
int whole(const ValueMap& m, const char* key, int def) {
    const Value* v = findField(m, key);
    return v ? v->asInt() : def;
}
bool has(const ValueMap& m, const char* key) { return findField(m, key) != nullptr; }
// Joins the prefix to each channel name, so "startColor" reads startColorRed, startColorGreen and
// so on. A missing channel counts as 0, alpha included.
Color4F color(const ValueMap& m, const char* prefix) {
    std::string p(prefix);
    return Color4F(num(m, (p + "Red").c_str()), num(m, (p + "Green").c_str()), num(m, (p + "Blue").c_str()),
                   num(m, (p + "Alpha").c_str()));
}
} // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() { F2D_SAFE_RELEASE(_texture); }

ParticleSystem* ParticleSystem::createWithFile(const std::string& plist) {
    auto* p = new ParticleSystem();
    if (p->initWithFile(plist)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int count) {
    auto* p = new ParticleSystem();
    if (p->initWithTotalParticles(count)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

// Rejects a count outside 1 to MAX_PARTICLES. The reserve means that emitting up to the initial
// count does not reallocate the particle array.
bool ParticleSystem::initWithTotalParticles(int count) {
    if (!Node::init()) return false;
    if (count <= 0 || count > MAX_PARTICLES) return false;
    _totalParticles = count;
    _particles.reserve(size_t(count));
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    return true;
}

// Clamps where init rejects, so 0 is accepted here and leaves no room for particles. Shrinking
// drops the particles at the end of the array at once; _emissionRate is not recalculated.
void ParticleSystem::setTotalParticles(int n) {
    _totalParticles = std::max(0, std::min(n, MAX_PARTICLES));
    if (int(_particles.size()) > _totalParticles) _particles.resize(size_t(_totalParticles));
}

bool ParticleSystem::initWithFile(const std::string& plist) {
    auto* fu = FileUtils::getInstance();
    if (!fu->isFileExist(plist)) {
        logWarning("[Particle] %s: file not found", plist.c_str());
        return false;
    }
    std::string full = fu->fullPathForFilename(plist);
    std::string text = fu->getStringFromFile(full);
    if (text.empty()) {
        logWarning("[Particle] %s: empty or unreadable file", plist.c_str());
        return false;
    }
    ValueMap dict;
    if (!parsePlistDictionary(text, plist, dict)) {
        logWarning("[Particle] %s: not a property list", plist.c_str());
        return false;
    }
    // The folder keeps its trailing slash: "fx/fire.plist" yields "fx/". With no slash,
    // find_last_of returns npos, adding 1 wraps to 0, and the folder is empty.
    return initWithDictionary(dict, full.substr(0, full.find_last_of('/') + 1), plist);
}

// Fills the system from parsed settings and then finds a texture. The order matters: the base init
// comes first, and the default emission rate needs both the particle count and the lifespan. A
// failure returns false with the fields read so far still set, so the object should be discarded,
// as createWithFile does.
bool ParticleSystem::initWithDictionary(const ValueMap& d, const std::string& dir, const std::string& name) {
    auto fail = [&](const std::string& why) {
        logWarning("[Particle] %s: %s", name.c_str(), why.c_str());
        return false;
    };
    if (!has(d, "maxParticles")) return fail("no maxParticles");
    float maxP = num(d, "maxParticles");
    // Written as a negated range test so that NaN is rejected too. The check runs on the float,
    // before the cast: 0.5 is refused, while 1.9 passes and becomes 1.
    if (!(maxP >= 1 && maxP <= MAX_PARTICLES)) return fail("maxParticles out of range");
    if (!initWithTotalParticles(int(maxP))) return fail("cannot start the system");

    _life = num(d, "particleLifespan");
    _lifeVar = num(d, "particleLifespanVariance");
    if (!(_life >= 0) || !std::isfinite(_life)) return fail("particleLifespan must not be negative");
    _duration = num(d, "duration", DURATION_INFINITY);
    if (!std::isfinite(_duration)) return fail("bad duration");
    if (has(d, "emissionRate")) _emissionRate = num(d, "emissionRate");
    else _emissionRate = _life > 0 ? float(_totalParticles) / _life : float(_totalParticles);
    if (!(_emissionRate >= 0) || !std::isfinite(_emissionRate)) return fail("bad emissionRate");
    _angle = num(d, "angle");
    _angleVar = num(d, "angleVariance");
    setPosition(Vec2(num(d, "sourcePositionx"), num(d, "sourcePositiony")));
    _posVar = Vec2(num(d, "sourcePositionVariancex"), num(d, "sourcePositionVariancey"));
    _startSize = num(d, "startParticleSize");
    _startSizeVar = num(d, "startParticleSizeVariance");
    _endSize = num(d, "finishParticleSize", START_SIZE_EQUAL_TO_END_SIZE);
    _endSizeVar = num(d, "finishParticleSizeVariance");
    _startSpin = num(d, "rotationStart");
    _startSpinVar = num(d, "rotationStartVariance");
    _endSpin = num(d, "rotationEnd");
    _endSpinVar = num(d, "rotationEndVariance");
    _startColor = color(d, "startColor");
    _startColorVar = color(d, "startColorVariance");
    _endColor = color(d, "finishColor");
    _endColorVar = color(d, "finishColorVariance");

    int src = whole(d, "blendFuncSource", 770), dst = whole(d, "blendFuncDestination", 771);
    // A destination of 1 selects additive blending whatever the source is. Source 1 with
    // destination 771 means premultiplied alpha, and every other pair, including the defaults,
    // falls back to non-premultiplied.
    if (dst == 1) _blend.mode = BlendFunc::ADDITIVE;
    else if (src == 1 && dst == 771) _blend.mode = BlendFunc::ALPHA_PREMULTIPLIED;
    else _blend.mode = BlendFunc::ALPHA_NON_PREMULTIPLIED;

    int type = whole(d, "emitterType", 0);
    if (type == 0) {
        _mode = Mode::GRAVITY;
        _gravity = Vec2(num(d, "gravityx"), num(d, "gravityy"));
        _speed = num(d, "speed");
        _speedVar = num(d, "speedVariance");
        _radialAccel = num(d, "radialAcceleration");
        _radialAccelVar = num(d, "radialAccelVariance");
        _tangentialAccel = num(d, "tangentialAcceleration");
        _tangentialAccelVar = num(d, "tangentialAccelVariance");
        const Value* dir = findField(d, "rotationIsDir");
        _rotationIsDir = dir && dir->asBool();
    } else if (type == 1) {
        _mode = Mode::RADIUS;
        // Particles start at maxRadius and move towards minRadius, so the usual setup pulls them
        // inwards.
        _startRadius = num(d, "maxRadius");
        _startRadiusVar = num(d, "maxRadiusVariance");
        _endRadius = num(d, "minRadius");
        _endRadiusVar = num(d, "minRadiusVariance");
        _rotatePerSecond = num(d, "rotatePerSecond");
        _rotatePerSecondVar = num(d, "rotatePerSecondVariance");
    } else {
        return fail("unknown emitterType " + std::to_string(type));
    }
    int pt = whole(d, "positionType", 0);
    // An unknown position type falls back to FREE, whereas an unknown emitterType fails the load.
    _positionType = pt == 1 ? PositionType::RELATIVE : pt == 2 ? PositionType::GROUPED : PositionType::FREE;

    // Texture: the file beside the plist, else the embedded picture.
    auto texIt = d.find("textureFileName");
    std::string texName = texIt == d.end() ? "" : texIt->second.asString();
    auto* fu = FileUtils::getInstance();
    Texture2D* tex = nullptr;
    std::string texPath = fu->fullPathForNameInFile(texName, dir);
    if (!texPath.empty()) tex = TextureCache::getInstance()->addImage(texPath);
    // Reached both when no file was found and when a file was found but could not be loaded, so
    // embedded data can stand in for either.
    if (!tex) {
        auto dataIt = d.find("textureImageData");
        std::string data = dataIt == d.end() ? "" : dataIt->second.asString();
        if (data.empty())
            return fail(texName.empty() ? "no texture" : "texture '" + texName + "' missing and none embedded");
        std::vector<uint8_t> bytes, inflated;
        if (!decodeBase64(data, bytes) || bytes.empty()) return fail("embedded texture is not base64");
        // The embedded picture may be compressed or plain; only compressed bytes are inflated, and
        // the swap lets the image decoder below handle both cases alike.
        if (isGzipOrZlib(bytes)) {
            if (!inflateBytes(bytes, inflated)) return fail("embedded texture cannot be inflated");
            bytes.swap(inflated);
        }
        Image img;
        if (!img.initWithImageData(bytes)) return fail("embedded texture cannot be decoded: " + img.getLastError());
        // The cache key needs a name even when the list gives none. Adding "#texture" to the
        // list's own name keeps the picture's key apart from the list's path.
        std::string key = dir + (texName.empty() ? name + "#texture" : texName);
        tex = TextureCache::getInstance()->addImage(img, key);
        if (!tex) return fail("embedded texture cannot be used");
    }
    setTexture(tex);
    return true;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    // The new texture is retained before the old one is released, so it cannot vanish if the old
    // one held the last link to it. Either pointer may be null.
    F2D_SAFE_RETAIN(texture);
    F2D_SAFE_RELEASE(_texture);
    _texture = texture;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

float ParticleSystem::rand11() {
    return std::uniform_real_distribution<float>(-1.f, 1.f)(_rng);
}

// Rolls one particle from the base values, each spread by its variance times a random factor from
// -1 to 1: a life of 3.5 with variance 1 lasts 2.5 to 4.5 seconds. End values are rolled here too
// and stored as change per second, so update only has to add them.
void ParticleSystem::addParticle() {
    if (isFull()) return;
    Particle p;
    p.timeToLive = std::max(0.f, _life + _lifeVar * rand11());
    p.pos = Vec2(_sourcePosition.x + _posVar.x * rand11(), _sourcePosition.y + _posVar.y * rand11());
    switch (_positionType) {
    // FREE records the emitter's world position and RELATIVE its position in the parent, which
    // lets makeTriangles leave old particles behind when the node moves. GROUPED needs neither, as
    // its particles follow the node.
    case PositionType::FREE: p.startPos = convertToWorldSpace(Vec2::ZERO); break;
    case PositionType::RELATIVE: p.startPos = _position; break;
    case PositionType::GROUPED: break;
    }
    auto c01 = [](float v) { return clampf(v, 0, 1); };
    Color4F s(c01(_startColor.r + _startColorVar.r * rand11()), c01(_startColor.g + _startColorVar.g * rand11()),
              c01(_startColor.b + _startColorVar.b * rand11()), c01(_startColor.a + _startColorVar.a * rand11()));
    Color4F e(c01(_endColor.r + _endColorVar.r * rand11()), c01(_endColor.g + _endColorVar.g * rand11()),
              c01(_endColor.b + _endColorVar.b * rand11()), c01(_endColor.a + _endColorVar.a * rand11()));
    // Turns a total change into a change per second. A zero lifespan gets 0 instead of a division
    // by zero; such a particle is removed by the next ageing pass.
    float inv = p.timeToLive > 0 ? 1.f / p.timeToLive : 0;
    p.color = s;
    p.deltaColor = Color4F((e.r - s.r) * inv, (e.g - s.g) * inv, (e.b - s.b) * inv, (e.a - s.a) * inv);
    p.size = std::max(0.f, _startSize + _startSizeVar * rand11());
    // The sentinel means the size stays constant, so no end size is rolled and no change is set.
    if (_endSize != START_SIZE_EQUAL_TO_END_SIZE) {
        float endS = std::max(0.f, _endSize + _endSizeVar * rand11());
        p.deltaSize = (endS - p.size) * inv;
    }
    p.rotation = _startSpin + _startSpinVar * rand11();
    float endA = _endSpin + _endSpinVar * rand11();
    p.deltaRotation = (endA - p.rotation) * inv;
    float a = degreesToRadians(_angle + _angleVar * rand11());
    if (_mode == Mode::GRAVITY) {
        float speed = _speed + _speedVar * rand11();
        p.dir = Vec2(std::cos(a), std::sin(a)) * speed;
        p.radialAccel = _radialAccel + _radialAccelVar * rand11();
        p.tangentialAccel = _tangentialAccel + _tangentialAccelVar * rand11();
        // The angle is negated because rotation is held in clockwise degrees, while direction
        // angles run counterclockwise.
        if (_rotationIsDir) p.rotation = -radiansToDegrees(p.dir.getAngle());
    } else {
        p.radius = _startRadius + _startRadiusVar * rand11();
        if (_endRadius != START_RADIUS_EQUAL_TO_END_RADIUS)
            p.deltaRadius = (_endRadius + _endRadiusVar * rand11() - p.radius) * inv;
        p.angle = a;
        // Despite the field's name, the stored value is in radians per second, since update adds
        // it straight to an angle in radians.
        p.degreesPerSecond = degreesToRadians(_rotatePerSecond + _rotatePerSecondVar * rand11());
    }
    _particles.push_back(p);
}

// Ends emission only. Living particles carry on in update until they expire, and the auto-removal
// there waits for the last one.
void ParticleSystem::stopSystem() {
    _active = false;
    _elapsed = _duration;
    _emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    _particles.clear();
}

void ParticleSystem::update(float dt) {
    if (_active && _emissionRate > 0) {
        // Seconds per particle. At 50 per second this is 0.02, so a 0.05 second step emits two
        // particles and carries about 0.01 over to the next step.
        float rate = 1.0f / _emissionRate;
        // Time is not banked while the system is full; otherwise a long full spell would be
        // followed by a burst as soon as slots came free.
        if (!isFull()) _emitCounter += dt;
        while (!isFull() && _emitCounter > rate) {
            addParticle();
            _emitCounter -= rate;
        }
        _elapsed += dt;
        if (_duration != DURATION_INFINITY && _duration < _elapsed) stopSystem();
    } else if (_active) {
        _elapsed += dt;
        if (_duration != DURATION_INFINITY && _duration < _elapsed) stopSystem();
    }
    for (size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // Removes by moving the last particle into the gap, which is cheap but changes the
            // drawing order. The index stays put so that the moved particle is processed in this
            // step too.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        if (_mode == Mode::GRAVITY) {
            // The position is relative to the emitter, so this points away from it, and the
            // tangential vector is the same direction turned a quarter counterclockwise. At (10,
            // 0), radial -70 and tangential 70 give an acceleration of (-70, 70) plus gravity.
            Vec2 radial = p.pos.getNormalized();
            Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
            Vec2 acc = radial * p.radialAccel + tangential + _gravity;
            p.dir += acc * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // In this mode the position is rebuilt from angle and radius, replacing the one rolled
            // in addParticle. Both signs are negative, so angle 0 with radius 10 lies at (-10, 0).
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // Must stay last: leaving the parent may drop the final reference to this object, so no member
    // may be touched afterwards.
    if (!_active && _particles.empty() && _autoRemoveOnFinish && _parent) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

TrianglesCommand ParticleSystem::makeTriangles(const DrawContext& ctx) const {
    TrianglesCommand cmd;
    cmd.texture = _texture;
    cmd.blend = _blend;
    if (_particles.empty()) return cmd;
    cmd.vertices.reserve(_particles.size() * 4);
    cmd.indices.reserve(_particles.size() * 6);
    float opacity = clampf(ctx.opacity, 0, 1);
    // The bottom corners take v = 1 and the top corners v = 0, matching the order of the corner
    // array below; change the two together.
    const Vec2 uv[4] = {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};
    const Vec2 corner[4] = {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
    for (const Particle& p : _particles) {
        Color4B c(Color4F(clampf(p.color.r, 0, 1) * ctx.color.r / 255.f, clampf(p.color.g, 0, 1) * ctx.color.g / 255.f,
                          clampf(p.color.b, 0, 1) * ctx.color.b / 255.f, clampf(p.color.a, 0, 1) * opacity));
        float half = p.size / 2;
        float rad = -degreesToRadians(p.rotation);  // clockwise degrees
        float cs = std::cos(rad), sn = std::sin(rad);
        uint16_t base = uint16_t(cmd.vertices.size());
        bool free = _positionType == PositionType::FREE;
        // FREE centres are already in world space and skip the node's transform below. RELATIVE
        // subtracts the node's current position: if the node has moved from x = 0 to x = 10, a
        // particle emitted at the start sits at local -10 and so stays where it was.
        Vec2 centre = free ? p.startPos + p.pos
                           : (_positionType == PositionType::RELATIVE ? p.pos + p.startPos - _position : p.pos);
        for (int k = 0; k < 4; ++k) {
            Vec2 o(corner[k].x * half, corner[k].y * half);
            Vec2 r(o.x * cs - o.y * sn, o.x * sn + o.y * cs);
            Vec2 pos = free ? centre + r : ctx.transform.apply(centre + r);
            cmd.vertices.push_back({pos, c, uv[k]});
        }
        // Two triangles share the diagonal from corner 0 to corner 2. The second particle has base
        // 4 and adds 4, 5, 6, 4, 6, 7.
        for (int k : {0, 1, 2, 0, 2, 3}) cmd.indices.push_back(uint16_t(base + k));
    }
    return cmd;
}

void ParticleSystem::draw(const DrawContext& ctx) {
    if (!ctx.renderer || _particles.empty()) return;
    ctx.renderer->drawTriangles(makeTriangles(ctx));
}

// ---- batch -------------------------------------------------------------------------

ParticleBatchNode* ParticleBatchNode::create(const std::string& file, int capacity) {
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    if (!t) return nullptr;
    return createWithTexture(t, capacity);
}

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    auto* b = new ParticleBatchNode();
    if (b->initWithTexture(texture, capacity)) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

bool ParticleBatchNode::initWithTexture(Texture2D* texture, int capacity) {
    if (!Node::init()) return false;
    setTexture(texture);
    // A zero or negative capacity is raised to 1.
    _capacity = std::max(1, capacity);
    return true;
}

ParticleBatchNode::~ParticleBatchNode() { F2D_SAFE_RELEASE(_texture); }

void ParticleBatchNode::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    F2D_SAFE_RETAIN(texture);
    F2D_SAFE_RELEASE(_texture);
    _texture = texture;
}

// Checks a child and settles the texture before it is added. A batch without a texture adopts the
// child's; after that, a child with a different texture has it replaced by the batch's. Both
// addChild overrides pass through here, and a refused child is not attached.
bool ParticleBatchNode::accept(Node* child) {
    auto* ps = dynamic_cast<ParticleSystem*>(child);
    if (!ps) {
        logWarning("[Particle] a particle batch node only holds particle systems");
        return false;
    }
    if (!_texture) setTexture(ps->getTexture());
    else if (ps->getTexture() != _texture) ps->setTexture(_texture);
    return true;
}

void ParticleBatchNode::addChild(Node* child, int z, int tag) {
    if (child && accept(child)) Node::addChild(child, z, tag);
}

void ParticleBatchNode::addChild(Node* child, int z, const std::string& name) {
    if (child && accept(child)) Node::addChild(child, z, name);
}

// ---- glow preset ---------------------------------------------------------------------

Texture2D* ParticleGlow::getSoftDotTexture() {
    static const char* KEY = "fennel2d:soft_dot";
    auto* cache = TextureCache::getInstance();
    if (Texture2D* t = cache->getTextureForKey(KEY)) return t;
    const int S = 32;
    std::vector<uint8_t> px(S * S * 4);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // The half-pixel offset measures from pixel centres, so the dot is symmetric.
            // Distances are scaled to make the edge of the square 1; the corners lie beyond that
            // and clamp to zero alpha.
            float dx = (x + 0.5f - S / 2.f) / (S / 2.f), dy = (y + 0.5f - S / 2.f) / (S / 2.f);
            float f = clampf(1 - std::sqrt(dx * dx + dy * dy), 0, 1);
            uint8_t* p = &px[size_t(y * S + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // Squaring gives a softer falloff than a straight ramp: halfway out, f is 0.5 and
            // alpha is 64. The colour stays white so that the particle colour alone tints the dot.
            p[3] = uint8_t(f * f * 255.f + 0.5f);
        }
    Image img;
    img.initWithRawData(std::move(px), S, S);
    return cache->addImage(img, KEY);
}

ParticleGlow* ParticleGlow::create() { return createWithTotalParticles(200); }

ParticleGlow* ParticleGlow::createWithTotalParticles(int count) {
    auto* p = new ParticleGlow();
    if (p->initWithTotalParticles(count)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

bool ParticleGlow::initWithTotalParticles(int count) {
    if (!ParticleSystem::initWithTotalParticles(count)) return false;
    // A slow swirl drawn in additively: dots drift out, curl round and fade.
    _duration = DURATION_INFINITY;
    _mode = Mode::GRAVITY;
    _gravity = Vec2::ZERO;
    _speed = 50;
    _speedVar = 10;
    _radialAccel = -70;
    _tangentialAccel = 70;
    _angle = 90;
    // A spread of 360 either way covers every direction. The negative radial pull then draws the
    // dots back while the tangential push bends their paths.
    _angleVar = 360;
    _life = 3.5f;
    _lifeVar = 1;
    _startSize = 34;
    _startSizeVar = 10;
    _endSize = START_SIZE_EQUAL_TO_END_SIZE;
    // The base init has already ensured a positive count; 200 dots over 3.5 seconds gives about 57
    // per second.
    _emissionRate = float(count) / _life;
    _startColor = Color4F(0.35f, 0.55f, 1.0f, 1.0f);
    _startColorVar = Color4F(0, 0, 0.1f, 0);
    // The fade comes from the colour, not the alpha: black adds nothing under additive blending,
    // so alpha can stay at 1.
    _endColor = Color4F(0, 0, 0, 1);
    _blend.mode = BlendFunc::ADDITIVE;
    setTexture(getSoftDotTexture());
    return true;
}

} // namespace fennel2d
