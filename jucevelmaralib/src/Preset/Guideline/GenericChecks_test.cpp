/*
 * Runs CheckPresetGuidelines on small variations of one valid preset and compares what it reports,
 * in full, with the expected lists. A table row names a change, which is applied to a fresh valid
 * preset; the fixture then runs the check with the library's own type and characteristic tables
 * and flattens both result sets into code and text pairs. Because whole lists are compared, a row
 * also proves that no other rule fired. The tests after the tables build presets that need more
 * set-up: host presets, a multi, comment trimming and a running effect program.
 */
#include "jucevelmaralib/src/Preset/Guideline/GenericChecks.h"

#include "jucevelmaralib/src/Preset/testing/GuidelineIssues.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"

#include <gtest/gtest.h>

#include <functional>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::Issue;
using Issues = std::vector<Issue>;

// The one pack name handed to the check, so any other bank draws error 25 unless the product
// accepts it as a legacy bank.
const std::string kPack = "Night Drive";

// Builds the location text that ends most messages, for example "Corvo/Factory/Night Drive/Warm
// Pad". The folder has to equal the PresetFolderName registered for the preset's instrument, and
// the middle part is fixed to Factory, so the row for a user preset spells its path out.
std::string Where(const std::string& name = "Warm Pad", const std::string& bank = kPack,
                  const char* folder = "Corvo")
{
    return std::string(folder) + "/Factory/" + bank + "/" + name;
}

// The starting point of the rows. It must break no rule and draw no warning, as the "valid" row
// confirms; otherwise its own issue would turn up in the other rows. Instrument 3 is the one
// registered as "Corvo", and the comment is 35 characters long with a final stop.
PresetData MakeValidPreset()
{
    PresetData preset;
    preset.id.instrument = 3;
    preset.id.name = "Warm Pad";
    preset.id.bank = kPack;
    preset.id.soundDesigner = "Anouk Ferrand";
    preset.id.isFactory = true;
    preset.id.type = "Pad";
    preset.id.subtype = "Evolving Pad";
    preset.id.characteristics = {{"Styles", {"Warm"}}};
    preset.id.comment = "A slow pad that opens up over time.";
    return preset;
}

// Uses one text for the instrument name and the folder name, because messages show the former
// (error 21) and paths the latter.
InstrumentInfo Named(const std::string& name)
{
    InstrumentInfo info;
    info.InstrumentName = name;
    info.PresetFolderName = name;
    return info;
}

// Keeps the instruments used by the rows registered while a test runs. GoogleTest builds a new
// fixture object for each test, so registrations are not shared between tests.
class GenericCheckTest : public ::testing::Test {
protected:
    // What one run leaves behind. The comment is included because the check may rewrite it in the
    // preset.
    struct Outcome {
        Issues errors;
        Issues warnings;
        bool fixFlag;
        std::string comment;
    };

    // Takes the preset by value: the check edits the record it is given, and the caller's copy has
    // to stay as it was. The edited comment is handed back through the outcome. fixFlag starts
    // false, so true in the outcome means that a rule set it.
    static Outcome Check(PresetData preset)
    {
        ValidationResults errors;
        ValidationResults warnings;
        bool fixFlag = false;
        CheckPresetGuidelines(errors, warnings, preset, PresetTaxonomy::GetInstrumentTypeTable(),
                              PresetTaxonomy::GetInstrumentCharacteristicTable(), {kPack}, fixFlag);
        return {Testing::Flatten(errors), Testing::Flatten(warnings), fixFlag, preset.id.comment};
    }

    // The names must match the folders passed to Where. Instrument 99 is deliberately left out of
    // this list, for the row that expects error 40.
    Testing::ScopedInstrument mCorvo{3, Named("Corvo")};
    Testing::ScopedInstrument mOskel{26, Named("Oskel")};
    Testing::ScopedInstrument mHost{kPresetHostProduct, Named("Host")};
};

// One row of a table. The rows fill it by position, so a new field belongs at the end, with a
// default. Warnings and the fix flag may be omitted and then mean "none" and "not fixable".
// Expected issues are written in rising code order, and the vector comparison is sensitive to that
// order.
struct GuidelineCase {
    const char* what;
    std::function<void(PresetData&)> change;
    Issues errors;
    Issues warnings = {};
    bool fixFlag = false;
};

