/*
 * Runs one arcade level on top of the common mode flow and decides what follows it. A cleared
 * level adds its time bonus, may give an extra life and fades to a new scene for the next level; a
 * lost life plays its animation and reopens the same level; a lost run is ranked against the top
 * list and stored. Each step is a new ArcadeScene, so level, score, lives and extra-life flags
 * pass between scenes through GameConfig and must be written before the next scene is created.
 */
#include "modes/arcade/ArcadeScene.h"

#include <cstdio>
#include <cstdlib>

#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "app/ImageItems.h"
#include "app/LayerScene.h"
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
#include "modes/arcade/ArcadeGameLayerPlay.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "particles/ParticleSystem.h"
#include "play/ArcadeStatistics.h"
#include "services/AchivementManager.h"
#include "services/AnimationFactory.h"
#include "services/ArcadeAchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/LayoutUtils.h"
#include "services/PLabelGrowTo.h"
#include "services/PlatformUtils.h"
#include "services/Record.h"
#include "services/TextFactory.h"
#include "sprites/Animate.h"
#include "sprites/Sprite.h"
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

// Past this level a run keeps playing the last one.
const int LAST_STEP_LEVEL = 99;

const ModeScene::ModeRecord RECORD = {
    "ArcadeScene", "[ArcadeScene]", MODE_ARCADE, /*adAtEveryStart*/ true, /*restartsMusic*/ true,
    /*pauseInset*/ 0, /*pauseSoundsTwice*/ true, /*resumeRestartsClock*/ false, /*logsAroundHooks*/ true};

const char* text(const char* key) { return TextFactory::sharedInstance()->get(key); }

} // namespace

// makePlay asks the same PlayMaker, so a factory has to be set before the scene that should use it
// makes its play layer.
void ArcadeScene::setPlayFactory(PlayFactory factory) { PlayMaker<ArcadePlay>::set(std::move(factory)); }

Scene* ArcadeScene::scene() { return makeLayerScene<ArcadeScene>(); }

ArcadeScene::ArcadeScene() : ModeScene(RECORD) {}

ArcadeScene::~ArcadeScene() {
    // The bridge forgets this scene before the flow lets the level go.
    if (m_play) getPlay()->detachFromBridge(this);
}

// Slots run from 0 to 2 and share one height. With n lives the filled slots are 0 to n - 1, so
// slot n is both where a gained life lands and where a lost one has just left. Any other number
// gives x 0.
Vec2 ArcadeScene::lifeSlot(int n) {
    int x = 0;
    if (n == 0) x = Layout::FIRST_STAR_BLACK_X;
    else if (n == 1) x = Layout::SECOND_STAR_BLACK_X;
    else if (n == 2) x = Layout::THIRD_STAR_BLACK_X;
    return Vec2(float(x), float(Layout::SECOND_STAR_BLACK_Y));
}

int ArcadeScene::levelToPlay() const { return GameConfig::getArcadeCurrentLevel(); }

// Returns speed and ranking to their starting values; levelFailedFinalCallback only ever sets the
// ranking flags, so they have to begin as false.
void ArcadeScene::resetResults() {
    m_isDoubleSpeed = false;
    gameOverScore = 0;
    m_isNewRecord = m_isFirstPlace = m_isSecondPlace = m_isThirdPlace = false;
}

std::unique_ptr<ModePlay> ArcadeScene::makePlay(Level* lv) {
    return PlayMaker<ArcadePlay>::make(lv, &ArcadeGameLayerPlay::make);
}

// Gives the play time already used when a saved run is continued, and 0 for a fresh level. The
// seconds are those saveRun put into the session manager.
int ArcadeScene::resumedSeconds() const {
    // Just loaded by the play layer from the saved run.
    return GameConfig::getArcadeSession().empty() ? 0 : ArcadeSessionManager::sharedArcadeSessionManager()->expendTime;
}

