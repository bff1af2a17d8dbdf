/*
 * Checks how MidiConfigManager stores, selects, edits and deletes configurations, and how
 * BasicMidiAssignmentManager picks the slot a widget shows. The tests fill a manager, act on it,
 * then read back the stored records and the working copy from GetCurrentMidiConfig. That split
 * matters throughout: an edit reaches the copy first and the stored list only at a commit. Where
 * notifications count, a RecordingListener turns each callback into a string, so one vector
 * comparison covers their content, number and order.
 */
#include "basictools/core/CException.h"
#include "declarativecore/testing/ParameterControllerTestSupport.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

// SetName takes the factory flag before the name, the reverse of the {name, factory} order of a
// configuration id.
MidiAssignmentConfig Named(const std::string& name, bool factory = false)
{
    MidiAssignmentConfig record;
    record.SetName(factory, name);
    return record;
}

// Gives the id and the record the same name and flag. With kind true the record goes to the
// fallback list that SetCurrentFallbackMidiConfigName selects from, otherwise to the ordinary one.
void Store(MidiConfigManager& manager, const std::string& name, bool factory, bool kind = false)
{
    manager.StoreMidiConfig({name, factory}, Named(name, factory), kind);
}

// Keeps the callbacks as text in arrival order. Parts left out of the text, such as the range
// passed to OnCcAssignmentChanged, are not covered by these tests.
struct RecordingListener : MidiConfigManager::IListener {
    void OnMidiConfigChanged() override { events.push_back("changed"); }
    void OnCcAssignmentChanged(int paramId, int controller, int channel, float, float, bool kind) override
    {
        events.push_back("cc " + std::to_string(paramId) + " " + std::to_string(controller) + "/" +
                         std::to_string(channel) + (kind ? " fallback" : ""));
    }
    void OnCcRangeChanged(int controller, int, float min, float max, bool) override
    {
        events.push_back("range " + std::to_string(controller) + " " + std::to_string(min) + " " +
                         std::to_string(max));
    }
    void OnFallbackConfigLoaded() override { events.push_back("fallback"); }
    std::vector<std::string> events;
};

TEST(MidiConfigManagerTest, AConfigurationIsKeptPerNameAndFactoryFlagAndTheCurrentIsACopy)
{
    MidiConfigManager manager;
    Store(manager, "Keys", false);
    Store(manager, "Keys", true);
    EXPECT_EQ(manager.GetMidiConfigCount(), 2);
    EXPECT_EQ(manager.GetMidiConfigNames(true), std::vector<std::string>{"Keys"});

    manager.SetCurrentMidiConfigName({"Keys", false});
    // The edit goes to the working copy through the returned pointer, so the stored record must
    // still lack CC 7.
    manager.GetCurrentMidiConfig(false)->AssignCc(7, 0, 5, false, false);
    EXPECT_FALSE(manager.GetMidiConfig({"Keys", false})->HasCcAssignment(7, 0));
    // An unknown id answers a fresh empty record; an unknown name selects the first entry.
    EXPECT_EQ(manager.GetMidiConfig({"Drums", false})->GetName(), "");
    manager.SetCurrentMidiConfigName({"Drums", false});
    EXPECT_EQ(manager.GetCurrentMidiConfigName(), "Drums");
    EXPECT_FALSE(manager.GetCurrentMidiConfig(false)->factory);
    // Had the earlier copy survived the selection, CC 7 would still be assigned; its absence shows
    // that stored content was loaded again.
    EXPECT_FALSE(manager.GetCurrentMidiConfig(false)->HasCcAssignment(7, 0));
}

TEST(MidiConfigManagerTest, TheFormerNamesSelectByNameAndRefuseARecordWithoutAName)
{
    MidiConfigManager manager;
    EXPECT_EQ(manager.GetCurrentConfigurationName(), "");
    manager.AddConfiguration(Named("Pads"));
    EXPECT_TRUE(manager.SelectConfiguration("Pads"));
    // Unlike SetCurrentMidiConfigName, which takes over even an unknown name, SelectConfiguration
    // answers false and leaves the selection alone.
    EXPECT_FALSE(manager.SelectConfiguration("Drums"));
    EXPECT_EQ(manager.GetCurrentConfigurationName(), "Pads");
    EXPECT_THROW(manager.AddConfiguration(MidiAssignmentConfig()), CException);
    EXPECT_EQ(manager.GetConfigurations().size(), 1u);
}

