/*
 * Drives the multi preset loader panel with three voices through its buttons, slots and voice
 * loaders, and checks the edited preset, parameter writes, signals, undo steps and log lines that
 * result. The fixture writes preset files, scans them and gives the manager a fake parameter
 * wrapper and an undo recorder; each test but the last then builds its panel from markup with
 * BuildPanel. Signals are recorded from the end of the build, so what the build itself emits is
 * not in the journal. Voices and groups count from 0 in C++ calls and from 1 in element titles,
 * labels and messages: voice 1 in a call is the element numbered 2.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetMultiLoaderComponent.h"

#include "jucevelmaralib/src/PresetWidgets/PresetLoaderComponent.h"
#include "jucevelmaralib/src/PresetWidgets/testing/PresetSaveTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/widgets/Buttons/testing/Click.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using Testing::Click;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Must agree with the nb-child="3" in the markup and with the three names the tests give to
// SetEdited, since ShownNames and the constructor loop over this count.
constexpr int kVoices = 3;

// Voice n's children named with n from 1: its loader, buttons and group label.
std::string VoiceElements(int n, bool withReset)
{
    const std::string number = std::to_string(n);
    // Each voice gets its own row, 20 high: voice 2 sits at y 40, so the elements of two voices do
    // not overlap.
    const std::string y = std::to_string(n * 20);
    std::string elements = R"(<presetloader title="PresetMultiLoader_Preset_Single)" + number +
                           R"(" x="0" y=")" + y + R"(" w="100" h="20"/>)";
    // The names are spliced into the titles as they are, so the capital of "Single" counts: voice
    // 2 gets PresetMultiLoader_Button_next2 and PresetMultiLoader_Button_Single2, the titles by
    // which the tests find the buttons.
    for (const char* button : {"next", "previous", "save", "Single"})
        elements += R"(<testbutton title="PresetMultiLoader_Button_)" + std::string(button) + number +
                    R"(" x="100" y=")" + y + R"(" w="20" h="20"/>)";
    if (withReset)
        elements += R"(<testbutton title="PresetMultiLoader_Button_reset)" + number + R"(" x="120" y=")" + y +
                    R"(" w="20" h="20"/>)";
    return elements + R"(<smartcomponent title="PresetMultiLoader_SC_Group)" + number + R"(" x="140" y=")" +
           y + R"(" w="20" h="20"/>)";
}

// Shared state of the tests: what the panel emits lands in journal and states, what it asks of the
// parameters in the fake's own journal, and what it makes undoable in undo. A test that checks one
// step empties the record concerned just before that step.
class PresetMultiLoaderTest : public Testing::PresetSaveTest {
protected:
    // The preset files have to exist before ScanPresets, or the scan would not find them.
    // Parameter index and voice number are the same for 0 to 2, so a journal line "Write 2" means
    // the third voice; index 3 belongs to no voice and would show up as "Write 3" if a voice's
    // load touched it.
    PresetMultiLoaderTest()
    {
        AddPreset("Alpha", "One");
        AddPreset("Alpha", "Two");
        AddFactoryInit();
        ScanPresets();
        auto wrapper = std::make_unique<Testing::FakeParamWrapper>();
        for (int voice = 0; voice < kVoices; ++voice)
            wrapper->parameters[voice] = {"cut", voice, 0.5f};
        wrapper->parameters[kVoices] = {"global", -1, 0.3f};
        // The manager takes ownership in the next statement, so the plain pointer is kept first;
        // it is valid as long as the manager holds this wrapper.
        fake = wrapper.get();
        manager.SetParamWrapper(std::move(wrapper));
        manager.undoRecorder = &undo;
        manager.presetBrowserEnabled = true;
        SetEdited({"A", "B", "A"});
    }
    ~PresetMultiLoaderTest() override
    {
        // The components go first because the recorded signals write into journal and states,
        // members that are destroyed before the base class is. The recorder is a member too, so
        // the manager's pointer to it is cleared while it still exists.
        DestroyComponents();
        manager.undoRecorder = nullptr;
    }

    // The factory preset "Init", whose voice value is 0.9.
    void AddFactoryInit()
    {
        const std::filesystem::path path = SynthFolder() / "Factory" / "Factory Bank" / "Init";
        // The bank's folder has to exist before the file is written, hence the parent path and not
        // the path itself.
        std::filesystem::create_directories(path.parent_path());
        PresetData data = Testing::UserPresetsFixture::MakePreset("Factory Bank", "Init");
        data.id.isFactory = true;
        data.parameters["cut"] = 0.9f;
        // ASSERT_TRUE returns from the enclosing function, which must therefore return void; this
        // is why the step is a function of its own and not part of the constructor. A failure is
        // reported, but the constructor goes on.
        ASSERT_TRUE(PresetData::WritePresetFile(path, data)) << path;
    }

    // The edited preset: a multi preset of these voices (a single preset without any).
    void SetEdited(const std::vector<std::string>& voices)
    {
        PresetData edited = Testing::UserPresetsFixture::MakePreset("Alpha", "Edited");
        // Three names give mode 1 with three parts; an empty list gives mode 0 with no parts. The
        // names "A" and "B" stand just in the edited preset, as the fixture writes files for
        // "One", "Two" and "Init" alone.
        edited.id.mode = voices.empty() ? 0 : 1;
        for (const std::string& name : voices)
            edited.parts.push_back(Preset("Alpha", name));
        manager.SetCurrentPreset(edited, "/edited", 0);
    }

    PresetMultiLoaderComponent& BuildPanel(const std::string& attributes = {}, bool withReset = true,
                                           int voicesWritten = kVoices)
    {
        std::string voices;
        for (int n = 1; n <= voicesWritten; ++n)
            voices += VoiceElements(n, withReset);
        // The save popup is declared ahead of the panel and outside it, as an element the voices
        // share. A failed build is reported with the builder's own error text.
        EXPECT_TRUE(BuildElements(SharedSavePopup() + R"(<presetmultiloader title="Multi" nb-child="3" )" +
                                  attributes + R"( x="0" y="0" w="200" h="100">)" + voices +
                                  "</presetmultiloader>"))
            << builder->GetLastError();
        auto& panel = Built<PresetMultiLoaderComponent>("Multi");
        Record(panel);
        return panel;
    }
    static std::string SharedSavePopup()
    {
        // Renames each title that begins with Save by putting the new prefix in place of the old:
        // title="SaveX" becomes title="PresetSavePopupX". The 11 characters replaced are title="
        // and Save. The inserted text does not contain the searched one, so going on from at + 1
        // cannot match the same place twice and the loop ends.
        std::string popup = Testing::SavePopupElement();
        for (std::size_t at = popup.find("title=\"Save"); at != std::string::npos;
             at = popup.find("title=\"Save", at + 1))
            popup.replace(at, 11, "title=\"PresetSavePopup");
        return popup;
    }
    void Record(PresetMultiLoaderComponent& panel)
    {
        using DeclarativeUI::Testing::RecordSignal;
        for (const char* name : {"CurrentGroupChanged_PresetName", "CurrentGroupChanged_Id"})
            RecordSignal<void(const std::string&)>(panel, name, journal);
        RecordSignal<void(int)>(panel, "SingleWasReset", journal);
        RecordSignal<void()>(panel, "RequestPresetLoad", journal);
        DeclarativeUI::SignalSlotEntry entry;
        // The signal is fetched by name into an untyped entry. The cast on the next line needs the
        // exact signature void(int, int), as boost::any_cast throws on any other type.
        ASSERT_TRUE(panel.GetSignal(entry, "Children_State_Changed"));
        boost::any_cast<boost::signals2::signal<void(int, int)>*>(entry.value)
            ->connect([this](int voice, int on) {
                // Just the on/off value is kept, in the order of emission, so the tests read
                // states as one value per voice from the first voice on.
                states.push_back(on);
                (void)voice;
            });
    }

    // Chooses the preset in the voice's loader as its menu would.
    static void Choose(PresetMultiLoaderComponent& panel, int voice, const PresetDataId& preset, int part = 0)
    {
        // Part 0 stands for a whole preset; a test passes -1 to imitate an entry picked under
        // "Filter".
        panel.GetVoiceLoader(voice).SetPreset({preset, part}, true);
    }
    std::vector<std::string> ShownNames(PresetMultiLoaderComponent& panel)
    {
        std::vector<std::string> names;
        for (int voice = 0; voice < kVoices; ++voice)
            names.push_back(panel.GetVoiceLoader(voice).GetText());
        return names;
    }
    std::vector<std::string> EditedNames()
    {
        std::vector<std::string> names;
        for (const PresetDataId& id : manager.GetCurrentPreset().parts)
            names.push_back(id.name);
        return names;
    }
    // The voices whose parameter the fake was asked to write since the last call.
    std::vector<std::string> TakeWrites()
    {
        std::vector<std::string> writes;
        // The exchange empties the fake's journal while reading it, so a second call reports just
        // what came in between. Other kinds of lines are dropped, and rfind with position 0 tests
        // for the prefix alone.
        for (const std::string& line : std::exchange(fake->journal, {}))
            if (line.rfind("Write ", 0) == 0)
                writes.push_back(line);
        return writes;
    }
    // Clicks the voice's group label; the menu's items are recorded and the one of that text chosen.
    void ChooseGroup(PresetMultiLoaderComponent& panel, int voice, const std::string& item)
    {
        // The presenter stands in for the real menu while it is in scope, so it has to be created
        // before the click. Answering 0, as when no text matches, counts as a dismissed menu. The
        // iterator does not descend into submenus, and a separator is recorded as an empty text.
        Testing::ScopedMenuPresenter presenter([&](juce::PopupMenu& shown, const juce::PopupMenu::Options&) {
            int chosen = 0;
            menuItems.clear();
            for (juce::PopupMenu::MenuItemIterator it(shown); it.next();) {
                menuItems.push_back(it.getItem().text.toStdString());
                if (it.getItem().text.toStdString() == item)
                    chosen = it.getItem().itemID;
            }
            return chosen;
        });
        Click(Component("PresetMultiLoader_SC_Group" + std::to_string(voice + 1)));
        (void)panel;
    }

    Testing::RecordingUndoRecorder undo;
    Testing::FakeParamWrapper* fake = nullptr;
    std::vector<std::string> journal;
    std::vector<int> states;
    std::vector<std::string> menuItems;
};

// Voices 0 and 2 both hold "A" and so share group 0, while voice 1 with "B" forms group 1.
// Choosing "Two" on voice 2 must therefore change voice 0 as well and write parameters 0 and 2,
// leaving 1 alone.
TEST_F(PresetMultiLoaderTest, VoicesOfOnePresetFormAGroupAndAChoiceLoadsOnTheWholeGroup)
{
    PresetMultiLoaderComponent& panel = BuildPanel();
    // Sets the same voices once more, now that the signals are recorded, so that states holds
    // exactly one round: voices 0 and 2 on as members of the current group 0, voice 1 off.
    SetEdited({"A", "B", "A"});
    EXPECT_THAT(panel.GetGroups(), ElementsAre(0, 1, 0));
    EXPECT_EQ(Component("PresetMultiLoader_SC_Group3").GetText(), "1");
    EXPECT_THAT(states, ElementsAre(1, 0, 1));

    journal.clear();
    states.clear();
    // The result is dropped on purpose: it clears the writes made so far, so that the check below
    // sees those of the choice alone.
    TakeWrites();
    Choose(panel, 2, Preset("Alpha", "Two"));
    EXPECT_THAT(ShownNames(panel), ElementsAre("Two", "B", "Two"));
    EXPECT_THAT(EditedNames(), ElementsAre("Two", "B", "Two"));
    EXPECT_TRUE(manager.IsModified());
    EXPECT_THAT(TakeWrites(), ElementsAre("Write 0", "Write 2")) << "voice 2 is of another group";
    EXPECT_THAT(undo.steps, Contains("Group 1 Load : Two"));
    EXPECT_THAT(journal, ElementsAre("CurrentGroupChanged_PresetName(Two*)", "CurrentGroupChanged_Id(1)"));
}

// With no parts the groups are 0, 0, 0, yet just the first voice is reported as on, unlike a multi
// preset, where all members of the current group are.
TEST_F(PresetMultiLoaderTest, ASinglePresetPutsEveryVoiceInOneGroupLedByTheFirst)
{
    PresetMultiLoaderComponent& panel = BuildPanel();
    SetEdited({});
    EXPECT_THAT(panel.GetGroups(), ElementsAre(0, 0, 0));
    EXPECT_THAT(states, ElementsAre(1, 0, 0));
    EXPECT_FALSE(Component("PresetMultiLoader_Button_next1").isEnabled()) << "a preset without parts";
}

// Part -1 with mode 1 is a complete multi preset picked from the filter results, which has no
// single part to copy. The voices stay as they were and the refusal is logged.
TEST_F(PresetMultiLoaderTest, AWholeMultiPresetChosenUnderFilterIsRefused)
{
    PresetMultiLoaderComponent& panel = BuildPanel();
    PresetDataId multi = Preset("Alpha", "Two");
    multi.mode = 1;
    Choose(panel, 1, multi, -1);
    EXPECT_THAT(EditedNames(), ElementsAre("A", "B", "A"));
    EXPECT_THAT(log.LinesWith("Cannot copy a complete multi into a part of a multi"), Not(IsEmpty()));
}

TEST_F(PresetMultiLoaderTest, APresetWhoseFileHasGoneLeavesTheVoiceAsItWas)
{
    PresetMultiLoaderComponent& panel = BuildPanel();
    // The file is removed after the scan, so the preset is still known and the failure comes from
    // the loading itself. The log counts from 1, so voice 1 is reported as voice 2.
    std::filesystem::remove(SynthFolder() / "User" / "Alpha" / "One");
    Choose(panel, 1, Preset("Alpha", "One"));
    EXPECT_THAT(EditedNames(), ElementsAre("A", "B", "A"));
    EXPECT_EQ(panel.GetVoiceLoader(1).GetText(), "B");
    EXPECT_THAT(log.LinesWith("Could not load One on voice 2"), Not(IsEmpty()));
}

// A choice is held back and RequestPresetLoad is emitted once, even when a second choice replaces
// the first. The slot PresetCanBeLoaded then loads the one held, here "Two", and leaves nothing
// pending.
TEST_F(PresetMultiLoaderTest, WithLoadOnValidationAChoiceWaitsForTheGoAhead)
{
    PresetMultiLoaderComponent& panel = BuildPanel(R"(load-preset-on-validation="1")");
    journal.clear();
    Choose(panel, 1, Preset("Alpha", "One"));
    Choose(panel, 1, Preset("Alpha", "Two"));
    EXPECT_THAT(journal, ElementsAre("RequestPresetLoad")) << "asked once";
    EXPECT_THAT(EditedNames(), ElementsAre("A", "B", "A"));

    CallSlot<void()>(panel, "PresetCanBeLoaded");
    EXPECT_THAT(EditedNames(), ElementsAre("A", "Two", "A")) << "the last choice";
    EXPECT_FALSE(panel.HasPendingPreset());
}

TEST_F(PresetMultiLoaderTest, TheNextButtonStepsThroughTheMenuAndStopsAtItsEnd)
{
    PresetMultiLoaderComponent& panel = BuildPanel();
    PresetPopupMenu& menu = panel.GetVoiceLoader(1).GetMenu();
    // Builds the entries without showing a menu. They are copied on the next line because the menu
    // clears its own list when the manager changes and rebuilds it on demand, which would pull a
    // reference out from under the checks below.
    menu.ShowPopupMenu(PresetPopupMenu::kPackMenu, false);
    const std::vector<PresetPopupMenu::Entry> entries = menu.GetEntries();
    ASSERT_GE(entries.size(), 2u);
    menu.SetSelection(entries.front());

    Click(Component("PresetMultiLoader_Button_next2"));
    EXPECT_EQ(EditedNames()[1], entries[1].preset.name);
    Click(Component("PresetMultiLoader_Button_previous2"));
    EXPECT_EQ(EditedNames()[1], entries[0].preset.name);
    // From the first entry it takes one click fewer than there are entries to reach the last: with
    // 4 entries, steps 1, 2 and 3.
    for (std::size_t step = 1; step < entries.size(); ++step)
        Click(Component("PresetMultiLoader_Button_next2"));
    EXPECT_EQ(EditedNames()[1], entries.back().preset.name);

    // An empty step list shows that the click past the end loaded nothing, which the name alone
    // could not tell from loading the last preset again.
    undo.steps.clear();
    Click(Component("PresetMultiLoader_Button_next2"));
    EXPECT_THAT(undo.steps, IsEmpty()) << "not circular: nothing loaded past the last";
    menu.SetCircular(true);
    Click(Component("PresetMultiLoader_Button_next2"));
    EXPECT_EQ(EditedNames()[1], entries.front().preset.name) << "circular: the first";
}

// Moving voice 2 out of group 0 makes groups 0, 1, 2. Its name becomes "A (2)" because equal names
// would put it back in one group with voice 0. Joining "G2: B" afterwards gives it the name and
// the values of voice 1, so parameter 2 alone is written.
TEST_F(PresetMultiLoaderTest, TheGroupMenuMovesAVoiceToANewGroupOrCopiesAnother)
{
    PresetMultiLoaderComponent& panel = BuildPanel();
    ChooseGroup(panel, 2, "Create New group");
    EXPECT_THAT(menuItems, ElementsAre("Assign To", "G1: A", "G2: B", "", "Create New group"));
    EXPECT_THAT(panel.GetGroups(), ElementsAre(0, 1, 2));
    EXPECT_EQ(EditedNames()[2], "A (2)") << "voice 1 holds A in another group";
    EXPECT_EQ(Component("PresetMultiLoader_SC_Group3").GetText(), "3");
    EXPECT_THAT(undo.steps, Contains("Assign Voice 3 to Group : 1 --> 3"));

    TakeWrites();
    ChooseGroup(panel, 2, "G2: B");
    EXPECT_THAT(panel.GetGroups(), ElementsAre(0, 1, 1));
    EXPECT_THAT(EditedNames(), ElementsAre("A", "B", "B"));
    EXPECT_THAT(TakeWrites(), ElementsAre("Write 2")) << "voice 2's values copied onto voice 3";
}

TEST_F(PresetMultiLoaderTest, NextGroupPassesGroupsWithoutAFreeVoice)
{
    PresetMultiLoaderComponent& panel = BuildPanel();
    CallSlot<void(const std::string&)>(panel, "EditNextGroup", std::string());
    EXPECT_EQ(panel.GetCurrentGroup(), 1);
    CallSlot<void(const std::string&)>(panel, "EditPreviousGroup", std::string());
    EXPECT_EQ(panel.GetCurrentGroup(), 0);

    // A voice counts as free while its Single button is enabled. Group 1 has voice 1 as its one
    // member, so disabling that button leaves no other group to go to.
    Component("PresetMultiLoader_Button_Single2").setEnabled(false);
    CallSlot<void(const std::string&)>(panel, "EditNextGroup", std::string());
    EXPECT_EQ(panel.GetCurrentGroup(), 0) << "voice 2 leads group 1 and is not free";
}

TEST_F(PresetMultiLoaderTest, TheSingleButtonMovesTheCurrentGroupOffAGroupWithoutAFreeVoice)
{
    PresetMultiLoaderComponent& panel = BuildPanel();
    Click(Component("PresetMultiLoader_Button_Single2"));
    EXPECT_EQ(panel.GetCurrentGroup(), 0) << "group 0 has free voices";
    // Group 0 has two members, voices 0 and 2, and both buttons must be disabled before the group
    // has no free voice. The same click that changed nothing above then moves on to group 1.
    Component("PresetMultiLoader_Button_Single1").setEnabled(false);
    Component("PresetMultiLoader_Button_Single3").setEnabled(false);
    Click(Component("PresetMultiLoader_Button_Single2"));
    EXPECT_EQ(panel.GetCurrentGroup(), 1);
}

TEST_F(PresetMultiLoaderTest, AModifiedVoiceMarksThePresetAndBecomesTheCurrentGroup)
{
    PresetMultiLoaderComponent& panel = BuildPanel();
    Testing::RecordingListener listener;
    manager.AddListener(&listener);
    CallSlot<void(int)>(panel, "presetmodified", 1);
    EXPECT_TRUE(manager.IsModified());
    EXPECT_THAT(listener.journal, ElementsAre("Selected Edited 1 -1"));
    EXPECT_EQ(panel.GetCurrentGroup(), 1);
    // The listener is a local object and the manager outlives it, so it has to be removed before
    // the test ends.
    manager.RemoveListener(&listener);
}

// Renaming voice 2 also renames voice 0, which shares its group, so the two stay together. The
// load takes "bank/name"; "Beta/Two" matches no bank even though a preset "Two" exists in Alpha.
TEST_F(PresetMultiLoaderTest, ARenameAndALoadByNameReachTheWholeGroup)
{
    PresetMultiLoaderComponent& panel = BuildPanel();
    CallSlot<void(const std::string&, int)>(panel, "SetSingleName", std::string("Renamed"), 2);
    EXPECT_THAT(EditedNames(), ElementsAre("Renamed", "B", "Renamed"));
    EXPECT_THAT(undo.steps, Contains("Single 3 rename : A --> Renamed"));

    CallSlot<void(const std::string&, int)>(panel, "LoadPresetFromName", std::string("Alpha/Two"), 1);
    EXPECT_THAT(EditedNames(), ElementsAre("Renamed", "Two", "Renamed"));
    CallSlot<void(const std::string&, int)>(panel, "LoadPresetFromName", std::string("Beta/Two"), 1);
    EXPECT_EQ(EditedNames()[1], "Two") << "no such preset: nothing loaded";
}

TEST_F(PresetMultiLoaderTest, AResetAsksThenResetsTheVoiceOrLoadsTheResetPreset)
{
    struct Case {
        const char* attributes;
        std::string shown;
        float value;
    };
    // Without a reset preset the voice ends with an empty name and the value 0; with "Init" it
    // takes that preset's name and its 0.9. The empty name also tells which wording to expect, as
    // the second case sets the type to "part".
    for (const Case& c :
         {Case{"", "", 0.0f}, Case{R"(reset-preset-name="Init" single-type="part")", "Init", 0.9f}}) {
        SCOPED_TRACE(c.attributes);
        PresetMultiLoaderComponent& panel = BuildPanel(c.attributes);
        journal.clear();
        Click(Component("PresetMultiLoader_Button_reset2"));
        EXPECT_EQ(MessageTitle(), "Reset");
        EXPECT_THAT(MessageText(),
                    HasSubstr(std::string("reset this ") + (c.shown.empty() ? "single?" : "part?")));
        EXPECT_EQ(EditedNames()[1], "B") << "nothing before the answer";

        Click(*Message().GetButton(0));
        EXPECT_EQ(panel.GetVoiceLoader(1).GetText(), c.shown);
        EXPECT_EQ(EditedNames()[1], c.shown);
        EXPECT_EQ(fake->parameters[1].value, c.value);
        EXPECT_THAT(journal, Contains("SingleWasReset(1)"));
        // Puts "B" back on voice 1, which the next case expects to find before its answer.
        SetEdited({"A", "B", "A"});
    }
}

TEST_F(PresetMultiLoaderTest, ASavedVoiceIsWrittenAsASinglePresetAndLoadedOnItsGroup)
{
    PresetMultiLoaderComponent& panel = BuildPanel();
    fake->parameters[0].value = 0.8f;
    // PopupSaveOk is not told a voice, so SaveVoice has to come first to say which one is being
    // saved.
    panel.SaveVoice(0);
    PresetDataId saved = Preset("Mine", "Saved");
    panel.PopupSaveOk(saved, true);

    PresetData written;
    // Reads the file back from the disk and not from the manager, to check that one voice of a
    // multi preset was written as mode 0, without parts and with voice 0's changed value. Voice 2
    // then takes the new name as a member of the same group.
    ASSERT_TRUE(PresetData::ReadPresetFile((SynthFolder() / "User" / "Mine" / "Saved").string(), written, 0));
    EXPECT_EQ(written.id.mode, 0);
    EXPECT_TRUE(written.parts.empty());
    EXPECT_EQ(written.parameters.at("cut"), 0.8f);
    EXPECT_THAT(EditedNames(), ElementsAre("Saved", "B", "Saved"));
}

TEST_F(PresetMultiLoaderTest, MissingPartsFailTheBuildWithTheirTexts)
{
    struct Case {
        const char* what;
        int voicesWritten;
        bool sharedPopup;
        std::string error;
    };
    // In the first case nb-child asks for three voices and the markup has two, so the loader
    // numbered 3 is reported. In the second all voices are there and just the popup is left out.
    // Neither has reset buttons, and the expected errors do not name them.
    for (const Case& c :
         {Case{"a voice without loader", 2, true,
               "The PresetLoaderComponent has not been defined - PresetMultiLoader_Preset_Single3"},
          Case{"no save popup", 3, false, "PresetSavePopup"}}) {
        SCOPED_TRACE(c.what);
        std::string voices;
        for (int n = 1; n <= c.voicesWritten; ++n)
            voices += VoiceElements(n, false);
        EXPECT_FALSE(
            BuildElements((c.sharedPopup ? SharedSavePopup() : "") +
                          R"(<presetmultiloader title="Multi" nb-child="3" x="0" y="0" w="200" h="100">)" +
                          voices + "</presetmultiloader>"));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.error));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