// The layers come first because the three init methods add their children to them.
void ArcadeScene::addDialogs() {
    maskLayer = SceneDialogs::addMask(this, 100);
    pauseLayer = SceneDialogs::addDialogLayer(this, SceneDialogs::DialogEntry::Slides);
    levelUpLayer = SceneDialogs::addDialogLayer(this, SceneDialogs::DialogEntry::Appears);
    failedLayer = SceneDialogs::addDialogLayer(this, SceneDialogs::DialogEntry::Pops);

    initPauseLayer();
    initLevelFailedLayer();
    initLevelUpLayer();
}

// Builds the speed switch to match m_isDoubleSpeed and returns it together with the pause button
// for the flow to place over the play layer.
std::vector<MenuItem*> ArcadeScene::overPlayButtons(MenuItemSprite* pauseItem) {
    m_doubleItem = button("Double", m_isDoubleSpeed ? "x2_normal.png" : "x2_disable.png", "x2_selected.png",
                          [this](Ref* s) { menuDoubleCallback(s); });
    m_doubleItem->setPosition(m_doubleItem->getContentSize().width / 2, float(Layout::DOUBLE_Y));
    m_doubleItem->setVisible(true);
    return {pauseItem, m_doubleItem};
}

void ArcadeScene::attachToBridge(int levelNumber) {
    // The level name goes out through the bridge, so the scene and the layer are registered there
    // first.
    getPlay()->attachToBridge(this);
    char name[100];
    std::snprintf(name, sizeof name, "Level %d", levelNumber);
    getPlay()->updateLevelName(name);
    log("finish init");
}

// Builds the pause dialog's buttons as a chain: resume and sound are placed from home, music from
// sound and rank from music. Moving home therefore moves the whole group, and each button must be
// placed before the one that leans on it.
void ArcadeScene::initPauseLayer() {
    const int W = Layout::LAYER_PAUSE_WORD_GAP;
    const int id = level->getId();
    SceneDialogs::PauseRecord record;
    record.logName = "[ArcadeScene]";
    // Captures the level number by value, so the label can be made without reaching back into this
    // method or the scene.
    record.levelLabel = [id]() {
        char levelText[100];
        std::snprintf(levelText, sizeof levelText, "%s %d", text("level_label"), id);
        Label* label = fontLabel(AssetsHelper::getPauseFont(), levelText);
        label->setName("LevelLabel");
        label->setScale(Layout::FONT_PAUSE_SCALE);
        return label;
    };
    // The record store keeps no arcade levels, so there is never a best here.
    record.best = AchivementManager::sharedAchivementManager()->getScore(MODE_ARCADE, id);
    record.lowerLoneLabel = false;
    record.backgroundLast = false;

    MenuItemSprite* home =
        button("Home", "home_normal.png", "home_selected.png", [this](Ref* s) { menuHomeCallback(s); });
    home->setPosition(float(Layout::HALF_WIDTH - 60), float(Layout::HALF_HEIGHT));
    MenuItemSprite* resume =
        button("Resume", "play_normal.png", "play_selected.png", [this](Ref* s) { menuPlayCallback(s); });
    LayoutUtils::outCentreRight(home, resume, 2 * W, 0);
    MenuItemSprite* sound = button("Sound", Config::isSoundOn() ? "sound_normal.png" : "sound_disable.png",
                                   "sound_selected.png", [this](Ref* s) { menuSoundCallback(s); });
    LayoutUtils::outCentreBottom(home, sound, W, -55);
    MenuItemSprite* music = button("Music", Config::isMusicOn() ? "music_normal.png" : "music_disable.png",
                                   "music_selected.png", [this](Ref* s) { menuMusicCallback(s); });
    LayoutUtils::outCentreRight(sound, music, W, 0);
    MenuItemSprite* rank =
        button("Rank", "rank_normal.png", "rank_selected.png", [this](Ref* s) { menuRankCallback(s); });
    LayoutUtils::outCentreRight(music, rank, W, 0);

    SceneDialogs::buildPauseLayer(pauseLayer, record, {home, resume, sound, music, rank});
}

