// The sound-design tips page driven through the window: the tips menu opened by a click shows the
// tips (the overlay dims all but the tipped controls and the lamp), the preview button shows them
// while hovered, edit mode gives a tip-less knob a tip through its edit button, Remove All asks
// first, and the second row's labels follow their methods (a hover-only tip toggling one, another
// tip opening one).
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetWidgets/HighlightContainer.h"
#include "jucevelmaralib/src/PresetWidgets/HighlightOverlay.h"
#include "jucevelmaralib/src/PresetWidgets/HighlightRules.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <functional>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::HighlightContainer;
using JuceVelmaraLib::HighlightRules::MenuIds;
using JuceVelmaraLib::HighlightRules::TipRegion;

// Drives the tips page by clicks and pointer moves and reads the outcome from the page's
// parameters, the overlay and the controls. The helpers look things up afresh on each call, so a
// test can compare the state before and after a step.
class GallerySoundDesignTipsTest : public GalleryTest {
protected:
    void SetUp() override
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Sound-design tips");
    }
    // The presenter is global, so it is cleared even if a test ends early; otherwise it would
    // answer the menus of later tests.
    void TearDown() override { JuceVelmaraLib::SetMenuPresenter(nullptr); }

    // A click on the Tips button, the menu answered with `choice`.
    void ChooseInTipsMenu(int choice)
    {
        // Answers the menu at once with the given id instead of showing it, so the choice can be
        // checked as soon as the click returns. The id is captured by value.
        JuceVelmaraLib::SetMenuPresenter(
            [choice](juce::PopupMenu&, const juce::PopupMenu::Options&) { return choice; });
        Click(PageComponent("Tips Menu"));
        JuceVelmaraLib::SetMenuPresenter(nullptr);
    }
    float Value(const std::string& name)
    {
        ParameterHost& host = mView->GetPage()->GetHost();
        // The result of FindId is dereferenced unchecked, so the name must be that of a parameter
        // on the page.
        return host.GetNormalised(*host.FindId(name));
    }
    TipRegion Tip(const std::string& name)
    {
        ParameterHost& host = mView->GetPage()->GetHost();
        const std::vector<std::uint8_t>& data = host.GetData(*host.FindId(name));
        // A tip is kept as the bytes of a data parameter and is decoded here into its region.
        return JuceVelmaraLib::HighlightRules::RegionFromBytes(data.data(),
                                                               static_cast<std::uint32_t>(data.size()));
    }
    HighlightContainer& Container(const std::string& name)
    {
        // A cast to a reference throws std::bad_cast if the component has another type, so a wrong
        // name cannot go on as a null pointer.
        return dynamic_cast<HighlightContainer&>(PageComponent(name));
    }
    JuceVelmaraLib::HighlightOverlay& Overlay()
    {
        return dynamic_cast<JuceVelmaraLib::HighlightOverlay&>(PageComponent("Highlight Overlay"));
    }
    // Whether the overlay dims the centre of the component.
    bool Dimmed(const std::string& name)
    {
        juce::Component& component = PageComponent(name);
        // The dimmed area is in the overlay's coordinates, so the centre is converted to them
        // first. Only this one point is tested; a component dimmed at its edges would count as not
        // dimmed.
        const juce::Point<int> centre =
            Overlay().getLocalPoint(&component, component.getLocalBounds().getCentre());
        return Overlay().GetDimmedArea().containsPoint(centre);
    }
};

// The same menu item works as a switch: the first choice shows the overlay and the second hides
// it.
TEST_F(GallerySoundDesignTipsTest, ShowTipsDimsAllButTheTippedControlsAndTheLamp)
{
    EXPECT_FALSE(Overlay().isVisible());
    ChooseInTipsMenu(MenuIds::kShowTips);
    EXPECT_EQ(Value("Tips On"), 1.0f);
    ASSERT_TRUE(Overlay().isVisible()) << "the lamp's state shows the overlay";
    EXPECT_FALSE(Dimmed("Cutoff bg"));
    EXPECT_FALSE(Dimmed("Mode bg"));
    // The counterpart to the two tipped controls: without it, an overlay that dims nothing would
    // pass as well.
    EXPECT_TRUE(Dimmed("Resonance bg")) << "no tip";
    EXPECT_FALSE(Dimmed("Tips Lamp"));
    EXPECT_TRUE(Dimmed("Tips Preview"));
    EXPECT_EQ(PageComponent("Cutoff Text").getName(), "Cutoff Text");
    EXPECT_EQ(Container("Cutoff bg").GetLabel(), &PageComponent("Cutoff Text"));
    SaveWhenAsked("Sound-design tips shown");
    ChooseInTipsMenu(MenuIds::kShowTips);
    EXPECT_FALSE(Overlay().isVisible());
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GallerySoundDesignTipsTest, ThePreviewButtonShowsTheTipsWhileThePointerRestsOnIt)
{
    juce::Component& preview = PageComponent("Tips Preview");
    Mouse(preview, preview.getLocalBounds().getCentre(), false);
    EXPECT_EQ(Value("Tips Hover"), 1.0f);
    EXPECT_TRUE(Container("Cutoff bg").IsTipShownFlag());
    // Moving onto another component is what ends the hover; the container's flag must follow the
    // parameter back.
    Mouse(PageComponent("Tips Caption"), {2, 2}, false);
    EXPECT_EQ(Value("Tips Hover"), 0.0f);
    EXPECT_FALSE(Container("Cutoff bg").IsTipShownFlag());
}

