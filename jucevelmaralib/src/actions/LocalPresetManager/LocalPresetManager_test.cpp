/*
 * Exercises the preset manager against in-memory parameters and real files in a temporary folder.
 * Parameter controllers write straight into a map that the tests read back, so a load or save
 * shows up as changed values, files, error codes or log lines. One fixture constructs the manager
 * directly, and a second derives from it to build the manager from XML text. Preset files have to
 * be written before the manager is made, since setting its folders is what scans them.
 */
#include "jucevelmaralib/src/actions/LocalPresetManager/LocalPresetManager.h"

#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"

#include "basictools/core/CException.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/SShared.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;
using DeclarativeUI::IParameterControllerGenerator;
using DeclarativeUI::SignalSlotEntry;

// The product's parameters: numbers, or blocks of a fixed size.
struct ParamState {
    // Also serves as display name and short name, and appears in the log line for bad data.
    std::string name;
    float value = 0.0f;
    float defaultValue = 0.0f;
    int blockSize = 0;  // a data block when not 0
    std::string block = {};
};

// Holds a reference to the state, not a copy, so whatever the manager sets is visible in the
// generator's map at once. The map entry must outlive the controller.
class ModelController : public IParameterController {
public:
    explicit ModelController(ParamState& state) : mState(state) {}
    float GetValue() const override { return mState.value; }
    RawValue GetRawValue() const override
    {
        // Points into the block itself, so the result is good until the block is next assigned.
        return {reinterpret_cast<std::uint8_t*>(mState.block.data()),
                static_cast<std::uint32_t>(mState.block.size())};
    }
    // Cuts at the first zero byte: a block of "Mine" and four zeros reads as "Mine". Without a
    // zero byte the whole block is returned.
    std::string GetValueAsString() const override { return mState.block.substr(0, mState.block.find('\0')); }
    std::uint32_t GetColourValue() const override { return 0; }
    bool HasName() const override { return true; }
    bool IsDiscrete() const override { return false; }
    int GetNbItems() const override { return 0; }
    bool IsResetable() const override { return true; }
    float GetDefaultValue() const override { return mState.defaultValue; }
    const std::string& GetName() const override { return mState.name; }
    const std::string& GetDisplayName() const override { return mState.name; }
    std::string GetValueText() const override { return {}; }
    const std::string& GetShortName() const override { return mState.name; }
    const std::string& GetUnit() const override { return mUnit; }
    const std::vector<std::string>& GetItemList() const override { return mItems; }
    const MappingTools::MappedRange& GetMappedRange() const override { return mRange; }
    bool IsRawData() const override { return mState.blockSize != 0; }
    int GetDataSize() const override { return mState.blockSize; }
    void SetValue(float value, bool) override { mState.value = value; }
    void SetRawValue(const void* bytes, std::uint32_t size, bool) override
    {
        // Takes the size as given instead of forcing blockSize, so a write of the wrong length
        // shows when a test compares the block.
        mState.block.assign(static_cast<const char*>(bytes), size);
    }

private:
    ParamState& mState;
    std::string mUnit;
    std::vector<std::string> mItems;
    MappingTools::MappedRange mRange;
};

class ModelGenerator : public IParameterControllerGenerator {
public:
    IParameterController* CreateParameterController(std::uint32_t id, DeclarativeUI::SmartComponent*,
                                                    DeclarativeUI::IParameterView*) override
    {
        // Using at() makes an id that is not in the map throw, where operator[] would quietly add
        // an empty parameter.
        return new ModelController(params.at(static_cast<int>(id)));
    }
    void ParameterControllerHook(IParameterController*, std::int32_t) override {}
    std::map<int, ParamState> params;
};

// Records the name changes as "target:name", for example "0:B", so that a test can compare the
// calls and their order in one step.
class Handler : public LocalPresetManager::GuiHandler {
public:
    void PresetNameChanged(int target, const std::string& name) override
    {
        names.push_back(std::to_string(target) + ":" + name);
    }
    std::vector<std::string> names;
};

