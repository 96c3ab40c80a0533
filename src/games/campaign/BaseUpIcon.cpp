/*
 * Builds one tower kind's icon and holds working copies of its three levels. init creates the
 * labels, bubble and buttons, then reads the levels from Player and swaps the pictures of raised
 * ones. The up methods change only those copies, the description and a button picture; Player
 * learns of them when setLevel is called. Mouse moves take a separate path: mouseTip finds the
 * button under the pointer, asks tipPlace for a spot and moves one shared bubble there. The
 * subclasses differ only in the UpIconKind they pass.
 */
#include "games/campaign/BaseUpIcon.h"

#include "base/Director.h"
#include "games/campaign/CampaignScene.h"
#include "games/campaign/CampaignText.h"
#include "input/EventDispatcher.h"
#include "labels/Label.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace campaign {

namespace {

const char* const FONT = "fonts/Marker Felt.ttf";
const char* const FORCE_DES =
    "force enhance :\nnow effect :%d percent improve\nnext level effect: %d percent improve";
const char* const TOP_DES = "you have reached max level 100 percent improve in total";

// Default and upgraded picture of each button.
const char* const PICTURES[3][2] = {
    {"png/unUpForce.png", "png/forceUp.png"},
    {"png/unUpScope.png", "png/scopeUp.png"},
    {"png/unUpSpeed.png", "png/speedUp.png"},
};
// Indexed by tech like PICTURES. Max level starts at 1, so its button counts as upgraded from 2
// on.
const int DEFAULT_LEVEL[3] = {0, 0, 1};
// The bubble's body sits above its tail: the words go in the body.
const Vec2 TIP_TEXT_LIFT(0, 6);
// Between a button and a tip standing beside it.
const float TIP_GAP = 4;
const Vec2 BUTTON_PLACE[3] = {Vec2(0, 110), Vec2(-110, 0), Vec2(110, 0)};

// Each kind must outlive its icons, because BaseUpIcon keeps a reference to it. speedDes and
// maxLevelDes are patterns that setDes fills with exactly two ints.
const UpIconKind ARROW = {
    TOWER_ARROW,
    "png/kind1.png",
    "speed enhance :\nnow effect :%d percent improve\nnext level effect: %d cent improve",
    "improve arrow towers'\nmaxlevel by 1\nnow maxlevel: %d\nnext level effect:\nlet the maxlevel be %d",
    "now maxLevel:4",
    {"improve arrow\ntowers' force", "improve arrow\ntowers' speed", "improve arrow\ntowers' maxlevel"},
};
const UpIconKind MAGIC = {
    TOWER_MAGIC,
    "png/kind2.png",
    "speed enhance :\nnow effect :%d percent improve\nnext level effect: %d percent improve",
    "improve magic towers'\nmaxlevel by 1\nnow maxlevel: %d\nnext level effect:\nlet the maxlevel be %d",
    "now maxLevel:4",
    {"improve magic\ntowers' force", "improve magic\ntowers' speed", "improve magic\ntowers' maxlevel"},
};
const UpIconKind CANNON = {
    TOWER_CANNON,
    "png/kind3.png",
    "speed enhance :\nnow effect :%d percent improve\nnext level effect: %d percent improve",
    "improve cannon towers'\nmaxlevel by 1\nnow maxlevel: %d\nnext level effect:\nlet the maxlevel be %d",
    "now maxlevel:4",
    {"improve cannon\ntowers' force", "improve cannon\ntowers' speed", "improve cannon\ntowers' maxlevel"},
};

} // namespace

// Before C++17, a static constexpr array indexed at run time needs this definition outside the
// class to link.
constexpr int BaseUpIcon::FORCE_PERCENT[5];
constexpr int BaseUpIcon::SPEED_PERCENT[5];

