#pragma once
// The words shown on the dialogs and the statistics screen, by key, from the
// text table shipped with the assets. Read once per process.
#include <map>
#include <string>

#include "base/Ref.h"

class TextFactory : public fennel2d::Ref {
public:
    static TextFactory* sharedInstance();

    ~TextFactory() override = default;
    virtual bool init();

    // The text of the key, or "Undefined"; valid while the table lives.
    const char* get(const std::string& key) const;
    // A null key is a missing key.
    const char* get(const char* key) const;

private:
    TextFactory() = default;
    std::map<std::string, std::string> m_texts;
};
