// The preset information pages under the X server's pointer, over the gallery's fixture library: the
// viewer's characteristic sets end in " + " for a new value only with "editable-characteristics";
// on the page without it a value clicked in a set is still saved into the current preset's file.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// The order matters: the save test takes the first entry as the grid whose values are stored under
// "Styles".
constexpr const char* kSets[] = {"Characteristics Set Styles", "Characteristics Set Genres",
                                 "Characteristics Set Characteristics"};

// Shared helpers for two pages that differ in whether their sets can be extended; each derived
// fixture passes its page's title.
class GalleryPresetInfoSetsTest : public GalleryPointerTest {
protected:
    explicit GalleryPresetInfoSetsTest(std::string page) : GalleryPointerTest(std::move(page)) {}

    JuceVelmaraLib::SmartFilledComponent& Grid(const std::string& title)
    {
        return PageWidget<JuceVelmaraLib::SmartFilledComponent>(title);
    }
    // The texts of the grid's items that show.
    std::vector<std::string> ShownItems(const std::string& grid)
    {
        std::vector<std::string> texts;
        JuceVelmaraLib::SmartFilledComponent& set = Grid(grid);
        // Items that are hidden are left out, so the last text returned is that of the last item
        // showing.
        for (int i = 0; i < set.GetItemCount(); ++i)
            if (set.GetItem(i).isShowing())
                texts.push_back(set.GetItem(i).GetText());
        return texts;
    }
    static bool OffersANewValue(const std::vector<std::string>& items)
    {
        // The match is exact, including the space on either side of the plus sign.
        return std::find(items.begin(), items.end(), " + ") != items.end();
    }
};

class GalleryPresetInfoEditableSetsTest : public GalleryPresetInfoSetsTest {
protected:
    GalleryPresetInfoEditableSetsTest() : GalleryPresetInfoSetsTest("Preset information") {}
};

class GalleryPresetInfoFixedSetsTest : public GalleryPresetInfoSetsTest {
protected:
    GalleryPresetInfoFixedSetsTest() : GalleryPresetInfoSetsTest("Preset information, fixed characteristics")
    {}
};

TEST_F(GalleryPresetInfoEditableSetsTest, EverySetEndsInANewValue)
{
    for (const char* set : kSets) {
        const std::vector<std::string> items = ShownItems(set);
        // Calling back() on an empty vector is undefined, so an empty set ends the test first.
        ASSERT_FALSE(items.empty()) << set;
        EXPECT_EQ(items.back(), " + ") << set;
    }
}

TEST_F(GalleryPresetInfoFixedSetsTest, NoSetOffersANewValueAndAValueClickedIsSaved)
{
    for (const char* set : kSets)
        EXPECT_FALSE(OffersANewValue(ShownItems(set))) << set;
    JuceVelmaraLib::SmartFilledComponent& styles = Grid(kSets[0]);
    const std::vector<std::string> before = styles.GetSelectedNames();
    // Looks for the first value not yet selected, since one already selected could be in the file
    // without any click. If all are selected the index stays -1 and the assertion below stops the
    // test before it is used.
    int unpicked = -1;
    for (int i = 0; i < styles.GetItemCount() && unpicked < 0; ++i)
        if (std::find(before.begin(), before.end(), styles.GetItem(i).GetText()) == before.end())
            unpicked = i;
    ASSERT_GE(unpicked, 0);
    // The text is copied before the click, so the later checks do not depend on what the grid's
    // items are by then.
    const std::string value = styles.GetItem(unpicked).GetText();
    ASSERT_TRUE(PointerClick(styles.GetItem(unpicked))) << PointerState();
    JuceVelmaraLib::IPresetManager& manager = mView->GetPresetLibrary().GetPresetManager();
    // The save need not be finished when the click returns, so the file is read again on each try.
    // A failed read counts as not saved yet, and a fresh PresetData each time keeps nothing from
    // an earlier read.
    EXPECT_TRUE(RunUntil([&] {
        JuceVelmaraLib::PresetData saved;
        if (!JuceVelmaraLib::PresetData::ReadPresetFile(manager.GetCurrentPresetPath(), saved, 0))
            return false;
        const std::vector<std::string>& given = saved.id.characteristics["Styles"];
        return std::find(given.begin(), given.end(), value) != given.end();
    })) << value;
    // Checked a second time because the click and the save must not bring the entry for a new
    // value into the set.
    EXPECT_FALSE(OffersANewValue(ShownItems(kSets[0]))) << "after the save";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
