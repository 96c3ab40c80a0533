#pragma once
// A thin typed layer over the engine's settings store, plus the few named
// settings (switches and the puzzle level to play). The pass-through setters
// do not flush; every named setter does.
#include <string>

class Config {
public:
    static void setIntegerForKey(const std::string& key, int value);
    static void setBoolForKey(const std::string& key, bool value);
    static void setStringForKey(const std::string& key, const std::string& value);
    static int getIntegerForKey(const std::string& key, int defaultValue);
    static bool getBoolForKey(const std::string& key, bool defaultValue);
    static std::string getStringForKey(const std::string& key, const std::string& defaultValue);
    static void flush();

    static void setCurrentLevel(int level);
    static int getCurrentLevel();
    static void setMusic(bool on);
    static bool isMusicOn();
    static void setSound(bool on);
    static bool isSoundOn();
    static void toggleSound();
};
