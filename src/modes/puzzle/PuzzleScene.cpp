#include "modes/puzzle/PuzzleScene.h"

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "app/ImageItems.h"
#include "app/LoadingScene.h"
#include "app/TargetScenes.h"
#include "base/Clock.h"
#include "base/Director.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "labels/Label.h"
#include "model/Level.h"
#include "model/LevelFactory.h"
#include "modes/DialogLayers.h"
#include "modes/puzzle/PuzzleGameLayerPlay.h"
#include "play/PuzzleSceneBridge.h"
#include "play/PuzzleStatistics.h"
#include "services/AchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/LayoutUtils.h"
#include "services/PLabelGrowTo.h"
#include "services/PlatformUtils.h"
#include "services/Record.h"
#include "services/Season.h"
#include "services/TextFactory.h"
#include "services/U.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"
#include "transitions/Transitions.h"
#include "ui/Menu.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;
using SceneDialogs::button;
using SceneDialogs::fontLabel;
using SceneDialogs::frameSprite;
using SceneDialogs::popIn;

namespace {

const int LAST_LEVEL = 500;

PuzzleScene::PlayFactory& playFactory() {
    static PuzzleScene::PlayFactory factory;
    return factory;
}

} // namespace

void PuzzleScene::setPlayFactory(PlayFactory factory) { playFactory() = std::move(factory); }

Scene* PuzzleScene::scene() {
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    PuzzleScene* layer = new PuzzleScene();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        delete layer;
    }
    return scene;
}

PuzzleScene::PuzzleScene() = default;

PuzzleScene::~PuzzleScene() {
    log("PuzzleScene deconstructor begin");
    if (m_level) m_level->release();
    m_level = nullptr;
    log("PuzzleScene deconstructor end");
}

bool PuzzleScene::init() {
    log("PuzzleScene init...");
    if (!Layer::init()) return false;

    GamePlatform::sharedInstance()->addPlayTimes(MODE_PUZZLE);
    AssetsHelper::loadGameScene();
    // The track already playing goes on.
    AudioManager::setMusicType(AudioManager::MUSIC_TYPE_GAME);
    GameConfig::setGameMode(MODE_PUZZLE);
    const int levelNumber = Config::getCurrentLevel();

    m_sceneState = STATE_PLAYING;
    m_isNewHighScore = false;
    m_playSeconds = 0;
    m_startTime = wallTime();

    const PlayFactory& factory = playFactory() ? playFactory() : PlayFactory(&PuzzleGameLayerPlay::make);
    m_level = LevelFactory::createLevel(MODE_PUZZLE, levelNumber);
    m_level->retain();
    m_play = factory(m_level);
    if (!m_play || !m_play->getLayer()) {
        logWarning("[PuzzleScene] no play layer");
        return false;
    }
    m_gameLayer = m_play->getLayer();

    GameConfig::setPlayLevelTimes(GameConfig::getPlayLevelTimes() + 1);

    m_dimLayer = SceneDialogs::addMask(this, 100);
    m_darkDimLayer = SceneDialogs::addMask(this, 220);
    m_pauseLayer = SceneDialogs::addDialogLayer(this, SceneDialogs::DialogEntry::Slides);
    m_clearedLayer = SceneDialogs::addDialogLayer(this, SceneDialogs::DialogEntry::Pops);
    m_failedLayer = SceneDialogs::addDialogLayer(this, SceneDialogs::DialogEntry::Pops);
    m_rateMeLayer = SceneDialogs::addDialogLayer(this, SceneDialogs::DialogEntry::Appears);

    initPauseLayer();
    initLevelClearedLayer();
    initLevelFailedLayer();
    initRatemeLayer();
    m_starReveal.reset(new SceneDialogs::StarReveal(m_clearedLayer, [this]() { countTotalScore(); }));

    addChild(m_gameLayer, 1);
    schedule(schedule_selector(PuzzleScene::step), 0.2f);

    MenuItemSprite* pauseItem = SceneDialogs::pauseButton([this](Ref* sender) { menuPauseCallback(sender); }, 5);
    if (!pauseItem) return false;
    SceneDialogs::addPauseMenu(this, {pauseItem});

    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode code, Event*) { onKeyReleased(int(code)); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    PuzzleSceneBridge* bridge = PuzzleSceneBridge::sharedInstance();
    bridge->setScene(this);
    m_play->attachToBridge(bridge);
    bridge->updateLevelName(SceneDialogs::levelNameText(levelNumber));

    EventListenerTouchOneByOne* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    return true;
}

Label* PuzzleScene::createWordLabel(const char* text) {
    Label* label = fontLabel(AssetsHelper::FONT_DEFAULT, text ? text : "");
    return label;
}

