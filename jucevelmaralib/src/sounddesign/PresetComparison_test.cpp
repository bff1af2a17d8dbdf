/*
 * Checks the preset comparison from preset to written text. Single builds a small preset; Compare
 * turns a list of them into table rows, applies the difference filter on request and returns the
 * text, which four tests match or search. The last two tests go round Compare: one reads the
 * tables filled from a host preset, the other passes raw bytes straight to the value formatter.
 */
#include "jucevelmaralib/src/sounddesign/PresetComparison.h"

#include "jucevelmaralib/src/Preset/AudioSample.h"
#include "jucevelmaralib/src/Preset/PresetData.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

// Presets built here differ only in name, timestamp and parameters, so a filtered comparison shows
// nothing the test did not ask for.
PresetData Single(const std::string& name, std::uint64_t timestamp, std::map<std::string, float> parameters)
{
    PresetData preset;
    preset.id = PresetDataId("Pack", name, "Lead", "Ann");
    preset.id.timestamp = timestamp;
    preset.parameters = std::move(parameters);
    return preset;
}

// The presets as rows 0, 1, ... of one table, filtered when asked, written with the title "Preset".
std::string Compare(const std::vector<PresetData>& presets, bool differences)
{
    PresetTable table;
    std::vector<std::string> names;
    for (std::size_t row = 0; row < presets.size(); ++row) {
        PresetTableWriter{.row = row, .preset = presets[row]}.AddPreset(table, presets[row].id, 0);
        names.push_back(presets[row].id.name);
    }
    // The two-preset form, with its Modified and Added sections, applies only to a filtered pair.
    // Filter and writer get the same flag so that they agree on the sections; three presets, or an
    // unfiltered pair, get plain headings.
    const bool two = differences && presets.size() == 2;
    if (differences)
        DifferenceFilter(table, names, two);
    std::ostringstream out;
    WritePresetTable(out, table, "Preset", two);
    return out.str();
}

TEST(PresetComparison, TwoPresetsShowOnlyWhatDiffers)
{
    const std::string file = Compare({Single("A", 1, {{"Cutoff", 0.2f}, {"Resonance", 0.1f}}),
                                      Single("B", 2, {{"Cutoff", 0.7f}, {"Resonance", 0.1f}})},
                                     true);
    // Matching the whole text also pins the section order and the headings that stay when their
    // section has no rows. Resonance is 0.1 in both presets, so it has no row.
    EXPECT_EQ(file, "Preset,\"A\",\"B\"\n"
                    "\nInfo\nTimestamp,\"1\",\"2\"\n"
                    "\nMetadata\n"
                    "\nModified Parameters\nCutoff,\"0.200000\",\"0.700000\"\n"
                    "\nAdded Parameters\n"
                    "\nModified Data Parameters\n"
                    "\nAdded Data Parameters\n");
}

TEST(PresetComparison, AParameterOnlyTheSecondPresetHasIsListedAsAdded)
{
    const std::string file = Compare(
        {Single("A", 1, {{"Cutoff", 0.2f}}), Single("B", 1, {{"Cutoff", 0.2f}, {"Drive", 0.5f}})}, true);
    // The first preset has no Drive, so its cell is empty and unquoted, unlike the quoted empty
    // value of Dark further down.
    EXPECT_NE(file.find("\nAdded Parameters\nDrive,,\"0.500000\"\n"), std::string::npos) << file;
    EXPECT_EQ(file.find("Cutoff"), std::string::npos) << file;
}

TEST(PresetComparison, ThreePresetsHaveNoAddedSections)
{
    const std::string file = Compare({Single("A", 1, {{"Cutoff", 0.2f}}), Single("B", 1, {{"Cutoff", 0.5f}}),
                                      Single("C", 1, {{"Cutoff", 0.7f}})},
                                     true);
    EXPECT_NE(file.find("\nParameters\nCutoff,\"0.200000\",\"0.500000\",\"0.700000\"\n"), std::string::npos);
    EXPECT_NE(file.find("\nData Parameters\n"), std::string::npos);
    EXPECT_EQ(file.find("Added"), std::string::npos);
}

