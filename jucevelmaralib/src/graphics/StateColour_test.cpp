/*
 * Drives one colour through the normal, hovered and disabled states of a fake widget, then repeats
 * the choice with the disabled and normal attributes missing. The state object is shared by both
 * parts, so its flags carry over from step to step.
 */
#include "jucevelmaralib/src/graphics/StateColour.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::XmlFixture;

// Its flags are changed after InitFromXML; the colour sees that because it keeps a pointer to the
// state and asks it at each Get.
struct FakeState : IColourState {
    bool IsDisabled() const override { return disabled; }
    bool IsHovered() const override { return hovered; }
    bool disabled = false;
    bool hovered = false;
};

TEST(StateColour, TheWidgetsStateChoosesTheColour)
{
    XmlFixture fixture(
        R"(<test><full text-color="ff0000" hover-text-color="00ff00" disable-text-color="0000ff"/><plain/>)"
        R"(<hoverOnly hover-text-color="00ff00"/></test>)");
    FakeState state;
    StateColour colour;
    EXPECT_EQ(colour.Get().getARGB(), 0x00000000u);  // no widget yet
    colour.InitFromXML(fixture.Root().first_node("full"), nullptr, fixture.shared, &state, "text-color");
    EXPECT_EQ(colour.Get().getARGB(), 0xffff0000u);
    state.hovered = true;
    EXPECT_EQ(colour.Get().getARGB(), 0xff00ff00u);
    // hovered is still true here, so this shows that disabled wins over hover.
    state.disabled = true;
    EXPECT_EQ(colour.Get().getARGB(), 0xff0000ffu);

    StateColour noDisabled;
    // Set before reading, because InitFromXML passes the current normal colour as the default.
    noDisabled.normal = juce::Colour(0xff111111u);
    noDisabled.InitFromXML(fixture.Root().first_node("hoverOnly"), nullptr, fixture.shared, &state,
                           "text-color");
    EXPECT_EQ(noDisabled.Get().getARGB(), 0xff00ff00u);  // disabled without a disabled colour: the hover rule
    state.hovered = false;
    EXPECT_EQ(noDisabled.Get().getARGB(), 0xff111111u);  // the normal colour kept as default
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
