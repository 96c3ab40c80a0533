/*
 * Turns a locale string into one of the supported languages and answers which language is current.
 * A language set by hand wins until it is cleared; otherwise the LANG environment variable is read
 * again on each call, so nothing is cached.
 */
#include <cctype>
#include <cstdlib>
#include <optional>

#include "base/GLView.h"

namespace fennel2d {

namespace {
std::optional<LanguageType>& override_() {
    static std::optional<LanguageType> lang;
    return lang;
}
} // namespace

LanguageType languageFromLocale(const std::string& locale) {
    // "zh_CN.UTF-8", "en-GB", "pt_BR@euro": the language is the part before
    // the first separator.
    std::string lang;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        // The cast keeps bytes above 127 from reaching tolower as negative values, which is
        // undefined. Lower case lets "C.UTF-8" match as c.
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // No locale, or the C/POSIX one, is the English default.
    if (lang.empty() || lang == "c" || lang == "posix" || lang == "en") return LanguageType::ENGLISH;
    static const struct {
        const char* code;
        LanguageType type;
    } table[] = {
        {"zh", LanguageType::CHINESE},   {"fr", LanguageType::FRENCH},    {"it", LanguageType::ITALIAN},
        {"de", LanguageType::GERMAN},    {"es", LanguageType::SPANISH},   {"nl", LanguageType::DUTCH},
        {"ru", LanguageType::RUSSIAN},   {"ko", LanguageType::KOREAN},    {"ja", LanguageType::JAPANESE},
        {"hu", LanguageType::HUNGARIAN}, {"pt", LanguageType::PORTUGUESE}, {"ar", LanguageType::ARABIC},
        {"nb", LanguageType::NORWEGIAN}, {"nn", LanguageType::NORWEGIAN}, {"no", LanguageType::NORWEGIAN},
        {"pl", LanguageType::POLISH},
    };
    for (const auto& row : table)
        if (lang == row.code) return row.type;
    // A language outside the table, such as sv from "sv_SE", is reported as OTHER rather than
    // English.
    return LanguageType::OTHER;
}

LanguageType getCurrentLanguage() {
    if (override_()) return *override_();
    const char* lang = std::getenv("LANG");
    // An unset LANG becomes an empty locale, hence English.
    return languageFromLocale(lang ? lang : "");
}

void setCurrentLanguage(LanguageType language) { override_() = language; }

void clearCurrentLanguage() { override_().reset(); }

} // namespace fennel2d
