// The store lists page driven through the window over the gallery's catalogue: opening the store
// shows its promotions (the new pack) beside its bank list and fills the library (the owned pack);
// a search hides the promotions and narrows the bank list, one that finds no pack hides the bank
// list too; the browser panel's home preview list shows the bank list all along. The library's
// cards draw their counts in the baseline's colour.
#include "gallery/src/testing/FilterGridTestSupport.h"
#include "gallery/src/testing/GalleryClockedTest.h"

#include "jucevelmaralib/src/PresetWidgets/SmartSearchBar.h"
#include "jucevelmaralib/src/SoundStore/PurchasablePacksFilter.h"

#include <functional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using Names = std::vector<std::string>;

class GalleryStoreListsTest : public GalleryClockedTest {
protected:
    void SetUp() override
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Store lists");
    }
    Names Shown(const std::string& list)
    {
        return ShownItems(dynamic_cast<JuceVelmaraLib::PurchasablePacksFilter&>(PageComponent(list)));
    }
    std::string TextOf(const std::string& title)
    {
        return dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(title)).GetText();
    }
    void Search(const std::string& text)
    {
        auto& bar = dynamic_cast<JuceVelmaraLib::SmartSearchBar&>(PageComponent("Lists Search"));
        bar.GetEditor().setText(juce::String::fromUTF8(text.c_str()));
        bar.textEditorTextChanged(bar.GetEditor());
        mClock.Advance(400);
    }
};

TEST_F(GalleryStoreListsTest, ThePromotionsAndTheBankListShowAsTheStoreSaysAndThePreviewFollowsTheBanks)
{
    const Names all{"O'Hara Keys", "Airy Pads", "Deep Basses", "Pack A"};
    struct Step {
        const char* what;
        std::function<void()> act;
        bool promosShown;
        bool banksShown;
        Names banks;
        Names library;
        const char* title;
    };
    const std::vector<Step> steps = {
        {"closed", [] {}, false, false, all, {}, ""},
        {"opened",
         [&] { Click(PageComponent("Lists Open Button")); },
         true,
         true,
         all,
         {"Pack A"},
         "LATEST BANKS"},
        {"searched", [&] { Search("pads"); }, false, true, {"Airy Pads"}, {}, "SEARCH RESULTS"},
        {"nothing found", [&] { Search("nothing like it"); }, false, false, {}, {}, "SEARCH RESULTS"},
        {"search cleared", [&] { Search(""); }, true, true, all, {"Pack A"}, "LATEST BANKS"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(PageComponent("Lists Promos").isVisible(), step.promosShown);
        EXPECT_EQ(PageComponent("Lists Collection").isVisible(), step.banksShown);
        if (step.promosShown) {
            EXPECT_EQ(Shown("Sound Banks Promos List"), Names{"O'Hara Keys"});
        }
        if (step.banksShown) {
            EXPECT_EQ(Shown("Sound Banks List"), step.banks);
        }
        EXPECT_EQ(Shown("Home Store Preview Banks List"), step.banks) << "the preview is the bank list";
        EXPECT_EQ(Shown("My Library List"), step.library);
        EXPECT_EQ(TextOf("Lists Collection Title"), step.title);
    }
    SaveWhenAsked("Store lists");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryStoreListsTest, TheLibrarysCardsDrawTheirCountsInTheBaselinesColour)
{
    Click(PageComponent("Lists Open Button"));
    auto& library = dynamic_cast<JuceVelmaraLib::PurchasablePacksFilter&>(PageComponent("My Library List"));
    JuceVelmaraLib::EditableButton& card = GridItem(library, "Pack A");
    const int countTop = 36 - 4;  // CARD_H - GAP
    const int countHeight = 20;   // LABEL_H
    const juce::Rectangle<int> count(0, countTop, card.getWidth(), countHeight);
    EXPECT_TRUE(ShowsColour(card, count, PageColour("COLOR_TEXT_DIM")));
    EXPECT_FALSE(ShowsColour(card, count, PageColour("COLOR_TEXT"))) << "not the name's colour";
    EXPECT_TRUE(ShowsColour(card, {0, 0, card.getWidth(), countTop}, PageColour("COLOR_TEXT"))) << "the name";
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
