/*
 * Drives a real SoftwareMixerToolbar, built from markup over a real controller and parameter set,
 * and checks the files, parameters and popups that result. Build() creates the toolbar and its
 * neighbours; a test then calls the toolbar or its menu commands, answers popups through Press()
 * and TypeAndAccept(), and reads the outcome back. The recording host replaces the file choosers
 * and the message loop, so nothing waits for a user. Preset files live below the fixture's folder,
 * with factory presets in "program/preset" and the others in "data/preset".
 */
#include "tscc/src/gui/SoftwareMixerToolbar.h"

#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"
#include "jucevelmaralib/src/windows/WindowComponents.h"
#include "tscc/src/Controller/params/MixerPresetFile.h"
#include "tscc/src/gui/TessaroPresetManager.h"
#include "tscc/src/gui/testing/ViewTestSupport.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <sstream>

namespace Velmara::Tessaro {
namespace {

namespace fs = std::filesystem;
using JuceVelmaraLib::IButton;
using JuceVelmaraLib::MessagePopup;
using JuceVelmaraLib::TextInputPopup;
using JuceVelmaraLib::Testing::PopupElement;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Preferences in memory; the file the user picks; the message-loop slices run the test's answers.
class RecordingMixerToolbarHost : public ISoftwareMixerToolbarHost {
public:
    // Indexing the map adds an empty string for an unknown key, which matches the interface's rule
    // that an unset preference reads as empty.
    std::string GetPreference(const std::string& key) override { return preferences[key]; }
    void SetPreference(const std::string& key, const std::string& value) override
    {
        preferences[key] = value;
    }
    std::string ChooseFileToOpen(const std::string& title, const std::string&,
                                 const std::string& pattern) override
    {
        choosers.push_back(title + " " + pattern);
        return fileToOpen;
    }
    std::string ChooseFileToSave(const std::string& title, const std::string& initialFile,
                                 const std::string& pattern) override
    {
        choosers.push_back(title + " " + initialFile + " " + pattern);
        return fileToSave;
    }
    // Acts as a dismissed menu. The tests pass command ids straight to HandlePresetMenuResult
    // instead.
    int ShowMenu(juce::PopupMenu&, const juce::PopupMenu::Options&) override { return 0; }
    void RunMessageLoopSlice() override
    {
        // A wait that outlives the answers never ends: stop it here.
        if (slices >= answers.size())
            throw std::runtime_error("the save wait outlived the answers");
        // The index moves on before the answer runs, so an answer that itself starts a wait gets
        // the next answer and not itself again.
        answers[slices++]();
    }
    void ShowError(const std::string& title, const std::string& message) override
    {
        errors.push_back(title + ": " + message);
    }

