/*
 * Drives a whole sample browser, built from an element's text over a temporary folder tree, and
 * checks what a user would notice: rows, selections, parameter texts, signals, popup questions and
 * files on disk. The tests act through clicked rows, keys, direct calls or slots called by name,
 * then read the lists, the model and the journal. The journal holds only signals sent after their
 * recording began, so the place of that call decides what is counted. A deletion question waits
 * for AnswerOk, and a posted refresh waits for DeliverPostedCalls. The folder and explorer
 * fixtures derive from the bank fixture and share its tree.
 */
#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowser.h"

#include "jucevelmaralib/src/SampleBrowser/SampleFolderExplorer.h"
#include "jucevelmaralib/src/SampleBrowser/testing/NewSampleBrowserTest.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// The tree gives each rule something to act on: factory and user banks, an upper-case extension, a
// text file that must not be listed, and two neighbouring empty banks to skip. Tests use row
// numbers from it, so a new bank shifts them: Basics is 0, Mine 4 and Zed 5.
class NewSampleBrowserBanks : public Testing::NewSampleBrowserTest {
protected:
    NewSampleBrowserBanks()
    {
        for (const char* file :
             {"Factory/Basics/a.wav", "Factory/Basics/b.aiff", "Factory/Drums/kick.WAV",
              "Factory/Drums/notes.txt", "User/Mine/mine.wav", "User/Zed/z1.wav", "User/Zed/z2.wav"})
            Sample(file);
        // These banks hold no file, so they are made as bare folders; both still get a row in the
        // bank list.
        sampleRoot.MakeFolder("Factory/Empty1");
        sampleRoot.MakeFolder("Factory/Empty2");
    }
    // BuildBrowser returns the error text, and an empty one means success. A failed ASSERT leaves
    // only this helper, not the test that called it, so the first message is the one to read when
    // later checks fail too.
    void Build(const std::string& element = Testing::NewSampleBrowserElement())
    {
        ASSERT_EQ(BuildBrowser(element), "");
        Browser().Show();
    }
    void ClickRow(NewSampleBrowserList& list, const std::string& name)
    {
        // Names are compared exactly here, without the slash matching of SameRowName, so sample
        // rows have to be given as Root builds them. The search ends with the click, and no row is
        // touched after it.
        for (std::size_t i = 0; i < list.GetItemCount(); ++i)
            if (list.GetItem(i)->GetName() == name) {
                Testing::Click(*list.GetItem(i));
                return;
            }
        // A missing row fails the test but does not stop it; the checks after the click still run.
        ADD_FAILURE() << "no row " << name;
    }
};

// Both parts are in name order, with the user banks after all the factory ones. The sample rows
// open with "Init", the default sample, ahead of the files of the first bank.
TEST_F(NewSampleBrowserBanks, FactoryBanksComeFirstThenTheDefaultUserBank)
{
    Build();
    EXPECT_EQ(RowNames(Banks()), (Names{"Basics", "Drums", "Empty1", "Empty2", "Mine", "Zed"}));
    EXPECT_EQ(Banks().GetSelectedName(), "Basics");
    EXPECT_EQ(RowNames(Samples()),
              (Names{"Init", Root("Factory/Basics/a.wav"), Root("Factory/Basics/b.aiff")}));
    // A null button means that the row can't be removed. This holds for the default sample and a
    // factory bank, while row 4, Mine, is the first user bank and has one.
    EXPECT_EQ(Samples().GetItem(0)->GetRemoveButton(), nullptr);
    EXPECT_EQ(Banks().GetItem(0)->GetRemoveButton(), nullptr);
    EXPECT_NE(Banks().GetItem(4)->GetRemoveButton(), nullptr);
}

// The limits scale with the row's height: a row 30 high starts its text at 27 and keeps its last
// 30 units free for the remove button.
TEST_F(NewSampleBrowserBanks, ARowsTextStartsAfterItsLogoAndStopsBeforeItsRemoveButton)
{
    Build();
    NewSampleBrowserItem& bank = *Banks().GetItem(4);
    const float h = static_cast<float>(bank.getHeight());
    const juce::Rectangle<float> text = bank.Text().GetBounds();
    EXPECT_FLOAT_EQ(text.getX(), 0.9f * h) << "a bank row's logo takes 0.9 of its height";
    EXPECT_FLOAT_EQ(text.getRight(), static_cast<float>(bank.getWidth()) - h);
}

