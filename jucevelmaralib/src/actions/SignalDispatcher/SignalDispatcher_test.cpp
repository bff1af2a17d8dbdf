/*
 * Exercises the dispatcher through built XML and, in the last test, directly in code. Recorder
 * targets write each call they receive as text into one shared vector, so a test compares a plain
 * list of strings that shows the target, slot, arguments and order together. The fixture builds
 * recorders A, B and C, a probe P and a dispatcher D afresh for each case, and the tests then call
 * D's slots by name or fire the probe. Faults are checked through the builder's last error and
 * through logged lines.
 */
#include "jucevelmaralib/src/actions/SignalDispatcher/SignalDispatcher.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <gmock/gmock.h>

#include <functional>
#include <sstream>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Text = const std::string&;

// A target with one slot per signature a dispatcher sends; each call is recorded as
// "<title>:<slot>(<arguments>)".
class TargetRecorder : public Slots, public ISmartComponentListener {
public:
    // The slot names spell out their signatures, so a target's slot attribute in a test also tells
    // which signature the dispatcher must send.
    TargetRecorder(const std::string& title, std::vector<std::string>& calls)
        : ISmartComponentListener(title), mCalls(calls)
    {
        Record<>("Void");
        Record<int>("Int");
        Record<int, int>("IntInt");
        Record<Text>("Text");
        Record<Text, int>("TextInt");
        Record<double>("Double");
        Record<double, int>("DoubleInt");
        Record<double, double>("DoubleDouble");
    }

private:
    // Args is given explicitly and fixes the registered signature; Text stays a const reference,
    // so the recorded slot matches void(const std::string&) exactly.
    template <typename... Args>
    void Record(const std::string& slot)
    {
        // The slot name is captured by copy because the parameter is gone by the time a signal
        // arrives. Capturing this ties the registered slot to the recorder's address.
        RegisterSlot<void(Args...)>(slot, [this, slot](Args... values) {
            std::ostringstream text;
            text << GetListenerName() << ":" << slot << "(";
            // Empty before the first value and a comma afterwards: x and 3 are written as "x,3".
            // With no arguments the fold below expands to nothing and leaves the variable unused,
            // hence the attribute.
            [[maybe_unused]] const char* separator = "";
            ((text << separator << values, separator = ","), ...);
            mCalls.push_back(text.str() + ")");
        });
    }

    // Held by reference so that several recorders append to one list and the order of calls across
    // targets stays visible. The vector must outlive the recorder's calls.
    std::vector<std::string>& mCalls;
};

// Keeps the call list that the recorders write to, and rebuilds the whole set of actions on
// request, so that one test can run many configurations.
class SignalDispatcherTest : public UIActionsTest {
protected:
    SignalDispatcherTest() { RegisterRecorders(); }

    void RegisterRecorders()
    {
        // The factory lambda reads calls through this at build time, so each recorder made from
        // XML shares the fixture's list.
        builder->GetActionFactory().Register("recorder", [this](const ActionCreation& creation) {
            return MakeRegisteredListener(std::make_unique<TargetRecorder>(creation.title, calls));
        });
    }
    // Builds recorders A, B and C, then the dispatcher "D" with the attributes and children.
    bool BuildDispatcher(const std::string& attributes, const std::string& children)
    {
        // The recorder element is registered again after each restart, before the XML that uses it
        // is built. Clearing the list keeps the calls of one case out of the next.
        Restart();
        RegisterRecorders();
        calls.clear();
        // The attributes are pasted in as raw text and followed by ">". A caller may therefore
        // close the start tag itself and leave a child tag open at the end, which the ">" then
        // completes.
        return BuildActions(
            R"(<recorder title="A"/><recorder title="B"/><recorder title="C"/><probe title="P"/>
            <signal_dispatcher title="D" )" +
            attributes + ">" + children + "</signal_dispatcher>");
    }
    std::vector<std::string> calls;

public:
    // Sig has to be written out because the slot is called by its exact signature, while Args is
    // deduced from the values. A literal would be deduced as const char*, so callers pass
    // std::string("x"). Public because the lambdas in the tests call it through a
    // SignalDispatcherTest reference, where protected access from a derived test class is not
    // allowed.
    template <typename Sig, typename... Args>
    void Call(const std::string& slot, Args... args)
    {
        CallSlot<Sig>("D", slot, args...);
    }
};

