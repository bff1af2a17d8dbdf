// The window's size and layout kept, each choice made as a hand makes it (the X server's pointer on
// the settings menu, the page buttons and the settings' skin box): every size of "Resize Window"
// comes back as chosen when the program starts again, laid out as before; a language or a skin
// chosen below 100 % builds the window again in the layout of its size, the status bar shown and
// the page of before shown, and the window goes back to the layout of 100 % afterwards.

#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "localization/src/RuntimeTextTranslation.h"
#include "tscc/src/Application/onscreen/testing/SettingsMenuByHand.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ShownAsPainted.h"
#include "tscc/src/gui/TessaroUIBuilder.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

constexpr const char* kStatusBar = "Toolbar_bottom_Description";
constexpr const char* kLandmarks[] = {TessaroView::kToolbar, TessaroView::kDeviceView, kStatusBar};

// Where the window's parts are in the view, and the view's size.
using Layout = std::map<std::string, juce::Rectangle<int>>;

class WindowLayoutTest : public ::testing::Test {
protected:
    explicit WindowLayoutTest(const std::string& model) : harness(model, model + "SIM0001") {}

    void SetUp() override
    {
        if (!pointer.IsAvailable())
            GTEST_SKIP() << "needs a display";
        pointer.Park();
        ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    }
    void TearDown() override { RuntimeTextTranslation::GetInstance()->LoadLanguage("en"); }

    Layout LayoutNow() const
    {
        TessaroView& view = harness.View();
        Layout layout{{"view", view.getLocalBounds()}};
        for (const char* title : kLandmarks)
            layout[title] = view.getLocalArea(&harness.Get(title), harness.Get(title).getLocalBounds());
        return layout;
    }
    static std::string Text(const Layout& layout)
    {
        std::ostringstream text;
        for (const auto& [part, bounds] : layout)
            text << part << ": " << bounds.toString() << "; ";
        return text.str();
    }

    std::vector<juce::Component*> Landmarks() const
    {
        std::vector<juce::Component*> landmarks;
        for (const char* title : kLandmarks)
            landmarks.push_back(&harness.Get(title));
        return landmarks;
    }
    // The window's parts shown on the display as they paint (none under another).
    bool ScreenShowsTheLandmarks() const { return Testing::ShownAsPainted(screen, Landmarks()); }
    std::string Mismatches() const { return Testing::MismatchesOnScreen(screen, Landmarks()); }

    // The size chosen in the settings menu's "Resize Window" (its name in the current language).
    void ChooseSize(const std::string& size)
    {
        ASSERT_TRUE(Testing::ChooseInSettingsMenu(pointer, harness, {TranslateText("Resize Window"), size}))
            << pointer.State();
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.View().GetCurrentResolution() == size; }));
        ASSERT_TRUE(harness.PumpUntil([&] { return ScreenShowsTheLandmarks(); })) << Mismatches();
    }

    // The window is at the size in the layout, the display showing its parts.
    void ExpectTheWindowAt(const std::string& size, const Layout& layout)
    {
        EXPECT_EQ(harness.View().GetCurrentResolution(), size);
        EXPECT_EQ(Text(LayoutNow()), Text(layout));
        EXPECT_TRUE(harness.PumpUntil([&] { return ScreenShowsTheLandmarks(); })) << Mismatches();
    }

    const JuceVelmaraLib::Testing::ServerPointer pointer;
    Testing::ApplicationHarness harness;
    const JuceVelmaraLib::Testing::ScreenPixels screen;
};

class WindowSizeKept : public WindowLayoutTest, public ::testing::WithParamInterface<const char*> {
protected:
    WindowSizeKept() : WindowLayoutTest("TS2") {}
};

