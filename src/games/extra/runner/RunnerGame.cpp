/*
 * Runs a scrolling game in which the hero keeps his x while two map segments pass him from right
 * to left in turn. GameObjMap builds the segments from tile tables and restarts each at the
 * window's right edge. GameMain::update finds the segment under the hero, looks for a gap while he
 * runs and scores the stars he touches; a fall goes through setState(2), which calls
 * GameMain::setover. Gap columns and star offsets are repeated as numbers in isherodrop and
 * update, so they must change together with the tables and buildSegment. Menu, play and about
 * layers replace one another through turnTo.
 */
#include "games/extra/runner/RunnerGame.h"

#include <cmath>
#include <string>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Director.h"
#include "labels/Label.h"
#include "platform/AudioEngine.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/TextureCache.h"
#include "transitions/Transitions.h"
#include "ui/Menu.h"

using namespace fennel2d;

namespace runner {

namespace {

// Shared body of the create functions: the object comes back autoreleased, or null after a failed
// init.
template <typename T>
T* make() {
    T* t = new T();
    if (t->init()) return static_cast<T*>(t->autorelease());
    delete t;
    return nullptr;
}

// A layer that cannot be made leaves an empty scene, so turnTo still gets something to show.
template <typename L>
Scene* sceneWith() {
    Scene* scene = Scene::create();
    if (L* layer = L::create()) scene->addChild(layer);
    return scene;
}

// Page turns want the depth test on while they run.
void turnTo(Scene* next, bool backwards) {
    Director* director = Director::getInstance();
    // The layers shown this way turn it off again in onEnterTransitionDidFinish.
    director->setDepthTest(true);
    director->replaceScene(TransitionPageTurn::create(0.5f, next, backwards));
}

Size winSize() { return Director::getInstance()->getWinSize(); }

// Matches no case in buildSegment, so the column stays without road.
const int GAP = -1;
// One entry per column. The gaps here are columns 0 and 4, and in TILES_B columns 2 and 4;
// isherodrop tests these same numbers.
const int TILES_A[7] = {GAP, 1, 0, 2, GAP, 1, 2};
const int TILES_B[7] = {3, 3, GAP, 3, GAP, 3, 3};

}  // namespace

// ---- hero -------------------------------------------------------------------

GameObjHero* GameObjHero::create() { return make<GameObjHero>(); }

// Gives back the references taken in onEnter.
GameObjHero::~GameObjHero() {
    F2D_SAFE_RELEASE(hurtTexture);
    F2D_SAFE_RELEASE(jumpTexture);
    F2D_SAFE_RELEASE(runTexture);
}

// A node can enter more than once, so the test on bodySprite keeps the pictures, the references
// and the running cycle from being set up twice.
void GameObjHero::onEnter() {
    Node::onEnter();
    if (bodySprite) return;
    setContentSize(Size(85, 90));
    TextureCache* cache = TextureCache::getInstance();
    hurtTexture = cache->addImage("s_hurt.png");
    jumpTexture = cache->addImage("s_jump.png");
    runTexture = cache->addImage("s_1.png");
    // setState swaps these in much later, so the hero holds his own references instead of relying
    // on the cache.
    F2D_SAFE_RETAIN(hurtTexture);
    F2D_SAFE_RETAIN(jumpTexture);
    F2D_SAFE_RETAIN(runTexture);
    bodySprite = Sprite::create("s_1.png");
    if (bodySprite) addChild(bodySprite);
    // Set directly and followed by run(), because setState ignores a state that is already
    // current.
    state = 0;
    run();
}

// Six frames of 0.1 s make a 0.6 s cycle without end. It does not stop an earlier cycle, so
// setState clears the body's actions first.
void GameObjHero::run() {
    if (!bodySprite) return;
    Animation* animation = Animation::create();
    for (int i = 1; i <= 6; ++i) animation->addSpriteFrameWithFile("s_" + std::to_string(i) + ".png");
    animation->setDelayPerUnit(0.1f);
    animation->setRestoreOriginalFrame(true);
    bodySprite->runAction(RepeatForever::create(Animate::create(animation)));
}

// States are 0 running, 1 jumping and 2 hurt. Jumping and hurt end by themselves through a
// callback that returns to 0; asking for the current state does nothing, so a jump cannot be
// restarted in mid-air.
void GameObjHero::setState(short s) {
    if (s == state) return;
    state = s;
    // Jump and blink run on the hero, the running cycle on his body, so both are stopped.
    // Otherwise the cycle would paint over the jump or hurt picture.
    stopAllActions();
    if (bodySprite) bodySprite->stopAllActions();
    switch (s) {
    case 0:
        // Blinking switches visibility, so it is put back on in case the blink left the hero
        // hidden.
        setVisible(true);
        if (bodySprite && runTexture) bodySprite->setTexture(runTexture);
        run();
        break;
    case 1:
        if (bodySprite && jumpTexture) bodySprite->setTexture(jumpTexture);
        // The jump ends where it began, 100 units high at its top and 2.5 s long. update skips the
        // gap test while the state is 1, which is what carries him over a gap.
        runAction(Sequence::create(JumpBy::create(2.5f, Vec2(0, 0), 100, 1),
                                   CallFunc::create([this]() { jumpend(); })));
        break;
    case 2:
        if (bodySprite && hurtTexture) bodySprite->setTexture(hurtTexture);
        runAction(Sequence::create(Blink::create(3.0f, 10), CallFunc::create([this]() { hurtend(); })));
        // The cast gives null under any other parent, and then just the hurt animation plays.
        if (auto* main = dynamic_cast<GameMain*>(getParent())) main->setover();
        break;
    default:
        break;
    }
}

void GameObjHero::hurtend() { setState(0); }

void GameObjHero::jumpend() { setState(0); }

// ---- star -------------------------------------------------------------------

GameObjStar* GameObjStar::create() { return make<GameObjStar>(); }

void GameObjStar::onEnter() {
    Node::onEnter();
    setContentSize(Size(36.5f, 35.5f));
    // The picture is added on the first entry only; later entries find a child already there.
    if (getChildren().empty()) {
        if (Sprite* picture = Sprite::create("star.png")) {
            picture->setScale(0.5f);
            addChild(picture, 1);
        }
    }
    visible = true;
}

// Keeps the star's own flag and the node's visibility in step, so a collected star is both hidden
// and marked as taken.
void GameObjStar::set_visable(bool flag) {
    visible = flag;
    setVisible(flag);
}

// ---- map --------------------------------------------------------------------

GameObjMap* GameObjMap::create() {
    GameObjMap* m = make<GameObjMap>();
    if (m) m->setContentSize(Size(960, MAP_HEIGHT));
    return m;
}

GameObjMap::~GameObjMap() {
    for (GameObjStar* s : starsA) s->release();
    for (GameObjStar* s : starsB) s->release();
}

// Null until onEnter has built the segment, so callers have to check.
Sprite* GameObjMap::segment(int tag) const { return dynamic_cast<Sprite*>(getChildByTag(tag)); }

// The test on segment 0 keeps a second entry from adding another pair and starting more moves.
void GameObjMap::onEnter() {
    Node::onEnter();
    if (segment(0)) return;
    setContentSize(Size(960, MAP_HEIGHT));
    Size win = winSize();
    for (int tag = 0; tag < 2; ++tag) {
        Sprite* seg = Sprite::create("back_1.png");
        if (!seg) return;
        // Everything inside a segment is laid out at double size: a 128-unit column covers 64
        // units on the layer, the figure isherodrop divides by.
        seg->setScale(0.5f);
        seg->setAnchorPoint(Vec2(0, 1));
        // Hung from the map's top edge (the window's), the picture reaches down to the ground under the hero.
        seg->setPosition(tag == 0 ? 0 : win.width, MAP_HEIGHT);
        addChild(seg, 0, tag);
        if (Sprite* front = Sprite::create("back_5.png")) {
            front->setAnchorPoint(Vec2(0, 0));
            front->setPosition(0, -124);
            seg->addChild(front, 1);
        }
        buildSegment(seg, tag == 0 ? TILES_A : TILES_B, tag == 0 ? starsA : starsB);
    }
    // Both segments move at 48 units a second. Segment 0 has a half-length first pass, so the
    // restarts alternate: at 10 s it returns to the right edge while segment 1 is 480 units in,
    // and at 20 s segment 1 does the same behind it.
    segment(0)->runAction(Sequence::create(MoveBy::create(10.0f, Vec2(-480, 0)),
                                           CallFunc::create([this]() { bg1change(); })));
    segment(1)->runAction(Sequence::create(MoveBy::create(20.0f, Vec2(-960, 0)),
                                           CallFunc::create([this]() { bg2change(); })));
}

// Adds five stars and seven road columns as children of the segment, so they scroll with it and
// need no moves of their own.
void GameObjMap::buildSegment(Sprite* seg, const int tiles[7], std::vector<GameObjStar*>& stars) {
    for (int i = 0; i < 5; ++i) {
        GameObjStar* star = GameObjStar::create();
        star->setPosition(172.0f + 192.0f * i, 350);
        seg->addChild(star, 3);
        // The list keeps its own reference, which the map's destructor releases.
        star->retain();
        stars.push_back(star);
    }
    const Vec2 bottom(0, 0), top(0, 1), bottomCentre(0.5f, 0);
    // Places one picture, and skips it without failing when it cannot be loaded.
    auto piece = [&](const char* name, const Vec2& anchor, float x, float y, bool flipped) {
        Sprite* s = Sprite::create(name);
        if (!s) return;
        s->setAnchorPoint(anchor);
        s->setPosition(x, y);
        s->setFlippedX(flipped);
        seg->addChild(s, 1);
    };
    for (int j = 0; j < 7; ++j) {
        float x = 128.0f * j;
        switch (tiles[j]) {
        case 0:
            piece("back_2.png", bottomCentre, x + 64, 117, false);
            // The first road piece stands on the segment's lower edge and the second hangs below
            // it, hence the bottom and top anchors at the same y of 0.
            piece("road_2.png", bottom, x, 0, false);
            piece("road_3.png", top, x, 0, false);
            break;
        case 1:
            piece("road_1.png", bottom, x + 26, 0, false);
            piece("road_4.png", top, x + 26, 0, false);
            break;
        case 2:
            piece("enemy.png", bottomCentre, x + 64, 112, false);
            // Uses the pieces of case 1 mirrored, which turns them into the opposite end of a
            // stretch of road.
            piece("road_1.png", bottom, x, 0, true);
            piece("road_4.png", top, x, 0, true);
            break;
        case 3:
            piece("road_5.png", bottom, x, 0, false);
            break;
        default:
            break;  // a gap
        }
    }
}

void GameObjMap::startPass(int tag) {
    Sprite* seg = segment(tag);
    if (!seg) return;
    // Each later pass starts where the window's right edge is, right behind the other segment.
    Size win = winSize();
    seg->setPosition(win.width, MAP_HEIGHT);
    // The end of a pass calls startPass again through bg1change or bg2change, so the scrolling
    // goes on without a timer.
    seg->runAction(Sequence::create(MoveBy::create(20.0f, Vec2(-960, 0)), CallFunc::create([this, tag]() {
                                        if (tag == 0) bg1change(); else bg2change();
                                    })));
    // Stars taken during the last pass are shown again and can be collected anew.
    for (GameObjStar* s : tag == 0 ? starsA : starsB) s->set_visable(true);
}

void GameObjMap::bg1change() { startPass(0); }

void GameObjMap::bg2change() { startPass(1); }

// ---- score ------------------------------------------------------------------

GameMark* GameMark::create() { return make<GameMark>(); }

GameMark::~GameMark() {
    for (Sprite* d : digits) d->release();
}

// The strip holds 1 to 9 and then 0, each glyph 26 wide: digit 3 starts at 26 * 2 = 52 and 0 at
// 234. Anything outside 1 to 9 shows the 0.
Rect GameMark::digitRect(int digit) {
    return digit >= 1 && digit <= 9 ? Rect(26.0f * (digit - 1), 0, 26, 31) : Rect(234, 0, 26, 31);
}

void GameMark::onEnter() {
    Node::onEnter();
    // Digits already present mean this is a later entry, and the score is kept.
    if (!digits.empty()) return;
    Size win = winSize();
    setContentSize(win);
    if (Sprite* title = Sprite::create("score.png")) {
        title->setPosition(win.width / 2 + 120, win.height - 15);
        title->setScale(0.5f);
        addChild(title);
    }
    for (int k = 0; k < 5; ++k) {
        Sprite* d = Sprite::create("shu.png", digitRect(0));
        if (!d) return;
        d->setScale(0.5f);
        // k counts places from the right, so digits[0] is the units and each next one sits 15
        // units further left.
        d->setPosition(win.width - 15 - 15.0f * k, win.height - 15);
        addChild(d);
        d->retain();
        digits.push_back(d);
    }
    score = 0;
}

// Writes the total from the units upwards. 1200 gives 0, 0, 2, 1, 0, shown as 01200. With 123400
// the last place is left with 12 and shows 2, so the display reads 23400 while score keeps the
// full value.
void GameMark::addnumber(int points) {
    score += points;
    int rest = score;
    for (size_t k = 0; k < digits.size(); ++k) {
        int d = k < 4 ? rest % 10 : rest;
        rest /= 10;
        // The fifth digit carries everything above four places; the strip has only ten glyphs.
        digits[k]->setTextureRect(digitRect(d % 10));
    }
}

// ---- play -------------------------------------------------------------------

Scene* GameMain::scene() { return sceneWith<GameMain>(); }

GameMain* GameMain::create() { return make<GameMain>(); }

bool GameMain::init() {
    if (!Layer::init()) return false;
    Size win = winSize();
    float w = win.width, h = win.height;

    // Two segments cannot cover a window wider than they are: the same sky and hills behind
    // them, so the stretch between passes reads as open country rather than black.
    if (Sprite* backdrop = Sprite::create("back_1.png")) {
        backdrop->setAnchorPoint(Vec2(0, 1));
        backdrop->setPosition(0, h);
        // Stretched across the full window width, while the height keeps the half scale of the
        // segments.
        backdrop->setScale(w / backdrop->getContentSize().width, 0.5f);
        addChild(backdrop, -1);
    }

    map = GameObjMap::create();
    map->setAnchorPoint(Vec2(0, 1));
    map->setPosition(0, h);
    addChild(map, 0);

    hero = GameObjHero::create();
    hero->setScale(0.5f);
    hero->setPosition(HERO_X, 160);
    addChild(hero, 1);

    mark = GameMark::create();
    addChild(mark, 4);

    gameOverPicture = Sprite::create("gameover.png");
    if (!gameOverPicture) return false;
    gameOverPicture->setPosition(w / 2, h / 2 + 70);
    gameOverPicture->setVisible(false);
    gameOverPicture->setScale(0.5f);
    addChild(gameOverPicture, 5);

    MenuItemImage* back = MenuItemImage::create("back.png", "back.png",
                                                [this](Ref* sender) { menuBackCallback(sender); });
    if (!back) return false;
    back->setPosition(w / 2, h / 2 - 50);
    back->setScale(0.5f);
    Menu* menu = Menu::create(back);
    // With the menu at the origin, the button's position is in layer units.
    menu->setPosition(0, 0);
    menu->setVisible(false);
    // Hidden and disabled together, so the button cannot be pressed unseen; setover undoes both.
    menu->setEnabled(false);
    addChild(menu, 5, BACK_MENU_TAG);

    scheduleUpdate();
    return true;
}

// The page turn needs the depth test until its last frame, so this is the point to switch it off.
void GameMain::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    Director::getInstance()->setDepthTest(false);
}