class LocalPresets : public ::testing::Test {
protected:
    LocalPresets()
    {
        // Values differ from defaults so that a reset can be told from an untouched parameter:
        // drive goes from 0.75 to 0.1. The explicit lengths keep zero bytes in the blocks;
        // parameter 9 is an 8-byte buffer for the preset name.
        generator.params = {{1, {"cutoff", 0.25f, 0.5f}},
                            {2, {"drive", 0.75f, 0.1f}},
                            {3, {"table", 0, 0, 4, std::string("\x01\x02\x03\x04", 4)}},
                            {9, {"name", 0, 0, 8, std::string(8, '\0')}}};
    }

    // One target with parameters 1, 2 and 3, which become positions 0, 1 and 2 in a preset file.
    // The extension is set here, so a value passed in the options is replaced.
    std::unique_ptr<LocalPresetManager> Make(LocalPresetManager::Options options = {})
    {
        options.extension = "lp";
        LocalPresetManager::Target target;
        for (int id : {1, 2, 3})
            target.push_back({nullptr, nullptr, id});
        auto manager = std::make_unique<LocalPresetManager>("presets", &generator,
                                                            std::vector<LocalPresetManager::Target>{target},
                                                            std::vector<int>{9}, options, &presetManager);
        manager->SetPresetFolders(factory, user);
        return manager;
    }

    // The count is passed apart from the param elements, so a test can write a file whose declared
    // size does not match its content.
    std::string WriteFactory(const std::string& relative, const std::string& params, int count,
                             const std::string& flag = "Factory")
    {
        return folder.WriteFile("data/lp/Factory/" + relative,
                                "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rootnode><protection flag=\"" +
                                    flag + "\"/><size nb-params=\"" + std::to_string(count) + "\"/>" +
                                    params + "</rootnode>");
    }

    Velmara::Testing::LogCapture log{"Local Preset Manager"};
    // Declared before factory and user, whose initialisers use it; members are initialised in
    // declaration order.
    Velmara::Testing::TempFolder folder;
    std::string factory = folder.MakeFolder("data/lp/Factory");
    // Just a path at this point: the folder is made when the manager gets its folders, or when a
    // test writes a file there.
    std::string user = folder / "user/lp/User";
    ModelGenerator generator;
    Testing::TestPresetManager presetManager;
};

TEST_F(LocalPresets, SavedValuesLoadBackAndNameTheTarget)
{
    auto manager = Make();
    ASSERT_TRUE(manager->SavePreset("Mine", 0, true)) << manager->GetErrorText();
    const std::string text = Velmara::Testing::ReadFile(user + "/Mine.lp");
    EXPECT_NE(text.find("<protection flag=\"User\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("<size nb-params=\"3\"/>"), std::string::npos);
    // The id is the position within the target, not the parameter id: parameter 1 is saved as id
    // 0.
    EXPECT_NE(text.find("<param id=\"0\" value=\"0.250000\"/>"), std::string::npos);
    // Blocks are stored as base64: the bytes 1, 2, 3, 4 become "AQIDBA==".
    EXPECT_NE(text.find("<param id=\"2\" value=\"AQIDBA==\"/>"), std::string::npos);
    EXPECT_EQ(manager->GetUserPresets(), std::vector<std::string>{"Mine"});
    // A save also writes the name into the name parameter, padded with zeros to its full 8 bytes.
    EXPECT_EQ(generator.params[9].block, std::string("Mine\0\0\0\0", 8));

    // Overwrites what was saved, so that the checks after the load can pass only if the file's
    // values were applied.
    generator.params[1].value = 0.0f;
    generator.params[3].block = "zzzz";
    std::vector<std::string> journal;
    SignalSlotEntry entry;
    ASSERT_TRUE(manager->GetSignal(entry, "LocalPresetLoading"));
    // The entry carries a pointer to the manager's own signal. The cast has to name the exact
    // signal type, otherwise any_cast throws.
    boost::any_cast<boost::signals2::signal<void(int)>*>(entry.value)->connect([&](int on) {
        journal.push_back(std::to_string(on) + (presetManager.IsLocalPresetLoading() ? " local" : ""));
    });
    // With no factory presets, index 0 is the first user preset.
    ASSERT_TRUE(manager->LoadPreset(0, 0));
    EXPECT_EQ(generator.params[1].value, 0.25f);
    EXPECT_EQ(generator.params[3].block, std::string("\x01\x02\x03\x04", 4));
    // The preset manager's flag is up before the 1 is sent and still up when the 0 is sent; it is
    // dropped after that. Listeners can therefore query it in both calls.
    EXPECT_EQ(journal, (std::vector<std::string>{"1 local", "0 local"}));
    EXPECT_FALSE(presetManager.IsLocalPresetLoading());
}