Label* ArcadeScene::createWordLabel(const std::string& words) {
    return fontLabel(AssetsHelper::FONT_DEFAULT_SMALL, words);
}

// Stacks the level-up texts below the title, each placed from the one above it. The zeros are
// placeholders until showLbScore fills in the bonus and lets the score grow.
void ArcadeScene::initLevelUpLayer() {
    levelUpTitle = frameSprite("level_up.png");
    LayoutUtils::toCentre(levelUpTitle, 0, 0);
    levelUpLayer->addChild(levelUpTitle, 0);

    Label* scoreWord = createWordLabel(text("current_score"));
    LayoutUtils::outCentreBottom(levelUpTitle, scoreWord, 10, 0);
    levelUpLayer->addChild(scoreWord, 2);
    levelUpScoreLabel = fontLabel(AssetsHelper::FONT_TOP_SCORE, "0");
    LayoutUtils::outCentreBottom(scoreWord, levelUpScoreLabel, 10, 0);
    levelUpLayer->addChild(levelUpScoreLabel, 2);

    Label* timeWord = createWordLabel(text("time"));
    timeWord->setScale(1.0f);
    LayoutUtils::outCentreBottom(levelUpScoreLabel, timeWord, 10, -40);
    levelUpLayer->addChild(timeWord, 2);
    timeBonusLabel = fontLabel(AssetsHelper::FONT_DEFAULT_SMALL, "0");
    timeBonusLabel->setScale(1.2f);
    LayoutUtils::outCentreRight(timeWord, timeBonusLabel, 40, 0);
    SceneDialogs::growRight(timeBonusLabel);
    levelUpLayer->addChild(timeBonusLabel, 2);
}

// Builds the game-over dialog before the run has ended. The place markers are therefore all added
// hidden under their tags, and countTotalScore later shows one of them.
void ArcadeScene::initLevelFailedLayer() {
    Sprite* background = SceneDialogs::dialogBackground();
    failedLayer->addChild(background, 0);

    Sprite* title = frameSprite("game_over.png");
    LayoutUtils::inCentreTop(background, title, Layout::LEVEL_LAYER_TOP_GAP, 0);
    failedLayer->addChild(title, 1);
    const std::pair<const char*, int> markers[] = {
        {"top_one.png", TAG_FIRST_PLACE}, {"top_two.png", TAG_SECOND_PLACE}, {"top_three.png", TAG_THIRD_PLACE}};
    for (const auto& marker : markers) {
        Sprite* sprite = frameSprite(marker.first);
        sprite->setVisible(false);
        LayoutUtils::onCentreBottom(title, sprite, 0, 0);
        failedLayer->addChild(sprite, 3, marker.second);
    }

    Label* bestCaption = createWordLabel(text("high_score"));
    bestCaption->setPosition(float(Layout::HALF_WIDTH), float(Layout::HALF_HEIGHT + 50));
    failedLayer->addChild(bestCaption, 1);
    const unsigned int best = GameConfig::getArcadeBestScore();
    // Without a best score the line stays empty instead of showing 0; a best of 1200 reads "1200".
    Label* bestValue = fontLabel(AssetsHelper::FONT_TOP_SCORE, best != 0 ? std::to_string(best) : "");
    bestValue->setName("BestValue");
    LayoutUtils::outCentreBottom(bestCaption, bestValue, 0, 0);
    failedLayer->addChild(bestValue, 1);
    Label* scoreCaption = fontLabel(AssetsHelper::getPauseFont(), text("final_score_name"));
    LayoutUtils::outCentreBottom(bestValue, scoreCaption, 0, 0);
    failedLayer->addChild(scoreCaption, 0);
    // Starts at the stored best and is run to the score of this run by levelFailedFinalCallback.
    runScoreLabel = fontLabel(AssetsHelper::FONT_TOP_SCORE, std::to_string(best));
    LayoutUtils::outCentreBottom(scoreCaption, runScoreLabel, 0, 0);
    failedLayer->addChild(runScoreLabel, 0);

    MenuItemSprite* home =
        button("Home", "home_normal.png", "home_selected.png", [this](Ref* s) { menuHomeCallback(s); });
    LayoutUtils::inLeftBottom(background, home, Layout::LEVEL_LAYER_LEFT_GAP, Layout::LEVEL_LAYER_BOTTOM_GAP);
    MenuItemSprite* replay =
        button("Replay", "replay_normal.png", "replay_selected.png", [this](Ref* s) { menuReplayCallback(s); });
    LayoutUtils::inCentreBottom(background, replay, Layout::LEVEL_LAYER_BOTTOM_GAP, 0);
    MenuItemSprite* rank =
        button("Rank", "rank_normal.png", "rank_selected.png", [this](Ref* s) { menuRankCallback(s); });
    LayoutUtils::inRightBottom(background, rank, Layout::LEVEL_LAYER_RIGHT_GAP, Layout::LEVEL_LAYER_BOTTOM_GAP);
    Menu* menu = Menu::createWithItems({home, replay, rank});
    menu->setName("Menu");
    menu->setPosition(0, 0);
    failedLayer->addChild(menu, 1);
}

