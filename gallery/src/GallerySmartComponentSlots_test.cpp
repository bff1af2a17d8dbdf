// The smart component slots page: each button, clicked with the X server's pointer, reaches one
// built-in slot of the component on its right, and the window shows the change: colours, border,
// text colours and underline, sizes, images, visibility, the disabled look, attributes set by
// name and in a custom state's look, an effect switched off, a simulated press, release and
// hover, and which of a panel and its child take the clicks.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

// The path the image slots are expected to store, with __SIZE__ still in it. The "image" attribute
// has to equal it, while the "bg-image" attributes only have to end with it.
constexpr const char* kImage = "images/__SIZE__/logo.png";
// A target is 48 x 24.
constexpr int kTargetArea = 48 * 24;

// A colour given as ARGB, or as the page's colour constant when one is named.
struct ExpectedColour {
    // Read only while constant is null: {0, "COLOR_BG"} means the page's constant, and its 0 is
    // ignored.
    juce::uint32 argb = 0;
    const char* constant = nullptr;
};

// Ties the tests to the page's naming: "Width Button" is clicked with the pointer, then "Width
// Target" is examined. The result is read either from a snapshot of the window, which proves that
// the change was painted, or from the component's own state where the pixels would not tell.
class GallerySmartComponentSlotsTest : public GalleryPointerTest {
protected:
    GallerySmartComponentSlotsTest() : GalleryPointerTest("Smart component slots") {}

    SmartComponent& Smart(const std::string& title)
    {
        // A component of another type makes the reference cast throw, so a test never goes on with
        // a wrong target.
        return dynamic_cast<SmartComponent&>(PageComponent(title));
    }
    void ClickButton(const std::string& name)
    {
        // A fatal failure leaves only this helper and the calling test runs on, so the message
        // names the button and the pointer's state to explain the failures that may follow.
        ASSERT_TRUE(PointerClick(PageComponent(name + " Button"))) << name << ": " << PointerState();
    }
    juce::Colour ColourOf(const ExpectedColour& expected)
    {
        return expected.constant != nullptr ? PageColour(expected.constant) : juce::Colour(expected.argb);
    }
    // The colour the window shows at that point of the component.
    juce::Colour PixelOf(const std::string& title, juce::Point<int> at)
    {
        // The point is only translated into the window's coordinates, not clipped to the
        // component, so a caller may look beside the target: {24, 28} on a target 24 high reads
        // the window below it.
        const juce::Point<int> inWindow = mView->getLocalPoint(&PageComponent(title), at);
        return Snapshot().getPixelAt(inWindow.x, inWindow.y);
    }
    juce::Colour CentreOf(const std::string& title)
    {
        return PixelOf(title, PageComponent(title).getLocalBounds().getCentre());
    }
    // How many of the component's pixels the window shows in exactly that colour.
    int PixelsOfColour(const std::string& title, juce::Colour colour)
    {
        // Right and bottom are exclusive, so a 48 x 24 target yields 1152 pixels at most. The area
        // is in the window's coordinates because the snapshot is of the whole window, children and
        // overlaps included.
        const juce::Rectangle<int> area =
            mView->getLocalArea(&PageComponent(title), PageComponent(title).getLocalBounds());
        const juce::Image picture = Snapshot();
        int count = 0;
        // The match is exact: the blended pixels at the edges of smooth text are not counted, so a
        // count is lower than the area the text seems to cover.
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                count += picture.getPixelAt(x, y) == colour ? 1 : 0;
        return count;
    }
};

struct PixelCase {
    const char* button;
    const char* target;
    // Where to look, from the target's top left; a negative y counts from below its bottom.
    juce::Point<int> at;
    ExpectedColour colour;
};