class GenericCheck : public GenericCheckTest, public ::testing::WithParamInterface<GuidelineCase> {};

TEST_P(GenericCheck, ReportsTheBrokenRules)
{
    const GuidelineCase& c = GetParam();
    PresetData preset = MakeValidPreset();
    // The change works on a fresh valid preset, so rows cannot influence one another.
    c.change(preset);
    const Outcome outcome = Check(preset);
    // The row's label is streamed into the failure text, since the generated test names carry only
    // an index.
    EXPECT_EQ(outcome.errors, c.errors) << c.what;
    EXPECT_EQ(outcome.warnings, c.warnings) << c.what;
    EXPECT_EQ(outcome.fixFlag, c.fixFlag) << c.what;
}

void Keep(PresetData&) {}

// Instrument, flags, designer, artist and bank. An unregistered instrument has no folder, so its
// message starts at "Factory/". The fix flag separates the correctable issues (8, 9 and 25) from
// the others: an unknown tribute artist alone leaves it false, so in the tribute bank row it comes
// from error 25. A tribute artist in the list passes although the bank is no tribute pack.
INSTANTIATE_TEST_SUITE_P(
    Identity, GenericCheck,
    ::testing::Values(
        GuidelineCase{"valid", Keep, {}},
        GuidelineCase{"unknown instrument",
                      [](PresetData& p) { p.id.instrument = 99; },
                      {{40, "Factory/Night Drive/Warm Pad"}}},
        GuidelineCase{"not factory",
                      [](PresetData& p) { p.id.isFactory = false; },
                      {{8, "Corvo/User/Night Drive/Warm Pad"}},
                      {},
                      true},
        GuidelineCase{"favorite", [](PresetData& p) { p.id.isFavorite = true; }, {{9, Where()}}, {}, true},
        GuidelineCase{"host single",
                      [](PresetData& p) { p.id.instrument = kPresetHostProduct; },
                      {{35, Where("Warm Pad", kPack, "Host")}}},
        GuidelineCase{"unknown designer",
                      [](PresetData& p) { p.id.soundDesigner = "Nobody"; },
                      {{23, "Invalid Sound Designer Nobody for file " + Where()}}},
        GuidelineCase{"unknown tribute",
                      [](PresetData& p) { p.id.artist = "Someone Tribute"; },
                      {{24, "Invalid Tribute Artist Someone Tribute for file " + Where()}}},
        GuidelineCase{"known tribute", [](PresetData& p) { p.id.artist = "Kip Marlowe Tribute"; }, {}},
        GuidelineCase{"tribute bank without artist",
                      [](PresetData& p) { p.id.bank = "Kip Tribute"; },
                      {{24, "Tribute pack Kip Tribute have empty Tribute Artist for file" +
                                Where("Warm Pad", "Kip Tribute")},
                       {25, "Kip Tribute for file " + Where("Warm Pad", "Kip Tribute")}},
                      {},
                      true},
        GuidelineCase{"other bank",
                      [](PresetData& p) { p.id.bank = "Other"; },
                      {{25, "Other for file " + Where("Warm Pad", "Other")}},
                      {},
                      true},
        GuidelineCase{"product 26 legacy bank",
                      [](PresetData& p) {
                          p.id.instrument = 26;
                          // This is no pack name, but the legacy list of product 26 holds it, so
                          // error 25 stays away.
                          p.id.bank = "PIANO";
                          p.id.subtype = "Choir";  // single product-26 presets skip the subtype
                      },
                      {}},
        GuidelineCase{"product 26 other bank is not fixable",
                      [](PresetData& p) {
                          // The same bank sets the fix flag for instrument 3; for product 26 error
                          // 25 is reported and the flag stays false.
                          p.id.instrument = 26;
                          p.id.bank = "Other";
                      },
                      {{25, "Other for file " + Where("Warm Pad", "Other", "Oskel")}}}));