// One attribute on the factory bank list covers both parts: Drums is a factory bank and Zed a user
// bank, and both rows disappear.
TEST_F(NewSampleBrowserBanks, IgnoredBanksAreHiddenInBothParts)
{
    // The attribute is spliced in front of the title. The offset is found in a second, equal copy
    // of the text, so it fits the copy being changed.
    Build(Testing::NewSampleBrowserElement().replace(
        Testing::NewSampleBrowserElement().find("newsamplebanklist title=\"B_FactoryBankList\""),
        std::string("newsamplebanklist title=\"B_FactoryBankList\"").size(),
        "newsamplebanklist ignore-banks=\"Drums,Zed\" title=\"B_FactoryBankList\""));
    EXPECT_EQ(RowNames(Banks()), (Names{"Basics", "Empty1", "Empty2", "Mine"}));
}

TEST_F(NewSampleBrowserBanks, PickingABankAndASampleWritesItsPath)
{
    Build();
    // Recording starts before the bank is clicked, so the single journal entry also proves that
    // picking a bank alone sends no FileNameChanged.
    Record("FileNameChanged");
    ClickRow(Banks(), "Drums");
    // The upper-case ".WAV" is accepted and notes.txt is left out.
    EXPECT_EQ(RowNames(Samples()), Names{Root("Factory/Drums/kick.WAV")});
    ClickRow(Samples(), Root("Factory/Drums/kick.WAV"));
    EXPECT_EQ(Value(), Root("Factory/Drums/kick.WAV"));
    EXPECT_EQ(Browser().GetCurrentBank(), "Drums");
    EXPECT_EQ(Samples().GetSelectedIndex(true), 0);
    // The signal carries the file's name without folder or extension, whereas the parameter holds
    // the full path.
    EXPECT_EQ(journal, Names{"FileNameChanged(kick)"});
}

// The current bank and its root follow the parameter at once, even before the browser is shown
// again. The selected rows are read after Show.
TEST_F(NewSampleBrowserBanks, ASampleSetFromElsewhereShowsItsBank)
{
    Build();
    model.SetText(kSample, Root("User/Zed/z2.wav"));
    EXPECT_EQ(Browser().GetCurrentBank(), "Zed");
    EXPECT_EQ(Browser().GetCurrentBankRoot(), "User");
    Browser().Show();
    EXPECT_EQ(Banks().GetSelectedName(), "Zed");
    EXPECT_EQ(Samples().GetSelectedName(), Root("User/Zed/z2.wav"));
}

// Next from kick.WAV, the only sample in Drums, passes Empty1 and Empty2 and lands on the first
// sample of Mine. Previous from b.aiff goes to a.wav, then to the default row, and then around to
// the last sample of the last bank, z2.wav in Zed.
TEST_F(NewSampleBrowserBanks, LoadNextSkipsEmptyBanksAndLoadPreviousWrapsToTheLastBank)
{
    Build();
    model.SetText(kSample, Root("Factory/Drums/kick.WAV"));
    Browser().Show();
    Call<void()>("LoadNext");
    EXPECT_EQ(Value(), Root("User/Mine/mine.wav"));

    model.SetText(kSample, Root("Factory/Basics/b.aiff"));
    Browser().Show();
    Call<void()>("LoadPrevious");
    Call<void()>("LoadPrevious");
    EXPECT_EQ(Value(), "") << "the default sample row clears the slot";
    Call<void()>("LoadPrevious");
    EXPECT_EQ(Value(), Root("User/Zed/z2.wav"));
}

// Covers both sides of the limit: the slash and 255 letters make 256 characters, which are still
// written, and one more is refused.
TEST_F(NewSampleBrowserBanks, APathOverTheLimitIsRefusedWithBothTexts)
{
    Build();
    model.SetText(kSample, Root("Factory/Basics/a.wav"));
    const std::string exact = "/" + std::string(255, 'x');
    Browser().OnSampleChosen(exact, false, 0);
    EXPECT_EQ(Value(), exact);
    const std::string tooLong = exact + "x";
    Browser().OnSampleChosen(tooLong, false, 0);
    // A refused path leaves the earlier value in place. The log names the path, the popup only the
    // reason.
    EXPECT_EQ(Value(), exact);
    EXPECT_EQ(
        sampleLog.LinesWith("The selected sample path is too long to be loaded. (" + tooLong + ").").size(),
        1u);
    EXPECT_EQ(PopupMessage(), "Failed to load sample: Sample path is too long.");
    EXPECT_TRUE(Popup().GetComponent()->isVisible());
}

