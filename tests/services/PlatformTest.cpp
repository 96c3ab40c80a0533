/*
 * Drives the platform services against a fake host that records each bridge call as text, such as
 * "submitScore 1 5". A test usually seeds the stored scores and counters, calls a service and
 * compares the recorded list, so the order of the calls is checked too. The host registry, the
 * random source and the advert pacer's play count are shared by the process, which is why the
 * tests clear, restore or drain them explicitly.
 */
#include "ServicesTestEnv.h"

#include <algorithm>
#include <string>
#include <vector>

#include "services/Config.h"
#include "services/GameConfig.h"
#include "services/PlatformUtils.h"

using fennel2d::HostBridge;

namespace {

const char* const HOST = "com/quinor/brundo/TarvolinMainActivity";

// A fake host activity: every method registered by default, each call recorded.
class Host {
public:
    // Names listed in missing stay unregistered, which imitates a host that lacks those methods.
    explicit Host(std::vector<std::string> missing = {}) {
        struct Method {
            const char* name;
            const char* signature;
        } methods[] = {{"getPlatformVersion", "(I)I"}, {"submitScore", "(II)V"}, {"unlockAchievement", "(I)V"},
                       {"openLeaderboard", "()V"},     {"openAchievement", "()V"}, {"showSpotAd", "()V"},
                       {"rateMe", "()V"}};
        for (const Method& m : methods) {
            if (std::find(missing.begin(), missing.end(), m.name) != missing.end()) continue;
            std::string name = m.name;
            // The callback keeps a pointer to this Host, so the object must stay alive and in
            // place for as long as bridge calls can reach it.
            HostBridge::registerStaticMethod(HOST, m.name, m.signature, [this, name](const std::vector<int>& args) {
                std::string call = name;
                for (int a : args) call += " " + std::to_string(a);
                calls.push_back(call);
                // Only the version query has a meaningful result; the other signatures return
                // void.
                return name == "getPlatformVersion" ? 31 : 0;
            });
        }
    }
    std::vector<int> unlocked() const {
        std::vector<int> ids;
        for (const std::string& call : calls) {
            // The prefix with its trailing space is 18 characters long, so substr(18) leaves just
            // the id.
            if (call.rfind("unlockAchievement ", 0) == 0) ids.push_back(std::stoi(call.substr(18)));
        }
        return ids;
    }
    std::vector<std::string> calls;
};

class Platform : public ServicesTest {
protected:
    // Passing nullptr brings back the real generator; without it a fixed draw from one test would
    // carry over into the next.
    void TearDown() override {
        GamePlatform::setRandomSource(nullptr);
        ServicesTest::TearDown();
    }
};

} // namespace

TEST_F(Platform, VersionComesFromTheHostOrStaysMinusOne) {
    // No host has been registered yet, so the lookup fails and the version reads -1.
    PlatformUtils::init();
    EXPECT_EQ(PlatformUtils::getPlatformVersion(), -1);

    Host host;
    PlatformUtils::init();
    EXPECT_EQ(PlatformUtils::getPlatformVersion(), 31);
    EXPECT_EQ(host.calls, std::vector<std::string>{"getPlatformVersion 0"});

    // Registering the partial host would not remove the first one's version method, so the
    // registry is emptied first. The next init must then drop the 31 read earlier and return to
    // -1.
    HostBridge::clearRegistry();
    Host partial({"getPlatformVersion"});
    PlatformUtils::init();
    EXPECT_EQ(PlatformUtils::getPlatformVersion(), -1);
}

// Board 1 gets the best arcade level (5), board 2 the sum of the puzzle scores (1000 + 500) and
// board 3 the best arcade score (7777). All three are sent before the leaderboard opens.
TEST_F(Platform, LeaderboardSubmitsTheThreeBoardsFirst) {
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    records->save(MODE_PUZZLE, 1, Record::make(3, 1000));
    records->save(MODE_PUZZLE, 2, Record::make(2, 500));
    records->save(MODE_ADVENTURE, 1, Record::make(3, 99999));  // not a board
    GameConfig::setArcadeBestScore(7777, 5);

    Host host;
    GameCenterUtils::openLeaderboard();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"submitScore 1 5", "submitScore 2 1500", "submitScore 3 7777",
                                                    "openLeaderboard"}));
}