// One dispatcher, the calls made to its slots and what its targets receive.
struct DispatchCase {
    // Shown as the trace when a case fails.
    const char* what;
    const char* attributes;
    // A borrowed pointer, like the other texts here; whatever it points to must live as long as
    // the case.
    const char* targets;
    // Takes the fixture as a parameter, so the table can be built before the dispatcher of the
    // case exists.
    std::function<void(SignalDispatcherTest&)> calls;
    // The full expected list in order; an extra, missing or swapped call fails the case.
    std::vector<std::string> received;
};

// Runs through the kinds in a table: each row builds its own dispatcher, calls its slots and
// compares everything the targets received.
TEST_F(SignalDispatcherTest, EachKindReshapesWhatItReceivesForItsTargets)
{
    using T = SignalDispatcherTest;
    // Must stay alive and unchanged until the loop ends, since a case keeps only its c_str().
    const std::string three = R"(<target title="A" slot="Int"/><target title="B" slot="Int"/>
                                 <target title="C" slot="Int"/>)";
    const std::vector<DispatchCase> cases = {
        {"an int to the target at the index",
         R"(slot_transfered="TransfertIntToChildren")",
         three.c_str(),
         [](T& t) { t.Call<void(int, int)>("TransfertIntToChildren", 7, 2); },
         {"C:Int(7)"}},
        {"a call to the target at the index",
         R"(slot_transfered="TransfertVoidToChildren")",
         R"(<target title="A" slot="Void"/><target/><target title="C" slot="Void"/>)",
         [](T& t) {
             // Index 1 exists but has no registry, so nothing is received; index 2 still reaches
             // C, which shows that the placeholder holds its position.
             t.Call<void(int)>("TransfertVoidToChildren", 1);  // the placeholder
             t.Call<void(int)>("TransfertVoidToChildren", 2);
         },
         {"C:Void()"}},
        {"a text to the target at the index",
         R"(slot_transfered="TransfertStringToChildren")",
         R"(<target title="A" slot="Text"/><target title="B" slot="Text"/>)",
         [](T& t) { t.Call<void(Text, int)>("TransfertStringToChildren", std::string("x"), 0); },
         {"A:Text(x)"}},
        {"the generated slot's index",
         R"(slot_transfered="Void_AddIdx" nb-generated-slots="3")",
         R"(<target title="A" slot="Int"/>)",
         [](T& t) {
             // The index comes from the slot's name rather than from an argument: "_1" sends 1 and
             // "_2" sends 2, counted from 0, so 3 generated slots end at "_2".
             t.Call<void()>("Void_AddIdx_1");
             t.Call<void()>("Void_AddIdx_2");
         },
         {"A:Int(1)", "A:Int(2)"}},
        {"a text and the index",
         R"(slot_transfered="String_AddIdx" nb-generated-slots="2")",
         R"(<target title="A" slot="TextInt"/>)",
         [](T& t) { t.Call<void(Text)>("String_AddIdx_1", std::string("x")); },
         {"A:TextInt(x,1)"}},
        {"a double and the index",
         R"(slot_transfered="Double_AddIdx" nb-generated-slots="2")",
         R"(<target title="A" slot="DoubleInt"/>)",
         [](T& t) { t.Call<void(double)>("Double_AddIdx_0", 0.5); },
         {"A:DoubleInt(0.5,0)"}},
        {"a call to every target",
         R"(slot_transfered="SignalAllVoid")",
         R"(<target title="A" slot="Void"/><target title="B" slot="Void"/>)",
         [](T& t) { t.Call<void()>("SignalAllVoid"); },
         {"A:Void()", "B:Void()"}},
        {"a text and an int to every target, again on Reemit",
         R"(slot_transfered="SignalAllStringInt")",
         R"(<target title="A" slot="TextInt"/><target title="B" slot="TextInt"/>)",
         [](T& t) {
             // Adds nothing to the expected list: Reemit repeats the last received values, and
             // there are none so far.
             t.Call<void()>("Reemit");  // nothing received yet
             t.Call<void(Text, int)>("SignalAllStringInt", std::string("x"), 3);
             t.Call<void()>("Reemit");
         },
         {"A:TextInt(x,3)", "B:TextInt(x,3)", "A:TextInt(x,3)", "B:TextInt(x,3)"}},
        {"two doubles to every target",
         R"(slot_transfered="SignalAllDoubleDouble")",
         R"(<target title="A" slot="DoubleDouble"/>)",
         [](T& t) { t.Call<void(double, double)>("SignalAllDoubleDouble", 0.25, 0.5); },
         {"A:DoubleDouble(0.25,0.5)"}},
        {"a text to every target",
         R"(slot_transfered="SignalAllString")",
         R"(<target title="B" slot="Text"/>)",
         [](T& t) { t.Call<void(Text)>("SignalAllString", std::string("y")); },
         {"B:Text(y)"}},
        {"a double to every target",
         R"(slot_transfered="SignalAllDouble")",
         R"(<target title="B" slot="Double"/>)",
         [](T& t) { t.Call<void(double)>("SignalAllDouble", 1.5); },
         {"B:Double(1.5)"}},
        {"the table's index, nothing for _",
         R"(slot_transfered="ReindexVoid" arguments="2,_,0")",
         R"(<target title="A" slot="Int"/>)",
         [](T& t) {
             // With the table "2,_,0", index 0 becomes 2, index 1 meets "_" and sends nothing, and
             // index 2 becomes 0, so three calls give two records.
             for (int index = 0; index < 3; ++index)
                 t.Call<void(int)>("ReindexVoid", index);
         },
         {"A:Int(2)", "A:Int(0)"}},
        {"the table's index first",
         R"(slot_transfered="ReindexInt1" arguments="5")",
         R"(<target title="A" slot="IntInt"/>)",
         [](T& t) { t.Call<void(int, int)>("ReindexInt1", 0, 9); },
         {"A:IntInt(5,9)"}},
        {"the table's index second",
         R"(slot_transfered="ReindexInt2" arguments="5")",
         R"(<target title="A" slot="IntInt"/>)",
         [](T& t) { t.Call<void(int, int)>("ReindexInt2", 9, 0); },
         {"A:IntInt(9,5)"}},
        {"a text and the table's index",
         R"(slot_transfered="ReindexString" arguments="_,12")",
         R"(<target title="A" slot="TextInt"/>)",
         [](T& t) { t.Call<void(Text, int)>("ReindexString", std::string("x"), 1); },
         {"A:TextInt(x,12)"}},
        {"a call without the arguments",
         R"(slot_transfered="DropStringInt")",
         R"(<target title="A" slot="Void"/>)",
         [](T& t) { t.Call<void(Text, int)>("DropStringInt", std::string("x"), 3); },
         {"A:Void()"}},
        {"a call without the int pair",
         R"(slot_transfered="DropIntInt")",
         R"(<target title="A" slot="Void"/>)",
         [](T& t) { t.Call<void(int, int)>("DropIntInt", 1, 2); },
         {"A:Void()"}},
        {"an OR that sends only when it changes",
         R"(slot_transfered="Or" nb-generated-slots="2")",
         R"(<target title="A" slot="Int"/>)",
         [](T& t) {
             // The inputs start false. Setting input 0 makes the OR true and sends 1; setting
             // input 1 and then clearing input 0 leaves it true and sends nothing; clearing input
             // 1 makes it false and sends 0.
             for (auto [input, value] : {std::pair{0, 1}, {1, 1}, {0, 0}, {1, 0}})
                 t.Call<void(int)>("Or_" + std::to_string(input), value);
         },
         {"A:Int(1)", "A:Int(0)"}},
        {"an OR told to send on every input",
         R"(slot_transfered="Or" nb-generated-slots="1"
            always-evaluate-and-signal="true")",
         R"(<target title="A" slot="Int"/>)",
         [](T& t) {
             // The second call changes neither the input nor the result, yet it is sent again
             // because of the attribute. Without it the list would hold a single entry.
             t.Call<void(int)>("Or_0", 1);
             t.Call<void(int)>("Or_0", 1);
         },
         {"A:Int(1)", "A:Int(1)"}},
        {"an AND of an inverted and a plain input",
         R"(slot_transfered="And" nb-generated-slots="2")",
         R"(<target title="A" slot="Int"/><target title="B" slot="Int"/>)",
         [](T& t) {
             // The very first result is sent even though it is false, because there is no earlier
             // output to compare it with.
             t.Call<void(int)>("AndNot_0", 0);  // true, the other false: 0 first
             t.Call<void(int)>("And_1", -3);    // negative is false: unchanged
             // Any value above 0 counts as true. Input 0 is already true through its inverted
             // slot, so the AND changes to 1 and both targets are told.
             t.Call<void(int)>("And_1", 2);
         },
         {"A:Int(0)", "B:Int(0)", "A:Int(1)", "B:Int(1)"}},
        {"an AND that calls only when it becomes true",
         R"(slot_transfered="AndVoid" nb-generated-slots="1")",
         R"(<target title="A" slot="Void"/>)",
         [](T& t) {
             // An inverted 0 is true, so the single-input AND becomes true and calls. The repeat
             // changes nothing, and the final 1 makes it false, which a Void kind does not report.
             t.Call<void(int)>("AndNot_0", 0);
             t.Call<void(int)>("AndNot_0", 0);
             t.Call<void(int)>("AndNot_0", 1);
         },
         {"A:Void()"}},
        {"an OR that calls when true",
         R"(slot_transfered="OrVoid" nb-generated-slots="2")",
         R"(<target title="A" slot="Void"/>)",
         [](T& t) {
             // One true input is enough to call; the return to false in the next line is silent
             // because the target has no argument to carry it.
             t.Call<void(int)>("Or_1", 1);
             t.Call<void(int)>("Or_1", 0);
         },
         {"A:Void()"}},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // ASSERT leaves the whole test on a failed build, as there would be no dispatcher to call.
        // A wrong list below uses EXPECT, so the remaining cases still run.
        ASSERT_TRUE(BuildDispatcher(c.attributes, c.targets)) << builder->GetLastError();
        c.calls(*this);
        EXPECT_THAT(calls, ElementsAreArray(c.received));
    }
}

