/*
 * Runs a falling-block puzzle with its start menu and pause screen. The board array records which
 * cells are settled, while lockedBlocks holds the sprites drawn for them, and both must change
 * together. A piece moves from preview to play in pushNextShape, falls through the scheduled
 * dropDown, and on landing is copied into the board by setMap; full rows are then cleared and
 * scored before the next piece is scheduled. Keys act on currentShape, which is null between
 * landing and the next piece.
 */
#include "games/extra/blocks/BlocksGame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/Director.h"
#include "base/Log.h"
#include "labels/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace blocks {

namespace {

// Indexed by kind, then rotation. Each hex digit is one row of four cells, top row first and
// leftmost cell in the high bit: 0x0F00 fills the second row from the top, 0x2222 the third
// column.
const unsigned short MASKS[7][4] = {
    {0x0F00, 0x2222, 0x00F0, 0x4444},  // I
    {0x44C0, 0x8E00, 0x6440, 0x0E20},  // J
    {0x4460, 0x0E80, 0xC440, 0x2E00},  // L
    {0xCC00, 0xCC00, 0xCC00, 0xCC00},  // O
    {0x06C0, 0x8C40, 0x6C00, 0x4620},  // S
    {0x0E40, 0x4C40, 0x4E00, 0x4640},  // T
    {0x0C60, 0x4C80, 0xC600, 0x2640},  // Z
};

// Seconds between drops for levels 1 to 10, read at level - 1, so level 3 drops every 0.6 s.
const float INTERVALS[10] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.1f, 0.05f, 0.01f, 0.005f, 0.0001f};

const int TAG_LEVEL = 110;
const int TAG_SCORE = 111;
const int TAG_BACK = 1;
const int TAG_PAUSE = 2;

const char* const TITLE_FONT = "fonts/Marker Felt.ttf";

// Calls f(column, row) for each set cell of a mask, in bit order from 0x8000 down.
template <typename F>
void forEachCell(unsigned short mask, F f) {
    for (int bit = 0; bit < 16; ++bit) {
        // For bit 6 the tested value is 0x0200, which gives column 2 and row 1, with rows counted
        // from the top.
        if (mask & (0x8000 >> bit)) f(bit % 4, bit / 4);
    }
}

MenuItemLabel* textItem(const std::string& text, const ccMenuCallback& callback) {
    Label* label = Label::createWithSystemFont(text, "Arial", 32);
    return MenuItemLabel::create(label, callback);
}

}  // namespace

unsigned short shapeMask(int kind, int rotation) {
    if (kind < 0 || kind > 6) return 0;
    // Adding 4 before the second remainder keeps the index in 0..3 for negative rotations too: -1
    // gives 3.
    return MASKS[kind][((rotation % 4) + 4) % 4];
}

// ---- Block ------------------------------------------------------------------

Block* Block::create() {
    Block* b = new Block();
    if (b->init()) return static_cast<Block*>(b->autorelease());
    delete b;
    return nullptr;
}

bool Block::init() {
    if (!Sprite::init()) return false;
    gridX = 0;
    gridY = 0;
    return true;
}

// Pictures are numbered from 1, so type 0 loads 1.png. Each call with a valid type adds another
// picture child, so a block should be given its type once.
void Block::setBlockType(int type) {
    blockType = type;
    // Only the seven kinds have a picture.
    if (type < 0 || type > 6) return;
    char name[16];
    std::snprintf(name, sizeof name, "%d.png", type + 1);
    if (Sprite* picture = Sprite::create(name)) {
        picture->setAnchorPoint(Vec2(0, 0));
        picture->setPosition(0, 0);
        addChild(picture);
    }
}

// ---- Shape ------------------------------------------------------------------

Shape* Shape::create(int kind) {
    Shape* s = new Shape();
    if (s->initWithKind(kind)) return static_cast<Shape*>(s->autorelease());
    delete s;
    return nullptr;
}

Shape::~Shape() {
    // Balances the retain in initWithKind, including for a shape whose setup stopped halfway and
    // is deleted by create.
    for (Block* b : blocks) b->release();
}