TEST(MidiConfigManagerTest, EditingAFactoryConfigurationMakesTheFirstFreeUserCopy)
{
    MidiConfigManager manager;
    Store(manager, "Generic", true);
    Store(manager, "Generic", false);
    Store(manager, "Generic_1", false);
    manager.SetCurrentMidiConfigName({"Generic", true});

    // The user records hold "Generic" and "Generic_1", so the search for a free name passes both
    // and ends at "Generic_2".
    manager.MarkCurrentMidiConfigModified(false);
    EXPECT_EQ(manager.GetCurrentMidiConfigName(), "Generic_2");
    EXPECT_EQ(manager.GetCurrentMidiConfig(false)->GetName(), "Generic_2");
    EXPECT_FALSE(manager.GetCurrentMidiConfig(false)->factory);
    // The copy joins the list only when committed, and the factory one stays as it was.
    EXPECT_FALSE(manager.ContainsMidiConfig({"Generic_2", false}));
    manager.CommitCurrentMidiConfig(false);
    EXPECT_TRUE(manager.ContainsMidiConfig({"Generic_2", false}));
    EXPECT_TRUE(manager.ContainsMidiConfig({"Generic", true}));
}

TEST(MidiConfigManagerTest, DeletingTheCurrentSelectsEmptyAndClearsAUserDefaultOnly)
{
    MidiConfigManager manager;
    Store(manager, "Empty", true);
    Store(manager, "Live", false);
    Store(manager, "Generic", true);
    // Rows 3 and 4 hold two controllers' defaults: one names a user record, the other a factory
    // one. Both records are deleted below, yet only the row with the user name is cleared.
    manager.controllerDefaultConfigNames[3] = "Live";
    manager.controllerDefaultConfigNames[4] = "Generic";
    manager.SetCurrentMidiConfigName({"Live", false});

    manager.DeleteMidiConfig({"Live", false});
    manager.DeleteMidiConfig({"Generic", true});
    EXPECT_EQ(manager.GetCurrentMidiConfigName(), "Empty");
    EXPECT_TRUE(manager.GetCurrentMidiConfig(false)->factory);
    EXPECT_EQ(manager.controllerDefaultConfigNames[3], "");
    EXPECT_EQ(manager.controllerDefaultConfigNames[4], "Generic");
}

TEST(MidiConfigManagerTest, AssigningAControllerTellsListenersOfTheFreedAndTheNewSlot)
{
    MidiConfigManager manager;
    RecordingListener listener;
    manager.AddListener(&listener);
    Store(manager, "Live", false);
    manager.SetCurrentMidiConfigName({"Live", false});

    // Five calls produce three events: the second attempt to free finds nothing left to release,
    // and controller 130 lies outside 0 to 129, so both answer false and stay silent.
    EXPECT_TRUE(manager.SetMIDICCAssigned(5, 7, 0, false));
    EXPECT_TRUE(manager.SetMIDICCAssigned(5, -1, 0, false));
    EXPECT_FALSE(manager.SetMIDICCAssigned(5, -1, 0, false));
    EXPECT_FALSE(manager.SetMIDICCAssigned(5, 130, 0, false));
    // The event carries the requested 0.25 and 0.5, not values rounded to the 1/127 steps in which
    // a slot keeps its range.
    manager.SetCcRange(0.25f, 0.5f, 7, 0, false);
    EXPECT_EQ(listener.events,
              (std::vector<std::string>{"cc 5 7/0", "cc -1 7/0", "range 7 0.250000 0.500000"}));
    EXPECT_TRUE(manager.GetCurrentMidiConfig(false)->modified);
    // The listener is declared after the manager and so is destroyed first; removing it keeps the
    // manager from holding a dangling pointer.
    manager.RemoveListener(&listener);
}

