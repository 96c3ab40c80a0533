#pragma once
// The side-scrolling runner: a hero at a fixed point over two ground
// segments that scroll from right to left, with gaps that hurt and stars
// worth points; its menu and about screens.
#include <vector>

#include "nodes/Scene.h"
#include "render/Texture2D.h"
#include "sprites/Sprite.h"
#include "ui/MenuItemSprite.h"

namespace runner {

constexpr float HERO_X = 100;
constexpr float SEGMENT_WIDTH = 480;  // on screen
// The map's height; anchored at its top-left corner to the window's, its top edge is the window's.
constexpr float MAP_HEIGHT = 320;
constexpr int BACK_MENU_TAG = 25;

class GameObjHero : public fennel2d::Node {
public:
    static GameObjHero* create();
    ~GameObjHero() override;
    void onEnter() override;
    void setState(short state);
    void hurtend();
    void jumpend();

    fennel2d::Sprite* bodySprite = nullptr;
    fennel2d::Texture2D* hurtTexture = nullptr;  // retained
    fennel2d::Texture2D* jumpTexture = nullptr;  // retained
    short state = 0;

private:
    void run();
    fennel2d::Texture2D* runTexture = nullptr;  // retained
};

class GameObjStar : public fennel2d::Node {
public:
    static GameObjStar* create();
    void onEnter() override;
    void set_visable(bool flag);
    bool get_visable() const { return visible; }

    bool visible = true;
};

class GameObjMap : public fennel2d::Node {
public:
    static GameObjMap* create();
    ~GameObjMap() override;
    void onEnter() override;
    void bg1change();
    void bg2change();

    fennel2d::Sprite* segment(int tag) const;
    std::vector<GameObjStar*> starsA;  // retained
    std::vector<GameObjStar*> starsB;  // retained

private:
    void startPass(int tag);
    void buildSegment(fennel2d::Sprite* segment, const int tiles[7], std::vector<GameObjStar*>& stars);
};

class GameMark : public fennel2d::Node {
public:
    static GameMark* create();
    ~GameMark() override;
    void onEnter() override;
    void addnumber(int points);
    // The glyph rectangle of a digit in the strip.
    static fennel2d::Rect digitRect(int digit);

    std::vector<fennel2d::Sprite*> digits;  // retained, units first
    int score = 0;
};

class GameMain : public fennel2d::Layer {
public:
    static fennel2d::Scene* scene();
    static GameMain* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    void isherodrop();
    void setover();
    void menuBackCallback(fennel2d::Ref* sender);
    // Segment A (tag 0) when it lies under the hero, else segment B.
    bool segmentAUnderHero() const;

    GameObjHero* hero = nullptr;
    GameObjMap* map = nullptr;
    GameMark* mark = nullptr;
    fennel2d::Sprite* gameOverPicture = nullptr;
};

class GameMenu : public fennel2d::Layer {
public:
    static fennel2d::Scene* scene();
    static GameMenu* create();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void menuNewGameCallback(fennel2d::Ref* sender);
    void menuContinueCallback(fennel2d::Ref* sender);
    void menuAboutCallback(fennel2d::Ref* sender);
    void menuSoundCallback(fennel2d::Ref* sender);
    void menuEnter();

    fennel2d::MenuItemImage* soundItem = nullptr;
    bool soundOn = true;
};

class GameAbout : public fennel2d::Layer {
public:
    static fennel2d::Scene* scene();
    static GameAbout* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void menuBackCallback(fennel2d::Ref* sender);
};

}  // namespace runner
