/*
 * Runs the popup's show and hide timing on a hand-driven clock, with fake owners whose hover state
 * the tests flip. The fixture builds an editor from XML, counts its "OwnerChanged" signals, and
 * turns points in the parent's coordinates into mouse events relative to the editor. A test sets
 * an owner, moves the simulated mouse, advances the clock and then checks visibility and the two
 * counters. The last test checks how the sizes are read and how missing ones are reported.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/IModulationEditor.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ModelBuilderTest.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include "declarativecore/SShared.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::HasSubstr;

// A popup that shows itself on every refresh and counts them.
class CountingEditor : public IModulationEditor {
public:
    using IModulationEditor::IModulationEditor;
    // Shows the popup without placing it, so the bounds built from the element stay as they are
    // while the tests compute points against them.
    void Refresh() override
    {
        ++refreshes;
        setVisible(true);
    }
    int refreshes = 0;
};

// An owner without a real component behind it. Hovering is a plain flag, so a test can let the
// mouse leave the owner without sending an event.
class FakeOwner : public IModulationEditor::OwnerComp {
public:
    FakeOwner(int index, juce::Rectangle<int> area) : mIndex(index), mArea(area) {}
    bool IsOwnerHovered() const override { return hovered; }
    int GetIndex() const override { return mIndex; }
    juce::Rectangle<int> GetDropArea() const override { return mArea; }
    juce::Component* AsComponent() override { return nullptr; }
    bool hovered = true;

private:
    int mIndex;
    juce::Rectangle<int> mArea;
};

class ModulationEditorTest : public Testing::ModelBuilderTest {
protected:
    // Destroys the components in the destructor body, which runs before the fixture's members are
    // destroyed. The clock, the owners and the counter captured by the signal handler therefore
    // still exist while the editors go away.
    ~ModulationEditorTest() override { DestroyComponents(); }
    void RegisterElements(Testing::ModelBuilder& builder) override
    {
        builder.GetFactory().Register("counting-editor", [](const DeclarativeUI::ComponentCreation& c) {
            return std::make_unique<CountingEditor>(c.title, c.node, c.shared.GetPredefinedStyleNode(&c.node),
                                                    c.shared);
        });
    }
    CountingEditor& BuildEditor(const std::string& attributes = R"(nb-src="4" nb-dest="3")")
    {
        auto& editor = BuildOne<CountingEditor>(
            R"(<counting-editor title="E" x="100" y="100" w="50" h="40" visible="0" )" + attributes + "/>",
            "E");
        // The entry holds the signal as a type-erased pointer, so the cast must name exactly this
        // signal type; any other type makes any_cast throw.
        DeclarativeUI::SignalSlotEntry entry;
        if (editor.GetSignal(entry, "OwnerChanged"))
            boost::any_cast<boost::signals2::signal<void()>*>(entry.value)->connect([this] {
                ++ownerChanges;
            });
        return editor;
    }
    // The group events come relative to the editor.
    static juce::MouseEvent AtParentPoint(IModulationEditor& editor, int x, int y)
    {
        // Subtracts the editor's position: with the editor at 100, 100 the parent point 110, 110
        // becomes 10, 10, and 99, 19 becomes -1, -81, which is outside the editor.
        return Testing::MouseAt(editor, static_cast<float>(x - editor.getX()),
                                static_cast<float>(y - editor.getY()));
    }

    DeclarativeUI::Testing::ManualWidgetClock clock;
    // The areas exclude their right and bottom edges: the first covers x 0 to 99 and y 0 to 19.
    // The second starts at y 30, so the two never overlap.
    FakeOwner first{2, {0, 0, 100, 20}};
    FakeOwner second{5, {0, 30, 100, 20}};
    int ownerChanges = 0;
};

TEST_F(ModulationEditorTest, OpensFiftyMillisecondsAfterTheMouseSettlesOnAnOwner)
{
    CountingEditor& editor = BuildEditor();
    editor.SetOwner(&first);
    EXPECT_EQ(editor.GetCurrentIndex(), 2);
    EXPECT_EQ(editor.GetDropArea(), first.GetDropArea());
    // Stopping at 49 ms and then adding 1 ms pins the delay to exactly 50 ms; a single larger step
    // would also accept a shorter one.
    clock.Advance(49);
    EXPECT_EQ(editor.refreshes, 0);
    clock.Advance(1);
    EXPECT_EQ(editor.refreshes, 1);
    EXPECT_TRUE(editor.isVisible());
    clock.Advance(500);
    EXPECT_EQ(editor.refreshes, 1) << "one refresh per start";
}

TEST_F(ModulationEditorTest, AnOwnerLeftBeforeTheDelayDoesNotOpen)
{
    CountingEditor& editor = BuildEditor();
    editor.SetOwner(&first);
    // The owner is left without ScheduleHide, so the popup stays closed because hovering is tested
    // when the show timer fires, not when the owner is set.
    first.hovered = false;
    clock.Advance(50);
    EXPECT_EQ(editor.refreshes, 0);
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(ModulationEditorTest, MovingFromTheOwnerIntoTheEditorKeepsItOpenAndLeavingBothClosesIt)
{
    CountingEditor& editor = BuildEditor();
    editor.SetOwner(&first);
    clock.Advance(50);
    first.hovered = false;
    editor.ScheduleHide();
    // Entering the popup before the clock moves makes it count as hovered, so the hide requested
    // just above does not take effect although the owner is no longer hovered.
    editor.GroupEntered(AtParentPoint(editor, 110, 110));
    clock.Advance(100);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(editor.IsHovered());

    // 99, 19 is the last point inside the first owner's 100 by 20 area.
    editor.GroupExited(AtParentPoint(editor, 99, 19));
    clock.Advance(100);
    EXPECT_TRUE(editor.isVisible()) << "back into the drop area: no hide scheduled";

    editor.GroupEntered(AtParentPoint(editor, 110, 110));
    // One pixel further right than the earlier exit: x 100 is already outside the area, so this
    // exit starts the 50 ms hide.
    editor.GroupExited(AtParentPoint(editor, 100, 19));
    clock.Advance(49);
    EXPECT_TRUE(editor.isVisible());
    clock.Advance(1);
    EXPECT_FALSE(editor.isVisible()) << "the right edge lies outside the drop area";
}

TEST_F(ModulationEditorTest, ASecondOwnerHidesAtOnceSignalsOnceAndReopens)
{
    CountingEditor& editor = BuildEditor();
    editor.SetOwner(&first);
    clock.Advance(50);
    // Setting the first owner has already raised the counter, so it is cleared to count the second
    // change alone.
    ownerChanges = 0;
    editor.SetOwner(&second);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(ownerChanges, 1);
    EXPECT_EQ(editor.GetCurrentIndex(), 5);
    clock.Advance(50);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.refreshes, 2);
}

TEST_F(ModulationEditorTest, TheSameOwnerAgainNeitherHidesNorSignals)
{
    CountingEditor& editor = BuildEditor();
    editor.SetOwner(&first);
    clock.Advance(50);
    EXPECT_EQ(ownerChanges, 1) << "the first owner is a change";
    editor.ScheduleHide();
    editor.SetOwner(&first);
    EXPECT_TRUE(editor.isVisible());
    // 100 ms is past both the 50 ms hide delay and the 50 ms show delay, so whichever timer is
    // still running would have fired by now.
    clock.Advance(100);
    EXPECT_TRUE(editor.isVisible()) << "entering the owner cancels the pending hide";
    EXPECT_EQ(ownerChanges, 1);
}

TEST_F(ModulationEditorTest, ReadsItsSizesAndRequiresTheCounts)
{
    EXPECT_EQ(BuildEditor().srcLimit, 4u) << "src-limit defaults to nb-src";
    EXPECT_EQ(BuildEditor(R"(nb-src="4" nb-dest="3" src-limit="2")").srcLimit, 2u);
    // Each faulty element supplies one required count and omits the other, so the message has to
    // name the one that is missing.
    EXPECT_THAT(BuildError(R"(<counting-editor title="E" nb-dest="3"/>)"),
                HasSubstr("Attribute (nb-src) required not defined"));
    EXPECT_THAT(BuildError(R"(<counting-editor title="E" nb-src="3"/>)"),
                HasSubstr("Attribute (nb-dest) required not defined"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