// Checks both ends of the range: three targets have indexes 0 to 2, so 3 is the first one past the
// end and -1 the first one below.
TEST_F(SignalDispatcherTest, AnIndexPastTheTargetsIsLoggedAndSendsNothing)
{
    ASSERT_TRUE(BuildDispatcher(R"(slot_transfered="TransfertIntToChildren")",
                                R"(<target title="A" slot="Int"/><target title="B" slot="Int"/>
                                   <target title="C" slot="Int"/>)"))
        << builder->GetLastError();
    Call<void(int, int)>("TransfertIntToChildren", 7, 3);
    Call<void(int, int)>("TransfertIntToChildren", 7, -1);
    EXPECT_THAT(calls, IsEmpty());
    // Exactly one line for each bad call, carrying the index as received, so the two calls can be
    // told apart in the log.
    EXPECT_THAT(Lines("The SignalDispatcher D doesnt have children index 3"), ::testing::SizeIs(1));
    EXPECT_THAT(Lines("The SignalDispatcher D doesnt have children index -1"), ::testing::SizeIs(1));
}

TEST_F(SignalDispatcherTest, AReindexPastItsTableIsLoggedWithItsMode)
{
    // Pairs each kind with the mode name its log line uses, which differs from the kind's own
    // name.
    struct ModeCase {
        const char* kind;
        const char* slot;
        const char* mode;
        std::function<void(SignalDispatcherTest&)> call;
    };
    // Both kinds use the three-entry table "2,_,0", whose last index is 2, so index 3 is out of
    // range. In ReindexInt1 the index is the first argument; the 1 after it is the value.
    const std::vector<ModeCase> cases = {
        {"ReindexVoid", "Int", "Reindex",
         [](SignalDispatcherTest& t) { t.Call<void(int)>("ReindexVoid", 3); }},
        {"ReindexInt1", "IntInt", "Reindex_IdxFirst",
         [](SignalDispatcherTest& t) { t.Call<void(int, int)>("ReindexInt1", 3, 1); }},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(BuildDispatcher(std::string("slot_transfered=\"") + c.kind + R"(" arguments="2,_,0")",
                                    std::string(R"(<target title="A" slot=")") + c.slot + "\"/>"))
            << builder->GetLastError();
        c.call(*this);
        EXPECT_THAT(calls, IsEmpty());
        EXPECT_THAT(Lines(std::string("Index 3 out of range for SignalDispatcher D in ") + c.mode + " mode."),
                    ::testing::SizeIs(1));
    }
}

