/*
 * Checks the selector order and the menu entries built from a real MidiConfigManager. The fixture
 * stores four factory and two user configurations; each of its tests then changes the manager's
 * selection or defaults and looks at a menu built afresh by Find or ItemTexts. The expected lists
 * rely on entries keeping the order in which the fixture stored them.
 */
#include "jucevelmaralib/src/midi/MidiConfigMenu.h"
#include "jucevelmaralib/src/midi/MidiConfigManager.h"

#include "basictools/core/CException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(ControllerSelectorOrderTest, TheChosenControllersComeFirstInTableOrderThenTheOthers)
{
    const std::vector<std::string> items = {"Velmara Pad 16", "Generic 9 Knobs", "Velmara Dial 8", "Other"};
    // Rows 8 and 10 name the items at positions 2 and 0, so those lead in row order, not in item
    // order.
    EXPECT_EQ(ControllerSelectorOrder(items, {8, 10}), (std::vector<int>{2, 0, 1, 3}));
    EXPECT_EQ(ControllerSelectorOrder(items, {}), (std::vector<int>{0, 1, 2, 3}));
    try {
        // Row 5 is "Velmara Strata 49", which the list lacks; reaching the next line means that no
        // exception came.
        ControllerSelectorOrder(items, {5});
        ADD_FAILURE() << "a missing controller was accepted";
    } catch (const CException& e) {
        EXPECT_NE(
            std::string(e.what()).find("The MIDI Controller expected name Velmara Strata 49 defined in "
                                       "MidiAssignmentManager has not been found on controllers.pref.xml"),
            std::string::npos)
            << e.what();
    }
}

class MidiConfigMenuTest : public ::testing::Test {
protected:
    MidiConfigMenuTest()
    {
        for (const char* name : {"Generic", "Velmara Strata", "Velmara Dial", "Empty"})
            Store(name, true);
        for (const char* name : {"Live", "Studio"})
            Store(name, false);
    }

    void Store(const std::string& name, bool factory)
    {
        MidiAssignmentConfig record;
        record.SetName(factory, name);
        mManager.StoreMidiConfig({name, factory}, record, false);
    }

    // Rebuilds the menu into mEntries on each call, so a reference returned earlier is no longer
    // valid after the next one.
    const MidiMenuEntry& Find(const std::string& text)
    {
        mEntries = BuildMidiConfigMenu(mManager);
        const auto found = std::find_if(mEntries.begin(), mEntries.end(),
                                        [&text](const MidiMenuEntry& entry) { return entry.text == text; });
        EXPECT_NE(found, mEntries.end()) << text;
        // After a recorded failure a default entry is returned, so the test goes on without
        // dereferencing end().
        return found == mEntries.end() ? mMissing : *found;
    }

    std::vector<std::string> ItemTexts()
    {
        std::vector<std::string> texts;
        // Only Select entries are kept, which drops headers, separators and commands.
        for (const MidiMenuEntry& entry : BuildMidiConfigMenu(mManager))
            if (entry.command == MidiMenuCommand::Select)
                texts.push_back(entry.text);
        return texts;
    }

    MidiConfigManager mManager;
    std::vector<MidiMenuEntry> mEntries;
    MidiMenuEntry mMissing;
};

TEST_F(MidiConfigMenuTest, AFactoryCurrentConfigurationCanOnlyBeSavedUnderAnotherName)
{
    mManager.SetCurrentMidiConfigName({"Generic", true});
    EXPECT_TRUE(Find("Save Current Config As... ").enabled);
    EXPECT_FALSE(Find("Save Current Config").enabled);
    EXPECT_FALSE(Find("Delete Current Config").enabled);
    EXPECT_FALSE(Find("Set User Config As Default").enabled);
    EXPECT_FALSE(Find("Reset Factory Default Config").enabled);
}

TEST_F(MidiConfigMenuTest, AModifiedUserConfigurationCanBeSavedAndBecomeTheDefault)
{
    mManager.SetCurrentMidiConfigName({"Live", false});
    // The selected copy is still unmodified, so there is nothing to save yet.
    EXPECT_FALSE(Find("Save Current Config").enabled);
    mManager.MarkCurrentMidiConfigModified(false);
    EXPECT_TRUE(Find("Save Current Config").enabled);
    EXPECT_TRUE(Find("Delete Current Config").enabled);
    EXPECT_TRUE(Find("Set User Config As Default").enabled);
    // No fallback was selected, so the current controller maps to row 0, the row written here.
    mManager.controllerDefaultConfigNames[0] = "Live";
    EXPECT_FALSE(Find("Set User Config As Default").enabled);
    EXPECT_TRUE(Find("Reset Factory Default Config").enabled);
}

TEST_F(MidiConfigMenuTest, TheFactoryItemsAreThoseOfTheControllersLayoutAndTheDefaultIsMarked)
{
    MidiAssignmentConfig controller;
    controller.SetName(true, "Velmara Dial 16");
    // Stored in the fallback list, as the menu takes the current fallback's name for the
    // controller: "Velmara Dial 16" leads to the layout "Velmara Dial", and "Velmara Strata" drops
    // out.
    mManager.StoreMidiConfig({"Velmara Dial 16", true}, controller, true);
    mManager.SetCurrentFallbackMidiConfigName("Velmara Dial 16");
    mManager.SetCurrentMidiConfigName({"Studio", false});
    EXPECT_EQ(ItemTexts(),
              (std::vector<std::string>{"Generic", "Velmara Dial (default)", "Empty", "Live", "Studio"}));
    EXPECT_TRUE(Find("Studio").ticked);
    EXPECT_FALSE(Find("Live").ticked);

    // Naming "Live" in the controller's row moves the mark from the layout to the user entry.
    mManager.controllerDefaultConfigNames[MidiConfigManager::GetMidiControllerIndex("Velmara Dial 16")] =
        "Live";
    EXPECT_EQ(ItemTexts(),
              (std::vector<std::string>{"Generic", "Velmara Dial", "Empty", "Live (default)", "Studio"}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
