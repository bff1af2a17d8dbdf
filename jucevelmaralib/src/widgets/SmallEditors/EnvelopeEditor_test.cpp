/*
 * Drives the envelope editor with synthetic mouse events over a model of eleven parameters and
 * checks the values, writes and open gestures that result. The fixture builds the widget at a size
 * where 100 pixels make one unit on both axes, so the expected values can be worked out from pixel
 * distances. Its Drag helper presses and moves but does not release, which lets a test look at the
 * state in the middle of a gesture.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/EnvelopeEditor.h"
#include "jucevelmaralib/src/widgets/SmallEditors/testing/SmallEditorsTest.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::MouseAt;

// Parameters 1..11: Y1 X1 Y2 X2 Y3 X3 Y4 X4 Y5 X4-alternative switch.
class EnvelopeEditorTest : public Testing::SmallEditorsTest {
protected:
    // Adds the parameters anew on each call. Tests that build in a loop depend on this, as each
    // pass expects to start from these values and not from those the previous drag left.
    EnvelopeEditor& BuildEditor(const std::string& attributes = "")
    {
        const float values[] = {0.2f, 0.25f, 1.0f, 0.25f, 0.6f, 0.25f, 0.4f, 0.5f, 0.0f, 1.0f, 0.0f};
        for (int id = 1; id <= 11; ++id)
            model.Add(id, 0, values[id - 1]);
        // The size follows the editor's window of 4.29 by 1.06 units.
        return BuildOne<EnvelopeEditor>(R"(<envelopeeditor title="E" x="0" y="0" w="429" h="106" )" +
                                            attributes + ">" + ParamList(1, 11) + "</envelopeeditor>",
                                        "E");
    }
    // The pixel of point k (0..4).
    static juce::Point<float> PointPixel(const EnvelopeEditor& editor, int k)
    {
        const std::array<int, 2> p = EnvelopeEditor::kWindow.ToPixel(editor.GetShape().Points()[k], 429, 106);
        return {static_cast<float>(p[0]), static_cast<float>(p[1])};
    }
    // Presses on point k and drags by (dx, dy) pixels.
    void Drag(EnvelopeEditor& editor, int k, float dx, float dy,
              juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        // Taken once before the press, because the point itself moves during the drag.
        const juce::Point<float> at = PointPixel(editor, k);
        editor.mouseDown(MouseAt(editor, at.x, at.y, mods));
        editor.mouseDrag(MouseAt(editor, at.x + dx, at.y + dy, at.x, at.y, mods));
    }
    // Sums over the whole model, so a write to an unexpected parameter is noticed as well.
    std::size_t WriteCount() const
    {
        std::size_t count = 0;
        for (const auto& [id, parameter] : model.parameters)
            count += parameter.writes.size();
        return count;
    }
};

TEST_F(EnvelopeEditorTest, DraggingAPointWritesItsLengthAndLevelInsideAGesture)
{
    EnvelopeEditor& editor = BuildEditor();
    // A pixel is a hundredth of a unit both ways.
    Drag(editor, 1, 43.0f, 10.0f);
    EXPECT_EQ(editor.GetSelectedPoint(), 1);
    // 43 pixels to the right add 0.43 to the length of 0.25, and 10 pixels down take 0.1 from the
    // level of 1.0.
    EXPECT_NEAR(model.parameters[2].value, 0.68f, 1e-4f);
    EXPECT_NEAR(model.parameters[3].value, 0.9f, 1e-4f);
    EXPECT_EQ(model.parameters[2].openGestures, 1);
    EXPECT_EQ(model.parameters[3].openGestures, 1);
    EXPECT_NEAR(editor.GetShape().Points()[1].x, 0.68f, 1e-4f) << "the shape follows its parameters";
    editor.mouseUp(MouseAt(editor, 0.0f, 0.0f));
    EXPECT_EQ(model.parameters[2].openGestures, 0);
    EXPECT_EQ(model.parameters[3].openGestures, 0);
    EXPECT_EQ(editor.GetSelectedPoint(), -1);
}

TEST_F(EnvelopeEditorTest, APressBeyondATenthOfAUnitSelectsAndWritesNothing)
{
    EnvelopeEditor& editor = BuildEditor();
    // Point 2 sits at (0.25, 1.0); 0.11 units below it is out of reach.
    const juce::Point<float> at = PointPixel(editor, 1) + juce::Point<float>(0.0f, 11.0f);
    editor.mouseDown(MouseAt(editor, at.x, at.y));
    editor.mouseDrag(MouseAt(editor, at.x + 40.0f, at.y, at.x, at.y));
    EXPECT_EQ(editor.GetSelectedPoint(), -1);
    EXPECT_EQ(WriteCount(), 0u);
}

TEST_F(EnvelopeEditorTest, PointOneMovesItsLevelOnlyAndStaysAtTheStart)
{
    EnvelopeEditor& editor = BuildEditor();
    Drag(editor, 0, 100.0f, -20.0f);
    // 20 pixels up raise the level from 0.2 to 0.4. The 100 pixels sideways must leave no trace,
    // which the loop over the other ids confirms.
    EXPECT_NEAR(model.parameters[1].value, 0.4f, 1e-4f);
    for (int id = 2; id <= 11; ++id)
        EXPECT_TRUE(model.parameters[id].writes.empty()) << id;
    EXPECT_EQ(editor.GetShape().Points()[0].x, 0.0f);
}

TEST_F(EnvelopeEditorTest, TheLastPointWritesTheFirstLastLengthAndKeepsALockedLevel)
{
    struct Case {
        const char* attributes;
        float level;
    };
    for (const Case& c : {Case{"", 0.2f}, Case{R"(y5-locked="1")", 0.0f}}) {
        SCOPED_TRACE(c.attributes);
        EnvelopeEditor& editor = BuildEditor(c.attributes);
        Drag(editor, 4, 20.0f, -20.0f);
        // The length goes from 0.5 to 0.7 in both cases. The level rises from 0 to 0.2 only when
        // it is not locked.
        EXPECT_NEAR(model.parameters[8].value, 0.7f, 1e-4f);
        EXPECT_NEAR(model.parameters[9].value, c.level, 1e-4f);
        EXPECT_TRUE(model.parameters[10].writes.empty());
        // Where the release happens does not matter, since mouseUp writes no values.
        editor.mouseUp(MouseAt(editor, 0.0f, 0.0f));
    }
}

TEST_F(EnvelopeEditorTest, WithTheSwitchOnTheAlternativeLengthIsShownWhileDragsWriteTheFirst)
{
    EnvelopeEditor& editor = BuildEditor();
    EXPECT_FLOAT_EQ(editor.GetShape().lengths[3], 0.5f);
    // The shape is expected to change without any mouse event, through the editor's update from
    // the model.
    model.Set(11, 1.0f);
    EXPECT_FLOAT_EQ(editor.GetShape().lengths[3], 1.0f);
    // The drag starts from the length shown.
    Drag(editor, 4, -20.0f, 0.0f);
    // 1.0 - 0.2 = 0.8. Starting from the stored first length of 0.5 would have given 0.3.
    EXPECT_NEAR(model.parameters[8].value, 0.8f, 1e-4f);
    EXPECT_TRUE(model.parameters[10].writes.empty());
    // Still 1.0, because the editor reads the alternative length again after each write and the
    // drag did not touch it.
    EXPECT_FLOAT_EQ(editor.GetShape().lengths[3], 1.0f);
}

TEST_F(EnvelopeEditorTest, TheFinePrecisionOfARightButtonPressMovesFiveTimesSlower)
{
    EnvelopeEditor& editor = BuildEditor();
    Drag(editor, 2, 0.0f, 50.0f, juce::ModifierKeys::rightButtonModifier);
    // 50 pixels down are 0.5 units; at a fifth of the speed the level falls by 0.1, from 0.6 to
    // 0.5.
    EXPECT_NEAR(model.parameters[5].value, 0.5f, 1e-4f);
}

TEST_F(EnvelopeEditorTest, ADisabledEditorIgnoresTheMouseUnlessToldToReact)
{
    for (const bool reacts : {false, true}) {
        EnvelopeEditor& editor = BuildEditor(reacts ? R"(react-to-mouse-when-disabled="1")" : "");
        editor.setEnabled(false);
        Drag(editor, 1, 0.0f, 10.0f);
        // Writes must be absent exactly when the attribute is not set, so one comparison covers
        // both passes.
        EXPECT_EQ(model.parameters[3].writes.empty(), !reacts) << reacts;
    }
}

TEST_F(EnvelopeEditorTest, DrawsTheLineAndHandlesInTheLineColour)
{
    EnvelopeEditor& editor = BuildEditor(R"(line-color="ffff0000")");
    const juce::Image image = Paint(editor);
    const juce::Point<float> p2 = PointPixel(editor, 1);
    // The handle's inside is drawn half transparent, so the check asks for clearly red and not for
    // an exact colour.
    EXPECT_GT(image.getPixelAt(static_cast<int>(p2.x), static_cast<int>(p2.y)).getRed(), 100);
    // At x = 400 the envelope has long ended at level 0, so the fill there lies at the bottom and
    // the top stays empty.
    EXPECT_EQ(image.getPixelAt(400, 5).getAlpha(), 0) << "nothing above the envelope's end";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
