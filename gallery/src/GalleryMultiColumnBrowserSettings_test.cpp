// The multi-column browser settings page under the X server's pointer: the content files reshape
// the file browser's "Sorted Sounds" tree, its legacy parameter brings the legacy entry back, its
// random choice stays in the restricted folders, its rows carry the icon texts, its buttons call its
// slots; the dispatcher's buttons switch and drive its browsers, one pre-selecting and rotating with
// its columns scrolled at once, one listing only files below the first column, one over the user's
// own sample folder.
#include "gallery/src/testing/ColumnTexts.h"
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/Preset/AudioSample.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowser.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowserItem.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::IMCBBrowser;
using JuceVelmaraLib::IMCBBrowserItem;

class GalleryMultiColumnBrowserSettingsTest : public GalleryPointerTest {
protected:
    GalleryMultiColumnBrowserSettingsTest() : GalleryPointerTest("Multi-column browser settings") {}

    void SetUp() override
    {
        GalleryPointerTest::SetUp();
        ASSERT_TRUE(RunUntil([&] { return !Columns(Browser("Rule Browser")).empty(); }));
    }
    IMCBBrowser& Browser(const std::string& title)
    {
        return dynamic_cast<IMCBBrowser&>(PageComponent(title));
    }
    // The row clicked with the pointer, and the selection it posts.
    bool ClickRow(const std::string& browser, std::size_t column, const std::string& text)
    {
        const bool clicked = PointerClick(ColumnRow(Browser(browser), column, text));
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
        return clicked;
    }
    bool ClickButton(const std::string& title)
    {
        const bool clicked = PointerClick(PageComponent(title));
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
        return clicked;
    }
    // A file written into the gallery's folder, as another program would.
    void AddFile(const std::string& relative) const
    {
        std::ofstream(mView->GetFileFolder().GetPath() / relative) << "<curve/>\n";
    }

    Velmara::Testing::IsolatedHome home;
};

