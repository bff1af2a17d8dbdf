// The point editor options page under the X server's pointer: the envelope editor moves a dragged
// point by half the pointer's travel, by a tenth with the right button, and its last point only
// sideways ("y5-locked"); of two disabled modulation curves, the one that reacts to the mouse when
// disabled follows a drag of its handle and the other stays; the basic curve editor's line stops
// short of its points; an envelope mixer's handle moves by half the pointer's travel, a tenth with the
// right button, and a disabled mixer that reacts to the mouse still follows a drag.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/ModulationCurvePixels.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicCurveEditor.h"
#include "jucevelmaralib/src/widgets/SmallEditors/EnvelopeEditor.h"
#include "jucevelmaralib/src/widgets/SmallEditors/PointEditorParts.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::EnvelopeEditor;

// The envelope's view window: 4.29 units wide, 1.06 high.
constexpr double kUnitsWide = 4.29;
constexpr double kUnitsHigh = 1.06;

class GalleryPointEditorOptionsTest : public GalleryPointerTest {
protected:
    GalleryPointEditorOptionsTest() : GalleryPointerTest("Point editor options") {}
    EnvelopeEditor& Envelope() { return dynamic_cast<EnvelopeEditor&>(PageComponent("Locked Envelope")); }
    // The pixel of the envelope's point (0 to 4).
    juce::Point<int> PointPixel(int index)
    {
        const std::array<int, 2> p =
            EnvelopeEditor::kWindow.ToPixel(Envelope().GetShape().Points()[static_cast<std::size_t>(index)],
                                            Envelope().getWidth(), Envelope().getHeight());
        return {p[0], p[1]};
    }
    double UnitsRight(int pixels) { return pixels * kUnitsWide / Envelope().getWidth(); }
    double UnitsUp(int pixels) { return pixels * kUnitsHigh / Envelope().getHeight(); }
};