TEST_F(LocalPresets, BadBlockDataSkipsThatParameterOnly)
{
    // The asterisk is not a base64 character, so the third value cannot be decoded. The param
    // elements carry no id here and are matched by their order.
    WriteFactory("Broken.lp", "<param value=\"0.1\"/><param value=\"0.2\"/><param value=\"AQ*D\"/>", 3);
    auto manager = Make();
    ASSERT_TRUE(manager->LoadPreset(0, 0));
    EXPECT_EQ(generator.params[1].value, 0.1f);
    EXPECT_EQ(generator.params[2].value, 0.2f);
    EXPECT_EQ(generator.params[3].block, std::string("\x01\x02\x03\x04", 4)) << "left as it was";
    EXPECT_EQ(log.LinesWith(" Error while reading preset (bad data for param index 2 - name table)").size(),
              1u);
}

TEST_F(LocalPresets, ShortFilesResetTheRestAndBadFilesApplyNothing)
{
    // A declares one value and has one, which is valid though the target holds three parameters. B
    // declares two and has one; the second element of C has no value.
    WriteFactory("A.lp", "<param value=\"0.9\"/>", 1);
    WriteFactory("B.lp", "<param value=\"0.9\"/>", 2);
    WriteFactory("C.lp", "<param id=\"0\" value=\"0.9\"/><param id=\"1\"/>", 2);
    auto manager = Make();
    ASSERT_TRUE(manager->LoadPreset(0, 0));
    EXPECT_EQ(generator.params[1].value, 0.9f);
    EXPECT_EQ(generator.params[2].value, 0.1f) << "back to its default";
    EXPECT_EQ(generator.params[3].block, std::string("\x01\x02\x03\x04", 4)) << "blocks are not reset";

    // Set apart from the 0.9 in the files, so that even a partly applied file would show.
    generator.params[1].value = 0.3f;
    for (int index : {1, 2}) {
        EXPECT_FALSE(manager->LoadPreset(index, 0));
        EXPECT_EQ(generator.params[1].value, 0.3f) << index;
    }
    // Loaded again because the loop ended with index 2; this pins the error to the file with the
    // wrong count.
    EXPECT_FALSE(manager->LoadPreset(1, 0));
    EXPECT_EQ(manager->GetLastError(), LocalPresetManager::kCorrupted);
    EXPECT_EQ(manager->GetErrorText(), "Corrupted file.");
}

TEST_F(LocalPresets, ListsPutTheFactoryDefaultFirstAndSubfoldersBehind)
{
    // Alpha.txt has another extension and must not be listed. Bass/Warm.lp is found because the
    // subfolder option is set below.
    for (const char* name : {"Zed.lp", "Default.lp", "Alpha.lp", "Bass/Warm.lp", "Alpha.txt"})
        WriteFactory(name, "", 0);
    // Empty files are enough here: the listing is expected to include them even though they hold
    // no preset.
    folder.WriteFile("user/lp/User/Default.lp", "");
    folder.WriteFile("user/lp/User/Aaa.lp", "");
    LocalPresetManager::Options options;
    options.showSubfolders = true;
    auto manager = Make(options);
    EXPECT_EQ(manager->GetFactoryPresets(),
              (std::vector<std::string>{"Default", "Alpha", "Zed", "Bass/Warm"}));
    // In the user list "Default" gets no special place and sorts after "Aaa".
    EXPECT_EQ(manager->GetUserPresets(), (std::vector<std::string>{"Aaa", "Default"}));
    // The name drops the subfolder, while the path for the same index keeps it.
    EXPECT_EQ(manager->GetPresetNameFromIdx(3), "Warm");
    EXPECT_EQ(manager->GetPresetPathFromIdx(3), factory + "/Bass/Warm.lp");

    // Four factory and two user presets give the indexes 0 to 5, so -1 and 6 are the nearest
    // values outside.
    for (int index : {-1, 6}) {
        EXPECT_EQ(manager->GetPresetPathFromIdx(index), "");
        EXPECT_EQ(manager->GetPresetNameFromIdx(index), "");
        EXPECT_EQ(manager->GetLastError(), LocalPresetManager::kNotFound);
    }
}