// The question names the sample by its stem, z1, and nothing is deleted until it is answered.
TEST_F(NewSampleBrowserBanks, DeletingASampleAsksFirstAndRefreshesAfterTheCall)
{
    Build();
    ClickRow(Banks(), "Zed");
    Record("RemovedSample");
    Testing::Click(*Samples().GetItem(0)->GetRemoveButton());
    EXPECT_EQ(PopupMessage(),
              "Are you sure you want to delete sample z1? This will affect all presets using this "
              "sample.\nIf this sample was used in the current preset, it will be removed as well.");
    AnswerOk();
    EXPECT_FALSE(fs::exists(Root("User/Zed/z1.wav")));
    EXPECT_EQ(journal, Names{"RemovedSample(" + Root("User/Zed/z1.wav") + ")"});
    // The file is gone and the signal sent before this point, but the rows are rebuilt by a posted
    // call. Without delivering it the list could still show z1.
    DeclarativeUI::Testing::DeliverPostedCalls();
    EXPECT_EQ(RowNames(Samples()), Names{Root("User/Zed/z2.wav")});
}

// Removing the bank whose samples are on show would leave the browser without a folder, so it has
// to move to another bank. It goes back to Basics, the bank shown at the start, and not to Mine,
// the neighbour in the list.
TEST_F(NewSampleBrowserBanks, DeletingTheBrowsedUserBankReturnsToTheDefaultFactoryBank)
{
    Build();
    ClickRow(Banks(), "Zed");
    Record("RemovedFolder");
    // Row 5 is Zed. The list is asked directly here, without a click on the remove button.
    Banks().OnRemoveItemClicked(*Banks().GetItem(5));
    EXPECT_NE(PopupMessage().find("Are you sure you want to delete bank Zed? All presets using samples"),
              std::string::npos);
    AnswerOk();
    DeclarativeUI::Testing::DeliverPostedCalls();
    EXPECT_FALSE(fs::exists(Root("User/Zed")));
    EXPECT_EQ(journal, Names{"RemovedFolder(" + (sampleRoot.Path() / "User" / "Zed").string() + ")"});
    EXPECT_EQ(Browser().GetBrowsedBankRoot(), "Factory");
    EXPECT_EQ(Browser().GetBrowsedBank(), "Basics");
    EXPECT_EQ(RowNames(Banks()).back(), "Mine");
}

// The same folder imported twice makes two banks, Loops and Loops(1), and the newer one becomes
// the browsed bank. Only files with an accepted extension are copied, so readme.txt stays behind.
TEST_F(NewSampleBrowserBanks, ImportsCopyIntoUserBanksUnderFreeNames)
{
    Build();
    Velmara::Testing::TempFolder source;
    source.WriteFile("Loops/l.wav", "RIFF");
    source.WriteFile("Loops/readme.txt", "x");
    Call<void(const std::string&)>("AddFolder", (source.Path() / "Loops").string());
    Call<void(const std::string&)>("AddFolder", (source.Path() / "Loops").string());
    EXPECT_TRUE(fs::exists(Root("User/Loops/l.wav")));
    EXPECT_FALSE(fs::exists(Root("User/Loops/readme.txt")));
    EXPECT_EQ(Browser().GetBrowsedBank(), "Loops(1)");
    EXPECT_EQ(Banks().GetSelectedName(), "Loops(1)");

    // With a factory bank browsed, an imported sample must not land in it. It goes to Mine, the
    // first user bank, where the second copy becomes l(1).wav and is the one loaded.
    Browser().OnBankSelected("Basics", true);
    Call<void(const std::string&)>("AddSample", (source.Path() / "Loops/l.wav").string());
    Call<void(const std::string&)>("AddSample", (source.Path() / "Loops/l.wav").string());
    EXPECT_EQ(Value(), Root("User/Mine/l(1).wav"));
    EXPECT_TRUE(fs::exists(Root("User/Mine/l.wav")));
    EXPECT_FALSE(fs::exists(Root("Factory/Basics/l.wav")));
}

