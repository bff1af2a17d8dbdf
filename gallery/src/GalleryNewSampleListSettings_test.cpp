// The new sample list settings page under the X server's pointer: a double click on a sample loads it
// and closes the browser only where the list's "close-on-item-double-click" is 1; the line under the
// last sample shows the selected text colour while that sample is the loaded one, unless the list's
// "highlight-last-line" is 0, and the separators' colour once another sample is loaded.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/ShownColours.h"

#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserItem.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleList.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::NewSampleBrowserItem;
using JuceVelmaraLib::NewSampleList;

// The double clicks that reach a component or its children.
struct DoubleClicksSeen : juce::MouseListener {
    void mouseDoubleClick(const juce::MouseEvent&) override { ++count; }
    int count = 0;
};

class GalleryNewSampleListSettingsTest : public GalleryPointerTest {
protected:
    GalleryNewSampleListSettingsTest() : GalleryPointerTest("New sample list settings") {}

    // Opens the browser with its button; the list shows the default bank, "Drums".
    void OpenBrowser(const std::string& browser)
    {
        ASSERT_TRUE(PointerClick(PageComponent("Browse " + browser))) << PointerState();
        ASSERT_TRUE(RunUntil([&] { return List(browser).isShowing(); })) << browser;
    }
    NewSampleList& List(const std::string& browser)
    {
        return PageWidget<NewSampleList>(browser + "_SampleList");
    }
    NewSampleBrowserItem& Row(const std::string& browser, const std::string& file)
    {
        const NewSampleList& list = List(browser);
        for (std::size_t index = 0; index < list.GetItemCount(); ++index)
            if (std::filesystem::path(list.GetItem(index)->GetName()).filename().string() == file)
                return *list.GetItem(index);
        throw std::runtime_error("no row " + file + " in " + browser);
    }
    std::string PathOf(const std::string& parameter)
    {
        const std::vector<std::uint8_t>& bytes = Host().GetData(*Host().FindId(parameter));
        return {bytes.begin(), bytes.end()};
    }
    // Half way along the line under the list's last row (Snare, after Kick), in the list.
    juce::Point<int> UnderTheLastRow(const std::string& browser)
    {
        const juce::Rectangle<int> last = Row(browser, "Snare.wav").getBounds();
        return {last.getCentreX(), last.getBottom()};
    }
    juce::Colour Separator()
    {
        return PageColour("COLOR_PANEL").overlaidWith(PageColour("COLOR_TEXT").withAlpha(0.1f));
    }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryNewSampleListSettingsTest, ADoubleClickLoadsTheSampleAndClosesTheBrowserOnlyWhereTheListSaysSo)
{
    struct Case {
        const char* browser;
        bool closes;
    };
    for (const Case& c : {Case{"Closing", true}, Case{"Staying", false}, Case{"Default", false}}) {
        SCOPED_TRACE(c.browser);
        OpenBrowser(c.browser);
        NewSampleBrowserItem& kick = Row(c.browser, "Kick.wav");
        DoubleClicksSeen doubleClicks;
        kick.addMouseListener(&doubleClicks, true);
        PointerTo(kick, kick.getLocalBounds().getCentre());
        DoubleClickPointer();
        kick.removeMouseListener(&doubleClicks);

        EXPECT_EQ(doubleClicks.count, 1) << "the row had a double click";
        EXPECT_THAT(PathOf(std::string(c.browser) + " Sample"), testing::EndsWith("Factory/Drums/Kick.wav"));
        EXPECT_EQ(Text(std::string(c.browser) + " Name"), "Kick");
        EXPECT_EQ(PageComponent(c.browser).isShowing(), !c.closes);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryNewSampleListSettingsTest, TheLineUnderTheLastSampleShowsTheSelectedTextColourWhileItIsLoaded)
{
    struct Case {
        const char* browser;
        bool highlights;
    };
    const Case cases[] = {{"Closing", true}, {"Staying", false}, {"Default", true}};
    for (const Case& c : cases)
        OpenBrowser(c.browser);
    for (const Case& c : cases) {
        ASSERT_EQ(List(c.browser).GetSelectedIndex(true), 1)
            << c.browser << ": Snare, the last row, is loaded";
        const juce::Colour expected = c.highlights ? PageColour("COLOR_ACCENT") : Separator();
        EXPECT_TRUE(ShowsColourAt(mScreen, List(c.browser), UnderTheLastRow(c.browser), expected, 1));
    }

    for (const Case& c : cases) {
        ASSERT_TRUE(PointerClick(Row(c.browser, "Kick.wav"))) << PointerState();
        ASSERT_TRUE(RunUntil([&] { return List(c.browser).GetSelectedIndex(true) == 0; }))
            << c.browser << ": Kick is loaded";
        EXPECT_TRUE(ShowsColourAt(mScreen, List(c.browser), UnderTheLastRow(c.browser), Separator(), 1));
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