// Type, subtype and characteristics. An unknown type gives error 22 alone, because the subtype
// rule lets unknown types pass. "Evolving Pad" is a valid subtype under Pad but not under Lead,
// hence error 11 there. Unknown characteristics are errors while having none is only a warning,
// both with code 10.
INSTANTIATE_TEST_SUITE_P(
    Taxonomy, GenericCheck,
    ::testing::Values(GuidelineCase{"unknown type",
                                    [](PresetData& p) { p.id.type = "Wobble"; },
                                    {{22, "Invalid Type Wobble for file " + Where()}}},
                      GuidelineCase{"subtype of another type",
                                    [](PresetData& p) { p.id.type = "Lead"; },
                                    {{11, "Invalid SubType Evolving Pad [Type:Lead] for file " + Where()}}},
                      GuidelineCase{"empty subtype",
                                    [](PresetData& p) { p.id.subtype.clear(); },
                                    {{11, "Invalid SubType  [Type:Pad] for file " + Where()}}},
                      GuidelineCase{"template without subtype",
                                    [](PresetData& p) {
                                        p.id.type = "Template";
                                        // An empty subtype is accepted here because of the
                                        // Template type; the row before it shows the same under
                                        // Pad as error 11.
                                        p.id.subtype.clear();
                                    },
                                    {}},
                      GuidelineCase{
                          "unknown characteristic",
                          [](PresetData& p) {
                              // "Warm" is known and stays silent; the other two values get an
                              // error each. Moods is written second but reported first.
                              p.id.characteristics = {{"Styles", {"Warm", "Wobbly"}}, {"Moods", {"Sad"}}};
                          },
                          {{10, "Moods|Sad for file " + Where()}, {10, "Styles|Wobbly for file " + Where()}}},
                      GuidelineCase{"no characteristic",
                                    [](PresetData& p) { p.id.characteristics.clear(); },
                                    {},
                                    {{10, "No characteristic on file " + Where()}}},
                      GuidelineCase{"default template",
                                    [](PresetData& p) {
                                        p.id.name = "Default";
                                        p.id.type = "Template";
                                        p.id.subtype.clear();
                                        // An ordinary preset would get the "No characteristic"
                                        // warning for this; one named "Default" has to be empty
                                        // and gets none.
                                        p.id.characteristics.clear();
                                    },
                                    {}},
                      GuidelineCase{"default of another type",
                                    [](PresetData& p) {
                                        p.id.name = "Default";
                                        // Styles is still there from the valid preset, so two
                                        // categories with one value each give two identical
                                        // errors. The type and subtype also stay, which adds
                                        // errors 22 and 11.
                                        p.id.characteristics["Genres"] = {"Ambient"};
                                    },
                                    {{10, "Expected empty characs for file " + Where("Default")},
                                     {10, "Expected empty characs for file " + Where("Default")},
                                     {11, "Expected empty Subtype for file " + Where("Default")},
                                     {22, "Expected Type:Template for file " + Where("Default")}}}));

// Exactly 24 characters, the longest bank name that passes. Appending "5" makes 25 and brings
// error 21.
const std::string k24 = "Twenty Four Characters 1";

