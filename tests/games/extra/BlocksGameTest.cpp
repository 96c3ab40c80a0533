// The falling-blocks game on the real Director with the generated assets.
#include "ExtraGameHarness.h"

#include <cstdlib>
#include <set>

#include "games/extra/blocks/BlocksGame.h"
#include "input/EventDispatcher.h"
#include "labels/FontRasterizer.h"
#include "labels/Label.h"
#include "labels/sdl/SdlFontRasterizer.h"
#include "support/ScreenShots.h"

using namespace fennel2d;
using blocks::GameScene;
using blocks::Shape;

namespace {

class BlocksGame : public ExtraGameHarness {
protected:
    // The board with its first piece spawned, then that piece swapped for a chosen one that
    // falls only when the test says so.
    GameScene* openBoard() {
        GameScene* board = openFromMenu<GameScene>(BLOCKS);
        if (!board) return nullptr;
        framesUntil([&] { return board->currentShape != nullptr; }, 60);
        return board;
    }

    Shape* place(GameScene* board, int kind, int gridX, int gridY) {
        board->unschedule(schedule_selector(GameScene::dropDown));
        if (board->currentShape) board->currentShape->removeFromParent();
        Shape* piece = Shape::create(kind);
        piece->gridX = gridX;
        piece->gridY = gridY;
        piece->setPosition(16.0f * gridX, 16.0f * gridY);
        board->addChild(piece);
        board->currentShape = piece;
        return piece;
    }

    // Fills rows 0..n-1 except one column, with a picture for every filled cell, as locking would.
    void fillRows(GameScene* board, int n, int openColumn) {
        for (int r = 0; r < n; ++r)
            for (int c = 1; c <= blocks::COLUMNS; ++c) {
                if (c == openColumn) continue;
                board->board[c][r] = 1;
                blocks::Block* b = blocks::Block::create();
                b->setBlockType(3);
                b->gridX = c;
                b->gridY = r;
                b->setPosition(16.0f * c, 16.0f * r);
                board->addChild(b);
                b->retain();
                board->lockedBlocks.push_back(b);
            }
    }

    // Lets the piece fall tick by tick until it locks.
    void dropToLock(GameScene* board) {
        for (int i = 0; i < 40 && board->currentShape; ++i) board->dropDown(0);
    }

    // After Back: the game's start menu, whose Start opens a fresh board (null when either never came).
    GameScene* startAgain() {
        framesUntil([&] { return screen<blocks::MainMenu>() != nullptr; }, 10);
        blocks::MainMenu* start = screen<blocks::MainMenu>();
        if (!start) return nullptr;
        start->menuCallBack(nullptr);
        framesUntil([&] { return screen<GameScene>() != nullptr; }, 10);
        return screen<GameScene>();
    }

    // The menu of the board's Back (tag 1) and Pause (tag 2) items.
    static Menu* boardItems(GameScene* board) {
        Menu* items = nullptr;
        for (Node* child : board->getChildren())
            if (auto* m = dynamic_cast<Menu*>(child)) items = m;
        return items;
    }

    void key(KeyCode code) { Director::getInstance()->getEventDispatcher()->dispatchKey(code, true); }

    std::vector<std::pair<int, int>> cells(const Shape* s) {
        std::vector<std::pair<int, int>> out;
        for (const blocks::Block* b : s->blocks) out.push_back({s->gridX + b->gridX, s->gridY + b->gridY});
        return out;
    }
};

TEST_F(BlocksGame, OpensFromTheMenuAndPlaysToGameOverThenBackAndStart) {
    GameScene* board = openBoard();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->currentShape, nullptr);
    EXPECT_EQ(board->currentShape->gridX, 6);
    EXPECT_EQ(board->currentShape->gridY, 24);
    EXPECT_TRUE(m_log.contains("1.000000"));
    EXPECT_EQ(board->level, 1);
    EXPECT_EQ(board->score, 0);

    // Dropping every piece fast stacks them in the middle until a spawn lands on blocks.
    bool over = false;
    bool pressed = false;
    for (int frame = 0; frame < 3000 && !over; ++frame) {
        // once per piece: a press restarts the fall timer
        if (!board->currentShape) pressed = false;
        if (board->currentShape && !pressed) {
            key(KeyCode::KEY_DOWN_ARROW);
            pressed = true;
        }
        frames(1);
        for (Node* child : board->getChildren())
            if (auto* label = dynamic_cast<Label*>(child)) over = over || label->getString() == "GAME OVER";
    }
    ASSERT_TRUE(over) << board->lockedBlocks.size() << " locked, piece " << board->currentShape << " y " << (board->currentShape ? board->currentShape->gridY : -99) << " frames " << Director::getInstance()->getTotalFrames();
    EXPECT_EQ(board->keyListener, nullptr);
    EXPECT_FALSE(board->lockedBlocks.empty());
    // Timers stopped: nothing moves any more.
    int y = board->currentShape->gridY;
    frames(120);
    EXPECT_EQ(board->currentShape->gridY, y);

