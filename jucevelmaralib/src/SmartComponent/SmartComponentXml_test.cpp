/*
 * Checks how XML attributes become the state of a component, or an error message, by running
 * SmartComponent::GetSmartComponentAttribute on small documents. The fixture's Read builds a fresh
 * document, adjusts its shared settings, attaches the component to a parent and then starts the
 * reading, so names such as PW resolve against a 300 x 100 parent unless a test passes another
 * one. Tests that need nested elements build the document themselves and keep the same order.
 * Results are read back from the component and from the shared constants, which stay reachable
 * because the fixture holds on to the last document.
 */
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/graphics/testing/PopupMenuTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using Test::ErrorOf;
using Test::XmlFixture;

// A parent that also implements IFlexItemHost. Flex attributes of a child take effect under such a
// parent and are ignored under a plain SmartComponent.
class FlexParent : public SmartComponent, public IFlexItemHost {
public:
    using SmartComponent::SmartComponent;
};

// Returns the PNG bytes of a cleared, fully transparent image. The string is built with an
// explicit length because PNG data contains zero bytes, at which a plain C string would end.
std::string Png(int width, int height)
{
    juce::Image image(juce::Image::ARGB, width, height, true);
    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream(image, stream);
    return std::string(static_cast<const char*>(stream.getData()), stream.getDataSize());
}

// A 300 x 100 "parent" holding the "child" being read; images "wide.png" (200 x 100) in the
// resources.
class SmartComponentXml : public Testing::SmartComponentTest {
public:
    // The image is written and its folder registered before the image manager is dropped, so the
    // manager that a test goes on to use is created with wide.png already in place. The destructor
    // drops it again, so that instance does not survive into the next test.
    SmartComponentXml()
    {
        folder.WriteFile("wide.png", Png(200, 100));
        Resources::GetInstance()->AddNewResourcesPath(folder.Path().string() + "/");
        VelmaraImageManager::DestroyInstance();
        parent.setSize(300, 100);
    }
    ~SmartComponentXml() override { VelmaraImageManager::DestroyInstance(); }

    // Reads `<c .../>` into `component`, which becomes a child of `into` (the parent by default).
    void Read(const std::string& attributes, SmartComponent& component, SmartComponent* into = nullptr)
    {
        // Replaces the document of an earlier read together with its shared state, so constants or
        // flags set for one case cannot affect the next.
        xml = std::make_unique<XmlFixture>("<c " + attributes + "/>");
        AColour::InstallColourParser(xml->shared);
        // Has to run on each read because the shared state is new each time. A setting stays in
        // force for later reads until the map is cleared.
        for (auto& [name, setting] : settings)
            setting(xml->shared);
        (into ? into : &parent)->addAndMakeVisible(component);
        // The component must be attached by now: its geometry may depend on the size of the parent
        // and on the parent's previous child.
        SmartComponent::GetSmartComponentAttribute(xml->Root(), component, xml->shared);
    }
    // Gives an empty string when the reading succeeds, so comparing with "" asserts that there was
    // no error. The child stays attached to the parent afterwards.
    std::string ErrorReading(const std::string& attributes)
    {
        return ErrorOf([&] { Read(attributes, child); });
    }
    double Constant(const std::string& name) const { return xml->shared.numericConstants.Find(name)->second; }

    ::Velmara::Testing::TempFolder folder;
    std::map<std::string, std::function<void(SShared&)>> settings;
    std::unique_ptr<XmlFixture> xml;
    // Declared before child, so child is destroyed first, while its parent still exists.
    SmartComponent parent{"parent"};
    SmartComponent child{"child"};
};

