#include "modes/adventure/AdventureScene.h"

#include <cstdio>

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
#include "modes/SceneDialogs.h"
#include "modes/adventure/AdventureGameLayerPlay.h"
#include "particles/ParticleSystem.h"
#include "play/AdventureSceneBridge.h"
#include "play/AdventureStatistics.h"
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
using SceneDialogs::levelLabelText;
using SceneDialogs::popIn;

namespace {

const int LAST_LEVEL = 300;

AdventureScene::PlayFactory& playFactory() {
    static AdventureScene::PlayFactory factory;
    return factory;
}


} // namespace

void AdventureScene::setPlayFactory(PlayFactory factory) { playFactory() = std::move(factory); }

Scene* AdventureScene::scene() {
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    AdventureScene* layer = new AdventureScene();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        delete layer;
    }
    return scene;
}

AdventureScene::~AdventureScene() {
    log("AdventureScene deconstructor begin");
    if (level) level->release();
    level = nullptr;
    log("AdventureScene deconstructor end");
}

bool AdventureScene::init() {
    log("AdventureScene init...");
    if (!Layer::init()) return false;

    GamePlatform::sharedInstance()->addPlayTimes(MODE_ADVENTURE);
    AssetsHelper::loadGameScene();
    // The track already playing goes on.
    AudioManager::setMusicType(AudioManager::MUSIC_TYPE_GAME);
    GameConfig::setGameMode(MODE_ADVENTURE);
    const int levelNumber = GameConfig::getAdventureCurrentLevel();

    m_sceneState = STATE_PLAYING;
    m_isNewHighScore = false;
    playSeconds = 0;
    playStartTime = wallTime();

    const PlayFactory& factory = playFactory() ? playFactory() : PlayFactory(&AdventureGameLayerPlay::make);
    level = LevelFactory::createLevel(MODE_ADVENTURE, levelNumber);
    level->retain();
    m_play = factory(level);
    if (!m_play || !m_play->getLayer()) {
        logWarning("[AdventureScene] no play layer");
        return false;
    }
    gameLayer = m_play->getLayer();

    GameConfig::setPlayLevelTimes(GameConfig::getPlayLevelTimes() + 1);

    maskLayer = SceneDialogs::addMask(this, 100);
    rateMaskLayer = SceneDialogs::addMask(this, 220);
    pauseLayer = SceneDialogs::addDialogLayer(this, SceneDialogs::DialogEntry::Slides);
    clearedLayer = SceneDialogs::addDialogLayer(this, SceneDialogs::DialogEntry::Pops);
    failedLayer = SceneDialogs::addDialogLayer(this, SceneDialogs::DialogEntry::Pops);
    rateMeLayer = SceneDialogs::addDialogLayer(this, SceneDialogs::DialogEntry::Appears);

    initPauseLayer();
    initLevelClearedLayer();
    initLevelFailedLayer();
    initRatemeLayer();
    m_starReveal.reset(new SceneDialogs::StarReveal(clearedLayer, [this]() { countTotalScore(); }));

    addChild(gameLayer, 1);
    schedule(schedule_selector(AdventureScene::step), 0.2f);

    MenuItemSprite* pauseItem = SceneDialogs::pauseButton([this](Ref* sender) { menuPauseCallback(sender); }, 5);
    if (!pauseItem) return false;
    SceneDialogs::addPauseMenu(this, {pauseItem});

    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode code, Event*) { onKeyReleased(int(code)); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    AdventureSceneBridge* bridge = AdventureSceneBridge::sharedInstance();
    bridge->setScene(this);
    m_play->attachToBridge(bridge);

    char name[100];
    std::snprintf(name, sizeof name, "Level %d", levelNumber - Season::getBaseNumber(Season::getSeasonId(levelNumber)));
    bridge->updateLevelName(name);

    EventListenerTouchOneByOne* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    return true;
}

