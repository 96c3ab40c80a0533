// The chess board: its opening screen from the menu, the set-up, the move
// rules, turn order, undo and the music switch.
#include "ExtraGameHarness.h"

#include "games/extra/chess/ChessGame.h"
#include "input/EventDispatcher.h"

using namespace fennel2d;
using chess::SceneGame;
using chess::Stone;

namespace {

// Tests run on a board opened for them. They either play the regular set-up or empty it with
// clear() and put back a few stones with place(). A stone's id is also its index in the stones
// array.
class ChessGame : public ExtraGameHarness {
protected:
    // Returns null when the menu cannot be reached. The wait of up to 10 frames asks for a layer
    // other than the previous one, because on a second call the old board would satisfy a plain
    // null check at once.
    SceneGame* openBoard(bool flag) {
        // the application is launched once; later boards replace the running one
        if (!m_app && !toMenu()) return nullptr;
        SceneGame* before = screen<SceneGame>();
        Director::getInstance()->replaceScene(SceneGame::scene(flag));
        framesUntil([&] { return screen<SceneGame>() != nullptr && screen<SceneGame>() != before; }, 10);
        return screen<SceneGame>();
    }

    // Takes every stone off the board; place() puts chosen ones back.
    static void clear(SceneGame* g) {
        // Dead stones stay in the array with their old squares, so ids keep indexing it and
        // place() has to set both coordinates anew.
        for (Stone* s : g->stones) s->setDead(true);
    }
    static void place(SceneGame* g, int id, int x, int y) {
        g->stones[id]->setDead(false);
        g->stones[id]->setX(x);
        g->stones[id]->setY(y);
    }
};

// Neither a full touch on the right-hand picture nor five seconds of waiting may lead away from
// this screen. Scene and layer are compared separately, so a swap of either one would show.
TEST_F(ChessGame, OpeningScreenFromTheMenuIgnoresTouchesAndStays) {
    auto* start = openFromMenu<chess::SceneStart>(CHESS);
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(start->getChildren().size(), 2u);
    Vec2 left = start->getChildren()[0]->getPosition(), right = start->getChildren()[1]->getPosition();
    EXPECT_EQ(left, Vec2(220, 568));
    EXPECT_EQ(right, Vec2(420, 568));
    Scene* scene = running();
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    events->dispatchTouchBegan(0, right);
    events->dispatchTouchEnded(0, right);
    seconds(5);
    EXPECT_EQ(running(), scene);
    EXPECT_EQ(screen<chess::SceneStart>(), start);
    EXPECT_EQ(start->getChildren().size(), 2u);
}

// The flag decides which end red sits at: true puts the red general on row 0 and the black one on
// row 9, false the reverse. Ids go with the colour, not the end, so 4 is the red general and 20
// the black one in both cases.
TEST_F(ChessGame, SetUpFollowsTheFlagAndStartLaysTheStonesOut) {
    struct Case {
        bool flag;
        int redGeneralY, blackGeneralY, redChariotY;
    };
    for (const Case& c : {Case{true, 0, 9, 0}, Case{false, 9, 0, 9}}) {
        SCOPED_TRACE(c.flag);
        SceneGame* g = openBoard(c.flag);
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->redToMove);
        EXPECT_EQ(g->selectedId, -1);
        EXPECT_EQ(g->getStone(4, c.redGeneralY), 4);
        EXPECT_EQ(g->getStone(4, c.blackGeneralY), 20);
        EXPECT_EQ(g->stones[4]->getType(), Stone::JIANG);
        EXPECT_EQ(g->stones[0]->getY(), c.redChariotY);
        // black's row 0 chariot mirrors across the board
        EXPECT_EQ(g->stones[16]->getX(), c.flag ? 8 : 0);
        // The stones already have their squares here but stay hidden until Start.
        for (Stone* s : g->stones) EXPECT_FALSE(s->isVisible());

        g->Start(nullptr);
        seconds(1.1f);
        for (Stone* s : g->stones) {
            EXPECT_TRUE(s->isVisible());
            EXPECT_EQ(s->getPosition(), g->squareCentre(s->getX(), s->getY())) << s->getID();
        }
        // Squares are 46 units apart, counted from (60, 33): column 8 adds 8 * 46 = 368 and row 9
        // adds 9 * 46 = 414.
        EXPECT_EQ(g->squareCentre(8, 9), Vec2(60 + 368, 33 + 414));
    }
}

