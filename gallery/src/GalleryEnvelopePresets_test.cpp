// The envelope presets page driven through the window: the strip scrolled by its arrows, a preset
// loaded into the first envelope by a click, the second envelope chosen in the drop-down and loaded,
// and "None" chosen, after which a click loads nothing; the second strip scrolls three presets a click
// and counts its envelopes from zero.
#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetWidgets/MsegPresetBrowser.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

class GalleryEnvelopePresetsTest : public GalleryTest {
protected:
    JuceVelmaraLib::MsegPresetBrowser& OpenPage(const std::string& strip = "Envelope Strip")
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Envelope presets");
        return dynamic_cast<JuceVelmaraLib::MsegPresetBrowser&>(PageComponent(strip));
    }
    SmartComponent& StripChild(const std::string& suffix, const std::string& strip = "Envelope Strip")
    {
        // A strip's parts are page components named after it, such as "Envelope Strip_ScrollLeft",
        // so the same suffix finds the matching part of either strip.
        return dynamic_cast<SmartComponent&>(PageComponent(strip + "_" + suffix));
    }
    // The captions of the preset buttons shown, left to right.
    std::vector<std::string> Shown(JuceVelmaraLib::MsegPresetBrowser& strip)
    {
        // The strip hands out hidden buttons too, so they are filtered by what is showing and then
        // sorted by x, which makes the result independent of the order in which the strip keeps
        // them.
        std::vector<SmartComponent*> shown;
        for (SmartComponent* button : strip.GetPresetButtons())
            if (button->isShowing())
                shown.push_back(button);
        std::sort(shown.begin(), shown.end(),
                  [](const SmartComponent* a, const SmartComponent* b) { return a->getX() < b->getX(); });
        std::vector<std::string> captions;
        for (const SmartComponent* button : shown)
            captions.push_back(button->GetText());
        return captions;
    }
    // Attack, decay and release of an envelope of the page.
    std::vector<double> Envelope(int envelope)
    {
        // The parameter names count envelopes from one, while GetTargetBlock counts from zero:
        // "Env 2" belongs to block 1.
        const std::string prefix = "Env " + std::to_string(envelope) + " ";
        return {Value(prefix + "Attack"), Value(prefix + "Decay"), Value(prefix + "Release")};
    }
    double Value(const std::string& name)
    {
        ParameterHost& host = mView->GetPage()->GetHost();
        return host.GetPlain(*host.FindId(name));
    }
    // Chooses the drop-down's item through its menu, as the user would.
    void ChooseEnvelope(const std::string& item)
    {
        // The presenter answers the menu in the user's place, so it has to be alive when the click
        // below opens it. The answer is the ID of the item with the given text; 0 is what JUCE
        // reports for a menu dismissed without a choice, so an unknown text chooses nothing.
        JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
            [item](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
                for (juce::PopupMenu::MenuItemIterator entry(menu); entry.next();)
                    if (entry.getItem().text == juce::String(item))
                        return entry.getItem().itemID;
                return 0;
            });
        Click(PageComponent("Envelope Chooser"));
    }
};

