// The panels and dialogs that open over a page cover its meters on the screen: with the unit's
// meters moving, the window's pixels where a panel lies over a meter show the panel, not the
// meter's bar, drawn through OpenGL and in software. With $TESSARO_SCREENSHOT_DIR set, each view
// drawn through OpenGL is saved there.

#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "jucevelmaralib/src/widgets/VuMeters/IVuMeter.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ColourDistance.h"
#include "tscc/src/Application/testing/ScreenshotFile.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::IVuMeter;
using Testing::ApplicationHarness;
using Testing::ColourDistance;

// Opens the view that covers the page shown at the start, on the unit of the serial.
using Opening = std::function<void(ApplicationHarness&, const std::string& serial)>;

void ClickSettings(ApplicationHarness& harness, const std::string&)
{
    JuceVelmaraLib::DeclarativeUI::SmartComponent& button = harness.Get("Preferences Button");
    harness.Mouse().Click(button, Testing::SyntheticMouse::Centre(button));
}

// As the program shows it once a device preset file to import is chosen.
void ShowImportDialog(ApplicationHarness& harness, const std::string&)
{
    harness.View().ShowImportWindow(true);
}

void UnplugTheUnit(ApplicationHarness& harness, const std::string& serial)
{
    ASSERT_TRUE(harness.Sim().Unplug(serial));
}

struct CoveringView {
    const char* what;  // the case's name and its screenshot's ("<what>.png")
    const char* model;
    const char* serial;
    const Opening* open;
    const char* cover;  // the component that covers the meters once opened
    bool live;          // the meters go on moving under it (not after an unplug: they fall)
};

const Opening kClickSettings = ClickSettings;
const Opening kShowImportDialog = ShowImportDialog;
const Opening kUnplug = UnplugTheUnit;

const CoveringView kCoveringViews[] = {
    {"TS2Settings", "TS2", "TS2SIM0001", &kClickSettings, "Settings Window", true},
    {"TSLoftSettings", "TSLoft", "TSLSIM0001", &kClickSettings, "Settings Window", true},
    {"TSOctavoSettings", "TSOctavo", "TSOSIM0001", &kClickSettings, "Settings Window", true},
    {"TSRack16Settings", "TSRack16", "TSRSIM0001", &kClickSettings, "Settings Window", true},
    {"TSRack16ImportDialog", "TSRack16", "TSRSIM0001", &kShowImportDialog, "Import Config Window", true},
    {"NoDeviceAfterUnplug", "TSLoft", "TSLSIM0001", &kUnplug, "No Device", false},
};

struct CoveringCase {
    CoveringView view;
    bool openGL;
};

std::string CoveringCaseName(const CoveringCase& c)
{
    return std::string(c.view.what) + (c.openGL ? "OpenGL" : "Software");
}

void PrintTo(const CoveringCase& c, std::ostream* os)
{
    *os << CoveringCaseName(c);
}

// A pixel of a meter's bar (the default skin's meter colour and its tints), which no panel shows.
bool IsMeterGreen(juce::Colour c)
{
    return c.getGreen() > 150 && c.getGreen() - c.getRed() > 80 && c.getGreen() - c.getBlue() > 40;
}

// The showing meters below the root, each with its area under the cover (in the cover's
// coordinates), when it has one.
struct CoveredMeter {
    IVuMeter* meter;
    juce::Rectangle<int> area;
};

void CollectCovered(juce::Component& root, const juce::Component& cover, std::vector<CoveredMeter>& found)
{
    for (juce::Component* child : root.getChildren()) {
        if (auto* meter = dynamic_cast<IVuMeter*>(child); meter != nullptr && meter->isShowing()) {
            const juce::Rectangle<int> area =
                cover.getLocalArea(meter, meter->getLocalBounds()).getIntersection(cover.getLocalBounds());
            if (!area.isEmpty())
                found.push_back({meter, area});
        }
        CollectCovered(*child, cover, found);
    }
}

class PanelsOverMeters : public ::testing::TestWithParam<CoveringCase> {
protected:
    // The unit's first 16 meter words move around -8 dBFS.
    ApplicationHarness harness{std::vector<Testing::HarnessUnit>{
        {GetParam().view.model, GetParam().view.serial, true, Testing::NoisyMetersJson(16, -8.0)}}};
    const JuceVelmaraLib::Testing::ScreenPixels screen;

    juce::Component& Cover() const { return harness.Get(GetParam().view.cover); }

