/*
 * Takes one scene from creation to its result, with m_sceneState deciding what the poll, buttons,
 * touches and keys may do. init makes the level, the play layer, the dialogs, the poll and the
 * listeners, in that order. Pause and resume switch between playing and paused, while the poll
 * moves the scene on to cleared or failed, which nothing here undoes. A loss brings up its dialog
 * from here after a second; a win first lets the play layer show its rest score, and the result
 * waits for levelCleared.
 */
#include "modes/ModeScene.h"

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "app/LoadingScene.h"
#include "app/TargetScenes.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "modes/TouchRelay.h"
#include "model/Level.h"
#include "model/LevelFactory.h"
#include "modes/DialogLayers.h"
#include "modes/SceneDialogs.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/PlatformUtils.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

ModeScene::~ModeScene() {
    log("%s deconstructor begin", m_record.name);
    // Balances the retain in init. The level is still null when init gave up before making one.
    if (level) level->release();
    level = nullptr;
    log("%s deconstructor end", m_record.name);
}

bool ModeScene::init() {
    log("%s init...", m_record.name);
    if (!Layer::init()) return false;

    GamePlatform::sharedInstance()->addPlayTimes(m_record.mode);
    if (m_record.adAtEveryStart) GamePlatform::sharedInstance()->showSpotAD();
    AssetsHelper::loadGameScene();
    // Otherwise the track already playing goes on.
    if (m_record.restartsMusic) {
        AudioManager::stopMusic();
        AudioManager::playGameMusic();
    }
    AudioManager::setMusicType(AudioManager::MUSIC_TYPE_GAME);
    // Set early because later steps read the mode back from GameConfig, as the level modes do when
    // they save a result.
    GameConfig::setGameMode(m_record.mode);
    const int levelNumber = levelToPlay();

    m_sceneState = STATE_PLAYING;
    playSeconds = 0;
    resetResults();

    level = LevelFactory::createLevel(m_record.mode, levelNumber);
    // The scene's own reference, held until the destructor. The level comes before the play layer
    // and the dialogs because both are built from it.
    level->retain();
    m_play = makePlay(level);
    if (!m_play || !m_play->getLayer()) {
        logWarning("%s no play layer", m_record.logName);
        return false;
    }
    gameLayer = m_play->getLayer();
    // A resumed level counts the seconds played before it was left.
    playStartTime = wallTime() - resumedSeconds();

    GameConfig::setPlayLevelTimes(GameConfig::getPlayLevelTimes() + 1);

    // Has to fill maskLayer, pauseLayer and failedLayer, which the pause and the failed result use
    // without a null check.
    addDialogs();

    addChild(gameLayer, 1);
    schedule(schedule_selector(ModeScene::step), 0.2f);

    MenuItemSprite* pauseItem =
        SceneDialogs::pauseButton([this](Ref* sender) { menuPauseCallback(sender); }, m_record.pauseInset);
    if (!pauseItem) return false;
    SceneDialogs::addPauseMenu(this, overPlayButtons(pauseItem));

    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode code, Event*) { onKeyReleased(int(code)); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    // Left until the layer, dialogs and pause button exist, because the bridge can reach the scene
    // from here on.
    attachToBridge(levelNumber);

    relayTouches(this, true);
    return true;
}

std::vector<MenuItem*> ModeScene::overPlayButtons(MenuItemSprite* pauseItem) { return {pauseItem}; }

void ModeScene::onEnter() {
    if (m_record.logsAroundHooks) log("%s onEnter", m_record.name);
    Layer::onEnter();
    log(m_record.logsAroundHooks ? "%s onEnter 2" : "%s onEnter", m_record.name);
}

void ModeScene::onEnterTransitionDidFinish() {
    if (m_record.logsAroundHooks) log("%s: transition did finish", m_record.name);
    Layer::onEnterTransitionDidFinish();
    log(m_record.logsAroundHooks ? "%s: transition did finish 2" : "%s: transition did finish", m_record.name);
}

void ModeScene::onExit() {
    log("%s onExit", m_record.name);
    // Whichever way the player leaves, the level's counters are kept.
    if (m_play) m_play->saveStatisticsData();
    Layer::onExit();
}

void ModeScene::step(float) {
    // Only a result ends the polling. A pause does not, so a win or loss that is already due can
    // still arrive while the pause dialog is open.
    if (m_sceneState == STATE_CLEARED || m_sceneState == STATE_FAILED) return;
    // Cleared is asked first: it wins when both come in the same poll.
    if (m_play->isLevelCleared()) {
        // Set at the first sighting, so the next poll returns early and showRestScore is asked for
        // once.
        m_sceneState = STATE_CLEARED;
        clearSeen();
        m_play->showRestScore();
    } else if (m_play->isGameLost()) {
        AudioManager::stopSounds();
        m_sceneState = STATE_FAILED;
        lossSeen();
        // The turn by 0 degrees moves nothing; it is a one-second wait before the failed dialog
        // appears.
        failedLayer->runAction(Sequence::create(RotateBy::create(1.0f, 0),
                                                CallFuncN::create([this](Node* n) { levelFailedCallback(n); }),
                                                nullptr));
        AudioManager::playLose();
    } else {
        pollPlay();
    }
}

