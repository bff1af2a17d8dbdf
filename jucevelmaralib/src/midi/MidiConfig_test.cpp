/*
 * Tests the defaults and the bounded name buffer of a configuration record, then how the manager
 * stores and selects records by name. Each manager test builds its own manager, so no test depends
 * on another. The manager keeps a list of stored records and a separate working copy of the
 * selected one; the tests look at both, since a change to the list must not reach the copy.
 */
#include "basictools/core/CException.h"
#include "jucevelmaralib/src/midi/MidiConfigManager.h"
#include "jucevelmaralib/src/midi/MidiConfigRecord.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Velmara::JuceVelmaraLib {
namespace {

// The factory flag doubles as a marker that tells two records of the same name apart.
MidiConfigRecord Named(const std::string& name, bool factory = false)
{
    MidiConfigRecord record;
    record.SetName(name);
    record.factory = factory;
    return record;
}

TEST(MidiConfigRecordTest, ANewRecordIsEmptyAndReadOnly)
{
    const MidiConfigRecord record;
    EXPECT_EQ(record.GetName(), "");
    // Compares the whole buffer, not just the text before the first terminator.
    for (char byte : record.name)
        ASSERT_EQ(byte, '\0');
    EXPECT_TRUE(record.ccMap.empty());
    EXPECT_TRUE(record.rpnMap.empty());
    EXPECT_TRUE(record.nrpnMap.empty());
    EXPECT_TRUE(record.paramIndex.empty());
    EXPECT_FALSE(record.modified);
    EXPECT_TRUE(record.readOnly);
    EXPECT_FALSE(record.factory);
    EXPECT_FALSE(record.editable);
}

TEST(MidiConfigRecordTest, ANameKeepsAtMost127CharactersAndReplacesALongerOne)
{
    MidiConfigRecord record;
    record.SetName(std::string(200, 'x'));
    EXPECT_EQ(record.GetName(), std::string(127, 'x'));
    record.SetName("Pads");
    EXPECT_EQ(record.GetName(), "Pads");
    // "Pads" fills bytes 0 to 3 and its terminator byte 4, so an x from byte 5 on would be left
    // over from the 127 written before.
    EXPECT_EQ(std::memchr(record.name + 5, 'x', sizeof(record.name) - 5), nullptr);
}

TEST(MidiConfigManagerTest, TheCurrentNameIsEmptyUntilAConfigurationIsSelected)
{
    MidiConfigManager manager;
    EXPECT_EQ(manager.GetCurrentConfigurationName(), "");
    EXPECT_EQ(manager.GetCurrentConfiguration(), nullptr);

    manager.AddConfiguration(Named("Keys"));
    manager.AddConfiguration(Named("Pads"));
    EXPECT_EQ(manager.GetCurrentConfigurationName(), "");

    ASSERT_TRUE(manager.SelectConfiguration("Pads"));
    EXPECT_EQ(manager.GetCurrentConfigurationName(), "Pads");
    // An unknown name keeps the current configuration.
    EXPECT_FALSE(manager.SelectConfiguration("Drums"));
    EXPECT_EQ(manager.GetCurrentConfigurationName(), "Pads");
}

TEST(MidiConfigManagerTest, AConfigurationOfAKnownNameReplacesTheOldOneAndTheCurrentIsACopy)
{
    MidiConfigManager manager;
    manager.AddConfiguration(Named("Keys"));
    ASSERT_TRUE(manager.SelectConfiguration("Keys"));

    manager.AddConfiguration(Named("Keys", true));
    ASSERT_EQ(manager.GetConfigurations().size(), 1u);
    EXPECT_TRUE(manager.GetConfigurations().front().factory);
    // The working copy stays as it was selected until it is selected again.
    EXPECT_FALSE(manager.GetCurrentConfiguration()->factory);
    ASSERT_TRUE(manager.SelectConfiguration("Keys"));
    EXPECT_TRUE(manager.GetCurrentConfiguration()->factory);
}

TEST(MidiConfigManagerTest, AConfigurationWithoutANameIsRefused)
{
    MidiConfigManager manager;
    // A new record has an empty name, and the throw must come before anything is stored.
    EXPECT_THROW(manager.AddConfiguration(MidiConfigRecord()), CException);
    EXPECT_TRUE(manager.GetConfigurations().empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