bool Shape::initWithKind(int k) {
    if (!Node::init() || k < 0 || k > 6) return false;
    kind = k;
    rotation = 0;
    for (int i = 0; i < 4; ++i) {
        Block* b = Block::create();
        if (!b) return false;
        // The shape holds its own reference besides the one from being a child, so the pointers in
        // blocks stay valid until the destructor.
        b->retain();
        blocks.push_back(b);
        addChild(b);
    }
    setBlocks();
    return true;
}

// Hands the four set cells of the current mask to the four blocks in bit order. Mask rows count
// down from the top but board rows count up from the bottom, hence 3 - row: the second mask row
// becomes gridY 2. The results are offsets within the shape; adding the shape's own gridX and
// gridY gives the board cell.
void Shape::placeBlocks() {
    size_t n = 0;
    forEachCell(shapeMask(kind, rotation), [&](int column, int row) {
        if (n >= blocks.size()) return;
        Block* b = blocks[n++];
        b->gridX = column;
        b->gridY = 3 - row;
        b->setPosition(float(CELL * column), float(CELL * (3 - row)));
    });
}

// Types are set here and not in placeBlocks, so a turn moves the existing blocks without giving
// them further pictures.
void Shape::setBlocks() {
    placeBlocks();
    for (Block* b : blocks) b->setBlockType(kind);
}

// This and the two sideways moves change the position and the grid cell together and test nothing;
// the caller asks checkBorder first.
void Shape::dropDown() {
    setPosition(float(CELL * gridX), float(CELL * (gridY - 1)));
    --gridY;
}

void Shape::moveLeft() {
    setPosition(float(CELL * (gridX - 1)), float(CELL * gridY));
    --gridX;
}

void Shape::moveRight() {
    setPosition(float(CELL * (gridX + 1)), float(CELL * gridY));
    ++gridX;
}

// Works out the cells of the next rotation without touching the blocks, so a refused turn leaves
// the shape unchanged. The range tests stand before board[x][y] so that no cell outside the board
// is read.
bool Shape::canRoate(const Board& board) const {
    bool ok = true;
    forEachCell(shapeMask(kind, rotation + 1), [&](int column, int row) {
        int x = gridX + column, y = gridY + 3 - row;
        // A turn into settled blocks would overlap them.
        if (x < 1 || x > COLUMNS || y < 0 || y >= ROWS || board[x][y]) ok = false;
    });
    return ok;
}

void Shape::roateShape() {
    rotation = (rotation + 1) % 4;
    placeBlocks();
}

// ---- GameScene --------------------------------------------------------------

Scene* GameScene::createScene() {
    Scene* scene = Scene::create();
    if (GameScene* layer = GameScene::create()) scene->addChild(layer);
    return scene;
}

GameScene* GameScene::create() {
    GameScene* g = new GameScene();
    if (g->init()) return static_cast<GameScene*>(g->autorelease());
    delete g;
    return nullptr;
}

GameScene::~GameScene() {
    // Gives back the references taken in setMap for blocks that were never cleared.
    for (Block* b : lockedBlocks) b->release();
}

