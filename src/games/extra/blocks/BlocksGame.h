#pragma once
// The falling-blocks game: a 13 x 28 board, seven kinds of four-block pieces,
// its own start menu and pause overlay. It keeps nothing between runs.
#include <vector>

#include "input/EventDispatcher.h"
#include "nodes/Scene.h"
#include "sprites/Sprite.h"

namespace blocks {

constexpr int COLUMNS = 13;
constexpr int ROWS = 28;
constexpr int CELL = 16;

// Board cells by column 1..13 (column 0 is never used) and row 0..27: 0 empty, 1 occupied.
using Board = int[COLUMNS + 1][ROWS];

// The 16-bit masks of a kind's four rotations; bit 0x8000 is the top-left cell of the 4 x 4 box.
unsigned short shapeMask(int kind, int rotation);

class Block : public fennel2d::Sprite {
public:
    static Block* create();
    bool init() override;
    void setBlockType(int type);

    int gridX = 0;
    int gridY = 0;
    int blockType = 0;
};

class Shape : public fennel2d::Node {
public:
    static Shape* create(int kind);
    ~Shape() override;
    bool initWithKind(int kind);
    void setBlocks();
    void dropDown();
    void moveLeft();
    void moveRight();
    // Whether the next rotation stays within the walls and off occupied cells.
    bool canRoate(const Board& board) const;
    void roateShape();

    int gridX = 0;
    int gridY = 0;
    int kind = 0;
    int rotation = 0;
    std::vector<Block*> blocks;  // retained

private:
    void placeBlocks();
};

class GameScene : public fennel2d::Layer {
public:
    static fennel2d::Scene* createScene();
    static GameScene* create();
    ~GameScene() override;
    bool init() override;

    void menuCallBack(fennel2d::Ref* sender);
    void pushNextShape(float dt);
    void dropDown(float dt);
    bool checkBorder(int direction) const;
    void setMap();
    int calClearNum();
    void blockClear();
    void addScore(int rows);
    bool isGameOver() const;
    void gameOver();
    void onKeyPressed(fennel2d::KeyCode code);
    // Kind of the next piece, from the generator seeded once at start-up.
    static int drawKind();

    int score = 0;
    int level = 1;
    int lines = 0;
    float dropInterval = 1.0f;
    Shape* nextShape = nullptr;
    Shape* currentShape = nullptr;
    std::vector<int> clearedRows;
    Board board = {};
    std::vector<Block*> lockedBlocks;   // retained
    fennel2d::EventListenerKeyboard* keyListener = nullptr;
};

class MainMenu : public fennel2d::Layer {
public:
    static fennel2d::Scene* createScene();
    static MainMenu* create();
    bool init() override;
    void menuCallBack(fennel2d::Ref* sender);
};

class Pause : public fennel2d::Layer {
public:
    static fennel2d::Scene* createScene();
    static Pause* create();
    bool init() override;
    void menuCallBack(fennel2d::Ref* sender);
};

}  // namespace blocks