TEST_F(GallerySoundDesignTipsTest, InEditModeTheEditButtonGivesAKnobItsTip)
{
    ChooseInTipsMenu(MenuIds::kEditTips);
    EXPECT_EQ(Value("Tips Edit"), 1.0f);
    // Choosing edit mode turns the tips on as well, without a separate choice of the show item.
    EXPECT_EQ(Value("Tips On"), 1.0f);
    HighlightContainer& resonance = Container("Resonance bg");
    // Hovers 3 pixels inside the bottom right corner of the knob, not its centre.
    Mouse(resonance, {resonance.getWidth() - 3, resonance.getHeight() - 3}, false);
    ASSERT_TRUE(resonance.GetEditButton().isVisible()) << "hovered in edit mode";
    Click(resonance.GetEditButton());
    // The tip is read back from the stored parameter, so this checks what was saved and not just
    // what is drawn.
    const TipRegion tip = Tip("Resonance Tip");
    EXPECT_NEAR(tip.start, 0.2f, 1e-4);
    EXPECT_NEAR(tip.end, 0.45f, 1e-4);
    // The same knob is dimmed in the first test, where it has no tip; the new tip now keeps it
    // clear.
    EXPECT_FALSE(Dimmed("Resonance bg"));
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GallerySoundDesignTipsTest, RemoveAllAsksAndOkRemovesEveryTip)
{
    ChooseInTipsMenu(MenuIds::kRemoveAll);
    auto& popup = dynamic_cast<JuceVelmaraLib::MessagePopup&>(PageComponent("MessagePopup"));
    ASSERT_TRUE(popup.isVisible());
    // Choosing the item must not remove anything yet; the tips go when the popup is answered.
    EXPECT_TRUE(Tip("Cutoff Tip").IsTip());
    Click(PageComponent("MessagePopup Buttons 1"));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(Tip("Cutoff Tip").IsTip());
    EXPECT_FALSE(Tip("Mode Tip").IsTip());
}

// Follows two labels through one sequence of states: one answers by its toggle state, the other by
// being visible.
TEST_F(GallerySoundDesignTipsTest, TheHoverOnlyTipTogglesItsLabelWhilePreviewedAndTheOtherOpensItsLabel)
{
    auto& driveLabel = dynamic_cast<JuceVelmaraLib::Button&>(PageComponent("Drive Text"));
    juce::Component& widthLabel = PageComponent("Width Text");
    juce::Component& preview = PageComponent("Tips Preview");
    struct Step {
        const char* what;
        std::function<void()> act;
        bool driveToggled;
        bool widthShown;
    };
    // The steps build on each other and must stay in this order: the second choice of the show
    // item, for example, hides the tips because the first has shown them. Showing gives Drive
    // false and Width true, hiding gives false for both, and previewing gives true for both.
    const std::vector<Step> steps = {
        {"at the start", [] {}, false, false},
        {"tips shown: hover-only keeps Drive's off", [&] { ChooseInTipsMenu(MenuIds::kShowTips); }, false,
         true},
        {"tips hidden", [&] { ChooseInTipsMenu(MenuIds::kShowTips); }, false, false},
        {"previewed", [&] { Mouse(preview, preview.getLocalBounds().getCentre(), false); }, true, true},
        {"no longer previewed",
         [&] {
             Mouse(PageComponent("Tips Caption"), {2, 2}, false);
         },
         false, false},
        {"edit mode: the tips on count", [&] { ChooseInTipsMenu(MenuIds::kEditTips); }, true, true},
    };
    // These checks do not end the test on failure, so the remaining steps still run, and the
    // step's text tells which one differed.
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(driveLabel.GetToggleState(), step.driveToggled) << step.what;
        EXPECT_EQ(widthLabel.isVisible(), step.widthShown) << step.what;
    }
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
