#include "jucevelmaralib/src/widgets/EnvelopeEditors/ParamDataFunctionEditor.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionBlock.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorGLTest.h"

#include <gtest/gtest.h>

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
    ::testing::AssertionResult BuildAndRender()
    {
        return EnvelopeEditorGLTest::BuildAndRender(
            R"(<paramdata-functioneditor title="F" x="0" y="0" w="200" h="100" point-size="20" )"
            R"(curve-color="ffff0000" grid-color="00000000"><multiple_params title="function-data" param="1"/>)"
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

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
