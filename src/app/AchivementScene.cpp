/*
 * Builds the statistics screen as two layers that slide in from opposite sides, one with the
 * dialog and its counters, the other with the back button. init puts up the pictures and buttons,
 * then has the caption and value columns laid out row by row against the dialog. The values are
 * read once, while the screen is built. A back press, from the button or the key, goes through one
 * callback to leaveScene, which slides both layers out and opens a new menu scene when the slide
 * ends.
 */
#include "app/AchivementScene.h"

#include <cstdio>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "app/ImageItems.h"
#include "app/LayerScene.h"
#include "app/MenuScene.h"
#include "base/Director.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "labels/Label.h"
#include "services/AchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/PlatformUtils.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/LayoutUtils.h"
#include "services/TextFactory.h"
#include "sprites/Sprite.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace {

// The dialog is not kept in a field: both label columns look it up on the content layer by this
// tag.
const int DIALOG_TAG = 101;

// Indexed by row: entry 0 is the title, and entries 1 to 9 must keep the order of the cases in
// valueText, since captions and values are paired by row number alone.
const char* const CAPTION_KEYS[10] = {"my_achivement",    "clear_bubbles",   "shoot_bubbles", "arcade_best_score",
                                      "arcade_best_level", "puzzle_all_score", "puzzle_all_star", "play_game_time",
                                      "best_comb_count",  "best_link_count"};

// Row 9 has no case of its own and is served by default, as any unlisted number would be, so a
// further row needs a case here as well as a caption key.
std::string valueText(int row) {
    char buffer[100];
    switch (row) {
    case 1: std::snprintf(buffer, sizeof buffer, "%u", unsigned(GameConfig::getClearBubbleCount())); break;
    case 2: std::snprintf(buffer, sizeof buffer, "%u", unsigned(GameConfig::getShootBubbleCount())); break;
    case 3: std::snprintf(buffer, sizeof buffer, "%u", unsigned(GameConfig::getArcadeBestScore())); break;
    case 4: std::snprintf(buffer, sizeof buffer, "%d", int(GameConfig::getArcadeBestLevel())); break;
    case 5:
        std::snprintf(buffer, sizeof buffer, "%u",
                      unsigned(AchivementManager::sharedAchivementManager()->getAllScore(MODE_PUZZLE)));
        break;
    case 6:
        std::snprintf(buffer, sizeof buffer, "%d", int(AchivementManager::sharedAchivementManager()->getAllStar(MODE_PUZZLE)));
        break;
    // Whole minutes with the remainder dropped: a stored 125 shows as 2min, and 59 as 0min.
    case 7: std::snprintf(buffer, sizeof buffer, "%umin", unsigned(GameConfig::getPlayGameTime()) / 60u); break;
    case 8: std::snprintf(buffer, sizeof buffer, "%d", int(GameConfig::getBestCombCount())); break;
    default: std::snprintf(buffer, sizeof buffer, "%d", int(GameConfig::getBestLinkCount())); break;
    }
    return buffer;
}

// Rows 2 to 6 climb above row 1, rows 7 to 9 go down below it; offsets are
// y offsets from the dialog's centre.
int rowOffset(int row, float d, float h, float g, float firstY, float previousY) {
    // With d 40, h 30, g 10 and row 1 at y 608, row 2 gets offset 80 and lands at y 648.
    if (row == 2) return int(h + d + g);
    // previousY + d - firstY is the previous row's own offset from the centre; h + g adds one row
    // step. With the numbers above, row 3 gets 648 + 40 - 608 + 30 + 10 = 120.
    if (row <= 6) return int(previousY + d - firstY + h + g);
    // Row 7 starts again from row 1 instead of following row 6: 40 - 30 - 10 = 0, after which row
    // 8 gets -40.
    if (row == 7) return int(d - h - g);
    return int(previousY + d - firstY - h - g);
}

} // namespace

Scene* AchivementScene::scene() { return makeLayerScene<AchivementScene>(); }

