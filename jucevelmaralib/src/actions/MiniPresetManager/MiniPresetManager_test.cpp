/*
 * Checks saving and loading of mini presets, first through actions built from XML and then through
 * managers made by hand. The main fixture fills fake parameters, builds a manager titled "M" and
 * calls it by slot or directly, with its presets below the user data folder of an isolated home.
 * The later tests skip the builder and pass generator, options and folders themselves, to reach
 * undo steps and the folder slots. Results are read from the fake parameter states, the last
 * report and the written text.
 */
#include "jucevelmaralib/src/actions/MiniPresetManager/MiniPresetManager.h"

#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include "basictools/platform/KnownFolders.h"
#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr int kPresetLevel = 1;  // a number
constexpr int kPresetMode = 2;   // items "A", "B", "C"
constexpr int kPresetNotes = 3;  // 600 bytes of data

// The whole message, path included, since the tests compare it exactly.
std::string Corrupted(const std::string& name)
{
    return "An error occured when loading file " + name + ". File content is corrupted.";
}

class MiniPresetManagerTest : public UIActionsTest {
protected:
    // The setup is a method of its own because a test that calls Restart has to fill the
    // parameters again.
    MiniPresetManagerTest() { SetUpParams(); }
    // The level at 0.25, the mode at "B", the notes all 7.
    void SetUpParams()
    {
        Param(kPresetLevel).value = 0.25f;
        Param(kPresetMode).items = 3;
        Param(kPresetMode).itemNames = {"A", "B", "C"};
        // The middle of three items: index 1 / (3 - 1) = 0.5, which is "B".
        Param(kPresetMode).value = 0.5f;
        Param(kPresetNotes).dataSize = 600;
        Param(kPresetNotes).bytes.assign(600, 7);
    }
    // The options land inside the opening tag, after the space that follows the title, so they are
    // written as plain attributes.
    bool BuildManager(const std::string& options = "", const std::string& children = DefaultChildren())
    {
        return BuildActions(R"(<mini_preset_manager title="M" )" + options + ">" + children +
                            "</mini_preset_manager>");
    }
    static std::string DefaultChildren()
    {
        // The names are the parameter ids as text, so they have to match the constants above.
        return R"(<param key="level" name="1"/><param key="mode" name="2"/><param key="notes" name="3"/>)";
    }
    MiniPresetManager& Manager() { return Action<MiniPresetManager>("M"); }
    std::string UserPath(const std::string& name)
    {
        return (std::filesystem::path(*Platform::FindFolder(Platform::Folder::UserData)) / name).string();
    }
    std::string WritePreset(const std::string& name, const std::string& text)
    {
        // The folder is made first, because a preset may lie in a subfolder. WriteFile is given a
        // path relative to the home's root, so the full path is converted back.
        std::filesystem::create_directories(std::filesystem::path(UserPath(name)).parent_path());
        return home.root.WriteFile(std::filesystem::relative(UserPath(name), home.root.Path()).string(),
                                   text);
    }
    void Load(const std::string& name) { CallSlot<void(const std::string&)>("M", "LoadPreset", name); }

    Velmara::Testing::IsolatedHome home;
};

TEST_F(MiniPresetManagerTest, ASavedPresetLoadsBackEveryValueInFull)
{
    ASSERT_TRUE(BuildManager()) << builder->GetLastError();
    // Only the last byte differs from the rest, so data cut short on the way out or back would
    // show.
    Param(kPresetNotes).bytes[599] = 9;
    CallSlot<void(const std::string&)>("M", "SavePreset", std::string("new/one.xml"));
    const std::string text = Velmara::Testing::ReadFile(UserPath("new/one.xml"));
    EXPECT_THAT(text, HasSubstr("<rootnode"));
    EXPECT_THAT(text, HasSubstr(R"(key="mode" value="B")"));
    // Every value is moved away from what was saved, so the load alone can bring it back.
    Param(kPresetLevel).value = 0.9f;
    Param(kPresetMode).value = 1.0f;
    Param(kPresetNotes).bytes.assign(600, 0);
    Load("new/one.xml");
    EXPECT_FLOAT_EQ(Param(kPresetLevel).value, 0.25f);
    EXPECT_FLOAT_EQ(Param(kPresetMode).value, 0.5f);
    ASSERT_EQ(Param(kPresetNotes).bytes.size(), 600u);
    EXPECT_EQ(Param(kPresetNotes).bytes[599], 9);
    // A load that succeeds leaves no report.
    EXPECT_THAT(Manager().GetLastReport(), IsEmpty());
}

