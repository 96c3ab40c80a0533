/*
 * Turns game events into static calls on the host activity. The void calls go through
 * callHostVoid, which looks the method up and skips the call when the lookup fails, while init
 * makes its own lookup because it needs an integer back. Scores and achievements are read afresh
 * from the records and settings at each report, with no note kept of what was already sent. The
 * advertisement pacing lives in one lazily created GamePlatform, whose play count rises through
 * addPlayTimes and falls back to zero when an advert is shown.
 */
#include "services/PlatformUtils.h"

#include <cstdlib>
#include <vector>

#include "platform/HostBridge.h"
#include "services/AchivementManager.h"
#include "services/GameConfig.h"

using fennel2d::HostBridge;
using fennel2d::StaticMethodInfo;

const char* const PlatformUtils::HOST_CLASS = "com/quinor/brundo/TarvolinMainActivity";
int PlatformUtils::mPlatformVersion = -1;

namespace {

void callHostVoid(const char* method, const char* signature, const std::vector<int>& args = {}) {
    StaticMethodInfo info;
    if (HostBridge::getStaticMethodInfo(info, PlatformUtils::HOST_CLASS, method, signature)) {
        HostBridge::callStaticVoidMethod(info, args);
    }
}

void submitScore(int board, int score) { callHostVoid("submitScore", "(II)V", {board, score}); }

void unlockAchievement(int id) { callHostVoid("unlockAchievement", "(I)V", {id}); }

// Reports first + i for each threshold met in turn, stopping at the first one missed.
template <typename T>
void unlockChain(T value, std::initializer_list<T> thresholds, int first) {
    // Thresholds must ascend, since the first one missed ends the chain. An arcade level of 12
    // against {6, 11, 16, 20} with first 13 reports 13 and 14, then stops at 16.
    int id = first;
    for (T threshold : thresholds) {
        if (!(value >= threshold)) return;
        unlockAchievement(id++);
    }
}

// A function-local static is built on first use, so the source can be set or read at any point of
// start-up.
std::function<uint32_t()>& randomSource() {
    static std::function<uint32_t()> source;
    return source;
}

uint32_t drawRandom() {
    if (randomSource()) return randomSource()();
    return arc4random();
}

GamePlatform* s_sharedGamePlatform = nullptr;

} // namespace

void PlatformUtils::init() {
    // Reset first, so a repeated init whose lookup fails does not keep an earlier answer.
    mPlatformVersion = -1;
    StaticMethodInfo info;
    if (HostBridge::getStaticMethodInfo(info, HOST_CLASS, "getPlatformVersion", "(I)I")) {
        mPlatformVersion = HostBridge::callStaticIntMethod(info, {0});
    }
}

int PlatformUtils::getPlatformVersion() { return mPlatformVersion; }

void GameCenterUtils::submitAllScore() {
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    submitScore(1, records->getAllStar(MODE_PUZZLE));
    submitScore(2, static_cast<int>(records->getAllScore(MODE_PUZZLE)));
    submitScore(3, static_cast<int>(GameConfig::getArcadeBestScore()));
}

void GameCenterUtils::unlockAllAchievements() {
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    for (int s = 1; s <= 3; ++s) {
        // Season s maps to achievement 3 + s, giving 4, 5 and 6. The test is for equality, so the
        // season must stand at exactly 100.
        if (GameConfig::getPuzzleSeasonMaxLevel(s) == 100) unlockAchievement(3 + s);
    }
    for (int s = 1; s <= 3; ++s) {
        // Seasons 1 to 3 give 7, 8 and 9; 300 is three stars on each of a season's 100 levels.
        if (records->getSeasonStar(MODE_PUZZLE, s) == 300) unlockAchievement(6 + s);
    }
    unlockChain<int>(records->getAllStar(MODE_PUZZLE), {50, 150, 250}, 10);
    unlockChain<int>(GameConfig::getArcadeBestLevel(), {6, 11, 16, 20}, 13);
    unlockChain<int>(GameConfig::getClearBubbleCount(), {1001, 10001, 100001}, 17);
    unlockChain<unsigned int>(static_cast<unsigned int>(GameConfig::getPlayGameTime()), {6060u, 60060u, 300060u},
                              20);
}

void GameCenterUtils::openLeaderboard() {
    // Scores go out before the view opens, so the host has the current totals when it shows them.
    submitAllScore();
    callHostVoid("openLeaderboard", "()V");
}

void GameCenterUtils::openAchievement() {
    unlockAllAchievements();
    callHostVoid("openAchievement", "()V");
}

void AndroidPlatformDelegate::showSpotAD() { callHostVoid("showSpotAd", "()V"); }

GamePlatform* GamePlatform::sharedInstance() {
    if (!s_sharedGamePlatform) s_sharedGamePlatform = new GamePlatform();
    return s_sharedGamePlatform;
}

GamePlatform::GamePlatform() : delegate(new AndroidPlatformDelegate()), playTimes(0) {}

GamePlatform::~GamePlatform() { delete delegate; }

void GamePlatform::addPlayTimes(GameModes) {
    // The cap keeps the counter from overflowing when no advert ever resets it; the pacing needs
    // no more than 3.
    if (playTimes < 1000000) ++playTimes;
}

void GamePlatform::showSpotAD() {
    uint32_t r = drawRandom();
    // An odd draw asks for 2 plays, an even one for 3. With playTimes at 2, a draw of 7 shows the
    // advert and a draw of 8 does not; the count then stays, so the next play makes it certain.
    int threshold = (r & 1u) ? 2 : 3;
    if (playTimes >= threshold) {
        delegate->showSpotAD();
        playTimes = 0;
    }
}

void GamePlatform::rateMe() { callHostVoid("rateMe", "()V"); }

void GamePlatform::setRandomSource(std::function<uint32_t()> source) { randomSource() = std::move(source); }
