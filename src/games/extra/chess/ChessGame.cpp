/*
 * Runs a Chinese-chess board made of sprites. SceneGame builds 32 stones and hides them at random
 * points, and Start slides them to their squares. moveStone asks canMove for the rule of the piece
 * type, records a Step and starts a half-second slide, at whose end moveComplete applies the
 * capture and passes the turn. undo works back from the newest Step and can also cut short a
 * running slide. A stone's stored square changes when the slide starts, while capture, turn and
 * marker wait for its end, so calls made in between see a half-finished move.
 */
#include "games/extra/chess/ChessGame.h"

#include <cmath>
#include <cstdlib>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Director.h"
#include "labels/Label.h"
#include "platform/AudioEngine.h"
#include "ui/Menu.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace chess {

namespace {
// 0 while the music is off, 1 while it is on. It lives outside SceneGame, so the setting outlasts
// any one board.
int g_voice = 0;

// Indexed by Stone::TYPE, so this table and BLACK_PICTURES must keep the order of the enum: entry
// 3 is the CHE in both.
const char* const RED_PICTURES[7] = {"rshuai.png", "rshi.png", "rxiang.png", "rche.png",
                                     "rma.png",    "rpao.png", "rbing.png"};
const char* const BLACK_PICTURES[7] = {"bjiang.png", "bshi.png", "bxiang.png", "bche.png",
                                       "bma.png",    "bpao.png", "bzu.png"};

// Dividing by 2^31 keeps the double below 1 for a 32-bit rand(), though narrowing to float can
// round the very top value up to 1.
float randomUnit() { return float(double(std::rand()) / 2147483648.0); }

// The slide of a move, which ends in moveComplete.
const int MOVE_ACTION = 1;
}  // namespace

// ---- Stone ------------------------------------------------------------------

const Stone::InitPos Stone::_initPos[16] = {
    {0, 0, CHE},   {1, 0, MA},    {2, 0, XIANG}, {3, 0, SHI},  {4, 0, JIANG}, {5, 0, SHI},
    {6, 0, XIANG}, {7, 0, MA},    {8, 0, CHE},   {1, 2, PAO},  {7, 2, PAO},   {0, 3, BING},
    {2, 3, BING},  {4, 3, BING},  {6, 3, BING},  {8, 3, BING},
};

// The stone comes back autoreleased, so the caller must give it a parent or retain it. A failed
// init deletes it and yields null.
Stone* Stone::create(int id, bool flag) {
    Stone* s = new Stone();
    if (s->init(id, flag)) return static_cast<Stone*>(s->autorelease());
    delete s;
    return nullptr;
}

// Ids 0 to 15 are red and 16 to 31 black, both sides sharing the 16 table entries. Id 20 is black
// with entry 20 - 16 = 4, a JIANG, and loads "bjiang.png". Other ids fail before the table is
// read.
bool Stone::init(int id, bool flag) {
    if (id < 0 || id > 31) return false;
    _id = id;
    _red = id < 16;
    _type = _initPos[_red ? id : id - 16].type;
    if (!Sprite::initWithFile(_red ? RED_PICTURES[_type] : BLACK_PICTURES[_type])) return false;
    setScale(0.8f);
    reset(flag);
    return true;
}

// With flag true red stands as listed and black is turned half round the board; with flag false
// they swap. Black id 25 uses entry 9 at (1, 2) and so starts at (8 - 1, 9 - 2) = (7, 7). The
// sprite itself is not moved here.
void Stone::reset(bool flag) {
    _dead = false;
    const InitPos& p = _initPos[_red ? _id : _id - 16];
    bool asListed = _red == flag;
    _x = asListed ? p.x : 8 - p.x;
    _y = asListed ? p.y : 9 - p.y;
}

// Autoreleased, so moveStone must retain the step before keeping it in the list.
Step* Step::create(int moveId, int killId, int xFrom, int yFrom, int xTo, int yTo) {
    Step* s = new Step();
    s->moveId = moveId;
    s->killId = killId;
    s->xFrom = xFrom;
    s->yFrom = yFrom;
    s->xTo = xTo;
    s->yTo = yTo;
    return static_cast<Step*>(s->autorelease());
}