TEST_F(LocalPresets, UserPresetsAreListedWithoutAFactoryFolder)
{
    folder.WriteFile("user/lp/User/Own.lp", "");
    // The fixture creates this folder, so it is removed before the manager is made and scans.
    fs::remove_all(factory);
    auto manager = Make();
    EXPECT_TRUE(manager->GetFactoryPresets().empty());
    EXPECT_EQ(manager->GetUserPresets(), std::vector<std::string>{"Own"});
}

TEST_F(LocalPresets, SaveRefusals)
{
    auto manager = Make();
    ASSERT_TRUE(manager->SavePreset("Kept", 0, true));
    const std::string before = Velmara::Testing::ReadFile(user + "/Kept.lp");
    // Changes a value after the first save, so that an unwanted overwrite would alter the file
    // compared below.
    generator.params[1].value = 0.6f;
    struct Case {
        std::string name;
        bool keep;
        int error;
    };
    // The three bad names are tried with keep off, so the refusal cannot come from an existing
    // file.
    const std::vector<Case> cases = {{"", false, LocalPresetManager::kInvalidName},
                                     {"../Escape", false, LocalPresetManager::kInvalidName},
                                     {"a\\b", false, LocalPresetManager::kInvalidName},
                                     {"Kept", true, LocalPresetManager::kExisting}};
    for (const Case& c : cases) {
        EXPECT_FALSE(manager->SavePreset(c.name, 0, c.keep)) << c.name;
        EXPECT_EQ(manager->GetLastError(), c.error) << c.name;
    }
    EXPECT_EQ(Velmara::Testing::ReadFile(user + "/Kept.lp"), before);
    // This is where "../Escape" would end up if it were joined to the user folder.
    EXPECT_FALSE(fs::exists(folder / "user/lp/Escape.lp"));
    // There is one target, index 0, so 4 is out of range and reported as kCannotCreate.
    EXPECT_FALSE(manager->SavePreset("X", 4, false));
    EXPECT_EQ(manager->GetLastError(), LocalPresetManager::kCannotCreate);
}

TEST_F(LocalPresets, FactoryPresetsAreNeverDeleted)
{
    WriteFactory("Shipped.lp", "", 0);
    // Placed in the user folder but flagged Factory, to show that the flag inside the file blocks
    // deletion as well as the folder does.
    folder.WriteFile("user/lp/User/Marked.lp",
                     "<rootnode><protection flag=\"Factory\"/><size nb-params=\"0\"/></rootnode>");
    auto manager = Make();
    // The save refreshes the lists, giving Shipped at 0, Marked at 1 and Own at 2.
    ASSERT_TRUE(manager->SavePreset("Own", 0, false));
    EXPECT_FALSE(manager->DeletePreset(0));
    EXPECT_EQ(manager->GetLastError(), LocalPresetManager::kFactoryRemoval);
    EXPECT_FALSE(manager->DeletePreset(1)) << "marked Factory although in the user folder";
    EXPECT_EQ(manager->GetLastError(), LocalPresetManager::kFactoryRemoval);
    ASSERT_TRUE(manager->DeletePreset(2));
    EXPECT_FALSE(fs::exists(user + "/Own.lp"));
    // The list is already up to date after the deletion, with no ScanPresets call from the test.
    EXPECT_EQ(manager->GetUserPresets(), std::vector<std::string>{"Marked"});
}

