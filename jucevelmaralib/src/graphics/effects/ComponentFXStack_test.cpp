/*
 * Checks effect stacks from XML text to rendered pixels. One fixture reads declarations and
 * inspects the resulting effects, slots, error messages and log lines; the other renders a small
 * parent and child and compares single pixels with and without approximation. The pixel tests
 * mostly compare brightness between places or against a loose limit, so they do not depend on
 * exact blur values. The shadow's scaling is tested on its own, without a component.
 */
#include "jucevelmaralib/src/graphics/effects/ComponentFXStack.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "basictools/testing/LogCapture.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using DeclarativeUI::Test::ErrorOf;
using DeclarativeUI::Test::XmlFixture;

// Holds the component and the XML source that the declarations are read against. A stack kept in a
// test's local variable is destroyed before the widget, as its effects need in order to
// unregister.
class EffectStack : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    std::unique_ptr<ComponentFXStack> Read(const std::string& xml)
    {
        fixture = std::make_unique<XmlFixture>(xml);
        // Lets the declarations use an expression, which shows that numbers are evaluated and not
        // just parsed.
        fixture->shared.numericConstants.GetDouble("TWO") = 2.0;
        // Gives opaque black for every colour text, so no test here depends on colour syntax.
        fixture->shared.colourParser = [](BasicShared&, std::string_view) { return 0xff000000u; };
        return ComponentFXStack::Create(widget, &fixture->Root(), nullptr, fixture->shared);
    }

    SmartComponent widget{"widget"};
    std::unique_ptr<XmlFixture> fixture;
};

TEST_F(EffectStack, TheNumberedAttributesMakeTheStack)
{
    EXPECT_EQ(Read("<c/>"), nullptr);
    EXPECT_EQ(Read("<c fx2='drop-shadow'/>"), nullptr) << "the list starts at fx1";

    // With TWO as 2 the radius 3*TWO becomes 6 and the offset "TWO*2,1" becomes 4,1. The second
    // effect tests the layer and the on flag, the third the cache flag.
    auto stack = Read("<c fx1='drop-shadow' fx1-drop-shadow-radius='3*TWO' fx1-drop-shadow-offset='TWO*2,1'"
                      " fx2='inner-shadow' fx2-inner-shadow-over-children='true' fx2-on='false'"
                      " fx3='dual-inner-shadow' fx3-use-cache='false'/>");
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->GetCount(), 3u);
    // The cast to a reference throws if the effect has another class, so it checks the type as
    // well.
    auto& drop = dynamic_cast<ComponentDropShadow&>(stack->GetEffect(0));
    EXPECT_EQ(drop.GetLayer(), 0);
    EXPECT_FLOAT_EQ(drop.GetShadow().radius, 6.0f);
    EXPECT_EQ(drop.GetShadow().offsetX, 4);
    EXPECT_EQ(drop.GetShadow().offsetY, 1);
    EXPECT_FALSE(drop.GetShadow().inner);
    auto& inner = dynamic_cast<ComponentInnerShadow&>(stack->GetEffect(1));
    EXPECT_EQ(inner.GetLayer(), 2);
    EXPECT_FALSE(inner.IsEnabled()) << "kept in the stack, never drawn";
    EXPECT_TRUE(inner.GetShadow().inner);
    auto& dual = dynamic_cast<ComponentDualInnerShadow&>(stack->GetEffect(2));
    EXPECT_EQ(dual.GetLayer(), 1);
    EXPECT_FALSE(dual.UsesCache());
    // One declaration yields both shadows: B is read as inner, A is its copy turned into an outer
    // one.
    EXPECT_TRUE(dual.GetShadowB().inner);
    EXPECT_FALSE(dual.GetShadowA().inner);
}

