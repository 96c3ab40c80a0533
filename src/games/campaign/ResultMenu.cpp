/*
 * Scores the battle just ended, rates it in stars and builds the result screen from the shared
 * Player. The init method does the reckoning and leaves it in player->score, starCount and win;
 * initBack reads those to choose pictures, figures and buttons, so it has to come second. A win
 * can raise the slot's stars and its stage progress, while a loss leaves both alone. The buttons
 * leave through openBattle or openStageMap.
 */
#include "games/campaign/ResultMenu.h"

#include <cstdio>
#include <string>

#include "games/campaign/BattleExits.h"
#include "games/campaign/CampaignArea.h"
#include "games/campaign/CampaignSound.h"
#include "games/campaign/NodeTag.h"
#include "games/campaign/Player.h"
#include "games/campaign/UtilTool.h"
#include "labels/Label.h"
#include "platform/AudioEngine.h"
#include "sprites/Sprite.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace campaign {

// Income 600 and money 200 on stage 2 give 600 + 400 - 300 = 700. There is no floor at zero, so a
// poor battle can score below it.
int resultScore(int income, int money, int stage) { return income + 2 * money - 150 * stage; }

// Score and lives earn stars independently: at most two for the score and three for the lives. The
// score has to pass its limit, not just reach it: on stage 2, 500 adds nothing and 501 adds two.
int resultStars(int score, int stage, int lives) {
    int stars = 0;
    if (score > 250 * stage) stars += 2;
    if (lives >= 10) stars += 3;
    else if (lives >= 1) stars += 2;
    return stars;
}

namespace {

// Stage numbers the slots keep stars for; stage 0 would clear all three.
bool isRecordedStage(int stage) { return stage >= 1 && stage <= 3; }

// Returns null and adds nothing when the picture can't be made, so a caller that needs the sprite
// afterwards has to test it.
Sprite* placed(Node* parent, const char* file, const Vec2& at, int z, float sx = 1, float sy = 1) {
    Sprite* sprite = Sprite::create(file);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    sprite->setScale(sx, sy);
    parent->addChild(sprite, z);
    return sprite;
}

MenuItemImage* item(const char* file, float scale, const ccMenuCallback& callback) {
    MenuItemImage* button = MenuItemImage::create(file, file, callback);
    if (button) button->setScale(scale);
    return button;
}

}  // namespace

Scene* ResultMenu::createScene() {
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    scene->setTag(CAMPAIGN_SCENE_TAG);
    Node* root = Node::create();
    fitArea(root);
    scene->addChild(root);
    if (ResultMenu* layer = ResultMenu::create()) root->addChild(layer, 0, RESULT_LAYER);
    return scene;
}

bool ResultMenu::init() {
    if (!Layer::init()) return false;
    starCount = 0;
    win = true;
    Player* player = Player::getInstance();
    const int score = resultScore(player->income, player->money, player->stage);
    player->score = score;
    starCount = resultStars(score, player->stage, player->lives);
    AudioEngine::getInstance()->stopBackgroundMusic();
    if (player->lives <= 0) {
        win = false;
    } else {
        const int slot = player->getCurrentSlot();
        // Keeps the best result: winning with 3 stars where 4 are recorded changes nothing.
        if (isRecordedStage(player->stage) && player->getScore(slot, player->stage) < starCount)
            player->setScore(slot, player->stage, starCount);
        player->updateXML();
    }
    initBack();
    scheduleOnce(schedule_selector(ResultMenu::effect), CHEER_DELAY);
    return true;
}