// ---- SceneStart -------------------------------------------------------------

Scene* SceneStart::scene() {
    // If the layer cannot be made the scene is still returned, just without it.
    Scene* scene = Scene::create();
    if (SceneStart* layer = SceneStart::create()) scene->addChild(layer);
    return scene;
}

SceneStart* SceneStart::create() {
    SceneStart* s = new SceneStart();
    if (s->init()) return static_cast<SceneStart*>(s->autorelease());
    delete s;
    return nullptr;
}

bool SceneStart::init() {
    if (!Layer::init()) return false;
    Size win = Director::getInstance()->getWinSize();
    // The picture held in right goes 100 units left of the middle, and the one in left 100 units
    // right of it.
    if (Sprite* right = Sprite::create("bkg2.png")) {
        right->setPosition(win.width / 2 - 100, win.height / 2);
        addChild(right);
    }
    if (Sprite* left = Sprite::create("bkg1.png")) {
        left->setPosition(win.width / 2 + 100, win.height / 2);
        addChild(left);
    }
    return true;
}

// ---- SceneGame --------------------------------------------------------------

Scene* SceneGame::scene(bool flag) {
    Scene* scene = Scene::create();
    if (SceneGame* layer = SceneGame::create(flag)) scene->addChild(layer);
    return scene;
}

SceneGame* SceneGame::create(bool flag) {
    SceneGame* g = new SceneGame();
    if (g->init(flag)) return static_cast<SceneGame*>(g->autorelease());
    delete g;
    return nullptr;
}

// Balances the retain in moveStone for steps still listed; undo releases the ones it removes.
SceneGame::~SceneGame() {
    for (Step* s : steps) s->release();
}

int SceneGame::voiceCounter() { return g_voice; }

// A missing stone, marker, button or win picture makes this fail, and create then deletes the
// layer. The floor and board pictures are optional.
bool SceneGame::init(bool flag) {
    if (!Layer::init()) return false;
    squareSize = 46;
    selectedId = -1;
    redToMove = true;
    redAtBottom = flag;
    Size win = Director::getInstance()->getWinSize();
    float w = win.width, h = win.height;

    if (Sprite* floor = Sprite::create("floor.jpg")) {
        floor->setPosition(w / 2, h / 2);
        Size s = floor->getContentSize();
        // Width and height are stretched separately so the floor fills the window; the size test
        // avoids a division by zero.
        if (s.width > 0 && s.height > 0) floor->setScale(w / s.width, h / s.height);
        addChild(floor);
    }
    if (Sprite* board = Sprite::create("background.png")) {
        board->setAnchorPoint(Vec2(0, 0));
        board->setPosition(boardCorner);
        Size s = board->getContentSize();
        // One factor serves both axes and leaves boardCorner.y free above and below: a window 480
        // high gives a board of 480 - 20 = 460.
        if (s.height > 0) board->setScale((h - 2 * boardCorner.y) / s.height);
        addChild(board);
    }
    for (int id = 0; id < 32; ++id) {
        Stone* stone = Stone::create(id, flag);
        if (!stone) return false;
        // The index must equal the stone's id, since moves and steps name stones by id.
        stones[id] = stone;
        addChild(stone);
    }
    scatter();

    selectedMarker = Sprite::create("selected.png");
    if (!selectedMarker) return false;
    selectedMarker->setVisible(false);
    selectedMarker->setScale(0.8f);
    // Order 1000 keeps the marker above the stones, including one raised by a slide.
    addChild(selectedMarker, 1000);

    struct Button {
        const char* normal;
        const char* pressed;
        float x, y;
        void (SceneGame::*action)(Ref*);
    };
    const Button buttons[6] = {
        {"new.jpg", "new.jpg", 190, 180, &SceneGame::New},
        {"start.jpg", "start.jpg", 190, 120, &SceneGame::Start},
        {"regret.jpg", "regret.jpg", 190, 60, &SceneGame::Back},
        {"pause.jpg", "pause.jpg", 190, 0, &SceneGame::Pause},
        {"difficulty.jpg", "difficulty.jpg", 190, -60, &SceneGame::Difficulty},
        {"openVolice.png", "closeVolice.png", 190, -120, &SceneGame::Voice},
    };
    std::vector<MenuItem*> items;
    for (const Button& b : buttons) {
        // The lambda needs its own copy of the member pointer, because the buttons array is gone
        // when a button is pressed.
        auto action = b.action;
        MenuItemImage* item = MenuItemImage::create(b.normal, b.pressed, [this, action](Ref* sender) {
            (this->*action)(sender);
        });
        if (!item) return false;
        item->setPosition(b.x, b.y);
        items.push_back(item);
    }
    addChild(Menu::createWithItems(items));

    Label* voice = Label::createWithSystemFont("Voice", "Arial", 25, Size::ZERO, TextHAlignment::CENTER,
                                               TextVAlignment::TOP);
    voice->setTextColor(Color4B::BLACK);
    voice->setPosition(w / 2 + 120, h / 2 - 120);
    addChild(voice);

    winPicture = Sprite::create("yingjiemian.png");
    if (!winPicture) return false;
    winPicture->setPosition(w / 2, h / 2);
    winPicture->setVisible(false);
    addChild(winPicture);

    return true;
}