// A browser that can't be built reports its fault as text, and find looks for just a part of it.
TEST_F(NewSampleBrowserBanks, ConstructionFaultsNameTheirLine)
{
    // The slot parameter is added with 3 here for two sample paths.
    // ChangingTheSlotShowsTheOtherSampleParameter uses the same element text with 2, and there the
    // browser is built.
    model.Add(2, 3);
    model.AddSamplePath(3);
    const std::string params = R"(<multiple_params title="sample-path-1" param="1"/>)"
                               R"(<multiple_params title="sample-path-2" param="3"/>)"
                               R"(<multiple_params title="current-sample" param="2"/>)";
    EXPECT_NE(BuildBrowser(Testing::NewSampleBrowserElement("", "newsamplelist", params))
                  .find("(jucevelmaralib/src/SampleBrowser/NewSampleBrowser:66)"),
              std::string::npos);
    EXPECT_NE(BuildBrowser(Testing::NewSampleBrowserElement(R"(param="1")", "newsamplelist", {}, false))
                  .find("SampleBrowser : couldn't find import sample "
                        "button.(jucevelmaralib/src/SampleBrowser/NewSampleBrowser:231)"),
              std::string::npos);
}

// Keeping the rows matters because a rebuild loses the selection. The unchanged row pointer proves
// that nothing was rebuilt when the same root was set without force.
TEST_F(NewSampleBrowserBanks, RowsStayUntilTheRootChangesOrARebuildIsForced)
{
    Build();
    ClickRow(Banks(), "Zed");
    Samples().SelectItemByName(Root("User\\Zed\\z2.wav"), false);
    EXPECT_EQ(Samples().GetSelectedIndex(true), 1) << "backslashes name the same row";
    NewSampleBrowserItem* first = Samples().GetItem(0);
    Samples().SetRootFolder(Samples().GetRootFolder(), false, false, false);
    EXPECT_EQ(Samples().GetItem(0), first);
    EXPECT_EQ(Samples().GetSelectedIndex(true), 1);
    // The forced rebuild replaces the rows, so the pointer held in first must not be used from
    // here on. The same names come back, but the selected index is -1.
    Samples().SetRootFolder(Samples().GetRootFolder(), true, false, false);
    EXPECT_EQ(RowNames(Samples()), (Names{Root("User/Zed/z1.wav"), Root("User/Zed/z2.wav")}));
    EXPECT_EQ(Samples().GetSelectedIndex(true), -1);
}

// Two clicks on z1 give one signal, as the second finds the row already selected.
TEST_F(NewSampleBrowserBanks, ClickingTheSelectedRowAgainChoosesNothing)
{
    Build();
    ClickRow(Banks(), "Zed");
    Record("FileNameChanged");
    ClickRow(Samples(), Root("User/Zed/z1.wav"));
    ClickRow(Samples(), Root("User/Zed/z1.wav"));
    EXPECT_EQ(journal, Names{"FileNameChanged(z1)"});
}

// The pointer events only ask for an update, so each one is followed by DeliverPendingUpdate
// before the button is checked.
TEST_F(NewSampleBrowserBanks, TheRemoveButtonShowsOnlyWhileThePointerIsOverTheRow)
{
    Build();
    NewSampleBrowserItem& row = *Banks().GetItem(5);
    const juce::MouseEvent event = Testing::LeftMouseEvent(row);
    row.GetMouseListener().mouseEnter(event);
    row.DeliverPendingUpdate();
    EXPECT_TRUE(row.GetRemoveButton()->isVisible());
    // The position (-5, -5) lies outside the row; the exit has to be seen as really leaving it.
    row.GetMouseListener().mouseExit(event.withNewPosition(juce::Point<float>(-5, -5)));
    row.DeliverPendingUpdate();
    EXPECT_FALSE(row.GetRemoveButton()->isVisible());
}

// From Basics, row 0, the up key goes to Zed, row 5, and the down key then comes back to row 0.
TEST_F(NewSampleBrowserBanks, BankKeysWrapAtBothEnds)
{
    Build();
    Banks().keyPressed(juce::KeyPress(juce::KeyPress::upKey));
    EXPECT_EQ(Browser().GetBrowsedBank(), "Zed");
    Banks().keyPressed(juce::KeyPress(juce::KeyPress::downKey));
    EXPECT_EQ(Browser().GetBrowsedBank(), "Basics");
}