// The first column as the content files leave it: "Lead.wav" moved into "Solo" (order file),
// "Loops" into "Other" (not in the unlisted-content file), the "Perc" sounds regrouped into
// "Percussion" and renamed, the dummy "None" last; "Archive" ignored, "Old Kick" dropped as legacy,
// the "Pad - " sounds merged into "Pad", the text file left out by the wildcards.
TEST_F(GalleryMultiColumnBrowserSettingsTest, TheContentFilesReshapeTheTree)
{
    EXPECT_EQ(Columns(Browser("Rule Browser")).front(), "[Drums] Other Percussion Solo Synths None");
    const struct {
        std::vector<std::string> path;
        std::string shown;
    } cases[] = {{{"Drums"}, "[Kick.wav]"},
                 {{"Other"}, "Loops"},
                 {{"Other", "Loops"}, "Beat.wav"},
                 {{"Percussion"}, "Shaker.wav Tom.wav"},
                 {{"Solo"}, "Lead.wav"},
                 {{"Synths"}, "Pad Bass.wav"},
                 {{"Synths", "Pad"}, "Airy.wav Warm.wav"}};
    for (const auto& each : cases) {
        for (std::size_t column = 0; column < each.path.size(); ++column)
            ASSERT_TRUE(ClickRow("Rule Browser", column, each.path[column])) << PointerState();
        const std::vector<std::string> columns = Columns(Browser("Rule Browser"));
        ASSERT_GT(columns.size(), each.path.size());
        EXPECT_EQ(columns[each.path.size()], each.shown) << each.path.back();
    }
    ASSERT_TRUE(ClickRow("Rule Browser", 0, "None"));
    EXPECT_EQ(Text("Rule Name"), "None") << "the dummy entry is told as chosen";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The legacy parameter, switched on by its button, keeps the order file's "##LEGACY" line from
// dropping "Old Kick"; switched off again, the line drops it.
TEST_F(GalleryMultiColumnBrowserSettingsTest, TheLegacyButtonBringsTheLegacyEntryBack)
{
    for (const char* shown : {"[Kick.wav] Old Kick.wav", "[Kick.wav]"}) {
        ASSERT_TRUE(ClickButton("Legacy Items")) << PointerState();
        ASSERT_TRUE(ClickRow("Rule Browser", 0, "Drums"));
        ASSERT_EQ(Columns(Browser("Rule Browser")).size(), 2u);
        EXPECT_EQ(Columns(Browser("Rule Browser"))[1], shown);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// From a sound of Drums, Random picks among the sounds of Drums and Percussion only, as the
// restriction file's line "Drums;Percussion" says.
TEST_F(GalleryMultiColumnBrowserSettingsTest, RandomStaysInTheRestrictedFolders)
{
    ASSERT_TRUE(ClickRow("Rule Browser", 0, "Drums"));
    ASSERT_TRUE(ClickRow("Rule Browser", 1, "Kick.wav"));
    ASSERT_EQ(Text("Rule Name"), "Kick");
    for (int pick = 0; pick < 12; ++pick) {
        ASSERT_TRUE(ClickButton("Random Rule")) << PointerState();
        EXPECT_THAT(Text("Rule Name"), ::testing::AnyOf("Kick", "Shaker", "Tom"));
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The browser's icon texts on its rows: "+" on a folder, "o" on a sound, "=" and "*" while they are
// selected.
TEST_F(GalleryMultiColumnBrowserSettingsTest, TheRowsCarryTheBrowsersIconTexts)
{
    ASSERT_TRUE(ClickRow("Rule Browser", 0, "Synths"));
    ASSERT_TRUE(ClickRow("Rule Browser", 1, "Bass.wav"));
    IMCBBrowser& rules = Browser("Rule Browser");
    const struct {
        std::size_t column;
        const char* row;
        const char* icon;
    } cases[] = {
        {0, "Drums", "+"}, {0, "Synths", "="}, {0, "None", "o"}, {1, "Pad", "+"}, {1, "Bass.wav", "*"}};
    for (const auto& each : cases) {
        const IMCBBrowserItem& item = ColumnRow(rules, each.column, each.row);
        EXPECT_EQ(item.GetIcon().text, each.icon) << each.row;
        EXPECT_TRUE(item.GetIcon().enabled) << each.row;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Close, Open and Toggle hide and show the browser; Refresh reads the folder again; Accent paints the
// selected rows in its colour.
TEST_F(GalleryMultiColumnBrowserSettingsTest, TheButtonsCallTheBrowsersSlots)
{
    const juce::Component& rules = Browser("Rule Browser");
    const struct {
        const char* button;
        bool visible;
    } cases[] = {
        {"Close Rules", false}, {"Open Rules", true}, {"Toggle Rules", false}, {"Toggle Rules", true}};
    for (const auto& each : cases) {
        ASSERT_TRUE(ClickButton(each.button)) << PointerState();
        EXPECT_EQ(rules.isVisible(), each.visible) << each.button;
    }

    AddFile("Sorted Sounds/Drums/Snare.wav");
    ASSERT_TRUE(ClickRow("Rule Browser", 0, "Drums"));
    ASSERT_EQ(Columns(Browser("Rule Browser")).at(1), "[Kick.wav]");
    ASSERT_TRUE(ClickButton("Refresh Rules"));
    ASSERT_TRUE(ClickRow("Rule Browser", 0, "Drums"));
    EXPECT_EQ(Columns(Browser("Rule Browser")).at(1), "[Kick.wav] Snare.wav");

    const IMCBBrowserItem& drums = ColumnRow(Browser("Rule Browser"), 0, "Drums");
    const juce::Point<int> inside = mView->getLocalPoint(&drums, juce::Point<int>(drums.getWidth() / 2, 2));
    const juce::Colour before = Snapshot().getPixelAt(inside.x, inside.y);
    ASSERT_NE(before, juce::Colour(0xFFC03060u));
    ASSERT_TRUE(ClickButton("Accent Rules"));
    EXPECT_EQ(Snapshot().getPixelAt(inside.x, inside.y), juce::Colour(0xFFC03060u));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The rotating browser pre-selects on clicks and on Up and Down, which wrap around its ends; Back
// returns to the folder, Validate opens it and then selects the pre-selected sound.
TEST_F(GalleryMultiColumnBrowserSettingsTest, TheDispatcherDrivesThePreSelectingRotatingBrowser)
{
    ASSERT_TRUE(ClickRow("Rotating Browser", 0, "Keys"));
    ASSERT_TRUE(ClickRow("Rotating Browser", 1, "Piano.wav"));
    IMCBBrowser& rotating = Browser("Rotating Browser");
    EXPECT_EQ(Text("Pair Name"), "-") << "a click only pre-selects";
    const auto preSelected = [&] { return rotating.GetSelection().GetPreSelectedNode()->GetName(); };
    EXPECT_EQ(preSelected(), "Piano.wav");

    const struct {
        const char* button;
        const char* preSelected;
    } cases[] = {{"Down Pair", "Organ.wav"},
                 {"Up Pair", "Piano.wav"},
                 {"Back Pair", "Keys"},
                 {"Down Pair", "Pads"},
                 {"Validate Pair", "Airy.wav"}};
    for (const auto& each : cases) {
        ASSERT_TRUE(ClickButton(each.button)) << PointerState();
        EXPECT_EQ(preSelected(), each.preSelected) << each.button;
    }
    EXPECT_EQ(Text("Pair Name"), "-");
    ASSERT_TRUE(ClickButton("Validate Pair"));
    EXPECT_EQ(Text("Pair Name"), "Airy");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// "animation-duration-ms" 0: the third column scrolls into view with the click, before any time
// passes on the widgets' clock.
TEST_F(GalleryMultiColumnBrowserSettingsTest, TheRotatingBrowsersColumnsScrollAtOnce)
{
    ASSERT_TRUE(ClickRow("Rotating Browser", 0, "Keys"));
    auto& zoomable = PageWidget<JuceVelmaraLib::ZoomableComponent>("Rotating Zoomable");
    ASSERT_EQ(zoomable.GetViewport().getViewPositionX(), 0);
    ASSERT_TRUE(ClickRow("Rotating Browser", 0, "Bass"));
    ASSERT_TRUE(ClickRow("Rotating Browser", 1, "Sub"));
    ASSERT_EQ(Columns(Browser("Rotating Browser")).size(), 3u);
    const auto& third = *Browser("Rotating Browser").GetLists().at(2);
    EXPECT_EQ(zoomable.GetViewport().getViewPositionX(),
              third.getRight() - zoomable.GetViewport().getViewWidth());
    EXPECT_GT(zoomable.GetViewport().getViewPositionX(), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// "Files only" shows the second browser: below the first column it lists files only, and a click
// selects at once. Toggle closes the dispatcher, Show opens it; Refresh reads the folder again.
TEST_F(GalleryMultiColumnBrowserSettingsTest, TheDispatcherSwitchesToTheFilesOnlyBrowser)
{
    ASSERT_TRUE(ClickButton("Files Pair")) << PointerState();
    EXPECT_FALSE(Browser("Rotating Browser").isVisible());
    ASSERT_TRUE(Browser("Files Browser").isShowing());
    ASSERT_TRUE(ClickRow("Files Browser", 0, "Bass"));
    EXPECT_EQ(Columns(Browser("Files Browser")).at(1), "Fat.wav") << "the folder Sub is not listed";
    ASSERT_TRUE(ClickRow("Files Browser", 1, "Fat.wav"));
    EXPECT_EQ(Text("Pair Name"), "Fat");

    const juce::Component& pair = PageComponent("Pair");
    ASSERT_TRUE(ClickButton("Toggle Pair"));
    EXPECT_FALSE(pair.isVisible());
    ASSERT_TRUE(ClickButton("Show Pair"));
    EXPECT_TRUE(Browser("Files Browser").isShowing());

    AddFile("Sounds/Bass/Thick.wav");
    ASSERT_TRUE(ClickButton("Refresh Pair"));
    ASSERT_TRUE(ClickRow("Files Browser", 0, "Bass"));
    EXPECT_EQ(Columns(Browser("Files Browser")).at(1), "Fat.wav Thick.wav");
    ASSERT_TRUE(ClickButton("Rotating Pair"));
    EXPECT_TRUE(Browser("Rotating Browser").isShowing());
    EXPECT_FALSE(Browser("Files Browser").isVisible());
    SaveWhenAsked("Multi-column browser settings");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// "uses-sample-folder": "Samples" lists the user's own sample folder, read when it is shown.
TEST_F(GalleryMultiColumnBrowserSettingsTest, YourSamplesListsTheUsersSampleFolder)
{
    const std::filesystem::path hits = JuceVelmaraLib::ISamplesManager::GetSamplesFolder("") / "My Hits";
    std::filesystem::create_directories(hits);
    std::ofstream(hits / "Clap.wav") << "<curve/>\n";
    ASSERT_TRUE(ClickButton("Samples Pair")) << PointerState();
    ASSERT_TRUE(Browser("Samples Browser").isShowing());
    EXPECT_EQ(Columns(Browser("Samples Browser")), (std::vector<std::string>{"[My Hits]", "[Clap.wav]"}));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The picture browser's rows: the item conversion file maps Bass to the pictures "low" and Keys to
// "tone" of gallery/browser-rows ("image-folder", "image-extension", "image-is-background"), the
// "_on" picture while a row is selected or pre-selected, the "_off" one else; their icons are the SVG
// files of the same names ("icon-folder").
TEST_F(GalleryMultiColumnBrowserSettingsTest, ThePictureRowsShowTheImagesTheConversionFileNames)
{
    IMCBBrowser& pictures = Browser("Picture Browser");
    ASSERT_TRUE(RunUntil([&] { return !Columns(pictures).empty(); }));
    const auto colourOf = [&](const char* row) {
        const IMCBBrowserItem& item = ColumnRow(pictures, 0, row);
        const juce::Point<int> at = mView->getLocalPoint(&item, juce::Point<int>(item.getWidth() - 8, 3));
        return Snapshot().getPixelAt(at.x, at.y);
    };
    const auto iconOf = [&](const char* row) {
        const IMCBBrowserItem& item = ColumnRow(pictures, 0, row);
        for (int at = 0; at < item.getNumChildComponents(); ++at)
            if (const auto* icon = dynamic_cast<const JuceVelmaraLib::DeclarativeUI::SmartComponent*>(
                    item.getChildComponent(at));
                icon != nullptr && icon->GetName().ends_with("_ItemIcon"))
                return std::filesystem::path(icon->GetBackgroundImageName()).filename().string();
        return std::string();
    };
    const juce::Colour lowOn(0xFF32A05Au), toneOff(0xFF46285Au), toneOn(0xFF8C50B4u);
    EXPECT_EQ(colourOf("Bass"), lowOn) << "selected";
    EXPECT_EQ(colourOf("Keys"), toneOff);
    EXPECT_EQ(iconOf("Bass"), "low.svg");
    EXPECT_EQ(iconOf("Keys"), "tone.svg");
    ASSERT_TRUE(ClickRow("Picture Browser", 0, "Keys")) << PointerState();
    EXPECT_EQ(colourOf("Keys"), toneOn) << "pre-selected";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
