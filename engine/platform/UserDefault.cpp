/*
 * Holds settings as text in a sorted map, fills it from an XML file when the instance is created
 * and writes the whole map back on flush. Typed setters turn their value into text and end in
 * setStringForKey, which marks the store dirty; typed getters look up the text and convert it,
 * falling back to the caller's default. Loading is all or nothing: one bad entry sets the whole
 * file aside and leaves the map empty. Changes live only in memory until a flush succeeds.
 */
#include "platform/UserDefault.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <tinyxml2.h>

#include "base/Clock.h"
#include "base/DataCodec.h"
#include "base/Log.h"
#include "platform/FileUtils.h"

namespace fennel2d {

namespace {
// Created by the first getInstance, which also reads the file. Destroying it does not flush, so
// unsaved changes are dropped.
UserDefault* s_instance = nullptr;

const char* kFileName = "UserDefault.xml";
const char* kRoot = "userDefault";
const char* kEntry = "entry";

// Text that survives an XML attribute unchanged: printable ASCII and whole
// UTF-8 sequences. Anything else (control bytes, CR, stray high bytes) is
// stored as base64 so it reads back byte for byte.
bool isPlainText(const std::string& s) {
    // Unsigned, so that bytes from 0x80 up compare as large values and not as negative ones.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
    const unsigned char* end = p + s.size();
    while (p < end) {
        unsigned char c = *p;
        if (c >= 0x20 && c < 0x7F) {
            ++p;
            continue;
        }
        int extra;
        unsigned cp;
        // 0xC0 and 0xC1 could only begin overlong pairs, and bytes above 0xF4 would lead past
        // U+10FFFF, so none of them starts a sequence here.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The bytes left must outnumber extra: a lone 0xC3 at the end leaves 1 with extra at 1,
        // and fails before p[1] is read.
        if (end - p <= extra) return false;
        for (int k = 1; k <= extra; ++k) {
            if ((p[k] & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: 0xC3 0xA9 starts as 0x03 and becomes 0xE9.
            cp = cp << 6 | (p[k] & 0x3F);
        }
        // Overlong forms, surrogates, beyond U+10FFFF and non-characters are not plain.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF)
            return false;
        p += extra + 1;
    }
    return true;
}

// Appends `s` escaped for a quoted attribute, copying clean runs whole (the
// flush of a large store spends its time here).
void appendEscaped(std::string& out, const std::string& s) {
    const char* p = s.data();
    const char* end = p + s.size();
    // run marks the first byte not yet copied. For "a&b" the loop copies a and the entity and
    // moves run to b, which the final append adds.
    const char* run = p;
    for (; p < end; ++p) {
        const char* entity;
        switch (*p) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '"': entity = "&quot;"; break;
        // This continues the for loop, not the switch, so an ordinary byte just lengthens the
        // current run.
        default: continue;
        }
        out.append(run, p);
        out += entity;
        run = p + 1;
    }
    out.append(run, end);
}

// Plain text goes under the given name, other bytes under the name with 64 added, so key becomes
// key64 and readAttribute can tell them apart. Base64 uses no character that needs escaping.
void appendAttribute(std::string& out, const char* name, const std::string& value) {
    out += ' ';
    out += name;
    if (isPlainText(value)) {
        out += "=\"";
        appendEscaped(out, value);
    } else {
        out += "64=\"";
        out += encodeBase64(reinterpret_cast<const uint8_t*>(value.data()), value.size());
    }
    out += '"';
}

// Reads attribute `name` or its base64 form `name64`.
bool readAttribute(const tinyxml2::XMLElement* e, const char* name, std::string& out) {
    if (const char* plain = e->Attribute(name)) {
        out = plain;
        return true;
    }
    std::string b64Name = std::string(name) + "64";
    if (const char* encoded = e->Attribute(b64Name.c_str())) {
        std::vector<uint8_t> bytes;
        // Broken base64 counts as a missing attribute, which makes load reject the file.
        if (!decodeBase64(encoded, bytes)) return false;
        out.assign(bytes.begin(), bytes.end());
        return true;
    }
    return false;
}

// The whole text has to be a number that fits a long long, with no blanks or trailing characters.
// from_chars refuses a leading plus, so "+7" skips it, while "+-7" keeps it and fails.
bool parseWhole(const std::string& s, long long& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = b + s.size();
    if (s.size() > 1 && *b == '+' && b[1] != '-') ++b;
    auto res = std::from_chars(b, e, out);
    return res.ec == std::errc() && res.ptr == e;
}

template <class T>
std::string numberText(T v) {
    // Without a precision, to_chars gives the shortest text that reads back as the same value:
    // 0.1f is stored as 0.1 and 3.0 as 3. An int, float or double in this form fits in 64 bytes,
    // so the error code is not checked.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// lstat looks at the link itself, so a symbolic link whose target is gone still counts as
// existing.
bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Keeps the trailing slash; a bare file name has the current directory as its parent.
std::string parentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}
} // namespace

UserDefault* UserDefault::getInstance() {
    if (!s_instance) s_instance = new UserDefault();
    return s_instance;
}

bool UserDefault::hasInstance() { return s_instance != nullptr; }

void UserDefault::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

UserDefault::UserDefault() {
    // Joined without a separator, so the writable path has to end in one. It is read once, here:
    // another folder takes effect only after destroyInstance.
    _path = FileUtils::getInstance()->getWritablePath() + kFileName;
    load();
}

void UserDefault::load() {
    _values.clear();
    _dirty = false;
    // A flush cut off before its rename leaves its temporary file; the store
    // itself is still the previous whole one.
    const std::string unfinished = _path + ".tmp";
    if (exists(unfinished) && ::unlink(unfinished.c_str()) == 0)
        logWarning("[UserDefault] removed the unfinished write %s", unfinished.c_str());
    // Returning here keeps a missing file from being reported as a damaged one.
    if (!exists(_path)) return; // a fresh install
    std::string reason;
    std::string text = FileUtils::getInstance()->getStringFromFile(_path, FileUtils::MAX_SETTINGS_BYTES);
    // Filled locally and swapped in at the end, so entries read before a bad one never reach
    // _values.
    std::map<std::string, std::string> values;
    tinyxml2::XMLDocument doc;
    if (text.empty()) {
        reason = "empty or unreadable";
    } else if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        reason = doc.ErrorStr() ? doc.ErrorStr() : "not XML";
    } else {
        const tinyxml2::XMLElement* root = doc.RootElement();
        if (!root || std::strcmp(root->Name(), kRoot) != 0) {
            reason = "no <userDefault> root";
        } else {
            for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
                std::string key, value;
                if (std::strcmp(e->Name(), kEntry) != 0 || !readAttribute(e, "key", key) ||
                    !readAttribute(e, "value", value)) {
                    reason = "bad entry on line " + std::to_string(e->GetLineNum());
                    break;
                }
                // A repeated key keeps its last value.
                values[key] = value;
            }
        }
    }
    if (reason.empty()) {
        _values.swap(values);
        return;
    }
    // Keep the damaged file for inspection and start from defaults.
    std::string aside = _path + ".damaged-" + std::to_string(static_cast<long long>(wallTime()));
    // rename replaces an existing target, so when the name is taken, as by another damaged file in
    // the same second, -1, -2 and so on are tried, up to 999.
    for (int n = 1; exists(aside) && n < 1000; ++n)
        aside = _path + ".damaged-" + std::to_string(static_cast<long long>(wallTime())) + "-" + std::to_string(n);
    // Once the file has moved, flush finds none at _path and writes even an unchanged store.
    if (std::rename(_path.c_str(), aside.c_str()) == 0) {
        logWarning("[UserDefault] damaged settings file %s (%s): kept as %s, starting empty", _path.c_str(),
            reason.c_str(), aside.c_str());
    } else {
        logWarning("[UserDefault] damaged settings file %s (%s): cannot move it aside (%s), starting empty",
            _path.c_str(), reason.c_str(), std::strerror(errno));
    }
}

