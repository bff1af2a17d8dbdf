// The control center started on a TSLoft whose GUI file in the program data is damaged (cut short,
// random bytes, nested too deeply, a huge coordinate, empty): the display shows the error popup
// with "Error on GUI loading: " and the builder's error, and its "Ok" clicked with the X server's
// pointer closes it, the program going on over an empty device area.

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ShownAsPainted.h"
#include "tscc/src/gui/TessaroView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceData = TESSARO_TEST_RESOURCES_DIR;
const fs::path kShippedGui = kSourceData / "devices/TSLoft/gui.xml";

// Links every entry of the source folder into the target folder but the one named, which the
// caller makes.
void LinkAllBut(const fs::path& source, const fs::path& target, const std::string& left)
{
    fs::create_directories(target);
    for (const fs::directory_entry& entry : fs::directory_iterator(source))
        if (entry.path().filename() != left)
            fs::create_symlink(entry.path(), target / entry.path().filename());
}

// The source tree's program data with the TSLoft's GUI file replaced by the content.
void MakeProgramData(const fs::path& folder, const std::string& gui)
{
    LinkAllBut(kSourceData, folder, "devices");
    LinkAllBut(kSourceData / "devices", folder / "devices", "TSLoft");
    LinkAllBut(kSourceData / "devices/TSLoft", folder / "devices/TSLoft", "gui.xml");
    std::ofstream(folder / "devices/TSLoft/gui.xml", std::ios::binary) << gui;
}

std::string FirstHalfOfTheShippedGui()
{
    const std::string whole = Velmara::Testing::ReadFile(kShippedGui);
    return whole.substr(0, whole.size() / 2);
}

// The shipped GUI file with its first component placed a trillion pixels to the right.
std::string AHugeCoordinate()
{
    std::string text = Velmara::Testing::ReadFile(kShippedGui);
    const std::string placed = "<smartcomponent title=\"Page Bar\" x=\"0\"";
    const std::size_t at = text.find(placed);
    return at == std::string::npos
               ? std::string()
               : text.replace(at, placed.size(), "<smartcomponent title=\"Page Bar\" x=\"1000000000000\"");
}

std::string RandomBytes()
{
    std::mt19937 generator(20270101);
    std::string bytes(4096, '\0');
    std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<char>(generator() & 0xFF); });
    return bytes;
}

std::string NestedTooDeeply()
{
    std::string text = "<rootnode><components>";
    for (int level = 0; level < 300; ++level)
        text += "<smartcomponent>";
    for (int level = 0; level < 300; ++level)
        text += "</smartcomponent>";
    return text + "</components></rootnode>";
}

struct DamagedGui {
    const char* name;
    std::string content;
    // What the builder's error says of the file.
    std::string error;
};
void PrintTo(const DamagedGui& gui, std::ostream* os)
{
    *os << gui.name;
}

class DamagedDeviceGuiOnScreen : public ::testing::TestWithParam<DamagedGui> {
protected:
    void SetUp() override
    {
        if (!pointer.IsAvailable())
            GTEST_SKIP() << "needs a display";
        pointer.Park();
        MakeProgramData(data.Path(), GetParam().content);
        harness.UseProgramData(data.Path().string());
        ASSERT_TRUE(harness.Start()) << harness.LogText();
    }

    // The error the builder logged of the device GUI (the text after the log line's header).
    std::string LoggedBuildError() const
    {
        for (const std::string& line : harness.ErrorLines())
            if (const std::size_t at = line.find("\u2502 [XML] Error on parse file ");
                at != std::string::npos) {
                const std::string error = line.substr(at + std::string("\u2502 ").size());
                return error.substr(0, error.find_last_not_of('\n') + 1);
            }
        return {};
    }

    JuceVelmaraLib::MessagePopup& Popup() const
    {
        return dynamic_cast<JuceVelmaraLib::MessagePopup&>(
            *harness.View().FindBaseComponent(JuceVelmaraLib::kMessagePopupName));
    }

    const JuceVelmaraLib::Testing::ServerPointer pointer;
    const Velmara::Testing::TempFolder data;
    Testing::ApplicationHarness harness{"TSLoft", "TSLSIM0001"};
    const JuceVelmaraLib::Testing::ScreenPixels screen;
};

TEST_P(DamagedDeviceGuiOnScreen, ShowsTheErrorPopupWhoseOkClosesIt)
{
    JuceVelmaraLib::MessagePopup& popup = Popup();
    ASSERT_TRUE(harness.PumpUntil([&] { return popup.isShowing(); })) << harness.LogText();
    JuceVelmaraLib::DeclarativeUI::SmartComponent& message = *popup.GetMessageComponent();
    const std::string error = LoggedBuildError();
    EXPECT_THAT(error, ::testing::StartsWith("[XML] Error on parse file gui.xml : "));
    EXPECT_THAT(error, ::testing::HasSubstr(GetParam().error));
    EXPECT_EQ(message.GetText(), "Error on GUI loading: " + error);
    JuceVelmaraLib::ButtonBase& ok = *popup.GetButton(0);
    JuceVelmaraLib::ButtonBase& reinstall = *popup.GetButton(1);
    EXPECT_EQ(ok.GetText(), "Ok");
    EXPECT_EQ(reinstall.GetText(), "Reinstall");
    EXPECT_TRUE(reinstall.isShowing());
    ASSERT_TRUE(harness.PumpUntil(
        [&] {
            return Testing::ShownAsPainted(screen, {&popup, &message});
        },
        std::chrono::seconds(20)))
        << Testing::MismatchesOnScreen(screen, {&popup, &message});
    EXPECT_FALSE(harness.DeviceViewShows());

    ASSERT_TRUE(pointer.Click(ok)) << pointer.State();
    ASSERT_TRUE(harness.PumpUntil([&] { return !popup.isShowing(); }));
    juce::Component& view = harness.View();
    EXPECT_TRUE(
        harness.PumpUntil([&] { return Testing::ShownAsPainted(screen, {&view}); }, std::chrono::seconds(20)))
        << Testing::MismatchesOnScreen(screen, {&view});
    EXPECT_EQ(harness.TextOf("Connection State"), "Connected");
    EXPECT_THAT(harness.ErrorLines(),
                ::testing::Contains(::testing::HasSubstr("Build ui failed for file " +
                                                         (data.Path() / "devices/TSLoft/gui.xml").string())));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedDeviceGuiOnScreen,
    ::testing::Values(DamagedGui{"CutShort", FirstHalfOfTheShippedGui(), "Failed to parse file: "},
                      DamagedGui{"RandomBytes", RandomBytes(), "not UTF-8 text at byte 5"},
                      DamagedGui{"NestedTooDeeply", NestedTooDeeply(), "elements nested too deeply"},
                      DamagedGui{"HugeCoordinate", AHugeCoordinate(), "out of range for component Page Bar"},
                      DamagedGui{"Empty", "", "Node (rootnode) required not defined"}),
    [](const ::testing::TestParamInfo<DamagedGui>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmara::Tessaro
