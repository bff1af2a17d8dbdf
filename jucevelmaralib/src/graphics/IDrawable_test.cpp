/*
 * Exercises the shared drawable behaviour through concrete fills and strokes. The bounds tests set
 * a container and a place in varying order and read back the resulting area, directly, through a
 * parent or from XML. The attribute tests link a child to a parent and check where values, scale
 * factors and repaint requests come from.
 */
#include "jucevelmaralib/src/graphics/IDrawable.h"

#include "declarativecore/testing/XmlTestSupport.h"
#include "jucevelmaralib/src/graphics/FilledDrawable.h"
#include "jucevelmaralib/src/graphics/StrokeDrawable.h"
#include "jucevelmaralib/src/graphics/testing/DrawableTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// Bounds go through fractions and back, which can round, so exact equality would be too strict.
void ExpectNear(juce::Rectangle<float> actual, juce::Rectangle<float> expected)
{
    EXPECT_NEAR(actual.getX(), expected.getX(), 1e-4f) << actual.toString();
    EXPECT_NEAR(actual.getY(), expected.getY(), 1e-4f) << actual.toString();
    EXPECT_NEAR(actual.getWidth(), expected.getWidth(), 1e-4f) << actual.toString();
    EXPECT_NEAR(actual.getHeight(), expected.getHeight(), 1e-4f) << actual.toString();
}

using DeclarativeUI::Test::ErrorOf;
using DeclarativeUI::Test::XmlFixture;

// The default fractions cover the whole container, but a container of no size still gives an empty
// rectangle.
TEST(DrawableBounds, NoContainerAndNoRelativeBoundsGiveAnEmptyArea)
{
    FilledDrawable drawable;
    EXPECT_EQ(drawable.GetBounds(), juce::Rectangle<float>());
}

// The place is kept as the fractions 0.1, 0.1, 0.5 and 0.5, so doubling the container doubles all
// four numbers.
TEST(DrawableBounds, RelativeBoundsFollowTheContainer)
{
    FilledDrawable drawable;
    drawable.SetAbsoluteBounds({0, 0, 200, 100});
    drawable.SetRelativeBounds({20, 10, 100, 50});
    ExpectNear(drawable.GetBounds(), {20, 10, 100, 50});
    drawable.SetAbsoluteBounds({0, 0, 400, 200});
    ExpectNear(drawable.GetBounds(), {40, 20, 200, 100});
}

// Before the container is known the pixels come back untouched, so the first comparison can be
// exact. Afterwards the zero width becomes the container's 100, while the given height of 20
// stays.
TEST(DrawableBounds, PendingBoundsWaitForTheContainerAndFillZeroSizes)
{
    FilledDrawable drawable;
    drawable.SetRelativeBounds({10, 5, 0, 20});
    EXPECT_EQ(drawable.GetBounds(), juce::Rectangle<float>(10, 5, 0, 20));
    drawable.SetAbsoluteBounds({0, 0, 100, 40});
    ExpectNear(drawable.GetBounds(), {10, 5, 100, 20});
}

// The child takes the parent's container and fractions, so both cover the same area. It is not
// placed inside the parent's area, which would halve it again.
TEST(DrawableBounds, AChildUsesItsParentsContainerAndRelativeBounds)
{
    FilledDrawable parent;
    parent.SetAbsoluteBounds({0, 0, 200, 100});
    parent.SetRelativeBounds({100, 50, 100, 50});
    FilledDrawable child;
    child.SetParent(&parent);
    ExpectNear(child.GetBounds(), {100, 50, 100, 50});
}

// With only w given, x and y default to 0 and the height is the container's 100. The number in b
// overflows a float and is reported as inf; c has one digit fewer and still fits.
TEST(DrawableBounds, XmlPlacesTheDrawableAndChecksTheBound)
{
    XmlFixture fixture(
        R"(<test><a w="30"/><b x="1000000000000000000000000000000000000000"/><c x="100000000000000000000000000000000000000"/></test>)");
    FilledDrawable drawable;
    drawable.SetAbsoluteBounds({0, 0, 200, 100});
    drawable.InitBoundsFromXML(fixture.Root().first_node("a"), nullptr, fixture.shared, "");
    ExpectNear(drawable.GetBounds(), {0, 0, 30, 100});
    EXPECT_EQ(ErrorOf([&] {
                  drawable.InitBoundsFromXML(fixture.Root().first_node("b"), nullptr, fixture.shared, "");
              }),
              "attribute x too big: inf (max 340282346638528859811704183484516925440.000000)");
    EXPECT_NO_THROW(drawable.InitBoundsFromXML(fixture.Root().first_node("c"), nullptr, fixture.shared, ""));
}

TEST(InheritedAttributes, UnsetValuesComeFromTheParentThenTheFallback)
{
    FilledDrawable parent;
    FilledDrawable child;
    child.SetParent(&parent);
    // Neither drawable has a colour yet, so the fallback, transparent black, comes back.
    EXPECT_EQ(child.GetColour().getARGB(), 0x00000000u);
    parent.SetColour(juce::Colour(0xff112233u));
    EXPECT_EQ(child.GetColour().getARGB(), 0xff112233u);
    child.SetColour(juce::Colour(0xff445566u));
    EXPECT_EQ(child.GetColour().getARGB(), 0xff445566u);
    EXPECT_EQ(parent.GetColour().getARGB(), 0xff112233u);
}

// Thickness 10 at factor 2 is stored as 5, so at factor 3 it reads as 15. The attribute value is
// the scaled one too.
TEST(InheritedAttributes, ScaledValuesAreStoredUnscaled)
{
    GraphicsTest::FixedScale scale(2.0f);
    StrokeDrawable stroke;
    stroke.SetScaleProvider(&scale);
    stroke.SetThickness(10.0f);
    EXPECT_EQ(stroke.GetThickness(), 10.0f);
    scale.factor = 3.0f;
    EXPECT_EQ(stroke.GetThickness(), 15.0f);
    EXPECT_EQ(stroke.GetAttributeValue("thickness").ToDouble(), 15.0);
}

TEST(InheritedAttributes, OnlyAChangeRequestsARepaintFromTheNearestHandler)
{
    GraphicsTest::RecordingRepaintHandler handler;
    FilledDrawable parent;
    parent.SetRepaintHandler(&handler);
    FilledDrawable child;
    child.SetParent(&parent);
    child.SetColour(juce::Colour(0xff000001u));
    child.SetColour(juce::Colour(0xff000001u));
    // The second call sets an equal colour and stays silent. The handler belongs to the parent,
    // yet it is told about the child, the drawable that changed.
    ASSERT_EQ(handler.repainted.size(), 1u);
    EXPECT_EQ(handler.repainted[0], &child);
    // Without a handler in the chain the value is still stored and the repaint request does
    // nothing.
    FilledDrawable alone;
    alone.SetUseGradient(true);
    EXPECT_TRUE(alone.GetUseGradient());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
