/*
 * Runs one battle as a layer. init sets up the nodes, controls, map and tables in that order, then
 * update drives each frame: it checks for the end, moves monsters, lets towers fire, resolves
 * hits, clears out inactive objects and brings in the next wave. A wave's row is unpacked into
 * queue_monster, from which monsters enter one at a time. DataManager::num_monster, raised on
 * spawning and lowered on removal, decides when a wave is over or the battle won. Money, hit
 * points and level live in DataManager, outside the scene.
 */
#include "games/defence/TdefSceneGame.h"

#include <algorithm>
#include <cstdio>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Director.h"
#include "base/Log.h"
#include "games/defence/DataManager.h"
#include "games/defence/TdefAudioManager.h"
#include "scheduler/Scheduler.h"

using namespace fennel2d;

namespace defence {

namespace {

const char* const MONSTER_KEYS[TdefSceneGame::MONSTER_KINDS] = {"big_eye",  "small_eye", "many_legs",
                                                                "few_legs", "big_mouse", "small_mouse"};
// The order must stay: a name's place is the number lookups use. Places 0, 3 and 6 are what the
// build buttons pass, and the two after each are its upgrades.
const char* const TOWER_KEYS[TdefSceneGame::TOWER_KINDS] = {
    "plasma", "plasma_up", "plasma_up_up", "cannon", "cannon_up", "cannon_up_up",
    "boardcast", "boardcast_up", "boardcast_up_up"};

std::string format(const char* pattern, int n) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, n);
    return buffer;
}

// The prefix turns tower names into ammunition keys such as "ammo_cannon", so one number finds
// both rows.
ValueVector keyList(const char* const* names, int count, const char* prefix = "") {
    ValueVector keys;
    for (int i = 0; i < count; ++i) keys.emplace_back(std::string(prefix) + names[i]);
    return keys;
}

// Sums that cannot leave 32 bits, floored at 0.
int clampedSum(int a, int b) {
    // Worked out in 64 bits: 30 and -50 give 0, and 2147483640 and 50 give 2147483647.
    long long v = (long long)a + (long long)b;
    return static_cast<int>(std::min<long long>(std::max<long long>(v, 0), 2147483647));
}

// A kinds number is valid when it is led by the digit 9 and holds at least one group.
bool hasLeadingNine(int kinds) {
    // 90 is the smallest valid number, one group of kind 0. For 912 the loop goes to 91 and then
    // 9, which passes.
    if (kinds < 90) return false;
    while (kinds >= 10) kinds /= 10;
    return kinds == 9;
}

}  // namespace

Scene* TdefSceneGame::createScene() {
    Scene* scene = Scene::create();
    TdefSceneGame* layer = create();
    if (!scene || !layer) return scene;
    scene->addChild(layer);
    // The battle is laid out for a landscape area: fit it whole and centre it.
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    // The smaller ratio keeps the area whole: with 1.5 across and 1.2 up, the scale is 1.2 and the
    // spare width is split between left and right.
    const float scale = std::min(visible.width / AREA_WIDTH, visible.height / AREA_HEIGHT);
    layer->setScale(scale);
    layer->setPosition(origin + Vec2((visible.width - AREA_WIDTH * scale) / 2, (visible.height - AREA_HEIGHT * scale) / 2));
    return scene;
}