// The text is split at the slash into bank and sample. The sample part is written as it stands,
// "Kick" and not a full path, and one part or three parts change nothing.
TEST_F(NewSampleBrowserBanks, LoadInSampleRootTakesExactlyABankAndASample)
{
    Build();
    Call<void(const std::string&)>("LoadInSampleRoot", std::string("Drums/Kick"));
    EXPECT_EQ(Value(), "Kick");
    EXPECT_EQ(Browser().GetBrowsedBank(), "Drums");
    for (const char* text : {"Drums", "Drums/Kick/x"}) {
        Call<void(const std::string&)>("LoadInSampleRoot", std::string(text));
        EXPECT_EQ(Value(), "Kick") << text;
    }
}

// Parameters 1 and 3 hold the two sample paths, and parameter 2 says which of them is shown. The
// first is empty, so the browser starts at Basics.
TEST_F(NewSampleBrowserBanks, ChangingTheSlotShowsTheOtherSampleParameter)
{
    model.Add(2, 2);
    model.AddSamplePath(3);
    model.SetText(3, Root("User/Zed/z1.wav"));
    const std::string params = R"(<multiple_params title="sample-path-1" param="1"/>)"
                               R"(<multiple_params title="sample-path-2" param="3"/>)"
                               R"(<multiple_params title="current-sample" param="2"/>)";
    Build(Testing::NewSampleBrowserElement("", "newsamplelist", params));
    EXPECT_EQ(Browser().GetCurrentBank(), "Basics");
    model.Set(2, 1.0f);
    EXPECT_EQ(Browser().GetCurrentBank(), "Zed");
    EXPECT_EQ(Browser().GetCurrentSamplePath(), Root("User/Zed/z1.wav"));
    // The choice goes to the path of the current slot, parameter 3, and the first slot's text
    // stays empty.
    Browser().OnSampleChosen(Root("User/Zed/z2.wav"), false, 0);
    EXPECT_EQ(model.parameters.at(3).text, Root("User/Zed/z2.wav"));
    EXPECT_EQ(Value(), "");
}

// In a cue list a click writes only the cue parameter, so a sample can be tried without replacing
// the loaded one. A double click writes the main parameter, sends the signal and hides the
// browser.
TEST_F(NewSampleBrowserBanks, ACueListCuesOnClickAndLoadsAndClosesOnDoubleClick)
{
    model.AddSamplePath(4);
    const std::string params = R"(<multiple_params title="sample-path-1" param="1"/>)"
                               R"(<multiple_params title="cue-sample-path" param="4"/>)";
    std::string element = Testing::NewSampleBrowserElement("", "newsamplelist", params);
    // The 15 characters replaced are exactly "<newsamplelist " with its trailing space; the new
    // text repeats them and adds the attribute.
    element.replace(element.find("<newsamplelist "), 15, "<newsamplelist use-cue-item=\"1\" ");
    Build(element);
    ClickRow(Banks(), "Zed");
    DeclarativeUI::Testing::RecordSignal<void()>(Browser(), "SampleDoubleClicked", journal);
    ClickRow(Samples(), Root("User/Zed/z1.wav"));
    EXPECT_EQ(model.parameters.at(4).text, Root("User/Zed/z1.wav"));
    EXPECT_EQ(Value(), "");
    NewSampleBrowserItem& row = *Samples().GetItem(1);
    // The double click is delivered on its own, without the single click that would come first
    // from a real mouse, so z2 is loaded by the double click alone.
    row.mouseDoubleClick(Testing::LeftMouseEvent(row));
    EXPECT_EQ(Value(), Root("User/Zed/z2.wav"));
    EXPECT_EQ(journal, Names{"SampleDoubleClicked"});
    EXPECT_FALSE(Browser().isVisible());
}

// The element has no cue-sample-path entry here, and the cue must not fall back to the main
// parameter.
TEST_F(NewSampleBrowserBanks, ACueWithoutACueParameterWritesNothing)
{
    Build();
    Browser().OnSampleCued(Root("User/Zed/z1.wav"), 0);
    EXPECT_EQ(Value(), "");
}