// Slot numbers follow the attributes and start at 1, so ActivateComponentFX_2 acts on the effect
// at index 1.
TEST_F(EffectStack, ActivateComponentFXSlotsSwitchTheNumberedEffects)
{
    DeclarativeUI::SignalSlotEntry entry;
    EXPECT_FALSE(widget.GetSlot(entry, "ActivateComponentFX_1")) << "no stack, no slot";
    widget.SetEffects(Read("<c fx1='drop-shadow' fx2='inner-shadow' fx2-on='false'/>"));
    auto& stack = static_cast<ComponentFXStack&>(*widget.GetEffects());
    // In turn: below the first number, beyond the two effects, a leading zero, no number, and text
    // after the number.
    for (const char* missing : {"ActivateComponentFX_0", "ActivateComponentFX_3", "ActivateComponentFX_01",
                                "ActivateComponentFX_", "ActivateComponentFX_1x"})
        EXPECT_FALSE(widget.GetSlot(entry, missing)) << missing;
    const auto call = [&](const char* name, int value) {
        // A failed ASSERT leaves just this lambda, but it does so before the slot value is used.
        ASSERT_TRUE(widget.GetSlot(entry, name)) << name;
        (*boost::any_cast<std::function<void(int)>>(&entry.value))(value);
    };
    // The effects start as on and off, and each is switched to the opposite, so a slot that does
    // nothing or hits the wrong effect is noticed.
    call("ActivateComponentFX_2", 1);
    call("ActivateComponentFX_1", 0);
    EXPECT_FALSE(stack.GetEffect(0).IsEnabled());
    EXPECT_TRUE(stack.GetEffect(1).IsEnabled());
    call("ActivateComponentFX_2", 0);
    EXPECT_FALSE(stack.GetEffect(1).IsEnabled());
}

// Each case compares the whole message, including the quoted faulty value. The offset cases have
// one number and three, on either side of the expected two.
TEST_F(EffectStack, BadDeclarationsAreRefused)
{
    struct Case {
        const char* xml;
        const char* error;
    };
    for (const Case& c : {
             Case{"<c fx1='glow'/>", "[ComponentFXStack] Unknown fx type : glow"},
             Case{"<c fx1='drop-shadow' fx1-drop-shadow-offset='3'/>",
                  "[ShadowEffect] wrong offset declaration, expecting \"x,y\", but using \"3\"."},
             Case{"<c fx1='inner-shadow' fx1-inner-shadow-offset='1,2,3'/>",
                  "[ShadowEffect] wrong offset declaration, expecting \"x,y\", but using \"1,2,3\"."},
         })
        EXPECT_EQ(ErrorOf([&] { Read(c.xml); }), c.error) << c.xml;
}

TEST_F(EffectStack, OversizedShadowNumbersAreLimitedAndLogged)
{
    // Has to exist before Read, since the limits are logged while the attributes are parsed.
    Velmara::Testing::LogCapture log({"gui"});
    // The first offset does not fit a 32-bit int, so the limit has to be applied before the value
    // is narrowed. The two offsets also cover both signs, and the radii both ends of their range.
    auto stack = Read("<c fx1='drop-shadow' fx1-drop-shadow-radius='1000000000' "
                      "fx1-drop-shadow-offset='-1000000000000,5000'"
                      " fx2='inner-shadow' fx2-inner-shadow-radius='-3'/>");
    ASSERT_NE(stack, nullptr);
    const ShadowEffect& drop = dynamic_cast<ComponentDropShadow&>(stack->GetEffect(0)).GetShadow();
    EXPECT_EQ(drop.radius, ShadowEffect::kMaxRadius);
    EXPECT_EQ(drop.offsetX, -ShadowEffect::kMaxOffset);
    EXPECT_EQ(drop.offsetY, ShadowEffect::kMaxOffset);
    EXPECT_EQ(dynamic_cast<ComponentInnerShadow&>(stack->GetEffect(1)).GetShadow().radius, 0.0f);
    // Each text must be found in exactly one line, so a limit that is logged twice fails too.
    for (const char* line :
         {"fx1-drop-shadow-radius = 1000000000 limited to 128: a blur radius is never negative",
          "fx1-drop-shadow-offset = -1000000000000 limited to -256", "fx1-drop-shadow-offset = 5000",
          "fx2-inner-shadow-radius = -3 limited to 0"})
        EXPECT_EQ(log.LinesWith(line).size(), 1u) << line << "\n" << log.Text();
}

