/*
 * Shows the stored arcade runs as pages of ten rows and leads back to the menu or on into an
 * arcade run. init builds two halves that slide in from opposite sides: the content half with
 * rows, play and music buttons, and the back half with the back button and page dots. The rows sit
 * on a layer of their own, which a drag moves freely and a release snaps to a whole page. Leaving
 * slides both halves out again, and the scene is replaced only when that slide ends, by the choice
 * kept in m_isBackToMenu.
 */
#include "modes/arcade/ArcadeAchivementScene.h"

#include <vector>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "app/ImageItems.h"
#include "app/LayerScene.h"
#include "app/LoadingScene.h"
#include "app/MenuScene.h"
#include "base/Director.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "modes/TouchRelay.h"
#include "labels/Label.h"
#include "services/ArcadeAchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/LayoutUtils.h"
#include "services/U.h"
#include "sprites/Sprite.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace {

// Tags of the snap actions, so that a new drag's snap replaces the last one.
const int SNAP_ACTION = 1;

const float SLIDE_TIME = 0.5f;
const float SNAP_TIME = 0.2f;
const int ROW_HEIGHT = 58;

// A frame that cannot be found just leaves the picture out; the rest of the screen is still built.
void addSprite(Node* parent, const char* frame, int z, float x, float y) {
    if (Sprite* sprite = Sprite::createWithSpriteFrameName(frame)) {
        parent->addChild(sprite, z);
        sprite->setPosition(x, y);
    }
}

// An empty label replaces one the font could not make, so initRightLabel can position and add the
// result without a test.
Label* rowLabel(const std::string& text) {
    Label* label = Label::createWithBMFont(AssetsHelper::FONT_COMB, text);
    return label ? label : Label::create();
}

// The tag is looked up on the node itself, so the pages and the dot can share one tag without
// stopping each other's move.
void snapTo(Node* node, const Vec2& where) {
    node->stopActionByTag(SNAP_ACTION);
    Action* move = MoveTo::create(SNAP_TIME, where);
    move->setTag(SNAP_ACTION);
    node->runAction(move);
}

} // namespace

Scene* ArcadeAchivementScene::scene() { return makeLayerScene<ArcadeAchivementScene>(); }

ArcadeAchivementScene::~ArcadeAchivementScene() {
    log("ArcadeAchivementScene deconstructor begin");
    log("ArcadeAchivementScene deconstructor end");
}

