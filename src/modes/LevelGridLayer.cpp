/*
 * Shows the levels of one season as a paged grid and turns a tap on an open level into loading it.
 * buildGrid prepares the screen, initWithSeasonId fills the pages, and touches are listened for
 * only once that has succeeded. What differs between modes comes from recordsMode, openLevels,
 * chooseLevel and seasonsScene.
 */
#include "modes/LevelGridLayer.h"

#include <algorithm>
#include <cstdio>

#include "app/LoadingScene.h"
#include "labels/Label.h"
#include "services/AchivementManager.h"
#include "services/AnimationFactory.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/BTouchHelper.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/Season.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"

using namespace fennel2d;

namespace {
const int SEASON_STARS = 300;
const int PAGES = 4;
const int CELLS_PER_PAGE = 25;

// A missing picture gives an empty sprite, so callers can place and tag the cell without a null
// check.
Sprite* framed(const char* name) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : Sprite::create();
}

// Counts n from 1, rows downwards and pages one screen width apart. With 5 columns and a
// LEVEL_MAX_ROW_POS of 4, n = 32 gives column 1, row 1 and page 1, all counted from 0.
Vec2 cellPosition(int n) {
    const int column = (n - 1) % Layout::LEVEL_MAX_COL;
    const int row = ((n - 1) / Layout::LEVEL_MAX_COL) % (Layout::LEVEL_MAX_ROW_POS + 1);
    const int page = (n - 1) / CELLS_PER_PAGE;
    return Vec2(float(Layout::LEVEL_MIN_X + column * Layout::LEVEL_BLOCK_SIZE + page * Layout::WIDTH),
                float(Layout::LEVEL_MAX_Y - row * Layout::LEVEL_BLOCK_SIZE));
}
} // namespace

LevelGridLayer::LevelGridLayer(const char* className) : PagedSelectLayer(className, float(Layout::WIDTH)) {}

bool LevelGridLayer::buildGrid(int seasons) {
    AssetsHelper::loadLevelScene();
    AudioManager::setMusicType(AudioManager::MUSIC_TYPE_MENU);
    AudioManager::playMenuMusic();

    addBackground();
    createSlidingLayers();
    addBackButton();
    // A damaged stored season would show levels no season has.
    const int season = std::min(std::max(GameConfig::getCurrentSeason(), 1), seasons);
    if (!initWithSeasonId(season)) return false;
    listenToTouches();
    return true;
}

bool LevelGridLayer::initWithSeasonId(int season) {
    m_seasonId = season;
    const GameModes mode = recordsMode();
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    addStarTotal(records->getSeasonStar(mode, season), SEASON_STARS);

    SpriteBatchNode* batch = SpriteBatchNode::create(AssetsHelper::getImageFileName(AssetsHelper::LEVEL_COMMON_IMAGE), 100);
    // Without the sheet's picture the cells still stand, unbatched.
    m_cells = batch ? static_cast<Node*>(batch) : Node::create();
    m_pageCount = PAGES;
    m_currentPage = 0;
    createPagesAndDots();

    // Level 1 is open even when openLevels answers 0, and a count beyond the season is cut to its
    // size.
    const int maxLevel = std::min(std::max(openLevels(season), 1), int(Season::LEVELS_PER_SEASON));
    const int base = Season::getBaseNumber(season);
    for (int n = 1; n <= Season::LEVELS_PER_SEASON; ++n) {
        const Vec2 at = cellPosition(n);
        if (n > maxLevel) {
            Sprite* lock = framed("level_lock.png");
            lock->setPosition(at);
            m_cells->addChild(lock);
            continue;
        }
        Sprite* block = framed("level_block.png");
        block->setPosition(at);
        // The tag carries the level number to tapAt. Locked cells get no tag and stay out of
        // m_levelBlocks, so tapping them finds nothing.
        m_cells->addChild(block, 0, n);
        m_levelBlocks.push_back(block);

        char text[100];
        std::snprintf(text, sizeof text, "%d", n);
        Label* number = Label::createWithBMFont(AssetsHelper::FONT_DEFAULT, text);
        if (!number) number = Label::create();
        number->setPosition(at.x, at.y + 6);
        m_pagesLayer->addChild(number, 2);

        // A stored record beyond three stars has no picture; show it as full.
        const int won = std::min(std::max(records->getStar(mode, base + n), 0), 3);
        Sprite* stars = SpriteFactory::productLevelStar(won);
        if (!stars) stars = Sprite::create();
        const Size size = stars->getContentSize();
        // Half its own size puts a sprite anchored at its centre flush with the block's lower left
        // corner.
        stars->setPosition(size.width / 2, size.height / 2);
        block->addChild(stars, 2);
    }
    m_pagesLayer->addChild(m_cells, 1);
    listenToBackKey();
    slideIn();
    return true;
}

// True means an open level was hit, even if chooseLevel answered 0 and nothing opens. With a base
// of 100, the block tagged 7 asks for level 107.
bool LevelGridLayer::tapAt(const Vec2& pagePoint) {
    for (Sprite* block : m_levelBlocks) {
        if (!BTouchHelper::isTouch(block, pagePoint)) continue;
        AudioManager::playButton();
        const int target = chooseLevel(Season::getBaseNumber(m_seasonId) + block->getTag());
        if (target != 0) {
            markLeaving();
            openLoadingScene(target);
        }
        return true;
    }
    return false;
}

void LevelGridLayer::menuBackCallback(Ref*) {
    if (m_isLeaving) return;
    AudioManager::playButton();
    // The slide out starts only if the next scene could be held; otherwise the grid stays usable.
    if (holdNextScene(seasonsScene())) leaveScene();
}

void LevelGridLayer::leaveScene() { slideOut(Vec2(float(Layout::WIDTH), 0)); }
