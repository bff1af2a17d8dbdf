// The colour picker of the slots, pedals and presets page under the X server's pointer: a click on
// the swatch opens the colour selector in a call-out box, a click in its colour space picks a
// colour that the page stores opaque, the swatch shows and its label names, and a click outside
// closes the box.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/SmallEditors/ColorPicker.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryColourPickerTest : public GalleryPointerTest {
protected:
    GalleryColourPickerTest() : GalleryPointerTest("Slots, pedals and presets") {}

    // The colour selector of the call-out box the desktop shows; null when none shows.
    static juce::ColourSelector* ShownSelector()
    {
        juce::Desktop& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* box = dynamic_cast<juce::CallOutBox*>(desktop.getComponent(i)); box && box->isShowing())
                for (juce::Component* child : box->getChildren())
                    if (auto* selector = dynamic_cast<juce::ColourSelector*>(child))
                        return selector;
        return nullptr;
    }
    // The selector's colour space: its largest child that is not a slider.
    static juce::Component* ColourSpace(juce::ColourSelector& selector)
    {
        juce::Component* space = nullptr;
        for (juce::Component* child : selector.getChildren())
            if (dynamic_cast<juce::Slider*>(child) == nullptr && child->isVisible() &&
                (space == nullptr ||
                 child->getWidth() * child->getHeight() > space->getWidth() * space->getHeight()))
                space = child;
        return space;
    }
    std::uint32_t Stored()
    {
        const std::vector<std::uint8_t>& bytes = Host().GetData(*Host().FindId("Swatch Colour"));
        std::uint32_t colour = 0;
        for (std::size_t i = 0; i < bytes.size() && i < 4; ++i)
            colour |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
        return colour;
    }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryColourPickerTest, APointersPickInTheSelectorIsStoredOpaqueShownAndNamed)
{
    auto& swatch = dynamic_cast<Velmara::ColorPicker&>(PageComponent("Swatch"));
    const std::uint32_t before = Stored();
    ASSERT_TRUE(PointerClick(swatch)) << PointerState();
    ASSERT_TRUE(RunUntil([] { return ShownSelector() != nullptr; })) << "the call-out box opens";
    juce::ColourSelector& selector = *ShownSelector();
    EXPECT_EQ(selector.getCurrentColour().getARGB(), before | 0xff000000u) << "on the swatch's colour";
    juce::Component* space = ColourSpace(selector);
    ASSERT_NE(space, nullptr);

    // Towards the top right of the colour space: fully saturated and bright.
    PointerTo(*space, {space->getWidth() * 7 / 8, space->getHeight() / 8});
    ClickPointer();
    ASSERT_TRUE(RunUntil([&] { return Stored() != before; })) << "the picked colour is stored";
    const std::uint32_t picked = Stored();
    EXPECT_EQ(picked >> 24, 0xffu) << "opaque";
    EXPECT_EQ(picked, selector.getCurrentColour().getARGB());
    EXPECT_EQ(swatch.GetColour(), picked);
    EXPECT_EQ(Text("Swatch Text"), juce::String::toHexString(static_cast<int>(picked)).toStdString())
        << "ColorChanged names it";
    const juce::Point<int> inSwatch = swatch.getLocalBounds().getCentre();
    EXPECT_TRUE(RunUntil([&] {
        return JuceVelmaraLib::Testing::ShownDistanceAt(mScreen, swatch, inSwatch, juce::Colour(picked)) <= 2;
    })) << "the swatch shows it";

    // A click on the page away from the box closes it.
    PointerTo(PageComponent("Slots Caption"), {4, 4});
    ClickPointer();
    EXPECT_TRUE(RunUntil([] { return ShownSelector() == nullptr; })) << "a click outside closes the box";
    EXPECT_EQ(Stored(), picked);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
