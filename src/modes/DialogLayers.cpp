/*
 * Fills the dialog layers of a scene with pictures, labels and buttons. A scene first makes the
 * mask and a hidden layer, then hands that layer to one of the build functions, together with a
 * record of its differences and its actions. Most elements are placed relative to one placed
 * earlier, so the order of the placement calls matters and moving an anchor element moves all that
 * hangs from it. The labels whose text comes later are returned to the scene, which does not have
 * to search for them.
 */
#include "modes/DialogLayers.h"

#include "base/Log.h"
#include "labels/Label.h"
#include "modes/SceneDialogs.h"
#include "nodes/Scene.h"
#include "services/AssetsHelper.h"
#include "services/Config.h"
#include "services/Layout.h"
#include "services/LayoutUtils.h"
#include "services/Season.h"
#include "services/TextFactory.h"
#include "sprites/Sprite.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace SceneDialogs {

namespace {

// The menu itself sits at the origin, so the positions already given to the items read as
// positions in the layer.
void addMenu(Layer* layer, const std::vector<MenuItem*>& items, int z) {
    Menu* menu = Menu::createWithItems(items);
    menu->setName("Menu");
    menu->setPosition(0, 0);
    layer->addChild(menu, z);
}

} // namespace

// The z of 11 lies between the pause menu (8) and the dialog layers (12): the mask dims the play
// and its buttons but not the dialog.
LayerColor* addMask(Node* scene, uint8_t opacity) {
    LayerColor* mask = LayerColor::create(Color4B(0, 0, 0, opacity));
    scene->addChild(mask, 11);
    mask->setPosition(0, 0);
    mask->setVisible(false);
    return mask;
}

Layer* addDialogLayer(Node* scene, DialogEntry entry) {
    Layer* layer = Layer::create();
    if (entry == DialogEntry::Slides) {
        layer->setPosition(0, float(-Layout::HALF_HEIGHT));
    } else {
        // Appears gets neither the shift nor the shrinking, so making it visible is enough. For
        // the other two the scene must also bring the layer to its place or its full size.
        if (entry == DialogEntry::Pops) layer->setScale(0.2f);
        layer->setPosition(0, 0);
    }
    layer->setVisible(false);
    scene->addChild(layer, 12);
    return layer;
}

MenuItemSprite* pauseButton(const ccMenuCallback& action, float inset) {
    Sprite* pauseNormal = Sprite::createWithSpriteFrameName("pause_normal.png");
    Sprite* pauseSelected = Sprite::createWithSpriteFrameName("pause_selected.png");
    // One missing picture is enough to give up, so the caller must check for null before putting
    // the button into a list for addPauseMenu.
    if (!pauseNormal || !pauseSelected) return nullptr;
    MenuItemSprite* pauseItem = MenuItemSprite::create(pauseNormal, pauseSelected, action);
    pauseItem->setName("Pause");
    // Half the width is taken off because the position is that of the button's centre: a button 60
    // wide with an inset of 10 is centred 40 from the right edge, leaving 10 free.
    pauseItem->setPosition(float(Layout::WIDTH) - pauseItem->getContentSize().width / 2 - inset, float(Layout::DOUBLE_Y));
    return pauseItem;
}

void addPauseMenu(Node* scene, const std::vector<MenuItem*>& items) {
    Menu* pauseMenu = Menu::createWithItems(items);
    pauseMenu->setName("PauseMenu");
    pauseMenu->setPosition(0, 0);
    scene->addChild(pauseMenu, 8);
}

Sprite* dialogBackground() {
    Sprite* background = frameSprite("level_layer_bg.png");
    background->setPosition(float(Layout::LEVEL_LAYER_BG_X), float(Layout::LEVEL_LAYER_BG_Y));
    return background;
}