// Runs one faulty description per case and compares the whole message, so wording, punctuation and
// the six decimals of the numbers are all pinned. The code only labels a failing case.
TEST_F(SmartComponentXml, EveryDescriptionFaultHasItsMessage)
{
    // Valid geometry, with a trailing space so that a case can append its own attribute and fail
    // on that alone.
    const std::string placed = R"(x="0" y="0" w="10" h="10" )";
    struct Case {
        const char* code;
        std::string attributes;
        std::string message;
        std::function<void(SmartComponentXml&)> setUp = {};
    };
    // The flag goes through settings instead of being set directly because the shared state does
    // not exist until Read creates it, which happens after setUp.
    const auto withCheckedBounds = [](SmartComponentXml& t) {
        t.settings["bounds"] = [](SShared& shared) { shared.checkBounds = true; };
    };
    // Several messages carry derived numbers. F12 reports right = 250 + 100 = 350 against a width
    // of 300, and F13 bot = 50 + 60 = 110 against a height of 100. F27 reports the left edge, not
    // the centre: -2000000000 - 10 / 2 = -2000000005. That value and the 1073741825 of F28 (2^30 +
    // 1) would still fit a 32-bit int, so the accepted range is narrower than int.
    const Case cases[] = {
        {"F1", placed, "Error when getting previous component of component child",
         [](SmartComponentXml& t) {
             // Two owned children are added and the later one is released. The lookup of the
             // previous component then fails, although "a" is still owned.
             for (const char* name : {"a", "b"}) {
                 auto owned = std::make_unique<SmartComponent>(name);
                 t.parent.addAndMakeVisible(*owned);
                 t.parent.AddOwnedChild(std::move(owned));
             }
             t.parent.ReleaseOwnedChildByName("b");
         }},
        {"F3", placed + R"(bg-image="missing.png")",
         "Can't find background image missing.png for component child"},
        {"F4", R"(y="0" w="10" h="10")", "child: Attribute (x) required not defined"},
        {"F5", R"(x="0" y="0" w="scale" h="50")",
         "child: 'scale' is available only when using an image to deduce the size."},
        {"F6", R"(x="0" y="0" w="scale" h="scale" bg-image="wide.png")",
         "child: can't use 'scale' for both w and h."},
        {"F7", R"(x="0" y="0" w="10" h="0")", "Height is negative or null for component child (h=0.000000)"},
        {"F8", R"(x="0" y="0" w="-2.5" h="10")",
         "Width is negative or null for component child (w=-2.500000)"},
        {"F9", placed + R"(using-scale="1" using-desktop-scale="1")",
         "child: Can't use both 'using-scale' and 'using-desktop-scale'"},
        {"F10", R"(x="-1" y="0" w="10" h="10")", "Position X is negative for component child (x=-1.000000)",
         withCheckedBounds},
        {"F11", R"(x="0" y="-2" w="10" h="10")", "Position Y is negative for component child (y=-2.000000)",
         withCheckedBounds},
        {"F12", R"(x="250" y="0" w="100" h="10")",
         "Horizontal Bounds Failure: child (x:250.000000,w:100.000000,right:350.000000) Parent : parent "
         "(w:300)\n",
         withCheckedBounds},
        {"F13", R"(x="0" y="50" w="10" h="60")",
         "Vertical Bounds Failure: child (y:50.000000,h:60.000000,bot:110.000000) Parent : parent (h:100)\n",
         withCheckedBounds},
        {"F14", placed + R"(excluded-region="1,2,3")",
         "Excluded region must explicit x, y, w & h coordinates for component child"},
        {"F15", placed + R"(extend-painting-bounds-by="1,2")",
         "Extended painting bounds must explicit l, t, r & b offsets for component child"},
        {"F16", placed + R"(hover-bg-image="gone.png")",
         "Can't find background image hover gone.png for component child"},
        {"F17", placed + R"(disable-bg-image="gone.png")",
         "Can't find disabled background image gone.png for component child"},
        {"F18", placed + R"(tooltip-container="nobody")", "The tooltip container nobody has not been found."},
        {"F19", placed + R"(clip-children="1" excluded-region="0,0,1,1")",
         "child: excluded-region and clip-children are incompatible"},
        {"F20", placed + R"(bg-noise="1")", "Attribute (bg-noise-texture) required not defined"},
        {"F21", placed + R"(fit-height-to-text="1" fit-width-to-text="1")",
         "child: fit-height-to-text and fit-width-to-text are incompatible"},
        {"F22", placed + R"(fit-height-to-text="1" ellipsize="1")",
         "child: fit-height-to-text=\"1\" is not compatible with ellipsize=\"1\""},
        {"F23", placed + R"(fit-width-to-text="1" text-multiline="1")",
         "child: fit-width-to-text and text-multiline are incompatible"},
        {"F24", placed + R"(popup-position="10")",
         "Poupup position must be defined as a string \"x,y\" for component child"},
        {"F25", placed + R"(popup-position="10,a")",
         "x and y position for popup must be integers for component child"},
        // Numbers that whole-number bounds cannot hold.
        {"F26", R"(x="0" y="0" w="400000000000000000000000000000000000" h="10")",
         "attribute w out of range for component child: 399999999999999987453464431671902208.000000"},
        {"F27", R"(center-x="-2000000000" y="0" w="10" h="10")",
         "attribute center-x out of range for component child: -2000000005.000000"},
        {"F28", R"(x="0" y="0" w="10" h="1073741825")",
         "attribute h out of range for component child: 1073741825.000000"},
    };
    for (const Case& c : cases) {
        // Undoes the setup of the previous case: without this, the children left by F1 and the
        // bounds checking of F10 to F13 would carry over.
        parent.DeleteOwnedChildren();
        settings.clear();
        // A new component for each case, so attributes applied before an error do not leak into
        // the next. The name must be "child" because the messages quote it.
        SmartComponent reader("child");
        if (c.setUp)
            c.setUp(*this);
        EXPECT_EQ(ErrorOf([&] { Read(c.attributes, reader); }), c.message) << c.code;
        parent.removeChildComponent(&reader);
    }
}