TEST_F(GalleryPointEditorOptionsTest, ADraggedPointMovesByHalfThePointersTravelAndATenthWithTheRightButton)
{
    const struct {
        unsigned int button;
        double divisor;
    } cases[] = {{1, 2.0}, {3, 10.0}};
    for (const auto& c : cases) {
        const float length = Value("Env X1");
        const float level = Value("Env Y2");
        const juce::Point<int> from = PointPixel(1);
        DragPointer(Envelope(), from, from + juce::Point<int>(40, 30), 4, c.button);
        EXPECT_NEAR(Value("Env X1"), length + UnitsRight(40) / c.divisor, 1e-3) << "button " << c.button;
        EXPECT_NEAR(Value("Env Y2"), level - UnitsUp(30) / c.divisor, 1e-3) << "button " << c.button;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPointEditorOptionsTest, TheLastPointMovesOnlySideways)
{
    const float length = Value("Env X4");
    const float level = Value("Env Y5");
    const juce::Point<int> from = PointPixel(4);
    DragPointer(Envelope(), from, from + juce::Point<int>(30, -30));
    EXPECT_NEAR(Value("Env X4"), length + UnitsRight(30) / 2.0, 1e-3);
    EXPECT_FLOAT_EQ(Value("Env Y5"), level);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPointEditorOptionsTest, OnlyTheDisabledCurveThatReactsToTheMouseFollowsADrag)
{
    for (const char* name : {"Reacting", "Still"}) {
        juce::Component& curve = PageComponent(std::string(name) + " Curve");
        const std::string x = std::string(name) + " Control X";
        const std::string y = std::string(name) + " Control Y";
        ASSERT_FALSE(curve.isEnabled()) << name;
        const float startX = Value(x);
        const float startY = Value(y);
        const juce::Point<int> control = ModulationCurvePixel(curve, startX, startY) + juce::Point<int>(3, 2);
        const juce::Point<int> moved = control + juce::Point<int>(20, -16);
        DragPointer(curve, control, moved);
        if (std::string(name) == "Reacting") {
            EXPECT_NEAR(Value(x), ModulationCurveX(curve, moved.x), 1e-4);
            EXPECT_NEAR(Value(y), ModulationCurveY(curve, moved.y), 1e-4);
        } else {
            EXPECT_FLOAT_EQ(Value(x), startX);
            EXPECT_FLOAT_EQ(Value(y), startY);
        }
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPointEditorOptionsTest, ADisabledEnvelopeEditorThatReactsToTheMouseFollowsADrag)
{
    auto& editor = dynamic_cast<EnvelopeEditor&>(PageComponent("Reacting Envelope"));
    ASSERT_FALSE(editor.isEnabled());
    const std::array<int, 2> p =
        EnvelopeEditor::kWindow.ToPixel(editor.GetShape().Points()[1], editor.getWidth(), editor.getHeight());
    const float length = Value("Reacting Env X1");
    const juce::Point<int> from(p[0], p[1]);
    DragPointer(editor, from, from + juce::Point<int>(30, 0));
    EXPECT_NEAR(Value("Reacting Env X1"), length + 30.0 * kUnitsWide / editor.getWidth(), 1e-3)
        << "the pointer's travel, at the default precision";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The model move of a drag of the pixels on a mixer: the diamond turns the square by 45 degrees
// within a window 1.16 units wide.
JuceVelmaraLib::HandlePosition MixerMove(const juce::Component& mixer, juce::Point<int> pixels)
{
    const float dx = static_cast<float>(pixels.x) * 1.16f / static_cast<float>(mixer.getWidth());
    const float dy = static_cast<float>(pixels.y) * 1.16f / static_cast<float>(mixer.getHeight());
    return {dx - dy, dx + dy};
}

TEST_F(GalleryPointEditorOptionsTest, AMixersHandleMovesByItsPrecisionAndADisabledOneThatReactsFollows)
{
    const struct {
        const char* mixer;
        unsigned int button;
        float divisor;
    } cases[] = {{"Precise Mixer", 1, 2.0f}, {"Precise Mixer", 3, 10.0f}, {"Reacting Mixer", 1, 1.0f}};
    for (const auto& c : cases) {
        juce::Component& mixer = PageComponent(c.mixer);
        const std::string prefix = std::string(c.mixer).substr(0, std::string(c.mixer).find(' '));
        const float x = Value(prefix + " Mix X0");
        const float y = Value(prefix + " Mix Y0");
        // The handle of point 0, in the middle of the diamond while it stands at (0.5, 0.5).
        const juce::Point<int> from = mixer.getLocalBounds().getCentre();
        const juce::Point<int> travel(20, -16);
        DragPointer(mixer, from, from + travel, 4, c.button);
        const JuceVelmaraLib::HandlePosition move = MixerMove(mixer, travel);
        EXPECT_NEAR(Value(prefix + " Mix X0"), x + move.x / c.divisor, 0.01f)
            << c.mixer << ", button " << c.button;
        EXPECT_NEAR(Value(prefix + " Mix Y0"), y + move.y / c.divisor, 0.01f)
            << c.mixer << ", button " << c.button;
        Set(prefix + " Mix X0", 0.5f);
        Set(prefix + " Mix Y0", 0.5f);
    }
    EXPECT_FALSE(PageComponent("Reacting Mixer").isEnabled());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPointEditorOptionsTest, TheBasicCurveStopsShortOfItsPoints)
{
    auto& editor = dynamic_cast<JuceVelmaraLib::BasicCurveEditor&>(PageComponent("Gapped Curve"));
    const juce::Image picture = editor.createComponentSnapshot(editor.getLocalBounds());
    const int w = picture.getWidth();
    const int h = picture.getHeight();
    // The line runs from the bottom-left corner to the top-right one; 30 pixels from the top-right
    // point along it (past the point's picture, inside the 40-pixel gap) it is not drawn.
    const auto onLine = [&](double fromEnd) {
        const double length = std::hypot(w, h);
        return picture.getPixelAt(static_cast<int>(w - fromEnd * w / length),
                                  static_cast<int>(fromEnd * h / length));
    };
    const juce::Colour line = onLine(std::hypot(w, h) / 2);
    EXPECT_GT(JuceVelmaraLib::Testing::LargestColourDifference(onLine(30), line), 48);

    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