    // Back leads to the game's own start menu, whose Start opens a fresh board.
    Menu* items = boardItems(board);
    ASSERT_NE(items, nullptr);
    board->menuCallBack(items->getChildByTag(1));
    GameScene* fresh = startAgain();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->score, 0);
    EXPECT_TRUE(fresh->lockedBlocks.empty());
}

TEST_F(BlocksGame, MasksPlaceFourBlocksAndTheLineTurnsUpright) {
    for (int kind = 0; kind < 7; ++kind)
        for (int rot = 0; rot < 4; ++rot) {
            int bits = 0;
            for (unsigned m = blocks::shapeMask(kind, rot); m; m &= m - 1) ++bits;
            EXPECT_EQ(bits, 4) << "kind " << kind << " rotation " << rot;
        }
    ASSERT_NE(openBoard(), nullptr);
    Shape* line = Shape::create(0);
    ASSERT_EQ(line->blocks.size(), 4u);
    for (const blocks::Block* b : line->blocks) EXPECT_EQ(b->gridY, 2);  // 0x0F00: box row 1
    line->roateShape();
    int y = 0;
    for (const blocks::Block* b : line->blocks) {
        EXPECT_EQ(b->gridX, 2);
        EXPECT_EQ(b->gridY, 3 - y++);  // top first
        EXPECT_EQ(b->getPosition(), Vec2(32, 16.0f * b->gridY));
    }
}

TEST_F(BlocksGame, ArrowsMoveAndTurnWithinTheWallsOnly) {
    GameScene* board = openBoard();
    ASSERT_NE(board, nullptr);
    Shape* square = place(board, 3, 5, 10);  // cells in box columns 0-1
    for (int i = 0; i < 20; ++i) key(KeyCode::KEY_LEFT_ARROW);
    EXPECT_EQ(square->gridX, 1);
    EXPECT_EQ(square->getPosition(), Vec2(16, 160));
    for (int i = 0; i < 20; ++i) key(KeyCode::KEY_RIGHT_ARROW);
    EXPECT_EQ(square->gridX, 12);  // its right column on 13

    // A locked block beside the piece stops it too.
    board->board[11][12] = 1;
    key(KeyCode::KEY_LEFT_ARROW);
    EXPECT_EQ(square->gridX, 12);

    // The upright line in column 13 cannot turn: it would reach column 14.
    Shape* line = place(board, 0, 11, 10);
    line->roateShape();
    ASSERT_EQ(cells(line)[0].first, 13);
    key(KeyCode::KEY_UP_ARROW);
    EXPECT_EQ(line->rotation, 1);
    // A turn into a locked block is refused; with the cell free it goes through.
    Shape* other = place(board, 0, 4, 10);  // flat in row 12; upright it takes column 6, rows 10-13
    board->board[6][13] = 1;
    key(KeyCode::KEY_UP_ARROW);
    EXPECT_EQ(other->rotation, 0);
    for (auto cell : cells(other)) EXPECT_EQ(cell.second, 12);
    board->board[6][13] = 0;
    key(KeyCode::KEY_UP_ARROW);
    EXPECT_EQ(other->rotation, 1);
    // The flat line lying on the floor cannot stand up: its box reaches row -1.
    Shape* low = place(board, 0, 4, -1);
    low->roateShape();
    low->roateShape();
    ASSERT_EQ(cells(low)[0].second, 0);
    key(KeyCode::KEY_UP_ARROW);
    EXPECT_EQ(low->rotation, 2);
}

TEST_F(BlocksGame, PiecesLockOnTheFloorAndOnBlocks) {
    GameScene* board = openBoard();
    ASSERT_NE(board, nullptr);
    place(board, 3, 1, 20);
    dropToLock(board);
    EXPECT_EQ(board->currentShape, nullptr);
    for (auto cell : std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {1, 1}, {2, 1}})
        EXPECT_EQ(board->board[cell.first][cell.second], 1) << cell.first << "," << cell.second;
    ASSERT_EQ(board->lockedBlocks.size(), 4u);
    EXPECT_EQ(board->lockedBlocks[0]->getParent(), board);

    // The next square lands on the first one; the keys do nothing until the next spawn.
    place(board, 3, 2, 20);
    dropToLock(board);
    EXPECT_EQ(board->board[2][2], 1);
    EXPECT_EQ(board->board[3][3], 1);
    EXPECT_EQ(board->board[2][4], 0);
    key(KeyCode::KEY_DOWN_ARROW);
    EXPECT_FALSE(Director::getInstance()->getScheduler()->isScheduled(schedule_selector(GameScene::dropDown), board));
    frames(12);
    EXPECT_NE(board->currentShape, nullptr);
}

