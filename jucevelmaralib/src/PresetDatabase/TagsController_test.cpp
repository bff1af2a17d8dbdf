#include "jucevelmaralib/src/PresetDatabase/TagsController.h"

#include "basictools/core/CException.h"
#include "jucevelmaralib/src/PresetDatabase/TagFile.h"
#include "jucevelmaralib/src/PresetDatabase/testing/UserPresetsFixture.h"

#include <chrono>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

std::uint64_t Now()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

struct TagsControllerTest : Testing::UserPresetsFixture {
    fs::path TagPath(const std::string& name) const { return root / "Shared" / "Tags" / (name + ".json"); }

    std::vector<std::string> TagRows(const std::string& tag)
    {
        return Rows(
            Sql("SELECT pi.name, pt.date_added FROM Preset_Tags_V2 pt INNER JOIN Preset_Id pi ON "
                "pi.key_id = pt.preset_key INNER JOIN Tags_V2 t ON t.key_id = pt.tag_key WHERE t.name = ? "
                "ORDER BY pi.name",
                {tag}));
    }

    TagsController& tags = controller.GetTagsController();
};

TEST_F(TagsControllerTest, TaggingAPresetWritesOneLineAndOneRow)
{
    const std::string bass = AddPreset("My Bank", "Bass 1");
    const std::uint64_t before = Now();
    ASSERT_TRUE(tags.AddPresetsToTag({bass}, "Blue"));
    const std::string text = ReadText(TagPath("Blue"));
    const std::size_t start = text.find("\"date_added\":") + 13;
    const std::size_t end = text.find(',', start);
    const std::uint64_t dateAdded = std::stoull(text.substr(start, end - start));
    EXPECT_GE(dateAdded, before);
    EXPECT_LE(dateAdded, Now());
    EXPECT_EQ(
        text,
        R"({"color":"0087CC","display_name":"Blue","idx":4,"name":"Blue","presets":[{"date_added":)" +
            std::to_string(dateAdded) +
            R"(,"name":"Bass 1","path":"/Synth/User/My Bank/Bass 1"}],"show_in_menu":true,"version":1})");
    EXPECT_EQ(TagRows("Blue"), (std::vector<std::string>{"Bass 1", std::to_string(dateAdded)}));
}

TEST_F(TagsControllerTest, AnUnknownTagThrowsAndTouchesNothing)
{
    const std::string bass = AddPreset("My Bank", "Bass 1");
    try {
        tags.AddPresetsToTag({bass}, "Pink");
        FAIL() << "no exception";
    } catch (const CException& exception) {
        EXPECT_EQ(std::string(exception.what()).rfind("Tag Pink not defined.", 0), 0u) << exception.what();
    }
    EXPECT_FALSE(fs::exists(TagPath("Pink")));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Tags_V2"), std::vector<std::string>{"0"});
}

TEST_F(TagsControllerTest, TheFirstPresetShowsAHiddenTagOnce)
{
    int changes = 0;
    tags.onTagsChanged = [&] { ++changes; };
    const std::string bass = AddPreset("My Bank", "Bass 1");
    const std::string lead = AddPreset("My Bank", "Lead 1");
    ASSERT_TRUE(tags.AddPresetsToTag({bass}, "Green"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tags.GetTags().back(), (TagsController::TagEntry{"Green", "Green", "2C8F06", true}));
    ASSERT_TRUE(tags.AddPresetsToTag({lead, bass}, "Green"));
    ASSERT_TRUE(tags.RemovePresetsFromTag({bass, lead}, "Green"));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(TagFile("Green", controller).GetRecord().showInMenu) << "untagging all leaves it shown";
    EXPECT_TRUE(TagRows("Green").empty());
}

TEST_F(TagsControllerTest, TheBrowserReloadsOnlyWhileItListsATag)
{
    const std::string bass = AddPreset("My Bank", "Bass 1");
    int updates = 0;
    controller.onBrowserUpdate = [&](bool, bool) { ++updates; };
    for (const auto& [selection, expected] :
         std::vector<std::pair<std::string, int>>{{"", 0}, {"Liked", 0}, {"Orange", 1}}) {
        tags.SetSelection(selection);
        updates = 0;
        ASSERT_TRUE(tags.AddPresetsToTag({bass}, "Red"));
        EXPECT_EQ(updates, expected) << selection;
    }
}

TEST_F(TagsControllerTest, TaggingTwiceKeepsTheFirstDate)
{
    const std::string bass = AddPreset("My Bank", "Bass 1");
    WriteText(TagPath("Red"), R"({"color":"000000","display_name":"Red","idx":0,"name":"Red","presets":[)"
                              R"({"date_added":5,"name":"Bass 1","path":"/Synth/User/My Bank/Bass 1"}],)"
                              R"("show_in_menu":true,"version":1})");
    ASSERT_TRUE(tags.AddPresetsToTag({bass}, "Red"));
    EXPECT_EQ(TagRows("Red"), (std::vector<std::string>{"Bass 1", "5"}));
    EXPECT_NE(ReadText(TagPath("Red")).find("\"color\":\"E41D1D\""), std::string::npos)
        << "an edited colour does not survive";
}

TEST_F(TagsControllerTest, APathListedTwiceKeepsTheFirstAndTheTagWorks)
{
    const std::string bass = AddPreset("My Bank", "Bass 1");
    const std::string lead = AddPreset("My Bank", "Lead 1");
    const std::string entry = R"({"date_added":DATE,"name":"Bass 1","path":"/Synth/User/My Bank/Bass 1"})";
    std::string first = entry, second = entry;
    first.replace(first.find("DATE"), 4, "5");
    second.replace(second.find("DATE"), 4, "9");
    WriteText(TagPath("Red"), R"({"color":"E41D1D","display_name":"Red","idx":0,"name":"Red","presets":[)" +
                                  first + "," + second + R"(],"show_in_menu":true,"version":1})");
    const std::uint64_t before = Now();
    ASSERT_TRUE(tags.AddPresetsToTag({lead}, "Red"));
    const std::uint64_t after = Now();
    const std::vector<std::string> rows = TagRows("Red");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 3),
              (std::vector<std::string>{"Bass 1", "5", "Lead 1"}));
    // Added now: within the seconds the call took.
    EXPECT_GE(std::stoull(rows[3]), before);
    EXPECT_LE(std::stoull(rows[3]), after);
    EXPECT_EQ(TagFile("Red", controller).GetRecord().presets.size(), 2u);
}

