/*
 * Checks the text and decision rules that preset export and import share, mostly by comparing
 * literal input with literal output. The export half builds dates, proposed file names, chooser
 * titles, the bank query and the failure text. The import half sorts files by extension, builds
 * the chooser's pattern list and the error texts, and decides whether and from where a lone preset
 * is loaded. No chooser or popup takes part, so a failure here points at a rule and not at the
 * flow that uses it.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetTransferRules.h"

#include "jucevelmaralib/src/Preset/testing/ScopedInstruments.h"

#include "basictools/testing/LocalTime.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using namespace PresetTransferRules;

using Velmara::Testing::LocalCalendar;

TEST(PresetTransferRules, TheDateIsTheLocalTimeInMinutes)
{
    // Months count from 1 in the helper, and each field is padded to two digits, so month 3 and
    // minute 5 come out as 03 and 05.
    EXPECT_EQ(FormatDate(LocalCalendar(2024, 3, 3, 14, 5)), "20240303_14h05");
    std::tm local = LocalCalendar(2025, 5, 1, 9, 7);
    // mktime may normalise the structure it is given, so it needs a modifiable variable. 59
    // seconds after 09:07 must still read 09h07, where rounding would give 09h08.
    const auto instant = std::chrono::system_clock::from_time_t(std::mktime(&local)) +
                         std::chrono::seconds(59);
    EXPECT_EQ(FormatDate(LocalTime(instant)), "20250501_09h07") << "seconds are dropped, not rounded";
}

TEST(PresetTransferRules, DefaultNamesAndTitlesNameTheProductThePresetAndItsRoot)
{
    EXPECT_EQ(PresetFileName("Synth", "Bass 1", "20250501_09h07"), "Synth_Preset_Bass 1_20250501_09h07");
    // An empty product name keeps its underscore, so the number of fields in the name stays the
    // same.
    EXPECT_EQ(PresetFileName("", "Bass 1", "20250501_09h07"), "_Preset_Bass 1_20250501_09h07");
    EXPECT_EQ(BankFileName("Synth V", "My Bank", "20250501_09h07"), "Synth V_Bank_My Bank_20250501_09h07");

    PresetDataId user("My Bank", "Bass 1", "Bass", "");
    EXPECT_EQ(PresetChooserTitle(user), "Export Preset User\\My Bank\\Bass 1");
    // The root word follows isFactory alone; bank and name are untouched.
    user.isFactory = true;
    EXPECT_EQ(PresetChooserTitle(user), "Export Preset Factory\\My Bank\\Bass 1");
    EXPECT_EQ(BankChooserTitle(true, "My Bank"), "Export Bank Factory\\My Bank");
}

TEST(PresetTransferRules, ABankExportTakesFactoryPresetsOnlyInTheSoundDesignMode)
{
    const auto user = BankExportQuery("My Bank", false);
    EXPECT_EQ(user.bank, "My Bank");
    EXPECT_EQ(user.factoryChoice, 1) << "user presets only";
    EXPECT_EQ(user.mode, 2);
    // The fields that are not set by the export must be empty, so that the query names nothing but
    // the bank.
    EXPECT_TRUE(user.type.empty() && user.subtype.empty() && user.characteristics.empty());
    EXPECT_EQ(BankExportQuery("My Bank", true).factoryChoice, 2) << "factory and user presets";
}

TEST(PresetTransferRules, AMultiPartPresetIsNamedAfterItsFirstPartThatNamesAProduct)
{
    // Needs a name: an unnamed temporary would be destroyed at the end of this line, before
    // MainProductId is called.
    const Testing::ScopedInstruments instruments;
    PresetData preset;
    preset.id.instrument = 16;
    preset.parts.resize(2);
    preset.parts[1].instrument = 17;
    EXPECT_EQ(MainProductId(preset), 16) << "a single instrument keeps its own";
    // The parts count only once the preset belongs to the host. parts[0] still has its default
    // instrument and is passed over, so the answer is 17 from parts[1].
    preset.id.instrument = kPresetHostProduct;
    EXPECT_EQ(MainProductId(preset), 17);
    // Instrument 0 stands for no product, which leaves the host's own id as the answer.
    preset.parts[1].instrument = 0;
    EXPECT_EQ(MainProductId(preset), kPresetHostProduct) << "no part names one";
}

TEST(PresetTransferRules, AFailedExportSaysTheWritersReasonElseTheFallback)
{
    // The braces are a result's success flag and message. A message that isn't empty wins over the
    // fallback.
    EXPECT_EQ(ExportFailureMessage({false, "Cannot export an empty preset list"}, kBankExportFailed),
              "Cannot export an empty preset list");
    EXPECT_EQ(ExportFailureMessage({false, ""}, kBankExportFailed),
              "An error occured while exporting the bank.");
}

TEST(PresetTransferRules, ImportedFilesAreRoutedByTheirExtensionInAnyCase)
{
    struct Case {
        const char* file;
        const char* backup;
        ImportKind kind;
    };
    // Only the last extension counts: a.syx.bak is a backup, and becomes a preset file when no
    // backup extension is set. A trailing dot must not match that empty backup extension, and the
    // dot in the folder name a.syx must not make its file a sysex.
    const Case cases[] = {
        {"/a/PRESET.SYX", "bak", ImportKind::sysex},      {"/a/a.syx.bak", "bak", ImportKind::backup},
        {"/a/a.syx.bak", "", ImportKind::presets},        {"/a/Live.TSPlaylist", "bak", ImportKind::playlist},
        {"/a/bank.tsbundle", "bak", ImportKind::presets}, {"/a/trailing.", "", ImportKind::presets},
        {"/a/noextension", "", ImportKind::presets},      {"/a.syx/inside", "", ImportKind::presets},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyImport(c.file, ".tsplaylist", c.backup), c.kind)
            << c.file << " backup " << c.backup;
    // An empty playlist extension switches the playlist route off.
    EXPECT_EQ(ClassifyImport("/a/b.tsplaylist", "", ""), ImportKind::presets) << "no playlist controller";
}

TEST(PresetTransferRules, TheChooserPatternsKeepTheirSemicolons)
{
    EXPECT_EQ(ImportChooserPatterns(".tsplaylist", "*.tsb;*.bak", false), "*.tsplaylist;*.tsb;*.bak;");
    // The parts are joined as playlist pattern, semicolon, preset filter, semicolon, and then
    // ";*.syx" if asked for. That gives two semicolons in a row here and three when the filter is
    // empty.
    EXPECT_EQ(ImportChooserPatterns(".tsplaylist", "*.tsb", true), "*.tsplaylist;*.tsb;;*.syx");
    EXPECT_EQ(ImportChooserPatterns(".tsplaylist", "", true), "*.tsplaylist;;;*.syx");
    EXPECT_EQ(ImportChooserPatterns("", "*.tsb", false), "*.tsb;") << "no lone * offering every file";
}

TEST(PresetTransferRules, ImportMessagesNameThePathWithForwardSlashesAndTheFailedPresets)
{
    EXPECT_EQ(ImportFailure("/home/u/b.tsb"), "An error occured while importing /home/u/b.tsb");
    EXPECT_EQ(ErrorListMessage("/home/u/b.tsb"),
              "An error occured while importing /home/u/b.tsb. List of preset in error :");
    // Each name ends with a newline, the last one included, and the bank is left out.
    EXPECT_EQ(ErrorListDetails({PresetDataId("B", "One", "", ""), PresetDataId("B", "Two", "", "")}),
              "One\nTwo\n");
}

TEST(PresetTransferRules, TheImportedBanksKeepTheirOrderAndRepeats)
{
    std::vector<PresetData> imported(3);
    imported[0].id.bank = "Pads";
    imported[1].id.bank = "Leads";
    imported[2].id.bank = "Pads";
    // One entry per preset, in input order: Pads appears twice because nothing merges duplicates.
    EXPECT_EQ(ImportedBankNames(imported), (std::vector<std::string>{"Pads", "Leads", "Pads"}));
}

TEST(PresetTransferRules, ASingleImportedPresetLoadsIntoItsOwnProductOrThePresetHost)
{
    // The product in use comes first, the preset's own instrument second.
    EXPECT_TRUE(LoadsImportedPreset(7, 7));
    EXPECT_FALSE(LoadsImportedPreset(8, 7));
    EXPECT_TRUE(LoadsImportedPreset(60, 7)) << "the preset host holds any product's preset";

    const PresetDataId id("My Bank", "Bass 1", "", "");
    EXPECT_EQ(ImportedPresetPath("/p", "Synth", id, false),
              std::filesystem::path("/p/Synth/User/My Bank/Bass 1"));
    // The last argument picks the folder: the id still says user here, yet the path goes through
    // Factory.
    EXPECT_EQ(ImportedPresetPath("/p", "Synth", id, true),
              std::filesystem::path("/p/Synth/Factory/My Bank/Bass 1"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
