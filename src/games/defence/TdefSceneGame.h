#pragma once
// The battle of the tower-defence game on tiled maps: one layer that loads
// the level's map and tables, releases its waves along one or two paths,
// resolves towers, ammunition and monsters every frame, and ends in a win
// (final wave beaten) or a loss (core points gone). It keeps nothing between
// runs and is reached only through createScene.
//
// The layer is laid out on a landscape area of 1280 by 720 units; createScene
// scales it uniformly to fit the visible size and centres it, and touches are
// taken in the layer's own coordinates.
#include <deque>
#include <memory>
#include <string>

#include "games/defence/Ammo.h"
#include "games/defence/Entity.h"
#include "games/defence/Info.h"
#include "games/defence/Monster.h"
#include "games/defence/RefList.h"
#include "games/defence/Tower.h"
#include "labels/Label.h"
#include "nodes/Scene.h"
#include "sprites/Sprite.h"
#include "tilemap/TMXTiledMap.h"
#include "ui/Button.h"

namespace defence {

// One monster waiting in the spawn queue: kind 0..5, path 0 (first) or other (second).
struct struct_monster {
    int type = 0;
    int path = 0;
};

class TdefSceneGame : public fennel2d::Layer {
public:
    static constexpr float AREA_WIDTH = 1280.0f;
    static constexpr float AREA_HEIGHT = 720.0f;
    // Towers look this far for a monster (strictly closer).
    static constexpr float TOWER_RANGE = 300.0f;
    // The wave rows a level may hold.
    static constexpr int MAX_WAVES = 9;
    // Monster kinds and tower numbers of the tables.
    static constexpr int MONSTER_KINDS = 6;
    static constexpr int TOWER_KINDS = 9;

    static fennel2d::Scene* createScene();
    static TdefSceneGame* create();
    bool init() override;
    ~TdefSceneGame() override;
    void onExit() override;
    void update(float dt) override;

    void initNode();
    void initMap(int level);
    void LoadInfo();
    void initUI();
    void initTouch();

    // Appends the monsters of wave `wave` to the queue; whether it is the final wave.
    bool CreateMonsterByWaveInfo(int wave);
    void CreateMonster(int type, int path);
    void AddMoney(int n);
    void AddHp(int n);
    void ShowTip(const std::string& file, float scaleTime, float scale, float fadeTime);
    void ShowAnimation(const std::string& prefix, int frames, float interval, const fennel2d::Size& size,
                       const fennel2d::Vec2& position);
    void ShowEndMenu();

    // Controls.
    bool IsTowerbaseSelected(int index, const fennel2d::Vec2& point) const;
    void DetectorVecTowebase(const fennel2d::Vec2& point);
    void OpenMenu(int type);
    void CloseMenu();
    void CreateTower(int n);
    // What the panel's buttons do.
    void OnBuildButton(int n);
    void OnUpgradeButton(int n, int threshold);
    void OnDestroyButton();
    void OnPauseButton();
    void OnPauseRestart();
    void OnPauseBack();
    void OnEndRestart();
    void OnEndBack();
    void OnEndNext();

    // The area the layer is laid out on (its "visible size").
    static fennel2d::Size areaSize() { return fennel2d::Size(AREA_WIDTH, AREA_HEIGHT); }
    // The scheduler's time scale is given through here.
    void applyTimeScale(float scale);

