#pragma once
// The flow every marble mode scene shares, from creation to the end of its
// one level: the play layer with the pause menu over it, the dimming mask and
// the dialog layers, the 0.2 s poll of the play layer, pause and resume, the
// sound and music switches, the way home, and the key and touch listeners.
// A mode adds its level source, its dialogs and its rules through the record
// it is made with and the hooks below; a scene lives for one level only.
#include <functional>
#include <memory>
#include <vector>

#include "modes/ModePlay.h"
#include "nodes/Scene.h"
#include "services/GameModes.h"

namespace fennel2d {
class LayerColor;
class MenuItem;
class MenuItemSprite;
class Ref;
class Touch;
class Event;
}
class Level;

class ModeScene : public fennel2d::Layer {
public:
    enum SceneState {
        STATE_PLAYING = 0,
        STATE_PAUSED = 1,
        STATE_CLEARED = 2,
        STATE_FAILED = 3,
    };

    ~ModeScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The 0.2 s poll.
    void step(float dt);

    void menuPauseCallback(fennel2d::Ref* sender);
    void menuPlayCallback(fennel2d::Ref* sender);
    void menuHomeCallback(fennel2d::Ref* sender);
    void menuSoundCallback(fennel2d::Ref* sender);
    void menuMusicCallback(fennel2d::Ref* sender);

    // The play layer's level-end bonus is over: the result comes, once.
    void levelCleared();
    void levelFailedCallback(fennel2d::Node* node);
    virtual void levelFailedFinalCallback(fennel2d::Node* node) = 0;

    bool onTouchBegan(fennel2d::Touch* touch, fennel2d::Event* event);
    void onTouchMoved(fennel2d::Touch* touch, fennel2d::Event* event);
    virtual void onTouchEnded(fennel2d::Touch* touch, fennel2d::Event* event) = 0;
    void onKeyReleased(int keyCode);

    int getSceneState() const { return m_sceneState; }
    int getPlaySeconds() const { return playSeconds; }
    Level* getLevel() const { return level; }
    fennel2d::Layer* getPauseLayer() const { return pauseLayer; }
    fennel2d::Layer* getFailedLayer() const { return failedLayer; }

    // What tells the modes apart where the flow itself is the same.
    struct ModeRecord {
        const char* name;      // the class name the log lines begin with
        const char* logName;   // "[AdventureScene]"
        GameModes mode;
        bool adAtEveryStart;   // every level, restart and resume gives the ads their chance
        bool restartsMusic;    // the game track starts from its beginning with every scene
        float pauseInset;      // the pause button's distance from the right edge
        bool pauseSoundsTwice; // an accepted pause clicks a second time
        bool resumeRestartsClock;  // else the paused seconds count as played
        bool logsAroundHooks;  // the entry hooks log before and after the engine's handling
    };

protected:
    explicit ModeScene(const ModeRecord& record) : m_record(record) {}

    // --- what each mode fills in -----------------------------------------
    // The level this scene plays, from the mode's settings.
    virtual int levelToPlay() const = 0;
    // The mode's result flags back at their start.
    virtual void resetResults() = 0;
    // The mode's play layer (or a stand-in) for the level.
    virtual std::unique_ptr<ModePlay> makePlay(Level* level) = 0;
    // Seconds of this level played before it was left and resumed.
    virtual int resumedSeconds() const { return 0; }
    // The mask(s) and dialog layers, built.
    virtual void addDialogs() = 0;
    // The buttons over the play, the pause button first.
    virtual std::vector<fennel2d::MenuItem*> overPlayButtons(fennel2d::MenuItemSprite* pauseItem);
    // The scene and its layer handed to the mode's bridge, the level named.
    virtual void attachToBridge(int levelNumber) = 0;
    // A further refusal of the pause.
    virtual bool isPauseRefused() const { return false; }
    // The masks hidden by the resume.
    virtual void hideMasks();
    // What the poll does beyond its common steps: when it sees the level
    // cleared, when it sees the game lost, and when it sees neither.
    virtual void clearSeen() {}
    virtual void lossSeen() {}
    virtual void pollPlay() {}
    // The result dialog of a cleared level, shown.
    virtual void showClearedResult() = 0;
    // What the way home keeps before the scene is left.
    virtual void beforeLeaving() {}

    const ModeRecord& m_record;
    int playSeconds = 0;
    long long playStartTime = 0;
    fennel2d::LayerColor* maskLayer = nullptr;
    fennel2d::Layer* pauseLayer = nullptr;
    fennel2d::Layer* failedLayer = nullptr;
    fennel2d::Node* gameLayer = nullptr;
    int m_sceneState = STATE_PLAYING;
    Level* level = nullptr;

    std::unique_ptr<ModePlay> m_play;
    // levelCleared comes once per level; a second report changes nothing.
    bool m_isClearedShown = false;
};

// The play layer maker of one mode; a test puts a stand-in in its place.
template <class Play>
class PlayMaker {
public:
    using Factory = std::function<std::unique_ptr<Play>(Level*)>;
    // An empty factory restores the mode's own.
    static void set(Factory factory) { replaced() = std::move(factory); }
    static std::unique_ptr<Play> make(Level* level, const Factory& standard) {
        return replaced() ? replaced()(level) : standard(level);
    }

private:
    static Factory& replaced() {
        static Factory factory;
        return factory;
    }
};
