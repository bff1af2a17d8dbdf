// Each smaller model's mixer page on the screen, as a user has it at work: two channels named on
// their strips (and the program started again), a pair linked, the unit's meters held at steady
// levels, one of them at full scale. The window's
// pixels show the full-scale channel's clip lamp lit and another channel's dark. With
// $TESSARO_SCREENSHOT_DIR set, the window is saved there as "<model>.png".

#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/VuMeters/IVuMeter.h"
#include "jucevelmaralib/src/widgets/VuMeters/VuMeterClip.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ColourDistance.h"
#include "tscc/src/Application/testing/ScreenshotFile.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::IVuMeter;
using JuceVelmaraLib::VuMeterClip;

struct PageCase {
    const char* model;
    const char* serial;
    std::vector<std::string> buttons;                        // pressed in turn to show the page
    std::vector<std::pair<std::string, std::string>> names;  // name box, name typed
    std::vector<std::pair<int, double>> levels;              // meter word, dBFS
    const char* litLamp;                                     // over the meter of the word at 0 dBFS
    const char* darkLamp;
    const char* steadyMeter;  // a meter whose level shows the page has settled, at -6 dBFS
    const char* link;         // the link of a pair shown linked, and the frame it shows
    const char* linkFrame;
};

const PageCase kPages[] = {
    {"TS2",
     "TS2SIM0001",
     {"Main Mixer Button"},
     {{"In 1 Name", "Vocals"}, {"In 3 Name", "Guitar"}},
     {{0, -6}, {1, -9}, {2, -12}, {3, -18}, {6, -3}, {8, 0}, {10, -24}, {20, -8}, {21, -7}},
     "In 7 Clip",
     "In 1 Clip",
     "In 1 Vu",
     "In 9/10 Link Button",
     "In 9 Link Frame"},
    {"TSLoft",
     "TSLSIM0001",
     {"Main Mixer Button", "Mixer 1 Tab"},
     {{"Mixer 1 Analog 1 Name", "Vocals"}, {"Mixer 1 Analog 3 Name", "Guitar"}},
     {{0, -6},
      {1, -9},
      {2, -12},
      {3, -18},
      {4, 0},
      {10, -10},
      {11, -14},
      {18, -4},
      {19, -5},
      {24, -8},
      {25, -7}},
     "Mixer 1 Analog 5 Clip",
     "Mixer 1 Analog 1 Clip",
     "Mixer 1 Analog 1 Vu",
     "Mixer 1 Analog 4 Stereo Button",
     "Mixer 1 Analog 7 Link Frame"},
    {"TSOctavo",
     "TSOSIM0001",
     {"Main Mixer Button", "Analog Channels Button"},
     {{"Mixer Analog 1 Name", "Vocals"}, {"Mixer Analog 3 Name", "Guitar"}},
     {{0, -6}, {1, -9}, {2, -12}, {3, -18}, {4, 0}, {6, -24}, {36, -8}, {37, -7}},
     "Mixer Analog 5 Clip",
     "Mixer Analog 1 Clip",
     "Mixer Analog 1 Vu",
     "Mixer Analog 4 Stereo Button",
     "Mixer Analog 7 Link Frame"},
};

class MixerPageOnScreen : public ::testing::TestWithParam<PageCase> {
protected:
    juce::Colour CentreOnScreen(const std::string& title) const
    {
        const juce::Image shown = screen.Grab(harness.Get(title));
        return shown.isValid() ? shown.getPixelAt(shown.getWidth() / 2, shown.getHeight() / 2)
                               : juce::Colour();
    }

    void StartOnThePage()
    {
        ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
        harness.ClickInTurn(GetParam().buttons);
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get(GetParam().litLamp).isShowing(); }));
    }

    // Handles the messages posted so far (the boxes' focus losses among them) and paints what they
    // changed.
    bool AllPostedMessagesHandled()
    {
        auto handled = std::make_shared<bool>(false);
        juce::MessageManager::callAsync([handled] { *handled = true; });
        if (!harness.PumpUntil([&] { return *handled; }))
            return false;
        if (juce::ComponentPeer* peer = harness.View().getTopLevelComponent()->getPeer())
            peer->performAnyPendingRepaintsNow();
        return true;
    }

    Testing::ApplicationHarness harness{std::vector<Testing::HarnessUnit>{
        {GetParam().model, GetParam().serial, true, Testing::ConstantMetersJson(GetParam().levels)}}};
    const JuceVelmaraLib::Testing::ScreenPixels screen;
};

TEST_P(MixerPageOnScreen, NamedStripsAndAFullScaleChannelsLitLamp)
{
    const PageCase& row = GetParam();
    StartOnThePage();
    for (const auto& [box, name] : row.names)
        ASSERT_TRUE(harness.TypeInto(box, name)) << box;
    // Started again, the window shows the names as stored, no box being edited.
    harness.Stop();
    StartOnThePage();
    harness.ClickInTurn({row.link});
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get(row.linkFrame).isShowing(); }));

    auto& lit = dynamic_cast<VuMeterClip&>(harness.Get(row.litLamp));
    auto& steady = dynamic_cast<IVuMeter&>(harness.Get(row.steadyMeter));
    const float position = IVuMeter::ApplyVuCurve(static_cast<float>(std::pow(10.0, -6.0 / 20.0)));
    ASSERT_TRUE(harness.PumpUntil([&] {
        return lit.IsClipped() && std::abs(steady.GetLevel() - position) < 1e-3f &&
               steady.GetPeak() <= steady.GetLevel() + 1e-3f;
    })) << harness.LogText();
    EXPECT_TRUE(harness.PumpUntil([&] {
        return Testing::ColourDistance(CentreOnScreen(row.litLamp), CentreOnScreen(row.darkLamp)) > 60;
    })) << CentreOnScreen(row.litLamp).toDisplayString(false)
        << " against " << CentreOnScreen(row.darkLamp).toDisplayString(false);
    for (const auto& [box, name] : row.names)
        EXPECT_EQ(harness.TextOf(box), name);
    ASSERT_TRUE(AllPostedMessagesHandled());
    EXPECT_TRUE(
        Testing::SaveScreenshotIfAsked([&] { return screen.Grab(*harness.View().getTopLevelComponent()); },
                                       std::string(row.model) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Models, MixerPageOnScreen, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                             return std::string(info.param.model);
                         });

}  // namespace
}  // namespace Velmara::Tessaro
