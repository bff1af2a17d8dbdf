/*
 * Draws Shadower and Glower around a child and checks the result by reading single pixels of
 * software snapshots. The drawing and toggle tests share one order: give the wrapper its bounds,
 * hand it a child through AddChild, then call UpdateAfterChildrenLoading, the step that also
 * refuses a wrong number of children. A later resize or ComponentChanged call then shows whether
 * the wrapper follows its child. Probe points are chosen by their distance from the child's edge.
 */
#include "jucevelmaralib/src/graphics/effects/Glower.h"
#include "jucevelmaralib/src/graphics/effects/Shadower.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using DeclarativeUI::Test::ErrorOf;
using DeclarativeUI::Test::XmlFixture;
// The glow is painted by the look-and-feel singleton, which must go before JUCE shuts down.
class Wrappers : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    ~Wrappers() override { ALookAndFeel::DestroyInstance(); }
};

// A child whose toggle state is a plain public flag. Setting it notifies nobody, so a test has to
// call ComponentChanged itself.
class ToggleChild : public SmartComponent, public IToggleable {
public:
    ToggleChild() : SmartComponent("toggle") {}
    bool IsToggledOn() const override { return on; }
    bool on = false;
};

// Puts the child both into JUCE's component tree, which paints it, and among the parent's owned
// children, which take over the unique_ptr. The returned pointer does not own the child and is
// valid only while the parent keeps it.
template <typename T = SmartComponent>
T* AddChild(SmartComponent& parent, juce::Rectangle<int> bounds, std::unique_ptr<T> owned)
{
    T* child = owned.get();
    parent.addAndMakeVisible(*owned);
    child->setBounds(bounds);
    parent.AddOwnedChild(std::move(owned));
    return child;
}

TEST_F(Wrappers, AShadowerDrawsASoftShadowBehindItsOnlyChild)
{
    XmlFixture xml("<shadower radius='8' off-x='4' off-y='4' alpha='1'/>");
    auto shadower = Shadower::Create(xml.Root(), "shade", xml.shared);
    shadower->setBounds(0, 0, 100, 100);
    shadower->SetFillColour(juce::Colours::white);
    SmartComponent* child = AddChild(*shadower, {30, 30, 40, 40}, std::make_unique<SmartComponent>("child"));
    child->SetFillColour(juce::Colours::red);
    shadower->UpdateAfterChildrenLoading();
    const juce::Image image = shadower->createComponentSnapshot(shadower->getLocalBounds(), true);
    // The child covers 30 to 69 on both axes. Moved down by the offset of 4 its rectangle would
    // end at row 73, so this pixel is outside the child but still in its shadow.
    EXPECT_LT(image.getPixelAt(60, 73).getBrightness(), 0.9f);
    // 25 pixels from the child's corner, far beyond radius 8, so the plain fill must be left.
    EXPECT_EQ(image.getPixelAt(5, 5), juce::Colours::white);
    EXPECT_EQ(image.getPixelAt(50, 50), juce::Colours::red);

    // Resized to twice the height, the shadow scales with it: 14 pixels below the child's
    // bottom it was out of reach, now 12 pixels below it are inside the radius.
    EXPECT_EQ(image.getPixelAt(60, 70 + 14), juce::Colours::white);
    shadower->setSize(200, 200);
    const juce::Image larger = shadower->createComponentSnapshot(shadower->getLocalBounds(), true);
    const juce::Rectangle<int> placed = child->getBounds();
    EXPECT_LT(larger.getPixelAt(placed.getCentreX(), placed.getBottom() + 12).getBrightness(), 0.9f);
}

TEST_F(Wrappers, AShadowerFollowsItsToggleChildByMode)
{
    struct Case {
        int mode;
        bool on;
        bool visible;
    };
    // Mode 1 shows the shadow while the child is off, mode 2 while it is on. Mode 0 is tried only
    // with the child on, and shows it.
    for (const Case& c : {Case{1, false, true}, Case{1, true, false}, Case{2, true, true},
                          Case{2, false, false}, Case{0, true, true}}) {
        Shadower shadower("shade");
        shadower.setBounds(0, 0, 50, 50);
        shadower.SetToggleMode(c.mode);
        ToggleChild* child = AddChild(shadower, {10, 10, 20, 20}, std::make_unique<ToggleChild>());
        shadower.UpdateAfterChildrenLoading();
        // Set after loading, so the cases with on = true load with the child still off and switch
        // it afterwards.
        child->on = c.on;
        shadower.ComponentChanged(child);
        EXPECT_EQ(shadower.IsShadowVisible(), c.visible) << c.mode << " " << c.on;
    }
}

TEST_F(Wrappers, WrappersWithoutExactlyOneChildAreRefused)
{
    Shadower shadower("shade");
    AddChild(shadower, {0, 0, 5, 5}, std::make_unique<SmartComponent>("a"));
    AddChild(shadower, {0, 0, 5, 5}, std::make_unique<SmartComponent>("b"));
    EXPECT_EQ(ErrorOf([&] { shadower.UpdateAfterChildrenLoading(); }),
              "Shadower component shade must have only one child.");
    // No child at all: with the two children above, this covers both sides of "exactly one".
    Glower glower("glow", 4.0f, juce::Colours::cyan);
    EXPECT_EQ(ErrorOf([&] { glower.UpdateAfterChildrenLoading(); }),
              "Glower component glow must have only one child.");
    XmlFixture xml("<glower glow-color='red'/>");
    EXPECT_NE(ErrorOf([&] {
                  Glower::Create(xml.Root(), "glow", xml.shared);
              }).find("Attribute (glow-thickness) required not defined"),
              std::string::npos);
}

TEST_F(Wrappers, AGlowerPaintsItsGlowInSoftwareWithoutAContextAndScalesIt)
{
    Glower glower("glow", 8.0f, juce::Colour(0xff00ffffu));
    glower.setBounds(0, 0, 80, 40);
    AddChild(glower, {20, 10, 40, 20}, std::make_unique<SmartComponent>("child"));
    glower.UpdateAfterChildrenLoading();
    EXPECT_FLOAT_EQ(glower.GetGlowThickness(), 8.0f);
    const juce::Image image = glower.createComponentSnapshot(glower.getLocalBounds(), true);
    // The child starts at x = 20, so x = 17 is three pixels outside it and within the thickness of
    // 8. The glower has no fill of its own here, so alpha comes from the glow.
    EXPECT_GT(image.getPixelAt(17, 20).getAlpha(), 0) << "glow just outside the child's left edge";
    // The glow colour has full blue and no red, so more blue than red shows its tint.
    EXPECT_GT(image.getPixelAt(17, 20).getBlue(), image.getPixelAt(17, 20).getRed());
    EXPECT_EQ(image.getPixelAt(1, 1).getAlpha(), 0);

    // Both sides double, from 80 x 40 to 160 x 80, and the thickness goes from 8 to 16 with them.
    glower.setSize(160, 80);
    EXPECT_FLOAT_EQ(glower.GetGlowThickness(), 16.0f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
