// Particle plists: read from a file beside the textures the effects use,
// then emitted, moved and drawn for a few frames.
#include "FuzzSupport.h"
#include "Harnesses.h"
#include "particles/ParticleSystem.h"

namespace vexo_fuzz {

int fuzzParticles(const uint8_t* data, size_t size) {
    Session session;
    session.providePictures();
    session.write("fuzz.plist", data, size);
    fennel2d::ParticleSystem* system = fennel2d::ParticleSystem::createWithFile("fuzz.plist");
    if (!system) return 0;
    system->resetSystem();
    session.drawAndStep(system, 5);
    system->stopSystem();
    session.drawAndStep(system, 1);
    return 0;
}

}  // namespace vexo_fuzz
