// The sample browsers page over the gallery's sample banks, by mouse events through the window:
// a sample picked in the new browser is loaded by the sample memory, named, and undone from the
// undo buttons; imports through the file chooser copy into the user banks; a user sample is
// deleted after its confirmation; a folder is added to the explorer; the window browser and the
// loader write the same slot.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/GalleryFileFolder.h"
#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowser.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserItem.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserList.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserItem.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserList.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/smallwidgets/FileNavigator.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;
using JuceVelmaraLib::NewSampleBrowserItem;
using JuceVelmaraLib::NewSampleBrowserList;

// These tests drive a real gallery page by clicks and read the outcome from three places: the
// bytes of the "Sample" parameter, the rows and labels the page shows, and the files on disk. A
// test first opens the page, which finds the bank root from the sample the page starts with and
// hands the file navigators a fake chooser. It then sets the chooser's answer, clicks, and
// compares. Time moves only when a test advances the clock, so results that depend on it are read
// after that step.
class GallerySampleBrowsersTest : public GalleryTest {
protected:
    // The view goes first because its navigators hold a pointer to mChooser. Members of this class
    // are destroyed before those of the base, so without the reset the view would outlive the
    // chooser.
    ~GallerySampleBrowsersTest() override { mView.reset(); }

    // The order matters: the navigators exist only once the page is shown, and mBanks has to be
    // taken while the slot still holds the page's own sample, before a test changes it.
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Sample browsers");
        // Each way of opening a file dialog on this page gets the same fake, so one answer serves
        // whichever button a test clicks.
        for (const char* navigator : {"New Import Navigator", "Loader Navigator", "Window Import Navigator"})
            dynamic_cast<JuceVelmaraLib::FileNavigator&>(PageComponent(navigator))
                .SetChooserPresenter(&mChooser);
        // Three steps up from ".../Sample Banks/Factory/Drums/Kick.wav" give Drums, then Factory,
        // then ".../Sample Banks".
        mClock.Advance(100);
        // The page opens on Factory/Drums/Kick.wav below the sample root.
        mBanks = fs::path(SamplePath()).parent_path().parent_path().parent_path();
    }
    // Returns void because ASSERT_TRUE needs it; a failure there leaves this helper, not the
    // calling test.
    void OpenNewBrowser()
    {
        OpenPage();
        Click(PageComponent("Browse Samples"));
        ASSERT_TRUE(PageComponent("NSB").isShowing());
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    // The parameter stores its path as raw bytes, copied here one for one. An empty slot therefore
    // reads as "". The page must define "Sample", since the id is dereferenced directly.
    std::string SamplePath()
    {
        const std::vector<std::uint8_t>& bytes = Host().GetData(*Host().FindId("Sample"));
        return {bytes.begin(), bytes.end()};
    }
    const fs::path& Banks() const { return mBanks; }
    // The folder above the banks also holds "Sample Imports" and "Sample Explorer", the sources
    // that the chooser answers point to.
    fs::path Files() const { return mBanks.parent_path(); }
    // The cast is to a reference, so a title that belongs to another kind of component throws
    // std::bad_cast instead of giving an empty text.
    std::string LabelText(const char* title)
    {
        return dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(title)).GetText();
    }
    NewSampleBrowserList& List(const char* title)
    {
        return dynamic_cast<NewSampleBrowserList&>(PageComponent(title));
    }
    // The row names of a list: bank names, or sample file names.
    std::vector<std::string> RowNames(NewSampleBrowserList& list)
    {
        std::vector<std::string> names;
        for (std::size_t index = 0; index < list.GetItemCount(); ++index)
            names.push_back(fs::path(list.GetItem(index)->GetName()).filename().string());
        return names;
    }
    // A missing name marks the test as failed but still has to return a reference, so the first
    // row stands in. That fallback needs a list with at least one row.
    NewSampleBrowserItem& Row(NewSampleBrowserList& list, const std::string& name)
    {
        for (std::size_t index = 0; index < list.GetItemCount(); ++index)
            if (fs::path(list.GetItem(index)->GetName()).filename().string() == name)
                return *list.GetItem(index);
        ADD_FAILURE() << "no row " << name;
        return *list.GetItem(0);
    }
    // The pixels of the viewer's middle column that differ from its top row: how tall the wave is.
    int InkedHeight()
    {
        juce::Component& viewer = PageComponent("Chosen Sample");
        const juce::Image picture = viewer.createComponentSnapshot(viewer.getLocalBounds());
        // The column read lies a tenth of the way across, so a picture 300 pixels wide is read at
        // x = 30.
        const int x = picture.getWidth() / 10;
        int inked = 0;
        // Row 0 is the reference colour, so counting starts at row 1. A blank column gives 0.
        for (int y = 1; y < picture.getHeight(); ++y)
            inked += picture.getPixelAt(x, y) != picture.getPixelAt(x, 0) ? 1 : 0;
        return inked;
    }

    JuceVelmaraLib::DeclarativeUI::Testing::ManualWidgetClock mClock;
    // Its answer is the list of paths the dialog hands back, so it is set before the click that
    // opens the dialog.
    JuceVelmaraLib::Testing::FakeFileChooser mChooser;
    fs::path mBanks;
};

