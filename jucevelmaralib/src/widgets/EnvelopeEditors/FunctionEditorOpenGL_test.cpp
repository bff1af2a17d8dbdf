#include "jucevelmaralib/src/widgets/EnvelopeEditors/ParamDataFunctionEditor.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionBlock.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorGLTest.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

// A 200 x 100 function editor with 20-pixel points (margin 10) built from its GUI file into the
// view over a flat function at 0.5 (y 50), a playing position three quarters along its wrap segment.
class FunctionEditorOpenGL : public Testing::EnvelopeEditorGLTest<ParamDataFunctionEditor> {
protected:
    FunctionEditorOpenGL()
    {
        model.AddData(1);
        const std::vector<std::uint8_t> block = WriteFunctionBlock({{0.5f, 0.5f}}, kFunctionBlockSize);
        model.parameters[1].text.assign(reinterpret_cast<const char*>(block.data()), block.size());
        model.Add(2, 0, 0.75f);
        model.Add(3, 2, 1.0f);
    }
    ::testing::AssertionResult BuildAndRender(const std::string& attributes = {})
    {
        return EnvelopeEditorGLTest::BuildAndRender(
            R"(<paramdata-functioneditor title="F" x="0" y="0" w="200" h="100" point-size="20" )" +
                attributes +
                R"( curve-color="ffff0000" grid-color="00000000"><multiple_params title="function-data" param="1"/>)"
                R"(<multiple_params title="feedback-phase" param="2"/>)"
                R"(<multiple_params title="feedback-next-segment-index" param="3"/>)"
                "</paramdata-functioneditor>",
            "F");
    }
};

TEST_F(FunctionEditorOpenGL, TheTracedCurveLiesWhereTheSoftwarePaintingHasIt)
{
    ASSERT_TRUE(BuildAndRender());
    ExpectCurveAt({{60, 50, true}, {150, 50, true}, {100, 20, false}});
}

TEST_F(FunctionEditorOpenGL, ThePlayingPositionOnTheWrapSegmentFoldsIntoTheDrawing)
{
    ASSERT_TRUE(BuildAndRender());
    const std::optional<juce::Rectangle<float>> rect = editor->GetFeedbackRect(true);
    ASSERT_TRUE(rect.has_value());
    // From the point at x 100 to itself one period (180) later: three quarters is 235, folded to 55.
    EXPECT_FLOAT_EQ(rect->getCentreX(), 55.0f);
    EXPECT_FLOAT_EQ(rect->getCentreY(), 50.0f);
    EXPECT_FALSE(editor->GetFeedbackRect(false).has_value());
}

// The vertical bar on the two pixel columns around the position (x 55), in software as in the frame.
TEST_F(FunctionEditorOpenGL, BothPathsShowTheVerticalBarOnTheSameColumns)
{
    ASSERT_TRUE(BuildAndRender(R"(feedback-type="vertical-bar" feedback-color="ff00ff00")"));
    juce::Image painted(juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);
    {
        juce::Graphics g(painted);
        editor->Draw(g);
    }
    for (const int x : {53, 54, 55, 56}) {
        const bool marked = x == 54 || x == 55;
        EXPECT_EQ(painted.getPixelAt(x, 49).getGreen() > 200, marked) << "painted " << x;
        EXPECT_EQ(CapturedAt(x, 49).getGreen() > 200, marked) << "rendered " << x;
        EXPECT_EQ(CapturedAt(x, 49).getRed() > 200, !marked) << "rendered " << x;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
