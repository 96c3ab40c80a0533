// The battle's HUD, tower panel, pause control and end panel.
#include <cstdio>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Director.h"
#include "base/Log.h"
#include "games/defence/DataManager.h"
#include "games/defence/SceneManager.h"
#include "games/defence/TdefAudioManager.h"
#include "games/defence/TdefSceneGame.h"
#include "input/EventDispatcher.h"

using namespace fennel2d;

namespace defence {

namespace {

const char* const FONT = "fonts/LuckiestGuy.ttf";
const char* const CLICK = "Audio/click1.wav";

// towerIcon(3) gives "UI/icon_tower3.png". The 64 bytes hold the name for any int.
std::string towerIcon(int n) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s%d.png", "UI/icon_tower", n);
    return buffer;
}

Sprite* addSprite(Node* parent, const std::string& file, const Vec2& at, int z) {
    Sprite* s = Sprite::create(file);
    if (!s) s = Sprite::create();  // keeps the layout whole when a picture is absent
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

}  // namespace

// Makes a button whose action runs when a touch on it ends, and adds it to parent. Callers may
// ignore the result, as the button is then a child of parent; it is null when the button could not
// be made.
ui::Button* TdefSceneGame::addButton(Node* parent, const std::string& picture, const Vec2& at,
                                     const std::function<void()>& action) {
    ui::Button* button = ui::Button::create(picture, picture, picture);
    if (!button) return nullptr;
    button->setPosition(at);
    // The action is captured by copy, since callers pass temporaries that are gone when the touch
    // comes.
    button->addTouchEventListener([action](Ref*, ui::Widget::TouchEventType type) {
        if (type == ui::Widget::TouchEventType::ENDED) action();
    });
    parent->addChild(button, 20);
    return button;
}

// Builds the controls once; the hidden ones are created now and only shown later. initNode has to
// run first, because the tower panel is hung under node_menu.
void TdefSceneGame::initUI() {
    Sprite* money = addSprite(this, "UI/money.png", Vec2(100, 660), 20);
    // The label is a child of the icon, so its position counts from the icon and not from the
    // layer.
    label_money = Label::createWithTTF(std::to_string(DataManager::money_current), FONT, 30);
    label_money->setPosition(160, 15);
    money->addChild(label_money);

    Sprite* core = addSprite(this, "UI/core.png", Vec2(280, 660), 20);
    label_core = Label::createWithTTF(std::to_string(DataManager::hp_current), FONT, 30);
    label_core->setPosition(140, 15);
    core->addChild(label_core);

    button_pause = addButton(this, "UI/pause.png", Vec2(1220, 660), [this]() { OnPauseButton(); });
    sprite_pause = addSprite(this, "UI/pause1.png", Vec2(1220, 660), 20);
    sprite_continue = addSprite(this, "UI/continue.png", Vec2(1220, 660), 20);
    sprite_continue->setVisible(false);

    panel_pause = addSprite(this, "UI/panel_endgame.png", Vec2(AREA_WIDTH / 2, AREA_HEIGHT / 2), 20);
    panel_pause->setContentSize(Size(400, 300));
    panel_pause->setVisible(false);
    addButton(panel_pause, "UI/button_restart.png", Vec2(190, 190), [this]() { OnPauseRestart(); });
    addButton(panel_pause, "UI/button_back.png", Vec2(190, 100), [this]() { OnPauseBack(); });

    entity_panel = Entity::create(nullptr);
    entity_panel->BindSprite("UI/panel_tower0.png");
    entity_panel->SetSpriteSize(Size(200, 80));
    entity_panel->BindAnimation("UI/panel_tower", 11, 0.2f, Size(200, 80));
    entity_panel->SetAnimationPlay(true, false);
    entity_panel->setPosition(0, 100);
    node_menu->addChild(entity_panel, 20);

    auto subMenu = [this]() {
        Node* n = Node::create();
        n->setVisible(false);
        entity_panel->addChild(n, 20);
        return n;
    };
    menu_build = subMenu();
    addButton(menu_build, towerIcon(0), Vec2(-50, 0), [this]() { OnBuildButton(0); });
    addButton(menu_build, towerIcon(3), Vec2(0, 0), [this]() { OnBuildButton(3); });
    addButton(menu_build, towerIcon(6), Vec2(50, 0), [this]() { OnBuildButton(6); });
    // menu points at the member to fill, so the loop can create the three upgrade menus alike.
    struct Upgrade {
        Node** menu;
        int first, firstThreshold, second, secondThreshold;
    };
    const Upgrade upgrades[] = {{&menu_plasma, 1, 50, 2, 75}, {&menu_cannon, 4, 75, 5, 75}, {&menu_boardcast, 7, 75, 8, 100}};
    for (const Upgrade& u : upgrades) {
        *u.menu = subMenu();
        // u is captured by copy because the upgrades array ends with this function while the
        // buttons live on.
        addButton(*u.menu, towerIcon(u.first), Vec2(-50, 0), [this, u]() { OnUpgradeButton(u.first, u.firstThreshold); });
        addButton(*u.menu, towerIcon(u.second), Vec2(0, 0), [this, u]() { OnUpgradeButton(u.second, u.secondThreshold); });
        addButton(*u.menu, "UI/icon_destroy.png", Vec2(50, 0), [this]() { OnDestroyButton(); });
    }
    menu_upgraded = subMenu();
    addButton(menu_upgraded, "TestUI/icon_tower.png", Vec2(0, 0), [this]() { OnDestroyButton(); });

    sprite_mask = addSprite(this, "UI/mask.png", Vec2::ZERO, 19);
    sprite_mask->setContentSize(Size(AREA_WIDTH * 2, AREA_HEIGHT * 2));
    sprite_mask->setVisible(false);
}

void TdefSceneGame::initTouch() {
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch; without it onTouchEnded would not be called for it.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [](Touch*, Event*) {};
    // The layer is scaled and shifted to fit the screen, so the touch has to be brought into the
    // layer's own coordinates, in which the bases are placed.
    listener->onTouchEnded = [this](Touch* touch, Event*) { DetectorVecTowebase(convertToNodeSpace(touch->getLocation())); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool TdefSceneGame::IsTowerbaseSelected(int index, const Vec2& point) const {
    // A negative index is turned away before the cast, which would make it a huge number; one past
    // the end gives null from at.
    TowerBase* base = index >= 0 ? vec_towerbase.at(static_cast<size_t>(index)) : nullptr;
    return base && base->IsContains(point);
}

// Selects the base under the point and opens its menu, or closes the menu when the point is on
// neither a base nor the panel. The loop runs on after a hit, so of overlapping bases the last one
// stays selected.
void TdefSceneGame::DetectorVecTowebase(const Vec2& point) {
    bool selected = false;
    for (size_t i = 0; i < vec_towerbase.size(); ++i) {
        if (!IsTowerbaseSelected(int(i), point)) continue;
        TowerBase* base = vec_towerbase.at(i);
        selected = true;
        index_towerbase = int(i);
        node_menu->setPosition(base->getPosition());
        log("selected: %d", index_towerbase);
        // OpenMenu reads has_tower_selected, so it must be set before the call below.
        has_tower_selected = base->HasTower();
        log("%s", has_tower_selected ? "selected towerbase has tower!" : "selected towerbase doesn't have tower!");
        OpenMenu(base->GetTypeIndex());
    }
    // The panel moves with node_menu, so it is told the new place before IsContains is asked of
    // it.
    entity_panel->SetPosFather(node_menu->getPosition());
    if (!selected && !entity_panel->IsContains(point)) CloseMenu();
}

void TdefSceneGame::CloseMenu() {
    is_menu_open = false;
    // Closing a menu must not end a pause: the battle goes back to full speed only when it is not
    // paused.
    applyTimeScale(is_pause ? 0.0f : 1.0f);
    sprite_mask->setVisible(false);
    node_menu->setVisible(false);
    for (Node* n : {menu_build, menu_plasma, menu_cannon, menu_boardcast, menu_upgraded}) n->setVisible(false);
}

void TdefSceneGame::OpenMenu(int type) {
    // Hides the submenu of an earlier selection, so only one shows. It also resets the speed, so
    // the slow scale must be set after it.
    CloseMenu();
    is_menu_open = true;
    applyTimeScale(is_pause ? 0.0f : 0.15f);
    sprite_mask->setVisible(true);
    node_menu->setVisible(true);
    if (!has_tower_selected) {
        menu_build->setVisible(true);
        return;
    }
    log("index of open_menu is: %d", type);
    // The basic towers 0, 3 and 6 have an upgrade menu of their own; another type, such as an
    // upgraded tower, gets the menu with only the destroy button.
    Node* menu = type == 0 ? menu_plasma : type == 3 ? menu_cannon : type == 6 ? menu_boardcast : menu_upgraded;
    menu->setVisible(true);
}

void TdefSceneGame::OnBuildButton(int n) {
    CreateTower(n);
    CloseMenu();
}

// The threshold only gates the click. What is charged is the cost in the tower's row, which
// CreateTower checks on its own.
void TdefSceneGame::OnUpgradeButton(int n, int threshold) {
    if (DataManager::money_current < threshold) {
        ShowTip("Tip/tip3.png", 0.3f, 1.1f, 0.7f);
    } else {
        log("upgrade to tower%d", n);
        // CreateTower replaces the old tower only once the new one is paid for.
        CreateTower(n);
    }
    CloseMenu();
}

void TdefSceneGame::OnDestroyButton() {
    if (TowerBase* base = vec_towerbase.at(static_cast<size_t>(index_towerbase))) base->DestroyTower();
    AddMoney(50);
    CloseMenu();
}

// Builds tower n on the selected base, or swaps it in for the tower there. Nothing is charged or
// destroyed until the rows, the base and the money have been checked, so a refusal leaves money
// and towers as they were.
void TdefSceneGame::CreateTower(int n) {
    TdefAudioManager::PlayEffect(CLICK, 1.0f);
    const Row values = info_tower ? info_tower->GetIntInfoVectorByID(n) : Row();
    const Row files = info_tower_file ? info_tower_file->GetStringInfoVectorByID(n) : Row();
    const Size frame(float(entry::toInt(files, 0)), float(entry::toInt(files, 1)));
    // The row gives milliseconds: 200 becomes 0.2 seconds a frame.
    const float interval = float(entry::toInt(files, 3)) / 1000.0f;
    log("size_x: %f;size_y: %f;", double(frame.width), double(frame.height));
    log("len_animation: %d,inter_animation: %f;", entry::toInt(files, 2), double(interval));
    log("path_sprite: %s", entry::toString(files, 4).c_str());
    log("name_animation: %s", entry::toString(files, 5).c_str());

    const Row ammoValues = info_ammo ? info_ammo->GetIntInfoVectorByID(n) : Row();
    const Row ammoFiles = info_ammo_file ? info_ammo_file->GetStringInfoVectorByID(n) : Row();
    const bool ammoAnimated = entry::toBool(ammoFiles, 3);
    TowerBase* base = vec_towerbase.at(static_cast<size_t>(index_towerbase));
    // A tower that could not be drawn or could not fire is not sold.
    if (values.size() < 4 || files.size() < 7 || ammoValues.size() < 7 || ammoFiles.size() < (ammoAnimated ? 7u : 4u)) {
        logWarning("[TdefSceneGame] tower %d has no complete rows; not built", n);
        return;
    }
    if (!base) return;

    const int cost = entry::toInt(values, 1);
    if (DataManager::money_current < cost) {
        ShowTip("Tip/tip3.png", 0.3f, 1.1f, 0.7f);
        return;
    }
    AddMoney(-cost);
    // An upgrade: the old tower goes now that the new one is paid for.
    if (base->HasTower()) base->DestroyTower();

    Tower* tower = Tower::create();
    tower->BindSprite(entry::toString(files, 4));
    tower->BindAnimation(entry::toString(files, 5), entry::toInt(files, 2), interval, frame);
    tower->SetAnimationPlay(true, false);
    base->SetTower(tower, n);
    tower->SetType(entry::toInt(files, 6));
    // update fires the towers found in this list, so one that was not added would stand idle.
    vec_tower.pushBack(tower);
    tower->BindAmmoByInfo(ammoValues, ammoFiles);
    tower->SetValuesByInfo(values);
}

void TdefSceneGame::OnPauseButton() {
    TdefAudioManager::PlayEffect(CLICK, 1.0f);
    if (is_pause) {
        is_pause = false;
        sprite_pause->setVisible(true);
        sprite_continue->setVisible(false);
        // A menu left open during the pause gets its slow motion back.
        applyTimeScale(is_menu_open ? 0.15f : 1.0f);
        panel_pause->setVisible(false);
    } else {
        is_pause = true;
        sprite_pause->setVisible(false);
        sprite_continue->setVisible(true);
        applyTimeScale(0.0f);
        panel_pause->setVisible(true);
    }
}

void TdefSceneGame::OnPauseRestart() {
    TdefAudioManager::PlayEffect(CLICK, 1.0f);
    log("click restart!");
    // Done before the switch, so the new scene is not set up at a scale of 0.
    restoreFullSpeed();
    SceneManager::ToSceneGame();
}

void TdefSceneGame::OnPauseBack() {
    TdefAudioManager::PlayEffect(CLICK, 1.0f);
    log("click back!");
    restoreFullSpeed();
    SceneManager::ToSceneStart();
}

void TdefSceneGame::ShowEndMenu() {
    // A second ending cannot stack another panel on the first.
    if (panel_end) return;
    panel_end = Sprite::create("UI/panel_endgame.png");
    if (!panel_end) panel_end = Sprite::create();
    panel_end->setPosition(AREA_WIDTH / 2, AREA_HEIGHT / 2);
    panel_end->setContentSize(Size(400, 300));
    panel_end->setOpacity(0);
    addChild(panel_end, 20);
    // MoveBy with a zero vector is a plain wait of 2 seconds. The buttons come last, so they
    // cannot be pressed while the panel is still invisible.
    panel_end->runAction(Sequence::create(MoveBy::create(2.0f, Vec2::ZERO),
                                          Spawn::create(ScaleBy::create(0.3f, 1.1f), FadeIn::create(0.3f)),
                                          CallFunc::create([this]() { showEndButtons(); })));
}

void TdefSceneGame::showEndButtons() {
    if (is_win) {
        addButton(panel_end, "UI/button_restart.png", Vec2(190, 220), [this]() { OnEndRestart(); });
        addButton(panel_end, "UI/button_back.png", Vec2(190, 145), [this]() { OnEndBack(); });
        addButton(panel_end, "UI/button_next.png", Vec2(190, 70), [this]() { OnEndNext(); });
    } else {
        addButton(panel_end, "UI/button_restart.png", Vec2(190, 190), [this]() { OnEndRestart(); });
        addButton(panel_end, "UI/button_back.png", Vec2(190, 100), [this]() { OnEndBack(); });
    }
}

void TdefSceneGame::OnEndRestart() {
    TdefAudioManager::PlayEffect(CLICK, 1.0f);
    restoreFullSpeed();
    SceneManager::ToSceneGame();
}

void TdefSceneGame::OnEndBack() {
    TdefAudioManager::PlayEffect(CLICK, 1.0f);
    restoreFullSpeed();
    SceneManager::ToSceneStart();
}

// Level 4 leads on to 5; from 5 upward the start scene follows.
void TdefSceneGame::OnEndNext() {
    TdefAudioManager::PlayEffect(CLICK, 1.0f);
    restoreFullSpeed();
    if (DataManager::level_current <= 4) {
        // Raised before the switch, since the new scene's init reads level_current to pick the map
        // and the waves.
        DataManager::level_current += 1;
        SceneManager::ToSceneGame();
    } else {
        SceneManager::ToSceneStart();
    }
}

}  // namespace defence