// Turns a board square into layer units: with the default origin and size, (4, 0) gives (60 + 184,
// 33) = (244, 33). The offset is cut to whole units.
Vec2 SceneGame::squareCentre(int x, int y) const {
    return Vec2(origin.x + float(int(squareSize * x)), origin.y + float(int(squareSize * y)));
}

void SceneGame::scatter() {
    Size win = Director::getInstance()->getWinSize();
    for (Stone* s : stones) {
        float px = win.width * randomUnit();
        float py = win.height * randomUnit();
        s->setPosition(px, py);
        s->setVisible(false);
    }
}

void SceneGame::Start(Ref*) {
    for (Stone* s : stones) {
        s->setVisible(true);
        s->runAction(MoveTo::create(1.0f, squareCentre(s->getX(), s->getY())));
    }
}

// Undoing from newest to oldest restores squares, captures and turn before the stones are hidden
// again. The count is taken first because undo shrinks the list.
void SceneGame::New(Ref*) {
    size_t n = steps.size();
    for (size_t i = 0; i < n; ++i) undo();
    scatter();
}

void SceneGame::Back(Ref*) { undo(); }

// Does nothing on an empty list. The tag test has to come before stopAllActions, after which a
// running slide could no longer be found.
void SceneGame::undo() {
    if (steps.empty()) return;
    Step* step = steps.back();
    Stone* moved = stones[step->moveId];
    // A move still sliding never reaches its end step: undo what the move start did.
    if (moved->getActionByTag(MOVE_ACTION)) {
        // Pairs with the + 1 in moveStone; for a finished slide moveComplete has already taken it
        // off.
        moved->setLocalZOrder(moved->getLocalZOrder() - 1);
        selectedId = -1;
        selectedMarker->setVisible(false);
    }
    // A move still under way would otherwise carry the stone off again.
    moved->stopAllActions();
    moved->setX(step->xFrom);
    moved->setY(step->yFrom);
    moved->setPosition(squareCentre(step->xFrom, step->yFrom));
    if (step->killId != -1) {
        stones[step->killId]->setVisible(true);
        stones[step->killId]->setDead(false);
    }
    // Whether or not the move had finished, its maker is to move again.
    redToMove = moved->getRed();
    // Popped before the release, so the list does not keep a pointer to a step that may be freed.
    steps.pop_back();
    step->release();
}

void SceneGame::Pause(Ref*) {}

void SceneGame::Difficulty(Ref*) {}

void SceneGame::Voice(Ref*) {
    AudioEngine* audio = AudioEngine::getInstance();
    if (g_voice == 0) {
        audio->playBackgroundMusic("floor.wav", true);
        g_voice = 1;
    } else {
        audio->stopBackgroundMusic(false);
        g_voice = 0;
    }
}

