// Modulation drag and drop on the modulation editing page, driven through the window: a source held
// 150 ms starts a drag, the destination it enters gets the provisional amount, leaving takes it
// away and dropping keeps it; a second source dropped on a knob's drop zone becomes its sidechain.
#include "gallery/src/testing/GalleryClockedTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/ModulationQuickEdit/SidechainDropZone.h"
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditorBase.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragSource.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::ModulationDragSource;
using JuceVelmaraLib::SourceEditorBase;
using JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls;

// Mouse events go straight to the drag source and the widget clock moves when a test advances it,
// so a hold lasts an exact number of milliseconds. Each test opens the page first, since the host
// and its values are reached through mView. A drag is then PressAndHold, one or more HoldOver
// calls, and a Mouse call with the button up to drop.
class GalleryModulationDragTest : public GalleryClockedTest {
protected:
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Modulation editing");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    // The name must belong to a parameter of the page, because the id found is dereferenced
    // directly.
    float Value(const std::string& name) { return Host().GetNormalised(*Host().FindId(name)); }
    // The pointer, held down, moved over the centre of the component (in the source's coordinates).
    void HoldOver(ModulationDragSource& source, juce::Component& over)
    {
        // JUCE keeps sending drag events to the component that was pressed, so the event goes to
        // the source even when the pointer is over another component, whose centre is converted to
        // the source's coordinates.
        Mouse(source, source.getLocalPoint(&over, over.getLocalBounds().getCentre()), true);
        // What the move posted has to run before a test reads the parameters.
        DeliverPostedCalls();
    }
    // Presses the source and drags it a little, then lets the widget clock run `ms`.
    void PressAndHold(ModulationDragSource& source, std::uint32_t ms)
    {
        const juce::Point<int> centre = source.getLocalBounds().getCentre();
        Mouse(source, centre, false);
        Mouse(source, centre, true);
        // Still held, 4 pixels aside: a press with a slight movement, as a hand would make it.
        Mouse(source, centre + juce::Point<int>(4, 0), true);
        mClock.Advance(ms);
    }
};

TEST_F(GalleryModulationDragTest, ADraggedSourceShowsItsProvisionalAmountUntilItLeavesAndKeepsItWhenDropped)
{
    OpenPage();
    auto& source = dynamic_cast<ModulationDragSource&>(PageComponent("Drag Source 3"));
    juce::Component& cutoff = PageComponent("Drag Cutoff");
    juce::Component& title = PageComponent("Drag Title");
    // 0.5 is no amount in either direction, so the provisional 0.625 further down is an eighth of
    // the range above none.
    ASSERT_EQ(Value("Drag Amount S3 D1"), 0.5f);
    PressAndHold(source, ModulationDragSource::kDragStartMs);
    ASSERT_TRUE(source.IsDragging());
    HoldOver(source, cutoff);
    EXPECT_FLOAT_EQ(Value("Drag Amount S3 D1"), 0.625f) << "entering Cutoff";
    // The title is no destination, so moving there counts as leaving Cutoff.
    HoldOver(source, title);
    EXPECT_FLOAT_EQ(Value("Drag Amount S3 D1"), 0.5f) << "left for elsewhere";
    HoldOver(source, cutoff);
    // The release repeats the last held position; HoldOver can't do this, as it keeps the button
    // down.
    Mouse(source, source.getLocalPoint(&cutoff, cutoff.getLocalBounds().getCentre()), false);
    DeliverPostedCalls();
    EXPECT_FLOAT_EQ(Value("Drag Amount S3 D1"), 0.625f) << "dropped";
    EXPECT_FALSE(source.IsDragging());
    EXPECT_EQ(Value("Drag Amount S3 D2"), 0.5f) << "Resonance untouched";
    SaveWhenAsked("Modulation editing");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryModulationDragTest, ASourceReleasedBefore150MsDragsNothing)
{
    OpenPage();
    auto& source = dynamic_cast<ModulationDragSource&>(PageComponent("Drag Source 1"));
    // One millisecond short of the start: 150 - 1 = 149.
    PressAndHold(source, ModulationDragSource::kDragStartMs - 1);
    Mouse(source, source.getLocalBounds().getCentre(), false);
    // Running well past the start time shows that the release cancelled the pending drag, and that
    // it wasn't merely late.
    mClock.Advance(1000);
    EXPECT_FALSE(source.IsDragging());
    EXPECT_FALSE(dynamic_cast<juce::DragAndDropContainer&>(PageComponent("Drag Area")).isDragAndDropActive());
    EXPECT_EQ(Value("Drag Amount S1 D1"), 0.5f);
}

TEST_F(GalleryModulationDragTest, ASecondSourceDroppedOnAKnobsDropZoneBecomesItsSidechain)
{
    OpenPage();
    auto& lfo = dynamic_cast<ModulationDragSource&>(PageComponent("Drag Source 1"));
    auto& env = dynamic_cast<ModulationDragSource&>(PageComponent("Drag Source 3"));
    juce::Component& cutoff = PageComponent("Drag Cutoff");
    auto& editor = dynamic_cast<SourceEditorBase&>(PageComponent("Drag Source Editor"));
    PressAndHold(lfo, ModulationDragSource::kDragStartMs);
    HoldOver(lfo, cutoff);
    Mouse(lfo, lfo.getLocalPoint(&cutoff, cutoff.getLocalBounds().getCentre()), false);
    DeliverPostedCalls();
    // The sidechain part below needs this modulation in place, because the drop zone lies over the
    // knob it gives the source editor.
    ASSERT_FLOAT_EQ(Value("Drag Amount S1 D1"), 0.625f);

    PressAndHold(env, ModulationDragSource::kDragStartMs);
    HoldOver(env, cutoff);
    ASSERT_TRUE(editor.isVisible());
    // The first zone belongs to the first knob, here that of LFO 1, the one source modulating
    // Cutoff so far.
    JuceVelmaraLib::SidechainDropZone& zone = *editor.GetDropZones()[0];
    ASSERT_TRUE(zone.isShowing()) << "the zone over LFO 1's knob";
    HoldOver(env, zone);
    HoldOver(env, zone);  // the editor lays its knobs out again once the drag has left Cutoff
    EXPECT_FLOAT_EQ(Value("Drag Sidechain Amount S1 D1"), 0.75f) << "provisional while over the zone";
    EXPECT_EQ(zone.GetCircle().Border().GetColour(), juce::Colour(0xFFE0E0E0))
        << "the editor's border colour";
    // Before the release, while the zone is still on show.
    SaveWhenAsked("ModulationSidechainDropZone");
    Mouse(env, env.getLocalPoint(&zone, zone.getLocalBounds().getCentre()), false);
    DeliverPostedCalls();

    EXPECT_FLOAT_EQ(Value("Drag Sidechain Amount S1 D1"), 0.75f) << "dropped";
    EXPECT_FLOAT_EQ(Value("Drag Sidechain S1 D1"), 0.75f) << "ENV 1 is value 3 of 4";
    // Over Cutoff the envelope was a candidate for an amount of its own; going on to the zone has
    // to take that away again.
    EXPECT_FLOAT_EQ(Value("Drag Amount S3 D1"), 0.5f) << "ENV 1 itself modulates nothing";
    EXPECT_FALSE(zone.isVisible());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
