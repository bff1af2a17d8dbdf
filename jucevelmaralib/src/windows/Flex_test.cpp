/*
 * Builds flex containers from XML elements and checks the bounds, flags and timer intervals that
 * result. The fixture's helpers run in a fixed order: Make creates the container, AddChild fills
 * it, and Load ends the set-up, since layout does nothing until InitAfterAllGUILoaded has run.
 * Time and display rate come from fixture members that the container reads through callbacks, so a
 * test sets now and calls timerCallback itself instead of waiting. The tests at the end go through
 * the whole GUI builder, because flex-item attributes are read while children are being built.
 */
#include "jucevelmaralib/src/windows/Flex.h"
#include "jucevelmaralib/src/windows/testing/WindowsTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using Test::ErrorOf;
using Test::XmlFixture;

// A 300 x 50 container in a 1000 x 500 view, built from its element.
class FlexTest : public Testing::SmartComponentTest {
protected:
    // Can be called again within a test: flex then points to the new container, while the earlier
    // one stays owned by the view.
    void Make(const std::string& element, bool horizontal = true)
    {
        xml = std::make_unique<XmlFixture>(element);
        auto made = std::make_unique<Flex>("Box");
        flex = made.get();
        view.setSize(1000, 500);
        view.addAndMakeVisible(flex);
        flex->setBounds(0, 0, 300, 50);
        // Ownership passes to the view before the attributes are read, so when InitFromNode throws
        // on a bad text the half-initialised container still has an owner.
        view.AddOwnedChild(std::move(made));
        flex->InitFromNode(xml->Root(), xml->shared, nullptr, horizontal);
        // Both callbacks read the fixture's members at call time, so a test may change now or
        // displayRate after Make and the container sees the new value.
        flex->SetClock([this] { return now; });
        flex->SetDisplayRate([this] { return displayRate; });
    }

    // The default grow of -1 makes a child that keeps its own width; a positive value is its share
    // of the free space. The attribute is set before the child joins the container. The returned
    // reference stays valid because the container owns the child.
    SmartComponent& AddChild(const std::string& name, int width, int height, int grow = -1)
    {
        auto child = std::make_unique<SmartComponent>(name);
        child->setSize(width, height);
        child->SetAttributeValue("flex", AttributeValue(grow));
        flex->addAndMakeVisible(child.get());
        return *flex->AddOwnedChild(std::move(child));
    }

    // Adapting containers change length or start their animation in here, so the clock, the
    // display rate and the children must be in place first.
    void Load()
    {
        xml->shared.rootComponent = &view;
        flex->InitAfterAllGUILoaded(xml->shared);
    }

    Velmara::JuceVelmaraLib::Testing::FakeResizableView view;
    std::unique_ptr<XmlFixture> xml;
    Flex* flex = nullptr;
    std::int64_t now = 0;
    double displayRate = 60.0;
};

// The fixed child takes 30 of the 300 pixels, and the other 270 are split 1 to 2 into 90 and 180.
// The growing children's own width of 10 does not count; only their height is kept.
TEST_F(FlexTest, GrowingChildrenShareTheFreeWidthOneToTwo)
{
    Make("<flex-horizontal/>");
    SmartComponent& one = AddChild("one", 10, 20, 1);
    SmartComponent& two = AddChild("two", 10, 20, 2);
    SmartComponent& fixed = AddChild("fixed", 30, 20);
    Load();
    EXPECT_EQ(one.getBounds(), juce::Rectangle<int>(0, 0, 90, 20));
    EXPECT_EQ(two.getBounds(), juce::Rectangle<int>(90, 0, 180, 20));
    EXPECT_EQ(fixed.getBounds(), juce::Rectangle<int>(270, 0, 30, 20));
}