TEST(MidiConfigManagerTest, FreeingAParameterKeepsItsNonExclusiveControllers)
{
    MidiConfigManager manager;
    MidiAssignmentConfig& record = *manager.GetCurrentMidiConfig(false);
    record.AssignCc(7, 0, 5, false, false);
    // CC 7 is marked before CC 8 takes the same parameter, because an exclusive assignment frees
    // the parameter's other exclusive slots. Marked later, CC 7 would already have lost parameter
    // 5.
    record.SetCcNonExclusive(7, 0, true);
    record.AssignCc(8, 0, 5, false, false);

    EXPECT_TRUE(manager.SetMIDICCAssigned(5, -1, 0, false));
    EXPECT_EQ(manager.GetParamCcAssignments(5, false, false), (std::vector<std::pair<int, int>>{{7, 0}}));
}

TEST(MidiConfigManagerTest, SelectingAFallbackCommitsTheOldCopyAndTellsOncePerChange)
{
    MidiConfigManager manager;
    RecordingListener listener;
    manager.AddListener(&listener);
    Store(manager, "Pads", true, true);
    Store(manager, "Keys", true, true);

    // Four selections give three events: repeating "Pads" is no change, while moving to "Keys" and
    // then to an unknown name are.
    manager.SetCurrentFallbackMidiConfigName("Pads");
    manager.SetCurrentFallbackMidiConfigName("Pads");
    manager.GetCurrentMidiConfig(true)->AssignCc(1, 0, 9, false, false);
    manager.SetCurrentFallbackMidiConfigName("Keys");
    manager.SetCurrentFallbackMidiConfigName("Unknown");
    EXPECT_EQ(listener.events, (std::vector<std::string>{"fallback", "fallback", "fallback"}));
    EXPECT_EQ(manager.GetCurrentFallbackMidiConfigName(), "");
    // Parameter 9 was assigned to the copy alone, so finding it in the stored "Pads" record proves
    // that leaving the fallback wrote the copy back.
    EXPECT_EQ(manager.GetMidiConfig({"Pads", true}, true)->GetCcParam(1, 0), 9);
    manager.RemoveListener(&listener);
}

TEST(MidiConfigManagerTest, AControllerWithoutADefaultGetsTheFactoryLayoutItsNameHolds)
{
    struct Case {
        const char* controller;
        const char* expected;
        bool factory;
    };
    // The first two controllers have no default and fall back on the layout contained in their
    // names; the third has "Mine" in its row, which wins over the matching "Velmara Strata"
    // layout.
    const Case cases[] = {
        {"Velmara Dial 16", "Velmara Dial", true},
        {"Generic 9 Knobs", "Generic", true},
        {"Velmara Strata 49", "Mine", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controller);
        MidiConfigManager manager;
        for (const char* name : {"Generic", "Velmara Strata", "Velmara Dial"})
            Store(manager, name, true);
        Store(manager, "Mine", false);
        manager.controllerDefaultConfigNames[MidiConfigManager::GetMidiControllerIndex("Velmara Strata 49")] =
            "Mine";
        RecordingListener listener;
        manager.AddListener(&listener);
        manager.SelectMidiConfigForController(c.controller);
        EXPECT_EQ(manager.GetCurrentMidiConfigName(), c.expected);
        EXPECT_EQ(manager.GetCurrentMidiConfig(false)->factory, c.factory);
        EXPECT_EQ(listener.events, std::vector<std::string>{"changed"});
        manager.RemoveListener(&listener);
    }
}

