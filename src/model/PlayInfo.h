/*
 * Pairs a type with a count and keeps such pairs in two lists, beside plain integers for the rest
 * of the play. One init() call fills both lists in type order with zero counts, so type n sits at
 * index n - 1.
 */
#pragma once
// Counters of the level being played: the limits are checked against them.
#include "base/Ref.h"
#include "model/RefArray.h"

class TypeNums : public fennel2d::Ref {
public:
    static TypeNums* make(int type, int nums);
    virtual int getType() const { return type; }
    virtual void setType(int t) { type = t; }
    virtual int getNums() const { return nums; }
    virtual void setNums(int n) { nums = n; }

protected:
    TypeNums() = default;
    int type = 0;
    int nums = 0;
};

class PlayInfo : public fennel2d::Ref {
public:
    F2D_CREATE_FUNC(PlayInfo)
    PlayInfo();
    ~PlayInfo() override;

    // Fills the per-colour counters (colours 1-7) and chain counters (1-4).
    virtual bool init();
    virtual int getPlayTime() const { return playTime; }
    virtual void setPlayTime(int t) { playTime = t; }
    virtual int getPlayShoots() const { return playShoots; }
    virtual void setPlayShoots(int s) { playShoots = s; }
    virtual int getPlayComb() const { return playComb; }
    virtual void setPlayComb(int c) { playComb = c; }
    virtual RefArray<TypeNums>* getPlayChains() const { return playChains; }
    // Hands out the list itself without an extra reference; whoever keeps it beyond this object
    // must retain it.
    virtual RefArray<TypeNums>* getPlayBubbles() const { return playBubbles; }

    // A null record is ignored, but a repeated type is not: it is appended as a second record.
    void addPlayChains(TypeNums* t) { playChains->pushBack(t); }
    void addPlayBubbles(TypeNums* t) { playBubbles->pushBack(t); }

protected:
    int playTime = 0;
    int playShoots = 0;
    int playComb = 0;
    RefArray<TypeNums>* playChains = nullptr;
    RefArray<TypeNums>* playBubbles = nullptr;
};
