// The missing samples page through the window: the popup lists the preset's three slots whose kit
// has moved, "Locate" (a click on a row's button) relinks both slots that miss the kick to the
// file the chooser answers, and the popup closes once the snare is located too. The popup, shown
// while the page is built, has the keyboard focus once the page shows. Under the X server's
// pointer, a row's button made in code takes the pointer's moves and press and shows its hover
// colour; on the reimport page its "Reimport" copies the chosen file to the path the slot keeps.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/SampleBrowser/SampleMissingPopup.h"
#include "jucevelmaralib/src/SmartComponent/testing/RecordingJuceLogger.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"

#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;
using JuceVelmaraLib::SampleMissingPopup;
using ::testing::ElementsAre;

std::string Slot(ParameterHost& host, const char* name)
{
    const std::vector<std::uint8_t>& bytes = host.GetData(*host.FindId(name));
    return {bytes.begin(), bytes.end()};
}

// The kit's file where the user finds it: a copy of a gallery sound under another folder.
std::string Found(ParameterHost& host, const std::string& name)
{
    const fs::path moved(Slot(host, "Kick"));
    const fs::path found = moved.parent_path().parent_path() / "Found Kit" / name;
    fs::create_directories(found.parent_path());
    fs::copy_file(moved.parent_path().parent_path() / "Sample Banks/Factory/Drums" / name, found,
                  fs::copy_options::overwrite_existing);
    return found.string();
}

std::vector<std::string> RowFiles(const SampleMissingPopup& popup)
{
    std::vector<std::string> files;
    for (const SampleMissingPopup::Row& row : popup.GetRows())
        files.push_back(fs::path(row.text).parent_path().filename().string() + "/" +
                        fs::path(row.text).filename().string());
    return files;
}

class GalleryMissingSamplesTest : public GalleryTest {
protected:
    ~GalleryMissingSamplesTest() override { mView.reset(); }

    SampleMissingPopup& OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Missing samples");
        auto& popup = dynamic_cast<SampleMissingPopup&>(PageComponent(SampleMissingPopup::kTitle));
        popup.SetChooserPresenter(&mChooser);
        return popup;
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    void Locate(SampleMissingPopup& popup, std::size_t row, const std::string& file)
    {
        mChooser.answer = std::vector<std::string>{file};
        Click(popup.GetRowButton(row));
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    }

    JuceVelmaraLib::Testing::FakeFileChooser mChooser;
    JuceVelmaraLib::DeclarativeUI::Testing::RecordingJuceLogger mJuceLog;
};

TEST_F(GalleryMissingSamplesTest, LocatingAMovedFileRelinksEverySlotMissingItAndTheLastClosesThePopup)
{
    SampleMissingPopup& popup = OpenPage();
    ASSERT_TRUE(popup.isShowing());
    // Shown while its page was built, it takes the keyboard focus as the page shows.
    EXPECT_TRUE(popup.hasKeyboardFocus(true));
    EXPECT_THAT(mJuceLog.Assertions(), ElementsAre());
    EXPECT_THAT(RowFiles(popup),
                ElementsAre("Moved Kit/Kick.wav", "Moved Kit/Kick.wav", "Moved Kit/Snare.wav"));
    EXPECT_EQ(popup.GetRowButton(0).GetText(), "Locate");
    SaveWhenAsked("Missing samples");

    const std::string kick = Found(Host(), "Kick.wav");
    Locate(popup, 1, kick);
    ASSERT_EQ(mChooser.requests.size(), 1u);
    EXPECT_EQ(mChooser.requests[0].title, "Locate Sample Kick.wav");
    EXPECT_EQ(mChooser.requests[0].wildcard, "*.wav;*.aif;*.aiff");
    EXPECT_EQ(Slot(Host(), "Kick"), kick);
    EXPECT_EQ(Slot(Host(), "Kick Layer"), kick);
    EXPECT_THAT(RowFiles(popup), ElementsAre("Moved Kit/Snare.wav"));
    EXPECT_TRUE(popup.isShowing());

    Locate(popup, 0, Found(Host(), "Snare.wav"));
    EXPECT_TRUE(popup.GetRows().empty());
    EXPECT_FALSE(popup.isShowing());
    EXPECT_THAT(Errors(), ElementsAre());
}

class GalleryMissingSamplesPointerTest : public GalleryPointerTest {
protected:
    explicit GalleryMissingSamplesPointerTest(std::string page = "Missing samples")
        : GalleryPointerTest(std::move(page))
    {}
    // The popup goes before its chooser.
    ~GalleryMissingSamplesPointerTest() override { mView.reset(); }

    SampleMissingPopup& Popup()
    {
        auto& popup = dynamic_cast<SampleMissingPopup&>(PageComponent(SampleMissingPopup::kTitle));
        popup.SetChooserPresenter(&mChooser);
        return popup;
    }