TEST_F(MiniPresetManagerTest, AConditionedValueIsSavedOnlyWhileTheModeShowsOneOfItsItems)
{
    // With three items, 0.0 is "A", 0.5 is "B" and 1.0 is "C". The condition lists "A" and "B", so
    // the level is left out at 1.0.
    const std::vector<std::pair<float, bool>> cases = {{0.0f, true}, {0.5f, true}, {1.0f, false}};
    for (const auto& [mode, saved] : cases) {
        SCOPED_TRACE(mode);
        // Each case starts afresh, so the mode's items are set again before the manager is built.
        Restart();
        Param(kPresetMode).items = 3;
        Param(kPresetMode).itemNames = {"A", "B", "C"};
        Param(kPresetMode).value = mode;
        ASSERT_TRUE(
            BuildManager("", R"(<condition param="2" value="A" value2="B"><param key="level" name="1"/>
            </condition>)"))
            << builder->GetLastError();
        ASSERT_EQ(Manager().Save(UserPath("c.xml")), 0);
        EXPECT_EQ(Velmara::Testing::ReadFile(UserPath("c.xml")).find("level") != std::string::npos, saved);
    }
}

TEST_F(MiniPresetManagerTest, NestedParameterFilesPrefixTheirKeys)
{
    // Prefixes add up from the outside in: "P1" from the element, "P2" from the outer file, then
    // the inner file's own "key".
    const std::string inner = Write("inner.xml", R"(<rootnode><param key="key" name="1"/></rootnode>)");
    const std::string outer = Write("outer.xml", R"(<rootnode><xmlfile_parameters filename=")" + inner +
                                                     R"(" keys-prefix="P2"/></rootnode>)");
    ASSERT_TRUE(BuildManager("", R"(<xmlfile_parameters filename=")" + outer + R"(" keys-prefix="P1"/>)"))
        << builder->GetLastError();
    ASSERT_EQ(Manager().GetParams().size(), 1u);
    EXPECT_EQ(Manager().GetParams()[0].key, "P1P2key");
}

TEST_F(MiniPresetManagerTest, AKeyDeclaredTwiceFailsTheBuild)
{
    // The two parameters differ, which shows that the key alone must be unique.
    EXPECT_FALSE(BuildManager("", R"(<param key="k" name="1"/><param key="k" name="2"/>)"));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("[MiniPresetManager] Key: k already found. [M]"));
}

