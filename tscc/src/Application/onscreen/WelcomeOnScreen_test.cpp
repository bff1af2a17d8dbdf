// The welcome popup of the control center's tour runner on the screen over a TS2's view, answered
// with the X server's pointer: a new user's first start welcomes once; after an update (a news
// tour, and an earlier version's number stored) the popup thanks for updating. The window has no
// preset toolbar to show its tutorials: "Yes" starts the settings menu's tour. The popup waits for
// the unit's view: it covers neither the "No Device" panel nor the settings panel opened at the
// start, and it counts as offered only once it has been on the screen.
// With $TESSARO_SCREENSHOT_DIR set, the first start's popup is saved there as "Welcome.png".

#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ColourDistance.h"
#include "tscc/src/Application/testing/ScreenshotFile.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

constexpr const char* kWelcome = "First Start MessagePopup";
// The colour distance within which a pixel of the screen shows the pixel painted (the corners'
// smoothing differs by a few steps).
constexpr int kShade = 8;

class WelcomeOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!pointer.IsAvailable())
            GTEST_SKIP() << "needs a display";
        pointer.Park();
    }
    SmartComponent& Welcome() const { return harness.Get(kWelcome); }
    SmartComponent& Part(const std::string& suffix) const
    {
        return harness.Get(std::string(kWelcome) + " " + suffix);
    }
    juce::Component& Window() const { return *harness.View().getTopLevelComponent(); }
    bool Offered() const { return harness.Find(kWelcome) != nullptr && Welcome().isShowing(); }

    // Shown over the window with the title, the message and the buttons Yes and No, in the middle of
    // the window.
    void ExpectOffered(const std::string& title, const std::string& message)
    {
        ASSERT_TRUE(harness.PumpUntil([&] { return Offered(); })) << harness.LogText();
        EXPECT_EQ(Part("Title").GetText(), title);
        EXPECT_EQ(Part("Title Icon").GetText(), "\xEE\xA4\x80");
        EXPECT_EQ(Part("Message").GetText(), message);
        EXPECT_EQ(Part("Buttons 1").GetText(), "Yes");
        EXPECT_EQ(Part("Buttons 2").GetText(), "No");
        EXPECT_TRUE(Part("Buttons 2").isShowing());
        EXPECT_FALSE(Part("Buttons 3").isVisible());
        const juce::Component& parent = *Welcome().getParentComponent();
        EXPECT_EQ(Welcome().getPosition(),
                  juce::Point<int>((parent.getWidth() - Welcome().getWidth()) / 2,
                                   (parent.getHeight() - Welcome().getHeight()) / 2));
    }
    // The pointer clicks the popup's button, then the message loop runs until the popup is gone.
    bool Answer(const std::string& button)
    {
        if (!pointer.Click(Part(button))) {
            ADD_FAILURE() << pointer.State();
            return false;
        }
        return harness.PumpUntil([&] { return !Welcome().isVisible(); });
    }
    std::string Stored(const std::string& name) const
    {
        return harness.Controller().GetPreference(name, false);
    }
    // The colour the screen shows at that point of the window.
    juce::Colour ScreenAt(juce::Point<int> point) const
    {
        const juce::Image shown = screen.Grab(Window());
        return shown.isValid() ? shown.getPixelAt(point.x, point.y) : juce::Colour();
    }
    static int Brightness(juce::Colour colour)
    {
        return colour.getRed() + colour.getGreen() + colour.getBlue();
    }
    // A point of the window inside the unit's view and beside the popup.
    juce::Point<int> UncoveredPointOfTheView() const
    {
        const juce::Rectangle<int> view =
            Window().getLocalArea(&harness.Get("Device View"), harness.Get("Device View").getLocalBounds());
        const juce::Rectangle<int> popup = Window().getLocalArea(&Welcome(), Welcome().getLocalBounds());
        const juce::Point<int> point(view.getX() + 20, view.getBottom() - 20);
        EXPECT_FALSE(popup.contains(point));
        return point;
    }
    // The tour's first step shows, over the toolbar: its title, texts and counter.
    void ExpectTheToursFirstStep()
    {
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.TextOf("tuto_TextBox_Steps") == "1/3"; }))
            << harness.LogText();
        EXPECT_TRUE(harness.Get("Tutorial_Main").isShowing());
        EXPECT_EQ(harness.TextOf("Tutorial_Title"), "Tour");
        std::vector<std::string> texts;
        for (juce::Component* child : harness.Get("Tutorial_TextDisplay").getChildren())
            if (auto* block = dynamic_cast<SmartComponent*>(child))
                texts.push_back(block->GetText());
        EXPECT_EQ(texts, (std::vector<std::string>{
                             "The toolbar",
                             "The toolbar names the unit you work on and shows whether it is connected."}));
    }
    // The pixels of the part of the panel where the popup shows (or would show) that the screen
    // does not show as the panel paints itself (but for a shade of rounding), once the window is
    // painted: 0 when nothing covers the panel there.
    int CoveredPixels(juce::Component& panel)
    {
        const juce::Rectangle<int> area = panel.getLocalArea(&Welcome(), Welcome().getLocalBounds())
                                              .getIntersection(panel.getLocalBounds());
        const juce::Image painted = panel.createComponentSnapshot(panel.getLocalBounds());
        const auto covered = [&] {
            const juce::Image shown = screen.Grab(panel);
            if (!shown.isValid())
                return area.getWidth() * area.getHeight();
            int count = 0;
            for (int y = area.getY(); y < area.getBottom(); ++y)
                for (int x = area.getX(); x < area.getRight(); ++x)
                    if (Testing::ColourDistance(shown.getPixelAt(x, y), painted.getPixelAt(x, y)) > kShade)
                        ++count;
            return count;
        };
        // The window may not be painted yet: the count falls to 0 once it is, unless covered.
        harness.PumpUntil([&] { return covered() == 0; }, std::chrono::seconds(10));
        return covered();
    }

    Testing::ApplicationHarness harness{"TS2", "TS2SIM0001"};
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    JuceVelmaraLib::Testing::ServerPointer pointer;
};