void ArcadeScene::clearSeen() { ArcadeSessionManager::sharedArcadeSessionManager()->clear(); }

// Clears what belongs to the lost run: the level's progress, the saved session and the four
// extra-life flags, which lets the next run earn those lives again. The run score is not touched
// here, as levelFailedFinalCallback still has to rank it and then resets it itself.
void ArcadeScene::lossSeen() {
    GameConfig::setArcadeCurrentBar(0);
    GameConfig::setArcadeCurrentLevelScore(0);
    GameConfig::setFirstAddHP(false);
    GameConfig::setSecondAddHP(false);
    GameConfig::setThirdAddHP(false);
    GameConfig::setFourthAddHP(false);
    ArcadeSessionManager::sharedArcadeSessionManager()->clear();
    playSeconds = int(wallTime() - playStartTime);
    log("gamePlayTime:%d", playSeconds);
    // The lives of the next run.
    GameConfig::setPlayLive(2);
}

// Turns the layer's lost-life flag into a restart of the level. The flag is taken back before
// anything else, and m_isRestarting keeps a further report from starting a second restart while
// the animation is still running.
void ArcadeScene::pollPlay() {
    ArcadePlay* play = getPlay();
    if (!play->isLifeLost()) return;
    play->setLifeLost(false);
    if (m_isRestarting) return;
    m_isRestarting = true;
    GameConfig::setArcadeCurrentBar(0);
    GameConfig::setArcadeCurrentLevelScore(0);
    // The run score so far carries over to the restart.
    GameConfig::setArcadeCurrentScore(play->getAllScore());
    // The saved run goes too, since the level is to begin afresh and not from a state kept in the
    // middle of it.
    ArcadeSessionManager::sharedArcadeSessionManager()->clear();
    // The count is not lowered in this method; it is used as it stands, and its number is the slot
    // that has become empty. With 1 life left the middle slot loses its picture.
    liveSubAction(GameConfig::getPlayLive());
}

// Pausing is refused while the layer reports its exit closed, the same state that blocks the speed
// switch.
bool ArcadeScene::isPauseRefused() const { return getPlay()->getIsExitClosed(); }

