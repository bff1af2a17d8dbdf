/*
 * Feeds short actions fragments to the builder and checks which actions get registered, which
 * error text ends a build and which probes a signal reaches. BuildActions runs the fragment, then
 * the tests look listeners up by title, fire a probe's signal and read the integers the receiving
 * probes collected. The fixture's GUI already holds a component called Panel, which the name clash
 * and the broadcast failure rely on. Builds expected to succeed mostly stream the builder's last
 * error, so that a failure prints its reason.
 */
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "jucevelmaralib/src/UIBuilder/testing/ActionTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST_F(ActionsTest, ActionsAreRegisteredByTitleAndLoggedInDocumentOrder)
{
    // B sits in an actions element nested in the fragment, so it is found only if the walk goes
    // down into that element.
    ASSERT_TRUE(BuildActions(
        R"(<probe w="FILL" h="FILL" x="0" y="0" title="A"/><actions><probe w="FILL" h="FILL" x="0" y="0" title="B"/></actions>)"))
        << builder->GetLastError();
    EXPECT_NE(builder->FindComponentListener("A"), nullptr);
    EXPECT_NE(builder->FindComponentListener("B"), nullptr);
    // The title in brackets keeps B's own line out of the count, so one match means that A was
    // logged once.
    EXPECT_EQ(Lines("[XML] Add actions probe (A)").size(), 1u);
    // Creation times are keyed by element name, not by title, so A and B share the entry "probe".
    EXPECT_TRUE(builder->GetActionCreationTimes().contains("probe"));
}

// One row of the table below. It holds bare pointers, so the texts must outlive the test run, as
// string literals do.
struct RegistrationFailure {
    const char* actions;
    const char* error;
};

class ActionRegistrationFailures : public ActionsTest,
                                   public ::testing::WithParamInterface<RegistrationFailure> {};

// Looks for the text within the error rather than for equality, so the builder may put context
// around it.
TEST_P(ActionRegistrationFailures, EndTheBuildWithTheirText)
{
    EXPECT_FALSE(BuildActions(GetParam().actions));
    EXPECT_THAT(builder->GetLastError(), HasSubstr(GetParam().error));
}

// The first four rows are nodes that cannot be registered: a name taken by a component, a repeated
// title, an unknown element and a missing title. The others are connections that cannot be made.
// Where a probe A is declared beside a connection, it gives that connection one valid end, so the
// error can come only from the other end or from the slot.
INSTANTIATE_TEST_SUITE_P(
    Texts, ActionRegistrationFailures,
    ::testing::Values(
        RegistrationFailure{R"(<probe w="FILL" h="FILL" x="0" y="0" title="Panel"/>)",
                            "Name already used for component Panel."},
        RegistrationFailure{
            R"(<probe w="FILL" h="FILL" x="0" y="0" title="X"/><probe w="FILL" h="FILL" x="0" y="0" title="X"/>)",
            "ComponentListener X already found."},
        RegistrationFailure{R"(<tabbed-group w="FILL" h="FILL" x="0" y="0" title="T"/>)",
                            "Actions - Node not existing tabbed-group title = T"},
        RegistrationFailure{R"(<probe/>)", "Attribute (title) required not defined"},
        RegistrationFailure{R"(<multi_connect signal="Out" slot="In"><src name="A"/></multi_connect>)",
                            "[multi_connect] Missing sources or destinations"},
        RegistrationFailure{R"(<multi_connect signal="Out" slot="In"><from name="A"/></multi_connect>)",
                            "[multi_connect] Unknown node from, or missing name attribute"},
        RegistrationFailure{
            R"(<probe w="FILL" h="FILL" x="0" y="0" title="A"/><multi_connect signal="Out" slot="In">
                                 <src name="Z"/><dest name="A"/></multi_connect>)",
            "[multi_connect] Connector src (Z) not found on component or listener"},
        RegistrationFailure{
            R"(<probe w="FILL" h="FILL" x="0" y="0" title="A"/><connect src="A" signal="Out" dest="A" slot="InText"/>)",
            "Cannot connect signal Out from component  (A) to slot InText for component (A)"},
        RegistrationFailure{
            R"(<probe w="FILL" h="FILL" x="0" y="0" title="A"/><connect src="A" signal="Out" dest="Nobody" slot="In"/>)",
            "'Nobody' not found in components and actions."}));

// A failed actions build is not rolled back: the first A is registered before the second one is
// refused as a duplicate.
TEST_F(ActionsTest, AnActionBuiltBeforeAFailureStaysRegistered)
{
    EXPECT_FALSE(BuildActions(
        R"(<probe w="FILL" h="FILL" x="0" y="0" title="A"/><probe w="FILL" h="FILL" x="0" y="0" title="A"/>)"));
    EXPECT_NE(builder->FindComponentListener("A"), nullptr);
}

