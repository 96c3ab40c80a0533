#pragma once
// Pieces the marble mode scenes build alike: sprites and labels that never
// come back null, named image buttons, the pop of the result dialogs, the
// sound and music switches of the pause dialogs, the star burst and the
// dropping of a finished level's map pictures.
#include <string>

#include "base/Types.h"
#include "services/GameModes.h"
#include "ui/Menu.h"

namespace fennel2d {
class FiniteTimeAction;
class Label;
class MenuItemSprite;
class Node;
class Sprite;
}

namespace ModeSceneParts {

// A sprite of the frame, or an empty one when the frame is missing.
fennel2d::Sprite* frameSprite(const std::string& name);
// A bitmap-font label, or an empty one when the font is missing.
fennel2d::Label* fontLabel(const std::string& font, const std::string& text);
fennel2d::MenuItemSprite* button(const char* name, const char* normal, const char* selected,
                                 const fennel2d::ccMenuCallback& action);
// 0.2 -> 1.2 in 0.3 s -> 1.0 in 0.2 s.
fennel2d::FiniteTimeAction* popIn();
// The pause dialogs' switches. Sound: the click sounds only while sound was on.
void toggleSound(fennel2d::MenuItemSprite* item);
void toggleMusic(fennel2d::MenuItemSprite* item);
// The star-burst particles at `position`, gone when they have finished.
void showStarBurst(fennel2d::Node* parent, const fennel2d::Vec2& position, int z);
// The map pictures of a finished level are not needed by the next one.
void dropLevelPictures(GameModes mode, int id);

} // namespace ModeSceneParts
