/*
 * Runs the tech screen as a small state machine around choosestate, with the three icons holding
 * the real levels and star the unspent budget. init() builds the tree under content and charges
 * the levels already owned; a tap then goes to showDes(), up(), reset(), swallow() or quit().
 * update() checks each frame whether the selected step is affordable and switches to the notice if
 * not. visit() has the cached picture redrawn when words change, and quit() passes the levels on
 * and leaves through the doors.
 */
#include "games/campaign/UpLayer.h"

#include <algorithm>

#include "base/Director.h"
#include "draw/CachedGroup.h"
#include "games/campaign/BaseUpIcon.h"
#include "games/campaign/CampaignArea.h"
#include "games/campaign/CampaignScene.h"
#include "games/campaign/CampaignText.h"
#include "games/campaign/MainMap.h"
#include "games/campaign/NodeTag.h"
#include "games/campaign/Player.h"
#include "games/campaign/TransitionGame.h"
#include "labels/Label.h"
#include "platform/AudioEngine.h"
#include "sprites/Sprite.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace campaign {

namespace {
const char* const FONT = "fonts/Marker Felt.ttf";
const Color3B BLACK(0, 0, 0);
// Dark red: readable on the parchment, and it reads as a refusal.
const Color3B REFUSAL_RED(150, 20, 10);
// Words keep this far inside their picture, clear of its wooden rim: on the
// parchment panel, on the header sign.
const float PAPER_MARGIN = 16;
const float SIGN_MARGIN = 20;
// Between the price row and the words beside or under it.
const float ROW_GAP = 6;
} // namespace

// Force and speed: 1, 1, 2, 3 (7 in all); max level from its default 1: 2, 3, 4.
const int UpLayer::techCosts[9][4] = {
    {1, 1, 2, 3}, {1, 1, 2, 3}, {0, 2, 3, 4}, {1, 1, 2, 3}, {1, 1, 2, 3},
    {0, 2, 3, 4}, {1, 1, 2, 3}, {1, 1, 2, 3}, {0, 2, 3, 4},
};

Scene* UpLayer::createScene() { return sceneWithLayer<UpLayer>(TECH_LAYER); }

UpLayer* UpLayer::create() { return initialised(new UpLayer()); }

// x and y are fractions of the area, so 0.5 on a width of 960 lands at 480. visibleSize and
// content must be set before the first call. Null means the picture did not load and nothing was
// added.
Sprite* UpLayer::addPicture(const char* file, float sx, float sy, float x, float y, int z) {
    Sprite* picture = Sprite::create(file);
    if (!picture) return nullptr;
    picture->setScaleX(sx);
    picture->setScaleY(sy);
    picture->setPosition(Vec2(x * visibleSize.width, y * visibleSize.height));
    content->addChild(picture, z);
    return picture;
}

