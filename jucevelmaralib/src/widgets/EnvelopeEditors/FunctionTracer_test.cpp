// The tracer's uniforms, and its chunks and curve drawn through a real OpenGL context (Xvfb with
// Mesa) next to a software painting of the same curve.

#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionTracer.h"

#include "jucevelmaralib/src/graphics/opengl/GLApi.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/widgets/classicsliders/testing/ClassicSliderTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;

// Every value set, by uniform name, in order.
class RecordingProgram : public IShaderProgram {
public:
    unsigned GetId() const override { return 0; }
    // Values are appended, never overwritten, so the length of a list tells how often a uniform
    // was set.
    void SetUniform(const char* name, float value) override { values[name].push_back(value); }
    void SetUniform(const char* name, int value) override
    {
        values[name].push_back(static_cast<float>(value));
    }
    // An array is noted by its first value.
    void SetUniform(const char* name, const float* array, int) override { values[name].push_back(array[0]); }
    // The four components are stored flat: one colour adds four entries to its name.
    void SetUniform(const char* name, float x, float y, float z, float w) override
    {
        values[name].insert(values[name].end(), {x, y, z, w});
    }
    std::map<std::string, std::vector<float>> values;
};

TEST(FunctionTracerUniforms, TheFrameGoesOutAsSeventeenUniformsWithThePointKindSentAsZero)
{
    FunctionTracerFrame frame;
    frame.time = 2.5f;
    frame.looped = true;
    frame.thickness = 2.4f;
    // The alpha byte comes first, so red is 0x33, green 0x66 and blue 0x99.
    frame.colour = juce::Colour(0xFF336699u);
    frame.feedbackX1 = 40.0f;
    frame.feedbackType = FeedbackType::Point;
    frame.marginBottom = 5.0f;
    RecordingProgram program;
    SetFunctionTracerUniforms(program, frame);
    // Counts distinct names, so a uniform that is dropped, added or sent under another uniform's
    // name changes the total.
    EXPECT_EQ(program.values.size(), 17u);
    EXPECT_THAT(program.values["time"], ElementsAre(2.5f));
    EXPECT_THAT(program.values["looped"], ElementsAre(1.0f));
    EXPECT_THAT(program.values["thickness"], ElementsAre(2.4f));
    EXPECT_THAT(program.values["fill_under_curve"], ElementsAre(1.0f));
    EXPECT_THAT(program.values["color"], ElementsAre(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1.0f));
    EXPECT_THAT(program.values["feedback_x1"], ElementsAre(40.0f));
    EXPECT_THAT(program.values["feedback_type"], ElementsAre(0.0f));
    EXPECT_THAT(program.values["margin_bottom"], ElementsAre(5.0f));

    frame.feedbackType = FeedbackType::VerticalBar;
    SetFunctionTracerUniforms(program, frame);
    // The second pass appends to the first: 0 for Point, then 2 for VerticalBar.
    EXPECT_THAT(program.values["feedback_type"], ElementsAre(0.0f, 2.0f));
}

TEST(FunctionTracerUniforms, FeedbackKindsAreReadByName)
{
    EXPECT_EQ(ParseFeedbackType("smooth-scanner"), FeedbackType::SmoothScanner);
    EXPECT_EQ(ParseFeedbackType("hard-scanner"), FeedbackType::HardScanner);
    EXPECT_EQ(ParseFeedbackType("vertical-bar"), FeedbackType::VerticalBar);
    EXPECT_EQ(ParseFeedbackType("point"), FeedbackType::Point);
    // The capital letter alone makes the name unknown.
    EXPECT_EQ(ParseFeedbackType("Point"), std::nullopt);
}

// A 160 x 100 widget whose curve the tracer draws: through the real program, or chunk by chunk
// into a recording one.
class TracedCurve : public DeclarativeUI::SmartComponent {
public:
    TracedCurve() : SmartComponent("curve") { SetUsesOpenGL(true); }
    void RenderOpenGL() override
    {
        // Without a context of this type the frame is skipped and the recorded results stay as
        // they were.
        auto* gl = dynamic_cast<OpenGLGraphicalUtility*>(GetRenderContext());
        if (gl == nullptr)
            return;
        const std::string before = gl->GetCurrentProgramName();
        if (recording) {
            // Clearing here keeps the counts per frame, even when more than one frame is rendered
            // before the test looks.
            program.values.clear();  // the last frame's chunks
            // Render takes the new curve by itself, but DrawChunks draws whatever samples are
            // there, so the recording path has to take it first.
            tracer.TakeCurve();
            tracer.DrawChunks(&program, getLocalBounds(), frame);
        } else {
            drawn = tracer.Render(*gl, getLocalBounds(), frame);
        }
        programAfter = gl->GetCurrentProgramName();
        // Compares names from before and after the drawing, which shows whether the frame left the
        // selected program as it found it.
        programKept = programAfter == before;
    }

    FunctionTracer tracer;
    FunctionTracerFrame frame;
    bool recording = false;
    RecordingProgram program;
    // Written only when the real program is used; a recorded frame leaves the previous value.
    bool drawn = false;
    bool programKept = false;
    std::string programAfter;
};