bool ArcadeAchivementScene::init() {
    log("ArcadeAchivementScene init");
    if (!Layer::init()) return false;

    AssetsHelper::loadArcadeAchivementScene();
    AudioManager::setMusicType(AudioManager::MUSIC_TYPE_MENU);
    AudioManager::playMenuMusic();
    m_isBackToMenu = false;

    const float midX = float(Layout::HALF_WIDTH), midY = float(Layout::HALF_HEIGHT);
    addSprite(this, "black.png", 0, midX, midY);
    addSprite(this, "game_dialog.png", 0, midX, midY);

    m_pagesLayer = Layer::create();
    m_contentLayer = Layer::create();
    m_backLayer = Layer::create();
    addChild(m_contentLayer, 5);
    addChild(m_backLayer, 5);
    // Both halves start one full screen width outside the view, content to the right and back to
    // the left. The moves at the end of init bring them to x 0.
    m_contentLayer->setPosition(float(Layout::WIDTH), 0);
    m_backLayer->setPosition(float(-Layout::WIDTH), 0);

    addSprite(m_contentLayer, AssetsHelper::isChinese() ? "scoring_cn.png" : "scoring.png", 1,
              float(Layout::TOTAL_STAR_X), float(Layout::TOTAL_STAR_Y));

    m_dotsLayer = Layer::create();
    m_backLayer->addChild(m_dotsLayer, 5);
    // Shifts the row of dots left by half a gap from the middle. With two pages the dots then
    // stand half a gap to either side of the centre.
    m_dotsLayer->setPosition(float(Layout::HALF_WIDTH - Layout::PAGE_DOT_GAP / 2), 0);
    m_currentDot = Sprite::createWithSpriteFrameName("page_dot_white.png");
    if (!m_currentDot) m_currentDot = Sprite::create();
    // The white dot lies at depth 1 over the black ones at depth 0 and covers the dot of the page
    // being shown.
    m_dotsLayer->addChild(m_currentDot, 1);
    m_currentDot->setPosition(0, float(Layout::PAGE_DOT_Y));

    m_backItem = makeImageItem("back_normal.png", "back_selected.png", [this](Ref* s) { menuBackCallback(s); });
    m_backItem->setPosition(120, 200);
    Menu* backMenu = Menu::createWithItems({m_backItem});
    backMenu->setPosition(0, 0);
    m_backLayer->addChild(backMenu, 1);

    const bool musicOn = Config::isMusicOn();
    m_musicItem = makeImageItem(musicOn ? "music_normal.png" : "music_disable.png", "music_selected.png",
                                [this](Ref* s) { menuMusicCallback(s); });
    m_musicItem->setPosition(float(Layout::WIDTH - 120), 200);
    m_playItem = makeImageItem("play_normal.png", "play_selected.png", [this](Ref* s) { menuNextCallback(s); });
    m_playItem->setPosition(float(Layout::HALF_WIDTH), 200);
    Menu* menu = Menu::createWithItems({m_playItem, m_musicItem});
    menu->setPosition(0, 0);
    m_contentLayer->addChild(menu, 1);

    // Needs both m_pagesLayer and m_dotsLayer, since it fills the one with rows and the other with
    // a dot for each page.
    initRightLabel();
    m_contentLayer->addChild(m_pagesLayer, 2);

    m_backLayer->runAction(MoveTo::create(SLIDE_TIME, Vec2(0, 0)));
    m_contentLayer->runAction(MoveTo::create(SLIDE_TIME, Vec2(0, 0)));

    // Touches are not swallowed here, so the listener leaves them available to others.
    relayTouches(this, false);
    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode code, Event* e) { onKeyReleased(code, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void ArcadeAchivementScene::onEnter() {
    Layer::onEnter();
    log("AchivementScene onEnter");
}

void ArcadeAchivementScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    log("AchivementScene: transition did finish");
}

void ArcadeAchivementScene::onExit() {
    log("AchivementScene onExit");
    Layer::onExit();
}

// Lays all pages side by side, each one screen width further right, and counts them on the way.
// With 23 records rows 1 to 10 land on page 0, the next ten on page 1 and the last three on page
// 2, so m_lastPage ends at 2.
void ArcadeAchivementScene::initRightLabel() {
    m_currentPage = 0;
    m_lastPage = 0;
    const std::vector<ArcadeRecord*> records = ArcadeAchivementManager::sharedArcadeAchivementManager()->getRecords();
    static const char* const MEDALS[3] = {"top_one.png", "top_two.png", "top_three.png"};

    int row = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const ArcadeRecord* record = records[i];
        const float y = float(Layout::HEIGHT - ROW_HEIGHT * row - Layout::TOP_LEVEL_LABEL_GAP);
        const float x = float(m_lastPage * Layout::WIDTH);

        Label* rank = rowLabel(U::parseInt(int(i) + 1));
        rank->setPosition(x + 150, y);
        m_pagesLayer->addChild(rank, 2);
        // The first three ranks show a medal instead of a number. The hidden label is still
        // needed, because the medal is centred on it.
        if (i < 3) {
            rank->setVisible(false);
            if (Sprite* medal = Sprite::createWithSpriteFrameName(MEDALS[i])) {
                LayoutUtils::inCentre(rank, medal, 0, 0);
                m_pagesLayer->addChild(medal, 0);
            }
        }
        Label* level = rowLabel("Level-" + U::parseInt(record->level));
        level->setPosition(x + 280, y);
        m_pagesLayer->addChild(level);
        // Scores are unsigned; the text shows the stored number, not its int reading.
        Label* score = rowLabel(std::to_string(record->score));
        score->setPosition(x + 470, y);
        m_pagesLayer->addChild(score);

        if (++row == ROWS_PER_PAGE) {
            row = 0;
            ++m_lastPage;
        }
        // One black dot per page, the partial last page included.
        if (row == 0 || i + 1 == records.size()) {
            // After a full page row is already 0 and m_lastPage has moved on, so the finished page
            // is one back. With 12 records the tenth row places the dot of page 0 and the twelfth
            // that of page 1.
            const int page = row == 0 ? m_lastPage - 1 : m_lastPage;
            addSprite(m_dotsLayer, "page_dot_black.png", 0, float(page * Layout::PAGE_DOT_GAP),
                      float(Layout::PAGE_DOT_Y));
        }
    }
    // A full final page has already moved the counter to a page without rows. Twenty records count
    // up to 2 and are brought back to 1; no records at all give -1.
    if (records.size() % ROWS_PER_PAGE == 0) --m_lastPage;
    m_pagesLayer->setVisible(true);
}

