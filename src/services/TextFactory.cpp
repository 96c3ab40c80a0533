/*
 * Loads the text table on the first sharedInstance call and answers lookups from memory
 * afterwards. Every lookup ends in a non-null string, so callers can hand the result straight to a
 * label or a format.
 */
#include "services/TextFactory.h"

#include "base/Log.h"
#include "platform/Plist.h"

namespace {
TextFactory* s_sharedTextFactory = nullptr;
const char* const UNDEFINED_TEXT = "Undefined";
} // namespace

TextFactory* TextFactory::sharedInstance() {
    if (!s_sharedTextFactory) {
        s_sharedTextFactory = new TextFactory();
        s_sharedTextFactory->init();
    }
    return s_sharedTextFactory;
}

bool TextFactory::init() {
    fennel2d::log("[TextFactory] Read file");
    // Only texts count: a number or a nested entry in a damaged table is as absent.
    for (const auto& entry : fennel2d::getValueMapFromFile("fonts/text_en.plist")) {
        // Checking the type before asString keeps a damaged entry out of the map, so its key later
        // reads as "Undefined".
        if (entry.second.getType() == fennel2d::Value::Type::STRING) m_texts[entry.first] = entry.second.asString();
    }
    fennel2d::log("[TextFactory] %s", get("test"));
    return true;
}

const char* TextFactory::get(const std::string& key) const {
    auto found = m_texts.find(key);
    // The pointer belongs to the string inside the map, so the caller must not free it.
    return found == m_texts.end() ? UNDEFINED_TEXT : found->second.c_str();
}

// The null test must come first, because building a std::string from a null pointer is undefined.
const char* TextFactory::get(const char* key) const { return key ? get(std::string(key)) : UNDEFINED_TEXT; }
