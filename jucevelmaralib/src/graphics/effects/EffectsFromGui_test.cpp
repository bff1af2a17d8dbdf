/*
 * Checks the way from "fx" attributes in GUI text to effects on a component: the builder reads the
 * element and its style, the registered creator makes a ComponentFXStack, and the tests inspect
 * the stack, the painted pixels or the build error. The fixture registers the effects on its
 * builder, and one test swaps in a builder without them to see the refusal.
 */
#include "jucevelmaralib/src/graphics/effects/ComponentFXStack.h"
#include "jucevelmaralib/src/graphics/effects/EffectComponents.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using DeclarativeUI::Testing::GuiFile;

// GUI files built by a builder whose factory knows the effects.
class EffectsFromGui : public DeclarativeUI::Testing::BuilderTest {
protected:
    EffectsFromGui() { RegisterEffectComponents(builder->GetFactory()); }
    ~EffectsFromGui() override
    {
        // Components go first, so none is left using the look and feel when its shared instance is
        // destroyed.
        DestroyComponents();
        ALookAndFeel::DestroyInstance();
    }

    ComponentFXStack* EffectsOf(const std::string& name)
    {
        // Null means either no effects or effects of another type, so tests expecting a stack
        // assert on it before use.
        return dynamic_cast<ComponentFXStack*>(Component(name).GetEffects());
    }
};

TEST_F(EffectsFromGui, FxAttributesOfTheElementOrItsStyleGiveTheComponentItsEffectStack)
{
    ASSERT_TRUE(Build(GuiFile(R"(<predefined-styles>
          <predefined-style title="Sunken" fx1="inner-shadow" fx1-inner-shadow-radius="5"/>
        </predefined-styles>
        <components>
          <smartcomponent title="Raised" x="0" y="0" w="50" h="50" fx1="drop-shadow"
                          fx1-drop-shadow-radius="4" fx2="inner-shadow" fx2-on="false"/>
          <smartcomponent title="Sunken" x="0" y="60" w="50" h="50" predefined-style="Sunken"/>
          <smartcomponent title="Plain" x="60" y="0" w="50" h="50"/>
        </components>)")))
        << builder->GetLastError();

    ComponentFXStack* raised = EffectsOf("Raised");
    ASSERT_NE(raised, nullptr);
    // fx2 is switched off but still counts: fx1 sits at index 0 and fx2 at index 1, and a disabled
    // effect keeps its place.
    ASSERT_EQ(raised->GetCount(), 2u);
    EXPECT_FLOAT_EQ(dynamic_cast<ComponentDropShadow&>(raised->GetEffect(0)).GetShadow().radius, 4.0f);
    EXPECT_FALSE(raised->GetEffect(1).IsEnabled());
    ComponentFXStack* sunken = EffectsOf("Sunken");
    ASSERT_NE(sunken, nullptr);
    // The element itself has no fx attributes, so the 5 can only have come from its predefined
    // style.
    EXPECT_FLOAT_EQ(dynamic_cast<ComponentInnerShadow&>(sunken->GetEffect(0)).GetShadow().radius, 5.0f);
    EXPECT_EQ(Component("Plain").GetEffects(), nullptr);
}

TEST_F(EffectsFromGui, AnInnerShadowFromTheGuiDarkensTheEdgeOfTheComponent)
{
    ASSERT_TRUE(Build(GuiFile(R"(<components>
          <smartcomponent title="Panel" x="0" y="0" w="60" h="60" bg-color="ffffffff"
                          fx1="inner-shadow" fx1-inner-shadow-radius="8" fx1-inner-shadow-offset="3,3"
                          fx1-inner-shadow-color="ff000000" fx1-use-cache="false"/>
        </components>)")))
        << builder->GetLastError();
    SmartComponent& panel = Component("Panel");
    const juce::Image image = panel.createComponentSnapshot(panel.getLocalBounds(), true);
    // With offset 3 and radius 8 the shadow fades out about 11 pixels from the left edge, so x = 2
    // lies in it and the centre at 30 stays white.
    EXPECT_LT(image.getPixelAt(2, 30).getBrightness(), 0.9f);
    EXPECT_EQ(image.getPixelAt(30, 30), juce::Colours::white);
}

TEST_F(EffectsFromGui, AnUnknownEffectFailsTheBuildWithItsText)
{
    EXPECT_FALSE(Build(GuiFile(R"(<components>
          <smartcomponent title="Panel" x="0" y="0" w="60" h="60" fx1="sparkle"/></components>)")));
    EXPECT_THAT(builder->GetLastError(), testing::HasSubstr("[ComponentFXStack] Unknown fx type : sparkle"));
}

TEST_F(EffectsFromGui, WithoutTheEffectsLibraryAnFxAttributeFailsTheBuild)
{
    // Replaces the builder that the fixture's constructor prepared, so no effects creator is set
    // when fx1 is met.
    ReplaceBuilder([](SmartComponent* newRoot) {
        return std::make_unique<DeclarativeUI::Testing::TestBuilder>(newRoot);  // no effects registered
    });
    EXPECT_FALSE(Build(GuiFile(R"(<components>
          <smartcomponent title="Panel" x="0" y="0" w="60" h="60" fx1="drop-shadow"/></components>)")));
    EXPECT_THAT(builder->GetLastError(), testing::HasSubstr("Panel: effects (\"fx1\") are not available"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
