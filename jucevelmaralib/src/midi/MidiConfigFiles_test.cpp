/*
 * Runs the manager against real files in a temporary folder: a test writes small XML documents,
 * loads them through the manager, and checks stored records, written text and captured log lines.
 * The fixture points the manager's standard paths into that folder, so loads and saves that take
 * no path stay inside it; the test of the shipped data reads the standard factory file instead.
 * Both lists are covered, the regular configurations and the controller fallbacks, including a
 * save followed by a load into a second manager.
 */
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/midi/MidiConfigManager.h"
#include "jucevelmaralib/src/midi/MidiConfigXml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

// The body goes in as it is, so a test can pass an unclosed element to make the whole document
// unreadable.
std::string File(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rootnode version=\"2\">" + body + "</rootnode>";
}

// The extra text lands inside the start tag right after the factory attribute, so it must bring
// its own leading space.
std::string Config(const std::string& name, const std::string& assignments, const std::string& extra = "")
{
    return "<midiconfig name=\"" + name + "\" factory=\"0\"" + extra + ">" + assignments + "</midiconfig>";
}

class MidiConfigFilesTest : public ::testing::Test {
protected:
    MidiConfigFilesTest()
    {
        // The fixture only names these folders, so a save has to make config/tmp itself.
        mManager.SetFiles({.factoryFile = mFolder / "data/plugin.prefmidi.xml",
                           .userFile = mFolder / "config/tmp/plugin.prefmidi.xml",
                           .userFallbackFile = mFolder / "config/tmp/controllers.prefmidi.xml"});
    }

    std::string Write(const std::string& relative, const std::string& text)
    {
        return mFolder.WriteFile(relative, text);
    }
    // Loads a user file made of the body.
    bool LoadUser(const std::string& body)
    {
        return mManager.LoadMIDIConfigs(Write("user.xml", File(body)), false);
    }
    // Looks in the regular list and dereferences the result, so it is meant for records the test
    // has already stored.
    const MidiAssignmentConfig& Stored(const std::string& name, bool factory = false)
    {
        return *mManager.GetMidiConfig({name, factory});
    }

    // These are the two channels the manager logs to. Being declared first, the capture is
    // destroyed last and outlives the manager.
    Testing::LogCapture mLog{{"midi", "description"}};
    Testing::TempFolder mFolder;
    MidiConfigManager mManager;
};

TEST_F(MidiConfigFilesTest, ACcRangeIsReadInStepsAndWrittenBackFromThem)
{
    ASSERT_TRUE(
        LoadUser(Config("Live", R"(<assignment controller="7" channel="0" paramid="5" min="0.25"/>)")));
    EXPECT_EQ(Stored("Live").FindCc(7, 0)->min, 32);
    // The text is made from the current configuration, so the loaded one has to be selected first.
    mManager.SetCurrentMidiConfigName({"Live", false});
    const std::string text = mManager.GetCurrentMidiConfigAsXml();
    // The step is written, not the number first read: 32 / 127 gives 0.251969, which reads back as
    // 32.
    EXPECT_NE(text.find(R"(controller="7" paramid="5" min="0.251969" channel="0")"), std::string::npos)
        << text;
}

