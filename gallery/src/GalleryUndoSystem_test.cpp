/*
 * Exercises the undo system from both sides: steps go in through the recorder calls and are read
 * back through the history interface. Each recorded action writes the fixture's `value`, so what
 * an undo or redo ran can be seen in one number. The fixture is also the listener, which lets a
 * test count the notifications.
 */
#include "gallery/src/GalleryUndoSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery {
namespace {

// An undo system whose steps each set `value`, and that counts what its listener heard.
class GalleryUndoSystemTest : public testing::Test, public JuceVelmaraLib::IPresetUndoRecorder::Listener {
protected:
    // Registered for the fixture's whole life; the destructor body can still remove it because
    // `undo` is destroyed only after that body ends.
    GalleryUndoSystemTest() { undo.AddListener(this); }
    ~GalleryUndoSystemTest() override { undo.RemoveListener(this); }

    void OnUndoHistoryChanged() override { ++changes; }

    // A step named "Set <to>" of one action that moves `value` from..to.
    void Step(int from, int to)
    {
        undo.BeginTransaction("Set " + std::to_string(to), false);
        undo.AddAction([this, to] { Apply(to); }, [this, from] { Apply(from); }, "Set");
        undo.EndTransaction();
        // Set by hand, so the state matches the step without relying on the recorder to run the
        // redo.
        value = to;
    }
    void Apply(int to)
    {
        // Sampled inside the action, since the flag is down again once Undo has returned.
        busyWhileRunning = undo.IsBusy();
        value = to;
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int index = 0; index <= History().GetLastIndex(); ++index)
            names.push_back(History().GetActionName(index));
        return names;
    }
    // The history's methods are private in GalleryUndoSystem, so the tests reach them through the
    // interface.
    JuceVelmaraLib::UndoHistory& History() { return undo.GetHistory(); }

    GalleryUndoSystem undo;
    int value = 0;
    int changes = 0;
    bool busyWhileRunning = false;
};

TEST_F(GalleryUndoSystemTest, StepsFollowTheOpenedPageAndUndoAndRedoRunTheirActions)
{
    Step(0, 1);
    Step(1, 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Open page", "Set 1", "Set 2"}));
    EXPECT_EQ(History().GetCurrentIndex(), 2);
    // One notification for each closed step; opening a transaction and adding to it send none.
    EXPECT_EQ(changes, 2);

    History().Undo();
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(busyWhileRunning);
    EXPECT_FALSE(undo.IsBusy());
    // From step 1 this runs the undo of "Set 1", which applies 0.
    History().GoTo(0);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(History().CanUndo());
    History().Redo();
    EXPECT_EQ(value, 1);
    EXPECT_EQ(History().GetCurrentIndex(), 1);
    EXPECT_TRUE(History().CanRedo());
}

TEST_F(GalleryUndoSystemTest, AStepAfterAnUndoDropsTheRedoableOnes)
{
    Step(0, 1);
    Step(1, 2);
    History().Undo();
    // Only step 2 was undone, so "Set 5" takes index 2 from "Set 2" and step 1 stays.
    Step(1, 5);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Open page", "Set 1", "Set 5"}));
    EXPECT_FALSE(History().CanRedo());
}

TEST_F(GalleryUndoSystemTest, AnEmptyStepIsKeptOnlyWhenAskedAndClearLeavesTheOpenedPage)
{
    undo.BeginTransaction("Nothing", false);
    EXPECT_TRUE(undo.IsInTransaction());
    undo.EndTransaction(false);
    undo.BeginTransaction("Kept", false);
    undo.EndTransaction(true);
    undo.AddAction([] {}, [] {}, "Alone");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Open page", "Kept", "Alone"}));

    undo.Clear();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Open page"}));
    EXPECT_EQ(History().GetCurrentIndex(), 0);
    // An index past the last step gives an empty name.
    EXPECT_EQ(History().GetActionName(1), "");
}

}  // namespace
}  // namespace Velmara::Gallery
