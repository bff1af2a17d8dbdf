/*
 * Drives a preset manager through changes between single and multi presets and through resets,
 * loads and reads of one child. The manager under test is also its own undo recorder, so the part
 * hooks and the opening and closing of undo steps land in one journal, where their order can be
 * compared as text. The parameter values sit in a fake wrapper, which shows whether a value
 * reached the right child. Children count from 0 in calls, while parameter names, step titles and
 * removed slots count from 1.
 */
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include "jucevelmaralib/src/Preset/testing/ScopedInstruments.h"
#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::FakeParamWrapper;

// Records the structure hooks and opens transactions on its recorder.
class StructureManager : public Testing::TestPresetManager, public IPresetUndoRecorder {
public:
    // Shared by the manager hooks and the recorder methods, in call order. A changed text or a
    // swapped call breaks the comparisons below.
    std::vector<std::string> journal;
    // Answered by IsBusy. While it is true a PresetUndoStep keeps no recorder, so neither "Open"
    // nor "Close" is written.
    bool busy = false;

    void OnPartParametersChanging(bool begin, int part) override
    {
        journal.push_back(std::string(begin ? "Begin " : "End ") + std::to_string(part));
    }
    void OnEditedStructureChanged(int part) override
    {
        journal.push_back("Structure " + std::to_string(part));
    }
    void OnPresetAction(const std::string& display, const std::string& label, int flag) override
    {
        journal.push_back("Action " + display + "/" + label + "/" + std::to_string(flag));
    }
    // Returning the manager itself is what brings the undo steps into the same journal as the part
    // hooks.
    IPresetUndoRecorder* GetUndoRecorder() override { return this; }
    void OnBeforeCurrentPresetReplaced(int) override { journal.push_back("BeforeReplaced"); }
    void OnAfterRecordedConversion() override { journal.push_back("AfterConversion"); }
    bool IsBusy() const override { return busy; }
    void BeginTransaction(const std::string& name, bool) override { journal.push_back("Open " + name); }
    void EndTransaction() override { journal.push_back("Close"); }
    bool IsInTransaction() const override { return false; }
    // Both functions are dropped, so the tests see where a step begins and ends but cannot undo
    // it.
    void AddAction(std::function<void()>, std::function<void()>, const std::string&) override {}
    // Writes the same text as the overload without a flag, so the journal does not tell which of
    // the two closed the step.
    void EndTransaction(bool) override { journal.push_back("Close"); }
    using TestPresetManager::AddListener;
    using TestPresetManager::RemoveListener;
    // Declaring these overloads for the recorder's listeners would hide the manager's own methods
    // of the same name. The using lines above keep those callable, which the last test needs for
    // its listener.
    void AddListener(Listener*) override {}
    void RemoveListener(Listener*) override {}
    UndoHistory& GetHistory() override { return history; }
    Testing::FakeUndoHistory history;
};

class PresetStructure : public ::testing::Test {
protected:
    PresetStructure()
    {
        auto wrapper = std::make_unique<FakeParamWrapper>();
        // The three values differ so that a copied value shows its source: 0.7 belongs to child 0,
        // 0.1 to child 1, and 0.3 to no child, marked by -1.
        wrapper->parameters = {
            {1, {"_Slot1_cut", 0, 0.7f}}, {2, {"_Slot2_cut", 1, 0.1f}}, {3, {"global", -1, 0.3f}}};
        // The raw pointer is taken before the move, which leaves `wrapper` null.
        fake = wrapper.get();
        manager.SetParamWrapper(std::move(wrapper));
    }

    // Builds a preset in mode 0 (single) or 1 (multi). With 2 children the parts are named "Child
    // 1" and "Child 2"; with 0 the list stays empty.
    static PresetData Current(int mode, std::size_t children)
    {
        PresetData data;
        data.id = PresetDataId("Bank", "Host preset", "Keys", "Ann");
        data.id.instrument = kPresetHostProduct;
        data.id.mode = mode;
        for (std::size_t i = 0; i < children; ++i)
            data.parts.push_back(PresetDataId("B", "Child " + std::to_string(i + 1), "Keys", "Ann"));
        return data;
    }

