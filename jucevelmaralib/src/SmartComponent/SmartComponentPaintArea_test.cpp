/*
 * Renders small component trees into images and checks single pixels, to pin down where a child
 * may paint and which part of the host a change invalidates. Trees are read from XML strings into
 * a transparent host, so a pixel nobody painted reads as fully transparent. Clipping and extension
 * tests compare colours inside and outside an outline; the repaint test instead hangs a recorder
 * on the host and compares the bounding box of what it collected. The tests that compare settings
 * build a new tree for each case, so no state carries over between cases.
 */
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

// Exact ARGB values. The probes sit well away from antialiased edges, so the tests can compare
// with equality instead of a tolerance.
constexpr juce::uint32 kAreaNone = 0x00000000;
constexpr juce::uint32 kAreaRed = 0xffff0000;
constexpr juce::uint32 kAreaGreen = 0xff00ff00;
constexpr juce::uint32 kAreaBlue = 0xff0000ff;

// Components read from GUI XML elements into a transparent, visible host of 100 x 50, painted
// as the host's parent would paint them.
class PaintedTree {
public:
    // The size has to be set before Render(), which takes the image dimensions from the host.
    PaintedTree()
    {
        host.setSize(100, 50);
        host.setVisible(true);
    }

    // Reads `element` into a new component, a child of `into` (the host by default).
    SmartComponent& Read(const std::string& element, SmartComponent* into = nullptr)
    {
        // Both vectors hold unique_ptr, so the references handed out stay valid when a later Read
        // makes a vector grow.
        auto& file = *mFiles.emplace_back(std::make_unique<Test::XmlFixture>(element));
        // The colour parser goes into the shared data before the attributes are read with it,
        // since the elements carry colours as hex text.
        AColour::InstallColourParser(file.shared);
        auto& component = *mComponents.emplace_back(std::make_unique<SmartComponent>("c"));
        (into != nullptr ? *into : host).addAndMakeVisible(component);
        // The component already has its parent at this point, so attributes are applied to a
        // component that is part of the tree.
        SmartComponent::GetSmartComponentAttribute(file.Root(), component, file.shared);
        return component;
    }

    juce::Image Render()
    {
        // The last argument clears the image to transparent, which is what makes kAreaNone a
        // reliable sign of "not painted".
        juce::Image image(juce::Image::ARGB, host.getWidth(), host.getHeight(), true);
        juce::Graphics g(image);
        host.paintEntireComponent(g, false);
        return image;
    }

    // Declared before the vectors, so it is destroyed after them: the components go first, while
    // their parent still exists.
    SmartComponent host{"host"};

private:
    std::vector<std::unique_ptr<Test::XmlFixture>> mFiles;
    std::vector<std::unique_ptr<SmartComponent>> mComponents;
};

// Collects the areas that repaints invalidate in the component it is attached to.
class InvalidatedArea : public juce::CachedComponentImage {
public:
    static InvalidatedArea& AttachTo(juce::Component& component)
    {
        // The component takes ownership through setCachedComponentImage, so the returned reference
        // is valid only while this object stays attached.
        auto* area = new InvalidatedArea;
        component.setCachedComponentImage(area);
        return *area;
    }
    void paint(juce::Graphics&) override {}
    // Records nothing, so only invalidations that come with an area end up in `areas`.
    bool invalidateAll() override { return true; }
    // Returning true lets JUCE carry on with its normal repaint handling after the area is noted.
    bool invalidate(const juce::Rectangle<int>& area) override
    {
        areas.add(area);
        return true;
    }
    void releaseResources() override {}

    juce::RectangleList<int> areas;
};

using SmartComponentPaintArea = Testing::SmartComponentTest;

// A 40 x 40 panel with rounded corners of 10 and a blue border of 4, then the attributes under
// test; inside it a red child over all of it holding a green grandchild in its lower right
// quarter.
struct ClippedPanel {
    explicit ClippedPanel(const std::string& clipping)
    {
        // The panel has no background colour of its own, so a clipped corner shows the transparent
        // host and not a panel colour.
        SmartComponent& panel = tree.Read(R"(<c x="0" y="0" w="40" h="40" rounded-corners="1" )"
                                          R"(rounded-corners-size="10" border="1" border-thickness="4" )"
                                          R"(border-color="ff0000ff" )" +
                                          clipping + "/>");
        SmartComponent& child = tree.Read(R"(<c x="0" y="0" w="40" h="40" bg-color="ffff0000"/>)", &panel);
        tree.Read(R"(<c x="20" y="20" w="20" h="20" bg-color="ff00ff00"/>)", &child);
    }
    PaintedTree tree;
};

