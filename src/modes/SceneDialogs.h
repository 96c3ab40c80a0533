#pragma once
// Pieces the marble mode scenes share: dialog building helpers, the touch
// routing onto the play layer and the star reveal of the cleared dialog.
#include <functional>
#include <map>
#include <string>

#include "base/Types.h"
#include "services/GameModes.h"
#include "ui/Menu.h"

namespace fennel2d {
class FiniteTimeAction;
class Label;
class Layer;
class MenuItemSprite;
class Node;
class Sprite;
}
class MarblePlay;

namespace SceneDialogs {

// A sprite of a sheet frame; an empty sprite when the frame is missing.
fennel2d::Sprite* frameSprite(const std::string& name);
// A bitmap-font label; an empty label when the font is missing.
fennel2d::Label* fontLabel(const std::string& font, const std::string& text);
// A figure placed beside its caption while it is empty or "0" keeps the
// left edge it has there and grows to the right when its number is set.
void growRight(fennel2d::Label* label);
// An image button named for lookups.
fennel2d::MenuItemSprite* button(const char* name, const char* normal, const char* selected,
                                 const fennel2d::ccMenuCallback& action);
// The pop of the result dialogs: 0.2 -> 1.2 -> 1.0 in 0.5 s.
fennel2d::FiniteTimeAction* popIn();
// "<level_label> s-n" of a global level number.
std::string levelLabelText(int id);
// "Level n", the number inside the season.
std::string levelNameText(int id);

// The pause dialogs' switches. Sound: the click sounds only while sound was on.
void toggleSound(fennel2d::MenuItemSprite* item);
void toggleMusic(fennel2d::MenuItemSprite* item);
// The star-burst particles at `position`, gone when they have finished.
void starBurst(fennel2d::Node* parent, const fennel2d::Vec2& position, int z);
// The map pictures of a finished level are not needed by the next one.
void dropLevelPictures(GameModes mode, int id);

// A tap on the play field: the base swaps, another shooter place moves the
// shooter, anything else shoots. `playing` is asked again after each step.
void routeTouchEnd(MarblePlay* play, const std::function<bool()>& playing, const fennel2d::Vec2& at);

// The cleared dialog's stars flying onto their slots (tags 100 + star), one
// after the other, each but a lone last one bursting when the next follows.
class StarReveal {
public:
    static const int TAG_STAR_SLOT = 100;

    // `layer` outlives the reveal (both belong to the scene).
    StarReveal(fennel2d::Layer* layer, std::function<void()> onFinish);

    // Starts with the lowest collected star; finishes at once without one.
    void start(const std::map<int, bool>& collected);
    // A burst of the star effect on the layer.
    void burst(const fennel2d::Vec2& position);
    bool isRevealed(int star) const;

    void showStar(int star);
    void landed(int star, fennel2d::Node* node);

private:
    void finish();

    fennel2d::Layer* m_layer;
    std::function<void()> m_onFinish;
    std::map<int, bool> m_collected;
};

} // namespace SceneDialogs