TEST_F(MiniPresetManagerTest, BadFilesChangeNoParameterAndShowTheirError)
{
    struct Case {
        const char* what;
        std::string content;  // empty: no file
        std::string ending;
    };
    // In the second case good values stand before and after the bad one. "AAAA" is valid Base64
    // for three zero bytes, so the notes would change if values were applied one at a time.
    const std::vector<Case> cases = {
        {"not xml", "abc", ". File content is corrupted."},
        {"a bad number between good values",
         R"(<rootnode><param key="mode" value="C"/><param key="level" value="abc"/><param key="notes" value="AAAA"/></rootnode>)",
         ". File content is corrupted."},
        {"bad data", R"(<rootnode><param key="notes" value="*not base64*"/></rootnode>)",
         ". File content is corrupted."},
        {"a value missing", R"(<rootnode><param key="level"/></rootnode>)", ". File content is corrupted."},
        {"no file", "", ". File not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        SetUpParams();
        ASSERT_TRUE(BuildManager()) << builder->GetLastError();
        // Clears what the case before wrote, so that the last case really finds no file. Removing
        // a file that is not there is no error.
        std::filesystem::remove(UserPath("bad.xml"));
        if (!c.content.empty())
            WritePreset("bad.xml", c.content);
        Load("bad.xml");
        EXPECT_EQ(Manager().GetLastReport(),
                  "An error occured when loading file " + UserPath("bad.xml") + c.ending);
        // An empty list means the level was never written, not even with its old value.
        EXPECT_THAT(Param(kPresetLevel).valuesSet, IsEmpty());
        EXPECT_EQ(Param(kPresetNotes).bytes, std::vector<std::uint8_t>(600, 7));
    }
}

TEST_F(MiniPresetManagerTest, DontReloadSkipsOnlyTheFileLoadedLastWithSuccess)
{
    ASSERT_TRUE(BuildManager(R"(dont-reload="1")")) << builder->GetLastError();
    // The first load must fail, to show that a failed path is not remembered as the last one
    // loaded.
    WritePreset("p.xml", "abc");
    Load("p.xml");
    EXPECT_EQ(Manager().GetLastReport(), Corrupted(UserPath("p.xml")));
    WritePreset("p.xml", R"(<rootnode><param key="level" value="0.5"/></rootnode>)");
    Load("p.xml");  // the failed load is retried
    EXPECT_FLOAT_EQ(Param(kPresetLevel).value, 0.5f);
    // Changed by hand, so a load that is not skipped would put 0.5 back.
    Param(kPresetLevel).value = 0.1f;
    Load("p.xml");
    EXPECT_FLOAT_EQ(Param(kPresetLevel).value, 0.1f);
}

TEST_F(MiniPresetManagerTest, FixedParametersComeFromTheComponentsOnceByName)
{
    // Two parameters share a title, so B2 adds nothing after B1. "Nowhere" names no component and
    // is passed over, which leaves "Level" and "Drive".
    Param(kPresetLevel).title = "Level";
    Param(kPresetMode).title = "Level";
    Param(4).title = "Drive";
    ASSERT_TRUE(BuildWith(R"(<buttoncontrolled x="0" y="0" title="B1" param="1" w="40" h="20"/>
        <buttoncontrolled x="0" y="20" title="B2" param="2" w="40" h="20"/>
        <buttoncontrolled x="0" y="40" title="B3" param="4" w="40" h="20"/>)",
                          R"(<fixed_params_mini_preset_manager title="M"><component title="B1"/>
            <component title="B2"/><component title="Nowhere"/><component title="B3"/>
            </fixed_params_mini_preset_manager>)"))
        << builder->GetLastError();
    std::vector<std::string> keys;
    for (const auto& param : Manager().GetParams())
        keys.push_back(param.key + "=" + std::to_string(param.paramId));
    EXPECT_THAT(keys, ElementsAre("Level=1", "Drive=4"));
}

// A manager made directly over a preset manager with an undo history, loads as undo steps.
class MiniPresetUndoTest : public ::testing::Test {
protected:
    MiniPresetUndoTest()
    {
        // The recorder is what makes a load an undo step here, together with the option set below.
        presetManager.undoRecorder = &recorder;
        generator.states[kPresetLevel].value = 0.25f;
        generator.states[kPresetMode].value = 0.75f;
        options.undoRedoTransaction = true;
        options.presetLoadingParamId = 9;
    }
    // The manager is built straight in the caller's variable, without a move. The empty last
    // argument means that errors are shown nowhere.
    MiniPresetManager Make()
    {
        return MiniPresetManager("M", &generator, {{"level", kPresetLevel, {}}, {"drive", kPresetMode, {}}},
                                 options, &presetManager, {});
    }

    Velmara::Testing::TempFolder folder;
    DeclarativeUI::Test::StateGenerator generator;
    JuceVelmaraLib::Testing::RecordingUndoRecorder recorder;
    JuceVelmaraLib::Testing::TestPresetManager presetManager;
    MiniPresetManager::Options options;
};

TEST_F(MiniPresetUndoTest, AnUndoneLoadPutsTheEarlierValuesBack)
{
    MiniPresetManager manager = Make();
    manager.Load(folder.WriteFile("Warm.xml", R"(<rootnode><param key="level" value="0.5"/>
        <param key="drive" value="0.125"/></rootnode>)"));
    // The step is named after the file without its folder and extension.
    ASSERT_THAT(recorder.steps, ElementsAre("Load Warm"));
    EXPECT_FLOAT_EQ(generator.states[kPresetLevel].value, 0.5f);
    // The loading parameter goes to 1 and back to 0 around the load.
    EXPECT_THAT(generator.states[9].valuesSet, ElementsAre(std::pair(1.0f, false), std::pair(0.0f, false)));
    // The recorded actions are run by hand. Undo has to restore both values, not just the first.
    recorder.actions.at(0).undo();
    EXPECT_FLOAT_EQ(generator.states[kPresetLevel].value, 0.25f);
    EXPECT_FLOAT_EQ(generator.states[kPresetMode].value, 0.75f);
    recorder.actions.at(0).redo();
    EXPECT_FLOAT_EQ(generator.states[kPresetMode].value, 0.125f);
}

// The folder loads find the file in their folder, whether the sample folder's path, the name or
// neither carries the separator between them.
TEST(MiniPresetFolderLoadTest, TheFolderLoadsFindTheFileInTheirFolder)
{
    Velmara::Testing::TempFolder folder;
    folder.WriteFile("Warm.xml", R"(<rootnode><param key="level" value="0.5"/></rootnode>)");
    const std::string root = folder.Path().string();
    struct Case {
        const char* slot;
        std::string sampleFolder;
        std::string resourcesFolder;
        const char* name;
    };
    // The root alone lacks a separator before the name; the second case puts one on the folder and
    // the third on the name. The resources case leaves the sample folder empty, so a mix-up of the
    // two folders would fail.
    const Case cases[] = {
        {"LoadPresetFromSampleFolder", root, "", "Warm.xml"},
        {"LoadPresetFromSampleFolder", root + "/", "", "Warm.xml"},
        {"LoadPresetFromSampleFolder", root, "", "/Warm.xml"},
        {"LoadPresetFromResourcesFolder", "", root, "Warm.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slot) + " " + c.sampleFolder + c.resourcesFolder + " " + c.name);
        // A fresh generator at 0.25 for each case, so 0.5 can come only from this case's load.
        DeclarativeUI::Test::StateGenerator generator;
        generator.states[kPresetLevel].value = 0.25f;
        MiniPresetManager::Options options;
        options.sampleFolder = c.sampleFolder;
        options.resourcesFolder = c.resourcesFolder;
        MiniPresetManager manager("M", &generator, {{"level", kPresetLevel, {}}}, options, nullptr, {});
        SignalSlotEntry slot;
        ASSERT_TRUE(manager.GetSlot(slot, c.slot));
        // The cast has to name the exact function type that the slot stores; any other type
        // throws.
        boost::any_cast<std::function<void(const std::string&)>>(slot.value)(c.name);
        EXPECT_FLOAT_EQ(generator.states[kPresetLevel].value, 0.5f);
        EXPECT_THAT(manager.GetLastReport(), IsEmpty());
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