    // Declared before the manager, so the capture is in place when the manager is built and
    // outlives it.
    Velmara::Testing::LogCapture log{"preset"};
    Testing::ScopedInstruments instruments;
    StructureManager manager;
    FakeParamWrapper* fake = nullptr;
};

TEST_F(PresetStructure, MultiToSingleTakesTheRemainingChildsNameOnlyWithTwoChildren)
{
    struct Case {
        std::size_t children;
        int removedSlot;
        std::string name;
    };
    // Slots count from 1: of two children, removing slot 1 leaves "Child 2" to name the preset. Of
    // three, two remain, so there is no single name to take and "Host preset" stays.
    for (const Case& c : {Case{2, 1, "Child 2"}, Case{2, 2, "Child 1"}, Case{3, 1, "Host preset"}}) {
        manager.SetCurrentPreset(Current(1, c.children), "/p", 0);
        ASSERT_TRUE(manager.TurnMultiToSingle(c.removedSlot));
        EXPECT_EQ(manager.GetCurrentPreset().id.mode, 0);
        EXPECT_EQ(manager.GetCurrentPreset().id.name, c.name) << c.children << " " << c.removedSlot;
        EXPECT_EQ(manager.GetCurrentPreset().parts.size(), c.children);
    }
}

TEST_F(PresetStructure, ConvertToMultiMarksThePresetWriteProtectedForTheHost)
{
    manager.SetCurrentPreset(Current(0, 0), "/p", 0);
    ASSERT_TRUE(manager.ConvertToMulti());
    EXPECT_EQ(manager.GetCurrentPreset().id.mode, 1);
    EXPECT_TRUE(manager.GetCurrentPreset().id.runtime.hostWriteProtected);
    EXPECT_TRUE(manager.IsModified());
    // One action is reported, and no undo step is opened on this path.
    EXPECT_EQ(manager.journal, std::vector<std::string>{"Action Multi/Convert To Multi/1"});
    EXPECT_EQ(log.LinesWith("Convert Single On Slot 1 To Multi p : Host preset").size(), 1u);
}

TEST_F(PresetStructure, SingleToMultiWithCopyWritesChild0IntoTheOtherChildren)
{
    // Starts without parts, so the two parts expected below come from the conversion.
    manager.SetCurrentPreset(Current(0, 0), "/p", 0);
    manager.ConvertCurrentEditedPresetFromSingleToMulti(true);

    const PresetData& current = manager.GetCurrentPreset();
    EXPECT_EQ(current.id.mode, 1);
    ASSERT_EQ(current.parts.size(), 2u);
    EXPECT_EQ(current.parts[1].name, "Host preset");
    EXPECT_EQ(fake->Value("_Slot2_cut"), 0.7f);
    EXPECT_EQ(fake->Value("_Slot1_cut"), 0.7f);
    EXPECT_EQ(fake->Value("global"), 0.3f) << "parameters of no child stay";
    EXPECT_EQ(manager.journal,
              (std::vector<std::string>{"BeforeReplaced", "Open Convert to Multi", "Begin 0", "End 0",
                                        "Structure 0", "AfterConversion", "Close"}));

    // Cleared so that the second call is judged alone; on a preset that is already multi it must
    // not even open a step.
    manager.journal.clear();
    manager.ConvertCurrentEditedPresetFromSingleToMulti(true);
    EXPECT_TRUE(manager.journal.empty()) << "already multi";
}

TEST_F(PresetStructure, ResetChildWritesEveryParameterOfTheChildFromNothing)
{
    manager.SetCurrentPreset(Current(1, 2), "/p", 0);
    // Argument 1 is the second child. Its names are absent from the data written, so the fake sets
    // 0.1 to 0, while child 0 keeps 0.7. The 0 in the journal is the part, not the child.
    ASSERT_TRUE(manager.ResetChild(1));
    EXPECT_EQ(fake->Value("_Slot2_cut"), 0.0f);
    EXPECT_EQ(fake->Value("_Slot1_cut"), 0.7f);
    EXPECT_EQ(manager.journal, (std::vector<std::string>{"Begin 0", "End 0"}));
}