bool BaseUpIcon::init() {
    if (!Sprite::init()) return false;
    force = 0;
    speed = 0;
    maxLevel = 1;
    desLabel = Label::createWithTTF("OK", FONT, 20);
    tipLabel = Label::createWithTTF("", FONT, 20, Size::ZERO, TextHAlignment::CENTER);
    tipPicture = Sprite::create("png/pao_brown.png");
    Sprite* ring = Sprite::create("png/circle.png");
    if (!desLabel || !tipLabel || !tipPicture || !ring) return false;
    // Stays hidden: it stores the text that setDes writes and getDescription reads back, "OK"
    // until the first setDes.
    desLabel->setVisible(false);
    addChild(desLabel);
    tipLabel->setVisible(false);
    addChild(tipLabel, 9);
    tipPicture->setScale(0.6f);
    tipPicture->setVisible(false);
    addChild(tipPicture, 5);
    ring->setScale(0.8f);
    addChild(ring, 0);

    std::vector<MenuItem*> items;
    for (int tech = 0; tech < 3; ++tech) {
        // Normal and pressed pictures are the same, and showButton keeps them so.
        buttons[tech] = MenuItemImage::create(PICTURES[tech][0], PICTURES[tech][0]);
        if (!buttons[tech]) return false;
        buttons[tech]->setScale(0.8f);
        buttons[tech]->setPosition(BUTTON_PLACE[tech]);
        items.push_back(buttons[tech]);
    }
    Menu* menu = Menu::createWithItems(items);
    // With the menu at zero, button positions also serve as positions in the icon's space, which
    // tipPlace and mouseTip rely on.
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 1);

    // The order matters: initIcon compares the levels read here and changes buttons, which must
    // exist by now.
    getLevel(kind.tower);
    initIcon();
    // The kind's picture is optional: without it the icon still works, unlike the parts checked
    // above.
    if (Sprite* picture = Sprite::create(kind.picture)) {
        picture->setScale(0.9f);
        addChild(picture, 0);
    }

    auto* listener = EventListenerMouse::create();
    listener->onMouseMove = [this](EventMouse* event) { mouseTip(event); };
    // One listener serves all three buttons, since mouseTip tests each of them itself.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, buttons[0]);
    return true;
}

int BaseUpIcon::levelOf(int tech) const {
    switch (tech) {
    case TECH_FORCE: return force;
    case TECH_SPEED: return speed;
    case TECH_MAXLEVEL: return maxLevel;
    default: return -1;
    }
}

// Neither tech nor the button is checked: tech must be 0 to 2 and init must have made the buttons.
void BaseUpIcon::showButton(int tech, bool upgraded) {
    const char* picture = PICTURES[tech][upgraded ? 1 : 0];
    buttons[tech]->setNormalImageName(picture);
    buttons[tech]->setSelectedImageName(picture);
}

// The level rises before setDes, so the text describes the new one: going from 1 to 2 shows 30 now
// and 60 next. No cap is applied here.
void BaseUpIcon::upForce() {
    ++force;
    setDes(1);
    showButton(TECH_FORCE, true);
}

// Raises speed, whatever the name suggests; the scope pictures belong to this tech.
void BaseUpIcon::upScope() {
    ++speed;
    setDes(2);
    showButton(TECH_SPEED, true);
}

// Raises maxLevel; speed itself is raised by upScope.
void BaseUpIcon::upSpeed() {
    ++maxLevel;
    setDes(3);
    showButton(TECH_MAXLEVEL, true);
}

// n counts from 1, while tech numbers elsewhere count from 0.
void BaseUpIcon::setDes(int n) {
    switch (n) {
    case 1:
        // The limit of 3 keeps force + 1 inside the five entries: level 3 reads 60 and 100, level
        // 4 switches to TOP_DES.
        desLabel->setString(force <= 3 ? fmtText(FORCE_DES, FORCE_PERCENT[force], FORCE_PERCENT[force + 1]) : TOP_DES);
        break;
    case 2:
        desLabel->setString(speed <= 3 ? fmtText(kind.speedDes, SPEED_PERCENT[speed], SPEED_PERCENT[speed + 1])
                                       : TOP_DES);
        break;
    case 3:
        desLabel->setString(maxLevel <= 3 ? fmtText(kind.maxLevelDes, maxLevel, maxLevel + 1) : kind.maxLevelTop);
        break;
    default: break;
    }
}

// Touches only the icon's copies and pictures; the levels in Player and the description text stay
// as they were.
void BaseUpIcon::reset() {
    force = 0;
    speed = 0;
    maxLevel = 1;
    for (int tech = 0; tech < 3; ++tech) showButton(tech, false);
}

// Only switches pictures to upgraded, never back; reset does that. Levels 0, 2, 1 change the speed
// button alone.
void BaseUpIcon::initIcon() {
    for (int tech = 0; tech < 3; ++tech)
        if (levelOf(tech) > DEFAULT_LEVEL[tech]) showButton(tech, true);
}

// Overwrites raises not yet stored with setLevel, and leaves the pictures to initIcon.
void BaseUpIcon::getLevel(Tower tower) {
    Player* player = Player::getInstance();
    force = player->getTechLevel(tower, TECH_FORCE);
    speed = player->getTechLevel(tower, TECH_SPEED);
    maxLevel = player->getTechLevel(tower, TECH_MAXLEVEL);
}