TEST_F(WelcomeOnScreen, ANewUsersFirstStartWelcomesOnceAndNoClosesThePopup)
{
    harness.ComeAsANewUser();
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    ExpectOffered("Welcome",
                  "Hello! Thank you for installing this Velmara plugin. \n Would you like to take a "
                  "quick tour of some of its features?");
    EXPECT_TRUE(harness.PumpUntil([&] { return Stored("StartTutoOnLaunch") == "0.000000"; }))
        << "offered, so not offered again";
    juce::Image shown;
    const juce::Point<int> middle = Window().getLocalArea(&Welcome(), Welcome().getLocalBounds()).getCentre();
    ASSERT_TRUE(harness.PumpUntil([&] {
        shown = screen.Grab(Window());
        return shown.isValid() && shown.getPixelAt(middle.x, middle.y).getBrightness() > 0.0f;
    })) << "the screen shows the popup";
    EXPECT_TRUE(Testing::SaveScreenshotIfAsked([&] { return shown; }, "Welcome.png"));

    ASSERT_TRUE(Answer("Buttons 2"));
    EXPECT_FALSE(harness.Get("Tutorial_Main").isVisible()) << "No starts no tour";

    harness.Stop();
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    EXPECT_FALSE(Welcome().isVisible()) << "the second start welcomes no one";
    EXPECT_EQ(harness.ErrorLines(), std::vector<std::string>());
}

TEST_F(WelcomeOnScreen, AfterAnUpdateThePopupThanksAndYesStartsTheTour)
{
    Testing::ApplicationHarness::StorePreference("StartNewsTuto", "3.000000");  // an earlier version's
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    ExpectOffered("Thank You For Updating!",
                  "Hello! This update brings exciting new features and improvements to enhance your musical "
                  "adventures. \n Would you like a quick tour of the latest features? ");
    EXPECT_TRUE(harness.PumpUntil([&] { return Stored("StartNewsTuto") == "0.000000"; }))
        << "this version's number";

    ASSERT_TRUE(Answer("Buttons 1"));
    ExpectTheToursFirstStep();
    harness.Stop();
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    EXPECT_FALSE(Welcome().isVisible()) << "offered once for this version";
    EXPECT_EQ(harness.ErrorLines(), std::vector<std::string>());
}

TEST_F(WelcomeOnScreen, YesStartsTheTourOverTheWindow)
{
    harness.ComeAsANewUser();
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    ExpectOffered("Welcome",
                  "Hello! Thank you for installing this Velmara plugin. \n Would you like to take a "
                  "quick tour of some of its features?");
    const juce::Point<int> view = UncoveredPointOfTheView();
    ASSERT_TRUE(harness.PumpUntil([&] { return Brightness(ScreenAt(view)) > 0; }));
    const int viewBefore = Brightness(ScreenAt(view));

    ASSERT_TRUE(Answer("Buttons 1"));
    ExpectTheToursFirstStep();
    EXPECT_TRUE(harness.PumpUntil([&] { return Brightness(ScreenAt(view)) < viewBefore - 30; }))
        << "the screen darkens the view around the step: " << Brightness(ScreenAt(view)) << " against "
        << viewBefore;
    EXPECT_EQ(harness.ErrorLines(), std::vector<std::string>());
}