    // Read access for the HUD, the menus and tests.
    fennel2d::TMXTiledMap* getMap() const { return map_tiled; }
    const RefList<TowerBase>& getTowerBases() const { return vec_towerbase; }
    const RefList<Pos>& getPath(int which) const { return which == 0 ? vec_path : vec_path1; }
    const RefList<Monster>& getMonsters() const { return vec_monster; }
    const RefList<Tower>& getTowers() const { return vec_tower; }
    const RefList<Ammo>& getAmmo() const { return vec_ammo; }
    const RefList<Entity>& getEffects() const { return vec_effect; }
    const std::deque<struct_monster>& getQueue() const { return queue_monster; }
    int getWaveIndex() const { return index_wave; }
    bool isFinalWave() const { return is_final_wave; }
    bool isWin() const { return is_win; }
    bool isLose() const { return is_lose; }
    int getKillCount() const { return count_kill; }
    bool isMenuOpen() const { return is_menu_open; }
    bool isPause() const { return is_pause; }
    float getTimeScale() const { return scale_time; }
    int getSelectedBase() const { return index_towerbase; }
    bool hasTowerSelected() const { return has_tower_selected; }
    fennel2d::Node* getMenuNode() const { return node_menu; }
    Entity* getPanel() const { return entity_panel; }
    fennel2d::Node* getBuildMenu() const { return menu_build; }
    fennel2d::Node* getPlasmaMenu() const { return menu_plasma; }
    fennel2d::Node* getCannonMenu() const { return menu_cannon; }
    fennel2d::Node* getBoardcastMenu() const { return menu_boardcast; }
    fennel2d::Node* getUpgradedMenu() const { return menu_upgraded; }
    fennel2d::Label* getMoneyLabel() const { return label_money; }
    fennel2d::Label* getCoreLabel() const { return label_core; }
    fennel2d::Sprite* getEndPanel() const { return panel_end; }
    fennel2d::Sprite* getPausePanel() const { return panel_pause; }
    fennel2d::Sprite* getMask() const { return sprite_mask; }
    fennel2d::ui::Button* getPauseButton() const { return button_pause; }
    fennel2d::Sprite* getPauseSprite() const { return sprite_pause; }
    fennel2d::Sprite* getContinueSprite() const { return sprite_continue; }
    const Info* getInfo(const std::string& name) const;

private:
    TdefSceneGame() = default;
    // One object group's objects as cells; a missing group gives none (logged).
    void cellsOfGroup(const std::string& group, bool required, RefList<Pos>& out) const;
    Entity* addDecoration(Pos* cell, const std::string& sprite, const fennel2d::Size& spriteSize,
                          const std::string& prefix, int frames, const fennel2d::Size& frameSize, float interval,
                          int z);
    void settleMonsters();
    fennel2d::ui::Button* addButton(fennel2d::Node* parent, const std::string& picture, const fennel2d::Vec2& at,
                                    const std::function<void()>& action);
    void showEndButtons();
    void restoreFullSpeed();

    fennel2d::TMXTiledMap* map_tiled = nullptr;
    RefList<TowerBase> vec_towerbase;
    int index_towerbase = 0;
    bool has_tower_selected = false;
    fennel2d::Node* node_menu = nullptr;
    Entity* entity_panel = nullptr;
    fennel2d::Node* menu_build = nullptr;
    fennel2d::Node* menu_plasma = nullptr;
    fennel2d::Node* menu_cannon = nullptr;
    fennel2d::Node* menu_boardcast = nullptr;
    fennel2d::Node* menu_upgraded = nullptr;
    fennel2d::Label* label_money = nullptr;
    fennel2d::Label* label_core = nullptr;
    fennel2d::Sprite* panel_end = nullptr;
    RefList<Pos> vec_path;
    RefList<Pos> vec_path1;
    RefList<Monster> vec_monster;
    RefList<Tower> vec_tower;
    RefList<Ammo> vec_ammo;
    std::unique_ptr<Info> info_level, info_monster, info_monster_file, info_tower, info_tower_file, info_ammo,
        info_ammo_file;
    RefList<Entity> vec_effect;
    fennel2d::Sprite* sprite_mask = nullptr;
    float time_spawn = 0;
    float inter_spawn = 0.5f;
    std::deque<struct_monster> queue_monster;
    float time_wave = 0;
    float inter_wave = 3.0f;
    int index_wave = 0;
    bool is_final_wave = false;
    bool is_win = false;
    bool is_lose = false;
    int count_kill = 0;
    bool is_menu_open = false;
    bool is_pause = false;
    fennel2d::ui::Button* button_pause = nullptr;
    fennel2d::Sprite* sprite_pause = nullptr;
    fennel2d::Sprite* sprite_continue = nullptr;
    fennel2d::Sprite* panel_pause = nullptr;
    float scale_time = 1.0f;
};

}  // namespace defence