    std::map<std::string, std::string> preferences;
    std::vector<std::string> choosers;
    std::string fileToOpen;
    std::string fileToSave;
    // One entry is used up per message-loop slice, in order; fill it before the action that starts
    // the wait, since the wait runs inside that call.
    std::vector<std::function<void()>> answers;
    std::size_t slices = 0;
    std::vector<std::string> errors;
};

// The buttons, windows, lists and popups around the toolbar.
void RegisterToolbarNeighbours(JuceVelmaraLib::DeclarativeUI::ComponentFactory& factory)
{
    JuceVelmaraLib::RegisterButtonsComponents(factory);
    JuceVelmaraLib::RegisterWindowComponents(factory);
    JuceVelmaraLib::RegisterListsComponents(factory);
    JuceVelmaraLib::RegisterDialogsComponents(factory);
    JuceVelmaraLib::RegisterTextBoxComponents(factory);
    JuceVelmaraLib::Testing::RegisterPlainButton(factory);
}

// The rack's toolbar over a controller whose set has the toolbar's four parameters and two
// preset parameters; factory presets in a program-data folder, user presets in a user folder.
class SoftwareMixerToolbarTest : public Testing::ViewTest {
protected:
    SoftwareMixerToolbarTest()
    {
        CreateController();
        // The result is kept for Build() to check, because a fatal gtest assertion cannot be used
        // in a constructor. Only Label and Gain carry savedinpreset, so they are the two values
        // that appear in the preset files below; the first four parameters are the toolbar's own
        // state.
        mLoaded = Parameters().LoadDeviceParameters(mFolder.WriteFile("rack/param.xml", R"(<rootnode>
            <usb vendor-id="0x7E55" product-id="0xE520" sku="R" velmara-product-id="20"/>
            <internal>
              <param name="Preset Name" paramid="next" valtype="string" data-size="32" defaultval="Default" data="Default"/>
              <param name="Preset Modified" paramid="next" valtype="value" defaultvalnorm="0"/>
              <param name="Preset Factory" paramid="next" valtype="value" defaultvalnorm="1"/>
              <param name="Preset Reset" paramid="next" valtype="value" defaultvalnorm="0"/>
              <param name="Label" paramid="next" valtype="string" data-size="16" defaultval="Mix" data="Mix" savedinpreset="true"/>
              <param name="Gain" paramid="next" valtype="value" defaultvalnorm="0.5" savedinpreset="true"/>
            </internal></rootnode>)"));
        mBuilder->GetFactory().Register("sls-toolbar", [this](const auto& creation) {
            auto host = std::make_unique<RecordingMixerToolbarHost>();
            // The pointer is taken before ownership moves into the services; it stays usable only
            // as long as the toolbar lives.
            mHost = host.get();
            SoftwareMixerToolbar::Services services{
                std::make_unique<MixerPresetFile>(
                    Parameters(),
                    [this](std::int32_t id, const std::string& text, float value) {
                        mController->SetParameterInGuiThread(id, text, false, value);
                    }),
                std::move(host), MixerPresetFolders{mFolder / "program/preset", mFolder / "data/preset"}};
            return SoftwareMixerToolbar::Create(creation, std::move(services));
        });
        // The factory has to know the element names before Build() parses markup that uses them.
        RegisterToolbarNeighbours(mBuilder->GetFactory());
        mBuilder->SetController(mController.get());
    }
    ~SoftwareMixerToolbarTest() override
    {
        // The builder was given a raw pointer to the root, so it goes first. Both are gone before
        // the inherited controller, which the toolbar's preset file writes to.
        mBuilder.reset();
        mRoot.reset();
    }

    USBParameterSet& Parameters() { return mController->Parameters(); }
    // Ids are handed out by paramid="next" while loading, so tests look them up by name rather
    // than rely on numbers.
    std::int32_t Id(const std::string& name) { return Parameters().GetParam(name).mId; }
    float Value(const std::string& name) { return Parameters().GetParam(name).mValue.GetFloat(); }
    std::string Text(const std::string& name) { return Parameters().GetParam(name).GetValueAsString(); }

    // The toolbar with its buttons, the dropdown and (unless left out) the two popups.
    void Build(bool popups = true, const std::string& attributes = "")
    {
        // A fatal assertion only leaves Build() itself, which is why callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well. The order of the multiple_params
        // elements must follow the toolbar's ParamIndex: name, modified, factory, reset.
        ASSERT_TRUE(mLoaded);
        std::string elements = R"(
            <sls-toolbar title="Mixer Toolbar" x="0" y="0" w="400" h="30" )" +
                               attributes + R"(>
              <multiple_params param="Preset Name" title="Name"/>
              <multiple_params param="Preset Modified" title="Modified"/>
              <multiple_params param="Preset Factory" title="Factory"/>
              <multiple_params param="Preset Reset" title="Reset"/>
            </sls-toolbar>
            <ibutton title="Toolbar_Settings_Button" x="0" y="0" w="30" h="30"/>
            <ibutton title="Toolbar_Preset_Name" x="40" y="0" w="200" h="30"/>
            <ibutton title="Toolbar_Preset_Previous" x="250" y="0" w="30" h="30"/>
            <ibutton title="Toolbar_Preset_Next" x="290" y="0" w="30" h="30"/>
            <toplevel title="Preset List Dropdown" x="40" y="30" w="200" h="100">
              <zoomablecomponent title="Preset Scroll" x="0" y="0" w="200" h="100" attached_comp="Preset Rows">
                <flex-vertical title="Preset Rows" x="0" y="0" w="200" h="100">
                  <ibutton title="Preset Row" x="0" y="0" w="200" h="20">
                    <smartcomponent title="Preset Row Icon" x="180" y="0" w="20" h="20"/>
                  </ibutton>
                </flex-vertical>
              </zoomablecomponent>
            </toplevel>)";
        // Leaving the popups out gives a GUI in which the toolbar can ask nothing and has to
        // report errors through the host.
        if (popups)
            elements +=
                PopupElement("message-popup", "MessagePopup",
                             JuceVelmaraLib::Testing::CheckboxChildren("MessagePopup")) +
                PopupElement(
                    "text-input-popup", "TextInputPopup",
                    R"(<textbox title="TextInputPopup Text Entry" editable="1" x="0" y="140" w="300" h="20"/>)");
        ASSERT_TRUE(mBuilder->BuildUI(
            Write("gui.xml", "<components w=\"800\" h=\"600\">" + elements + "</components>")))
            << mBuilder->GetLastError();
        mToolbar = dynamic_cast<SoftwareMixerToolbar*>(mBuilder->FindComponent("Mixer Toolbar"));
        ASSERT_NE(mToolbar, nullptr);
    }

