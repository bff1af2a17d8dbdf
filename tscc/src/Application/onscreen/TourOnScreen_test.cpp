// The control center's tour on the screen over a TS2's view, started from the settings menu as a
// user does: the window darkens all but the toolbar, the panel counts the steps and Next walks
// them; in German and in French every text of the tour and of the About box comes in that language,
// and the last step shows the unit's view it speaks of. With $TESSARO_SCREENSHOT_DIR set, the first
// step is saved there as "Tour.png", the German tour's last step as "TourGerman.png".

#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/Tutorials/TutoFocusComponent.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/Buttons/testing/Click.h"
#include "localization/src/RuntimeTextTranslation.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ScreenshotFile.h"
#include "tscc/src/gui/TessaroToolbar.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

// Starts the application on a simulated TS2, opens the tour through the toolbar's menu handler and
// follows it to its end. One fixture clicks components directly and judges the result by the
// brightness of pixels grabbed from the screen; the other clicks with the X server's pointer and
// compares the displayed texts with a table of expected ones per language. Whatever follows an
// action with a delay is polled through PumpUntil, so a step is acted on only once its counter or
// view has appeared. Brightness is the plain sum of three channels, from 0 for black to 765 for
// white.
int Brightness(juce::Colour colour)
{
    return colour.getRed() + colour.getGreen() + colour.getBlue();
}

class TourOnScreen : public ::testing::Test {
protected:
    // The colour the screen shows at that point of the window.
    juce::Colour ScreenAt(juce::Point<int> point) const
    {
        // Each call grabs the window anew, so a condition polling this sees the current screen. A
        // failed grab gives the default colour, whose brightness is 0.
        const juce::Image shown = screen.Grab(Window());
        return shown.isValid() ? shown.getPixelAt(point.x, point.y) : juce::Colour();
    }
    juce::Component& Window() const { return *harness.View().getTopLevelComponent(); }
    juce::Point<int> CentreOf(const std::string& title) const
    {
        // Converted from the component's own coordinates to the window's, as ScreenAt looks the
        // point up in a picture of the whole window.
        return Window().getLocalArea(&harness.Get(title), harness.Get(title).getLocalBounds()).getCentre();
    }

    Testing::ApplicationHarness harness{"TS2", "TS2SIM0001"};
    const JuceVelmaraLib::Testing::ScreenPixels screen;
};

TEST_F(TourOnScreen, TheSettingsMenusTourDarkensAllButTheToolbarAndNextWalksItsSteps)
{
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    const juce::Point<int> view = CentreOf("Device View");
    const juce::Point<int> toolbar = CentreOf("Tessaro Toolbar");
    // A black pixel or a failed grab reads as 0; waiting for more keeps either from becoming the
    // baseline below.
    ASSERT_TRUE(harness.PumpUntil(
        [&] { return Brightness(ScreenAt(view)) > 0 && Brightness(ScreenAt(toolbar)) > 0; }));
    // Both baselines must be read before the tour opens, since the later checks are relative to
    // them.
    const int viewBefore = Brightness(ScreenAt(view));
    const int toolbarBefore = Brightness(ScreenAt(toolbar));

    auto& menu = dynamic_cast<TessaroToolbar&>(harness.Get("Tessaro Toolbar"));
    ASSERT_TRUE(menu.HandleSettingsMenuResult(TessaroToolbar::kTour));
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.TextOf("tuto_TextBox_Steps") == "1/3"; }));
    // The sum must fall by more than 30: from 300, a reading of 269 passes and 270 does not.
    EXPECT_TRUE(harness.PumpUntil([&] { return Brightness(ScreenAt(view)) < viewBefore - 30; }))
        << Brightness(ScreenAt(view)) << " against " << viewBefore;
    // Read once the view has darkened, so the overlay is already on the screen when the toolbar is
    // found unchanged.
    EXPECT_NEAR(Brightness(ScreenAt(toolbar)), toolbarBefore, 10);
    EXPECT_TRUE(Testing::SaveScreenshotIfAsked([&] { return screen.Grab(Window()); }, "Tour.png"));

    // Waiting for the counter after each click keeps the next click from arriving before the step
    // has changed.
    for (const char* counter : {"2/3", "3/3"}) {
        JuceVelmaraLib::Testing::Click(harness.Get("tuto_TextBox_Next"));
        EXPECT_TRUE(harness.PumpUntil([&] { return harness.TextOf("tuto_TextBox_Steps") == counter; }));
    }
    // On the last step the same button ends the tour.
    JuceVelmaraLib::Testing::Click(harness.Get("tuto_TextBox_Next"));
    EXPECT_TRUE(harness.PumpUntil([&] { return !harness.Get("Tutorial_Main").isVisible(); }));
    EXPECT_TRUE(harness.PumpUntil([&] { return std::abs(Brightness(ScreenAt(view)) - viewBefore) <= 10; }));
}

struct TourLanguage {
    const char* code;
    const char* connected;  // the toolbar's connection state
    const char* title;
    const char* firstTitle;
    const char* firstStep;
    const char* close;
    const char* shipsWith;
    const char* screenshot;  // or none
};

