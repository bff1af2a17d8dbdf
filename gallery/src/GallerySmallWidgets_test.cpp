// The small widgets page: the log view shows what is logged while it is the logger's output; the
// container that draws over its children tints its child where the plain one does not; a scale
// picked lights its notes; the tutorial title holder and the web view's placeholder are as built.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/UIBuilder/LoggerOutputView.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/smallwidgets/WebBrowser.h"

#include "basictools/log/CLog.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

class GallerySmallWidgetsTest : public GalleryTest {
protected:
    GallerySmallWidgetsTest()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Small widgets");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    // The colour the component shows at its centre.
    juce::Colour CentreOf(const std::string& title)
    {
        juce::Component& component = PageComponent(title);
        const juce::Image picture =
            mView->createComponentSnapshot(mView->getLocalArea(&component, component.getLocalBounds()));
        return picture.getPixelAt(picture.getWidth() / 2, picture.getHeight() / 4);
    }
    // The notes of the scale editor that are on, C first.
    std::string LitNotes()
    {
        std::string lit;
        for (const char* note : {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"})
            if (dynamic_cast<JuceVelmaraLib::ButtonBase&>(PageComponent(std::string("Scale Editor_") + note))
                    .GetToggleState())
                lit += std::string(lit.empty() ? "" : " ") + note;
        return lit;
    }
};

TEST_F(GallerySmallWidgetsTest, TheLogViewShowsTheLinesLoggedWhileItIsTheLoggersOutput)
{
    auto& log = dynamic_cast<JuceVelmaraLib::DeclarativeUI::LoggerOutputView&>(PageComponent("Gallery Log"));
    LOG_WARNING("gallery", "a line for the log view");
    log.AppendQueuedLines();
    EXPECT_TRUE(log.GetLogText().contains("a line for the log view")) << log.GetLogText();
    // The code editor lays the new lines out on its next update.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
    SaveWhenAsked("Small widgets");

    TakeBackTheLog();
    LOG_WARNING("gallery", "a line for the capture");
    log.AppendQueuedLines();
    EXPECT_FALSE(log.GetLogText().contains("a line for the capture"));
    EXPECT_EQ(mLog.LinesWith("a line for the capture").size(), 1u);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySmallWidgetsTest, TheOverDrawnContainerTintsItsChildWhereThePlainOneDoesNot)
{
    // Both children are alike, on alike containers: only the order of the tint and the child differs.
    const juce::Colour under = CentreOf("Under Child");
    const juce::Colour over = CentreOf("Over Child");
    EXPECT_NE(under, over);
    EXPECT_GT(over.getBlue(), under.getBlue()) << "the accent's tint lies over the child";
}

TEST_F(GallerySmallWidgetsTest, AScalePickedLightsItsNotes)
{
    EXPECT_EQ(LitNotes(), "C D E F G A B") << "Major";
    Host().SetPlain(*Host().FindId("Scale"), 3);
    EXPECT_EQ(LitNotes(), "C D# F F# G A#") << "Blues";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySmallWidgetsTest, TheTitleHolderAndTheWebPlaceholderAreAsBuilt)
{
    auto& title = dynamic_cast<SmartComponent&>(PageComponent("Tour Title"));
    EXPECT_EQ(typeid(title), typeid(SmartComponent));
    EXPECT_EQ(title.GetText(), "Welcome to the tour");
    auto& web = dynamic_cast<JuceVelmaraLib::WebBrowser&>(PageComponent("Web Page"));
    EXPECT_EQ(web.GetText(), "Loading...");
    EXPECT_EQ(web.GetUrl(), "");
    EXPECT_EQ(CentreOf("Web Page"), juce::Colours::white);
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