    // Needs a Build() with popups. The cast to a reference throws std::bad_cast if the component
    // has another type, so a wrong layout fails at once.
    MessagePopup& Message() { return dynamic_cast<MessagePopup&>(*mBuilder->FindComponent("MessagePopup")); }
    TextInputPopup& TextInput()
    {
        return dynamic_cast<TextInputPopup&>(*mBuilder->FindComponent("TextInputPopup"));
    }
    std::string Shown(JuceVelmaraLib::DeclarativeUI::SmartComponent* part)
    {
        // A popup part that is absent reads as empty text, so the comparison fails with a readable
        // message instead of a crash.
        return part ? part->GetText() : "";
    }
    // "title / message" of the message popup while it shows.
    std::string MessageShown()
    {
        // Hidden gives an empty string, so comparing with "" checks that no message or question is
        // open.
        return Message().isVisible()
                   ? Shown(Message().GetTitleComponent()) + " / " + Shown(Message().GetMessageComponent())
                   : "";
    }
    // In these tests button 0 confirms a question or closes an error, and button 1 cancels.
    void Press(int button) { Message().OnButtonClicked(Message().GetButton(button)); }
    void TypeAndAccept(const std::string& name)
    {
        // Sets the text in the entry's editor and then presses button 0, so the name takes the
        // popup's own path to the toolbar instead of calling an Accept method directly.
        TextInput().GetEntry()->GetEditor().setText(juce::String::fromUTF8(name.c_str()));
        TextInput().OnButtonClicked(TextInput().GetButton(0));
    }
    std::string NameShown() { return mBuilder->FindComponent("Toolbar_Preset_Name")->GetText(); }

    fs::path FactoryFile(const std::string& name) { return mToolbar->GetFolders().FactoryFile(name); }
    fs::path UserFile(const std::string& name) { return mToolbar->GetFolders().UserFile(name); }
    static void WriteText(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before the toolbar reads the file.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string ReadText(const fs::path& path)
    {
        // Binary mode keeps line ends as written. A file that does not exist reads as an empty
        // string, which no expected preset text equals.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string Preset(const std::string& label, const std::string& gain)
    {
        // A preset file is a version line followed by a name line and a value line per saved
        // parameter. Preset("Mix", "0.5") gives the lines PresetVersion: 1, Label, Mix, Gain, 0.5.
        return "PresetVersion: 1\nLabel\n" + label + "\nGain\n" + gain + "\n";
    }
    // A user change: the toolbar learns the preset was modified.
    void Modify() { mController->SetParameterInGuiThread(Id("Preset Modified"), "", false, 1.0f); }

    // Declared before the builder, as is the preset manager, because the builder's initializer
    // takes pointers to both and members are initialized in declaration order.
    std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> mRoot =
        std::make_unique<JuceVelmaraLib::DeclarativeUI::SmartComponent>("root");
    TessaroPresetManager mPresetManager;
    std::unique_ptr<TessaroUIBuilder> mBuilder = std::make_unique<TessaroUIBuilder>(
        mRoot.get(), &mPresetManager, JuceVelmaraLib::BasicMidiAssignmentManager::GetInstance());
    // Not owned; set by Build() and null until then.
    SoftwareMixerToolbar* mToolbar = nullptr;
    RecordingMixerToolbarHost* mHost = nullptr;
    bool mLoaded = false;
};

TEST_F(SoftwareMixerToolbarTest, SaveAsWritesTheUserFileAndPublishesTheState)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    // Written to the parameter set directly and not through the controller. That changes the value
    // but does not mark the preset modified, a difference other tests here depend on.
    Parameters().SetFloatValue(Id("Gain"), 0.25f, false);
    mToolbar->HandlePresetMenuResult(SoftwareMixerToolbar::kSaveAs);
    ASSERT_TRUE(TextInput().isVisible());
    // The save counts as pending from the moment the name is asked for until the file is written,
    // which is what a load that saves first waits on.
    EXPECT_TRUE(mToolbar->IsSavePending());
    TypeAndAccept("MyMix");

    const fs::path file = mFolder / "data/preset/User/MyMix.bvp";
    EXPECT_EQ(ReadText(file), "PresetVersion: 1\nLabel\nMix\nGain\n0.25\n");
    EXPECT_FALSE(TextInput().isVisible());
    EXPECT_EQ(mToolbar->GetCurrentName(), "MyMix");
    EXPECT_FALSE(mToolbar->IsFactory());
    EXPECT_FALSE(mToolbar->IsModified());
    EXPECT_FALSE(mToolbar->IsSavePending());
    // The state is checked twice, in the toolbar's getters above and here in the bound parameters,
    // because the toolbar has to keep both in step.
    EXPECT_EQ(Text("Preset Name"), "MyMix");
    EXPECT_EQ(Value("Preset Modified"), 0.0f);
    EXPECT_EQ(Value("Preset Factory"), 0.0f);
    EXPECT_EQ(NameShown(), "MyMix");
    // No refresh is requested by the test: saving alone has to bring the new file into the list,
    // as a user entry with its full path.
    EXPECT_THAT(mToolbar->GetPresetList(), ElementsAre(MixerPresetEntry{"MyMix", false, file}));
}

// A preset value's change marks the preset modified; a value written again unchanged, as the unit's
// reads write it, does not.
TEST_F(SoftwareMixerToolbarTest, AChangedPresetValueMarksThePresetModified)
{
    struct Case {
        std::string name;
        std::string text;
        float value;
        bool marks;
    };
    // The rows run in order on the same parameters. Gain starts at its default 0.5 and Label at
    // "Mix", so the first two write what is already there, and the last two bring real changes.
    // Moving a changing row ahead of its unchanged twin would turn the twin into a change.
    const std::vector<Case> cases = {
        {"Gain", "", 0.5f, false},
        {"Label", "Mix", 0.0f, false},
        {"Gain", "", 0.25f, true},
        {"Label", "Other", 0.0f, true},
    };
    ASSERT_NO_FATAL_FAILURE(Build());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + c.text + " " + std::to_string(c.value));
        // Clears the mark left by the row before; the values themselves are not restored.
        mController->SetParameterInGuiThread(Id("Preset Modified"), "", false, 0.0f);
        ASSERT_FALSE(mToolbar->IsModified());
        // Goes through the controller, the path that lets the toolbar notice a change, unlike a
        // direct write to the parameter set.
        mController->SetParameterInGuiThread(Id(c.name), c.text, false, c.value);
        EXPECT_EQ(mToolbar->IsModified(), c.marks);
        EXPECT_EQ(Value("Preset Modified"), c.marks ? 1.0f : 0.0f);
        EXPECT_EQ(NameShown(), c.marks ? "Default *" : "Default");
    }
}

