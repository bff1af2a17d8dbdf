/*
 * Checks that editing characteristics changes the database rows and the preset files together, or
 * neither. The fixture writes two presets with known characteristics and scans them in. Each test
 * edits through the controller, then reads the links back by SQL and the characteristics back from
 * the file. The failure cases break the second preset, so the first has already been written when
 * the edit has to be undone.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "jucevelmaralib/src/PresetDatabase/testing/UserPresetsFixture.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Two presets of the bank "Basses": "One" (Styles Pop, Timbre Warm) and "Two" (Styles Rock).
struct PresetCharacteristicsTest : Testing::UserPresetsFixture {
    PresetCharacteristicsTest()
    {
        one = Write("One", {{"Styles", {"Pop"}}, {"Timbre", {"Warm"}}});
        two = Write("Two", {{"Styles", {"Rock"}}});
        EXPECT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    }

    // The characteristics go only into the file. The scan in the constructor turns them into rows,
    // so both sides start out equal.
    fs::path Write(const std::string& name, const Characteristics& characteristics)
    {
        PresetData data = MakePreset("Basses", name);
        data.id.characteristics = characteristics;
        const fs::path path = SynthFolder() / "User" / "Basses" / name;
        fs::create_directories(path.parent_path());
        EXPECT_TRUE(PresetData::WritePresetFile(path, data));
        return path;
    }

    int KeyOf(const fs::path& path)
    {
        // A path without a row makes at(0) throw, which fails the test here instead of going on
        // with a wrong key.
        return std::stoi(
            Rows(Sql("SELECT key_id FROM Preset_Id WHERE file_path = ?", {path.generic_string()})).at(0));
    }

    // "set:name" of the rows linked to the preset, sorted.
    std::vector<std::string> Linked(const fs::path& path)
    {
        return Rows(
            Sql("SELECT ct.name || ':' || c.name FROM Preset_Characteristics pc INNER JOIN Characteristics c "
                "ON c.key_id = pc.characteristic_key INNER JOIN Characteristics_Types ct ON ct.key_id = "
                "c.type_key WHERE pc.preset_key = ? ORDER BY ct.name, c.name",
                {std::int64_t{KeyOf(path)}}));
    }

    Characteristics InFile(const fs::path& path)
    {
        PresetData data;
        EXPECT_TRUE(PresetData::ReadPresetFile(path, data, 0)) << path;
        return data.id.characteristics;
    }

    fs::path one, two;
};

TEST_F(PresetCharacteristicsTest, TheSetsListEveryNameOfTheLibraryUnderItsSetSorted)
{
    EXPECT_EQ(controller.ReadCharacteristicSets(),
              (Characteristics{{"Styles", {"Pop", "Rock"}}, {"Timbre", {"Warm"}}}));
}

TEST_F(PresetCharacteristicsTest, OnePresetTakesTheGivenSetsInRowAndFileAndKeepsItsOtherSets)
{
    // "Styles" is replaced, "Timbre" is not mentioned and stays, and the empty "Genres" leaves no
    // trace in rows or file.
    ASSERT_TRUE(controller.WriteCharacteristics({KeyOf(one)}, {{"Styles", {"Jazz"}}, {"Genres", {}}}, {}));
    EXPECT_THAT(Linked(one), ElementsAre("Styles:Jazz", "Timbre:Warm"));
    EXPECT_EQ(InFile(one), (Characteristics{{"Styles", {"Jazz"}}, {"Timbre", {"Warm"}}}));
    EXPECT_THAT(Linked(two), ElementsAre("Styles:Rock"));
    // "Pop" is linked to no preset any more but remains a name of the library.
    EXPECT_EQ(controller.ReadCharacteristicSets().at("Styles"),
              (std::vector<std::string>{"Jazz", "Pop", "Rock"}))
        << "a new name joins its set";
}

TEST_F(PresetCharacteristicsTest, ChangesSwitchTheirNameOnOrOffInEachPresetKeepingTheRest)
{
    // "Two" never had "Pop", so switching it off there changes nothing, while "Funk" is added to
    // both presets.
    const CharacteristicsEdit changes{{"Styles", {{"Pop", false}, {"Funk", true}}}};
    ASSERT_TRUE(controller.WriteCharacteristics({KeyOf(one), KeyOf(two)}, {}, changes));
    EXPECT_THAT(Linked(one), ElementsAre("Styles:Funk", "Timbre:Warm"));
    EXPECT_THAT(Linked(two), ElementsAre("Styles:Funk", "Styles:Rock"));
    // The file keeps the order of the edit, with the new name last, whereas Linked sorts by name.
    EXPECT_EQ(InFile(two), (Characteristics{{"Styles", {"Rock", "Funk"}}}));
}

TEST_F(PresetCharacteristicsTest, AFailedWriteLeavesEveryRowAndFileAsTheyWere)
{
    struct Case {
        const char* what;
        std::function<void()> breakSecond;
    };
    const Case cases[] = {
        {"the second preset's rows refused",
         [this] {
             // Refuses new links for "Two" only, so the rows and the file of "One" are written
             // before the edit fails.
             controller.GetModel().GetDatabase().Execute(
                 Sql("CREATE TRIGGER refuse BEFORE INSERT ON Preset_Characteristics WHEN NEW.preset_key = " +
                     std::to_string(KeyOf(two)) + " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
         }},
        {"the second preset's file gone", [this] { fs::remove(two); }},
    };
    // The whole text is compared, so a restored file has to match the old one in more than its
    // characteristics.
    const std::string before = ReadText(one);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both keys are looked up before the break, so that what fails is the edit and not the
        // lookup.
        const std::vector<int> keys{KeyOf(one), KeyOf(two)};
        c.breakSecond();
        EXPECT_FALSE(
            controller.WriteCharacteristics(keys, {}, {{"Styles", {{"Pop", false}, {"Funk", true}}}}));
        EXPECT_EQ(ReadText(one), before);
        EXPECT_THAT(Linked(one), ElementsAre("Styles:Pop", "Timbre:Warm"));
        // "Funk" was registered during the edit and has to vanish again with the rollback.
        EXPECT_EQ(controller.ReadCharacteristicSets().at("Styles"),
                  (std::vector<std::string>{"Pop", "Rock"}));
        // Removed so that the second case fails through the missing file alone. That case creates
        // no trigger, hence IF EXISTS.
        controller.GetModel().GetDatabase().Execute(Sql("DROP TRIGGER IF EXISTS refuse"));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