struct ClearCase {
    int rows;
    int points;
};

TEST_F(BlocksGame, FullRowsClearScoreAndLetTheRestFall) {
    const ClearCase cases[] = {{1, 80}, {2, 200}, {3, 600}, {4, 2400}};
    GameScene* board = openBoard();
    ASSERT_NE(board, nullptr);
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.rows);
        for (blocks::Block* b : board->lockedBlocks) {
            b->removeFromParent();
            b->release();
        }
        board->lockedBlocks.clear();
        for (auto& column : board->board)
            for (int& cell : column) cell = 0;
        board->score = 0;
        board->lines = 0;
        fillRows(board, c.rows, 7);
        // a loose block over the rows, in another column
        board->board[2][c.rows] = 1;
        blocks::Block* loose = blocks::Block::create();
        loose->gridX = 2;
        loose->gridY = c.rows;
        board->addChild(loose);
        loose->retain();
        board->lockedBlocks.push_back(loose);

        // the upright line into column 7
        Shape* line = place(board, 0, 5, 20);
        line->roateShape();
        dropToLock(board);
        EXPECT_EQ(board->score, c.points);
        EXPECT_EQ(board->lines, c.rows);
        EXPECT_TRUE(board->clearedRows.empty());
        // 4 - rows cells of the line remain, plus the loose block, each at the bottom now.
        EXPECT_EQ(board->board[2][0], 1);
        EXPECT_EQ(loose->gridY, 0);
        EXPECT_EQ(loose->getPosition(), Vec2(32, 0));
        for (int r = 0; r < 4 - c.rows; ++r) EXPECT_EQ(board->board[7][r], 1) << r;
        EXPECT_EQ(board->board[7][4 - c.rows], 0);
        EXPECT_EQ(board->board[1][0], 0);
        EXPECT_EQ(board->lockedBlocks.size(), size_t(1 + 4 - c.rows));
        auto* label = dynamic_cast<Label*>(board->getChildByTag(111));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), std::to_string(c.points));
    }
}

struct LevelCase {
    int level, lines, rows;
    int score, newLevel;
    float interval;
};

TEST_F(BlocksGame, LevelRisesEveryTenLinesAndStopsAtTen) {
    const LevelCase cases[] = {
        {1, 0, 1, 80, 1, 1.0f},        {1, 8, 4, 2400, 2, 0.8f},     {2, 18, 1, 120, 2, 0.8f},
        {2, 19, 1, 120, 3, 0.6f},      {9, 88, 2, 1000, 10, 0.0001f}, {10, 99, 4, 13200, 10, 0.0001f},
        {10, 120, 1, 440, 10, 0.0001f},
    };
    GameScene* board = openBoard();
    ASSERT_NE(board, nullptr);
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.lines);
        board->level = c.level;
        board->lines = c.lines;
        board->score = 0;
        board->addScore(c.rows);
        EXPECT_EQ(board->score, c.score);
        EXPECT_EQ(board->level, c.newLevel);
        EXPECT_FLOAT_EQ(board->dropInterval, c.interval);
        auto* label = dynamic_cast<Label*>(board->getChildByTag(110));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), std::to_string(c.newLevel));
    }
    // The new interval is the one the next piece falls at.
    board->level = 1;
    board->lines = 8;
    board->addScore(4);
    board->pushNextShape(0);
    EXPECT_TRUE(m_log.contains("0.800000"));
}

// Kinds come from the generator seeded at start-up: drawing does not seed it again.
TEST_F(BlocksGame, KindsAreDrawnFromTheRunningGenerator) {
    std::srand(5);
    const int first = std::rand(), second = std::rand();
    std::srand(5);
    EXPECT_EQ(GameScene::drawKind(), first % 7);
    EXPECT_EQ(std::rand(), second);
    // Many pieces drawn within one second are not all of one kind.
    std::set<int> kinds;
    for (int i = 0; i < 50; ++i) kinds.insert(GameScene::drawKind());
    EXPECT_GT(kinds.size(), 1u);
}

