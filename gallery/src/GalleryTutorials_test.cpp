// The Tutorials page's tour played through the window: picked in the tutorial list, it shows its
// first step with the counter, darkens the page but the focused button, steps on with Next and
// closes past its last step.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/Tutorials/TutoListComponent.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

class GalleryTutorialsTest : public GalleryTest {
protected:
    ~GalleryTutorialsTest() override { mView.reset(); }
    SmartComponent& Smart(const std::string& name)
    {
        return dynamic_cast<SmartComponent&>(PageComponent(name));
    }
    // The brightness of a pixel of the window's picture near the component's top left corner, in
    // its background.
    float BrightnessAt(const juce::Image& picture, const std::string& name)
    {
        juce::Component& component = PageComponent(name);
        const juce::Point<int> at = mView->getLocalPoint(&component, juce::Point<int>(6, 6));
        return picture.getPixelAt(at.x, at.y).getBrightness();
    }
    void Next()
    {
        Click(PageComponent("tuto_TextBox_Next"));
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    }
};

TEST_F(GalleryTutorialsTest, TheToursStepsShowWithTheirCounterAndNextPastTheLastCloses)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "Tutorials");
    const juce::Image before = Snapshot();
    auto& list = dynamic_cast<JuceVelmaraLib::TutoListComponent&>(PageComponent("Tuto_List"));
    const std::vector<JuceVelmaraLib::Button*> tours = list.GetGroupButtons("Gallery");
    ASSERT_EQ(tours.size(), 1u);
    EXPECT_EQ(tours[0]->GetText(), "Gallery");
    Click(*tours[0]);
    JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    ASSERT_TRUE(PageComponent("Tutorial_Focus").isVisible());
    EXPECT_EQ(Smart("tuto_TextBox_Steps").GetText(), "1/3");
    SmartComponent* body = Smart("Tutorial_TextDisplay").FindOwnedChild("TutoTextDisplay_body_2");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isShowing());
    EXPECT_EQ(body->GetText(),
              "Everything but the play button is darkened; the outline shows where to look.");

    const juce::Image step = Snapshot();
    SaveWhenAsked("Tutorials tour");
    EXPECT_FLOAT_EQ(BrightnessAt(step, "TutoDemo_Play"), BrightnessAt(before, "TutoDemo_Play")) << "the hole";
    EXPECT_LT(BrightnessAt(step, "TutoDemo_Stop"), BrightnessAt(before, "TutoDemo_Stop")) << "darkened";
    EXPECT_GT(BrightnessAt(step, "TutoDemo_Play"), BrightnessAt(step, "TutoDemo_Stop"));

    Next();
    EXPECT_EQ(Smart("tuto_TextBox_Steps").GetText(), "2/3");
    Next();
    EXPECT_EQ(Smart("tuto_TextBox_Steps").GetText(), "3/3");
    EXPECT_EQ(Smart("tuto_TextBox_Next").GetText(), "Close");
    Next();
    EXPECT_FALSE(PageComponent("Tutorial_Focus").isVisible());
    EXPECT_FALSE(PageComponent("Tutorial_Main").isVisible());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