// Bank names first, then preset names. The changed banks are not in the pack list, so error 25 and
// the fix flag come along with the rule under test. In "Night drive of the City" only "drive"
// offends: "of" and "the" are accepted lower-case words. The forbidden word is found inside a
// longer word and in capitals. "warm pad" has two faulty words but gives one error 5. In the last
// row "'80s" and "2nd" pass by their first character, while "wGuitar", "d'Or", "dB" and "(live)"
// must pass without being in the word list.
INSTANTIATE_TEST_SUITE_P(
    Names, GenericCheck,
    ::testing::Values(
        GuidelineCase{"bank of 24",
                      [](PresetData& p) { p.id.bank = k24; },
                      {{25, k24 + " for file " + Where("Warm Pad", k24)}},
                      {},
                      true},
        GuidelineCase{"bank of 25",
                      [](PresetData& p) { p.id.bank = k24 + "5"; },
                      {{21, "24 characters max for instrument Corvo"},
                       {25, k24 + "5 for file " + Where("Warm Pad", k24 + "5")}},
                      {},
                      true},
        GuidelineCase{
            "bank word in lower case",
            [](PresetData& p) { p.id.bank = "Night drive of the City"; },
            {{18, "Pack Night drive of the City for file " + Where("Warm Pad", "Night drive of the City")},
             {25, "Night drive of the City for file " + Where("Warm Pad", "Night drive of the City")}},
            {},
            true},
        GuidelineCase{"bank underscore",
                      [](PresetData& p) { p.id.bank = "Night_Drive"; },
                      {{6, "Night_Drive"}, {25, "Night_Drive for file " + Where("Warm Pad", "Night_Drive")}},
                      {},
                      true},
        GuidelineCase{"forbidden word", [](PresetData& p) { p.id.name = "Big MOOGy"; }, {{29, "Big MOOGy"}}},
        GuidelineCase{"exempt name", [](PresetData& p) { p.id.name = "Smoogy Keys"; }, {}},
        GuidelineCase{"space after bracket",
                      [](PresetData& p) { p.id.name = "Pad ( Soft)"; },
                      {{2, Where("Pad ( Soft)")}}},
        GuidelineCase{"space before bracket",
                      [](PresetData& p) { p.id.name = "Pad (Soft )"; },
                      {{3, Where("Pad (Soft )")}}},
        GuidelineCase{"underscore", [](PresetData& p) { p.id.name = "Warm_Pad"; }, {{4, Where("Warm_Pad")}}},
        GuidelineCase{
            "lower-case words once", [](PresetData& p) { p.id.name = "warm pad"; }, {{5, Where("warm pad")}}},
        GuidelineCase{"accepted lower-case words",
                      [](PresetData& p) { p.id.name = "Pad of the wGuitar d'Or dB (live) '80s 2nd"; },
                      {}}));

// Comment rules give warnings only and never set the fix flag in these rows. A comment of one
// character, or of blanks alone, gets 20 and none of the other comment warnings. "Short soft pad
// ok." has 18 characters once trimmed and gets 19, but not 1, as it ends with a stop. "!" and "?"
// count as an ending too. An opening bracket gives warning 0, whereas a leading digit is accepted.
INSTANTIATE_TEST_SUITE_P(
    Comments, GenericCheck,
    ::testing::Values(
        GuidelineCase{"one character", [](PresetData& p) { p.id.comment = "a"; }, {}, {{20, Where()}}},
        GuidelineCase{"empty", [](PresetData& p) { p.id.comment = "   "; }, {}, {{20, Where()}}},
        GuidelineCase{"19 characters",
                      [](PresetData& p) { p.id.comment = "  Short soft pad ok.  "; },
                      {},
                      {{19, Where()}}},
        GuidelineCase{"no final stop",
                      [](PresetData& p) { p.id.comment = "A slow pad that opens up"; },
                      {},
                      {{1, Where()}}},
        GuidelineCase{"bracket first",
                      [](PresetData& p) { p.id.comment = "(slow) pad that opens up!"; },
                      {},
                      {{0, Where()}}},
        GuidelineCase{"digit first", [](PresetData& p) { p.id.comment = "80s pad that opens up?"; }, {}}));

// Rules on the stored parameters, where several offenders may share one issue.
INSTANTIATE_TEST_SUITE_P(
    Parameters, GenericCheck,
    ::testing::Values(
        GuidelineCase{"reserved state parameters, once",
                      [](PresetData& p) {
                          // Two names hold the marker, yet a single warning 15 is expected.
                          p.stringValues = {{"A__STATE__RESERVED__", ""}, {"B__STATE__RESERVED__", ""}};
                      },
                      {},
                      {{15, "Data param __STATE__RESERVED__ found for file " + Where()}}},
        GuidelineCase{"macro ranges of mapped macros",
                      [](PresetData& p) {
                          // The entry's mere presence makes the range check look at macro 2, even
                          // with no bytes in it. The minimum of -0.5 is out of range and reported
                          // with six decimals; the maximum of 1.000005 is within the tolerance.
                          // Macro 3 has no such entry, so its 1.01 is ignored.
                          p.stringValues["Macro2_Mapped36"] = "";
                          p.parameters = {{"Macro2_MinValue36", -0.5f},
                                          {"Macro2_MaxValue36", 1.000005f},
                                          {"Macro3_MaxValue1", 1.01f}};  // not mapped
                      },
                      {},
                      {{12, "Macro2_MinValue36 -0.500000 in " + Where()}}},
        GuidelineCase{
            "hardware mapping changed",
            [](PresetData& p) {
                // One flag is set and the other is 0; together they give one error 16.
                p.parameters = {{"HardwareMappingChanged", 1.0f}, {"_Slot1_HardwareMappingChanged", 0.0f}};
            },
            {{16, "SBV mappings changed in preset " + Where()}}}));

