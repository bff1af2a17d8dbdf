/*
 * Builds the element from XML through the registered factory and checks its text, empty URL, fill
 * and two named signals.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/WebBrowser.h"

#include "jucevelmaralib/src/widgets/smallwidgets/testing/SmallWidgetsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

class WebBrowserTest : public Testing::SmallWidgetsTest {};

TEST_F(WebBrowserTest, IsAWhitePanelThatSaysLoading)
{
    WebBrowser& browser =
        BuildOne<WebBrowser>(R"(<webbrowser title="Web" x="0" y="0" w="100" h="40"/>)", "Web");
    EXPECT_EQ(browser.GetText(), "Loading...");
    EXPECT_EQ(browser.GetUrl(), "");
    // Paint starts from a transparent image, so opaque white here has to come from the component's
    // own fill.
    EXPECT_EQ(Paint(browser).getPixelAt(2, 2).getARGB(), 0xFFFFFFFFu);
    std::vector<std::string> journal;
    DeclarativeUI::Testing::RecordSignal<void(const std::string&)>(browser, "newurl", journal);
    DeclarativeUI::Testing::RecordSignal<void(const std::string&)>(browser, "newurlfinished", journal);
    // Connecting a listener must not emit anything by itself.
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
