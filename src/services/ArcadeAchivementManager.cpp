/*
 * Keeps a fixed-length, descending score table in memory and mirrors it as JSON text in the
 * settings store. The first call to the shared accessor builds the one instance and loads the
 * stored text. Each later save inserts into the sorted table, trims it and writes the whole table
 * back. The table holds a reference on each record in it, so adding an entry retains it and
 * dropping one releases it.
 */
#include "services/ArcadeAchivementManager.h"

#include <algorithm>

#include "base/Log.h"
#include "services/GameConfig.h"
#include "services/RecordsJson.h"

namespace {
ArcadeAchivementManager* s_sharedArcadeAchivementManager = nullptr;
}

ArcadeAchivementManager* ArcadeAchivementManager::sharedArcadeAchivementManager() {
    // init() runs once, right after construction, so callers get a table that is already filled
    // and sorted.
    if (!s_sharedArcadeAchivementManager) {
        s_sharedArcadeAchivementManager = new ArcadeAchivementManager();
        s_sharedArcadeAchivementManager->init();
    }
    return s_sharedArcadeAchivementManager;
}

void ArcadeAchivementManager::purgeArcadeAchivementManager() {
    if (!s_sharedArcadeAchivementManager) return;
    ArcadeAchivementManager* manager = s_sharedArcadeAchivementManager;
    // The pointer is cleared before the release, so the next accessor call builds a new manager
    // and reloads the table from the settings.
    s_sharedArcadeAchivementManager = nullptr;
    manager->release();
}

ArcadeAchivementManager::~ArcadeAchivementManager() {
    for (ArcadeRecord* record : m_records) record->release();
}

// Takes the table's own reference, which the destructor or a later trim gives back.
void ArcadeAchivementManager::append(ArcadeRecord* record) {
    record->retain();
    m_records.push_back(record);
}

bool ArcadeAchivementManager::init() {
    std::string text = GameConfig::getArcadeAchivement();
    Json::Value root;
    if (!text.empty() && records_json::parse(text, root) && root.isArray()) {
        for (const Json::Value& item : root) {
            if (!item.isObject()) continue;
            auto* record = ArcadeRecord::make(records_json::readInt(item, "level"), 0);
            record->score = records_json::readUInt(item, "score");
            append(record);
        }
    }
    // The screens read the first three places and insertion relies on the
    // order, so a damaged table is put back in order, cut to 20 and filled up
    // with the fresh-install entries.
    std::stable_sort(m_records.begin(), m_records.end(),
                     [](const ArcadeRecord* a, const ArcadeRecord* b) { return a->score > b->score; });
    while (m_records.size() > static_cast<size_t>(RECORD_COUNT)) {
        m_records.back()->release();
        m_records.pop_back();
    }
    while (m_records.size() < static_cast<size_t>(RECORD_COUNT)) append(ArcadeRecord::make(1, 0));
    return true;
}

// A null record is ignored and nothing is written. A score below every entry of a full table
// leaves the table as it was, though the text is still written again.
void ArcadeAchivementManager::save(ArcadeRecord* record) {
    if (!record) return;
    if (m_records.empty()) {
        append(record);
    } else {
        // The first entry that is not higher marks the place, so a tie puts the newer run ahead:
        // 300 saved into 500, 300, 200 lands at index 1, before the old 300.
        auto place = std::find_if(m_records.begin(), m_records.end(),
                                  [record](const ArcadeRecord* entry) { return entry->score <= record->score; });
        if (place != m_records.end()) {
            record->retain();
            m_records.insert(place, record);
        }
    }
    // One insertion adds at most one entry, so dropping the one at index 20 restores the limit.
    // The release must come before the erase, while the pointer is still in the table.
    if (m_records.size() > static_cast<size_t>(RECORD_COUNT)) {
        m_records[RECORD_COUNT]->release();
        m_records.erase(m_records.begin() + RECORD_COUNT);
    }

    Json::Value root(Json::arrayValue);
    for (const ArcadeRecord* entry : m_records) {
        Json::Value item(Json::objectValue);
        item["level"] = entry->level;
        item["score"] = entry->score;
        root.append(item);
    }
    std::string text = records_json::write(root);
    fennel2d::log("arcade achivement:%s", text.c_str());
    GameConfig::setArcadeAchivement(text);
}
