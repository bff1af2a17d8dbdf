// The window at each size of the settings menu's "Resize Window", drawn through OpenGL and in
// software, over a TS2's mixer page: at each size the window takes the size the step gives the
// base GUI, the screen shows in the window's toolbar and device area what those components paint
// now, the fader scales' labels fit where they are drawn and every text shown whole at 100 % is
// whole. With $TESSARO_SCREENSHOT_DIR set, the window at 70 % through OpenGL is saved there as
// "WindowAt70Percent.png".

#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/smallwidgets/GraduationComponent.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ScreenshotFile.h"
#include "tscc/src/Application/testing/ShownAsPainted.h"
#include "tscc/src/Application/testing/WholeTexts.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::GraduationComponent;
using JuceVelmaraLib::DeclarativeUI::SmartComponent;

// The showing components of the tree that pass the test, depth first.
template <typename T>
std::vector<T*> ShowingOf(
    juce::Component& root, const std::function<bool(T&)>& test = [](T&) { return true; })
{
    std::vector<T*> found;
    if (auto* component = dynamic_cast<T*>(&root);
        component != nullptr && root.isShowing() && test(*component))
        found.push_back(component);
    for (juce::Component* child : root.getChildren())
        for (T* below : ShowingOf<T>(*child, test))
            found.push_back(below);
    return found;
}

// The fader scales' labels that do not fit the scale's label area at its font, as
// "<scale>: <label>".
std::vector<std::string> CutScaleLabels(juce::Component& root)
{
    std::vector<std::string> cut;
    for (const GraduationComponent* scale : ShowingOf<GraduationComponent>(root)) {
        const juce::Font font = scale->Text().GetFont();
        for (const JuceVelmaraLib::Graduation& graduation : scale->GetMarks().graduations) {
            const std::string label = scale->LabelOf(graduation);
            if (font.getStringWidthFloat(juce::String(label)) >
                static_cast<float>(scale->GetLabelArea().getWidth()))
                cut.push_back(scale->GetName() + ": " + label);
        }
    }
    return cut;
}

class WindowSizesOnScreen : public ::testing::TestWithParam<bool> {
protected:
    juce::Component& Window() const { return *harness.View().getTopLevelComponent(); }

    std::vector<juce::Component*> Landmarks() const
    {
        return {&harness.Get(TessaroView::kToolbar), &harness.Get(TessaroView::kDeviceView)};
    }

    void StartOnTheMixerPage()
    {
        if (GetParam())
            harness.ForceOpenGL();
        ASSERT_TRUE(harness.StartOnTheUnit(GetParam() ? "--disable-auto-update"
                                                      : Testing::ApplicationHarness::kDefaultCommandLine))
            << harness.LogText();
        harness.ClickInTurn({"Main Mixer Button"});
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get("Mixer Page").isShowing(); }));
    }

    // The view at the size's share of the base GUI's declared size fills the window, the screen
    // shows the landmarks as they paint, and the fader scales' labels fit.
    void ExpectTheWindowAt(const std::string& size)
    {
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.View().GetCurrentResolution() == size; }));
        const std::vector<std::string> sizes = harness.View().GetResolutions();
        // The step's percentage times one over the reference's, in single precision.
        const float scale = 1.0f / std::stof(sizes.back()) * std::stof(size);
        const juce::Rectangle<int> declared = harness.View().GetViewComp().GetDeclaredBounds();
        EXPECT_EQ(harness.View().getWidth(),
                  static_cast<int>(static_cast<float>(declared.getWidth()) * scale));
        EXPECT_EQ(harness.View().getHeight(),
                  static_cast<int>(static_cast<float>(declared.getHeight()) * scale));
        EXPECT_EQ(Window().getLocalArea(&harness.View(), harness.View().getLocalBounds()),
                  Window().getLocalBounds());
        EXPECT_TRUE(harness.PumpUntil([&] { return Testing::ShownAsPainted(screen, Landmarks()); },
                                      std::chrono::seconds(30)))
            << Testing::MismatchesOnScreen(screen, Landmarks());
        const std::vector<std::string> cut = CutScaleLabels(harness.View());
        EXPECT_TRUE(cut.empty()) << cut.size() << " labels cut, the first " << cut.front();
    }

    Testing::ApplicationHarness harness{"TS2", "TS2SIM0001"};
    const JuceVelmaraLib::Testing::ScreenPixels screen;
};

// Every size from the smallest up, then down again, from 100 %.
TEST_P(WindowSizesOnScreen, EverySizeShowsItsOwnLayoutWithWholeTexts)
{
    StartOnTheMixerPage();
    if (HasFatalFailure())
        return;
    const std::vector<std::string> sizes = harness.View().GetResolutions();
    ASSERT_GE(sizes.size(), 2u);
    ExpectTheWindowAt(sizes.back());
    const std::vector<SmartComponent*> whole = ShowingOf<SmartComponent>(
        harness.View(), [](SmartComponent& c) { return Testing::HasText(c) && Testing::ShowsWholeText(c); });
    ASSERT_FALSE(whole.empty());

    std::vector<std::size_t> steps;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        steps.push_back(i);
    for (std::size_t i = sizes.size() - 1; i-- > 0;)
        steps.push_back(i);
    for (const std::size_t step : steps) {
        SCOPED_TRACE(sizes[step]);
        ASSERT_TRUE(harness.ChooseWindowSize(step));
        ExpectTheWindowAt(sizes[step]);
        for (const SmartComponent* component : whole)
            EXPECT_TRUE(Testing::ShowsWholeText(*component))
                << component->GetName() << " \"" << component->Text().GetDisplayText() << "\" in "
                << component->getWidth() << " px";
        if (GetParam() && sizes[step] == "70%") {
            EXPECT_TRUE(Testing::SaveScreenshotIfAsked([&] { return screen.Grab(Window()); },
                                                       "WindowAt70Percent.png"));
        }
    }
}

// The size is kept: the program started again builds the unit's GUI and the page into the
// smallest window.
TEST_P(WindowSizesOnScreen, TheSmallestSizeIsKeptAndShownWholeWhenStartedAgain)
{
    StartOnTheMixerPage();
    if (HasFatalFailure())
        return;
    const std::string smallest = harness.View().GetResolutions().front();
    ASSERT_TRUE(harness.ChooseWindowSize(0));
    ExpectTheWindowAt(smallest);
    harness.Stop();
    StartOnTheMixerPage();
    if (HasFatalFailure())
        return;
    ExpectTheWindowAt(smallest);
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowSizesOnScreen, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "OpenGL" : "Software");
                         });

}  // namespace
}  // namespace Velmara::Tessaro
