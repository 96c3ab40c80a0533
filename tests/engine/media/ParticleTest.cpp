/*
 * Particle systems are loaded from property lists or built from the glow preset, then stepped by
 * hand with update() so that counts and positions can be worked out from rate, speed and lifetime.
 * Most limits leave some slack, since emission falls on step boundaries. Other tests cover damaged
 * files, the global random sequence, the triangles a system draws and what a batch node accepts.
 */
#include <cstdlib>

#include "MediaTestEnv.h"
#include "nodes/Scene.h"
#include "particles/ParticleSystem.h"

using namespace fennel2d;

namespace {

TEST_F(MediaTest, DamagedParticleFilesAreLoggedAndNotCreated) {
    struct Case {
        const char* file;
        const char* reason;
    } cases[] = {
        {"particle_bad_max.plist", "maxParticles out of range"},
        {"particle_no_texture.plist", "texture 'missing_texture.png' missing and none embedded"},
        {"particle_bad_embedded.plist", "embedded texture cannot be inflated"},
        {"particle_not_plist.plist", "not a property list"},
        {"no_such_effect.plist", "file not found"},
        {"particle_huge_emitter_type.plist", "unknown emitterType -2147483648"},
    };
    for (auto& c : cases) {
        // A capture made inside the loop ties the log lines to one file. File name and reason must
        // also appear in the same line, so two unrelated messages cannot add up to a pass.
        LogCapture logs;
        EXPECT_EQ(ParticleSystem::createWithFile(fixture(c.file)), nullptr) << c.file;
        bool found = false;
        for (auto& line : logs.lines())
            found |= line.find(c.file) != std::string::npos && line.find(c.reason) != std::string::npos;
        EXPECT_TRUE(found) << c.file << " should be logged with: " << c.reason;
    }
}

TEST_F(MediaTest, CodesPastAnIntReadAsUnknownCodes) {
    // Blend factors 1e30 / -3e9 and position type 1e30: no known code, so the defaults.
    ParticleSystem* ps = ParticleSystem::createWithFile(fixture("particle_huge_codes.plist"));
    // Unknown blend and position codes fall back to defaults and the effect still loads, whereas
    // an unknown emitterType in the test above makes creation return null.
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->getBlendFunc().mode, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(ps->getPositionType(), ParticleSystem::PositionType::FREE);
}

TEST_F(MediaTest, GravityEmitterRisesStopsAfterItsDurationAndRemovesItself) {
    ParticleSystem* ps = ParticleSystem::createWithFile(fixture("particle_gravity.plist"));
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->getEmitterMode(), ParticleSystem::Mode::GRAVITY);
    EXPECT_EQ(ps->getBlendFunc().mode, BlendFunc::ADDITIVE);  // 770 / 1
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_EQ(ps->getTexture()->getPixelsWide(), 8);
    Node* parent = Node::create();
    // The parent is in no scene, so the test holds its own reference to it until the release() at
    // the end.
    parent->retain();
    parent->addChild(ps);
    ps->setAutoRemoveOnFinish(true);
    // 100 per second at 1/60 s steps: one or two particles a step, flying up at 100/s.
    for (int i = 0; i < 12; ++i) ps->update(1.f / 60);
    // Twelve steps of 1/60 s are 0.2 s, so about 20 particles at 100 per second. The oldest has
    // risen about 0.2 x 100 = 20, which explains the height limits of 15 and 21 below.
    EXPECT_GE(ps->getParticleCount(), 18u);
    EXPECT_LE(ps->getParticleCount(), 21u);
    float highest = 0;
    for (auto& p : ps->getParticles()) {
        EXPECT_NEAR(p.pos.x, 0, 1e-3f);
        highest = std::max(highest, p.pos.y);
    }
    EXPECT_GT(highest, 15);
    EXPECT_LT(highest, 21);
    EXPECT_TRUE(ps->isActive());
    // Duration 0.5 s: it stops emitting, the last particles live 1 s, then it leaves.
    for (int i = 0; i < 30; ++i) ps->update(1.f / 60);
    // After 42 steps 0.7 s have passed: emission ended at 0.5 s, but even the first particles have
    // not reached their 1 s life, so some must be left.
    EXPECT_FALSE(ps->isActive());
    size_t left = ps->getParticleCount();
    EXPECT_GT(left, 0u);
    // The last particles die at about 0.5 + 1 = 1.5 s. Seventy more steps reach about 1.87 s,
    // enough for the system to finish and leave, and the loop ends as soon as it has no parent.
    for (int i = 0; i < 70 && ps->getParent(); ++i) ps->update(1.f / 60);
    EXPECT_EQ(ps->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    parent->release();
}

TEST_F(MediaTest, RadiusEmitterWithEmbeddedTextureCirclesInward) {
    ParticleSystem* ps = ParticleSystem::createWithFile(fixture("particle_radius_embedded.plist"));
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->getEmitterMode(), ParticleSystem::Mode::RADIUS);
    EXPECT_EQ(ps->getPositionType(), ParticleSystem::PositionType::GROUPED);
    ASSERT_NE(ps->getTexture(), nullptr);  // from the gzip'd base64 picture
    EXPECT_EQ(ps->getTexture()->getPixelsWide(), 8);
    // No emissionRate key: maxParticles / lifespan = 50 per second.
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 50);
    // One step of 0.1 s at 50 per second is enough for about five particles. The most any can have
    // shrunk is 0.1 x 40 = 4, so the radius lies between 36 and 40, with a little rounding room.
    ps->update(0.1f);
    ASSERT_FALSE(ps->getParticles().empty());
    const auto& p = ps->getParticles()[0];
    // Starts at maxRadius 40 and has shrunk for at most 0.1 s at 40 per second.
    EXPECT_LE(p.pos.length(), 40.01f);
    EXPECT_GE(p.pos.length(), 35.9f);
    for (int i = 0; i < 30; ++i) ps->update(1.f / 60);
    // Radius shrinks towards minRadius 0 over the 1 s life.
    float r0 = ps->getParticles()[0].pos.length();
    // The first particle is now 0.5 to 0.6 s old and still within its 1 s life, so its radius
    // should be about 16 to 20, well below 30.
    EXPECT_LT(r0, 30);
    // It never ends by itself (duration -1).
    for (int i = 0; i < 300; ++i) ps->update(1.f / 60);
    EXPECT_TRUE(ps->isActive());
    ps->stopSystem();
    EXPECT_FALSE(ps->isActive());
    // A reset both restarts emission and drops the particles still in flight, so the count is zero
    // until the next update.
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), 0u);
}