// Mode 1 makes it a multi. With the default mode the host product would draw error 35, as the
// "host single" row shows.
PresetData MakeHostPreset()
{
    PresetData preset = MakeValidPreset();
    preset.id.instrument = kPresetHostProduct;
    preset.id.mode = 1;
    return preset;
}

TEST_F(GenericCheckTest, HostPresetsKeepTheirPartsOnAndTheirMacrosUnmapped)
{
    PresetData preset = MakeHostPreset();
    // A part counts as on only above 0.5: part 1 at exactly 0.5 is reported, part 2 at 0.6 is not.
    preset.parameters = {{"Part1_OnOff", 0.5f}, {"Part2_OnOff", 0.6f}, {"_Slot2_Macro1_MaxValue2", 2.0f}};
    // Four 0xff bytes read as -1, no mapping; 01 00 00 00 reads as 1, a mapping, hence error 13.
    // The length is passed explicitly because the zero bytes would end a plain C string early. The
    // empty third value maps nothing, but its presence still brings the maximum of 2.0 under the
    // range check, hence warning 12.
    preset.stringValues = {{"Macro1_Mapped1", std::string(4, '\xff')},
                           {"Macro4_Mapped9", std::string("\x01\x00\x00\x00", 4)},
                           {"_Slot2_Macro1_Mapped2", ""}};
    const std::string where = Where("Warm Pad", kPack, "Host");
    const Outcome outcome = Check(preset);
    EXPECT_EQ(outcome.errors,
              (Issues{{13, "Macro4_Mapped9 mapped in " + where}, {14, "Part 1 should be ON in " + where}}));
    EXPECT_EQ(outcome.warnings, (Issues{{12, "_Slot2_Macro1_MaxValue2 2.000000 in " + where}}));
}

TEST_F(GenericCheckTest, ACompleteHostMultiMayMapItsMacros)
{
    PresetData preset = MakeHostPreset();
    preset.id.instrument = 1;
    InstrumentInfo multi = Named("Multi");
    // The fixture does not register product 1, so this must stay alive until Check has run.
    Testing::ScopedInstrument product1{1, multi};
    // With both parts filled, the mapped macro below is allowed; the host preset of the previous
    // test gets error 13 for the same bytes.
    preset.id.instrumentPart1 = 3;
    preset.id.instrumentPart2 = 3;
    preset.stringValues = {{"Macro1_Mapped1", std::string("\x01\x00\x00\x00", 4)}};
    EXPECT_EQ(Check(preset).errors, Issues{});
}

TEST_F(GenericCheckTest, TheCommentIsTrimmedInTheRecord)
{
    PresetData preset = MakeValidPreset();
    // Tab, blanks and line break go from both ends while the blanks between words stay. The result
    // is read from the copy that Check edited.
    preset.id.comment = "\t A slow pad that opens up over time. \n";
    EXPECT_EQ(Check(preset).comment, "A slow pad that opens up over time.");
}

TEST_F(GenericCheckTest, AnEffectProgramAsksNoTemplateTypeOfADefaultPreset)
{
    InstrumentInfo room = Named("Room");
    room.Category = kEffectCategory;
    Testing::ScopedInstrument effect{43, room};
    // The preset itself still belongs to instrument 3, so it is the running product that lifts the
    // demand for the Template type.
    Testing::ScopedCurrentProduct running{43};
    PresetData preset = MakeValidPreset();
    preset.id.name = "Default";
    // Subtype and characteristics are emptied so that the "Expected empty" errors of a Default
    // preset stay away. The empty subtype then fails the ordinary rule, since the type is still
    // Pad.
    preset.id.subtype.clear();
    preset.id.characteristics.clear();
    EXPECT_EQ(Check(preset).errors,
              (Issues{{11, "Invalid SubType  [Type:Pad] for file " + Where("Default")}}));  // and no 22
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
