/*
 * Checks the spinner through its public interface and its XML description, with time moved by hand
 * through the fixture's clock, so the angles can be predicted to the tick. Tests build a spinner
 * from markup, put its root on the desktop so that it counts as showing, advance the clock and
 * read the angle back. The last two tests stay with the builder: they check error texts and the
 * copy made for a list row.
 */
#include "jucevelmaralib/src/widgets/lists/Spinner.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/lists/DynaList.h"
#include "jucevelmaralib/src/widgets/lists/testing/ListsBuilderTest.h"

#include <gmock/gmock.h>

#include <numbers>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using testing::FloatNear;
using testing::HasSubstr;

// One full turn in radians, the unit GetStep and GetAngle use.
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A spinner "S" in a root shown on the desktop, so that it is showing.
class SpinnerTest : public Testing::ListsBuilderTest {
protected:
    // This destructor body runs before the base fixture's members are destroyed, so the components
    // go while those still exist.
    ~SpinnerTest() override { DestroyComponents(); }

    Spinner& BuildSpinner(const std::string& attributes)
    {
        EXPECT_TRUE(
            BuildComponents(R"(<spinner title="S" x="0" y="0" w="20" h="20" text="o" )" + attributes + "/>"));
        // Both calls are needed: the spinner turns only while it is showing, which takes a visible
        // root that is on the desktop.
        root->addToDesktop(0);
        root->setVisible(true);
        return Widget<Spinner>("S");
    }
};

TEST_F(SpinnerTest, TurnsOneStepEveryTwentyMillisecondsAndWrapsAtAFullTurn)
{
    for (const float period : {1.0f, 0.5f, 2.0f}) {
        SCOPED_TRACE(period);
        Spinner& spinner = BuildSpinner("period=\"" + std::to_string(period) + "\"");
        // 0.02 is one tick in seconds. A period of 0.5 gives 2 pi * 0.02 / 0.5, about 0.2513
        // radians, a 25th of a turn.
        const float step = kTwoPi * 0.02f / period;
        EXPECT_THAT(spinner.GetStep(), FloatNear(step, 1e-6f));
        ASSERT_TRUE(spinner.IsTurning());
        clock.Advance(Spinner::kTickMs);
        EXPECT_THAT(spinner.GetAngle(), FloatNear(step, 1e-6f));
        EXPECT_EQ(spinner.Text().GetRotationStyle(), 0) << "about the text's centre";
        // Period 0.5 gives 500 / 20 = 25 ticks, period 2 gives 100. With the tick already made,
        // the advance below ends one whole turn after the first step.
        const int ticksPerTurn = static_cast<int>(period * 1000.0f) / Spinner::kTickMs;
        clock.Advance(static_cast<std::uint32_t>(ticksPerTurn * Spinner::kTickMs));
        EXPECT_THAT(std::fmod(spinner.GetAngle() + kTwoPi - step, kTwoPi), FloatNear(0.0f, 1e-4f))
            << "one turn later, back at the first step";
        EXPECT_LT(spinner.GetAngle(), kTwoPi);
    }
}

TEST_F(SpinnerTest, AStillSpinnerStartsOnlyOnceItIsVisible)
{
    Spinner& spinner = BuildSpinner(R"(period="1" spinning="false")");
    clock.Advance(100);
    EXPECT_FALSE(spinner.IsTurning());
    EXPECT_EQ(spinner.GetAngle(), 0.0f);
    // Hidden before the slot is called, so that only the spinning setting changes; the later
    // setVisible(true) is then what starts the turning.
    spinner.setVisible(false);
    CallSlot<void(int)>(spinner, "SetSpinning", 1);
    EXPECT_FALSE(spinner.IsTurning()) << "hidden";
    spinner.setVisible(true);
    clock.Advance(Spinner::kTickMs);
    EXPECT_GT(spinner.GetAngle(), 0.0f);
}

TEST_F(SpinnerTest, HidingKeepsTheAngleAndSpinningOffPutsTheTextUpright)
{
    Spinner& spinner = BuildSpinner(R"(period="1")");
    // Three ticks give an angle other than 0, so a kept angle can be told from a reset one.
    clock.Advance(3 * Spinner::kTickMs);
    const float angle = spinner.GetAngle();
    spinner.setVisible(false);
    clock.Advance(100);
    EXPECT_EQ(spinner.GetAngle(), angle);
    spinner.setVisible(true);
    clock.Advance(Spinner::kTickMs);
    EXPECT_THAT(spinner.GetAngle(), FloatNear(angle + spinner.GetStep(), 1e-6f))
        << "resumed where it stopped";
    CallSlot<void(int)>(spinner, "SetSpinning", 0);
    EXPECT_FALSE(spinner.IsTurning());
    EXPECT_EQ(spinner.GetAngle(), 0.0f);
}

TEST_F(SpinnerTest, ErrorsOfTheDescription)
{
    // In turn: a required attribute left out, a period that gives no finite step, and text that is
    // not a boolean.
    const struct {
        const char* attributes;
        const char* error;
    } cases[] = {
        {"", "Attribute (period) required not defined"},
        {R"(period="0")", "S: the spinner's period must not be 0"},
        {R"(period="1" spinning="maybe")", "Invalid argument for attribute spinning"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(BuildComponents(std::string(R"(<spinner title="S" x="0" y="0" w="9" h="9" )") +
                                     c.attributes + "/>"))
            << c.attributes;
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.error));
    }
}

TEST_F(SpinnerTest, ARowsSpinnerClonesAsASpinnerOfTheSameSpeedAndSetting)
{
    ASSERT_TRUE(BuildComponents(R"(<dynalist title="D" x="0" y="0" w="100" h="10" template-comp="t"
        initial-nb-elem="1"><smartcomponent title="t" x="0" y="0" w="40" h="20">
          <spinner title="busy" x="0" y="0" w="20" h="20" period="0.5" spinning="false"/>
        </smartcomponent></dynalist>)"));
    // The copy in row 0 is looked up with the row's index before the template's title. The cast
    // also proves that the copy is a Spinner and not a plain component.
    auto* clone = dynamic_cast<Spinner*>(Widget<DynaList>("D").GetRows()[0]->FindOwnedChild("0busy"));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetStep(), Widget<Spinner>("busy").GetStep());
    EXPECT_FALSE(clone->IsSpinning());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
