// Each model's meters on the screen (the rack's immersive channels' too): the simulated unit's
// meters fixed at -6 dBFS on one channel and -20 dBFS on another, the page with their meters shown,
// the window drawn through OpenGL or in software; the window's pixels as the X server has them show
// each meter filled to the height its scale gives for its level.

#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/VuMeters/IVuMeter.h"
#include "simulator/models/Rack16Panel.h"
#include "simulator/models/Tessaro2Panel.h"
#include "simulator/models/Tessaro4Panel.h"
#include "simulator/models/TessaroExPanel.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::IVuMeter;
using SimulatorRef = Simulator::Simulator&;

// A channel of the unit's meter block at a level.
struct MeterLevel {
    const char* parameter;  // the parameter the unit's meter word feeds
    std::size_t word;       // its index in the unit's meter block
    double db;
};

// Fixes the unit's meter words: the listed ones at their levels, the others at silence.
using MeterSetter =
    std::function<bool(SimulatorRef, const std::string& serial, const std::vector<MeterLevel>&)>;

// The words of a block whose full scale is the given word value.
template <typename Words>
Words MeterWordsOf(Words words, const std::vector<MeterLevel>& levels, double fullScale)
{
    for (const MeterLevel& level : levels)
        words[level.word] =
            static_cast<typename Words::value_type>(std::lround(std::pow(10.0, level.db / 20.0) * fullScale));
    return words;
}

const MeterSetter kTessaro2Meters = [](SimulatorRef sim, const std::string& serial,
                                       const std::vector<MeterLevel>& levels) {
    return Simulator::Tessaro2::SetMeters(sim, serial,
                                          MeterWordsOf(Simulator::Tessaro2::MeterWords{}, levels, 32768.0));
};
const MeterSetter kTessaro4Meters = [](SimulatorRef sim, const std::string& serial,
                                       const std::vector<MeterLevel>& levels) {
    return Simulator::Tessaro4::SetMeters(
        sim, serial, MeterWordsOf(Simulator::Tessaro4::MeterWords{}, levels, 2147483648.0));
};
const MeterSetter kTessaroExMeters = [](SimulatorRef sim, const std::string& serial,
                                        const std::vector<MeterLevel>& levels) {
    return Simulator::TessaroEx::SetMeters(
        sim, serial, MeterWordsOf(Simulator::TessaroEx::MeterWords{}, levels, 2147483648.0));
};
const MeterSetter kRack16Meters = [](SimulatorRef sim, const std::string& serial,
                                     const std::vector<MeterLevel>& levels) {
    return Simulator::Rack16::SetMeters(sim, serial,
                                        MeterWordsOf(std::vector<std::uint16_t>(118, 0), levels, 32767.0));
};

struct ModelRow {
    const char* name;  // of the case, with its drawing path
    const char* model;
    const char* serial;
    const char* pageButton;
    const char* page;
    MeterLevel loud;   // at -6 dBFS
    MeterLevel quiet;  // at -20 dBFS
    const MeterSetter* setMeters;
};

struct WindowCase {
    ModelRow row;
    bool openGL;
};

std::string CaseName(const WindowCase& c)
{
    return std::string(c.row.name) + (c.openGL ? "OpenGL" : "Software");
}

void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << CaseName(c);
}

// The showing meter bound to the parameter; null when there is none.
IVuMeter* MeterOf(juce::Component& root, const std::string& parameter)
{
    if (auto* meter = dynamic_cast<IVuMeter*>(&root); meter != nullptr && meter->isShowing())
        if (JuceVelmaraLib::IParameterController* bound = meter->GetParamControllerAt(0);
            bound != nullptr && bound->GetName() == parameter)
            return meter;
    for (juce::Component* child : root.getChildren())
        if (IVuMeter* found = MeterOf(*child, parameter))
            return found;
    return nullptr;
}

// The rows lit from the bottom of the meter's centre column, against its top pixel (no level
// reaches the top here, and the glow spreads only sideways).
int FilledRows(const juce::Image& shown)
{
    const int x = shown.getWidth() / 2;
    const juce::Colour empty = shown.getPixelAt(x, 0);
    const auto lit = [&](int y) {
        const juce::Colour c = shown.getPixelAt(x, y);
        return std::abs(c.getRed() - empty.getRed()) + std::abs(c.getGreen() - empty.getGreen()) +
                   std::abs(c.getBlue() - empty.getBlue()) >
               30;
    };
    int rows = 0;
    while (rows < shown.getHeight() && lit(shown.getHeight() - 1 - rows))
        ++rows;
    return rows;
}

class MeterLevelsOnScreen : public ::testing::TestWithParam<WindowCase> {
protected:
    struct Watched {
        MeterLevel level;
        IVuMeter* meter = nullptr;
        float position = 0.0f;  // the scale's position of the level, 0 .. 1
        int measured = -1;
    };

    // The unit's meters at the levels, before the program reads them first.
    void FixMeters(const std::vector<MeterLevel>& levels)
    {
        ASSERT_TRUE((*GetParam().row.setMeters)(harness.Sim(), GetParam().row.serial, levels));
        for (Watched& w : watched)
            for (const MeterLevel& level : levels)
                if (std::string(level.parameter) == w.level.parameter)
                    w = {level, w.meter, PositionOf(level)};
    }

