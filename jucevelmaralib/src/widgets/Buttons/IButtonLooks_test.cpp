/*
 * Renders image buttons off screen and checks the pixels, hits and effect flags that each state
 * produces. Most tests build a button from an XML element through the fixture, change its state
 * with SetToggleState or a slot, and then read a rendered pixel or ask hitTest. The fixture
 * supplies two PNG files, one opaque on the left and one on the right, so a single point tells
 * which image is in use. Effects are switched while drawing, so their test renders after each
 * state change before it looks at the flags.
 */
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"

#include "jucevelmaralib/src/DeclarativeUI/testing/AssignmentManagerTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/graphics/effects/ComponentFXStack.h"
#include "jucevelmaralib/src/graphics/effects/Shadower.h"
#include "jucevelmaralib/src/widgets/Buttons/testing/ButtonTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using Testing::Render;

const juce::Colour kIButtonRed(0xffff0000);
const juce::Colour kIButtonGreen(0xff00ff00);
const juce::Colour kIButtonBlue(0xff0000ff);

// A 4 x 2 PNG whose left or right half is opaque and the other half transparent.
std::string HalfPng(bool leftOpaque)
{
    // The image starts fully transparent and only two of its four columns are filled: columns 0
    // and 1 for the left half, 2 and 3 for the right. On a button 40 wide, x = 5 and x = 30 then
    // fall in different halves.
    juce::Image image(juce::Image::ARGB, 4, 2, true);
    image.clear({leftOpaque ? 0 : 2, 0, 2, 2}, kIButtonRed);
    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream(image, stream);
    return std::string(static_cast<const char*>(stream.getData()), stream.getDataSize());
}

class IButtonLooks : public Testing::ButtonsTest {
protected:
    IButtonLooks()
    {
        // The files are written and their folder registered before the image manager is dropped,
        // so an instance left by an earlier test cannot answer for "left.png" or "right.png" in
        // this one.
        folder.WriteFile("left.png", HalfPng(true));
        folder.WriteFile("right.png", HalfPng(false));
        Resources::GetInstance()->AddNewResourcesPath(folder.Path().string() + "/");
        VelmaraImageManager::DestroyInstance();
    }
    ~IButtonLooks() override
    {
        // The components go first, while the image manager still exists; the folder, being a
        // member, is removed only after this body has run.
        DestroyComponents();
        VelmaraImageManager::DestroyInstance();
    }

    ::Velmara::Testing::TempFolder folder;
};

TEST_F(IButtonLooks, TheActiveDrawablesPaintTheActiveStateAndInheritWhatTheyLeaveUnset)
{
    auto& button = BuildOne<IButton>(R"(<ibutton x="0" y="0" title="B" w="20" h="20" bg-color="ff0000ff"
        text="go" active-bg-color="ffff0000" disable-active-bg-color="ff00ff00"/>)");
    // The tests use one pixel near the corner, away from the centre of the button, to read the
    // background colour of the drawable in use.
    EXPECT_EQ(Render(button).getPixelAt(2, 2), kIButtonBlue);
    button.SetToggleState(true);
    EXPECT_EQ(Render(button).getPixelAt(2, 2), kIButtonRed);
    // No "active-text" is given, so the active drawable answers with the "go" of the plain one.
    EXPECT_EQ(button.ActiveDrawable().GetText(), "go");
    button.setEnabled(false);
    // The button is still active here, so disabling it selects the disable-active drawable. Once
    // it is inactive the same disabled button must leave that drawable, whatever colour it then
    // shows.
    EXPECT_EQ(Render(button).getPixelAt(2, 2), kIButtonGreen);
    button.SetToggleState(false);
    EXPECT_NE(Render(button).getPixelAt(2, 2), kIButtonGreen);

    // The table reads and writes the drawables by their prefixed names.
    EXPECT_EQ(button.GetAttributeValue("active-bg-color").ToColour(), kIButtonRed);
    button.SetAttributeValue("hover-active-bg-color", AttributeValue(kIButtonBlue));
    EXPECT_EQ(button.HoverActiveDrawable().Background().GetColour(), kIButtonBlue);
    button.SetAttributeValue("monostable", AttributeValue(true));
    EXPECT_TRUE(button.IsMonostable());
}

TEST_F(IButtonLooks, OnlyAButtonWithAnActiveImageTestsHitsOnItsPixels)
{
    // Without "active-bg-image" the alpha hit test is off, and x = 30 hits although it lies in the
    // transparent half of left.png.
    auto& plain = BuildOne<IButton>(R"(<ibutton x="0" y="0" title="B" w="40" h="20" bg-image="left.png"/>)");
    EXPECT_TRUE(plain.hitTest(30, 10)) << "transparent pixels of bg-image still hit";

    auto& button = BuildOne<IButton>(
        R"(<ibutton x="0" y="0" title="B" w="40" h="20" bg-image="left.png" active-bg-image="right.png"/>)");
    // While inactive, left.png decides: 5 is opaque and 30 is transparent. Activating the button
    // switches to right.png, and the two answers swap.
    EXPECT_TRUE(button.hitTest(5, 10));
    EXPECT_FALSE(button.hitTest(30, 10));
    button.SetToggleState(true);
    EXPECT_FALSE(button.hitTest(5, 10));
    EXPECT_TRUE(button.hitTest(30, 10));
    EXPECT_FALSE(button.hitTest(45, 10)) << "outside the bounds";
}

