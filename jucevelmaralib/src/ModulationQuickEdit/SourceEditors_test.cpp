/*
 * Tests both source editors by building them from XML against a fake parameter model and a fake
 * clock. A typical test writes parameter values, makes a destination the owner or starts a drag,
 * advances the clock where showing is delayed, and then checks the knob entries, knobs, drop zones
 * and tooltips. Plain assignments to a parameter's value are followed by SetOwner, BeginSourceDrag
 * or Refresh so that the editor reads them, while model.Set is used where the editor must react to
 * the change itself. Parameter ids encode the layout, so most expected numbers can be derived from
 * the fixture's base ids.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditors.h"
#include "jucevelmaralib/src/ModulationQuickEdit/SidechainDropZone.h"
#include "jucevelmaralib/src/ModulationQuickEdit/testing/FakeDragSource.h"
#include "jucevelmaralib/src/ModulationQuickEdit/testing/QuickEditTest.h"

#include "jucevelmaralib/src/widgets/sliders/SoftKnob.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::HasSubstr;

// One colour per source in source order, written as alpha, red, green, blue: source 2 is
// 0xFFFF0000. The count has to match nb-src, here 4.
const char* const kColours = R"(src-colors="FF0000FF,FF00FF00,FFFF0000,FFFFFF00")";

// A drop destination: owner of the editor and display of what it points at.
class FakeDestination : public IModulationEditor::OwnerComp, public IModulationDisplayTarget {
public:
    explicit FakeDestination(int dest) : mDest(dest) {}
    // Always hovered, so no test has to place a pointer over the destination.
    bool IsOwnerHovered() const override { return true; }
    int GetIndex() const override { return mDest; }
    // The expected editor bounds below are derived from this rectangle: left 100, top 50, width
    // 40, height 20.
    juce::Rectangle<int> GetDropArea() const override { return {100, 50, 40, 20}; }
    juce::Component* AsComponent() override { return nullptr; }
    void ShowModulationDisplay(const ShownModulation& modulation) override { shown = modulation; }
    void ClearModulationDisplay() override { shown.reset(); }
    std::optional<ShownDestinationValue> GetShownValue() const override { return shownValue; }
    // Empty until a modulation is displayed and again after it is cleared, so a test can tell both
    // states apart.
    std::optional<ShownModulation> shown;
    // Left empty, the destination has no value to show and the tooltips get no value line.
    std::optional<ShownDestinationValue> shownValue;

private:
    int mDest;
};

class SlotsEditorTest : public Testing::QuickEditTest {
protected:
    // Four sources, three destinations, two slots each: destination d's slots have amounts 100 + 10 d
    // (+ slot) and source selectors 200 + 10 d (+ slot), all unmodulated.
    SourceEditorWithSlots& Build(const std::string& extra = "")
    {
        // The XML names just the first slot of each destination. The second slot uses the next id,
        // for example 111 after 110, and is added to the model by hand.
        std::vector<std::pair<std::string, int>> params;
        for (int d = 0; d < 3; ++d) {
            params.emplace_back("dest" + std::to_string(d) + "-amount-first", 100 + 10 * d);
            params.emplace_back("dest" + std::to_string(d) + "-src-first", 200 + 10 * d);
            model.Add(101 + 10 * d, 0, 0.5f);
            model.Add(201 + 10 * d, 0, 0.0f);
        }
        for (int d = 0; d < 3; ++d)
            model.parameters[100 + 10 * d].value = 0.5f;
        const std::string declared = Params(params);
        // Leaves the first-slot amounts at the neutral 0.5 once Params has run, so that the editor
        // is built over unmodulated destinations.
        for (int d = 0; d < 3; ++d)
            model.parameters[100 + 10 * d].value = 0.5f;
        return BuildOne<SourceEditorWithSlots>(
            R"(<smartcomponent title="P" x="0" y="0" w="400" h="300"><source-editor-with-slots title="SE" x="0" y="0" w="10" h="10" nb-src="4" nb-dest="3" src-limit="2" space-between-knobs="4" )" +
                std::string(kColours) + " " + extra + ">" + declared + Knobs("SE", "Amount", 2) +
                "</source-editor-with-slots></smartcomponent>",
            "SE");
    }
    // Selector 0 is none, so source s is stored as (s + 1) / 4: source 2 becomes 0.75 and source 3
    // becomes 1. The divisor is tied to the four sources that Build declares.
    void Modulate(int dest, int slot, int source, float amount)
    {
        model.parameters[200 + 10 * dest + slot].value = static_cast<float>(source + 1) / 4.0f;
        model.parameters[100 + 10 * dest + slot].value = amount;
    }
    static int BoundId(SoftKnob& knob) { return knob.GetParamIdFromIdx(0); }

    FakeDestination dest0{0};
    FakeDestination dest1{1};
};

TEST_F(SlotsEditorTest, ShowsOneKnobPerModulationInItsSourceColour)
{
    SourceEditorWithSlots& editor = Build();
    EXPECT_FALSE(editor.isVisible());
    // The second slot gets the lower source number, so the checks below show that knobs follow
    // slot order and not source order.
    Modulate(1, 0, 2, 0.8f);
    Modulate(1, 1, 0, 0.3f);
    editor.SetOwner(&dest1);
    // SetOwner does not show the editor at once; the clock has to move on first.
    clock.Advance(50);
    ASSERT_TRUE(editor.isVisible());
    ASSERT_EQ(editor.GetKnobEntries().size(), 2u);
    SoftKnob& first = *editor.GetAmountKnobs()[0];
    SoftKnob& second = *editor.GetAmountKnobs()[1];
    EXPECT_EQ(BoundId(first), 110);
    EXPECT_EQ(BoundId(second), 111);
    EXPECT_TRUE(first.isVisible() && second.isVisible());
    EXPECT_EQ(first.Foreground().GetColour(), juce::Colour(0xFFFF0000));
    EXPECT_EQ(second.Foreground().GetColour(), juce::Colour(0xFF0000FF));
    // Two knobs of 60, three gaps of 4, and margins of 10 and 15 on both sides make 182. Without
    // the outer 15s the editor is 152 wide and centred on the 40 wide destination, so its left
    // edge is 100 - 56 - 15 = 29. The top is 54, which puts the inner frame at 69, one pixel above
    // the destination's bottom edge of 70.
    const int width = 2 * 60 + 3 * 4 + 2 * 10 + 2 * 15;
    EXPECT_EQ(editor.getBounds(), juce::Rectangle<int>(100 - (width - 30 - 40) / 2 - 15, 50 + 20 - 15 - 1,
                                                       width, 60 + 2 * 4 + 2 * 10 + 2 * 15));
    // The outer margin, the inner margin and one gap add up to 29 on both axes.
    EXPECT_EQ(first.getBounds().getTopLeft(), juce::Point<int>(15 + 10 + 4, 15 + 10 + 4));
}

TEST_F(SlotsEditorTest, ADestinationWithoutModulationsKeepsItHidden)
{
    SourceEditorWithSlots& editor = Build();
    // The selector holds 0.75 here, so it is the amount alone that keeps the entry out.
    Modulate(1, 0, 2, 0.5f);  // a source with a neutral amount modulates nothing
    editor.SetOwner(&dest1);
    clock.Advance(50);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(editor.GetKnobEntries().empty());
}

TEST_F(SlotsEditorTest, ADraggedSourceShowsAProvisionalModulationUntilTheDragLeaves)
{
    SourceEditorWithSlots& editor = Build();
    // Starting a drag assigns the source straight away: destination 0 has two free slots, and the
    // first one, ids 100 and 200, is taken. The editor shows without the clock moving.
    editor.BeginSourceDrag(&dest0, 1);
    EXPECT_EQ(model.parameters[100].value, 0.625f);
    EXPECT_EQ(model.parameters[200].value, 0.5f) << "source 1 is selector value 2 of 4";
    ASSERT_TRUE(editor.isVisible());
    ASSERT_EQ(editor.GetKnobEntries().size(), 1u);
    EXPECT_TRUE(editor.GetKnobEntries()[0].isProvisional);

    // False means the drag left without going on into the editor, so the provisional slot is
    // undone and both values return to their start.
    editor.EndSourceDrag(false);
    EXPECT_EQ(model.parameters[100].value, 0.5f);
    EXPECT_EQ(model.parameters[200].value, 0.0f);
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(SlotsEditorTest, ADropKeepsTheModulationAndAFullDestinationTakesNoMore)
{
    SourceEditorWithSlots& editor = Build();
    editor.BeginSourceDrag(&dest0, 1);
    // Dropping makes the provisional modulation a lasting one, so nothing is left for a later drag
    // end to undo.
    editor.DropSource();
    EXPECT_EQ(model.parameters[100].value, 0.625f);
    EXPECT_FALSE(editor.HasProvisional());
    // Slot 0 holds the dropped source, so slot 1 with amount id 101 is next. That fills the
    // destination, and the next call for it finds no slot.
    EXPECT_EQ(editor.AssignSource(3, 0), std::optional<int>(101)) << "the second slot is free";
    EXPECT_EQ(editor.AssignSource(2, 0), std::nullopt);
    EXPECT_EQ(editor.AssignSource(2, 7), std::nullopt) << "no such destination";
}

TEST_F(SlotsEditorTest, HoveringAKnobSignalsAndShowsTheModulationOnTheOwner)
{
    SourceEditorWithSlots& editor = Build();
    std::vector<std::pair<int, int>> assigned;
    std::vector<int> edited;
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(editor.GetSignal(entry, "SrcAssignedToCurrentDst"));
    // The any_cast must name the exact signal type; any other type throws boost::bad_any_cast.
    boost::any_cast<boost::signals2::signal<void(int, int)>*>(entry.value)
        ->connect([&](int flag, int source) { assigned.emplace_back(flag, source); });
    ASSERT_TRUE(editor.GetSignal(entry, "EditedModAmountId"));
    boost::any_cast<boost::signals2::signal<void(int, int)>*>(entry.value)->connect([&](int id, int) {
        edited.push_back(id);
    });
    Modulate(0, 0, 3, 0.9f);
    editor.SetOwner(&dest0);
    clock.Advance(50);
    SoftKnob& knob = *editor.GetAmountKnobs()[0];
    // Entering the knob emits the signals at once, while the display on the owner waits for
    // another 100 on the clock.
    editor.MouseEntered(&knob, Testing::LeftMouseEvent(knob));
    // One signal per source, in order, with flag 1 for the source that modulates the destination:
    // here just source 3.
    EXPECT_EQ(assigned, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 3}}));
    EXPECT_EQ(edited, std::vector<int>{100});
    EXPECT_FALSE(dest0.shown);
    clock.Advance(100);
    ASSERT_TRUE(dest0.shown);
    EXPECT_EQ(dest0.shown->amountParamId, 100);
    EXPECT_EQ(dest0.shown->colour, 0xFFFFFF00u);
    editor.MouseExited(&knob, Testing::LeftMouseEvent(knob));
    EXPECT_FALSE(dest0.shown);
}

TEST_F(SlotsEditorTest, WrongDeclarationsFailTheBuild)
{
    std::string seven;
    // Three destinations with an amount and a source entry each make 6 ids. Seven matches neither
    // accepted count, and the message is compared literally, including its double space before 13.
    for (int i = 0; i < 7; ++i)
        seven += R"(<multiple_params title="p)" + std::to_string(i) + R"(" param=")" +
                 std::to_string(300 + i) + R"("/>)";
    const std::string open = R"(<source-editor-with-slots title="SE" nb-src="4" nb-dest="3" )";
    EXPECT_THAT(BuildError(open + kColours + ">" + seven + "</source-editor-with-slots>"),
                HasSubstr("[ModulationSlotsParamController] Must declare 6 or  13 param ids"));
    struct Case {
        const char* what;
        std::string attributes;
        const char* error;
    };
    // These elements declare no parameters, yet the error comes from SourceEditorBase, because
    // that base is constructed before the one that counts parameter ids. With four sources the
    // valid indices are 0 to 3, so 4 in src-bipolar is the first one out of range.
    for (const Case& c : {
             Case{"a colour missing", R"(src-colors="FF0000FF,FF00FF00,FFFF0000")",
                  "[SourceEditorBase] must define a color for each source through the attribute src-colors"},
             Case{"a bipolar source out of range", std::string(kColours) + R"( src-bipolar="1,4")",
                  "[SourceEditorBase] source index 4 out of range"},
             Case{"no knob per row", std::string(kColours) + R"( max-knob-per-row="0")",
                  "[SourceEditorBase] max-knob-per-row must be at least 1"},
         })
        EXPECT_THAT(BuildError(open + c.attributes + "/>"), HasSubstr(c.error)) << c.what;
}

// A cell's id is the role's first id plus 8 times the destination plus the source. Destination 5,
// used by most tests, therefore has its amounts at 1040 to 1047, its switches at 2040 to 2047, and
// its sidechain cells at 4040 and 5040 onwards.
class MatrixEditorTest : public Testing::QuickEditTest {
protected:
    // Eight sources over eight destinations: amounts from 1000, switches from 2000.
    SourceEditorWithMatrix& Build(const std::string& extra = "", const std::string& attributes = "")
    {
        // Eight by eight cells, with neutral amounts and switches on: a test modulates by changing
        // an amount alone.
        for (int id = 0; id < 64; ++id) {
            model.Add(1000 + id, 0, 0.5f);
            model.Add(2000 + id, 0, 1.0f);
        }
        // The selector current-mod-src has nine values, none and eight sources, and starts at
        // none, so the editor is not disabled.
        const std::string declared = Params({{"first-amount", 1000}, {"first-activated", 2000}}, 0.5f) +
                                     Params({{"current-mod-src", 3000}}, 0.0f, 9) + extra;
        return BuildOne<SourceEditorWithMatrix>(
            R"(<smartcomponent title="P" x="0" y="0" w="800" h="600"><source-editor-with-matrix title="ME" x="0" y="0" w="10" h="10" nb-src="8" nb-dest="8" )" +
                attributes +
                R"( src-colors="FF000001,FF000002,FF000003,FF000004,FF000005,FF000006,FF000007,FF000008">)" +
                declared + Knobs("ME", "Amount", 8) + "</source-editor-with-matrix></smartcomponent>",
            "ME");
    }
    // Sidechain source cells from 4000 (nine values: none and eight sources), amounts from 5000.
    std::string SidechainCells()
    {
        // Selector 0 is none and source s is (s + 1) / 8, so source 1 is stored as 0.25. The
        // amounts start neutral.
        for (int id = 0; id < 64; ++id) {
            model.Add(4000 + id, 9, 0.0f);
            model.Add(5000 + id, 0, 0.5f);
        }
        return Params({{"first-sidechain", 4000}}, 0.0f, 9) +
               Params({{"first-sidechain-amount", 5000}}, 0.5f);
    }
    FakeDestination dest5{5};
};

TEST_F(MatrixEditorTest, ReadsTheCellOfEachSourceAndDimsASwitchedOffOne)
{
    SourceEditorWithMatrix& editor = Build();
    // Source 2 on destination 5: 1000 + 5 * 8 + 2.
    EXPECT_EQ(editor.CellParamId(SourceEditorWithMatrix::kAmount, 2, 5), 1042);
    model.parameters[1042].value = 0.7f;
    model.parameters[1045].value = 0.2f;
    // Switches source 5 off while its amount of 0.2 still makes it a modulation, so it stays
    // listed.
    model.parameters[2045].value = 0.0f;
    editor.SetOwner(&dest5);
    clock.Advance(50);
    ASSERT_EQ(editor.GetKnobEntries().size(), 2u);
    EXPECT_EQ(editor.GetKnobEntries()[0].source, 2);
    EXPECT_EQ(editor.GetKnobEntries()[1].activatedParamId, 2045);
    EXPECT_EQ(editor.GetAmountKnobs()[0]->Foreground().GetColour(), juce::Colour(0xFF000003));
    // Switched off means drawn at a fifth of full opacity: 0.2 * 255 = 51.
    EXPECT_EQ(editor.GetAmountKnobs()[1]->Foreground().GetColour(),
              juce::Colour(0xFF000006).withAlpha(std::uint8_t{51}));
}

TEST_F(MatrixEditorTest, SevenModulationsLayOutFourThenThreeCentred)
{
    SourceEditorWithMatrix& editor = Build();
    for (int source = 0; source < 7; ++source)
        model.parameters[1040 + source].value = 0.8f;
    editor.SetOwner(&dest5);
    clock.Advance(50);
    std::vector<juce::Point<int>> places;
    for (SoftKnob* knob : editor.GetAmountKnobs())
        if (knob->isVisible())
            places.push_back(knob->getPosition());
    // No gap is declared, so knobs stand 60 apart, starting at 25. The second row is 180 wide
    // under a row of 240 and is therefore shifted right by 30, to 55, 115 and 175.
    const int first = 15 + 10;
    EXPECT_EQ(places, (std::vector<juce::Point<int>>{{first, first},
                                                     {first + 60, first},
                                                     {first + 120, first},
                                                     {first + 180, first},
                                                     {first + 30, first + 60},
                                                     {first + 90, first + 60},
                                                     {first + 150, first + 60}}));
}

TEST_F(MatrixEditorTest, AModulationEditedElsewhereDisablesTheEditor)
{
    SourceEditorWithMatrix& editor = Build();
    model.parameters[1045].value = 0.7f;
    editor.SetOwner(&dest5);
    clock.Advance(50);
    ASSERT_TRUE(editor.isVisible());
    // Sent through Set so that the change reaches UpdateViewFromModel; any value above 0 means a
    // modulation is being edited elsewhere.
    model.Set(3000, 0.25f);
    EXPECT_TRUE(editor.IsDisabled());
    EXPECT_FALSE(editor.isVisible());
    // Giving the editor its owner again must not show it while it is disabled.
    editor.SetOwner(&dest5);
    clock.Advance(50);
    EXPECT_FALSE(editor.isVisible());
    model.Set(3000, 0.0f);
    EXPECT_FALSE(editor.IsDisabled());
}

TEST_F(MatrixEditorTest, ARefreshThatHidesKnobsLogsNoError)
{
    SourceEditorWithMatrix& editor = Build(SidechainCells() + Knobs("ME", "Sidechain", 8));
    model.parameters[1043].value = 0.7f;
    model.parameters[4043].value = 0.25f;  // source 3's sidechain is source 1
    model.parameters[5043].value = 0.8f;
    model.parameters[1045].value = 0.7f;
    editor.SetOwner(&dest5);
    clock.Advance(50);
    ASSERT_TRUE(editor.GetSidechainKnobs()[0]->isVisible());
    // Taken after the first layout, so that just the errors added by the refresh count in the
    // comparison at the end.
    const std::vector<std::string> setupErrors = log.ErrorLines();
    // Neutralizing source 3 leaves source 5 as the single entry. The sidechain knob goes too,
    // because the modulation that carried it is no longer listed.
    model.parameters[1043].value = 0.5f;
    editor.Refresh();
    ASSERT_EQ(editor.GetKnobEntries().size(), 1u);
    EXPECT_FALSE(editor.GetAmountKnobs()[1]->isVisible());
    EXPECT_FALSE(editor.GetSidechainKnobs()[0]->isVisible());
    EXPECT_EQ(editor.GetAmountKnobs()[1]->GetParamIdFromIdx(0), 1045) << "a hidden knob keeps its binding";
    EXPECT_EQ(log.ErrorLines(), setupErrors);
}

TEST_F(MatrixEditorTest, ASourceDroppedOnADropZoneBecomesTheSidechainAt075)
{
    SourceEditorWithMatrix& editor = Build(SidechainCells() + Knobs("ME", "Sidechain", 8));
    model.parameters[1043].value = 0.7f;  // source 3 modulates destination 5
    // Source 1 comes before source 3 in display order, so the provisional modulation is entry 0
    // and source 3 is entry 1, with drop zone 1.
    editor.BeginSourceDrag(&dest5, 1);
    ASSERT_EQ(editor.GetKnobEntries().size(), 2u);
    EXPECT_FALSE(editor.GetDropZones()[0]->isVisible()) << "the provisional modulation takes no sidechain";
    EXPECT_TRUE(editor.GetDropZones()[1]->isVisible());
    // Remembered before the provisional entry goes, since source 3 then moves from knob 1 to knob
    // 0 while its place on screen must not change.
    const juce::Rectangle<int> secondKnob = editor.GetAmountKnobs()[1]->getBounds();
    editor.EndSourceDrag(true);  // on into the editor: the knobs stay where they are
    EXPECT_FALSE(editor.GetDropZones()[0]->isVisible());
    // The zone keeps the index it had when the drag began, although source 3 is now entry 0.
    SidechainDropZone& zone = *editor.GetDropZones()[1];
    ASSERT_TRUE(zone.isVisible());
    EXPECT_EQ(zone.GetSource(), 3);
    EXPECT_EQ(zone.getParentComponent(), &editor);
    const SoftKnob& amount = *editor.GetAmountKnobs()[0];
    EXPECT_EQ(amount.getBounds(), secondKnob) << "source 3's knob stays in its place";
    EXPECT_EQ(zone.getBounds(), amount.getBounds().withHeight(60 + 30)) << "the knob and the band below";

    Testing::FakeDragSource lfo(1);
    ASSERT_TRUE(zone.isInterestedInDragSource(lfo.Details()));
    // Entering the zone already writes the sidechain, as a preview: the amount becomes 0.75 and
    // the selector points at source 1.
    zone.itemDragEnter(lfo.Details());
    EXPECT_EQ(model.parameters[5043].value, 0.75f);
    // Leaving resets the selector alone, which is enough to end the sidechain.
    zone.itemDragExit(lfo.Details());
    EXPECT_EQ(model.parameters[4043].value, 0.0f) << "leaving takes the sidechain away";
    // The zone is entered again before the drop because the exit above took the sidechain away.
    zone.itemDragEnter(lfo.Details());
    zone.itemDropped(lfo.Details());

    EXPECT_EQ(model.parameters[5043].value, 0.75f);
    EXPECT_EQ(model.parameters[4043].value, 0.25f) << "source 1 is selector value 2 of 8";
    ASSERT_EQ(editor.GetKnobEntries().size(), 1u);
    EXPECT_TRUE(editor.GetKnobEntries()[0].hasSidechain);
    // The drop also ends the drag, which hides the zones and brings back the normal opacity.
    EXPECT_FALSE(editor.IsSourceDragInProgress());
    for (const SidechainDropZone* each : editor.GetDropZones())
        EXPECT_FALSE(each->isVisible()) << each->getName();
    const SoftKnob& sidechain = *editor.GetSidechainKnobs()[0];
    EXPECT_TRUE(sidechain.isVisible());
    // The knob edits the sidechain's amount, cell 5043, but takes the colour of the sidechain's
    // source, 1, and not that of source 3.
    EXPECT_EQ(sidechain.GetParamIdFromIdx(0), 5043);
    EXPECT_EQ(sidechain.Foreground().GetColour(), juce::Colour(0xFF000002));
    EXPECT_EQ(amount.Foreground().GetColour(), juce::Colour(0xFF000004)) << "at full opacity again";
}

TEST_F(MatrixEditorTest, WhileADragStaysInsideTheEditorAModulationWithASidechainIsDimmedInItsPlace)
{
    SourceEditorWithMatrix& editor = Build(SidechainCells() + Knobs("ME", "Sidechain", 8));
    model.parameters[1043].value = 0.7f;  // source 3, with source 1 as its sidechain
    model.parameters[4043].value = 0.25f;
    model.parameters[5043].value = 0.8f;
    model.parameters[1046].value = 0.7f;  // source 6, without a sidechain
    // Source 4 falls between 3 and 6, so the entries are 3, 4, 6 and removing the provisional one
    // would leave a hole in the middle.
    editor.BeginSourceDrag(&dest5, 4);
    ASSERT_EQ(editor.GetKnobEntries().size(), 3u);
    std::vector<juce::Rectangle<int>> before;
    for (std::size_t i = 0; i < 3; ++i)
        before.push_back(editor.GetAmountKnobs()[i]->getBounds());
    // True means the drag goes on inside the editor: the provisional entry is dropped but the
    // layout is kept.
    editor.EndSourceDrag(true);
    ASSERT_EQ(editor.GetKnobEntries().size(), 2u);
    const SoftKnob& withSidechain = *editor.GetAmountKnobs()[0];
    const SoftKnob& without = *editor.GetAmountKnobs()[1];
    EXPECT_EQ(withSidechain.getBounds(), before[0]);
    EXPECT_EQ(without.getBounds(), before[2]) << "source 6 keeps the place it had after source 4";
    EXPECT_FALSE(editor.GetAmountKnobs()[2]->isVisible());
    // Source 3 already has a sidechain and cannot take the dragged source, so both of its knobs
    // are dimmed to alpha 51. Source 6 can take it and keeps full opacity.
    EXPECT_EQ(withSidechain.Foreground().GetColour(), juce::Colour(0xFF000004).withAlpha(std::uint8_t{51}));
    EXPECT_EQ(editor.GetSidechainKnobs()[0]->Foreground().GetColour(),
              juce::Colour(0xFF000002).withAlpha(std::uint8_t{51}));
    EXPECT_EQ(without.Foreground().GetColour(), juce::Colour(0xFF000007));
    // Zone 2, not 1: zones follow the places from the start of the drag, where source 6 was third.
    EXPECT_TRUE(editor.GetDropZones()[2]->isVisible());
    EXPECT_EQ(editor.GetDropZones()[2]->GetSource(), 6);
}

TEST_F(MatrixEditorTest, TheBackgroundsBorderAndCornersAreAppliedAgainAtEveryLayout)
{
    struct Case {
        const char* what;
        const char* look;
        float thickness;
    };
    const Case cases[] = {
        {"a thin border counts as 0.1", R"(border="1" border-thickness="0.05")", 0.1f},
        {"a border", R"(border="1" border-thickness="2")", 2.0f},
        {"no border", R"(border="0" border-thickness="2")", 0.0f},
    };
    // The editor is built anew for each case, as the look is read from the XML.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SourceEditorWithMatrix& editor =
            Build(std::string(R"(<smartcomponent title="ME Background" x="0" y="0" w="10" h="10" )") +
                  c.look + R"( rounded-corners-size="6"/>)");
        ASSERT_NE(editor.GetBackground(), nullptr);
        // Puts in values that no case expects, so the checks pass only if showing the editor
        // applies the declared look again.
        editor.GetBackground()->Border().SetThickness(9.0f);
        editor.GetBackground()->SetRoundedCornersSize(1.0f);
        model.parameters[1045].value = 0.7f;
        editor.SetOwner(&dest5);
        clock.Advance(50);
        ASSERT_TRUE(editor.isVisible());
        EXPECT_FLOAT_EQ(editor.GetBackground()->Border().GetThickness(), c.thickness);
        EXPECT_FLOAT_EQ(editor.GetBackground()->GetRoundedCornersSize(), 6.0f);
        // Back to neutral, so that the next case starts without a modulation.
        model.parameters[1045].value = 0.5f;
    }
}

// The attributed text as "<text>|<text>..." with one colour per run.
struct Runs {
    std::string text;
    std::vector<juce::Colour> colours;
};

// Cuts the text at the attribute ranges, so a test sees both the wording and where the colour
// changes. A tooltip without attributes gives empty text and no colours.
Runs RunsOf(const juce::AttributedString& tooltip)
{
    Runs runs;
    for (int i = 0; i < tooltip.getNumAttributes(); ++i) {
        const auto& attribute = tooltip.getAttribute(i);
        runs.text +=
            (i == 0 ? "" : "|") +
            tooltip.getText().substring(attribute.range.getStart(), attribute.range.getEnd()).toStdString();
        runs.colours.push_back(attribute.colour);
    }
    return runs;
}

// The character expected between the two ends of a range. It lies in a Unicode private use area,
// so its look depends on the font, and it is built from its number and held as UTF-8.
const std::string kGlyph = juce::String::charToString(0xEB4F).toStdString();

// Destination value 0.5, shown as two decimals: the range of each depth and kind of source.
TEST_F(MatrixEditorTest, AnAmountKnobsTooltipNamesItsSourceAndTheRangeItSpans)
{
    struct Case {
        const char* what;
        int source;  // 2 is bipolar
        float amount;
        const char* low;
        const char* high;
    };
    // The reach is twice the distance of the amount from 0.5. An amount of 0.75 reaches 0.5 up
    // from the value 0.5, giving 0.50 to 1.00, and 0.25 reaches as far down. A bipolar source
    // reaches both ways, so 0.6 gives 0.5 plus and minus 0.2, and 1.0 is cut to the range 0 to 1.
    const Case cases[] = {
        {"upwards from the value", 3, 0.75f, "0.50", "1.00"},
        {"downwards to the value", 3, 0.25f, "0.00", "0.50"},
        {"both sides of a bipolar source", 2, 0.6f, "0.30", "0.70"},
        {"ends kept within the range", 2, 1.0f, "0.00", "1.00"},
    };
    SourceEditorWithMatrix& editor = Build("", R"(src-tooltips="S0,S1,Env,S3,S4,S5,S6,S7" src-bipolar="2")");
    // The destination supplies its own formatter, so the tooltip shows values as the destination
    // would.
    dest5.shownValue = ShownDestinationValue{0.5f, [](float v) { return juce::String(v, 2).toStdString(); }};
    const juce::Colour info(0xff00c1fa);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model.parameters[1040 + c.source].value = c.amount;
        editor.SetOwner(&dest5);
        clock.Advance(50);
        ASSERT_EQ(editor.GetKnobEntries().size(), 1u);
        const Runs runs = RunsOf(editor.GetAmountKnobs()[0]->GetAttributedTooltip());
        EXPECT_EQ(runs.text,
                  std::string(c.source == 2 ? "Env" : "S3") + "| @|\n" + c.low + "|" + kGlyph + "|" + c.high);
        const juce::Colour sourceColour(c.source == 2 ? 0xFF000003 : 0xFF000004);
        // Five runs: the name in black, the @ in the source's colour, then the low end, the glyph
        // and the high end in the info colour. The line break belongs to the low end's run.
        EXPECT_EQ(runs.colours,
                  (std::vector<juce::Colour>{juce::Colours::black, sourceColour, info, info, info}));
        // Neutral again, since the cases alternate between sources and a leftover amount would add
        // a second entry.
        model.parameters[1040 + c.source].value = 0.5f;
    }
}

TEST_F(MatrixEditorTest, TheValueLineFollowsADraggedKnob)
{
    SourceEditorWithMatrix& editor = Build("", R"(src-tooltips="S0,S1,S2,S3,S4,S5,S6,S7")");
    dest5.shownValue = ShownDestinationValue{0.2f, [](float v) { return juce::String(v, 2).toStdString(); }};
    model.parameters[1043].value = 0.75f;
    editor.SetOwner(&dest5);
    clock.Advance(50);
    SoftKnob& knob = *editor.GetAmountKnobs()[0];
    EXPECT_EQ(RunsOf(knob.GetAttributedTooltip()).text, "S3| @|\n0.20|" + kGlyph + "|0.70");
    // The model changes before the drag event, which makes the editor work out the line again.
    // From the value 0.2 the reach shrinks from 0.5 to 0.2, so the high end drops from 0.70 to
    // 0.40.
    model.Set(1043, 0.6f);
    editor.MouseDragged(&knob, Testing::LeftMouseEvent(knob));
    EXPECT_EQ(RunsOf(knob.GetAttributedTooltip()).text, "S3| @|\n0.20|" + kGlyph + "|0.40");
}

TEST_F(MatrixEditorTest, WithoutNamesNoTooltipAndWithoutAShownValueNoValueLine)
{
    {
        SourceEditorWithMatrix& editor = Build();
        // A value is available here, so it is the lack of src-tooltips alone that leaves the
        // tooltip empty.
        dest5.shownValue = ShownDestinationValue{0.5f, [](float) { return std::string("x"); }};
        model.parameters[1043].value = 0.75f;
        editor.SetOwner(&dest5);
        clock.Advance(50);
        EXPECT_EQ(editor.GetAmountKnobs()[0]->GetAttributedTooltip().getNumAttributes(), 0);
        model.parameters[1043].value = 0.5f;
    }
    // The opposite case: names are declared but there is no value, so the tooltip stops after the
    // @ run.
    dest5.shownValue.reset();
    SourceEditorWithMatrix& editor =
        Build(SidechainCells() + Knobs("ME", "Sidechain", 8), R"(src-tooltips="S0,S1,S2,S3,S4,S5,S6,S7")");
    model.parameters[1043].value = 0.75f;
    model.parameters[4043].value = 0.25f;  // source 1 is source 3's sidechain
    model.parameters[5043].value = 0.8f;
    editor.SetOwner(&dest5);
    clock.Advance(50);
    ASSERT_EQ(editor.GetKnobEntries().size(), 1u);
    EXPECT_EQ(RunsOf(editor.GetAmountKnobs()[0]->GetAttributedTooltip()).text, "S3| @");
    const Runs sidechain = RunsOf(editor.GetSidechainKnobs()[0]->GetAttributedTooltip());
    // A sidechain knob is named after the source that feeds it, with SC added, and not after
    // source 3, whose modulation it belongs to.
    EXPECT_EQ(sidechain.text, "S1 SC| @");
    EXPECT_EQ(sidechain.colours[1], juce::Colour(0xFF000002));
}

TEST_F(MatrixEditorTest, DropZonesAreDrawnWithTheEditorsLook)
{
    SourceEditorWithMatrix& editor = Build(SidechainCells() + Knobs("ME", "Sidechain", 8));
    // Changed before the drag begins, because the zones take over the editor's look when they are
    // shown.
    editor.Border().SetColour(juce::Colour(0xff00ff00));
    model.parameters[1043].value = 0.7f;
    editor.BeginSourceDrag(&dest5, 1);
    SidechainDropZone& zone = *editor.GetDropZones()[1];
    ASSERT_TRUE(zone.isVisible());
    EXPECT_EQ(zone.Border().GetColour(), juce::Colour(0xff00ff00));
    EXPECT_EQ(zone.GetCircle().Border().GetColour(), juce::Colour(0xff00ff00)) << "the circle's rim";
    // Just the border colour carries over; the circle's fill is a colour of its own.
    EXPECT_EQ(zone.GetCircle().Background().GetColour(), juce::Colour(0xff2b2b2b)) << "its own fill stays";
    // Ends the drag so that the provisional modulation is undone before the fixture is torn down.
    editor.EndSourceDrag(false);
}

TEST_F(MatrixEditorTest, RequiresTheAmounts)
{
    // The element is otherwise complete, with one source, one destination and one colour, so the
    // missing amounts are what stops the build. The message starts with the element's title.
    EXPECT_THAT(
        BuildError(R"(<source-editor-with-matrix title="ME" nb-src="1" nb-dest="1" src-colors="FF000001">)" +
                   Params({{"first-activated", 2000}}) + "</source-editor-with-matrix>"),
        HasSubstr("ME: Missing required parameter first-amount."));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