// Switches between normal and double speed by stopping both roll timers and starting them with a
// new interval. It does nothing outside play, during the roll-in, once the exit is closed or while
// the layer runs its own fast mode.
void ArcadeScene::menuDoubleCallback(Ref* sender) {
    ArcadePlay* play = getPlay();
    if (m_sceneState != STATE_PLAYING || play->getIsRollIn() || play->getIsExitClosed() || play->isFastMode()) return;
    AudioManager::playButton();
    MenuItemSprite* item = dynamic_cast<MenuItemSprite*>(sender);
    // A sender that is null or no picture button falls back to the scene's own switch.
    if (!item) item = m_doubleItem;
    const bool toDouble = !m_isDoubleSpeed;
    setItemImages(item, toDouble ? "x2_normal.png" : "x2_disable.png", "x2_selected.png");
    // Both tracks are stopped before either restarts, so no timer keeps the old interval. On a
    // level with one track, runRollDriver leaves out the second.
    getPlay()->stopSagaRollDriver("path1");
    getPlay()->stopSagaRollDriver("path2");
    Sprite* word = frameSprite(toDouble ? "standard_speedx2.png" : "standard_speed.png");
    word->setName("SpeedWord");
    word->setPosition(float(Layout::HALF_WIDTH), float(Layout::HALF_HEIGHT - 70));
    addChild(word, 12);
    showWord(word);
    // Milliseconds per step, halved in whole numbers at double speed.
    const int one = toDouble ? getPlay()->getSpeedOne() / 2 : getPlay()->getSpeedOne();
    const int two = toDouble ? getPlay()->getSpeedTwo() / 2 : getPlay()->getSpeedTwo();
    getPlay()->runRollDriver("path1", one / 1000.0f);
    getPlay()->runRollDriver("path2", two / 1000.0f);
    m_isDoubleSpeed = toDouble;
}

// Fades, scales and lifts the word at the same time. The two scalings cancel out, as 0.8 times
// 1.25 is 1, so it dips and returns to its size. The fade takes 2.2 s and the rise 2 s, so the
// word is removed only after it has stopped moving.
void ArcadeScene::showWord(Node* node) {
    node->runAction(Spawn::create(
        Sequence::create(FadeTo::create(0.2f, 255), FadeOut::create(2.0f),
                         CallFuncN::create([this](Node* n) { spriteMoveFinished(n); }), nullptr),
        Sequence::create(ScaleBy::create(0.2f, 0.8f), ScaleBy::create(0.2f, 1.25f), nullptr),
        MoveBy::create(2.0f, Vec2(0, 70)), nullptr));
}

// Shared end of several animations; it takes the node off the scene and accepts null.
void ArcadeScene::spriteMoveFinished(Node* node) {
    if (node) node->removeFromParent();
}

// Stores the run so that it can be continued later. A lost run is left alone, because lossSeen has
// cleared it and saving would bring it back.
void ArcadeScene::saveRun() {
    if (getPlay()->isGameLost()) return;
    // A level that cannot be played is no run to come back to: the menu
    // would only open it again.
    if (!getPlay()->isPlayable()) {
        ArcadeSessionManager::sharedArcadeSessionManager()->clear();
        return;
    }
    // The elapsed seconds are set before the layer saves, so they are in place for the run that
    // resumedSeconds later reads.
    ArcadeSessionManager::sharedArcadeSessionManager()->expendTime = int(wallTime() - playStartTime);
    getPlay()->save();
}

void ArcadeScene::menuRankCallback(Ref*) {
    AudioManager::playButton();
    // The top list replaces this scene, so the run is stored first. From the game-over dialog
    // saveRun returns at once and nothing is written.
    saveRun();
    openLoadingScene(TARGET_ARCADE_RECORDS);
}

// Starts a whole new run at level 1 with score 0, not the same level again. The values are stored
// before ArcadeScene::scene() is called, as the new scene takes its level from GameConfig.
void ArcadeScene::menuReplayCallback(Ref*) {
    if (m_sceneState == STATE_PLAYING) return;
    AudioManager::playButton();
    GameConfig::setArcadeCurrentScore(0);
    GameConfig::setArcadeCurrentLevel(1);
    GameConfig::setArcadeCurrentBar(0);
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, ArcadeScene::scene()));
}

