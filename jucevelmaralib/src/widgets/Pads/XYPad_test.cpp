/*
 * Checks the geometry functions behind the pad, then a real XYPad driven by mouse events and model
 * updates. The fixture builds the pad from an XML element, gives it a pin and, when asked, an
 * overlay, and makes the loading and layout calls in the order the pad needs. Values go into
 * generator.setups before Make when the pad must load with them, or onto the fake parameters
 * afterwards, followed by UpdateViewFromModel. With a 10 x 10 pin in a 110 x 110 pad the travel is
 * 100 pixels, so one pixel is worth 0.01.
 */
#include "jucevelmaralib/src/widgets/Pads/XYPad.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/Pads/XYGeometry.h"
#include "jucevelmaralib/src/widgets/classicsliders/testing/ClassicSliderTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

// The centre case traces as x = (60 - 10) / 100 = 0.5 and y = 1 - (55 - 5) / 100 = 0.5. Turning
// the values back into a place and adding half the pin shows that the two functions undo each
// other inside the travel and clamp outside it.
TEST(XYGeometryTest, PadCornersGiveTheExtremeValuesAndOutsidePointsClamp)
{
    struct Case {
        const char* what;
        int mx;
        int my;
        float x;
        float y;
    };
    // A 20 x 10 pin in a 120 x 110 pad: the centre travels from (10, 5) to (110, 105).
    for (const Case& c : {Case{"top-left", 10, 5, 0.0f, 1.0f}, Case{"bottom-right", 110, 105, 1.0f, 0.0f},
                          Case{"centre", 60, 55, 0.5f, 0.5f}, Case{"beyond top-left", -50, -50, 0.0f, 1.0f},
                          Case{"beyond bottom-right", 500, 500, 1.0f, 0.0f}}) {
        const XYValues values = PadValuesAt(c.mx, c.my, 20, 10, 120, 110);
        EXPECT_FLOAT_EQ(values.x, c.x) << c.what;
        EXPECT_FLOAT_EQ(values.y, c.y) << c.what;
        const XYPoint place = PinPlacement(values, 20, 10, 120, 110);
        EXPECT_EQ(place.x + 10, std::clamp(c.mx, 10, 110)) << c.what << ": the pin's centre follows";
        EXPECT_EQ(place.y + 5, std::clamp(c.my, 5, 105)) << c.what;
    }
}

// A pin as large as its pad has no travel, and dividing by that would give infinity or NaN. The
// expected answer is the value pair of the top-left corner, also when the pin is the larger one.
TEST(XYGeometryTest, APadNoLargerThanItsPinGivesFiniteValues)
{
    for (const XYValues values : {PadValuesAt(3, 4, 50, 50, 50, 50), PadValuesAt(3, 4, 60, 60, 50, 50),
                                  PinValuesAt(3, 4, 50, 50, 50, 50)}) {
        EXPECT_TRUE(std::isfinite(values.x) && std::isfinite(values.y));
        EXPECT_EQ(values.x, 0.0f);
        EXPECT_EQ(values.y, 1.0f);
    }
}

class XYPadTest : public Testing::ClassicSliderTest {
protected:
    // A 110 x 110 pad "Pad" on X "p" (id 1), Y "a" (id 2) and, when asked, on/off "b" (id 3), with
    // a 10 x 10 pin and, when asked, its hover overlay.
    XYPad& Make(const std::string& attributes = "", bool onOff = false, bool hover = true)
    {
        // The roles come from the order of these elements: first X, then Y, then on/off.
        const std::string params =
            std::string(R"(<multiple_params param="p"/><multiple_params param="a"/>)") +
            (onOff ? R"(<multiple_params param="b"/>)" : "");
        XmlNode& node = Element("<xypad " + attributes + ">" + params + "</xypad>");
        // The fixture keeps the pad alive in built, so the returned reference stays valid when a
        // test makes a second pad.
        built.push_back(XYPad::Create({node, "xypad", "Pad", shared, builder}));
        auto& pad = dynamic_cast<XYPad&>(*built.back());
        pad.setSize(110, 110);
        auto pin = std::make_unique<DeclarativeUI::SmartComponent>("Pad Pin");
        pin->setSize(10, 10);
        if (hover) {
            auto overlay = std::make_unique<DeclarativeUI::SmartComponent>("Pad Pin Hover");
            // addChildComponent leaves the overlay invisible, so an overlay seen later was shown
            // by the pad.
            pin->addChildComponent(*overlay);
            pin->AddOwnedChild(std::move(overlay));
        }
        pad.addAndMakeVisible(*pin);
        pad.AddOwnedChild(std::move(pin));
        // Looks up the pin by name and throws without one, so the pin must be owned by now; the
        // layout that follows places it.
        pad.UpdateAfterChildrenLoading();
        pad.LayoutOwnedChildren();
        return pad;
    }
    Testing::SliderParameter& X() { return *generator.made.at(1); }
    Testing::SliderParameter& Y() { return *generator.made.at(2); }
    Testing::SliderParameter& OnOff() { return *generator.made.at(3); }

    DeclarativeUI::Testing::TestBuilder builder{nullptr};
};