// A radius of 0.4 at scale 2 gives 0.8, cut to 0, which means no shadow; at scale 3 it gives 1.2,
// cut to 1, and the offset 3 becomes 9.
TEST(ShadowEffect, TheRadiusIsScaledAndTruncated)
{
    ShadowEffect shadow;
    shadow.enabled = true;
    shadow.radius = 0.4f;
    shadow.offsetX = 3;
    EXPECT_FALSE(shadow.GetScaledShadow(2.0f).has_value());
    const auto scaled = shadow.GetScaledShadow(3.0f);
    ASSERT_TRUE(scaled.has_value());
    EXPECT_EQ(scaled->radius, 1);
    EXPECT_EQ(scaled->offset, juce::Point<int>(9, 0));
    // Radius and scale are those that worked just above, so the zero alpha is the sole reason for
    // getting no shadow.
    shadow.colour = juce::Colour(0x00000000u);
    EXPECT_FALSE(shadow.GetScaledShadow(3.0f).has_value()) << "transparent";
}

// A white parent of 100 x 100 with a red 40 x 40 child at (30, 30).
class ShadowPixels : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    ShadowPixels()
    {
        parent.setBounds(0, 0, 100, 100);
        parent.SetFillColour(juce::Colours::white);
        parent.addAndMakeVisible(child);
        child.setBounds(30, 30, 40, 40);
        child.SetFillColour(juce::Colours::red);
    }
    // Detaches the child while both components still exist; the members are destroyed afterwards,
    // child first.
    ~ShadowPixels() override { parent.removeChildComponent(&child); }

    // Radius 8 and offset 4,4 are the basis of the pixel positions and the 56 x 56 areas expected
    // below.
    ShadowEffect Shadow(bool inner) const
    {
        ShadowEffect shadow;
        shadow.enabled = true;
        shadow.inner = inner;
        shadow.radius = 8.0f;
        shadow.offsetX = 4;
        shadow.offsetY = 4;
        return shadow;
    }
    // Replaces the child's whole stack, so each loop turn in the tests starts with one new effect.
    // The effect must have been made for child.
    void Install(std::unique_ptr<IComponentFX> effect)
    {
        auto stack = std::make_unique<ComponentFXStack>();
        stack->Append(std::move(effect));
        child.SetEffects(std::move(stack));
    }
    juce::Image Render() { return parent.createComponentSnapshot(parent.getLocalBounds(), true); }

    SmartComponent parent{"parent"};
    SmartComponent child{"child"};
};

TEST_F(ShadowPixels, ADropShadowDarkensTheParentBelowAndRightOfTheChild)
{
    for (const bool approximate : {true, false}) {
        Install(std::make_unique<ComponentDropShadow>(child, Shadow(false), approximate));
        const juce::Image image = Render();
        // The child ends at pixel 69, while its shadow's shape is moved by 4 and ends at 73. This
        // point and the next therefore lie outside the child but still on the moved shape.
        const float below = image.getPixelAt(60, 73).getBrightness();
        const float aside = image.getPixelAt(73, 60).getBrightness();
        EXPECT_LT(below, 0.95f) << approximate;
        EXPECT_LT(aside, 0.95f) << approximate;
        // The blur reaches left to 34 - 8 = 26, so column 25 stays brighter.
        EXPECT_GT(image.getPixelAt(25, 50).getBrightness(), below)
            << "the offset moves it away from the left";
        EXPECT_EQ(image.getPixelAt(5, 5), juce::Colours::white) << approximate;
        EXPECT_EQ(image.getPixelAt(50, 50), juce::Colours::red) << "the child paints over it";
    }
}

