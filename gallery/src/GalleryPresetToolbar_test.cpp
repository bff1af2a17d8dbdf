// The preset toolbar's page driven through the window: five quick clicks on next show five names
// and load the fifth preset once the clicks pause, the favourite likes the loaded preset, and
// Save As opens the save popup for it.
#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/testing/GalleryPresetResults.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"
#include "jucevelmaralib/src/PresetWidgets/PresetSavePopup.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include <algorithm>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

// Counts the manager's current-preset changes: one per preset loaded.
struct CurrentPresetChanges : JuceVelmaraLib::IPresetManager::IListener {
    // Other changes of the manager are left out, so that count stays a plain number of loads.
    void OnPresetManagerChanged() override {}
    void OnCurrentPresetChanged() override { ++count; }
    int count = 0;
};

class GalleryPresetToolbarTest : public GalleryTest {
protected:
    // The page's timers go before the clock they were made on.
    ~GalleryPresetToolbarTest() override
    {
        // The listener goes while the manager can still be reached through mView, and before
        // mChanges itself is destroyed.
        Manager().RemoveListener(&mChanges);
        mView.reset();
    }
    void SetUp() override
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Preset toolbar");
        // Added only once the page is open, so a preset loaded during the opening is not counted
        // and a test starts from 0.
        Manager().AddListener(&mChanges);
    }

    JuceVelmaraLib::IPresetManager& Manager() { return mView->GetPresetLibrary().GetPresetManager(); }
    JuceVelmaraLib::PresetBrowserController& Browser() { return mView->GetPresetLibrary().GetBrowser(); }
    std::string TextOf(const std::string& title)
    {
        return dynamic_cast<SmartComponent&>(PageComponent(title)).GetText();
    }
    std::vector<std::string> ResultNames() { return Testing::ResultNames(Browser()); }

    JuceVelmaraLib::DeclarativeUI::Testing::ManualWidgetClock mClock;
    CurrentPresetChanges mChanges;
};

TEST_F(GalleryPresetToolbarTest, FiveQuickNextClicksShowEachNameAndLoadTheFifthPresetOnce)
{
    EXPECT_EQ(TextOf("Toolbar_banner"), "Gallery Synth: the fixture library");
    const std::vector<std::string> results = ResultNames();
    ASSERT_EQ(results.size(), 16u);
    std::vector<std::string> shown;
    // The clicks fall at 0, 5, 10, 15 and 20 ms and the loop ends at 25. Each click must start the
    // delay anew: a delay counted from the first click would have loaded a preset by then.
    for (int click = 0; click < 5; ++click) {
        Click(PageComponent("Toolbar_Preset_Next"));
        shown.push_back(TextOf("Toolbar_Preset_Preset"));
        mClock.Advance(5);
    }
    // The preset current at the start is not assumed: the first name shown is looked up, and the
    // others must follow it in the results.
    const auto first = std::find(results.begin(), results.end(), shown[0]);
    ASSERT_NE(first, results.end()) << shown[0];
    // The modulo lets the steps wrap at the end: from index 14 of 16, the fourth name is expected
    // at (14 + 3) % 16, which is 1.
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i],
                  results[(static_cast<std::size_t>(first - results.begin()) + i) % results.size()]);
    EXPECT_EQ(mChanges.count, 0) << "nothing loads while the clicks go on";

    // Now 15 ms have passed since the last click, enough for the delay. A count of 1 shows that
    // the four names passed on the way were never loaded.
    mClock.Advance(10);
    EXPECT_EQ(mChanges.count, 1);
    EXPECT_EQ(Manager().GetCurrentPreset().id.name, shown[4]);
    EXPECT_EQ(TextOf("Toolbar_Preset_Preset"), shown[4]);
    EXPECT_EQ(TextOf("Shown Name"), shown[4]);

    Click(PageComponent("Toolbar_Preset_Favorite"));
    EXPECT_TRUE(Manager().GetCurrentPreset().id.isFavorite);
    EXPECT_TRUE(Browser().GetSelectedRecord().isFavorite) << "the library's row too";
    SaveWhenAsked("Preset toolbar");
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GalleryPresetToolbarTest, SaveAsOpensTheSavePopupForTheCurrentPreset)
{
    // A step and its delay first, so that a preset is loaded whose name the popup can show.
    Click(PageComponent("Toolbar_Preset_Next"));
    mClock.Advance(20);
    // Kept as a copy, since the checks below compare it with whatever is current later.
    const std::string current = Manager().GetCurrentPreset().id.name;
    ASSERT_FALSE(current.empty());

    Click(PageComponent("Save As Button"));
    auto& popup = dynamic_cast<JuceVelmaraLib::PresetSavePopup&>(PageComponent("PresetSavePopup"));
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(TextOf("PresetSavePopup Save Preset Name Editor"), current);
    Click(PageComponent("Toolbar_Preset_Next"));
    // Without the advance, the check would pass even if the click had started a step, as its load
    // would still be waiting for the delay.
    mClock.Advance(20);
    EXPECT_EQ(Manager().GetCurrentPreset().id.name, current) << "no step while the popup is open";

    Click(PageComponent("PresetSavePopup Save Buttons Cancel"));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
