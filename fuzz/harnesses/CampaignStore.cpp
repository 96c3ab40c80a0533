// The campaign's 19 settings keys: whatever texts they hold, the save slots
// read from them keep stars, highest stages and tower tech within their
// tables, and the slots written back read back the same in a new run.
//
// The input is one line per key, in the order of kKeys; a key whose line is
// missing (the input ran out) is absent from the store.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Harnesses.h"
#include "games/campaign/Player.h"
#include "platform/UserDefault.h"

namespace vexo_fuzz {

namespace {

using campaign::Player;

const char* const kKeys[] = {
    "isUserDefaultXmpExist",
    "StatusOfSaveSlotOne",
    "TotalStarOfSaveSlotOne",
    "CurrentStageOfSaveSlotOne",
    "theFirstKindOfTowerTechOfSaveSlotOne",
    "theSecondKindOfTowerTechOfSaveSlotOne",
    "theThirdKindOfTowerTechOfSaveSlotOne",
    "StatusOfSaveSlotTwo",
    "TotalStarOfSaveSlotTwo",
    "CurrentStageOfSaveSlotTwo",
    "theFirstKindOfTowerTechOfSaveSlotTwo",
    "theSecondKindOfTowerTechOfSaveSlotTwo",
    "theThirdKindOfTowerTechOfSaveSlotTwo",
    "StatusOfSaveSlotThree",
    "TotalStarOfSaveSlotThree",
    "CurrentStageOfSaveSlotThree",
    "theFirstKindOfTowerTechOfSaveSlotThree",
    "theSecondKindOfTowerTechOfSaveSlotThree",
    "theThirdKindOfTowerTechOfSaveSlotThree",
};
constexpr size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];

const campaign::Tower kKinds[] = {campaign::TOWER_MAGIC, campaign::TOWER_CANNON, campaign::TOWER_ARROW};

bool within(int v, int low, int high) { return v >= low && v <= high; }

// Checks every slot against the tables and describes it, as the screens ask.
std::string checkedSlots(Player& player) {
    std::ostringstream out;
    for (int slot = 1; slot <= 3; ++slot) {
        const campaign::SlotRecord& r = player.getSlotRecord(slot);
        out << "slot " << slot << (player.isSlotInUse(slot) ? " used" : " free") << " stars";
        for (int stage = 1; stage <= 3; ++stage) {
            FUZZ_CHECK(within(r.stars.star[stage], 0, 5), "stars outside 0 to 5 in slot " + std::to_string(slot));
            out << ' ' << r.stars.star[stage];
        }
        FUZZ_CHECK(within(player.getScore(slot, 0), 0, 15), "a star total outside 0 to 15");
        FUZZ_CHECK(within(player.getStage(slot), 0, 3),
                   "a highest stage outside 0 to 3 in slot " + std::to_string(slot) + ": " +
                       std::to_string(player.getStage(slot)));
        out << " stage " << player.getStage(slot) << " tech";
        player.startSaveSlot(slot);
        for (campaign::Tower kind : kKinds) {
            const int force = player.getTechLevel(kind, campaign::TECH_FORCE);
            const int speed = player.getTechLevel(kind, campaign::TECH_SPEED);
            const int maxLevel = player.getTechLevel(kind, campaign::TECH_MAXLEVEL);
            FUZZ_CHECK(within(force, 0, 4) && within(speed, 0, 4) && within(maxLevel, 1, 4),
                       "tower tech outside its table in slot " + std::to_string(slot));
            out << ' ' << force << speed << maxLevel;
        }
        out << '\n';
    }
    return out.str();
}

}  // namespace

int fuzzCampaignStore(const uint8_t* data, size_t size) {
    Session session;
    Player::destroyInstance();
    const std::string input = text(data, size);
    auto* store = fennel2d::UserDefault::getInstance();
    size_t from = 0;
    for (size_t i = 0; i < kKeyCount && from <= input.size(); ++i) {
        const size_t end = std::min(input.find('\n', from), input.size());
        store->setStringForKey(kKeys[i], input.substr(from, end - from));
        from = end + 1;
    }
    FUZZ_CHECK(store->flush(), "the store cannot be written");
    fennel2d::UserDefault::destroyInstance();

    // A run on that store: its creation reads the slots and writes them back.
    const std::string read = checkedSlots(*Player::getInstance());
    store = fennel2d::UserDefault::getInstance();
    FUZZ_CHECK(store->getBoolForKey(kKeys[0], false), "the first-run marker is not set after a run");
    for (const char* key : kKeys) FUZZ_CHECK(store->hasKey(key), std::string("a run leaves out ") + key);

    // The next run reads back what this one wrote.
    Player::destroyInstance();
    fennel2d::UserDefault::destroyInstance();
    const std::string again = checkedSlots(*Player::getInstance());
    FUZZ_CHECK(again == read, "the slots read back different:\n" + read + "---\n" + again);
    Player::destroyInstance();
    return 0;
}

}  // namespace vexo_fuzz
