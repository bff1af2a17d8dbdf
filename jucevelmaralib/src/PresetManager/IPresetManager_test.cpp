/*
 * Drives a preset manager through its public calls and checks the outcome from the text journal of
 * a recording listener, the manager's getters and the fakes it was given. Selection, saving rights
 * and renaming are called directly, while loading also needs a parameter wrapper and a browser
 * controller, both handed over to the manager. Notifications posted from another thread arrive
 * only once the message loop runs, so those tests pump it themselves. Since setting a preset also
 * writes to the journal, tests clear it before the step they measure.
 */
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include "jucevelmaralib/src/Preset/testing/ScopedInstruments.h"
#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"

#include "basictools/core/CException.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

#include <thread>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::FakeParamWrapper;
using Testing::RecordingListener;

// Members are built before the constructor body and destroyed after the destructor body. The
// listener is therefore alive whenever it is registered, and it is unregistered before it goes,
// although it is declared after the manager and destroyed first.
class PresetManagerTest : public ::testing::Test {
protected:
    PresetManagerTest() { manager.AddListener(&listener); }
    ~PresetManagerTest() override { manager.RemoveListener(&listener); }

    // Runs the message loop until done holds; false when it still does not after a few seconds.
    static bool RunLoopUntil(const std::function<bool()>& done)
    {
        // At most 500 turns of 10 ms, about five seconds. The condition is tested before each
        // turn, so one that already holds returns without dispatching anything.
        for (int turn = 0; turn < 500 && !done(); ++turn)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        // Tested once more so that a condition met during the last turn still counts.
        return done();
    }

    // A multi preset with two children, where only the second has a child of its own. Tests rely
    // on these positions: parts[1] is "Second" and partParts[1][0] is "Inner".
    static PresetData Multi()
    {
        PresetData data;
        data.id = PresetDataId("Bank", "Multi", "Keys", "Ann");
        data.id.instrument = kPresetHostProduct;
        data.id.mode = 1;
        data.parts = {PresetDataId("B1", "First", "Keys", "Ann"),
                      PresetDataId("B2", "Second", "Keys", "Ann")};
        // Runs parallel to parts: entry 0 holds the children of "First", here none, and entry 1
        // those of "Second".
        data.partParts = {{}, {PresetDataId("B3", "Inner", "Keys", "Ann")}};
        return data;
    }

    // Declared first so that JUCE's message manager exists before the preset manager and outlives
    // it.
    juce::ScopedJuceInitialiser_GUI juce;
    Velmara::Testing::LogCapture log{"preset"};  // before the home: it sets one of its own
    Velmara::Testing::IsolatedHome home;
    Testing::ScopedInstruments instruments;
    Testing::TestPresetManager manager;
    RecordingListener listener;
};

TEST_F(PresetManagerTest, SelectingAVariationOfASinglePresetSelectsThePresetItself)
{
    PresetData single;
    single.id = PresetDataId("Bank", "Solo", "Bass", "Ann");
    manager.SetCurrentPreset(single, "/p", 0);
    // Drops the entry made by SetCurrentPreset, so the comparison below sees the selection alone.
    listener.journal.clear();

    manager.SelectPresetInList(0, 3);
    // An entry reads name, part, variation. The requested variation 3 is reported as -1, meaning
    // the preset itself rather than one of its variations.
    EXPECT_EQ(listener.journal, (std::vector<std::string>{"Selected Solo 0 -1"}));
    EXPECT_TRUE(manager.IsModified());
    EXPECT_EQ(manager.GetModifiedMarker(), "*");
}

