/*
 * Lays out a battle's scrolling map, builds the waves' monsters up front and puts them on the map
 * in timed steps. initStage scales the map and the paths before it calls initMonster and
 * initUnbuild, since monsters are built with the scaled paths and places go into the scroll view.
 * buildWaves fills the wave lists, and releaseMonster later copies handles from there into
 * monsterList, which update counts. Spawning shares spawnTime and spawnCount: startWave clears
 * them, spawnStepDue tests them and finishSpawnStep moves them on.
 */
#include "games/campaign/BaseStage.h"

#include "base/Director.h"
#include "base/Log.h"
#include "games/campaign/BuildBlock.h"
#include "games/campaign/Player.h"
#include "games/campaign/UtilTool.h"
#include "platform/AudioEngine.h"
#include "ui/ScrollView.h"

using namespace fennel2d;

namespace campaign {

BaseStage::~BaseStage() {
    // Monsters never released still hold their pending walk, which keeps
    // them alive in the action manager: drop it with the stage.
    if (!Director::hasInstance()) return;
    for (MonsterList& wave : waves)
        for (MonsterHandle& m : wave)
            if (!m->isRunning()) m->cleanup();
}

bool BaseStage::init() {
    if (!Layer::init()) return false;
    setContentSize(UtilTool::getSize());
    allGone = false;
    scaleX = scaleY = 0;
    waves.assign(WAVE_COUNT, MonsterList());
    spawnTime = 0;
    scheduleUpdate();
    return true;
}

// Monsters stay listed after they leave, so allGone speaks only for those released so far, not for
// slots still waiting. With 5 listed and 4 no longer alive it is false. An empty list leaves the
// flag as it was.
void BaseStage::update(float) {
    if (monsterList.empty()) return;
    size_t gone = 0;
    for (const MonsterHandle& m : monsterList) gone += m->alive ? 0 : 1;
    allGone = gone == monsterList.size();
}

bool BaseStage::initStage(const StageLayout& layout) {
    spawnCount = 0;
    AudioEngine* audio = AudioEngine::getInstance();
    // The door transition that brings the battle in resumes it.
    audio->playBackgroundMusic("wav/savage_music_jungle_battle.wav", true);
    audio->pauseBackgroundMusic();

    const Size size = UtilTool::getSize();
    const float w = size.width, h = size.height;
    scrollView = ui::ScrollView::create();
    scrollView->setDirection(ui::ScrollView::Direction::BOTH);
    scrollView->setAnchorPoint(Vec2(0.5f, 0.5f));
    scrollView->setScrollBarEnabled(false);
    scrollView->setInnerContainerSize(Size(CONTENT_FACTOR * w, CONTENT_FACTOR * h));
    scrollView->setContentSize(size);
    scrollView->setPosition(Vec2(0.5f * w, 0.5f * h));
    scrollView->setInnerContainerPosition(Vec2::ZERO);
    addChild(scrollView, -1);

    // Without its picture the map has no size to lay the paths on.
    mapImage = Sprite::create(layout.mapPicture);
    if (!mapImage) return false;
    const Size picture = mapImage->getContentSize();
    if (picture.width <= 0 || picture.height <= 0) return false;
    // 0.55 is half of CONTENT_FACTOR, which puts the picture at the middle of the scroll content;
    // the two must change together.
    mapImage->setPosition(Vec2(0.55f * w, 0.55f * h));
    scrollView->addChild(mapImage, Z_MAP);
    scaleX = double(CONTENT_FACTOR) * w / picture.width;
    scaleY = double(CONTENT_FACTOR) * h / picture.height;
    mapImage->setScale(float(scaleX), float(scaleY));

    // The stage's own paths are rewritten in place from picture units, so this may run only once
    // per stage. With scaleY 0.5, y = 200 becomes 100 + 65 = 165.
    for (Path* path : paths())
        for (Vec2& p : *path) p = Vec2(float(scaleX * p.x), float(scaleY * p.y + PATH_LIFT));

    initMonster();
    initUnbuild();
    schedule(schedule_selector(BaseStage::tick), TICK_INTERVAL);
    return true;
}

void BaseStage::buildWaves(const StageLayout& layout) {
    const std::vector<Path*> routes = paths();
    for (size_t w = 0; w < layout.waves.size(); ++w) {
        if (w >= waves.size()) {
            logWarning("BaseStage: wave %d is beyond the five waves; left out", int(w) + 1);
            break;
        }
        const std::vector<MonsterKind>& kinds = layout.waves[w];
        for (size_t slot = 0; slot < kinds.size(); ++slot) {
            // Integer division maps slots to paths: slot 7 gives 7 / 5 = 1, the second path.
            const size_t route = slot / SLOTS_PER_PATH;
            if (route >= routes.size() || !monsterKindData(kinds[slot])) {
                logWarning("BaseStage: wave %d slot %d names no path or kind; left out", int(w) + 1, int(slot));
                continue;
            }
            if (BaseMonster* m = createMonsterOfKind(kinds[slot], *routes[route])) waves[w].push_back(m);
        }
    }
}

void BaseStage::buildPlacesFrom(const StageLayout& layout) {
    const Size size = UtilTool::getSize();
    for (const PlaceRule& r : layout.buildPlaces) {
        BuildBlock* place = BuildBlock::create();
        if (!place) continue;
        place->setPosition(Vec2(r.fw * size.width + r.dw, r.fh * size.height + r.dh));
        scrollView->addChild(place, Z_BUILD_PLACE);
        buildPlaces_.push_back(place);
    }
}

void BaseStage::startWave(SEL_SCHEDULE step) {
    Player* player = Player::getInstance();
    // The wave number goes up with each start, so 4 still passes and becomes 5, while 5 returns
    // with the spawn clock untouched.
    if (player->wave > WAVE_COUNT - 1) return;
    spawnTime = 0;
    spawnCount = 0;
    schedule(step, SPAWN_INTERVAL);
    player->wave += 1;
}

int BaseStage::spawnStepDue(float dt) {
    spawnTime += dt;
    // The comparison is strict: with calls 0.5 s apart the clock reads 2.0 on the fourth, not yet
    // due, and the fifth releases. After five finished steps nothing is due until startWave clears
    // spawnCount.
    if (!(spawnTime > SPAWN_GAP && spawnCount <= SPAWN_STEPS - 1)) return 0;
    const int w = Player::getInstance()->wave;
    if (w < 1 || w > WAVE_COUNT) return 0;
    return w;
}

void BaseStage::releaseMonster(int wave, int slot, const Path& path, int z) {
    if (wave < 1 || size_t(wave) > waves.size() || slot < 0 || path.empty()) return;
    const MonsterList& list = waves[size_t(wave - 1)];
    if (size_t(slot) >= list.size()) return;
    BaseMonster* m = list[size_t(slot)].get();
    // A monster with a parent is already on the map; going on would list it twice and upset the
    // count in update.
    if (m->getParent()) return;
    m->setPosition(path.front());
    scrollView->addChild(m, z);
    monsterList.push_back(m);
    // The list now holds a living monster: a victory check later in this
    // frame must not trust the count taken before the release.
    allGone = false;
}

void BaseStage::finishSpawnStep() {
    spawnTime = 0;
    spawnCount += 1;
}

}  // namespace campaign