// Paths are separated by ";". With two files there is no single one to load, so both are only
// copied. The later import of one.wav alone is loaded, as one(1).wav because the first copy
// already has the name.
TEST_F(NewSampleBrowserBanks, SeveralImportedSamplesLoadNoneAndOneLoadsIt)
{
    Build();
    Velmara::Testing::TempFolder source;
    const std::string one = source.WriteFile("one.wav", "RIFF");
    const std::string two = source.WriteFile("two.wav", "RIFF");
    Browser().OnBankSelected("Zed", false);
    Call<void(const std::string&)>("AddSamples", one + ";" + two);
    EXPECT_EQ(Value(), "");
    EXPECT_TRUE(fs::exists(Root("User/Zed/one.wav")) && fs::exists(Root("User/Zed/two.wav")));
    Call<void(const std::string&)>("AddSamples", one);
    EXPECT_EQ(Value(), Root("User/Zed/one(1).wav"));
}

// Only the last piece of the list decides about loading. In the first call that is a missing file,
// so hit.wav is not loaded although it exists; in the second it is hit.wav itself.
TEST_F(NewSampleBrowserBanks, MultipleImportsTakeFoldersAndFilesAndLoadOnlyALastFile)
{
    Build();
    Browser().OnBankSelected("Zed", false);
    Velmara::Testing::TempFolder source;
    source.WriteFile("Pads/p.wav", "RIFF");
    const std::string file = source.WriteFile("hit.wav", "RIFF");
    const std::string pads = (source.Path() / "Pads").string();
    Call<void(const std::string&)>("AddMultipleSamples", pads + ";" + file + ";" + source / "missing.wav");
    EXPECT_TRUE(fs::exists(Root("User/Pads/p.wav")));
    EXPECT_EQ(Value(), "") << "the file was not the last piece";
    Call<void(const std::string&)>("AddMultipleSamples", pads + ";" + file);
    EXPECT_TRUE(fs::exists(Root("User/Pads(1)/p.wav")));
    // Pieces are handled in order: the folder becomes the bank Pads(1), and the file after it is
    // copied into that new bank.
    EXPECT_EQ(Value(), Root("User/Pads(1)/hit.wav"));
}

// The popup also serves the deletion questions. A failure message needs no answer to choose, so
// the second button has to be hidden.
TEST_F(NewSampleBrowserBanks, LoadingFailedShowsOneOkButton)
{
    Build();
    Call<void()>("LoadingFailed");
    EXPECT_EQ(PopupMessage(), "Failed to load sample.");
    EXPECT_TRUE(Popup().GetButton(0)->isVisible());
    EXPECT_FALSE(Popup().GetButton(1)->isVisible());
}

TEST_F(NewSampleBrowserBanks, CloseAndEscapeHideTheBrowser)
{
    Build();
    Testing::Click(Component("B_Close"));
    EXPECT_FALSE(Browser().isVisible());
    // The browser is shown again so that the escape key has something to hide; otherwise the last
    // check would pass on the close button's work.
    Browser().Show();
    Browser().keyPressed(juce::KeyPress(juce::KeyPress::escapeKey));
    EXPECT_FALSE(Browser().isVisible());
}

// Folder mode: the folders of the sample-folder file.
class NewSampleBrowserFolders : public NewSampleBrowserBanks {
protected:
    // The file lies directly in the sample root, beside the Factory and User folders.
    std::string FolderFile() const { return (sampleRoot.Path() / "folder_explorer_path.xml").string(); }
};

// The file is written before the browser is built. Its order is kept and not sorted: /z/b stays
// ahead of /a/c.
TEST_F(NewSampleBrowserFolders, ThreeFolderEntriesGiveThreeRowsInFileOrder)
{
    sampleRoot.WriteFile("folder_explorer_path.xml",
                         R"(<?xml version="1.0" encoding="utf-8"?><rootnode><folderpath path="/z/b"/>)"
                         R"(<folderpath path="/a/c"/><folderpath path="/m/a"/></rootnode>)");
    Build();
    Call<void(int)>("ViewFactoryBankList", 0);
    EXPECT_TRUE(Browser().IsFolderMode());
    EXPECT_EQ(RowNames(Folders()), (Names{"/z/b", "/a/c", "/m/a"}));
}

// In folder mode a folder is listed where it is and not copied into a user bank, so the sample row
// points into Elsewhere/Pads. Adding it again gives no second row.
TEST_F(NewSampleBrowserFolders, AddingAFolderKeepsItInTheFileOnce)
{
    Build();
    Call<void(int)>("ViewFactoryBankList", 0);
    const std::string added = sampleRoot.MakeFolder("Elsewhere/Pads");
    Sample("Elsewhere/Pads/p.wav");
    Call<void(const std::string&)>("AddFolder", added);
    Call<void(const std::string&)>("AddFolder", added);
    EXPECT_EQ(RowNames(Folders()), Names{added});
    EXPECT_EQ(RowNames(Samples()), Names{Root("Elsewhere/Pads/p.wav")});
}

