/*
 * Gives each piece of saved game state a named getter and setter over Config, with the key and the
 * default fixed here. Setters fall into two groups: plain ones overwrite the value, while those
 * for progress, bests and lifetime totals only raise it. Level progress is kept per season under
 * keys built from a pattern, and Season turns an overall level number into a season and a position
 * inside it. Public setters flush when they write, and those that change several values flush once
 * at the end.
 */
#include "services/GameConfig.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "base/Log.h"
#include "services/Config.h"
#include "services/Season.h"
#include "services/StatisticsData.h"

namespace {

// The pattern must hold exactly one %d: "max_puzzle_level_%d" with season 3 gives
// "max_puzzle_level_3". A key longer than 99 characters would be cut off by snprintf.
std::string seasonKey(const char* pattern, int season) {
    char key[100];
    std::snprintf(key, sizeof key, pattern, season);
    return key;
}

// Flushing with each write means the value does not wait for some later save; the bool and string
// versions below work the same way.
void setIntAndFlush(const char* key, int value) {
    Config::setIntegerForKey(key, value);
    Config::flush();
}

void setBoolAndFlush(const char* key, bool value) {
    Config::setBoolForKey(key, value);
    Config::flush();
}

void setStringAndFlush(const char* key, const std::string& value) {
    Config::setStringForKey(key, value);
    Config::flush();
}

// A mode read back from the store that is none of the three counts as the
// default, so a damaged value never becomes an invalid enum.
GameModes readMode(const char* key) {
    int value = Config::getIntegerForKey(key, MODE_PUZZLE);
    if (value == MODE_PUZZLE || value == MODE_ARCADE || value == MODE_ADVENTURE) {
        return static_cast<GameModes>(value);
    }
    return MODE_PUZZLE;
}

// Takes an overall level but stores its position within the season. If Season puts level 25 in
// season 2 with base number 20, the stored position is 5, and only when it beats the old one.
// Replaying an earlier level thus never takes progress away.
void raiseSeasonMaxLevel(const char* pattern, int level) {
    int season = Season::getSeasonId(level);
    int relative = level - Season::getBaseNumber(season);
    std::string key = seasonKey(pattern, season);
    if (relative > Config::getIntegerForKey(key, 1)) Config::setIntegerForKey(key, relative);
    Config::flush();
}

// The default of 1 means the first season counts as reached from the start, so passing 1 on a new
// install writes nothing.
void raiseMaxSeason(const char* key, int season) {
    if (season > Config::getIntegerForKey(key, 1)) setIntAndFlush(key, season);
}

// Two conditions must hold: the level's season has been reached, and its position is no higher
// than the stored maximum for that season. With a base number of 20 and a stored maximum of 5,
// level 25 is open and level 26 is not. The default of 1 opens the first position of any season
// already reached.
bool isUnlockLevel(const char* seasonKeyName, const char* levelPattern, int level) {
    int season = Season::getSeasonId(level);
    if (season > Config::getIntegerForKey(seasonKeyName, 1)) return false;
    return Config::getIntegerForKey(seasonKey(levelPattern, season), 1) >= level - Season::getBaseNumber(season);
}

// Lifetime counters only grow: a damaged negative total restarts from 0, a
// negative game count adds nothing, and the sum stops at the int maximum
// instead of wrapping.
int addToTotal(int total, int amount) {
    // The sum is formed in long long because adding two ints could overflow before the limit is
    // checked. A total of -5 plus 30 gives 30, and 100 plus -7 stays 100.
    long long sum = static_cast<long long>(total < 0 ? 0 : total) + (amount < 0 ? 0 : amount);
    return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

// Does not flush, so that setStatisticsData can update all its counters and write them out once.
void addToCounter(const char* key, int amount) {
    Config::setIntegerForKey(key, addToTotal(Config::getIntegerForKey(key, 0), amount));
}

// For bests rather than totals: an equal or lower value leaves the stored one alone, and flushing
// is again left to the caller.
void raiseCounter(const char* key, int value) {
    if (value > Config::getIntegerForKey(key, 0)) Config::setIntegerForKey(key, value);
}

} // namespace

// The two modes live under separate keys, so setting one does not change the other.
GameModes GameConfig::getGameMode() { return readMode("game_mode"); }
void GameConfig::setGameMode(GameModes mode) { setIntAndFlush("game_mode", mode); }
GameModes GameConfig::getCurrentGameMode() { return readMode("current_game_mode"); }
void GameConfig::setCurrentGameMode(GameModes mode) { setIntAndFlush("current_game_mode", mode); }
int GameConfig::getCurrentSeason() { return Config::getIntegerForKey("current_season", 1); }
void GameConfig::setCurrentSeason(int season) { setIntAndFlush("current_season", season); }
int GameConfig::getAdventureCurrentLevel() { return Config::getIntegerForKey("adventure_current_level", 1); }
void GameConfig::setAdventureCurrentLevel(int level) { setIntAndFlush("adventure_current_level", level); }

int GameConfig::getAdventureMaxSeason() { return Config::getIntegerForKey("max_adventure_season", 1); }
void GameConfig::setAdventureMaxSeason(int season) { raiseMaxSeason("max_adventure_season", season); }
int GameConfig::getAdventureSeasonMaxLevel(int season) {
    return Config::getIntegerForKey(seasonKey("max_adventure_level_%d", season), 1);
}
// Expects the overall level number, while the matching getter takes a season and returns the
// position within it; the two values are not interchangeable. The puzzle pair works the same way.
void GameConfig::setAdventureSeasonMaxLevel(int level) { raiseSeasonMaxLevel("max_adventure_level_%d", level); }
int GameConfig::getPuzzleMaxSeason() { return Config::getIntegerForKey("max_puzzle_season", 1); }
void GameConfig::setPuzzleMaxSeason(int season) { raiseMaxSeason("max_puzzle_season", season); }
int GameConfig::getPuzzleSeasonMaxLevel(int season) {
    return Config::getIntegerForKey(seasonKey("max_puzzle_level_%d", season), 1);
}
void GameConfig::setPuzzleSeasonMaxLevel(int level) { raiseSeasonMaxLevel("max_puzzle_level_%d", level); }
// The season key and level pattern must belong to the same mode, because both are checked
// together; mixing them would measure one mode's levels against the other's progress.
bool GameConfig::isUnlockAdventureLevel(int level) {
    return isUnlockLevel("max_adventure_season", "max_adventure_level_%d", level);
}
bool GameConfig::isUnlockPuzzleLevel(int level) {
    return isUnlockLevel("max_puzzle_season", "max_puzzle_level_%d", level);
}

// These texts pass through unparsed in both directions; reading and building their contents is the
// caller's job, as ArcadeAchivementManager does for the arcade table.
std::string GameConfig::getAdventureAchivement() { return Config::getStringForKey("achivement_adventure", ""); }
void GameConfig::setAdventureAchivement(const std::string& text) { setStringAndFlush("achivement_adventure", text); }
std::string GameConfig::getPuzzleAchivement() { return Config::getStringForKey("achivement_puzzle", ""); }
void GameConfig::setPuzzleAchivement(const std::string& text) { setStringAndFlush("achivement_puzzle", text); }
std::string GameConfig::getArcadeAchivement() { return Config::getStringForKey("achivement_arcade", ""); }
void GameConfig::setArcadeAchivement(const std::string& text) { setStringAndFlush("achivement_arcade", text); }
std::string GameConfig::getArcadeSession() { return Config::getStringForKey("arcade_session", ""); }
void GameConfig::setArcadeSession(const std::string& text) { setStringAndFlush("arcade_session", text); }

// The store holds ints, so the score is cast on the way in and back again here. With 32-bit ints,
// 3000000000 is stored as -1294967296 and reads back as 3000000000.
unsigned int GameConfig::getArcadeBestScore() {
    return static_cast<unsigned int>(Config::getIntegerForKey("arcade_best_score", 0));
}
int GameConfig::getArcadeBestLevel() { return Config::getIntegerForKey("arcade_best_level", 1); }
// Score and level are raised independently, so the two bests may come from different runs. The
// comparison uses the unsigned getter, which keeps scores beyond the int range in the right order.
void GameConfig::setArcadeBestScore(unsigned int score, int level) {
    if (score > getArcadeBestScore()) Config::setIntegerForKey("arcade_best_score", static_cast<int>(score));
    if (level > getArcadeBestLevel()) Config::setIntegerForKey("arcade_best_level", level);
    Config::flush();
}

int GameConfig::getBestCombCount() { return Config::getIntegerForKey("best_comb_count", 0); }
int GameConfig::getBestLinkCount() { return Config::getIntegerForKey("best_link_count", 0); }
int GameConfig::getShootBubbleCount() { return Config::getIntegerForKey("shoot_bubble_count", 0); }
int GameConfig::getClearBubbleCount() { return Config::getIntegerForKey("clear_bubble_count", 0); }
int GameConfig::getPlayGameTime() { return Config::getIntegerForKey("play_game_time", 0); }
int GameConfig::getCombCount() { return Config::getIntegerForKey("comb_count", 0); }
int GameConfig::getLinkCount() { return Config::getIntegerForKey("link_count", 0); }

// Merges one game's figures into the lifetime ones: the two best values are raised, the other five
// are added up. Each call adds again, so the same game must be passed only once. Null is ignored.
void GameConfig::setStatisticsData(StatisticsData* data) {
    if (!data) return;
    raiseCounter("best_comb_count", data->bestCombCount);
    raiseCounter("best_link_count", data->bestLinkCount);
    addToCounter("shoot_bubble_count", data->shootBubbleCount);
    addToCounter("clear_bubble_count", data->clearBubbleCount);
    addToCounter("play_game_time", data->getPlayTime());
    // Logged after the addition, so it shows the new lifetime total rather than this game's time.
    fennel2d::log("Time is %u", static_cast<unsigned int>(getPlayGameTime()));
    addToCounter("comb_count", data->combTimes);
    addToCounter("link_count", data->linkTimes);
    Config::flush();
}

int GameConfig::getPlayLevelTimes() { return Config::getIntegerForKey("play_level_times", 0); }
// This setter and those below for lives and the current arcade run overwrite without comparing, so
// a new run can put them back to lower values.
void GameConfig::setPlayLevelTimes(int times) { setIntAndFlush("play_level_times", times); }
// Two is returned until a number of lives has been stored.
int GameConfig::getPlayLive() { return Config::getIntegerForKey("play_live", 2); }
void GameConfig::setPlayLive(int lives) { setIntAndFlush("play_live", lives); }
unsigned int GameConfig::getArcadeCurrentScore() {
    return static_cast<unsigned int>(Config::getIntegerForKey("arcade_current_score", 0));
}
// Uses the same unsigned-to-int round trip as the best score.
void GameConfig::setArcadeCurrentScore(unsigned int score) {
    setIntAndFlush("arcade_current_score", static_cast<int>(score));
}
int GameConfig::getArcadeCurrentLevel() { return Config::getIntegerForKey("arcade_current_level", 1); }
void GameConfig::setArcadeCurrentLevel(int level) { setIntAndFlush("arcade_current_level", level); }
// Only whole percents survive storage: setting 57.9 reads back as 57.0.
float GameConfig::getArcadeCurrentBar() {
    return static_cast<float>(Config::getIntegerForKey("arcade_current_bar", 0));
}
void GameConfig::setArcadeCurrentBar(float percent) {
    // A percentage: clamped before the truncation so a stray value cannot
    // overflow the conversion.
    if (std::isnan(percent)) percent = 0;
    // NaN compares false with both limits, which is why it needs its own test before these two. A
    // value of 130 ends up as 100 and -4 as 0.
    if (percent < 0) percent = 0;
    if (percent > 100) percent = 100;
    setIntAndFlush("arcade_current_bar", static_cast<int>(percent));
}
int GameConfig::getArcadeCurrentLevelScore() { return Config::getIntegerForKey("arcade_current_level_score", 0); }
void GameConfig::setArcadeCurrentLevelScore(int score) { setIntAndFlush("arcade_current_level_score", score); }

// Each of the four flags reads false until set and has its own key, so they can be set and reset
// separately.
bool GameConfig::getFirstAddHP() { return Config::getBoolForKey("first_add_hp", false); }
void GameConfig::setFirstAddHP(bool given) { setBoolAndFlush("first_add_hp", given); }
bool GameConfig::getSecondAddHP() { return Config::getBoolForKey("second_add_hp", false); }
void GameConfig::setSecondAddHP(bool given) { setBoolAndFlush("second_add_hp", given); }
bool GameConfig::getThirdAddHP() { return Config::getBoolForKey("third_add_hp", false); }
void GameConfig::setThirdAddHP(bool given) { setBoolAndFlush("third_add_hp", given); }
bool GameConfig::getFourthAddHP() { return Config::getBoolForKey("fourth_add_hp", false); }
void GameConfig::setFourthAddHP(bool given) { setBoolAndFlush("fourth_add_hp", given); }

// The default of -1 lets a caller tell that no version was stored, even if 0 is a stored value.
int GameConfig::getPlatformVersion() { return Config::getIntegerForKey("platformversion", -1); }
void GameConfig::setPlatformVersion(int version) { setIntAndFlush("platformversion", version); }