// The first click lies 10 units off the centre of square (3, 7) on each axis, well inside half a
// square, which is 23. The corner is 23 off on both axes, about 32.5 in a straight line, and
// belongs to no square.
TEST_F(ChessGame, ClicksFindTheNearestSquareWithinHalfASquare) {
    SceneGame* g = openBoard(true);
    ASSERT_NE(g, nullptr);
    // Starting from -1 shows that the 3 and the 7 were written by the call.
    int x = -1, y = -1;
    EXPECT_TRUE(g->getClickPos(Vec2(60 + 46 * 3 + 10, 33 + 46 * 7 - 10), x, y));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 7);
    EXPECT_FALSE(g->getClickPos(Vec2(60 + 23, 33 + 23), x, y));  // a square's corner
    EXPECT_FALSE(g->getClickPos(Vec2(500, 900), x, y));
}

// One position and one question about it: the listed stones are the only living ones, and moveId
// is asked to go to column x, row y.
struct RuleCase {
    const char* what;
    std::vector<std::array<int, 3>> stones;  // id, x, y
    int moveId, x, y;
    bool allowed;
};

// Red sits at row 0 here, so its palace is columns 3 to 5 of rows 0 to 2, and the river runs
// between rows 4 and 5. Most rules come as pairs that differ in one stone. The horse on (1, 0)
// going to (3, 1) has its leg on (2, 0), but going to (2, 2) it has it on (1, 1). The cannon needs
// no stone between to move and exactly one to capture: from row 2 to row 6, a stone on row 4
// serves, stones on rows 3 and 4 do not.
TEST_F(ChessGame, MoveRules) {
    // ids: 4 red general, 20 black general, 3 red advisor, 2 red elephant, 0 red chariot,
    // 1 red horse, 9 red cannon, 11 red soldier, 27 black soldier, 25 black cannon, 17 black horse
    const RuleCase cases[] = {
        {"general flies along a clear file", {{4, 4, 0}, {20, 4, 9}}, 4, 4, 9, true},
        {"general blocked on the file", {{4, 4, 0}, {20, 4, 9}, {11, 4, 5}}, 4, 4, 9, false},
        {"general steps in the palace", {{4, 4, 0}}, 4, 4, 1, true},
        {"general leaves the palace", {{4, 3, 1}}, 4, 2, 1, false},
        {"general diagonal", {{4, 4, 1}}, 4, 5, 2, false},
        {"top general stays in its palace", {{20, 4, 7}}, 20, 4, 6, false},
        {"advisor diagonal in palace", {{3, 3, 0}}, 3, 4, 1, true},
        {"advisor out of palace", {{3, 3, 0}}, 3, 2, 1, false},
        {"elephant two diagonal", {{2, 2, 0}}, 2, 4, 2, true},
        {"elephant with its eye blocked", {{2, 2, 0}, {11, 3, 1}}, 2, 4, 2, false},
        {"elephant across the river", {{2, 2, 4}}, 2, 4, 6, false},
        {"chariot along a clear rank", {{0, 0, 0}}, 0, 8, 0, true},
        {"chariot jumps no stone", {{0, 0, 0}, {11, 0, 3}}, 0, 0, 5, false},
        {"chariot captures beside", {{0, 0, 0}, {27, 0, 3}}, 0, 0, 3, true},
        {"chariot never diagonal", {{0, 0, 0}}, 0, 1, 1, false},
        {"horse two files, free", {{1, 1, 0}}, 1, 3, 1, true},
        {"horse two files, leg on its rank", {{1, 1, 0}, {11, 2, 0}}, 1, 3, 1, false},
        {"horse two files, stone on its file is no leg", {{1, 1, 0}, {11, 1, 1}}, 1, 3, 1, true},
        {"horse two ranks, leg on its file", {{1, 1, 0}, {11, 1, 1}}, 1, 2, 2, false},
        {"horse two ranks, stone on its rank is no leg", {{1, 1, 0}, {11, 2, 0}}, 1, 2, 2, true},
        {"cannon moves to an empty square", {{9, 1, 2}}, 9, 1, 6, true},
        {"cannon moves over a screen", {{9, 1, 2}, {11, 1, 4}}, 9, 1, 6, false},
        {"cannon captures over one screen", {{9, 1, 2}, {11, 1, 4}, {27, 1, 6}}, 9, 1, 6, true},
        {"cannon captures with no screen", {{9, 1, 2}, {27, 1, 6}}, 9, 1, 6, false},
        {"cannon captures over two screens", {{9, 1, 2}, {11, 1, 3}, {12, 1, 4}, {27, 1, 6}}, 9, 1, 6, false},
        {"soldier at rank 4 steps forward", {{11, 4, 4}}, 11, 4, 5, true},
        {"soldier at rank 4 not sideways", {{11, 4, 4}}, 11, 5, 4, false},
        {"soldier across the river sideways", {{11, 4, 5}}, 11, 3, 5, true},
        {"soldier never back", {{11, 4, 5}}, 11, 4, 4, false},
        {"soldier one step only", {{11, 4, 5}}, 11, 4, 7, false},
        {"top soldier forward is down", {{27, 4, 6}}, 27, 4, 5, true},
        {"top soldier not up", {{27, 4, 5}}, 27, 4, 6, false},
        {"top soldier sideways across the river", {{27, 4, 4}}, 27, 5, 4, true},
        {"top soldier sideways at home", {{27, 4, 6}}, 27, 5, 6, false},
    };
    SceneGame* g = openBoard(true);
    ASSERT_NE(g, nullptr);
    for (const RuleCase& c : cases) {
        // One board serves all cases, so stones of the case before must go first.
        clear(g);
        for (const auto& s : c.stones) place(g, s[0], s[1], s[2]);
        // canMove is asked directly and judges the move without regard to the turn, which is why
        // black stones can be tested while red is to move.
        EXPECT_EQ(g->canMove(c.moveId, g->getStone(c.x, c.y), c.x, c.y), c.allowed) << c.what;
    }
    // With red at the top the palace and river sides swap.
    SceneGame* flipped = openBoard(false);
    ASSERT_NE(flipped, nullptr);
    clear(flipped);
    // The red general now lives on rows 7 to 9, so a step from row 9 to row 8 is fine, while row 6
    // is outside the palace. The -1 stands for an empty target square.
    place(flipped, 4, 4, 9);
    EXPECT_TRUE(flipped->canMove(4, -1, 4, 8));
    EXPECT_FALSE(flipped->canMove(4, -1, 4, 6));
    place(flipped, 11, 4, 4);
    EXPECT_TRUE(flipped->canMove(11, -1, 3, 4));  // across the river for a top soldier
}

