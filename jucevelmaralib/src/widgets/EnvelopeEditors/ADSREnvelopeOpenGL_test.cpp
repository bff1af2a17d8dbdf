#include "jucevelmaralib/src/widgets/EnvelopeEditors/ADSREnvelope.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorGLTest.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// A 200 x 100 ADSR editor with a feedback kind, built from its GUI file into the view: a decay of
// the whole width from the peak (y 32) down to the sustain level (y 66), then the release drop.
class AdsrEnvelopeOpenGL : public Testing::EnvelopeEditorGLTest<ADSREnvelope> {
protected:
    AdsrEnvelopeOpenGL()
    {
        model.Add(1, 0, 1.0f);
        model.Add(2, 0, 0.5f);
    }
    ::testing::AssertionResult BuildAndRender(const std::string& attributes = {})
    {
        return EnvelopeEditorGLTest::BuildAndRender(
            R"(<adsrenvelope title="A" x="0" y="0" w="200" h="100" fg-color="ffff0000" )"
            R"(feedback-type="vertical-bar" draw-glow="0" line-thickness="3" )" +
                attributes +
                R"(><multiple_params title="decay" param="1"/><multiple_params title="sustain" param="2"/>)"
                "</adsrenvelope>",
            "A");
    }
};

TEST_F(AdsrEnvelopeOpenGL, TheTracedCurveLiesWhereTheSoftwarePaintingHasIt)
{
    ASSERT_TRUE(BuildAndRender());
    ExpectCurveAt({{100, 49, true}, {50, 40, true}, {100, 20, false}});
}

TEST_F(AdsrEnvelopeOpenGL, TheGridIsDrawnUnderTheTracedCurve)
{
    ASSERT_TRUE(BuildAndRender(R"(grid-color="ff00ff00" horizontal-grid="4" vertical-grid="2")"));
    EXPECT_GT(CapturedAt(101, 20).getGreen(), 200) << "line 2 of 4 at x 100, wide 2";
    EXPECT_LT(CapturedAt(90, 20).getGreen(), 50);
    EXPECT_GT(CapturedAt(150, 49).getGreen(), 50) << "the middle row at alpha x 0.35";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