TEST_F(FlexTest, NoLayoutBeforeTheGuiIsLoadedAndHiddenChildrenGetNoItem)
{
    Make(R"(<flex-horizontal align-items="flex-start"/>)");
    SmartComponent& first = AddChild("first", 40, 20);
    SmartComponent& hidden = AddChild("hidden", 40, 20);
    SmartComponent& last = AddChild("last", 40, 20);
    first.setTopLeftPosition(100, 10);
    hidden.setVisible(false);
    // An explicit UpdateLayout before loading must leave the child at (100, 10).
    flex->UpdateLayout();
    EXPECT_EQ(first.getPosition(), juce::Point<int>(100, 10));
    Load();
    EXPECT_EQ(first.getPosition(), juce::Point<int>(0, 0));
    EXPECT_EQ(last.getPosition(), juce::Point<int>(40, 0));
    // Showing the child is enough to trigger a new layout: its 40 pixels push the last child from
    // 40 to 80 with no call from the test.
    hidden.setVisible(true);
    EXPECT_EQ(last.getPosition(), juce::Point<int>(80, 0));
}

// The two children use 120 of 300 pixels, and the remaining 180 make three gaps of 60, so b starts
// at 60 + 60 + 60 = 180.
TEST_F(FlexTest, SpaceEvenlyLeavesEqualGaps)
{
    Make(R"(<flex-horizontal horizontal-align="space-evenly" align-items="flex-start"/>)");
    SmartComponent& a = AddChild("a", 60, 20);
    SmartComponent& b = AddChild("b", 60, 20);
    Load();
    EXPECT_EQ(a.getX(), 60);
    EXPECT_EQ(b.getX(), 180);
}

TEST_F(FlexTest, UnknownTextsAreRefusedAndReverseTurnsTheDirection)
{
    EXPECT_EQ(ErrorOf([&] { Make(R"(<flex-horizontal align-items="baseline"/>)"); }),
              "align-items: 'baseline' doesn't exist.");
    // In a reversed column the last item sits at the start of the axis, so its edge can't serve as
    // the end of the content.
    Make(R"(<flex-vertical reverse="true"/>)", false);
    EXPECT_EQ(flex->GetFlexBox().flexDirection, juce::FlexBox::Direction::columnReverse);
    EXPECT_FALSE(flex->LastItemEndsContent());
    EXPECT_TRUE(flex->ContentGrowsVertically());
}

TEST_F(FlexTest, TheWrapAttributeSwitchesTheAdaptingAxis)
{
    Make("<flex-horizontal/>");
    EXPECT_FALSE(flex->ContentGrowsVertically());
    // A row that wraps gets more lines instead of more width, so its content now grows downwards.
    // The change must take effect through the attribute alone, without reading the element again.
    flex->SetAttributeValue("wrap", AttributeValue(1));
    EXPECT_TRUE(flex->ContentGrowsVertically());
    EXPECT_EQ(flex->GetFlexBox().flexWrap, juce::FlexBox::Wrap::wrap);
}

// The length is the last child's right edge, 100, plus its right margin of 5 and one extra pixel:
// 106. Without animate-resize it is set during Load.
TEST_F(FlexTest, AdaptingTakesTheLastChildsEdgeAndMargin)
{
    Make(R"(<flex-horizontal adapt-to-children-length="1"/>)");
    AddChild("a", 40, 20);
    SmartComponent& b = AddChild("b", 60, 20);
    b.SetAttributeValue("flex-margin-right", AttributeValue(5));
    Load();
    EXPECT_EQ(flex->getWidth(), 40 + 60 + 5 + 1);
    EXPECT_FALSE(flex->IsAnimating());
}

TEST_F(FlexTest, AnAnimatedAdaptationMovesTheLengthOnItsClock)
{
    Make(R"(<flex-horizontal adapt-to-children-length="1" animate-resize="true" animation-duration="200"
                             easing-type="Linear" animation-frames-per-second="250"/>)");
    AddChild("a", 99, 20);
    // Raised from 60 so that the display doesn't slow the timer to 16 ms; at 240 or 250 frames per
    // second the whole-millisecond interval is 4.
    displayRate = 240.0;
    Load();
    ASSERT_TRUE(flex->IsAnimating());
    EXPECT_EQ(flex->GetTimerIntervalMs(), 4);
    now = 100;
    flex->timerCallback();
    EXPECT_EQ(flex->getWidth(), 200);  // halfway from 300 to 100
    // 250 ms is past the 200 ms duration. The length must stop exactly at the target of 99 + 1 and
    // the timer must end.
    now = 250;
    flex->timerCallback();
    EXPECT_EQ(flex->getWidth(), 100);
    EXPECT_FALSE(flex->IsAnimating());
    EXPECT_EQ(flex->GetTimerIntervalMs(), 0);
}

