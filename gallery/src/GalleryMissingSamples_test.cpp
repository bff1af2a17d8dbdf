// The missing samples page through the window: the popup lists the preset's three slots whose kit
// has moved, "Locate" (a click on a row's button) relinks both slots that miss the kick to the
// file the chooser answers, and the popup closes once the snare is located too. The popup, shown
// while the page is built, has the keyboard focus once the page shows.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/SampleBrowser/SampleMissingPopup.h"
#include "jucevelmaralib/src/SmartComponent/testing/RecordingJuceLogger.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;
using JuceVelmaraLib::SampleMissingPopup;
using ::testing::ElementsAre;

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
    std::string Slot(const char* name)
    {
        ParameterHost& host = mView->GetPage()->GetHost();
        const std::vector<std::uint8_t>& bytes = host.GetData(*host.FindId(name));
        return {bytes.begin(), bytes.end()};
    }
    // The kit's file where the user finds it: a copy of a gallery sound under another folder.
    std::string Found(const std::string& name)
    {
        const fs::path moved(Slot("Kick"));
        const fs::path found = moved.parent_path().parent_path() / "Found Kit" / name;
        fs::create_directories(found.parent_path());
        fs::copy_file(moved.parent_path().parent_path() / "Sample Banks/Factory/Drums" / name, found,
                      fs::copy_options::overwrite_existing);
        return found.string();
    }
    static std::vector<std::string> RowFiles(const SampleMissingPopup& popup)
    {
        std::vector<std::string> files;
        for (const SampleMissingPopup::Row& row : popup.GetRows())
            files.push_back(fs::path(row.text).parent_path().filename().string() + "/" +
                            fs::path(row.text).filename().string());
        return files;
    }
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

    const std::string kick = Found("Kick.wav");
    Locate(popup, 1, kick);
    ASSERT_EQ(mChooser.requests.size(), 1u);
    EXPECT_EQ(mChooser.requests[0].title, "Locate Sample Kick.wav");
    EXPECT_EQ(mChooser.requests[0].wildcard, "*.wav;*.aif;*.aiff");
    EXPECT_EQ(Slot("Kick"), kick);
    EXPECT_EQ(Slot("Kick Layer"), kick);
    EXPECT_THAT(RowFiles(popup), ElementsAre("Moved Kit/Snare.wav"));
    EXPECT_TRUE(popup.isShowing());

    Locate(popup, 0, Found("Snare.wav"));
    EXPECT_TRUE(popup.GetRows().empty());
    EXPECT_FALSE(popup.isShowing());
    EXPECT_THAT(Errors(), ElementsAre());
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
