// The sound store page driven through the window over the gallery's catalogue: a search typed into
// the bar narrows the pack grid, an empty one shows every pack again, and the download button of the
// downloaded "Pack A" installs it into the library, after which its card shows it installed.
#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/testing/FilterGridTestSupport.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetWidgets/SmartSearchBar.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SoundStore/PurchasablePacksFilter.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;
using Names = std::vector<std::string>;

class GallerySoundStoreTest : public GalleryTest {
protected:
    // The page's timers go before the clock they were made on.
    ~GallerySoundStoreTest() override { mView.reset(); }

    void SetUp() override
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Sound store");
    }
    JuceVelmaraLib::PurchasablePacksFilter& Grid()
    {
        return dynamic_cast<JuceVelmaraLib::PurchasablePacksFilter&>(PageComponent("Sound Banks List"));
    }
    SmartComponent& Control(const std::string& pack, const std::string& suffix)
    {
        JuceVelmaraLib::EditableButton& item = GridItem(Grid(), pack);
        SmartComponent* control = item.FindOwnedChild(item.GetName() + suffix, false, 1);
        if (control == nullptr)
            throw std::runtime_error("no control" + suffix + " on " + pack);
        return *control;
    }
    void Search(const std::string& text)
    {
        auto& bar = dynamic_cast<JuceVelmaraLib::SmartSearchBar&>(PageComponent("Store Search"));
        bar.GetEditor().setText(juce::String::fromUTF8(text.c_str()));
        bar.textEditorTextChanged(bar.GetEditor());
        mClock.Advance(400);
    }

    JuceVelmaraLib::DeclarativeUI::Testing::ManualWidgetClock mClock;
};

TEST_F(GallerySoundStoreTest, ASearchNarrowsTheGridAndTheDownloadedPackInstalls)
{
    EXPECT_EQ(ShownItems(Grid()), (Names{"O'Hara Keys", "Airy Pads", "Deep Basses", "Pack A"}));
    EXPECT_EQ(dynamic_cast<JuceVelmaraLib::Button&>(Control("Pack A", " action")).GetText(), "Install");

    Search("o'h");
    EXPECT_EQ(ShownItems(Grid()), Names{"O'Hara Keys"});
    Search("pa");
    EXPECT_EQ(ShownItems(Grid()), (Names{"Airy Pads", "Pack A"})) << "highest product first";
    Search("");
    ASSERT_EQ(ShownItems(Grid()).size(), 4u);

    SmartComponent& download = Control("Pack A", " download");
    ASSERT_TRUE(download.isShowing());
    Click(download);

    EXPECT_TRUE(mView->GetPresetLibrary().GetStore().IsPackInstalled("Pack A"));
    EXPECT_EQ(dynamic_cast<JuceVelmaraLib::Button&>(Control("Pack A", " action")).GetText(), "Installed");
    EXPECT_TRUE(Control("Pack A", " downloaded").isVisible());
    EXPECT_FALSE(download.isVisible());
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
    SaveWhenAsked("Sound store");
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