TEST_F(PresetManagerTest, SelectionFollowsPartsAndVariationsOfAMultiPreset)
{
    manager.SetCurrentPreset(Multi(), "/p", 0);
    struct Case {
        int part, variation;
        std::string selected;
    };
    // With part 0 the variation is a zero-based index into parts: 1 gives "Second", while 5 is
    // past the two children and falls back to the whole preset with -1. Part 2 reports "Second"
    // with -1 even though partParts lists "Inner" under it, because only the top identity has its
    // mode set to 1.
    const std::vector<Case> cases = {{0, 1, "Selected Second 0 1"},
                                     {0, 5, "Selected Multi 0 -1"},
                                     {2, 0, "Selected Second 2 -1"},  // part 2 is single: the part itself
                                     {1, 0, "Selected First 1 -1"}};
    for (const Case& c : cases) {
        listener.journal.clear();
        manager.SelectPresetInList(c.part, c.variation);
        EXPECT_EQ(listener.journal, std::vector<std::string>{c.selected}) << c.part << " " << c.variation;
    }
    listener.journal.clear();
    manager.SelectPresetInList(3, 0);
    EXPECT_TRUE(listener.journal.empty()) << "a part beyond the children is ignored";
}

TEST_F(PresetManagerTest, WithoutListenersSelectionOnlyMarksTheModification)
{
    // The fixture's destructor removes the same listener again, so RemoveListener has to accept
    // one that is no longer registered.
    manager.RemoveListener(&listener);
    manager.SetCurrentPreset(Multi(), "/p", 0);
    manager.SelectPresetInList(0, 1);
    EXPECT_TRUE(manager.IsModified());
    // The selected identity and variation keep their defaults here, although the same call with a
    // listener reports "Second" and 1. Only the modified mark is set in both cases.
    EXPECT_EQ(manager.GetSelectedIdentity(), PresetDataId());
    EXPECT_EQ(manager.GetSelectedVariation(), -1);
}

TEST_F(PresetManagerTest, AnEmptyPathBecomesTheIdentitysPlaceInTheUserPresetsFolder)
{
    PresetData data = Multi();
    data.id.isFactory = true;
    manager.SetCurrentPreset(data, "", 0);
    // The tail follows the identity: "Factory" from isFactory, then the bank "Bank" and the name
    // "Multi".
    EXPECT_EQ(manager.GetCurrentPresetPath(),
              home.Home() + "/.local/share/Velmara/TessaroCenter/presets/Host/Factory/Bank/Multi");
    EXPECT_FALSE(log.LinesWith("SetCurrentPreset -> Got an empty path, set path to ").empty());
    EXPECT_EQ(manager.GetCurrentPreset().partParts.size(), 2u);
    // The journal was not cleared, so this also shows that filling in the path causes no second
    // notification.
    EXPECT_EQ(listener.journal, std::vector<std::string>{"CurrentChanged"});
}

// The last argument of SetCurrentPreset picks the slot: 0 replaces everything, 2 replaces only the
// second child and the values belonging to it.
TEST_F(PresetManagerTest, SettingOneSlotKeepsTheOtherSlotAndMergesTheValues)
{
    PresetData current = Multi();
    current.parameters = {{"_Slot1_a", 0.1f}, {"_Slot2_b", 0.2f}};
    manager.SetCurrentPreset(current, "/p", 0);

    PresetData slot2 = Multi();
    slot2.parts[1] = PresetDataId("B9", "New", "Keys", "Ann");
    slot2.parts[1].instrument = 17;
    slot2.parameters = {{"_Slot2_c", 0.3f}};
    manager.SetCurrentPreset(slot2, "/q", 2);

    const PresetData& now = manager.GetCurrentPreset();
    EXPECT_EQ(now.parts[0].name, "First");
    EXPECT_EQ(now.parts[1].name, "New");
    EXPECT_EQ(now.id.instrumentPart2, 17);
    // Values are merged by key prefix. _Slot1_a survives from the first call, _Slot2_b is dropped
    // because slot 2 was replaced, and _Slot2_c comes in with the new data.
    EXPECT_EQ(now.parameters, (std::map<std::string, float>{{"_Slot1_a", 0.1f}, {"_Slot2_c", 0.3f}}));
}

