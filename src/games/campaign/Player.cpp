/*
 * Keeps the campaign's progress in memory and mirrors it to the settings store. Making the
 * instance runs resetGame, which loads the slots, and then updateXML, which writes them back.
 * After that the setters change memory only, and nothing reaches the store until updateXML is
 * called again. Texts read from the store pass through readDigits, so a record holds only values
 * within range. Slot arguments go through record(), where 0 stands for the slot being played.
 */
#include "games/campaign/Player.h"

#include "platform/UserDefault.h"

using fennel2d::UserDefault;

namespace campaign {

namespace {

Player* s_player = nullptr;

const char* const SLOT_WORDS[4] = {"", "One", "Two", "Three"};

// The slot must be 1 to 3, as it indexes the word table unchecked: slot 2 turns
// TotalStarOfSaveSlot into TotalStarOfSaveSlotTwo.
std::string slotKey(const char* head, int slot) { return std::string(head) + SLOT_WORDS[slot]; }

// The six keys of a slot, in the order they are written.
struct SlotKeys {
    // The tech keys are indexed by tower kind, so entry 0 is only a filler.
    std::string status, totalStar, currentStage, tech[4];
    explicit SlotKeys(int slot)
        : status(slotKey("StatusOfSaveSlot", slot)),
          totalStar(slotKey("TotalStarOfSaveSlot", slot)),
          currentStage(slotKey("CurrentStageOfSaveSlot", slot)),
          tech{"", slotKey("theFirstKindOfTowerTechOfSaveSlot", slot),
               slotKey("theSecondKindOfTowerTechOfSaveSlot", slot),
               slotKey("theThirdKindOfTowerTechOfSaveSlot", slot)} {}
};

// Once this key is true, resetGame leaves the stored slots alone instead of writing defaults over
// them.
const char* const DEFAULTS_WRITTEN = "isUserDefaultXmpExist";

// Three digits, each within [low[i], high[i]]; false for any other text, so
// that a damaged store cannot put values into a record that later index
// price and force tables out of range.
bool readDigits(const std::string& text, const int low[3], const int high[3], int out[3]) {
    if (text.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        // Characters that are not digits need no test of their own: they come out below 0 or above
        // 9, outside the ranges used here. Digits before a bad one are already in out by then, so
        // callers must drop it on false.
        const int v = text[size_t(i)] - '0';
        if (v < low[i] || v > high[i]) return false;
        out[i] = v;
    }
    return true;
}

std::string writeDigits(int a, int b, int c) {
    // One character per value, so each must be 0 to 9; 5, 3, 0 gives "530".
    return std::string{char(a + '0'), char(b + '0'), char(c + '0')};
}

bool validKind(int kind) { return kind >= TOWER_MAGIC && kind <= TOWER_ARROW; }

constexpr int MAX_STAGE = 3;

} // namespace

void SaveSlot::initScore(const std::string& text) {
    static const int low[3] = {0, 0, 0}, high[3] = {5, 5, 5};
    int v[3];
    if (!readDigits(text, low, high, v)) return;
    // Text positions count from 0 and stages from 1: "530" sets stage 1 to 5, stage 2 to 3 and
    // stage 3 to 0.
    for (int i = 0; i < 3; ++i) star[i + 1] = v[i];
}

std::string SaveSlot::updateScore() const { return writeDigits(star[1], star[2], star[3]); }

void TowerTech::init(const std::string& text) {
    // The max level starts at 1, so "001" is accepted and "000" refused.
    static const int low[3] = {0, 0, 1}, high[3] = {4, 4, 4};
    int v[3];
    if (!readDigits(text, low, high, v)) return;
    force = v[0];
    speed = v[1];
    maxLevel = v[2];
}

std::string TowerTech::update() const { return writeDigits(force, speed, maxLevel); }

Player* Player::getInstance() {
    if (!s_player) {
        s_player = new Player();
        s_player->resetGame();
        // Must follow resetGame: written earlier, the empty records of a new object would replace
        // the saved slots. It also repairs the store, since a refused text is overwritten by the
        // default the record kept.
        s_player->updateXML();
    }
    return s_player;
}

void Player::destroyInstance() {
    // Nothing is saved here, so changes since the last updateXML are lost, and pointers from
    // earlier getInstance calls must no longer be used.
    if (s_player) s_player->release();
    s_player = nullptr;
}

void Player::resetGame() {
    UserDefault* store = UserDefault::getInstance();
    if (!store->getBoolForKey(DEFAULTS_WRITTEN, false)) {
        store->setBoolForKey(DEFAULTS_WRITTEN, true);
        for (int slot = 1; slot <= 3; ++slot) {
            const SlotKeys keys(slot);
            store->setBoolForKey(keys.status.c_str(), false);
            store->setStringForKey(keys.totalStar.c_str(), "000");
            store->setIntegerForKey(keys.currentStage.c_str(), 0);
            for (int kind = 1; kind <= 3; ++kind) store->setStringForKey(keys.tech[kind].c_str(), "001");
            slotInUse[slot] = false;
            slotRecord[slot].stars = SaveSlot();
            slotRecord[slot].currentStage = 0;
        }
    }
    // Runs on a first run too, where it reads back the defaults just written. Calling resetGame
    // later therefore discards unsaved changes wherever the store holds acceptable values.
    initSaveSlot();
    setStarted(false);
    // No slot is current until startSaveSlot, so requests for slot 0 are refused up to then.
    currentSlot = 0;
    start();
}

void Player::initSaveSlot() {
    UserDefault* store = UserDefault::getInstance();
    for (int slot = 1; slot <= 3; ++slot) {
        const SlotKeys keys(slot);
        SlotRecord& r = slotRecord[slot];
        slotInUse[slot] = store->getBoolForKey(keys.status.c_str(), false);
        r.stars.initScore(store->getStringForKey(keys.totalStar.c_str(), ""));
        // A stage outside 0 to 3 is damage, refused like a damaged text: a
        // negative one would keep the next stage locked, a large one runs the
        // stage map's star count out of range.
        const int stage = store->getIntegerForKey(keys.currentStage.c_str(), 0);
        if (stage >= 0 && stage <= MAX_STAGE) r.currentStage = stage;
        for (int kind = 1; kind <= 3; ++kind) r.towerTech[kind].init(store->getStringForKey(keys.tech[kind].c_str(), ""));
    }
}

void Player::updateXML() {
    UserDefault* store = UserDefault::getInstance();
    for (int slot = 1; slot <= 3; ++slot) {
        const SlotKeys keys(slot);
        const SlotRecord& r = slotRecord[slot];
        store->setBoolForKey(keys.status.c_str(), slotInUse[slot]);
        store->setStringForKey(keys.totalStar.c_str(), r.stars.updateScore());
        store->setIntegerForKey(keys.currentStage.c_str(), r.currentStage);
        for (int kind = 1; kind <= 3; ++kind) store->setStringForKey(keys.tech[kind].c_str(), r.towerTech[kind].update());
    }
    // Progress must survive a crash or a kill, not only a clean exit.
    store->flush();
}

void Player::startSaveSlot(int slot) {
    if (slot < 1 || slot > 3) return;
    started = true;
    slotInUse[slot] = true;
    currentSlot = slot;
}

// The slot stays current if it was, and the store keeps the old values until the next updateXML.
void Player::resetSaveSlot(int slot) {
    if (slot < 1 || slot > 3) return;
    slotInUse[slot] = false;
    slotRecord[slot].stars = SaveSlot();
    slotRecord[slot].currentStage = 0;
}

SlotRecord* Player::record(int slot) {
    // The cast to const selects the other overload; without it this method would call itself
    // forever.
    return const_cast<SlotRecord*>(static_cast<const Player*>(this)->record(slot));
}

const SlotRecord* Player::record(int slot) const {
    // With no slot started currentSlot is 0 as well, and the range check below then answers null.
    if (slot == 0) slot = currentSlot;
    if (slot < 1 || slot > 3) return nullptr;
    return &slotRecord[slot];
}

void Player::setScore(int slot, int stage, int stars) {
    SlotRecord* r = record(slot);
    if (!r || stage < 0 || stage > 3) return;
    // Comes before the star check, so clearing a slot works whatever stars holds.
    if (stage == 0) {
        r->stars = SaveSlot();
        return;
    }
    if (stars < 0 || stars > 5) return;
    // The old count is not compared: 2 after 3 stores 2, so keeping the best result is up to the
    // caller.
    r->stars.star[stage] = stars;
}

int Player::getScore(int slot, int stage) const {
    const SlotRecord* r = record(slot);
    if (!r || stage < 0 || stage > 3) return -1;
    if (stage == 0) return r->stars.star[1] + r->stars.star[2] + r->stars.star[3];
    return r->stars.star[stage];
}

void Player::setStage(int slot, int stage) {
    SlotRecord* r = record(slot);
    if (!r || stage < 0) return;
    // Too large a stage is capped, not refused: 7 is stored as 3. A smaller number than the
    // present one lowers the progress.
    r->currentStage = stage < MAX_STAGE ? stage : MAX_STAGE;
}

int Player::getStage(int slot) const {
    const SlotRecord* r = record(slot);
    return r ? r->currentStage : -1;
}

// Resets the battle's numbers only; slots, their records and the started flag are untouched.
void Player::start() {
    lives = 10;
    score = 0;
    money = 150;
    income = 150;
    stage = 0;
    wave = 0;
}

const SlotRecord& Player::getSlotRecord(int slot) const {
    const SlotRecord* r = record(slot);
    // A reference cannot be null, so a refused slot gets the spare record 0.
    return r ? *r : slotRecord[0];
}

int Player::getTechLevel(Tower kind, Tech tech) const {
    if (!validKind(kind)) return -1;
    const TowerTech& t = getSlotRecord(0).towerTech[kind];
    switch (tech) {
    case TECH_FORCE: return t.force;
    case TECH_SPEED: return t.speed;
    case TECH_MAXLEVEL: return t.maxLevel;
    }
    return -1;
}

// The text sets all three techs of the kind at once: "213" means force 2, speed 1, max level 3.
// Without a current slot it lands in record 0, which updateXML never writes.
void Player::setTechLevel(Tower kind, std::string text) {
    if (!validKind(kind)) return;
    SlotRecord* r = record(0);
    (r ? *r : slotRecord[0]).towerTech[kind].init(text);
}

bool Player::getStarted() const { return started; }

void Player::setStarted(bool value) { started = value; }

} // namespace campaign
