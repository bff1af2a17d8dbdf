/*
 * Checks the attribute rows of SmartComponent by writing values by name and reading them back,
 * either by name again or through the matching getter of the component or of JUCE. A value travels
 * from SetAttributeValue through the row for its name into the component, so a row passes when
 * both views agree. Several rows depend on one another: a hover colour falls back to the normal
 * one, one text-fitting switch clears the other, and the layout switches share a single mode. The
 * tests build their own components, so the order of writes matters inside a test but not between
 * tests.
 */
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using SmartComponentAttributes = Testing::SmartComponentTest;

TEST_F(SmartComponentAttributes, TableHoldsTheDrawableRowsAndThePrefixedLooks)
{
    SmartComponent component("c");
    const auto& table = component.GetAttributesTable();
    EXPECT_EQ(table.GetName(), "smartcomponent");
    for (const char* name : {"bg-color", "hover-bg-color", "disable-bg-color", "title", "url", "flex"})
        EXPECT_NE(table.FindAttribute(name), nullptr) << name;
    // GetAttribute reports an unknown name by throwing std::out_of_range, whereas FindAttribute
    // above gives a pointer that can be tested for null.
    EXPECT_THROW(table.GetAttribute("no-such-attribute"), std::out_of_range);
}

TEST_F(SmartComponentAttributes, HoverLookInheritsFromTheNormalDrawable)
{
    SmartComponent component("c");
    component.SetAttributeValue("bg-color", AttributeValue(juce::Colour(0xff102030)));
    // Nothing has been written to the hover row yet, so reading it yields the normal colour
    // 0xff102030. Once it has a value of its own, the two rows part, and the normal colour must
    // stay as it was.
    EXPECT_EQ(component.GetAttributeValue("hover-bg-color").AsColour(), juce::Colour(0xff102030));
    component.SetAttributeValue("hover-bg-color", AttributeValue(juce::Colour(0xff405060)));
    EXPECT_EQ(component.GetAttributeValue("hover-bg-color").AsColour(), juce::Colour(0xff405060));
    EXPECT_EQ(component.GetAttributeValue("bg-color").AsColour(), juce::Colour(0xff102030));
}

TEST_F(SmartComponentAttributes, GeometryAndLayoutRows)
{
    SmartComponent component("c");
    component.setBounds(1, 2, 3, 4);
    // Writing one coordinate must keep the other three: from (1, 2, 3, 4), x = 10 and w = 30 give
    // (10, 2, 30, 4).
    component.SetAttributeValue("x", AttributeValue(10));
    component.SetAttributeValue("w", AttributeValue(30));
    EXPECT_EQ(component.getBounds(), juce::Rectangle<int>(10, 2, 30, 4));

    component.SetAttributeValue("using-scale", AttributeValue(true));
    EXPECT_EQ(component.GetLayoutMode(), LayoutMode::scaled);
    component.SetAttributeValue("using-scale", AttributeValue(false));  // changes nothing
    EXPECT_EQ(component.GetLayoutMode(), LayoutMode::scaled);
    // Scaled mode is left through this row, since writing false to "using-scale" keeps the mode.
    // Both rows act on the one layout mode, so false here yields none even though scaling was what
    // had been switched on.
    component.SetAttributeValue("is-resizing", AttributeValue(false));
    EXPECT_EQ(component.GetLayoutMode(), LayoutMode::none);
    EXPECT_FALSE(component.GetAttributeValue("is-resizing").ToBool());

    // The two fitting switches exclude each other and the later write wins: turning on the width
    // clears the height set just before.
    component.SetAttributeValue("fit-height-to-text", AttributeValue(true));
    component.SetAttributeValue("fit-width-to-text", AttributeValue(true));
    EXPECT_FALSE(component.GetAttributeValue("fit-height-to-text").ToBool());
}