namespace {
// Null is caught here because building a std::string from it is undefined. The result points into
// the map, so it must be used before the entry is changed or erased.
const std::string* find(const std::map<std::string, std::string>& values, const char* key) {
    if (!key) return nullptr;
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}
} // namespace

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    const std::string* v = find(_values, key);
    if (!v) return defaultValue;
    if (*v == "true") return true;
    if (*v == "false") return false;
    // 2 reads as true and 0 as false; 2.5 is not whole and gives the default.
    long long n;
    return parseWhole(*v, n) ? n != 0 : defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    const std::string* v = find(_values, key);
    if (!v) return defaultValue;
    if (*v == "true") return 1;
    if (*v == "false") return 0;
    // A double of 3.0 was stored as "3" and so reads as an integer, while 2.5 gives the default.
    long long n;
    if (!parseWhole(*v, n)) return defaultValue;
    // Unsigned values are kept as their 32 bits: accept either reading.
    if (n < INT_MIN || n > static_cast<long long>(UINT_MAX)) return defaultValue;
    // 4294967295 masks to 0xFFFFFFFF and becomes -1; -5 masks to 4294967291 and comes back as -5.
    return static_cast<int>(static_cast<unsigned int>(n & 0xFFFFFFFFLL));
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    const std::string* v = find(_values, key);
    if (!v || v->empty()) return defaultValue;
    char* end = nullptr;
    // end must have moved and reached the terminator: "1.5x" stops at the x and "true" does not
    // move it at all, so both give the default.
    float f = std::strtof(v->c_str(), &end);
    return (end && *end == '\0' && end != v->c_str()) ? f : defaultValue;
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    const std::string* v = find(_values, key);
    if (!v || v->empty()) return defaultValue;
    char* end = nullptr;
    double d = std::strtod(v->c_str(), &end);
    return (end && *end == '\0' && end != v->c_str()) ? d : defaultValue;
}

