// The Arcade saved run: any stored text loads (or reads as damaged), and a
// run saved from what was loaded must load back the same.
#include <cstdio>
#include <sstream>

#include "FuzzSupport.h"
#include "Harnesses.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "services/GameConfig.h"

namespace vexo_fuzz {

namespace {
void describeBall(std::ostringstream& out, const Ball* ball) {
    if (!ball) {
        out << " -";
        return;
    }
    // + 0.0f: a ball at -0 stands where one at 0 stands.
    out << ' ' << int(ball->type) << '/' << int(ball->getSkill()) << '@' << ball->getPositionX() + 0.0f << ','
        << ball->getPositionY() + 0.0f << '#' << ball->pathPosition;
}

// Bytes outside printable ASCII as \xNN, so a report shows what differs.
std::string printable(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += char(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string describe(const ArcadeSessionManager& run, const ArcadeSessionManager::ChainMap& chains) {
    std::ostringstream out;
    out.precision(9);
    out << "level " << run.levelId << " time " << run.expendTime << " shooter";
    describeBall(out, run.currentBall);
    describeBall(out, run.nextBall);
    for (const auto& chain : chains) {
        out << "\nchain '" << printable(chain.first) << "':";
        for (const Ball* ball : *chain.second) describeBall(out, ball);
    }
    return out.str();
}

// The chains as the play keeps them, tail first: a run loads head first
// (for the roll-in) and is saved from the play's chains.
ArcadeSessionManager::ChainMap asPlayed(const ArcadeSessionManager::ChainMap& loaded) {
    ArcadeSessionManager::ChainMap played;
    for (const auto& chain : loaded) {
        BallArray* balls = BallArray::create();
        for (int i = chain.second->count() - 1; i >= 0; --i) balls->pushBack(chain.second->at(i));
        played[chain.first] = balls;
    }
    return played;
}
}  // namespace

int fuzzArcadeRun(const uint8_t* data, size_t size) {
    Session session;
    GameConfig::setArcadeSession(text(data, size));
    ArcadeSessionManager* run = ArcadeSessionManager::sharedArcadeSessionManager();
    const ArcadeSessionManager::ChainMap chains = run->loadBalls();
    const std::string loaded = describe(*run, chains);

    // The level is saved from its own settings key, as the play does.
    GameConfig::setArcadeCurrentLevel(run->levelId);
    run->save(asPlayed(chains));
    ArcadeSessionManager::purgeArcadeSessionManager();
    run = ArcadeSessionManager::sharedArcadeSessionManager();
    const std::string reloaded = describe(*run, run->loadBalls());
    FUZZ_CHECK(reloaded == loaded, "a saved run reads back different:\n" + loaded + "\n---\n" + reloaded);
    return 0;
}

}  // namespace vexo_fuzz
