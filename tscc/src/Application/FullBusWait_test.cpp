// The bus of simulated units is full when the control center starts: a notice on the screen says
// readably that it waits for room, without a close button that would not end the wait, and when
// no room comes, its dialog says why it cannot start.

#include "basictools/testing/RunningProgram.h"
#include "jucevelmaralib/src/dialogs/VelmaraDialog.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ContrastRatio.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "simulator/src/SimBackend.h"
#include "tscc/src/Application/WaitNotice.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/BusConnections.h"
#include "tscc/src/Application/testing/ShownAsPainted.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace Velmara::Tessaro {
namespace {

using Testing::ApplicationHarness;

constexpr std::chrono::milliseconds kPatience{Velmara::Testing::kProgramTimeoutMs};

// The contrast ratio of a text as the display shows it: its strongest ink against the background of
// its top-left corner.
double ShownTextContrast(const juce::Image& shown)
{
    const juce::Colour background = shown.getPixelAt(0, 0);
    double strongest = 1.0;
    for (int y = 0; y < shown.getHeight(); ++y)
        for (int x = 0; x < shown.getWidth(); ++x)
            strongest = std::max(strongest,
                                 JuceVelmaraLib::Testing::ContrastRatio(shown.getPixelAt(x, y), background));
    return strongest;
}

TEST(FullBusAtTheStart, ANoticeSaysItWaitsForRoomAndTheDialogSaysOnceWhyItGaveUp)
{
    ApplicationHarness harness({{"TSLoft", "TSLSIM0001"}}, ApplicationHarness::Units::SharedBus);
    const std::string units = harness.Temp() / "units.json";
    Velmara::Testing::RunningProgram busStart(TESSARO_SIMBUS_PROGRAM, {"--units", units});
    ASSERT_EQ(busStart.WaitForExit(), 0) << busStart.Text();
    const auto others = Testing::EveryBusConnection(units, kPatience);

    // The program's notice on the screen; its time passes in pauses that take none, and the test
    // looks at the screen at the first one.
    WaitNotice notice;
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    std::string shownText;
    double shownContrast = 0.0;
    bool closable = true;
    int pauses = 0;
    const auto lookAtTheScreen = [&] {
        JuceVelmaraLib::VelmaraDialog* shown = notice.Shown();
        if (shown == nullptr)
            return;
        juce::Label& text = shown->GetDescription();
        if (harness.PumpUntil([&] { return text.isShowing() && Testing::ShownAsPainted(screen, {&text}); })) {
            shownText = text.getText().toStdString();
            shownContrast = ShownTextContrast(screen.Grab(text));
        }
        closable = shown->GetWindow()->getCloseButton() != nullptr;
    };
    Simulator::RegisterSharedSimulatorBackend(
        TESSARO_SIMBUS_PROGRAM, Simulator::BusStart::WhenNoneAnswers,
        {[&](const std::string& text) { notice.Begin(text); }, [&] { notice.End(); },
         [&](std::chrono::milliseconds) {
             if (pauses++ == 0)
                 lookAtTheScreen();
         }});

    EXPECT_FALSE(harness.Start()) << harness.LogText();
    const std::string full =
        "the simulated units' bus on " + (harness.Temp() / "runtime/Velmara.TessaroSimBus") +
        " is full: it holds " + std::to_string(others.size()) +
        " connections, as many as it takes (end a program that uses the simulated units, "
        "or one that holds connections to the bus open without using them)";
    EXPECT_EQ(shownText, "Waiting for room: " + full + "; asking again for up to 15 s");
    EXPECT_GE(shownContrast, 4.5) << "readable as the other dialogs";
    EXPECT_FALSE(closable) << "closing it would not end the wait";
    EXPECT_EQ(pauses, 60) << "15 s in pauses of 250 ms";
    EXPECT_EQ(notice.Shown(), nullptr) << "the notice goes with the wait";
    EXPECT_EQ(harness.Prompts().messages, std::vector<std::string>{"Tessaro Audio Driver cannot start"});
    EXPECT_EQ(harness.Prompts().texts, std::vector<std::string>{full});
}

}  // namespace
}  // namespace Velmara::Tessaro