TEST_F(ShadowPixels, AnInnerShadowDarkensTheChildAlongItsEdges)
{
    for (const bool approximate : {true, false}) {
        Install(std::make_unique<ComponentInnerShadow>(child, 1, Shadow(true), approximate));
        const juce::Image image = Render();
        // Six pixels in from the top left corner, the side where the offset pushes the shadow
        // inwards. The centre point is ten pixels from the nearest edges. The red channel is
        // compared because a darker red shows there.
        const juce::Colour edge = image.getPixelAt(36, 36);
        const juce::Colour centre = image.getPixelAt(60, 60);
        EXPECT_LT(edge.getRed(), centre.getRed()) << approximate;
        EXPECT_EQ(image.getPixelAt(25, 25), juce::Colours::white) << "nothing outside " << approximate;
    }
}

TEST_F(ShadowPixels, TheCachedImageIsKeptUntilTheComponentMoves)
{
    Install(std::make_unique<ComponentDropShadow>(child, Shadow(false), true));
    auto& effect = dynamic_cast<ComponentFXStack&>(*child.GetEffects()).GetEffect(0);
    Render();
    ASSERT_TRUE(effect.CachedImage().isValid());
    // 40 pixels plus the radius 8 on both sides make 56; the offset moves the area without
    // enlarging it.
    EXPECT_EQ(effect.CachedImage().getBounds(), juce::Rectangle<int>(0, 0, 56, 56));
    // The size stays the same, so this shows that a move alone drops the image. The area then
    // starts at 20 + 4 - 8 = 16.
    child.setTopLeftPosition(20, 20);
    EXPECT_FALSE(effect.CachedImage().isValid());
    // The union of the effects grows the repaint area.
    EXPECT_EQ(child.GetRepaintBounds(), juce::Rectangle<int>(16, 16, 56, 56));
}

// A component far larger than any screen keeps its shadow but gets no cache image of its size.
TEST_F(ShadowPixels, AnAreaTooLargeToCacheIsPaintedUncachedAndLogged)
{
    Velmara::Testing::LogCapture log({"gui"});
    // With the blur the area is 56 x 1000016, about 56 million pixels against a limit of 16777216.
    child.setBounds(30, 30, 40, 1000000);
    Install(std::make_unique<ComponentDropShadow>(child, Shadow(false), true));
    auto& effect = dynamic_cast<ComponentFXStack&>(*child.GetEffects()).GetEffect(0);
    const juce::Image image = Render();
    EXPECT_FALSE(effect.UsesCache());
    EXPECT_FALSE(effect.CachedImage().isValid());
    // Turning the cache off must not lose the effect, so the same point as in the drop shadow test
    // is checked again.
    EXPECT_LT(image.getPixelAt(73, 60).getBrightness(), 0.95f) << "still shadowed";
    EXPECT_EQ(log.LinesWith("[ComponentFXStack] drop-shadow of child painted without its cache").size(), 1u)
        << log.Text();
}

TEST_F(ShadowPixels, CopiesKeepTheSettingsAndMismatchesAreLogged)
{
    // Approximation is off here, unlike in MakeEffect's defaults, and the radius is set, so the
    // copy has settings of its own to take over.
    Install(std::make_unique<ComponentDropShadow>(child, Shadow(false), false));
    SmartComponent target("target");
    child.GetEffects()->CopyTo(target);
    auto* copied = dynamic_cast<ComponentFXStack*>(target.GetEffects());
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->GetCount(), 1u);
    const auto& copy = dynamic_cast<const ComponentDropShadow&>(copied->GetEffect(0));
    EXPECT_FLOAT_EQ(copy.GetShadow().radius, 8.0f);
    // The copy must refer to the new component; one still tied to child would follow the wrong
    // moves.
    EXPECT_EQ(&copy.GetComponent(), &target);

    // Started after the successful copy, so the count below covers the mismatch alone.
    Velmara::Testing::LogCapture log({"gui"});
    // Declared after target and so destroyed before it, which lets the effect unregister from a
    // living component.
    ComponentInnerShadow other(target, 1, Shadow(true), true);
    copied->GetEffect(0).CopyToImpl(other);
    EXPECT_EQ(log.LinesWith("Trying to copy an ComponentDropShadow into a component FX that is not a "
                            "ComponentDropShadow.")
                  .size(),
              1u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