// The value of align-self is looked up only when the parent is a flex host, so the same bad value
// is an error in one place and harmless in the other.
TEST_F(SmartComponentXml, AlignSelfOutsideTheTableFailsOnlyInsideAFlexContainer)
{
    FlexParent flex("flex");
    flex.setSize(100, 100);
    SmartComponent item("item");
    EXPECT_EQ(ErrorOf([&] { Read(R"(x="0" y="0" w="10" h="10" align-self="middle")", item, &flex); }),
              "middle: 'middle' doesn't exist.");

    // The fixture's parent is no flex host: "middle" raises nothing, and flex="3" is not stored
    // either, leaving -1.
    EXPECT_EQ(ErrorReading(R"(x="0" y="0" w="10" h="10" align-self="middle" flex="3")"), "");
    EXPECT_EQ(child.GetFlexItem().flex, -1);

    SmartComponent stretched("stretched");
    Read(R"(x="0" y="0" w="10" h="10" align-self="stretch" flex="3" flex-margin-top="4")", stretched, &flex);
    EXPECT_EQ(stretched.GetFlexItem().alignSelf, 4);
    EXPECT_EQ(stretched.GetFlexItem().flex, 3);
    EXPECT_EQ(stretched.GetFlexItem().marginTop, 4);
}

TEST_F(SmartComponentXml, GeometryFromParentSiblingCentringAndImages)
{
    // The sibling that offsets and the P.. names refer to: its right edge is 10 + 40 = 50, its
    // bottom edge 5 + 20 = 25 and its centre (30, 15).
    auto previous = std::make_unique<SmartComponent>("previous");
    parent.addAndMakeVisible(*previous);
    previous->setBounds(10, 5, 40, 20);
    parent.AddOwnedChild(std::move(previous));
    struct Case {
        std::string attributes;
        juce::Rectangle<int> bounds;
    };
    // With a centre, FILL takes twice the distance to the nearer edge: center-x 250 is 50 from the
    // right, giving width 100 at x 200. With x it takes the rest, 300 - 10 = 290. An offset counts
    // from the sibling's far edge, 50 + 5 = 55, but an explicit x wins over it; a missing position
    // or size comes from the sibling. PH-PYE is 100 - 25 = 75. A "scale" side keeps the image's
    // ratio, 200 * 50 / 100 = 100, and with no size given the image's own is used. Fractions are
    // cut towards zero, so -0.5 becomes 0.
    const Case cases[] = {
        {R"(center-x="100" w="FILL" y="0" h="10")", {0, 0, 200, 10}},
        {R"(center-x="250" center-y="50" w="FILL" h="FILL")", {200, 0, 100, 100}},
        {R"(x="10" y="20" w="FILL" h="FILL")", {10, 20, 290, 80}},
        {R"(offset-x="5")", {55, 5, 40, 20}},
        {R"(offset-x="5" x="1" offset-y="2")", {1, 27, 40, 20}},
        {R"(x="PXC" y="PYC" w="PW/3" h="PH-PYE")", {30, 15, 100, 75}},
        {R"(x="0" y="0" w="scale" h="50" bg-image="wide.png")", {0, 0, 100, 50}},
        {R"(x="0" y="0" w="20" h="scale" bg-image="wide.png")", {0, 0, 20, 10}},
        {R"(x="0" y="0" bg-image="wide.png")", {0, 0, 200, 100}},
        {R"(x="1.9" y="-0.5" w="10.99" h="3.5")", {1, 0, 10, 3}},
    };
    for (const Case& c : cases) {
        SmartComponent reader("reader");
        Read(c.attributes, reader);
        EXPECT_EQ(reader.getBounds(), c.bounds) << c.attributes;
        EXPECT_EQ(reader.GetDeclaredBounds(), c.bounds) << c.attributes;
        // The component's own size is published during the reading only and must be gone
        // afterwards.
        EXPECT_FALSE(xml->shared.numericConstants.Contains("THIS_W"));
        parent.removeChildComponent(&reader);
    }
}