TEST_F(PresetStructure, LoadOnChildWithoutAKnownFileFailsAndClosesItsSteps)
{
    manager.SetCurrentPreset(Current(1, 2), "/p", 0);
    // No browser controller is set here, so the preset has no file to come from. Child 1 appears
    // as "Single 2" in the step's title, and the failure still closes both pairs.
    EXPECT_FALSE(manager.LoadPresetOnChild(PresetDataId("B", "Stored", "Keys", "Ann"), -1, 1));
    EXPECT_EQ(manager.journal,
              (std::vector<std::string>{"Open Single 2 Load : Stored", "Begin 0", "End 0", "Close"}));
}

TEST_F(PresetStructure, LoadOnChildWritesTheStoredPresetIntoTheChild)
{
    Velmara::Testing::TempFolder folder;
    PresetData stored;
    stored.id = PresetDataId("B", "Stored", "Keys", "Ann");
    stored.id.instrument = kPresetHostProduct;
    stored.parameters = {{"_Slot1_cut", 0.9f}};
    const std::string path = folder / "B/Stored";
    ASSERT_TRUE(PresetData::WritePresetFile(path, stored));
    auto browser = std::make_unique<Testing::FakeBrowserController>(folder.Path().string());
    // The key has to equal bank, slash and name of the stored id, since the fake browser looks the
    // path up that way.
    browser->files["B/Stored"] = path;
    manager.SetPresetBrowserController(std::move(browser));
    manager.SetCurrentPreset(Current(1, 2), "/p", 0);
    manager.busy = true;  // no undo step while the recorder is busy

    ASSERT_TRUE(manager.LoadPresetOnChild(stored.id, -1, 1));
    // The file holds 0.9 under "_Slot1_cut"; loading into child 1 has to carry it over to
    // "_Slot2_cut".
    EXPECT_EQ(fake->Value("_Slot2_cut"), 0.9f);
    EXPECT_EQ(manager.GetCurrentPreset().parts[1].name, "Stored");
    EXPECT_EQ(manager.journal, (std::vector<std::string>{"Begin 0", "End 0"}));
}

TEST_F(PresetStructure, AChildsValuesAreGatheredAsASinglePresetOfTheFirstChild)
{
    manager.SetCurrentPreset(Current(1, 2), "/p", 0);
    const PresetData single = manager.GetChildPresetData(1);
    EXPECT_EQ(single.id.name, "Child 2");
    EXPECT_EQ(single.id.mode, 0);
    EXPECT_TRUE(single.parts.empty());
    EXPECT_EQ(single.parameters, (std::map<std::string, float>{{"_Slot1_cut", 0.1f}}))
        << "child 2's value under child 1's name, nothing of the other child";
}

TEST_F(PresetStructure, WrittenIdentitiesMarkThePresetModifiedAndTellTheListeners)
{
    manager.SetCurrentPreset(Current(1, 2), "/p", 0);
    Testing::RecordingListener listener;
    manager.SetPartIdentities({PresetDataId("B", "New 1", "Keys", "Ann")});
    EXPECT_TRUE(manager.IsModified());
    EXPECT_EQ(manager.GetCurrentPreset().parts[0].name, "New 1");
    EXPECT_EQ(manager.GetCurrentPreset().parts[1].name, "Child 2") << "an identity not given stays";

    // Added after the first call, so the listener's journal holds the second call alone.
    manager.AddListener(&listener);
    // Three identities for two parts: the third has no part to go to and is ignored.
    manager.SetPartIdentities({PresetDataId("B", "New 2", "Keys", "Ann"), PresetDataId(), PresetDataId()});
    EXPECT_EQ(manager.GetCurrentPreset().parts.size(), 2u) << "no part added";
    EXPECT_EQ(listener.journal, std::vector<std::string>{"Selected Host preset 0 -1"});
    // The listener is local to the test body and is destroyed before the manager, so it has to be
    // taken off first.
    manager.RemoveListener(&listener);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
