#pragma once
// The tower tech screen: the slot's stars are a budget to spend on nine
// choices (force, speed and max level of three tower kinds). Up buys the next
// level of the selected choice, reset refunds everything, done stores the
// levels and returns to the map.
#include <string>
#include <vector>

#include "nodes/Scene.h"

namespace fennel2d {
class CachedGroup;
class Label;
class MenuItemImage;
class Sprite;
} // namespace fennel2d

namespace campaign {

class BaseUpIcon;

class UpLayer : public fennel2d::Layer {
public:
    // Nothing selected, a choice 1 to 9, or the "can't afford" notice.
    enum { CHOOSE_NONE = 0, CHOOSE_NOTICE = 10 };
    // techCosts[c][L]: the price of going from level L to L + 1 in choice c + 1.
    static const int techCosts[9][4];

    static fennel2d::Scene* createScene();
    static UpLayer* create();
    bool init() override;
    void update(float dt) override;
    void visit(const fennel2d::DrawContext& parent) override;

    virtual int getStar() const { return star; }
    virtual void setStar(int value) { star = value; }
    virtual int getChoosestate() const { return choosestate; }
    virtual void setChoosestate(int value) { choosestate = value; }

    void showDes(int b);
    void swallow(int a);
    void up();
    void reset();
    void quit();

    int getTotalStars() const { return totalStars; }
    // The level of choice 1 to 9 as the icons hold it now.
    int levelOfChoice(int choice) const;
    BaseUpIcon* iconOfChoice(int choice) const;
    fennel2d::MenuItemImage* choiceButton(int choice) const;
    fennel2d::MenuItemImage* getUpButton() const { return upButton; }
    fennel2d::MenuItemImage* getResetButton() const { return resetButton; }
    fennel2d::MenuItemImage* getDoneButton() const { return doneButton; }
    fennel2d::MenuItemImage* getBackground() const { return background; }
    fennel2d::Label* getDescriptionLabel() const { return desLabel; }
    fennel2d::Label* getStarLabel() const { return starLabel; }
    fennel2d::Label* getCostLabel() const { return costLabel; }
    fennel2d::Label* getNoticeLabel() const { return affordLabel; }
    fennel2d::Label* getIntroLabel() const { return introLabel; }
    fennel2d::Sprite* getMarker() const { return marker; }
    fennel2d::Sprite* getCostStar() const { return costStar; }
    // The parchment panel the description, price and notice belong to, and
    // the header sign under the introduction.
    fennel2d::Sprite* getPanel() const { return panel; }
    fennel2d::Sprite* getHeader() const { return header; }
    // Everything on the screen, drawn through one cached picture.
    fennel2d::CachedGroup* getContent() const { return content; }

private:
    void copyLevels();
    fennel2d::Sprite* addPicture(const char* file, float sx, float sy, float x, float y, int z);

    fennel2d::Size visibleSize;
    int star = 0;
    int choosestate = CHOOSE_NONE;
    int totalStars = 0;
    BaseUpIcon* arrowIcon = nullptr;
    BaseUpIcon* magicIcon = nullptr;
    BaseUpIcon* cannonIcon = nullptr;
    std::vector<fennel2d::MenuItemImage*> choiceButtons;
    int techLevels[9] = {};
    fennel2d::MenuItemImage* upButton = nullptr;
    fennel2d::MenuItemImage* resetButton = nullptr;
    fennel2d::MenuItemImage* doneButton = nullptr;
    fennel2d::MenuItemImage* background = nullptr;
    fennel2d::Label* desLabel = nullptr;
    fennel2d::Label* starLabel = nullptr;
    fennel2d::Label* costLabel = nullptr;
    fennel2d::Label* introLabel = nullptr;
    fennel2d::Label* affordLabel = nullptr;
    fennel2d::Sprite* marker = nullptr;
    fennel2d::Sprite* costStar = nullptr;
    fennel2d::Sprite* panel = nullptr;
    fennel2d::Sprite* header = nullptr;
    fennel2d::CachedGroup* content = nullptr;
    // Every label of the screen, and their words as the cached picture shows them.
    std::vector<fennel2d::Label*> labels;
    std::string drawnLook;
};

} // namespace campaign