// The folderpath element is never closed, so the file can't be parsed. Adding a folder then must
// not write the file, as that would replace entries the user may still want to repair.
TEST_F(NewSampleBrowserFolders, AMalformedFileIsReportedOnceAndKeptAsItWas)
{
    const std::string broken = R"(<rootnode><folderpath path="/a"></rootnode)";
    sampleRoot.WriteFile("folder_explorer_path.xml", broken);
    Build();
    const std::string corrupt = "Cannot parse folder_explorer_path.xml file. File is corupted.";
    Call<void(int)>("ViewFactoryBankList", 0);
    EXPECT_TRUE(RowNames(Folders()).empty());
    EXPECT_EQ(sampleLog.LinesWith(corrupt).size(), 1u);
    Call<void(const std::string&)>("AddFolder", sampleRoot.MakeFolder("Elsewhere"));
    EXPECT_TRUE(RowNames(Folders()).empty());
    EXPECT_EQ(Velmara::Testing::ReadFile(FolderFile()), broken);
}

// Unlike a user bank, a listed folder belongs to the user: removal takes away its row and sends
// RemovedFolder, but the folder stays on disk.
TEST_F(NewSampleBrowserFolders, RemovingAnAddedFolderForgetsItWithoutDeletingIt)
{
    const std::string added = sampleRoot.MakeFolder("Elsewhere/Pads");
    Build();
    Call<void(int)>("ViewFactoryBankList", 0);
    Call<void(const std::string&)>("AddFolder", added);
    Record("RemovedFolder");
    Folders().OnRemoveItemClicked(*Folders().GetItem(0));
    AnswerOk();
    EXPECT_TRUE(RowNames(Folders()).empty());
    EXPECT_TRUE(fs::is_directory(added));
    EXPECT_EQ(journal, Names{"RemovedFolder(" + added + ")"});
}

// The explorer in place of the sample list.
class NewSampleBrowserExplorer : public NewSampleBrowserBanks {
protected:
    // The base fixture's tree is made first, and this adds the bank Kit, with samples at three
    // depths, to it.
    NewSampleBrowserExplorer()
    {
        Sample("User/Kit/Drums/Kicks/k1.wav");
        Sample("User/Kit/Drums/Kicks/k2.wav");
        Sample("User/Kit/Drums/snare.wav");
        Sample("User/Kit/top.wav");
    }
    // Hides the base class's Build, which is not virtual. A test that needs other parameters calls
    // the base version by its full name.
    void Build()
    {
        NewSampleBrowserBanks::Build(
            Testing::NewSampleBrowserElement(R"(param="1")", "samplefolderexplorer"));
    }
    // The explorer is built under the title B_SampleList, the place the sample list has in the
    // other fixtures.
    SampleFolderExplorer& Explorer() { return Built<SampleFolderExplorer>("B_SampleList"); }
    // Looks the row up afresh on each call, since opening, closing or refreshing can change the
    // rows. A missing row throws, because there is no row to return a reference to, and the test
    // fails with the name.
    NewSampleBrowserItem& Row(const std::string& relative)
    {
        for (std::size_t i = 0; i < Explorer().GetItemCount(); ++i)
            if (Explorer().GetItem(i)->GetName() == Root(relative))
                return *Explorer().GetItem(i);
        throw std::runtime_error("no row " + relative);
    }
};