TEST_P(WindowSizeKept, TheSizeChosenComesBackWhenTheProgramStartsAgain)
{
    const std::string size = GetParam();
    ASSERT_NO_FATAL_FAILURE(ChooseSize(size));
    const Layout chosen = LayoutNow();

    harness.Stop();
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    ExpectTheWindowAt(size, chosen);
    EXPECT_EQ(harness.ErrorLines(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowSizeKept, ::testing::Values("70%", "80%", "90%", "100%"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             const std::string size = info.param;
                             return "At" + size.substr(0, size.size() - 1) + "Percent";
                         });

// The bounds the window takes, one after another, while it is watched.
class WindowBoundsTaken : private juce::ComponentListener {
public:
    explicit WindowBoundsTaken(juce::Component& window) : mWindow(window)
    {
        mWindow.addComponentListener(this);
    }
    ~WindowBoundsTaken() override { mWindow.removeComponentListener(this); }
    const std::vector<std::string>& Taken() const { return mTaken; }

private:
    void componentMovedOrResized(juce::Component& window, bool, bool) override
    {
        mTaken.push_back(window.getBounds().toString().toStdString());
    }

    juce::Component& mWindow;
    std::vector<std::string> mTaken;
};

// A choice that builds the window again, at a size: a language of the settings menu (by its name
// there), else a skin of the settings' skin box.
struct RebuildCase {
    const char* what;
    const char* size;
    const char* language;
    const char* skin;
};
void PrintTo(const RebuildCase& c, std::ostream* os)
{
    *os << c.what;
}

class RebuildKeepsTheWindow : public WindowLayoutTest, public ::testing::WithParamInterface<RebuildCase> {
protected:
    RebuildKeepsTheWindow() : WindowLayoutTest("TSRack16") {}

    void Choose(const RebuildCase& c)
    {
        if (c.language != nullptr) {
            ASSERT_TRUE(Testing::ChooseInSettingsMenu(pointer, harness, {"Language", c.language}))
                << pointer.State();
            return;
        }
        ASSERT_TRUE(pointer.Click(harness.Get("Preferences Button"))) << pointer.State();
        ASSERT_TRUE(harness.PumpUntil([this] { return harness.Get("Settings Window").isShowing(); }));
        ASSERT_TRUE(Testing::ChooseInMenuOf(pointer, harness, harness.Get("Settings Skin"), {c.skin}))
            << pointer.State();
    }
};

TEST_P(RebuildKeepsTheWindow, InTheLayoutOfItsSizeOnThePageShownBefore)
{
    const RebuildCase& c = GetParam();
    const Layout full = LayoutNow();
    ASSERT_TRUE(pointer.Click(harness.Get("Main Mixer Button"))) << pointer.State();
    ASSERT_TRUE(harness.PumpUntil([this] { return harness.Get("Main Mixer Page").isShowing(); }));
    ASSERT_NO_FATAL_FAILURE(ChooseSize(c.size));
    const Layout chosen = LayoutNow();
    const juce::Component::SafePointer<juce::Component> before(harness.View().GetDeviceBuilder()->GetRoot());

    // The window keeps its size and place through the rebuild: a resize to the full size and back
    // moves it under a window manager that places the client where the frame was asked for.
    const WindowBoundsTaken taken(*harness.View().getTopLevelComponent());
    ASSERT_NO_FATAL_FAILURE(Choose(c));
    ASSERT_TRUE(harness.PumpUntil([&] {
        return before == nullptr && harness.DeviceViewShows() && harness.ValueOf("IsInit") == 1.0f;
    })) << harness.LogText();
    EXPECT_EQ(taken.Taken(), std::vector<std::string>());
    if (c.skin != nullptr) {
        EXPECT_EQ(harness.View().GetDeviceBuilder()->GetShared().currentSkin, c.skin);
    }
    ExpectTheWindowAt(c.size, chosen);
    EXPECT_TRUE(harness.Get("Main Mixer Page").isShowing());
    EXPECT_FALSE(harness.Get("IO Page").isVisible());

    ASSERT_NO_FATAL_FAILURE(ChooseSize("100%"));
    ExpectTheWindowAt("100%", full);
    EXPECT_EQ(harness.ErrorLines(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Choices, RebuildKeepsTheWindow,
                         ::testing::Values(RebuildCase{"FrenchAt70Percent", "70%", "Français", nullptr},
                                           RebuildCase{"FrenchAt80Percent", "80%", "Français", nullptr},
                                           RebuildCase{"GermanAt90Percent", "90%", "Deutsch", nullptr},
                                           RebuildCase{"LightSkinAt90Percent", "90%", nullptr, "Light"}),
                         [](const ::testing::TestParamInfo<RebuildCase>& info) { return info.param.what; });

}  // namespace
}  // namespace Velmara::Tessaro
