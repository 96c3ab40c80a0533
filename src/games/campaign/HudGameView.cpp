/*
 * Shows lives, money and wave during a battle and runs the pause, leave and sound buttons. update
 * copies the three values from the shared Player each frame, so the HUD never changes them.
 * Pausing works as a chain of overlays: pause adds a plate and a menu, exitAsk swaps that menu for
 * a question, and a further pause call clears whatever is open. Each overlay has its own tag, by
 * which it is found and removed.
 */
#include "games/campaign/HudGameView.h"

#include <string>

#include "base/Director.h"
#include "games/campaign/BattleExits.h"
#include "games/campaign/NodeTag.h"
#include "games/campaign/PausePlate.h"
#include "games/campaign/Player.h"
#include "games/campaign/UtilTool.h"
#include "labels/Label.h"
#include "platform/AudioEngine.h"
#include "sprites/Sprite.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace campaign {

int HudGameView::cnt = 0;

namespace {

// Null when the font fails to load; init then gives up, while missing pictures and buttons are
// skipped by addIf.
Label* numberLabel(const std::string& text, const Vec2& at) {
    Label* label = Label::createWithTTF(text, "fonts/Comic_Book.ttf", 20);
    if (!label) return nullptr;
    label->enableOutline(Color4B::BLACK, 1);
    label->setPosition(at);
    return label;
}

Sprite* picture(const char* file, const Vec2& at, float sx, float sy) {
    Sprite* sprite = Sprite::create(file);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    sprite->setScale(sx, sy);
    return sprite;
}

MenuItemImage* button(const char* normal, const char* pressed, const ccMenuCallback& callback, const Vec2& at,
                      float scale) {
    MenuItemImage* item = MenuItemImage::create(normal, pressed, callback);
    if (!item) return nullptr;
    item->setPosition(at);
    item->setScale(scale);
    return item;
}

// Adds what was made; a picture that failed to load is left out.
void addIf(Node* parent, Node* child, int z = 0) {
    if (child) parent->addChild(child, z);
}

}  // namespace

bool HudGameView::init() {
    if (!Layer::init()) return false;
    // Starting values only: in stage 2 the label reads 150 until the first update sets it to 300.
    money = 150;
    wave = 0;
    lives = 10;
    const Size size = UtilTool::getSize();
    const float w = size.width, h = size.height;
    Layer* frames = Layer::create();
    Menu* menu = Menu::create();
    if (!frames || !menu) return false;
    frames->setPosition(Vec2::ZERO);
    menu->setPosition(Vec2::ZERO);

    addIf(frames, picture("png/FrameBottom.png", Vec2(0.5f * w, 30), 0.515f, 0.42f), -1);
    addIf(frames, picture("png/ValueFrame.png", Vec2(150, h - 80), 0.6f, 0.6f));
    livesLabel = numberLabel("10", Vec2(113, h - 63));
    moneyLabel = numberLabel("150", Vec2(220, h - 63));
    waveLabel = numberLabel("0/5", Vec2(175, h - 105));
    // All three are required because update writes to them without a check.
    if (!livesLabel || !moneyLabel || !waveLabel) return false;
    frames->addChild(livesLabel);
    frames->addChild(moneyLabel);
    frames->addChild(waveLabel);

    addIf(menu, button("png/pause_2.png", "png/pause_3.png", [this](Ref*) { pause(); }, Vec2(w - 52, 35), 0.7f));
    MenuItemImage* open = MenuItemImage::create("png/VoiceOpen.png", "png/VoiceOpen.png");
    MenuItemImage* closed = MenuItemImage::create("png/VoiceClose.png", "png/VoiceClose.png");
    // The toggle needs both pictures; if one is missing the HUD goes without a sound button.
    if (open && closed) {
        MenuItemToggle* voice = MenuItemToggle::createWithCallback([this](Ref*) { voiceItem(); }, open, closed);
        if (voice) {
            voice->setPosition(45, 35);
            voice->setScale(0.6f);
            menu->addChild(voice);
        }
    }
    addChild(menu, 1);
    addChild(frames, 0);
    scheduleUpdate();
    return true;
}

// Assumes init succeeded, as it alone creates the labels and schedules this.
void HudGameView::update(float) {
    Player* player = Player::getInstance();
    wave = player->wave;
    lives = player->lives;
    money = player->money;
    livesLabel->setString(std::to_string(lives));
    moneyLabel->setString(std::to_string(money));
    waveLabel->setString(std::to_string(wave) + "/5");
}

