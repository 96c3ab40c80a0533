// The records texts (Adventure and Puzzle best results, the Arcade table):
// any stored text loads, and records saved from what was loaded must load
// back the same.
#include <climits>
#include <set>
#include <sstream>

#include "FuzzSupport.h"
#include "Harnesses.h"
#include "services/AchivementManager.h"
#include "services/ArcadeAchivementManager.h"
#include "services/GameConfig.h"
#include "services/RecordsJson.h"

namespace vexo_fuzz {

namespace {
const GameModes kModes[] = {MODE_PUZZLE, MODE_ADVENTURE};

// The level ids the text names (as the manager reads them), for asking the
// manager about each.
std::set<int> levelIds(const std::string& stored) {
    std::set<int> ids;
    Json::Value root;
    if (records_json::parse(stored, root) && root.isArray())
        for (const Json::Value& item : root)
            if (item.isObject()) ids.insert(records_json::readInt(item, "id"));
    return ids;
}

std::string describeLevels(const std::set<int>& ids) {
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    std::ostringstream out;
    for (GameModes mode : kModes) {
        out << "mode " << int(mode) << " all " << records->getAllStar(mode) << '/' << records->getAllScore(mode);
        for (int season = 0; season < 8; ++season) out << ' ' << records->getSeasonStar(mode, season);
        for (int id : ids) out << " [" << id << ' ' << records->getStar(mode, id) << '/' << records->getScore(mode, id) << ']';
        out << '\n';
    }
    return out.str();
}

std::string describeArcade() {
    std::ostringstream out;
    for (const ArcadeRecord* r : ArcadeAchivementManager::sharedArcadeAchivementManager()->getRecords())
        out << r->level << '/' << r->score << ' ';
    return out.str();
}

void reloadManagers() {
    AchivementManager::purgeAchivementManager();
    ArcadeAchivementManager::purgeArcadeAchivementManager();
}
}  // namespace

int fuzzRecords(const uint8_t* data, size_t size) {
    Session session;
    const std::string stored = text(data, size);
    GameConfig::setPuzzleAchivement(stored);
    GameConfig::setAdventureAchivement(stored);
    GameConfig::setArcadeAchivement(stored);

    // A level no record names, so saving it always rewrites the texts.
    std::set<int> ids = levelIds(stored);
    int fresh = 1;
    while (ids.count(fresh)) ++fresh;
    ids.insert(fresh);

    AchivementManager* records = AchivementManager::sharedAchivementManager();
    for (GameModes mode : kModes) records->save(mode, fresh, Record::make(2, 500));
    ArcadeAchivementManager::sharedArcadeAchivementManager()->save(ArcadeRecord::make(3, 700));
    const std::string levels = describeLevels(ids);
    const std::string arcade = describeArcade();

    reloadManagers();
    FUZZ_CHECK(describeLevels(ids) == levels, "saved level records read back different:\n" + levels + "---\n" +
                                                  describeLevels(ids));
    FUZZ_CHECK(describeArcade() == arcade, "a saved arcade table reads back different:\n" + arcade + "\n---\n" +
                                               describeArcade());
    return 0;
}

}  // namespace vexo_fuzz