TEST_F(WelcomeOnScreen, WithoutAUnitTheWelcomeWaitsForItsViewAndLeavesNoDeviceUncovered)
{
    harness.ComeAsANewUser();
    ASSERT_TRUE(harness.Sim().Unplug("TS2SIM0001"));
    ASSERT_TRUE(harness.Start()) << harness.LogText();
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.NoDeviceShows(); })) << harness.LogText();
    EXPECT_FALSE(Welcome().isVisible());
    EXPECT_EQ(CoveredPixels(harness.Get("No Device")), 0)
        << "the screen shows No Device where the popup would be";
    EXPECT_EQ(Stored("StartTutoOnLaunch"), "1.000000") << "not offered yet";

    ASSERT_TRUE(harness.Sim().Plug("TS2SIM0001"));
    ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
    ExpectOffered("Welcome",
                  "Hello! Thank you for installing this Velmara plugin. \n Would you like to take a "
                  "quick tour of some of its features?");
    EXPECT_TRUE(harness.PumpUntil([&] { return Stored("StartTutoOnLaunch") == "0.000000"; }));
    ASSERT_TRUE(Answer("Buttons 2"));
    EXPECT_EQ(harness.ErrorLines(), std::vector<std::string>());
}

TEST_F(WelcomeOnScreen, TheSettingsOpenedAtTheStartStayUncoveredAndTheWelcomeFollowsOnceTheyClose)
{
    harness.ComeAsANewUser();
    ASSERT_TRUE(
        harness.StartOnTheUnit(std::string(Testing::ApplicationHarness::kDefaultCommandLine) + " --settings"))
        << harness.LogText();
    SmartComponent& settings = harness.Get("Settings Window");
    ASSERT_TRUE(harness.PumpUntil([&] { return settings.isShowing(); }));
    EXPECT_FALSE(Welcome().isVisible());
    EXPECT_EQ(CoveredPixels(settings), 0) << "the screen shows the settings where the popup would be";

    ASSERT_TRUE(pointer.Click(harness.Get("Settings Close Button"))) << pointer.State();
    ASSERT_TRUE(harness.PumpUntil([&] { return !settings.isVisible(); }));
    ExpectOffered("Welcome",
                  "Hello! Thank you for installing this Velmara plugin. \n Would you like to take a "
                  "quick tour of some of its features?");
    ASSERT_TRUE(Answer("Buttons 2"));
    EXPECT_FALSE(harness.Get("Tutorial_Main").isVisible());
    EXPECT_EQ(harness.ErrorLines(), std::vector<std::string>());
    EXPECT_EQ(harness.JuceAssertions(), std::vector<std::string>()) << "no focus given to a hidden popup";
}

// Quit while the settings opened at the start still cover it, the popup has not been offered: the
// file keeps the new user's flags, and the next start offers it once its settings close.
TEST_F(WelcomeOnScreen, QuitUnderTheSettingsTheWelcomeIsNotRecordedAndTheNextStartOffersIt)
{
    const std::string withSettings = std::string(Testing::ApplicationHarness::kDefaultCommandLine) +
                                     " --settings";
    harness.ComeAsANewUser();
    ASSERT_TRUE(harness.StartOnTheUnit(withSettings)) << harness.LogText();
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get("Settings Window").isShowing(); }));
    EXPECT_EQ(CoveredPixels(harness.Get("Settings Window")), 0) << "the popup never reached the screen";
    harness.Stop();
    EXPECT_EQ(Testing::ApplicationHarness::StoredPreference("StartTutoOnLaunch"), "1.000000");
    EXPECT_EQ(Testing::ApplicationHarness::StoredPreference("StartNewsTuto"), std::nullopt);

    ASSERT_TRUE(harness.StartOnTheUnit(withSettings)) << harness.LogText();
    SmartComponent& settings = harness.Get("Settings Window");
    ASSERT_TRUE(harness.PumpUntil([&] { return settings.isShowing(); }));
    EXPECT_FALSE(Welcome().isVisible());
    ASSERT_TRUE(pointer.Click(harness.Get("Settings Close Button"))) << pointer.State();
    ExpectOffered("Welcome",
                  "Hello! Thank you for installing this Velmara plugin. \n Would you like to take a "
                  "quick tour of some of its features?");
    ASSERT_TRUE(harness.PumpUntil([&] { return Stored("StartTutoOnLaunch") == "0.000000"; }));
    harness.Stop();
    EXPECT_EQ(Testing::ApplicationHarness::StoredPreference("StartTutoOnLaunch"), "0.000000");
    EXPECT_EQ(Testing::ApplicationHarness::StoredPreference("StartNewsTuto"), "0.000000")
        << "this version's number";
    EXPECT_EQ(harness.ErrorLines(), std::vector<std::string>());
}

}  // namespace
}  // namespace Velmara::Tessaro
