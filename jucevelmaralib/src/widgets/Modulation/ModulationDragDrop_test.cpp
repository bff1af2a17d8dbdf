/*
 * Tests modulation drag and drop from the press on a source to the value left in the matrix. The
 * first fixture uses an editor double and calls the drag callbacks directly with a fake source,
 * while a manual clock drives the delays. A second fixture checks how a container numbers its
 * destinations, and a third repeats the drag with the library's matrix editor behind its adapter.
 * Each fixture adds its parameters to the model in its constructor, before a page is built on
 * them.
 */
#include "jucevelmaralib/src/widgets/Modulation/DraggableModulationContainer.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragDest.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragSource.h"

#include "jucevelmaralib/src/widgets/Modulation/testing/ModulationDragTest.h"

#include "jucevelmaralib/src/SmartComponent/SyntheticMouseEvent.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::RecordSignal;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The position is relative to the component, which is both the event's component and its
// originator. The left button counts as held.
juce::MouseEvent EventAt(juce::Component& component, juce::Point<float> position)
{
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position,
                            juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), 0.0f, 0.0f, 0.0f,
                            0.0f, 0.0f, &component, &component, juce::Time(), {}, juce::Time(), 1, true);
}

// A page: the editor double, and in a container a source (index 2) and a destination (index 1)
// holding one modulation display.
class ModulationDragDropTest : public Testing::ModulationDragTest {
protected:
    // With a destination editor, the source shows it (and takes its "subsystem").
    void BuildPage(const std::string& editorAttributes = "", const std::string& containerAttributes = "",
                   const std::string& destinationEditor = "")
    {
        // The positions matter to the pointer tests: inside the container the source covers x 0 to
        // 30 and the destination x 50 to 90, with a gap between them.
        ASSERT_TRUE(BuildComponents(
            SourceEditor(editorAttributes) + destinationEditor +
            R"(<draggable_modulation_container title="Drag Area" x="0" y="0" w="300" h="140" )" +
            containerAttributes +
            R"(><modulation_drag_source title="Lfo" source-index="2" destination-editor-name="Dest Editor" )"
            R"(x="0" y="0" w="30" h="20"/>)"
            R"(<modulation_drag_dest title="Cutoff Dest" dest-index="1" source-editor-name="Src Editor" x="50" y="0" w="40" h="60">)" +
            Slider("Cutoff", 10, 11) + "</modulation_drag_dest></draggable_modulation_container>"));
    }
    ModulationDragSource& Source() { return Built<ModulationDragSource>("Lfo"); }
    ModulationDragDestComponent& Dest() { return Built<ModulationDragDestComponent>("Cutoff Dest"); }
    float Cell(int source, int destination)
    {
        // Reads the amount from the model rather than from a knob, so the tests see what was
        // really written.
        return model.parameters.at(Editor().Cell(source, destination)).value;
    }
    // The point (5, 5) lies inside the 30 by 20 source, so this begins a press without reaching a
    // destination.
    void PressAndDrag() { Source().mouseDrag(EventAt(Source(), {5, 5})); }

    ModulationDragDropTest()
    {
        // Both parameters of the Cutoff slider; 10 is the main one, whose value the destination
        // reports.
        model.Add(10);
        model.Add(11);
    }

    // Stands for source 2 of the main system. Unless a test sets pointerOver, it reports that the
    // pointer is not over the editor.
    Testing::FakeDragSource lfo{2};
    std::vector<std::string> journal;
};

TEST_F(ModulationDragDropTest, AReleaseBefore150MsStartsNoDrag)
{
    BuildPage();
    for (const char* signal : {"StartDragging", "StopDragging"})
        RecordSignal<void()>(Source(), signal, journal);
    // Recorded apart from the other two because this signal carries an int.
    RecordSignal<void(int)>(Source(), "IsDragging", journal);
    PressAndDrag();
    // One millisecond short of the delay. The long advance after the release shows that the
    // pending start was cancelled and not just postponed.
    clock.Advance(149);
    Source().mouseUp(EventAt(Source(), {5, 5}));
    clock.Advance(1000);
    EXPECT_FALSE(Source().IsDragging());
    // The release reports the end of dragging even though no drag had begun.
    EXPECT_THAT(journal, ElementsAre("IsDragging(0)", "StopDragging"));
}

