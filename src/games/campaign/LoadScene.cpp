/*
 * Fills the caches the campaign draws on, then hands over to the title scene. The first run of
 * logic does it all: loadSouce works synchronously and leaves step at 2, so the check after it
 * passes in the same call. The step field is the only state shared between the two methods, and it
 * must be 0 when logic is first scheduled.
 */
#include "games/campaign/LoadScene.h"

#include "app/LayerScene.h"
#include "base/Director.h"
#include "games/campaign/CampaignArea.h"
#include "games/campaign/Player.h"
#include "games/campaign/StartGame.h"
#include "platform/AudioEngine.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"

using namespace fennel2d;

namespace campaign {

namespace {

const char* const MUSIC[] = {"wav/savage_music_theme.wav", "wav/Map_Theme_1.wav", "wav/savage_music_jungle_battle.wav"};

const char* const EFFECTS[] = {
    "wav/GUITransitionClose.wav", "wav/GUITransitionOpen.wav", "wav/Sound_VictoryCheer.wav",
    "wav/Sound_WinStars.wav",     "wav/Sound_TowerSell.wav",   "wav/Sound_TowerBuilding.wav",
    "wav/Sound_TowerUpgrade.wav", "wav/Sound_ArrowHit2.wav",   "wav/Sound_Bomb1.wav",
    "wav/magic_attack.wav",       "wav/Archer_Ready.wav",      "wav/ac_Ready.wav",
    "wav/Mage_Ready.wav",         "wav/inapp_cash.wav",        "wav/Sound_LooseLife.wav",
    "wav/Sound_NextWaveReady.wav", "wav/Sound_WaveIncoming.wav", "wav/boss_efreeti_evillaugh.wav",
    "wav/boss_efreeti_death.wav", "wav/inapp_star.wav",
};

const char* const SHEETS[] = {"png/enemies_jungle-hd", "png/enemies_desert_3-hd", "png/sprite_level10-hd",
                              "png/enemies_desert-hd"};

} // namespace

Scene* LoadScene::createScene() { return makeLayerScene<LoadScene>(); }

bool LoadScene::init() {
    if (!Layer::init()) return false;
    fitArea(this);
    const Size area = areaSize();
    if (Sprite* picture = Sprite::create("png/loading.png")) {
        picture->setPosition(Vec2(area.width / 2, area.height / 2));
        // Each axis gets its own factor, so the picture fills the area exactly and may lose its
        // proportions: 500 wide in an area of 1000 gives 2.
        picture->setScaleX(area.width / picture->getContentSize().width);
        picture->setScaleY(area.height / picture->getContentSize().height);
        addChild(picture);
    }
    step = 0;
    // The key is what logic later hands to unschedule; the two strings must stay equal or the
    // callback would keep running.
    schedule([this](float dt) { logic(dt); }, "campaign.load.logic");
    return true;
}

void LoadScene::logic(float) {
    if (step == 0) loadSouce();
    if (step == 2) {
        // Once only: the replacement takes effect at this frame's scene swap.
        unschedule("campaign.load.logic");
        Director::getInstance()->replaceScene(StartGame::createScene());
    }
}

void LoadScene::loadSouce() {
    AudioEngine* audio = AudioEngine::getInstance();
    for (const char* music : MUSIC) audio->preloadBackgroundMusic(music);
    for (const char* effect : EFFECTS) audio->preloadEffect(effect);
    step = 1;
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (const char* sheet : SHEETS) frames->addSpriteFramesWithFile(std::string(sheet) + ".plist", std::string(sheet) + ".png");
    // Called for its side effect: the first call reads the save slots and writes them back.
    Player::getInstance();
    step = 2;
}

} // namespace campaign
