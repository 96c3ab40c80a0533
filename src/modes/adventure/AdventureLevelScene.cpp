#include "modes/adventure/AdventureLevelScene.h"

#include <algorithm>
#include <cstdio>

#include "app/LayerScene.h"
#include "app/LoadingScene.h"
#include "app/TargetScenes.h"
#include "base/Log.h"
#include "labels/Label.h"
#include "modes/adventure/AdventureWorldSelectScene.h"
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

Sprite* framed(const char* name) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : Sprite::create();
}

Vec2 cellPosition(int n) {
    const int column = (n - 1) % Layout::LEVEL_MAX_COL;
    const int row = ((n - 1) / Layout::LEVEL_MAX_COL) % (Layout::LEVEL_MAX_ROW_POS + 1);
    const int page = (n - 1) / CELLS_PER_PAGE;
    return Vec2(float(Layout::LEVEL_MIN_X + column * Layout::LEVEL_BLOCK_SIZE + page * Layout::WIDTH),
                float(Layout::LEVEL_MAX_Y - row * Layout::LEVEL_BLOCK_SIZE));
}
} // namespace

Scene* AdventureLevelScene::scene() { return makeLayerScene<AdventureLevelScene>(); }

AdventureLevelScene::AdventureLevelScene() : PagedSelectLayer("AdventureLevelScene", float(Layout::WIDTH)) {}

AdventureLevelScene::~AdventureLevelScene() {
    log("AdventureLevelScene deconstructor begin");
    log("AdventureLevelScene deconstructor end");
}

bool AdventureLevelScene::init() {
    if (!Layer::init()) return false;

    AssetsHelper::loadLevelScene();
    AudioManager::setMusicType(AudioManager::MUSIC_TYPE_MENU);
    AudioManager::playMenuMusic();

    addBackground();
    createSlidingLayers();
    addBackButton();
    // A damaged stored season would show levels no season has.
    const int season = std::min(std::max(GameConfig::getCurrentSeason(), 1), int(Season::ADVENTURE_SEASONS));
    if (!initWithSeasonId(season)) return false;
    listenToTouches();
    return true;
}

bool AdventureLevelScene::initWithSeasonId(int season) {
    m_seasonId = season;
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    addStarTotal(records->getSeasonStar(MODE_ADVENTURE, season), SEASON_STARS);

    SpriteBatchNode* batch = SpriteBatchNode::create(AssetsHelper::getImageFileName(AssetsHelper::LEVEL_COMMON_IMAGE), 100);
    // Without the sheet's picture the cells still stand, unbatched.
    m_cells = batch ? static_cast<Node*>(batch) : Node::create();
    m_pageCount = PAGES;
    m_currentPage = 0;
    createPagesAndDots();

    const int maxLevel = std::min(std::max(GameConfig::getAdventureSeasonMaxLevel(season), 1), int(Season::LEVELS_PER_SEASON));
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
        m_cells->addChild(block, 0, n);
        m_levelBlocks.push_back(block);

        char text[100];
        std::snprintf(text, sizeof text, "%d", n);
        Label* number = Label::createWithBMFont(AssetsHelper::FONT_DEFAULT, text);
        if (!number) number = Label::create();
        number->setPosition(at.x, at.y + 6);
        m_pagesLayer->addChild(number, 2);

        // A stored record beyond three stars has no picture; show it as full.
        const int won = std::min(std::max(records->getStar(MODE_ADVENTURE, base + n), 0), 3);
        Sprite* stars = SpriteFactory::productLevelStar(won);
        if (!stars) stars = Sprite::create();
        const Size size = stars->getContentSize();
        stars->setPosition(size.width / 2, size.height / 2);
        block->addChild(stars, 2);
    }
    m_pagesLayer->addChild(m_cells, 1);
    listenToBackKey();
    slideIn();
    return true;
}

bool AdventureLevelScene::tapAt(const Vec2& pagePoint) {
    for (Sprite* block : m_levelBlocks) {
        if (!BTouchHelper::isTouch(block, pagePoint)) continue;
        AudioManager::playButton();
        GameConfig::setAdventureCurrentLevel(Season::getBaseNumber(m_seasonId) + block->getTag());
        markLeaving();
        openLoadingScene(TARGET_ADVENTURE_GAME);
        return true;
    }
    return false;
}

void AdventureLevelScene::menuBackCallback(Ref*) {
    if (m_isLeaving) return;
    AudioManager::playButton();
    if (holdNextScene(AdventureWorldSelectScene::scene())) leaveScene();
}

void AdventureLevelScene::leaveScene() { slideOut(Vec2(float(Layout::WIDTH), 0)); }