    JuceVelmaraLib::Testing::FakeFileChooser mChooser;
};

// A row's button is made in code, its hit test on: hovered, the test of its fill must not ask
// whether it is hovered, which asks the hit test again.
TEST_F(GalleryMissingSamplesPointerTest, TheRowsLocateButtonTakesTheRealPointersMovesAndPress)
{
    SampleMissingPopup& popup = Popup();
    const std::string kick = Found(Host(), "Kick.wav");
    mChooser.answer = std::vector<std::string>{kick};
    JuceVelmaraLib::IButton& locate = popup.GetRowButton(0);
    ASSERT_EQ(locate.GetText(), "Locate");
    const juce::Point<int> centre = locate.getLocalBounds().getCentre();

    PointerTo(locate, centre);
    ASSERT_TRUE(RunUntil([&] { return locate.isMouseOver(false); })) << PointerState();
    PointerTo(locate, centre + juce::Point<int>(4, 1));
    ClickPointer();
    ASSERT_TRUE(RunUntil([&] { return !mChooser.requests.empty(); })) << PointerState();
    EXPECT_EQ(mChooser.requests[0].title, "Locate Sample Kick.wav");
    EXPECT_EQ(Slot(Host(), "Kick"), kick);
    EXPECT_EQ(Slot(Host(), "Kick Layer"), kick);
    EXPECT_THAT(RowFiles(popup), ElementsAre("Moved Kit/Snare.wav"));
    EXPECT_THAT(Errors(), ElementsAre());
}

// The rows' buttons take the page's "sample-bg-color" and, hovered, its "sample-button-hover".
constexpr juce::uint32 kRowBackground = 0xFF202028;
constexpr juce::uint32 kButtonHover = 0xFF3C3C4A;

TEST_F(GalleryMissingSamplesPointerTest, TheLocateButtonShowsItsHoverColourWhileThePointerIsOverIt)
{
    SampleMissingPopup& popup = Popup();
    JuceVelmaraLib::IButton& locate = popup.GetRowButton(0);
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    // Beside the button's text.
    const juce::Point<int> edge{3, locate.getHeight() / 2};
    const auto shows = [&](juce::uint32 colour) {
        return RunUntil(
            [&] { return JuceVelmaraLib::Testing::ShownAt(screen, locate, edge) == juce::Colour(colour); });
    };
    ASSERT_TRUE(shows(kRowBackground));
    PointerTo(locate, locate.getLocalBounds().getCentre());
    EXPECT_TRUE(shows(kButtonHover)) << "hovered";
    PointerTo(popup.GetRowText(0), popup.GetRowText(0).getLocalBounds().getCentre());
    EXPECT_TRUE(shows(kRowBackground)) << "left";
    EXPECT_TRUE(mChooser.requests.empty());
}

class GalleryMissingSamplesReimportTest : public GalleryMissingSamplesPointerTest {
protected:
    GalleryMissingSamplesReimportTest() : GalleryMissingSamplesPointerTest("Missing samples, reimport") {}
};

TEST_F(GalleryMissingSamplesReimportTest, ReimportCopiesTheChosenFileToThePathTheSlotKeeps)
{
    SampleMissingPopup& popup = Popup();
    ASSERT_TRUE(popup.isShowing());
    EXPECT_THAT(RowFiles(popup), ElementsAre("Archived Keys/Low Tone.wav", "Archived Keys/High Tone.wav"));
    JuceVelmaraLib::IButton& reimport = popup.GetRowButton(0);
    EXPECT_EQ(reimport.GetText(), "Reimport");
    SaveWhenAsked("Missing samples, reimport");
    const fs::path missing = Slot(Host(), "Low Tone");
    ASSERT_FALSE(fs::exists(missing.parent_path()));
    const fs::path chosen = missing.parent_path().parent_path() / "Sample Banks/Factory/Keys/Low Tone.wav";
    mChooser.answer = std::vector<std::string>{chosen.string()};

    ASSERT_TRUE(PointerClick(reimport)) << PointerState();
    ASSERT_TRUE(RunUntil([&] { return !mChooser.requests.empty(); })) << PointerState();
    EXPECT_EQ(mChooser.requests[0].title, "Locate Sample Low Tone.wav");
    EXPECT_EQ(Slot(Host(), "Low Tone"), missing.string()) << "the slot keeps its path";
    ASSERT_TRUE(fs::exists(missing));
    EXPECT_EQ(Velmara::Testing::ReadFile(missing), Velmara::Testing::ReadFile(chosen));
    EXPECT_THAT(RowFiles(popup), ElementsAre("Archived Keys/High Tone.wav"));
    EXPECT_THAT(Errors(), ElementsAre());
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