void AdventureScene::initPauseLayer() {
    const int id = level->getId();
    SceneDialogs::PauseRecord record;
    record.logName = "[AdventureScene]";
    record.levelLabel = [id]() {
        Label* label = fontLabel(AssetsHelper::getPauseFont(), levelLabelText(id));
        label->setName("LevelLabel");
        label->setScale(Layout::FONT_PAUSE_SCALE);
        return label;
    };
    record.best = AchivementManager::sharedAchivementManager()->getScore(MODE_ADVENTURE, id);
    record.lowerLoneLabel = true;
    record.backgroundLast = false;
    const SceneDialogs::LevelPauseButtons b = SceneDialogs::levelPauseButtons(SceneDialogs::dialogActions(this));
    SceneDialogs::buildPauseLayer(pauseLayer, record, {b.replay, b.home, b.resume, b.sound, b.selectLevel, b.music});
}

Label* AdventureScene::createWordLabel(const std::string& text) {
    return fontLabel(AssetsHelper::FONT_DEFAULT, TextFactory::sharedInstance()->get(text));
}

Label* AdventureScene::createLevelLabel() {
    Label* label = fontLabel(AssetsHelper::getPauseFont(), levelLabelText(level->getId()));
    label->setName("LevelLabel");
    label->setScale(1.05f);
    return label;
}

void AdventureScene::initLevelClearedLayer() {
    SceneDialogs::ClearedRecord record;
    record.levelId = level->getId();
    record.newHighScoreTag = int(TAG_NEW_HIGHSCORE);
    record.levelLabel = [this]() { return createLevelLabel(); };
    record.wordLabel = [this](const char* key) { return createWordLabel(key); };
    record.thirdCaption = "level_reward";
    record.sideButtonInset = 25;
    const SceneDialogs::ClearedLabels labels =
        SceneDialogs::buildClearedLayer(clearedLayer, record, SceneDialogs::dialogActions(this));
    historyWordLabel = labels.historyCaption;
    historyScoreLabel = labels.historyScore;
    finalScoreLabel = labels.totalScore;
    rewardLabel = labels.thirdValue;
}

void AdventureScene::initLevelFailedLayer() {
    const int id = level->getId();
    SceneDialogs::FailedRecord record;
    record.levelLabel = [this]() { return createLevelLabel(); };
    record.wordLabel = [this](const char* key) { return createWordLabel(key); };
    record.captionBeforeLevelLabel = false;
    // Only a level that was already open before this game.
    record.hasNext = id < LAST_LEVEL && GameConfig::isUnlockAdventureLevel(id + 1);
    failedScoreLabel = SceneDialogs::buildFailedLayer(failedLayer, record, SceneDialogs::dialogActions(this));
}

void AdventureScene::initRatemeLayer() {
    SceneDialogs::buildRateMeLayer(rateMeLayer, SceneDialogs::dialogActions(this));
}

void AdventureScene::onEnter() {
    Layer::onEnter();
    log("AdventureScene onEnter");
}

void AdventureScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    log("AdventureScene: transition did finish");
}

void AdventureScene::onExit() {
    log("AdventureScene onExit");
    // Whichever way the player leaves, the game's counters are kept.
    if (m_play) m_play->saveStatisticsData();
    Layer::onExit();
}

void AdventureScene::step(float) {
    if (m_sceneState == STATE_CLEARED || m_sceneState == STATE_FAILED) return;
    if (m_play->isLevelCleared()) {
        m_sceneState = STATE_CLEARED;
        m_play->showRestScore();
    } else if (m_play->isGameLost()) {
        AudioManager::stopSounds();
        m_sceneState = STATE_FAILED;
        failedLayer->runAction(Sequence::create(RotateBy::create(1.0f, 0),
                                                CallFuncN::create([this](Node* n) { levelFailedCallback(n); }),
                                                nullptr));
        AudioManager::playLose();
    }
}

