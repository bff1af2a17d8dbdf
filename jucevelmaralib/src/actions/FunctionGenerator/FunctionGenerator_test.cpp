/*
 * Tests the sequence by itself first, then the generator built from XML. The sequence tests call
 * Next a set number of times and compare with values worked out by hand. The generator tests move
 * a manual clock, so ticks come without waiting, and look at the values written to fake parameters
 * or at the sequence inside the action. The last test checks the error each bad setting leaves in
 * the builder.
 */
#include "jucevelmaralib/src/actions/FunctionGenerator/FunctionGenerator.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::Pointwise;

// Advances the caller's sequence, so a second call would go on where this one stopped.
std::vector<float> Play(FunctionSequence& sequence, int ticks)
{
    std::vector<float> values;
    for (int tick = 0; tick < ticks; ++tick)
        values.push_back(sequence.Next());
    return values;
}

struct SequenceCase {
    const char* what;
    FunctionShape shape;
    int periodTicks;
    // Expected outputs from the first tick on; their number also sets how many ticks are played.
    std::vector<float> values;
};

TEST(FunctionSequenceTest, EachFunctionPlaysItsPeriodThenStartsAgain)
{
    // A period of 4 gives five values, for ticks 0 to 4, and the sixth begins the next period.
    // Sine and cosine therefore show their start value twice in a row: the end of one period, then
    // the start of the next. The pure sine swings by high - low = 0.4 around 0 and not around the
    // range, so its peak is 0.4 and its lower half is held at 0.
    const SequenceCase cases[] = {
        {"linear", {.type = FunctionType::Linear}, 4, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.0f, 0.25f}},
        {"linear reversed",
         {.type = FunctionType::Linear, .reverse = true},
         4,
         {1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 1.0f}},
        {"linear in a range",
         {.type = FunctionType::Linear, .low = 0.2f, .high = 0.6f},
         2,
         {0.2f, 0.4f, 0.6f, 0.2f}},
        {"square toggles every tick and at a period start",
         {.type = FunctionType::Square},
         2,
         {1.0f, 0.0f, 1.0f, 0.0f, 1.0f}},
        {"sine starts in the middle", {.type = FunctionType::Sine}, 4, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 0.5f}},
        {"cosine", {.type = FunctionType::Cosine}, 4, {1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
        {"pure sine below 0 is held at 0",
         {.type = FunctionType::PureSine, .low = 0.2f, .high = 0.6f},
         4,
         {0.0f, 0.4f, 0.0f, 0.0f, 0.0f}},
        {"pure cosine below 0 is held at 0",
         {.type = FunctionType::PureCosine},
         4,
         {1.0f, 0.0f, 0.0f, 0.0f, 1.0f}},
        {"a period under two ticks plays a square", {.type = FunctionType::Linear}, 1, {1.0f, 0.0f, 1.0f}},
    };
    for (const SequenceCase& c : cases) {
        // No case here is of the random type, so the 0.5 is never asked for.
        FunctionSequence sequence(c.shape, c.periodTicks, [] { return 0.5f; });
        // The tolerance is needed because the float sine and cosine do not hit 0 exactly at the
        // quarter turns.
        EXPECT_THAT(Play(sequence, static_cast<int>(c.values.size())), Pointwise(FloatNear(1e-6f), c.values))
            << c.what;
    }
}

TEST(FunctionSequenceTest, ExponentialRisesTowardsTheTopAndRandomUsesItsSource)
{
    FunctionSequence rising({.type = FunctionType::Exponential}, 4, [] { return 0.0f; });
    const std::vector<float> values = Play(rising, 3);
    // Ticks 1 and 2 of 4 are shares 0.25 and 0.5, and the exponent is -5 times the share: about
    // 0.713 and 0.918.
    EXPECT_THAT(values, ElementsAre(0.0f, FloatNear(1.0f - std::exp(-1.25f), 1e-6f),
                                    FloatNear(1.0f - std::exp(-2.5f), 1e-6f)));
    float next = 0.25f;
    // The source captures next by reference, so changing it sets the next draw: 0.2 + 0.4 x 0.25 =
    // 0.3, then 0.2 + 0.4 x 0.75 = 0.5.
    FunctionSequence random({.type = FunctionType::Random, .low = 0.2f, .high = 0.6f}, 4,
                            [&next] { return next; });
    EXPECT_FLOAT_EQ(random.Next(), 0.3f);
    next = 0.75f;
    EXPECT_FLOAT_EQ(random.Next(), 0.5f);
}

TEST(FunctionSequenceTest, FunctionNamesAreExact)
{
    EXPECT_EQ(ParseFunctionType("pure-cosine"), FunctionType::PureCosine);
    EXPECT_EQ(ParseFunctionType("random"), FunctionType::Random);
    EXPECT_EQ(ParseFunctionType("Sine"), std::nullopt);
}

class FunctionGeneratorTest : public UIActionsTest {
protected:
    // The clock is a member of this class and goes before the base fixture does, so the components
    // with running timers have to be destroyed here, while it still exists.
    ~FunctionGeneratorTest() override { DestroyComponents(); }

