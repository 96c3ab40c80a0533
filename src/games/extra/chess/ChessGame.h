/*
 * Declares the stones, the undo record and the two layers of a Chinese-chess game. SceneGame holds
 * the position: the stones by id, the side to move and the list of Steps, while its move rules
 * read squares and colours from each Stone. A Step keeps the square a stone left, so undo can put
 * it back.
 */
#pragma once
// A Chinese-chess board: an opening screen and the board with 32 stones, a
// selection marker, an undo list and the move rules of the seven piece types.
#include <vector>

#include "nodes/Scene.h"
#include "sprites/Sprite.h"

namespace chess {

// getX and getY give the board square, x 0 to 8 and y 0 to 9, which is separate from the sprite's
// position in layer units.
class Stone : public fennel2d::Sprite {
public:
    // The values index the picture tables, so a new order would change which picture a stone
    // loads.
    enum TYPE { JIANG = 0, SHI, XIANG, CHE, MA, PAO, BING };
    struct InitPos {
        int x, y;
        TYPE type;
    };
    // One side's opening. The index is a red stone's id, or a black stone's id less 16.
    static const InitPos _initPos[16];

    static Stone* create(int id, bool flag);
    using fennel2d::Sprite::init;
    bool init(int id, bool flag);
    void reset(bool flag);

    TYPE getType() const { return _type; }
    void setType(TYPE t) { _type = t; }
    int getX() const { return _x; }
    void setX(int x) { _x = x; }
    int getY() const { return _y; }
    void setY(int y) { _y = y; }
    int getID() const { return _id; }
    void setID(int id) { _id = id; }
    bool getDead() const { return _dead; }
    void setDead(bool d) { _dead = d; }
    bool getRed() const { return _red; }
    void setRed(bool r) { _red = r; }

private:
    TYPE _type = JIANG;
    int _x = 0;
    int _y = 0;
    int _id = 0;
    bool _dead = false;
    bool _red = true;
};

class Step : public fennel2d::Ref {
public:
    static Step* create(int moveId, int killId, int xFrom, int yFrom, int xTo, int yTo);
    int moveId = 0;
    // -1 when the move took nothing.
    int killId = -1;
    int xFrom = 0, yFrom = 0, xTo = 0, yTo = 0;
};

class SceneStart : public fennel2d::Layer {
public:
    static fennel2d::Scene* scene();
    static SceneStart* create();
    bool init() override;
};

class SceneGame : public fennel2d::Layer {
public:
    static fennel2d::Scene* scene(bool flag);
    static SceneGame* create(bool flag);
    ~SceneGame() override;
    using fennel2d::Layer::init;
    bool init(bool flag);

    // Buttons.
    void Start(fennel2d::Ref* sender);
    void New(fennel2d::Ref* sender);
    void Back(fennel2d::Ref* sender);
    void Pause(fennel2d::Ref* sender);
    void Difficulty(fennel2d::Ref* sender);
    void Voice(fennel2d::Ref* sender);

    bool getClickPos(const fennel2d::Vec2& point, int& x, int& y) const;
    int getStone(int x, int y) const;
    void setSelectId(int id);
    void moveStone(int moveId, int killId, int x, int y);
    bool canMove(int moveId, int killId, int x, int y) const;
    void moveComplete(fennel2d::Node* node, int killId);
    int getStoneCount(int x1, int y1, int x2, int y2) const;

    // Centre of a square on the layer.
    fennel2d::Vec2 squareCentre(int x, int y) const;
    // The background-music switch of the Voice button, shared by every board.
    static int voiceCounter();

    fennel2d::Vec2 boardCorner{20, 10};
    // Centre of square (0, 0). It has to match the drawn board, which is placed separately by
    // boardCorner.
    fennel2d::Vec2 origin{60, 33};
    float squareSize = 46;
    bool redToMove = true;
    bool redAtBottom = true;
    fennel2d::Sprite* selectedMarker = nullptr;
    int selectedId = -1;
    std::vector<Step*> steps;  // retained, oldest first
    // Indexed by stone id; no reference is taken for these pointers.
    Stone* stones[32] = {};
    fennel2d::Sprite* winPicture = nullptr;

private:
    // True for the side whose home rows are 0 to 4. With redAtBottom false a black stone compares
    // false with false, so black is the bottom side.
    bool homeBottom(const Stone* s) const { return s->getRed() == redAtBottom; }
    void scatter();
    void undo();
    bool canMoveJiang(int moveId, int killId, int x, int y) const;
    bool canMoveShi(int moveId, int x, int y) const;
    bool canMoveXiang(int moveId, int x, int y) const;
    bool canMoveChe(int moveId, int x, int y) const;
    bool canMoveMa(int moveId, int x, int y) const;
    bool canMovePao(int moveId, int killId, int x, int y) const;
    bool canMoveBing(int moveId, int x, int y) const;
};

}  // namespace chess