TEST_F(MidiConfigFilesTest, RejectedAssignmentsAreLoggedAndSkipped)
{
    struct Case {
        const char* assignment;
        const char* message;
    };
    // A rejected assignment costs only itself: the load succeeds and the configuration is stored
    // without it. NRPN numbers end at 16383, so 16384 is the first one refused.
    const Case cases[] = {
        {R"(controller="7" nrpn="12" channel="0" paramid="5")",
         " Error : We cannot have CC and RPN/NRPN assigned to the same param"},
        {R"(controller="7" channel="0" paramid="5" takeover="Hook")", " Unknown takeover mode : Hook"},
        {R"(controller="7" channel="0" paramid="5" param="Cutoff")",
         " Can't have both 'param' and 'paramid' attributes."},
        {R"(controller="7" channel="0" param="Cutoff")",
         "Can't use a param name in that context. Please use paramid instead."},
        // Beyond their slots these would alias other controls' slots.
        {R"(controller="200" channel="0" paramid="5")", " Error : controller number out of range"},
        {R"(nrpn="16384" channel="0" paramid="5")", " Error : controller number out of range"},
        {R"(channel="1" paramid="5")", " Error : assignment without controller, rpn or nrpn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignment);
        // Each round loads Live again and so replaces the record of the round before.
        ASSERT_TRUE(LoadUser(Config("Live", std::string("<assignment ") + c.assignment + "/>")));
        EXPECT_TRUE(Stored("Live").ccMap.empty());
        EXPECT_TRUE(Stored("Live").nrpnMap.empty());
        EXPECT_FALSE(mLog.LinesWith(c.message).empty());
    }
}

TEST_F(MidiConfigFilesTest, NrpnWinsOverRpnAndReservedControllersAreKeptWithAWarning)
{
    // This load has no resolver, so the assignment of Cutoff to controller 3 is skipped while the
    // others are kept.
    ASSERT_TRUE(LoadUser(Config("Live", R"(<assignment rpn="5" nrpn="9" channel="1" paramid="4"/>
        <assignment controller="0" channel="0" paramid="6"/><assignment controller="121" channel="0" paramid="7"/>
        <assignment controller="3" channel="0" param="Cutoff"/>)")));
    int param = 0;
    EXPECT_TRUE(Stored("Live").GetNrpnParam(9, 1, param));
    EXPECT_EQ(param, 4);
    // The element with both numbers produced one slot, not one of each sort.
    EXPECT_TRUE(Stored("Live").rpnMap.empty());
    EXPECT_EQ(Stored("Live").GetCcParam(0, 0), 6);
    EXPECT_EQ(Stored("Live").GetCcParam(121, 0), 7);
    EXPECT_FALSE(mLog.LinesWith("is used internally for playlist/song selection").empty());
    EXPECT_FALSE(mLog.LinesWith("CC >= 120 are used internally for VST3 Program Changes").empty());

    const std::string path = Write(
        "named.xml", File(Config("Named", R"(<assignment controller="3" channel="0" param="Cutoff"/>)")));
    // With a resolver the name becomes usable: Cutoff turns into 77.
    ASSERT_TRUE(mManager.LoadFallbackMIDIConfigs(
        path, [](const std::string& name) { return name == "Cutoff" ? 77 : -1; }, false));
    // The file says factory="0", but fallback records are stored as factory ones, so the lookup
    // needs true in the identifier as well as for the list.
    EXPECT_EQ(mManager.GetMidiConfig({"Named", true}, true)->GetCcParam(3, 0), 77);
}

TEST_F(MidiConfigFilesTest, FlagsRpnAndNrpnOfAUserConfigurationSurviveASave)
{
    ASSERT_TRUE(LoadUser(Config("Live", R"(
        <assignment controller="7" channel="0" paramid="5" takeover="scale" ignore="1" onlyifchanged="true"
                    non-exclusive-param-assignment="1" isrelative="1"/>
        <assignment nrpn="12" channel="2" paramid="6" sendrpnbyaction="1" max="0.5"/>
        <assignment rpn="3" channel="0" paramid="8"/>)")));
    ASSERT_TRUE(mManager.SaveMIDIConfigsToUserFiles());

    // A second manager shares no records with the first, so what it holds can only have come from
    // the file.
    MidiConfigManager reloaded;
    ASSERT_TRUE(reloaded.LoadMIDIConfigs(mManager.GetFiles().userFile, false));
    const MidiAssignmentConfig& live = *reloaded.GetMidiConfig({"Live", false});
    const MidiCcAssignment* cc = live.FindCc(7, 0);
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->takeover, kTakeoverScale);
    EXPECT_TRUE(cc->ignore && cc->onlyIfChanged && cc->nonExclusive && cc->relative);
    const MidiRpnAssignment* nrpn = live.FindRpn(12, 2, true);
    ASSERT_NE(nrpn, nullptr);
    EXPECT_TRUE(nrpn->sendRpnByAction);
    // 0.5 * 16383 = 8191.5 is rounded to 8192, and the fraction saved for it has to give 8192
    // again.
    EXPECT_EQ(nrpn->max, 8192);
    int param = 0;
    EXPECT_TRUE(live.GetRpnParam(3, 0, param));
}

TEST_F(MidiConfigFilesTest, TheControllerFileHoldsOnlyEditableSlotsAndTheUserFileNoFactoryConfiguration)
{
    // Controller 1 alone is editable, which decides both what the save writes and what the later
    // edits may change.
    const std::string shipped = Write("controllers.xml", File(Config("Velmara Strata 49", R"(
        <assignment controller="1" channel="0" paramid="10" editable="1"/>
        <assignment controller="2" channel="0" paramid="11"/>)")));
    ASSERT_TRUE(mManager.LoadFallbackMIDIConfigs(shipped, {}, false));
    // Shipped carries the factory flag although it stands in a user file. It is loaded with that
    // flag, and the save then leaves it out.
    ASSERT_TRUE(LoadUser(Config("Live", "") + R"(<midiconfig name="Shipped" factory="1"/>)"));
    ASSERT_TRUE(mManager.SaveMIDIConfigsToUserFiles());

    const std::string controllers = Testing::ReadFile(mManager.GetFiles().userFallbackFile);
    EXPECT_NE(controllers.find(R"(controller="1" paramid="10" channel="0" editable="1")"), std::string::npos);
    EXPECT_EQ(controllers.find(R"(controller="2")"), std::string::npos);
    const std::string user = Testing::ReadFile(mManager.GetFiles().userFile);
    EXPECT_NE(user.find(R"(name="Live")"), std::string::npos);
    EXPECT_EQ(user.find("Shipped"), std::string::npos);

    // The user's edits change the editable slots of the shipped configuration only.
    const std::string edits = Write("edits.xml", File(Config("Velmara Strata 49", R"(
        <assignment controller="1" channel="0" paramid="20"/><assignment controller="2" channel="0" paramid="21"/>)")));
    // The edits carry no editable attribute: the flag on the stored slot decides. Controller 1
    // goes from 10 to 20, while controller 2 keeps 11 and ignores 21.
    ASSERT_TRUE(mManager.LoadFallbackMIDIConfigs(edits, {}, true));
    const MidiAssignmentConfig& fallback = *mManager.GetMidiConfig({"Velmara Strata 49", true}, true);
    EXPECT_EQ(fallback.GetCcParam(1, 0), 20);
    EXPECT_EQ(fallback.GetCcParam(2, 0), 11);
}

TEST_F(MidiConfigFilesTest, AFileThatIsBadAsAWholeChangesNothing)
{
    // A readable file comes first, to give the failing loads a selection and a file on disk that
    // they could disturb.
    const std::string good = File(Config("Keep", "") + R"(<defaultmidiconfig name="Keep" factory="0"/>)");
    ASSERT_TRUE(mManager.LoadMIDIConfigs(Write("config/tmp/plugin.prefmidi.xml", good), false));
    ASSERT_EQ(mManager.GetCurrentMidiConfigName(), "Keep");
    // In turn: a flag with an invalid value, the same inside an assignment, a controller default
    // without a controller name, and an element that is never closed. Each body begins with New,
    // so storing records while still reading would leave New behind.
    const std::string bodies[] = {
        R"(<midiconfig name="New"/><defaultmidiconfig name="New" factory="yes"/>)",
        R"(<midiconfig name="New"><assignment controller="1" channel="0" onlyifchanged="maybe"/></midiconfig>)",
        R"(<midiconfig name="New"/><defaultconfigcontrollers config="New"/>)",
        R"(<midiconfig name="New">)",
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        const std::string path = Write("bad.xml", File(body));
        EXPECT_FALSE(mManager.LoadMIDIConfigs(path, false));
        EXPECT_FALSE(mLog.LinesWith("[XML] Error on parse midi config file " + path + " : ").empty());
        EXPECT_FALSE(mManager.ContainsMidiConfig({"New", false}));
        EXPECT_EQ(mManager.GetCurrentMidiConfigName(), "Keep");
    }
    EXPECT_EQ(Testing::ReadFile(mManager.GetFiles().userFile), good);
    // A file that is not there is reported as an opening error, not as a parse error.
    EXPECT_FALSE(mManager.LoadMIDIConfigs(mFolder / "missing.xml", false));
    EXPECT_FALSE(mLog.LinesWith(" Error on opening XML file : filename_plug_prefmidi = ").empty());
}

TEST_F(MidiConfigFilesTest, TheFactoryFileNamesDefaultGenericAddsEmptyAndStopsAtAnUnknownLayout)
{
    // The include below is resolved from the folder of the file that contains it, which is data,
    // so the included file is written there.
    Write("data/controllers/Velmara Dial.xml", File(R"(<midiconfig name="Velmara Dial"/>)"));
    const std::string factory = Write("data/plugin.prefmidi.xml", File(R"(<midiconfig name="Default"/>
        <include controllers="controllers/Velmara Dial.xml"/>)"));
    // The user file does not exist in this test and is skipped without spoiling the result.
    ASSERT_TRUE(mManager.LoadMIDIConfigs(true));
    // File order is kept, Default has become Generic, and Empty comes last because it is added
    // after the file's own records.
    EXPECT_EQ(mManager.GetMidiConfigNames(true),
              (std::vector<std::string>{"Generic", "Velmara Dial", "Empty"}));

    Write("data/plugin.prefmidi.xml",
          File(R"(<midiconfig name="Velmara Strata"/><midiconfig name="Custom"/>)"));
    EXPECT_FALSE(mManager.LoadMIDIConfigs(factory, true));
    // The failed load is not undone: Velmara Strata was stored before Custom stopped the run.
    EXPECT_TRUE(mManager.ContainsMidiConfig({"Velmara Strata", true}));
    EXPECT_FALSE(
        mLog.LinesWith("The factory midi config Custom is not recognized as one of the expected layout")
            .empty());
}

TEST_F(MidiConfigFilesTest, TheShippedFactoryFileHoldsTheFactoryLayouts)
{
    MidiConfigManager shipped;
    // This path comes from the platform's folders instead of the fixture, so the test needs the
    // factory file to be installed there.
    ASSERT_TRUE(shipped.LoadMIDIConfigs(MidiConfigFiles::Standard().factoryFile, true));
    EXPECT_EQ(shipped.GetMidiConfigNames(true),
              (std::vector<std::string>{"Generic", "Velmara Strata", "Velmara Dial", "Empty"}));
    EXPECT_TRUE(mLog.ErrorLines().empty());
}

TEST_F(MidiConfigFilesTest, TheStandardLoadReadsTheUserFileWhichCannotReplaceEmpty)
{
    // Neither standard file exists yet, which counts as a success that stores nothing.
    EXPECT_TRUE(mManager.LoadMIDIConfigs(false));
    EXPECT_EQ(mManager.GetMidiConfigCount(), 0);
    Write("data/plugin.prefmidi.xml", File(R"(<midiconfig name="Generic"/>)"));
    Write(
        "config/tmp/plugin.prefmidi.xml",
        File(Config("Empty", R"(<assignment controller="1" channel="0" paramid="3"/>)") + Config("Live", "") +
             R"(<defaultconfigcontrollers midicontrollername="Velmara Pad 16" config="Live"/>)"));
    ASSERT_TRUE(mManager.LoadMIDIConfigs(true));
    // The second load must replace records, not add to them: three remain, namely Generic, the
    // added Empty, and Live.
    ASSERT_TRUE(mManager.LoadMIDIConfigs(true));
    EXPECT_EQ(mManager.GetMidiConfigCount(), 3);
    // The user file's Empty had a slot for controller 1, which must not reach the factory one.
    EXPECT_TRUE(Stored("Empty", true).ccMap.empty());
    EXPECT_FALSE(mManager.ContainsMidiConfig({"Empty", false}));
    EXPECT_EQ(
        mManager.controllerDefaultConfigNames[MidiConfigManager::GetMidiControllerIndex("Velmara Pad 16")],
        "Live");
}

TEST_F(MidiConfigFilesTest, AnImportedConfigurationTakesAFreeUserName)
{
    // Occupies the first two names the import would try.
    for (const char* name : {"Live", "Live_1"}) {
        MidiAssignmentConfig record;
        record.SetName(false, name);
        mManager.StoreMidiConfig({name, false}, record, false);
    }
    std::string imported;
    ASSERT_TRUE(mManager.ImportMIDIConfigFromFile(
        Write("one.xml", File(R"(<midiconfig name="Live" factory="1"/>)")), imported));
    // Live and Live_1 are taken. The suffix is appended to the last candidate instead of being
    // counted up, which gives Live_1_1. The factory flag of the file is dropped.
    EXPECT_EQ(imported, "Live_1_1");
    EXPECT_FALSE(Stored("Live_1_1").factory);

    ASSERT_TRUE(mManager.ImportMIDIConfigFromFile(Write("two.xml", File(Config("A", "") + Config("B", ""))),
                                                  imported));
    // With two records there is no single name to report, so the earlier Live_1_1 is cleared.
    EXPECT_EQ(imported, "");
    EXPECT_TRUE(mManager.ContainsMidiConfig({"B", false}));
    const int count = mManager.GetMidiConfigCount();
    // A readable file without configurations is a success that changes nothing.
    ASSERT_TRUE(mManager.ImportMIDIConfigFromFile(Write("none.xml", File("")), imported));
    EXPECT_EQ(mManager.GetMidiConfigCount(), count);
}

TEST_F(MidiConfigFilesTest, AnExportReplacesTheFileAtomicallyUnderTheGivenName)
{
    // The current configuration is edited in place and never stored, so the export has to take it
    // from there.
    mManager.GetCurrentMidiConfig(false)->AssignCc(7, 0, 5, false, false);
    const std::string path = Write("export/live.xml", "old");
    // A temporary file beside the target. The count of one entry below requires the export to
    // remove it as well as its own.
    Write("export/live.xml.tmpQ7x2Lm", "what an interrupted export left");
    ASSERT_TRUE(mManager.ExportCurrentMIDIConfigOnFile(path, "Stage"));
    const std::string text = Testing::ReadFile(path);
    EXPECT_NE(text.find(R"(<midiconfig name="Stage" factory="0">)"), std::string::npos) << text;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder / "export"), {}), 1);
    // An export makes no folders, unlike SaveMIDIConfigs, so this one has to fail.
    EXPECT_FALSE(mManager.ExportCurrentMIDIConfigOnFile(mFolder / "missing/folder/live.xml", "Stage"));
}

TEST_F(MidiConfigFilesTest, AConfigurationTextSelectsTheSameStoredOneOrInstallsAModifiedCopy)
{
    MidiAssignmentConfig live;
    live.SetName(false, "Live");
    live.AssignCc(7, 0, 5, false, false);
    mManager.StoreMidiConfig({"Live", false}, live, false);
    mManager.SetCurrentMidiConfigName({"Live", false});
    const std::string same = mManager.GetCurrentMidiConfigAsXml();
    // Moves the selection away, so that Live being current again shows that the text selected it.
    mManager.SetCurrentMidiConfigName({"Other", false});

    ASSERT_TRUE(mManager.SetCurrentMidiConfigFromXml(same));
    EXPECT_FALSE(mManager.GetCurrentMidiConfig(false)->modified);
    EXPECT_EQ(mManager.GetCurrentMidiConfigName(), "Live");

    // Same name and same number of slots, but controller 8 in place of 7, so the comparison fails
    // and a modified copy becomes current.
    ASSERT_TRUE(mManager.SetCurrentMidiConfigFromXml(
        File(Config("Live", R"(<assignment controller="8" channel="0" paramid="5"/>)"))));
    EXPECT_TRUE(mManager.GetCurrentMidiConfig(false)->modified);
    EXPECT_EQ(mManager.GetCurrentMidiConfig(false)->GetCcParam(8, 0), 5);
    // The stored Live still has controller 7: the copy did not overwrite it.
    EXPECT_EQ(Stored("Live").GetCcParam(7, 0), 5);
    EXPECT_FALSE(mManager.SetCurrentMidiConfigFromXml("<rootnode"));
    // Well-formed text without a configuration is refused too, since there is nothing to make
    // current.
    EXPECT_FALSE(mManager.SetCurrentMidiConfigFromXml(File("")));
}

TEST_F(MidiConfigFilesTest, SavingOneConfigurationStoresSelectsAndCommitsIt)
{
    // This record is known to the file only, so it survives the saves below only if they load the
    // file before rewriting it.
    Write("config/tmp/plugin.prefmidi.xml", File(Config("Old", "")));
    MidiAssignmentConfig live;
    live.SetName(false, "Live");
    live.AssignCc(9, 1, 3, false, false);
    // The flag describes the state before the save: false the first time, true for the second save
    // of the same name.
    EXPECT_FALSE(mManager.SaveMidiConfig(live, false).existed);
    const MidiConfigManager::SaveResult again = mManager.SaveMidiConfig(live, false);
    EXPECT_TRUE(again.existed);
    EXPECT_TRUE(again.written);
    EXPECT_EQ(mManager.GetCurrentMidiConfigName(), "Live");
    const std::string user = Testing::ReadFile(mManager.GetFiles().userFile);
    EXPECT_NE(user.find(R"(name="Old")"), std::string::npos);
    EXPECT_NE(user.find(R"(controller="9" paramid="3" channel="1")"), std::string::npos);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