TEST_F(SoftwareMixerToolbarTest, SaveRewritesAModifiedUserPresetAndAsksANameForAFactoryOne)
{
    struct Case {
        const char* what;
        bool user;
        bool modified;
        bool asksName;
        const char* gainInFile;  // the user file's Gain afterwards
    };
    // Take is saved with Gain 0.5 and Gain is then set to 0.25, so the file tells whether Save
    // wrote. Only the modified user preset ends at 0.25. The factory rows stop at the name popup,
    // and the unmodified user preset is left alone even though Gain differs.
    const std::vector<Case> cases = {
        {"factory", false, false, true, "0.5"},
        {"factory, modified", false, true, true, "0.5"},
        {"user, modified", true, true, false, "0.25"},
        {"user", true, false, false, "0.5"},
    };
    ASSERT_NO_FATAL_FAILURE(Build());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TextInput().Hide();
        // Each row starts without user presets, so saving Take again meets no existing file and
        // raises no overwrite question.
        fs::remove_all(mFolder / "data");
        mToolbar->RefreshPresetList();
        Parameters().SetFloatValue(Id("Gain"), 0.5f, false);
        mToolbar->AcceptSaveAsName("Take");
        // Take is the current preset after the save above; the factory rows switch back to
        // Default, while Take's file stays behind for the final check.
        if (!test.user)
            mToolbar->RequestLoadPreset({"Default", true, FactoryFile("Default")});
        // A direct write leaves the preset unmarked, so that the modified column alone decides
        // through Modify().
        Parameters().SetFloatValue(Id("Gain"), 0.25f, false);
        if (test.modified)
            Modify();
        mToolbar->HandlePresetMenuResult(SoftwareMixerToolbar::kSave);
        EXPECT_EQ(TextInput().isVisible(), test.asksName);
        EXPECT_EQ(ReadText(UserFile("Take")), Preset("Mix", test.gainInFile));
    }
}

TEST_F(SoftwareMixerToolbarTest, NamesAreCutToTheMaximumLengthAndInvalidOnesKeepThePopupOpen)
{
    ASSERT_NO_FATAL_FAILURE(Build(true, "preset-max-length=\"4\""));
    // False tells the popup to stay open for another try: an empty name and one with a path
    // separator are refused.
    EXPECT_FALSE(mToolbar->AcceptSaveAsName(""));
    EXPECT_FALSE(mToolbar->AcceptSaveAsName("a/b"));
    // With a maximum of 4, "Longer" is accepted and shortened to "Long", for the current name and
    // for the file.
    EXPECT_TRUE(mToolbar->AcceptSaveAsName("Longer"));
    EXPECT_EQ(mToolbar->GetCurrentName(), "Long");
    EXPECT_TRUE(fs::exists(UserFile("Long")));
}

TEST_F(SoftwareMixerToolbarTest, ImportTakesTheNameUpToTheLastDotAndSavesItAsAUserPreset)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    // The name has two dots: only the part from the last one is dropped, so "My.Mix.bvp" becomes
    // "My.Mix" and not "My".
    const fs::path chosen = mFolder / "Documents/My.Mix.bvp";
    WriteText(chosen, Preset("Live", "0.75"));
    mToolbar->ImportPresetFile(chosen);

    EXPECT_EQ(mToolbar->GetCurrentName(), "My.Mix");
    EXPECT_FALSE(mToolbar->IsFactory());
    EXPECT_EQ(Value("Gain"), 0.75f);
    EXPECT_EQ(Text("Label"), "Live");
    // Importing also saves: the user folder gets its own copy, and the chosen file is only the
    // source.
    EXPECT_EQ(ReadText(UserFile("My.Mix")), Preset("Live", "0.75"));
    EXPECT_EQ(MessageShown(), "");
}