TEST_F(ModulationDragDropTest, ADragHeld150MsStartsAndTracksThePointer)
{
    BuildPage();
    RecordSignal<void(int)>(Source(), "IsDragging", journal);
    RecordSignal<void()>(Source(), "StartDragging", journal);
    PressAndDrag();
    clock.Advance(150);
    EXPECT_TRUE(Source().IsDragging());
    // The state signal comes before the start signal; ElementsAre checks the order as well.
    EXPECT_THAT(journal, ElementsAre("IsDragging(1)", "StartDragging"));
    EXPECT_FALSE(Source().IsPointerOver(&Dest())) << "no drag position yet";
    // The source sits at the container's origin, so (60, 10) is the same point in both and falls
    // inside the destination, which starts at x 50.
    Source().mouseDrag(EventAt(Source(), {60, 10}));
    EXPECT_TRUE(Source().IsPointerOver(&Dest()));
    EXPECT_FALSE(Source().IsPointerOver(&Editor()));
    Source().DragEnded();
    // The end of the drag discards the last position, so the pointer is over nothing.
    EXPECT_FALSE(Source().IsPointerOver(&Dest()));
}

TEST_F(ModulationDragDropTest, ProvisionalAmountShowsOnEntryGoesOnLeaveAndStaysOnDrop)
{
    BuildPage();
    ModulationDragDest& dest = Dest();
    // The double implements the drag interface itself, so the lookup returns it and makes no
    // adapter.
    ASSERT_EQ(dest.GetSourceEditor(), &Editor());
    dest.itemDragEnter(lfo.Details());
    // The cell rests at 0.5, which means no modulation; the provisional amount lifts it to 0.625.
    EXPECT_EQ(Cell(2, 1), 0.625f);
    EXPECT_TRUE(Editor().dragInProgress);
    EXPECT_EQ(Editor().GetCurrentIndex(), 1);
    EXPECT_TRUE(Editor().isVisible()) << "refreshed";
    // The fake says the pointer is not over the editor, so this exit restores 0.5 and closes the
    // editor.
    dest.itemDragExit(lfo.Details());
    EXPECT_EQ(Cell(2, 1), 0.5f) << "left for elsewhere";
    EXPECT_FALSE(Editor().isVisible());
    dest.itemDragEnter(lfo.Details());
    dest.itemDropped(lfo.Details());
    EXPECT_EQ(Cell(2, 1), 0.625f) << "dropped";
    EXPECT_FALSE(Editor().provisional);
    EXPECT_FALSE(Editor().dragInProgress);
    // The drop has ended the provisional state, so this exit has nothing to take back.
    dest.itemDragExit(lfo.Details());
    EXPECT_EQ(Cell(2, 1), 0.625f) << "a later exit keeps the dropped modulation";
}

TEST_F(ModulationDragDropTest, ADragLeavingIntoTheEditorKeepsItOpenWithoutTheProvisionalAmount)
{
    BuildPage();
    // The fake now claims that the pointer is over whatever it is asked about, so the exit counts
    // as a move into the editor.
    lfo.pointerOver = true;
    Dest().itemDragEnter(lfo.Details());
    Dest().itemDragExit(lfo.Details());
    EXPECT_EQ(Cell(2, 1), 0.5f);
    EXPECT_TRUE(Editor().keepLayout);
    EXPECT_TRUE(Editor().isVisible());
}

TEST_F(ModulationDragDropTest, ASourceAlreadyModulatingMakesNoProvisionalAmount)
{
    BuildPage();
    // Any amount away from the resting 0.5 counts as a modulation, so entry adds nothing and exit
    // must leave 0.8 alone.
    model.Set(Editor().Cell(2, 1), 0.8f);
    Dest().itemDragEnter(lfo.Details());
    EXPECT_FALSE(Editor().provisional);
    Dest().itemDragExit(lfo.Details());
    EXPECT_EQ(Cell(2, 1), 0.8f);
}

