/*
 * Fills the paged screen with one picture per season and a closing page for what is to come, and
 * decides what a tap on a season does. buildSeasonPages sets the page count, then lets the base
 * class create layers and dots before it adds pictures, stars, locks and hints to the pages layer.
 * A tap finds its season by the picture's tag: an open one leads to the level grid, a locked one
 * plays its hint. Both ways out go through holdNextScene and leaveScene.
 */
#include "modes/SeasonSelectLayer.h"

#include <cstdio>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "app/MenuScene.h"
#include "base/Log.h"
#include "labels/Label.h"
#include "services/AchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/BTouchHelper.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/LayoutUtils.h"
#include "sprites/Sprite.h"

using namespace fennel2d;

namespace {
// Shown as the total of each season and multiplied for the screen's total: 3 seasons give 900.
const int SEASON_STARS = 300;
// Hints share their parent with the season pictures, whose tags are the season numbers, so hint
// tags start far above those.
const int HINT_TAG = 1001;

Sprite* framed(const char* name) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : Sprite::create();
}

Label* defaultLabel(const char* text) {
    Label* label = Label::createWithBMFont(AssetsHelper::FONT_DEFAULT, text);
    return label ? label : Label::create();
}
} // namespace

// The page width given to the base must match the spacing used in buildSeasonPages, or the snap
// would stop beside the pictures.
SeasonSelectLayer::SeasonSelectLayer(const char* className, GameModes mode, int seasons, const char* titleWord)
    : PagedSelectLayer(className, float(Layout::WORLD_PIC_WIDTH)), m_mode(mode), m_seasons(seasons), m_titleWord(titleWord) {}

void SeasonSelectLayer::buildSeasonPages() {
    AchivementManager* records = AchivementManager::sharedAchivementManager();

    AssetsHelper::loadWorldSelectScene();
    m_isHintPlaying = false;
    AudioManager::setMusicType(AudioManager::MUSIC_TYPE_MENU);
    AudioManager::playMenuMusic();

    // One page more than there are seasons; set before createPagesAndDots, which makes a dot for
    // each page.
    m_pageCount = m_seasons + 1;
    listenToBackKey();

    addBackground();
    createSlidingLayers();
    addStarTotal(records->getAllStar(m_mode), m_seasons * SEASON_STARS);

    const int maxSeason = openSeasons();
    m_currentPage = 0;
    createPagesAndDots();

    const float pageWidth = float(Layout::WORLD_PIC_WIDTH);
    for (int i = 0; i < m_pageCount; ++i) {
        const Vec2 centre(float(Layout::HALF_WIDTH) + float(i) * pageWidth, float(Layout::HALF_HEIGHT));
        // With 4 seasons, pages 0 to 3 hold seasons 1 to 4 and page 4 this picture. It is not put
        // in m_seasonPictures, so a tap on it is not taken and the page just snaps.
        if (i == m_pageCount - 1) {
            Sprite* coming = framed("world_coming.png");
            coming->setPosition(centre);
            m_pagesLayer->addChild(coming);
            continue;
        }
        const int season = i + 1;
        char name[100];
        std::snprintf(name, sizeof name, "world_select_%02d.png", season);
        Sprite* picture = framed(name);
        picture->setPosition(centre);
        m_pagesLayer->addChild(picture, 0, season);
        // Bare pointers to children of the pages layer: they stay usable only while the pictures
        // remain there. The list is appended to, so a second build would need it emptied first.
        m_seasonPictures.push_back(picture);

        char text[100];
        std::snprintf(text, sizeof text, "%s %d", m_titleWord, season);
        Label* title = defaultLabel(text);
        LayoutUtils::outCentreBottom(picture, title, 18, 0);
        m_pagesLayer->addChild(title);

        if (season <= maxSeason) {
            std::snprintf(text, sizeof text, "%d/%d", records->getSeasonStar(m_mode, season), SEASON_STARS);
            Label* stars = defaultLabel(text);
            stars->setPosition(centre.x, centre.y + 10);
            m_pagesLayer->addChild(stars, 2);
            Sprite* star = framed("star.png");
            star->setPosition(stars->getPositionX(),
                              stars->getPositionY() - stars->getContentSize().height / 2 - float(Layout::WORLD_STAR_GAP));
            m_pagesLayer->addChild(star, 2);
        } else {
            Sprite* lock = framed("season_lock.png");
            lock->setPosition(centre);
            m_pagesLayer->addChild(lock, 1);
            // Numbered by the page, so season 2 shows the first hint.
            std::snprintf(name, sizeof name, "collect_en_%02d.png", i);
            Sprite* hint = framed(name);
            LayoutUtils::outCentreTop(picture, hint, 13, 0);
            m_pagesLayer->addChild(hint, 2, HINT_TAG + i);
        }
    }

    addBackButton();
    slideIn();
    // Last, because the touch handlers use the pages layer and the pictures built above.
    listenToTouches();
}

bool SeasonSelectLayer::tapAt(const Vec2& pagePoint) {
    for (Sprite* picture : m_seasonPictures) {
        if (!BTouchHelper::isTouch(picture, pagePoint)) continue;
        const int season = picture->getTag();
        AudioManager::playButton();
        log("pTarget:%d", season);
        // Asks for the open seasons anew instead of keeping the number from the build.
        if (season > openSeasons()) {
            // Hints are tagged by page, one below the season: season 3 stands on page 2 and its
            // hint has tag 1003.
            Node* hint = m_pagesLayer->getChildByTag(HINT_TAG + m_currentPage);
            // The tap still counts as taken; a second shrink on top of a running one would disturb
            // the scale.
            if (m_isHintPlaying || !hint) return true;
            m_isHintPlaying = true;
            ScaleBy* shrink = ScaleBy::create(0.2f, 0.8f);
            // Scales by 0.8 and back by its inverse, so the hint ends at its old size; the
            // callback then allows the next play.
            hint->runAction(Sequence::create(shrink, shrink->reverse(),
                                             CallFuncN::create([this](Node* n) { challegenTouchState(n); }), nullptr));
            return true;
        }
        // Set before levelGridScene is called, so the chosen season is already current while that
        // scene is made.
        GameConfig::setCurrentSeason(season);
        if (holdNextScene(levelGridScene())) leaveScene();
        return true;
    }
    return false;
}

void SeasonSelectLayer::challegenTouchState(Node*) { m_isHintPlaying = false; }

void SeasonSelectLayer::menuBackCallback(Ref*) {
    // Checked before the scene is made, so a second press neither clicks nor builds a menu for
    // nothing.
    if (m_isLeaving) return;
    AudioManager::playButton();
    if (holdNextScene(MenuScene::scene())) leaveScene();
}

// The content goes one screen further for each page turned, as the pages layer already stands that
// many pages to the left: from page 2 it moves to three screen widths.
void SeasonSelectLayer::leaveScene() { slideOut(Vec2(float(Layout::WIDTH) * float(m_currentPage + 1), 0)); }
