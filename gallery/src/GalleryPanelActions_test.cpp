// The panels and positions page through the window: a tab slides its page in on the widget clock,
// "Last page" and "Default" write its parameter, a tab fits the frame to its page, the panel
// managers show the edited envelope's panel (the listener names the first one shown, in that
// panel's colour) and the tip follows the bar that is shown.
#include "gallery/src/testing/GalleryPageTest.h"
#include "gallery/src/testing/InkColumns.h"

#include <gmock/gmock.h>

#include <functional>

namespace Velmara::Gallery::Testing {
namespace {

// Holds the page name once: the constructor passes it to GalleryPageTest, and the tests below then
// find components on that page by their titles.
class GalleryPanelActionsTest : public GalleryPageTest {
protected:
    GalleryPanelActionsTest() : GalleryPageTest("Panels and positions") {}
    bool Shown(const std::string& name) { return PageComponent(name).isVisible(); }
    // Whether the window shows ink of that colour on the label.
    bool InkOnLabel(const std::string& name, juce::Colour colour)
    {
        // The label's bounds are mapped into the coordinates of mView, since the search below runs
        // over a picture of the window rather than of the label alone.
        const juce::Rectangle<int> label =
            mView->getLocalArea(&PageComponent(name), PageComponent(name).getLocalBounds());
        // The rows go in as a start and a height, but the columns as a left and a right edge;
        // swapping the two forms would search the wrong area.
        const auto [first, last] =
            InkColumns(Snapshot(), colour, label.getY(), label.getHeight(), label.getX(), label.getRight());
        // A first column beyond the last means no column held the colour, so one inked column,
        // where both are equal, still counts.
        return first <= last;
    }
};

// The colour the page's converter gives the name of the first panel shown.
juce::Colour PanelNameColour(const std::string& panel)
{
    if (panel == "ADSR")
        return juce::Colour(0xff28c897u);
    // Whatever is neither "ADSR" nor "Multi" gets the last colour, so a new or misspelt panel name
    // is checked against the colour of "Free".
    return panel == "Multi" ? juce::Colour(0xff46c6f5u) : juce::Colour(0xffff9187u);
}

TEST_F(GalleryPanelActionsTest, ATabSlidesItsPageInAndAnotherFitsTheFrameToItsPage)
{
    juce::Component& first = PageComponent("Slide Page 1");
    juce::Component& second = PageComponent("Slide Page 2");
    // The directions checked below hold only for a slide that starts from page 1, so the test
    // stops here if another page is open.
    ASSERT_TRUE(first.isVisible());
    Click(PageComponent("Slide Tab 2"));
    // Read before the clock moves: the click itself writes the parameter. Three pages spread over
    // 0 to 1 put page 2 at (2 - 1) / 2 = 0.5.
    EXPECT_FLOAT_EQ(Value("Slide Page"), 0.5f);
    // Stops part of the way, while both pages are still visible; the 250 below brings the total to
    // 400, by which the slide has ended.
    mClock.Advance(150);
    EXPECT_LT(first.getX(), 0) << "the old page leaves to the left";
    EXPECT_GT(second.getX(), 0);
    EXPECT_LT(second.getX(), second.getWidth()) << "the new one comes in from the right";
    EXPECT_TRUE(first.isVisible() && second.isVisible());
    mClock.Advance(250);
    EXPECT_EQ(second.getPosition(), juce::Point<int>(0, 0));
    EXPECT_FALSE(first.isVisible());

    juce::Component& base = PageComponent("Size Base");
    Click(PageComponent("Size Tall"));
    // The frame is 30 higher than the body of its page, so a body of 100 gives 130. The clock
    // isn't advanced, so the new height must be there right after the click.
    EXPECT_EQ(base.getHeight(), 30 + PageComponent("Size Tall Body").getHeight());
    Click(PageComponent("Size Short"));
    EXPECT_EQ(base.getHeight(), 30 + PageComponent("Size Short Body").getHeight());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

struct PanelStep {
    const char* what;
    // Run by the test's loop, not while the table is built, so the clicks happen in the order of
    // the steps.
    std::function<void()> input;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
    const char* firstShown;  // the listener's label
};

// "Last page" writes the group's parameter for page 3 and "Default" its default value back.
TEST_F(GalleryPanelActionsTest, LastPageAndDefaultWriteTheSlideGroupsParameter)
{
    // The order matters: "Slide Default" starts from the page 3 that "Slide Last" leaves open, so
    // its own slide has a page to hide.
    const struct {
        const char* button;
        float value;
        const char* shown;
        const char* hidden;
    } steps[] = {
        {"Slide Last", 1.0f, "Slide Page 3", "Slide Page 1"},
        {"Slide Default", 0.0f, "Slide Page 1", "Slide Page 3"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        Click(PageComponent(step.button));
        EXPECT_FLOAT_EQ(Value("Slide Page"), step.value);
        mClock.Advance(400);
        EXPECT_TRUE(Shown(step.shown));
        EXPECT_EQ(PageComponent(step.shown).getPosition(), juce::Point<int>(0, 0)) << "slid in";
        EXPECT_FALSE(Shown(step.hidden));
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPanelActionsTest, ThePanelManagersShowTheEditedEnvelopesPanel)
{
    // Each step builds on the state the earlier ones left. What the third step sets on envelope 1
    // stays unseen until the last step edits that envelope again, so reordering or dropping steps
    // changes the expected panels.
    const std::vector<PanelStep> steps = {
        {"as it opens: envelope 1, an ADSR",
         [] {},
         {"Mseg ADSR Panel", "Mseg ADSR Presets", "Panel ADSR"},
         {"Mseg MSEG Panel", "Mseg MSEG Presets", "Panel Multi", "Panel Free"},
         "ADSR"},
        {"envelope 2 edited: an MSEG, a free envelope",
         [this] {
             Click(PageComponent("Mseg Edit 2"));
             Click(PageComponent("Panel Edit 2"));
         },
         {"Mseg MSEG Panel", "Mseg MSEG Presets", "Panel Free"},
         {"Mseg ADSR Panel", "Mseg ADSR Presets", "Panel ADSR", "Panel Multi"},
         "Free"},
        {"envelope 1 changed while envelope 2 is edited: nothing",
         [this] {
             Click(PageComponent("Mseg Env1 Switch"));
             Set("Panel Env1 Kind", 0.5f);
         },
         {"Mseg MSEG Panel", "Panel Free"},
         {"Mseg ADSR Panel", "Panel ADSR", "Panel Multi"},
         "Free"},
        {"envelope 2 changed",
         [this] {
             Click(PageComponent("Mseg Env2 Switch"));
             Set("Panel Env2 Kind", 0.5f);
         },
         {"Mseg ADSR Panel", "Panel Multi"},
         {"Mseg MSEG Panel", "Panel ADSR", "Panel Free"},
         "Multi"},
        {"back to envelope 1, now an MSEG and a multi-point envelope",
         [this] {
             Click(PageComponent("Mseg Edit 1"));
             Click(PageComponent("Panel Edit 1"));
         },
         {"Mseg MSEG Panel", "Panel Multi"},
         {"Mseg ADSR Panel", "Panel ADSR", "Panel Free"},
         "Multi"},
    };
    for (const PanelStep& step : steps) {
        SCOPED_TRACE(step.what);
        step.input();
        for (const char* name : step.shown)
            EXPECT_TRUE(Shown(name)) << name;
        for (const char* name : step.hidden)
            EXPECT_FALSE(Shown(name)) << name;
        EXPECT_EQ(Text("Panel First Shown"), step.firstShown);
        EXPECT_TRUE(InkOnLabel("Panel First Shown", PanelNameColour(step.firstShown)))
            << "the name is written in its panel's colour";
    }
    // The third step switched envelope 1 to segments and the fourth switched envelope 2 away from
    // them; editing one envelope must not have written the other's parameter.
    EXPECT_FLOAT_EQ(Value("Mseg Env1 Segments"), 1.0f);
    EXPECT_FLOAT_EQ(Value("Mseg Env2 Segments"), 0.0f);
    SaveWhenAsked("Panels and positions");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPanelActionsTest, TheTipSitsUnderTheUpperBarOrUnderTheLowerOneWhileTheUpperIsHidden)
{
    juce::Component& tip = PageComponent("Tip");
    const juce::Component& upper = PageComponent("Tip Upper Bar");
    const juce::Component& lower = PageComponent("Tip Lower Bar");
    // getBottom is the y just past the bar, so equality means the tip touches it without gap or
    // overlap: a bar at y 10 and 20 high puts the tip at 30.
    EXPECT_EQ(tip.getY(), upper.getBottom());
    Click(PageComponent("Tip Upper Switch"));
    EXPECT_FALSE(upper.isVisible());
    EXPECT_EQ(tip.getY(), lower.getBottom());
    // The same switch shows the upper bar again, and the tip must return to it rather than stay
    // under the lower one.
    Click(PageComponent("Tip Upper Switch"));
    EXPECT_EQ(tip.getY(), upper.getBottom());
    EXPECT_EQ(tip.getX(), upper.getX());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
