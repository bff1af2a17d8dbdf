/*
 * Builds the scale editor with real buttons and sliders and checks how it and the parameter model
 * drive each other. The helpers assemble the XML element, click notes by name and read back lit
 * notes or slider values. Parameters have to be added to the model before BuildOne, because the
 * widget checks their item counts while it is built. Expected masks are written as sums of note
 * bits, with C as 1.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/Scales.h"

#include "jucevelmaralib/src/widgets/smallwidgets/testing/SmallWidgetsTest.h"

#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/sliders/Sliders.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kMask = 1;
constexpr int kScale = 2;
constexpr int kFirstWeight = 10;
// The order matters: the mask comes first, the scale second.
constexpr const char* kBothParams = R"(<multiple_params param="1"/><multiple_params param="2"/>)";

// The highest of 4096 indices is 4095, which maps to 1.0.
float MaskValue(int mask)
{
    return static_cast<float>(mask) / 4095.0f;
}

class ScalesTest : public Testing::SmallWidgetsTest {
protected:
    ScalesTest()
    {
        model.Add(kMask, 4096);
        // The element contains button and softbar children, so their types are registered with the
        // factory as well.
        registerMore = [](DeclarativeUI::ComponentFactory& factory) {
            RegisterButtonsComponents(factory);
            RegisterSliderComponents(factory);
        };
    }

    // The widget "S" with its parameters (elements or a "param" attribute), twelve note buttons
    // in a row and the weight sliders in a group below them.
    static std::string Element(const std::string& params, const std::string& attributes = "", int sliders = 0,
                               int buttons = kScaleNotes)
    {
        // rfind with position 0 tests just for a prefix: such a string goes into the opening tag,
        // anything else becomes child elements.
        const bool asAttribute = params.rfind("param=", 0) == 0;
        std::string element = R"(<scales title="S" x="0" y="0" w="120" h="60" )" + attributes + " " +
                              (asAttribute ? params : "") + ">" + (asAttribute ? "" : params);
        // Names are used from C upwards, so 11 buttons leave out B.
        for (int i = 0; i < buttons; ++i)
            element += std::string(R"(<button title="S_)") + kScaleNoteNames[static_cast<std::size_t>(i)] +
                       R"(" x=")" + std::to_string(i * 10) + R"(" y="0" w="10" h="10"/>)";
        // The sliders sit one level down in a group, so the widget has to look for them among its
        // descendants and not just its direct children.
        element += R"(<smartcomponent title="Weights" x="0" y="20" w="120" h="40">)";
        for (int i = 0; i < sliders; ++i)
            element += R"(<softbar title="W)" + std::to_string(i) + R"(" param=")" +
                       std::to_string(kFirstWeight + i) + R"(" x=")" + std::to_string(i * 10) +
                       R"(" y="0" w="10" h="40"/>)";
        return element + "</smartcomponent></scales>";
    }
    void AddWeights(int count, int values = 6)
    {
        for (int i = 0; i < count; ++i)
            model.Add(kFirstWeight + i, values);
    }
    ButtonBase& Note(const char* name)
    {
        // The cast to a reference throws if the component is no button, so a wrong name cannot
        // pass unnoticed.
        return dynamic_cast<ButtonBase&>(Component(std::string("S_") + name));
    }
    std::string LitNotes()
    {
        // Names come in note order, each followed by a space, which is why the expected strings
        // end in one.
        std::string lit;
        for (const char* name : kScaleNoteNames)
            if (Note(name).GetToggleState())
                lit += std::string(name) + " ";
        return lit;
    }
    void Click(const char* name)
    {
        ButtonBase& button = Note(name);
        button.mouseDown(Testing::LeftMouseEvent(button));
        button.mouseUp(Testing::LeftMouseEvent(button));
    }
    std::vector<float> WeightValues()
    {
        // Reads the model, not the widgets, so it shows what the sliders actually wrote.
        std::vector<float> values;
        for (int i = 0; i < kScaleNotes; ++i)
            values.push_back(model.parameters.at(kFirstWeight + i).value);
        return values;
    }
};

TEST_F(ScalesTest, AChosenScaleLightsItsNotesAndSetsItsWeights)
{
    // Starts at 0.5, the middle of three items, so that choosing item 0 is a real change.
    model.AddTexts(kScale, {"Major", "Blues", "Custom"}, 0.5f);
    AddWeights(kScaleNotes);
    BuildOne<Scales>(Element(kBothParams, "", kScaleNotes), "S");
    model.Set(kScale, 0.0f);
    EXPECT_EQ(LitNotes(), "C D E F G A B ");
    // Each value is the record's weight less one, times 0.2: a weight of 3 appears as 0.4.
    EXPECT_THAT(WeightValues(),
                ElementsAre(1.0f, 0.0f, 0.4f, 0.0f, 0.6f, 0.2f, 0.0f, 0.6f, 0.0f, 0.2f, 0.0f, 0.4f));
    model.Set(kScale, 0.5f);
    EXPECT_EQ(LitNotes(), "C D# F F# G A# ");
}

TEST_F(ScalesTest, ClickingANoteOfAScaleMakesItCustom)
{
    model.AddTexts(kScale, {"Major", "Custom"});
    AddWeights(kScaleNotes);
    BuildOne<Scales>(Element(kBothParams, "", kScaleNotes), "S");
    model.Set(kScale, 0.0f);
    Click("E");
    // 1.0 is the last item, "Custom".
    EXPECT_THAT(model.Writes(kScale), ElementsAre(1.0f));
    // The lit notes of Major make 1 + 4 + 16 + 32 + 128 + 512 + 2048 = 2741; without E, which is
    // 16, that leaves 2725.
    EXPECT_THAT(model.Writes(kMask), ElementsAre(MaskValue(2725)));
    EXPECT_EQ(LitNotes(), "C D F G A B ");
}

TEST_F(ScalesTest, ScalesToUseNameTheItemsInOrderAndTheRestIsCustom)
{
    model.AddTexts(kScale, {"One", "Two", "Three"});
    // Bits 0 and 1 are C and C#, the custom notes that show up once no built-in scale is selected.
    model.Set(kMask, MaskValue(1 + 2));
    const Scales& scales = BuildOne<Scales>(Element(kBothParams, R"(scales-to-use="Major,Blues")"), "S");
    ASSERT_EQ(scales.GetScales().size(), 2u);
    // C, D#, F, F#, G and A# make 1 + 8 + 32 + 64 + 128 + 1024.
    EXPECT_EQ(scales.GetScales()[1].mask, 1257u);
    model.Set(kScale, 0.5f);
    EXPECT_EQ(LitNotes(), "C D# F F# G A# ");
    // Item index 2 has no record among the two scales, so it counts as custom although it is
    // called "Three".
    model.Set(kScale, 1.0f);
    EXPECT_EQ(LitNotes(), "C C# ");
}

TEST_F(ScalesTest, WithoutAScaleParameterTheButtonsEditTheMaskAndCStaysOn)
{
    BuildOne<Scales>(Element(R"(param="1")"), "S");
    // The mask is 0, yet C is lit.
    EXPECT_EQ(LitNotes(), "C ");
    Click("D");
    // C is part of the written mask although the model never held its bit.
    EXPECT_THAT(model.Writes(kMask), ElementsAre(MaskValue(1 + 4)));
    EXPECT_EQ(LitNotes(), "C D ");
}

TEST_F(ScalesTest, DraggingAcrossTheNotesPaintsTheFirstState)
{
    Scales& scales = BuildOne<Scales>(Element(R"(param="1")"), "S");
    Click("D");
    ButtonBase& d = Note("D");
    const juce::MouseEvent press = Testing::LeftMouseEvent(d);
    // MouseDragged expects a position relative to the pressed button, so D's origin is subtracted
    // from the centre of E.
    const juce::Point<float> overE = Note("E").getBounds().getCentre().toFloat() - d.getPosition().toFloat();
    scales.MouseDragged(&d, press.withNewPosition(overE));
    // The first write comes from the click on D, the second from the drag, which adds E as 16.
    EXPECT_THAT(model.Writes(kMask), ElementsAre(MaskValue(1 + 4), MaskValue(1 + 4 + 16)));
    EXPECT_EQ(LitNotes(), "C D E ");
}

TEST_F(ScalesTest, WrongSetUpsFailToBuild)
{
    model.AddTexts(kScale, {"Major", "Custom"});
    struct Case {
        std::string element;
        int weights;
        int weightValues;
        const char* error;
    };
    // Each case breaks one check: an unknown scale name, too few sliders, sliders with five
    // values, a missing note button and a mask parameter of the wrong size.
    for (const Case& c :
         {Case{Element(kBothParams, R"(scales-to-use="Major,Klezmer")"), 0, 6,
               "[Scales] : Scale Klezmer does not exist"},
          Case{Element(kBothParams, "", 11), 11, 6,
               "[Scales] : if using weights, 12 weight sliders must be defined"},
          Case{Element(kBothParams, "", 12), 12, 5,
               "[Scales] : weights sliders must use a discrete parameter with 6 values"},
          Case{Element(kBothParams, "", 0, 11), 0, 6, "[Scales] : component S_B is not a button."},
          Case{Element(R"(param="3")"), 0, 6, "[Scales] : ScaleData parameter has not a valid size."}}) {
        SCOPED_TRACE(c.error);
        // Parameter 3 has 128 values instead of 4096, and just the last case binds it.
        model.Add(3, 128);
        AddWeights(c.weights, c.weightValues);
        EXPECT_THAT(BuildError(c.element), HasSubstr(c.error));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