Label* PuzzleScene::createLevelLabel(float scale) {
    Label* label = fontLabel(AssetsHelper::getPauseFont(), SceneDialogs::levelLabelText(m_level->getId()));
    label->setName("LevelLabel");
    label->setScale(scale);
    return label;
}

void PuzzleScene::initPauseLayer() {
    const int id = m_level->getId();
    SceneDialogs::PauseRecord record;
    record.logName = "[PuzzleScene]";
    // Placed at its own size, then scaled.
    record.levelLabel = [this]() { return createLevelLabel(1.0f); };
    record.best = AchivementManager::sharedAchivementManager()->getScore(MODE_PUZZLE, id);
    record.lowerLoneLabel = true;
    record.backgroundLast = true;
    const SceneDialogs::LevelPauseButtons b = SceneDialogs::levelPauseButtons(SceneDialogs::dialogActions(this));
    SceneDialogs::buildPauseLayer(m_pauseLayer, record, {b.home, b.selectLevel, b.replay, b.sound, b.resume, b.music});
}

void PuzzleScene::initLevelClearedLayer() {
    SceneDialogs::ClearedRecord record;
    record.levelId = m_level->getId();
    record.newHighScoreTag = int(TAG_NEW_HIGHSCORE);
    record.levelLabel = [this]() { return createLevelLabel(1.05f); };
    record.wordLabel = [this](const char* key) { return createWordLabel(TextFactory::sharedInstance()->get(key)); };
    record.thirdCaption = "time";
    record.sideButtonInset = 15;
    const SceneDialogs::ClearedLabels labels =
        SceneDialogs::buildClearedLayer(m_clearedLayer, record, SceneDialogs::dialogActions(this));
    m_historyCaptionLabel = labels.historyCaption;
    m_historyScoreLabel = labels.historyScore;
    m_totalScoreLabel = labels.totalScore;
    m_timeBonusLabel = labels.thirdValue;
}

void PuzzleScene::initLevelFailedLayer() {
    const int id = m_level->getId();
    SceneDialogs::FailedRecord record;
    record.levelLabel = [this]() { return createLevelLabel(1.05f); };
    record.wordLabel = [this](const char* key) { return createWordLabel(TextFactory::sharedInstance()->get(key)); };
    record.captionBeforeLevelLabel = true;
    // Only a level that was already open before this game.
    record.hasNext = id < LAST_LEVEL && GameConfig::isUnlockPuzzleLevel(id + 1);
    m_failedScoreLabel = SceneDialogs::buildFailedLayer(m_failedLayer, record, SceneDialogs::dialogActions(this));
}

void PuzzleScene::initRatemeLayer() {
    SceneDialogs::buildRateMeLayer(m_rateMeLayer, SceneDialogs::dialogActions(this));
}

void PuzzleScene::onEnter() {
    Layer::onEnter();
    log("PuzzleScene onEnter");
}

void PuzzleScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    log("PuzzleScene: transition did finish");
}

void PuzzleScene::onExit() {
    log("PuzzleScene onExit");
    // Whichever way the player leaves, the game's counters are kept.
    if (m_play) m_play->saveStatisticsData();
    Layer::onExit();
}

void PuzzleScene::step(float) {
    if (m_sceneState == STATE_CLEARED || m_sceneState == STATE_FAILED) return;
    // Cleared is asked first: it wins when both come in the same poll.
    if (m_play->isLevelCleared()) {
        m_sceneState = STATE_CLEARED;
        m_play->showRestScore();
    } else if (m_play->isGameLost()) {
        AudioManager::stopSounds();
        m_sceneState = STATE_FAILED;
        m_playSeconds = int(wallTime() - m_startTime);
        m_play->removeSomeScheDuleSelector();
        m_failedLayer->runAction(Sequence::create(RotateBy::create(1.0f, 0),
                                                  CallFuncN::create([this](Node* n) { levelFailedCallback(n); }),
                                                  nullptr));
        AudioManager::playLose();
    }
}

void PuzzleScene::menuPauseCallback(Ref*) {
    AudioManager::playButton();
    if (m_sceneState != STATE_PLAYING || m_play->getIsRollIn()) return;
    for (const char* path : {"path1", "path2"}) {
        m_play->stopSagaRollDriver(path);
        m_play->stopAllBallActions(path);
    }
    m_play->holdPlayTimers();
    m_play->removeGamePlayTiming();
    m_dimLayer->setVisible(true);
    m_pauseLayer->stopAllActions();
    m_pauseLayer->setVisible(true);
    m_pauseLayer->runAction(MoveTo::create(0.2f, Vec2(0, 0)));
    m_sceneState = STATE_PAUSED;
}