// A stored empty string is returned as it is; the default is used only when the key is absent or
// null.
std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    const std::string* v = find(_values, key);
    return v ? *v : defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value) { setStringForKey(key, value ? "true" : "false"); }

void UserDefault::setIntegerForKey(const char* key, int value) { setStringForKey(key, numberText(value)); }

void UserDefault::setFloatForKey(const char* key, float value) { setStringForKey(key, numberText(value)); }

void UserDefault::setDoubleForKey(const char* key, double value) { setStringForKey(key, numberText(value)); }

void UserDefault::setStringForKey(const char* key, const std::string& value) {
    if (!key) {
        logWarning("[UserDefault] ignored a value without a key");
        return;
    }
    // Storing an equal value still marks the store dirty, so the next flush writes the file again.
    _values[key] = value;
    _dirty = true;
}

void UserDefault::deleteValueForKey(const char* key) {
    // erase returns how many entries it removed, so deleting an absent key causes no write.
    if (key && _values.erase(key)) _dirty = true;
}

bool UserDefault::hasKey(const char* key) const { return key && _values.count(key) != 0; }

// Rewrites the whole file from the map. A clean store is still written when the file is missing,
// so the first flush creates it even without entries.
bool UserDefault::flush() {
    // Nothing changed since the last write: the file already says it all.
    if (!_dirty && exists(_path)) return true;
    std::string xml;
    // Only an estimate to save reallocations; longer contents make the string grow as usual.
    xml.reserve(64 + _values.size() * 48);
    xml += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<userDefault>\n";
    // The map iterates in key order, so equal contents give equal text.
    for (const auto& kv : _values) {
        xml += "  <entry";
        appendAttribute(xml, "key", kv.first);
        appendAttribute(xml, "value", kv.second);
        xml += "/>\n";
    }
    xml += "</userDefault>\n";
    FileUtils* fu = FileUtils::getInstance();
    std::string dir = parentOf(_path);
    // Needed when the writable folder does not exist yet. The result is not tested, as the write
    // below reports the failure.
    if (!fu->isDirectoryExist(dir)) fu->createDirectory(dir);
    if (!fu->writeStringToFile(xml, _path)) {
        if (!fu->isWriteFailureQuiet(_path))
            logWarning("[UserDefault] flush failed: settings not saved to %s", _path.c_str());
        // _dirty is left as it was, so unsaved changes are tried again on the next flush.
        return false;
    }
    _dirty = false;
    return true;
}

} // namespace fennel2d
