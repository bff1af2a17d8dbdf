// The column browser page driven through the window, over the gallery's "Sounds" tree: clicks
// focus folders column by column, a double click selects a sound, Previous and Next select its
// siblings, and the arrow keys and Return move and select in the real window; the labels take the
// names of the selection's first-column folder and of its parent.
#include "gallery/src/testing/BrowserColumnTexts.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/Browser/Browser.h"
#include "jucevelmaralib/src/Browser/BrowserAdapter.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

class GalleryColumnBrowserTest : public GalleryTest {
protected:
    JuceVelmaraLib::Browser& OpenBrowser()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Column browser");
        return dynamic_cast<JuceVelmaraLib::Browser&>(PageComponent("Sound Browser"));
    }
    SmartComponent& Row(std::size_t column, const std::string& text)
    {
        return BrowserRow(Browser(), column, text);
    }
    std::vector<std::string> Columns() { return BrowserColumns(Browser()); }
    std::string TextOf(const std::string& title)
    {
        return dynamic_cast<SmartComponent&>(PageComponent(title)).GetText();
    }
    void DoubleClick(juce::Component& component)
    {
        Click(component);
        Click(component);
    }
    // The key as the window delivers it, to the component holding the keyboard focus.
    void Press(int key) { Browser().getPeer()->handleKeyPress(juce::KeyPress(key)); }
    JuceVelmaraLib::Browser& Browser()
    {
        return dynamic_cast<JuceVelmaraLib::Browser&>(PageComponent("Sound Browser"));
    }
};

TEST_F(GalleryColumnBrowserTest, ClicksOpenAColumnPerFolderAndADoubleClickSelectsASound)
{
    OpenBrowser();
    EXPECT_EQ(Columns(), std::vector<std::string>{"Bass Keys Pads Lead"});
    Click(Row(0, "Bass"));
    EXPECT_EQ(Columns(), (std::vector<std::string>{"Bass+ Keys Pads Lead", "Sub Fat"}));
    Click(Row(1, "Sub"));
    DoubleClick(Row(2, "Wide"));
    EXPECT_EQ(Columns(), (std::vector<std::string>{"Bass* Keys Pads Lead", "Sub* Fat", "Deep Wide*"}));
    EXPECT_EQ(TextOf("First Column Name"), "Bass");
    EXPECT_EQ(TextOf("Parent Name"), "Sub");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Previous and Next select the selected sound's siblings, folder or leaf alike.
TEST_F(GalleryColumnBrowserTest, PreviousAndNextSelectTheSelectedItemsSiblings)
{
    OpenBrowser();
    Click(Row(0, "Bass"));
    Click(Row(1, "Sub"));
    DoubleClick(Row(2, "Wide"));
    ASSERT_EQ(Columns(), (std::vector<std::string>{"Bass* Keys Pads Lead", "Sub* Fat", "Deep Wide*"}));

    Click(PageComponent("Previous Sibling"));
    EXPECT_EQ(Columns(), (std::vector<std::string>{"Bass* Keys Pads Lead", "Sub* Fat", "Deep* Wide"}));
    Click(PageComponent("Next Sibling"));
    EXPECT_EQ(Columns(), (std::vector<std::string>{"Bass* Keys Pads Lead", "Sub* Fat", "Deep Wide*"}));
    EXPECT_EQ(TextOf("Parent Name"), "Sub");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryColumnBrowserTest, ArrowKeysMoveTheFocusAndReturnSelects)
{
    JuceVelmaraLib::Browser& browser = OpenBrowser();
    Click(Row(0, "Keys"));
    EXPECT_TRUE(browser.hasKeyboardFocus(false));
    Press(juce::KeyPress::rightKey);
    Press(juce::KeyPress::downKey);
    EXPECT_EQ(Columns(), (std::vector<std::string>{"Bass Keys+ Pads Lead", "Organ Piano+"}));
    Press(juce::KeyPress::returnKey);
    EXPECT_EQ(Columns(), (std::vector<std::string>{"Bass Keys* Pads Lead", "Organ Piano*"}));
    EXPECT_EQ(TextOf("Parent Name"), "Keys");
    Press(juce::KeyPress::leftKey);
    Press(juce::KeyPress::downKey);
    Press(juce::KeyPress::rightKey);
    SaveWhenAsked("Column browser");
    EXPECT_EQ(Columns(), (std::vector<std::string>{"Bass Keys* Pads+ Lead", "Airy+ Warm"}));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