// Muting stops the sending, not the storing: a value that arrives while disabled can still be sent
// later.
TEST_F(SignalDispatcherTest, WhileDisabledNothingIsSentButTheValueIsKeptForReemit)
{
    ASSERT_TRUE(BuildDispatcher(R"(slot_transfered="SignalAllInt")",
                                R"(<target title="A" slot="Int"/><target title="B" slot="Int"/>)"))
        << builder->GetLastError();
    // 0 is the upper limit of the muting range; the later 1 enables the dispatcher again.
    Call<void(int)>("Enable", 0);
    Call<void(int)>("SignalAllInt", 5);
    EXPECT_THAT(calls, IsEmpty());
    Call<void(int)>("Enable", 1);
    // The expected list holds one send for each target, so enabling alone must not send the stored
    // 5; only this call does.
    Call<void()>("Reemit");
    EXPECT_THAT(calls, ElementsAre("A:Int(5)", "B:Int(5)"));
}

TEST_F(SignalDispatcherTest, TheSourceSignalReachesTheSlotNamedByTheWholeText)
{
    // The signal's one argument fills $1 and the constant 1 becomes the index, so the one-argument
    // signal fits the slot's (value, index) form. The raw string uses the delimiter x because the
    // text itself contains a parenthesis followed by a quote, which would end a plain one.
    ASSERT_TRUE(BuildDispatcher(R"x(slot_transfered="TransfertIntToChildren($1, 1)" src="P" signal="Out")x",
                                R"(<target title="A" slot="Int"/><target title="B" slot="Int"/>)"))
        << builder->GetLastError();
    // Emits 4, which arrives as value 4 with index 1 and so reaches B, the second target, and not
    // A.
    Probe("P").out(4);
    EXPECT_THAT(calls, ElementsAre("B:Int(4)"));
}