void PuzzleScene::menuPlayCallback(Ref*) {
    // Only a pause is resumed: the result states are final, even when the
    // pause dialog is still on screen under the result.
    if (m_sceneState != STATE_PAUSED) return;
    AudioManager::playButton();
    m_sceneState = STATE_PLAYING;
    m_startTime = wallTime();
    m_play->releasePlayTimers();
    m_play->startSagaRollDriver("path1");
    m_play->startSagaRollDriver("path2");
    m_play->registerGamePlayTiming();
    m_dimLayer->setVisible(false);
    m_darkDimLayer->setVisible(false);
    m_pauseLayer->stopAllActions();
    m_pauseLayer->runAction(
        Sequence::create(MoveTo::create(0.2f, Vec2(0, float(-Layout::HALF_HEIGHT))), Hide::create(), nullptr));
}

void PuzzleScene::menuHomeCallback(Ref*) {
    if (m_sceneState == STATE_PLAYING) return;
    AudioManager::playButton();
    openLoadingScene(TARGET_MENU);
}

void PuzzleScene::menuSelectLevelCallback(Ref*) {
    if (m_sceneState == STATE_PLAYING) return;
    AudioManager::playButton();
    AudioManager::stopMusic();
    openLoadingScene(TARGET_PUZZLE_WORLDS);
}

void PuzzleScene::menuReplayCallback(Ref*) {
    if (m_sceneState == STATE_PLAYING) return;
    AudioManager::playButton();
    m_play->removeSomeScheDuleSelector();
    PuzzleSceneBridge::sharedInstance()->setBarPercentage();
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, PuzzleScene::scene()));
}

void PuzzleScene::menuSoundCallback(Ref* sender) {
    if (m_sceneState == STATE_PLAYING) return;
    // Before the switch: it sounds only when sound was on.
    AudioManager::playButton();
    Config::toggleSound();
    setItemImages(dynamic_cast<MenuItemSprite*>(sender), Config::isSoundOn() ? "sound_normal.png" : "sound_disable.png",
                  "sound_selected.png");
}

void PuzzleScene::menuMusicCallback(Ref* sender) {
    if (m_sceneState == STATE_PLAYING) return;
    AudioManager::playButton();
    const bool on = Config::isMusicOn();
    Config::setMusic(!on);
    MenuItemSprite* item = dynamic_cast<MenuItemSprite*>(sender);
    if (on) {
        AudioManager::pauseMusic();
        setItemImages(item, "music_disable.png", "music_selected.png");
    } else {
        AudioManager::playGameMusic();
        setItemImages(item, "music_normal.png", "music_selected.png");
    }
}

void PuzzleScene::menuNextLevelCallback(Ref*) {
    AudioManager::playButton();
    const int id = m_level->getId();
    if (id < LAST_LEVEL) Config::setCurrentLevel(id + 1);
    m_play->removeSomeScheDuleSelector();
    PuzzleSceneBridge::sharedInstance()->setBarPercentage();
    // The finished level's map pictures are not needed by the next one.
    if (id != 1) {
        Level* finished = LevelFactory::createLevel(MODE_PUZZLE, id);
        for (const std::string& name : finished->getTextures()) {
            const std::string fileName = AssetsHelper::getImageFileName(name);
            SpriteFrameCache::getInstance()->removeSpriteFrameByName(fileName);
            if (Texture2D* texture = TextureCache::getInstance()->getTextureForKey(fileName)) {
                TextureCache::getInstance()->removeTexture(texture);
            }
        }
    }
    Director::getInstance()->replaceScene(TransitionFade::create(0.1f, PuzzleScene::scene()));
}

void PuzzleScene::menuRatemeCallback(Ref*) {
    m_darkDimLayer->setVisible(false);
    m_rateMeLayer->setVisible(false);
    GamePlatform::sharedInstance()->rateMe();
}

void PuzzleScene::menuNothanksCallback(Ref*) {
    m_darkDimLayer->setVisible(false);
    m_rateMeLayer->setVisible(false);
}

bool PuzzleScene::onTouchBegan(Touch*, Event*) { return true; }

void PuzzleScene::onTouchMoved(Touch* touch, Event*) {
    if (m_sceneState != STATE_PLAYING) return;
    const Vec2 at = touch->getLocation();
    m_play->rotateShooter(at.x, at.y);
}

void PuzzleScene::onTouchEnded(Touch* touch, Event*) {
    SceneDialogs::routeTouchEnd(
        m_play.get(), [this]() { return m_sceneState == STATE_PLAYING; }, touch->getLocation());
}

