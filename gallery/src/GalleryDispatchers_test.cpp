// The signal and data dispatchers half of the dispatchers page, driven by mouse events through the
// window: a voice's group menu assigns it, an Edit button switches the edited group, and the route
// buttons choose the one bar the knob drives.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <gmock/gmock.h>

namespace Velmara::Gallery::Testing {
namespace {

// Both tests call OpenPage first, because the other helpers look up parameters and components on
// the page it shows.
class GalleryDispatchersTest : public GalleryTest {
protected:
    ParameterHost& OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Dispatchers and selectors");
        return view.GetPage()->GetHost();
    }
    // Values are normalised to 0..1, so a group choice reads as its place in the list: Group 1 is
    // 0.0 and Group 3, the last, is 1.0. The name must be a parameter of the page.
    double Value(const std::string& parameter)
    {
        ParameterHost& host = mView->GetPage()->GetHost();
        return host.GetNormalised(*host.FindId(parameter));
    }
    std::vector<bool> EditToggles()
    {
        std::vector<bool> toggles;
        for (const char* edit : {"Voice 1 Edit", "Voice 2 Edit", "Voice 3 Edit"})
            toggles.push_back(dynamic_cast<JuceVelmaraLib::Button&>(PageComponent(edit)).GetToggleState());
        return toggles;
    }
    // Clicks the voice's combobox; its menu's texts are kept and the item of that text chosen.
    void AssignFromMenu(const std::string& combobox, const std::string& choice)
    {
        // The presenter has to stay in scope until the click below has opened the menu, as it
        // answers in place of a user.
        const JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
            [this, choice](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
                // When no text matches, 0 goes back, which JUCE takes as a menu dismissed without
                // a choice.
                int chosen = 0;
                shown.clear();
                for (juce::PopupMenu::MenuItemIterator entries(menu); entries.next();) {
                    const juce::PopupMenu::Item& item = entries.getItem();
                    // Separators are kept as "---", so a test can check where they stand among the
                    // items.
                    shown.push_back(item.isSeparator ? "---" : item.text.toStdString());
                    if (item.text.toStdString() == choice)
                        chosen = item.itemID;
                }
                return chosen;
            });
        Click(PageComponent(combobox));
    }
    // Turns the knob up by a drag through the window.
    void TurnRouteKnob(int pixels)
    {
        juce::Component& knob = PageComponent("Route Knob");
        const juce::Point<int> centre = knob.getLocalBounds().getCentre();
        // Screen y grows downwards, so subtracting the pixels drags up; a negative count, as -80
        // below, drags down.
        Drag(knob, centre, centre - juce::Point<int>(0, pixels), juce::ModifierKeys::leftButtonModifier, 4);
    }

    std::vector<std::string> shown;
};

TEST_F(GalleryDispatchersTest, TheGroupMenuAssignsAVoiceAndEditShowsTheVoicesOfAGroup)
{
    OpenPage();
    EXPECT_THAT(EditToggles(), testing::ElementsAre(true, true, false)) << "group 1 edited: voices 1 and 2";

    Click(PageComponent("Voice 3 Edit"));
    EXPECT_THAT(EditToggles(), testing::ElementsAre(false, false, true));
    EXPECT_DOUBLE_EQ(Value("Edited Group"), 1.0) << "the edited group's combobox follows: Group 3";

    AssignFromMenu("Voice 2 Combo", "Group 3");
    // Voices 1 and 2 are in group 1 and voice 3 in group 3 when the menu opens, so Group 2, which
    // has no voice, is not offered.
    EXPECT_THAT(shown, testing::ElementsAre("Assign To", "Group 1", "Group 3", "---", "Create New group"))
        << "named with the page's group-prefix";
    EXPECT_DOUBLE_EQ(Value("Voice 2 Group"), 1.0);
    EXPECT_THAT(EditToggles(), testing::ElementsAre(false, true, true));

    // Voice 3 leaves the edited group 3 for group 1 and the edited group goes with it: voices 1
    // and 3 light up, while voice 2 stays behind in group 3.
    AssignFromMenu("Voice 3 Combo", "Group 1");
    EXPECT_DOUBLE_EQ(Value("Voice 3 Group"), 0.0);
    EXPECT_DOUBLE_EQ(Value("Edited Group"), 0.0);
    EXPECT_THAT(EditToggles(), testing::ElementsAre(true, false, true));
    AssignFromMenu("Voice 1 Combo", "");
    EXPECT_DOUBLE_EQ(Value("Voice 1 Group"), 0.0) << "a dismissed menu changes nothing";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryDispatchersTest, TheKnobDrivesOnlyTheBarItIsRoutedTo)
{
    OpenPage();
    Click(PageComponent("Route 2 Button"));
    TurnRouteKnob(40);
    // Kept as a number, since Route Level moves on with the next turn while bar 2 must hold this
    // value.
    const double level = Value("Route Level");
    EXPECT_GT(level, 0.5);
    EXPECT_DOUBLE_EQ(Value("Route Bar 2"), level);
    EXPECT_DOUBLE_EQ(Value("Route Bar 1"), 0.0);
    EXPECT_DOUBLE_EQ(Value("Route Bar 3"), 0.0);

    Click(PageComponent("Route 3 Button"));
    // Turning down after the switch takes Route Level away from the saved level, which tells a bar
    // left alone from one still driven.
    TurnRouteKnob(-80);
    EXPECT_DOUBLE_EQ(Value("Route Bar 3"), Value("Route Level"));
    EXPECT_DOUBLE_EQ(Value("Route Bar 2"), level) << "no longer routed";
    EXPECT_DOUBLE_EQ(Value("Route Bar 1"), 0.0);
    SaveWhenAsked("Dispatchers and selectors");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
