/*
 * Forwards typed reads and writes to the engine's settings store, converting std::string keys to C
 * strings on the way. The named settings are built on those forwarders and share private key
 * constants, so a setter and its getter cannot drift apart. A caller that uses the plain setters
 * can group several writes and end with one flush().
 */
#include "services/Config.h"

#include "platform/UserDefault.h"

using fennel2d::UserDefault;

namespace {
const char* const KEY_CURRENT_LEVEL = "current_level_id";
const char* const KEY_MUSIC = "music_switch";
const char* const KEY_SOUND = "sound_switch";
} // namespace

void Config::setIntegerForKey(const std::string& key, int value) {
    UserDefault::getInstance()->setIntegerForKey(key.c_str(), value);
}

void Config::setBoolForKey(const std::string& key, bool value) {
    UserDefault::getInstance()->setBoolForKey(key.c_str(), value);
}

void Config::setStringForKey(const std::string& key, const std::string& value) {
    UserDefault::getInstance()->setStringForKey(key.c_str(), value);
}

int Config::getIntegerForKey(const std::string& key, int defaultValue) {
    return UserDefault::getInstance()->getIntegerForKey(key.c_str(), defaultValue);
}

bool Config::getBoolForKey(const std::string& key, bool defaultValue) {
    return UserDefault::getInstance()->getBoolForKey(key.c_str(), defaultValue);
}

std::string Config::getStringForKey(const std::string& key, const std::string& defaultValue) {
    return UserDefault::getInstance()->getStringForKey(key.c_str(), defaultValue);
}

void Config::flush() { UserDefault::getInstance()->flush(); }

void Config::setCurrentLevel(int level) {
    setIntegerForKey(KEY_CURRENT_LEVEL, level);
    flush();
}

// Level 1 is the answer until a level has been stored.
int Config::getCurrentLevel() { return getIntegerForKey(KEY_CURRENT_LEVEL, 1); }

void Config::setMusic(bool on) {
    setBoolForKey(KEY_MUSIC, on);
    flush();
}

// Music counts as on until the player has stored a choice; sound follows the same rule.
bool Config::isMusicOn() { return getBoolForKey(KEY_MUSIC, true); }

void Config::setSound(bool on) {
    setBoolForKey(KEY_SOUND, on);
    flush();
}

bool Config::isSoundOn() { return getBoolForKey(KEY_SOUND, true); }

// The default here must match the one in isSoundOn: with nothing stored, sound reads as on, so the
// first toggle writes false and really turns it off.
void Config::toggleSound() {
    setBoolForKey(KEY_SOUND, !getBoolForKey(KEY_SOUND, true));
    flush();
}
