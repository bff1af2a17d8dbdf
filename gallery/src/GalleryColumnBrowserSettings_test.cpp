// The column browser settings page under the X server's pointer: the content files reshape the
// "Sorted Sounds" tree, the legacy parameter brings the legacy sound back, the random choice stays in
// the restricted folders, the focused item reaches its path parameter, the rows carry the accent
// colour and the item constant, Open and Close show and hide the browser; the browser without focus
// selects a sound it moves onto and scrolls its columns at once; the last one lists the user's own
// sample folder.
#include "gallery/src/testing/BrowserColumnTexts.h"
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/Browser/Browser.h"
#include "jucevelmaralib/src/Preset/AudioSample.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

class GalleryColumnBrowserSettingsTest : public GalleryPointerTest {
protected:
    GalleryColumnBrowserSettingsTest() : GalleryPointerTest("Column browser settings") {}

    void SetUp() override
    {
        GalleryPointerTest::SetUp();
        ASSERT_TRUE(RunUntil([&] { return !BrowserColumns(Shaped()).empty(); }));
    }
    JuceVelmaraLib::Browser& Shaped() { return PageWidget<JuceVelmaraLib::Browser>("Shaped Browser"); }
    JuceVelmaraLib::Browser& Direct() { return PageWidget<JuceVelmaraLib::Browser>("Direct Browser"); }
    bool ClickRow(JuceVelmaraLib::Browser& browser, std::size_t column, const std::string& name)
    {
        const bool clicked = PointerClick(BrowserRow(browser, column, name));
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
        return clicked;
    }
    // A double click, by mouse events to the window.
    void SelectRow(JuceVelmaraLib::Browser& browser, std::size_t column, const std::string& name)
    {
        Click(BrowserRow(browser, column, name));
        Click(BrowserRow(browser, column, name));
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    }
    bool ClickButton(const std::string& title)
    {
        const bool clicked = PointerClick(PageComponent(title));
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
        return clicked;
    }
    std::string Sorted(const std::string& relative) const
    {
        return (mView->GetFileFolder().GetPath() / "Sorted Sounds" / relative).generic_string();
    }

    Velmara::Testing::IsolatedHome home;
};