TEST_F(SmartComponentPaintArea, ChildrenAndTheirChildrenAreClippedToTheOutline)
{
    // The order matters: the index of a setting picks the column of Probe::expected.
    const std::vector<std::pair<const char*, std::string>> settings = {
        {"unclipped", ""},
        {"clip-children", R"(clip-children="1" )"},
        {"clip-inside-borders", R"(clip-children="1" clip-inside-borders="1" )"},
    };
    struct Probe {
        const char* what;
        juce::Point<int> at;
        juce::uint32 expected[3];  // per setting
    };
    // The corner arcs have their centres 10 in from each side. Pixel (0, 0) is about 14 from the
    // centre (10, 10), beyond the radius of 10, so any clipping removes it. Pixel (20, 1) is
    // within the border of 4: the child covers it until clipping moves inside the borders, and
    // then the blue border shows.
    const Probe probes[] = {
        {"the child in the top left corner", {0, 0}, {kAreaRed, kAreaNone, kAreaNone}},
        {"the grandchild in the bottom right corner", {39, 39}, {kAreaGreen, kAreaNone, kAreaNone}},
        {"the child over the border", {20, 1}, {kAreaRed, kAreaRed, kAreaBlue}},
        {"the child inside", {10, 20}, {kAreaRed, kAreaRed, kAreaRed}},
        {"the grandchild inside", {30, 30}, {kAreaGreen, kAreaGreen, kAreaGreen}},
    };
    for (std::size_t s = 0; s < settings.size(); ++s) {
        ClippedPanel panel(settings[s].second);
        const juce::Image image = panel.tree.Render();
        for (const Probe& probe : probes)
            EXPECT_EQ(image.getPixelAt(probe.at.x, probe.at.y).getARGB(), probe.expected[s])
                << settings[s].first << ": " << probe.what;
    }
}

TEST_F(SmartComponentPaintArea, ATransformedChildIsClippedWhereItIsDrawn)
{
    PaintedTree tree;
    SmartComponent& panel = tree.Read(
        R"(<c x="0" y="0" w="40" h="40" rounded-corners="1" rounded-corners-size="10" clip-children="1"/>)");
    SmartComponent& child = tree.Read(R"(<c x="0" y="0" w="20" h="20" bg-color="ffff0000"/>)", &panel);
    // Moves the drawn area from 0..20 to 20..40 on both axes while the bounds stay at (0, 0), so
    // clipping by the untransformed bounds would give different pixels.
    child.setTransform(juce::AffineTransform::translation(20.0f, 20.0f));
    const juce::Image image = tree.Render();
    EXPECT_EQ(image.getPixelAt(30, 30).getARGB(), kAreaRed);
    EXPECT_EQ(image.getPixelAt(39, 39).getARGB(), kAreaNone);  // outside the corner
    EXPECT_EQ(image.getPixelAt(10, 10).getARGB(), kAreaNone);  // where the child would be untransformed
}

TEST_F(SmartComponentPaintArea, AnExtensionShowsWhatIsDrawnAroundTheBounds)
{
    // A blue panel holding a 20 x 20 component at (40, 10) whose extra drawable reaches 10 beyond
    // its left and right edges.
    struct Case {
        const char* extension;
        juce::uint32 at35;
        juce::uint32 at33;
    };
    // The drawable spans x 30 to 70 in the panel. Without an extension painting starts at 40, so
    // 35 and 33 stay blue. An extension of 10 starts at 30 and shows both; one of 5 starts at 35,
    // which shows pixel 35 but not 33.
    const Case cases[] = {
        {"", kAreaBlue, kAreaBlue},
        {R"(extend-painting-bounds-by="10,0,10,0")", kAreaRed, kAreaRed},
        {R"(extend-painting-bounds-by="5,0,5,0")", kAreaRed, kAreaBlue},
    };
    for (const Case& c : cases) {
        PaintedTree tree;
        SmartComponent& panel = tree.Read(R"(<c x="0" y="0" w="100" h="40" bg-color="ff0000ff"/>)");
        tree.Read(std::string(R"(<c x="40" y="10" w="20" h="20" )") + c.extension +
                      R"(><graphics><drawable title="halo" x="-10" y="0" w="40" h="20" bg-color="ffff0000"/>)"
                      R"(</graphics></c>)",
                  &panel);
        const juce::Image image = tree.Render();
        EXPECT_EQ(image.getPixelAt(35, 20).getARGB(), c.at35) << c.extension;
        EXPECT_EQ(image.getPixelAt(33, 20).getARGB(), c.at33) << c.extension;
        EXPECT_EQ(image.getPixelAt(50, 20).getARGB(), kAreaRed) << c.extension;
        EXPECT_EQ(image.getPixelAt(35, 5).getARGB(), kAreaBlue) << c.extension;  // above the drawable
    }
}

TEST_F(SmartComponentPaintArea, RepaintsCoverTheExtendedArea)
{
    const std::string extended = R"(extend-painting-bounds-by="10,5,10,5")";
    const auto repaint = [](SmartComponent& c) { c.repaint(); };
    struct Case {
        const char* what;
        std::string extension;
        std::function<void(SmartComponent&)> change;
        juce::Rectangle<int> invalidated;  // in the host
    };
    // The extension turns (40, 10, 20, 20) into x 40 - 10 = 30, y 10 - 5 = 5, width 20 + 20 = 40
    // and height 20 + 10 = 30. A move has to cover the old and the new place: 30..70 joined with
    // 40..80 is 30..80, a width of 50.
    const Case cases[] = {
        {"a repaint without extension", "", repaint, {40, 10, 20, 20}},
        {"a repaint", extended, repaint, {30, 5, 40, 30}},
        {"a move", extended, [](SmartComponent& c) { c.setTopLeftPosition(50, 10); }, {30, 5, 50, 30}},
        {"hiding", extended, [](SmartComponent& c) { c.setVisible(false); }, {30, 5, 40, 30}},
    };
    for (const Case& c : cases) {
        PaintedTree tree;
        SmartComponent& component = tree.Read(R"(<c x="40" y="10" w="20" h="20" )" + c.extension + "/>");
        // Attached after Read, so the repaints caused by adding and setting up the component are
        // not collected.
        InvalidatedArea& area = InvalidatedArea::AttachTo(tree.host);
        c.change(component);
        EXPECT_EQ(area.areas.getBounds(), c.invalidated) << c.what;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