// Both ends count as inside. When this is false the callers use segment B, without testing that B
// has reached the hero.
bool GameMain::segmentAUnderHero() const {
    float ax = map->segment(0) ? map->segment(0)->getPositionX() : 0;
    return ax <= HERO_X && ax + SEGMENT_WIDTH >= HERO_X;
}

void GameMain::update(float) {
    // Without both segment pictures there is nothing to run on, so falls and stars are skipped.
    if (!map->segment(0) || !map->segment(1)) return;
    // Tested only while running; a jumping hero may be over a gap, and a hurt one has already
    // fallen.
    if (hero->state == 0) isherodrop();
    bool useA = segmentAUnderHero();
    Sprite* seg = map->segment(useA ? 0 : 1);
    std::vector<GameObjStar*>& stars = useA ? map->starsA : map->starsB;
    for (size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]->get_visable()) continue;
        // The star positions of buildSegment at half size: 172 becomes 86 and 192 becomes 96, so
        // star 2 is 86 + 192 = 278 from the segment's left edge.
        float sx = seg->getPositionX() + 86 + 96.0f * i;
        // The height test passes for a hero between 165.5 and 269.5. Standing at 160 he misses by
        // 57.5 against a limit of 52, so he has to jump for a star.
        if (std::fabs(HERO_X - sx) < 58 && std::fabs(hero->getPositionY() + 62.5f - 280) < 52) {
            stars[i]->set_visable(false);
            mark->addnumber(200);
        }
    }
}

