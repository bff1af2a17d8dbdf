// Modulation drag and drop on the modulation editing page, driven through the window: a source held
// 150 ms starts a drag, the destination it enters gets the provisional amount, leaving takes it
// away and dropping keeps it.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragSource.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::ModulationDragSource;
using JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls;

class GalleryModulationDragTest : public GalleryTest {
protected:
    ~GalleryModulationDragTest() override { mView.reset(); }
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Modulation editing");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    float Value(const std::string& name) { return Host().GetNormalised(*Host().FindId(name)); }
    // The pointer, held down, moved over the centre of the component (in the source's coordinates).
    void HoldOver(ModulationDragSource& source, juce::Component& over)
    {
        Mouse(source, source.getLocalPoint(&over, over.getLocalBounds().getCentre()), true);
        DeliverPostedCalls();
    }
    // Presses the source and drags it a little, then lets the widget clock run `ms`.
    void PressAndHold(ModulationDragSource& source, std::uint32_t ms)
    {
        const juce::Point<int> centre = source.getLocalBounds().getCentre();
        Mouse(source, centre, false);
        Mouse(source, centre, true);
        Mouse(source, centre + juce::Point<int>(4, 0), true);
        clock.Advance(ms);
    }

    JuceVelmaraLib::DeclarativeUI::Testing::ManualWidgetClock clock;
};

TEST_F(GalleryModulationDragTest, ADraggedSourceShowsItsProvisionalAmountUntilItLeavesAndKeepsItWhenDropped)
{
    OpenPage();
    auto& source = dynamic_cast<ModulationDragSource&>(PageComponent("Drag Source 3"));
    juce::Component& cutoff = PageComponent("Drag Cutoff");
    juce::Component& title = PageComponent("Drag Title");
    ASSERT_EQ(Value("Drag Amount S3 D1"), 0.5f);
    PressAndHold(source, ModulationDragSource::kDragStartMs);
    ASSERT_TRUE(source.IsDragging());
    HoldOver(source, cutoff);
    EXPECT_FLOAT_EQ(Value("Drag Amount S3 D1"), 0.625f) << "entering Cutoff";
    HoldOver(source, title);
    EXPECT_FLOAT_EQ(Value("Drag Amount S3 D1"), 0.5f) << "left for elsewhere";
    HoldOver(source, cutoff);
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
    PressAndHold(source, ModulationDragSource::kDragStartMs - 1);
    Mouse(source, source.getLocalBounds().getCentre(), false);
    clock.Advance(1000);
    EXPECT_FALSE(source.IsDragging());
    EXPECT_FALSE(dynamic_cast<juce::DragAndDropContainer&>(PageComponent("Drag Area")).isDragAndDropActive());
    EXPECT_EQ(Value("Drag Amount S1 D1"), 0.5f);
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