TEST(PresetComparison, InfoCharacteristicsAndQuotesAreWrittenAsCells)
{
    PresetData preset = Single("A", 7, {});
    preset.id.comment = "say \"hi\"";
    // The Characteristics value is split into rows of its own: "Bright,1" gives Bright with "1",
    // "Dark" gives an empty value, and the closing semicolon adds no row.
    preset.id.keyValues = {{"Characteristics", "Bright,1;Dark;"}, {"Genre", "Pop"}};
    preset.id.storeProductIds = {3, 4};
    preset.stringValues["Label, long"] = "Warm";
    const std::string file = Compare({preset}, false);
    // A quote inside a cell is doubled, and a row name holding a comma is itself quoted, so
    // neither breaks the columns.
    EXPECT_NE(file.find("Comment,\"say \"\"hi\"\"\"\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\nMetadata\nBright,\"1\"\nDark,\"\"\nGenre,\"Pop\"\n"), std::string::npos) << file;
    EXPECT_NE(file.find("Store Product Id,\"3, 4\"\n"), std::string::npos) << file;
    EXPECT_NE(file.find("Mode,\"Single\"\nSound Designer,\"Ann\"\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\n\"Label, long\",\"Warm\"\n"), std::string::npos) << file;
}

TEST(PresetComparison, AHostPresetsPartsAreListedWithoutTheirPrefix)
{
    PresetData host = Single("Host", 1, {{"Volume", 0.5f}, {"_Slot1_Cutoff", 0.2f}, {"_Slot2_Cutoff", 0.7f}});
    PresetTable main;
    PresetTable part2;
    // Row 1 is written without a row 0, so the column and the preset names must be padded at the
    // front: nullopt and an empty name.
    const PresetTableWriter writer{.row = 1, .preset = host, .multi = true};
    writer.AddPreset(main, host.id, 0);
    writer.AddPreset(part2, host.id, 2);
    // An ASSERT, since the next line reads begin(), which an empty map does not allow.
    ASSERT_EQ(main.parameters.size(), 1u);
    EXPECT_EQ(main.parameters.begin()->first.second, "Volume");
    ASSERT_EQ(part2.parameters.size(), 1u);
    EXPECT_EQ(part2.parameters.begin()->first.second, "Cutoff");
    EXPECT_EQ(part2.parameters.begin()->second, (PresetTableColumn{std::nullopt, "0.700000"}));
    EXPECT_EQ(part2.presetNames, (std::vector<std::string>{"", "Host"}));
}

TEST(PresetComparison, DataParameterValuesAreShownByKind)
{
    ISamplesManager::AudioSample sample;
    sample.SetName("kick.wav");
    sample.first = 3;
    sample.second = -2;
    // Knows index 5 only; the empty name for other indexes makes the formatter fall back to the
    // number.
    const ParameterNameOf names = [](int index) {
        return index == 5 ? std::string("Cutoff") : std::string();
    };
    struct Case {
        const char* name;
        std::string raw;
        const char* shown;
    };
    // Mapped values are four bytes, lowest first: 09 01 00 00 is 9 + 256 = 265. Two bytes are too
    // few for an index and are dumped as hex. In plain text a run of zero bytes becomes one blank
    // and a trailing zero is dropped. Strings with zero bytes need their explicit length, or they
    // would end at the first zero.
    const Case cases[] = {
        {"__Mapped_Source", std::string("\xFF\xFF\xFF\xFF", 4), "None"},
        {"__HW_Mapped__1", std::string("\x05\x00\x00\x00", 4), "Cutoff"},
        {"Macro1_Mapped2", std::string("\x09\x01\x00\x00", 4), "265"},
        {"__Mapped_Short", std::string("\x01\x41", 2), "(hexdump) 0141"},
        {"Osc_SampleObject", sample.ToString(), "AudioSample(\"kick.wav\", 3, -2)"},
        {"Osc_SampleObject", "", "AudioSample()"},
        {"Label", std::string("A\0\0B\0", 5), "A B"},
        {"Label", std::string("\x01\x41", 2), "(hexdump) 0141"},
        {"Label", "caf\xC3\xA9", "(hexdump) 636166c3a9"},
        {"Label", "two\nlines", "two\nlines"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescribeDataParameterValue(c.name, c.raw, names), c.shown) << c.name << " " << c.shown;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
