/*
 * Plays the door animation over two scenes and swaps them while the doors are shut. onEnter()
 * builds both halves and starts their moves; the left door's timeline then calls
 * OnSencondActionFinish() when the doors meet and LRFinish() when they have parted. A duration of
 * 1.5 s splits into thirds: closing until 0.5, shut until 1.0, opening until 1.5.
 */
#include "games/campaign/TransitionGame.h"

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "games/campaign/CampaignArea.h"
#include "platform/AudioEngine.h"
#include "sprites/Sprite.h"

using namespace fennel2d;

namespace campaign {

TransitionGame* TransitionGame::create(float duration, Scene* scene) {
    auto* t = new TransitionGame();
    if (t->initWithDuration(duration, scene)) {
        // LRFinish() ends the transition itself, once the doors have parted, so the automatic end
        // is turned off.
        t->setAutoFinish(false);
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

void TransitionGame::onEnter() {
    AudioEngine::getInstance()->playEffect("wav/GUITransitionOpen.wav");
    // Hidden before the base class enters, so the incoming scene does not show until the doors
    // have met.
    _inScene->setVisible(false);
    TransitionScene::onEnter();

    _doors = Node::create();
    fitArea(_doors);
    addChild(_doors, 1);

    const Size area = areaSize();
    const float w = area.width, h = area.height;
    const float third = _duration / 3;

    // One side: door, logo half and caption half, anchored on the edge that
    // meets the other side, starting just outside the screen.
    auto side = [&](const char* door, const char* logo, const char* caption, float x, float anchorX, float captionLift,
                    float direction) {
        Sprite* pieces[3] = {Sprite::create(door), Sprite::create(logo), Sprite::create(caption)};
        if (Sprite* d = pieces[0]) {
            // The door is stretched to half the area's width and its full height: a 200 wide
            // picture on an 800 wide area gets a scale of 2.
            d->setScaleX((w / 2) / d->getContentSize().width);
            d->setScaleY(h / d->getContentSize().height);
            d->setPosition(Vec2(x, h / 2));
        }
        const float logoHeight = pieces[1] ? pieces[1]->getContentSize().height : 0;
        if (pieces[1]) pieces[1]->setPosition(Vec2(x, h / 2 + logoHeight / 4));
        if (pieces[2]) pieces[2]->setPosition(Vec2(x, h / 2 - logoHeight / 2 + captionLift));
        const int z[3] = {1, 3, 5};
        for (int i = 0; i < 3; ++i) {
            if (!pieces[i]) continue;
            pieces[i]->setAnchorPoint(Vec2(anchorX, 0.5f));
            _doors->addChild(pieces[i], z[i]);
            // direction is 1 for the left half and -1 for the right, so both travel half the width
            // and meet in the middle.
            const Vec2 in(direction * w / 2, 0);
            if (i == 0) {
                // The door's own timeline carries the two steps.
                pieces[i]->runAction(Sequence::create(
                    MoveBy::create(third, in), CallFunc::create([this, direction] {
                        // Both doors run this timeline, but just the left one reports, so each
                        // step happens once.
                        if (direction > 0) OnSencondActionFinish();
                    }),
                    DelayTime::create(third), MoveBy::create(third, -in), CallFunc::create([this, direction] {
                        if (direction > 0) LRFinish();
                    })));
            } else {
                pieces[i]->runAction(Sequence::create(MoveBy::create(third, in), DelayTime::create(third),
                                                      MoveBy::create(third, -in)));
            }
        }
    };
    // Anchor 1 at x 0 puts the left pieces' right edge on the area's left border; the right side
    // mirrors this with anchor 0 at x w.
    side("png/transition_left.png", "png/logo_left.png", "png/load_left.png", 0, 1, 0, 1);
    side("png/transition_right.png", "png/logo_right.png", "png/load_right.png", w, 0, 2, -1);
}

void TransitionGame::OnSencondActionFinish() {
    if (_shut) return;
    _shut = true;
    _inScene->setVisible(true);
    AudioEngine* audio = AudioEngine::getInstance();
    if (audio->isBackgroundMusicPlaying()) audio->pauseBackgroundMusic();
    if (_outScene) _outScene->setVisible(false);
}

void TransitionGame::LRFinish() {
    if (_opened) return;
    _opened = true;
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playEffect("wav/GUITransitionClose.wav");
    // Resumes just when nothing plays, so music already running is left alone.
    if (!audio->isBackgroundMusicPlaying()) audio->resumeBackgroundMusic();
    finish();
}

} // namespace campaign