TEST_F(SoftwareMixerToolbarTest, ABadImportShowsThePopupAndChangesNothing)
{
    struct Case {
        std::string file;
        bool create;
        std::string shown;
    };
    // The first two files exist with valid content, so only their names can be at fault: one has
    // bytes outside ASCII, the other has nothing before its last dot. The third is absent and the
    // fourth is a directory with a preset's name, and both fail on reading.
    const std::vector<Case> cases = {
        {"M\xC3\xA9lange.bvp", true,
         "Preset import failed / The filename contains some unsuported characters."},
        {".bvp", true, "Preset import failed / The filename contains some unsuported characters."},
        {"Absent.bvp", false, "Preset import failed / Fail to import preset from file."},
        {"Folder.bvp", false, "Preset import failed / Fail to import preset from file."},
    };
    ASSERT_NO_FATAL_FAILURE(Build());
    // The directory is made here because its row must not write a file to the same path.
    fs::create_directories(mFolder / "in/Folder.bvp");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        const fs::path path = fs::path(mFolder / "in") / test.file;
        if (test.create)
            WriteText(path, Preset("Live", "0.75"));
        mToolbar->ImportPresetFile(path);
        EXPECT_EQ(MessageShown(), test.shown);
        EXPECT_EQ(Value("Gain"), 0.5f);
        EXPECT_EQ(mToolbar->GetCurrentName(), "Default");
        // The user folder does not exist at all, which shows that a failed import ends before it
        // begins to save.
        EXPECT_FALSE(fs::exists(mToolbar->GetFolders().UserFolder()));
        // Closes the message, so the next row cannot pass on text left over from this one.
        Press(0);
        EXPECT_FALSE(Message().isVisible());
    }
}

TEST_F(SoftwareMixerToolbarTest, TheImportDialogStartsInDocumentsAndItsFileIsImported)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    const fs::path chosen = mFolder / "picked/Stage.bvp";
    WriteText(chosen, Preset("Stage", "0.125"));
    // The path the host returns as the user's choice; an empty one would count as cancelled.
    mHost->fileToOpen = chosen.string();
    mToolbar->HandlePresetMenuResult(SoftwareMixerToolbar::kImport);
    EXPECT_THAT(mHost->choosers, ElementsAre("Import preset from file *.bvp"));
    EXPECT_EQ(mToolbar->GetCurrentName(), "Stage");
    EXPECT_EQ(Value("Gain"), 0.125f);
}

TEST_F(SoftwareMixerToolbarTest, AResetRequestLoadsTheFactoryDefaultAndIsWrittenBack)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    // Both values differ from the parameters' own defaults, 0.5 and "Mix", so the checks below can
    // tell a loaded factory file from a plain reset to defaults.
    WriteText(FactoryFile("Default"), Preset("Default", "0.3"));
    mToolbar->AcceptSaveAsName("Take");
    // Unsaved changes are what would normally raise a question before a load; a reset has to go
    // ahead without one.
    Modify();
    ASSERT_TRUE(mToolbar->IsModified());

    mController->SetParameterInGuiThread(Id("Preset Reset"), "", false, 1.0f);
    // The request is back at 0, so setting it to 1 again is once more a change.
    EXPECT_EQ(Value("Preset Reset"), 0.0f);
    EXPECT_EQ(mToolbar->GetCurrentName(), "Default");
    EXPECT_TRUE(mToolbar->IsFactory());
    EXPECT_FALSE(mToolbar->IsModified());
    // An exact comparison works because the text "0.3" and the literal 0.3f round to the same
    // float.
    EXPECT_EQ(Value("Gain"), 0.3f);
    EXPECT_EQ(Text("Label"), "Default");
    EXPECT_EQ(Text("Preset Name"), "Default");
    EXPECT_EQ(Value("Preset Factory"), 1.0f);
    EXPECT_EQ(NameShown(), "Default");
    EXPECT_EQ(MessageShown(), "");  // no question about the unsaved changes
}