TEST_F(LocalPresets, SlotsStepThroughThePresetsAndWrap)
{
    // The files set cutoff to 0.1, 0.2 and 0.3 in list order, so its value tells which preset was
    // loaded last.
    for (const char* name : {"A.lp", "B.lp", "C.lp"})
        WriteFactory(name,
                     "<param value=\"0." +
                         std::string(1, name[0] == 'A'   ? '1'
                                        : name[0] == 'B' ? '2'
                                                         : '3') +
                         "\"/>",
                     1);
    auto manager = Make();
    Handler handler;
    manager->AddGuiHandler(&handler);
    // Runs a slot by name, with or without an int. The casts must match the stored function type
    // exactly. A failed ASSERT leaves this lambda but not the test around it.
    const auto call = [&](const std::string& slot, std::optional<int> argument = std::nullopt) {
        SignalSlotEntry entry;
        ASSERT_TRUE(manager->GetSlot(entry, slot));
        if (argument)
            boost::any_cast<std::function<void(int)>>(entry.value)(*argument);
        else
            boost::any_cast<std::function<void()>>(entry.value)();
    };
    call("LoadPrevious");
    EXPECT_EQ(generator.params[1].value, 0.3f) << "from index 0 to the last";
    // The wrap works in the other direction too: the step after index 2 is index 0.
    call("LoadNext");
    EXPECT_EQ(generator.params[1].value, 0.1f);
    call("LoadIdx", 1);
    EXPECT_EQ(generator.params[1].value, 0.2f);
    // Index 7 is outside 0 to 2, so the values and the current name stay those of B.
    call("LoadIdx", 7);
    EXPECT_EQ(generator.params[1].value, 0.2f);
    EXPECT_EQ(manager->GetCurrentPresetName(0), "B");

    // A change of name parameter 9 is what informs the handlers. The single entry expected also
    // shows that the loads above made no PresetNameChanged call of their own.
    manager->UpdateViewFromModel(9);
    EXPECT_EQ(handler.names, std::vector<std::string>{"0:B"});
}

// Adds the shared state that Create needs: a parameter name lookup, the controller generator and a
// GUI folder inside the temporary folder.
class LocalPresetElement : public LocalPresets {
protected:
    std::unique_ptr<LocalPresetManager> Build(std::string xml)
    {
        // The text is kept in a member beside the document parsed from it, so it does not end with
        // the argument of this call.
        mXml = std::move(xml);
        xml_tools::ParseContent(mDocument, mXml, "test.xml", false);
        return LocalPresetManager::Create(*mDocument.first_node(), "presets", shared, &presetManager);
    }

    LocalPresetElement()
    {
        const std::map<std::string, std::uint32_t> ids = {
            {"cutoff", 1}, {"drive", 2}, {"table", 3}, {"name", 9}};
        // The map is captured by copy because it is local to this constructor, while the lookup is
        // used later. An unknown name yields nullopt, which leads to the exception tested below.
        shared.SetParamIdLookup([ids](const std::string& name) -> std::optional<std::uint32_t> {
            const auto found = ids.find(name);
            return found == ids.end() ? std::nullopt : std::optional(found->second);
        });
        shared.controllerGenerator = &generator;
        shared.guiFolder = folder / "gui";
    }

    // User presets built from XML go to the user data folder, so the home folder is redirected for
    // the life of the fixture.
    Velmara::Testing::IsolatedHome home;
    DeclarativeUI::SShared shared;
    xml_tools::Document mDocument;
    std::string mXml;
};

