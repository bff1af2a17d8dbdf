// The multi loader of the preset saving page under the X server's pointer: each voice's Save opens
// the save popup titled with that voice's name.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryMultiLoaderSaveTest : public GalleryPointerTest {
protected:
    GalleryMultiLoaderSaveTest() : GalleryPointerTest("Preset saving") {}

    void ClickOn(const std::string& title)
    {
        juce::Component& target = PageComponent(title);
        PointerTo(target, target.getLocalBounds().getCentre());
        ClickPointer();
    }
};

TEST_F(GalleryMultiLoaderSaveTest, EachVoicesSavePopupIsTitledWithThatVoice)
{
    juce::Component& popup = PageComponent("PresetSavePopup");
    for (const int voice : {1, 2, 3}) {
        SCOPED_TRACE(voice);
        ClickOn("PresetMultiLoader_Button_save" + std::to_string(voice));
        ASSERT_TRUE(popup.isShowing());
        EXPECT_EQ(Text("PresetSavePopup Toolbar_Save Title"),
                  "Save As (Voice " + std::to_string(voice) + ")");
        if (voice == 2)
            SaveWhenAsked("PresetSavingVoice2Popup");
        ClickOn("PresetSavePopup Save Buttons Cancel");
        EXPECT_FALSE(popup.isShowing());
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