// The first column as the content files leave it: "Synths/Bass" moved into "Solo" (order file),
// "Loops" and "Lead" into "Other" (not among the categories), the "Perc " sounds regrouped into
// "Percussion" and renamed, "Old Kick" hidden as legacy content, the "Pad - " sounds split into
// "Pad"; "Archive" ignored.
TEST_F(GalleryColumnBrowserSettingsTest, TheContentFilesReshapeTheTree)
{
    EXPECT_EQ(BrowserColumns(Shaped()).front(), "Drums Other Percussion Solo Synths");
    const struct {
        std::vector<std::string> path;
        std::string shown;
    } cases[] = {{{"Drums"}, "Kick"}, {{"Other"}, "Loops Lead"}, {{"Percussion"}, "Shaker Tom"},
                 {{"Solo"}, "Bass"},  {{"Synths"}, "Pad"},       {{"Synths", "Pad"}, "Airy Warm"}};
    for (const auto& each : cases) {
        for (std::size_t column = 0; column < each.path.size(); ++column)
            ASSERT_TRUE(ClickRow(Shaped(), column, each.path[column])) << PointerState();
        const std::vector<std::string> columns = BrowserColumns(Shaped());
        ASSERT_GT(columns.size(), each.path.size());
        EXPECT_EQ(columns[each.path.size()], each.shown) << each.path.back();
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// "Legacy items" sets "legacy-activated": the legacy-content file no longer hides "Old Kick".
TEST_F(GalleryColumnBrowserSettingsTest, TheLegacyButtonBringsTheLegacySoundBack)
{
    for (const char* shown : {"Kick Old Kick", "Kick"}) {
        ASSERT_TRUE(ClickButton("Column Legacy Items")) << PointerState();
        ASSERT_TRUE(ClickRow(Shaped(), 0, "Drums"));
        ASSERT_EQ(BrowserColumns(Shaped()).size(), 2u);
        EXPECT_EQ(BrowserColumns(Shaped())[1], shown);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// From the sound of Drums, Random selects among the sounds of Drums and Percussion only.
TEST_F(GalleryColumnBrowserSettingsTest, RandomStaysInTheRestrictedFolders)
{
    ASSERT_TRUE(ClickRow(Shaped(), 0, "Drums"));
    SelectRow(Shaped(), 1, "Kick");
    ASSERT_EQ(Text("Shaped Name"), "Kick");
    for (int pick = 0; pick < 12; ++pick) {
        ASSERT_TRUE(ClickButton("Random Shaped")) << PointerState();
        EXPECT_THAT(Text("Shaped Name"), ::testing::AnyOf("Kick", "Perc Shaker", "Perc Tom"))
            << "the file's name";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// A click focuses a sound and writes its path into "Focused Sound"; the sounds carry the browser's
// item constant "~", the folders not.
TEST_F(GalleryColumnBrowserSettingsTest, TheFocusedPathIsWrittenAndTheSoundsCarryTheItemConstant)
{
    ASSERT_TRUE(ClickRow(Shaped(), 0, "Drums"));
    ASSERT_TRUE(ClickRow(Shaped(), 1, "Kick"));
    EXPECT_EQ(BrowserColumns(Shaped()).at(1), "Kick+");
    EXPECT_EQ(Host().GetValueText(Host().FindId("Focused Sound").value()), Sorted("Drums/Kick.wav"));
    EXPECT_EQ(Host().GetValueText(Host().FindId("Shaped Sound").value()), "") << "focused, not selected";
    const struct {
        std::size_t column;
        const char* row;
        bool marked;
    } cases[] = {{1, "Kick", true}, {0, "Drums", false}};
    for (const auto& each : cases) {
        const SmartComponent* mark = nullptr;
        SmartComponent& row = BrowserRow(Shaped(), each.column, each.row);
        for (std::size_t at = 0; at < row.GetOwnedChildCount(); ++at)
            if (row.GetOwnedChildAt(at)->GetName().ends_with(" Mark"))
                mark = row.GetOwnedChildAt(at);
        ASSERT_NE(mark, nullptr) << each.row;
        EXPECT_EQ(mark->GetText(), "~");
        EXPECT_EQ(mark->isShowing(), each.marked) << each.row;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The selected row is drawn in the accent colour; Accent tells its new colour and the rows of a
// list filled afterwards take it, while the rows built before keep theirs.
TEST_F(GalleryColumnBrowserSettingsTest, TheSelectedRowShowsTheAccentColourAccentChanges)
{
    const auto colourOf = [&](const std::string& sound) {
        const SmartComponent& row = BrowserRow(Shaped(), 1, sound);
        const juce::Point<int> at = mView->getLocalPoint(&row, juce::Point<int>(row.getWidth() / 2, 2));
        return Snapshot().getPixelAt(at.x, at.y);
    };
    ASSERT_TRUE(ClickRow(Shaped(), 0, "Drums"));
    SelectRow(Shaped(), 1, "Kick");
    EXPECT_EQ(colourOf("Kick"), juce::Colour(0xFF3060C0u));

    ASSERT_TRUE(ClickButton("Accent Shaped")) << PointerState();
    EXPECT_EQ(Text("Accent Colour"), "FFC03060");
    EXPECT_EQ(colourOf("Kick"), juce::Colour(0xFF3060C0u)) << "built before";
    ASSERT_TRUE(ClickRow(Shaped(), 0, "Percussion"));
    SelectRow(Shaped(), 1, "Tom");
    EXPECT_EQ(colourOf("Tom"), juce::Colour(0xFFC03060u));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryColumnBrowserSettingsTest, CloseAndOpenHideAndShowTheBrowser)
{
    ASSERT_TRUE(ClickButton("Close Shaped")) << PointerState();
    EXPECT_FALSE(Shaped().isVisible());
    ASSERT_TRUE(ClickButton("Open Shaped"));
    EXPECT_TRUE(Shaped().isShowing());
    EXPECT_EQ(BrowserColumns(Shaped()).front(), "Drums Other Percussion Solo Synths");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// "use-focus" off: a click onto a sound selects it at once, Down and Up select the next and the
// previous sound (Up on the first stays); the third column scrolls into view with the click
// ("animation-duration-ms" 0, before any time passes on the widgets' clock).
TEST_F(GalleryColumnBrowserSettingsTest, TheBrowserWithoutFocusSelectsWhereItMovesAndScrollsAtOnce)
{
    ASSERT_TRUE(ClickRow(Direct(), 0, "Keys"));
    ASSERT_TRUE(ClickRow(Direct(), 1, "Organ"));
    EXPECT_EQ(Text("Direct Name"), "Organ");
    const struct {
        const char* button;
        const char* selected;
    } cases[] = {{"Down Direct", "Piano"}, {"Up Direct", "Organ"}, {"Up Direct", "Organ"}};
    for (const auto& each : cases) {
        ASSERT_TRUE(ClickButton(each.button)) << PointerState();
        EXPECT_EQ(Text("Direct Name"), each.selected) << each.button;
    }
    EXPECT_EQ(BrowserColumns(Direct()).at(1), "Organ* Piano");

    auto& zoomable = PageWidget<JuceVelmaraLib::ZoomableComponent>("Direct Browser Zoomable");
    ASSERT_EQ(zoomable.GetViewport().getViewPositionX(), 0);
    ASSERT_TRUE(ClickRow(Direct(), 0, "Bass"));
    ASSERT_TRUE(ClickRow(Direct(), 1, "Sub"));
    ASSERT_EQ(BrowserColumns(Direct()).size(), 3u);
    const juce::Component& third = *Direct().GetAdapter().GetLists().at(2)->list;
    EXPECT_GT(zoomable.GetViewport().getViewPositionX(), 0);
    EXPECT_EQ(zoomable.GetViewport().getViewPositionX(), third.getRight() - zoomable.getWidth());
    SaveWhenAsked("Column browser settings");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// "uses-sample-folder": the last browser lists the user's own sample folder; Refresh
// ("RefreshData") reads it again.
TEST_F(GalleryColumnBrowserSettingsTest, RefreshListsTheSoundsAddedToTheUsersSampleFolder)
{
    JuceVelmaraLib::Browser& samples = PageWidget<JuceVelmaraLib::Browser>("Samples Browser");
    ASSERT_EQ(BrowserColumns(samples), std::vector<std::string>{""}) << "an empty first column";
    const std::filesystem::path hits = JuceVelmaraLib::ISamplesManager::GetSamplesFolder("") / "My Hits";
    std::filesystem::create_directories(hits);
    std::ofstream(hits / "Clap.wav") << "<curve/>\n";
    ASSERT_TRUE(ClickButton("Refresh Samples")) << PointerState();
    EXPECT_EQ(BrowserColumns(samples), std::vector<std::string>{"My Hits"});
    ASSERT_TRUE(ClickRow(samples, 0, "My Hits"));
    EXPECT_EQ(BrowserColumns(samples), (std::vector<std::string>{"My Hits+", "Clap"}));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