TEST_F(XYPadTest, APressMovesThePinThereAndWritesBothAxesInOneGesture)
{
    XYPad& pad = Make();
    // The press at (5, 5) is the pin's centre in the top-left corner, hence X 0 and Y 1; the drag
    // to (105, 105) is the opposite corner, hence X 1 and Y 0.
    Drag(pad, {5, 5}, {{105, 105}});
    EXPECT_EQ(X().writes, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(Y().writes, (std::vector<float>{1.0f, 0.0f}));
    EXPECT_EQ(pad.GetPin()->getPosition(), juce::Point<int>(100, 100));
    EXPECT_EQ(X().gestures, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(Y().gestures, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(XYPadTest, WithoutJumpToMouseOnlyAPressOnThePinDragsIt)
{
    generator.setups[1].value = 0.5f;
    generator.setups[2].value = 0.5f;
    XYPad& pad = Make(R"(jump-to-mouse="false")");
    Drag(pad, {5, 5}, {{80, 80}});
    EXPECT_TRUE(X().writes.empty()) << "a press beside the pin";
    EXPECT_EQ(pad.GetPin()->getPosition(), juce::Point<int>(50, 50));
    // The pin covers 50 to 59 on both axes, so this press hits it, while the earlier one at (5, 5)
    // did not.
    Drag(pad, {55, 55}, {{105, 5}});
    EXPECT_EQ(X().value, 1.0f);
    EXPECT_EQ(Y().value, 1.0f);
    EXPECT_EQ(pad.GetPin()->getPosition(), juce::Point<int>(100, 0));
}

TEST_F(XYPadTest, AChangeFromElsewhereMovesThePinAtOnce)
{
    XYPad& pad = Make();
    // Assigning the fake's value does not notify the pad; UpdateViewFromModel does, and one call
    // for X also picks up Y.
    X().value = 0.25f;
    Y().value = 1.0f;
    pad.UpdateViewFromModel(1);
    EXPECT_EQ(pad.GetPin()->getPosition(), juce::Point<int>(25, 0));
}

TEST_F(XYPadTest, AnUnlockedPinFollowsTheOnOffParameterAndShowsWhilePressed)
{
    XYPad& pad = Make(R"(force-lock="0")", true);
    DeclarativeUI::SmartComponent& pin = *pad.GetPin();
    EXPECT_FALSE(pin.isVisible()) << "hidden at load while off";
    pad.mouseDown(EventAt(pad, {50, 50}, {50, 50}));
    EXPECT_TRUE(pin.isVisible()) << "shown while pressed";
    pad.mouseUp(EventAt(pad, {50, 50}, {50, 50}));
    EXPECT_FALSE(pin.isVisible()) << "hidden again on release";
    OnOff().value = 1.0f;
    pad.UpdateViewFromModel(3);
    EXPECT_TRUE(pin.isVisible());
    OnOff().value = 0.0f;
    pad.UpdateViewFromModel(3);
    EXPECT_FALSE(pin.isVisible());

    DeclarativeUI::SignalSlotEntry slot;
    ASSERT_TRUE(pad.GetSlot(slot, "ForceLock"));
    // The slot takes an int, so any_cast must name exactly this function type or it throws.
    boost::any_cast<std::function<void(int)>>(slot.value)(1);
    EXPECT_TRUE(pin.isVisible()) << "locked whatever the on/off parameter says";
}

TEST_F(XYPadTest, ADoubleClickResetsOnlyWhenAskedAndAllowed)
{
    generator.setups[1] = Setup(0.9f, 0.5f);
    // The third argument forbids a reset of Y, which must not keep X from being reset. Y stays
    // 0.9, so the pin's top is (1 - 0.9) * 100 = 10.
    generator.setups[2] = Setup(0.9f, 0.5f, false);
    XYPad& plain = Make();
    plain.mouseDoubleClick(EventAt(plain, {5, 5}, {5, 5}));
    EXPECT_TRUE(X().writes.empty());

    XYPad& pad = Make(R"(reset-on-double-click="true")");
    pad.mouseDoubleClick(EventAt(pad, {5, 5}, {5, 5}));
    EXPECT_EQ(X().value, 0.5f);
    EXPECT_EQ(Y().value, 0.9f) << "its parameter allows no reset";
    EXPECT_EQ(pad.GetPin()->getPosition(), juce::Point<int>(50, 10));
}

TEST_F(XYPadTest, HoveringThePinShowsItsOverlay)
{
    XYPad& pad = Make();
    auto* overlay = pad.GetPin()->FindOwnedChild("Pad Pin Hover");
    // With X and Y at 0 the pin stands bottom left, from (0, 100) to (9, 109), so this point is on
    // it and (60, 60) is not.
    pad.mouseMove(EventAt(pad, {5, 105}, {5, 105}));
    EXPECT_TRUE(pad.IsPinHovered());
    EXPECT_TRUE(overlay->isVisible());
    pad.mouseMove(EventAt(pad, {60, 60}, {60, 60}));
    EXPECT_FALSE(pad.IsPinHovered());
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(XYPadTest, RefusesAnElementWithoutXAndYOrWithoutAPin)
{
    EXPECT_EQ(DeclarativeUI::Test::ErrorOf([&] {
                  XYPad::Create({Element(R"(<xypad param="p"/>)"), "xypad", "Pad", shared, builder});
              }),
              "XYPad Pad: needs to have at least X and Y params.");
    auto pad =
        XYPad::Create({Element(R"(<xypad><multiple_params param="p"/><multiple_params param="a"/></xypad>)"),
                       "xypad", "Pad", shared, builder});
    // Construction succeeds without a pin, because children arrive later; the check belongs to the
    // end of child loading.
    EXPECT_EQ(DeclarativeUI::Test::ErrorOf([&] { pad->UpdateAfterChildrenLoading(); }),
              "XYPad Pad: needs to have a Pin smartcomponent called \"Pad Pin\" inside it.");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
