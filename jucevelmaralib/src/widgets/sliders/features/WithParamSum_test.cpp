/*
 * Checks the sum feature through the writes it makes to fake parameters. Each test sets starting
 * values in generator.setups, builds a slider with Make, and uses Change to act as the model
 * reporting a new value. Change stores that value without logging it, so the write lists hold what
 * the slider wrote and an empty list proves that it left a parameter alone. The expected numbers
 * can be worked out from base, offset and offset type.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithParamSum.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;

constexpr int kResult = 1;  // "p", the main parameter
constexpr int kBase = 2;    // "a"
constexpr int kOffset = 3;  // "b"
constexpr int kOther = 4;   // "q"

class ParamSumTest : public Testing::SliderTest {
protected:
    // The slider is destroyed while the base fixture, whose shared state it was built with, is
    // still whole.
    ~ParamSumTest() override { made.reset(); }

    // A sum slider over p (result), a (base) and b (offset), whose parameters notify it of every notifying
    // write as the model does; the writes of creation are cleared.
    ISlider& Make(const std::string& attributes, const std::string& extraParams = "")
    {
        // "T" is the title that error messages show in brackets.
        made = CreateSlider(
            &Element(R"(<slider param="p" type="parametersum" )" + attributes + ">" +
                     R"(<multiple_params title="sum-base" param="a"/>)" +
                     R"(<multiple_params title="sum-offset" param="b"/>)" + extraParams + "</slider>"),
            "T", nullptr, &shared, LibrarySliderTagSet());
        auto& slider = dynamic_cast<ISlider&>(*made);
        // Building the slider can already write a derived offset, which would otherwise count in
        // the test.
        ClearWrites();
        return slider;
    }
    void Change(ISlider& slider, int id, float value)
    {
        // The value is in the parameter's own space, so on a reversed slider it is not the
        // displayed one.
        generator.made[id]->value = value;
        slider.UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }
    void ClearWrites()
    {
        for (auto& [id, parameter] : generator.made)
            parameter->writes.clear();
    }
    float Value(int id) { return generator.made[id]->value; }
    const std::vector<float>& Writes(int id) { return generator.made[id]->writes; }

    std::unique_ptr<DeclarativeUI::SmartComponent> made;
};

TEST_F(ParamSumTest, BadElementsAreRefused)
{
    struct Case {
        const char* element;
        const char* error;
    };
    const Case cases[] = {
        {R"(<slider param="p" type="parametersum"><multiple_params title="sum-base" param="a"/></slider>)",
         R"((T) WithParamSum misses multiple-param with title "sum-base" or "sum-offset")"},
        {R"(<slider param="p" type="parametersum"><multiple_params title="sum-offset" param="b"/></slider>)",
         R"((T) WithParamSum misses multiple-param with title "sum-base" or "sum-offset")"},
        {R"(<slider param="p" type="parametersum" sum-offset-type="Positive">)"
         R"(<multiple_params title="sum-base" param="a"/><multiple_params title="sum-offset" param="b"/></slider>)",
         "(T) WithParamSum invalid offset type Positive"},
        {R"(<slider param="p" type="parametersum" sum-offset-type="linear">)"
         R"(<multiple_params title="sum-base" param="a"/><multiple_params title="sum-offset" param="b"/></slider>)",
         "(T) WithParamSum invalid offset type linear"},
    };
    // "Positive" is among the cases because type names are matched by exact case. An element that
    // lacks either operand gets the same message.
    for (const Case& c : cases)
        EXPECT_EQ(
            ErrorOf([&] { CreateSlider(&Element(c.element), "T", nullptr, &shared, LibrarySliderTagSet()); }),
            c.error)
            << c.element;
}

TEST_F(ParamSumTest, TheRelationHoldsInBothDirectionsForEveryOffsetType)
{
    struct Case {
        const char* type;
        float base;
        float offset;
        float result;       // written by the offset change
        float movedResult;  // then the result moves here
        float newOffset;    // and the offset follows
    };
    // An absent type acts as bipolar: 0.3 + (2 * 0.75 - 1) = 0.8, and moving the result to 0.9
    // gives (0.6 + 1) / 2 = 0.8 as the offset. The negative row runs 0.6 - 0.2 = 0.4, then 0.3 -
    // 0.6 = -0.3, which is stored as 0.3.
    const Case cases[] = {
        {"", 0.3f, 0.75f, 0.8f, 0.9f, 0.8f},
        {R"(sum-offset-type="bipolar")", 0.6f, 0.5f, 0.6f, 0.2f, 0.3f},
        {R"(sum-offset-type="positive")", 0.3f, 0.5f, 0.8f, 0.4f, 0.1f},
        {R"(sum-offset-type="negative")", 0.6f, 0.2f, 0.4f, 0.3f, 0.3f},
    };
    for (const Case& c : cases) {
        // The base has to be in place before Make, since the parameters are created from the
        // setups.
        generator.setups[kBase].value = c.base;
        ISlider& slider = Make(c.type);
        Change(slider, kOffset, c.offset);
        EXPECT_THAT(Writes(kResult), ElementsAre(FloatNear(c.result, 1e-6f))) << c.type;
        EXPECT_THAT(Writes(kOffset), IsEmpty()) << c.type << ": the result's notification is ignored";
        // Without this the write from the offset change would still be listed when the opposite
        // direction is checked.
        ClearWrites();
        Change(slider, kResult, c.movedResult);
        EXPECT_THAT(Writes(kOffset), ElementsAre(FloatNear(c.newOffset, 1e-6f))) << c.type;
        EXPECT_THAT(Writes(kResult), IsEmpty()) << c.type;
    }
}

TEST_F(ParamSumTest, AClampedResultTakesTheOffsetWithIt)
{
    struct Case {
        const char* type;
        float base;
        float offset;
        float result;
        float offsetAfter;
    };
    // The raw sums are 1.2, -0.3 and 1.9. After clamping, the offset is worked out from the stored
    // result: 1.0 - 0.7 = 0.3, 0.0 - 0.2 = -0.2 stored as 0.2, and (0.1 + 1) / 2 = 0.55.
    const Case cases[] = {
        {R"(sum-offset-type="positive")", 0.7f, 0.5f, 1.0f, 0.3f},
        {R"(sum-offset-type="negative")", 0.2f, 0.5f, 0.0f, 0.2f},
        {"", 0.9f, 1.0f, 1.0f, 0.55f},
    };
    for (const Case& c : cases) {
        generator.setups[kBase].value = c.base;
        ISlider& slider = Make(c.type);
        Change(slider, kOffset, c.offset);
        EXPECT_FLOAT_EQ(Value(kResult), c.result) << c.type;
        EXPECT_NEAR(Value(kOffset), c.offsetAfter, 1e-6f) << c.type << ": result = base + offset again";
    }
}

TEST_F(ParamSumTest, ABaseChangeKeepsTheResultAndMovesTheOffset)
{
    generator.setups[kBase].value = 0.3f;
    // "q" has no title, so it belongs to the slider but not to the sum.
    ISlider& slider = Make(R"(sum-offset-type="positive")", R"(<multiple_params param="q"/>)");
    Change(slider, kOffset, 0.5f);
    // The rest builds on this 0.8: with the base at 0.7 the offset has to become 0.8 - 0.7 = 0.1.
    ASSERT_FLOAT_EQ(Value(kResult), 0.8f);
    ClearWrites();
    Change(slider, kBase, 0.7f);
    EXPECT_THAT(Writes(kResult), IsEmpty());
    EXPECT_THAT(Writes(kOffset), ElementsAre(FloatNear(0.1f, 1e-6f)));

    ClearWrites();
    Change(slider, kOther, 0.3f);
    EXPECT_THAT(Writes(kOffset), IsEmpty()) << "a parameter outside the sum changes nothing";
    EXPECT_THAT(Writes(kResult), IsEmpty());
}

TEST_F(ParamSumTest, CreationDerivesTheOffsetFromTheMainResult)
{
    generator.setups[kBase].value = 0.4f;
    generator.setups[kResult].value = 0.4f;
    generator.setups[kOffset].value = 0.2f;
    // No Change follows: building the slider is enough. Base and result are equal, so the
    // difference is 0 and the bipolar offset moves from 0.2 to its middle, 0.5.
    Make("");
    // The value is checked and not the write list, which Make has just cleared.
    EXPECT_FLOAT_EQ(Value(kOffset), 0.5f);
}

TEST_F(ParamSumTest, ANamedResultLeavesTheMainParameterAlone)
{
    generator.setups[kBase].value = 0.25f;
    ISlider& slider =
        Make(R"(sum-offset-type="positive")", R"(<multiple_params title="sum-result" param="q"/>)");
    Change(slider, kOffset, 0.5f);
    // 0.25 + 0.5 lands on "q". These numbers are exact as floats, so no tolerance is needed.
    EXPECT_THAT(Writes(kOther), ElementsAre(0.75f));
    EXPECT_THAT(Writes(kResult), IsEmpty());
}

TEST_F(ParamSumTest, MappedValuesAddInTheParametersUnits)
{
    generator.setups[kBase].range.mMax = 200.0f;
    generator.setups[kBase].value = 0.5f;
    // The offset runs from -40 to 40, so 0.75 stands for 20, while the base at 0.5 stands for 100.
    generator.setups[kOffset].range.mMin = -40.0f;
    generator.setups[kOffset].range.mMax = 40.0f;
    generator.setups[kResult].range.mMax = 200.0f;
    // The negative type is given on purpose: mapped values ignore it, or the offset would be
    // subtracted.
    ISlider& slider = Make(R"(sum-mapped-values="1" sum-offset-type="negative")");
    Change(slider, kOffset, 0.75f);
    EXPECT_THAT(Writes(kResult), ElementsAre(FloatNear(0.6f, 1e-6f))) << "100 + 20 = 120 of 200";
}

TEST_F(ParamSumTest, AReversedSliderSumsAndWritesInSliderSpace)
{
    generator.setups[kBase].value = 0.7f;  // 0.3 in slider space
    ISlider& slider = Make(R"(reverse="1" sum-offset-type="positive")");
    // In slider space 0.3 + 0.5 = 0.8, which is written to the parameter as 1 - 0.8 = 0.2.
    Change(slider, kOffset, 0.5f);  // 0.5
    EXPECT_THAT(Writes(kResult), ElementsAre(FloatNear(0.2f, 1e-6f))) << "slider-space 0.8";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