    // The screen shows the cover as it paints itself: nine in ten of the pixels off the meters
    // where its own picture differs from the window before it opened match its picture.
    bool CoverShows(const std::vector<CoveredMeter>& covered, const juce::Image& windowBefore) const
    {
        const juce::Image shown = screen.Grab(Cover());
        if (!shown.isValid())
            return false;
        const juce::Image own = Cover().createComponentSnapshot(Cover().getLocalBounds(), true, 1.0f);
        const juce::Point<int> origin =
            Cover().getTopLevelComponent()->getLocalPoint(&Cover(), juce::Point<int>());
        const int width = shown.getWidth();
        std::vector<unsigned char> onAMeter(static_cast<size_t>(width * shown.getHeight()), 0);
        for (const CoveredMeter& c : covered) {
            const juce::Rectangle<int> area = c.area.getIntersection(shown.getBounds());
            for (int y = area.getY(); y < area.getBottom(); ++y)
                for (int x = area.getX(); x < area.getRight(); ++x)
                    onAMeter[static_cast<size_t>(y * width + x)] = 1;
        }
        const JuceVelmaraLib::Testing::ImagePixels shownPixels(shown);
        const JuceVelmaraLib::Testing::ImagePixels ownPixels(own);
        const JuceVelmaraLib::Testing::ImagePixels beforePixels(windowBefore);
        int distinct = 0;
        int matching = 0;
        for (int y = 0; y < shown.getHeight(); ++y)
            for (int x = 0; x < width; ++x) {
                if (onAMeter[static_cast<size_t>(y * width + x)] ||
                    ColourDistance(beforePixels.At(origin.x + x, origin.y + y), ownPixels.At(x, y)) <= 60)
                    continue;
                ++distinct;
                matching += ColourDistance(shownPixels.At(x, y), ownPixels.At(x, y)) <= 60 ? 1 : 0;
            }
        return distinct > 0 && matching * 10 >= distinct * 9;
    }

    // The pixels of the covered meters' areas that show a meter's bar, as the screen has them now.
    int MeterPixelsShown(const std::vector<CoveredMeter>& covered) const
    {
        const juce::Image shown = screen.Grab(Cover());
        if (!shown.isValid())
            return -1;
        const JuceVelmaraLib::Testing::ImagePixels shownPixels(shown);
        int count = 0;
        for (const CoveredMeter& c : covered)
            for (int y = c.area.getY(); y < c.area.getBottom(); ++y)
                for (int x = c.area.getX(); x < c.area.getRight(); ++x)
                    count += IsMeterGreen(shownPixels.At(x, y)) ? 1 : 0;
        return count;
    }
};

// The meters under the cover show moving levels before it opens; once it shows, no pixel of a
// meter's bar shows through it over several moves of the meters.
TEST_P(PanelsOverMeters, TheOpenedViewCoversTheMovingMeters)
{
    const CoveringCase& c = GetParam();
    if (c.openGL)
        harness.ForceOpenGL();
    ASSERT_TRUE(
        harness.StartOnTheUnit(c.openGL ? "--disable-auto-update" : ApplicationHarness::kDefaultCommandLine))
        << harness.LogText();
    std::vector<CoveredMeter> covered;
    CollectCovered(harness.View(), Cover(), covered);
    ASSERT_FALSE(covered.empty()) << "no meter lies under " << c.view.cover;
    const JuceVelmaraLib::IOpenGLRenderContext* context = covered.front().meter->GetRenderContext();
    ASSERT_EQ(context != nullptr && context->HasOpenGLContext(), c.openGL) << harness.LogText();
    const auto lit = [&] { return covered.front().meter->GetLevel() > 0.3f; };
    ASSERT_TRUE(harness.PumpUntil(lit)) << harness.LogText();

    const juce::Image windowBefore = screen.Grab(*harness.View().getTopLevelComponent());
    (*c.view.open)(harness, c.view.serial);
    ASSERT_TRUE(harness.PumpUntil([&] { return Cover().isShowing() && CoverShows(covered, windowBefore); }))
        << c.view.cover << " does not show on the screen";
    EXPECT_EQ(MeterPixelsShown(covered), 0) << "pixels of meters show through " << c.view.cover;
    for (int move = 0; c.view.live && move < 5; ++move) {
        const float level = covered.front().meter->GetLevel();
        ASSERT_TRUE(harness.PumpUntil([&] { return covered.front().meter->GetLevel() != level; }));
        EXPECT_EQ(MeterPixelsShown(covered), 0) << "after move " << move;
    }
    if (c.openGL) {
        EXPECT_TRUE(Testing::SaveScreenshotIfAsked(
            [&] { return screen.Grab(*harness.View().getTopLevelComponent()); },
            std::string(c.view.what) + ".png"));
    }
}

std::vector<CoveringCase> AllCoveringCases()
{
    std::vector<CoveringCase> cases;
    for (const CoveringView& view : kCoveringViews)
        for (const bool openGL : {true, false})
            cases.push_back({view, openGL});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Views, PanelsOverMeters, ::testing::ValuesIn(AllCoveringCases()),
                         [](const ::testing::TestParamInfo<CoveringCase>& info) {
                             return CoveringCaseName(info.param);
                         });

}  // namespace
}  // namespace Velmara::Tessaro