TEST_F(TagsControllerTest, ADamagedFileKeepsItsRowsAndItsBytes)
{
    const std::string bass = AddPreset("My Bank", "Bass 1");
    const std::string lead = AddPreset("My Bank", "Lead 1");
    ASSERT_TRUE(tags.AddPresetsToTag({bass}, "Red"));
    const std::vector<std::string> rows = TagRows("Red");
    for (const std::string& damaged :
         {std::string("{\"color\":"), std::string(50, '[') + std::string(50, ']')}) {
        WriteText(TagPath("Red"), damaged);
        EXPECT_FALSE(tags.AddPresetsToTag({lead}, "Red"));
        EXPECT_EQ(ReadText(TagPath("Red")), damaged);
        EXPECT_EQ(TagRows("Red"), rows);
    }
    EXPECT_EQ(
        log.LinesWith("[INVALID JSON] The json file is not valid " + TagPath("Red").generic_string()).size(),
        2u);
}

TEST_F(TagsControllerTest, ADamagedHiddenTagStaysHidden)
{
    const std::string bass = AddPreset("My Bank", "Bass 1");
    TagFile("Purple", controller);
    WriteText(TagPath("Purple"), "not json");
    EXPECT_FALSE(tags.AddPresetsToTag({bass}, "Purple"));
    EXPECT_EQ(Rows("SELECT show_in_menu FROM Tags_V2 WHERE name = 'Purple'"), std::vector<std::string>{"0"});
}

TEST_F(TagsControllerTest, AFailedFileWriteIsFalseAndLeavesTheRows)
{
    const std::string bass = AddPreset("My Bank", "Bass 1");
    fs::create_directories(TagPath("Yellow") / "in the way");  // a folder where the file goes
    EXPECT_FALSE(tags.AddPresetsToTag({bass}, "Yellow"));
    EXPECT_TRUE(TagRows("Yellow").empty());
    EXPECT_TRUE(fs::is_directory(TagPath("Yellow")));
}

TEST_F(TagsControllerTest, AVanishedPresetLeavesTheTagAndTheLibrary)
{
    const std::string bass = AddPreset("My Bank", "Bass 1");
    const std::string lead = AddPreset("My Bank", "Lead 1");
    ASSERT_TRUE(tags.AddPresetsToTag({bass, lead}, "Red"));
    fs::remove(bass);
    TagFile file("Red", controller);
    EXPECT_TRUE(file.WriteToDatabase());
    EXPECT_EQ(TagRows("Red").front(), "Lead 1");
    EXPECT_EQ(Rows("SELECT name FROM Preset_Id"), std::vector<std::string>{"Lead 1"});
    EXPECT_EQ(log.LinesWith("Couldn't find preset key or file : /Synth/User/My Bank/Bass 1").size(), 1u);
}