bool GameScene::init() {
    if (!Layer::init()) return false;
    Size win = Director::getInstance()->getWinSize();
    float w = win.width, h = win.height;

    if (Sprite* bg = Sprite::create("bg.png")) {
        bg->setAnchorPoint(Vec2(0, 0));
        bg->setPosition(0, 0);
        addChild(bg);
    }

    level = 1;
    score = 0;
    auto label = [&](const std::string& text, float x, float y, int tag) {
        Label* l = Label::createWithTTF(text, TITLE_FONT, 30);
        // A label that could not be made is left out; addScore looks the numbers up by tag and
        // copes with a missing one.
        if (!l) return;
        l->setTextColor(Color4B::BLACK);
        l->setPosition(x, y);
        if (tag != Node::INVALID_TAG) l->setTag(tag);
        addChild(l);
    };
    label("Level", 6 * w / 7, 8 * h / 13, Node::INVALID_TAG);
    label(std::to_string(level), 6 * w / 7, 7 * h / 13, TAG_LEVEL);
    label("Score", 6 * w / 7, 3 * h / 7, Node::INVALID_TAG);
    label("0", 6 * w / 7, 5 * h / 14, TAG_SCORE);

    auto onItem = [this](Ref* sender) { menuCallBack(sender); };
    MenuItemLabel* back = textItem("Back", onItem);
    back->setColor(Color3B::BLACK);
    back->setTag(TAG_BACK);
    back->setPosition(6 * w / 7, 2 * h / 9);
    MenuItemLabel* pause = textItem("Pause", onItem);
    pause->setColor(Color3B::BLACK);
    pause->setTag(TAG_PAUSE);
    pause->setPosition(6 * w / 7, h / 9);
    Menu* menu = Menu::create(back, pause);
    // With the menu at the origin, the items' positions count in layer coordinates.
    menu->setPosition(0, 0);
    addChild(menu);

    keyListener = EventListenerKeyboard::create();
    keyListener->onKeyPressed = [this](KeyCode code, Event*) { onKeyPressed(code); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener, this);

    lines = 0;
    dropInterval = 1.0f;
    // The first preview must exist before pushNextShape runs, because that method takes nextShape
    // as the piece to play.
    nextShape = Shape::create(drawKind());
    nextShape->setPosition(272, 368);
    addChild(nextShape);

    scheduleOnce(schedule_selector(GameScene::pushNextShape), 0.1f);
    return true;
}

int GameScene::drawKind() {
    return std::rand() % 7;
}

void GameScene::menuCallBack(Ref* sender) {
    Node* item = dynamic_cast<Node*>(sender);
    if (!item) return;
    switch (item->getTag()) {
    case TAG_BACK:
        // Left while paused, the next board would never get a piece.
        if (Director::getInstance()->isPaused()) Director::getInstance()->resume();
        Director::getInstance()->replaceScene(MainMenu::createScene());
        break;
    case TAG_PAUSE:
        // The pause screen is added on top as a child instead of replacing the scene, so the board
        // and the falling piece keep their state until Continue resumes the director.
        addChild(Pause::createScene());
        Director::getInstance()->pause();
        break;
    default:
        break;
    }
}

// The preview node itself becomes the falling piece, moved to the start cell, and a new preview
// takes its place. The loss test comes before the drop is scheduled, so a blocked piece never
// starts to fall. Scheduling here with dropInterval also ends a fast drop begun with the down key
// and applies a new level's speed.
void GameScene::pushNextShape(float) {
    currentShape = nextShape;
    currentShape->setPosition(96, 384);
    currentShape->gridX = 6;
    currentShape->gridY = 24;

    nextShape = Shape::create(drawKind());
    nextShape->setPosition(272, 368);
    addChild(nextShape);

    if (isGameOver()) {
        gameOver();
        return;
    }
    log("%f", dropInterval);
    schedule(schedule_selector(GameScene::dropDown), dropInterval);
}

bool GameScene::isGameOver() const {
    if (!currentShape) return false;
    for (Block* b : currentShape->blocks) {
        int x = currentShape->gridX + b->gridX, y = currentShape->gridY + b->gridY;
        // Cells outside the board are skipped, so a new piece ends the game only by overlapping a
        // settled block.
        if (x >= 1 && x <= COLUMNS && y >= 0 && y < ROWS && board[x][y]) return true;
    }
    return false;
}

// Tells whether the piece can move one cell: 1 is down, 2 left, 3 right, and other values are
// refused. Every block must have a free target, and the edge tests come first so that row -1 is
// never looked up. A block in column 1 blocks a left move; one in column 12 can still step right
// to a free column 13, but no further.
bool GameScene::checkBorder(int direction) const {
    if (!currentShape) return false;
    for (Block* b : currentShape->blocks) {
        int x = currentShape->gridX + b->gridX, y = currentShape->gridY + b->gridY;
        switch (direction) {
        case 1:
            if (y < 1 || board[x][y - 1]) return false;
            break;
        case 2:
            if (x < 2 || board[x - 1][y]) return false;
            break;
        case 3:
            if (x > 12 || board[x + 1][y]) return false;
            break;
        default:
            return false;
        }
    }
    return true;
}