TEST_F(BlocksGame, PauseStopsTheFallUntilContinue) {
    GameScene* board = openBoard();
    ASSERT_NE(board, nullptr);
    Menu* items = boardItems(board);
    ASSERT_NE(items, nullptr);
    int y = board->currentShape->gridY;
    board->menuCallBack(items->getChildByTag(2));
    EXPECT_TRUE(Director::getInstance()->isPaused());
    seconds(2.5f);
    EXPECT_EQ(board->currentShape->gridY, y);
    // Keys still move the piece while paused.
    int x = board->currentShape->gridX;
    key(KeyCode::KEY_LEFT_ARROW);
    EXPECT_EQ(board->currentShape->gridX, x - 1);

    blocks::Pause* overlay = nullptr;
    for (Node* child : board->getChildren())
        if (auto* scene = dynamic_cast<Scene*>(child))
            for (Node* c : scene->getChildren())
                if (auto* p = dynamic_cast<blocks::Pause*>(c)) overlay = p;
    ASSERT_NE(overlay, nullptr);
    overlay->menuCallBack(nullptr);
    EXPECT_FALSE(Director::getInstance()->isPaused());
    seconds(2.1f);
    EXPECT_LT(board->currentShape->gridY, y);
}

// Back while paused leaves a running engine: the board opened next gets its pieces.
TEST_F(BlocksGame, BackFromAPausedBoardResumesTheEngine) {
    GameScene* board = openBoard();
    ASSERT_NE(board, nullptr);
    Menu* items = boardItems(board);
    ASSERT_NE(items, nullptr);
    board->menuCallBack(items->getChildByTag(2));
    ASSERT_TRUE(Director::getInstance()->isPaused());
    board->menuCallBack(items->getChildByTag(1));
    EXPECT_FALSE(Director::getInstance()->isPaused());
    GameScene* fresh = startAgain();
    ASSERT_NE(fresh, nullptr);
    framesUntil([&] { return fresh->currentShape != nullptr; }, 60);
    EXPECT_NE(fresh->currentShape, nullptr);
}

// What a player sees: the whole board, the lowest row included, and the
// board's words readable on the ground behind them.
TEST_F(BlocksGame, TheBoardAndItsWordsAreSeenOnScreen) {
    // Words need the host's fonts, which the tests do not keep installed.
    struct Fonts {
        bool had = getFontRasterizer() != nullptr;
        std::string fallback = getDefaultFontFile();
        Fonts() {
            if (!had) installSdlFontRasterizer();
            setDefaultFontFile(VEXO_TTF_FONT);
        }
        ~Fonts() {
            if (!had) setFontRasterizer(nullptr);
            setDefaultFontFile(fallback);
        }
    } fonts;
    GameScene* board = openBoard();
    ASSERT_NE(board, nullptr);
    screen_shots::Shots shots;
    ASSERT_TRUE(shots.ok());
    Director* director = Director::getInstance();
    const Rect visible(director->getVisibleOrigin(), director->getVisibleSize());

    const Vec2 low = board->convertToWorldSpace(Vec2(16, 0));
    const Vec2 high = board->convertToWorldSpace(Vec2(16 + 16 * blocks::COLUMNS, 16 * blocks::ROWS));
    EXPECT_TRUE(visible.containsPoint(low) && visible.containsPoint(high))
        << low.x << "," << low.y << " " << high.x << "," << high.y;

    // A square locked in the corner of the floor shows where its cells are.
    place(board, 3, 1, 0);
    board->currentShape->setVisible(false);
    const screen_shots::Frame empty = shots.draw();
    dropToLock(board);
    ASSERT_EQ(board->lockedBlocks.size(), 4u);
    const screen_shots::Frame landed = shots.draw("blocks_board.png");
    const Rect drawn = screen_shots::Shots::drawnBox(empty, landed);
    EXPECT_NEAR(drawn.getMinX(), 16, 2);
    EXPECT_NEAR(drawn.getMinY(), 0, 2);
    EXPECT_NEAR(drawn.getMaxX(), 48, 2);
    EXPECT_NEAR(drawn.getMaxY(), 32, 2);

    Menu* items = boardItems(board);
    ASSERT_NE(items, nullptr);
    for (int tag : {1, 2}) {
        Node* item = items->getChildByTag(tag);
        ASSERT_NE(item, nullptr);
        const Rect box = screen_shots::onScreen(item);
        EXPECT_TRUE(visible.containsPoint(box.origin) && visible.containsPoint(Vec2(box.getMaxX(), box.getMaxY())));
        EXPECT_GT(screen_shots::Shots::standingOut(landed, box), 0.08) << "item " << tag;
    }
}

}  // namespace
