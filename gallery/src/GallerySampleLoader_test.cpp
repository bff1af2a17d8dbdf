// The sample loader of the sample browsers page under the X server's pointer: a file chosen
// through its navigator goes into the slot and its name without extension into the label beside
// it ("SampleNameLoadedNoExt"); a file longer than its "max-duration" is refused in the message
// popup, the slot kept; "Clear" ("FileDeleted") empties the slot. The quiet loader
// ("show-message-popup" 0) refuses it without the popup, only logging why.
#include "gallery/src/testing/SampleBrowsersPointerTest.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;

class GallerySampleLoaderTest : public SampleBrowsersPointerTest {
protected:
    // The gallery's file folder: the sample banks' parent.
    fs::path Files()
    {
        return fs::path(SamplePath()).parent_path().parent_path().parent_path().parent_path();
    }
    std::string Text(const char* title)
    {
        return dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(title)).GetText();
    }
    void Load(const fs::path& file, const char* loader = "Sample Loader")
    {
        mChooser.answer = std::vector<std::string>{file.string()};
        ClickOn(PageComponent(loader));
        mClock.Advance(100);
    }
};

TEST_F(GallerySampleLoaderTest, AChosenFileIsLoadedAndNamedALongOneRefusedAndClearEmptiesTheSlot)
{
    const fs::path files = Files();
    Load(files / "Sample Imports/Rim.wav");
    EXPECT_EQ(fs::path(SamplePath()), files / "Sample Imports/Rim.wav");
    EXPECT_EQ(Text("Loaded Name"), "Rim");
    EXPECT_FALSE(PageComponent("MessagePopup").isShowing());

    Load(files / "Waves/Decaying Tone.wav");  // two seconds, past the loader's 1.5
    EXPECT_EQ(fs::path(SamplePath()), files / "Sample Imports/Rim.wav") << "the slot kept";
    EXPECT_TRUE(PageComponent("MessagePopup").isShowing());
    ClickOn(PageComponent("MessagePopup Buttons 1"));
    EXPECT_FALSE(PageComponent("MessagePopup").isShowing());

    ClickOn(PageComponent("Clear Slot"));
    mClock.Advance(100);
    EXPECT_EQ(SamplePath(), "");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleLoaderTest, TheQuietLoaderRefusesALongFileWithoutThePopup)
{
    const fs::path files = Files();
    Load(files / "Sample Imports/Rim.wav", "Quiet Loader");
    EXPECT_EQ(fs::path(SamplePath()), files / "Sample Imports/Rim.wav");

    Load(files / "Waves/Decaying Tone.wav", "Quiet Loader");
    EXPECT_EQ(fs::path(SamplePath()), files / "Sample Imports/Rim.wav") << "the slot kept";
    EXPECT_FALSE(PageComponent("MessagePopup").isShowing());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors().front(), testing::EndsWith("[SAMPLE LOADER] Sample is longer than 1 seconds \n"));
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
