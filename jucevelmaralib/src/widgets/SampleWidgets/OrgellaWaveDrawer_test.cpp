/*
 * Builds real rows from XML against a test model, then checks slider places and the values written
 * to each parameter. Mouse events are made by hand and passed straight to the handlers, so no
 * window input is needed. Parameter ids start at 1 while slider indexes start at 0, so parameter 3
 * belongs to slider 2.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/OrgellaWaveDrawer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/ParameterWidgetsTest.h"

#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/imagefiles/testing/ImageBytes.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::FloatEq;
using testing::HasSubstr;
using testing::IsEmpty;

// Makes a left-button event with the given extra modifiers. The component is both the event's
// target and its origin, so x and y are in the row's own coordinates.
juce::MouseEvent MouseAt(juce::Component& component, float x, float y, juce::ModifierKeys::Flags modifiers)
{
    const juce::Point<float> position(x, y);
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position,
                            juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier | modifiers), 1.0f,
                            0.0f, 0.0f, 0.0f, 0.0f, &component, &component, juce::Time::getCurrentTime(),
                            position, juce::Time::getCurrentTime(), 1, false);
}

// A row of 100 x 50 whose sliders are the 10 x 20 frames of "slider.astr", bound to parameters
// 1 .. `parameters`.
class OrgellaWaveDrawerTest : public Testing::ParameterWidgetsTest {
protected:
    OrgellaWaveDrawerTest()
    {
        // Nine equal frames are enough for the longest row here, and their size of 10 x 20 enters
        // the expected places.
        Write("slider.astr",
              ImageFiles::ImageBytes::BuildStrip(
                  std::vector<std::string>(9, ImageFiles::ImageBytes::PngHeader(10, 20)), 10, 20));
    }
    ~OrgellaWaveDrawerTest() override
    {
        // The components go first, so none is left when the image manager is destroyed.
        DestroyComponents();
        VelmaraImageManager::DestroyInstance();
    }

    OrgellaWaveDrawer& BuildRow(int parameters, int sliders, float value = 0.0f)
    {
        std::string params;
        for (int id = 1; id <= parameters; ++id) {
            // The parameters are in the model before the row is built, so the first layout can
            // already read their values.
            model.Add(id, 0, value);
            params += R"(<multiple_params param=")" + std::to_string(id) + R"("/>)";
        }
        EXPECT_TRUE(
            BuildComponents(R"(<orgella-wavedrawer title="O" x="0" y="0" w="100" h="50" image="slider.astr" )"
                            R"(nb-sliders=")" +
                            std::to_string(sliders) + R"(">)" + params + "</orgella-wavedrawer>"));
        return Built<OrgellaWaveDrawer>("O");
    }
    // Slider k's (0-based) top left.
    static juce::Point<int> PlaceOf(const OrgellaWaveDrawer& row, int k)
    {
        return row.GetSlider(k)->getPosition();
    }
};

TEST_F(OrgellaWaveDrawerTest, NineParametersShowNineFramesWhereTheirValuesAre)
{
    OrgellaWaveDrawer& row = BuildRow(9, 9, 0.0f);
    ASSERT_FALSE(row.IsInert());
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(row.GetSlider(k), nullptr);
        EXPECT_EQ(row.GetSlider(k)->GetName(), "OSlider" + std::to_string(k + 1));
        EXPECT_THAT(row.GetSlider(k)->GetBackgroundImageName(),
                    EndsWith("slider.astr[" + std::to_string(k + 1) + "]"));
        EXPECT_EQ(row.GetSlider(k)->getWidth(), 10);
        bool self = true;
        bool children = true;
        row.GetSlider(k)->getInterceptsMouseClicks(self, children);
        EXPECT_FALSE(self || children) << "the row takes the mouse";
    }
    // The ninth base is 98 x 8 / 9 = 87.1, rounded to 87, and 87 x 1.015 truncates to 88. The
    // travel is 50 - 20 = 30.
    EXPECT_EQ(PlaceOf(row, 8), juce::Point<int>(88, 30)) << "value 0: at the bottom, 1.5 % right of 87";
    model.Set(9, 1.0f);
    EXPECT_EQ(PlaceOf(row, 8), juce::Point<int>(87, 0)) << "value 1: at the top";
    model.Set(2, 0.5f);
    // The second base is 11, and 11 x 1.0075 truncates back to 11; half the travel is 15.
    EXPECT_EQ(PlaceOf(row, 1), juce::Point<int>(11, 15));
}

TEST_F(OrgellaWaveDrawerTest, AnotherNumberOfParametersLeavesEverySliderAtMidHeightAndIgnoresTheMouse)
{
    // The parameters are at 1, which would put the sliders at y 0 if it were read; 15 shows that
    // the fixed middle value is used.
    OrgellaWaveDrawer& row = BuildRow(8, 9, 1.0f);
    EXPECT_TRUE(row.IsInert());
    EXPECT_EQ(PlaceOf(row, 0).y, 15);
    EXPECT_EQ(PlaceOf(row, 8).y, 15);
    row.mouseDown(MouseAt(row, 5, 40, {}));
    row.mouseDrag(MouseAt(row, 95, 40, {}));
    row.mouseDoubleClick(MouseAt(row, 5, 40, juce::ModifierKeys::shiftModifier));
    for (int id = 1; id <= 8; ++id)
        EXPECT_THAT(model.Writes(id), IsEmpty()) << id;
}

TEST_F(OrgellaWaveDrawerTest, ADragSetsEachSliderItPassesAndCtrlHoldsTheFirst)
{
    OrgellaWaveDrawer& row = BuildRow(4, 4);  // bases 0, 25, 49, 74
    // A height of 10 in 50 gives 1 - 0.2 = 0.8.
    row.mouseDown(MouseAt(row, 2, 10, {}));
    // At half height the third slider stands at 49, the nearest to 50.
    row.mouseDrag(MouseAt(row, 50, 25, {}));
    row.mouseDrag(MouseAt(row, 99, 60, {}));
    row.mouseUp(MouseAt(row, 99, 60, {}));
    EXPECT_THAT(model.Writes(1), ElementsAre(FloatEq(0.8f)));
    EXPECT_THAT(model.Writes(3), ElementsAre(0.5f));
    EXPECT_THAT(model.Writes(4), ElementsAre(0.0f)) << "below the row: 0";
    // At the top the second slider stands at 25, so the press takes it and writes 1. The drag to x
    // 80 is nearest to the fourth slider but still writes to the second.
    row.mouseDown(MouseAt(row, 26, 0, juce::ModifierKeys::ctrlModifier));
    row.mouseDrag(MouseAt(row, 80, 25, juce::ModifierKeys::ctrlModifier));
    EXPECT_THAT(model.Writes(2), ElementsAre(1.0f, 0.5f)) << "held";
    // The same point without Ctrl now goes to the fourth slider.
    row.mouseDrag(MouseAt(row, 80, 25, {}));
    EXPECT_THAT(model.Writes(4), ElementsAre(0.0f, 0.5f)) << "let go";
}

TEST_F(OrgellaWaveDrawerTest, ADoubleClickResetsTheNearestSliderAndWithShiftEveryOne)
{
    OrgellaWaveDrawer& row = BuildRow(3, 3, 0.7f);
    // The bases are 0, 33 and 65, so x 33 picks the second slider.
    row.mouseDoubleClick(MouseAt(row, 33, 10, {}));
    EXPECT_THAT(model.Writes(1), IsEmpty());
    EXPECT_THAT(model.Writes(2), ElementsAre(0.0f));
    // Parameters 1 and 3 had no writes before this, so their single 0 comes from the Shift reset.
    row.mouseDoubleClick(MouseAt(row, 33, 10, juce::ModifierKeys::shiftModifier));
    EXPECT_THAT(model.Writes(1), ElementsAre(0.0f));
    EXPECT_THAT(model.Writes(3), ElementsAre(0.0f));
}

TEST_F(OrgellaWaveDrawerTest, TwiceAsWideTheSlidersScaleByTwoAndKeepTheirValuePlaces)
{
    // The second slider starts at (49, 30) with size 10 x 20 and must end at (98, 60) with 20 x
    // 40. Width and height double together, so the reference height stays 50.
    OrgellaWaveDrawer& row = BuildRow(2, 2, 0.0f);
    // getBoundsInParent includes the transform; the slider's own size stays the same.
    const juce::Rectangle<int> before = row.GetSlider(1)->getBoundsInParent();
    row.setSize(200, 100);
    EXPECT_EQ(row.GetSlider(1)->getBoundsInParent(), before * 2);
}

TEST_F(OrgellaWaveDrawerTest, ErrorsOfTheDescription)
{
    // None of these rows binds a parameter list. The first is inert with two sliders, yet its
    // frames are still loaded, so the missing image is reported at frame 1.
    const struct {
        const char* attributes;
        const char* error;
    } cases[] = {
        {R"(image="missing.png" nb-sliders="2")", "Can't find image missing.png[1] for orgella-wavedrawer O"},
        {R"(nb-sliders="2")", "Attribute (image) required not defined"},
        {R"(image="slider.astr")", "Attribute (nb-sliders) required not defined"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        EXPECT_THAT(BuildError(std::string(R"(<orgella-wavedrawer title="O" x="0" y="0" w="100" h="50" )") +
                               c.attributes + "/>"),
                    HasSubstr(c.error));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