TEST_F(IButtonLooks, WithoutAnImageTheStateFillDecidesTheHit)
{
    auto& button = BuildOne<IButton>(R"(<ibutton x="0" y="0" title="B" w="40" h="20" bg-image="left.png"
        active-bg-image="right.png" active-bg-color="ffff0000"/>)");
    // The images are cleared only after the build, because "active-bg-image" must be present when
    // the attributes are read for the alpha hit test to stay on. With no image left, the inactive
    // state has no fill colour and misses, while the opaque red active fill hits.
    button.ClearImageAttribute("bg-image");
    button.ClearImageAttribute("active-bg-image");
    EXPECT_FALSE(button.hitTest(5, 10));
    button.SetToggleState(true);
    EXPECT_TRUE(button.hitTest(5, 10));
}

// Two drop shadows, the second switched off, under a button whose second effect is on while active.
TEST_F(IButtonLooks, TheEffectsFollowTheStateAsTheAttributesSay)
{
    // The attributes count effects from 1 and GetEffect counts from 0, so "active-fx1-on" concerns
    // GetEffect(0).
    DeclarativeUI::Test::XmlFixture xml(R"(<ibutton active-fx1-on="0" active-fx2-on="1"/>)");
    IButton button("B");
    button.setSize(20, 20);
    auto stack = std::make_unique<ComponentFXStack>();
    for (int i = 0; i < 2; ++i)
        stack->Append(std::make_unique<ComponentDropShadow>(
            button, ShadowEffect{true, kIButtonBlue, 2.0f, 1, 1}, false));
    // The second shadow must be switched off before SetIButtonAttributes runs, since that call
    // records the current flags as those of the inactive state: on, off. The attributes then give
    // off, on for the active state.
    stack->GetEffect(1).SetEnabled(false);
    // The button takes over the stack, so this plain pointer is kept to look at the effects
    // afterwards.
    ComponentFXStack* effects = stack.get();
    button.SetEffects(std::move(stack));
    button.SetIButtonAttributes(xml.Root(), nullptr, xml.shared);

    Render(button);
    EXPECT_TRUE(effects->GetEffect(0).IsEnabled());
    EXPECT_FALSE(effects->GetEffect(1).IsEnabled());
    button.SetToggleState(true);
    Render(button);
    EXPECT_FALSE(effects->GetEffect(0).IsEnabled());
    EXPECT_TRUE(effects->GetEffect(1).IsEnabled());
    button.SetToggleState(false);
    Render(button);
    EXPECT_TRUE(effects->GetEffect(0).IsEnabled());
    EXPECT_FALSE(effects->GetEffect(1).IsEnabled());
}

TEST_F(IButtonLooks, AShadowerHidesItsShadowWhileItsButtonIsOn)
{
    Shadower shadower("shade");
    shadower.setBounds(0, 0, 40, 40);
    auto owned = std::make_unique<IButton>("B");
    // The reference stays valid when ownership moves to the shadower below, because the button
    // itself does not move in memory.
    IButton& button = *owned;
    shadower.addAndMakeVisible(button);
    button.setBounds(10, 10, 20, 20);
    shadower.AddOwnedChild(std::move(owned));
    shadower.UpdateAfterChildrenLoading();
    EXPECT_TRUE(shadower.IsShadowVisible());
    // The state is changed through the button's slot, the way a declared connection would do it.
    CallSlot<void()>(button, "SwitchOn");
    EXPECT_FALSE(shadower.IsShadowVisible());
}

TEST_F(IButtonLooks, TheLearnHighlightFillsTheStateImageOrTheWholeButton)
{
    struct Case {
        const char* element;
        const char* image;
    } cases[] = {
        {"ibutton", "bg-image"},
        {"buttoncontrolled", "img-off"},
        {"circularbutton", "img-off"},
    };
    // The second argument is the number of discrete values, three here.
    model.Add(1, 3, 0.0f);
    for (const Case& c : cases) {
        for (const bool withImage : {true, false}) {
            const std::string image = withImage ? std::string(c.image) + R"(="left.png")" : "";
            auto& button = BuildOne<DeclarativeUI::SmartComponent>(
                std::string("<") + c.element + R"( x="0" y="0" title="B" w="40" h="20" param="1" )" + image +
                "/>");
            DeclarativeUI::Test::FakeAssignmentManager manager;
            manager.assignment.macroAssignable = true;
            dynamic_cast<DeclarativeUI::IViewControlled&>(button).InitMidiAssignables(&manager, &button);
            // This picture is taken before the learn mode is switched on and serves as the
            // baseline that the highlight is compared with.
            const juce::Image plain = Render(button);

            manager.modes.macroAssign = true;
            const juce::Image learning = Render(button);
            // x = 10 is in the opaque half of left.png and must be highlighted in both cases. x =
            // 30 is in the transparent half, so it is highlighted only when there is no image and
            // the whole button is filled.
            EXPECT_TRUE(DeclarativeUI::Testing::ShowsLearnBlueVioletOver(learning.getPixelAt(10, 10),
                                                                         plain.getPixelAt(10, 10)))
                << c.element << " " << image;
            EXPECT_EQ(DeclarativeUI::Testing::ShowsLearnBlueVioletOver(learning.getPixelAt(30, 10),
                                                                       plain.getPixelAt(30, 10)),
                      !withImage)
                << c.element << " " << image << ": the image's transparent half";
            // The button was given a pointer to `manager`, so it is destroyed before that local
            // goes out of scope at the end of the pass.
            DestroyComponents();
        }
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
