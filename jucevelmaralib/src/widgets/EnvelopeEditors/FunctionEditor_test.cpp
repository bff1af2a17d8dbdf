/*
 * Builds a function editor from XML over the fixture's parameter model, edits it through mouse,
 * key, slot and menu calls, and checks the stored block, the parameters, the log and painted
 * pixels. A test sets the parameters before it calls BuildEditor, because the editor loads its
 * function while it is created. Results are mostly read back with Stored(), which parses the data
 * parameter and so shows what was really written. Where a menu would open, a presenter stands in
 * for it and returns the id to choose.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/ParamDataFunctionEditor.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/CopyBlockComponent.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionBlock.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;
using Testing::MouseAt;

// These numbers appear again as literals in the XML of Element and of the feedback tests, so both
// places have to change together.
constexpr int kFunctionDataParam = 200;
constexpr int kHorizontalGridParam = 201;
constexpr int kSnapParam = 202;
constexpr int kDrawModeParam = 203;
constexpr int kSustainParam = 204;
constexpr int kLoopStartParam = 205;
constexpr int kPresetPathParam = 206;
constexpr int kFeedbackPhaseParam = 207;
constexpr int kFeedbackSegmentParam = 208;

std::string TextOf(const std::vector<std::uint8_t>& bytes)
{
    // The length is passed along because a block contains zero bytes, at which a plain C string
    // would end.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string Block(const std::vector<FunctionPoint>& points)
{
    return TextOf(WriteFunctionBlock(points, kFunctionBlockSize));
}

// A 640 x 240 editor with 40-pixel points: x pixel = 20 + 600 x, y pixel = 20 + 200 (1 - y).
class FunctionEditorTest : public Testing::EnvelopeEditorsTest {
protected:
    FunctionEditorTest()
    {
        model.AddData(kFunctionDataParam);
        model.AddTexts(kHorizontalGridParam,
                       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "16", "24", "32"},
                       12.5f / 15.0f);  // 16 columns
        model.Add(kSnapParam, 2, 0.0f);
        model.Add(kDrawModeParam, 4, 0.0f);
        // With 32 steps, point index i is stored as i / 31, which is what the sustain tests
        // expect.
        model.Add(kSustainParam, 32, 0.0f);
        model.Add(kLoopStartParam, 32, 0.0f);
        model.AddData(kPresetPathParam);
    }
    ParamDataFunctionEditor& BuildEditor(const std::string& attributes = {}, const std::string& children = {})
    {
        // An EXPECT, since gtest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(BuildComponents(Element(attributes, children)));
        return Built<ParamDataFunctionEditor>("F");
    }
    static std::string Element(const std::string& attributes, const std::string& children = {})
    {
        return R"(<paramdata-functioneditor title="F" x="0" y="0" w="640" h="240" )" + attributes +
               R"(><multiple_params title="function-data" param="200"/>)"
               R"(<multiple_params title="horizontal-grid" param="201"/>)"
               R"(<multiple_params title="snap-to-grid" param="202"/>)"
               R"(<multiple_params title="draw-mode" param="203"/>)"
               R"(<multiple_params title="sustain-point" param="204"/>)"
               R"(<multiple_params title="loopstart-point" param="205"/>)"
               R"(<multiple_params title="current-preset-path" param="206"/>)" +
               children + "</paramdata-functioneditor>";
    }
    // Parses the parameter anew on each call, so two calls around an edit can give different
    // functions.
    FunctionBlockLoad Stored()
    {
        const std::string& text = model.parameters.at(kFunctionDataParam).text;
        return ReadFunctionBlock(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }
    // Selects the horizontal grid choice at `index` of 1..12, 16, 24, 32.
    void SelectGrid(int index)
    {
        // The half step aims at the middle of a choice's range: index 11, the label 12, becomes
        // 11.5 / 15.
        model.Set(kHorizontalGridParam, (static_cast<float>(index) + 0.5f) / 15.0f);
    }

    // Exists before the test body runs, so it also catches what is logged while the editor is
    // being built.
    Velmara::Testing::LogCapture presetLog = Velmara::Testing::LogCapture({"preset"}, "error");
};

TEST_F(FunctionEditorTest, AStoredBlockShowsItsPointsAndBends)
{
    model.parameters[kFunctionDataParam].text =
        Block({{0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 1000.0f}, {1.0f, 0.0f, 0.0f}});
    ParamDataFunctionEditor& editor = BuildEditor();
    ASSERT_EQ(editor.GetFunction().Count(), 3u);
    EXPECT_FLOAT_EQ(editor.GetSegment(1).GetBend(), 1000.0f);
    EXPECT_FLOAT_EQ(editor.GetSegment(0).GetBend(), 0.0f);
    // x 0.5 lies at 20 + 600 * 0.5 = 320, and level 1 at the top margin, 20.
    EXPECT_EQ(editor.GetPoint(1).getBounds().getCentre(), juce::Point<int>(320, 20));
    EXPECT_TRUE(presetLog.LinesWith("corrupted").empty());
}

struct EmptyBlockCase {
    const char* what;
    const char* attributes;
    // The points expected in the parameter once the editor has been created.
    std::vector<FunctionPoint> stored;
};

class EmptyFunctionBlockTest : public FunctionEditorTest,
                               public ::testing::WithParamInterface<EmptyBlockCase> {};

// Creating the editor is enough to write the default; no edit takes place. An empty block is a
// normal state and, unlike a corrupted one, leaves no log line.
TEST_P(EmptyFunctionBlockTest, IsReplacedByTheDefaultAndStoredAtOnce)
{
    const EmptyBlockCase& c = GetParam();
    model.parameters[kFunctionDataParam].text = Block({});
    BuildEditor(c.attributes);
    const FunctionBlockLoad stored = Stored();
    ASSERT_EQ(stored.points.size(), c.stored.size());
    for (std::size_t i = 0; i < c.stored.size(); ++i) {
        EXPECT_FLOAT_EQ(stored.points[i].x, c.stored[i].x);
        EXPECT_FLOAT_EQ(stored.points[i].y, c.stored[i].y);
    }
    EXPECT_TRUE(presetLog.LinesWith("corrupted").empty());
}

INSTANTIATE_TEST_SUITE_P(Defaults, EmptyFunctionBlockTest,
                         ::testing::Values(EmptyBlockCase{"Periodic", "", {{0.5f, 0.0f}}},
                                           EmptyBlockCase{"Open",
                                                          R"(edge-continuity="0" reset-value="0.25")",
                                                          {{0.0f, 0.25f}, {1.0f, 0.25f}}}),
                         [](const ::testing::TestParamInfo<EmptyBlockCase>& info) {
                             return info.param.what;
                         });

std::string WithCount(std::string block, std::int32_t count)
{
    // The point count is the 32-bit integer at the start of the block; the points themselves stay
    // as they were.
    std::memcpy(block.data(), &count, sizeof(count));
    return block;
}

std::string WithNaNLevel()
{
    std::string block = Block({{0.0f, 0.0f}, {0.5f, 1.0f}});
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    // Byte 20 is the level of the second point: 4 bytes of count, 12 for the first point's three
    // floats and 4 for the second point's x.
    std::memcpy(block.data() + 20, &notANumber, sizeof(notANumber));
    return block;
}

TEST_F(FunctionEditorTest, AShortDataParameterShowsTheDefaultAndIsNeverWrittenPastItsSize)
{
    // Ten bytes that announce one point: the count fits, but the 12 bytes of the point itself do
    // not.
    model.parameters[kFunctionDataParam].text = WithCount(Block({}), 1).substr(0, 10);
    ParamDataFunctionEditor& editor = BuildEditor();
    EXPECT_EQ(editor.GetFunction().Count(), 1u);
    EXPECT_EQ(presetLog.LinesWith("F : corrupted function data").size(), 1u);
    // The default is shown, but the parameter keeps its ten bytes instead of growing to a full
    // block.
    EXPECT_EQ(model.parameters.at(kFunctionDataParam).text.size(), 10u);
    EXPECT_FALSE(Stored().corrupted) << "a count of 0: the default again on the next load";
}

struct CorruptBlockCase {
    const char* what;
    std::string bytes;
};

class CorruptFunctionBlockTest : public FunctionEditorTest,
                                 public ::testing::WithParamInterface<CorruptBlockCase> {};

// The message has to appear exactly once, and the default has to reach the parameter, so that
// reading it again finds one valid point.
TEST_P(CorruptFunctionBlockTest, IsLoggedOnceAndReplacedByTheStoredDefault)
{
    model.parameters[kFunctionDataParam].text = GetParam().bytes;
    ParamDataFunctionEditor& editor = BuildEditor();
    EXPECT_EQ(editor.GetFunction().Count(), 1u);
    EXPECT_EQ(presetLog.LinesWith("F : corrupted function data").size(), 1u);
    EXPECT_EQ(Stored().points.size(), 1u);
    EXPECT_FALSE(Stored().corrupted);
}

INSTANTIATE_TEST_SUITE_P(Blocks, CorruptFunctionBlockTest,
                         ::testing::Values(CorruptBlockCase{"Count1000", WithCount(Block({}), 1000)},
                                           CorruptBlockCase{"NaNLevel", WithNaNLevel()}),
                         [](const ::testing::TestParamInfo<CorruptBlockCase>& info) {
                             return info.param.what;
                         });

TEST_F(FunctionEditorTest, DraggingOnePointRewritesOnlyItsRecord)
{
    const std::string before = Block({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    model.parameters[kFunctionDataParam].text = before;
    ParamDataFunctionEditor& editor = BuildEditor();
    DraggablePoint& point = editor.GetPoint(1);
    point.mouseDown(MouseAt(point, 20.0f, 20.0f, 20.0f, 20.0f));
    // The view is 40 pixels wide with its centre at 20, 20. Moving down 100 of the 200 drawing
    // pixels lowers the level from 1 to 0.5.
    point.mouseDrag(MouseAt(point, 20.0f, 120.0f, 20.0f, 20.0f));
    const std::string& after = model.parameters.at(kFunctionDataParam).text;
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        if (i < 20 || i >= 24) {
            EXPECT_EQ(after[i], before[i]) << "byte " << i;
        }
    EXPECT_FLOAT_EQ(Stored().points[1].y, 0.5f);
}

TEST_F(FunctionEditorTest, CtrlDragSelectsAndDeleteRemovesAllButTheOpenEnds)
{
    model.parameters[kFunctionDataParam].text =
        Block({{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    ParamDataFunctionEditor& editor = BuildEditor(R"(edge-continuity="0")");
    const auto ctrl =
        juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::commandModifier);
    // With command held, the press itself neither adds a point nor clears anything; the selection
    // begins with the drag.
    editor.mouseDown(MouseAt(editor, 0.0f, 0.0f, 0.0f, 0.0f, ctrl));
    editor.mouseDrag(MouseAt(editor, 639.0f, 239.0f, 0.0f, 0.0f, ctrl));
    // The rectangle takes in the two ends as well, so it is the deletion that has to spare them.
    EXPECT_EQ(editor.GetSelectedPoints().size(), 4u);
    EXPECT_TRUE(editor.keyPressed(juce::KeyPress(juce::KeyPress::deleteKey)));
    const FunctionBlockLoad stored = Stored();
    ASSERT_EQ(stored.points.size(), 2u);
    EXPECT_FLOAT_EQ(stored.points[0].x, 0.0f);
    EXPECT_FLOAT_EQ(stored.points[1].x, 1.0f);
    EXPECT_FALSE(editor.keyPressed(juce::KeyPress(juce::KeyPress::deleteKey))) << "nothing selected any more";
}

// The three slots work on the same function in turn, so each expected value rests on the step
// before.
TEST_F(FunctionEditorTest, TheTransformationSlotsStoreTheNewFunction)
{
    model.parameters[kFunctionDataParam].text = Block({{0.0f, 0.0f}, {1.0f, 1.0f}});
    ParamDataFunctionEditor& editor = BuildEditor();
    DeclarativeUI::Testing::CallSlot<void()>(editor, "DoubleCurve");
    ASSERT_EQ(Stored().points.size(), 4u);
    // Doubling squeezes the ramp into each half: points 0 and 1 form the first copy, and point 2
    // starts the second at x 0.5 on the ramp's first level, 0.
    EXPECT_FLOAT_EQ(Stored().points[2].x, 0.5f);
    EXPECT_FLOAT_EQ(Stored().points[2].y, 0.0f);
    DeclarativeUI::Testing::CallSlot<void()>(editor, "MirrorVertical");
    EXPECT_FLOAT_EQ(Stored().points[2].y, 1.0f);
    DeclarativeUI::Testing::CallSlot<void(int)>(editor, "Shift", 1);
    EXPECT_FLOAT_EQ(Stored().points[0].x, 0.0625f) << "one of 16 columns forward";
}

TEST_F(FunctionEditorTest, DuplicatingMoreThanHalfThePointsLimitDoesNothing)
{
    std::vector<FunctionPoint> points;
    // Seventeen points would become 34, above the limit of 32, so the function has to stay as it
    // is.
    for (int i = 0; i < 17; ++i)
        points.push_back({static_cast<float>(i) / 17.0f, 0.5f});
    model.parameters[kFunctionDataParam].text = Block(points);
    BuildEditor();
    DeclarativeUI::Testing::CallSlot<void()>(Built<ParamDataFunctionEditor>("F"), "DoubleCurve");
    EXPECT_EQ(Stored().points.size(), 17u);
}

TEST_F(FunctionEditorTest, TwelveColumnsDrawEveryThirdLineInFullAndTheOthersFaint)
{
    SelectGrid(11);
    model.parameters[kFunctionDataParam].text = Block({{0.5f, 0.0f}});
    ParamDataFunctionEditor& editor = BuildEditor(R"(grid-color="ffffffff")");
    ASSERT_EQ(editor.GetHorizontalDivisions(), 12u);
    juce::Image image(juce::Image::ARGB, 640, 240, true);
    juce::Graphics g(image);
    editor.Draw(g);
    // Twelve columns on 600 pixels put a line every 50, and both edges have one, hence 13 lines.
    // The flat function lies at level 0, on row 220, well away from the row that is read.
    for (int line = 0; line <= 12; ++line)
        EXPECT_EQ(image.getPixelAt(20 + 50 * line, 120).getAlpha(), line % 3 == 0 ? 255 : 89)
            << "line " << line;
}

TEST_F(FunctionEditorTest, APressInADrawModeDrawsAColumnAndADragFillsTheColumnsOnTheWay)
{
    model.parameters[kFunctionDataParam].text = Block({{0.5f, 0.0f}});
    // Four draw modes lie at 0, 1/3, 2/3 and 1, so this is mode 1, which draws flat columns.
    model.parameters[kDrawModeParam].value = 1.0f / 3.0f;
    ParamDataFunctionEditor& editor = BuildEditor();
    // Pixel 320 is x 0.5 and so column 8 of 16, from 0.5 to 0.5625. Row 70 is 50 of 200 pixels
    // below the top, level 0.75.
    editor.mouseDown(MouseAt(editor, 320.0f, 70.0f, 320.0f, 70.0f));
    ASSERT_EQ(Stored().points.size(), 4u);
    EXPECT_FLOAT_EQ(Stored().points[2].x, 0.5625f);
    EXPECT_FLOAT_EQ(Stored().points[2].y, 0.75f);
    // Pixel 500 is x 0.8, column 12. The single drag event jumps over columns 9 to 11, which have
    // to be filled as well.
    editor.mouseDrag(MouseAt(editor, 500.0f, 70.0f, 320.0f, 70.0f));
    editor.mouseUp(MouseAt(editor, 500.0f, 70.0f, 320.0f, 70.0f));
    for (int column = 8; column <= 12; ++column)
        EXPECT_FLOAT_EQ(editor.GetFunction().LinearValueAt((static_cast<float>(column) + 0.5f) / 16.0f),
                        0.75f)
            << "column " << column;
}

struct FeedbackPaintCase {
    const char* name;
    const char* attributes;
    // Offsets from the position's column: where the line shows the feedback colour, and where the
    // curve's own.
    std::vector<int> marked;
    // Chosen just outside the marked columns or far from them, so that too wide a mark fails as
    // well as a missing one.
    std::vector<int> plain;
};

// A hard scanner of width 8 covers the columns from -4 to 3. The smooth one is looked at only
// close behind the position, where its colour is strongest, and far behind at -70, where the line
// has its own colour again.
const FeedbackPaintCase kFeedbackPaintCases[] = {
    {"VerticalBar", R"(feedback-type="vertical-bar")", {-1, 0}, {-2, 1}},
    {"HardScanner", R"(feedback-type="hard-scanner" feedback-width="8")", {-4, -1, 0, 3}, {-5, 4}},
    {"SmoothScanner", R"(feedback-type="smooth-scanner")", {-2, -1}, {2, -70}},
};

// Whether the painted pixel is the colour, the edges' anti-aliasing aside.
bool Shows(const juce::Image& image, int x, int y, juce::Colour colour)
{
    // Compares the largest difference of a single channel, so one clearly wrong channel fails even
    // when the others match.
    return Testing::LargestColourDifference(image.getPixelAt(x, y).getPixelARGB(), colour.getPixelARGB()) <=
           8;
}

// gtest finds this by its name and the parameter's namespace and prints the case name in failures
// instead of raw bytes.
void PrintTo(const FeedbackPaintCase& c, std::ostream* out)
{
    *out << c.name;
}

class FunctionEditorFeedbackPaintTest : public FunctionEditorTest,
                                        public ::testing::WithParamInterface<FeedbackPaintCase> {};

// A flat function at 0.5 (the line on rows 119 and 120), the position a quarter along its one
// segment from the point at x 320: column 470.
TEST_P(FunctionEditorFeedbackPaintTest, SoftwarePaintingShowsThePlayingPositionOnTheLine)
{
    const FeedbackPaintCase& c = GetParam();
    model.parameters[kFunctionDataParam].text = Block({{0.5f, 0.5f}});
    model.Add(kFeedbackPhaseParam, 0, 0.25f);
    // Of 33 values from 0 to 32, 1/32 selects 1: the segment after the first point. With a single
    // point that is the segment leading back to itself.
    model.Add(kFeedbackSegmentParam, 33, 1.0f / 32.0f);
    ParamDataFunctionEditor& editor =
        BuildEditor(std::string(c.attributes) +
                        R"( curve-color="ffff0000" feedback-color="ff00ff00" grid-color="00000000")",
                    R"(<multiple_params title="feedback-phase" param="207"/>)"
                    R"(<multiple_params title="feedback-next-segment-index" param="208"/>)");
    juce::Image image(juce::Image::ARGB, 640, 240, true);
    juce::Graphics g(image);
    editor.Draw(g);
    for (const int offset : c.marked)
        EXPECT_TRUE(Shows(image, 470 + offset, 119, juce::Colour(0xff00ff00u))) << "column " << 470 + offset;
    for (const int offset : c.plain)
        EXPECT_TRUE(Shows(image, 470 + offset, 119, juce::Colour(0xffff0000u))) << "column " << 470 + offset;
}

INSTANTIATE_TEST_SUITE_P(Kinds, FunctionEditorFeedbackPaintTest, ::testing::ValuesIn(kFeedbackPaintCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FunctionEditorTest, ThePointKindPaintsADiscInTheCurveColourAndLeavesTheLineAsItIs)
{
    model.parameters[kFunctionDataParam].text = Block({{0.5f, 0.5f}});
    model.Add(kFeedbackPhaseParam, 0, 0.25f);
    model.Add(kFeedbackSegmentParam, 33, 1.0f / 32.0f);
    ParamDataFunctionEditor& editor = BuildEditor(
        R"(feedback-type="point" feedback-point-size="20" curve-color="ffff0000" feedback-color="ff00ff00" )"
        R"(grid-color="00000000")",
        R"(<multiple_params title="feedback-phase" param="207"/>)"
        R"(<multiple_params title="feedback-next-segment-index" param="208"/>)");
    juce::Image image(juce::Image::ARGB, 640, 240, true);
    juce::Graphics g(image);
    editor.Draw(g);
    // The disc is centred on the line at row 120, so row 112 is 8 pixels from the centre and
    // inside, while row 100 is 20 away and outside.
    EXPECT_TRUE(Shows(image, 470, 112, juce::Colour(0xffff0000u))) << "inside the disc of radius 10";
    EXPECT_NE(image.getPixelAt(470, 100).getAlpha(), 255) << "outside it";
    // The feedback colour is green and the curve red, so a scanner painted along with the disc
    // would show here.
    EXPECT_TRUE(Shows(image, 470, 119, juce::Colour(0xffff0000u))) << "the line in its own colour";
}

TEST_F(FunctionEditorTest, ShiftSuspendsSnappingWhileDragging)
{
    model.parameters[kFunctionDataParam].text = Block({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    model.parameters[kSnapParam].value = 1.0f;
    ParamDataFunctionEditor& editor = BuildEditor();
    struct Case {
        juce::ModifierKeys mods;
        float x;
    };
    const auto shift =
        juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier);
    // Pixel 325 is x 305 / 600, about 0.508. With 16 columns of 37.5 pixels the nearest line is
    // 0.5, where the point snaps unless shift is held. The position passed is absolute, so the
    // second case does not depend on where the first one left the point.
    for (const Case c : {Case{juce::ModifierKeys::leftButtonModifier, 0.5f}, Case{shift, 305.0f / 600.0f}}) {
        editor.OnPointDragged(editor.GetPoint(1), 1, 325, 120,
                              MouseAt(editor, 325.0f, 120.0f, 320.0f, 20.0f, c.mods));
        EXPECT_FLOAT_EQ(Stored().points[1].x, c.x) << c.mods.isShiftDown();
    }
}

struct EndPinCase {
    const char* what;
    const char* attributes;
    // Both the point index expected as the loop end and, divided by 31, the value expected in the
    // sustain parameter.
    std::size_t loopEnd;
};

class FunctionEndPinTest : public FunctionEditorTest, public ::testing::WithParamInterface<EndPinCase> {};

TEST_P(FunctionEndPinTest, TakesTheLastPointOnlyWhenTheLoopMayEndThere)
{
    model.parameters[kFunctionDataParam].text =
        Block({{0.0f, 0.0f}, {0.25f, 1.0f}, {0.5f, 0.5f}, {1.0f, 0.0f}});
    ParamDataFunctionEditor& editor = BuildEditor(GetParam().attributes);
    DeclarativeUI::Testing::CallSlot<void(int)>(editor, "SetFunctionMode", 2);
    LooperPin& pin = editor.GetPin(1);
    // Needed first, because OnPinMoved ignores a pin that is not held.
    editor.OnPinGrabbed(1);
    // The position is the pin's left edge. Taking off its width puts the right edge on pixel 620,
    // exactly on the last point.
    editor.OnPinMoved(1, 620 - pin.getWidth(), 20);
    EXPECT_EQ(editor.GetSustain(), GetParam().loopEnd);
    EXPECT_FLOAT_EQ(model.parameters.at(kSustainParam).value, static_cast<float>(GetParam().loopEnd) / 31.0f);
    // The pin is put back on the point that was accepted: its right edge ends on 320 for point 2,
    // although it was dragged to 620, and on 620 for point 3.
    EXPECT_EQ(pin.getRight(), 20 + static_cast<int>(600.0f * editor.GetFunction()[GetParam().loopEnd].x));
}

INSTANTIATE_TEST_SUITE_P(Rules, FunctionEndPinTest,
                         ::testing::Values(EndPinCase{"BeforeTheLastPoint", "", 2},
                                           EndPinCase{"OnTheLastPoint", R"(loop-on-last-point="1")", 3}),
                         [](const ::testing::TestParamInfo<EndPinCase>& info) { return info.param.what; });

TEST_F(FunctionEditorTest, APointAddedBeforeTheSustainKeepsTheSustainOnItsPoint)
{
    model.parameters[kFunctionDataParam].text =
        Block({{0.0f, 0.0f}, {0.25f, 1.0f}, {0.5f, 0.5f}, {1.0f, 0.0f}});
    ParamDataFunctionEditor& editor = BuildEditor();
    DeclarativeUI::Testing::CallSlot<void(int)>(editor, "SetFunctionMode", 1);
    editor.SetSustain(2);
    // Pixel 80 is x 0.1, between points 0 and 1, so the new point gets index 1. The sustained
    // point moves from 2 to 3, and the parameter has to follow.
    EXPECT_EQ(editor.AddPointAt(80.0f, 120.0f, true), 1);
    EXPECT_EQ(editor.GetSustain(), 3u);
    EXPECT_FLOAT_EQ(model.parameters.at(kSustainParam).value, 3.0f / 31.0f);
}

// Each element breaks one rule: a points limit above the block's capacity, no function-data role,
// and a feedback type that does not exist. The editor's title or class in the message tells the
// reader where to look.
TEST_F(FunctionEditorTest, CreationRefusesMoreThanTheBlockHoldsAndNeedsTheDataRole)
{
    EXPECT_THAT(BuildError(Element(R"(points-limit="73")")),
                HasSubstr("F : points-limit 73 is above the 72 points of the function data"));
    EXPECT_THAT(BuildError(R"(<paramdata-functioneditor title="F" x="0" y="0" w="640" h="240"/>)"),
                HasSubstr("function-data"));
    EXPECT_THAT(BuildError(Element(R"(feedback-type="laser")")),
                HasSubstr("[FunctionEditor] Unknown feedback type laser"));
}

TEST_F(FunctionEditorTest, TheGridParameterLabelsAreTheGridChoices)
{
    // Takes the place of the fixture's 15 choices; 0.5 selects the middle one of three, so the
    // number of divisions has to come from the label 7.
    model.AddTexts(kHorizontalGridParam, {"3", "7", "40"}, 0.5f);
    model.parameters[kFunctionDataParam].text = Block({{0.5f, 0.0f}});
    EXPECT_EQ(BuildEditor().GetHorizontalDivisions(), 7u);
}

TEST_F(FunctionEditorTest, AGridLabelThatIsNoNumberIsRefused)
{
    // The selected choice, 3, is a valid number. The error is about the other one, so the labels
    // are checked when the editor is created and not when they are chosen.
    model.AddTexts(kHorizontalGridParam, {"3", "many"}, 0.0f);
    EXPECT_THAT(BuildError(Element("")), HasSubstr("F : grid choice \"many\" is not a number of divisions"));
}

TEST_F(FunctionEditorTest, AStereoFeedbackNeedsTheSecondPositionsRoles)
{
    EXPECT_THAT(BuildError(Element(R"(stereo-feedback="1")")),
                HasSubstr("Mandatory param feedback-phase-additional not found "));
}

TEST_F(FunctionEditorTest, AGroupDragMovesEverySelectedPointByTheSameOffset)
{
    model.parameters[kFunctionDataParam].text =
        Block({{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    ParamDataFunctionEditor& editor = BuildEditor(R"(edge-continuity="0")");
    const auto ctrl =
        juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::commandModifier);
    // The rectangle spans pixels 100 to 400. The points lie at 20, 170, 320 and 620, so only 1 and
    // 2 are inside, and they have to stay selected after the button is released.
    editor.mouseDown(MouseAt(editor, 100.0f, 0.0f, 100.0f, 0.0f, ctrl));
    editor.mouseDrag(MouseAt(editor, 400.0f, 239.0f, 100.0f, 0.0f, ctrl));
    editor.mouseUp(MouseAt(editor, 400.0f, 239.0f, 100.0f, 0.0f, ctrl));
    ASSERT_EQ(editor.GetSelectedPoints(), (std::set<std::size_t>{1, 2}));
    const juce::MouseEvent left = MouseAt(editor, 170.0f, 120.0f, 170.0f, 120.0f);
    // Pressing a selected point without command keeps the selection and records where the points
    // start; without this call the drag would move point 1 alone.
    editor.OnPointPressed(editor.GetPoint(1), 1, 170, 120, left);
    // Fifty pixels down are a quarter of the 200 pixel height, so both selected levels fall by
    // 0.25 while the last point stays at 0.
    editor.OnPointDragged(editor.GetPoint(1), 1, 170, 170, left);
    const FunctionBlockLoad stored = Stored();
    EXPECT_FLOAT_EQ(stored.points[1].y, 0.25f);
    EXPECT_FLOAT_EQ(stored.points[2].y, 0.75f);
    EXPECT_FLOAT_EQ(stored.points[3].y, 0.0f) << "unselected";
}

TEST_F(FunctionEditorTest, TheCurrentPresetPathIsWrittenBelowTheRootFolder)
{
    model.parameters[kFunctionDataParam].text = Block({{0.5f, 0.0f}});
    ParamDataFunctionEditor& editor = BuildEditor();
    DeclarativeUI::Testing::CallSlot<void(const std::string&)>(
        editor, "SetCurrentPresetRelativeToPresetRootFolder", std::string("Bank/ramp.xml"));
    const std::string& written = model.parameters.at(kPresetPathParam).text;
    EXPECT_TRUE(written.ends_with("Bank/ramp.xml")) << written;
    // The root folder is joined to the given path as it is, with no separator put in between.
    EXPECT_EQ(written, editor.GetRootFolder() + "Bank/ramp.xml");
}

TEST_F(FunctionEditorTest, AnEnvelopeModeNeedsItsPointRoles)
{
    // Written out instead of using Element, which declares the sustain and loop start roles.
    // Creation succeeds without them; only switching to a mode that uses them throws.
    ASSERT_TRUE(BuildComponents(
        R"(<paramdata-functioneditor title="F" x="0" y="0" w="640" h="240">)"
        R"(<multiple_params title="function-data" param="200"/></paramdata-functioneditor>)"));
    ParamDataFunctionEditor& editor = Built<ParamDataFunctionEditor>("F");
    EXPECT_THROW(editor.SetFunctionMode(1), CException);
    EXPECT_THROW(editor.SetFunctionMode(2), CException);
}

// The texts of a menu's items, in order.
std::vector<std::string> ItemTexts(const juce::PopupMenu& menu)
{
    std::vector<std::string> texts;
    for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
        texts.push_back(item.getItem().text.toStdString());
    return texts;
}

TEST_F(FunctionEditorTest, TheBackgroundMenuFlipsAndResetsWithItsSignal)
{
    model.parameters[kFunctionDataParam].text = Block({{0.0f, 0.0f}, {0.25f, 1.0f}});
    ParamDataFunctionEditor& editor = BuildEditor();
    // The signal exists only once it has been asked for, and the editor skips it otherwise, so
    // this has to come before the recording.
    ASSERT_TRUE(editor.RegisterSignalOnDemand("FunctionReset"));
    std::vector<std::string> journal;
    DeclarativeUI::Testing::RecordSignal<void()>(editor, "FunctionReset", journal);
    std::vector<std::string> shown;
    int choice = 3;
    // Captures choice by reference, so the same presenter can pick a different item at each press.
    Testing::ScopedMenuPresenter presenter([&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
        shown = ItemTexts(menu);
        return choice;
    });
    const auto right = juce::ModifierKeys(juce::ModifierKeys::rightButtonModifier);
    editor.mouseDown(MouseAt(editor, 300.0f, 100.0f, 300.0f, 100.0f, right));
    EXPECT_EQ(shown, (std::vector<std::string>{"Reset", "Duplicate", "Horizontal Flip", "Vertical Flip"}));
    // Mirroring turns x 0.25 into 0.75 and 0 into 1, so the former second point now comes first.
    EXPECT_FLOAT_EQ(Stored().points[0].x, 0.75f) << "flipped";
    EXPECT_TRUE(journal.empty());
    // Item 1 is Reset: the function becomes the one-point default, and only now does the signal
    // fire. The flip before it left the journal empty.
    choice = 1;
    editor.mouseDown(MouseAt(editor, 300.0f, 100.0f, 300.0f, 100.0f, right));
    EXPECT_EQ(Stored().points.size(), 1u);
    EXPECT_THAT(journal, ::testing::ElementsAre("FunctionReset"));
}

TEST_F(FunctionEditorTest, TheBackgroundMenuCopiesThroughItsCopyBlockChild)
{
    // The child is block 2 of 3 and named with letters, so the editor belongs to Env B and the
    // menu should offer A and C.
    ParamDataFunctionEditor& editor = BuildEditor(
        {}, R"(<copyblockcomp title="Copy" x="0" y="0" w="20" h="20" hide="1" block-name="Env" index="2")"
            R"( nb-blocks="3" use-letters="1"/>)");
    std::vector<std::pair<int, int>> copies;
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(Built<CopyBlockComponent>("Copy").GetSignal(entry, "PerformCopyPaste"));
    // The entry holds a pointer to the signal, so connecting here attaches to the component's own
    // signal; the cast throws if the signature differs.
    boost::any_cast<boost::signals2::signal<void(int, int)>*>(entry.value)->connect([&](int from, int to) {
        copies.emplace_back(from, to);
    });
    std::vector<std::string> submenu;
    std::vector<int> ids;
    // Returning 0 means that the menu was dismissed.
    int choice = 0;
    Testing::ScopedMenuPresenter presenter([&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
        for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
            if (item.getItem().text == "Copy to" && item.getItem().subMenu != nullptr)
                for (juce::PopupMenu::MenuItemIterator copy(*item.getItem().subMenu); copy.next();) {
                    submenu.push_back(copy.getItem().text.toStdString());
                    ids.push_back(copy.getItem().itemID);
                }
        return choice;
    });
    const auto right = juce::ModifierKeys(juce::ModifierKeys::rightButtonModifier);
    editor.mouseDown(MouseAt(editor, 300.0f, 100.0f, 300.0f, 100.0f, right));
    EXPECT_EQ(submenu, (std::vector<std::string>{"Copy to Env A", "Copy to Env C"}));
    // Id 7 would be the editor's own block. It is left out without closing the gap, so an id still
    // gives the block number once 5 is taken off.
    EXPECT_EQ(ids, (std::vector<int>{6, 8}));
    EXPECT_TRUE(copies.empty()) << "dismissed";
    choice = 8;
    editor.mouseDown(MouseAt(editor, 300.0f, 100.0f, 300.0f, 100.0f, right));
    // Id 8 is block 3. The signal counts blocks from 0, so the copy from block 2 to block 3
    // arrives as 1 and 2.
    EXPECT_EQ(copies, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(Stored().points.size(), 1u) << "the editor's own items untouched";

    // Names that leave a block unnamed are refused: the menu keeps its texts.
    Built<CopyBlockComponent>("Copy").SetMenuItemNames("x;y");
    // The presenter appends at each opening, so the texts of the earlier menus have to go before
    // the next comparison.
    submenu.clear();
    choice = 0;
    editor.mouseDown(MouseAt(editor, 300.0f, 100.0f, 300.0f, 100.0f, right));
    EXPECT_EQ(submenu, (std::vector<std::string>{"Copy to Env A", "Copy to Env C"}));
}

TEST_F(FunctionEditorTest, ThePointMenuOffersNoDeletionOfAnOpenEnd)
{
    model.parameters[kFunctionDataParam].text = Block({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    ParamDataFunctionEditor& editor = BuildEditor(R"(edge-continuity="0")");
    std::vector<std::vector<std::string>> shown;
    Testing::ScopedMenuPresenter presenter([&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
        shown.push_back(ItemTexts(menu));
        // Dismissing the menu keeps the points as they are, so index 1 is still the middle point
        // at the second press.
        return 0;
    });
    const auto right = juce::ModifierKeys(juce::ModifierKeys::rightButtonModifier);
    for (const std::size_t index : {0u, 1u})
        editor.OnPointPressed(editor.GetPoint(index), static_cast<int>(index), 0, 0,
                              MouseAt(editor, 20.0f, 20.0f, 20.0f, 20.0f, right));
    // The editor is in no envelope mode, so no sustain or loop item appears either: the end
    // point's menu is empty, and the middle point offers only its deletion.
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{}, {"Delete point"}}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
