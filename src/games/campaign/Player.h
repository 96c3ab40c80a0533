#pragma once
// The campaign's state: three save slots (stars per stage, highest stage
// cleared, tower tech per kind), the slot being played and the battle in
// progress. The only part of the campaign that reads or writes the settings
// store; everything else goes through Player::getInstance().
#include <string>

#include "base/Ref.h"

namespace campaign {

// Tower kinds; arrays indexed by kind leave index 0 free. A fixed type keeps
// a number outside the kinds defined, so it can be refused.
enum Tower : int { TOWER_MAGIC = 1, TOWER_CANNON = 2, TOWER_ARROW = 3 };

// The three techs of a tower kind.
enum Tech : int { TECH_FORCE = 0, TECH_SPEED = 1, TECH_MAXLEVEL = 2 };

// Stars won in stages 1 to 3 (index 0 unused). Stored as three digits, "530".
struct SaveSlot {
    int star[4] = {0, 0, 0, 0};

    // Three digits, each a star count of 0 to 5; any other text (wrong length,
    // damaged characters) leaves the record as it is.
    void initScore(const std::string& text);
    std::string updateScore() const;
};

// Tech of one tower kind in one slot. Stored as three digits, "001".
struct TowerTech {
    int force = 0;
    int speed = 0;
    int maxLevel = 1;

    // Three digits: force and speed 0 to 4, max level 1 to 4; any other text
    // leaves the record as it is.
    void init(const std::string& text);
    std::string update() const;
};

struct SlotRecord {
    SaveSlot stars;
    int currentStage = 0;   // highest stage cleared, 0 to 3
    TowerTech towerTech[4];  // by Tower kind; index 0 unused
};

class Player : public fennel2d::Ref {
public:
    // Made on first use (defaults written on a first run, slots read, slots
    // written back); lives until the process ends.
    static Player* getInstance();
    // Forgets the object, so that the next getInstance reads the store again
    // as a new run would (tests).
    static void destroyInstance();

    void resetGame();
    void initSaveSlot();
    // Writes the 18 slot keys and flushes the store.
    void updateXML();

    // Slot 1 to 3; any other number is refused.
    void startSaveSlot(int slot);
    // Clears the slot's stars and cleared stage; its tech stays.
    void resetSaveSlot(int slot);

    // Slot 0 is the current slot; stage 0 is the whole slot (all three stars).
    // Refused requests (no such slot, no current slot, stage outside 0 to 3,
    // stars outside 0 to 5): setters do nothing, getters answer -1.
    void setScore(int slot, int stage, int stars);
    int getScore(int slot, int stage) const;
    void setStage(int slot, int stage);
    int getStage(int slot) const;

    // Battle start: lives, score, money, income, stage, wave.
    void start();

    // Of the current slot (the spare record 0 without one); -1 for an
    // unknown kind or tech.
    int getTechLevel(Tower kind, Tech tech) const;
    void setTechLevel(Tower kind, std::string text);

    virtual bool getStarted() const;
    virtual void setStarted(bool started);

    int getCurrentSlot() const { return currentSlot; }
    bool isSlotInUse(int slot) const { return slot >= 1 && slot <= 3 && slotInUse[slot]; }
    const SlotRecord& getSlotRecord(int slot) const;

    // The battle in progress, read and written directly by the battle.
    int lives = 0;
    int score = 0;
    int money = 0;
    int income = 0;
    int stage = 0;
    int wave = 0;

private:
    Player() = default;
    // The record a slot argument names (0: the current slot), or null.
    SlotRecord* record(int slot);
    const SlotRecord* record(int slot) const;

    SlotRecord slotRecord[4];
    bool started = false;
    bool slotInUse[4] = {false, false, false, false};
    int currentSlot = 0;
};

} // namespace campaign