// The interval follows the lower of the two rates: 1000 / 60, cut to 16 ms.
TEST_F(FlexTest, TheDefaultRateTicksNoFasterThanTheDisplay)
{
    Make(R"(<flex-horizontal adapt-to-children-length="1" animate-resize="true"/>)");
    AddChild("a", 99, 20);
    Load();
    ASSERT_TRUE(flex->IsAnimating());
    EXPECT_EQ(flex->GetTimerIntervalMs(), 16);  // 1000 frames per second asked, 60 shown
}

// A rate of zero gives no usable interval, so the adaptation skips the timer even though
// animate-resize is set.
TEST_F(FlexTest, ARateOfZeroSetsTheLengthAtOnce)
{
    Make(R"(<flex-horizontal adapt-to-children-length="1" animate-resize="true"
                             animation-frames-per-second="0"/>)");
    AddChild("a", 99, 20);
    Load();
    EXPECT_FALSE(flex->IsAnimating());
    EXPECT_EQ(flex->getWidth(), 100);
}

TEST_F(FlexTest, AChildEventStopsTheAnimationWhereItIsAndAimsAgain)
{
    Make(R"(<flex-horizontal adapt-to-children-length="1" animate-resize="true" easing-type="Linear"
                             animation-duration="200"/>)");
    SmartComponent& a = AddChild("a", 99, 20);
    Load();
    now = 100;
    flex->timerCallback();
    ASSERT_EQ(flex->getWidth(), 200);
    // The resize reaches the container through its listener. The new run starts from the current
    // 200 at time 100, so at 400 its 200 ms have passed.
    a.setSize(249, 20);  // the new content ends at 250: from 200, growing
    ASSERT_TRUE(flex->IsAnimating());
    now = 400;
    flex->timerCallback();
    EXPECT_EQ(flex->getWidth(), 250);
    EXPECT_FALSE(flex->IsAnimating());
}

class FlexFromGui : public Velmara::JuceVelmaraLib::Testing::WindowsBuilderTest {};

// The margin of 5 comes off the 305 pixels first, and the other 300 split 1 to 2 into 100 and 200,
// so B starts at 100 + 5. Vertically, flex-end gives 50 - 20 = 30 and center gives half of that.
// The constant TWO shows that flex accepts expressions.
TEST_F(FlexFromGui, ChildrenOfAFlexContainerReadTheirFlexItemAttributes)
{
    ASSERT_TRUE(Build(Testing::GuiFile(R"(<constants><double name="TWO" value="2"/></constants>
        <components>
          <flex-horizontal title="Box" x="0" y="0" w="305" h="50">
            <smartcomponent title="A" x="0" y="0" w="10" h="20" flex="1" align-self="flex-end"/>
            <smartcomponent title="B" x="0" y="0" w="10" h="20" flex="TWO" align-self="center"
                            flex-margin-left="5"/>
          </flex-horizontal>
        </components>)")))
        << builder->GetLastError();
    const juce::Rectangle<int> a = Component("A").getBounds();
    const juce::Rectangle<int> b = Component("B").getBounds();
    EXPECT_EQ(a, juce::Rectangle<int>(0, 30, 100, 20));
    EXPECT_EQ(b, juce::Rectangle<int>(105, 15, 200, 20));
}

// The bad text sits on a child, so the error has to travel from the item's attributes up to the
// builder's last error.
TEST_F(FlexFromGui, AnUnknownAlignmentOfAFlexItemFailsTheBuild)
{
    EXPECT_FALSE(Build(Testing::GuiFile(R"(<components>
          <flex-horizontal title="Box" x="0" y="0" w="300" h="50">
            <smartcomponent title="A" x="0" y="0" w="10" h="20" align-self="middle"/>
          </flex-horizontal></components>)")));
    EXPECT_NE(builder->GetLastError().find("'middle' doesn't exist."), std::string::npos)
        << builder->GetLastError();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
