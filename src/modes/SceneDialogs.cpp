/*
 * Supplies dialog pieces, turns a touch on the play field into swap, move or shot, and plays the
 * star reveal. StarReveal works as a chain: start picks the lowest collected star, showStar flies
 * it to its slot, and landed either launches the next one or finishes. The finish callback is
 * reached through finish, also when no star was collected or a slot is missing. The other
 * functions keep no state here and act on the nodes, settings and caches they reach.
 */
#include "modes/SceneDialogs.h"

#include <cstdio>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "app/ImageItems.h"
#include "labels/Label.h"
#include "model/Level.h"
#include "model/LevelFactory.h"
#include "modes/MarblePlay.h"
#include "particles/ParticleSystem.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/Config.h"
#include "services/Layout.h"
#include "services/Season.h"
#include "services/TextFactory.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace SceneDialogs {

Sprite* frameSprite(const std::string& name) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : Sprite::create();
}

Label* fontLabel(const std::string& font, const std::string& text) {
    Label* label = Label::createWithBMFont(font, text);
    return label ? label : Label::create();
}

// Moves the anchor to the left edge without moving the picture: at x 200, width 40 and anchor 0.5,
// the label goes to x 180 with anchor 0. A second call changes nothing, since the anchor's x is
// then 0.
void growRight(Label* label) {
    if (!label) return;
    const Vec2 anchor = label->getAnchorPoint();
    // The content size is unscaled, so the scale is needed to find the edge as drawn.
    const float width = label->getContentSize().width * label->getScaleX();
    label->setAnchorPoint(Vec2(0, anchor.y));
    label->setPosition(label->getPositionX() - width * anchor.x, label->getPositionY());
}

MenuItemSprite* button(const char* name, const char* normal, const char* selected, const ccMenuCallback& action) {
    MenuItemSprite* item = makeImageItem(normal, selected, action);
    item->setName(name);
    return item;
}

// Ends at scale 1.0 whatever the node began with; the small starting scale must be set by the
// caller.
FiniteTimeAction* popIn() {
    return Sequence::create(ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.2f, 1.0f), nullptr);
}

// Turns the global number into one inside the season: if season 2 has base number 100, id 105
// reads "2-5". Text beyond the buffer is cut off by snprintf.
std::string levelLabelText(int id) {
    const int season = Season::getSeasonId(id);
    char text[100] = {};
    std::snprintf(text, sizeof text, "%s %d-%d", TextFactory::sharedInstance()->get("level_label"), season,
                  id - Season::getBaseNumber(season));
    return text;
}

std::string levelNameText(int id) {
    char name[100] = {};
    std::snprintf(name, sizeof name, "Level %d", id - Season::getBaseNumber(Season::getSeasonId(id)));
    return name;
}

void toggleSound(MenuItemSprite* item) {
    // Before the switch: it sounds only when sound was on.
    AudioManager::playButton();
    Config::toggleSound();
    setItemImages(item, Config::isSoundOn() ? "sound_normal.png" : "sound_disable.png", "sound_selected.png");
}

void toggleMusic(MenuItemSprite* item) {
    AudioManager::playButton();
    // Kept from before the flip, so the branches below speak of the old state: true pauses the
    // music and shows the disabled picture.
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

void starBurst(Node* parent, const Vec2& position, int z) {
    ParticleSystem* burst = ParticleSystem::create("effects/star_exploding.plist");
    if (!burst || !parent) return;
    burst->setName("StarBurst");
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(position);
    parent->addChild(burst, z);
}

void dropLevelPictures(GameModes mode, int id) {
    Level* finished = LevelFactory::createLevel(mode, id);
    if (!finished) return;
    for (const std::string& name : finished->getTextures()) {
        const std::string fileName = AssetsHelper::getImageFileName(name);
        // The frame and the texture go under the same file name; a texture that is not in the
        // cache is skipped.
        SpriteFrameCache::getInstance()->removeSpriteFrameByName(fileName);
        if (Texture2D* texture = TextureCache::getInstance()->getTextureForKey(fileName)) {
            TextureCache::getInstance()->removeTexture(texture);
        }
    }
}

// The hit tests use whole coordinates, the shot the exact ones. A tap on the base swaps, and the
// last test then keeps it from shooting as long as the base is still under the finger.
void routeTouchEnd(MarblePlay* play, const std::function<bool()>& playing, const Vec2& at) {
    const int ix = int(at.x);
    const int iy = int(at.y);
    if (playing() && play->isClickShooterBottom(ix, iy)) play->swapBall();
    if (playing()) play->clickOtherShooter(ix, iy);
    // Asked after the move: a shooter moved under the finger does not fire.
    if (playing() && !play->isClickShooterBottom(ix, iy)) play->shoot(at.x, at.y);
}

StarReveal::StarReveal(Layer* layer, std::function<void()> onFinish)
    : m_layer(layer), m_onFinish(std::move(onFinish)) {}

// Looks up without inserting; a star that is missing and one stored as false both count as not
// collected.
bool StarReveal::isRevealed(int star) const {
    auto it = m_collected.find(star);
    return it != m_collected.end() && it->second;
}

void StarReveal::start(const std::map<int, bool>& collected) {
    m_collected = collected;
    for (int star = 1; star <= 3; ++star) {
        if (isRevealed(star)) {
            showStar(star);
            return;
        }
    }
    finish();
}

void StarReveal::showStar(int star) {
    const float offset = float(Layout::LEVEL_CLEARD_STAR_OFFSET);
    Node* slot = m_layer->getChildByTag(TAG_STAR_SLOT + star);
    if (!slot) {
        // Ends the whole chain, so the callback still comes, but later stars are not shown.
        finish();
        return;
    }
    Sprite* sprite = frameSprite("large_star.png");
    sprite->setName("RevealedStar");
    // Starts off the slot by the offset on both axes; the MoveBy below adds the same offset, so
    // the star lands exactly on the slot while it shrinks from 3 to 1.
    sprite->setPosition(slot->getPosition() - Vec2(offset, offset));
    sprite->setScale(3.0f);
    m_layer->addChild(sprite, 2);
    // The callback holds a bare `this`, so the StarReveal must live as long as the star's action
    // can run.
    sprite->runAction(Spawn::create(ScaleTo::create(0.7f, 1.0f),
                                    Sequence::create(MoveBy::create(0.7f, Vec2(offset, offset)),
                                                     CallFuncN::create([this, star](Node* n) { landed(star, n); }),
                                                     nullptr),
                                    nullptr));
}

void StarReveal::landed(int star, Node* node) {
    // The next star to fly, if any; a star bursts only when the very next
    // one follows it, and the last one always does.
    int next = 0;
    for (int k = star + 1; k <= 3 && !next; ++k) {
        if (isRevealed(k)) next = k;
    }
    // Stars 1 and 3: star 1 lands silently because 2 is missing, then 3 flies and bursts. Stars 1
    // and 2: star 1 bursts, and 2 ends the reveal without a burst.
    if (star == 3 || (next && next == star + 1)) burst(node->getPosition());
    if (next) showStar(next);
    else finish();
}

void StarReveal::burst(const Vec2& position) {
    starBurst(m_layer, position, 1);
}

void StarReveal::finish() {
    // Emptied before the callback, so a new start made from inside it keeps its stars; isRevealed
    // answers false from here on.
    m_collected.clear();
    if (m_onFinish) m_onFinish();
}

} // namespace SceneDialogs