TEST(MidiConfigManagerTest, TheFallbackDrivesOnlyTheControllersTheCurrentConfigurationLeavesFree)
{
    MidiConfigManager manager;
    MidiAssignmentConfig fallback = Named("Velmara Strata 49", true);
    fallback.AssignCc(1, 0, 30, false, false);
    fallback.AssignCc(2, 0, 31, false, false);
    fallback.AssignCc(3, 0, 32, true, false);
    manager.StoreMidiConfig({"Velmara Strata 49", true}, fallback, true);
    manager.SetCurrentFallbackMidiConfigName("Velmara Strata 49");
    manager.GetCurrentMidiConfig(false)->AssignCc(1, 0, 10, false, false);

    // CC 1 is assigned in both, and the current configuration's 10 beats the fallback's 30. CC 2
    // is free there, so 31 applies, but only when the last argument lets the fallback take part.
    EXPECT_EQ(manager.GetEffectiveCcAssignment(1, 0, true).paramId, 10);
    EXPECT_EQ(manager.GetEffectiveCcAssignment(2, 0, true).paramId, 31);
    EXPECT_EQ(manager.GetEffectiveCcAssignment(2, 0, false).paramId, -1);
    // An "ignore" slot of the fallback keeps the controller from any parameter.
    EXPECT_EQ(manager.GetEffectiveCcAssignment(3, 0, true).paramId, -1);
}

TEST(BasicMidiAssignmentManagerTest, IsOneInstanceThatNeverLearnsAndReportsTheCurrentController)
{
    BasicMidiAssignmentManager* manager = BasicMidiAssignmentManager::GetInstance();
    EXPECT_EQ(manager, BasicMidiAssignmentManager::GetInstance());
    EXPECT_TRUE(manager->CheckMidiAssignmentLimits(16, 130));
    EXPECT_FALSE(manager->MatchesConfig(16, 128));
    // The request to learn parameter 12 is dropped, and -1 is still reported.
    manager->SetMidiLearnParamId(12, false);
    EXPECT_EQ(manager->GetMidiLearnParamId(), -1);
    EXPECT_EQ(manager->GetMidiParamName(12), "");
}

// Which CC slot of parameter 12 a widget that showed CC 5 on channel 4 shows next.
TEST(BasicMidiAssignmentManagerTest, AParameterShowsItsFirstOwnSlotAndKeepsItsSlotWhenAllAreShared)
{
    struct Slot {
        int controller;
        int channel;
        bool nonExclusive;
    };
    const struct {
        const char* name;
        std::vector<Slot> slots;
        int controller;
        int channel;
    } cases[] = {
        {"no slot", {}, -1, -1},
        {"one slot", {{7, 2, false}}, 7, 2},
        {"one shared slot: the earlier one stays", {{7, 2, true}}, 5, 4},
        {"all shared: the earlier one stays", {{7, 2, true}, {9, 3, true}}, 5, 4},
        {"shared then exclusive: the second", {{7, 2, true}, {9, 3, false}}, 9, 3},
        {"exclusive then shared: the first", {{7, 2, false}, {9, 3, true}}, 7, 2},
    };
    const DeclarativeUI::Test::FakeParameterController controller({});
    // CC 5 on channel 4 is never assigned to parameter 12, so seeing it in a result means that the
    // earlier display was kept.
    const DeclarativeUI::MidiAssignment shown{.channel = 4, .controllerNumber = 5};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BasicMidiAssignmentManager manager;
        MidiAssignmentConfig& current = *manager.GetCurrentMidiConfig(false);
        // A slot of parameter 13 is there to be passed over: a lookup that ignored the parameter
        // would find CC 1.
        current.AssignCc(1, 0, 13, false, false);
        // A shared slot is marked before it is given the parameter (an exclusive one would free
        // the parameter's other exclusive slots).
        for (const Slot& slot : c.slots) {
            if (slot.nonExclusive) {
                current.AssignCc(slot.controller, slot.channel, -1, false, false);
                current.SetCcNonExclusive(slot.controller, slot.channel, true);
            }
            current.AssignCc(slot.controller, slot.channel, 12, false, false);
        }
        // Stops here if an assignment freed an earlier slot, since the case would then test fewer
        // slots than it lists.
        ASSERT_EQ(manager.GetParamCcAssignments(12, false, false).size(), c.slots.size());
        const DeclarativeUI::MidiAssignment assignment = manager.GetAssignment(12, controller, shown);
        EXPECT_EQ(assignment.controllerNumber, c.controller);
        EXPECT_EQ(assignment.channel, c.channel);
        EXPECT_FALSE(assignment.assignable) << "the widget's binding answers that";
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
