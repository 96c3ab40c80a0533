// Level files of the three modes, read as the level screens and play read them.
#include "FuzzSupport.h"
#include "Harnesses.h"
#include "model/LevelFactory.h"

namespace vexo_fuzz {

int fuzzLevel(const uint8_t* data, size_t size) {
    Session session;
    for (const char* folder : {"puzzle", "arcade", "adventure"})
        session.write(std::string("level/") + folder + "/1.txt", data, size);
    for (GameModes mode : {MODE_PUZZLE, MODE_ARCADE, MODE_ADVENTURE}) {
        Level* level = LevelFactory::createLevel(mode, 1);
        FUZZ_CHECK(level, "no level object");
        level->getPathId();
        level->getShooter();
        level->getStarsPoint();
        FUZZ_CHECK(level->getMapNPC() && level->getMapWidget() && level->getBubbleProbability() &&
                       level->getSkillProbability(),
                   "a level lacks one of its lists");
    }
    return 0;
}

}  // namespace vexo_fuzz
