// The control center started on a TSLoft whose GUI file in the program data is damaged (cut short,
// random bytes, nested too deeply, a huge coordinate, empty): the display shows the error popup
// with "Error on GUI loading: " and the builder's error, whole and broken between words, and its
// "Ok" clicked with the X server's pointer closes it, the program going on over an empty device
// area.

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "tscc/src/Application/onscreen/testing/DamagedProgramData.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ChangedProgramData.h"
#include "tscc/src/Application/testing/ShownAsPainted.h"
#include "tscc/src/Application/testing/WholeTexts.h"
#include "tscc/src/gui/TessaroView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

namespace fs = std::filesystem;

const fs::path kGuiFile = "devices/TSLoft/gui.xml";

// The shipped GUI file with its first component placed a trillion pixels to the right.
std::string AHugeCoordinate()
{
    return Testing::ShippedFileWith(kGuiFile, "<smartcomponent title=\"Page Bar\" x=\"0\"",
                                    "<smartcomponent title=\"Page Bar\" x=\"1000000000000\"");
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

// The characters of the text the component lays out, line by line (without the line feeds).
std::vector<std::string> LaidOutLines(const JuceVelmaraLib::DeclarativeUI::SmartComponent& component)
{
    juce::GlyphArrangement glyphs = component.Text().GetLayout();
    std::vector<std::string> lines;
    float baseline = 0.0f;
    for (int i = 0; i < glyphs.getNumGlyphs(); ++i) {
        const juce::PositionedGlyph& glyph = glyphs.getGlyph(i);
        if (lines.empty() || glyph.getBaselineY() != baseline)
            lines.emplace_back();
        baseline = glyph.getBaselineY();
        if (glyph.getCharacter() != '\n')
            lines.back() += juce::String::charToString(glyph.getCharacter()).toStdString();
    }
    return lines;
}

// Each line of the text after the first starts where a reader expects a break: at a blank or a line
// feed, after a
// separator of a long name or at the "(" of the error's source position; never inside a word.
bool BrokenWhereReadable(const std::string& text, const std::vector<std::string>& lines)
{
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (text.compare(at, lines[i].size(), lines[i]) != 0)
            return false;
        at += lines[i].size();
        if (i + 1 == lines.size() || at >= text.size())
            break;
        const bool atBlank = text[at] == ' ' || text[at] == '\n';
        const bool afterSeparator = std::string("/\\:.-_,;\"").find(text[at - 1]) != std::string::npos;
        if (!atBlank && !afterSeparator && text[at] != '(')
            return false;
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n'))
            ++at;
    }
    return true;
}

class DamagedDeviceGuiOnScreen : public ::testing::TestWithParam<DamagedGui>,
                                 protected Testing::OnDamagedProgramData {
protected:
    void SetUp() override
    {
        if (!UseDamagedFile(kGuiFile, GetParam().content))
            GTEST_SKIP() << "needs a display";
        ASSERT_TRUE(harness.Start()) << harness.LogText();
    }
};

TEST_P(DamagedDeviceGuiOnScreen, ShowsTheErrorPopupWhoseOkClosesIt)
{
    JuceVelmaraLib::MessagePopup& popup = ErrorPopup();
    ASSERT_TRUE(harness.PumpUntil([&] { return popup.isShowing(); })) << harness.LogText();
    JuceVelmaraLib::DeclarativeUI::SmartComponent& message = *popup.GetMessageComponent();
    const std::string error = LoggedError("[XML] Error on parse file ");
    EXPECT_THAT(error, ::testing::StartsWith("[XML] Error on parse file gui.xml : "));
    EXPECT_THAT(error, ::testing::HasSubstr(GetParam().error));
    EXPECT_EQ(message.GetText(), "Error on GUI loading: " + error);
    // Whole and readable: every character inside the message's box, lines broken between words.
    EXPECT_TRUE(Testing::ShowsWholeText(message))
        << message.Text().GetLayout().getBoundingBox(0, -1, true).toString() << " in "
        << message.Text().GetLayoutBounds().toString();
    EXPECT_TRUE(BrokenWhereReadable(message.GetText(), LaidOutLines(message)))
        << ::testing::PrintToString(LaidOutLines(message));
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
    ::testing::Values(DamagedGui{"CutShort", Testing::ShippedFileCutInHalf(kGuiFile),
                                 "Failed to parse file: "},
                      DamagedGui{"RandomBytes", RandomBytes(), "not UTF-8 text at byte 5"},
                      DamagedGui{"NestedTooDeeply", NestedTooDeeply(), "elements nested too deeply"},
                      DamagedGui{"HugeCoordinate", AHugeCoordinate(), "out of range for component Page Bar"},
                      DamagedGui{"Empty", "", "Node (rootnode) required not defined"}),
    [](const ::testing::TestParamInfo<DamagedGui>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmara::Tessaro