void BaseUpIcon::setLevel(Tower tower) {
    // Packs one character per level in the order force, speed, max level: 2, 0, 3 becomes "203".
    // Each level must be 0 to 9 to stay a digit.
    Player::getInstance()->setTechLevel(tower, std::string{char(force + '0'), char(speed + '0'), char(maxLevel + '0')});
}

std::string BaseUpIcon::getDescription() const { return desLabel->getString(); }

void BaseUpIcon::setTipRoom(const Rect& room, const std::vector<Rect>& keepOut) {
    tipRoom = room;
    tipKeepOut = keepOut;
}

// Takes the first of six candidate places that lies inside tipRoom and overlaps no keep-out
// rectangle. The diagonal offsets use the button's unscaled size, the sideways ones its scaled
// box: a box 50 wide and a bubble 120 wide give 25 + 4 + 60 = 89 between centres.
Vec2 BaseUpIcon::tipPlace(int tech, bool& onTheLeft) const {
    const MenuItemImage* button = buttons[tech];
    const Vec2 at = button->getPosition();
    const Size size = button->getContentSize();
    const Rect own = button->getBoundingBox();
    const Size bubble = tipPicture->getBoundingBox().size;
    // Up and to the right of the button first; where that covers the header
    // or the panel or leaves the screen, beside it, then the left-hand side.
    const float beside = own.size.width / 2 + TIP_GAP + bubble.width / 2;
    const struct {
        Vec2 offset;
        bool left;
    } places[] = {
        {Vec2(size.width, size.height), false}, {Vec2(beside, 0), false},
        {Vec2(-size.width, size.height), true}, {Vec2(-beside, 0), true},
        {Vec2(size.width, -size.height), false}, {Vec2(-size.width, -size.height), true},
    };
    for (const auto& p : places) {
        const Vec2 centre = at + p.offset;
        // Shifts the bubble's box from the icon's space into its parent's, where tipRoom and
        // tipKeepOut are given. A plain shift fits as long as the icon is neither scaled nor
        // rotated.
        const Rect box(getPosition().x + centre.x - bubble.width / 2, getPosition().y + centre.y - bubble.height / 2,
                       bubble.width, bubble.height);
        // A room without width turns the bounds test off; the keep-out rectangles still count.
        bool clear = tipRoom.size.width <= 0 ||
                     (box.getMinX() >= tipRoom.getMinX() && box.getMaxX() <= tipRoom.getMaxX() &&
                      box.getMinY() >= tipRoom.getMinY() && box.getMaxY() <= tipRoom.getMaxY());
        for (const Rect& r : tipKeepOut) clear = clear && !box.intersectsRect(r);
        if (!clear) continue;
        onTheLeft = p.left;
        return centre;
    }
    // With every place blocked, the tip still appears, at the first choice.
    onTheLeft = false;
    return at + places[0].offset;
}

void BaseUpIcon::mouseTip(EventMouse* event) {
    // The engine's pointer is already y-up in world units: into the icon's space it goes.
    const Vec2 at = convertToNodeSpace(event->getLocation());
    for (int tech = 0; tech < 3; ++tech) {
        if (!buttons[tech]->getBoundingBox().containsPoint(at)) continue;
        bool onTheLeft = false;
        const Vec2 place = tipPlace(tech, onTheLeft);
        tipLabel->setString(kind.tips[tech]);
        tipLabel->setPosition(place + TIP_TEXT_LIFT);
        tipPicture->setPosition(place);
        tipPicture->setFlippedX(onTheLeft);
        tipLabel->setVisible(true);
        tipPicture->setVisible(true);
        return;
    }
    // Reached only when the pointer is over none of the buttons.
    tipLabel->setVisible(false);
    tipPicture->setVisible(false);
}

ArrowUpIcon::ArrowUpIcon() : BaseUpIcon(ARROW) {}
// initialised runs init and, if that fails, deletes the icon and returns null, so callers must
// check the result.
ArrowUpIcon* ArrowUpIcon::create() { return initialised(new ArrowUpIcon()); }

MagicUpIcon::MagicUpIcon() : BaseUpIcon(MAGIC) {}
MagicUpIcon* MagicUpIcon::create() { return initialised(new MagicUpIcon()); }

CannonUpIcon::CannonUpIcon() : BaseUpIcon(CANNON) {}
CannonUpIcon* CannonUpIcon::create() { return initialised(new CannonUpIcon()); }

} // namespace campaign