TEST_F(PresetManagerTest, WhoMaySaveOverAPreset)
{
    struct Case {
        int running;
        bool factory, soundDesign, writeProtected;
        int instrument;
        bool allowed;
    };
    // With product 0 running, a factory preset is refused unless sound design mode is on, and
    // write protection does not block the last row. With product 60 running, the protected preset
    // and the one for instrument 1 are both refused despite sound design mode.
    const std::vector<Case> cases = {
        {0, false, false, false, 16, true}, {0, true, false, false, 16, false},
        {0, true, true, false, 16, true},   {60, false, true, true, 16, false},
        {60, false, true, false, 1, false}, {0, false, false, true, 1, true},
    };
    for (const Case& c : cases) {
        // The running product and the mode persist between rows, so both are set for every case,
        // whereas the identity is built afresh.
        instruments.SetCurrentProduct(c.running);
        manager.soundDesignMode = c.soundDesign;
        PresetDataId id("Bank", "P", "Bass", "Ann");
        id.isFactory = c.factory;
        id.instrument = c.instrument;
        id.runtime.hostWriteProtected = c.writeProtected;
        EXPECT_EQ(manager.CanSavePresetOver(id), c.allowed)
            << c.running << c.factory << c.soundDesign << c.writeProtected << c.instrument;
    }
}

TEST_F(PresetManagerTest, AKindPostedFromAWorkerReachesTheListenersOnceOnTheMessageThread)
{
    bool onMessageThread = false;
    // Notes which thread delivers the notification, then passes the call on so that it is
    // journalled as usual.
    class ThreadCheck : public RecordingListener {
    public:
        explicit ThreadCheck(bool& flag) : mFlag(flag) {}
        void OnPresetManagerChanged() override
        {
            mFlag = juce::MessageManager::getInstance()->isThisTheMessageThread();
            RecordingListener::OnPresetManagerChanged();
        }

    private:
        bool& mFlag;
    } checker(onMessageThread);
    manager.AddListener(&checker);

    std::thread worker([this] { manager.NotifyListeners(IPresetManager::kPresetManagerChanged); });
    // Joining first guarantees that the notification has been posted and that the worker no longer
    // runs while the journal is read.
    worker.join();
    EXPECT_TRUE(checker.journal.empty()) << "not before the message loop runs";
    ASSERT_TRUE(RunLoopUntil([&] { return !checker.journal.empty(); }));
    // Keeps the loop running a little longer, so that a duplicate delivery would show up in the
    // exact comparison below.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_EQ(checker.journal, std::vector<std::string>{"ManagerChanged"});
    EXPECT_TRUE(onMessageThread);
    manager.RemoveListener(&checker);
}

TEST_F(PresetManagerTest, AMessageForADestroyedManagerIsDropped)
{
    // Declared outside the inner block so that it outlives the manager and can still be inspected
    // afterwards.
    RecordingListener late;
    {
        Testing::TestPresetManager shortLived;
        shortLived.AddListener(&late);
        // The notification is queued but not dispatched, because the loop does not run before the
        // block ends and destroys the manager.
        std::thread worker([&] { shortLived.NotifyListeners(IPresetManager::kCurrentPresetChanged); });
        worker.join();
    }
    juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
    EXPECT_TRUE(late.journal.empty());
}

TEST_F(PresetManagerTest, LoadingNeedsAWrapperThenAppliesAndMakesThePresetCurrent)
{
    PresetData data = Multi();
    data.id.mode = 0;
    data.id.instrument = 16;
    data.parameters = {{"cutoff", 0.4f}};
    try {
        manager.LoadPreset(data, {"/p", 0, 0});
        FAIL() << "no wrapper";
    } catch (const CException& error) {
        EXPECT_NE(
            std::string(error.what()).find("You need to define a mPresetParamWrapper to use this function "),
            std::string::npos);
    }

    auto wrapper = std::make_unique<FakeParamWrapper>();
    wrapper->parameters = {{1, {"cutoff", 0, 0.0f}}};
    // The reference is taken before ownership moves to the manager. Moving the unique_ptr does not
    // move the object, so it stays valid while the manager keeps the wrapper.
    FakeParamWrapper& fake = *wrapper;
    manager.SetParamWrapper(std::move(wrapper));
    auto browser = std::make_unique<Testing::FakeBrowserController>("/unused");
    Testing::FakeBrowserController& browserFake = *browser;
    manager.SetPresetBrowserController(std::move(browser));

    ASSERT_TRUE(manager.LoadPreset(data, {"/presets/p", 0, 0}));
    EXPECT_EQ(fake.Value("cutoff"), 0.4f);
    // The hook has to come first in the wrapper's journal, ahead of any parameter write.
    EXPECT_EQ(fake.journal.front(), "BeforeLoadWithoutFlag");
    EXPECT_EQ(manager.GetCurrentPresetPath(), "/presets/p");
    EXPECT_EQ(manager.GetCurrentPreset().id.instrumentVersion, "2.0.0.0")
        << "versions stamped by the wrapper";
    EXPECT_EQ(browserFake.journal, std::vector<std::string>{"Loaded Multi"});
}