TEST_F(NewSampleBrowserExplorer, OpenedFoldersReopenAfterARefreshAndIndentByDepth)
{
    Build();
    ClickRow(Banks(), "Kit");
    EXPECT_EQ(RowNames(Explorer()), (Names{Root("User/Kit/Drums"), Root("User/Kit/top.wav")}));
    Explorer().ItemChosen(&Row("User/Kit/Drums"), true);
    Explorer().ItemChosen(&Row("User/Kit/Drums/Kicks"), true);
    EXPECT_EQ(Explorer().GetExpandedPath(), (Names{"Drums", "Kicks"}));
    // The refresh has to bring back both open folders from the remembered path, Drums and then
    // Kicks.
    Browser().Refresh(true, true, true, false);
    EXPECT_EQ(RowNames(Explorer()),
              (Names{Root("User/Kit/Drums"), Root("User/Kit/Drums/Kicks"),
                     Root("User/Kit/Drums/Kicks/k1.wav"), Root("User/Kit/Drums/Kicks/k2.wav"),
                     Root("User/Kit/Drums/snare.wav"), Root("User/Kit/top.wav")}));
    // This file is two folders below the bank, which moves its row 40 to the right.
    EXPECT_EQ(Row("User/Kit/Drums/Kicks/k1.wav").getX(), 40);

    // Choosing an open folder closes it. Its two files go, the path shrinks to Drums, and the six
    // rows become four.
    Explorer().ItemChosen(&Row("User/Kit/Drums/Kicks"), true);
    EXPECT_EQ(Explorer().GetExpandedPath(), Names{"Drums"});
    EXPECT_EQ(RowNames(Explorer()), (Names{Root("User/Kit/Drums"), Root("User/Kit/Drums/Kicks"),
                                           Root("User/Kit/Drums/snare.wav"), Root("User/Kit/top.wav")}));
}

// With Drums open the rows are Drums 0, Kicks 1, snare.wav 2 and top.wav 3. Reaching a sample
// writes the cue parameter and leaves the main one empty.
TEST_F(NewSampleBrowserExplorer, TheCursorStopsAtTheEndsAndCuesTheSamplesItReaches)
{
    model.AddSamplePath(4);
    NewSampleBrowserBanks::Build(Testing::NewSampleBrowserElement(
        "", "samplefolderexplorer",
        R"(<multiple_params title="sample-path-1" param="1"/><multiple_params title="cue-sample-path" param="4"/>)"));
    ClickRow(Banks(), "Kit");
    Explorer().ItemChosen(&Row("User/Kit/Drums"), true);
    const auto key = [this](int code) { return Explorer().keyPressed(juce::KeyPress(code)); };
    EXPECT_TRUE(key(juce::KeyPress::upKey));
    EXPECT_EQ(Explorer().GetCursor(), 0);
    // The right key only opens, whereas ItemChosen would close an open folder; the four rows show
    // that it stayed open.
    EXPECT_TRUE(key(juce::KeyPress::rightKey)) << "an open folder stays open";
    EXPECT_EQ(Explorer().GetItemCount(), 4u);
    EXPECT_TRUE(key(juce::KeyPress::downKey));
    EXPECT_TRUE(key(juce::KeyPress::downKey));
    EXPECT_EQ(Explorer().GetCursor(), 2);
    EXPECT_EQ(model.parameters.at(4).text, Root("User/Kit/Drums/snare.wav"));
    EXPECT_EQ(Value(), "");
    // One press reaches the last row from row 2, and the other two must stay there. The keys still
    // count as handled, unlike the letter below.
    for (int press = 0; press < 3; ++press)
        EXPECT_TRUE(key(juce::KeyPress::downKey));
    EXPECT_EQ(Explorer().GetCursor(), 3);
    EXPECT_EQ(model.parameters.at(4).text, Root("User/Kit/top.wav"));
    EXPECT_FALSE(key('x'));
}

TEST_F(NewSampleBrowserExplorer, ASubfolderAsksForTheFolderAndDeletesOnlyInsideTheRoot)
{
    Velmara::Testing::TempFolder outside;
    outside.WriteFile("keep.wav", "RIFF");
    // A link inside the folder to be deleted points out of the sample root. Deleting Drums must
    // remove the link without following it to keep.wav.
    fs::create_directory_symlink(outside.Path(), Root("User/Kit/Drums/Linked"));
    Build();
    ClickRow(Banks(), "Kit");
    Testing::Click(*Row("User/Kit/Drums").GetRemoveButton());
    // The 3 files are k1.wav, k2.wav and snare.wav, counted through the subfolder; the file behind
    // the link is not among them.
    EXPECT_EQ(PopupMessage(),
              "Are you sure you want to delete folder Drums and the 3 files in it? This will affect "
              "all presets using its samples.");
    AnswerOk();
    EXPECT_FALSE(fs::exists(Root("User/Kit/Drums")));
    EXPECT_TRUE(fs::exists(outside.Path() / "keep.wav"));

    // Goes past the question and hands over a path outside the root directly; the file has to
    // survive that too.
    Browser().OnSampleRemoveConfirmed((outside.Path() / "keep.wav").string());
    EXPECT_TRUE(fs::exists(outside.Path() / "keep.wav"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