TEST_F(GallerySampleBrowsersTest, APickedSampleIsLoadedNamedAndUndoneFromTheUndoButtons)
{
    OpenNewBrowser();
    // Despite its title this list also carries the user bank "My Samples", which is why later
    // tests look for imported banks here.
    EXPECT_EQ(RowNames(List("NSB_FactoryBankList")),
              (std::vector<std::string>{"Drums", "Keys", "My Samples"}));
    EXPECT_EQ(RowNames(List("NSB_SampleList")), (std::vector<std::string>{"Kick.wav", "Snare.wav"}));
    // Measured before another sample is picked, as the later comparison needs the height of Kick's
    // wave.
    const int kickHeight = InkedHeight();

    Click(Row(List("NSB_FactoryBankList"), "Keys"));
    EXPECT_EQ(RowNames(List("NSB_SampleList")), (std::vector<std::string>{"High Tone.wav", "Low Tone.wav"}));
    Click(Row(List("NSB_SampleList"), "Low Tone.wav"));
    mClock.Advance(100);
    EXPECT_THAT(SamplePath(), testing::EndsWith("Sample Banks/Factory/Keys/Low Tone.wav"));
    EXPECT_EQ(LabelText("Chosen Name"), "Low Tone");
    // Two checks are needed: more than 10 pixels rules out an empty viewer, and a height other
    // than Kick's rules out a viewer that kept the old wave.
    EXPECT_GT(InkedHeight(), 10);
    EXPECT_NE(InkedHeight(), kickHeight) << "the memory loaded the other sound";
    EXPECT_TRUE(PageComponent("Undo").isEnabled());

    // One undo must bring back both the path and the label, and leave the pick available to redo.
    Click(PageComponent("Undo"));
    mClock.Advance(100);
    EXPECT_THAT(SamplePath(), testing::EndsWith("Sample Banks/Factory/Drums/Kick.wav"));
    EXPECT_EQ(LabelText("Chosen Name"), "Kick");
    EXPECT_TRUE(PageComponent("Redo").isEnabled());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleBrowsersTest, ImportsThroughTheFileChooserCopyIntoTheUserBanks)
{
    OpenNewBrowser();
    mChooser.answer = std::vector<std::string>{(Files() / "Sample Imports/Clap.wav").string()};
    Click(PageComponent("NSB_ImportSample"));
    const fs::path copy = Banks() / "User/My Samples/Clap.wav";
    EXPECT_TRUE(fs::is_regular_file(copy));
    EXPECT_EQ(fs::path(SamplePath()), copy) << "the imported copy is chosen";
    EXPECT_TRUE(fs::is_regular_file(Files() / "Sample Imports/Clap.wav")) << "the source stays";

    // With a folder as the answer, the folder itself becomes a user bank of the same name, so
    // Rim.wav ends up in "User/Sample Imports".
    mChooser.answer = std::vector<std::string>{(Files() / "Sample Imports").string()};
    Click(PageComponent("NSB_ImportFolder"));
    EXPECT_TRUE(fs::is_regular_file(Banks() / "User/Sample Imports/Rim.wav"));
    EXPECT_FALSE(fs::exists(Banks() / "User/Sample Imports/notes.txt")) << "only samples are copied";
    EXPECT_THAT(RowNames(List("NSB_FactoryBankList")), testing::Contains("Sample Imports"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    SaveWhenAsked("Sample browsers");
}

TEST_F(GallerySampleBrowsersTest, AUserSampleIsDeletedOnlyOnceConfirmed)
{
    OpenNewBrowser();
    Click(Row(List("NSB_FactoryBankList"), "My Samples"));
    NewSampleBrowserItem& pluck = Row(List("NSB_SampleList"), "Pluck.wav");
    // The pointer is moved over the row without a press, because the remove button appears on
    // hover.
    Mouse(pluck, pluck.getLocalBounds().getCentre(), false);
    // The hover's effect arrives through posted calls, which have to run before the button is
    // looked at.
    JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    ASSERT_NE(pluck.GetRemoveButton(), nullptr);
    ASSERT_TRUE(pluck.GetRemoveButton()->isVisible()) << "shown while the pointer is over the row";
    Click(*pluck.GetRemoveButton());
    ASSERT_TRUE(PageComponent("MessagePopup").isShowing());
    EXPECT_TRUE(fs::exists(Banks() / "User/My Samples/Pluck.wav")) << "nothing deleted before the answer";

    // Button 1 is the confirming answer: the file is gone afterwards. The row goes with it, so
    // pluck must not be used from here on.
    Click(PageComponent("MessagePopup Buttons 1"));
    JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    EXPECT_FALSE(fs::exists(Banks() / "User/My Samples/Pluck.wav"));
    // Pluck.wav was the bank's one sample, so the list is left empty.
    EXPECT_EQ(RowNames(List("NSB_SampleList")), std::vector<std::string>{});
}

TEST_F(GallerySampleBrowsersTest, AFolderAddedInFolderModeIsListedAndKeptInTheFolderFile)
{
    OpenNewBrowser();
    // Folder mode has to be on first: the same "NSB_ImportFolder" button copies the folder into
    // the user banks otherwise, as the import test shows.
    Click(PageComponent("NSB_Folders"));
    mChooser.answer = std::vector<std::string>{(Files() / "Sample Explorer").string()};
    Click(PageComponent("NSB_ImportFolder"));
    EXPECT_EQ(RowNames(List("NSB_UserBankList")), std::vector<std::string>{"Sample Explorer"});
    EXPECT_THAT(RowNames(List("NSB_SampleList")),
                testing::UnorderedElementsAre("Layers", "Hit 1.wav", "Hit 2.wav"));
    EXPECT_TRUE(fs::exists(Banks() / "folder_explorer_path.xml"));
    EXPECT_FALSE(fs::exists(Banks() / "User/Sample Explorer")) << "added, not copied";
}

TEST_F(GallerySampleBrowsersTest, TheWindowBrowserAndTheLoaderWriteTheSameSlot)
{
    OpenPage();
    Click(PageComponent("Open Window Browser"));
    ASSERT_TRUE(PageComponent("SB").isShowing());
    auto& banks = dynamic_cast<JuceVelmaraLib::SampleBrowserList&>(PageComponent("SB_FactoryBankList"));
    ASSERT_GE(banks.GetRowCount(), 2);
    // Index 1 is the second bank row, Keys, which the path check below confirms. The row count is
    // asserted first so that this index exists.
    auto* keys = dynamic_cast<JuceVelmaraLib::SampleBrowserItem*>(banks.getChildComponent(1));
    ASSERT_NE(keys, nullptr);
    Click(*keys);
    auto& samples = dynamic_cast<JuceVelmaraLib::SampleBrowserList&>(PageComponent("SB_SampleList"));
    ASSERT_GE(samples.GetRowCount(), 2);
    // The last row is clicked without fixing its name, so the check names only the bank folder.
    Click(*samples.getChildComponent(samples.GetRowCount() - 1));
    EXPECT_THAT(SamplePath(), testing::HasSubstr("Sample Banks/Factory/Keys/"));

    mChooser.answer = std::vector<std::string>{(Files() / "Sample Imports/Rim.wav").string()};
    Click(PageComponent("SB_Close"));
    Click(PageComponent("Sample Loader"));
    // The loader puts the chosen file's own path in the slot; unlike the browsers' imports, it is
    // not a copy in the user banks.
    EXPECT_EQ(fs::path(SamplePath()), Files() / "Sample Imports/Rim.wav");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The walk starts at Kick in Drums. Back goes to "None", then wraps round to Low Tone, the last
// sample of Keys, without entering the user bank. Forward retraces that and runs on from Snare
// into Keys.
TEST_F(GallerySampleBrowsersTest, TheWindowBrowsersButtonsWalkAcrossBanksAndImportSeveralSamplesChoosingNone)
{
    OpenPage();
    Click(PageComponent("Open Window Browser"));
    ASSERT_TRUE(PageComponent("SB").isShowing());
    // The default bank begins with the no-sample row ("None"), whose choice empties the path.
    const struct {
        const char* button;
        const char* sample;
    } steps[] = {{"SB_Previous", ""},
                 {"SB_Previous", "Factory/Keys/Low Tone.wav"},
                 {"SB_Next", ""},
                 {"SB_Next", "Factory/Drums/Kick.wav"},
                 {"SB_Next", "Factory/Drums/Snare.wav"},
                 {"SB_Next", "Factory/Keys/High Tone.wav"}};
    for (const auto& step : steps) {
        Click(PageComponent(step.button));
        // An empty step stays empty; joining it to the root would expect the root folder with a
        // slash, not a cleared slot.
        const std::string expected = *step.sample == 0 ? "" : Banks().string() + "/" + step.sample;
        EXPECT_EQ(SamplePath(), expected) << step.button;
    }

    mChooser.answer = std::vector<std::string>{(Files() / "Sample Imports/Clap.wav").string(),
                                               (Files() / "Sample Imports/Rim.wav").string()};
    Click(PageComponent("SB_ImportSamples"));
    EXPECT_TRUE(fs::is_regular_file(Banks() / "User/My Samples/Clap.wav"));
    EXPECT_TRUE(fs::is_regular_file(Banks() / "User/My Samples/Rim.wav"));
    // The slot still holds the sample from the last step of the walk, since importing two files
    // picks neither.
    EXPECT_THAT(SamplePath(), testing::EndsWith("Sample Banks/Factory/Keys/High Tone.wav")) << "none chosen";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleBrowsersTest, TheNewBrowserChoosesASingleImportedSampleAndClearsOnlyItsHighlight)
{
    OpenNewBrowser();
    mChooser.answer = std::vector<std::string>{(Files() / "Sample Imports/Rim.wav").string()};
    // The same kind of import with one file does pick its copy, in contrast to the two files of
    // the test before.
    Click(PageComponent("NSB_ImportSamples"));
    const fs::path copy = Banks() / "User/My Samples/Rim.wav";
    EXPECT_TRUE(fs::is_regular_file(copy));
    EXPECT_EQ(fs::path(SamplePath()), copy) << "a single sample is chosen";
    EXPECT_EQ(LabelText("Chosen Name"), "Rim");
    NewSampleBrowserList& samples = List("NSB_SampleList");
    EXPECT_EQ(fs::path(samples.GetSelectedName()), copy);
    const auto rimColour = [&] {
        juce::Component& rim = Row(samples, "Rim.wav");  // the clear lists the rows anew
        return rim.createComponentSnapshot(rim.getLocalBounds()).getPixelAt(2, 2);
    };
    // Taken before the clear, so the test needs no fixed highlight colour, just a change at the
    // same pixel.
    const juce::Colour highlighted = rimColour();

    Click(PageComponent("NSB_Clear"));
    EXPECT_EQ(samples.GetSelectedName(), "");
    EXPECT_NE(rimColour(), highlighted);
    EXPECT_EQ(fs::path(SamplePath()), copy) << "the slot keeps its sample";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