void PuzzleScene::onKeyReleased(int keyCode) {
    if (keyCode != int(KeyCode::KEY_BACK) && keyCode != int(KeyCode::KEY_MENU)) return;
    if (m_sceneState == STATE_PAUSED) menuPlayCallback(nullptr);
    else menuPauseCallback(nullptr);
}

void PuzzleScene::levelCleared() {
    if (m_isClearedShown || m_sceneState == STATE_FAILED) return;
    m_isClearedShown = true;
    m_dimLayer->setVisible(true);
    m_clearedLayer->setVisible(true);
    m_clearedLayer->runAction(
        Sequence::create(popIn(), CallFuncN::create([this](Node* n) { levelClearedCallback(n); }), nullptr));
    m_sceneState = STATE_CLEARED;
    m_play->removeSomeScheDuleSelector();
    AudioManager::stopSounds();
    AudioManager::playWin();
}

void PuzzleScene::levelClearedCallback(Node*) {
    const int id = m_level->getId();
    const GameModes mode = GameConfig::getGameMode();
    m_playSeconds = int(wallTime() - m_startTime);
    const int bonusSeconds = m_level->getNormalTime() > m_playSeconds ? m_level->getNormalTime() - m_playSeconds : 0;
    const int total = PuzzleStatistics::countTotalScore(bonusSeconds, m_play->getScore());
    PuzzleSceneBridge::sharedInstance()->updateFrameScore(total);
    m_timeBonusLabel->setString(U::parseInt(PuzzleStatistics::countTimeScore(bonusSeconds)));
    m_totalScoreLabel->setString("0");
    m_totalScoreLabel->runAction(PLabelGrowTo::actionWithDuration(0.5f, total));

    AchivementManager* records = AchivementManager::sharedAchivementManager();
    const unsigned int best = records->getScore(mode, id);
    m_historyCaptionLabel->setVisible(true);
    m_historyScoreLabel->setString(best != 0 ? U::parseInt(int(best)) : U::parseInt(total));

    m_collectedStars = m_play->getCollectStarMap();
    const int stars = m_play->getStars();
    if (stars < 1) m_collectedStars.clear();
    m_isNewHighScore = unsigned(total) > best;
    // Started once the best is known; without a star there is no reveal
    // and so no new-high-score mark.
    if (stars >= 1) m_starReveal->start(m_collectedStars);

    records->save(mode, id, Record::make(stars, total));
    Config::setCurrentLevel(id);
    if (id < LAST_LEVEL) GameConfig::setPuzzleSeasonMaxLevel(id + 1);
    const int season = Season::getUnlockSeason(mode, records->getAllStar(mode));
    log("Current Max Season : %d", season);
    GameConfig::setPuzzleMaxSeason(season);

    if (id == 10 || id == 31) {
        m_darkDimLayer->setVisible(true);
        m_rateMeLayer->setVisible(true);
    } else {
        GamePlatform::sharedInstance()->showSpotAD();
    }
}

void PuzzleScene::countTotalScore() {
    m_collectedStars.clear();
    if (!m_isNewHighScore) return;
    const float offset = float(Layout::LEVEL_CLEARD_STAR_OFFSET);
    Node* marker = m_clearedLayer->getChildByTag(TAG_NEW_HIGHSCORE);
    if (!marker) return;
    marker->setVisible(true);
    marker->setPosition(marker->getPosition() + Vec2(offset, -offset));
    marker->setScale(3.0f);
    marker->runAction(Spawn::create(ScaleTo::create(0.7f, 1.0f),
                                    Sequence::create(MoveBy::create(0.7f, Vec2(-offset, offset)),
                                                     CallFuncN::create([this](Node* n) { showHighScoreCallback(n); }),
                                                     nullptr),
                                    nullptr));
}

void PuzzleScene::showHighScoreCallback(Node* node) { m_starReveal->burst(node->getPosition()); }

void PuzzleScene::levelFailedCallback(Node*) {
    m_dimLayer->setVisible(true);
    m_failedLayer->setVisible(true);
    m_failedLayer->runAction(
        Sequence::create(popIn(), CallFuncN::create([this](Node* n) { levelFailedFinalCallback(n); }), nullptr));
    m_play->removeGamePlayTiming();
}

void PuzzleScene::levelFailedFinalCallback(Node*) {
    m_failedScoreLabel->setString("0");
    m_failedScoreLabel->runAction(PLabelGrowTo::actionWithDuration(0.5f, m_play->getScore()));
    GamePlatform::sharedInstance()->showSpotAD();
}