// Neighbouring centres are 46 apart and the radius is 23, so a point matches one square at most.
// Point (250, 40) lies about 9 from (244, 33) and gives (4, 0). Between squares it returns false
// and leaves x and y untouched.
bool SceneGame::getClickPos(const Vec2& point, int& x, int& y) const {
    for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 9; ++j) {
            Vec2 c = squareCentre(i, j);
            float dx = point.x - c.x, dy = point.y - c.y;
            if (std::sqrt(dx * dx + dy * dy) < squareSize / 2) {
                x = i;
                y = j;
                return true;
            }
        }
    }
    return false;
}

// Dead stones keep their last square, so they must be skipped here. -1 means the square is empty.
int SceneGame::getStone(int x, int y) const {
    for (const Stone* s : stones)
        if (!s->getDead() && s->getX() == x && s->getY() == y) return s->getID();
    return -1;
}

// An id out of range or a stone of the side not to move leaves the earlier selection as it was.
void SceneGame::setSelectId(int id) {
    if (id < 0 || id > 31) return;
    if (stones[id]->getRed() != redToMove) return;
    selectedId = id;
    selectedMarker->setPosition(stones[id]->getPosition());
    selectedMarker->setVisible(true);
}

// A target stone of the mover's own colour means a new selection, not a move. Otherwise killId is
// the stone to take, or -1 for an empty square.
void SceneGame::moveStone(int moveId, int killId, int x, int y) {
    if (moveId < 0 || moveId > 31 || killId < -1 || killId > 31) return;
    Stone* stone = stones[moveId];
    if (killId != -1 && stones[killId]->getRed() == stone->getRed()) {
        if (stones[killId]->getRed() == redToMove) setSelectId(killId);
        return;
    }
    if (!canMove(moveId, killId, x, y)) return;
    // Made before setX and setY, since it has to record the square being left.
    Step* step = Step::create(moveId, killId, stone->getX(), stone->getY(), x, y);
    step->retain();
    steps.push_back(step);
    stone->setX(x);
    stone->setY(y);
    stone->setLocalZOrder(stone->getLocalZOrder() + 1);
    Action* slide = Sequence::create(MoveTo::create(0.5f, squareCentre(x, y)),
                                     CallFuncN::create([this, killId](Node* n) { moveComplete(n, killId); }));
    // undo finds an unfinished slide by this tag.
    slide->setTag(MOVE_ACTION);
    stone->runAction(slide);
}

// Until this runs, a captured stone still counts as alive and the turn has not changed. Taking a
// JIANG also brings up the win picture.
void SceneGame::moveComplete(Node* node, int killId) {
    node->setLocalZOrder(node->getLocalZOrder() - 1);
    if (killId >= 0 && killId <= 31) {
        Stone* killed = stones[killId];
        killed->setDead(true);
        killed->setVisible(false);
        if (killed->getType() == Stone::JIANG) {
            winPicture->setLocalZOrder(1000);
            winPicture->setVisible(true);
        }
    }
    selectedId = -1;
    selectedMarker->setVisible(false);
    redToMove = !redToMove;
}

// Counts live stones strictly between two squares, in either direction. It returns -1 for the same
// square or a slanting line, so callers that compare with 0 or 1 reject those moves as well.
int SceneGame::getStoneCount(int x1, int y1, int x2, int y2) const {
    if ((x1 == x2 && y1 == y2) || (x1 != x2 && y1 != y2)) return -1;
    int count = 0;
    if (x1 == x2) {
        for (int y = std::min(y1, y2) + 1; y < std::max(y1, y2); ++y)
            if (getStone(x1, y) != -1) ++count;
    } else {
        for (int x = std::min(x1, x2) + 1; x < std::max(x1, x2); ++x)
            if (getStone(x, y1) != -1) ++count;
    }
    return count;
}

namespace {
// Packs the distances as tens for x and units for y. They stay below 10 on this board, so codes
// are unique: 21 is two across and one up or down.
int moveCode(const Stone* s, int x, int y) { return 10 * std::abs(x - s->getX()) + std::abs(y - s->getY()); }
}  // namespace

