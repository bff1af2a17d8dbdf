// The filter buttons of the preset browser page under the X server's pointer: each opens its
// category's grid alone and tells the browser which panel is open, a second click closes it, a grid
// opened reads the library's values again, and a tab of the browser closes the grid shown.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetWidgets/SimpleFilledComponent.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::FilterCategory;

using Items = std::vector<std::string>;

// A filter button, the panel it opens, the browser's category for it and the items of its grid.
struct FilterPanel {
    const char* button;
    const char* panel;
    FilterCategory category;
    const char* grid;
    Items items;
};

// The order matters twice: the buttons are clicked in it, and the helpers below list open panels
// in it. The last row expects an empty grid, as the library has no artists.
const FilterPanel kPanels[] = {
    {"Packs Filter Button",
     "Banks Panel",
     FilterCategory::Bank,
     "Bank Filter",
     {"Basses", "Keys", "Leads", "Pads"}},
    {"Types Filter Button",
     "Types Panel",
     FilterCategory::Type,
     "Type Filter",
     {"Bass", "Keys", "Lead", "Pad"}},
    {"Characteristics Filter Button",
     "Styles Panel",
     FilterCategory::Style,
     "Characteristic Filter",
     {"Airy", "Bright", "Dark", "Warm"}},
    {"Variations Filter Button",
     "Variations Panel",
     FilterCategory::Instrument,
     "Variation Filter",
     {"Mono"}},
    {"Designers Filter Button", "Designers Panel", FilterCategory::Designer, "Designer Filter", {"Gallery"}},
    {"Artists Filter Button", "Artists Panel", FilterCategory::Artist, "Artist Filter", {}},
};

class GalleryFilterPanelsTest : public GalleryPointerTest {
protected:
    GalleryFilterPanelsTest() : GalleryPointerTest("Preset browser page") {}

    JuceVelmaraLib::PresetBrowserController& Browser() { return mView->GetPresetLibrary().GetBrowser(); }
    void ClickOn(const std::string& title)
    {
        // A failed assertion ends only this helper, so the test goes on and its own checks fail as
        // well.
        ASSERT_TRUE(PointerClick(PageComponent(title))) << PointerState();
    }
    bool IsOn(const std::string& button)
    {
        return dynamic_cast<JuceVelmaraLib::ButtonBase&>(PageComponent(button)).GetToggleState();
    }
    // The panels that show and the categories the browser holds open.
    std::vector<std::string> ShownPanels()
    {
        std::vector<std::string> shown;
        // isShowing also requires the parents to be visible, so a panel inside a hidden parent
        // does not count as open.
        for (const FilterPanel& panel : kPanels)
            if (PageComponent(panel.panel).isShowing())
                shown.emplace_back(panel.panel);
        return shown;
    }
    std::vector<std::string> OpenCategories()
    {
        std::vector<std::string> open;
        // Reports the panel's title instead of the category, so this list and the one of shown
        // panels can be compared with the same expected value.
        for (const FilterPanel& panel : kPanels)
            if (Browser().IsFilterPanelOpen(panel.category))
                open.emplace_back(panel.panel);
        return open;
    }
    // The grid's values, as its items show them.
    std::vector<std::string> GridItems(const std::string& grid)
    {
        auto& filled = dynamic_cast<JuceVelmaraLib::SimpleFilledComponent&>(PageComponent(grid));
        std::vector<std::string> items;
        // Hidden items are skipped, so the count of items can be larger than the list returned.
        // isVisible looks at the item's own flag and not at its parents, which lets this read the
        // grid of a closed panel too.
        for (int i = 0; i < filled.GetItemCount(); ++i)
            if (filled.GetItem(i).isVisible())
                items.push_back(filled.GetItem(i).GetText());
        return items;
    }
};

TEST_F(GalleryFilterPanelsTest, EachFilterButtonOpensItsGridAloneAndTellsTheBrowser)
{
    EXPECT_TRUE(ShownPanels().empty()) << "the page opens with every panel closed";
    EXPECT_TRUE(OpenCategories().empty());
    // No panel is closed between the clicks, so the lists of exactly one title prove that opening
    // a panel closes the one before it, both on the page and in the browser.
    for (const FilterPanel& panel : kPanels) {
        SCOPED_TRACE(panel.button);
        ClickOn(panel.button);
        EXPECT_TRUE(IsOn(panel.button));
        EXPECT_EQ(ShownPanels(), Items{panel.panel});
        EXPECT_EQ(OpenCategories(), Items{panel.panel});
        EXPECT_EQ(GridItems(panel.grid), panel.items);
        // This panel holds a second grid beside the one named in its row, so that grid's items are
        // checked separately.
        if (panel.category == FilterCategory::Style) {
            EXPECT_EQ(GridItems("Style Filter"),
                      (Items{"Ambient", "Cinematic", "Drum and Bass", "Pop", "Techno", "Trance"}));
        }
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFilterPanelsTest, ASecondClickClosesTheGridAndOpeningItAgainReadsTheLibraryAgain)
{
    ClickOn("Packs Filter Button");
    ASSERT_EQ(ShownPanels(), Items{"Banks Panel"});
    // Looks at the picture on the screen, since the component's flags alone would not show that
    // the grid was drawn.
    EXPECT_TRUE(HoldsMoreThanOneColour(ScreenPicture(PageComponent("Banks Panel")), 2)) << "its grid shows";

    ClickOn("Packs Filter Button");
    EXPECT_FALSE(IsOn("Packs Filter Button"));
    EXPECT_TRUE(ShownPanels().empty());
    EXPECT_TRUE(OpenCategories().empty());

    // The new presets arrive while the panel is closed, so the old list below proves that the grid
    // does not follow the library by itself.
    mView->GetPresetLibrary().AddGeneratedPresets(4);
    EXPECT_EQ(GridItems("Bank Filter"), (Items{"Basses", "Keys", "Leads", "Pads"})) << "read when it opens";
    ClickOn("Packs Filter Button");
    // The four new banks are sorted in with the old ones, so the "More" names stand between
    // "Leads" and "Pads".
    EXPECT_EQ(GridItems("Bank Filter"), (Items{"Basses", "Keys", "Leads", "More Basses", "More Keys",
                                               "More Leads", "More Pads", "Pads"}));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFilterPanelsTest, ATabOfTheBrowserClosesTheGridShown)
{
    ClickOn("Characteristics Filter Button");
    ASSERT_EQ(ShownPanels(), Items{"Styles Panel"});
    // The tab is no filter button, yet the panel, its button and the browser's record must all end
    // up closed, which the three checks below test one by one.
    ClickOn("All Sounds Button");
    EXPECT_TRUE(ShownPanels().empty());
    EXPECT_FALSE(IsOn("Characteristics Filter Button"));
    EXPECT_TRUE(OpenCategories().empty());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