void AdventureScene::menuPauseCallback(Ref*) {
    AudioManager::playButton();
    if (m_sceneState != STATE_PLAYING || m_play->getIsRollIn()) return;
    AudioManager::playButton();
    for (const char* path : {"path1", "path2"}) {
        m_play->stopSagaRollDriver(path);
        m_play->stopAllBallActions(path);
    }
    m_play->holdPlayTimers();
    m_play->removeGamePlayTiming();
    maskLayer->setVisible(true);
    pauseLayer->stopAllActions();
    pauseLayer->setVisible(true);
    pauseLayer->runAction(MoveTo::create(0.2f, Vec2(0, 0)));
    m_sceneState = STATE_PAUSED;
}

void AdventureScene::menuPlayCallback(Ref*) {
    // Only a pause is resumed: the result states are final, even when the
    // pause dialog is still on screen under the result.
    if (m_sceneState != STATE_PAUSED) return;
    AudioManager::playButton();
    m_sceneState = STATE_PLAYING;
    playStartTime = wallTime();
    m_play->releasePlayTimers();
    m_play->startSagaRollDriver("path1");
    m_play->startSagaRollDriver("path2");
    m_play->registerGamePlayTiming();
    maskLayer->setVisible(false);
    rateMaskLayer->setVisible(false);
    pauseLayer->stopAllActions();
    pauseLayer->runAction(
        Sequence::create(MoveTo::create(0.2f, Vec2(0, float(-Layout::HALF_HEIGHT))), Hide::create(), nullptr));
}

void AdventureScene::menuHomeCallback(Ref*) {
    if (m_sceneState == STATE_PLAYING) return;
    AudioManager::playButton();
    openLoadingScene(TARGET_MENU);
}

void AdventureScene::menuSelectLevelCallback(Ref*) {
    if (m_sceneState == STATE_PLAYING) {
        log("run here");
        return;
    }
    AudioManager::playButton();
    AudioManager::stopMusic();
    openLoadingScene(TARGET_ADVENTURE_WORLDS);
}

void AdventureScene::menuReplayCallback(Ref*) {
    if (m_sceneState == STATE_PLAYING) return;
    AudioManager::playButton();
    AdventureSceneBridge::sharedInstance()->setBarPercentage();
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, AdventureScene::scene()));
}

void AdventureScene::menuSoundCallback(Ref* sender) {
    if (m_sceneState == STATE_PLAYING) return;
    SceneDialogs::toggleSound(dynamic_cast<MenuItemSprite*>(sender));
}

void AdventureScene::menuMusicCallback(Ref* sender) {
    if (m_sceneState == STATE_PLAYING) return;
    SceneDialogs::toggleMusic(dynamic_cast<MenuItemSprite*>(sender));
}

void AdventureScene::menuNextLevelCallback(Ref*) {
    AudioManager::playButton();
    const int id = level->getId();
    if (id < LAST_LEVEL) GameConfig::setAdventureCurrentLevel(id + 1);
    AdventureSceneBridge::sharedInstance()->setBarPercentage();
    // The finished level's map pictures are not needed by the next one.
    if (id != 1) SceneDialogs::dropLevelPictures(MODE_ADVENTURE, id);
    Director::getInstance()->replaceScene(TransitionFade::create(0.1f, AdventureScene::scene()));
}

void AdventureScene::menuRatemeCallback(Ref*) {
    rateMaskLayer->setVisible(false);
    rateMeLayer->setVisible(false);
    GamePlatform::sharedInstance()->rateMe();
}

void AdventureScene::menuNothanksCallback(Ref*) {
    rateMaskLayer->setVisible(false);
    rateMeLayer->setVisible(false);
}

bool AdventureScene::onTouchBegan(Touch*, Event*) { return true; }

void AdventureScene::onTouchMoved(Touch* touch, Event*) {
    if (m_sceneState != STATE_PLAYING) return;
    const Vec2 at = touch->getLocation();
    m_play->rotateShooter(at.x, at.y);
}

