/*
 * Checks the label's text in two ways: directly through the static Format, and through a label
 * built from an XML element and bound to the fixture's parameter model. BuildLabel fixes title and
 * bounds, so a test passes just the attributes it is about. The error cases build the same element
 * with one needed attribute left out.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/ParamLabel.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/ParameterWidgetsTest.h"

#include <gmock/gmock.h>

#include <climits>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::HasSubstr;

class ParamLabelTest : public Testing::ParameterWidgetsTest {
protected:
    ParamLabel& BuildLabel(const std::string& attributes)
    {
        EXPECT_TRUE(
            BuildComponents(R"(<param-label title="L" x="0" y="0" w="60" h="20" )" + attributes + "/>"));
        return Built<ParamLabel>("L");
    }
};

TEST_F(ParamLabelTest, ShowsTheWholeNumberOfItsRangeAndTheUnit)
{
    struct Case {
        float value;
        int minimum;
        int maximum;
        const char* unit;
        const char* text;
    };
    // The third row from the end gives -10 + 10 x 0.0001 = -9.999, which truncates to -9 where
    // flooring would give -10. The last row ends one above INT_MAX, so neither the span nor the
    // formatted number may be held in an int.
    const Case cases[] = {
        {0.999f, 0, 100, "%", "99 %"},  // truncated
        {1.0f, 0, 100, "%", "100 %"},
        {0.25f, 100, 0, "ms", "75 ms"},  // a minimum above the maximum counts down
        {0.25f, -12, 12, "st", "-6 st"},
        {0.0001f, -10, 0, "dB", "-9 dB"},  // toward zero
        {0.5f, 0, 10, "", "5 "},           // the space stays without a unit
        {1.0f, INT_MIN, INT_MAX, "", "2147483648 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParamLabel::Format(c.value, {c.minimum, c.maximum}, c.unit), c.text);
    }
}

TEST_F(ParamLabelTest, FollowsItsParameter)
{
    model.Add(1, 0, 0.999f);
    ParamLabel& label = BuildLabel(R"(param="1" min-val="0" max-val="100" unit="dB")");
    EXPECT_EQ(label.GetText(), "99 dB");
    // The model change alone must refresh the text; the test makes no call on the label between
    // the two checks.
    model.Set(1, 0.42f);
    EXPECT_EQ(label.GetText(), "42 dB");
}

TEST_F(ParamLabelTest, ErrorsOfTheDescription)
{
    // The parameter exists in the model, so each build fails on the attribute its row leaves out.
    model.Add(1);
    const struct {
        const char* attributes;
        const char* error;
    } cases[] = {
        {R"(param="1" max-val="100")", "Attribute (min-val) required not defined"},
        {R"(param="1" min-val="0")", "Attribute (max-val) required not defined"},
        {R"(min-val="0" max-val="100")", "An IViewControlled does not have its IParameterController"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        EXPECT_THAT(BuildError(R"(<param-label title="L" x="0" y="0" w="60" h="20" )" +
                               std::string(c.attributes) + "/>"),
                    HasSubstr(c.error));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