TEST_F(SoftwareMixerToolbarTest, WithoutTheFactoryDefaultTheParametersGoBackToTheirDefaults)
{
    ::Velmara::Testing::LogCapture preset({"preset"}, "error");
    ASSERT_NO_FATAL_FAILURE(Build());
    mToolbar->AcceptSaveAsName("Take");
    // Both values are moved away from their defaults, so their return to 0.5 and "Mix" from the
    // fixture's XML can only come from the reset.
    Parameters().SetFloatValue(Id("Gain"), 0.9f, false);
    Parameters().SetTextValue(Id("Label"), "Loud", false);
    mController->SetParameterInGuiThread(Id("Preset Reset"), "", false, 1.0f);
    EXPECT_EQ(Value("Gain"), 0.5f);
    EXPECT_EQ(Text("Label"), "Mix");
    EXPECT_EQ(mToolbar->GetCurrentName(), "Default");
    // The missing file is logged exactly once, and the toolbar still ends on the name "Default".
    EXPECT_EQ(preset.LinesWith("Cannot find factory default preset.").size(), 1u);
}

TEST_F(SoftwareMixerToolbarTest, APresetOutsideFactoryAndUserLoadsFromItsOwnPath)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    // "Live" lies next to the "User" folder. UserFile("Gig") would point into "User", where no
    // such file exists, so loading succeeds only if the path stored in the list entry is used.
    const fs::path live = mFolder / "data/preset/Live/Gig.bvp";
    WriteText(live, Preset("Gig", "0.75"));
    mToolbar->RefreshPresetList();
    ASSERT_THAT(mToolbar->GetPresetList(), ElementsAre(MixerPresetEntry{"Gig", false, live}));
    // The current "Default" is not in the list, so stepping begins at the first entry, which is
    // Gig.
    mToolbar->SelectNextPreset();
    EXPECT_EQ(mToolbar->GetCurrentName(), "Gig");
    EXPECT_EQ(Value("Gain"), 0.75f);
    EXPECT_EQ(Text("Label"), "Gig");
}

TEST_F(SoftwareMixerToolbarTest, PreviousAndNextStopAtTheEndsOfTheList)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    // The files appear after Build() and the test asks for no refresh, so the toolbar has to find
    // them itself. Each Label equals its preset's name, which lets the loop check that the values
    // were loaded and not just the name.
    WriteText(FactoryFile("A"), Preset("A", "0.1"));
    WriteText(FactoryFile("B"), Preset("B", "0.2"));
    WriteText(UserFile("C"), Preset("C", "0.3"));
    struct Step {
        bool next;
        std::string expected;
    };
    // "Default" is not in the list: both directions start at the first entry.
    const std::vector<Step> steps = {{false, "A"}, {false, "A"}, {true, "B"},
                                     {true, "C"},  {true, "C"},  {false, "B"}};
    for (const Step& step : steps) {
        step.next ? mToolbar->SelectNextPreset() : mToolbar->SelectPreviousPreset();
        EXPECT_EQ(mToolbar->GetCurrentName(), step.expected);
        EXPECT_EQ(Text("Label"), step.expected);
    }
}

TEST_F(SoftwareMixerToolbarTest, OverwritingAsksUnlessToldNotTo)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    mToolbar->AcceptSaveAsName("Take");
    // The file still holds 0.5 from the first save, so its content shows which of the later
    // attempts really wrote.
    Parameters().SetFloatValue(Id("Gain"), 0.25f, false);
    // True means only that the name was accepted and the name popup may close. The file is not
    // written until the overwrite question is answered.
    EXPECT_TRUE(mToolbar->AcceptSaveAsName("Take"));
    EXPECT_EQ(MessageShown(),
              "Save preset / A preset with the name {Take} already exists. Do you want to overwrite it?");
    Message().GetCheckbox()->SetToggleState(true);
    Press(1);  // Cancel: nothing written, nothing stored
    EXPECT_EQ(ReadText(UserFile("Take")), Preset("Mix", "0.5"));
    // Cancelling ignores the ticked checkbox: the preference stays unset, and unset means the
    // question is asked again.
    EXPECT_EQ(mHost->preferences["Pref_WarnAboutPresetOverwrite"], "");

    mToolbar->AcceptSaveAsName("Take");
    Message().GetCheckbox()->SetToggleState(true);
    Press(0);
    EXPECT_EQ(ReadText(UserFile("Take")), Preset("Mix", "0.25"));
    // Confirming with the box ticked stores zero as text, which switches the warning off.
    EXPECT_EQ(mHost->preferences["Pref_WarnAboutPresetOverwrite"], "0.000000");

    // With the preference stored, the third save replaces 0.5, then 0.25, by 0.75 without a
    // question.
    Parameters().SetFloatValue(Id("Gain"), 0.75f, false);
    mToolbar->AcceptSaveAsName("Take");
    EXPECT_EQ(MessageShown(), "");
    EXPECT_EQ(ReadText(UserFile("Take")), Preset("Mix", "0.75"));
}

