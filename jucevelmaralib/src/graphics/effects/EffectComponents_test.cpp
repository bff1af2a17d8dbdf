/*
 * Builds small GUI texts through a builder with the effect elements registered and checks what
 * comes out: widget type, bounds, parameter binding, background and child count, or the error text
 * of a failed build. Each test gets its own fixture, so parameter items set up in one don't reach
 * another.
 */
#include "jucevelmaralib/src/graphics/effects/EffectComponents.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/graphics/opengl/BlurableComponent.h"
#include "jucevelmaralib/src/graphics/opengl/Led.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLRenderedSmartComponent.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::GuiFile;

class EffectComponentsTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    // The base class has made the builder by now; the elements have to be in its factory before a
    // test calls Build.
    EffectComponentsTest() { RegisterEffectComponents(builder->GetFactory()); }
};

TEST_F(EffectComponentsTest, ALedIsBuiltBoundToItsParameter)
{
    // Entry 7 has to exist before the build, since the led below names it in param="7".
    builder->parameterItems[7] = {};
    ASSERT_TRUE(Build(GuiFile(R"(<components>
        <led x="0" y="0" title="Lamp" w="20" h="20" param="7"/>
    </components>)")))
        << builder->GetLastError();
    auto* led = dynamic_cast<Led*>(&Component("Lamp"));
    ASSERT_NE(led, nullptr);
    EXPECT_NE(led->GetParamController(-1), nullptr);
    EXPECT_EQ(led->getBounds(), juce::Rectangle<int>(0, 0, 20, 20));
}

TEST_F(EffectComponentsTest, TheOpenGLLayersAreBuiltFromTheirTitlesAndHoldTheirChildren)
{
    ASSERT_TRUE(Build(GuiFile(R"(<components>
        <blurable-component x="0" y="0" title="Pages" w="200" h="100">
            <smartcomponent x="0" y="0" title="Page" w="200" h="100"/>
        </blurable-component>
        <opengl-smartcomponent x="0" y="0" title="Layer" w="200" h="100" bg-color="FF102030">
            <smartcomponent x="0" y="0" title="Inside" w="20" h="10"/>
        </opengl-smartcomponent>
    </components>)")))
        << builder->GetLastError();
    auto* blurable = dynamic_cast<BlurableComponent*>(&Component("Pages"));
    ASSERT_NE(blurable, nullptr);
    EXPECT_TRUE(blurable->UsesOpenGL());
    auto* layer = dynamic_cast<OpenGLRenderedSmartComponent*>(&Component("Layer"));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->Background().GetColour(), juce::Colour(0xFF102030)) << "read in the common step";
    // One smartcomponent was nested in each layer, so a count of 0 would mean the children were
    // dropped or attached elsewhere.
    for (const DeclarativeUI::SmartComponent* parent :
         std::initializer_list<DeclarativeUI::SmartComponent*>{blurable, layer})
        EXPECT_EQ(parent->GetOwnedChildCount(), 1u) << parent->GetName();
}

TEST_F(EffectComponentsTest, ALedWithAnUnknownImageStopsTheBuild)
{
    // The parameter is supplied here too, so the unknown image is what stops the build, not a
    // missing parameter.
    builder->parameterItems[7] = {};
    EXPECT_FALSE(Build(GuiFile(R"(<components>
        <led x="0" y="0" title="Lamp" w="20" h="20" param="7" image="nowhere"/>
    </components>)")));
    EXPECT_NE(builder->GetLastError().find("Can't find image nowhere for Led Lamp"), std::string::npos)
        << builder->GetLastError();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