void ResultMenu::initBack() {
    Player* player = Player::getInstance();
    const Size size = UtilTool::getSize();
    const float W = size.width, H = size.height;
    const char* background = "png/fail.png";
    if (win) {
        background = "png/pass.png";
        // Progress moves only when the stage won is the one right after it. With progress 1,
        // winning stage 2 sets 2, while replaying stage 1 leaves it at 1.
        if (player->getStage(0) + 1 == player->stage) player->setStage(player->getCurrentSlot(), player->stage);
        player->updateXML();
        placed(this, "png/paper.png", Vec2(2 * W / 3, H / 2), 1, 0.5f, 0.8f);
        restartItem = item("png/stage_restart.png", 0.5f, [this](Ref* sender) { restart(sender); });
        quitItem = item("png/stage_next.png", 0.4f, [this](Ref* sender) { quit(sender); });
        Sprite* life = placed(this, "png/life.png", Vec2(3 * W / 5, 2 * H / 3), 2);
        // The life icon's height is the unit for the rows below it. With H = 600 and h = 40 the
        // rows lie at 400, 360 and 292.
        const float h = life ? life->getContentSize().height : 0;
        placed(this, "png/money.png", Vec2(3 * W / 5, 2 * H / 3 - h), 2);
        placed(this, "png/star.png", Vec2(3 * W / 5, 2 * H / 3 - 2.7f * h), 2, 1.2f, 1.2f);
        // Same order as the heights below and the icons above: lives, money, stars.
        const int figures[3] = {player->lives, player->money, starCount};
        const float heights[3] = {2 * H / 3, 2 * H / 3 - h, 2 * H / 3 - 2.7f * h};
        for (int i = 0; i < 3; ++i) {
            if (Label* label = Label::createWithBMFont("fonts/Number_1.fnt", std::to_string(figures[i]))) {
                label->setPosition(3 * W / 4, heights[i]);
                addChild(label, 2);
            }
        }
        char text[64];
        std::snprintf(text, sizeof text, " Score   :   %5d ", player->score);
        if (Label* scoreLabel = Label::createWithSystemFont(text, "arial", 30)) {
            scoreLabel->setPosition(2 * W / 3, 3 * H / 7);
            scoreLabel->setTextColor(Color4B(255, 127, 0, 255));
            addChild(scoreLabel, 2);
        }
        // Five is the top of resultStars, so this title needs both the score bonus and at least
        // ten lives.
        if (starCount == 5) resultTitle = placed(this, "png/prefect_victory.png", Vec2(W / 3, H / 2), 1, 0.9f, 0.9f);
        else resultTitle = placed(this, "png/victory.png", Vec2(W / 3, H / 2), 1);
    } else {
        // A loss shows only the two buttons over the background; resultTitle stays null.
        restartItem = item("png/stage_try_again.png", 0.4f, [this](Ref* sender) { restart(sender); });
        quitItem = item("png/stage_quit.png", 0.5f, [this](Ref* sender) { quit(sender); });
    }
    Menu* menu = Menu::create();
    if (menu) {
        menu->setPosition(Vec2::ZERO);
        if (restartItem) {
            restartItem->setPosition(W / 3, H / 17);
            menu->addChild(restartItem);
        }
        if (quitItem) {
            quitItem->setPosition(2 * W / 3, H / 17);
            menu->addChild(quitItem);
        }
        addChild(menu, 0);
    }
    // Added last, yet drawn behind everything else because of its order of -1.
    resultBackground = Sprite::create(background);
    if (resultBackground) {
        const Size picture = resultBackground->getContentSize();
        // Stretches each axis on its own to fill the area; the test keeps an empty picture from
        // causing a division by zero.
        if (picture.width > 0 && picture.height > 0) resultBackground->setScale(W / picture.width, H / picture.height);
        resultBackground->setPosition(W / 2, H / 2);
        addChild(resultBackground, -1);
    }
}

void ResultMenu::effect(float) {
    if (win) playEffectOnce("wav/Sound_VictoryCheer.wav");
}

void ResultMenu::restart(Ref*) { openBattle(Player::getInstance()->stage); }

void ResultMenu::quit(Ref*) {
    Player::getInstance()->updateXML();
    openStageMap();
}

}  // namespace campaign