TEST_F(SoftwareMixerToolbarTest, ACancelledOverwriteEndsTheWaitOfASaveBeforeLoading)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    // Take is stored with Label "Mix" and Gain 0.5; loading Default next changes Label to
    // "Default", so the last check can tell whether Take was overwritten on the way.
    mToolbar->AcceptSaveAsName("Take");
    WriteText(FactoryFile("Default"), Preset("Default", "0.3"));
    mToolbar->RequestLoadPreset({"Default", true, FactoryFile("Default")});
    // Makes the load of Take below ask about unsaved changes first.
    Modify();
    // Save first; the save-as popup is answered with an existing name, the overwrite with Cancel.
    mHost->answers = {[this] { TypeAndAccept("Take"); }, [this] { Press(1); }};
    mToolbar->RequestLoadPreset({"Take", false, UserFile("Take")});
    ASSERT_THAT(MessageShown(), HasSubstr("Save changes to {Default} before loading?"));
    // Choosing Save runs everything inside this call. Default is a factory preset, so a name is
    // asked for; slice one enters the existing "Take", slice two cancels the overwrite, and that
    // has to end the wait so that the load goes on.
    Press(0);

    // Both answers were used and no third slice was needed; a wait that went on would have made
    // the host throw.
    EXPECT_EQ(mHost->slices, 2u);
    EXPECT_FALSE(mToolbar->IsSavePending());
    EXPECT_EQ(mToolbar->GetCurrentName(), "Take");
    // "Mix" is the Label Take was first saved with, so the cancelled overwrite left the file
    // untouched and the requested load still took place.
    EXPECT_EQ(Text("Label"), "Mix");
}

TEST_F(SoftwareMixerToolbarTest, FileSystemErrorsOfTheCommandsAreShown)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    // A plain file stands where the preset folder belongs, so the folder cannot be created and
    // saving fails in the file system.
    WriteText(mFolder / "data/preset", "not a folder");
    mToolbar->AcceptSaveAsName("Take");
    EXPECT_THAT(MessageShown(), HasSubstr("Save preset / "));
    // The error must also end the pending state, or a load waiting for this save would never go
    // on.
    EXPECT_FALSE(mToolbar->IsSavePending());

    Press(0);
    // The parent folder "missing" does not exist, so the output file cannot be opened.
    mHost->fileToSave = mFolder / "missing/Out.bvp";
    mToolbar->HandlePresetMenuResult(SoftwareMixerToolbar::kExport);
    EXPECT_EQ(MessageShown(), "Export preset / Fail to export preset to file.");
}

TEST_F(SoftwareMixerToolbarTest, ExportOffersTheDocumentsFolderAndWritesTheChosenFile)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    const fs::path out = mFolder / "out/Stage.bvp";
    fs::create_directories(out.parent_path());
    // The proposed file is the current preset's name in the Documents folder below HOME, here
    // ending in "/Documents/Default.bvp".
    const std::string documents = std::string(std::getenv("HOME")) + "/Documents";
    fs::create_directories(documents);
    mHost->fileToSave = out.string();
    mToolbar->HandlePresetMenuResult(SoftwareMixerToolbar::kExport);
    EXPECT_THAT(mHost->choosers, ElementsAre("Export preset to file " + documents + "/Default.bvp *.bvp"));
    EXPECT_EQ(ReadText(out), Preset("Mix", "0.5"));
    // Export writes a copy outside the preset folders and leaves no save pending.
    EXPECT_FALSE(mToolbar->IsSavePending());
}

TEST_F(SoftwareMixerToolbarTest, FactoryPresetsCannotBeRenamedOrDeleted)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    // After Build() the current preset is the factory "Default", so both commands are refused with
    // a message before any name or confirmation is asked for.
    for (int command : {SoftwareMixerToolbar::kRename, SoftwareMixerToolbar::kDelete}) {
        mToolbar->HandlePresetMenuResult(command);
        EXPECT_THAT(MessageShown(), HasSubstr("You cannot"));
        Press(0);
    }
    // Menu ids run from 1 to 7, so 99 matches no command and gives false.
    EXPECT_FALSE(mToolbar->HandlePresetMenuResult(99));
}

TEST_F(SoftwareMixerToolbarTest, RenameMovesTheUserFileAndDeleteLoadsTheDefault)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    WriteText(FactoryFile("Default"), Preset("Default", "0.3"));
    mToolbar->AcceptSaveAsName("Take");
    // Nothing is called Final yet, so the rename goes through without an overwrite question. The
    // content moves along unchanged and the old file is gone.
    EXPECT_TRUE(mToolbar->AcceptRenameName("Final"));
    EXPECT_FALSE(fs::exists(UserFile("Take")));
    EXPECT_EQ(ReadText(UserFile("Final")), Preset("Mix", "0.5"));
    EXPECT_EQ(mToolbar->GetCurrentName(), "Final");

    mToolbar->HandlePresetMenuResult(SoftwareMixerToolbar::kDelete);
    EXPECT_EQ(MessageShown(), "Delete preset / Are you sure you want to delete preset {Final}?");
    // The file is removed only on this confirmation. The deleted preset was the current one, so
    // the factory Default is loaded in its place, which brings Gain to 0.3.
    Press(0);
    EXPECT_FALSE(fs::exists(UserFile("Final")));
    EXPECT_EQ(mToolbar->GetCurrentName(), "Default");
    EXPECT_EQ(Value("Gain"), 0.3f);
}