bool UpLayer::init() {
    if (!Layer::init()) return false;
    fitArea(this);
    visibleSize = areaSize();
    const float w = visibleSize.width, h = visibleSize.height;

    AudioEngine::getInstance()->stopBackgroundMusic();
    choosestate = CHOOSE_NONE;
    // Both start as the full score; star is reduced further down by what the owned levels cost,
    // while totalStars stays as the amount reset() gives back.
    star = totalStars = Player::getInstance()->getScore(0, 0);

    // Everything is drawn once into one picture and shown as that while the
    // screen holds still; visit() redraws it when a text changes.
    content = CachedGroup::create();
    addChild(content);

    panel = addPicture("png/introduce.png", 0.5f, 0.6f, 0.77f, 0.55f, 2);
    addPicture("png/star_count.png", 0.8f, 0.8f, 0.72f, 0.85f, 1);
    costStar = addPicture("png/star_count.png", 0.5f, 0.5f, 0.85f, 0.69f, 3);
    addPicture("png/star_count_bound.png", 0.7f, 0.7f, 0.77f, 0.85f, 0);
    header = addPicture("png/notice.png", 0.5f, 0.2f, 0.28f, 0.9f, 0);
    marker = addPicture("png/slected.png", 0.75f, 0.75f, 0, 0, 1);
    if (!panel || !costStar || !header || !marker) return false;
    costStar->setVisible(false);
    marker->setVisible(false);

    // The background is a menu item so that a tap on it clears the selection. Its z of -1 keeps it
    // behind the rest of content.
    background = MenuItemImage::create("png/tech_layer_bg.png", "png/tech_layer_bg.png", [this](Ref*) { swallow(0); });
    if (!background) return false;
    background->setScaleX(w / background->getContentSize().width);
    background->setScaleY(h / background->getContentSize().height);
    background->setPosition(Vec2(w / 2, h / 2));
    Menu* backgroundMenu = Menu::create(background);
    backgroundMenu->setPosition(Vec2::ZERO);
    content->addChild(backgroundMenu, -1);

    arrowIcon = ArrowUpIcon::create();
    magicIcon = MagicUpIcon::create();
    cannonIcon = CannonUpIcon::create();
    if (!arrowIcon || !magicIcon || !cannonIcon) return false;
    arrowIcon->setPosition(Vec2(0.29f * w, 0.55f * h));
    content->addChild(arrowIcon, 1);
    magicIcon->setPosition(Vec2(0.14f * w, 0.25f * h));
    content->addChild(magicIcon, 3);
    cannonIcon->setPosition(Vec2(0.44f * w, 0.25f * h));
    content->addChild(cannonIcon, 2);
    BaseUpIcon* icons[3] = {arrowIcon, magicIcon, cannonIcon};
    // Tips stay on the screen and off the header sign and the panel's words.
    for (BaseUpIcon* icon : icons) icon->setTipRoom(Rect(0, 0, w, h), {header->getBoundingBox(), panel->getBoundingBox()});
    // Choices 1 to 3 are arrow, 4 to 6 magic and 7 to 9 cannon. For c = 5, (5 - 1) / 3 = 1 picks
    // the magic icon and (5 - 1) % 3 = 1 its second button. Buttons are stored in choice order,
    // which choiceButton() relies on.
    for (int c = 1; c <= 9; ++c) {
        MenuItemImage* button = icons[(c - 1) / 3]->getButton((c - 1) % 3);
        button->setCallback([this, c](Ref*) { showDes(c); });
        choiceButtons.push_back(button);
    }

    upButton = MenuItemImage::create("png/up_nor.png", "png/up_sel.png", "png/touch_false.png", [this](Ref*) { up(); });
    resetButton =
        MenuItemImage::create("png/reset_nor.png", "png/reset_sel.png", "png/touch_false.png", [this](Ref*) { reset(); });
    doneButton = MenuItemImage::create("png/done_nor.png", "png/done_sel.png", [this](Ref*) { quit(); });
    if (!upButton || !resetButton || !doneButton) return false;
    upButton->setPosition(Vec2(0.68f * w, 0.26f * h));
    resetButton->setPosition(Vec2(0.86f * w, 0.26f * h));
    doneButton->setPosition(Vec2(0.77f * w, 0.13f * h));
    for (MenuItemImage* b : {upButton, resetButton, doneButton}) b->setScale(0.7f);
    Menu* buttons = Menu::create(upButton, resetButton, doneButton);
    buttons->setPosition(Vec2::ZERO);
    content->addChild(buttons, 1);

    // What the slot already owns is paid out of its stars.
    copyLevels();
    // Level L costs the sum of its first L steps: force at level 3 takes 1 + 1 + 2 = 4 stars. The
    // levels are read from the icons, so those must exist by now.
    for (int c = 0; c < 9; ++c)
        for (int j = 0; j < techLevels[c] && j < 4; ++j) star -= techCosts[c][j];

    // The description fills the parchment under the price row, inside its margins.
    const Rect paper = panel->getBoundingBox(), price = costStar->getBoundingBox();
    desLabel = Label::createWithTTF("XXX", FONT, 30, Size(paper.size.width - 2 * PAPER_MARGIN, 200));
    starLabel = Label::createWithBMFont("fonts/Number_1.fnt", fmtText("%d", star));
    costLabel = Label::createWithTTF("", FONT, 20);
    // The introduction wraps inside the header sign's wooden rim, with room to spare.
    const float introWidth = std::min(400.0f, 2 * (header->getBoundingBox().getMaxX() - 0.3f * w - SIGN_MARGIN));
    // The label is centred on 0.3 of the width, so introWidth is twice the room from there to the
    // sign's right edge, less the margin. With the centre at 288 and the edge at 500 it is 2 *
    // (500 - 288 - 20) = 384, under the cap of 400.
    introLabel = Label::createWithTTF("click these icon to improve different kinds of towers' power ", FONT, 25,
                                      Size(introWidth, 200));
    affordLabel = Label::createWithTTF("", FONT, 30);
    if (!desLabel || !starLabel || !costLabel || !introLabel || !affordLabel) return false;
    desLabel->setAnchorPoint(Vec2(0, 1));
    desLabel->setPosition(Vec2(paper.getMinX() + PAPER_MARGIN, std::min(0.68f * h, price.getMinY() - ROW_GAP)));
    desLabel->setColor(BLACK);
    // At z 1 the words lie behind the parchment, which is at z 2. showDes() raises them to 3, and
    // swallow() and reset() lower them again, so the z order is what shows and hides them.
    content->addChild(desLabel, 1);
    starLabel->setPosition(Vec2(0.82f * w, 0.85f * h));
    content->addChild(starLabel, 1);
    costLabel->setPosition(Vec2(0.88f * w, 0.69f * h));
    costLabel->setColor(BLACK);
    costLabel->setVisible(false);
    content->addChild(costLabel, 3);
    introLabel->setPosition(Vec2(0.3f * w, 0.77f * h));
    content->addChild(introLabel, 0);
    // The refusal stands in the price row, ending just before the price it refuses.
    affordLabel->setAnchorPoint(Vec2(1, 0.5f));
    affordLabel->setPosition(Vec2(price.getMinX() - ROW_GAP, price.getMidY()));
    affordLabel->setColor(REFUSAL_RED);
    content->addChild(affordLabel, 4);

    // Must run after the labels are added, because visit() watches just the ones collected here.
    // The loop sees direct children of content; the icons' tip labels are added separately.
    for (Node* n : content->getChildren())
        if (auto* label = dynamic_cast<Label*>(n)) labels.push_back(label);
    for (BaseUpIcon* icon : icons) labels.push_back(icon->getTipLabel());

    scheduleUpdate();
    return true;
}