TEST_F(SmartComponentXml, ThisSizeIsKnownToTheWidgetsOwnAttributesOnly)
{
    // Records the constants from inside the reading, the one moment at which they can be seen.
    // Both lookups are dereferenced unchecked, so the size has to be published before this hook is
    // called.
    class Probe : public SmartComponent {
    public:
        using SmartComponent::SmartComponent;
        void ReadExtraAttributes(const XmlNode&, const XmlNode*, SShared& shared) override
        {
            seen = {shared.numericConstants.Find("THIS_W")->second,
                    shared.numericConstants.Find("THIS_H")->second};
        }
        std::pair<double, double> seen;
    } probe("probe");
    Read(R"(x="0" y="0" w="30" h="12")", probe);
    EXPECT_EQ(probe.seen, std::make_pair(30.0, 12.0));
}

TEST_F(SmartComponentXml, GraphicsSeeTheComponentAsTheirParent)
{
    // Built by hand because Read produces a single element without children. Inside graphics, PW
    // means the width of the component itself, so PW/2 is 40 / 2 = 20 and not 150, and the omitted
    // height fills all 20.
    xml = std::make_unique<XmlFixture>(
        R"(<c x="0" y="0" w="40" h="20"><graphics><drawable title="half" w="PW/2"/></graphics></c>)");
    AColour::InstallColourParser(xml->shared);
    parent.addAndMakeVisible(child);
    SmartComponent::GetSmartComponentAttribute(xml->Root(), child, xml->shared);
    ASSERT_NE(child.FindExtraDrawable("half"), nullptr);
    EXPECT_EQ(child.FindExtraDrawable("half")->GetBounds(), juce::Rectangle<float>(0, 0, 20, 20));
    EXPECT_FALSE(xml->shared.numericConstants.Contains("FILL"));
}

TEST_F(SmartComponentXml, LayoutModeKeepsItsValueUnlessAskedFor)
{
    struct Case {
        std::string attributes;
        LayoutMode mode;
    };
    // The flags are not symmetrical. using-scale="0" leaves the initial proportional mode alone,
    // while is-resizing="0" and using-desktop-scale="0" switch to none. When is-resizing="1" and
    // using-desktop-scale="1" meet, the desktop scale wins.
    const Case cases[] = {
        {"", LayoutMode::proportional},
        {R"(using-scale="0")", LayoutMode::proportional},
        {R"(is-resizing="0")", LayoutMode::none},
        {R"(is-resizing="1")", LayoutMode::proportional},
        {R"(using-scale="1")", LayoutMode::scaled},
        {R"(using-desktop-scale="1" is-resizing="1")", LayoutMode::desktopScaled},
        {R"(using-desktop-scale="0")", LayoutMode::none},
    };
    for (const Case& c : cases) {
        SmartComponent reader("reader");
        Read(R"(x="0" y="0" w="10" h="10" )" + c.attributes, reader);
        EXPECT_EQ(reader.GetLayoutMode(), c.mode) << c.attributes;
        parent.removeChildComponent(&reader);
    }
}