class FunctionTracerDrawing : public Testing::GLViewTest {
protected:
    FunctionTracerDrawing()
    {
        renderer.GetState().SetCaptureEnabled(true);
        // The widget starts 20 pixels from the left of the root, so captured pixels have to be
        // read at x + 20.
        curve = Add<TracedCurve>(root, {20, 0, 160, 100});
        curve->frame.colour = juce::Colour(0xFFFF0000u);
        curve->frame.thickness = 3.0f;
        // With the fill on, spots below the line would be coloured too and could not show where
        // the line itself runs.
        curve->frame.fillUnderCurve = false;
    }
    // n points two pixels apart on a line from y = 80 to y = 20 (y down).
    static PointList Line(int n)
    {
        PointList points;
        // Each point is two pixels further right and one pixel higher than the last, so 65 points
        // end at (128, 16).
        for (int i = 0; i < n; ++i)
            points.emplace_back(2.0f * static_cast<float>(i), 80.0f - static_cast<float>(i));
        return points;
    }
    bool Draw(const PointList& points, bool recording)
    {
        curve->recording = recording;
        // The height must equal the widget's own 100 pixels, since the tracer mirrors y about it.
        curve->tracer.SetCurve(points, 100.0f);
        return RenderFrame();
    }

    TracedCurve* curve = nullptr;
};

TEST_F(FunctionTracerDrawing, ThePairsAreDrawnInChunksOf64ThatOverlapByTheGlow)
{
    // A fractional glow makes the rounding visible: the chunks have to overlap by 6 pixels, not 5.
    curve->frame.glowSize = 5.5f;
    Show();
    // Waits for a first frame, so that the context is in use before the curves under test are
    // handed over.
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));

    // 64 pairs are the most that fit into one chunk; the 65th in the next drawing forces a second.
    ASSERT_TRUE(Draw(Line(64), true));
    EXPECT_THAT(curve->program.values["iter"], ElementsAre(0.0f));
    // The first point has y 80 from the top, which becomes 100 - 80 = 20 from the bottom.
    EXPECT_EQ(curve->tracer.GetSamples().front(), juce::Point<float>(0.0f, 20.0f)) << "y up";

    ASSERT_TRUE(Draw(Line(65), true));
    const std::vector<float> left = curve->program.values["offset_x"];
    const std::vector<float> width = curve->program.values["width"];
    EXPECT_THAT(curve->program.values["iter"], ElementsAre(0.0f, 1.0f));
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[1], left[0] + width[0]) << "the quads meet";
    // The recorder keeps only the first number of each array, here the x of a chunk's first pair,
    // so entry 1 belongs to the second chunk.
    const float firstX = curve->program.values["segments"][1];
    EXPECT_LE(firstX, left[1] - 6.0f) << "the second chunk's pairs reach back by the glow rounded up";
    // The lower bound keeps the overlap from growing without need: with points two pixels apart,
    // less than 12 pixels is enough to cover the glow.
    EXPECT_GT(firstX, left[1] - 12.0f);
    // 64 + 8 is 72 for 65 points, so seven pairs are sent twice, once in each chunk.
    EXPECT_THAT(curve->program.values["nb_segments"], ElementsAre(64.0f, 8.0f));
    EXPECT_EQ(curve->program.values["time"].size(), 2u) << "the frame uniforms once per chunk";

    // The empty curve replaces the 65 points, so no chunk is drawn and the cleared recorder stays
    // empty. The second drawing sends the same empty curve through Render, which has to return
    // false before it selects a program.
    ASSERT_TRUE(Draw({}, true));
    EXPECT_TRUE(curve->program.values.empty());
    ASSERT_TRUE(Draw({}, false));
    EXPECT_FALSE(curve->drawn);
    EXPECT_TRUE(curve->programKept) << "an empty curve leaves the program alone";
}

TEST_F(FunctionTracerDrawing, TheCurveLiesWhereTheSoftwarePaintingHasIt)
{
    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    // The line falls by 0.4 in y for each pixel in x, so it passes (25, 70) and (75, 50).
    const PointList points{{0.0f, 80.0f}, {150.0f, 20.0f}};
    ASSERT_TRUE(Draw(points, false));
    ASSERT_TRUE(curve->drawn);
    EXPECT_EQ(curve->programAfter, OpenGLGraphicalUtility::kDefaultProgram);

    // The reference uses the same points with y down and no flip, so it agrees with the tracer
    // only if flip and projection cancel out.
    const juce::Image painted = GraphicsTest::Render(160, 100, [&](juce::Graphics& g) {
        juce::Path path;
        path.startNewSubPath(points[0]);
        path.lineTo(points[1]);
        g.setColour(juce::Colours::red);
        g.strokePath(path, juce::PathStrokeType(3.0f));
    });
    struct Spot {
        int x;
        int y;
        bool onCurve;
    };
    // (75, 50) is the middle of the widget and would be hit by an upside-down curve as well; (25,
    // 70) tells them apart, since the mirrored line passes (25, 30). The other two spots lie 10
    // pixels above and below a line that is 3 pixels thick.
    for (const Spot& s : {Spot{75, 50, true}, Spot{25, 70, true}, Spot{75, 40, false}, Spot{75, 60, false}}) {
        const juce::Colour rendered = CapturedAt(20 + s.x, s.y);
        // Checks the expectation itself against the painting before the rendered pixel is held to
        // it. Half opacity as the limit leaves room for differences in antialiasing.
        EXPECT_EQ(painted.getPixelAt(s.x, s.y).getAlpha() > 128, s.onCurve) << s.x << ", " << s.y;
        EXPECT_EQ(rendered.getAlpha() > 128, s.onCurve) << s.x << ", " << s.y;
        // The colour is compared only on the curve; elsewhere the low alpha already decides.
        if (s.onCurve) {
            EXPECT_GT(rendered.getRed(), 200) << s.x << ", " << s.y;
            EXPECT_LT(rendered.getGreen(), 50) << s.x << ", " << s.y;
        }
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