// The items must already be placed, for instance by levelPauseButtons; here they are only gathered
// into a menu.
void buildPauseLayer(Layer* layer, const PauseRecord& record, const std::vector<MenuItem*>& items) {
    const int W = Layout::LAYER_PAUSE_WORD_GAP;

    Sprite* background = dialogBackground();
    if (!record.backgroundLast) layer->addChild(background, 0);

    Label* levelLabel = record.levelLabel();
    LayoutUtils::inCentreTop(background, levelLabel, Layout::PAUSE_PUZZLE_LEVEL_GAP, 0);
    // The label is placed at the scale the record gave it and rescaled only afterwards. The
    // caption below is then placed against the rescaled label, so keep these steps in this order.
    levelLabel->setScale(Layout::FONT_PAUSE_SCALE);
    layer->addChild(levelLabel, 2);
    log("%s level label:%s", record.logName, levelLabel->getString().c_str());

    Label* caption = fontLabel(AssetsHelper::getPauseFont(), TextFactory::sharedInstance()->get("high_score"));
    caption->setName("BestCaption");
    caption->setScale(0.8f);
    // The cast cuts towards zero and W / 2 is an integer division: a W of 31 would give -37 and
    // -15.
    LayoutUtils::onCentreBottom(levelLabel, caption, int(-1.2 * W), -(W / 2));
    layer->addChild(caption, 2);

    Label* value = fontLabel(AssetsHelper::getPauseFont(), std::to_string(record.best));
    value->setName("BestValue");
    value->setScale(0.8f);
    LayoutUtils::outCentreRight(caption, value, -10, 0);
    layer->addChild(value, 2);
    if (record.best == 0) {
        // Never cleared: the label alone, a little lower.
        if (record.lowerLoneLabel)
            LayoutUtils::inCentreTop(background, levelLabel, Layout::PAUSE_PUZZLE_LEVEL_GAP + 23, 0);
        // The caption was placed before the label was lowered and does not follow it, which is not
        // seen while it is hidden. The value is only emptied, so showing a score later means
        // setting its text and making the caption visible again.
        caption->setVisible(false);
        value->setString("");
    }

    addMenu(layer, items, 2);
    // Its z of 0 keeps the background beneath the labels and the menu at z 2 even when it is added
    // last; the flag changes the order of adding, not what covers what.
    if (record.backgroundLast) layer->addChild(background, 0);
}

// Replay is the fixed point of two rows of three. Home and Resume stand at its sides, Sound hangs
// below Home, and SelectLevel and Music continue the lower row to the right. Each button must
// therefore be placed before the next one refers to it.
LevelPauseButtons levelPauseButtons(const DialogActions& actions) {
    const int W = Layout::LAYER_PAUSE_WORD_GAP;
    LevelPauseButtons b;
    b.replay = button("Replay", "replay_normal.png", "replay_selected.png", actions.replay);
    b.replay->setPosition(float(Layout::HALF_WIDTH), float(Layout::HALF_HEIGHT + 20));
    b.home = button("Home", "home_normal.png", "home_selected.png", actions.home);
    LayoutUtils::outCentreLeft(b.replay, b.home, W + 20, 0);
    b.resume = button("Resume", "play_normal.png", "play_selected.png", actions.resume);
    LayoutUtils::outCentreRight(b.replay, b.resume, W + 20, 0);
    // The setting is read once, while the dialog is built. A later toggle has to change the
    // picture on the button itself; the same goes for Music below.
    b.sound = button("Sound", Config::isSoundOn() ? "sound_normal.png" : "sound_disable.png", "sound_selected.png",
                     actions.sound);
    LayoutUtils::outCentreBottom(b.home, b.sound, W + 15, 0);
    b.selectLevel = button("SelectLevel", "select_level_normal.png", "select_level_selected.png", actions.selectLevel);
    LayoutUtils::outCentreRight(b.sound, b.selectLevel, W + 20, 0);
    b.music = button("Music", Config::isMusicOn() ? "music_normal.png" : "music_disable.png", "music_selected.png",
                     actions.music);
    LayoutUtils::outCentreRight(b.selectLevel, b.music, W + 15, 0);
    return b;
}