bool AchivementScene::init() {
    if (!Layer::init()) return false;

    // Must come before the first sprite is made, because the pictures below are looked up by frame
    // name.
    AssetsHelper::loadAchivementScene();
    AudioManager::setMusicType(1001);
    AudioManager::playMenuMusic();

    if (Sprite* black = Sprite::createWithSpriteFrameName("black.png")) {
        addChild(black, 0);
        black->setPosition(float(Layout::HALF_WIDTH), float(Layout::HALF_HEIGHT));
    }

    m_contentLayer = Layer::create();
    m_backLayer = Layer::create();
    addChild(m_contentLayer, 5);
    addChild(m_backLayer, 5);
    // Both layers start one screen width out of view, the content to the right and the back button
    // to the left; the two moves further down bring them to x 0.
    m_contentLayer->setPosition(float(Layout::WIDTH), 0);
    m_backLayer->setPosition(float(-Layout::WIDTH), 0);

    Sprite* dialog = Sprite::createWithSpriteFrameName("game_dialog.png");
    // An empty sprite stands in for a missing frame, so the lookup by tag still finds a dialog to
    // lay the buttons and labels out against.
    if (!dialog) dialog = Sprite::create();
    m_contentLayer->addChild(dialog, 0, DIALOG_TAG);
    dialog->setPosition(float(Layout::HALF_WIDTH), float(Layout::HALF_HEIGHT));

    MenuItemSprite* leaderboard = makeImageItem("leaderboard_normal.png", "leaderboard_selected.png",
                                                [this](Ref* s) { menuLeaderboardCallback(s); });
    LayoutUtils::inLeftBottom(dialog, leaderboard, Layout::ACHIVEMENT_LAYER_MENUITEM_LEFT_GAP,
                              Layout::ACHIVEMENT_LAYER_MENUITEM_BOTTOM_GAP);
    MenuItemSprite* achievements = makeImageItem("achievements_normal.png", "achievements_selected.png",
                                                 [this](Ref* s) { menuAchievementsCallback(s); });
    LayoutUtils::inRightBottom(dialog, achievements, Layout::ACHIVEMENT_LAYER_MENUITEM_RIGHT_GAP,
                               Layout::ACHIVEMENT_LAYER_MENUITEM_BOTTOM_GAP);
    MenuItemSprite* back = makeImageItem("back_normal.png", "back_selected.png",
                                         [this](Ref* s) { menuBackCallback(s); });
    back->setPosition(float(Layout::BACK_GRADE_X), float(Layout::BACK_GRADE_Y));

    Menu* hostMenu = Menu::createWithItems({leaderboard, achievements});
    // With the menu at the origin, the positions already given to its items count as content layer
    // coordinates.
    hostMenu->setPosition(0, 0);
    m_contentLayer->addChild(hostMenu, 2);
    Menu* backMenu = Menu::createWithItems({back});
    backMenu->setPosition(0, 0);
    m_backLayer->addChild(backMenu, 1);

    // Both columns need the content layer and the tagged dialog in place, so they cannot be built
    // earlier.
    initLeftLabel();
    initRightLabel();

    m_contentLayer->runAction(MoveTo::create(0.5f, Vec2(0, 0)));
    m_backLayer->runAction(MoveTo::create(0.5f, Vec2(0, 0)));

    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode code, Event*) {
        // The callback ignores its sender, so null will do for the key.
        if (code == KeyCode::KEY_BACK) menuBackCallback(nullptr);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void AchivementScene::onEnter() {
    Layer::onEnter();
    log("AchivementScene onEnter");
}

void AchivementScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    log("AchivementScene: transition did finish");
}

void AchivementScene::onExit() {
    log("AchivementScene onExit");
    Layer::onExit();
}

// Falls back to an empty label when the font label cannot be made, because the callers use the
// result without a null check. The content layer is the parent, so the labels slide together with
// the dialog.
Label* AchivementScene::createWordLabel(const std::string& text) {
    Label* label = Label::createWithBMFont(AssetsHelper::FONT_DEFAULT, text, TextHAlignment::LEFT);
    if (!label) label = Label::create();
    m_contentLayer->addChild(label, 5);
    return label;
}

