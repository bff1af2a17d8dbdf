/*
 * Tests the preset file header as written, read back, refused and checked against a device, then
 * the atomic writing of a whole file. The header tests work on strings in memory. The last test
 * writes real files in a temporary folder and uses ReadPresetFile to tell a whole export from a
 * cut one. For that, ExportedText builds files whose values all carry the same number, and
 * IsWholeExport checks for exactly this.
 */
#include "tscc/src/Controller/core/PresetFileFormat.h"

#include "basictools/testing/KilledSaves.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace Velmara::Tessaro {
namespace {

std::optional<PresetFileHeader> Read(const std::string& text)
{
    std::istringstream in(text);
    return ReadPresetFileHeader(in);
}

TEST(PresetFileFormat, HeaderPadsEachLabelToEighteenCharactersAndEndsWithThirtyFourEqualSigns)
{
    // Compared as one literal text, so a change of padding, label order, separator length or line
    // ends fails here even if the reader would accept it.
    EXPECT_EQ(ComposePresetFileHeader({"TSLoft", "ABC123", 1, "1.2.0"}),
              "Device_type:      TSLoft\n"
              "Serial_number:    ABC123\n"
              "Preset_version:   1\n"
              "Firmware_version: 1.2.0\n"
              "==================================\n");
}

TEST(PresetFileFormat, HeadersThatWordsWouldBreakReadBackAsWritten)
{
    // Splitting at blanks would lose these: an empty value would take the next word, and "1.2.0
    // beta" would end at the space. The fixed label width keeps them whole.
    const PresetFileHeader cases[] = {
        {"TSLoft", "", 1, "1.2.0"},            // no serial
        {"TSLoft", "AB 12", 1, "1.2.0 beta"},  // spaces in values
        {"TS2", "X", 1, ""},                   // no firmware text
    };
    for (const PresetFileHeader& written : cases) {
        for (const bool crlf : {false, true}) {
            std::string text = ComposePresetFileHeader(written) + "Gain\n0.5\n";
            // Inserting the CR moves the line feed from at to at + 1, so the search goes on at at
            // + 2. Starting any earlier would find the same line feed again and never end.
            if (crlf)
                for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
                    text.insert(at, "\r");
            // One stream serves both reads, so the line read after the header shows where the
            // header reader stopped.
            std::istringstream in(text);
            const std::optional<PresetFileHeader> read = ReadPresetFileHeader(in);
            ASSERT_TRUE(read) << text;
            EXPECT_EQ(read->deviceType, written.deviceType);
            EXPECT_EQ(read->serialNumber, written.serialNumber);
            EXPECT_EQ(read->presetVersion, 1);
            EXPECT_EQ(read->firmwareVersion, written.firmwareVersion);
            std::string next;
            ASSERT_TRUE(ReadPresetFileLine(in, next));
            EXPECT_EQ(next, "Gain");  // the values start right after the separator
        }
    }
}

TEST(PresetFileFormat, HeadersThatCannotBeReadAreRefused)
{
    const std::string separator = "==================================\n";
    // Each text gets the separator appended below. For the cut header it becomes the fourth line,
    // and the read of a fifth fails. Where a label is missing, a second serial number line fills
    // its place, so that the absent label is the reason for refusal and not the number of lines.
    const char* const cases[] = {
        "",
        "Device_type:      TSLoft\nSerial_number:    A\nPreset_version:   1\n",  // cut short
        "Serial_number:    A\nSerial_number:    A\nPreset_version:   1\nFirmware_version: "
        "1.2.0\n",  // no type
        "Device_type:      TSLoft\nSerial_number:    A\nPreset_version:   one\nFirmware_version: "
        "1\n",
        "Device_type:      TSLoft\nSerial_number:    A\nPreset_version:   1x\nFirmware_version: "
        "1\n",
        "Device_type:      TSLoft\nSerial_number:    A\nSerial_number:    A\nFirmware_version: "
        "1\n",  // no version
        // A value that a header written again would not keep: a second CR, another control character.
        "Device_type:      TSLoft\nSerial_number:    A\nPreset_version:   1\nFirmware_version: 1.2\r\r\n",
        "Device_type:      TS\x01Loft\nSerial_number:    A\nPreset_version:   1\nFirmware_version: 1.2\n",
    };
    for (const char* text : cases)
        EXPECT_FALSE(Read(std::string(text) + separator)) << text;
    // All four labelled lines are valid here, so only the failed read of the fifth line can refuse
    // the header.
    EXPECT_FALSE(
        Read("Device_type:      TSLoft\nSerial_number:    A\nPreset_version:   1\nFirmware_version: 1\n"))
        << "no separator";
}

TEST(PresetFileFormat, FileIsCheckedAgainstTheDevice)
{
    // An empty refusal means the file is accepted. The whole refusal is compared, so both message
    // texts are fixed by these cases.
    struct Case {
        PresetFileHeader header;
        std::string model;
        std::string firmware;
        std::optional<PresetImportRefusal> refusal;
    };
    // The pair 1.9.0 and 1.10.0 appears in both directions: the older file passes on the newer
    // device and the newer file is refused on the older one. A comparison as text would get both
    // wrong. A device without a firmware text accepts even 2.0.0.
    const Case cases[] = {
        {{"TSLoft", "A", 1, "1.2.0"},
         "TS2",
         "1.2.0",
         PresetImportRefusal{"The selected file does not match your current device.",
                             "The selected file is for TSLoft, but your current connected device is TS2."}},
        {{"TSLoft", "A", 1, "1.9.0"}, "TSLoft", "1.10.0", std::nullopt},
        {{"TSLoft", "A", 1, "1.2.0"}, "TSLoft", "1.2.0", std::nullopt},
        {{"TSLoft", "A", 1, "2.0.0"}, "TSLoft", "", std::nullopt},
        {{"TSLoft", "A", 1, "1.10.0"},
         "TSLoft",
         "1.9.0",
         PresetImportRefusal{
             "Please update your device firmware first.",
             "The selected file requires firmware v1.10.0, but your device is currently running "
             "v1.9.0."}},
        // The preset version counts whatever the firmware texts.
        {{"TSLoft", "A", 2, "1.2.0"},
         "TSLoft",
         "1.2.0",
         PresetImportRefusal{
             "Please update the TSCC software to the latest version.",
             "The selected file requires TSCC Preset Import v2, but your current version is v1."}},
        {{"TSLoft", "A", 2, "1.0.0"},
         "TSLoft",
         "1.2.0",
         PresetImportRefusal{
             "Please update the TSCC software to the latest version.",
             "The selected file requires TSCC Preset Import v2, but your current version is v1."}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPresetFileHeader(c.header, c.model, c.firmware), c.refusal)
            << c.header.deviceType << " " << c.header.firmwareVersion << " v" << c.header.presetVersion
            << " on " << c.model << " " << c.firmware;
}

// The n-th export of a run: every one of its values reads n.
std::string ExportedText(std::size_t n)
{
    std::string text = ComposePresetFileHeader({"TSLoft", "L1", kPresetFileVersion, "1.0.0"});
    // The 2000 pairs make the text long enough to be cut in many places, and the repeated n would
    // show a file mixed from two exports.
    for (int i = 0; i < 2000; ++i)
        text += "Parameter " + std::to_string(i) + "\n" + std::to_string(n) + "\n";
    return text;
}

// A cut at a line end can leave a file without damage, which is why the count of values is checked
// too. That check also comes before values[0] is used, so an empty list never gets that far.
bool IsWholeExport(const std::string& text)
{
    std::istringstream in(text);
    const auto read = ReadPresetFile(in);
    const auto* content = std::get_if<PresetFileContent>(&read);
    return content != nullptr && !content->damage && content->values.size() == 2000 &&
           std::all_of(content->values.begin(), content->values.end(),
                       [&](const PresetFileValue& value) { return value.value == content->values[0].value; });
}

// An export killed at any point leaves the file the user had or a new one whole; the next export
// clears the temporary file a killed one left.
TEST(PresetFileFormat, AKillDuringAnExportLeavesTheOldOrANewFileWhole)
{
    Velmara::Testing::TempFolder folder;
    // This first content is no preset file, so IsWholeExport is false for it and only the
    // comparison with the text before can accept it.
    const std::filesystem::path path = folder.WriteFile("unit.tsp", "the user's own file");
    Velmara::Testing::KillSavesAtRandomPoints(
        path, 50, [&](std::size_t n) { return WritePresetFile(path, ExportedText(n)); },
        [](const std::string& before, const std::string& after) {
            EXPECT_TRUE(after == before || IsWholeExport(after))
                << "a cut file of " << after.size() << " bytes";
        });
    // Puts a leftover temporary file beside the target by hand, so the clearing is tested whatever
    // the kills above left behind.
    folder.WriteFile("unit.tsp.tmpQ7x2Lm", "what a crash left");
    ASSERT_TRUE(WritePresetFile(path, ExportedText(7)));
    // The export must succeed with its full text as well as remove the leftover.
    EXPECT_EQ(Velmara::Testing::ReadFile(path), ExportedText(7));
    EXPECT_EQ(Velmara::Testing::TemporariesBeside(path), 0u);
}

}  // namespace
}  // namespace Velmara::Tessaro