TEST_F(SmartComponentAttributes, CopyAttributesTakesTheSourceLook)
{
    SmartComponent source("source");
    source.SetAttributeValue("url", AttributeValue(std::string("https://example.org")));
    source.SetAttributeValue("tooltip", AttributeValue(std::string("tip")));
    source.SetAttributeValue("hover-bg-color", AttributeValue(juce::Colour(0xff00ff00)));
    source.SetAttributeValue("flex", AttributeValue(2));
    SmartComponent target("target");

    target.CopyAttributes(source);

    // The link was written through the "url" row of the source and is read here through the
    // getter, so the copy has to reach the member behind the row.
    EXPECT_EQ(target.GetLink(), "https://example.org");
    EXPECT_EQ(target.GetAttributeValue("tooltip").AsString(), "tip");
    EXPECT_EQ(target.GetAttributeValue("hover-bg-color").AsColour(), juce::Colour(0xff00ff00));
    EXPECT_EQ(target.GetAttributeValue("flex").ToInt(), 2);
}

// Rows over JUCE's own flags: each reads back what it wrote and reaches the framework.
TEST_F(SmartComponentAttributes, FrameworkFlagRows)
{
    // Pairs a row name with a question put to JUCE itself, so a row that merely remembered its
    // value would fail. The lambdas capture nothing and therefore convert to plain function
    // pointers.
    struct Row {
        const char* name;
        bool (*framework)(const SmartComponent&);
    };
    const Row rows[] = {
        {"save-buffer-to-image",
         [](const SmartComponent& c) { return c.getCachedComponentImage() != nullptr; }},
        {"is-opaque", [](const SmartComponent& c) { return c.isOpaque(); }},
        {"bring-to-front-on-click", [](const SmartComponent& c) { return c.isBroughtToFrontOnMouseClick(); }},
        {"allow-click-on-children",
         [](const SmartComponent& c) {
             bool self = false;
             bool children = false;
             c.getInterceptsMouseClicks(self, children);
             return children && self;  // the component's own clicks are kept
         }},
    };
    for (const Row& row : rows) {
        SmartComponent component("c");
        // Starts with the component taking its own clicks and its children taking none. The
        // "allow-click-on-children" row then reads false at first like the other rows, and its
        // query can tell whether own clicks survive the change.
        component.setInterceptsMouseClicks(true, false);
        EXPECT_FALSE(component.GetAttributeValue(row.name).ToBool()) << row.name;
        component.SetAttributeValue(row.name, AttributeValue(true));
        EXPECT_TRUE(component.GetAttributeValue(row.name).ToBool()) << row.name;
        EXPECT_TRUE(row.framework(component)) << row.name;
        component.SetAttributeValue(row.name, AttributeValue(false));
        EXPECT_FALSE(component.GetAttributeValue(row.name).ToBool()) << row.name;
    }
}

TEST_F(SmartComponentAttributes, RepaintOnMouseActivityFollowsTheHoverColour)
{
    SmartComponent component("c");
    EXPECT_FALSE(component.GetAttributeValue("juceRepaintOnMouseActivity").ToBool());
    // The flag follows the alpha of the hover colour: 0xff00ff00 is opaque and turns it on,
    // 0x00ffffff has zero alpha and turns it off. A direct write afterwards turns it on although
    // the colour is still transparent.
    component.SetAttributeValue("hover-color", AttributeValue(juce::Colour(0xff00ff00)));
    EXPECT_TRUE(component.GetAttributeValue("juceRepaintOnMouseActivity").ToBool());
    component.SetAttributeValue("hover-color", AttributeValue(juce::Colour(0x00ffffff)));
    EXPECT_FALSE(component.GetAttributeValue("juceRepaintOnMouseActivity").ToBool());
    component.SetAttributeValue("juceRepaintOnMouseActivity", AttributeValue(true));
    EXPECT_TRUE(component.GetAttributeValue("juceRepaintOnMouseActivity").ToBool());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