TEST_F(LocalPresetElement, TheElementNamesTargetsOptionsAndFolders)
{
    // Without path_shared the factory root is the GUI folder's "resources", and path "eq" with
    // "Factory" is added to it.
    folder.WriteFile("gui/resources/eq/Factory/Flat.lp", "");
    // No component or listener is called "nothing", so that entry is ignored and the first target
    // holds two parameters, as the saved size confirms.
    auto manager = Build(R"(<localpresetmanager extension="lp" path="eq" verbose-save="1">
        <controlled-block preset-name-param="name">
            <controlled param="cutoff"/><controlled param="drive"/><controlled name="nothing"/>
        </controlled-block>
        <controlled-block><controlled param="table"/></controlled-block>
    </localpresetmanager>)");
    EXPECT_EQ(manager->GetFactoryPresets(), std::vector<std::string>{"Flat"});

    ASSERT_TRUE(manager->SavePreset("Mine", 0, false));
    // The test product name is empty, so "eq" follows "localpresets" directly.
    const std::string text = Velmara::Testing::ReadFile(
        home.Home() + "/.local/share/Velmara/TessaroCenter/localpresets/eq/User/Mine.lp");
    EXPECT_NE(text.find("<size nb-params=\"2\"/>"), std::string::npos) << text;
    // With verbose-save, the parameter name and mapped value are written in front of the usual id
    // and value.
    EXPECT_NE(text.find("param-name=\"cutoff\" mapped-value=\"0.250000\" id=\"0\" value=\"0.250000\""),
              std::string::npos)
        << text;
    EXPECT_EQ(generator.params[9].block, std::string("Mine\0\0\0\0", 8));
    // The second block has no name parameter, so its entry is -1; saving has to succeed without
    // one.
    ASSERT_TRUE(manager->SavePreset("Table", 1, false));
}

TEST_F(LocalPresetElement, ConfigurationErrorsThrow)
{
    // In order: both name and param, neither of them, an unknown parameter, no extension, an empty
    // path, a path that climbs out of its root, and a handler that does not exist.
    const std::vector<std::string> elements = {
        R"(<localpresetmanager extension="lp" path="eq"><controlled-block><controlled name="a" param="cutoff"/></controlled-block></localpresetmanager>)",
        R"(<localpresetmanager extension="lp" path="eq"><controlled-block><controlled/></controlled-block></localpresetmanager>)",
        R"(<localpresetmanager extension="lp" path="eq"><controlled-block><controlled param="unknown"/></controlled-block></localpresetmanager>)",
        R"(<localpresetmanager path="eq"/>)",
        R"(<localpresetmanager extension="lp" path=""/>)",
        R"(<localpresetmanager extension="lp" path="../out"/>)",
        R"(<localpresetmanager extension="lp" path="eq" handler="missing"/>)",
    };
    for (const std::string& element : elements) {
        // The document is a member shared by all rounds, so the previous element is cleared before
        // the next is parsed.
        mDocument.clear();
        EXPECT_THROW(Build(element), CException) << element;
    }
}

TEST_F(LocalPresets, HandlerAndManagerForgetEachOther)
{
    WriteFactory("A.lp", "", 0);
    auto handler = std::make_unique<Handler>();
    {
        auto manager = Make();
        manager->AddGuiHandler(handler.get());
        // This handler dies before the manager. If it were still registered, the update below
        // would call a destroyed object.
        auto early = std::make_unique<Handler>();
        manager->AddGuiHandler(early.get());
        early.reset();
        manager->SetCurrentPresetName(0, "X");
        manager->UpdateViewFromModel(9);
        EXPECT_EQ(handler->names, std::vector<std::string>{"0:X"});
    }
    // Here the manager died first. Its destructor must clear the pointer, or the handler would
    // later try to unregister from a manager that is gone.
    EXPECT_EQ(handler->manager, nullptr);
}

TEST(LocalPresetFolders, FactoryFromTheGivenRootUserInTheUserDataFolder)
{
    Velmara::Testing::IsolatedHome home;
    // The product goes into the user path only; the factory root is taken as given and already
    // contains whatever product level it needs.
    const auto [factory, user] =
        LocalPresetManager::PresetFoldersFor("/opt/data/Shared/Product", "eq/presets", "Prod");
    EXPECT_EQ(factory, "/opt/data/Shared/Product/eq/presets/Factory");
    EXPECT_EQ(user, home.Home() + "/.local/share/Velmara/TessaroCenter/localpresets/Prod/eq/presets/User");
    // Besides the empty path, absolute paths and those that climb above their start are refused.
    // "a/../../b" begins inside but resolves to "../b".
    for (const char* path : {"", "../up", "/abs", "/", "a/../../b"})
        EXPECT_THROW(LocalPresetManager::PresetFoldersFor("/r", path, "Prod"), CException) << path;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
