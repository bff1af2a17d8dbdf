/*
 * Exercises the destination editors and the group lookup by building small XML layouts over a fake
 * parameter model. The fixture's Build creates a grid editor, a test then sets parameter values,
 * gives the editor a fake hovered source and advances the clock so that the show timer opens it.
 * Results are read from the entries, the row widgets and the recorded signals. The slot editor is
 * queried directly, without an owner or a clock.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/DestinationEditors.h"
#include "jucevelmaralib/src/ModulationQuickEdit/testing/QuickEditTest.h"

#include "jucevelmaralib/src/widgets/sliders/SoftBar.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(DestinationGroups, RangesParentsAndLists)
{
    DestinationGroups groups;
    // The destinations are 7 from the list and 2 to 5 from the first range; the second range stops
    // the reading, so 8 and 9 never join.
    groups.Add({.id = 0, .name = "Filter", .dests = {7}, .ranges = {{2, 5}, {5, 5}, {8, 9}}, .parent = -1});
    groups.Add({.id = 1, .name = "Amp", .dests = {1}, .ranges = {}, .parent = 0});
    EXPECT_THAT(groups.GroupsOf(2), ElementsAre(0));
    EXPECT_THAT(groups.GroupsOf(5), ElementsAre(0));
    EXPECT_THAT(groups.GroupsOf(8), IsEmpty()) << "a range from 5 to 5 ends the ranges";
    EXPECT_THAT(groups.GroupsOf(7), ElementsAre(0));
    EXPECT_THAT(groups.GroupsOf(1), ElementsAre(0, 1)) << "the parent group too";
    EXPECT_EQ(groups.Groups().size(), 2u);
}

// A source that reports itself hovered at all times, so the show timer's callback goes on to
// Refresh instead of dropping the request.
class FakeSource : public IModulationEditor::OwnerComp {
public:
    explicit FakeSource(int source) : mSource(source) {}
    bool IsOwnerHovered() const override { return true; }
    int GetIndex() const override { return mSource; }
    // Spans x 40 to 60 and y 30 to 50 in the parent's space; the expected editor position is
    // derived from it.
    juce::Rectangle<int> GetDropArea() const override { return {40, 30, 20, 20}; }
    juce::Component* AsComponent() override { return nullptr; }

private:
    int mSource;
};

// Rows "<title> Dest <i> ..." with a text and an amount bar.
std::string Rows(Testing::ParameterModel& model, const std::string& title, int count)
{
    // The bars need an existing parameter while the XML is built. They share id 9999 until the
    // editor binds them to real amounts.
    model.Add(9999, 0, 0.5f);
    std::string text;
    // Row titles count from 1 while the y position counts from 0: row 2 sits at y = 20.
    for (int i = 1; i <= count; ++i) {
        const std::string prefix = title + " Dest " + std::to_string(i) + " ";
        text += R"(<smartcomponent title=")" + prefix + R"(Container" x="0" y=")" +
                std::to_string(20 * (i - 1)) + R"(" w="100" h="20"><smartcomponent title=")" + prefix +
                R"(Text" x="0" y="0" w="50" h="20"/><softbar title=")" + prefix +
                R"(Amount" param="9999" x="50" y="0" w="50" h="20"/></smartcomponent>)";
    }
    return text;
}

class MatrixDestinationEditorTest : public Testing::QuickEditTest {
protected:
    // Four sources over six destinations, amounts from 1000.
    DestinationEditorWithMatrix& Build(const std::string& extra = "", int rows = 2)
    {
        // One amount per cell, 4 * 6 = 24 ids, starting at the neutral 0.5 so that nothing is
        // modulated until a test changes a value.
        for (int id = 0; id < 24; ++id)
            model.Add(1000 + id, 0, 0.5f);
        return BuildOne<DestinationEditorWithMatrix>(
            R"(<smartcomponent title="P" x="0" y="0" w="400" h="300"><destination-editor-with-matrix title="DE" x="0" y="0" w="100" h="60" nb-src="4" nb-dest="6" offset-x-from-source="5" dest-names="A,B,C,D,E,F" )" +
                extra + ">" + Params({{"first-amount", 1000}}, 0.5f) +
                R"(<content><dest-group name="Filters" dest-from="2" dest-to="5"/><dest-group dests="1" parent="0"/></content>)" +
                Rows(model, "DE", rows) + "</destination-editor-with-matrix></smartcomponent>",
            "DE");
    }
    void ListenTo(DestinationEditorBase& editor, const std::string& name)
    {
        // Asking for the signal by name is what creates it, so this has to run before the emission
        // a test wants to record.
        DeclarativeUI::SignalSlotEntry entry;
        ASSERT_TRUE(editor.GetSignal(entry, name));
        // The cast must name the exact signature the signal was registered with, otherwise
        // any_cast throws.
        boost::any_cast<boost::signals2::signal<void(int, int)>*>(entry.value)
            ->connect([this, name](int a, int b) {
                signals.push_back(name + " " + std::to_string(a) + " " + std::to_string(b));
            });
    }
    static SoftBar& Amount(DestinationEditorBase& editor, int row)
    {
        return *editor.GetOwnedChildAs<SoftBar>("DE Dest " + std::to_string(row) + " Amount", true);
    }

    // Source 1 of the grid; its amount for destination d has the id 1000 + 4 * d + 1.
    FakeSource source1{1};
    std::vector<std::string> signals;
};

TEST_F(MatrixDestinationEditorTest, ListsTheModulatedDestinationsInTheRowsThereAre)
{
    DestinationEditorWithMatrix& editor = Build();
    ListenTo(editor, "DestIsEdited");
    ListenTo(editor, "GrouptIsEdited");
    // 1009 = 1000 + 4 * 2 + 1, so this is destination 2. Any value away from 0.5 lists it, above
    // or below.
    model.parameters[1009].value = 0.7f;  // destination 2
    model.parameters[1017].value = 0.2f;  // destination 4
    model.parameters[1021].value = 0.9f;  // destination 5: no row left
    editor.SetOwner(&source1);
    // SetOwner only starts the show timer; the editor opens when the clock reaches it.
    clock.Advance(50);
    ASSERT_TRUE(editor.isVisible());
    // Three destinations are modulated, but Build made two rows, so the entries stop at two.
    ASSERT_EQ(editor.GetEntries().size(), 2u);
    EXPECT_EQ(editor.GetOwnedChildAs<DeclarativeUI::SmartComponent>("DE Dest 1 Text", true)->Text().GetText(),
              "C");
    // The bar has left the shared id 9999 and now edits the amount of the listed destination.
    EXPECT_EQ(Amount(editor, 1).GetParamIdFromIdx(0), 1009);
    EXPECT_EQ(Amount(editor, 2).GetParamIdFromIdx(0), 1017);
    // x is the drop area's 40 plus the offset of 5, y is its bottom edge, 30 + 20.
    EXPECT_EQ(editor.getPosition(), juce::Point<int>(45, 50)) << "offset from the source, right under it";
    // The first number is the flag, the second the destination or group. Destinations 2 and 4 both
    // lie in the range 2 to 5 of group 0, so that group is flagged twice.
    EXPECT_THAT(signals, ElementsAre("DestIsEdited 1 2", "GrouptIsEdited 1 0", "DestIsEdited 1 4",
                                     "GrouptIsEdited 1 0"));
}

// The rows in a zoomable view: a zoom left from the last opening goes at the next one.
TEST_F(MatrixDestinationEditorTest, OpeningLaysItsZoomableViewsOutAgain)
{
    // This layout is written out instead of using Build because the rows sit inside a zoomable
    // view.
    for (int id = 0; id < 24; ++id)
        model.Add(1000 + id, 0, 0.5f);
    auto& editor = BuildOne<DestinationEditorWithMatrix>(
        R"(<smartcomponent title="P" x="0" y="0" w="400" h="300"><destination-editor-with-matrix title="DE" x="0" y="0" w="100" h="60" nb-src="4" nb-dest="6" dest-names="A,B,C,D,E,F">)" +
            Params({{"first-amount", 1000}}, 0.5f) +
            R"(<zoomablecomponent title="DE Scroll" attached_comp="DE Rows" x="0" y="0" w="100" h="40"><smartcomponent title="DE Rows" x="0" y="0" w="100" h="40">)" +
            Rows(model, "DE", 2) +
            "</smartcomponent></zoomablecomponent></destination-editor-with-matrix></smartcomponent>",
        "DE");
    model.parameters[1009].value = 0.7f;
    editor.SetOwner(&source1);
    clock.Advance(50);
    ASSERT_TRUE(editor.isVisible());
    auto& rows = *editor.GetOwnedChildAs<DeclarativeUI::SmartComponent>("DE Rows", true);
    ASSERT_EQ(rows.getWidth(), 100);
    // Three times the declared width and shifted left, a state that differs from the layout in
    // both position and size.
    rows.setBounds(-50, 0, 300, 40);  // zoomed in and panned

    // Called directly on the open editor, so the layout is checked without going through the
    // timers again.
    editor.Refresh();
    EXPECT_EQ(rows.getBounds(), juce::Rectangle<int>(0, 0, 100, 40));
}

TEST_F(MatrixDestinationEditorTest, HiddenDestinationsLeaveTheListAndNothingModulatedHides)
{
    DestinationEditorWithMatrix& editor = Build(R"(allow-hiding-dests="1")");
    model.parameters[1009].value = 0.7f;
    model.parameters[1017].value = 0.2f;
    DeclarativeUI::SignalSlotEntry slot;
    ASSERT_TRUE(editor.GetSlot(slot, "HideDest"));
    // Hides destination 2 before the editor opens; its amount of 0.7 would otherwise put it first
    // in the list.
    boost::any_cast<std::function<void(int, int)>>(slot.value)(2, 1);
    editor.SetOwner(&source1);
    clock.Advance(50);
    ASSERT_EQ(editor.GetEntries().size(), 1u);
    EXPECT_EQ(editor.GetEntries()[0].dest, 4);

    // Back to neutral, destination 4 drops out too. Destination 2 is still modulated but hidden,
    // so the list is empty and the editor closes.
    model.parameters[1017].value = 0.5f;
    editor.Refresh();
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(MatrixDestinationEditorTest, HoveringARowFlagsItsDestinationAndGroups)
{
    DestinationEditorWithMatrix& editor = Build();
    // 1005 = 1000 + 4 * 1 + 1.
    model.parameters[1005].value = 0.7f;  // destination 1, in group 1 and its parent 0
    editor.SetOwner(&source1);
    clock.Advance(50);
    // Listening starts after the opening, so the signals sent while opening are not recorded.
    ListenTo(editor, "AmountIsHovered");
    ListenTo(editor, "GrouptIsEdited");
    editor.MouseEntered(&Amount(editor, 1), Testing::LeftMouseEvent(Amount(editor, 1)));
    // The group flags are cleared first, then the hovered destination is announced, then its
    // groups are set. Destination 1 belongs to group 1 and, through the parent, to group 0.
    EXPECT_THAT(signals, ElementsAre("GrouptIsEdited 0 0", "GrouptIsEdited 0 1", "AmountIsHovered 1 1",
                                     "GrouptIsEdited 1 0", "GrouptIsEdited 1 1"));
}

TEST_F(MatrixDestinationEditorTest, RefusesIncompleteDeclarations)
{
    struct Case {
        const char* what;
        std::string element;
        const char* error;
    };
    const std::string open =
        R"(<destination-editor-with-matrix title="DE" x="0" y="0" w="9" h="9" nb-src="4" nb-dest="6" )";
    // The amounts are declared in each case, so the error comes from the one thing the case gets
    // wrong.
    const std::string amount = Params({{"first-amount", 1000}}, 0.5f);
    for (
        const Case& c : {
            // Two names against nb-dest="6".
            Case{"too few names",
                 open + R"(dest-names="A,B">)" + amount + "</destination-editor-with-matrix>",
                 "[DestinationEditorBase] dest-names: Must declare 6 destination names. Only 2 destination "
                 "names "
                 "are declared"},
            Case{"a sidechain source without amount",
                 open + ">" + amount + Params({{"first-sidechain", 1100}}) +
                     "</destination-editor-with-matrix>",
                 "ModulationMatrixParamController : Sidechain amount and source must be used together"},
            Case{
                "a row without its amount",
                open + ">" + amount +
                    R"(<smartcomponent title="DE Dest 1 Container" x="0" y="0" w="9" h="9"/></destination-editor-with-matrix>)",
                "[DestinationEditorBase] must define a Text component and an Amount Slider"},
        })
        EXPECT_THAT(BuildError(c.element), HasSubstr(c.error)) << c.what;
}

TEST_F(MatrixDestinationEditorTest, SetDestNameRefusesAnIndexWithoutName)
{
    DestinationEditorWithMatrix& editor = Build();
    DeclarativeUI::SignalSlotEntry slot;
    ASSERT_TRUE(editor.GetSlot(slot, "SetDestName"));
    const auto setName = boost::any_cast<std::function<void(const std::string&, int)>>(slot.value);
    setName("Cutoff", 2);
    // With six names the last index is 5; index 6 must leave the list unchanged rather than extend
    // it.
    setName("Nowhere", 6);
    EXPECT_THAT(editor.destNames, ElementsAre("A", "B", "Cutoff", "D", "E", "F"));
}

class SlotsDestinationEditorTest : public Testing::QuickEditTest {};

// Destination d has its amounts from 100 + 10 * d, its sources from 200 + 10 * d and its
// activation from 300 + 10 * d; the slot number is added to these.
TEST_F(SlotsDestinationEditorTest, ListsTheSlotsOfTheSourceDestinationMajorWithTheirBypass)
{
    // Two sources, two destinations, two slots: 13-style layout 2 + 3 * 2 = 8 ids.
    std::vector<std::pair<std::string, int>> params{{"src0-activated", 10}, {"src1-activated", 11}};
    for (int d = 0; d < 2; ++d) {
        params.emplace_back("dest" + std::to_string(d) + "-amount-first", 100 + 10 * d);
        params.emplace_back("dest" + std::to_string(d) + "-src-first", 200 + 10 * d);
        params.emplace_back("dest" + std::to_string(d) + "-activated-first", 300 + 10 * d);
        // Adds the ids of slot 1, one past the declared first ids, with amounts at 0.5 and the
        // others at 0.
        for (int base : {100, 200, 300})
            model.Add(base + 10 * d + 1, 0, base == 100 ? 0.5f : 0.0f);
    }
    const std::string declared = Params(params);
    for (int d = 0; d < 2; ++d)
        model.parameters[100 + 10 * d].value = 0.5f;
    auto& editor = BuildOne<DestinationEditorWithSlots>(
        R"(<destination-editor-with-slots title="DE" x="0" y="0" w="100" h="60" nb-src="2" nb-dest="2" dest-names="Cut,Res">)" +
            declared + Rows(model, "DE", 2) + "</destination-editor-with-slots>",
        "DE");
    // With two sources, 0.5 selects source 0 and 1.0 selects source 1. Slot 1 of destination 1
    // stays at 0 and appears in neither list.
    model.parameters[201].value = 0.5f;  // destination 0, slot 1: source 0
    model.parameters[101].value = 0.8f;
    model.parameters[210].value = 0.5f;  // destination 1, slot 0: source 0
    model.parameters[110].value = 0.1f;
    model.parameters[200].value = 1.0f;  // destination 0, slot 0: source 1
    model.parameters[100].value = 0.9f;
    const std::vector<DestinationEntry> entries = editor.GetModulationsOfSource(0);
    ASSERT_EQ(entries.size(), 2u);
    // Destination 0 comes first although its match is in slot 1: the order goes by destination,
    // then by slot. Id 101 pairs with 301, the same slot in the activation block.
    EXPECT_EQ(entries[0].amountParamId, 101);
    EXPECT_EQ(entries[0].activatedParamId, 301);
    EXPECT_EQ(entries[0].name, "Cut");
    EXPECT_EQ(entries[1].amountParamId, 110);
    EXPECT_EQ(entries[1].dest, 1);
    EXPECT_EQ(editor.GetSourceActivatedParamId(1), 11);
    // Slot 0 of destination 0 is the one match, the slot that the list for source 0 left out.
    EXPECT_EQ(editor.GetModulationsOfSource(1).size(), 1u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