TdefSceneGame* TdefSceneGame::create() {
    TdefSceneGame* layer = new TdefSceneGame();
    if (layer->init()) {
        // Only a layer that passed init goes to the autorelease pool; a failed one is deleted
        // below instead, as doing both would free it twice.
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

TdefSceneGame::~TdefSceneGame() = default;

bool TdefSceneGame::init() {
    if (!Layer::init()) return false;
    // With the anchor at the corner, the position createScene sets is the lower left corner of the
    // area.
    setAnchorPoint(Vec2::ZERO);
    setContentSize(areaSize());
    TdefAudioManager::PlayBGM("Audio/battle.wav", 1.5f);
    DataManager::initGame();
    initNode();
    initUI();
    initTouch();
    initMap(DataManager::level_current);
    LoadInfo();
    scheduleUpdate();
    return true;
}

void TdefSceneGame::onExit() {
    // The time scale is the whole engine's: a battle left while paused or with
    // a panel open must not freeze the screen that follows.
    restoreFullSpeed();
    Layer::onExit();
}

// Keeps the scale in scale_time as well as in the scheduler; 0 pauses, 0.15 is the slow motion
// under an open menu, 1 is full speed.
void TdefSceneGame::applyTimeScale(float scale) {
    scale_time = scale;
    if (Scheduler* s = Director::getInstance()->getScheduler()) s->setTimeScale(scale);
}

void TdefSceneGame::restoreFullSpeed() {
    if (Director::hasInstance()) {
        if (Scheduler* s = Director::getInstance()->getScheduler()) s->setTimeScale(1.0f);
    }
}

void TdefSceneGame::initNode() {
    node_menu = Node::create();
    addChild(node_menu, 20);
    node_menu->setVisible(false);
}

// Appends the group's positions to out in the order the map lists them, which for a path is the
// order of walking. out is not cleared, so a caller that reuses a list does that itself.
void TdefSceneGame::cellsOfGroup(const std::string& group, bool required, RefList<Pos>& out) const {
    TMXObjectGroup* objects = map_tiled ? map_tiled->getObjectGroup(group) : nullptr;
    if (!objects) {
        if (required) logWarning("[TdefSceneGame] the map has no object group %s", group.c_str());
        return;
    }
    int index = 0;
    for (const Value& object : objects->getObjects()) {
        const ValueMap& fields = object.asValueMap();
        auto x = fields.find("x");
        auto y = fields.find("y");
        if (x == fields.end() || y == fields.end()) {
            logWarning("[TdefSceneGame] object %d of group %s has no position; left out", index, group.c_str());
        } else {
            out.pushBack(Pos::create(x->second.asFloat(), y->second.asFloat()));
        }
        ++index;
    }
}

// Scenery is kept in none of the scene's lists; it is only a child of the layer.
Entity* TdefSceneGame::addDecoration(Pos* cell, const std::string& spriteFile, const Size& spriteSize,
                                     const std::string& prefix, int frames, const Size& frameSize, float interval,
                                     int z) {
    Entity* e = Entity::create(cell);
    e->BindSprite(spriteFile);
    e->SetSpriteSize(spriteSize);
    e->BindAnimation(prefix, frames, interval, frameSize);
    e->SetAnimationPlay(true, false);
    addChild(e, z);
    return e;
}

void TdefSceneGame::initMap(int level) {
    const std::string file = format("Maps/map%d.tmx", level);
    map_tiled = TMXTiledMap::create(file);
    // The battle goes on with an empty field: with no waypoints, CreateMonster turns each monster
    // away.
    if (!map_tiled) {
        logWarning("[TdefSceneGame] level %d has no usable map", level);
        return;
    }
    // Drawing order, from the back: map 0, bases 5, fungus 6, airships 10, monsters 15, effects
    // 18, mask 19, controls 20, tips 30.
    addChild(map_tiled, 0);

    RefList<Pos> cells;
    cellsOfGroup("towerbase", true, cells);
    for (Pos* cell : cells) {
        TowerBase* base = TowerBase::create(cell);
        base->BindSprite("Maps/towerbase0.png");
        base->SetSpriteSize(Size(80, 80));
        base->BindAnimation("Maps/towerbase", 7, 0.1f, Size(80, 80));
        base->SetAnimationPlay(true, false);
        addChild(base, 5);
        vec_towerbase.pushBack(base);
    }
    cells.clear();
    cellsOfGroup("fungus", true, cells);
    for (Pos* cell : cells)
        addDecoration(cell, "Maps/fungus_fat0.png", Size(40, 40), "Maps/fungus_fat", 6, Size(40, 40), 0.2f, 6);
    cells.clear();
    cellsOfGroup("airship", true, cells);
    for (Pos* cell : cells)
        addDecoration(cell, "Maps/airship0.png", Size(40, 40), "Maps/airship", 6, Size(80, 80), 0.15f, 10);
    cellsOfGroup("path", true, vec_path);
    // A second path is optional, so its absence is not logged here; CreateMonster falls back to
    // the first.
    cellsOfGroup("path1", false, vec_path1);
}

void TdefSceneGame::LoadInfo() {
    ValueVector levelKeys;
    // Wave rows are keyed "0", "1" and so on, by the wave's number as text.
    for (int i = 0; i < MAX_WAVES; ++i) levelKeys.emplace_back(std::to_string(i));
    const ValueVector monsters = keyList(MONSTER_KEYS, MONSTER_KINDS);
    const ValueVector towers = keyList(TOWER_KEYS, TOWER_KINDS);
    const ValueVector ammo = keyList(TOWER_KEYS, TOWER_KINDS, "ammo_");
    info_level.reset(Info::create(levelKeys, format("Info/level%d.json", DataManager::level_current)));
    info_monster.reset(Info::create(monsters, "Info/monster.json"));
    info_monster_file.reset(Info::create(monsters, "Info/monster_file.json"));
    info_tower.reset(Info::create(towers, "Info/tower.json"));
    info_tower_file.reset(Info::create(towers, "Info/tower_file.json"));
    info_ammo.reset(Info::create(ammo, "Info/ammo.json"));
    info_ammo_file.reset(Info::create(ammo, "Info/ammo_file.json"));
}

// For reading only; the scene keeps the table. An unknown name gives null.
const Info* TdefSceneGame::getInfo(const std::string& name) const {
    if (name == "level") return info_level.get();
    if (name == "monster") return info_monster.get();
    if (name == "monster_file") return info_monster_file.get();
    if (name == "tower") return info_tower.get();
    if (name == "tower_file") return info_tower_file.get();
    if (name == "ammo") return info_ammo.get();
    if (name == "ammo_file") return info_ammo_file.get();
    return nullptr;
}

// Unpacks one wave into queue_monster and returns whether it is the last. Kinds and paths hold one
// digit per group and counts two, read from the right. With kinds 912, paths 901 and counts 305,
// the first pass queues 5 of kind 2 on path 1 and the second 3 of kind 1 on path 0; kinds is then
// 91, so the loop ends.
bool TdefSceneGame::CreateMonsterByWaveInfo(int wave) {
    const Row row = info_level ? info_level->GetStringInfoVectorByID(wave) : Row();
    if (row.empty()) {
        // Past the level's rows: without an end the battle could never be won.
        logWarning("[TdefSceneGame] wave %d has no row; taken as the final wave", wave);
        return true;
    }
    int a = entry::toInt(row, 0);
    int b = entry::toInt(row, 1);
    int c = entry::toInt(row, 2);
    const bool final = entry::toBool(row, 3);
    // The leading 9 marks where the groups end. Without it a leading kind 0 would be lost, and the
    // loop below could miss its exit at 90 to 99 and run on.
    if (!hasLeadingNine(a)) {
        logWarning("[TdefSceneGame] wave %d: kinds %d lack the leading 9; no monsters", wave, a);
        return final;
    }
    for (;;) {
        const int count = c % 100;
        for (int i = 0; i < count; ++i) queue_monster.push_back(struct_monster{a % 10, b % 10});
        if (a >= 90 && a <= 99) break;
        a /= 10;
        b /= 10;
        c /= 100;
    }
    return final;
}

// Spawns one monster if its rows and path allow it. A refusal returns before num_monster is
// raised, so a monster that did not appear cannot hold up the next wave or the win.
void TdefSceneGame::CreateMonster(int type, int path) {
    TdefAudioManager::PlayEffect("Audio/monster.wav", 1.0f);
    const Row values = info_monster ? info_monster->GetIntInfoVectorByID(type) : Row();
    const Row files = info_monster_file ? info_monster_file->GetStringInfoVectorByID(type) : Row();
    if (values.size() < 2 || files.size() < 11) {
        logWarning("[TdefSceneGame] monster kind %d has no complete rows; not spawned", type);
        return;
    }
    const RefList<Pos>* waypoints = path == 0 ? &vec_path : &vec_path1;
    if (waypoints->size() < 2 && path != 0 && vec_path.size() >= 2) {
        logWarning("[TdefSceneGame] the map has no second path; monster kind %d takes the first", type);
        waypoints = &vec_path;
    }
    Monster* monster = Monster::createByPath(*waypoints);
    if (!monster) {
        logWarning("[TdefSceneGame] path %d has fewer than two waypoints; monster kind %d not spawned", path, type);
        return;
    }
    const Size size(float(entry::toInt(files, 1)), float(entry::toInt(files, 2)));
    monster->BindSprite(entry::toString(files, 7));
    monster->SetSpriteSize(size);
    monster->BindAnimation(entry::toString(files, 8), entry::toInt(files, 3), float(entry::toInt(files, 4)) / 1000.0f,
                           size);
    monster->SetAnimationPlay(true, false);
    addChild(monster, 15);
    vec_monster.pushBack(monster);
    monster->BindHp(entry::toString(files, 9), entry::toString(files, 10),
                    Vec2(float(entry::toInt(files, 5)), float(entry::toInt(files, 6))));
    monster->SetValuesByInfo(values);
    DataManager::num_monster += 1;
}

void TdefSceneGame::AddMoney(int n) {
    DataManager::money_current = clampedSum(DataManager::money_current, n);
    if (label_money) label_money->setString(std::to_string(DataManager::money_current));
}

void TdefSceneGame::AddHp(int n) {
    DataManager::hp_current = clampedSum(DataManager::hp_current, n);
    if (label_core) label_core->setString(std::to_string(DataManager::hp_current));
}

// The tip belongs to no list: RemoveSelf at the end of the sequence takes it off the layer. A
// missing picture just means no tip.
void TdefSceneGame::ShowTip(const std::string& file, float scaleTime, float scale, float fadeTime) {
    Sprite* tip = Sprite::create(file);
    if (!tip) return;
    tip->setPosition(AREA_WIDTH / 2, AREA_HEIGHT / 2 + 50);
    addChild(tip, 30);
    tip->runAction(Sequence::create(ScaleTo::create(scaleTime, scale), FadeOut::create(fadeTime), RemoveSelf::create()));
}

void TdefSceneGame::ShowAnimation(const std::string& prefix, int frames, float interval, const Size& size,
                                  const Vec2& position) {
    const std::string first = prefix + "0.png";
    log("path of sprite is: %s;name of animation is: %s", first.c_str(), prefix.c_str());
    Entity* effect = Entity::create(nullptr);
    effect->setPosition(position);
    effect->BindSprite(first);
    effect->BindAnimation(prefix, frames, interval, size);
    effect->SetAnimationPlay(true, true);
    addChild(effect, 18);
    vec_effect.pushBack(effect);
    effect->Destroy(3.0f);
}

// The order of the steps matters: removal comes after the hits, so the loops before it do not walk
// a shrinking list, and the end is judged on the counts the frame before left behind.
void TdefSceneGame::update(float dt) {
    // 1-2: the ends of the battle, each entered once.
    if (is_final_wave && !is_win && queue_monster.empty() && DataManager::num_monster <= 0 &&
        DataManager::hp_current >= 1) {
        is_win = true;
        ShowTip("Tip/tip2.png", 0.5f, 1.1f, 1.5f);
        ShowEndMenu();
    }
    if (!is_lose && DataManager::hp_current <= 0) {
        is_lose = true;
        ShowTip("Tip/tip4.png", 0.5f, 1.1f, 1.5f);
        ShowEndMenu();
    }

    // 3: monsters walk.
    for (Monster* m : vec_monster) m->moveByPath(dt);

    // 4: every tower fires at the first monster in range.
    for (Tower* tower : vec_tower) {
        for (Monster* m : vec_monster) {
            // Range is measured from the tower's place, but the shot's direction from its muzzle.
            if (tower->GetPosTower().distance(m->getPosition()) < TOWER_RANGE) {
                const Vec2 dir = m->getPosition() - (tower->GetPosTower() + tower->GetPosMuzzle());
                tower->fire(dt, dir, vec_ammo, this, 16);
                // The list is in order of spawning, so the target is the oldest monster in range,
                // not the nearest.
                break;
            }
        }
    }

    // 5: ammunition flies and hits.
    const size_t ammoCount = vec_ammo.size();
    for (size_t i = 0; i < ammoCount; ++i) {
        Ammo* ammo = vec_ammo.at(i);
        ammo->updateAmmo(dt);
        for (Monster* m : vec_monster) {
            // A wave can strike several monsters in one frame. For each one in range the random
            // test passes on a value below 0.2, and it is drawn again each frame.
            if (ammo->IsWave()) {
                if (ammo->getPosition().distance(m->getPosition()) < float(ammo->GetWaveRange()) &&
                    uniformRandom() * 5.0 < 1.0) {
                    m->TakeDamage(ammo->GetDamage());
                }
                continue;
            }
            // coled is asked only when the ammunition lies on the monster, as the first test cuts
            // it off. When it gives false, the next monster is tried.
            if (!m->IsContains(ammo->getPosition()) || !ammo->coled()) continue;
            m->TakeDamage(ammo->GetDamage());
            if (ammo->GetExtraType() == 2) {
                ShowAnimation("Anim/fire", 7, 0.1f, Size(80, 80), m->getPosition());
            } else if (ammo->GetExtraType() == 1) {
                ShowAnimation("Anim/ice", 7, 0.1f, Size(160, 160), m->getPosition());
                m->SetFrozen(1.0f);
            }
            break;
        }
    }

    // 6-9: what is no longer active leaves the lists and the layer.
    for (size_t i = 0; i < vec_ammo.size();) {
        if (vec_ammo.at(i)->GetActive()) {
            ++i;
            continue;
        }
        vec_ammo.at(i)->removeFromParent();
        // i stays put, because the next entry has moved into this place.
        vec_ammo.erase(i);
    }
    settleMonsters();
    for (size_t i = 0; i < vec_tower.size();) {
        if (vec_tower.at(i)->GetActive()) {
            ++i;
            continue;
        }
        vec_tower.at(i)->removeFromParent();
        vec_tower.erase(i);
    }
    for (Entity* e : vec_effect) e->updateLife(dt);
    for (size_t i = 0; i < vec_effect.size();) {
        if (vec_effect.at(i)->GetActive()) {
            ++i;
            continue;
        }
        vec_effect.at(i)->removeFromParent();
        vec_effect.erase(i);
    }

    // 10: a finished battle starts nothing more.
    if (is_win || is_lose) return;

    // 11: the next wave, once the field has stood empty long enough.
    if (!is_final_wave && DataManager::num_monster <= 0) {
        // The clock runs only while no monster is on the field, and stops for good with the final
        // wave.
        time_wave += dt;
        if (time_wave > inter_wave) {
            time_wave = 0;
            const bool final = CreateMonsterByWaveInfo(index_wave);
            index_wave += 1;
            if (final) {
                is_final_wave = true;
                log("final wave!");
                ShowTip("Tip/tip1.png", 0.5f, 1.1f, 1.5f);
            } else {
                log("create wave: %d", index_wave);
                ShowTip("Tip/tip0.png", 0.5f, 1.1f, 1.5f);
            }
        }
    }

    // 12: one queued monster every half second.
    if (!queue_monster.empty()) {
        time_spawn += dt;
        if (time_spawn > inter_spawn) {
            time_spawn = 0;
            const struct_monster next = queue_monster.front();
            queue_monster.pop_front();
            CreateMonster(next.type, next.path);
        }
    }
}

// Settles the monsters that have gone inactive: one that reached the end costs a hit point,
// another counts as a kill. The position is read and the node detached before erase, whose release
// may free the monster.
void TdefSceneGame::settleMonsters() {
    for (size_t i = 0; i < vec_monster.size();) {
        Monster* m = vec_monster.at(i);
        if (m->GetActive()) {
            ++i;
            continue;
        }
        if (m->IsDestination()) {
            AddHp(-1);
        } else {
            // The pay falls by 1 every ten kills: with count_kill 0 to 9 it is 10, with 25 it is
            // 8, and from 90 on it stays at 1.
            AddMoney(std::max(10 - count_kill / 10, 1));
            count_kill += 1;
        }
        ShowAnimation("Anim/boom", 7, 0.08f, Size(160, 160), m->getPosition());
        m->removeFromParent();
        vec_monster.erase(i);
        DataManager::num_monster -= 1;
    }
}

}  // namespace defence
