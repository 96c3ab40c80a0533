#pragma once
// The dialogs of the marble mode scenes, each built once: pause, level
// cleared, level failed and rate-me. What a mode does differently is a small
// record; the scene keeps the layer, the labels it fills later and the actions.
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/Menu.h"

namespace fennel2d {
class Label;
class Layer;
class LayerColor;
class Node;
class MenuItem;
class MenuItemSprite;
class Sprite;
}

namespace SceneDialogs {

// What the dialog buttons do; a scene fills it from its menu callbacks.
struct DialogActions {
    fennel2d::ccMenuCallback replay, home, resume, sound, selectLevel, music, nextLevel, rateMe, noThanks;
};

// The actions of a scene with the level modes' menu callbacks.
template <typename S>
DialogActions dialogActions(S* scene) {
    DialogActions a;
    a.replay = [scene](fennel2d::Ref* s) { scene->menuReplayCallback(s); };
    a.home = [scene](fennel2d::Ref* s) { scene->menuHomeCallback(s); };
    a.resume = [scene](fennel2d::Ref* s) { scene->menuPlayCallback(s); };
    a.sound = [scene](fennel2d::Ref* s) { scene->menuSoundCallback(s); };
    a.selectLevel = [scene](fennel2d::Ref* s) { scene->menuSelectLevelCallback(s); };
    a.music = [scene](fennel2d::Ref* s) { scene->menuMusicCallback(s); };
    a.nextLevel = [scene](fennel2d::Ref* s) { scene->menuNextLevelCallback(s); };
    a.rateMe = [scene](fennel2d::Ref* s) { scene->menuRatemeCallback(s); };
    a.noThanks = [scene](fennel2d::Ref* s) { scene->menuNothanksCallback(s); };
    return a;
}

// A dimming mask over the play (z 11), hidden until a dialog shows.
fennel2d::LayerColor* addMask(fennel2d::Node* scene, uint8_t opacity);

// An empty dialog layer (z 12), hidden: the pause dialog waits half a screen
// below and slides up, a result dialog pops in from a fifth of its size.
enum class DialogEntry { Slides, Pops, Appears };
fennel2d::Layer* addDialogLayer(fennel2d::Node* scene, DialogEntry entry);

// The pause button at the top right, `inset` from the edge; null without its pictures.
fennel2d::MenuItemSprite* pauseButton(const fennel2d::ccMenuCallback& action, float inset);
// The menu of the buttons over the play (z 8).
void addPauseMenu(fennel2d::Node* scene, const std::vector<fennel2d::MenuItem*>& items);

// The result dialogs' background at the dialog place, not yet added.
fennel2d::Sprite* dialogBackground();

// --- pause ---------------------------------------------------------------------

struct PauseRecord {
    const char* logName;                           // "[AdventureScene]"
    std::function<fennel2d::Label*()> levelLabel;  // named, at the scale it is placed in
    unsigned int best;                             // the level's best score, 0 for none
    bool lowerLoneLabel;                           // without a best the label sits a little lower
    bool backgroundLast;                           // the background is added after the menu
};
// Background, level label, the best score (hidden while there is none) and
// a menu of the placed `items`.
void buildPauseLayer(fennel2d::Layer* layer, const PauseRecord& record, const std::vector<fennel2d::MenuItem*>& items);

// The six buttons of a level mode's pause dialog, placed.
struct LevelPauseButtons {
    fennel2d::MenuItemSprite *replay, *home, *resume, *sound, *selectLevel, *music;
};
LevelPauseButtons levelPauseButtons(const DialogActions& actions);

// --- level cleared ---------------------------------------------------------------

struct ClearedRecord {
    int levelId;
    int newHighScoreTag;
    std::function<fennel2d::Label*()> levelLabel;
    std::function<fennel2d::Label*(const char* key)> wordLabel;  // a caption by its text key
    const char* thirdCaption;  // text key of the row under the total
    int sideButtonInset;       // the side buttons sit this much nearer the edges
};
// The labels the scene fills when the results come in.
struct ClearedLabels {
    fennel2d::Label *historyCaption, *historyScore, *totalScore, *thirdValue;
};
ClearedLabels buildClearedLayer(fennel2d::Layer* layer, const ClearedRecord& record, const DialogActions& actions);

// --- level failed ----------------------------------------------------------------

struct FailedRecord {
    std::function<fennel2d::Label*()> levelLabel;
    std::function<fennel2d::Label*(const char* key)> wordLabel;
    bool captionBeforeLevelLabel;  // the order the two are added in
    bool hasNext;                  // the mode's rule for the next-level button
};
// Returns the score label the scene counts up.
fennel2d::Label* buildFailedLayer(fennel2d::Layer* layer, const FailedRecord& record, const DialogActions& actions);

// --- rate me ---------------------------------------------------------------------

void buildRateMeLayer(fennel2d::Layer* layer, const DialogActions& actions);

} // namespace SceneDialogs