// Each prepare step is a lambda without captures, so that it fits a plain function pointer, and
// works through the global stores. The rows sit close to the limits: a stored puzzle level of
// exactly 100 unlocks 4 while 101 does not, and 6059 s is 100 full minutes where 6060 s makes 101.
TEST_F(Platform, AchievementsFollowTheirThresholds) {
    struct Case {
        const char* name;
        void (*prepare)();
        std::vector<int> expected;
    } cases[] = {
        {"fresh install", [] {}, {}},
        {"puzzle season 1 done", [] { Config::setIntegerForKey("max_puzzle_level_1", 100); }, {4}},
        {"puzzle season 1 past 100", [] { Config::setIntegerForKey("max_puzzle_level_1", 101); }, {}},
        {"season 2 full stars",
         [] {
             // Levels 101 to 200 make up season 2; three stars on each gives 300.
             for (int level = 101; level <= 200; ++level)
                 AchivementManager::sharedAchivementManager()->save(MODE_PUZZLE, level, Record::make(3, 1));
         },
         {8, 10, 11, 12}},
        {"arcade level 19", [] { GameConfig::setArcadeBestScore(0, 19); }, {13, 14, 15}},
        {"arcade level 20", [] { GameConfig::setArcadeBestScore(0, 20); }, {13, 14, 15, 16}},
        {"cleared 1000", [] { Config::setIntegerForKey("clear_bubble_count", 1000); }, {}},
        {"cleared 10001", [] { Config::setIntegerForKey("clear_bubble_count", 10001); }, {17, 18}},
        {"played 6059 s", [] { Config::setIntegerForKey("play_game_time", 6059); }, {}},
        {"played 6060 s", [] { Config::setIntegerForKey("play_game_time", 6060); }, {20}},
        {"played 300060 s", [] { Config::setIntegerForKey("play_game_time", 300060); }, {20, 21, 22}},
    };
    for (const Case& c : cases) {
        // The framework runs SetUp and TearDown once around the whole test, so the loop closes the
        // current state and opens a new one itself. The last SetUp is matched by the framework's
        // own TearDown.
        TearDown();  // each case on a fresh install
        SetUp();
        c.prepare();
        Host host;
        GameCenterUtils::openAchievement();
        EXPECT_EQ(host.unlocked(), c.expected) << c.name;
        EXPECT_EQ(host.calls.back(), "openAchievement") << c.name;
    }
}

TEST_F(Platform, MissingHostMethodsAreSkippedQuietly) {
    // This count is high enough for unlocks to be due, so their absence from the list shows that
    // they were skipped and that the screens still open.
    Config::setIntegerForKey("clear_bubble_count", 200000);
    Host host({"unlockAchievement", "submitScore"});
    GameCenterUtils::openAchievement();
    GameCenterUtils::openLeaderboard();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"openAchievement", "openLeaderboard"}));

    HostBridge::clearRegistry();
    GamePlatform::sharedInstance()->rateMe();  // no host at all: nothing happens
    GamePlatform::sharedInstance()->showSpotAD();
}

TEST_F(Platform, AdvertsArePacedByPlaysAndTheDraw) {
    Host host;
    GamePlatform* pacer = GamePlatform::sharedInstance();
    // Three more plays bring the count to at least 3, where an advert is shown and the count
    // returns to 0, which ends the loop.
    while (pacer->getPlayTimes() != 0) {  // the pacer lives for the process: start from 0
        GamePlatform::setRandomSource([] { return 1u; });
        for (int i = 0; i < 3; ++i) pacer->addPlayTimes(MODE_ARCADE);
        pacer->showSpotAD();
    }
    host.calls.clear();
    auto adverts = [&host] { return std::count(host.calls.begin(), host.calls.end(), "showSpotAd"); };

    // One play or none never shows an advert, two leave it to the draw (1 shows, 2 does not), and
    // from three on it is shown for either draw.
    struct Case {
        int plays;
        uint32_t draw;
        bool shown;
    } cases[] = {{1, 1, false}, {1, 2, false}, {2, 1, true}, {2, 2, false}, {3, 2, true}, {3, 1, true},
                 {7, 0xFFFFFFFEu, true}, {0, 1, false}};
    for (const Case& c : cases) {
        uint32_t draw = c.draw;
        GamePlatform::setRandomSource([draw] { return draw; });
        for (int i = 0; i < c.plays; ++i) pacer->addPlayTimes(MODE_PUZZLE);
        // The recorded list keeps growing across the cases, so only the difference around the call
        // counts.
        long before = adverts();
        pacer->showSpotAD();
        EXPECT_EQ(adverts() - before, c.shown ? 1 : 0) << c.plays << " plays, draw " << c.draw;
        // A shown advert resets the play count; a refused one keeps it, so the plays add up
        // towards the next attempt.
        EXPECT_EQ(pacer->getPlayTimes(), c.shown ? 0 : c.plays) << c.plays;
        // Reset the count for the next case.
        GamePlatform::setRandomSource([] { return 1u; });
        // Two extra plays with a draw of 1 are enough to force an advert, even from a count of 1.
        while (pacer->getPlayTimes() != 0) {
            pacer->addPlayTimes(MODE_PUZZLE);
            pacer->addPlayTimes(MODE_PUZZLE);
            pacer->showSpotAD();
        }
    }

    // The real generator: after two plays roughly half the draws show an advert.
    GamePlatform::setRandomSource(nullptr);
    int shown = 0;
    for (int i = 0; i < 400; ++i) {
        pacer->addPlayTimes(MODE_PUZZLE);
        pacer->addPlayTimes(MODE_PUZZLE);
        long before = adverts();
        pacer->showSpotAD();
        if (adverts() > before) ++shown;
        // A refused draw leaves the count at 2, and a third play would then show an advert
        // whatever the draw. Forcing one here brings the count back to 0, so each round tests
        // exactly two plays; shown has already been updated.
        while (pacer->getPlayTimes() != 0) {
            GamePlatform::setRandomSource([] { return 1u; });
            pacer->showSpotAD();
            GamePlatform::setRandomSource(nullptr);
        }
    }
    // With even odds about 200 of 400 are expected, with a standard deviation of 10, so these
    // limits lie eight deviations away and chance failures are negligible.
    EXPECT_GT(shown, 120);
    EXPECT_LT(shown, 280);

    host.calls.clear();
    pacer->rateMe();
    EXPECT_EQ(host.calls, std::vector<std::string>{"rateMe"});
}