void ModeScene::menuPauseCallback(Ref*) {
    AudioManager::playButton();
    // The click above sounds even when the pause is refused here: outside play, while the balls
    // are rolling in, or by the mode's own rule.
    if (m_sceneState != STATE_PLAYING || m_play->getIsRollIn() || isPauseRefused()) return;
    if (m_record.pauseSoundsTwice) AudioManager::playButton();
    for (const char* path : {"path1", "path2"}) {
        m_play->stopSagaRollDriver(path);
        m_play->stopAllBallActions(path);
    }
    m_play->holdPlayTimers();
    m_play->removeGamePlayTiming();
    maskLayer->setVisible(true);
    // A resume just before may still be sliding the dialog out, and that slide ends in Hide. Left
    // running, it would hide the dialog that is being opened here.
    pauseLayer->stopAllActions();
    pauseLayer->setVisible(true);
    pauseLayer->runAction(MoveTo::create(0.2f, Vec2(0, 0)));
    m_sceneState = STATE_PAUSED;
}

void ModeScene::menuPlayCallback(Ref*) {
    // Only a pause is resumed: the result states are final, even when the
    // pause dialog is still on screen under the result.
    if (m_sceneState != STATE_PAUSED) return;
    AudioManager::playButton();
    m_sceneState = STATE_PLAYING;
    if (m_record.resumeRestartsClock) playStartTime = wallTime();
    m_play->releasePlayTimers();
    m_play->startSagaRollDriver("path1");
    m_play->startSagaRollDriver("path2");
    m_play->registerGamePlayTiming();
    hideMasks();
    pauseLayer->stopAllActions();
    pauseLayer->runAction(
        Sequence::create(MoveTo::create(0.2f, Vec2(0, float(-Layout::HALF_HEIGHT))), Hide::create(), nullptr));
}

void ModeScene::hideMasks() { maskLayer->setVisible(false); }

void ModeScene::menuHomeCallback(Ref*) {
    // After a resume the pause dialog stays on screen for the 0.2 s of its slide, with play
    // already going on. A tap on its buttons in that time is ignored.
    if (m_sceneState == STATE_PLAYING) return;
    beforeLeaving();
    AudioManager::playButton();
    openLoadingScene(TARGET_MENU);
}

void ModeScene::menuSoundCallback(Ref* sender) {
    if (m_sceneState == STATE_PLAYING) return;
    SceneDialogs::toggleSound(dynamic_cast<MenuItemSprite*>(sender));
}

void ModeScene::menuMusicCallback(Ref* sender) {
    if (m_sceneState == STATE_PLAYING) return;
    SceneDialogs::toggleMusic(dynamic_cast<MenuItemSprite*>(sender));
}

void ModeScene::levelCleared() {
    // The flag is needed besides the state because the poll has usually set STATE_CLEARED before
    // this call comes, so the state cannot tell a first report from a second. A level already lost
    // stays lost.
    if (m_isClearedShown || m_sceneState == STATE_FAILED) return;
    m_isClearedShown = true;
    maskLayer->setVisible(true);
    showClearedResult();
}

void ModeScene::levelFailedCallback(Node*) {
    maskLayer->setVisible(true);
    failedLayer->setVisible(true);
    failedLayer->runAction(
        Sequence::create(SceneDialogs::popIn(), CallFuncN::create([this](Node* n) { levelFailedFinalCallback(n); }), nullptr));
    // Only a resume starts the time limit again, and a failed level cannot be resumed, so it stays
    // off.
    m_play->removeGamePlayTiming();
}

// Accepts the touch in every state, so that its moves and its end are delivered; those handlers
// check the state themselves.
bool ModeScene::onTouchBegan(Touch*, Event*) { return true; }

void ModeScene::onTouchMoved(Touch* touch, Event*) {
    if (m_sceneState != STATE_PLAYING) return;
    const Vec2 at = touch->getLocation();
    m_play->rotateShooter(at.x, at.y);
}

void ModeScene::onKeyReleased(int keyCode) {
    if (keyCode != int(KeyCode::KEY_BACK) && keyCode != int(KeyCode::KEY_MENU)) return;
    // The same key opens and closes the pause. In a result state it goes to menuPauseCallback,
    // which clicks and then refuses.
    if (m_sceneState == STATE_PAUSED) menuPlayCallback(nullptr);
    else menuPauseCallback(nullptr);
}