// Finds the column under the hero from his distance to the segment's left edge. At 150 units, 150
// / 64 cuts to column 2, which is a gap in segment B but road in segment A.
void GameMain::isherodrop() {
    if (!map->segment(0) || !map->segment(1)) return;
    bool gap = false;
    if (segmentAUnderHero()) {
        int t = int((HERO_X - map->segment(0)->getPositionX()) / 64);
        gap = t == 0 || t == 4;
    } else {
        int t = int((HERO_X - map->segment(1)->getPositionX()) / 64);
        // Column 7 lies past the seven tiles, so the strip after 448 units counts as a gap too. If
        // B is still to the right, the column is 0 or negative and does not match.
        gap = t == 2 || t == 4 || t == 7;
    }
    if (gap) hero->setState(2);
}

// Reached from the hero's setState(2). Menu and picture grow from nothing in half a second, the
// picture back to the 0.5 it was given in init. Nothing here stops the map, which scrolls on
// behind them.
void GameMain::setover() {
    auto* menu = dynamic_cast<Menu*>(getChildByTag(BACK_MENU_TAG));
    if (menu) {
        menu->setVisible(true);
        menu->setEnabled(true);
        menu->setScale(0);
        menu->runAction(ScaleTo::create(0.5f, 1.0f));
    }
    gameOverPicture->setVisible(true);
    gameOverPicture->setScale(0);
    gameOverPicture->runAction(ScaleTo::create(0.5f, 0.5f));
}

