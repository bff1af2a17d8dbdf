// The rack's preset toolbar names the unit and its firmware as its other labels read, in each skin:
// on the bar's own background, in a colour far from it, to the right of their boxes, on the screen.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "tscc/src/Application/testing/DeviceViewFixture.h"
#include "tscc/src/gui/TessaroUIBuilder.h"
#include "tscc/src/gui/TessaroView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Velmara::Tessaro::Testing {
namespace {

using ::testing::IsEmpty;

class RackToolbarTexts : public DeviceViewFixture {
protected:
    RackToolbarTexts() : DeviceViewFixture("TSRack16") {}

    // Chooses the skin in the settings, then closes them.
    void ChooseSkin(const std::string& skin)
    {
        ASSERT_TRUE(harness.ChooseSkin("Settings Skin", skin)) << harness.LogText();
        // Over the toolbar's right end: Escape closes it.
        juce::Component& settings = harness.Get("Settings Window");
        settings.getPeer()->handleKeyPress(juce::KeyPress(juce::KeyPress::escapeKey));
        ASSERT_TRUE(harness.PumpUntil([&] { return !settings.isShowing(); }));
    }

    static constexpr int kInk = 48;  // a pixel this far from the background is the text's
    static constexpr int kSame = 2;

    // The bar as the screen shows it, the box's area in it and the bar's own background colour.
    struct Shown {
        juce::Image image;
        juce::Rectangle<int> box;
        juce::PixelARGB bar;

        int DistanceAt(int x, int y, juce::PixelARGB colour) const
        {
            return JuceVelmaraLib::Testing::LargestColourDifference(image.getPixelAt(x, y).getPixelARGB(),
                                                                    colour);
        }
        // The first column of the box with a pixel clearly apart from the colour.
        std::optional<int> FirstInk(juce::PixelARGB colour) const
        {
            for (int x = box.getX(); x < box.getRight(); ++x)
                for (int y = box.getY(); y < box.getBottom(); ++y)
                    if (DistanceAt(x, y, colour) >= kInk)
                        return x;
            return std::nullopt;
        }
    };
    Shown OnTheScreen(const std::string& title) const
    {
        JuceVelmaraLib::DeclarativeUI::SmartComponent& bar = harness.Get("Mixer Toolbar Bar");
        juce::Component& box = harness.Get(title);
        return {screen.Grab(bar), bar.getLocalArea(&box, box.getLocalBounds()),
                bar.Background().GetColour().getPixelARGB()};
    }

    // The bar shows in the current skin beside the box, and the box's text is drawn.
    bool Painted(const std::string& title) const
    {
        const Shown shown = OnTheScreen(title);
        const juce::Rectangle<int> box = shown.box;
        return shown.image.isValid() &&
               shown.DistanceAt(box.getX() - 2, box.getCentreY(), shown.bar) <= kSame &&
               shown.FirstInk(shown.image.getPixelAt(box.getX() + 1, box.getY() + 1).getPixelARGB())
                   .has_value();
    }

    // What the box shows, when it differs from a label's look: its background where the bar's should
    // be, no text apart from the bar's colour, or its text in the left half.
    std::string LabelFault(const std::string& title) const
    {
        const Shown shown = OnTheScreen(title);
        const juce::Rectangle<int> box = shown.box;
        for (const juce::Point<int> corner :
             {box.getTopLeft() + juce::Point<int>(1, 1), box.getBottomRight() - juce::Point<int>(2, 2)})
            if (shown.DistanceAt(corner.x, corner.y, shown.bar) > kSame)
                return ("background " + shown.image.getPixelAt(corner.x, corner.y).toDisplayString(false) +
                        " on the bar's " + juce::Colour(shown.bar).toDisplayString(false))
                    .toStdString();
        const std::optional<int> ink = shown.FirstInk(shown.bar);
        if (!ink)
            return "no text apart from the background";
        if (*ink <= box.getCentreX())
            return "text from column " + std::to_string(*ink - box.getX()) + " of " +
                   std::to_string(box.getWidth());
        return {};
    }

    const JuceVelmaraLib::Testing::ScreenPixels screen;
};

TEST_F(RackToolbarTexts, TheUnitsNameAndFirmwareReadAsLabelsInEachSkin)
{
    ASSERT_FALSE(harness.TextValueOf("DeviceName").empty());
    ASSERT_FALSE(harness.TextValueOf("Firmware Version").empty());
    for (const std::string skin : {"Default", "Light"}) {
        if (harness.View().GetDeviceBuilder()->GetShared().currentSkin != skin) {
            ASSERT_NO_FATAL_FAILURE(ChooseSkin(skin));
        }
        for (const std::string title : {"Rack Device Name", "Rack Firmware Version"}) {
            ASSERT_TRUE(harness.PumpUntil([&] { return Painted(title); })) << skin << ": " << title;
            EXPECT_EQ(LabelFault(title), "") << skin << ": " << title;
        }
    }
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

}  // namespace
}  // namespace Velmara::Tessaro::Testing
