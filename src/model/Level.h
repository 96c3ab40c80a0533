#pragma once
// One level as read from its level file (LevelFactory). Filled once by the
// reader, read-only afterwards.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "model/BubbleTypes.h"
#include "model/RefArray.h"

// A map overlay (tunnel or bridge) that hides part of a track.
class MapNPC : public fennel2d::Ref {
public:
    F2D_CREATE_FUNC(MapNPC)
    virtual bool init() { return true; }
    int getZ() const { return z; }
    int getNpcUp() const { return npcUp; }
    int getNpcDown() const { return npcDown; }
    int getAngle() const { return angle; }
    const std::string& getBeCoveredPathName() const { return beCoveredPathName; }
    const std::string& getName() const { return name; }
    const fennel2d::Vec2& getPosition() const { return position; }
    // Whether track index `index` of `pathName` lies under this overlay.
    bool covers(const std::string& pathName, int index) const {
        return pathName == beCoveredPathName && npcDown <= index && index <= npcUp;
    }

    int z = 0;
    int npcUp = 0;    // last covered track index, inclusive
    int npcDown = 0;  // first covered track index, inclusive
    int angle = 0;
    std::string beCoveredPathName;
    std::string name;
    fennel2d::Vec2 position;  // top-left corner, design units
};

// A decoration sprite of the map.
class MapWidget : public fennel2d::Ref {
public:
    F2D_CREATE_FUNC(MapWidget)
    virtual bool init() { return true; }
    float getAngle() const { return angle; }
    int getFlipX() const { return flipX; }
    const std::string& getName() const { return name; }
    const fennel2d::Vec2& getPosition() const { return position; }

    float angle = 0;
    int flipX = 0;  // 1 = mirrored
    std::string name;
    fennel2d::Vec2 position;  // top-left corner, design units
};

// One row of the colour table: draws start..end (inclusive) give bubbleType.
class BubbleProbability : public fennel2d::Ref {
public:
    static BubbleProbability* make(BubbleTypes type, int start, int end);
    virtual int getStart() const { return start; }
    virtual void setStart(int s) { start = s; }
    virtual int getEnd() const { return end; }
    virtual void setEnd(int e) { end = e; }
    virtual BubbleTypes getBubbleType() const { return bubbleType; }
    virtual void setBubbleType(BubbleTypes t) { bubbleType = t; }
    bool isInRange(int r) const { return start <= r && r <= end; }

protected:
    BubbleProbability() = default;
    int start = 0;
    int end = 0;
    BubbleTypes bubbleType = BUBBLE_A;
};

// One row of the skill table.
class SkillProbability : public fennel2d::Ref {
public:
    static SkillProbability* make(BubbleSkills skill, int start, int end);
    virtual int getStart() const { return start; }
    virtual void setStart(int s) { start = s; }
    virtual int getEnd() const { return end; }
    virtual void setEnd(int e) { end = e; }
    virtual BubbleSkills getSkill() const { return skill; }
    virtual void setSkill(BubbleSkills s) { skill = s; }
    bool isInRange(int r) const { return start <= r && r <= end; }

protected:
    SkillProbability() = default;
    int start = 0;
    int end = 0;
    BubbleSkills skill = SKILL_NONE;
};

class Level : public fennel2d::Ref {
public:
    F2D_CREATE_FUNC(Level)
    Level();
    ~Level() override;

    virtual bool init() { return true; }
    virtual int getId() const { return id; }
    virtual void setId(int v) { id = v; }
    virtual std::string getPathId() const { return pathId; }
    virtual void setPathId(const std::string& v) { pathId = v; }
    virtual int getLevelScore() const { return levelScore; }
    virtual void setLevelScore(int v) { levelScore = v; }
    virtual int getNormalTime() const { return normalTime; }
    virtual void setNormalTime(int v) { normalTime = v; }
    virtual int getMaxTime() const { return maxTime; }
    virtual void setMaxTime(int v) { maxTime = v; }
    virtual int getMaxShoots() const { return maxShoots; }
    virtual void setMaxShoots(int v) { maxShoots = v; }
    virtual int getSpeed() const { return speed; }
    virtual void setSpeed(int v) { speed = v; }
    virtual int getReverse() const { return reverse; }
    virtual void setReverse(int v) { reverse = v; }
    virtual RefArray<MapNPC>* getMapNPC() const { return mapNPC; }
    virtual RefArray<MapWidget>* getMapWidget() const { return mapWidget; }
    virtual RefArray<BubbleProbability>* getBubbleProbability() const { return bubbleProbability; }
    virtual RefArray<SkillProbability>* getSkillProbability() const { return skillProbability; }
    virtual std::vector<fennel2d::Vec2> getShooter() const { return shooter; }
    virtual std::vector<fennel2d::Vec2> getStarsPoint() const { return starsPoint; }

    const std::vector<std::string>& getTextures() const { return textures; }
    const std::vector<std::string>& getShooterTextures() const { return shooterTextures; }

    void addTextures(const std::string& name) { textures.push_back(name); }
    void addShooterTextures(const std::string& name) { shooterTextures.push_back(name); }
    void addMapNPC(MapNPC* npc) { mapNPC->pushBack(npc); }
    void addMapWidget(MapWidget* widget) { mapWidget->pushBack(widget); }
    void addShooter(const fennel2d::Vec2& p) { shooter.push_back(p); }
    void addStarsPoint(const fennel2d::Vec2& p) { starsPoint.push_back(p); }
    void addBubbleProbability(BubbleProbability* p) { bubbleProbability->pushBack(p); }
    void addSkillProbability(SkillProbability* p) { skillProbability->pushBack(p); }

protected:
    std::vector<std::string> textures;
    std::vector<std::string> shooterTextures;
    int id = 0;
    std::string pathId;
    int levelScore = 0;
    int normalTime = 0;
    int maxTime = 0;
    int maxShoots = 0;
    int speed = 0;
    int reverse = 0;
    RefArray<MapNPC>* mapNPC = nullptr;
    RefArray<MapWidget>* mapWidget = nullptr;
    RefArray<BubbleProbability>* bubbleProbability = nullptr;
    RefArray<SkillProbability>* skillProbability = nullptr;
    std::vector<fennel2d::Vec2> shooter;
    std::vector<fennel2d::Vec2> starsPoint;
};

// Number of the map picture, for the track-strip colours: the character at
// position 12 of the picture's name read as a digit; 0 for a non-digit or a
// name too short to have one.
int mapIndexOfTextureName(const std::string& name);
