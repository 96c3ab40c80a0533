/*
 * Builds nodes for scenes and switches shared settings, through free functions that keep no state
 * of their own. The sprite and label builders replace a failed create with an empty node, so
 * callers can place the result without a null check. The switches write to Config and AudioManager
 * and then match the item's pictures, while the picture dropping works on the shared frame and
 * texture caches.
 */
#include "modes/ModeSceneParts.h"

#include "actions/ActionInterval.h"
#include "app/ImageItems.h"
#include "labels/Label.h"
#include "model/Level.h"
#include "model/LevelFactory.h"
#include "particles/ParticleSystem.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/Config.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace ModeSceneParts {

Sprite* frameSprite(const std::string& name) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : Sprite::create();
}

Label* fontLabel(const std::string& font, const std::string& text) {
    Label* label = Label::createWithBMFont(font, text);
    return label ? label : Label::create();
}

MenuItemSprite* button(const char* name, const char* normal, const char* selected, const ccMenuCallback& action) {
    MenuItemSprite* item = makeImageItem(normal, selected, action);
    item->setName(name);
    return item;
}

// Sets only the two targets, so the starting scale has to be on the node before the action runs.
FiniteTimeAction* popIn() {
    return Sequence::create(ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.2f, 1.0f), nullptr);
}

void toggleSound(MenuItemSprite* item) {
    // Before the switch: it sounds only when sound was on.
    AudioManager::playButton();
    Config::toggleSound();
    setItemImages(item, Config::isSoundOn() ? "sound_normal.png" : "sound_disable.png", "sound_selected.png");
}

void toggleMusic(MenuItemSprite* item) {
    AudioManager::playButton();
    // Read before setMusic flips it: the old state picks the branch, so "on" here means the music
    // is now being switched off.
    const bool on = Config::isMusicOn();
    Config::setMusic(!on);
    if (on) {
        AudioManager::pauseMusic();
        setItemImages(item, "music_disable.png", "music_selected.png");
    } else {
        AudioManager::playGameMusic();
        setItemImages(item, "music_normal.png", "music_selected.png");
    }
}

void showStarBurst(Node* parent, const Vec2& position, int z) {
    ParticleSystem* burst = ParticleSystem::create("effects/star_exploding.plist");
    // Without a parent or an effect nothing is shown, and the caller is not told.
    if (!burst || !parent) return;
    burst->setName("StarBurst");
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(position);
    parent->addChild(burst, z);
}

void dropLevelPictures(GameModes mode, int id) {
    // The level is created again only to read its texture names; the same file name then serves as
    // frame name and texture key.
    Level* finished = LevelFactory::createLevel(mode, id);
    if (!finished) return;
    for (const std::string& name : finished->getTextures()) {
        const std::string fileName = AssetsHelper::getImageFileName(name);
        SpriteFrameCache::getInstance()->removeSpriteFrameByName(fileName);
        if (Texture2D* texture = TextureCache::getInstance()->getTextureForKey(fileName)) {
            TextureCache::getInstance()->removeTexture(texture);
        }
    }
}

} // namespace ModeSceneParts
