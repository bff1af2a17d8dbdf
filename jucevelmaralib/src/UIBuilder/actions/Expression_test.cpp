/*
 * Builds small GUIs from XML and checks what expressions send and which errors they raise. Probe
 * elements stand at the receiving end and record the ints, doubles and texts that arrive, while
 * CallSlot and a probe's own signal play the part of other components. Loading already evaluates
 * an expression that evaluates on change, so the recorded lists may hold values from before the
 * first explicit call.
 */
#include "jucevelmaralib/src/UIBuilder/actions/Expression.h"

#include "jucevelmaralib/src/UIBuilder/testing/ActionTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Parameter 7 is a continuous, non-data parameter at 0.
class ExpressionTest : public ActionsTest {
protected:
    // The parameter has to exist before a test builds its GUI, because bindings are resolved and
    // checked during the build.
    ExpressionTest() { builder->parameterItems[7] = {}; }

    Expression& Expr(const std::string& title)
    {
        return *builder->GetShared().GetRequiredComponentListenerAs<Expression>(title);
    }
};

// The attribute v="0" is a text constant, so the load sends "Level: 0". An int is printed plainly
// and a double with six decimals; the repeated 3 yields the same text and stops at the change
// test.
TEST_F(ExpressionTest, ATextExpressionSendsItsTextWhenASlotChangesAVariable)
{
    ASSERT_TRUE(BuildActions(R"x(<probe w="FILL" h="FILL" x="0" y="0" title="P"/>
        <expression w="FILL" h="FILL" x="0" y="0" title="E" type="string" evaluate="Level: ${v}" v="0" dest="P" slot="InText"/>)x"))
        << builder->GetLastError();
    EXPECT_THAT(Probe("P").texts, ElementsAre("Level: 0"));  // the first evaluation once loaded
    CallSlot<void(int)>("E", "SetInt_v", 3);
    EXPECT_THAT(Probe("P").texts, ElementsAre("Level: 0", "Level: 3"));
    CallSlot<void(int)>("E", "SetInt_v", 3);  // no change, no evaluation
    EXPECT_EQ(Probe("P").texts.size(), 2u);
    CallSlot<void(double)>("E", "SetDouble_v", 0.5);
    EXPECT_EQ(Probe("P").texts.back(), "Level: 0.500000");
}

// The int is stored while nothing is sent, and the later Evaluate picks it up.
TEST_F(ExpressionTest, WithoutEvaluationOnChangeOnlyEvaluateSends)
{
    ASSERT_TRUE(BuildActions(R"x(<probe w="FILL" h="FILL" x="0" y="0" title="P"/>
        <expression w="FILL" h="FILL" x="0" y="0" title="E" type="string" evaluate="Level: ${v}" evaluate-on-change="false"
                    dest="P" slot="InText"><v type="int"/></expression>)x"))
        << builder->GetLastError();
    CallSlot<void(int)>("E", "SetInt_v", 3);
    EXPECT_THAT(Probe("P").texts, IsEmpty());
    CallSlot<void()>("E", "Evaluate");
    EXPECT_THAT(Probe("P").texts, ElementsAre("Level: 3"));
}

// x / 2 is 0.5, which is above zero, so P gets 1. D receives 0.5 truncated to 0 and sends 0 + 10.
// Here x and y serve as variables, so B and D each leave out the usual layout value of that name.
TEST_F(ExpressionTest, ABoolExpressionSendsOneButPassesTheTruncatedNumberToDependents)
{
    ASSERT_TRUE(BuildActions(
        R"x(<probe w="FILL" h="FILL" x="0" y="0" title="P"/><probe w="FILL" h="FILL" x="0" y="0" title="Q"/>
        <expression w="FILL" h="FILL" y="0" title="B" type="bool" evaluate="x / 2" x="1" dest="P" slot="In"/>
        <expression w="FILL" h="FILL" x="0" title="D" type="int" evaluate="y + 10" y="exprVal(B)" dest="Q" slot="In"/>)x"))
        << builder->GetLastError();
    EXPECT_EQ(Probe("P").ints.back(), 1);
    EXPECT_EQ(Probe("Q").ints.back(), 10);
}

// a comes from the child's default and K from the constants: 1.5 * 4 is 6. -7 / 2 is -3.5, and
// truncation toward zero gives -3 where rounding down would give -4.
TEST_F(ExpressionTest, NumericExpressionsUseVariablesThenNumericConstants)
{
    ASSERT_TRUE(Build(GuiFile(R"x(<constants><double name="K" value="4"/></constants>
        <components/>
        <actions><probe w="FILL" h="FILL" x="0" y="0" title="P"/>
            <expression w="FILL" h="FILL" x="0" y="0" title="E" type="double" evaluate="a * K" dest="P" slot="InDouble">
                <a type="double" default="1.5"/>
            </expression>
            <expression w="FILL" h="FILL" x="0" y="0" title="I" type="int" evaluate="-7 / 2" dest="P" slot="In"/>
        </actions>)x")))
        << builder->GetLastError();
    EXPECT_THAT(Probe("P").doubles, ElementsAre(6.0));
    EXPECT_THAT(Probe("P").ints, ElementsAre(-3));
}

// "Later" is declared after E, so the constructor puts v aside and onAllGUILoaded connects it.
// Without a type v is an int and listens on SetInt_v; 21 * 2 gives 42.
TEST_F(ExpressionTest, AnArgumentFedByALaterSourceIsConnectedOnceTheGuiIsLoaded)
{
    ASSERT_TRUE(BuildActions(R"x(<probe w="FILL" h="FILL" x="0" y="0" title="P"/>
        <expression w="FILL" h="FILL" x="0" y="0" title="E" type="int" evaluate="v * 2" dest="P" slot="In">
            <v src="Later" signal="Out"/>
        </expression>
        <probe w="FILL" h="FILL" x="0" y="0" title="Later"/>)x"))
        << builder->GetLastError();
    Probe("Later").out(21);
    EXPECT_EQ(Probe("P").ints.back(), 42);
}

// The build succeeds because evaluation errors stay inside Evaluate. The single log line matches
// the single evaluation at load.
TEST_F(ExpressionTest, AFormulaNamingNoVariableIsLoggedAndSendsNothing)
{
    ASSERT_TRUE(BuildActions(R"x(<probe w="FILL" h="FILL" x="0" y="0" title="P"/>
        <expression w="FILL" h="FILL" x="0" y="0" title="E" type="int" evaluate="missing + 1" dest="P" slot="In"/>)x"));
    EXPECT_THAT(Probe("P").ints, IsEmpty());
    EXPECT_EQ(Lines("[Expression]EFailed to evaluate expression missing + 1. Error returned: ").size(), 1u);
}

struct ExpressionFailure {
    const char* actions;
    const char* error;
};

class ExpressionFailures : public ExpressionTest, public ::testing::WithParamInterface<ExpressionFailure> {};

// Covers faults found while an action is created as well as those found once the GUI is loaded;
// both end up in the builder's last error.
TEST_P(ExpressionFailures, EndTheBuild)
{
    EXPECT_FALSE(BuildActions(GetParam().actions));
    EXPECT_THAT(builder->GetLastError(), HasSubstr(GetParam().error));
}

// The unknown source "Nobody" is accepted at first and fails in the second connection pass, and
// "Nope" fails when the link is looked up after loading. The other cases fail during creation:
// type, duplicate name, result connection and data check.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExpressionFailures,
    ::testing::Values(
        ExpressionFailure{
            R"x(<expression w="FILL" h="FILL" x="0" y="0" title="E" type="Int" evaluate="1"/>)x",
            "[Expression] Invalid type Int"},
        ExpressionFailure{
            R"x(<expression w="FILL" h="FILL" x="0" y="0" title="E" type="int" evaluate="a" a="1"><a/></expression>)x",
            "Argument a is already defined. Remove it from the standard value attributes"},
        ExpressionFailure{
            R"x(<expression w="FILL" h="FILL" x="0" y="0" title="E" type="int" evaluate="a"><a src="Nobody" signal="Out"/></expression>)x",
            "[Expression] no component nor action found under the name Nobody"},
        ExpressionFailure{
            R"x(<probe w="FILL" h="FILL" x="0" y="0" title="P"/><expression w="FILL" h="FILL" x="0" y="0" title="E" type="int" evaluate="1" dest="P" slot="InText"/>)x",
            "Cannot connect expression (E) to slot InText for component (P)"},
        ExpressionFailure{
            R"x(<expression w="FILL" h="FILL" x="0" y="0" title="E" type="string" evaluate="${a}" a="dataVal(7)"/>)x",
            "[Expression] Parameter a has been defined as a data but is not actually a data."},
        ExpressionFailure{
            R"x(<expression w="FILL" h="FILL" x="0" y="0" title="E" type="int" evaluate="a" a="exprVal(Nope)"/>)x",
            "Nope"}));

// A and B use each other's results. The children b and a give both variables a starting value, so
// the formulas can be evaluated before the other side has sent anything; without them the first
// evaluation would fail on an unknown name.
TEST_F(ExpressionTest, AResultThatFeedsItsOwnExpressionBackIsCutAndLogged)
{
    ASSERT_TRUE(BuildActions(R"x(<probe w="FILL" h="FILL" x="0" y="0" title="P"/>
        <expression w="FILL" h="FILL" x="0" y="0" title="A" type="int" evaluate="b + 1" b="exprVal(B)" dest="P" slot="In"><b/></expression>
        <expression w="FILL" h="FILL" x="0" y="0" title="B" type="int" evaluate="a + 1" a="exprVal(A)"><a/></expression>)x"))
        << builder->GetLastError();
    EXPECT_FALSE(Probe("P").ints.empty());
    EXPECT_FALSE(Lines("feeds itself back while evaluating").empty());
}

// With no ")" in the value no marker is recognised, so the whole text becomes the constant.
TEST_F(ExpressionTest, AMarkerWithoutClosingParenthesisIsAConstant)
{
    ASSERT_TRUE(BuildActions(R"x(<probe w="FILL" h="FILL" x="0" y="0" title="P"/>
        <expression w="FILL" h="FILL" x="0" y="0" title="E" type="string" evaluate="${a}" a="normVal(7" dest="P" slot="InText"/>)x"))
        << builder->GetLastError();
    EXPECT_THAT(Probe("P").texts, ElementsAre("normVal(7"));
}

// A normalised value is stored as a double, so even a whole 0 is printed with six decimals.
TEST_F(ExpressionTest, NormalisedParameterValuesFeedVariables)
{
    ASSERT_TRUE(BuildActions(R"x(<probe w="FILL" h="FILL" x="0" y="0" title="P"/>
        <expression w="FILL" h="FILL" x="0" y="0" title="E" type="string" evaluate="${a}" a="normVal(7)" dest="P" slot="InText"/>)x"))
        << builder->GetLastError();
    EXPECT_THAT(Probe("P").texts, ElementsAre("0.000000"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
