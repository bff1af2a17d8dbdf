// The Tutorials page's tour played through the window with the X server's pointer: picked in the
// tutorial list, it shows its first step with the counter, darkens the page but the focused button,
// steps on with Next (the counter showing on the screen at each step) and closes past its last
// step. The welcome popup the page's runner offers on the window's first showing of the page, and
// after an update, answered with the pointer.
#include "gallery/src/testing/GalleryTutorialsTest.h"
#include "gallery/src/testing/InkColumns.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

class GalleryTourTest : public GalleryTutorialsTest {
protected:
    // The brightness of a pixel of the window's picture near the component's top left corner, in
    // its background.
    float BrightnessAt(const juce::Image& picture, const std::string& name)
    {
        juce::Component& component = PageComponent(name);
        const juce::Point<int> at = mView->getLocalPoint(&component, juce::Point<int>(6, 6));
        return picture.getPixelAt(at.x, at.y).getBrightness();
    }
    // The step counter's pixels as the display shows them, once they differ from the picture of
    // the step before (none for the first step): a counter that the screen shows changes there.
    juce::Image CounterOnScreen(const juce::Image& before = {})
    {
        juce::Image shown;
        JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
            shown = mScreen.Grab(PageComponent("tuto_TextBox_Steps"));
            return shown.isValid() && (!before.isValid() || DifferentPixels(shown, before) > 0);
        });
        return shown;
    }
    void Next() { PointerClick(PageComponent("tuto_TextBox_Next")); }
    // The last step's "header2" and "body2" items (after its title and its body): under the body,
    // the header in the accent colour on the screen, the body in the small font.
    void ExpectTheSecondLevelStylesShown()
    {
        SmartComponent& display = Smart("Tutorial_TextDisplay");
        SmartComponent* body = display.FindOwnedChild("TutoTextDisplay_body_1");
        SmartComponent* header2 = display.FindOwnedChild("TutoTextDisplay_header2_2");
        SmartComponent* body2 = display.FindOwnedChild("TutoTextDisplay_body2_3");
        ASSERT_TRUE(body != nullptr && header2 != nullptr && body2 != nullptr);
        EXPECT_EQ(header2->GetText(), "Keys");
        EXPECT_EQ(body2->GetText(), "The counter under the text tells the step and the steps.");
        EXPECT_GE(header2->getY(), body->getBottom());
        EXPECT_GE(body2->getY(), header2->getBottom());
        EXPECT_FLOAT_EQ(header2->Text().GetFont().getHeight(), body->Text().GetFont().getHeight());
        EXPECT_LT(body2->Text().GetFont().getHeight(), body->Text().GetFont().getHeight());
        EXPECT_EQ(body2->Text().GetTextColour(), body->Text().GetTextColour());
        const juce::Colour accent = header2->Text().GetTextColour();
        EXPECT_NE(accent, body->Text().GetTextColour());
        juce::Image shown;
        const bool inked = JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
            shown = mScreen.Grab(*header2);
            if (!shown.isValid())
                return false;
            const auto [first, last] = InkColumns(shown, accent, 0, shown.getHeight(), 0, shown.getWidth());
            return first <= last;
        });
        EXPECT_TRUE(inked) << "the screen shows the header in its colour";
    }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryTourTest, TheToursStepsShowWithTheirCounterAndNextPastTheLastCloses)
{
    ShowThePageWelcomed();
    const juce::Image before = Snapshot();
    ASSERT_EQ(GroupButtons("Gallery"), std::vector<std::string>{"Gallery"});
    PickInTheList("Gallery", "Gallery");
    ASSERT_TRUE(PageComponent("Tutorial_Focus").isVisible());
    EXPECT_EQ(Counter(), "1/3");
    SmartComponent* body = Smart("Tutorial_TextDisplay").FindOwnedChild("TutoTextDisplay_body_2");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isShowing());
    EXPECT_EQ(body->GetText(),
              "Everything but the play button is darkened; the outline shows where to look.");
    const juce::Image first = CounterOnScreen();

    const juce::Image step = Snapshot();
    SaveWhenAsked("Tutorials tour");
    EXPECT_FLOAT_EQ(BrightnessAt(step, "TutoDemo_Play"), BrightnessAt(before, "TutoDemo_Play")) << "the hole";
    EXPECT_LT(BrightnessAt(step, "TutoDemo_Stop"), BrightnessAt(before, "TutoDemo_Stop")) << "darkened";
    EXPECT_GT(BrightnessAt(step, "TutoDemo_Play"), BrightnessAt(step, "TutoDemo_Stop"));

    Next();
    EXPECT_EQ(Counter(), "2/3");
    const juce::Image second = CounterOnScreen(first);
    EXPECT_GT(DifferentPixels(first, second), 0) << "the screen shows the counter, not a button over it";
    Next();
    EXPECT_EQ(Counter(), "3/3");
    EXPECT_GT(DifferentPixels(second, CounterOnScreen(second)), 0);
    EXPECT_EQ(Smart("tuto_TextBox_Next").GetText(), "Close");
    ExpectTheSecondLevelStylesShown();
    Next();
    EXPECT_FALSE(PageComponent("Tutorial_Focus").isVisible());
    EXPECT_FALSE(PageComponent("Tutorial_Main").isVisible());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The page's welcome popup answered with the server's pointer.
class GalleryWelcomeTest : public GalleryTutorialsTest {
protected:
    // The page left for the first listed one, then shown again: built anew, as after a new start.
    void ShowThePageAgain(GalleryView& view)
    {
        view.ShowPage(0);
        ASSERT_EQ(view.GetPage()->GetBuilder().FindComponent(kWelcome), nullptr) << "another page shows";
        ShowPageTitled(view, "Tutorials");
    }
};

TEST_F(GalleryWelcomeTest, TheFirstShowingWelcomesOnceAndNoOnlyClosesThePopup)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "Tutorials");
    ExpectOffered("Welcome", kWelcomeMessage);
    SaveWhenAsked("Tutorials welcome");

    PointerClick(Part("Buttons 2"));
    EXPECT_FALSE(Welcome().isVisible());
    EXPECT_FALSE(TourRuns());
    EXPECT_EQ(Smart("TutoClicked Shown").GetText(), "") << "No asks the toolbar for nothing";

    ShowThePageAgain(view);
    EXPECT_FALSE(Welcome().isVisible()) << "offered once";
    PickInTheList("Gallery", "Gallery");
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
    ExpectOffered("Thank You For Updating!", kUpdateMessage);
    EXPECT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
        float offered = -1.0f;
        return preferences.GetFloatSetting("StartNewsTuto", offered) && offered == 0.0f;
    })) << "the product's number, stored once on the screen";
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