// The argument list on the target side picks from what the kind sends: of the text "x" and the int
// 6, $2 selects the 6, so an Int slot can serve a kind that sends two arguments.
TEST_F(SignalDispatcherTest, ATargetSlotWithArgumentsGoesThroughTheAdapters)
{
    ASSERT_TRUE(
        BuildDispatcher(R"(slot_transfered="SignalAllStringInt")", R"x(<target title="A" slot="Int($2)"/>)x"))
        << builder->GetLastError();
    Call<void(Text, int)>("SignalAllStringInt", std::string("x"), 6);
    EXPECT_THAT(calls, ElementsAre("A:Int(6)"));
}

// Each pair holds the attribute text and a part of the error it must cause. The faults come from
// reading the element as well as from Configure, and both must fail the build.
TEST_F(SignalDispatcherTest, ConfigurationFaultsFailTheBuildWithTheirMessage)
{
    // An entry that needs children closes the start tag with ">" and leaves out the last ">" of
    // its final child, which BuildDispatcher adds. The bad table entries cover a negative number,
    // a leading space, an empty piece after a trailing comma and a number too large for an int.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(slot_transfered="Nope")", "The SignalDispatcher D cannot handle slot Nope"},
        {R"(slot_transfered="SignalAllInt" arguments="1")",
         "SignalDispatcher D: \"arguments\" are useless for slot SignalAllInt"},
        {R"(slot_transfered="Void_AddIdx" nb-generated-slots="2"><target title="A" slot="Int"/><target title="B" slot="Int"/)",
         "The SignalDispatcher D cannot have more than one child for slot Void_AddIdx"},
        {R"(slot_transfered="ReindexVoid" arguments="1"><target title="A" slot="Int"/><target title="B" slot="Int"/)",
         "The SignalDispatcher D cannot have more than one child for slot ReindexVoid"},
        {R"(slot_transfered="Void_AddIdx" nb-generated-slots="2")",
         "The SignalDispatcher D must have exactly one child for slot Void_AddIdx"},
        {R"(slot_transfered="DropInt")",
         "The SignalDispatcher D must have exactly one child for slot DropInt"},
        {R"(slot_transfered="DropInt" nb-generated-slots="1"><target title="A" slot="Void"/)",
         "SignalDispatcher D: slot DropInt doesn't use 'nb-generated-slots' attribute."},
        {R"(slot_transfered="Or"><target title="A" slot="Int"/)",
         "SignalDispatcher D: slot Or requires a 'nb-generated-slots' attribute"},
        {R"(slot_transfered="And" nb-generated-slots="2")",
         "The SignalDispatcher D must have at least one child for slot And"},
        {R"(slot_transfered="ReindexVoid"><target title="A" slot="Int"/)",
         "SignalDispatcher D: must have an \"arguments\" attribute for slot ReindexVoid"},
        {R"(slot_transfered="ReindexVoid" arguments="1,-1"><target title="A" slot="Int"/)",
         "SignalDispatcher D: bad argument \"-1\"  for ReindexVoid. Expected integer or \"_\"."},
        {R"(slot_transfered="ReindexVoid" arguments=" 1"><target title="A" slot="Int"/)",
         "bad argument \" 1\""},
        {R"(slot_transfered="ReindexVoid" arguments="1,"><target title="A" slot="Int"/)",
         "bad argument \"\""},
        {R"(slot_transfered="ReindexVoid" arguments="99999999999"><target title="A" slot="Int"/)",
         "bad argument \"99999999999\""},
        {R"(slot_transfered="Void_AddIdx" nb-generated-slots="-1"><target title="A" slot="Int"/)",
         "SignalDispatcher D: 'nb-generated-slots' must be a count from 0 to 4294967295, not -1"},
        {R"(slot_transfered="SignalAllInt"><target slot="Int"/)",
         "SignalDispatcher : a child with no title can't have any attributes"},
        {R"(slot_transfered="SignalAllInt"><target title="Missing" slot="Int"/)",
         "The SignalDispatcher target component \"Missing\" has not been found or has no slots."},
        {R"(slot_transfered="SignalAllInt"><other/)", "[SIGNAL DISPATCHER] Unknown node other"},
        {R"(slot_transfered="SignalAllInt"><target title="A" slot="Text"/)",
         "SignalDispatcher D: failed to connect to children slots."},
        {R"(slot_transfered="SignalAllInt"><target title="A"/)", "Attribute (slot) required not defined"},
        {R"(nb-generated-slots="1")", "Attribute (slot_transfered) required not defined"},
    };
    for (const auto& [attributes, message] : cases) {
        SCOPED_TRACE(attributes);
        // No children are passed separately, so an entry without a target of its own tests an
        // empty dispatcher.
        EXPECT_FALSE(BuildDispatcher(attributes, ""));
        // Matched as a substring, so the error may have other text around the expected part.
        EXPECT_THAT(builder->GetLastError(), HasSubstr(message));
    }
}

