#pragma once
// The arcade level in progress, kept across visits to the menu and the
// records and across restarts: the chains, the shooter's two balls and the
// seconds already played, as one JSON text under "arcade_session". The rest
// of the run (level, scores, bar, lives) has settings keys of its own.
#include <map>
#include <string>

#include "base/Ref.h"
#include "model/Ball.h"
#include "play/BallArray.h"

class ArcadeSessionManager : public fennel2d::Ref {
public:
    // One chain, index 0 first; the arrays retain their balls.
    using BallList = BallArray;
    // Chains by track name ("path1", "path2"), visited in name order: the
    // play layers' own chain map.
    using ChainMap = std::map<std::string, BallList*>;

    static ArcadeSessionManager* sharedArcadeSessionManager();
    static void purgeArcadeSessionManager();

    ~ArcadeSessionManager() override;

    // Retain the given ball (null allowed) in place of the one held.
    void setCurrentBall(Ball* ball);
    void setNextBall(Ball* ball);

    // Writes the chains (index 0 = tail at the track start), the two balls and
    // expendTime under "arcade_session". The arrays are only read.
    void save(ChainMap chains);
    // Reads the stored text into the manager; the chains come back head first.
    // An empty, unreadable or damaged text leaves the manager as at creation
    // and gives no chains.
    ChainMap loadBalls();
    // Back to the values at creation.
    void reset();
    // Forgets the stored run; what is in memory stays.
    void clear();

    int levelId = 1;
    int expendTime = 0;
    Ball* currentBall = nullptr;
    Ball* nextBall = nullptr;
    ChainMap ballsByPath;

private:
    ArcadeSessionManager() = default;
    void releaseChains();
};
