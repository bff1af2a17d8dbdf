/*
 * Paints a visualizer over a constant sample and compares chosen pixels with the colours expected
 * from the eight marks, then checks that the marks follow parameter changes. The fixture adds the
 * parameters to the model first, builds the element from XML and loads the sample last, so the
 * marks have to hold the initial values before a test changes one. The view is 100 pixels wide, so
 * a mark's fraction times 100 is the x it falls on, which is how the pixel positions are chosen.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/CreativeSamplerVisualizer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/SampleWidgetsTest.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::HasSubstr;

// Red and blue come from the attributes in BuildVisualizer's XML; grey, orange and black are not
// set there, so they check the element's defaults.
constexpr juce::uint32 kKeptBarRed = 0xffff0000u;
constexpr juce::uint32 kOutOfTrimGrey = 0xff808080u;
constexpr juce::uint32 kLoopOrange = 0xffffa500u;
constexpr juce::uint32 kFadeBlue = 0xff0000ffu;
constexpr juce::uint32 kPlayheadBlack = 0xff000000u;

// The eight roles as parameters 11 to 18; a loop mode of three items and a two-item reverse.
struct Marks {
    float playhead = 0.5f;
    float trimStart = 0.1f;
    float trimStop = 0.9f;
    float loopStart = 0.2f;
    float loopStop = 0.6f;
    float loopMode = 0.5f;  // item 1
    // Half of a loop 0.4 long asks for a fade of 0.2, but only 0.1 lies between the trim start and
    // the loop start, so this value exercises the limit too.
    float loopFade = 0.5f;
    float reverse = 0.0f;
};

// A 100 x 100 visualizer of slot 0 holding a constant 0.5: bars 6 wide every 10 pixels over the
// rows 23.5 to 29.5.
class CreativeSamplerVisualizerTest : public Testing::SampleWidgetsTest {
protected:
    CreativeSamplerVisualizer& BuildVisualizer(const Marks& marks, const std::string& params = kAllParams)
    {
        const float values[] = {marks.playhead, marks.trimStart, marks.trimStop, marks.loopStart,
                                marks.loopStop, marks.loopMode,  marks.loopFade, marks.reverse};
        const int items[] = {0, 0, 0, 0, 0, 3, 0, 2};
        // All eight go into the model even when `params` declares fewer, so a default seen in a
        // test means the parameter was not read, not that it was absent.
        for (int role = 0; role < 8; ++role)
            model.Add(11 + role, items[role], values[role]);
        BuildWithMemory(
            R"(<creative-sampler-visualizer title="V" x="0" y="0" w="100" h="100" memory-index="5" )"
            R"(listen-slot="0" curve-color="ffff0000" loop-fade-color="ff0000ff">)" +
            params + "</creative-sampler-visualizer>");
        model.SetText(kPath1, WriteWav("a.wav", 1, 44100, 4000, [](int, int) { return 0.5f; }));
        return Built<CreativeSamplerVisualizer>("V");
    }
    static juce::uint32 At(const juce::Image& image, int x, int y)
    {
        return image.getPixelAt(x, y).getARGB();
    }

    // BuildVisualizer can name this as its default argument although it is declared later, because
    // default arguments are resolved in the complete class.
    static inline const std::string kAllParams =
        R"(<multiple_params title="playhead" param="11"/><multiple_params title="trim-start" param="12"/>
           <multiple_params title="trim-stop" param="13"/><multiple_params title="loop-start" param="14"/>
           <multiple_params title="loop-stop" param="15"/><multiple_params title="loop-mode" param="16"/>
           <multiple_params title="loop-fade" param="17"/><multiple_params title="reverse" param="18"/>)";
};

// Trim 0.1 to 0.9; the loop from 0.2 to 0.6 fades over 0.1 (the room after the trim start) before
// each end; the playhead at 0.5.
TEST_F(CreativeSamplerVisualizerTest, TrimmedBarsTheLoopItsRampsAndThePlayhead)
{
    const juce::Image image = Paint(BuildVisualizer({}));
    // Row 26 runs through the bars; the first covers x 0 to 6, left of the trim start at 10.
    EXPECT_EQ(At(image, 2, 26), kOutOfTrimGrey) << "a bar before the trim start";
    EXPECT_EQ(At(image, 42, 26), kKeptBarRed) << "a kept bar";
    EXPECT_EQ(At(image, 92, 26), kOutOfTrimGrey) << "a bar after the trim stop";
    // Row 60 lies below the bars, so the background shows there, between the loop's edges at 20
    // and 60.
    EXPECT_EQ(At(image, 28, 60), kLoopOrange) << "the loop behind the bars";
    EXPECT_EQ(At(image, 75, 60), 0u) << "past the loop stop";
    // The ramp climbs from x 10 to 20: at 19 it is about 95 pixels high and covers row 90, which
    // is 10 above the bottom, while at 12 it is far too low to reach row 10.
    EXPECT_EQ(At(image, 19, 90), kFadeBlue) << "the start ramp rises to the loop start";
    EXPECT_EQ(At(image, 12, 10), 0u);
    // Between x 50 and 60 the fade colour lies above the falling line: at 58 the line is about 15
    // pixels high, so row 10 is blue, while at 52 row 90 is still beneath it.
    EXPECT_EQ(At(image, 58, 10), kFadeBlue) << "the end ramp falls to the loop stop";
    EXPECT_EQ(At(image, 52, 90), kLoopOrange) << "under the end ramp";
    EXPECT_EQ(At(image, 50, 60), kPlayheadBlack);
}

TEST_F(CreativeSamplerVisualizerTest, WithoutALoopModeNoLoopIsDrawn)
{
    Marks marks;
    marks.loopMode = 0.0f;
    const juce::Image image = Paint(BuildVisualizer(marks));
    EXPECT_EQ(At(image, 28, 60), 0u);
    EXPECT_EQ(At(image, 19, 90), 0u);
}

TEST_F(CreativeSamplerVisualizerTest, ShowsItsParametersFromTheStartAndFollowsThem)
{
    CreativeSamplerVisualizer& visualizer = BuildVisualizer({});
    EXPECT_EQ(visualizer.GetMarks().playhead, 0.5f);
    EXPECT_EQ(visualizer.GetMarks().loopMode, 1);
    model.Set(11, 0.25f);
    model.Set(18, 1.0f);
    EXPECT_EQ(visualizer.GetMarks().playhead, 0.25f);
    EXPECT_TRUE(visualizer.GetMarks().reverse);
}

TEST_F(CreativeSamplerVisualizerTest, AnUndeclaredParameterKeepsItsDefault)
{
    CreativeSamplerVisualizer& visualizer =
        BuildVisualizer({}, R"(<multiple_params title="trim-start" param="12"/>)");
    EXPECT_EQ(visualizer.GetMarks().trimStart, 0.1f);
    // The model holds 0.9 for the trim stop and item 1 for the loop mode, but neither is declared
    // here.
    EXPECT_EQ(visualizer.GetMarks().trimStop, 1.0f);
    EXPECT_EQ(visualizer.GetMarks().loopMode, 0);
    // This bar is grey in the first test; with the trim stop at x 100 it is kept.
    EXPECT_EQ(At(Paint(visualizer), 92, 26), kKeptBarRed);
}

TEST_F(CreativeSamplerVisualizerTest, AnotherTitleFailsTheCreation)
{
    // The parameter exists in the model, so the title alone can make the creation fail.
    model.Add(19);
    EXPECT_FALSE(Build(DeclarativeUI::Testing::GuiFile(
        R"(<components><creative-sampler-visualizer title="V" x="0" y="0" w="10" h="10" memory-index="5" )"
        R"(listen-slot="0"><multiple_params title="volume" param="19"/></creative-sampler-visualizer></components>)")));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("V : unsupported parameter volume"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