TEST_F(ActionsTest, MultiConnectWithoutSelfConnectionSkipsOnlyTheSamePairs)
{
    // Two sources and two destinations make four pairs: a-a, a-c, b-a and b-c. Only a-a joins a
    // probe to itself, so the other three must remain.
    ASSERT_TRUE(BuildActions(
        R"(<probe w="FILL" h="FILL" x="0" y="0" title="a"/><probe w="FILL" h="FILL" x="0" y="0" title="b"/><probe w="FILL" h="FILL" x="0" y="0" title="c"/>
        <multi_connect signal="Out" slot="In" self_connection="false">
            <src name="a"/><src name="b"/><dest name="a"/><dest name="c"/>
        </multi_connect>)"))
        << builder->GetLastError();
    Probe("a").out(1);
    Probe("b").out(2);
    // c is a destination only, so its 3 must turn up in none of the lists.
    Probe("c").out(3);
    EXPECT_THAT(Probe("a").ints, ElementsAre(2));  // b-a
    EXPECT_THAT(Probe("b").ints, IsEmpty());
    EXPECT_THAT(Probe("c").ints, ElementsAre(1, 2));  // a-c, b-c
}

// Same kind of pair as a-a above, but without the self_connection attribute the pair is kept.
TEST_F(ActionsTest, MultiConnectConnectsEverySourceToItselfByDefault)
{
    ASSERT_TRUE(BuildActions(R"(<probe w="FILL" h="FILL" x="0" y="0" title="a"/>
        <multi_connect signal="Out" slot="In"><src name="a"/><dest name="a"/></multi_connect>)"));
    Probe("a").out(5);
    EXPECT_THAT(Probe("a").ints, ElementsAre(5));
}

TEST_F(ActionsTest, ConnectJoinsOneSignalToOneSlotThroughAnAdapter)
{
    // The raw string needs its own delimiter: the slot In(7) is followed by a quote, and that pair
    // of characters would end a plain raw string.
    ASSERT_TRUE(BuildActions(
        R"xml(<probe w="FILL" h="FILL" x="0" y="0" title="A"/><probe w="FILL" h="FILL" x="0" y="0" title="B"/>
        <connect src="A" signal="Out" dest="B" slot="In"/>
        <connect src="A" signal="OutText" dest="B" slot="In(7)"/>)xml"))
        << builder->GetLastError();
    Probe("A").out(4);
    // The slot In(7) brings its own argument, so the emitted text is dropped and B receives 7
    // after the 4 from the first connection.
    Probe("A").outText("ignored");
    EXPECT_THAT(Probe("B").ints, ElementsAre(4, 7));
}

TEST_F(ActionsTest, SubnameBroadcastReachesEveryMatchingActionThatHasTheSlot)
{
    // With subname the destination is a part of a title: "knob" matches at the start of knob1 and
    // at the end of myknob, but not in other.
    ASSERT_TRUE(BuildActions(
        R"(<probe w="FILL" h="FILL" x="0" y="0" title="src"/><probe w="FILL" h="FILL" x="0" y="0" title="knob1"/><probe w="FILL" h="FILL" x="0" y="0" title="myknob"/>
        <probe w="FILL" h="FILL" x="0" y="0" title="other"/>
        <connect src="src" signal="Out" dest="knob" slot="In" subname="true"/>)"))
        << builder->GetLastError();
    Probe("src").out(9);
    EXPECT_THAT(Probe("knob1").ints, ElementsAre(9));
    EXPECT_THAT(Probe("myknob").ints, ElementsAre(9));
    EXPECT_THAT(Probe("other").ints, IsEmpty());
}

TEST_F(ActionsTest, ABroadcastToAComponentWithoutTheSlotFails)
{
    // Partial names match components as well: "Pan" finds Panel, and the error gives the full name
    // that was matched.
    EXPECT_FALSE(BuildActions(R"(<probe w="FILL" h="FILL" x="0" y="0" title="src"/>
        <connect src="src" signal="Out" dest="Pan" slot="NoSuchSlot" subname="true"/>)"));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("to slot NoSuchSlot for component (Panel)"));
}

TEST_F(ActionsTest, ActionsCanBeCreatedInLoops)
{
    // Both loop bounds are included, so 1 to 2 yields p1 and p2, with the loop variable put into
    // the title before registration.
    ASSERT_TRUE(BuildActions(
        R"(<for src="i" from="1" to="2"><probe w="FILL" h="FILL" x="0" y="0" title="p${i}"/></for>)"))
        << builder->GetLastError();
    EXPECT_NE(builder->FindComponentListener("p1"), nullptr);
    EXPECT_NE(builder->FindComponentListener("p2"), nullptr);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
