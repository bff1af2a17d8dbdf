/*
 * Checks how the information of a selection is merged, looked up and registered. The merge and
 * filter tests need no stored presets, while the others write two preset files, let the controller
 * process them into the database and work with the resulting keys. Those keys are looked up by
 * path, so no test depends on their actual numbers.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetSelectionInfo.h"

#include "jucevelmaralib/src/PresetDatabase/testing/PresetBrowserControllerFixture.h"

namespace Velmara::JuceVelmaraLib {
namespace {

// Two user presets of "My Bank", Timbre Dark and Warm, and Timbre Dark.
struct PresetSelectionInfoTest : PresetBrowserControllerTest {
    // The two presets share their bank and the characteristic Dark but differ in name, comment and
    // path, and the expectations below rest on this overlap.
    PresetSelectionInfoTest()
    {
        PresetDataId both;
        both.comment = "first";
        both.characteristics = {{"Timbre", {"Dark", "Warm"}}};
        firstPath = WritePreset("My Bank", "Bass 1", both).generic_string();
        PresetDataId dark;
        dark.comment = "second";
        dark.characteristics = {{"Timbre", {"Dark"}}};
        secondPath = WritePreset("My Bank", "Bass 2", dark).generic_string();
        // The processing must come before the lookups, because the presets get their keys when
        // they are stored.
        EXPECT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
        first = controller.GetModel().GetPresetKeyFromPath(firstPath);
        second = controller.GetModel().GetPresetKeyFromPath(secondPath);
    }

    std::string firstPath, secondPath;
    int first = 0, second = 0;
    // Holds a reference to the controller's model, so it must not outlive the controller.
    PresetSelectionInfo info{controller.GetModel()};
};

TEST(PresetSelectionInfoMerge, TheFirstValueFillsAndALaterOtherOneMarksTheFieldMixed)
{
    struct Case {
        std::vector<std::string> values;
        std::string text;
        bool mixed;
    };
    // The case "a", "b", "a" shows that a mixed field stays mixed, and the one starting with ""
    // that an empty value does not count as a difference.
    for (const Case& c : {Case{{"a"}, "a", false}, Case{{"a", "a"}, "a", false}, Case{{"a", "b"}, "", true},
                          Case{{"a", "b", "a"}, "", true}, Case{{"", "b"}, "b", false}}) {
        // Merging never touches the database, so a default one is enough here.
        PresetBrowserModel model{Database()};
        PresetSelectionInfo info(model);
        for (const std::string& value : c.values)
            info.MergeField(PresetInfo::Comment, value);
        EXPECT_EQ(info.Info().comment, c.text) << c.values.size();
        EXPECT_EQ(info.Info().IsMixed(PresetInfo::Comment), c.mixed) << c.values.size();
        // With the comment's own bit masked out, nothing may be left: merging one field must not
        // mark another.
        EXPECT_EQ(info.Info().mixed & ~(1u << PresetInfo::Comment), 0u);
    }
    PresetBrowserModel model{Database()};
    PresetSelectionInfo info(model);
    // These are the numbers just past both ends of the fields, 13 and -1; they must be turned away
    // before they serve as an index or a shift.
    info.MergeField(PresetInfo::FieldCount, "x");
    info.MergeField(-1, "x");
    EXPECT_EQ(info.Info().mixed, 0u);
}

TEST_F(PresetSelectionInfoTest, ASelectionKeepsWhatItsPresetsShareAndMarksTheRestMixed)
{
    info.LoadFromKeys({first, second});
    const PresetInfo& loaded = info.Info();
    std::vector<std::string> keys = loaded.presetKeys;  // in the rows' order
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{std::to_string(std::min(first, second)),
                                              std::to_string(std::max(first, second))}));
    EXPECT_EQ(loaded.bankName, "My Bank");
    EXPECT_EQ(loaded.typeName, "Bass");
    EXPECT_EQ(loaded.instrumentKey, std::to_string(kBrowsedSynth));
    for (PresetInfo::Field field : {PresetInfo::Name, PresetInfo::Comment, PresetInfo::FilePath})
        EXPECT_TRUE(loaded.IsMixed(field)) << field;
    // A mixed field shows no text, not the value of the first preset.
    EXPECT_TRUE(loaded.name.empty());
    EXPECT_FALSE(loaded.IsMixed(PresetInfo::BankName));
    EXPECT_FALSE(loaded.factory);

    // Loading again starts from nothing: the three mixed bits of the former selection must be
    // gone.
    info.LoadFromKeys({second});
    EXPECT_EQ(info.Info().name, "Bass 2");
    EXPECT_EQ(info.Info().comment, "second");
    EXPECT_EQ(info.Info().filePath, secondPath);
    EXPECT_EQ(info.Info().mixed, 0u);
}

TEST_F(PresetSelectionInfoTest, CharacteristicsOfOnePresetOrOfTheWholeSelection)
{
    info.LoadFromKeys({first, second});
    const auto& keys = info.Info().presetKeys;
    // The position is searched because the row order is not fixed. With two keys it is 0 or 1, so
    // 1 - secondIndex is the other preset.
    const int secondIndex =
        static_cast<int>(std::find(keys.begin(), keys.end(), std::to_string(second)) - keys.begin());
    struct Case {
        int index;
        Characteristics characteristics;
    };
    // Index 2 lies just past the end and -1 before the start, so both mean the whole selection.
    // Dark belongs to both presets but is listed once.
    for (const Case& c :
         {Case{secondIndex, {{"Timbre", {"Dark"}}}}, Case{1 - secondIndex, {{"Timbre", {"Dark", "Warm"}}}},
          Case{2, {{"Timbre", {"Dark", "Warm"}}}}, Case{-1, {{"Timbre", {"Dark", "Warm"}}}}})
        EXPECT_EQ(info.LoadCharacteristics(c.index), c.characteristics) << c.index;
}

TEST_F(PresetSelectionInfoTest, TheInformationFindsItsPresetByPathOrByBankAndInstrument)
{
    PresetInfo byPath;
    byPath.name = "Bass 2";
    byPath.filePath = secondPath;
    PresetInfo byBank;
    byBank.name = "Bass 1";
    byBank.bankName = "My Bank";
    byBank.instrumentKey = std::to_string(kBrowsedSynth);
    // Same bank, instrument and name, but the stored bank is no factory bank, so nothing matches.
    PresetInfo factory = byBank;
    factory.factory = true;
    // The path is right but belongs to "Bass 2", and the lookup by path compares the name too.
    PresetInfo otherName = byPath;
    otherName.name = "Bass 1";
    struct Case {
        const char* what;
        PresetInfo info;
        std::vector<std::string> keys;
    };
    // One object serves all cases, so the empty key lists also show that the keys of the case
    // before are replaced.
    for (const Case& c :
         {Case{"path", byPath, {std::to_string(second)}}, Case{"bank", byBank, {std::to_string(first)}},
          Case{"factory", factory, {}}, Case{"other name", otherName, {}}}) {
        // The result is true even when no preset is found; only the keys tell the difference.
        EXPECT_TRUE(info.SetFromInfo(c.info));
        EXPECT_EQ(info.Info().presetKeys, c.keys) << c.what;
        EXPECT_EQ(info.Info().name, c.info.name) << c.what;
    }
}

TEST_F(PresetSelectionInfoTest, ATypeIsRegisteredAloneOrWithItsSubtype)
{
    // "Lonely" has no type and must not turn up in the subtypes below.
    info.RegisterTypeAndSubtype("", "Lonely");
    info.RegisterTypeAndSubtype("Keys", "");
    info.RegisterTypeAndSubtype("Organ", "Drawbar");
    EXPECT_EQ(Rows("SELECT name FROM Types_V2 ORDER BY name"),
              (std::vector<std::string>{"Bass", "Keys", "Organ"}));
    // Subtypes with an empty name are left out, so only names given explicitly are compared.
    EXPECT_EQ(Rows("SELECT st.name, t.name FROM Subtypes_V2 st JOIN Types_V2 t ON t.key_id = st.type_key "
                   "WHERE st.name != ''"),
              (std::vector<std::string>{"Drawbar", "Organ"}));
}

TEST(PresetSelectionInfoFilter, TheFileFilterNamesTheGivenExtensions)
{
    struct Case {
        const char* first;
        const char* second;
        const char* filter;
    };
    // The cases cover each combination of an empty and a given extension; the semicolon appears
    // only between two given ones.
    for (const Case& c : {Case{"", "", ""}, Case{"", "vpb", "*.vpb"}, Case{"vpr", "", "*.vpr"},
                          Case{"vpr", "vpb", "*.vpr;*.vpb"}})
        EXPECT_EQ(PresetSelectionInfo::BuildPresetFileFilter(c.first, c.second), c.filter);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
