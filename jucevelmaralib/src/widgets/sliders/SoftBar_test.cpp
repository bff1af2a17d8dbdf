#include "jucevelmaralib/src/widgets/sliders/SoftBar.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "jucevelmaralib/src/DeclarativeUI/testing/AssignmentManagerTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;

const juce::Colour kGrey(0xFF404040);
const juce::Colour kGreen(0xFF00FF00);

class SoftBarTest : public Testing::SliderTest {
protected:
    // A softbar built by the factory from the element, sized and finished as the builder does.
    SoftBar& Make(const std::string& element, int w, int h)
    {
        made = CreateSlider(&Element(element), "T", nullptr, &shared, LibrarySliderTagSet());
        auto& bar = dynamic_cast<SoftBar&>(*made);
        bar.setSize(w, h);
        bar.setVisible(true);
        bar.Background().SetColour(kGrey);
        bar.Foreground().SetColour(kGreen);
        bar.UpdateAfterChildrenLoading();
        return bar;
    }
    static juce::Image Render(SoftBar& bar)
    {
        juce::Image image(juce::Image::ARGB, bar.getWidth(), bar.getHeight(), true);
        juce::Graphics g(image);
        bar.Draw(g);
        return image;
    }
    // The rows of the image's middle column that are green.
    static int GreenRowsFromTop(const juce::Image& image, bool fromTop)
    {
        int rows = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            if (image.getPixelAt(image.getWidth() / 2, y) == kGreen)
                ++rows;
        const int edge = fromTop ? 0 : image.getHeight() - 1;
        return image.getPixelAt(image.getWidth() / 2, edge) == kGreen ? rows : -rows;
    }

    std::unique_ptr<DeclarativeUI::SmartComponent> made;
};

TEST_F(SoftBarTest, AVerticalBarFillsItsValueFromTheBottomOrFromTheTopWhenReversed)
{
    generator.setups[1].value = 0.3f;
    SoftBar& bar = Make(R"(<softbar param="p"/>)", 20, 100);
    EXPECT_EQ(GreenRowsFromTop(Render(bar), false), 30);
    SoftBar& reversed = Make(R"(<softbar param="p" reverse-bar-drawing="1"/>)", 20, 100);
    EXPECT_EQ(GreenRowsFromTop(Render(reversed), true), 70);
}

TEST_F(SoftBarTest, InnerSizesAreFractionsOfTheComponent)
{
    struct Case {
        const char* attributes;
        float width;
        float height;
    };
    const Case cases[] = {
        {"", 1.0f, 1.0f},
        {R"(margin-width="10")", 0.95f, 1.0f},
        {R"(inner-width="150" margin-height="5")", 0.75f, 0.95f},
    };
    for (const Case& c : cases) {
        SoftBar& bar = Make(std::string(R"(<softbar param="p" )") + c.attributes + "/>", 200, 100);
        EXPECT_FLOAT_EQ(bar.GetInnerWidth(), c.width) << c.attributes;
        EXPECT_FLOAT_EQ(bar.GetInnerHeight(), c.height) << c.attributes;
    }
    SoftBar& bar = Make(R"(<softbar param="p" margin-width="10"/>)", 200, 100);
    EXPECT_EQ(bar.GetInnerBar(), juce::Rectangle<float>(5.0f, 0.0f, 190.0f, 100.0f));
}

TEST_F(SoftBarTest, InnerAndMarginSizeTogetherAreRefused)
{
    EXPECT_EQ(ErrorOf([&] { Make(R"(<softbar param="p" inner-width="5" margin-width="10"/>)", 200, 100); }),
              "Can't have both inner-width and margin-width for slider T");
}

TEST_F(SoftBarTest, ABipolarBarFillsFromTheMiddle)
{
    generator.setups[1].value = 0.8f;
    SoftBar& bar = Make(R"(<softbar param="p" bipolar="1"/>)", 20, 100);
    const juce::Image image = Render(bar);
    EXPECT_EQ(image.getPixelAt(10, 25), kGreen);
    EXPECT_EQ(image.getPixelAt(10, 49), kGreen);
    EXPECT_EQ(image.getPixelAt(10, 15), kGrey);
    EXPECT_EQ(image.getPixelAt(10, 55), kGrey);
}

TEST_F(SoftBarTest, TheLearnHighlightCoversTheInnerBar)
{
    generator.setups[1].value = 0.0f;
    DeclarativeUI::Test::FakeAssignmentManager manager;
    manager.assignment.macroAssignable = true;
    manager.modes.macroAssign = true;
    SoftBar& bar = Make(R"(<softbar param="p"/>)", 20, 100);
    bar.InitMidiAssignables(&manager, &bar);
    EXPECT_EQ(Render(bar).getPixelAt(10, 50), juce::Colour(0xFF8A2BE2));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