void GameMain::menuBackCallback(Ref*) { turnTo(GameMenu::scene(), true); }

// ---- menu -------------------------------------------------------------------

Scene* GameMenu::scene() { return sceneWith<GameMenu>(); }

GameMenu* GameMenu::create() { return make<GameMenu>(); }

bool GameMenu::init() {
    if (!Layer::init()) return false;
    Size win = winSize();
    float w = win.width, h = win.height;
    if (Sprite* bg = Sprite::create("MainMenu.png")) {
        bg->setScale(0.5f);
        bg->setPosition(w / 2, h / 2);
        addChild(bg, 0, 0);
    }
    auto item = [this](const char* normal, const char* pressed, float x, float y,
                       void (GameMenu::*action)(Ref*)) {
        // The callback copies action, since the parameter is gone once the helper returns.
        MenuItemImage* it = MenuItemImage::create(normal, pressed, [this, action](Ref* s) { (this->*action)(s); });
        it->setScale(0.5f);
        it->setPosition(x, y);
        it->setEnabled(false);
        return it;
    };
    MenuItemImage* newGame = item("newGameA.png", "newGameB.png", w / 2 + 40, h / 2 - 20, &GameMenu::menuNewGameCallback);
    MenuItemImage* resume = item("continueA.png", "continueB.png", w / 2 + 40, h / 2 - 60, &GameMenu::menuContinueCallback);
    MenuItemImage* about = item("aboutA.png", "aboutB.png", w / 2 + 40, h / 2 - 100, &GameMenu::menuAboutCallback);
    soundItem = item("sound-on-A.png", "sound-on-B.png", 40, 40, &GameMenu::menuSoundCallback);
    Menu* menu = Menu::create(newGame, resume, about, soundItem);
    menu->setPosition(0, 0);
    // onEnter looks the menu up by tag 3, so the two must agree.
    addChild(menu, 1, 3);
    soundOn = true;
    return true;
}

