/*
 * Checks the LFO, grain and trance gate shape screens by building them from XML text over a model
 * of parameters, then reading back shapes, curves, model writes and painted pixels. A test adds
 * its parameters, builds the element, sets model values or drags the mouse, and compares. Ids tie
 * the XML to the model, so the number in a check such as Writes(3) follows from the order in which
 * the parameters were added. Pixel and drag figures rest on the sizes set by the two build
 * helpers, 400 x 100 for the LFO and 200 x 100 for the amount shapes.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/AmountShapeScreen.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/LfoShapeScreen.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/testing/ShapeScreenFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;

class ShapeScreenTest : public Testing::ShapeScreenFixture {
protected:
    // Parameters titled by the names, ids from 1, each added to the model.
    std::string Titled(std::initializer_list<const char*> names, int items = 0)
    {
        std::string text;
        // Ids go on from what the model already holds, so a second call in the same test does not
        // reuse the first one's: one title and then one more give ids 1 and 2.
        int id = static_cast<int>(model.parameters.size()) + 1;
        for (const char* name : names) {
            model.Add(id, items, 0.0f);
            text += std::string(R"(<multiple_params title=")") + name + R"(" param=")" + std::to_string(id) +
                    R"("/>)";
            ++id;
        }
        return text;
    }
    LfoShapeScreen& BuildLfo(const std::string& params, const std::string& attributes = "")
    {
        // The attributes land inside the start tag and the params become children. A failed build
        // is reported with EXPECT because ASSERT needs a function that returns void.
        EXPECT_TRUE(BuildComponents(R"(<lfoscreen title="L" x="0" y="0" w="400" h="100" )" + attributes +
                                    ">" + params + "</lfoscreen>"));
        return Built<LfoShapeScreen>("L");
    }
};

TEST_F(ShapeScreenTest, TheLfoBindsItsRolesByTitle)
{
    auto& screen = BuildLfo(Titled({"Symmetry", "Shape", "Other"}));
    EXPECT_EQ(screen.GetRoleId(LfoShapeRole::Shape), 2);
    EXPECT_EQ(screen.GetRoleId(LfoShapeRole::Symmetry), 1);
    EXPECT_EQ(screen.GetRoleId(LfoShapeRole::ShapeEdit), -1);
}

TEST_F(ShapeScreenTest, TheLfoShapeFollowsShapeSymmetryAndPhase)
{
    auto& screen = BuildLfo(Titled({"Shape", "Symmetry", "Phase"}), R"(waveforms="Saw, Square")");
    EXPECT_NEAR(screen.GetShape().samples[100], 0.5f, 1e-5f) << "a saw across the width";
    model.Set(1, 1.0f);
    EXPECT_FLOAT_EQ(screen.GetShape().samples[100], 1.0f) << "the square";
    // The square is 1 in one half of the cycle and -1 in the other, so a phase of 0.5 flips the
    // sample just checked.
    model.Set(3, 0.5f);
    EXPECT_FLOAT_EQ(screen.GetShape().samples[100], -1.0f) << "shifted by half";
    // Phase and shape go back to 0 so that symmetry alone moves the saw: at 0.25, sample 50 reads
    // the 0.5 that sample 100 read at the start.
    model.Set(3, 0.0f);
    model.Set(1, 0.0f);
    model.Set(2, 0.25f);
    EXPECT_NEAR(screen.GetShape().samples[50], 0.5f, 1e-5f) << "the first half in the first quarter";
}

TEST_F(ShapeScreenTest, TheLfoDragsWriteTheEditRolesAndNothingWhenUnbound)
{
    auto& screen = BuildLfo(Titled({"Shape", "Symmetry", "ShapeEdit"}));
    model.parameters[3].value = 0.5f;
    DragThrough(screen, 200, 50, {{200, 34}, {200, 4}});
    // ASSERT stops the test here on a wrong count, since back() on an empty list would be
    // undefined.
    ASSERT_EQ(model.Writes(3).size(), 2u);
    // The value counts from the first move at y 34, not from the press at y 50: 34 - 4 = 30 and
    // 0.5 + 30 / 600 = 0.55. Counting from the press would give about 0.577.
    EXPECT_NEAR(model.Writes(3).back(), 0.55f, 1e-5f) << "30 pixels of 600";
    DragThrough(screen, 200, 50, {{216, 50}, {276, 50}});
    // Writes accumulate over the test, so the 2 for id 3 are those of the vertical drag, and the
    // sideways drag added none.
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(model.Writes(id).size(), id == 3 ? 2u : 0u) << "no symmetry edit is bound";
}

TEST_F(ShapeScreenTest, ADisabledLfoIgnoresTheMouseUnlessItReacts)
{
    auto& screen = BuildLfo(Titled({"ShapeEdit"}));
    screen.setEnabled(false);
    DragThrough(screen, 200, 50, {{200, 30}, {200, 0}});
    EXPECT_TRUE(model.Writes(1).empty());
    // The model already holds id 1, so this screen's ShapeEdit is id 2, which is the one checked
    // below.
    auto& reacting = BuildLfo(Titled({"ShapeEdit"}), R"(react-to-mouse-when-disabled="1")");
    reacting.setEnabled(false);
    DragThrough(reacting, 200, 50, {{200, 30}, {200, 0}});
    EXPECT_FALSE(model.Writes(2).empty());
}

TEST_F(ShapeScreenTest, TheLfoFadeSlotsShowAndHideTheFadeArea)
{
    auto& screen = BuildLfo("");
    CallSlot<void()>(screen, "DisplayFadeCurve");
    EXPECT_TRUE(screen.IsFadeShown());
    CallSlot<void()>(screen, "HideFadeCurve");
    EXPECT_FALSE(screen.IsFadeShown());
}

TEST_F(ShapeScreenTest, TheLfoRefusesWhatItCannotDraw)
{
    std::string thirteen;
    for (int id = 1; id <= 13; ++id) {
        model.Add(id);
        thirteen += R"(<multiple_params param=")" + std::to_string(id) + R"("/>)";
    }
    // The start tag is left open so that each case can add its own attribute, or just the closing
    // bracket.
    const char* element = R"(<lfoscreen title="L" x="0" y="0" w="40" h="10" )";
    EXPECT_THAT(BuildError(element + std::string(">") + thirteen + "</lfoscreen>"),
                HasSubstr("[LfoShapeScreen] Too many parameters."));
    EXPECT_THAT(BuildError(element + std::string(R"(waveforms="Sine,Cosine"/>)")),
                HasSubstr("L: waveforms: 'Cosine' not found."));
    EXPECT_THAT(BuildError(element + std::string(R"(feedback-type="dots"/>)")),
                HasSubstr("[FunctionEditor] Unknown feedback type dots"));
    // "draw-alpha" draws nothing, but its text must be a boolean's.
    EXPECT_THAT(BuildError(element + std::string(R"(draw-alpha="maybe"/>)")),
                HasSubstr("draw-alpha: required one of 0, false, 1, true"));
}

TEST_F(ShapeScreenTest, TheLfoPointFeedbackIsPaintedOnlyWhilePlaying)
{
    // The curve is opaque blue and the feedback opaque green, so a green channel of 255 at a pixel
    // marks the point and not the curve.
    auto& screen = BuildLfo(Titled({"PhaseFeedback"}),
                            R"(fg-color="ff0000ff" feedback-color="ff00ff00" feedback-point-size="10")");
    const auto paint = [&] {
        juce::Image image(juce::Image::ARGB, 400, 100, true);
        juce::Graphics g(image);
        screen.paintEntireComponent(g, false);
        return image;
    };
    // A quarter into the drawn cycle the sine is at its top, 10 pixels below the top edge.
    EXPECT_NE(paint().getPixelAt(100, 10).getGreen(), 255);
    model.Set(1, 0.25f);
    EXPECT_EQ(paint().getPixelAt(100, 10).getGreen(), 255);
}

class AmountShapeTest : public ShapeScreenTest {
protected:
    // The element name and Screen must belong together, as Built looks the component up by title
    // and returns it as that type. The type parameter gets nine items, and the edited amount
    // starts at 0.5.
    template <typename Screen>
    Screen& BuildShape(const std::string& element, const std::string& attributes = "")
    {
        model.Add(1, 9, 0.0f);
        model.Add(2, 0, 0.0f);
        model.Add(3, 0, 0.5f);
        EXPECT_TRUE(BuildComponents("<" + element + R"( title="G" x="0" y="0" w="200" h="100" )" +
                                    attributes +
                                    R"(><multiple_params title="env-type" param="1"/>)"
                                    R"(<multiple_params title="env-param" param="2"/>)"
                                    R"(<multiple_params title="env-param-cont" param="3"/></)" +
                                    element + ">"));
        return Built<Screen>("G");
    }
};

TEST_F(AmountShapeTest, TheShapeOrderMapsTheTypeToAShape)
{
    auto& screen = BuildShape<GrainShapeScreen>("grainshapescreen", R"(shape-order="3,0,4")");
    // With nine items, (i + 0.5) / 9 is the middle of the band of index i, away from rounding at
    // its edges. Index 0 takes the first entry of the order, 3.
    model.Set(1, 0.5f / 9.0f);
    EXPECT_EQ(screen.GetShape(), 3);
    model.Set(1, 1.5f / 9.0f);
    EXPECT_EQ(screen.GetShape(), 0);
    model.Set(1, 2.5f / 9.0f);
    EXPECT_EQ(screen.GetShape(), 4);
    EXPECT_FLOAT_EQ(screen.GetBaseline(), 20.0f) << "the sinc goes below zero";
    // Index 5 lies past the three entries, and the shape stays at 4, the last of them.
    model.Set(1, 5.5f / 9.0f);
    EXPECT_EQ(screen.GetShape(), 4) << "beyond the order";
}

TEST_F(AmountShapeTest, TheCurveSpansTheWidthOverTheBaseline)
{
    auto& screen = BuildShape<TranceGateShapeScreen>("trancegateshapescreen");
    model.Set(1, 3.5f / 9.0f);  // the trapezoid
    model.Set(2, 0.5f);
    const std::vector<juce::Point<float>>& curve = screen.GetCurve();
    // A width of 200 gives 201 points. Their y grows towards the peak, from 10 at the margin to 90
    // at the top, a band of 80 in a height of 100.
    ASSERT_EQ(curve.size(), 201u);
    EXPECT_FLOAT_EQ(curve[0].y, 10.0f) << "the margin column";
    EXPECT_FLOAT_EQ(curve[100].y, 90.0f) << "the top of the band";
}

TEST_F(AmountShapeTest, DraggingUpSixHundredPixelsRaisesTheEditedAmountByOne)
{
    auto& screen = BuildShape<GrainShapeScreen>("grainshapescreen");
    // The start moves from 0.5 to 0 to leave room for a full rise of 1. Here the drag counts from
    // the press: 650 - 350 = 300 pixels give 0.5, and 650 - 50 = 600 give 1.
    model.parameters[3].value = 0.0f;
    DragThrough(screen, 100, 650, {{100, 350}, {100, 50}});
    ASSERT_EQ(model.Writes(3).size(), 2u);
    EXPECT_FLOAT_EQ(model.Writes(3)[0], 0.5f);
    EXPECT_FLOAT_EQ(model.Writes(3)[1], 1.0f);
    EXPECT_TRUE(model.Writes(2).empty());
}

TEST_F(AmountShapeTest, AShapeOrderOfTooManyItemsFailsTheBuild)
{
    // Six indexes are one more than the trance gate screen takes, although each value by itself is
    // small enough to name a shape.
    EXPECT_THAT(
        BuildError(
            R"(<trancegateshapescreen title="T" x="0" y="0" w="20" h="10" shape-order="0,1,2,3,4,0"/>)"),
        HasSubstr("TranceGateShapeScreen should declare at most 5 shape indexes"));
    EXPECT_THAT(BuildError(R"(<grainshapescreen title="T" x="0" y="0" w="20" h="10" shape-order=""/>)"),
                HasSubstr("[GrainShapeScreen] grainshapescreen should declare at most 9"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