void UpLayer::visit(const DrawContext& parent) {
    // The cached picture sees nodes move, show, hide and change colour, but
    // not a label's new words nor a bubble turned round: those redraw it here.
    std::string look;
    // The zero character keeps neighbouring words apart: without it "1" then "23" would look the
    // same as "12" then "3".
    for (const Label* label : labels) look += label->getString() + '\0';
    for (BaseUpIcon* icon : {arrowIcon, magicIcon, cannonIcon}) look += icon->getTipPicture()->isFlippedX() ? '<' : '>';
    if (look != drawnLook) {
        drawnLook.swap(look);
        content->invalidate();
    }
    Layer::visit(parent);
}

// techLevels is a copy of what the icons hold. It goes stale when an icon changes, so showDes()
// and up() refresh it before they read it.
void UpLayer::copyLevels() {
    for (int c = 1; c <= 9; ++c) techLevels[c - 1] = levelOfChoice(c);
}

BaseUpIcon* UpLayer::iconOfChoice(int choice) const {
    if (choice < 1 || choice > 9) return nullptr;
    BaseUpIcon* const icons[3] = {arrowIcon, magicIcon, cannonIcon};
    return icons[(choice - 1) / 3];
}

int UpLayer::levelOfChoice(int choice) const {
    BaseUpIcon* icon = iconOfChoice(choice);
    return icon ? icon->levelOf((choice - 1) % 3) : -1;
}

MenuItemImage* UpLayer::choiceButton(int choice) const {
    return choice >= 1 && choice <= 9 && size_t(choice) <= choiceButtons.size() ? choiceButtons[size_t(choice - 1)]
                                                                                : nullptr;
}