// Grows the menu from nothing each time the layer enters, so it opens while the page is still
// turning.
void GameMenu::onEnter() {
    Layer::onEnter();
    if (Node* menu = getChildByTag(3)) {
        menu->setScale(0);
        menu->runAction(Sequence::create(ScaleTo::create(0.5f, 1.0f), CallFunc::create([this]() { menuEnter(); })));
    }
}

// Ends the depth test that turnTo switched on for the page turn to this menu.
void GameMenu::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    Director::getInstance()->setDepthTest(false);
}

void GameMenu::menuEnter() { (void)getChildByTag(3); }

void GameMenu::menuNewGameCallback(Ref*) { turnTo(GameMain::scene(), false); }

void GameMenu::menuContinueCallback(Ref*) { turnTo(GameMain::scene(), false); }

void GameMenu::menuAboutCallback(Ref*) { turnTo(GameAbout::scene(), false); }

void GameMenu::menuSoundCallback(Ref*) {
    if (soundOn) {
        soundItem->setNormalImageName("sound-off-A.png");
        soundItem->setDisabledImageName("sound-off-B.png");
        AudioEngine::getInstance()->stopBackgroundMusic(false);
        soundOn = false;
    } else {
        soundItem->setNormalImageName("sound-on-A.png");
        soundItem->setDisabledImageName("sound-on-B.png");
        soundOn = true;
    }
}

