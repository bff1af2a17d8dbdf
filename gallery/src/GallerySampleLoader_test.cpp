// The sample loader of the sample browsers page under the X server's pointer: a file chosen
// through its navigator goes into the slot and its name without extension into the label beside
// it ("SampleNameLoadedNoExt"); a file longer than its "max-duration" is refused in the message
// popup, the slot kept; "Clear" ("FileDeleted") empties the slot.
#include "gallery/src/testing/SampleBrowsersPointerTest.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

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
    void Load(const fs::path& file)
    {
        mChooser.answer = std::vector<std::string>{file.string()};
        ClickOn(PageComponent("Sample Loader"));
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

}  // namespace
}  // namespace Velmara::Gallery::Testing