TEST_F(MediaTest, ParticlesDoNotTouchTheGamesRandomSequence) {
    srand(77);
    // A braced list is evaluated from left to right, so the array holds the three values in the
    // order rand() gave them.
    int expected[3] = {rand(), rand(), rand()};
    // Seeding again rewinds the sequence. If the emitter called rand() even once, the comparison
    // at the end would be shifted and fail.
    srand(77);
    ParticleGlow* glow = ParticleGlow::create();
    ASSERT_NE(glow, nullptr);
    for (int i = 0; i < 30; ++i) glow->update(1.f / 60);
    // Without live particles the test would prove nothing, as the emitter might never have needed
    // a random value.
    EXPECT_GT(glow->getParticleCount(), 0u);
    for (int e : expected) EXPECT_EQ(rand(), e);
}

TEST_F(MediaTest, GlowPresetDrawsAdditiveSoftDots) {
    ParticleGlow* glow = ParticleGlow::create();
    ASSERT_NE(glow, nullptr);
    Texture2D* dot = glow->getTexture();
    ASSERT_NE(dot, nullptr);
    const auto& px = dot->getPixels();
    int w = dot->getPixelsWide();
    // Pixels take four bytes with alpha last: row w/2 times w, plus column w/2, times 4, plus 3 is
    // the alpha of the centre. Index 3 is the alpha of the first pixel.
    EXPECT_GT(px[size_t((w / 2) * w + w / 2) * 4 + 3], 200);  // bright centre
    EXPECT_EQ(px[3], 0);                                       // clear corner
    glow->setPositionType(ParticleSystem::PositionType::GROUPED);
    glow->setPosition(300, 400);
    for (int i = 0; i < 20; ++i) glow->update(1.f / 60);
    drawAlone(glow);
    ASSERT_EQ(renderer.triangleCommandCount(), 1u);
    const TrianglesCommand& c = renderer.triangles()[0];
    EXPECT_EQ(c.blend.mode, BlendFunc::ADDITIVE);
    // A particle is a quad of four corners, drawn as two triangles with six indices, and the whole
    // system goes out as one command.
    EXPECT_EQ(c.vertices.size(), glow->getParticleCount() * 4);
    EXPECT_EQ(c.indices.size(), glow->getParticleCount() * 6);
    // Grouped particles are drawn around the emitter.
    for (auto& v : c.vertices) EXPECT_LT(v.position.distance(Vec2(300, 400)), 120);
}

TEST_F(MediaTest, BatchWithoutTextureTakesItsFirstSystems) {
    ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(nullptr, 160);
    ASSERT_NE(batch, nullptr);
    ParticleSystem* a = ParticleSystem::createWithFile(fixture("particle_gravity.plist"));
    ASSERT_NE(a, nullptr);
    batch->addChild(a, 25);
    // The batch was created with a null texture, so this one can only have come from the system
    // just added.
    EXPECT_EQ(batch->getTexture(), a->getTexture());
    LogCapture logs;
    // A plain node is refused with a log message, and the child count stays at the one system
    // already held.
    batch->addChild(Node::create());
    EXPECT_EQ(batch->getChildrenCount(), 1u);  // only particle systems
    EXPECT_TRUE(logs.containsSubstring("only holds particle systems"));
}

} // namespace
