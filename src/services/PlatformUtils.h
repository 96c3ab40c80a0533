#pragma once
// Calls into the host activity through the engine's host bridge: the platform
// version, scores and achievements, an advertisement and the rating page.
// A method the host lacks is skipped without a message.
#include <cstdint>
#include <functional>

#include "services/GameModes.h"

class PlatformUtils {
public:
    static const char* const HOST_CLASS;

    // Asks the host for its version; -1 when it cannot answer.
    static void init();
    static int getPlatformVersion();

    static int mPlatformVersion;
};

class GameCenterUtils {
public:
    // Boards 1 (puzzle stars), 2 (puzzle score), 3 (best arcade score).
    static void submitAllScore();
    // Achievements 4 to 22, each reported whenever its condition holds.
    static void unlockAllAchievements();
    static void openLeaderboard();
    static void openAchievement();
};

class PlatformDelegate {
public:
    virtual ~PlatformDelegate() = default;
    virtual void showSpotAD() {}
};

class AndroidPlatformDelegate : public PlatformDelegate {
public:
    void showSpotAD() override;
};

// Paces the advertisements: after two plays an advert shows half the time,
// after three or more always, and the count starts again.
class GamePlatform {
public:
    static GamePlatform* sharedInstance();

    void addPlayTimes(GameModes mode);
    void showSpotAD();
    void rateMe();
    int getPlayTimes() const { return playTimes; }

    // The 32-bit draw behind the pacing; tests replace it (nullptr restores arc4random).
    static void setRandomSource(std::function<uint32_t()> source);

private:
    GamePlatform();
    ~GamePlatform();

    PlatformDelegate* delegate;
    int playTimes;
};