TEST_F(SmartComponentXml, RegionsPopupPositionAndMargins)
{
    SmartComponent region("region");
    // Regions are stored as fractions of the 100 x 40 component. Each "c" centres: x = (100 - 50)
    // / 2 = 25, or 0.25, and y = (40 - 20) / 2 = 10, also 0.25. Extending by 10 on the left and
    // right gives x = -0.1 and width 1 + 0.1 + 0.1 = 1.2. A horizontal margin as large as the
    // whole width reads back as 0, while the vertical 3 is kept.
    Read(R"(x="0" y="0" w="100" h="40" excluded-region="c,c,50,20" extend-painting-bounds-by="10,0,10,0" )"
         R"(popup-position="-5,+7" bg-image-margin-x="100" bg-image-margin-y="3")",
         region);
    EXPECT_EQ(region.GetExcludedRegion(), juce::Rectangle<float>(0.25f, 0.25f, 0.5f, 0.5f));
    EXPECT_DOUBLE_EQ(region.GetPaintingExtension().getX(), -0.1);
    EXPECT_DOUBLE_EQ(region.GetPaintingExtension().getWidth(), 1.2);
    EXPECT_EQ(region.GetPopupPosition(), juce::Point<int>(-5, 7));
    EXPECT_EQ(region.GetBackgroundImageMargins(), juce::Point<float>(0.0f, 3.0f));

    SmartComponent plain("plain");
    Read(R"(x="0" y="0" w="10" h="10")", plain);
    // INT_MAX in both coordinates marks a popup position that was not given; 0,0 could not, being
    // a valid position.
    EXPECT_EQ(plain.GetPopupPosition(), juce::Point<int>(INT_MAX, INT_MAX));
}

TEST_F(SmartComponentXml, LooksOfStatesAndColours)
{
    SmartComponent looks("looks");
    // The state "on" is listed twice, which must be accepted, and its name becomes the prefix of
    // on-bg-color. disable-color and bg-disable-color differ by prefix only but end up in separate
    // places: the disabled colour and the background of the disabled drawable.
    Read(R"(x="0" y="0" w="10" h="10" custom-states="on,on,off" hover-color="FF00FF00" )"
         R"(on-bg-color="FFFF0000" disable-color="FF0000FF" bg-disable-color="FF123456")",
         looks);
    EXPECT_EQ(looks.HoverDrawable().Background().GetColour(), juce::Colour(0xff00ff00));
    // The XML does not ask for this flag; it is expected to be on for a component with a hover
    // look, which has to be redrawn as the mouse enters and leaves.
    EXPECT_TRUE(looks.GetAttributeValue("juceRepaintOnMouseActivity").ToBool());
    ASSERT_NE(looks.FindStateDrawable("on", ""), nullptr);
    ASSERT_NE(looks.FindStateDrawable("off", ""), nullptr);
    EXPECT_EQ(looks.FindStateDrawable("on", "")->Background().GetColour(), juce::Colour(0xffff0000));
    EXPECT_EQ(looks.GetDisabledColour(), juce::Colour(0xff0000ff));
    EXPECT_EQ(looks.DisabledDrawable().Background().GetColour(), juce::Colour(0xff123456));
}

TEST_F(SmartComponentXml, VisibilityEnablementAndHostedVariants)
{
    settings["hosted"] = [](SShared& shared) { shared.hosted = true; };
    SmartComponent hosted("hosted");
    Read(R"(x="0" y="0" w="10" h="10" hide-if-hosted="1" disable-if-hosted="true")", hosted);
    EXPECT_FALSE(hosted.isVisible());
    EXPECT_FALSE(hosted.isEnabled());

    // Without this the second read would be hosted too, and hide-if-hosted="1" would hide the
    // component.
    settings.clear();
    SmartComponent standalone("standalone");
    // hide accepts an expression: PW-300 is 300 - 300 = 0, which counts as false.
    Read(R"(x="0" y="0" w="10" h="10" hide-if-hosted="1" disable="0" hide="PW-300")", standalone);
    EXPECT_TRUE(standalone.isVisible());
    EXPECT_TRUE(standalone.isEnabled());
}

