/*
 * Builds the battle scene and decides when the battle is over. createScene stacks the stage, the
 * Game layer and the HUD under one fitted root, and initWithNum resets the shared Player for the
 * stage. After that, tick compares Player's lives and wave with the stage's spawn state, and
 * endBattle moves on to the result scene.
 */
#include "games/campaign/Game.h"

#include "base/Director.h"
#include "games/campaign/BaseStage.h"
#include "games/campaign/CampaignArea.h"
#include "games/campaign/HudGameView.h"
#include "games/campaign/NodeTag.h"
#include "games/campaign/Player.h"
#include "games/campaign/ResultMenu.h"
#include "games/campaign/StageOne.h"
#include "games/campaign/StageThree.h"
#include "games/campaign/StageTwo.h"
#include "games/campaign/TransitionGame.h"
#include "games/campaign/UtilTool.h"
#include "games/campaign/WaveFlag.h"

using namespace fennel2d;

namespace campaign {

namespace {

constexpr int STARTING_MONEY_PER_STAGE = 150;

BaseStage* createStage(int stage) {
    switch (stage) {
        case 1: return StageOne::create();
        case 2: return StageTwo::create();
        case 3: return StageThree::create();
        default: return nullptr;
    }
}

}  // namespace

Scene* Game::createScene(int stage) {
    // The stage tables hold three stages; another number would read past them.
    if (!isStage(stage)) return nullptr;
    Scene* scene = Scene::create();
    scene->setTag(CAMPAIGN_SCENE_TAG);
    Player::getInstance();
    Node* root = Node::create();
    fitArea(root);
    scene->addChild(root);

    // Built before the battle layer, so every wave monster exists before the battle state is reset.
    if (BaseStage* layer = createStage(stage)) root->addChild(layer, -1, STAGE_LAYER);
    // Made by hand because initWithNum needs the stage number; until autorelease this function
    // owns the layer and must delete it on failure.
    auto* game = new Game();
    if (game->initWithNum(stage)) {
        game->autorelease();
        root->addChild(game, -1, GAME_LAYER);
    } else {
        delete game;
    }
    if (HudGameView* hud = HudGameView::create()) root->addChild(hud, 0, HUD_LAYER);
    return scene;
}

Game::~Game() = default;

bool Game::initWithNum(int number) {
    if (!isStage(number) || !Layer::init()) return false;
    setContentSize(UtilTool::getSize());
    flagTime = 0;
    Player* player = Player::getInstance();
    player->start();
    player->stage = number;
    // Stage 1 starts with 150, stage 3 with 450; income starts at the same sum.
    player->money = player->income = STARTING_MONEY_PER_STAGE * number;
    stage = number;
    waveFlag = WaveFlag::create();
    if (waveFlag) {
        waveFlag->setPosition(Vec2(100, 150));
        addChild(waveFlag, 50);
        waveFlag->reTimer();
    }
    schedule(schedule_selector(Game::tick));
    return true;
}

void Game::tick(float dt) {
    flagTime += dt;
    // While firstWave is set, flagTime grows but re-arms nothing.
    if (flagTime > FLAG_REARM && waveFlag && !waveFlag->firstWave) {
        waveFlag->reTimer();
        flagTime = 0;
    }
    auto* battle = dynamic_cast<BaseStage*>(UtilTool::getLayerByTag(STAGE_LAYER));
    if (!battle) return;
    Player* player = Player::getInstance();
    if (player->wave >= WAVE_COUNT && waveFlag) waveFlag->stopped = true;
    // A loss is held back while the Director is paused, and is found on a later tick.
    const bool lost = player->lives <= 0 && !Director::getInstance()->isPaused();
    // allGone counts only after the last wave has made all its spawn steps; an empty map before
    // that is no win.
    const bool won = !lost && player->lives >= 1 && player->wave == WAVE_COUNT &&
                     battle->spawnCount == SPAWN_STEPS && battle->allGone;
    if (lost || won) endBattle();
}

void Game::endBattle() {
    // Comes first so that no later tick ends the same battle again during the transition.
    unschedule(schedule_selector(Game::tick));
    ++timesEnded_;
    Scene* result = ResultMenu::createScene();
    if (!result) return;
    Scene* next = TransitionGame::create(RESULT_TRANSITION, result);
    // Without a transition the result scene is shown directly.
    Director::getInstance()->replaceScene(next ? next : result);
}

}  // namespace campaign
