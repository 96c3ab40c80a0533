#pragma once
// The settings store: typed values under string keys, one XML file in the
// writable folder ("UserDefault.xml"), written atomically on flush. A damaged
// file is renamed aside with a log line and the store starts empty. Unsigned
// values round-trip through the integer's 32 bits.
//
// Values are kept as text; a getter that meets text of another type converts
// where that is plain and otherwise returns the default (it never throws):
// integers read integer text (and up to 4294967295 as its 32 bits), "true" /
// "false" as 1 / 0; bools read "true" / "false" and integer text (non-zero is
// true); floats and doubles read any number text; strings read the text of any
// value. A null key is never stored and never found.
// In the file, keys and values that are not plain printable text (control
// bytes, CR, broken UTF-8) are kept as base64, so any bytes read back whole.
#include <map>
#include <string>

namespace fennel2d {

class UserDefault {
public:
    static UserDefault* getInstance();
    // Forgets the in-memory store (tests switch writable folders).
    static void destroyInstance();
    // Whether the store has been opened (the host flushes it on the way out).
    static bool hasInstance();

    bool getBoolForKey(const char* key, bool defaultValue = false);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    float getFloatForKey(const char* key, float defaultValue = 0.f);
    double getDoubleForKey(const char* key, double defaultValue = 0.0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);
    void deleteValueForKey(const char* key);
    bool hasKey(const char* key) const;

    // Writes the store; false (logged) when the file cannot be written. A
    // store unchanged since its last write is not written again.
    bool flush();
    const std::string& getFilePath() const { return _path; }
    size_t size() const { return _values.size(); }

private:
    UserDefault();
    void load();

    std::string _path;
    std::map<std::string, std::string> _values;
    bool _dirty = false;
};

} // namespace fennel2d