TEST_F(SoftwareMixerToolbarTest, TheListShowsARowPerPresetWithTheCurrentOneActive)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    WriteText(FactoryFile("Default"), Preset("Default", "0.3"));
    WriteText(UserFile("Take"), Preset("Take", "0.6"));
    // Makes Default the current preset and leaves it unmodified, which decides both the active row
    // and the lack of a question at the click below.
    mToolbar->RequestLoadPreset({"Default", true, FactoryFile("Default")});
    mToolbar->ShowPresetList();
    const std::vector<IButton*> rows = mToolbar->GetRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->GetText(), "Default");
    EXPECT_TRUE(rows[0]->GetToggleState());
    // The layout's single template row contains an icon. The factory row has one, while the user
    // row ends up with no children at all.
    EXPECT_NE(rows[0]->FindOwnedChild("DefaultIcon"), nullptr);
    EXPECT_EQ(rows[1]->GetText(), "Take");
    EXPECT_FALSE(rows[1]->GetToggleState());
    EXPECT_EQ(rows[1]->GetOwnedChildCount(), 0u);
    // The dropdown shrinks from the 100 in the markup to fit its rows: 2 rows of 20 give 40.
    EXPECT_EQ(mBuilder->FindComponent("Preset List Dropdown")->getHeight(), 40);

    // A click on a row loads its preset; nothing is unsaved, so no question comes first.
    JuceVelmaraLib::Testing::Click(*rows[1]);
    EXPECT_EQ(MessageShown(), "");
    EXPECT_EQ(mToolbar->GetCurrentName(), "Take");
    EXPECT_EQ(Value("Gain"), 0.6f);
}

TEST_F(SoftwareMixerToolbarTest, WithoutPopupsNothingIsAskedAndErrorsGoToTheHost)
{
    ASSERT_NO_FATAL_FAILURE(Build(false));
    // With popups this mark would raise the save question; without them the load must go straight
    // through and not wait for an answer nobody can give.
    Modify();
    WriteText(FactoryFile("Default"), Preset("Default", "0.3"));
    mToolbar->RequestLoadPreset({"Default", true, FactoryFile("Default")});
    EXPECT_EQ(Value("Gain"), 0.3f);
    mToolbar->ImportPresetFile(mFolder / "Absent.bvp");
    // The host records the title and message joined by a colon, so the same error that a popup
    // would show arrives here exactly once.
    EXPECT_THAT(mHost->errors, ElementsAre("Preset import failed: Fail to import preset from file."));
}

// The element of the application's builders: the toolbar of the building controller.
TEST_F(SoftwareMixerToolbarTest, TheApplicationElementNeedsTheController)
{
    // A minimal layout: the settings button, the name button and the dropdown are the required
    // neighbours. Previous, next, the popups and the bound parameters are left out, and the build
    // must still succeed.
    const std::string gui = Write("app.xml", R"(<components w="800" h="600">
        <sls-toolbar title="Mixer Toolbar" x="0" y="0" w="400" h="30"/>
        <ibutton title="Toolbar_Settings_Button" x="0" y="0" w="30" h="30"/>
        <ibutton title="Toolbar_Preset_Name" x="40" y="0" w="200" h="30"/>
        <toplevel title="Preset List Dropdown" x="40" y="30" w="200" h="100"/></components>)");
    // Declared before the builder so that it is destroyed after it, as the builder holds a raw
    // pointer to it.
    auto root = std::make_unique<JuceVelmaraLib::DeclarativeUI::SmartComponent>("app");
    TessaroUIBuilder builder(root.get(), &mPresetManager,
                             JuceVelmaraLib::BasicMidiAssignmentManager::GetInstance());
    RegisterToolbarNeighbours(builder.GetFactory());
    // Uses the application's own registration in place of the fixture's, so the element gets the
    // controller from this builder.
    RegisterSoftwareMixerToolbar(builder.GetFactory());
    // No controller is set yet, so creating the element throws; the builder turns that into a
    // false result and keeps the text as its last error.
    EXPECT_FALSE(builder.BuildUI(gui));
    EXPECT_THAT(builder.GetLastError(), HasSubstr("needs the application controller"));
    // The same builder and file are tried again: with the controller set, the earlier failure must
    // not get in the way.
    builder.SetController(mController.get());
    EXPECT_TRUE(builder.BuildUI(gui)) << builder.GetLastError();
    EXPECT_NE(dynamic_cast<SoftwareMixerToolbar*>(builder.FindComponent("Mixer Toolbar")), nullptr);
}

}  // namespace
}  // namespace Velmara::Tessaro
