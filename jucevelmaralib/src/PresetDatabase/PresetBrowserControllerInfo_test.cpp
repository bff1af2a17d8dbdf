/*
 * Checks what ApplyPresetInfo does to a preset's file and to its database row, and which result
 * LoadNextResult picks. The fixture reads both sides back, the file through ReadId and the row
 * through KeyOf and Row. Edit tests put presets on disk, apply a PresetInfo to a row key and
 * compare the two sides after a success or a refusal. The last test fills the model's result list
 * by hand instead.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "jucevelmaralib/src/PresetDatabase/testing/FakePresetBrowserHost.h"
#include "jucevelmaralib/src/PresetDatabase/testing/UserPresetsFixture.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

struct PresetInfoEditTest : Testing::UserPresetsFixture {
    // Throws if no row has this path, because at(0) then meets an empty vector, so a missing row
    // cannot pass for a key.
    int KeyOf(const std::string& path)
    {
        return std::stoi(Rows(Sql("SELECT key_id FROM Preset_Id WHERE file_path = ?", {path})).at(0));
    }

    PresetDataId ReadId(const fs::path& path)
    {
        PresetData data;
        EXPECT_TRUE(PresetData::ReadPresetFile(path, data, 0)) << path;
        return data.id;
    }

    // Gives one joined string per row, such as "Deeper|Leads|Lead|warm|" and the path. A preset
    // without a type gets NULL from the left join, and without IFNULL that would turn the whole
    // string into NULL.
    std::vector<std::string> Row(int key)
    {
        return Rows(
            Sql("SELECT pi.name || '|' || p.name || '|' || IFNULL(t.name, '') || '|' || pi.comment || '|' "
                "|| pi.file_path FROM Preset_Id pi INNER JOIN Packs p ON p.key_id = pi.pack "
                "LEFT JOIN Types_V2 t ON t.key_id = pi.type_v2 WHERE pi.key_id = ?",
                {std::int64_t{key}}));
    }
};

TEST_F(PresetInfoEditTest, ARenameInAnotherBankMovesTheFileAndTheRow)
{
    const std::string path = AddPreset("Basses", "Deep");
    // Taken before the edit, as the old path finds no row once the preset has moved, while the key
    // stays the same.
    const int key = KeyOf(path);
    PresetInfo edited;
    edited.name = "Deeper";
    edited.bankName = "Leads";
    edited.typeName = "Lead";
    edited.comment = "warm";

    const auto moved = controller.ApplyPresetInfo(edited, key);
    ASSERT_TRUE(moved);
    const fs::path target = SynthFolder() / "User" / "Leads" / "Deeper";
    EXPECT_EQ(*moved, target.generic_string());
    EXPECT_FALSE(fs::exists(path));
    const PresetDataId id = ReadId(target);
    EXPECT_EQ(id.name + "|" + id.bank + "|" + id.type + "|" + id.comment, "Deeper|Leads|Lead|warm");
    EXPECT_THAT(Row(key), ElementsAre("Deeper|Leads|Lead|warm|" + *moved));
}

TEST_F(PresetInfoEditTest, AMixedFieldKeepsEachPresetsValueAndAnEmptyOneIsWritten)
{
    const std::string first = WritePreset("Basses", "One").generic_string();
    const std::string second = AddPreset("Basses", "Two");
    PresetInfo edited;
    edited.name = "Multiple Selection";
    // A set bit marks a field to leave alone, so "Multiple Selection" never becomes a preset name.
    // The comment and the sound designer have no bit and go to both presets.
    edited.mixed = 1u << PresetInfo::Name | 1u << PresetInfo::BankName | 1u << PresetInfo::TypeKey;
    edited.comment = "";
    edited.soundDesigner = "Ann";
    for (const std::string& path : {first, second})
        ASSERT_TRUE(controller.ApplyPresetInfo(edited, KeyOf(path))) << path;

    for (const char* name : {"One", "Two"}) {
        const PresetDataId id = ReadId(SynthFolder() / "User" / "Basses" / name);
        EXPECT_EQ(id.name + "|" + id.type + "|" + id.soundDesigner, std::string(name) + "|Bass|Ann");
    }
    PresetSelectionInfo selection(controller.GetModel());
    selection.LoadFromKeys({KeyOf(first), KeyOf(second)});
    EXPECT_EQ(selection.Info().presetKeys.size(), 2u) << "the rows still join their names";
    EXPECT_EQ(selection.Info().soundDesigner, "Ann");
}

TEST_F(PresetInfoEditTest, AFailedWriteLeavesTheFileAndTheRowAsTheyWere)
{
    const std::string path = WritePreset("Basses", "Deep").generic_string();
    const std::string taken = AddPreset("Basses", "Taken");
    const int key = KeyOf(path);
    const std::string before = ReadText(path);
    const std::vector<std::string> row = Row(key);

    PresetInfo renamed;
    renamed.name = "Taken";
    renamed.bankName = "Basses";
    EXPECT_FALSE(controller.ApplyPresetInfo(renamed, key)) << "another preset's file";

    // From here on an UPDATE of Preset_Id aborts, which makes the edit fail at the row and not at
    // the file name.
    controller.GetModel().GetDatabase().Execute(
        Sql("CREATE TRIGGER refuse BEFORE UPDATE ON Preset_Id BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // "Deep" would rewrite the file in place and "Other" would move it, so both ways back are
    // covered.
    for (const char* name : {"Deep", "Other"}) {
        PresetInfo edited;
        edited.name = name;
        edited.bankName = "Basses";
        edited.comment = "lost";
        EXPECT_FALSE(controller.ApplyPresetInfo(edited, key)) << name;
    }
    EXPECT_EQ(ReadText(path), before);
    EXPECT_FALSE(fs::exists(SynthFolder() / "User" / "Basses" / "Other"));
    EXPECT_EQ(Row(key), row);
    EXPECT_EQ(ReadId(taken).name, "Taken");
}

TEST_F(PresetInfoEditTest, NamesThatAreNoFileNamesAreRefused)
{
    const std::string path = AddPreset("Basses", "Deep");
    // The bank becomes a folder name in the path: ".." would climb out of the user folder and
    // "a/b" would add a level.
    for (const char* bank : {"..", "a/b"}) {
        PresetInfo edited;
        edited.name = "Deep";
        edited.bankName = bank;
        EXPECT_FALSE(controller.ApplyPresetInfo(edited, KeyOf(path))) << bank;
    }
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(PresetInfoEditTest, TheNextResultFollowsTheLastSelectedRowOrTheCurrentFileUntilTheEnd)
{
    auto& results = controller.GetModel().Results();
    results.resize(3);
    results[1].filePath = "/presets/b";
    std::vector<int> loaded;
    controller.onLoadPreset = [&loaded](int index) { loaded.push_back(index); };
    EXPECT_TRUE(controller.LoadNextResult("/presets/b")) << "no list: after the current file";
    controller.GetModel().SetSelectedIndex(-1);
    EXPECT_TRUE(controller.LoadNextResult("/presets/gone")) << "after the one selected, none";
    FakePresetListView list;
    controller.SetListView(&list);
    list.selected = {0, 1};
    EXPECT_TRUE(controller.LoadNextResult(""));
    list.selected = {2};
    EXPECT_FALSE(controller.LoadNextResult("")) << "after the last result";
    // File "b" is at index 1, so 2 is loaded; an unknown file with no selection gives 0; rows 0
    // and 1 selected give 2 again. Only that last load had a list view to select in.
    EXPECT_THAT(loaded, ElementsAre(2, 0, 2));
    EXPECT_THAT(list.selectedByController, ElementsAre(2));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