// A connects and B does not, which is enough to fail the build. The error itself is general, so
// the log line is what names the signal, the slot and the component.
TEST_F(SignalDispatcherTest, AFailedTargetConnectionIsLoggedByName)
{
    EXPECT_FALSE(BuildDispatcher(R"(slot_transfered="SignalAllInt")",
                                 R"(<target title="A" slot="Int"/><target title="B" slot="Nope"/>)"));
    EXPECT_THAT(Lines("SignalDispatcher D: Can't connect SignalAllInt to slot Nope of component B"),
                ::testing::SizeIs(1));
}

// Uses the class without the builder or any XML, following the order it requires: construct, add
// the targets, configure, then call.
TEST(SignalDispatcherInCode, TargetsAddedInCodeAreCalledAfterConfigure)
{
    // The order of declaration matters: locals are destroyed in reverse, so the dispatcher goes
    // first, then the recorders it points to without owning, and the list they write to last.
    std::vector<std::string> calls;
    TargetRecorder first("R", calls);
    TargetRecorder second("S", calls);
    SignalDispatcher dispatcher("M", "SignalAllDouble", 0, {});
    dispatcher.AddTarget(&first, "R", "Double");
    // A placeholder between two real targets: sending to all must pass over it and still reach the
    // second recorder.
    dispatcher.AddTarget(nullptr, "", "");
    dispatcher.AddTarget(&second, "S", "Double");
    dispatcher.Configure();
    // Receives the registered slot as a type-erased value. The cast below names
    // std::function<void(double)>, which must be the exact type stored for this kind's slot; a
    // convertible one would not match.
    SignalSlotEntry entry;
    ASSERT_TRUE(dispatcher.GetSlot(entry, "SignalAllDouble"));
    (*boost::any_cast<std::function<void(double)>>(&entry.value))(0.75);
    EXPECT_THAT(calls, ElementsAre("R:Double(0.75)", "S:Double(0.75)"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