// The middle star carries most of the layout: the side stars and the level label are placed
// against it, and the three caption rows hang one below the other from the left star. Title,
// marker and buttons depend on the background only.
ClearedLabels buildClearedLayer(Layer* layer, const ClearedRecord& record, const DialogActions& actions) {
    const int id = record.levelId;
    const int inset = record.sideButtonInset;
    ClearedLabels labels;

    Sprite* background = dialogBackground();
    layer->addChild(background, 0);

    Sprite* marker = frameSprite("new_highscore.png");
    marker->setVisible(false);
    LayoutUtils::onCentreTop(background, marker, 0, -5);
    // Stays hidden until the scene looks it up by this tag and shows it; z 3 puts it above the
    // stars and labels.
    layer->addChild(marker, 3, record.newHighScoreTag);

    Sprite* title = frameSprite("level_cleared.png");
    LayoutUtils::inCentreTop(background, title, Layout::LEVEL_LAYER_TOP_GAP, 0);
    layer->addChild(title, 1);

    Sprite* middle = frameSprite("large_star_black.png");
    middle->setPosition(float(Layout::LEVEL_CLEARD_MID_STAR_X), float(Layout::LEVEL_CLEARD_MID_STAR_Y - 40));
    // The slots are tagged from left to right as base + 1, + 2 and + 3. The middle one is made
    // first, out of tag order, because the other two are placed beside it.
    layer->addChild(middle, 2, StarReveal::TAG_STAR_SLOT + 2);
    Sprite* left = frameSprite("large_star_black.png");
    LayoutUtils::outCentreLeft(middle, left, Layout::LEVEL_CLEARD_STAR_GAP, 0);
    layer->addChild(left, 2, StarReveal::TAG_STAR_SLOT + 1);
    Sprite* right = frameSprite("large_star_black.png");
    LayoutUtils::outCentreRight(middle, right, Layout::LEVEL_CLEARD_STAR_GAP, 0);
    layer->addChild(right, 2, StarReveal::TAG_STAR_SLOT + 3);

    Label* levelLabel = record.levelLabel();
    LayoutUtils::outCentreTop(middle, levelLabel, 4, 0);
    layer->addChild(levelLabel, 2);

    labels.historyCaption = record.wordLabel("history_high_score");
    LayoutUtils::outCentreBottom(left, labels.historyCaption, 4, 45);
    layer->addChild(labels.historyCaption, 2);
    // Starts blank, while the other two values start at "0", so this row shows no number until the
    // scene fills it in.
    labels.historyScore = fontLabel(AssetsHelper::FONT_TOP_SCORE, "");
    LayoutUtils::outCentreRight(labels.historyCaption, labels.historyScore, 52, 0);
    growRight(labels.historyScore);
    layer->addChild(labels.historyScore, 2);

    Label* totalCaption = record.wordLabel("final_score_name");
    LayoutUtils::outCentreBottom(labels.historyCaption, totalCaption, 4, 12);
    layer->addChild(totalCaption, 2);
    labels.totalScore = fontLabel(AssetsHelper::FONT_TOP_SCORE, "0");
    LayoutUtils::outCentreRight(totalCaption, labels.totalScore, 40, 0);
    growRight(labels.totalScore);
    layer->addChild(labels.totalScore, 2);

    Label* thirdCaption = record.wordLabel(record.thirdCaption);
    LayoutUtils::outCentreBottom(totalCaption, thirdCaption, 4, 0);
    layer->addChild(thirdCaption, 2);
    labels.thirdValue = fontLabel(AssetsHelper::FONT_TOP_SCORE, "0");
    LayoutUtils::outCentreRight(thirdCaption, labels.thirdValue, 40, 0);
    growRight(labels.thirdValue);
    layer->addChild(labels.thirdValue, 2);

    std::vector<MenuItem*> items;
    MenuItemSprite* select =
        button("SelectLevel", "select_level_normal.png", "select_level_selected.png", actions.selectLevel);
    LayoutUtils::inLeftBottom(background, select, Layout::LEVEL_LAYER_LEFT_GAP - inset, Layout::LEVEL_LAYER_BOTTOM_GAP - 25);
    items.push_back(select);
    MenuItemSprite* replay = button("Replay", "replay_normal.png", "replay_selected.png", actions.replay);
    LayoutUtils::inCentreBottom(background, replay, Layout::LEVEL_LAYER_BOTTOM_GAP - 25, 0);
    items.push_back(replay);
    // Next only within the season: the next season opens by its stars.
    if (Season::getSeasonId(id + 1) == Season::getSeasonId(id)) {
        // After the last level of a season, id + 1 belongs to another season and the menu keeps
        // just two buttons.
        MenuItemSprite* next =
            button("NextLevel", "next_level_normal.png", "next_level_selected.png", actions.nextLevel);
        LayoutUtils::inRightBottom(background, next, Layout::LEVEL_LAYER_RIGHT_GAP - inset,
                                   Layout::LEVEL_LAYER_BOTTOM_GAP - 25);
        items.push_back(next);
    }
    // The menu shares z 0 with the background and shows above it because it is added later.
    addMenu(layer, items, 0);
    return labels;
}

