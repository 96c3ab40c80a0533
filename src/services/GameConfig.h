#pragma once
// Progress, statistics, switches, record texts and the arcade run keys of the
// marble game, one getter and one setter per key. Every setter flushes, except
// the raise-only season setters when they store nothing.
#include <string>

#include "services/GameModes.h"

class StatisticsData;

class GameConfig {
public:
    static GameModes getGameMode();
    static void setGameMode(GameModes mode);
    static GameModes getCurrentGameMode();
    static void setCurrentGameMode(GameModes mode);
    static int getCurrentSeason();
    static void setCurrentSeason(int season);
    static int getAdventureCurrentLevel();
    static void setAdventureCurrentLevel(int level);

    static int getAdventureMaxSeason();
    static void setAdventureMaxSeason(int season);
    static int getAdventureSeasonMaxLevel(int season);
    // level is a global number; raises the relative maximum of its season.
    static void setAdventureSeasonMaxLevel(int level);
    static int getPuzzleMaxSeason();
    static void setPuzzleMaxSeason(int season);
    static int getPuzzleSeasonMaxLevel(int season);
    static void setPuzzleSeasonMaxLevel(int level);
    static bool isUnlockAdventureLevel(int level);
    static bool isUnlockPuzzleLevel(int level);

    static std::string getAdventureAchivement();
    static void setAdventureAchivement(const std::string& text);
    static std::string getPuzzleAchivement();
    static void setPuzzleAchivement(const std::string& text);
    static std::string getArcadeAchivement();
    static void setArcadeAchivement(const std::string& text);
    static std::string getArcadeSession();
    static void setArcadeSession(const std::string& text);

    static unsigned int getArcadeBestScore();
    static int getArcadeBestLevel();
    // Raises the best score and the best level independently; flushes once.
    static void setArcadeBestScore(unsigned int score, int level);

    static int getBestCombCount();
    static int getBestLinkCount();
    static int getShootBubbleCount();
    static int getClearBubbleCount();
    static int getPlayGameTime();
    static int getCombCount();
    static int getLinkCount();
    // Merges one game into the lifetime counters; flushes once.
    static void setStatisticsData(StatisticsData* data);

    static int getPlayLevelTimes();
    static void setPlayLevelTimes(int times);
    static int getPlayLive();
    static void setPlayLive(int lives);
    static unsigned int getArcadeCurrentScore();
    static void setArcadeCurrentScore(unsigned int score);
    static int getArcadeCurrentLevel();
    static void setArcadeCurrentLevel(int level);
    static float getArcadeCurrentBar();
    static void setArcadeCurrentBar(float percent);
    static int getArcadeCurrentLevelScore();
    static void setArcadeCurrentLevelScore(int score);

    static bool getFirstAddHP();
    static void setFirstAddHP(bool given);
    static bool getSecondAddHP();
    static void setSecondAddHP(bool given);
    static bool getThirdAddHP();
    static void setThirdAddHP(bool given);
    static bool getFourthAddHP();
    static void setFourthAddHP(bool given);

    static int getPlatformVersion();
    static void setPlatformVersion(int version);
};
