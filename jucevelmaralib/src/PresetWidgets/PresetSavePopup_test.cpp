/*
 * Takes the preset save popup from its element tree to the events its listener receives. Most
 * tests put presets on disk with AddPreset, load them with ScanPresets, open the popup through
 * OpenFor, then press Ok, Return or a message button and read listener.events and listener.saved.
 * The scan comes before the popup opens, since a bank has to be listed to stay selected. A direct
 * save reports PopupSaveOk and then PopupClosed, while a save that needs a question closes the
 * popup first and saves after the answer. Message button 0 confirms, button 1 cancels.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetSavePopup.h"

#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"
#include "jucevelmaralib/src/PresetWidgets/testing/PresetSaveTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class PresetSavePopupTest : public Testing::PresetSaveTest {
protected:
    PresetSavePopup& OpenFor(const PresetDataId& preset, int part = 0)
    {
        // BuildPopup runs on each call, so a reference from an earlier call should not be used
        // after another one. OpenForPreset hands over the preset, the listener and the part before
        // Open is called.
        PresetSavePopup& popup = BuildPopup();
        popup.OpenForPreset(preset, &listener, part);
        popup.Open();
        return popup;
    }
};

TEST_F(PresetSavePopupTest, AMissingMandatoryChildFailsTheBuild)
{
    // The suffixes are passed one at a time, so each of the four children must be enough by itself
    // to fail the build.
    for (const char* suffix :
         {" Save Preset Name Editor", " Save Pack Selector", " Save Buttons Ok", " Toolbar_Save Title"}) {
        SCOPED_TRACE(suffix);
        EXPECT_FALSE(BuildElements(Testing::SavePopupElement({suffix})));
        EXPECT_THAT(builder->GetLastError(), HasSubstr("Missing mandatory components in PresetSavePopup"));
    }
}

TEST_F(PresetSavePopupTest, TheArtistEditorIsOptional)
{
    EXPECT_TRUE(BuildElements(Testing::SavePopupElement({" Save Artist Name Editor"})))
        << builder->GetLastError();
}

TEST_F(PresetSavePopupTest, AFactoryPresetOpensInTheUserBankOutsideTheSoundDesignMode)
{
    AddPreset("My Bank", "Existing");
    ScanPresets();
    PresetDataId factory = Preset("Factory", "Lead");
    factory.isFactory = true;
    OpenFor(factory);
    // The same outcome as PresetSaveRules::BankShownOnOpen: bank "Factory" becomes "User" while
    // the sound-design mode is off.
    EXPECT_EQ(Selector("Pack").GetEntryText(), "User");
    EXPECT_EQ(Built<DeclarativeUI::SmartComponent>("Save Toolbar_Save Title").GetText(), "Save As");
    EXPECT_EQ(Editor("Preset Name").GetCommittedText(), "Lead");
    EXPECT_EQ(Editor("Author Name").GetCommittedText(), "Someone");

    // The mode changes after the popup is built, and a second OpenForPreset alone has to pick it
    // up; neither a rebuild nor another Open is needed.
    manager.soundDesignMode = true;
    Built<PresetSavePopup>("Save").OpenForPreset(factory, &listener, 0);
    EXPECT_EQ(Selector("Pack").GetEntryText(), "Factory");
}

TEST_F(PresetSavePopupTest, AListedBankStaysAndAnEmptySubtypeShowsDefault)
{
    AddPreset("My Bank", "Existing");
    ScanPresets();
    // "New" exists nowhere on disk. Only its bank has to be listed, which the scanned "Existing"
    // takes care of.
    OpenFor(Preset("My Bank", "New"));
    EXPECT_EQ(Selector("Pack").GetEntryText(), "My Bank");
    EXPECT_EQ(Selector("Type").GetEntryText(), "Default");
    EXPECT_EQ(Selector("Type").GetRememberedParentType(), "Template");
}

TEST_F(PresetSavePopupTest, ReturnSavesWithoutQuestionTheTrimmedIdentityThenCloses)
{
    AddPreset("My Bank", "Existing");
    ScanPresets();
    PresetSavePopup& popup = OpenFor(Preset("My Bank", "New"));
    // Two spaces before and one after: the trimmed text must appear in the editor as well as in
    // the saved identity.
    TypeAndReturn(Editor("Preset Name"), "  Bright Pad ");
    EXPECT_EQ(Editor("Preset Name").GetCommittedText(), "Bright Pad");
    // ASSERT rather than EXPECT, because saved[0] is read next and would not exist without a save.
    ASSERT_THAT(listener.events, ElementsAre("PopupSaveOk", "PopupClosed"));
    EXPECT_EQ(listener.saved[0].name, "Bright Pad");
    EXPECT_EQ(listener.saved[0].bank, "My Bank");
    EXPECT_EQ(listener.saved[0].type, "Custom");  // "Default" is no subtype of the type table
    EXPECT_FALSE(listener.saved[0].isFactory);
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(PresetSavePopupTest, ANameDifferingOnlyInCaseFromAFileOnDiskIsRefused)
{
    AddPreset("My Bank", "Existing");
    ScanPresets();
    // Added after the scan, so only a look at the disk itself can find that "pad" collides with
    // "Pad".
    AddPreset("My Bank", "Pad");  // on disk, not in the database
    PresetSavePopup& popup = OpenFor(Preset("My Bank", "pad"));
    PressOk();
    EXPECT_EQ(MessageTitle(), "Overwriting (Case-Sensitive)");
    EXPECT_EQ(MessageText(), "You are trying to update to an existing preset.\nOperation not permitted.");
    // A refusal sends no event at all, not even PopupClosed, and the popup stays up for another
    // name.
    EXPECT_THAT(listener.events, IsEmpty());
    EXPECT_TRUE(popup.isVisible());
}

TEST_F(PresetSavePopupTest, ARefusedRequestShowsTheVerdictAndSavesNothing)
{
    AddPreset("My Bank", "Existing");
    ScanPresets();
    // "CON" is a reserved device name on Windows; ".hidden" starts with a dot.
    for (const char* name : {"CON", ".hidden"}) {
        SCOPED_TRACE(name);
        PresetSavePopup& popup = OpenFor(Preset("My Bank", name));
        PressOk();
        // The expected text comes from the manager for the same identity, so rewording a verdict
        // does not break the test. The assertion after it makes sure that a refusal is being
        // compared.
        const SaveValidation verdict = manager.ValidateSaveRequest(Preset("My Bank", name));
        ASSERT_FALSE(verdict.ok);
        EXPECT_EQ(MessageText(), verdict.message);
        EXPECT_THAT(listener.events, IsEmpty());
        EXPECT_TRUE(popup.isVisible());
    }
}

TEST_F(PresetSavePopupTest, AnExistingPresetIsOverwrittenOnlyAfterTheQuestion)
{
    AddPreset("My Bank", "Existing");
    ScanPresets();
    PresetSavePopup& popup = OpenFor(Preset("My Bank", "Existing"));
    PressOk();
    // The wording without "(USER)" or "(FACTORY)", as the sound-design mode is off here.
    EXPECT_EQ(MessageText(),
              "The preset you chose already exists. Are you sure you want to overwrite it ? This operation "
              "cannot be reverted.");
    EXPECT_FALSE(popup.isVisible());
    // The popup is hidden and reported closed while the question is still unanswered; nothing has
    // been saved at this point.
    EXPECT_THAT(listener.events, ElementsAre("PopupClosed"));
    Testing::Click(*Message().GetButton(0));
    ASSERT_THAT(listener.events, ElementsAre("PopupClosed", "PopupSaveOk"));
    EXPECT_EQ(listener.saved[0].name, "Existing");
}

TEST_F(PresetSavePopupTest, CancellingTheOverwriteReopensThePopupAndFocusesTheNameAfterHalfASecond)
{
    AddPreset("My Bank", "Existing");
    ScanPresets();
    PresetSavePopup& popup = OpenFor(Preset("My Bank", "Existing"));
    // Lets half a second pass after opening, so that a delay of that length begun on opening
    // cannot pass for the one begun by the cancel.
    clock.Advance(500);
    PressOk();
    Testing::Click(*Message().GetButton(1));
    EXPECT_TRUE(popup.isVisible());
    // Reopening adds no event, and the single PopupClosed dates from when the question appeared.
    EXPECT_THAT(listener.events, ElementsAre("PopupClosed"));
    // Editing is switched off by hand so that only the running delay can switch it on again. The
    // steps of 499 and 1 then pin the moment to exactly 500 ms after the cancel.
    Editor("Preset Name").SetEditing(false);
    clock.Advance(499);
    EXPECT_FALSE(Editor("Preset Name").IsEditing());
    clock.Advance(1);
    EXPECT_TRUE(Editor("Preset Name").IsEditing());
    EXPECT_FALSE(popup.IsFocusDelayRunning());
}

TEST_F(PresetSavePopupTest, InTheSoundDesignModeAUserPresetOverAFactoryOneAsksOnce)
{
    // The true makes the stored preset a factory one, while the preset opened below has the same
    // bank and name but is a user preset.
    AddPreset("My Bank", "Existing", true);
    ScanPresets();
    manager.soundDesignMode = true;
    OpenFor(Preset("My Bank", "Existing"));
    PressOk();
    EXPECT_THAT(MessageText(), HasSubstr("modified USER preset under a FACTORY preset"));
    // One click must lead straight to the save: the general overwrite question does not follow the
    // factory one.
    Testing::Click(*Message().GetButton(0));
    EXPECT_THAT(listener.events, ElementsAre("PopupClosed", "PopupSaveOk"));
}

TEST_F(PresetSavePopupTest, TheGroupsOfferTheirSetsValuesSelectThePresetsAndHandOnWhatIsSelected)
{
    // The file is written directly because it needs characteristics, which the AddPreset calls in
    // these tests do not pass. It has to exist before the scan.
    const std::filesystem::path path = SynthFolder() / "User" / "My Bank" / "Existing";
    std::filesystem::create_directories(path.parent_path());
    PresetData data = Testing::UserPresetsFixture::MakePreset("My Bank", "Existing");
    data.id.characteristics = {{"Styles", {"Pop", "Rock"}}};
    ASSERT_TRUE(PresetData::WritePresetFile(path, data));
    ScanPresets();
    PresetDataId preset = Preset("My Bank", "New");
    // "Rock" is known only from the scanned file, "Pop" is also selected in this preset, and
    // "Timbre" has no group in the popup.
    preset.characteristics = {{"Styles", {"Pop"}}, {"Timbre", {"Warm"}}};
    OpenFor(preset);
    auto& styles = Built<SmartFilledComponent>("Save Save Viewer Characteristics Styles");
    auto& genres = Built<SmartFilledComponent>("Save Save Viewer Characteristics Genres");
    EXPECT_THAT(styles.GetFilledNames(), ElementsAre("Pop", "Rock", " + "));
    EXPECT_THAT(styles.GetSelectedNames(), ElementsAre("Pop"));
    EXPECT_THAT(genres.GetFilledNames(), ElementsAre(" + "));

    // Item 1 is "Rock", which joins the already selected "Pop".
    Testing::Click(styles.GetItem(1));
    // With no values to offer, item 0 of Genres is the " + " entry. Setting its text and calling
    // ComponentChanged stands in for a user typing a new value.
    EditableButton& add = genres.GetItem(0);
    add.SetText("Ambient");
    genres.ComponentChanged(&add);
    PressOk();
    ASSERT_THAT(listener.events, ElementsAre("PopupSaveOk", "PopupClosed"));
    EXPECT_EQ(listener.saved[0].characteristics,
              (std::map<std::string, std::vector<std::string>>{
                  {"Genres", {"Ambient"}}, {"Styles", {"Pop", "Rock"}}, {"Timbre", {"Warm"}}}))
        << "a set without a group keeps the preset's values";
}

TEST_F(PresetSavePopupTest, CancelClosesWithoutSaving)
{
    // Nothing is scanned here, as cancelling does not depend on the bank being listed.
    PresetSavePopup& popup = OpenFor(Preset("My Bank", "New"));
    Testing::Click(Built<ButtonBase>("Save Save Buttons Cancel"));
    EXPECT_THAT(listener.events, ElementsAre("PopupClosed"));
    EXPECT_FALSE(popup.isVisible());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