void UpLayer::update(float) {
    resetButton->setEnabled(star != totalStars);
    // The up button stays off while the notice shows: there is nothing to buy then.
    bool canBuy = choosestate != CHOOSE_NOTICE;
    if (choosestate >= 1 && choosestate <= 9) {
        const int level = techLevels[choosestate - 1];
        // The level test comes first because level 4 would index past the four prices. showDes()
        // sets choosestate to the notice, so this check does not run again on the next frame and
        // canBuy keeps the button off.
        if (level < 4 && star < techCosts[choosestate - 1][level]) {
            showDes(CHOOSE_NOTICE);
            canBuy = false;
        }
    }
    upButton->setEnabled(canBuy);
}

void UpLayer::showDes(int b) {
    copyLevels();
    choosestate = b;
    marker->setVisible(true);
    affordLabel->setVisible(false);
    // The notice leaves the marker's place, the description and the price as they were, so the
    // player still sees what was refused.
    if (b == CHOOSE_NOTICE) {
        affordLabel->setString("you can't afford it");
        affordLabel->setVisible(true);
    } else if (BaseUpIcon* icon = iconOfChoice(b)) {
        MenuItemImage* button = choiceButton(b);
        // The button's position is relative to its own parent, while the marker hangs under
        // content, so it is converted through world space.
        marker->setPosition(content->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition())));
        // setDes() gets 1 to 3 within the kind: choice 8 gives 8 - 3 * 2 = 2.
        icon->setDes(b - 3 * ((b - 1) / 3));
        desLabel->setString(icon->getDescription());
        const int level = techLevels[b - 1];
        if (level > 3) {
            upButton->setVisible(false);
            costStar->setVisible(false);
            costLabel->setVisible(false);
        } else {
            upButton->setVisible(true);
            costStar->setVisible(true);
            costLabel->setString(fmtText("%d", techCosts[b - 1][level]));
            costLabel->setVisible(true);
        }
    }
    desLabel->setLocalZOrder(3);
}

void UpLayer::swallow(int) {
    choosestate = CHOOSE_NONE;
    marker->setVisible(false);
    costLabel->setVisible(false);
    costStar->setVisible(false);
    affordLabel->setVisible(false);
    desLabel->setLocalZOrder(1);
}

void UpLayer::up() {
    copyLevels();
    const int c = choosestate;
    if (c < 1 || c > 9) return;
    const int level = techLevels[c - 1];
    if (level > 3 || star < techCosts[c - 1][level]) {
        showDes(CHOOSE_NOTICE);
        return;
    }
    AudioEngine::getInstance()->playEffect("wav/Sound_TowerUpgrade.wav");
    // level was read before the icon rises, so this is the price of the step being bought: max
    // level from 1 to 2 takes 2 stars. showDes() below then reads the new level and shows 3.
    star -= techCosts[c - 1][level];
    BaseUpIcon* icon = iconOfChoice(c);
    switch ((c - 1) % 3) {
    case TECH_FORCE: icon->upForce(); break;
    case TECH_SPEED: icon->upScope(); break;
    default: icon->upSpeed(); break;
    }
    showDes(c);
    starLabel->setString(fmtText("%d", star));
}

void UpLayer::reset() {
    AudioEngine::getInstance()->playEffect("wav/inapp_star.wav");
    setStar(totalStars);
    desLabel->setLocalZOrder(1);
    marker->setVisible(false);
    choosestate = CHOOSE_NONE;
    starLabel->setString(fmtText("%d", totalStars));
    costLabel->setString("");
    costStar->setVisible(false);
    // Everything is refunded: a refusal left standing would tell an untruth.
    affordLabel->setVisible(false);
    // showDes() hides the button for a choice at level 4; after a reset there are steps to buy
    // again.
    upButton->setVisible(true);
    for (BaseUpIcon* icon : {arrowIcon, magicIcon, cannonIcon}) icon->reset();
}

void UpLayer::quit() {
    // The icons hand over their levels before updateXML() is called. The star balance is not
    // passed on: init() works it out again from the levels.
    arrowIcon->setLevel(TOWER_ARROW);
    cannonIcon->setLevel(TOWER_CANNON);
    magicIcon->setLevel(TOWER_MAGIC);
    Player::getInstance()->updateXML();
    if (TransitionGame* doors = TransitionGame::create(1.5f, MainMap::createScene()))
        Director::getInstance()->replaceScene(doors);
}

} // namespace campaign