// Title, level label, caption and score form a chain downwards from the top of the background,
// each placed against the one before.
Label* buildFailedLayer(Layer* layer, const FailedRecord& record, const DialogActions& actions) {
    Sprite* background = dialogBackground();
    layer->addChild(background, 0);

    Sprite* title = frameSprite("level_failed.png");
    LayoutUtils::inCentreTop(background, title, Layout::LEVEL_LAYER_TOP_GAP, 0);

    Label* levelLabel = record.levelLabel();
    LayoutUtils::outCentreBottom(title, levelLabel, 75, 0);
    Label* caption = record.wordLabel("final_score_name_fail");
    LayoutUtils::outCentreBottom(levelLabel, caption, 15, 0);
    // Both labels are already placed here, so the flag affects only their order among the
    // children, not their positions.
    if (record.captionBeforeLevelLabel) {
        layer->addChild(caption, 0);
        layer->addChild(levelLabel, 0);
    } else {
        layer->addChild(levelLabel, 0);
        layer->addChild(caption, 0);
    }
    Label* score = fontLabel(AssetsHelper::FONT_TOP_SCORE, "0");
    LayoutUtils::outCentreBottom(caption, score, 15, 0);
    layer->addChild(score, 0);

    std::vector<MenuItem*> items;
    MenuItemSprite* select =
        button("SelectLevel", "select_level_normal.png", "select_level_selected.png", actions.selectLevel);
    LayoutUtils::inLeftBottom(background, select, Layout::LEVEL_LAYER_LEFT_GAP - 20, Layout::LEVEL_LAYER_BOTTOM_GAP);
    items.push_back(select);
    MenuItemSprite* replay = button("Replay", "replay_normal.png", "replay_selected.png", actions.replay);
    LayoutUtils::inCentreBottom(background, replay, Layout::LEVEL_LAYER_BOTTOM_GAP, 0);
    items.push_back(replay);
    // The record decides here, unlike in buildClearedLayer, which compares the seasons itself.
    if (record.hasNext) {
        MenuItemSprite* next =
            button("NextLevel", "next_level_normal.png", "next_level_selected.png", actions.nextLevel);
        LayoutUtils::inRightBottom(background, next, Layout::LEVEL_LAYER_RIGHT_GAP - 20, Layout::LEVEL_LAYER_BOTTOM_GAP);
        items.push_back(next);
    }
    addMenu(layer, items, 1);
    // Placed first, since the labels hang from it, but added last: at the same z of 1 it comes
    // after the menu.
    layer->addChild(title, 1);
    return score;
}

// NoThanks is placed against RateMe, so RateMe needs its position first; neither depends on the
// background.
void buildRateMeLayer(Layer* layer, const DialogActions& actions) {
    Sprite* background = frameSprite("rate_bg.png");
    background->setPosition(float(Layout::LEVEL_LAYER_BG_X), float(Layout::LEVEL_LAYER_BG_Y));
    layer->addChild(background, 0);

    MenuItemSprite* rate = button("RateMe", "rate_me.png", "rate_me_selected.png", actions.rateMe);
    rate->setPosition(float(Layout::HALF_WIDTH + 110), float(Layout::HALF_HEIGHT - 140));
    MenuItemSprite* noThanks = button("NoThanks", "no_thanks.png", "no_thanks_selected.png", actions.noThanks);
    LayoutUtils::outCentreLeft(rate, noThanks, Layout::LAYER_PAUSE_WORD_GAP, 0);
    addMenu(layer, {rate, noThanks}, 2);
}

} // namespace SceneDialogs
