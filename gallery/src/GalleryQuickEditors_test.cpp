// The quick editors of the modulation editing page driven through the window: the source editor
// opened over a destination shows a knob per source that modulates it, and turning one moves that
// modulation's amount, and its tooltip names the source and the range of values the modulation
// spans; the destination editor opened over a source lists what it modulates.
#include "gallery/src/testing/GalleryClockedTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/ModulationQuickEdit/DestinationEditors.h"
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditors.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/MessageManager/MessageManager.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SoftKnob.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::IModulationEditor;

// The page's caption of a destination or source standing for its drop destination or drag source.
class CaptionOwner : public IModulationEditor::OwnerComp {
public:
    CaptionOwner(juce::Component& caption, int index) : mCaption(caption), mIndex(index) {}
    bool IsOwnerHovered() const override { return true; }
    int GetIndex() const override { return mIndex; }
    juce::Rectangle<int> GetDropArea() const override { return mCaption.getBoundsInParent(); }
    juce::Component* AsComponent() override { return &mCaption; }

private:
    juce::Component& mCaption;
    int mIndex;
};

class GalleryQuickEditorsTest : public GalleryClockedTest {
protected:
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Modulation editing");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    float Value(const std::string& name) { return Host().GetNormalised(*Host().FindId(name)); }
};

TEST_F(GalleryQuickEditorsTest, TheSourceEditorOverADestinationTurnsItsModulation)
{
    OpenPage();
    auto& editor = dynamic_cast<JuceVelmaraLib::SourceEditorWithMatrix&>(PageComponent("QE Sources"));
    CaptionOwner resonance(PageComponent("QE Resonance"), 1);
    editor.SetOwner(&resonance);
    mClock.Advance(50);
    ASSERT_TRUE(editor.isShowing());
    ASSERT_EQ(editor.GetKnobEntries().size(), 1u) << "the envelope alone modulates the resonance";
    JuceVelmaraLib::SoftKnob& knob = *editor.GetAmountKnobs()[0];
    EXPECT_GE(editor.getY(), resonance.GetDropArea().getBottom() - 6 - 1) << "under the destination";
    const juce::Point<int> centre = knob.getLocalBounds().getCentre();
    Drag(knob, centre, centre - juce::Point<int>(0, 10), juce::ModifierKeys::leftButtonModifier, 5);
    EXPECT_GT(Value("QE Amount 5"), 0.7f);
    EXPECT_FLOAT_EQ(Value("QE Amount 4"), 0.5f) << "the other sources untouched";
    SaveWhenAsked("Modulation editing, source editor");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryQuickEditorsTest, AnEditorKnobsTooltipNamesItsSourceAndTheRangeItSpans)
{
    OpenPage();
    Host().SetNormalised(*Host().FindId("Drag Amount S2 D1"), 0.75f);
    auto& cutoff = dynamic_cast<JuceVelmaraLib::ISlider&>(PageComponent("Drag Cutoff"));
    Mouse(cutoff, cutoff.getLocalBounds().getCentre(), false);
    JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    mClock.Advance(50);
    auto& editor = dynamic_cast<JuceVelmaraLib::SourceEditorBase&>(PageComponent("Drag Source Editor"));
    ASSERT_TRUE(editor.isShowing());
    ASSERT_EQ(editor.GetKnobEntries().size(), 1u);
    JuceVelmaraLib::SoftKnob& knob = *editor.GetAmountKnobs()[0];
    Mouse(knob, knob.getLocalBounds().getCentre(), false);
    JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    mClock.Advance(500);

    auto& messages =
        dynamic_cast<JuceVelmaraLib::DeclarativeUI::MessageManager&>(PageComponent("Message Manager"));
    JuceVelmaraLib::TooltipComponent& popup = messages.GetPopup();
    EXPECT_TRUE(popup.isShowing());
    // Cutoff at 50 % modulated upwards by half its range.
    const std::string expected = "LFO 2 @\n50.00 %" + juce::String::charToString(0xEB4F).toStdString() +
                                 "100.00 %";
    EXPECT_EQ(popup.GetShownAttributedText().getText().toStdString(), expected);
    SaveWhenAsked("ModulationQuickEditorTooltip");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryQuickEditorsTest, TheDestinationEditorOverASourceListsWhatItModulates)
{
    OpenPage();
    auto& editor =
        dynamic_cast<JuceVelmaraLib::DestinationEditorWithMatrix&>(PageComponent("QE Destinations"));
    CaptionOwner lfo(PageComponent("QE LFO"), 0);
    editor.SetOwner(&lfo);
    mClock.Advance(50);
    ASSERT_TRUE(editor.isShowing());
    ASSERT_EQ(editor.GetEntries().size(), 2u);
    EXPECT_EQ(editor.GetEntries()[0].name, "Cutoff");
    EXPECT_EQ(editor.GetEntries()[1].name, "Pan");
    EXPECT_EQ(editor.GetSourceEditor(), &PageComponent("QE Sources"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
