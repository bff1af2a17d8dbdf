// The Tutorials page's tour played through the window: picked in the tutorial list, it shows its
// first step with the counter, darkens the page but the focused button, steps on with Next and
// closes past its last step. The welcome popup the page's runner offers on the window's first
// showing of the page, and after an update, answered with the X server's pointer.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/Tutorials/TutoListComponent.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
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
    HaveBeenWelcomed(view);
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

constexpr const char* kWelcome = "First Start MessagePopup";

// The page's welcome popup and its parts ("<popup> Title", "<popup> Buttons 1"...), clicked with
// the server's pointer.
class GalleryWelcomeTest : public GalleryTutorialsTest {
protected:
    void SetUp() override
    {
        if (!pointer.IsAvailable())
            GTEST_SKIP() << "needs a display";
        pointer.Park();
    }
    // The pointer clicks the component, then the calls the click posted are delivered.
    void PointerClick(juce::Component& target)
    {
        ASSERT_TRUE(pointer.Click(target)) << pointer.State();
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    }
    JuceVelmaraLib::MessagePopup& Welcome()
    {
        return dynamic_cast<JuceVelmaraLib::MessagePopup&>(PageComponent(kWelcome));
    }
    SmartComponent& Part(const std::string& suffix) { return Smart(std::string(kWelcome) + " " + suffix); }
    // Shown, with the title, the message and the buttons Yes and No, in the middle of the page.
    void ExpectOffered(const std::string& title, const std::string& message)
    {
        JuceVelmaraLib::MessagePopup& popup = Welcome();
        ASSERT_TRUE(popup.isShowing());
        EXPECT_EQ(Part("Title").GetText(), title);
        EXPECT_EQ(Part("Title Icon").GetText(), "\xEE\xA4\x80");
        EXPECT_EQ(Part("Message").GetText(), message);
        EXPECT_EQ(Part("Buttons 1").GetText(), "Yes");
        EXPECT_EQ(Part("Buttons 2").GetText(), "No");
        EXPECT_TRUE(Part("Buttons 2").isShowing());
        EXPECT_FALSE(Part("Buttons 3").isVisible());
        const juce::Component& parent = *popup.getParentComponent();
        EXPECT_EQ(popup.getPosition(), juce::Point<int>((parent.getWidth() - popup.getWidth()) / 2,
                                                        (parent.getHeight() - popup.getHeight()) / 2));
    }
    // The page left for the first listed one, then shown again: built anew, as after a new start.
    void ShowThePageAgain(GalleryView& view)
    {
        view.ShowPage(0);
        ASSERT_EQ(view.GetPage()->GetBuilder().FindComponent(kWelcome), nullptr) << "another page shows";
        ShowPageTitled(view, "Tutorials");
    }
    bool TourRuns() { return PageComponent("Tutorial_Main").isVisible(); }

    JuceVelmaraLib::Testing::ServerPointer pointer;
};

TEST_F(GalleryWelcomeTest, TheFirstShowingWelcomesOnceAndNoOnlyClosesThePopup)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "Tutorials");
    ExpectOffered("Welcome",
                  "Hello! Thank you for installing this Velmara plugin. \n Would you like to take a "
                  "quick tour of some of its features?");
    SaveWhenAsked("Tutorials welcome");

    PointerClick(Part("Buttons 2"));
    EXPECT_FALSE(Welcome().isVisible());
    EXPECT_FALSE(TourRuns());
    EXPECT_EQ(Smart("TutoClicked Shown").GetText(), "") << "No asks the toolbar for nothing";

    ShowThePageAgain(view);
    EXPECT_FALSE(Welcome().isVisible()) << "offered once";
    auto& list = dynamic_cast<JuceVelmaraLib::TutoListComponent&>(PageComponent("Tuto_List"));
    ASSERT_EQ(list.GetGroupButtons("Gallery").size(), 1u);
    PointerClick(*list.GetGroupButtons("Gallery")[0]);
    EXPECT_TRUE(TourRuns()) << "nothing covers the page any more";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(GalleryWelcomeTest, AfterAnUpdateYesAsksTheToolbarForTheTutorialsAndStartsTheNewsTour)
{
    GalleryView& view = OpenShipped();
    JuceVelmaraLib::IPresetManager& preferences = view.GetPresetLibrary().GetPresetManager();
    HaveBeenWelcomed(view);
    preferences.SetPreferenceNumber("StartNewsTuto", 3.0);  // offered by an earlier version
    ShowPageTitled(view, "Tutorials");
    ExpectOffered("Thank You For Updating!",
                  "Hello! This update brings exciting new features and improvements to enhance your musical "
                  "adventures. \n Would you like a quick tour of the latest features? ");
    float offered = -1.0f;
    ASSERT_TRUE(preferences.GetFloatSetting("StartNewsTuto", offered));
    EXPECT_EQ(offered, 0.0f) << "the product's number, stored once shown";
    SaveWhenAsked("Tutorials update");

    PointerClick(Part("Buttons 1"));
    EXPECT_FALSE(Welcome().isVisible());
    EXPECT_EQ(Smart("TutoClicked Shown").GetText(), "emitted");
    ASSERT_TRUE(TourRuns());
    EXPECT_EQ(Smart("Tutorial_Title").GetText(), "Gallery");
    EXPECT_EQ(Smart("tuto_TextBox_Steps").GetText(), "1/3");

    ShowThePageAgain(view);
    EXPECT_FALSE(Welcome().isVisible()) << "offered once for this product number";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