    void StartOnThePage()
    {
        const ModelRow& row = GetParam().row;
        FixMeters({row.loud, row.quiet});
        if (GetParam().openGL)
            harness.ForceOpenGL();
        ASSERT_TRUE(harness.Start(GetParam().openGL ? "--disable-auto-update"
                                                    : Testing::ApplicationHarness::kDefaultCommandLine))
            << harness.LogText();
        ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
        ASSERT_TRUE(harness.PumpUntil([this] { return harness.ValueOf("IsInit") == 1.0f; }))
            << harness.LogText();
        JuceVelmaraLib::DeclarativeUI::SmartComponent& button = harness.Get(row.pageButton);
        harness.Mouse().Click(button, Testing::SyntheticMouse::Centre(button));
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get(row.page).isShowing(); })) << row.page;
        for (const MeterLevel& level : {row.loud, row.quiet}) {
            IVuMeter* meter = MeterOf(harness.View(), level.parameter);
            ASSERT_NE(meter, nullptr) << "no meter of " << level.parameter << " shows on " << row.page;
            ASSERT_TRUE(meter->IsVertical()) << level.parameter;
            watched.push_back({level, meter, PositionOf(level)});
        }
    }

    // The meters took their levels and the screen shows them.
    void ExpectTheScreenShowsTheLevels()
    {
        ASSERT_TRUE(harness.PumpUntil([this] { return MetersTookTheLevels(); })) << harness.LogText();
        const bool shown =
            harness.PumpUntil([this] { return ScreenShowsTheLevels(); }, std::chrono::seconds(30));
        for (const Watched& w : watched)
            EXPECT_NEAR(static_cast<float>(w.measured), Expected(w), 2.0f)
                << w.level.parameter << " at " << w.level.db << " dBFS, meter height "
                << w.meter->getHeight();
        EXPECT_TRUE(shown);
    }

    static float PositionOf(const MeterLevel& level)
    {
        return IVuMeter::ApplyVuCurve(static_cast<float>(std::pow(10.0, level.db / 20.0)));
    }

    // The meters' displayed levels reached the levels (the peak too, so no marker shows above).
    bool MetersTookTheLevels() const
    {
        return std::all_of(watched.begin(), watched.end(), [](const Watched& w) {
            return std::abs(w.meter->GetLevel() - w.position) < 1e-3f &&
                   w.meter->GetPeak() <= w.meter->GetLevel() + 1e-3f;
        });
    }

    // Reads each meter's filled height off the screen; true when every one lies within 2 pixels
    // of its scale's height.
    bool ScreenShowsTheLevels()
    {
        bool all = true;
        for (Watched& w : watched) {
            const juce::Image shown = screen.Grab(*w.meter);
            w.measured = shown.isValid() ? FilledRows(shown) : -1;
            all = all && std::abs(static_cast<float>(w.measured) - Expected(w)) <= 2.0f;
        }
        return all;
    }

    static float Expected(const Watched& w) { return w.position * static_cast<float>(w.meter->getHeight()); }

    Testing::ApplicationHarness harness{GetParam().row.model, GetParam().row.serial};
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    std::vector<Watched> watched;
};

// Then the two channels swap their levels: the meters follow on the screen (a fall takes the
// meter's release time).
TEST_P(MeterLevelsOnScreen, EachMeterIsFilledToItsLevelAndFollowsIt)
{
    StartOnThePage();
    if (HasFatalFailure())
        return;
    const JuceVelmaraLib::IOpenGLRenderContext* context = watched.front().meter->GetRenderContext();
    const bool drawnThroughOpenGL = context != nullptr && context->HasOpenGLContext();
    ASSERT_EQ(drawnThroughOpenGL, GetParam().openGL) << harness.LogText();
    ExpectTheScreenShowsTheLevels();

    const ModelRow& row = GetParam().row;
    FixMeters({{row.loud.parameter, row.loud.word, row.quiet.db},
               {row.quiet.parameter, row.quiet.word, row.loud.db}});
    ExpectTheScreenShowsTheLevels();
    if (GetParam().openGL) {
        EXPECT_TRUE(harness.View().GetViewComp().HasRendered());
    }
}

// Two inputs of each model's first page, and two of the rack's immersive channels.
const ModelRow kModels[] = {
    {"TS2",
     "TS2",
     "TS2SIM0001",
     "IO Button",
     "IO Page",
     {"In 1 Vu", 0, -6.0},
     {"In 2 Vu", 1, -20.0},
     &kTessaro2Meters},
    {"TSLoft",
     "TSLoft",
     "TSLSIM0001",
     "IO Button",
     "Inputs Page",
     {"Input Analog 1 Vu", 0, -6.0},
     {"Input Analog 2 Vu", 1, -20.0},
     &kTessaro4Meters},
    {"TSOctavo",
     "TSOctavo",
     "TSOSIM0001",
     "IO Button",
     "IO Page",
     {"Input Analog 1 Vu", 0, -6.0},
     {"Input Analog 2 Vu", 1, -20.0},
     &kTessaroExMeters},
    {"TSRack16",
     "TSRack16",
     "TSRSIM0001",
     "IO Button",
     "IO Page",
     {"Input 0 Vu", 0, -6.0},
     {"Input 1 Vu", 1, -20.0},
     &kRack16Meters},
    {"TSRack16Immersive",
     "TSRack16",
     "TSRSIM0001",
     "Immersive Button",
     "Immersive Page",
     {"Immersive Channel 0 Vu", 102, -6.0},
     {"Immersive Channel 1 Vu", 103, -20.0},
     &kRack16Meters},
};

std::vector<WindowCase> AllCases()
{
    std::vector<WindowCase> cases;
    for (const ModelRow& row : kModels)
        for (const bool openGL : {true, false})
            cases.push_back({row, openGL});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Models, MeterLevelsOnScreen, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return CaseName(info.param);
                         });

}  // namespace
}  // namespace Velmara::Tessaro