TEST_F(GallerySmartComponentSlotsTest, ColourBorderDisableAndEffectSlotsChangeWhatTheTargetShows)
{
    // Fills are read at the centre and borders at x 1, on the left edge. The effect shows outside
    // its target, so it is read at y 28, four pixels below the bottom edge, where the page's
    // background appears once it is off.
    const std::vector<PixelCase> cases{
        {"Background", "Background Target", {24, 12}, {0xFF3366CCu}},
        {"Foreground", "Foreground Target", {24, 12}, {0xFFCC6633u}},
        {"Border", "Border Target", {1, 12}, {0xFF33CC66u}},
        {"Display Border", "Display Border Target", {1, 12}, {0xFFE0C24Fu}},
        {"Disable", "Disable Target", {24, 12}, {0xFF803030u}},
        {"Clear Image", "Clear Image Target", {24, 12}, {0, "COLOR_PANEL_ALT"}},
        {"Effect", "Effect Target", {24, 24 + 4}, {0, "COLOR_BG"}},
    };
    for (const PixelCase& c : cases) {
        const juce::Colour expected = ColourOf(c.colour);
        // Without this check a target that had the expected colour from the start would pass even
        // if its button did nothing.
        EXPECT_NE(PixelOf(c.target, c.at), expected) << c.button << ": before the click";
        ClickButton(c.button);
        EXPECT_EQ(PixelOf(c.target, c.at), expected) << c.button;
    }
    SaveWhenAsked("Smart component slots");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The count of the target's pixels in that colour grows (the text's colour) or shrinks (the
// background, under a line drawn in the text's colour).
struct TextLookCase {
    const char* button;
    const char* target;
    ExpectedColour colour;
    // Gives the sign of the expected change, so that one comparison serves both directions.
    bool grows;
};

TEST_F(GallerySmartComponentSlotsTest, TextSlotsColourAndUnderlineTheText)
{
    const std::vector<TextLookCase> cases{
        {"Text Colour", "Text Colour Target", {0xFFFF0000u}, true},
        {"Disabled Text", "Disabled Text Target", {0xFF00FF00u}, true},
        {"Underline", "Underline Target", {0, "COLOR_PANEL_ALT"}, false},
    };
    for (const TextLookCase& c : cases) {
        const juce::Colour colour = ColourOf(c.colour);
        // Counted before the click because the text's exact pixels depend on the font; only the
        // difference is tested.
        const int before = PixelsOfColour(c.target, colour);
        ClickButton(c.button);
        const int after = PixelsOfColour(c.target, colour);
        // At least 11 pixels have to change. For a shrinking count, 900 before and 880 after give
        // 20, which passes; a count that moves the wrong way gives a negative number and fails.
        EXPECT_GT(c.grows ? after - before : before - after, 10) << c.button;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

struct SizeCase {
    const char* button;
    const char* target;
    // Both sizes are given even when a slot sets one, so the other is checked to stay as it was:
    // "Width" expects 40 by 24, the height unchanged.
    int width;
    int height;
};

TEST_F(GallerySmartComponentSlotsTest, SizeSlotsResizeTheirTargets)
{
    const std::vector<SizeCase> cases{
        {"Width", "Width Target", 40, 24},
        {"Height", "Height Target", 48, 12},
        {"Attribute Int", "Attribute Int Target", 40, 24},
    };
    for (const SizeCase& c : cases) {
        // The starting width has to be 48, or the 40 expected after the click would not prove a
        // change.
        ASSERT_EQ(PageComponent(c.target).getWidth(), 48) << c.button;
        ClickButton(c.button);
        EXPECT_EQ(PageComponent(c.target).getWidth(), c.width) << c.button;
        EXPECT_EQ(PageComponent(c.target).getHeight(), c.height) << c.button;
        const juce::Point<int> outside(c.width + 4, c.height + 4);
        EXPECT_EQ(PixelOf(c.target, outside), PageColour("COLOR_BG"))
            << c.button << ": the rest is not painted";
    }
}

TEST_F(GallerySmartComponentSlotsTest, TextAndAttributeSlotsReachTheirTargets)
{
    ClickButton("Upper Case");
    EXPECT_EQ(Text("Upper Case Target"), "LOUD");

    ClickButton("Attribute Str");
    EXPECT_EQ(Smart("Attribute Str Target").GetTooltip(), "set by name");

    const juce::Colour accent = PageColour("COLOR_ACCENT");
    // The point lies four pixels in from the left edge. It must not show the accent yet, so that
    // the accent found there after the click comes from the new margin.
    ASSERT_NE(PixelOf("Attribute Double Target", {4, 12}), accent);
    ClickButton("Attribute Double");
    EXPECT_EQ(PixelOf("Attribute Double Target", {4, 12}), accent) << "the image inset by the new margin";

    ClickButton("State");
    // The target is not put into the "on" state here, so that look is not on the screen. Its
    // drawable is fetched and the attributes are read from it; the null check has to come first,
    // as each line below dereferences it.
    JuceVelmaraLib::ADrawable* on = Smart("State Target").FindStateDrawable("on", "");
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->GetAttributeValue("text-color").AsColour().getARGB(), 0xFF3366CCu);
    EXPECT_DOUBLE_EQ(on->GetAttributeValue("rounded-corners-size").ToDouble(), 6.0);
    EXPECT_TRUE(on->GetAttributeValue("border").ToBool());
    EXPECT_EQ(on->GetAttributeValue("text").AsString(), "on");
    EXPECT_EQ(Text("State Target"), "state") << "the normal look keeps its text";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySmartComponentSlotsTest, ImageSlotsSetAndShowTheImages)
{
    ClickButton("Image");
    EXPECT_EQ(Smart("Image Target").GetImageAttributeName("image"), kImage);
    EXPECT_TRUE(Smart("Image Target").GetImageFromAttribute("image").isValid());

    const juce::Colour panel = PageColour("COLOR_PANEL_ALT");
    // The target starts as plain panel colour on all 1152 pixels, so a single pixel painted by the
    // image is enough to bring the count below the area.
    ASSERT_EQ(PixelsOfColour("Background Image Target", panel), kTargetArea);
    ClickButton("Background Image");
    EXPECT_THAT(Smart("Background Image Target").GetImageAttributeName("bg-image"),
                testing::EndsWith(kImage));
    EXPECT_LT(PixelsOfColour("Background Image Target", panel), kTargetArea) << "the image is painted";

    ClickButton("Hover Image");
    // The slot must set the hover image alone: an empty "bg-image" and a full count of panel
    // pixels show that the normal look was left as it was. The pointer still rests on the button
    // at this moment.
    EXPECT_EQ(Smart("Hover Image Target").GetImageAttributeName("bg-image"), "");
    EXPECT_EQ(PixelsOfColour("Hover Image Target", panel), kTargetArea) << "not hovered";
    PointerTo(PageComponent("Hover Image Target"), {24, 12});
    // The hover look follows from pointer events that pass through the message loop, so the pixels
    // are polled instead of being read once.
    EXPECT_TRUE(RunUntil([&] { return PixelsOfColour("Hover Image Target", panel) < kTargetArea; }))
        << "the hover image under the pointer";

    ClickButton("Both Images");
    // One click has to fill both attributes, so each is checked by itself.
    EXPECT_THAT(Smart("Both Images Target").GetImageAttributeName("bg-image"), testing::EndsWith(kImage));
    EXPECT_THAT(Smart("Both Images Target").GetImageAttributeName("bg-image-hover"),
                testing::EndsWith(kImage));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySmartComponentSlotsTest, CloseAndOpenComponentHideAndShowTheTarget)
{
    const juce::Colour accent = PageColour("COLOR_ACCENT");
    ASSERT_EQ(CentreOf("Visibility Target"), accent);
    ClickButton("Close");
    EXPECT_FALSE(PageComponent("Visibility Target").isVisible());
    // The point is still worked out from the hidden target's bounds, so the same spot is read and
    // now shows what lies behind.
    EXPECT_EQ(CentreOf("Visibility Target"), PageColour("COLOR_BG"));
    ClickButton("Open");
    EXPECT_TRUE(PageComponent("Visibility Target").isVisible());
    EXPECT_EQ(CentreOf("Visibility Target"), accent);
}

struct SimulatedCase {
    const char* button;
    const char* down;
    const char* up;
};

TEST_F(GallerySmartComponentSlotsTest, SimulatedPressesSendTheTargetsMouseSignals)
{
    const std::vector<SimulatedCase> cases{
        {"Simulate Down", "down", "-"},
        {"Simulate Up", "-", "up"},
        {"Simulate Click", "down", "up"},
    };
    for (const SimulatedCase& c : cases) {
        // Both readouts are cleared in each round. Otherwise the "down" left by "Simulate Down"
        // would still stand in the "Simulate Up" round, where "-" is expected.
        Smart("Down Readout").SetText("-");
        Smart("Up Readout").SetText("-");
        ClickButton(c.button);
        EXPECT_EQ(Text("Down Readout"), c.down) << c.button;
        EXPECT_EQ(Text("Up Readout"), c.up) << c.button;
    }
    const juce::Colour accent = PageColour("COLOR_ACCENT");
    ASSERT_NE(PixelOf("Simulated Target", {4, 4}), accent);
    ClickButton("Hover On");
    // The click has left the pointer on the "Hover On" button, so the target can only have this
    // look from the simulated hover.
    EXPECT_EQ(PixelOf("Simulated Target", {4, 4}), accent) << "the hover look without the pointer over it";
    ClickButton("Hover Off");
    EXPECT_NE(PixelOf("Simulated Target", {4, 4}), accent);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The group's enter and exit reach the readout through the message loop: a click elsewhere, whose
// events come after them, lets them arrive.
TEST_F(GallerySmartComponentSlotsTest, DisableMouseEventsSilencesTheMouseGroupUntilItIsCleared)
{
    juce::Component& group = PageComponent("Muted Group");
    // This click also places the pointer on the button, outside the group, so that the next move
    // is a true entry.
    ClickButton("Mute Group");
    PointerTo(group, group.getLocalBounds().getCentre());
    // Pressed again for its side effects: the pointer leaves the group, and the click's own events
    // push the entry and exit through the loop before the readout is checked. Without it, "-"
    // could merely mean that nothing had arrived yet.
    ClickButton("Mute Group");
    EXPECT_EQ(Text("Group Readout"), "-") << "neither the entry nor the exit while silenced";

    ClickButton("Unmute Group");
    PointerTo(group, group.getLocalBounds().getCentre());
    // No click follows this entry to bring it through, so it is waited for. It also has to be seen
    // before the next click, whose exit replaces "in" with "out".
    EXPECT_TRUE(RunUntil([&] { return Text("Group Readout") == "in"; })) << Text("Group Readout");
    ClickButton("Unmute Group");
    EXPECT_EQ(Text("Group Readout"), "out");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

struct InterceptCase {
    const char* button;
    bool panelTakesClicks;
    bool childTakesClicks;
};

TEST_F(GallerySmartComponentSlotsTest, InterceptionSlotsChooseWhetherPanelAndChildTakeTheClicks)
{
    // The order matters, as the slots act on the same panel one after another. "Intercept All"
    // comes again before "Not Intercept" so that the panel takes clicks once more and its refusal
    // is a visible change; "Not Intercept Zero" then has to turn it back on.
    const std::vector<InterceptCase> cases{
        {"Intercept None", false, false}, {"Intercept All", true, true},  {"Children Only", false, true},
        {"Intercept All", true, true},    {"Not Intercept", false, true}, {"Not Intercept Zero", true, true},
    };
    juce::Component& panel = PageComponent("Intercept Panel");
    juce::Component& child = PageComponent("Intercept Child");
    for (const InterceptCase& c : cases) {
        ClickButton(c.button);
        // Cleared after the button's click and before the pointer's own, so that a text left from
        // the round before cannot pass for a click taken in this one.
        Smart("Panel Readout").SetText("-");
        Smart("Child Readout").SetText("-");
        // Near the panel's left edge, away from its middle, to click the panel itself and not the
        // child.
        PointerTo(panel, {10, panel.getHeight() / 2});
        ClickPointer();
        EXPECT_EQ(Text("Panel Readout"), c.panelTakesClicks ? "panel" : "-") << c.button;
        Smart("Panel Readout").SetText("-");
        PointerTo(child, child.getLocalBounds().getCentre());
        ClickPointer();
        EXPECT_EQ(Text("Child Readout"), c.childTakesClicks ? "child" : "-") << c.button;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
