// The small controls of the pads page driven through the window: the confirmation button asks
// before it switches its parameter, and only "Ok" lets the press through.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/RemanenceOscilloscope.h"

namespace Velmara::Gallery::Testing {
namespace {

// Opens the shipped gallery at the pads page, clicks its controls and reads the outcome from the
// page's parameter host or from the widget itself. Each test calls OpenPage first, and the
// parameter helpers then go through the page that mView holds.
class GallerySmallControlsTest : public GalleryTest {
protected:
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Pads, cables and small controls");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    // Normalised, so the switch reads 0 when off and 1 when on. FindId's result is dereferenced
    // directly, so the name has to be one the host knows.
    float Value(const std::string& name) { return Host().GetNormalised(*Host().FindId(name)); }
};

TEST_F(GallerySmallControlsTest, TheConfirmationButtonSwitchesItsParameterOnlyAfterOk)
{
    OpenPage();
    juce::Component& button = PageComponent("Confirm Reset Button");
    juce::Component& popup = PageComponent("MessagePopup");
    Click(button);
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(Value("Confirm Reset"), 0.0f) << "nothing before the answer";
    // Cancel is tried before Ok: once Ok had set the parameter to 1, a 0 could no longer show that
    // Cancel holds the press back.
    Click(PageComponent("MessagePopup Buttons 2"));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(Value("Confirm Reset"), 0.0f) << "Cancel";
    Click(button);
    Click(PageComponent("MessagePopup Buttons 1"));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(Value("Confirm Reset"), 1.0f) << "Ok";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySmallControlsTest, TheRemanenceScopeIsBoundToItsKeyedStream)
{
    OpenPage();
    // The cast to a reference throws when the component is of another type, which fails the test.
    const auto& scope =
        dynamic_cast<JuceVelmaraLib::RemanenceOscilloscope&>(PageComponent("Remanence Scope"));
    EXPECT_TRUE(scope.IsBound());
    EXPECT_FLOAT_EQ(scope.GetCapture().GetFrequency(), 110.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
