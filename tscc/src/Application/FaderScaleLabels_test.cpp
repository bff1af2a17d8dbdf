// The fader scales of each model's mixer page through the window at each size of the
// settings menu's "Resize Window": no two labels of a scale overlap or touch where they are drawn.
// With $TESSARO_SCREENSHOT_DIR set, the page at 100 % is saved there as "<model>FaderScales.png".

#include "jucevelmaralib/src/widgets/smallwidgets/GraduationComponent.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ScreenshotFile.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::GraduationComponent;

struct PageCase {
    const char* model;
    const char* serial;
    std::vector<std::string> buttons;  // pressed in turn to show the page
    const char* scale;                 // a scale of the page, showing once it is built
};

const PageCase kPages[] = {
    {"TS2", "TS2SIM0001", {"Main Mixer Button"}, "In 1 Scale"},
    {"TSLoft", "TSLSIM0001", {"Main Mixer Button", "Mixer 1 Tab"}, "Mixer 1 Analog 1 Scale"},
    {"TSOctavo", "TSOSIM0001", {"Main Mixer Button", "Analog Channels Button"}, "Mixer Analog 1 Scale"},
    {"TSRack16", "TSRSIM0001", {"Main Mixer Button"}, "Main 1 Scale"},
};

void CollectShowingScales(juce::Component& root, std::vector<GraduationComponent*>& found)
{
    if (auto* scale = dynamic_cast<GraduationComponent*>(&root); scale != nullptr && root.isShowing())
        found.push_back(scale);
    for (juce::Component* child : root.getChildren())
        CollectShowingScales(*child, found);
}

// The neighbouring labels of the showing scales whose bands (the font's height centred on their
// marks, where they are drawn) are less than a pixel apart, as "<scale>: <label>/<label> <gap> px".
std::vector<std::string> CrowdedLabels(juce::Component& root)
{
    std::vector<GraduationComponent*> scales;
    CollectShowingScales(root, scales);
    std::vector<std::string> crowded;
    for (const GraduationComponent* scale : scales) {
        const float band = scale->Text().GetFont().getHeight();
        const auto& marks = scale->GetMarks().graduations;
        for (std::size_t i = 1; i < marks.size(); ++i) {
            const float gap = std::abs(marks[i].position - marks[i - 1].position) - band;
            if (gap < 1.0f) {
                std::ostringstream line;
                line << scale->GetName() << ": " << scale->LabelOf(marks[i - 1]) << "/"
                     << scale->LabelOf(marks[i]) << " " << gap << " px";
                crowded.push_back(line.str());
            }
        }
    }
    return crowded;
}

class FaderScaleLabels : public ::testing::TestWithParam<PageCase> {
protected:
    Testing::ApplicationHarness harness{GetParam().model, GetParam().serial};
};

TEST_P(FaderScaleLabels, NoTwoLabelsOfAScaleTouchAtAnyWindowSize)
{
    const PageCase& row = GetParam();
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    harness.ClickInTurn(row.buttons);
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get(row.scale).isShowing(); }));
    const std::vector<std::string> sizes = harness.View().GetResolutions();
    for (std::size_t step = 0; step < sizes.size(); ++step) {
        SCOPED_TRACE(sizes[step]);
        ASSERT_TRUE(harness.ChooseWindowSize(step));
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get(row.scale).isShowing(); }));
        const std::vector<std::string> crowded = CrowdedLabels(harness.View());
        EXPECT_TRUE(crowded.empty()) << crowded.size() << " crowded, the first " << crowded.front();
        if (sizes[step] == "100%") {
            juce::Component& window = *harness.View().getTopLevelComponent();
            EXPECT_TRUE(Testing::SaveScreenshotIfAsked(
                [&] { return window.createComponentSnapshot(window.getLocalBounds()); },
                std::string(row.model) + "FaderScales.png"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, FaderScaleLabels, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                             return std::string(info.param.model);
                         });

}  // namespace
}  // namespace Velmara::Tessaro