// The range test comes first, so the rules below can take the target to be on the board.
bool SceneGame::canMove(int moveId, int killId, int x, int y) const {
    if (moveId < 0 || moveId > 31 || x < 0 || x > 8 || y < 0 || y > 9) return false;
    switch (stones[moveId]->getType()) {
    case Stone::JIANG: return canMoveJiang(moveId, killId, x, y);
    case Stone::SHI: return canMoveShi(moveId, x, y);
    case Stone::XIANG: return canMoveXiang(moveId, x, y);
    case Stone::CHE: return canMoveChe(moveId, x, y);
    case Stone::MA: return canMoveMa(moveId, x, y);
    case Stone::PAO: return canMovePao(moveId, killId, x, y);
    case Stone::BING: return canMoveBing(moveId, x, y);
    }
    return false;
}

// Taking the other JIANG needs just a clear straight line, with no palace or one-step limit. Any
// other move is one step straight, within columns 3 to 5 and the three home rows.
bool SceneGame::canMoveJiang(int moveId, int killId, int x, int y) const {
    const Stone* s = stones[moveId];
    if (killId != -1 && stones[killId]->getType() == Stone::JIANG)
        return getStoneCount(s->getX(), s->getY(), x, y) == 0;
    int code = moveCode(s, x, y);
    if (code != 1 && code != 10) return false;
    if (x < 3 || x > 5) return false;
    return homeBottom(s) ? y <= 2 : y >= 7;
}

bool SceneGame::canMoveShi(int moveId, int x, int y) const {
    const Stone* s = stones[moveId];
    if (moveCode(s, x, y) != 11) return false;
    if (x < 3 || x > 5) return false;
    return homeBottom(s) ? y <= 2 : y >= 7;
}

// Two squares diagonally, with the middle square empty and without leaving its own half. From (2,
// 0) to (4, 2) the code is 22 and (3, 1) must be free.
bool SceneGame::canMoveXiang(int moveId, int x, int y) const {
    const Stone* s = stones[moveId];
    if (moveCode(s, x, y) != 22) return false;
    if (getStone((s->getX() + x) / 2, (s->getY() + y) / 2) != -1) return false;
    return homeBottom(s) ? y <= 4 : y >= 5;
}

bool SceneGame::canMoveChe(int moveId, int x, int y) const {
    const Stone* s = stones[moveId];
    return getStoneCount(s->getX(), s->getY(), x, y) == 0;
}

// The square next to the stone along the longer leg must be empty. From (1, 0) to (2, 2) the code
// is 12, so a stone on (1, 1) blocks the move.
bool SceneGame::canMoveMa(int moveId, int x, int y) const {
    const Stone* s = stones[moveId];
    int code = moveCode(s, x, y);
    if (code == 21) return getStone((s->getX() + x) / 2, s->getY()) == -1;
    if (code == 12) return getStone(s->getX(), (s->getY() + y) / 2) == -1;
    return false;
}

// A plain move needs a clear line, a capture exactly one stone between. In the opening with red at
// the bottom, the PAO on (1, 2) can take the MA on (1, 9) over the stone on (1, 7).
bool SceneGame::canMovePao(int moveId, int killId, int x, int y) const {
    const Stone* s = stones[moveId];
    int between = getStoneCount(s->getX(), s->getY(), x, y);
    return killId == -1 ? between == 0 : between == 1;
}

// One step, never backwards. Sideways steps are allowed once the stone has crossed the middle:
// from row 5 up for the bottom side, from row 4 down for the other.
bool SceneGame::canMoveBing(int moveId, int x, int y) const {
    const Stone* s = stones[moveId];
    int code = moveCode(s, x, y);
    if (code != 1 && code != 10) return false;
    bool bottom = homeBottom(s);
    if (bottom ? y < s->getY() : y > s->getY()) return false;
    if (code == 10) return bottom ? s->getY() >= 5 : s->getY() <= 4;
    return true;
}

}  // namespace chess
