/*
 * Fills a tower's numbers from table rows, turns gathered time into shots, and seats a tower on
 * its base. The ammunition rows are kept by BindAmmoByInfo and read again at each shot, so they,
 * the type and the tower position have to be set before fire is called. SetTower gives the tower
 * its position from the base.
 */
#include "games/defence/Tower.h"

#include "games/defence/TdefAudioManager.h"

using namespace fennel2d;

namespace defence {

Tower* Tower::create() {
    Tower* t = new Tower();
    if (t->init()) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

bool Tower::init() { return Entity::init(nullptr); }

void Tower::SetValuesByInfo(const Row& row) {
    inter_fire = float(entry::toInt(row, 0)) / 1000.0f;
    cost = entry::toInt(row, 1);
    pos_muzzle = Vec2(float(entry::toInt(row, 2)), float(entry::toInt(row, 3)));
}

void Tower::BindAmmoByInfo(const Row& intRow, const Row& stringRow) {
    row_ammo = intRow;
    row_ammo_file = stringRow;
}

std::string Tower::ShotSound(int t) {
    switch (t) {
    case 0:
    case 2: return "Audio/zizi.wav";
    case 1: return "Audio/zizi1.wav";
    case 3:
    case 4:
    case 5: return "Audio/fire.wav";
    case 6:
    case 7:
    case 8: return "Audio/wave.wav";
    default: return std::string();
    }
}

void Tower::fire(float dt, const Vec2& dir, RefList<Ammo>& ammoList, Node* layer, int z) {
    time_fire += dt;
    if (time_fire <= inter_fire) return;
    // The surplus over the interval is dropped, not carried: at 2.0 s with frames of 0.3 s, shots
    // come every 2.1 s.
    time_fire = 0;
    const std::string sound = ShotSound(type);
    if (!sound.empty()) TdefAudioManager::PlayEffect(sound, 1.0f);

    // Both parts add up to a point on the layer, since the ammunition is a child of the layer, not
    // of the tower.
    Ammo* ammo = Ammo::create(pos_tower + pos_muzzle);
    if (!ammo) return;
    const Size size(float(entry::toInt(row_ammo_file, 0)), float(entry::toInt(row_ammo_file, 1)));
    ammo->BindSprite(entry::toString(row_ammo_file, 2));
    ammo->SetSpriteSize(size);
    ammo->SetDir(dir);
    if (layer) layer->addChild(ammo, z);
    ammoList.pushBack(ammo);
    if (entry::toBool(row_ammo_file, 3)) {
        ammo->BindAnimation(entry::toString(row_ammo_file, 6), entry::toInt(row_ammo_file, 4),
                            float(entry::toInt(row_ammo_file, 5)) / 1000.0f, size);
        ammo->SetAnimationPlay(true, false);
    }
    ammo->SetValuesByInfo(row_ammo);
}

TowerBase* TowerBase::create(Pos* pos) {
    TowerBase* b = new TowerBase();
    if (b->init(pos)) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

TowerBase::~TowerBase() { F2D_SAFE_RELEASE(tower); }

void TowerBase::SetTower(Tower* t, int typeIndex) {
    if (!t) return;
    // Retained before the old one is released, so handing in the tower already stored cannot free
    // it.
    t->retain();
    F2D_SAFE_RELEASE(tower);
    tower = t;
    tower->SetPosTower(getPosition());
    tower->setPosition(Vec2::ZERO);
    addChild(tower);
    index_type = typeIndex;
    has_tower = true;
}

void TowerBase::DestroyTower() {
    has_tower = false;
    if (tower && tower->GetActive()) tower->SetActive(false);
}

}  // namespace defence