// One game is carried through selection, capture, a refused move and undo, so each block relies on
// the state the one before left behind.
TEST_F(ChessGame, MovesAlternateCaptureAndUndo) {
    SceneGame* g = openBoard(true);
    ASSERT_NE(g, nullptr);
    g->Start(nullptr);
    seconds(1.1f);

    // Black cannot be selected while red is to move.
    g->setSelectId(25);
    EXPECT_EQ(g->selectedId, -1);
    g->setSelectId(9);
    EXPECT_EQ(g->selectedId, 9);
    EXPECT_TRUE(g->selectedMarker->isVisible());
    // A target of one's own colour moves the selection instead.
    g->moveStone(9, 0, 0, 0);
    // Stone 0 is red like the cannon, so the call counts as a new choice and no step is recorded.
    EXPECT_EQ(g->selectedId, 0);
    EXPECT_TRUE(g->steps.empty());

    // The red cannon takes the black horse on (1, 9) with the black cannon on (1, 7) as its screen.
    int horse = g->getStone(1, 9);
    // The ids are asserted first because the capture depends on them: between rows 2 and 9 of
    // column 1 only the black cannon on row 7 may stand.
    ASSERT_EQ(horse, 23);
    ASSERT_EQ(g->getStone(1, 7), 26);
    g->moveStone(9, horse, 1, 9);
    ASSERT_EQ(g->steps.size(), 1u);
    EXPECT_TRUE(g->redToMove);  // turns change when the move has finished
    // Long enough for the 0.5 s slide to end; the capture, the turn and the selection are checked
    // after that.
    seconds(0.6f);
    EXPECT_FALSE(g->redToMove);
    EXPECT_TRUE(g->stones[23]->getDead());
    EXPECT_FALSE(g->stones[23]->isVisible());
    EXPECT_EQ(g->getStone(1, 9), 9);
    EXPECT_EQ(g->selectedId, -1);
    EXPECT_FALSE(g->selectedMarker->isVisible());
    EXPECT_FALSE(g->winPicture->isVisible());
    g->setSelectId(4);
    EXPECT_EQ(g->selectedId, -1);  // black to move now

    // An illegal move changes nothing.
    g->moveStone(20, -1, 4, 5);
    // Row 5 is far outside the black general's palace, so the count stays at the one step of the
    // cannon.
    EXPECT_EQ(g->steps.size(), 1u);

    // Back removes the last step, returns the turn, revives the captured stone and puts both
    // stones on their old squares. No frames run before the checks, so all this has to happen
    // within the call.
    g->Back(nullptr);
    EXPECT_TRUE(g->redToMove);
    EXPECT_TRUE(g->steps.empty());
    EXPECT_FALSE(g->stones[23]->getDead());
    EXPECT_TRUE(g->stones[23]->isVisible());
    EXPECT_EQ(g->getStone(1, 9), 23);
    EXPECT_EQ(g->getStone(1, 2), 9);
    EXPECT_EQ(g->stones[9]->getPosition(), g->squareCentre(1, 2));
    // Back with nothing to take back changes nothing.
    g->Back(nullptr);
    EXPECT_TRUE(g->redToMove);
    EXPECT_EQ(g->getStone(1, 2), 9);
}