void AchivementScene::initLeftLabel() {
    Node* dialog = m_contentLayer->getChildByTag(DIALOG_TAG);
    TextFactory* texts = TextFactory::sharedInstance();

    Label* title = createWordLabel(texts->get(CAPTION_KEYS[0]));
    LayoutUtils::inCentreTop(dialog, title, Layout::ACHIVEMENT_LABEL_Y, 0);
    title->setScale(1.3f);
    m_captions[0] = title;

    Label* first = createWordLabel(texts->get(CAPTION_KEYS[1]));
    LayoutUtils::inCentreLeft(dialog, first, Layout::ACHIVEMENT_LAYER_LEFT_GAP, Layout::ACHIVEMENT_LAYER_TOP_GAP);
    m_captions[1] = first;
    // Row 1's height above the screen centre, where the dialog was placed. The int cast cuts
    // toward zero: 40.7 becomes 40 and -40.7 becomes -40.
    const float d = float(int(first->getPositionY() - float(Layout::HALF_HEIGHT)));
    const float h = first->getContentSize().height;
    const float g = float(Layout::ACHIVEMENT_LAYER_ITEM_GAP);
    // The rows must be built in ascending order, since each one reads the position of the label
    // before it. The step uses row 1's height throughout, so a taller caption does not widen it.
    for (int row = 2; row <= 9; ++row) {
        Label* label = createWordLabel(texts->get(CAPTION_KEYS[row]));
        int offset = rowOffset(row, d, h, g, first->getPositionY(), m_captions[row - 1]->getPositionY());
        LayoutUtils::inCentreLeft(dialog, label, Layout::ACHIVEMENT_LAYER_LEFT_GAP, offset);
        m_captions[row] = label;
    }
}

void AchivementScene::initRightLabel() {
    Node* dialog = m_contentLayer->getChildByTag(DIALOG_TAG);

    // This column is measured from its own first value, not from the captions, so the rows stay
    // level only while both first labels have the same height and position. m_values[0] stays
    // null, as the title has no value.
    Label* first = createWordLabel(valueText(1));
    LayoutUtils::inCentreRight(dialog, first, Layout::ACHIVEMENT_LAYER_RIGHT_GAP, Layout::ACHIVEMENT_LAYER_TOP_GAP);
    m_values[1] = first;
    const float d = float(int(first->getPositionY() - float(Layout::HALF_HEIGHT)));
    const float h = first->getContentSize().height;
    const float g = float(Layout::ACHIVEMENT_LAYER_ITEM_GAP);
    for (int row = 2; row <= 9; ++row) {
        Label* label = createWordLabel(valueText(row));
        int offset = rowOffset(row, d, h, g, first->getPositionY(), m_values[row - 1]->getPositionY());
        LayoutUtils::inCentreRight(dialog, label, Layout::ACHIVEMENT_LAYER_RIGHT_GAP, offset);
        m_values[row] = label;
    }
}

void AchivementScene::menuLeaderboardCallback(Ref*) {
    AudioManager::playButton();
    GameCenterUtils::openLeaderboard();
}

void AchivementScene::menuAchievementsCallback(Ref*) {
    AudioManager::playButton();
    GameCenterUtils::openAchievement();
}

void AchivementScene::menuBackCallback(Ref*) {
    // The sound comes before the guard in leaveScene, so a repeated press is still heard while the
    // screen slides out.
    AudioManager::playButton();
    leaveScene();
}

void AchivementScene::leaveScene() {
    // One slide-out only: a second back while sliding would replace the
    // scene a second time.
    if (m_isLeaving) return;
    // Not set back to false in this class: once the slide-out starts this screen is finished, and
    // scene() builds a new one for the next visit.
    m_isLeaving = true;
    m_contentLayer->runAction(MoveTo::create(0.5f, Vec2(float(Layout::WIDTH), 0)));
    // Only this layer carries the scene change. Both moves last 0.5 seconds, so if one duration
    // changes the other must follow, or the content may be cut off in mid-slide.
    m_backLayer->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(float(-Layout::WIDTH), 0)),
                                            CallFunc::create([this]() { leaveSceneCallback(); }), nullptr));
}

void AchivementScene::leaveSceneCallback() { Director::getInstance()->replaceScene(MenuScene::scene()); }
