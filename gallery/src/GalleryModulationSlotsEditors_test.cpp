// The quick editors of the modulation slots page under the X server's pointer: a source dragged
// onto the Cutoff knob takes its first slot; resting the pointer on that source opens the
// destination editor, whose amount bar draws the slot's amount and follows a drag; resting it on
// the knob opens the source editor, whose knob's tooltip names the source.
#include "gallery/src/testing/GalleryClockedPointerTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/ModulationQuickEdit/DestinationEditors.h"
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditors.h"
#include "jucevelmaralib/src/widgets/MessageManager/MessageManager.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragSource.h"
#include "jucevelmaralib/src/widgets/sliders/SoftBar.h"
#include "jucevelmaralib/src/widgets/sliders/SoftKnob.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::ModulationDragSource;
using JuceVelmaraLib::SoftBar;

class GalleryModulationSlotsEditorsTest : public GalleryClockedPointerTest {
protected:
    void OpenPage()
    {
        GalleryView& view = OpenWithPointer();
        ShowPageTitled(view, "Modulation slots and cables");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    float Value(const std::string& name) { return Host().GetNormalised(*Host().FindId(name)); }
    // Holds the LFO source until its drag starts and drops it on the Cutoff knob.
    void DropLfoOnCutoff()
    {
        juce::Component& source = PageComponent("Slots Source 1");
        const juce::Point<int> centre = source.getLocalBounds().getCentre();
        PointAt(source, centre);
        Press(true);
        PointAt(source, centre + juce::Point<int>(4, 0));
        mClock.Advance(ModulationDragSource::kDragStartMs);
        juce::Component& knob = PageComponent("Slots Cutoff");
        PointAt(knob, knob.getLocalBounds().getCentre() - juce::Point<int>(4, 0));
        PointAtCentre(knob);
        Press(false);
    }
    // The pointer moved onto the centre of the component and left there until the editors' show
    // delay has run.
    void RestOn(juce::Component& component)
    {
        PointAtCentre(component);
        mClock.Advance(50);
    }
    // The colour shown at a point of the bar's inner bar, `fraction` of its length from its start.
    juce::Colour ShownOnBar(SoftBar& bar, float fraction)
    {
        const juce::Rectangle<float> inner = bar.GetInnerBar();
        const juce::Point<float> at(inner.getX() + fraction * inner.getWidth(), inner.getCentreY());
        const juce::Point<int> inView = mView->getLocalPoint(&bar, at.roundToInt());
        return Snapshot().getPixelAt(inView.x, inView.y);
    }
};

TEST_F(GalleryModulationSlotsEditorsTest, TheDestinationEditorsAmountBarShowsTheAmountAndFollowsADrag)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    DropLfoOnCutoff();
    ASSERT_FLOAT_EQ(Value("Slot Cutoff Source 1"), 1.0f / 3.0f) << "the LFO, item 1 of 0 to 3";
    ASSERT_FLOAT_EQ(Value("Slot Cutoff Amount 1"), 0.625f);

    auto& editor =
        dynamic_cast<JuceVelmaraLib::DestinationEditorWithSlots&>(PageComponent("Slots Destinations"));
    RestOn(PageComponent("Slots Source 1"));
    ASSERT_TRUE(editor.isShowing()) << "opened by resting on a source that modulates something";
    ASSERT_EQ(editor.GetEntries().size(), 1u);
    EXPECT_EQ(dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(
                  PageComponent("Slots Destinations Dest 1 Text"))
                  .GetText(),
              "Cutoff");
    auto& bar = dynamic_cast<SoftBar&>(PageComponent("Slots Destinations Dest 1 Amount"));
    EXPECT_EQ(bar.GetParamIdFromIdx(0), static_cast<int>(*Host().FindId("Slot Cutoff Amount 1")));

    // The pointer goes down into the editor, onto the row's name, off the bar's hover look.
    PointAt(editor, {editor.getWidth() / 2, 2});
    RestOn(PageComponent("Slots Destinations Dest 1 Text"));
    ASSERT_TRUE(editor.isShowing()) << "open while the pointer is on it";
    const juce::Colour accent = bar.Foreground().GetColour();
    const juce::Colour empty = bar.Background().GetColour();
    ASSERT_NE(accent, empty);
    EXPECT_EQ(ShownOnBar(bar, 0.55f), accent) << "filled up to 0.625";
    EXPECT_EQ(ShownOnBar(bar, 0.70f), empty);
    SaveWhenAsked("ModulationSlotsDestinations");

    // Dragged left, the amount goes down and the fill with it.
    const juce::Point<int> centre = bar.getLocalBounds().getCentre();
    DragOn(bar, centre, centre - juce::Point<int>(bar.getWidth() / 4, 0), 8);
    const float dragged = Value("Slot Cutoff Amount 1");
    EXPECT_LT(dragged, 0.5f);
    RestOn(PageComponent("Slots Destinations Dest 1 Text"));
    ASSERT_TRUE(editor.isShowing());
    EXPECT_EQ(ShownOnBar(bar, dragged - 0.08f), accent) << dragged;
    EXPECT_EQ(ShownOnBar(bar, dragged + 0.08f), empty) << dragged;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryModulationSlotsEditorsTest, TheSourceEditorsKnobTooltipNamesItsSource)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    DropLfoOnCutoff();
    auto& editor = dynamic_cast<JuceVelmaraLib::SourceEditorBase&>(PageComponent("Slots Sources"));
    RestOn(PageComponent("Slots Cutoff"));
    ASSERT_TRUE(editor.isShowing());
    ASSERT_EQ(editor.GetKnobEntries().size(), 1u);
    PointAtCentre(*editor.GetAmountKnobs()[0]);
    mClock.Advance(500);

    auto& messages =
        dynamic_cast<JuceVelmaraLib::DeclarativeUI::MessageManager&>(PageComponent("Message Manager"));
    JuceVelmaraLib::TooltipComponent& popup = messages.GetPopup();
    ASSERT_TRUE(popup.isShowing());
    const std::string shown = popup.GetShownAttributedText().getText().toStdString();
    EXPECT_EQ(shown.substr(0, 6), "LFO @\n") << shown;
    SaveWhenAsked("ModulationSlotsTooltip");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