// After a take-back, during the slide or after it, the side that made the move is to move again.
TEST_F(ChessGame, TakingAMoveBackGivesTheTurnBackToItsMaker) {
    struct Case {
        const char* how;
        bool byNew;
        float wait;  // seconds of the 0.5 s slide run before the take-back
    };
    // Both ways of taking back are tried at both moments: 0.2 s falls inside the slide, 0.6 s
    // after it.
    const Case cases[] = {{"Back while sliding", false, 0.2f},
                          {"Back after the slide", false, 0.6f},
                          {"New while sliding", true, 0.2f},
                          {"New after the slide", true, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        SceneGame* g = openBoard(true);
        ASSERT_NE(g, nullptr);
        g->Start(nullptr);
        seconds(1.1f);
        // Kept to check that a slide, even one cut short, leaves the stone at its old drawing
        // order.
        const int z = g->stones[25]->getLocalZOrder();
        // red cannon, then the black cannon answers
        g->moveStone(9, -1, 4, 2);
        seconds(0.6f);
        // Red's slide must have ended, or black's selection and answer would be refused.
        ASSERT_FALSE(g->redToMove);
        g->setSelectId(25);
        g->moveStone(25, -1, 4, 7);
        seconds(c.wait);
        if (c.byNew)
            g->New(nullptr);
        else
            g->Back(nullptr);
        seconds(1.0f);  // a cancelled slide must not switch sides later either
        // New starts over with red to move and no steps. Back undoes only black's answer, so red's
        // step remains and black is to move.
        EXPECT_EQ(g->redToMove, c.byNew);
        EXPECT_EQ(g->steps.size(), c.byNew ? 0u : 1u);
        EXPECT_EQ(g->stones[25]->getLocalZOrder(), z);
        EXPECT_EQ(g->selectedId, -1);
        EXPECT_FALSE(g->selectedMarker->isVisible());
        if (!c.byNew) {
            EXPECT_EQ(g->stones[25]->getPosition(), g->squareCentre(7, 7));
            // black plays again
            g->setSelectId(25);
            EXPECT_EQ(g->selectedId, 25);
        }
    }
}

// With only the two generals left on column 4, nothing stands between them, and the red one may
// fly from row 0 to row 9 and capture.
TEST_F(ChessGame, CapturingAGeneralShowsTheWinPictureAndNewScattersAgain) {
    SceneGame* g = openBoard(true);
    ASSERT_NE(g, nullptr);
    clear(g);
    place(g, 4, 4, 0);
    place(g, 20, 4, 9);
    g->Start(nullptr);
    seconds(1.1f);
    g->moveStone(4, 20, 4, 9);
    seconds(0.6f);
    EXPECT_TRUE(g->winPicture->isVisible());
    EXPECT_EQ(g->winPicture->getLocalZOrder(), 1000);
    EXPECT_TRUE(g->stones[20]->getDead());

    // Start shows captured stones again on their last square.
    g->Start(nullptr);
    seconds(1.1f);
    EXPECT_TRUE(g->stones[20]->isVisible());
    EXPECT_EQ(g->stones[20]->getPosition(), g->squareCentre(4, 9));

    g->New(nullptr);
    EXPECT_TRUE(g->steps.empty());
    EXPECT_TRUE(g->redToMove);
    // The capture had taken the general to row 9; New brings it home to row 0, revives the other
    // one and hides the stones until the next Start.
    EXPECT_EQ(g->stones[4]->getY(), 0);
    EXPECT_FALSE(g->stones[20]->getDead());
    for (Stone* s : g->stones) EXPECT_FALSE(s->isVisible());
}

// The first press starts the music and the second, on a new board, stops it. If the switch were
// kept in the layer, the new board would start the music again.
TEST_F(ChessGame, VoiceSwitchesTheMusicAndTheSwitchOutlivesTheBoard) {
    SceneGame* g = openBoard(true);
    ASSERT_NE(g, nullptr);
    // Drops the calls recorded so far, so the list at the end can be compared exactly: two calls
    // in this order, and none from replacing the scene.
    m_audio->clearCalls();
    g->Voice(nullptr);
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    Director::getInstance()->replaceScene(SceneGame::scene(true));
    frames(2);
    SceneGame* next = screen<SceneGame>();
    ASSERT_NE(next, nullptr);
    // The old board is only compared by address here; once its scene is replaced it must not be
    // used.
    ASSERT_NE(next, g);
    next->Voice(nullptr);
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    const std::vector<std::string> expected = {"playBackgroundMusic floor.wav loop=1", "stopBackgroundMusic release=0"};
    EXPECT_EQ(m_audio->calls(), expected);
}

}  // namespace
