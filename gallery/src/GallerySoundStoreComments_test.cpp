// The store page's preset comments under the X server's pointer: once "Pack A" is installed, the
// store's preset list holds its two presets; the comment of the preset pointed at shows under the
// list ("Lead A2" has none: nothing shows), and once the pointer leaves the rows the comment of the
// selected preset shows, or nothing when none is selected. A preset clicked or reached with the
// arrow keys is loaded and its comment shown. The name's title over the list sorts it.
#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/testing/FilterGridTestSupport.h"
#include "gallery/src/testing/GalleryClockedPointerTest.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/RealPointer/testing/RealKeyboard.h"
#include "jucevelmaralib/src/SoundStore/PurchasablePacksFilter.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"
#include "jucevelmaralib/src/SoundStore/StoreResultList.h"

#include <functional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

class GallerySoundStoreCommentsTest : public GalleryClockedPointerTest {
protected:
    void SetUp() override
    {
        GalleryClockedPointerTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(mKeyboard.IsOpen());
        GalleryView& view = OpenWithPointer();
        ShowPageTitled(view, "Sound store");
    }
    JuceVelmaraLib::StoreResultList& Presets()
    {
        return PageWidget<JuceVelmaraLib::StoreResultList>("Store PRL Body");
    }
    std::vector<std::string> PresetNames()
    {
        std::vector<std::string> names;
        for (int row = 0; row < Presets().GetRowCount(); ++row)
            names.push_back(Presets().RowAt(row).presetName);
        return names;
    }
    // "Pack A" installed from its pack page: the store's preset list shows its presets.
    void InstallPackA()
    {
        auto& grid = PageWidget<JuceVelmaraLib::PurchasablePacksFilter>("Sound Banks List");
        ClickOn(GridItem(grid, "Pack A"));
        ASSERT_EQ(Presets().GetRowCount(), 0) << "not installed yet";
        ClickOn(PageComponent("Pack Action Button"));
        ASSERT_TRUE(mView->GetPresetLibrary().GetStore().IsPackInstalled("Pack A"));
        ASSERT_EQ(PresetNames(), (std::vector<std::string>{"Lead A1", "Lead A2"}));
    }
    // The pointer onto the middle of the row's name.
    void PointAtRow(int row)
    {
        const int height = static_cast<int>(Presets().GetRowHeight());
        PointAt(Presets(), {Presets().getWidth() / 8, row * height + height / 2});
    }
    // The arrow key typed on the focused list, once it has selected that row.
    void Key(const char* key, int row)
    {
        mKeyboard.TypeChord({key});
        EXPECT_TRUE(mPointer.RunUntil([&] { return Presets().GetSelection() == std::vector<int>{row}; }))
            << key;
    }
    std::string LoadedPreset()
    {
        return mView->GetPresetLibrary().GetPresetManager().GetCurrentPreset().id.name;
    }
    // The comment shown under the list: empty when its container is not on the screen.
    std::string ShownComment()
    {
        if (!PageComponent("Sound Store Comments Container").isShowing())
            return {};
        return PageWidget<SmartComponent>("Sound Store Preset Comments").GetText();
    }

    JuceVelmaraLib::Testing::RealKeyboard mKeyboard;
};

TEST_F(GallerySoundStoreCommentsTest, ThePresetPointedAtOrElseTheSelectedOneShowsItsComment)
{
    InstallPackA();
    if (HasFatalFailure())
        return;
    SmartComponent& comments = PageWidget<SmartComponent>("Sound Store Preset Comments");
    ASSERT_FALSE(PageComponent("Sound Store Comments Container").isVisible());

    const std::string lead1 = "A bright lead to start with";
    const auto header = [&] { PointAtCentre(PageComponent("Store PRL Header")); };
    const auto click = [&](int row) {
        PointAtRow(row);
        Press(true);
        Press(false);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        std::string shown;
        std::vector<int> selected;
    };
    const Step steps[] = {
        {"Lead A1 pointed at", [&] { PointAtRow(0); }, lead1, {}},
        {"Lead A2 pointed at: no comment", [&] { PointAtRow(1); }, "", {}},
        {"the header pointed at, nothing selected", header, "", {}},
        {"Lead A1 clicked", [&] { click(0); }, lead1, {0}},
        {"Down: Lead A2", [&] { Key("Down", 1); }, "", {1}},
        {"Up: Lead A1", [&] { Key("Up", 0); }, lead1, {0}},
        {"Lead A2 pointed at, Lead A1 selected", [&] { PointAtRow(1); }, "", {0}},
        {"the header pointed at, Lead A1 selected", header, lead1, {0}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(ShownComment(), step.shown);
        EXPECT_EQ(comments.GetText(), step.shown);
        EXPECT_EQ(Presets().GetSelection(), step.selected);
        if (!step.selected.empty()) {
            EXPECT_EQ(LoadedPreset(), PresetNames()[step.selected.front()])
                << "the selected preset is loaded";
        }
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    SaveWhenAsked("Sound store comments");
}

// The list is sorted by name, ascending; a click on the name's title turns the order round, the
// next one back; the comment pointed at is the row's that shows there.
TEST_F(GallerySoundStoreCommentsTest, TheNameTitleTurnsTheOrderRoundAndTheCommentsFollowTheRows)
{
    InstallPackA();
    if (HasFatalFailure())
        return;
    using Names = std::vector<std::string>;
    struct Case {
        Names order;
        std::string firstComment;
    };
    const Case cases[] = {{{"Lead A2", "Lead A1"}, ""},
                          {{"Lead A1", "Lead A2"}, "A bright lead to start with"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order.front() + " first");
        ClickOn(PageComponent("Store PRL Header Header Component 1"));
        EXPECT_EQ(PresetNames(), c.order);
        PointAtRow(0);
        EXPECT_EQ(ShownComment(), c.firstComment);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
