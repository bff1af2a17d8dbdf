/*
 * Drives the editor through a parameter model and simulated mouse events, then checks levels,
 * pixel positions and the values written back. The fixture fills the model, BuildEditor creates
 * the component from markup, and each test then sets parameters or sends press, drag and release
 * in that order. The variation is random, so the tests compare with the targets the editor reports
 * or just check that something changed. Expected positions follow from the fixture's geometry, so
 * a new size, grid or starting point changes the numbers in the tests.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/MsegRegenDrawingFeature.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorsTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::MouseAt;
using Editor = MsegRegenDrawingFeature<BasicMultiPointEnvelopEditor>;

// Ids 1 to 16 are the x and y of the eight slots and 17 to 23 the seven values between
// neighbouring slots, which is why the count comes at 24. BuildEditor lists ids 1 to kTool, so a
// parameter added after kTool needs that limit raised.
constexpr int kMsegSlots = 8;
constexpr int kMsegCount = 24;
constexpr int kMsegSnap = 25;
constexpr int kRegenOn = 26;
constexpr int kRegenAmount = 27;
constexpr int kTool = 28;

int MsegYId(int slot)
{
    // The x of a slot has the odd id just before: slot 0 has 1 and 2, slot 7 has 15 and 16.
    return 2 * slot + 2;
}

// An 800 x 264 editor of 8 point slots (y pixel = 32 + (1 - level) x 200) on a grid of 4 cells of
// 200 pixels, showing four points at x 0, 1/3, 2/3 and 1 with the levels 0.2, 0.4, 0.6 and 0.8.
class MsegRegenTest : public Testing::EnvelopeEditorsTest {
protected:
    MsegRegenTest()
    {
        for (int slot = 0; slot < kMsegSlots; ++slot) {
            // Slots from 4 on are spare: they hold x 1 and level 0.5 and stay out of use until
            // points are added.
            model.Add(2 * slot + 1, 0, slot < 4 ? static_cast<float>(slot) / 3.0f : 1.0f);
            model.Add(MsegYId(slot), 0, slot < 4 ? 0.2f * static_cast<float>(slot + 1) : 0.5f);
        }
        for (int k = 0; k < kMsegSlots - 1; ++k)
            model.Add(17 + k, 0, 0.5f);
        // With eight steps, 3/7 selects index 3 as the last active point, which gives four points.
        AddNamed(kMsegCount, "EnvelopLastActivePointIndex", 3.0f / 7.0f, kMsegSlots);
        AddNamed(kMsegSnap, "Snap To Grid", 0.0f);
        AddNamed(kRegenOn, "Regen On", 0.0f);
        // The longer name also shows that the amount is found by a part of its name.
        AddNamed(kRegenAmount, "Env Regen Amount", 0.0f);
        AddNamed(kTool, "Drawing Tool", 0.0f, 5);
    }
    Editor& BuildEditor(const std::string& extra = "")
    {
        for (auto& [id, parameter] : model.parameters)
            parameter.views.clear();  // the views of an earlier build go with it
        std::string params;
        for (int id = 1; id <= kTool; ++id)
            params += R"(<multiple_params title="p)" + std::to_string(id) + R"(" param=")" +
                      std::to_string(id) + R"("/>)";
        // The extra attributes go inside the opening tag, so they have to be written as
        // name="value" pairs.
        EXPECT_TRUE(BuildComponents(R"(<msegregen-envelope title="M" x="0" y="0" w="800" h="264" )"
                                    R"(segment-color="ffff0000" max-points="8" grid-size="4" )" +
                                    extra + ">" + params + "</msegregen-envelope>"));
        return Built<Editor>("M");
    }
    static std::vector<float> Levels(Editor& editor)
    {
        const EnvelopePoints& values = editor.GetValues();
        // Returns a copy, so a test can hold the levels from before a change next to those after
        // it.
        return {values.y.begin(), values.y.begin() + values.count};
    }
    // Aims at the middle of one of five equal bands, away from their borders: tool 2 gives 2.5 / 5
    // = 0.5.
    void SelectTool(int tool) { model.Set(kTool, (static_cast<float>(tool) + 0.5f) / 5.0f); }
};

TEST_F(MsegRegenTest, AnAmountMorphsTheWrittenLevelsAndAmountZeroGivesTheBaseBack)
{
    Editor& editor = BuildEditor();
    const std::vector<float> base = Levels(editor);
    // Regen has to be on before the amount is set, as an amount that arrives while it is off has
    // no effect.
    model.Set(kRegenOn, 1.0f);
    model.Set(kRegenAmount, 0.7f);

    const std::vector<float> morphed = Levels(editor);
    const std::vector<float>& targets = editor.GetRegeneration().GetTargets();
    // Asserted, not expected, because the loop indexes both lists.
    ASSERT_EQ(targets.size(), base.size());
    for (std::size_t i = 0; i < base.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(morphed[i], std::clamp(base[i] + (targets[i] - base[i]) * 0.7f, 0.0f, 1.0f));
        EXPECT_FLOAT_EQ(model.parameters.at(MsegYId(static_cast<int>(i))).value, morphed[i])
            << "written back";
    }
    // Without this the test would also pass if the targets equalled the base and nothing moved.
    EXPECT_NE(morphed, base);

    model.Set(kRegenAmount, 0.0f);
    // Compared exactly: the morph has to start from the stored base, since undoing it from the
    // morphed levels could leave rounding errors.
    EXPECT_EQ(Levels(editor), base);
}

TEST_F(MsegRegenTest, AnAmountWhileOffOrHiddenChangesNothing)
{
    Editor& editor = BuildEditor();
    const std::vector<float> base = Levels(editor);
    model.Set(kRegenAmount, 0.5f);
    EXPECT_EQ(Levels(editor), base) << "off";

    model.Set(kRegenOn, 1.0f);
    // Hidden after switching on, so visibility alone is what blocks the 0.9.
    editor.setVisible(false);
    model.Set(kRegenAmount, 0.9f);
    EXPECT_EQ(Levels(editor), base) << "hidden";
    editor.setVisible(true);
    // A new amount is sent because showing the editor again is not expected to apply the one
    // missed.
    model.Set(kRegenAmount, 0.3f);
    EXPECT_NE(Levels(editor), base);

    model.Set(kRegenOn, 0.0f);
    const std::vector<float> kept = Levels(editor);
    model.Set(kRegenAmount, 0.6f);
    EXPECT_EQ(Levels(editor), kept) << "switching off keeps the morphed envelope";
}

TEST_F(MsegRegenTest, LinkedEndsMorphTheLastPointWithTheFirst)
{
    Editor& editor = BuildEditor(R"(link-first-last="1")");
    model.Set(kRegenOn, 1.0f);
    model.Set(kRegenAmount, 0.8f);
    // The model's ends start at 0.2 and 0.8, so equal ends come from the linking.
    const std::vector<float> levels = Levels(editor);
    EXPECT_FLOAT_EQ(levels.back(), levels.front());
}

TEST_F(MsegRegenTest, EachToolRewritesTheCellUnderTheMouseAsFourPoints)
{
    struct Case {
        int tool;
        bool innerLeftAtBottom, innerRightAtBottom;
    };
    // Tool 1 keeps both inner points at the mouse's level, 2 drops the left one to the bottom, 3
    // the right one, and 4 both.
    const Case cases[] = {{1, false, false}, {2, true, false}, {3, false, true}, {4, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        Editor& editor = BuildEditor();
        SelectTool(c.tool);
        ASSERT_EQ(editor.GetTool(), c.tool);
        // x 300 lies in the cell from 200 to 400, and y 82 is level 1 - (82 - 32) / 200 = 0.75.
        editor.mouseDown(MouseAt(editor, 300.0f, 82.0f));
        editor.mouseUp(MouseAt(editor, 300.0f, 82.0f));

        std::vector<int> cell;
        // Of the starting points at 0, 267, 533 and 800 just one is in this cell, so the tool has
        // to add three.
        for (int i = 0; i < editor.GetPointCount(); ++i)
            if (const int x = editor.GetPointCentre(i).x; x >= 200 && x <= 400)
                cell.push_back(i);
        // Has to stop the case on failure, because the lines below index the cell's points.
        ASSERT_EQ(cell.size(), 4u);
        const auto level = [&](int k) { return editor.GetValues().y[static_cast<std::size_t>(cell[k])]; };
        EXPECT_EQ(editor.GetPointCentre(cell[1]).x, 200);
        EXPECT_EQ(editor.GetPointCentre(cell[2]).x, 400);
        EXPECT_FLOAT_EQ(level(1), c.innerLeftAtBottom ? 0.0f : 0.75f);
        EXPECT_FLOAT_EQ(level(2), c.innerRightAtBottom ? 0.0f : 0.75f);
        // Insertions and removals must leave one cached centre for each point.
        EXPECT_EQ(editor.GetCentres().size(), static_cast<std::size_t>(editor.GetPointCount()));
    }
}

TEST_F(MsegRegenTest, DrawingTheFirstCellPinsItsLeftPointToTheBottomAndTheLastKeepsTheEnd)
{
    Editor& editor = BuildEditor();
    SelectTool(1);
    editor.mouseDown(MouseAt(editor, 100.0f, 82.0f));
    editor.mouseUp(MouseAt(editor, 100.0f, 82.0f));
    EXPECT_FLOAT_EQ(editor.GetValues().y[0], 0.0f);

    // Read after the first cell is drawn, so the comparison covers the second stroke alone. Both
    // 700 and 720 lie in the last cell, from 600 to 800.
    const float end = Levels(editor).back();
    editor.mouseDown(MouseAt(editor, 700.0f, 82.0f));
    editor.mouseDrag(MouseAt(editor, 720.0f, 132.0f));
    editor.mouseUp(MouseAt(editor, 720.0f, 132.0f));
    EXPECT_FLOAT_EQ(Levels(editor).back(), end);
    EXPECT_EQ(editor.GetPointCentre(editor.GetPointCount() - 1).x, 800);
}

juce::MouseEvent RightAt(Editor& editor, float x)
{
    // The height is fixed at 100 because a band depends on x alone.
    return MouseAt(editor, x, 100.0f, juce::ModifierKeys::rightButtonModifier);
}

TEST_F(MsegRegenTest, ARightDragBandRemovesThePointsInIt)
{
    const auto rightAt = RightAt;
    Editor& editor = BuildEditor();
    editor.mouseDown(rightAt(editor, 250.0f));
    editor.mouseDrag(rightAt(editor, 600.0f));
    // Checked before the release, which resets the width to 0.
    EXPECT_EQ(editor.GetBand(), juce::Rectangle<int>(250, 0, 350, 264));
    editor.mouseUp(rightAt(editor, 600.0f));
    // The points at 267 and 533 lie between 250 and 600, while those at 0 and 800 are outside.
    EXPECT_EQ(editor.GetPointCount(), 2) << "the points at 1/3 and 2/3 went";
    EXPECT_EQ(editor.GetBand().getWidth(), 0);
}

TEST_F(MsegRegenTest, ABandOverTheFirstPointNeverRemovesIt)
{
    const auto rightAt = RightAt;
    Editor& again = BuildEditor();
    again.mouseDown(rightAt(again, 300.0f));
    // Dragging leftwards makes a band from 0 to 300. It covers the points at 0 and 267, but just
    // the second may go, which leaves three.
    again.mouseDrag(rightAt(again, 0.0f));
    again.mouseUp(rightAt(again, 0.0f));
    ASSERT_EQ(again.GetPointCount(), 3);
    EXPECT_FLOAT_EQ(again.GetValues().y[0], 0.2f) << "the first point stays";
}

TEST_F(MsegRegenTest, TheLoopableEditorHasTheFeatureToo)
{
    std::string params;
    for (int id = 1; id <= kTool; ++id)
        params += R"(<multiple_params title="p)" + std::to_string(id) + R"(" param=")" + std::to_string(id) +
                  R"("/>)";
    ASSERT_TRUE(BuildComponents(R"(<msegregen-loopable-envelope title="L" x="0" y="0" w="800" h="264" )"
                                R"(segment-color="ffff0000" max-points="8" grid-size="4">)" +
                                params + "</msegregen-loopable-envelope>"));
    auto& editor = Built<MsegRegenDrawingFeature<LoopableMultipointEnvelopEditor>>("L");
    const EnvelopePoints& values = editor.GetValues();
    // A copy is needed here, as values refers to the editor's own points and shows the morphed
    // levels later on.
    const std::vector<float> base(values.y.begin(), values.y.begin() + values.count);
    model.Set(kRegenOn, 1.0f);
    // At amount 1 the points go all the way to their targets, the largest change the variation can
    // make.
    model.Set(kRegenAmount, 1.0f);
    EXPECT_NE(std::vector<float>(values.y.begin(), values.y.begin() + values.count), base);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