// One step of the fall, or the landing when the piece can go no lower. The order matters at
// landing: the timer is stopped first, the piece must be on the board before full rows are
// counted, and the rows found are needed by blockClear.
void GameScene::dropDown(float) {
    if (!currentShape) return;
    if (checkBorder(1)) {
        currentShape->dropDown();
        return;
    }
    unschedule(schedule_selector(GameScene::dropDown));
    setMap();
    int n = calClearNum();
    if (n >= 1) {
        blockClear();
        addScore(n);
    }
    scheduleOnce(schedule_selector(GameScene::pushNextShape), 0.1f);
}

void GameScene::setMap() {
    if (!currentShape) return;
    for (Block* b : currentShape->blocks) {
        int x = currentShape->gridX + b->gridX, y = currentShape->gridY + b->gridY;
        if (x < 1 || x > COLUMNS || y < 0 || y >= ROWS) continue;
        board[x][y] = 1;
        // The piece's node goes away below, so each block gets a lasting copy on the layer whose
        // gridX and gridY are board cells, not offsets within a shape.
        Block* locked = Block::create();
        locked->setBlockType(b->blockType);
        locked->setPosition(float(CELL * x), float(CELL * y));
        locked->gridX = x;
        locked->gridY = y;
        addChild(locked);
        locked->retain();
        lockedBlocks.push_back(locked);
    }
    currentShape->removeFromParent();
    // Removal may free the shape, so the pointer is cleared; this also makes key presses do
    // nothing until the next piece.
    currentShape = nullptr;
}

// Appends the full rows from the bottom up and returns how many there are. It counts on
// clearedRows being empty at the start, which blockClear ensures by emptying it after use.
int GameScene::calClearNum() {
    for (int r = 0; r < ROWS; ++r) {
        bool full = true;
        for (int c = 1; c <= COLUMNS && full; ++c) full = board[c][r] != 0;
        if (full) clearedRows.push_back(r);
    }
    return int(clearedRows.size());
}

void GameScene::blockClear() {
    for (size_t i = 0; i < clearedRows.size(); ++i) {
        int r = clearedRows[i];
        for (auto it = lockedBlocks.begin(); it != lockedBlocks.end();) {
            Block* b = *it;
            if (b->gridY == r) {
                b->removeFromParent();
                // Returns the reference taken in setMap once the block has left the layer.
                b->release();
                it = lockedBlocks.erase(it);
            } else {
                if (b->gridY > r) {
                    --b->gridY;
                    b->setPosition(float(CELL * b->gridX), float(CELL * b->gridY));
                }
                ++it;
            }
        }
        // Moves the array down in step with the sprites above; the top row has nothing over it to
        // copy, so it is emptied separately.
        for (int k = r; k < ROWS - 1; ++k)
            for (int c = 1; c <= COLUMNS; ++c) board[c][k] = board[c][k + 1];
        for (int c = 1; c <= COLUMNS; ++c) board[c][ROWS - 1] = 0;
        // Rows still waiting have sunk by one as well: with rows 3 and 5 full, removing 3 turns
        // the 5 into a 4 before its pass.
        for (size_t j = i + 1; j < clearedRows.size(); ++j)
            if (clearedRows[j] > r) --clearedRows[j];
    }
    clearedRows.clear();
}

void GameScene::addScore(int rows) {
    static const int POINTS[5] = {0, 40, 100, 300, 1200};
    // Uses the level before any rise below: four rows at level 1 give 1200 * 2 = 2400 points.
    if (rows >= 1 && rows <= 4) score += POINTS[rows] * (level + 1);
    if (auto* l = dynamic_cast<Label*>(getChildByTag(TAG_SCORE))) l->setString(std::to_string(score));

    lines += rows;
    // Rises by one level per ten lines, so the tenth line takes level 1 to 2. The limit of 99
    // lines stops the level at 10, the last entry of INTERVALS.
    if (lines <= 99 && lines / 10 >= level) ++level;
    if (auto* l = dynamic_cast<Label*>(getChildByTag(TAG_LEVEL))) l->setString(std::to_string(level));
    if (level >= 1 && level <= 10) dropInterval = INTERVALS[level - 1];
}