// ---- about ------------------------------------------------------------------

Scene* GameAbout::scene() { return sceneWith<GameAbout>(); }

GameAbout* GameAbout::create() { return make<GameAbout>(); }

bool GameAbout::init() {
    if (!Layer::init()) return false;
    Size win = winSize();
    float w = win.width, h = win.height;
    if (Sprite* bg = Sprite::create("back_1.png")) {
        bg->setScale(0.6f);
        bg->setPosition(w / 2, h / 2);
        addChild(bg, 0, 0);
    }
    if (Sprite* board = Sprite::create("tb.png")) {
        board->setScale(0.5f);
        board->setRotation(90);
        board->setPosition(w / 2, h / 2);
        addChild(board, 2, 2);
    }
    Label* text = Label::createWithSystemFont(
        "name:tiko run\n\n program:dravel\n\n art design:quenby\n\n company:tolvane", "Marker Felt", 20,
        Size(400, 400), TextHAlignment::LEFT, TextVAlignment::TOP);
    text->setTextColor(Color4B::BLACK);
    // Anchored at its top left corner, so the 400 by 400 text box extends right and down from
    // (100, 260).
    text->setAnchorPoint(Vec2(0, 1));
    text->setPosition(100, 260);
    addChild(text);
    if (Sprite* title = Sprite::create("about.png")) {
        title->setScale(0.5f);
        title->setPosition(w / 2, h - 20);
        addChild(title, 3, 3);
    }
    MenuItemImage* back = MenuItemImage::create("backA.png", "backB.png", [this](Ref* s) { menuBackCallback(s); });
    back->setScale(0.5f);
    back->setPosition(w - 20, h - 20);
    back->setEnabled(false);
    Menu* menu = Menu::create(back);
    menu->setPosition(0, 0);
    addChild(menu, 3, 4);
    return true;
}

void GameAbout::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    Director::getInstance()->setDepthTest(false);
}

// Passing true turns the page backwards, the reverse of the turn that opened this layer.
void GameAbout::menuBackCallback(Ref*) { turnTo(GameMenu::scene(), true); }

}  // namespace runner