    bool BuildGenerator(const std::string& attributes, const std::string& children = "")
    {
        return BuildActions(R"(<function-generator title="G" )" + attributes + ">" + children +
                            "</function-generator>");
    }
    // The fake keeps pairs of value and notify flag in the order of writing; only the values are
    // returned.
    std::vector<float> Written(int id)
    {
        std::vector<float> values;
        for (const auto& [value, notify] : Param(id).valuesSet)
            values.push_back(value);
        return values;
    }

    ManualWidgetClock clock;
};

TEST_F(FunctionGeneratorTest, ALinearRampIsWrittenEveryIncrement)
{
    ASSERT_TRUE(BuildGenerator(R"(increment-time="20" function-time="80" function-type="linear" param="1")"))
        << builder->GetLastError();
    // Six ticks: 80 / 20 makes a period of 4, so five values complete the ramp and the sixth
    // starts again. Nothing was written at build time.
    clock.Advance(20 * 6);
    EXPECT_THAT(Written(1), ElementsAre(0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.0f));
    EXPECT_TRUE(Param(1).valuesSet.front().second) << "with notification";
}

TEST_F(FunctionGeneratorTest, FortyNineAndAHundredMakeTwoTicksAPeriod)
{
    // The tightest increment allowed for 100 ms: 49 is below 100 / 2, and 100 / 49 is cut to 2. No
    // parameter is bound, which the generator accepts.
    ASSERT_TRUE(BuildGenerator(R"(increment-time="49" function-time="100" function-type="sine")"))
        << builder->GetLastError();
    EXPECT_EQ(Action<FunctionGenerator>("G").GetSequence().GetPeriodTicks(), 2);
}

TEST_F(FunctionGeneratorTest, TheSecondParameterSetsTheFunctionTime)
{
    // Set before the build, as the constructor already uses it for the first period.
    Param(2).value = 0.5f;
    ASSERT_TRUE(
        BuildGenerator(R"(increment-time="10" function-time="100" max-time="90" function-type="linear")",
                       R"(<multiple_params param="1"/><multiple_params param="2"/>)"))
        << builder->GetLastError();
    // A reference to the generator's own sequence, so it shows the later change too.
    const FunctionSequence& sequence = Action<FunctionGenerator>("G").GetSequence();
    EXPECT_EQ(sequence.GetPeriodTicks(), 5) << "10 + 0.5 x (90 - 10) ms";
    Param(2).value = 0.0f;
    // The new value is read only on a tick. 10 ms at 10 ms a tick is one tick, too short for a
    // linear ramp, so a square takes over.
    clock.Advance(10);
    EXPECT_EQ(sequence.GetPeriodTicks(), 1);
    EXPECT_EQ(sequence.GetActiveType(), FunctionType::Square);
}

TEST_F(FunctionGeneratorTest, AReversedRangeIsLimitedToTheUnit)
{
    ASSERT_TRUE(BuildGenerator(
        R"(increment-time="10" function-time="40" function-type="linear" reverse="true" min-val="-1" max-val="2" param="1")"))
        << builder->GetLastError();
    // Two ticks of a period of 4, falling from the limited top: 1, then 1 - 0.25.
    clock.Advance(20);
    EXPECT_THAT(Written(1), ElementsAre(1.0f, 0.75f));
}

struct GeneratorErrorCase {
    const char* attributes;
    const char* message;
};

TEST_F(FunctionGeneratorTest, BadSettingsFailTheBuild)
{
    const GeneratorErrorCase cases[] = {
        {R"(increment-time="50" function-time="100" function-type="linear")",
         "Invalid increment time for this action"},
        {R"(increment-time="0" function-time="100" function-type="linear")",
         "Invalid increment time for this action"},
        {R"(function-time="100" function-type="linear")", "Attribute (increment-time) required not defined"},
        {R"(increment-time="10" function-time="100" function-type="saw")", "Invalid function type : saw"},
        {R"(increment-time="10" function-time="100" function-type="linear" min-val="0.5" max-val="0.2")",
         "Invalid range : min is higher than max"},
        {R"(increment-time="10" function-time="100" function-type="linear" min-val="0.5")",
         "Attribute (max-val) required not defined"},
        {R"(increment-time="10" function-time="100" function-type="linear" reverse="yes")",
         "Invalid argument"},
        {R"(increment-time="ten" function-time="100" function-type="linear")",
         "Invalid number for increment-time"},
    };
    for (const GeneratorErrorCase& c : cases) {
        // Each case needs a fresh builder state, or an earlier failure could answer for it.
        Restart();
        EXPECT_FALSE(BuildGenerator(c.attributes)) << c.message;
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
    Restart();
    // The settings are valid here, so the fault comes from the constructor, which takes two
    // parameters at most.
    EXPECT_FALSE(BuildGenerator(
        R"(increment-time="10" function-time="100" function-type="linear")",
        R"(<multiple_params param="1"/><multiple_params param="2"/><multiple_params param="3"/>)"));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("Too many parameters attached to this function"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