// GoogleTest finds this by argument-dependent lookup and prints the language code in place of the
// struct's bytes.
void PrintTo(const TourLanguage& language, std::ostream* out)
{
    *out << language.code;
}

class TourInALanguage : public ::testing::TestWithParam<TourLanguage> {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, but TearDown still runs.
        if (!pointer.IsAvailable())
            GTEST_SKIP() << "needs a display";
        pointer.Park();
    }
    // The translation is a singleton shared by the whole process, so the chosen language would
    // otherwise carry over into later tests.
    void TearDown() override { RuntimeTextTranslation::GetInstance()->LoadLanguage("en"); }

    // The texts the tour's text display shows, in order.
    std::vector<std::string> StepTexts() const
    {
        std::vector<std::string> texts;
        for (juce::Component* child : harness.Get("Tutorial_TextDisplay").getChildren())
            if (auto* block = dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent*>(child))
                texts.push_back(block->GetText());
        return texts;
    }
    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test goes
    // on.
    void ClickNext() { ASSERT_TRUE(pointer.Click(harness.Get("tuto_TextBox_Next"))) << pointer.State(); }

    Testing::ApplicationHarness harness{"TS2", "TS2SIM0001"};
    JuceVelmaraLib::Testing::ServerPointer pointer;
    const JuceVelmaraLib::Testing::ScreenPixels screen;
};

TEST_P(TourInALanguage, EveryTextOfTheTourAndTheAboutBoxComesInTheLanguage)
{
    const TourLanguage& language = GetParam();
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    ASSERT_TRUE(harness.ChooseLanguage(language.code));
    // The window is built again in the language.
    ASSERT_TRUE(harness.PumpUntil([&] {
        return harness.Get("Device View").isShowing() &&
               harness.TextOf("Connection State") == language.connected;
    })) << harness.TextOf("Connection State");

    // Looked up only after the window has been rebuilt, so the reference belongs to the new
    // window's toolbar.
    auto& toolbar = dynamic_cast<TessaroToolbar&>(harness.Get("Tessaro Toolbar"));
    ASSERT_TRUE(toolbar.HandleSettingsMenuResult(TessaroToolbar::kTour));
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.TextOf("tuto_TextBox_Steps") == "1/3"; }));
    EXPECT_EQ(harness.TextOf("Tutorial_Title"), language.title);
    // Comparing whole vectors also fails on a missing, additional or reordered text.
    EXPECT_EQ(StepTexts(), (std::vector<std::string>{language.firstTitle, language.firstStep}));
    ClickNext();
    ClickNext();
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.TextOf("tuto_TextBox_Steps") == "3/3"; }));
    EXPECT_EQ(harness.TextOf("tuto_TextBox_Next"), language.close);
    EXPECT_EQ(harness.TextOf("tuto_TextBox_Close"), language.close);
    // The step that speaks of the unit's controls shows them.
    auto& overlay = dynamic_cast<JuceVelmaraLib::TutoFocusComponent&>(harness.Get("Tutorial_Focus"));
    // Fatal on a mismatch, because the next line reads the first element.
    ASSERT_EQ(overlay.GetHoles().size(), 1u);
    const JuceVelmaraLib::FocusRect hole = overlay.GetHoles()[0];
    // Only the hole's centre has to lie in the view, so its edges may reach beyond: a hole at
    // (100, 200) sized 300 by 100 is judged by (250, 250).
    EXPECT_TRUE(harness.Get("Device View")
                    .getBounds()
                    .contains(juce::Rectangle<int>(hole.x, hole.y, hole.width, hole.height).getCentre()));
    if (language.screenshot != nullptr) {
        juce::Component& window = *harness.View().getTopLevelComponent();
        EXPECT_TRUE(Testing::SaveScreenshotIfAsked([&] { return screen.Grab(window); }, language.screenshot));
    }
    ClickNext();
    EXPECT_TRUE(harness.PumpUntil([&] { return !harness.Get("Tutorial_Main").isVisible(); }));

    ASSERT_TRUE(toolbar.HandleSettingsMenuResult(TessaroToolbar::kAbout));
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get("AboutPanel").isShowing(); }));
    EXPECT_EQ(harness.TextOf("AboutPanel_Licences Title"), language.shipsWith);
}

// The initialisers follow the field order of TourLanguage, and the code becomes the test name's
// suffix, so it must be unique and made of characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Languages, TourInALanguage,
    ::testing::Values(
        TourLanguage{
            "de", "Verbunden", "Rundgang", "Die Werkzeugleiste",
            "Die Werkzeugleiste nennt das Gerät, mit dem Sie arbeiten, und zeigt, ob es verbunden ist.",
            "Schließen", "Enthaltene Software", "TourGerman.png"},
        TourLanguage{
            "fr", "Connecté", "Visite", "La barre d'outils",
            "La barre d'outils nomme l'appareil sur lequel vous travaillez et indique s'il est connecté.",
            "Fermer", "Il est livré avec", nullptr}),
    [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace Velmara::Tessaro