void ArcadeScene::onTouchEnded(Touch* touch, Event*) {
    const Vec2 at = touch->getLocation();
    // The shooter test works on whole pixels and the shot keeps the fractions: a lift at x 120.7
    // is tested as 120 and aimed at 120.7.
    const int ix = int(at.x);
    const int iy = int(at.y);
    // A lift on the shooter swaps the balls, any other lift shoots.
    if (m_sceneState == STATE_PLAYING && !getPlay()->isClickShooterBottom(ix, iy)) getPlay()->shoot(at.x, at.y);
    if (m_sceneState == STATE_PLAYING && getPlay()->isClickShooterBottom(ix, iy)) getPlay()->swapBall();
}

// Leaves the playing state first, which stops touches and the speed switch from acting during the
// animation. The results are counted and stored by showLbScore before the dialog moves, and the
// last action of the sequence opens the next level.
void ArcadeScene::levelUp() {
    m_sceneState = STATE_CLEARED;
    AudioManager::stopSounds();
    levelUpLayer->setVisible(true);
    AudioManager::playWin();
    showLbScore();
    levelUpLayer->setScale(0.2f);
    levelUpLayer->runAction(Sequence::create(popIn(), MoveBy::create(1.0f, Vec2(0, Layout::toLocalYPix(60))),
                                             CallFuncN::create([this](Node* n) { goToNextLevel(n); }), nullptr));
}

// Works out the result of the cleared level and stores it for the next scene. Level, lives and
// score are all written here, well before goToNextLevel creates that scene.
void ArcadeScene::showLbScore() {
    playSeconds = int(wallTime() - playStartTime);
    log("gamePlayTime:%d", playSeconds);
    const int id = level->getId();
    // Level 99 still leads to 100. Level 100 stores nothing, so it is played again, and its
    // level-up title is hidden.
    if (id <= LAST_STEP_LEVEL) GameConfig::setArcadeCurrentLevel(id + 1);
    else levelUpTitle->setVisible(false);

    // Seconds left under the level's normal time, never below 0: with a normal time of 90 s, 70 s
    // of play give 20 and 95 s give 0.
    const int bonus = level->getNormalTime() > playSeconds ? level->getNormalTime() - playSeconds : 0;
    timeBonusLabel->setString(std::to_string(ArcadeStatistics::countTotalScore(bonus, 0)));
    const int total = ArcadeStatistics::countTotalScore(bonus, int(getPlay()->getAllScore()));
    log("finalScore:%d", total);

    // Each extra life is offered once per run, even when no slot is free.
    struct ExtraLife {
        int level;
        bool (*given)();
        void (*give)(bool);
    };
    const ExtraLife extras[] = {{7, &GameConfig::getFirstAddHP, &GameConfig::setFirstAddHP},
                                {15, &GameConfig::getSecondAddHP, &GameConfig::setSecondAddHP},
                                {24, &GameConfig::getThirdAddHP, &GameConfig::setThirdAddHP},
                                {35, &GameConfig::getFourthAddHP, &GameConfig::setFourthAddHP}};
    for (const ExtraLife& extra : extras) {
        // After level 7 with 1 life, the new life flies to slot 1 and the count becomes 2. With 3
        // lives nothing is added, though the offer is already marked as used.
        if (id != extra.level || extra.given()) continue;
        extra.give(true);
        const int lives = GameConfig::getPlayLive();
        if (lives >= 0 && lives <= 2) {
            liveAddAction(lives);
            GameConfig::setPlayLive(lives + 1);
        }
        break;
    }

    // The time bonus is part of the carried score, so the next level starts from the total shown
    // here.
    GameConfig::setArcadeCurrentScore(unsigned(total));
    levelUpScoreLabel->runAction(PLabelGrowTo::actionWithDuration(0.5f, total));
    getPlay()->updateFrameScore(total);
}

void ArcadeScene::goToNextLevel(Node*) {
    GameConfig::setArcadeCurrentBar(0);
    GameConfig::setArcadeCurrentLevelScore(0);
    levelUpLayer->setVisible(false);
    levelUpLayer->removeFromParent();
    const int id = level->getId();
    // Drops the pictures of the level just finished. Level 1 keeps its own, and it is where each
    // new run begins.
    if (id != 1) SceneDialogs::dropLevelPictures(MODE_ARCADE, id);
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, ArcadeScene::scene()));
}

