// The reduced preset toolbar's settings menu with and without its audio settings, answered with the
// X server's pointer: the menu offers "Audio Midi Settings" only once the page's "Audio settings"
// switch has set the toolbar's "SetAudioSettingsEnabled", and the item opens the audio settings
// panel ("OpenAudioSettings").
#include "gallery/src/testing/GalleryModalMenus.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace Velmara::Gallery::Testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr const char* kItem = "Audio Midi Settings";

class GalleryAudioSettingsTest : public GalleryTest {
protected:
    // The window goes while the pointer's connection still holds the display's atoms.
    ~GalleryAudioSettingsTest() override { mView.reset(); }
    void SetUp() override
    {
        if (!mPointer.IsAvailable())
            GTEST_SKIP() << "needs a display";
        mPointer.Park();
        ShowPageTitled(OpenShipped(), "Reduced preset toolbar");
    }
    // The pointer clicks the component, then the calls the click posted are delivered.
    void PointerClick(juce::Component& target)
    {
        ASSERT_TRUE(mPointer.Click(target)) << mPointer.State();
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    }
    // "Settings" clicked, the menu answered for the item.
    void OpenSettingsFor(GalleryModalMenus& menus)
    {
        menus.Choose(kItem);
        ASSERT_TRUE(menus.OpenWith(PageComponent("Toolbar_Settings_Button"))) << mPointer.State();
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    }
    // The pixels inside the component's rounded border that the screen shows otherwise than the
    // component paints them (by more than a step of smoothing), once the window is painted.
    int UnlikeOnScreen(juce::Component& component) const
    {
        const juce::Image painted = component.createComponentSnapshot(component.getLocalBounds());
        const juce::Rectangle<int> inner = component.getLocalBounds().reduced(kBorder);
        const auto unlike = [&] {
            const juce::Image shown = mScreen.Grab(component);
            if (!shown.isValid())
                return inner.getWidth() * inner.getHeight();
            int count = 0;
            for (int y = inner.getY(); y < inner.getBottom(); ++y)
                for (int x = inner.getX(); x < inner.getRight(); ++x) {
                    const juce::Colour a = shown.getPixelAt(x, y);
                    const juce::Colour b = painted.getPixelAt(x, y);
                    if (std::max({std::abs(a.getRed() - b.getRed()), std::abs(a.getGreen() - b.getGreen()),
                                  std::abs(a.getBlue() - b.getBlue())}) > kShade)
                        ++count;
                }
            return count;
        };
        mPointer.RunUntil([&] { return unlike() == 0; });
        return unlike();
    }
    // A point of the window's page list, away from the toolbar's menu.
    juce::Point<int> BesideTheMenu() const
    {
        return mView->getScreenBounds().getBottomLeft() + juce::Point<int>(20, -20);
    }

    static constexpr int kBorder = 8;  // the rounded corners' reach
    static constexpr int kShade = 8;   // a colour step of smoothing

    JuceVelmaraLib::Testing::ServerPointer mPointer;
    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryAudioSettingsTest, TheSwitchAddsTheItemThatOpensTheAudioSettingsPanel)
{
    GalleryModalMenus menus(mPointer, BesideTheMenu());
    juce::Component& panel = PageComponent("Audio Midi Settings Window");
    OpenSettingsFor(menus);
    EXPECT_THAT(menus.shown, Contains("Theme")) << "the settings menu showed";
    EXPECT_THAT(menus.shown, Not(Contains(kItem)));
    EXPECT_FALSE(panel.isVisible());

    PointerClick(PageComponent("Audio Settings Switch"));
    OpenSettingsFor(menus);
    EXPECT_THAT(menus.shown, Contains(kItem));
    ASSERT_TRUE(menus.chosen) << mPointer.State();
    ASSERT_TRUE(mPointer.RunUntil([&] { return panel.isShowing(); }));
    EXPECT_EQ(UnlikeOnScreen(panel), 0) << "the screen shows the panel as it paints itself";
    SaveWhenAsked("Reduced preset toolbar audio settings");

    // The panel's transparent cover takes the click beside it.
    const juce::Point<int> beside = PageComponent("Audio Settings Help").getScreenBounds().getCentre();
    mPointer.MoveTo(beside);
    ASSERT_TRUE(mPointer.RunUntil([&] { return juce::Desktop::getMousePosition() == beside; }));
    mPointer.Press();
    mPointer.Release();
    EXPECT_TRUE(mPointer.RunUntil([&] { return !panel.isVisible(); }))
        << "a click beside the panel closes it";
    PointerClick(PageComponent("Audio Settings Switch"));
    OpenSettingsFor(menus);
    EXPECT_THAT(menus.shown, Not(Contains(kItem))) << "the switch off takes the item away";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