TEST_F(ModulationDragDropTest, OnlySourcesOfTheEditorsSystemAreAcceptedAndOthersWriteNothing)
{
    struct Case {
        const char* what;
        bool sourceSubsystem;
        const char* editor;
        bool interested;
    };
    // All four pairings of source system and editor system; a drag is accepted only where the two
    // agree.
    const Case cases[] = {
        {"main on main", false, "", true},
        {"sub-system on main", true, "", false},
        {"main on sub-system", false, R"(subsystem="1")", false},
        {"sub-system on sub-system", true, R"(subsystem="1")", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildPage(c.editor);
        // Index 3 is within the editor's sources, so the system alone decides the answer.
        Testing::FakeDragSource source(3, c.sourceSubsystem);
        EXPECT_EQ(Dest().isInterestedInDragSource(source.Details()), c.interested);
        // The page has no destination editor here, so its own source stays in the main system in
        // all four cases, whatever the source editor is.
        EXPECT_EQ(Source().isInterestedInDragSource(source.Details()), !c.sourceSubsystem)
            << "a main-system source";
    }
    juce::Component stranger;
    const juce::DragAndDropTarget::SourceDetails strange{juce::var(), &stranger, {}};
    EXPECT_FALSE(Dest().isInterestedInDragSource(strange));
    // Called directly although the destination has just refused the drag, to show that entry makes
    // its own check.
    Dest().itemDragEnter(strange);
    // The double's amounts start at parameter 100. The write log is checked instead of the values,
    // since writing back the same value would otherwise go unnoticed.
    for (int cell = 0; cell < kSources * kDestinations; ++cell)
        EXPECT_TRUE(model.parameters.at(100 + cell).writes.empty()) << "cell " << cell;
}

TEST_F(ModulationDragDropTest, TheDestinationRegistersWithItsEditor)
{
    BuildPage();
    ASSERT_EQ(Dest().GetDisplays().size(), 1u);
    // Slot 1 comes from the dest-index of the page.
    EXPECT_THAT(Editor().registry[1], ElementsAre(&Dest()));
    Dest().GroupEntered(DeclarativeUI::SyntheticMouseEvent(Dest()));
    EXPECT_EQ(Editor().GetOwner(), &Dest());
    EXPECT_TRUE(Dest().IsOwnerHovered());
}

// What a quick editor's value line starts from.
TEST_F(ModulationDragDropTest, TheShownValueIsTheVisibleDisplaysAndNoneWhenItIsHidden)
{
    BuildPage();
    // Set after the page was built, so the shown value has to follow the model.
    model.parameters[10].value = 0.3f;
    auto& cutoff = Built<ISlider>("Cutoff");
    const std::optional<ShownDestinationValue> shown = Dest().GetShownValue();
    ASSERT_TRUE(shown);
    EXPECT_FLOAT_EQ(shown->value, 0.3f);
    // Asks for the text of 0.25 while the slider stands at 0.3: the function formats the value it
    // is given, not the current one.
    EXPECT_EQ(shown->valueText(0.25f), cutoff.GetValueText(0.25f));
    // The only display is hidden, so no value is left to report.
    cutoff.setVisible(false);
    EXPECT_FALSE(Dest().GetShownValue());
}

TEST_F(ModulationDragDropTest, ADestinationWithoutItsEditorWarnsAndStaysPassive)
{
    ASSERT_TRUE(BuildComponents(
        R"(<modulation_drag_dest title="Lonely" source-editor-name="Nobody" x="0" y="0" w="40" h="60">)" +
        Slider("Cutoff", 10, 11) + "</modulation_drag_dest>"));
    auto& dest = Built<ModulationDragDestComponent>("Lonely");
    EXPECT_EQ(dest.GetSourceEditor(), nullptr);
    // The displays are collected even when no editor is found.
    EXPECT_EQ(dest.GetDisplays().size(), 1u);
    // With no editor there is no drag partner, and the entry returns without writing.
    dest.itemDragEnter(lfo.Details());
    EXPECT_TRUE(model.parameters.at(100 + 2).writes.empty());
    // Unlike an unknown editor name, a missing attribute stops the creation of the component.
    EXPECT_THAT(BuildError(R"(<modulation_drag_dest title="D" x="0" y="0" w="4" h="6"/>)"),
                HasSubstr("Attribute (source-editor-name) required not defined"));
}

TEST_F(ModulationDragDropTest, BadSourcesAreRefusedAtCreation)
{
    // 256 is the first value that does not fit the 8-bit source index, which ends at 255.
    EXPECT_THAT(
        BuildError(R"(<modulation_drag_source title="S" source-index="256" x="0" y="0" w="4" h="6"/>)"),
        HasSubstr("source-index too big"));
    EXPECT_THAT(
        BuildError(
            R"(<modulation_drag_source title="S" source-index="1" x="0" y="0" w="4" h="6">)"
            R"(<modulation_drag_source_display title="D1" x="0" y="0" w="4" h="6"/>)"
            R"(<modulation_drag_source_display title="D2" x="0" y="0" w="4" h="6"/></modulation_drag_source>)"),
        HasSubstr("[ModulationDragSource] Several ModulationDragSourceDisplay have been defined"));
}

TEST_F(ModulationDragDropTest, TheDisplayAnswersAsItsSourceAndAsNoneAlone)
{
    ASSERT_TRUE(BuildComponents(
        R"(<modulation_drag_source title="Lfo" source-index="7" x="0" y="0" w="30" h="20">)"
        R"(<modulation_drag_source_display title="Lfo Display" x="0" y="0" w="30" h="20"/></modulation_drag_source>)"
        R"(<modulation_drag_source_display title="Alone" x="0" y="0" w="30" h="20"/>)"));
    auto& display = Built<ModulationDragSourceDisplay>("Lfo Display");
    // The display finds the source that encloses it and answers with that source's index, 7.
    EXPECT_EQ(display.GetOwner(), &Source());
    EXPECT_FALSE(display.isVisible());
    EXPECT_EQ(display.GetSourceIndex(), 7);
    auto& alone = Built<ModulationDragSourceDisplay>("Alone");
    // Without a source around it the display falls back to index 0, and the two calls below have
    // to work with nobody to forward to.
    EXPECT_EQ(alone.GetSourceIndex(), 0);
    EXPECT_FALSE(alone.IsPointerOver(&display));
    alone.DragEnded();
}

TEST_F(ModulationDragDropTest, AnotherSourceHeldOverASourceFor300MsSignalsOnce)
{
    BuildPage();
    RecordSignal<void()>(Source(), "IsDraggedOverByASource", journal);
    Source().itemDragEnter(lfo.Details());
    clock.Advance(299);
    // Leaving at 299 ms cancels the wait, so the long advance that follows must stay silent.
    Source().itemDragExit(lfo.Details());
    clock.Advance(1000);
    EXPECT_TRUE(journal.empty());
    Source().itemDragEnter(lfo.Details());
    // More than three times the 300 ms delay passes, yet one signal is expected: the timer does
    // not repeat.
    clock.Advance(1000);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(ModulationDragDropTest, TheFocusedSourceTravelsOnTheSignalOfItsSystem)
{
    for (const bool useSubsystem : {false, true}) {
        SCOPED_TRACE(useSubsystem ? "use-subsystem" : "main only");
        // The destination editor is what puts the source in the sub-system. Both passes build it
        // alike, so the container's own flag is the one difference.
        BuildPage(
            R"(subsystem="1")", useSubsystem ? R"(use-subsystem="true")" : "",
            R"(<destination-editor-with-matrix title="Dest Editor" x="0" y="150" w="100" h="40" nb-src="4" )"
            R"(nb-dest="3" subsystem="1"><multiple_params title="first-amount" param="100"/>)"
            "</destination-editor-with-matrix>");
        // The journal outlives the rebuilt page, so entries of the first pass have to go.
        journal.clear();
        RecordSignal<void(int)>(Component("Drag Area"), "FocusedSrc", journal);
        RecordSignal<void(int)>(Component("Drag Area"), "SubSystemFocusedSrc", journal);
        ASSERT_TRUE(Source().IsSubsystemSource()) << "the flag of its destination editor";
        Source().GroupEntered(DeclarativeUI::SyntheticMouseEvent(Source()));
        Source().GroupExited(DeclarativeUI::SyntheticMouseEvent(Source()));
        const std::string signal = useSubsystem ? "SubSystemFocusedSrc" : "FocusedSrc";
        // Both signals are recorded into one journal, so the match also proves that the other one
        // stayed silent. Entering gives the index 2 and leaving gives -1.
        EXPECT_THAT(journal, ElementsAre(signal + "(2)", signal + "(-1)"));
    }
}

TEST_F(ModulationDragDropTest, TheEndOfAContainerDragReachesTheDraggedSource)
{
    BuildPage();
    auto& container = Built<DraggableModulationContainer>("Drag Area");
    container.dragOperationEnded(lfo.Details());
    EXPECT_EQ(lfo.endedCount, 1);
    juce::Component stranger;
    // A plain component is no drag source, so the count stays at 1.
    container.dragOperationEnded({juce::var(), &stranger, {}});
    EXPECT_EQ(lfo.endedCount, 1);
}

// A container numbering its destinations from the destination names of parameter 50.
class ContainerNumberingTest : public Testing::ModulationDragTest {
protected:
    ContainerNumberingTest()
    {
        // Positions in these lists become indices: Pitch is 0, Cutoff 1, Reso 2, and in the second
        // list Sub Cutoff is 1.
        model.AddTexts(50, {"Pitch", "Cutoff", "Reso"});
        model.AddTexts(51, {"Sub Pitch", "Sub Cutoff"});
        for (const auto& [id, name] :
             std::map<int, std::string>{{10, "Cutoff"}, {12, "Drive"}, {14, "Sub Cutoff"}}) {
            model.Add(id);
            model.parameters[id].name = name;
            // The second parameter of each slider. It gets no name here, since the numbering looks
            // at the main parameter.
            model.Add(id + 1);
        }
    }
    std::uint32_t IndexOf(const std::string& dest)
    {
        return Built<ModulationDragDestComponent>(dest).GetIndex();
    }
    static std::string Dest(const std::string& title, const std::string& sliders)
    {
        // Index 9 lies beyond both lists, so a destination that still has it was clearly not
        // renumbered.
        return "<modulation_drag_dest title=\"" + title +
               R"(" dest-index="9" source-editor-name="Src Editor" x="0" y="0" w="60" h="60">)" + sliders +
               "</modulation_drag_dest>";
    }
};

TEST_F(ContainerNumberingTest, TheFirstListedDisplayGivesTheIndexAndUnlistedOnesAreLogged)
{
    ASSERT_TRUE(BuildComponents(SourceEditor() +
                                R"(<draggable_modulation_container title="Area" x="0" y="0" w="300" h="140">)"
                                R"(<multiple_params title="dest-names-main-system" param="50"/>)"
                                R"(<multiple_params title="dest-names-sub-system" param="51"/>)" +
                                Dest("Filter", Slider("Drive", 12, 13) + Slider("Cutoff", 10, 11, 20)) +
                                Dest("Unlisted", Slider("Drive 2", 12, 13)) +
                                Dest("Sub Filter", Slider("Sub Cutoff", 14, 15)) +
                                "</draggable_modulation_container>"));
    // The main list logs Drive and then matches Cutoff at 1. The sub-system list knows neither
    // name, so it logs both and leaves the 1 in place.
    EXPECT_EQ(IndexOf("Filter"), 1u);
    EXPECT_EQ(IndexOf("Unlisted"), 9u) << "keeps its own";
    EXPECT_EQ(IndexOf("Sub Filter"), 1u) << "from the sub-system list";
    // The message carries the parameter name, not the title, so the slider titled Drive 2 counts
    // too. Cutoff and Sub Cutoff are also logged by the list that lacks them, but this search does
    // not match those lines.
    EXPECT_EQ(Lines("WithModulationDisplay Drive's parameter does not match").size(), 4u)
        << "once per list, for each of the two Drive displays";
}

TEST_F(ContainerNumberingTest, WithoutNameListsNoIndexChanges)
{
    ASSERT_TRUE(BuildComponents(
        SourceEditor() + R"(<draggable_modulation_container title="Area" x="0" y="0" w="300" h="140">)" +
        Dest("Filter", Slider("Cutoff", 10, 11)) + "</draggable_modulation_container>"));
    // Both roles are without a parameter, so numbering returns before it looks at any display and
    // logs nothing.
    EXPECT_EQ(IndexOf("Filter"), 9u);
    EXPECT_TRUE(Lines("does not match").empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::JuceVelmaraLib {
namespace {

// The drag through the library's matrix source editor: amounts at 1000 + destination * 4 + source.
class MatrixEditorDragTest : public Testing::ModulationDragTest {
protected:
    MatrixEditorDragTest()
    {
        // Amounts start at the resting 0.5 and activations at 1. The matrix has 12 cells, so the
        // amounts take 1000 to 1011.
        for (int cell = 0; cell < kSources * kDestinations; ++cell) {
            model.Add(1000 + cell, 0, 0.5f);
            model.Add(2000 + cell, 0, 1.0f);
        }
        model.Add(3000, 5);
        model.Add(9999, 0, 0.5f);
        model.Add(10);
        model.Add(11);
    }
    void BuildPage()
    {
        // The editor gets one amount knob per source, titled with the editor's own title and a
        // number from 1. They all begin on parameter 9999, which lies outside the matrix.
        std::string knobs;
        for (int i = 1; i <= kSources; ++i)
            knobs += "<softknob title=\"ME Amount " + std::to_string(i) +
                     R"(" param="9999" x="0" y="0" w="10" h="10"/>)";
        ASSERT_TRUE(BuildComponents(
            R"(<draggable_modulation_container title="Area" x="0" y="0" w="400" h="300">)"
            R"(<source-editor-with-matrix title="ME" x="0" y="200" w="100" h="40" nb-src="4" nb-dest="3" )"
            R"(src-colors="FF000001,FF000002,FF000003,FF000004">)"
            R"(<multiple_params title="first-amount" param="1000"/><multiple_params title="first-activated" param="2000"/>)"
            R"(<multiple_params title="current-mod-src" param="3000"/>)" +
            knobs + "</source-editor-with-matrix>" +
            R"(<modulation_drag_dest title="Cutoff Dest" dest-index="1" source-editor-name="ME" x="50" y="0" w="40" h="60">)" +
            Slider("Cutoff", 10, 11) + "</modulation_drag_dest></draggable_modulation_container>"));
    }
    float Amount(int source, int destination)
    {
        // Source 2 on destination 1 is parameter 1000 + 1 * 4 + 2 = 1006.
        return model.parameters.at(1000 + destination * 4 + source).value;
    }

    Testing::FakeDragSource lfo{2};
};

TEST_F(MatrixEditorDragTest, TheProvisionalAmountOfARealEditorShowsOnEntryGoesOnLeaveAndStaysOnDrop)
{
    BuildPage();
    auto& dest = Built<ModulationDragDestComponent>("Cutoff Dest");
    // The matrix editor has no drag side of its own, so a non-null result shows that the adapter
    // was made.
    ASSERT_NE(dest.GetSourceEditor(), nullptr) << "the library's source editor is driven through its adapter";
    dest.itemDragEnter(lfo.Details());
    EXPECT_EQ(Amount(2, 1), 0.625f);
    dest.itemDragExit(lfo.Details());
    EXPECT_EQ(Amount(2, 1), 0.5f);
    dest.itemDragEnter(lfo.Details());
    dest.itemDropped(lfo.Details());
    EXPECT_EQ(Amount(2, 1), 0.625f);
    // Checks that the drag touched no other cell, which a swapped source and destination would do.
    for (int cell = 0; cell < kSources * kDestinations; ++cell)
        if (cell != 1 * 4 + 2) {
            EXPECT_EQ(model.parameters.at(1000 + cell).value, 0.5f) << "cell " << cell;
        }
}

TEST_F(MatrixEditorDragTest, ASourceBeyondTheEditorsSourcesIsRefusedAndWritesNothing)
{
    BuildPage();
    auto& dest = Built<ModulationDragDestComponent>("Cutoff Dest");
    // The editor has 4 sources, 0 to 3, so 4 is the first index outside. Taken as a matrix offset
    // it would land on source 0 of the next destination.
    Testing::FakeDragSource unknown{4};
    EXPECT_FALSE(dest.isInterestedInDragSource(unknown.Details()));
    // Enter and drop are called despite the refusal; both find no drag partner and return without
    // reaching the editor.
    dest.itemDragEnter(unknown.Details());
    dest.itemDropped(unknown.Details());
    for (int cell = 0; cell < kSources * kDestinations; ++cell)
        EXPECT_TRUE(model.parameters.at(1000 + cell).writes.empty()) << "cell " << cell;
    // Only entry logs the unknown source, so the drop adds no second line.
    EXPECT_EQ(Lines("source 4 is not one of the 4 sources").size(), 1u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