TEST_F(GalleryEnvelopePresetsTest, TheArrowsScrollTheStripAndAClickLoadsIntoTheChosenEnvelope)
{
    JuceVelmaraLib::MsegPresetBrowser& strip = OpenPage();
    using Names = std::vector<std::string>;
    EXPECT_EQ(Shown(strip), (Names{"Drone", "Pad", "Pluck"}));
    EXPECT_FALSE(StripChild("ScrollLeft").isEnabled());
    // Five presets in a window of three leave two steps of one preset, after which the right arrow
    // has nowhere to go.
    Click(StripChild("ScrollRight"));
    EXPECT_EQ(Shown(strip), (Names{"Pad", "Pluck", "Stab"}));
    Click(StripChild("ScrollRight"));
    EXPECT_EQ(Shown(strip), (Names{"Pluck", "Stab", "Swell"}));
    EXPECT_FALSE(StripChild("ScrollRight").isEnabled()) << "the last preset shows";

    // The number in a button's name is the preset's place in the whole list, counted from one, and
    // not its place in the window: Preset5 is Swell, although it shows third.
    Click(StripChild("Preset5"));
    EXPECT_NEAR(Value("Env 1 Attack"), 0.9, 1e-6);
    EXPECT_NEAR(Value("Env 1 Release"), 0.6, 1e-6);
    EXPECT_NEAR(Value("Env 2 Attack"), 0.5, 1e-6) << "the other envelope keeps its values";

    ChooseEnvelope("Envelope 2");
    // Checked before the click, since a preset loaded with the wrong target would overwrite the
    // first envelope.
    ASSERT_EQ(strip.GetTargetBlock(), 1);
    Click(StripChild("Preset3"));
    EXPECT_NEAR(Value("Env 2 Decay"), 0.2, 1e-6);
    EXPECT_NEAR(Value("Env 1 Decay"), 0.3, 1e-6) << "Swell's, as before";
    SaveWhenAsked("Envelope presets");

    ChooseEnvelope("None");
    // Stab has a decay of 0.1, so a load into the second envelope would show against Pluck's 0.2.
    Click(StripChild("Preset4"));
    EXPECT_NEAR(Value("Env 2 Decay"), 0.2, 1e-6) << "no envelope chosen: nothing loads";
    EXPECT_FALSE(PageComponent("MessagePopup").isVisible());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryEnvelopePresetsTest, TheManagersStepsLoadThePresetsIntoTheEnvelopeLoadedLast)
{
    using ::testing::DoubleNear;
    using ::testing::ElementsAre;
    JuceVelmaraLib::MsegPresetBrowser& strip = OpenPage();
    // Kept for an exact comparison later: values that nothing has written must come back equal
    // without a tolerance.
    const std::vector<double> envelope2 = Envelope(2);
    Click(PageComponent("Envelope Next"));
    EXPECT_THAT(Envelope(1), ElementsAre(DoubleNear(0.7, 1e-6), DoubleNear(0.5, 1e-6), DoubleNear(0.8, 1e-6)))
        << "from the first preset into envelope 1: Pad";
    Click(PageComponent("Envelope Previous"));
    EXPECT_NEAR(Value("Env 1 Release"), 1.0, 1e-6) << "Drone";
    // The steps run in a ring: from Pad back to Drone, and from Drone, the first, on to Swell, the
    // last.
    Click(PageComponent("Envelope Previous"));
    EXPECT_NEAR(Value("Env 1 Attack"), 0.9, 1e-6) << "back past the first: Swell";
    EXPECT_EQ(Envelope(2), envelope2) << "envelope 2 keeps its values";

    ChooseEnvelope("Envelope 2");
    ASSERT_EQ(strip.GetTargetBlock(), 1);
    // A click on the strip also moves the place from which the manager steps. It stood on Swell;
    // from Pluck the next step reaches Stab, and it goes into the envelope the click loaded.
    Click(StripChild("Preset3"));
    Click(PageComponent("Envelope Next"));
    EXPECT_THAT(Envelope(2),
                ElementsAre(DoubleNear(0.0, 1e-6), DoubleNear(0.1, 1e-6), DoubleNear(0.05, 1e-6)))
        << "after Pluck from the strip, into envelope 2: Stab";
    Click(PageComponent("Envelope First"));
    EXPECT_THAT(Envelope(2), ElementsAre(DoubleNear(0.5, 1e-6), DoubleNear(0.9, 1e-6), DoubleNear(1.0, 1e-6)))
        << "Drone";
    // Swell was the last preset loaded into this envelope, before the drop-down changed, so
    // neither later step may have reached it.
    EXPECT_NEAR(Value("Env 1 Attack"), 0.9, 1e-6) << "envelope 1 keeps Swell";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryEnvelopePresetsTest, TheSteppedStripMovesThreePresetsAClickAndItsFirstItemIsTheFirstEnvelope)
{
    using ::testing::DoubleNear;
    using ::testing::ElementsAre;
    using Names = std::vector<std::string>;
    // Passed to each helper below, because their default is the page's other strip.
    const std::string name = "Stepped Strip";
    JuceVelmaraLib::MsegPresetBrowser& strip = OpenPage(name);
    EXPECT_EQ(Shown(strip), (Names{"Drone", "Pad", "Pluck"}));
    // The window can start no later than the third preset, 5 - 3 = 2 counted from zero. A step of
    // three from 0 would reach 3 and is held at 2, so Pluck comes first.
    Click(StripChild("ScrollRight", name));
    EXPECT_EQ(Shown(strip), (Names{"Pluck", "Stab", "Swell"})) << "three on, held at the last three";
    EXPECT_FALSE(StripChild("ScrollRight", name).isEnabled());

    ASSERT_EQ(strip.GetTargetBlock(), 0) << "the parameter's first item";
    Click(StripChild("Preset4", name));
    EXPECT_THAT(Envelope(1),
                ElementsAre(DoubleNear(0.0, 1e-6), DoubleNear(0.1, 1e-6), DoubleNear(0.05, 1e-6)))
        << "Stab, into envelope 1";

    // Three back from 2 would be -1, which is held at 0.
    Click(StripChild("ScrollLeft", name));
    EXPECT_EQ(Shown(strip), (Names{"Drone", "Pad", "Pluck"})) << "three back, held at the first";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
