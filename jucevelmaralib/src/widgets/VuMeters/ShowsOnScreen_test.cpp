/*
 * Compares ShowsOnScreen with JUCE's own isShowing() on a small tree of components. Each table
 * entry changes one thing about a complete window and states whether the innermost widget should
 * still show.
 */
#include "jucevelmaralib/src/SmartComponent/ShowsOnScreen.h"
#include "jucevelmaralib/src/RealPointer/testing/BareDisplay.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

// A window on the desktop holding a panel that holds a widget; each case changes one thing.
struct Window {
    Window()
    {
        top.setSize(200, 100);
        panel.setSize(100, 50);
        widget.setSize(10, 10);
        top.addAndMakeVisible(panel);
        panel.addAndMakeVisible(widget);
        top.setVisible(true);
        top.addToDesktop(0);
    }
    // Members are destroyed in reverse order, so the widget goes before the panel and the panel
    // before the window that holds it.
    juce::Component top;
    juce::Component panel;
    juce::Component widget;
};

class ShowsOnScreenTest : public Testing::SmartComponentTest {
protected:
    ::Velmara::JuceVelmaraLib::Testing::BareDisplay bare;
};

TEST_F(ShowsOnScreenTest, AnswersAsJuceDoes)
{
    struct Case {
        const char* what;
        std::function<void(Window&)> change;
        bool shows;
    };
    const Case cases[] = {
        {"all visible on the desktop", [](Window&) {}, true},
        {"the widget hidden", [](Window& w) { w.widget.setVisible(false); }, false},
        {"an ancestor hidden", [](Window& w) { w.panel.setVisible(false); }, false},
        {"the window hidden", [](Window& w) { w.top.setVisible(false); }, false},
        {"the window off the desktop", [](Window& w) { w.top.removeFromDesktop(); }, false},
        {"off the desktop and back",
         [](Window& w) {
             w.top.removeFromDesktop();
             w.top.addToDesktop(0);
         },
         true},
        {"the widget taken out", [](Window& w) { w.panel.removeChildComponent(&w.widget); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case keeps one case's change from affecting the next.
        auto window = std::make_unique<Window>();
        // Shows that the widget was visible beforehand, so a false result afterwards comes from
        // the change.
        EXPECT_TRUE(ShowsOnScreen(window->widget));
        c.change(*window);
        EXPECT_EQ(ShowsOnScreen(window->widget), c.shows);
        // Checks the table's expectation against JUCE as well, so a wrong entry cannot pass
        // unnoticed.
        EXPECT_EQ(window->widget.isShowing(), c.shows);
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