// Acts as a toggle on the Director's paused state, not on a flag of its own. The pause button, the
// "Pausing" picture and the "no" button all call it, so the last two resume the battle.
void HudGameView::pause() {
    const Size size = UtilTool::getSize();
    const float w = size.width, h = size.height;
    if (Director::getInstance()->isPaused()) {
        UtilTool::resumeLayerByTag(STAGE_LAYER);
        // Covers both stages of the pause, the menu and the question, so it need not know which
        // one is open.
        for (int tag : {TAG_PAUSE_MENU, TAG_ASK_MENU, TAG_ASK_LAYER, PausePlate::TAG}) removeChildByTag(tag, true);
        return;
    }
    UtilTool::pauseLayerByTag(STAGE_LAYER);
    // Under the pause menu and the question, above the battle.
    if (!getChildByTag(PausePlate::TAG)) {
        // Added only when absent, so a repeated pause does not stack plates; exitAsk leaves it in
        // place behind the question.
        if (PausePlate* plate = PausePlate::create()) addChild(plate, 0, PausePlate::TAG);
    }
    Menu* menu = Menu::create();
    if (!menu) return;
    menu->setPosition(Vec2::ZERO);
    addIf(menu, button("png/Pausing.png", "png/Pausing.png", [this](Ref*) { pause(); }, Vec2(0.5f * w, 0.5f * h), 0.8f));
    addIf(menu, button("png/backItem_1.png", "png/backItem_2.png", [this](Ref*) { exitAsk(); }, Vec2(w - 70, h - 70),
                       0.55f));
    // Has the same z as the plate, so it must be added after it to lie in front.
    addChild(menu, 0, TAG_PAUSE_MENU);
}

// Replaces the pause menu with the question while the stage stays paused. "Yes" leaves through
// backToMenu; "no" calls pause, which removes the question and resumes the battle instead of
// returning to the pause menu.
void HudGameView::exitAsk() {
    const Size size = UtilTool::getSize();
    const float w = size.width, h = size.height;
    removeChildByTag(TAG_PAUSE_MENU, true);
    Layer* layer = Layer::create();
    Menu* menu = Menu::create();
    if (!layer || !menu) return;
    layer->setPosition(Vec2::ZERO);
    menu->setPosition(Vec2::ZERO);
    addIf(layer, picture("png/AskFrame.png", Vec2(0.5f * w, 0.5f * h), 0.32f, 0.32f));
    if (Label* text = Label::createWithTTF("DO YOU CONFIRM\n      BACK TO \n THE STAGE MAP?", "fonts/Comic_Book.ttf", 40)) {
        text->enableOutline(Color4B::BLACK, 1);
        text->setPosition(0.5f * w, 0.5f * h + 50);
        layer->addChild(text);
    }
    addIf(menu, button("png/yes_1.png", "png/yes_2.png", [this](Ref*) { backToMenu(); },
                       Vec2(0.5f * w - 120, 0.5f * h - 100), 0.8f));
    if (MenuItemImage* no = button("png/no_1.png", "png/no_2.png", [this](Ref*) { pause(); },
                                   Vec2(0.5f * w + 120, 0.5f * h - 100), 0.5f)) {
        no->setAnchorPoint(Vec2(0.5f, 0.5f));
        menu->addChild(no);
    }
    // Above the frame's z of 1, so the buttons are not covered. The menu and the frame layer are
    // separate children, and pause has to remove both tags.
    addChild(menu, 2, TAG_ASK_MENU);
    addChild(layer, 1, TAG_ASK_LAYER);
}

void HudGameView::backToMenu() {
    // The pause is lifted before the scene change, so the stage is not left paused as the doors
    // start.
    UtilTool::resumeLayerByTag(STAGE_LAYER);
    openStageMap();
}

void HudGameView::voiceItem() {
    AudioEngine* audio = AudioEngine::getInstance();
    ++cnt;
    // An odd count silences effects and music, an even one brings them back: the first press makes
    // cnt 1 and pauses, the second makes it 2 and resumes. Sounds are paused, not stopped, so they
    // can continue.
    if (cnt % 2 == 1) {
        audio->pauseAllEffects();
        audio->pauseBackgroundMusic();
    } else {
        audio->resumeAllEffects();
        audio->resumeBackgroundMusic();
    }
}

}  // namespace campaign
