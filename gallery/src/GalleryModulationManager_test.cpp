// The modulation manager of the modulation editing page driven through the window: a hovered
// source shows its amounts on the destination knobs, a picked destination colours the sources that
// modulate it, and its removal menu takes them off.
#include "gallery/src/testing/GalleryClockedTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithModulationDisplay.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::IViewControlled;

// Background colours of a source's button: the first when the source modulates the picked
// destination, the second when it doesn't.
const juce::Colour kAssigned(0xffe88723);
const juce::Colour kNotAssigned(0xff3a3f47);

// Hovering and clicking go to the page's components as mouse events, and the clock is advanced by
// hand to cross the hover delay exactly. The tests then ask the widgets which parameter they're
// bound to or which colour they carry, so no pixels are compared. OpenPage comes first, as the
// host is reached through mView.
class GalleryModulationManagerTest : public GalleryClockedTest {
protected:
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Modulation editing");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    // Cast to int so that it compares directly with the ids the widgets return.
    int Id(const std::string& name) { return static_cast<int>(*Host().FindId(name)); }
    // The parameter the destination knob shows as its modulation amount.
    int ShownAmount(const std::string& destination)
    {
        auto& knob = PageComponent("Modulation Manager " + destination);
        auto& display = dynamic_cast<JuceVelmaraLib::WithModulationDisplay&>(knob);
        // Two steps: the display gives the index of its amount among the widget's own parameters,
        // and the widget turns that index into the id of the parameter bound there now.
        return dynamic_cast<IViewControlled&>(knob).GetParamIdFromIdx(display.GetAmountParamIndex());
    }
    juce::Colour SourceColour(const std::string& source)
    {
        return dynamic_cast<JuceVelmaraLib::Button&>(PageComponent("Modulation Manager " + source))
            .GetColours()
            .backgroundInactive;
    }
    void Hover(const std::string& title)
    {
        juce::Component& component = PageComponent(title);
        Mouse(component, component.getLocalBounds().getCentre(), false);
    }
};

TEST_F(GalleryModulationManagerTest, AHoveredSourceShowsItsAmountsOnTheDestinations)
{
    OpenPage();
    EXPECT_EQ(ShownAmount("Drive"), Id("ModMan LFO Drive"));
    Hover("Modulation Manager Random");
    // 49 ms and then 1 ms more land exactly on the 50 ms delay, so both sides of the limit are
    // checked.
    mClock.Advance(49);
    EXPECT_EQ(ShownAmount("Drive"), Id("ModMan LFO Drive")) << "not before 50 ms";
    mClock.Advance(1);
    EXPECT_EQ(ShownAmount("Drive"), Id("ModMan Random Drive"));
    EXPECT_EQ(ShownAmount("Cutoff"), Id("ModMan Random Cutoff"));
    EXPECT_TRUE(
        dynamic_cast<JuceVelmaraLib::WithModulationDisplay&>(PageComponent("Modulation Manager Drive"))
            .IsEditMode());
    Click(PageComponent("Modulation Manager Env"));
    // The title is no source, so this ends the hover. After the delay the knobs must show the
    // amounts of Env, the source just clicked, and not go back to the LFO they began with.
    Hover("Modulation Manager Title");
    mClock.Advance(50);
    EXPECT_FLOAT_EQ(Host().GetNormalised(*Host().FindId("ModMan Source")), 2.0f / 3.0f);
    EXPECT_EQ(ShownAmount("Resonance"), Id("ModMan Env Resonance")) << "the picked source stays";
    SaveWhenAsked("Modulation editing");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryModulationManagerTest, APickedDestinationColoursItsSourcesAndItsMenuRemovesThem)
{
    OpenPage();
    Click(PageComponent("Modulation Manager Pick Cutoff"));
    EXPECT_EQ(SourceColour("LFO"), kAssigned);
    EXPECT_EQ(SourceColour("Env"), kNotAssigned);
    EXPECT_EQ(SourceColour("Random"), kAssigned);
    // The amount control follows the picked destination even for Env, which doesn't modulate
    // Cutoff.
    EXPECT_EQ(
        dynamic_cast<IViewControlled&>(PageComponent("Modulation Manager Env Amount")).GetParamIdFromIdx(0),
        Id("ModMan Env Cutoff"));

    std::vector<std::string> offered;
    // Answers the popup menu in place of a user: it notes the items' texts and returns the id of
    // the chosen one. It must exist before the right click that opens the menu.
    JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
        [&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
            for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
                offered.push_back(item.getItem().text.toStdString());
            // An item id, not a position: "Remove All" is the seventh entry in the list below.
            return 5;  // "Remove All"
        });
    juce::Component& pick = PageComponent("Modulation Manager Pick Cutoff");
    Mouse(pick, pick.getLocalBounds().getCentre(), true, juce::ModifierKeys::rightButtonModifier);
    Mouse(pick, pick.getLocalBounds().getCentre(), false);
    // Env has no removal entry, since it doesn't modulate Cutoff.
    EXPECT_EQ(offered, (std::vector<std::string>{"Modulators", "Remove LFO", "Remove Random", "", "Mute All",
                                                 "Unmute All", "Remove All"}));
    // 0.5 is no amount, so removing a modulation means setting its amount back to the middle.
    EXPECT_FLOAT_EQ(Host().GetNormalised(*Host().FindId("ModMan LFO Cutoff")), 0.5f);
    EXPECT_FLOAT_EQ(Host().GetNormalised(*Host().FindId("ModMan Random Cutoff")), 0.5f);
    EXPECT_EQ(SourceColour("LFO"), kNotAssigned);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