void AdventureScene::onTouchEnded(Touch* touch, Event*) {
    SceneDialogs::routeTouchEnd(
        m_play.get(), [this]() { return m_sceneState == STATE_PLAYING; }, touch->getLocation());
}

void AdventureScene::onKeyReleased(int keyCode) {
    if (keyCode != int(KeyCode::KEY_BACK) && keyCode != int(KeyCode::KEY_MENU)) return;
    if (m_sceneState == STATE_PAUSED) menuPlayCallback(nullptr);
    else menuPauseCallback(nullptr);
}

void AdventureScene::levelCleared() {
    if (m_isClearedShown || m_sceneState == STATE_FAILED) return;
    m_isClearedShown = true;
    maskLayer->setVisible(true);
    clearedLayer->setVisible(true);
    clearedLayer->runAction(
        Sequence::create(popIn(), CallFuncN::create([this](Node* n) { levelClearedCallback(n); }), nullptr));
    m_sceneState = STATE_CLEARED;
    AudioManager::stopSounds();
    AudioManager::playWin();
}

void AdventureScene::levelClearedCallback(Node*) {
    const int id = level->getId();
    const GameModes mode = GameConfig::getGameMode();
    playSeconds = int(wallTime() - playStartTime);
    const int bonus = level->getNormalTime() > playSeconds ? level->getNormalTime() - playSeconds : 0;
    const int total = AdventureStatistics::countTotalScore(bonus, m_play->getScore());
    AdventureSceneBridge::sharedInstance()->updateFrameScore(total);
    rewardLabel->setString(U::parseInt(AdventureStatistics::countTotalScore(bonus, 0)));
    finalScoreLabel->runAction(PLabelGrowTo::actionWithDuration(0.5f, total));

    AchivementManager* records = AchivementManager::sharedAchivementManager();
    const unsigned int best = records->getScore(mode, id);
    historyScoreLabel->setString(best != 0 ? U::parseInt(int(best)) : U::parseInt(total));

    revealStarMap = m_play->getCollectStarMap();
    const int stars = m_play->getStars();
    if (stars < 1) revealStarMap.clear();
    if (unsigned(total) > best) m_isNewHighScore = true;
    // Started once the best is known: with nothing to reveal the marker
    // comes at once instead of after the last star.
    m_starReveal->start(revealStarMap);

    records->save(mode, id, Record::make(stars, total));
    GameConfig::setAdventureCurrentLevel(id);
    if (id < LAST_LEVEL) GameConfig::setAdventureSeasonMaxLevel(id + 1);
    const int season = Season::getUnlockAdventureSeason(mode, records->getAllStar(mode));
    log("Current Max Season : %d", season);
    GameConfig::setAdventureMaxSeason(season);

    if (id == 10 || id == 31) {
        rateMaskLayer->setVisible(true);
        rateMeLayer->setVisible(true);
    } else {
        GamePlatform::sharedInstance()->showSpotAD();
    }
}

void AdventureScene::countTotalScore() {
    revealStarMap.clear();
    if (!m_isNewHighScore) return;
    const float offset = float(Layout::LEVEL_CLEARD_STAR_OFFSET);
    Node* marker = clearedLayer->getChildByTag(TAG_NEW_HIGHSCORE);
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

void AdventureScene::showHighScoreCallback(Node* node) { m_starReveal->burst(node->getPosition()); }

void AdventureScene::levelFailedCallback(Node*) {
    maskLayer->setVisible(true);
    failedLayer->setVisible(true);
    failedLayer->runAction(
        Sequence::create(popIn(), CallFuncN::create([this](Node* n) { levelFailedFinalCallback(n); }), nullptr));
    m_play->removeGamePlayTiming();
}

void AdventureScene::levelFailedFinalCallback(Node*) {
    failedScoreLabel->setString("0");
    failedScoreLabel->runAction(PLabelGrowTo::actionWithDuration(0.5f, m_play->getScore()));
    GamePlatform::sharedInstance()->showSpotAD();
}