// Flies a new life from a random upper corner into slot n. It starts 30 beyond the screen edges
// and stays hidden until the first action of its sequence shows it.
void ArcadeScene::liveAddAction(int n) {
    const int r = std::rand() % 2;
    log("r:%d", r + 1);
    Sprite* life = frameSprite("live.png");
    life->setName("LifeGained");
    life->setVisible(false);
    life->setPosition(r == 0 ? Vec2(-30, float(Layout::HEIGHT + 30))
                             : Vec2(float(Layout::WIDTH + 30), float(Layout::HEIGHT + 30)));
    addChild(life, 22);

    // The engine's glow stands in for a sun around the flying life.
    ParticleGlow* sun = ParticleGlow::create();
    if (sun) {
        sun->setStartSize(80);
        if (Texture2D* fire = TextureCache::getInstance()->addImage("effects/fire.png")) sun->setTexture(fire);
        // The glow is a child of the life, so its position is counted within that picture and it
        // travels along. It is taken off by its tag when the life lands, before the two pulses.
        sun->setPosition(life->getContentSize().width / 2, life->getContentSize().height / 2);
        life->addChild(sun, 1, int(TAG_SUN));
    }
    life->runAction(Sequence::create(CallFuncN::create([this](Node* s) { spriteBrokenFinished(s); }),
                                     EaseSineOut::create(MoveTo::create(1.0f, lifeSlot(n))),
                                     CallFuncN::create([this](Node* s) { removeEmitter(s); }),
                                     ScaleTo::create(0.15f, 0.4f), ScaleTo::create(0.15f, 1.0f),
                                     ScaleTo::create(0.15f, 0.4f), ScaleTo::create(0.15f, 1.0f), nullptr));
}

void ArcadeScene::spriteBrokenFinished(Node* node) { node->setVisible(true); }

void ArcadeScene::removeEmitter(Node* node) { node->removeChildByTag(TAG_SUN); }

// Plays the loss of the life in slot n, then restarts the level. The picture shrinks for 0.2 s and
// flies to the centre for 1.5 s, so it arrives after 1.7 s, just when the hidden broken picture
// appears there. An empty slot lies one depth below from the start and shows as soon as the life
// has left.
void ArcadeScene::liveSubAction(int n) {
    const Vec2 centre{float(Layout::HALF_WIDTH), float(Layout::HALF_HEIGHT)};
    Sprite* life = frameSprite("live.png");
    life->setName("LifeLost");
    life->setPosition(lifeSlot(n));
    addChild(life, 3);
    life->runAction(Spawn::create(
        Sequence::create(ScaleTo::create(0.2f, 0.4f), EaseSineOut::create(MoveTo::create(1.5f, centre)),
                         CallFuncN::create([this](Node* s) { spriteMoveFinished(s); }), nullptr),
        Sequence::create(DelayTime::create(0.2f), ScaleTo::create(1.5f, 1.5f), nullptr), nullptr));

    Sprite* broken = frameSprite("live_broken_001.png");
    broken->setName("LifeBroken");
    broken->setVisible(false);
    broken->setPosition(centre);
    addChild(broken, 3);
    std::vector<FiniteTimeAction*> breaking = {DelayTime::create(1.7f), Show::create()};
    // Without the breaking animation the sequence simply goes on to its callback. That callback
    // has to stay last, as it is what reopens the level.
    if (Animate* animate = Animate::create(AnimationFactory::createLiveBrokenAnimation())) breaking.push_back(animate);
    breaking.push_back(CallFuncN::create([this](Node* s) { liveparticleCallback(s); }));
    broken->runAction(Spawn::create(Sequence::create(breaking),
                                    Sequence::create(DelayTime::create(1.6f), FadeOut::create(1.0f), nullptr),
                                    nullptr));

    Sprite* empty = frameSprite("live_black.png");
    empty->setName("LifeEmpty");
    empty->setPosition(lifeSlot(n));
    addChild(empty, 2);
}

