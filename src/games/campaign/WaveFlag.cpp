/*
 * Runs the clock that calls the waves of a battle. reTimer shows the flag and schedules
 * startTimer, which pulses it and, after the first wave, fills the ring. A tap on the item and a
 * full ring both end in stopTimer, which tells the stage to add a wave, resets the game's flagTime
 * and hides the flag until the next reTimer. The firstWave flag, cleared by the first call,
 * separates waiting for a tap from counting down.
 */
#include "games/campaign/WaveFlag.h"

#include "actions/ActionInterval.h"
#include "draw/ProgressTimer.h"
#include "games/campaign/BaseStage.h"
#include "games/campaign/CampaignSound.h"
#include "games/campaign/Game.h"
#include "games/campaign/UtilTool.h"
#include "input/EventDispatcher.h"
#include "labels/Label.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace campaign {

bool WaveFlag::init() {
    if (!Sprite::init()) return false;
    stopped = false;
    firstWave = true;
    flagItem = MenuItemImage::create("png/BOMB_PIG_FLY.png", "png/BOMB_PIG_FLY.png", [this](Ref*) { stopTimer(); });
    Menu* menu = Menu::create();
    if (!flagItem || !menu) return false;
    flagItem->setScale(1.05f);
    menu->addChild(flagItem);
    // waveTip tests the item's box with a point in the flag's own space, so the menu sits at the
    // flag's origin.
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 2);
    tipPicture = Sprite::create("png/pao.png");
    tipLabel = Label::createWithTTF("   Click here to start !", "fonts/Marker Felt.ttf", 28);
    if (!tipPicture || !tipLabel) return false;
    tipPicture->setScale(0.7f);
    // Dark words on the pale bubble.
    tipLabel->setTextColor(Color4B(70, 40, 15, 255));
    tipPicture->setVisible(false);
    tipLabel->setVisible(false);
    addChild(tipPicture);
    addChild(tipLabel);
    Sprite* ring = Sprite::create("png/waveflag_redcircle-ipadhd.png");
    countdown = ring ? ProgressTimer::create(ring) : nullptr;
    if (!countdown) return false;
    countdown->setType(ProgressTimer::Type::RADIAL);
    countdown->setPosition(Vec2::ZERO);
    countdown->setPercentage(0);
    addChild(countdown);
    auto* listener = EventListenerMouse::create();
    listener->onMouseMove = [this](EventMouse* event) { waveTip(event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void WaveFlag::reTimer() {
    // Only re-arming is blocked by this flag; a countdown already running still goes on to its
    // call.
    if (stopped) return;
    playEffectOnce("wav/Sound_NextWaveReady.wav");
    // The first wave shows a full ring as a sign to tap; later ones start empty and fill.
    countdown->setPercentage(firstWave ? 100 : 0);
    setVisible(true);
    schedule(schedule_selector(WaveFlag::startTimer), TICK);
}

void WaveFlag::startTimer(float) {
    runAction(Sequence::create(ScaleTo::create(0.3f, 0.6f), ScaleTo::create(0.3f, 0.8f)));
    // The first wave never comes by itself: the flag only pulses until it is tapped.
    if (firstWave) return;
    tipLabel->setString("   Next wave is coming !");
    // Five percent a tick: from 0, the 19th tick gives 95 and the 20th gives 100, so at 0.5 s a
    // tick the wave is called after about 10 seconds.
    const float p = countdown->getPercentage() + 5;
    if (p >= 99) {
        unschedule(schedule_selector(WaveFlag::startTimer));
        stopTimer();
    } else {
        countdown->setPercentage(p);
    }
}

void WaveFlag::stopTimer() {
    playEffectOnce("wav/Sound_WaveIncoming.wav");
    // Each cast gives null when the layer is absent or of another type, and that step is then
    // skipped.
    if (auto* stage = dynamic_cast<BaseStage*>(UtilTool::getLayerByTag(STAGE_LAYER))) stage->addNextWave();
    if (auto* game = dynamic_cast<Game*>(UtilTool::getLayerByTag(GAME_LAYER))) game->flagTime = 0;
    countdown->setPercentage(100);
    firstWave = false;
    // Needed for the tap, which can come in the middle of a countdown; otherwise the clock would
    // call another wave.
    unschedule(schedule_selector(WaveFlag::startTimer));
    setVisible(false);
}

void WaveFlag::waveTip(EventMouse* event) {
    if (!event) return;
    // Mouse locations arrive with y up already, so no flip is needed here.
    const Vec2 at = convertToNodeSpace(event->getLocation());
    const bool over = flagItem->getBoundingBox().containsPoint(at);
    if (over) {
        tipPicture->setPosition(120, 135);
        tipLabel->setPosition(95, 135);
    }
    tipPicture->setVisible(over);
    tipLabel->setVisible(over);
}

}  // namespace campaign
