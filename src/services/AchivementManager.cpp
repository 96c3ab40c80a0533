/*
 * Holds one map of level records for puzzle mode and one for adventure mode, both filled from JSON
 * text in GameConfig when the shared manager is first asked for. The getters answer from memory
 * alone, through recordsOf, which picks the map for a mode. Saving changes the map first and then
 * writes that mode's whole map back as text. The maps own one reference to each record they hold,
 * which every path that drops a record must give back.
 */
#include "services/AchivementManager.h"

#include "services/GameConfig.h"
#include "services/RecordsJson.h"
#include "services/Season.h"

namespace {
AchivementManager* s_sharedAchivementManager = nullptr;
}

AchivementManager* AchivementManager::sharedAchivementManager() {
    if (!s_sharedAchivementManager) {
        s_sharedAchivementManager = new AchivementManager();
        s_sharedAchivementManager->init();
    }
    return s_sharedAchivementManager;
}

void AchivementManager::purgeAchivementManager() {
    if (!s_sharedAchivementManager) return;
    AchivementManager* manager = s_sharedAchivementManager;
    // The shared pointer is cleared before the release, so the next request builds a new manager
    // and loads the stored text again.
    s_sharedAchivementManager = nullptr;
    manager->release();
}

AchivementManager::~AchivementManager() {
    clearRecords(m_puzzleRecords);
    clearRecords(m_adventureRecords);
}

bool AchivementManager::init() {
    initRecord(m_puzzleRecords, GameConfig::getPuzzleAchivement());
    initRecord(m_adventureRecords, GameConfig::getAdventureAchivement());
    return true;
}

// Gives back the map's reference to each record before the pointers are dropped.
void AchivementManager::clearRecords(RecordMap& records) {
    for (auto& entry : records) entry.second->release();
    records.clear();
}

// Text that is empty, does not parse or is not an array leaves the map as it was. Items that are
// not objects are skipped one by one, so a bad entry does not cost the others.
void AchivementManager::initRecord(RecordMap& records, const std::string& text) {
    if (text.empty()) return;
    Json::Value root;
    if (!records_json::parse(text, root) || !root.isArray()) return;
    for (const Json::Value& item : root) {
        if (!item.isObject()) continue;
        int stars = records_json::readInt(item, "stars");
        // Stars are 0 to 3; a damaged count must not unlock seasons.
        if (stars < 0) stars = 0;
        if (stars > 3) stars = 3;
        auto* record = Record::make(stars, 0);
        record->score = records_json::readUInt(item, "score");
        int id = records_json::readInt(item, "id");
        // This is the map's own reference, released on replacement below or in clearRecords.
        record->retain();
        auto found = records.find(id);
        // When an id appears twice the later item wins, even with a lower result; the earlier
        // record is released before its pointer is overwritten.
        if (found != records.end()) {
            found->second->release();
            found->second = record;
        } else {
            records[id] = record;
        }
    }
}

// Other modes have no map and give null, which the getters turn into 0 and save into no action.
const AchivementManager::RecordMap* AchivementManager::recordsOf(GameModes mode) const {
    if (mode == MODE_PUZZLE) return &m_puzzleRecords;
    if (mode == MODE_ADVENTURE) return &m_adventureRecords;
    return nullptr;
}

int AchivementManager::getStar(GameModes mode, int level) const {
    const RecordMap* records = recordsOf(mode);
    if (!records) return 0;
    auto found = records->find(level);
    return found == records->end() ? 0 : found->second->stars;
}

unsigned int AchivementManager::getScore(GameModes mode, int level) const {
    const RecordMap* records = recordsOf(mode);
    if (!records) return 0;
    auto found = records->find(level);
    return found == records->end() ? 0u : found->second->score;
}

int AchivementManager::getSeasonStar(GameModes mode, int season) const {
    const RecordMap* records = recordsOf(mode);
    if (!records) return 0;
    // A season covers the levels from its base number + 1 up to base + LEVELS_PER_SEASON, both
    // included. The sums are done in 64 bits so that a large base cannot overflow an int.
    long long first = static_cast<long long>(Season::getBaseNumber(season)) + 1;
    long long last = first + Season::LEVELS_PER_SEASON - 1;
    int sum = 0;
    for (const auto& entry : *records) {
        if (entry.first >= first && entry.first <= last) sum += entry.second->stars;
    }
    return sum;
}

int AchivementManager::getAllStar(GameModes mode) const {
    const RecordMap* records = recordsOf(mode);
    if (!records) return 0;
    int sum = 0;
    for (const auto& entry : *records) sum += entry.second->stars;
    return sum;
}

unsigned int AchivementManager::getAllScore(GameModes mode) const {
    const RecordMap* records = recordsOf(mode);
    if (!records) return 0;
    unsigned int sum = 0;
    for (const auto& entry : *records) sum += entry.second->score;
    return sum;
}

void AchivementManager::save(GameModes mode, int level, Record* record) {
    // recordsOf is const because the getters share it. The cast is valid here, as save itself is
    // not const and the maps are plain members.
    RecordMap* records = const_cast<RecordMap*>(recordsOf(mode));
    if (!records || !record) return;
    auto found = records->find(level);
    if (found != records->end()) {
        // Each mode has its own rule for merging a result into the stored record. The store is
        // written only when that rule reports a rise.
        bool raised = mode == MODE_PUZZLE ? found->second->update(record)
                                          : found->second->updateAdventureRecord(record);
        if (raised) rewrite(mode);
        return;
    }
    // For a level's first result the map keeps the caller's object itself, not a copy, so later
    // changes to it would show here too.
    record->retain();
    (*records)[level] = record;
    rewrite(mode);
}

// Writes the whole map of one mode, not just the changed level, under the same three keys that
// initRecord reads. The mode must have a map, since the pointer is used untested; save makes sure
// of that before calling.
void AchivementManager::rewrite(GameModes mode) {
    const RecordMap* records = recordsOf(mode);
    Json::Value root(Json::arrayValue);
    for (const auto& entry : *records) {
        Json::Value item(Json::objectValue);
        item["id"] = entry.first;
        item["score"] = entry.second->score;
        item["stars"] = entry.second->stars;
        root.append(item);
    }
    std::string text = records_json::write(root);
    if (mode == MODE_PUZZLE) {
        GameConfig::setPuzzleAchivement(text);
    } else {
        GameConfig::setAdventureAchivement(text);
    }
}