void GameScene::gameOver() {
    Size win = Director::getInstance()->getWinSize();
    Label* label = Label::createWithSystemFont("GAME OVER", "Arial", 50);
    label->setTextColor(Color4B::RED);
    label->setPosition(win.width / 2, win.height / 2);
    addChild(label, 3);
    // Stops falling and any pending piece; with the listener gone too, the last piece stays where
    // it is, while the Back item remains usable.
    unscheduleAllCallbacks();
    if (keyListener) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(keyListener);
        keyListener = nullptr;
    }
}

void GameScene::onKeyPressed(KeyCode code) {
    if (!currentShape) return;
    switch (code) {
    case KeyCode::KEY_LEFT_ARROW:
        if (checkBorder(2)) currentShape->moveLeft();
        break;
    case KeyCode::KEY_RIGHT_ARROW:
        if (checkBorder(3)) currentShape->moveRight();
        break;
    case KeyCode::KEY_UP_ARROW:
        if (currentShape->canRoate(board)) currentShape->roateShape();
        break;
    case KeyCode::KEY_DOWN_ARROW:
        // The running timer is replaced by one with interval 0, so the piece falls a cell at each
        // scheduler update until it lands.
        unschedule(schedule_selector(GameScene::dropDown));
        schedule(schedule_selector(GameScene::dropDown), 0);
        break;
    default:
        break;
    }
}

// ---- MainMenu ---------------------------------------------------------------

Scene* MainMenu::createScene() {
    Scene* scene = Scene::create();
    if (MainMenu* layer = MainMenu::create()) scene->addChild(layer);
    return scene;
}

MainMenu* MainMenu::create() {
    MainMenu* m = new MainMenu();
    if (m->init()) return static_cast<MainMenu*>(m->autorelease());
    delete m;
    return nullptr;
}

bool MainMenu::init() {
    if (!Layer::init()) return false;
    Size win = Director::getInstance()->getWinSize();
    float w = win.width, h = win.height;
    Label* title = Label::createWithTTF("Brixel", TITLE_FONT, 100);
    title->setPosition(w / 2, 0.6f * h);
    addChild(title);
    Label* credit = Label::createWithTTF("GAME BY NimbleQuill", TITLE_FONT, 100);
    credit->setPosition(w / 2, h / 2);
    credit->setScale(0.2f);
    addChild(credit);
    Label* startText = Label::createWithTTF("Start", TITLE_FONT, 100);
    MenuItemLabel* start = MenuItemLabel::create(startText, [this](Ref* sender) { menuCallBack(sender); });
    start->setPosition(w / 2, 0.3f * h);
    Menu* menu = Menu::create(start);
    menu->setPosition(0, 0);
    addChild(menu);
    return true;
}

void MainMenu::menuCallBack(Ref*) { Director::getInstance()->replaceScene(GameScene::createScene()); }

// ---- Pause ------------------------------------------------------------------

Scene* Pause::createScene() {
    Scene* scene = Scene::create();
    if (Pause* layer = Pause::create()) scene->addChild(layer);
    return scene;
}

Pause* Pause::create() {
    Pause* p = new Pause();
    if (p->init()) return static_cast<Pause*>(p->autorelease());
    delete p;
    return nullptr;
}

bool Pause::init() {
    if (!Layer::init()) return false;
    Size win = Director::getInstance()->getWinSize();
    float w = win.width, h = win.height;
    Label* label = Label::createWithTTF("Pause", "Marker Felt.ttf", 80);
    label->setTextColor(Color4B::BLUE);
    label->setPosition(w / 2, h / 2);
    addChild(label);
    MenuItemLabel* resume = textItem("Continue", [this](Ref* sender) { menuCallBack(sender); });
    resume->setColor(Color3B::BLUE);
    resume->setPosition(w / 2, h / 4);
    Menu* menu = Menu::create(resume);
    menu->setPosition(0, 0);
    addChild(menu);
    return true;
}

void Pause::menuCallBack(Ref*) {
    // The layer may be freed by its removal, so the line after it uses the director and no
    // members.
    removeFromParent();
    Director::getInstance()->resume();
}

}  // namespace blocks
