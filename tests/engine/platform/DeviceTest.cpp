/*
 * Checks how a locale string is mapped to a language, and that a language set by hand wins over
 * LANG until it is cleared.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "base/GLView.h"

using fennel2d::LanguageType;

namespace {

// Case, territory, encoding and modifier do not matter, but the language part must match whole:
// "eng" and "zhx" are OTHER. An empty locale, "C" and "POSIX" count as English.
TEST(Device, LanguageFromTheLocale) {
    struct Case {
        const char* locale;
        LanguageType expected;
    } cases[] = {
        {"", LanguageType::ENGLISH},          {"C", LanguageType::ENGLISH},
        {"POSIX", LanguageType::ENGLISH},     {"en_US.UTF-8", LanguageType::ENGLISH},
        {"en", LanguageType::ENGLISH},        {"zh_CN.UTF-8", LanguageType::CHINESE},
        {"zh_TW", LanguageType::CHINESE},     {"ZH-hk", LanguageType::CHINESE},
        {"de_DE@euro", LanguageType::GERMAN}, {"pt_BR", LanguageType::PORTUGUESE},
        {"nb_NO", LanguageType::NORWEGIAN},   {"ja_JP.eucJP", LanguageType::JAPANESE},
        {"fi_FI", LanguageType::OTHER},       {"eng", LanguageType::OTHER},
        {"zhx", LanguageType::OTHER},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fennel2d::languageFromLocale(c.locale), c.expected) << c.locale;
    // Pins the numbers themselves, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(LanguageType::ENGLISH), 0);
    EXPECT_EQ(static_cast<int>(LanguageType::CHINESE), 1);
}

TEST(Device, CurrentLanguageReadsLangUntilSet) {
    // LANG and the override are the process's: both are put back at the end.
    const char* was = std::getenv("LANG");
    // Copied because setenv may invalidate the pointer getenv returned; afterwards `was` only
    // tells whether LANG was set.
    const std::string saved = was ? was : "";
    fennel2d::clearCurrentLanguage();
    setenv("LANG", "zh_CN.UTF-8", 1);
    EXPECT_EQ(fennel2d::getCurrentLanguage(), LanguageType::CHINESE);
    unsetenv("LANG");
    // The change shows at once, so LANG is read anew on each call.
    EXPECT_EQ(fennel2d::getCurrentLanguage(), LanguageType::ENGLISH);
    fennel2d::setCurrentLanguage(LanguageType::FRENCH);
    setenv("LANG", "zh_CN.UTF-8", 1);
    EXPECT_EQ(fennel2d::getCurrentLanguage(), LanguageType::FRENCH);
    fennel2d::clearCurrentLanguage();
    EXPECT_EQ(fennel2d::getCurrentLanguage(), LanguageType::CHINESE);
    if (was)
        setenv("LANG", saved.c_str(), 1);
    else
        unsetenv("LANG");
}

} // namespace