// Ends the loss animation by removing the broken picture and fading to a new scene. The stored
// level number was not changed, so the same level comes up.
void ArcadeScene::liveparticleCallback(Node* node) {
    spriteMoveFinished(node);
    // The same level again, with one life fewer.
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, ArcadeScene::scene()));
}

// Ranks the lost run, shows its place and stores it. The top list is read before the run is saved
// into it; otherwise the score would be compared with itself and could not beat its own entry.
void ArcadeScene::levelFailedFinalCallback(Node*) {
    const int id = level->getId();
    gameOverScore = int(getPlay()->getAllScore());
    runScoreLabel->runAction(PLabelGrowTo::actionWithDuration(0.5f, gameOverScore));

    // The list before this run, best first; a place the list lacks is empty.
    const std::vector<ArcadeRecord*> records = ArcadeAchivementManager::sharedArcadeAchivementManager()->getRecords();
    auto placeScore = [&](size_t i) { return i < records.size() && records[i] ? records[i]->score : 0u; };
    const unsigned int score = unsigned(gameOverScore);
    // A place needs a strictly higher score. Against 900, 700 and 500, a run of 700 ties with the
    // second and so takes third. With an empty list any score above 0 comes first, and 0 takes no
    // place.
    if (score > placeScore(0)) m_isFirstPlace = true;
    else if (score > placeScore(1)) m_isSecondPlace = true;
    else if (score > placeScore(2)) m_isThirdPlace = true;
    m_isNewRecord = m_isFirstPlace || m_isSecondPlace || m_isThirdPlace;
    countTotalScore();

    // The best score is kept apart from the list and is replaced only by a higher one, together
    // with the level it was reached on.
    if (score > GameConfig::getArcadeBestScore()) GameConfig::setArcadeBestScore(score, id);
    ArcadeAchivementManager::sharedArcadeAchivementManager()->save(ArcadeRecord::make(id, gameOverScore));

    // The next arcade scene starts a new run.
    GameConfig::setArcadeCurrentScore(0);
    GameConfig::setArcadeCurrentLevel(1);
    GameConfig::setArcadeCurrentBar(0);
}

// Counts nothing: it reveals the marker of the place just won and drops it onto the dialog,
// shrinking from triple size to 1.3. A run without a place leaves all markers hidden.
void ArcadeScene::countTotalScore() {
    if (!m_isNewRecord) return;
    const int tag = m_isFirstPlace ? TAG_FIRST_PLACE : m_isSecondPlace ? TAG_SECOND_PLACE : TAG_THIRD_PLACE;
    Node* marker = failedLayer->getChildByTag(tag);
    if (!marker) return;
    const float offset = float(Layout::LEVEL_CLEARD_STAR_OFFSET);
    marker->setVisible(true);
    // The marker first jumps right by the offset and down by 90, then moves left and up by the
    // offset. It therefore ends at its original x, and its y has changed by the offset minus 90.
    marker->setPosition(marker->getPosition() + Vec2(offset, -90));
    marker->setScale(3.0f);
    marker->runAction(Spawn::create(ScaleTo::create(0.7f, 1.3f),
                                    Sequence::create(MoveBy::create(0.7f, Vec2(-offset, offset)),
                                                     CallFuncN::create([this](Node* n) { showHighScoreCallback(n); }),
                                                     nullptr),
                                    nullptr));
}

// Runs after the marker's move, so the position read here is where it came to rest. The marker and
// the burst both belong to failedLayer, so the point needs no conversion.
void ArcadeScene::showHighScoreCallback(Node* node) { showStarExploading(node->getPosition()); }

void ArcadeScene::showStarExploading(const Vec2& position) {
    SceneDialogs::starBurst(failedLayer, position, 1);
}
