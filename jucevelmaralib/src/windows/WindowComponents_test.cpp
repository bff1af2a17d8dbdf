/*
 * Builds small GUI documents through the builder and checks the classes, parents and values that
 * come out. The cases cover one element of each plain kind, a shape with both points and children,
 * a bar bound to a parameter, and a build that has to fail. Components are looked up by their
 * title, so titles within one document must differ.
 */
#include "jucevelmaralib/src/windows/CornerResizers.h"
#include "jucevelmaralib/src/windows/CustomShapedComponent.h"
#include "jucevelmaralib/src/windows/Flex.h"
#include "jucevelmaralib/src/windows/StatusBar.h"
#include "jucevelmaralib/src/windows/StatusBarControlled.h"
#include "jucevelmaralib/src/windows/Window.h"
#include "jucevelmaralib/src/windows/WindowResizer.h"
#include "jucevelmaralib/src/windows/testing/WindowsTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::GuiFile;

class WindowComponentsTest : public Testing::WindowsBuilderTest {};

TEST_F(WindowComponentsTest, EveryElementBuildsItsClass)
{
    // One document holds all the elements, so a single creator that fails makes the whole build
    // fail, and the builder's last error is printed.
    ASSERT_TRUE(Build(GuiFile(R"(<components>
        <toplevel x="0" y="0" title="Top" w="50" h="50"/>
        <window x="0" y="0" title="Win" w="100" h="80" window-title="Settings"/>
        <statusbar x="0" y="0" title="Status" w="100" h="10"/>
        <progressbar x="0" y="0" title="Progress" w="100" h="10" full-hide="true"/>
        <circularstatusbar x="0" y="0" title="Circle" w="20" h="20" radius="8" thickness="2"/>
        <flex-horizontal x="0" y="0" title="Row" w="100" h="20"><smartcomponent x="0" y="0" title="Cell" w="10" h="10"/></flex-horizontal>
        <flex-vertical x="0" y="0" title="Column" w="20" h="100"/>
        <windowresizerbutton x="0" y="0" title="Wider" w="10" h="10" width-resize="50"/>
        <scalecornercomponent title="Scale" x="380" y="280" w="20" h="20" resizers="Wider"/>
        <resizablecornercomponent x="0" y="0" title="Resize" w="20" h="20" mode="vertical"/>
        <custom-shaped-component x="0" y="0" title="Shape" w="30" h="30">
            <point x="0" y="0"/><point x="30" y="0"/><point x="0" y="30"/>
        </custom-shaped-component>
    </components>)")))
        << builder->GetLastError();
    EXPECT_NE(dynamic_cast<ATopLevelComponent*>(&Component("Top")), nullptr);
    EXPECT_NE(dynamic_cast<AWindow*>(&Component("Win")), nullptr);
    EXPECT_NE(dynamic_cast<StatusBar*>(&Component("Status")), nullptr);
    EXPECT_NE(dynamic_cast<ProgressBar*>(&Component("Progress")), nullptr);
    // ComponentAs names the expected class, so this line checks the type as well as the radius
    // read from the XML.
    EXPECT_EQ(ComponentAs<CircularStatusBar>("Circle").GetRadius(), 8.0f);
    EXPECT_EQ(Component("Cell").getParentComponent(), &Component("Row"));
    EXPECT_EQ(ComponentAs<DeclarativeUI::Flex>("Column").GetFlexBox().flexDirection,
              juce::FlexBox::Direction::column);
    // The corner names its resizer by title, and the count of 1 shows that "Wider", declared just
    // before it, was found.
    EXPECT_EQ(ComponentAs<ScaleCornerComponent>("Scale").GetWindowResizers().size(), 1u);
    EXPECT_NE(dynamic_cast<ResizableCornerComponent*>(&Component("Resize")), nullptr);
    // Three points are enough for the shape to report itself closed, although the first point is
    // not repeated at the end.
    EXPECT_TRUE(ComponentAs<CustomShapedComponent>("Shape").IsClosed());
}

TEST_F(WindowComponentsTest, AShapeBuildsItsChildrenBesideItsPoints)
{
    ASSERT_TRUE(Build(GuiFile(R"(<components>
        <custom-shaped-component x="0" y="0" title="Shape" w="30" h="30">
            <point x="0" y="0"/><smartcomponent x="5" y="5" title="Inside" w="10" h="10"/>
            <point x="30" y="0"/><point x="0" y="30"/>
        </custom-shaped-component>
    </components>)")))
        << builder->GetLastError();
    EXPECT_EQ(Component("Inside").getParentComponent(), &Component("Shape"));
    // Three points and one smartcomponent give a count of 1, so the points did not become child
    // components. The child sits between two points to show that the order of the two kinds does
    // not matter.
    EXPECT_EQ(Component("Shape").GetOwnedChildCount(), 1u);
}

TEST_F(WindowComponentsTest, ABoundBarTakesItsParameters)
{
    // The entry for parameter 7 is made before the build, as the element below refers to it by
    // number.
    builder->parameterItems[7] = {};
    ASSERT_TRUE(Build(GuiFile(R"(<components>
        <progressbar x="0" y="0" title="Bound" w="100" h="10" param="7" time-to-hide="250"/>
    </components>)")))
        << builder->GetLastError();
    // With a "param" attribute the same element name yields the controlled variant of the bar, and
    // "time-to-hide" still reaches it.
    EXPECT_EQ(ComponentAs<StatusBarControlled<ProgressBar>>("Bound").GetTimeToHide(), 250);
}

TEST_F(WindowComponentsTest, ACircleWithoutRadiusFailsTheBuild)
{
    EXPECT_FALSE(Build(GuiFile(R"(<components>
        <circularstatusbar x="0" y="0" title="Circle" w="20" h="20" thickness="2"/>
    </components>)")));
    // The message has to carry both the component's title and the missing attribute, so that a GUI
    // author can find the element.
    EXPECT_NE(builder->GetLastError().find("Circle: Attribute (radius) required not defined"),
              std::string::npos);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