// Keeps the starting point, from which onTouchEnded measures the whole drag.
bool ArcadeAchivementScene::onTouchBegan(Touch* touch, Event*) {
    m_touchBegin = touch->getLocation();
    return true;
}

// Follows the finger without a limit, so the pages can be pulled beyond the first or last one
// until the release snaps them back.
void ArcadeAchivementScene::onTouchMoved(Touch* touch, Event*) {
    m_pagesLayer->setPositionX(m_pagesLayer->getPositionX() + touch->getDelta().x);
}

void ArcadeAchivementScene::onTouchEnded(Touch* touch, Event*) {
    log("index1:%d, underPage1:%d", m_currentPage, m_lastPage);
    const Vec2 end = touch->getLocation();
    // Length is measured over both axes, while the horizontal difference alone picks the
    // direction: a finger that ends further left goes to the next page. A shorter drag keeps the
    // page number.
    if (m_touchBegin.distance(end) > float(Layout::WORLD_GESTURE_LENGTH)) {
        if (m_touchBegin.x - end.x > 0) {
            m_currentPage = m_currentPage >= m_lastPage ? m_lastPage : m_currentPage + 1;
        } else {
            m_currentPage = m_currentPage - 1;
        }
        // An empty list has no page at all (last page -1); page 0 still shows.
        if (m_currentPage < 0) m_currentPage = 0;
    }
    log("index2:%d, underPage2:%d", m_currentPage, m_lastPage);
    // Both snaps run after short drags too, which is what returns a slightly shifted page to its
    // place. Page 2 puts the pages layer two screen widths to the left and the white dot two gaps
    // to the right.
    snapTo(m_pagesLayer, Vec2(float(-m_currentPage * Layout::WIDTH), 0));
    snapTo(m_currentDot, Vec2(float(m_currentPage * Layout::PAGE_DOT_GAP), float(Layout::PAGE_DOT_Y)));
}

void ArcadeAchivementScene::onKeyReleased(KeyCode code, Event*) {
    // The callback does not use its sender, so null will do for the key.
    if (code == KeyCode::KEY_BACK) menuBackCallback(nullptr);
}

void ArcadeAchivementScene::menuBackCallback(Ref*) {
    // Tested before m_isBackToMenu is written, so a press during the slide cannot change where an
    // exit already under way leads.
    if (m_isLeaving) return;
    AudioManager::playButton();
    m_isBackToMenu = true;
    leaveScene();
}

void ArcadeAchivementScene::menuNextCallback(Ref*) {
    if (m_isLeaving) return;
    AudioManager::playButton();
    m_isBackToMenu = false;
    leaveScene();
}

void ArcadeAchivementScene::menuMusicCallback(Ref*) {
    // The old setting is read before it is flipped, and it picks the branch: music that was on is
    // paused, music that was off starts again after the button sound.
    const bool wasOn = Config::isMusicOn();
    Config::setMusic(!wasOn);
    if (wasOn) {
        AudioManager::pauseMusic();
        setItemImages(m_musicItem, "music_disable.png", "music_selected.png");
    } else {
        AudioManager::playButton();
        AudioManager::playMenuMusic();
        setItemImages(m_musicItem, "music_normal.png", "music_selected.png");
    }
}

void ArcadeAchivementScene::leaveScene() {
    // One slide-out only: a second press while sliding would replace the
    // scene twice.
    if (m_isLeaving) return;
    m_isLeaving = true;
    if (m_currentPage == 0) log("index=0");
    else log("index:%d", m_currentPage);
    m_contentLayer->runAction(MoveTo::create(SLIDE_TIME, Vec2(float(Layout::WIDTH), 0)));
    // The change of scene hangs on the back half alone. Both slides take the same time, so the
    // content half is out by then as well.
    m_backLayer->runAction(Sequence::create(MoveTo::create(SLIDE_TIME, Vec2(float(-Layout::WIDTH), 0)),
                                            CallFunc::create([this]() { leaveSceneCallback(); }), nullptr));
}

// Arcade mode is stored before the loading screen opens, as the target tells only which screen
// comes next.
void ArcadeAchivementScene::leaveSceneCallback() {
    if (m_isBackToMenu) {
        Director::getInstance()->replaceScene(MenuScene::scene());
        return;
    }
    GameConfig::setCurrentGameMode(MODE_ARCADE);
    openLoadingScene(TARGET_ARCADE_GAME);
}