TEST_F(SmartComponentXml, OwnLookAndFeelStartsFromTheOneInForce)
{
    BaseLookAndFeel inForce("in force");
    // Set on the parent's look and feel only, so finding this colour through the themed component
    // proves that its own look and feel took over the existing values.
    inForce.setColour(0x1000700, juce::Colours::orange);
    parent.setLookAndFeel(&inForce);
    xml = std::make_unique<XmlFixture>(R"(<c x="0" y="0" w="10" h="10"><lookandfeel/></c>)");
    AColour::InstallColourParser(xml->shared);
    {
        // The inner scope destroys the component and the look and feel it owns before the shared
        // fonts are dropped below.
        SmartComponent themed("themed");
        parent.addAndMakeVisible(themed);
        SmartComponent::GetSmartComponentAttribute(xml->Root(), themed, xml->shared);
        ASSERT_NE(themed.GetOwnedLookAndFeel(), nullptr);
        EXPECT_EQ(&themed.getLookAndFeel(), themed.GetOwnedLookAndFeel());
        EXPECT_EQ(themed.findColour(0x1000700), juce::Colours::orange);
        EXPECT_EQ(themed.GetOwnedLookAndFeel()->GetName(), "themed");
    }
    // The parent belongs to the fixture and outlives the local look and feel, so it must let go of
    // it before this function returns.
    parent.setLookAndFeel(nullptr);
    AFont::DestroyInstance();  // the look and feel's fonts
}

TEST_F(SmartComponentXml, OwnLookAndFeelScalesItsPopupMenusWithTheComponent)
{
    xml = std::make_unique<XmlFixture>(
        R"(<c x="0" y="0" w="10" h="10"><lookandfeel>)"
        R"(<constants name="popupmenu-item-height" value="20"/></lookandfeel></c>)");
    AColour::InstallColourParser(xml->shared);
    // Lives outside the inner scope because the component is given a pointer to it and must be
    // destroyed first.
    Testing::FixedScale scale(0.5f);
    {
        SmartComponent themed("themed");
        parent.addAndMakeVisible(themed);
        // Set before the reading so that the first values already use the factor: font height 20 *
        // 0.5 = 10, item height 10 * 1.3 = 13.
        themed.SetScaleProvider(&scale);
        SmartComponent::GetSmartComponentAttribute(xml->Root(), themed, xml->shared);
        ASSERT_NE(themed.GetOwnedLookAndFeel(), nullptr);
        BaseLookAndFeel& own = *themed.GetOwnedLookAndFeel();
        EXPECT_FLOAT_EQ(own.getPopupMenuFont().getHeight(), 10.0f);
        EXPECT_EQ(GraphicsTest::IdealPopupMenuItemHeight(own), 13);  // JUCE's 1.3 times the font height
        scale.factor = 2.0f;
        // Changing the factor sends no notice by itself; the test lays out again before measuring.
        // The result is 20 * 2 * 1.3 = 52.
        themed.LayoutOwnedChildren();
        EXPECT_EQ(GraphicsTest::IdealPopupMenuItemHeight(own), 52);
    }
    AFont::DestroyInstance();  // the look and feel's fonts
}

TEST_F(SmartComponentXml, FitSizeToOwnedChildren)
{
    // With no owned children the size collapses to 0 x 0, whatever it was before.
    child.setSize(5, 5);
    child.FitSizeToOwnedChildren();
    EXPECT_EQ(child.getBounds().getWidth(), 0);
    EXPECT_EQ(child.getBounds().getHeight(), 0);

    child.setSize(100, 100);
    // The fitted size reaches the furthest right and bottom edges, which may come from different
    // children: "a" ends at 10 + 50 = 60 across and "b" at 30 + 5 = 35 down.
    for (auto [name, bounds] : {std::pair{"a", juce::Rectangle<int>(10, 0, 50, 20)},
                                std::pair{"b", juce::Rectangle<int>(0, 30, 20, 5)}}) {
        auto owned = std::make_unique<SmartComponent>(name);
        child.addAndMakeVisible(*owned);
        owned->setBounds(bounds);
        child.AddOwnedChild(std::move(owned));
    }
    child.FitSizeToOwnedChildren();
    EXPECT_EQ(child.getWidth(), 60);
    EXPECT_EQ(child.getHeight(), 35);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