TEST_F(TagsControllerTest, RenameTagRefusesWithItsReasons)
{
    tags.SetEditMode(true);
    TagFile("Red", controller);
    TagFile("Blue", controller);
    struct Case {
        const char* current;
        const char* renamed;
        bool renames;
        std::string error;
    } cases[] = {
        {"Red", "Red", true, ""},
        {"Nope", "Free", false, "This tag does not exist"},
        {"Red", "Blue", false, "This tag already exists"},
        {"Red", "Dot.", false, PresetBrowserModel::ValidateName("Tag", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.renamed);
        std::string error;
        EXPECT_EQ(tags.RenameTag("Red", c.current, c.renamed, error), c.renames);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(Rows("SELECT display_name FROM Tags_V2 WHERE name = 'Red'"),
                  std::vector<std::string>{"Red"});
    }
    std::string error;
    ASSERT_TRUE(tags.RenameTag("Red", "Red", "Scarlet", error)) << error;
    EXPECT_EQ(TagFile("Red", controller).GetRecord().displayName, "Scarlet");
    EXPECT_EQ(tags.GetTags().front().displayName, "Scarlet");
}

TEST_F(TagsControllerTest, RenameTagReportsAFailedUpdate)
{
    TagFile("Red", controller);
    controller.GetModel().GetDatabase().Execute("CREATE TRIGGER refuse BEFORE UPDATE OF display_name ON "
                                                "Tags_V2 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    std::string error;
    EXPECT_FALSE(tags.RenameTag("Red", "Red", "Scarlet", error));
    EXPECT_EQ(error, "This tag could not be renamed");
    EXPECT_FALSE(fs::exists(TagPath("Red"))) << "no file written";
}

TEST_F(TagsControllerTest, RenameTagKeepsTheOldNameWhenTheFileCannotBeWritten)
{
    TagFile("Red", controller);
    std::string error;
    EXPECT_FALSE(tags.RenameTag("Red", "Red", "Bad \xff", error));  // not UTF-8: the file refuses it
    EXPECT_EQ(error, "This tag could not be saved");
    EXPECT_EQ(Rows("SELECT display_name FROM Tags_V2 WHERE name = 'Red'"), std::vector<std::string>{"Red"});
    EXPECT_EQ(
        log.LinesWith("[INVALID JSON] The json data is not valid " + TagPath("Red").generic_string()).size(),
        1u);
}

TEST_F(TagsControllerTest, TheSwitchFlipsTheRowTheFileAndTheListedEntry)
{
    tags.SetEditMode(true);
    TagFile("Red", controller);
    tags.Reload();
    const auto red = tags.FindTag("Red");
    ASSERT_TRUE(red);
    const bool before = tags.GetTags()[*red].showInMenu;
    for (const bool shown : {!before, before}) {
        SCOPED_TRACE(shown);
        ASSERT_TRUE(tags.ToggleShownInMenu("Red"));
        EXPECT_EQ(tags.GetTags()[*red].showInMenu, shown);
        EXPECT_EQ(Rows("SELECT show_in_menu FROM Tags_V2 WHERE name = 'Red'"),
                  std::vector<std::string>{shown ? "1" : "0"});
        EXPECT_NE(ReadText(TagPath("Red")).find(shown ? R"("show_in_menu":true)" : R"("show_in_menu":false)"),
                  std::string::npos);
    }
}

TEST_F(TagsControllerTest, TheSwitchChangesNothingWhenTheFileCannotBeWritten)
{
    tags.SetEditMode(true);
    TagFile("Yellow", controller);
    tags.Reload();
    const bool before = tags.GetTags()[*tags.FindTag("Yellow")].showInMenu;
    fs::create_directories(TagPath("Yellow") / "in the way");
    EXPECT_FALSE(tags.ToggleShownInMenu("Yellow"));
    EXPECT_EQ(tags.GetTags()[*tags.FindTag("Yellow")].showInMenu, before);
    EXPECT_EQ(Rows("SELECT show_in_menu FROM Tags_V2 WHERE name = 'Yellow'"),
              std::vector<std::string>{before ? "1" : "0"});
}

TEST_F(TagsControllerTest, ARefreshTellsTheAttachedViewAndRebuildsTheFavouritesMenu)
{
    struct CountingView : TagsController::IView {
        void TagsChanged() override { ++changes; }
        int changes = 0;
    };
    CountingView first, second;
    tags.AttachView(&first);
    tags.AttachView(&second);
    tags.DetachView(&first);  // not attached any more: the second stays
    TagFile("Red", controller);
    tags.RefreshAndNotify();
    EXPECT_EQ(first.changes, 0);
    EXPECT_EQ(second.changes, 1);
    const auto& menu = controller.GetMenuModel();
    ASSERT_FALSE(menu.empty());
    EXPECT_EQ(menu.back().name, "My Favorites");
    EXPECT_EQ(menu.back().entries.back().name, "Red");
    tags.DetachView(&second);
    tags.RefreshAndNotify();
    EXPECT_EQ(second.changes, 1);
}

TEST_F(TagsControllerTest, TheSelectedDisplayName)
{
    tags.SetEditMode(true);
    TagFile("Red", controller);
    tags.Reload();
    for (const auto& [selection, shown] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"Liked", "Liked"}, {"Red", "Red"}, {"Gray", ""}}) {
        tags.SetSelection(selection);
        EXPECT_EQ(tags.GetSelectedDisplayName(), shown) << selection;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
