/*
 * Builds the editor from its XML element over a fake parameter model and checks loading, repair,
 * editing, sending and drawing. The fixture stores a three-point curve before the editor is built,
 * because the block is read during the build. Tests then act through the mouse, the model or a
 * hand-driven clock, and look at the stored bytes or the rendered pixels.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/NoteCurveEditor.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/widgets/classicsliders/testing/ClassicSliderTestSupport.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;
using Testing::MouseAt;
using ::testing::SizeIs;

// Both ids lie outside 1..128, which the notes use.
constexpr int kCurveParam = 200;
constexpr int kOutputParam = 201;

std::string Bytes(const std::vector<std::uint8_t>& bytes)
{
    // The size is passed along because the blocks contain zero bytes, at which a plain C string
    // would end.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// An 800 x 264 note curve editor (64-pixel points: y pixel = 32 + 200 y) over the 128 per-note
// parameters 1..128, the curve 200 and the output 201.
class NoteCurveEditorTest : public Testing::EnvelopeEditorsTest {
protected:
    NoteCurveEditorTest()
    {
        for (int note = 1; note <= 128; ++note)
            model.Add(note);
        model.AddData(kCurveParam);
        model.AddData(kOutputParam);
        NoteCurve curve;
        curve.count = 3;
        curve.x = {0.0f, 0.5f, 1.0f};
        curve.y = {0.5f, 0.0f, 0.5f};
        model.parameters[kCurveParam].text = Bytes(WriteNoteCurve(curve));
    }
    // The notes are listed before the data parameters, as the editor finds each by its position in
    // the list. Ending at kCurveParam leaves out the output and gives 129 parameters instead of
    // 130.
    static std::string Element(const std::string& attributes, int lastParam = kOutputParam)
    {
        std::string params;
        for (int note = 1; note <= 128; ++note)
            params += R"(<multiple_params title="n)" + std::to_string(note) + R"(" param=")" +
                      std::to_string(note) + R"("/>)";
        for (int id = kCurveParam; id <= lastParam; ++id)
            params += R"(<multiple_params title="d)" + std::to_string(id) + R"(" param=")" +
                      std::to_string(id) + R"("/>)";
        return R"(<notecurveeditor title="N" x="0" y="0" w="800" h="264" segment-color="ffff0000" max-points="32" )" +
               attributes + ">" + params + "</notecurveeditor>";
    }
    NoteCurveEditor& BuildEditor(const std::string& attributes = {}, int lastParam = kOutputParam)
    {
        EXPECT_TRUE(BuildComponents(Element(attributes, lastParam)));
        return Built<NoteCurveEditor>("N");
    }
    // Decodes what the model holds now, so a test sees what was written rather than the editor's
    // own copy.
    NoteCurveLoad StoredCurve()
    {
        const std::string& text = model.parameters.at(kCurveParam).text;
        return ReadNoteCurve(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), 32);
    }

    // The editors' timers go before the clock they run on.
    ~NoteCurveEditorTest() override { DestroyComponents(); }

    // Listens only to errors on the channel to which the editor reports corrupted blocks.
    Velmara::Testing::LogCapture presetLog = Velmara::Testing::LogCapture({"preset"}, "error");
    DeclarativeUI::Testing::ManualWidgetClock clock;
};

TEST_F(NoteCurveEditorTest, TheStoredCurveIsShownAndAnEditWritesTheCurveAndTheNoteValues)
{
    NoteCurveEditor& editor = BuildEditor();
    ASSERT_EQ(editor.GetPointCount(), 3);
    EXPECT_EQ(editor.GetPointCentre(1), juce::Point<int>(400, 32)) << "y 0 at the top";
    EXPECT_TRUE(presetLog.LinesWith("corrupted").empty());

    DraggablePoint& point = editor.GetPoint(1);
    point.mouseDown(MouseAt(point, 32.0f, 32.0f));
    // The drag covers 100 of the 200 usable pixels, so y goes from 0 to 0.5, level with both end
    // points.
    point.mouseDrag(MouseAt(point, 32.0f, 132.0f, 32.0f, 32.0f));  // down to half height: a flat curve

    const NoteCurveLoad stored = StoredCurve();
    EXPECT_FALSE(stored.corrupted);
    EXPECT_EQ(stored.curve.count, 3u);
    EXPECT_FLOAT_EQ(stored.curve.y[1], 0.5f);
    const std::string& output = model.parameters.at(kOutputParam).text;
    ASSERT_EQ(output.size(), 512u);
    // All three centres are now at row 132 of 264, so both ends and the middle of the keyboard
    // give 1 - 132 / 264 = 0.5. On a level segment the bend makes no difference.
    for (const int note : {0, 64, 127}) {
        float value = 0.0f;
        std::memcpy(&value, output.data() + 4 * note, sizeof(value));
        EXPECT_FLOAT_EQ(value, 0.5f) << "note " << note;
    }
}

struct CorruptedBlock {
    // Serves as the name suffix of the test instance, so it has to be unique and made of letters
    // and digits.
    const char* what;
    std::string bytes;
};

class CorruptedNoteCurveTest : public NoteCurveEditorTest,
                               public ::testing::WithParamInterface<CorruptedBlock> {};

TEST_P(CorruptedNoteCurveTest, IsLoggedOnceShownWithTwoPointsAndRepaired)
{
    // Replaces the fixture's good curve before the build, which is when the block is read.
    model.parameters[kCurveParam].text = GetParam().bytes;
    NoteCurveEditor& editor = BuildEditor();
    EXPECT_EQ(editor.GetPointCount(), 2);
    // Exactly one line, although the repair itself writes to the parameter being watched.
    EXPECT_THAT(presetLog.LinesWith("Note curve editor : corrupted preset data"), SizeIs(1u));
    EXPECT_EQ(model.parameters.at(kCurveParam).text.size(), 384u);
    EXPECT_EQ(StoredCurve().curve.count, 2u);
    EXPECT_FALSE(StoredCurve().corrupted);
}

NoteCurve WithCount(std::uint32_t count)
{
    NoteCurve curve;
    curve.count = count;
    return curve;
}

// Two blocks have the right size and a count below 2; the third is rejected for its size alone.
INSTANTIATE_TEST_SUITE_P(Blocks, CorruptedNoteCurveTest,
                         ::testing::Values(CorruptedBlock{"NoPoint", Bytes(WriteNoteCurve(WithCount(0)))},
                                           CorruptedBlock{"OnePoint", Bytes(WriteNoteCurve(WithCount(1)))},
                                           CorruptedBlock{"Short", std::string(100, '\x01')}),
                         [](const ::testing::TestParamInfo<CorruptedBlock>& info) {
                             return info.param.what;
                         });

TEST_F(NoteCurveEditorTest, ASendingEditorNeedsTheOutputParameter)
{
    // 129 parameters are one short of the 130 that sending, on by default, requires.
    EXPECT_THAT(BuildError(Element("", kCurveParam)),
                HasSubstr("Note curve editor - Wrong number of parameters"));
}

TEST_F(NoteCurveEditorTest, WithoutSendingOneParameterFewerIsEnoughAndNoValuesAreWritten)
{
    NoteCurveEditor& editor = BuildEditor(R"(send-to-processor="0")", kCurveParam);
    // Called directly, so the missing output comes from the attribute and not from the lack of an
    // edit.
    editor.WriteData();
    EXPECT_THAT(model.parameters.at(kCurveParam).text, SizeIs(384u));
    EXPECT_TRUE(model.parameters.at(kOutputParam).text.empty());
}

// Note 60 (parameter 61) glows at x = 800 x 60 / 127 = 377, its columns 373 to 381.
TEST_F(NoteCurveEditorTest, AFiredNoteGlowsAndFadesOverTwentyTicks)
{
    NoteCurveEditor& editor = BuildEditor();
    // Parameter ids start at 1 and notes at 0, so parameter 61 is note 60.
    model.Set(61, 1.0f);
    EXPECT_EQ(editor.GetGlows().GetCounter(60), 20);
    EXPECT_EQ(editor.GetGlows().GetHeight(60), 264) << "a full-height column";
    ASSERT_TRUE(editor.IsGlowing());
    const juce::Image lit = Testing::Render(editor);
    // Column 395 is well outside the glow, and its alpha serves as the reference for the unlit
    // state further down.
    const int fill = lit.getPixelAt(395, 150).getAlpha();
    EXPECT_EQ(lit.getPixelAt(377, 150).getAlpha(), 255);
    EXPECT_LT(fill, 255) << "beside the glow only the curve's fill";

    // One tick every 60 ms: 19 of them take the counter from 20 to 1, and one more puts the glow
    // out and stops the timer.
    clock.Advance(19 * 60);
    EXPECT_EQ(editor.GetGlows().GetCounter(60), 1);
    EXPECT_TRUE(editor.IsGlowing());
    clock.Advance(60);
    EXPECT_EQ(editor.GetGlows().GetCounter(60), 0);
    EXPECT_FALSE(editor.IsGlowing()) << "the timer stops once every glow is out";
    // Note 60 also has an octave line at column 377, dashed 2 pixels on and 2 off from the top.
    // Row 150 is 37 x 4 + 2, which falls into a gap, so the line doesn't alter this pixel.
    EXPECT_EQ(Testing::Render(editor).getPixelAt(377, 150).getAlpha(), fill);

    model.Set(62, 0.0f);
    EXPECT_FALSE(editor.IsGlowing()) << "a value of 0 lights nothing";
}

TEST_F(NoteCurveEditorTest, DashedLinesMarkTheOctaves)
{
    NoteCurveEditor& editor = BuildEditor();
    const juce::Image image = Testing::Render(editor);
    // Four rows cover one whole dash and gap, so a line is found wherever its pattern starts. They
    // lie above the labels and above the curve, whose highest centre is at row 32.
    const auto painted = [&](int x) {
        for (int y = 0; y < 4; ++y)
            if (image.getPixelAt(x, y).getAlpha() > 0)
                return true;
        return false;
    };
    EXPECT_TRUE(painted(75)) << "C-1 at 800 x 12 / 127";
    EXPECT_TRUE(painted(755)) << "C8 at 800 x 120 / 127";
    // Five pixels left of the first line nothing is painted, so the hits above come from the lines
    // and not from a background.
    EXPECT_FALSE(painted(70));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