TEST_F(PresetManagerTest, ABrowserRequestLoadsTheFileThroughThePresetLoader)
{
    PresetData stored;
    stored.id = PresetDataId("Bank", "Stored", "Bass", "Ann");
    stored.parameters = {{"cutoff", 0.6f}};
    const std::string path = home.root / "Bank/Stored";
    ASSERT_TRUE(PresetData::WritePresetFile(path, stored));
    auto wrapper = std::make_unique<FakeParamWrapper>();
    wrapper->parameters = {{1, {"cutoff", 0, 0.0f}}};
    FakeParamWrapper& fake = *wrapper;
    manager.SetParamWrapper(std::move(wrapper));
    // The values are written before the browser is told, so cutoff already stands at 0.6 when the
    // call throws.
    EXPECT_THROW(manager.RequestPresetLoad({path}), std::runtime_error) << "applied, then no browser to tell";
    EXPECT_EQ(fake.Value("cutoff"), 0.6f);

    auto browser = std::make_unique<Testing::FakeBrowserController>("/unused");
    Testing::FakeBrowserController& browserFake = *browser;
    manager.SetPresetBrowserController(std::move(browser));
    manager.RequestPresetLoad({path});
    EXPECT_EQ(manager.GetCurrentPresetPath(), path);
    EXPECT_EQ(manager.GetCurrentPreset().id.name, "Stored");
    EXPECT_EQ(browserFake.journal, std::vector<std::string>{"Loaded Stored"});
}

TEST_F(PresetManagerTest, RenamingAChildSelectsIt)
{
    manager.SetCurrentPreset(Multi(), "/p", 0);
    listener.journal.clear();
    // Part 0 with index 1 addresses parts[1]. Below, part 2 with index 0 addresses
    // partParts[1][0], and index 7 matches no child, so nothing is announced.
    manager.RenameChild(PresetDataId("", "Renamed", "", ""), 0, 1);
    EXPECT_EQ(manager.GetCurrentPreset().parts[1].name, "Renamed");
    EXPECT_EQ(listener.journal, std::vector<std::string>{"Selected Renamed 0 1"});
    manager.RenameChild(PresetDataId("", "Deep", "", ""), 2, 0);
    EXPECT_EQ(manager.GetCurrentPreset().partParts[1][0].name, "Deep");
    listener.journal.clear();
    manager.RenameChild(PresetDataId("", "None", "", ""), 0, 7);
    EXPECT_TRUE(listener.journal.empty());
}

TEST_F(PresetManagerTest, BuilderPreferencesGoThroughTheSettings)
{
    // Replaces the settings hooks with a map of texts, to show that preferences pass through these
    // overridable calls.
    class Settings : public Testing::TestPresetManager {
    public:
        bool GetSettingText(const std::string& key, std::string& value, int) override
        {
            value = stored[key];
            return !value.empty();
        }
        bool GetSettingFloat(const std::string& key, float& value, int) override
        {
            // std::stof throws on an empty text, so a key must have been stored before it is read
            // as a number. "zoom" is written as 3 first and comes back as 3.0.
            value = std::stof(stored[key]);
            return true;
        }
        void SetSettingText(const std::string& key, const std::string& value, int, int) override
        {
            stored[key] = value;
        }
        std::map<std::string, std::string> stored;
    } settings;
    settings.SetPreference("__SKIN__", "dark");
    settings.SetPreferenceInt("zoom", 3);
    EXPECT_EQ(settings.GetPreference("__SKIN__"), "dark");
    EXPECT_EQ(settings.GetPreferenceFloat("zoom"), 3.0f);
    EXPECT_EQ(Testing::TestPresetManager().GetPreference("__SKIN__"), "") << "the base keeps nothing";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
