// The Tutorials page's sound is the toolbar's preset: once the user moves "Level" with the X
// server's pointer the toolbar marks the preset changed, and a tutorial picked in the list asks
// first in the page's message popup whether to override it: "Cancel" starts nothing (the runner's
// "TutoCanceledVoid" shows beside it), "Ok" releases the toolbar's library button and starts the
// tutorial from its first step.
#include "gallery/src/testing/GalleryTutorialsTest.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

constexpr const char* kWarning =
    "Launching tutorial will override your current preset. Make sure you have saved your modifications "
    "before continuing.";

class GalleryTutorialLaunchTest : public GalleryTutorialsTest {
protected:
    SmartComponent& Popup(const std::string& part) { return Smart("MessagePopup " + part); }
    float Level()
    {
        return mView->GetPage()->GetHost().GetNormalised(*mView->GetPage()->GetHost().FindId("Tour Level"));
    }
    bool LibraryOn()
    {
        return dynamic_cast<JuceVelmaraLib::ButtonBase&>(PageComponent("Toolbar_Preset_Lib"))
            .GetToggleState();
    }
};

TEST_F(GalleryTutorialLaunchTest, AfterAnEditOfTheSoundATutorialAsksBeforeItStarts)
{
    ShowThePageWelcomed();
    JuceVelmaraLib::IPresetManager& presets = mView->GetPresetLibrary().GetPresetManager();
    EXPECT_EQ(Smart("Toolbar_Preset_Preset").GetText(), "Warm Analog Pad");
    PickInTheList("Gallery", "Gallery");
    ASSERT_TRUE(TourRuns()) << "nothing to lose: it starts at once";
    while (TourRuns())
        PointerClick(PageComponent("tuto_TextBox_Next"));

    juce::Component& bar = PageComponent("TutoDemo_Level Bar");
    PointerDrag(bar, {bar.getWidth() / 2, bar.getHeight() / 2}, {bar.getWidth() - 4, bar.getHeight() / 2});
    EXPECT_GT(Level(), 0.5f);
    EXPECT_TRUE(presets.IsModified());
    EXPECT_EQ(Smart("Toolbar_Preset_Preset").GetText(), "Warm Analog Pad*");

    PickInTheList("Gallery", "Gallery");
    ASSERT_TRUE(PageComponent("MessagePopup").isShowing());
    EXPECT_FALSE(TourRuns());
    EXPECT_EQ(Popup("Message").GetText(), kWarning);
    EXPECT_EQ(Popup("Buttons 1").GetText(), "Ok");
    EXPECT_EQ(Popup("Buttons 2").GetText(), "Cancel");
    SaveWhenAsked("Tutorials launch warning");
    PointerClick(Popup("Buttons 2"));
    EXPECT_FALSE(PageComponent("MessagePopup").isVisible());
    EXPECT_FALSE(TourRuns()) << "Cancel starts nothing";
    EXPECT_EQ(Smart("TutoCanceledVoid Shown").GetText(), "emitted");

    PointerClick(PageComponent("Toolbar_Preset_Lib"));
    ASSERT_TRUE(LibraryOn());
    PickInTheList("Gallery", "Gallery");
    ASSERT_TRUE(PageComponent("MessagePopup").isShowing());
    PointerClick(Popup("Buttons 1"));
    EXPECT_FALSE(LibraryOn()) << "Ok releases the library button";
    ASSERT_TRUE(TourRuns());
    EXPECT_EQ(Smart("Tutorial_Title").GetText(), "Gallery");
    EXPECT_EQ(Counter(), "1/3");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
