#pragma once
// The stage base: a scroll view holding the map picture, the build places and
// the monsters, the five wave lists built up front, and the release of a
// wave's monsters onto the map in five spawn steps.
//
// Inside the scroll view: the map at z-order 0, monsters at 2, build places
// (with their towers) at 5, monsters drawn above the build places at 999.
// Towers and bullets look for targets in monsterList (see BaseMonster.h on
// holding a monster across frames).
#include <string>
#include <vector>

#include "games/campaign/BaseMonster.h"
#include "games/campaign/MonsterKinds.h"
#include "nodes/Scene.h"

namespace fennel2d {
namespace ui {
class ScrollView;
}
}  // namespace fennel2d

namespace campaign {

constexpr int WAVE_COUNT = 5;
constexpr int SPAWN_STEPS = 5;
constexpr int SLOTS_PER_PATH = 5;
constexpr int MAX_PATHS = 3;
constexpr int Z_MAP = 0, Z_MONSTER = 2, Z_BUILD_PLACE = 5, Z_MONSTER_ABOVE = 999;

// A build place: x = fw * w + dw, y = fh * h + dh on the visible size (w, h).
struct PlaceRule {
    float fw, dw, fh, dh;
};

// The built-in numbers of a stage that its code does not spell out.
struct StageLayout {
    const char* mapPicture;
    std::vector<PlaceRule> buildPlaces;
    // Per wave, the kinds of its slots: 5 per path (0-4 first path, 5-9
    // second, 10-14 third).
    std::vector<std::vector<MonsterKind>> waves;
};

// The layout tables of stage 1 to 3; null for another number.
const StageLayout* stageLayout(int stage);

class BaseStage : public fennel2d::Layer {
public:
    static constexpr float SPAWN_INTERVAL = 0.5f;
    static constexpr float SPAWN_GAP = 2.0f;
    static constexpr float TICK_INTERVAL = 0.5f;
    static constexpr int PATH_LIFT = 65;
    static constexpr float CONTENT_FACTOR = 1.1f;

    ~BaseStage() override;
    bool init() override;
    void update(float dt) override;

    virtual void initUnbuild() {}
    virtual void initMonster() {}
    virtual void tick(float) {}
    virtual void addNextWave() {}

    // The stage's paths, first to last, in scroll-content units after init.
    virtual std::vector<Path*> paths() = 0;
    // The build places made by initUnbuild, in table order.
    const std::vector<fennel2d::Node*>& buildPlaces() const { return buildPlaces_; }

    int spawnCount = 0;
    fennel2d::ui::ScrollView* scrollView = nullptr;
    fennel2d::Sprite* mapImage = nullptr;
    MonsterList monsterList;
    bool allGone = false;
    std::vector<MonsterList> waves;
    float spawnTime = 0;
    double scaleX = 0, scaleY = 0;

protected:
    BaseStage() = default;
    // The set-up all stages share; false without the map picture.
    bool initStage(const StageLayout& layout);
    // initMonster and initUnbuild of every stage.
    void buildWaves(const StageLayout& layout);
    void buildPlacesFrom(const StageLayout& layout);
    // addNextWave of every stage: `step` is the stage's own addMonster.
    void startWave(fennel2d::SEL_SCHEDULE step);
    // Steps 1-2 of a spawn step: the wave to release from, or 0 for none.
    int spawnStepDue(float dt);
    // Places slot `slot` of wave `wave` on the start of `path` in the scroll
    // view at `z` and lists it; a slot the list lacks is skipped.
    void releaseMonster(int wave, int slot, const Path& path, int z);
    // Step 5: the clock restarts, one more step done.
    void finishSpawnStep();

private:
    std::vector<fennel2d::Node*> buildPlaces_;
};

}  // namespace campaign
