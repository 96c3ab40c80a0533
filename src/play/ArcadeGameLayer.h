#pragma once
// The marble play layer of Arcade mode: one level of a run. It plays the
// shared field with the arcade numbers, keeps a run score beside the level
// score, costs a life at the exit instead of ending the game, lets the laser
// ball fly through the chains, and can rebuild the level of a saved run.
#include <map>
#include <string>

#include "play/MarblePlayCore.h"

class ArcadeFrameLayer;

class ArcadeGameLayer : public MarblePlayCore {
public:
    // Null when the engine layer cannot be initialised; the level is not
    // owned (the scene keeps it for the layer's life).
    static ArcadeGameLayer* create(Level* level);
    ~ArcadeGameLayer() override;

    void initFrameLayer() override;

    // Hands the level in progress (chains, shooter balls, both scores) to the
    // saved run and the settings store.
    void save();
    unsigned int getAllScore() const { return allScore; }
    // The flying laser ball struck the chain ball of `point`.
    void laserSkill(PathFlagPoint* point, Ball* ball);
    // Chain index of `ball` on pathName, -1 when it is not there.
    int getPositionByObject(const std::string& pathName, Ball* ball) const;
    void checkNPC(float dt);
    void shootCallback();
    ArcadeFrameLayer* getFrameLayer() const;

    void shoot(float x, float y) override;
    void shootBall(float dt) override;
    void exitFinished(fennel2d::Node* node) override;

    // ===== state of its own =====
    unsigned int allScore = 0;
    bool m_isLifeLost = false;
    bool m_isRestoring = false;
    // The saved run's chains, head first; the arrays are the saved-run
    // manager's, which keeps them.
    std::map<std::string, BallArray*> savedChainByPath;
    BallArray* savedPathOne = nullptr;
    bool m_isLaserFlying = false;
    PathFlagPoint* laserHitRecord = nullptr;
    int laserHits = 0;
    fennel2d::Vec2 laserHitPoint;

protected:
    ArcadeGameLayer();
    // Reads the run's scores and the saved run, then sets the level up.
    void initArcade(Level* level);

    void scheduleTicks() override;
    Ball* entryBall(const std::string& pathName, int chainCount) override;
    Ball* shooterBall(bool next, float x, float y) override;
    void rollInVisit(const std::string& pathName) override;
    void rollInEnded() override;
    bool comboSurvivesMiss() const override { return m_isShotClearing || m_isLaserFlying; }

    void award(int points, const fennel2d::Vec2& position) override;
    fennel2d::Vec2 hudScoreTarget() const override;
    void hudLevelCleared() override;
    int jumpScore(int n) const override;
    int linkScore(int k) const override;
    int combScore(int c) const override;
    std::string combLabel(int combo, int points) const override;

private:
    Ball* copyBall(Ball* kind, float x, float y) const;
    // The laser ball left the screen: its word, and the gap it left closes.
    void laserLeft();
    Ball* m_firedBall = nullptr;  // the ball of the last shot, until shootCallback
};
