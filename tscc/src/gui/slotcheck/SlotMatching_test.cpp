/*
 * Runs the matcher from source text to result on a small program held in strings: C++ code with
 * registrations and factories, and one GUI page with a knob, a meter, a softbar and a dispatcher.
 * Check is the path for the matching cases: it indexes the sources, reads the slots and the page,
 * matches them and collects what is left. kEveryConnection is the baseline that reaches each
 * registration of kProgram, so what a case lists as unconnected follows from the change the case
 * makes to it. The last tests look at unreached connections, at names read at run time and at
 * NameFits by itself.
 */
#include "tscc/src/gui/slotcheck/SlotMatching.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace Velmara::Tessaro::SlotCheck {
namespace {

// Knob and Meter register "Reset"; SmartComponent, their base, "SetText"; the dispatcher a
// prefix; a fader softbar's mixin "SetFaderColor". The factories build them.
constexpr const char* kProgram = R"c(
class Slots {};
class SmartComponent : public Slots {};
class Knob : public SmartComponent {};
class Meter : public SmartComponent {};
class Dispatcher : public Slots {};
class SoftBar : public SmartComponent {};
class WithFader {};
bool SmartComponent::RegisterSlotOnDemand(const std::string& name)
{
    if (name == "SetText")
        RegisterSlot<void(const std::string&)>(name, [](const std::string&) {});
    return true;
}
void Knob::Init() { RegisterSlot<void()>("Reset", [] {}); RegisterSlot<void()>("Animate", [] {}); }
void Meter::Init() { RegisterSlot<void()>("Reset", [] {}); }
void Dispatcher::Init() { RegisterSlot<void()>("Route_" + std::to_string(mCount), [] {}); }
void WithFader::RegisterSlots() { GetSlider()->RegisterSlot<void(int)>("SetFaderColor", [](int) {}); }
void RegisterWidgets(ComponentFactory& factory, ActionFactory& actions)
{
    factory.Register("knob", Knob::Create);
    factory.Register("meter", CreatorOf<Meter>());
    actions.Register("dispatcher", [](const ActionCreation& creation) {
        return MakeRegisteredListener(std::make_unique<Dispatcher>(creation.title));
    });
}
SLIDER_VIEW(SoftBar, "softbar")
SLIDER_TAG(Fader, "fader", WithFader)
)c";

// A connection to each registration.
constexpr const char* kEveryConnection = R"xml(
    <connect src="K" signal="S" dest="K" slot="Reset"/>
    <connect src="K" signal="S" dest="K" slot="Animate"/>
    <connect src="K" signal="S" dest="M" slot="Reset"/>
    <connect src="K" signal="S" dest="M" slot="SetText"/>
    <connect src="K" signal="S" dest="D" slot="Route_2($1)"/>
    <connect src="K" signal="S" dest="Bar" slot="SetFaderColor"/>)xml";

// One variation of the baseline. The defaults add no source and no exemption, give the softbar its
// fader type and expect nothing unconnected, so a case spells out only what differs.
struct MatchCase {
    const char* name;
    std::string connections{};
    // Extra C++ that becomes a second source file next to kProgram, so its definitions have to be
    // found across files.
    const char* source = "";
    std::vector<SlotExemption> exemptions = {};

    void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

    std::set<std::string> unconnected = {};  // "Class::slot"
    // Attributes pasted into the softbar element. With an empty text the element has no type, the
    // fader tag does not apply to it, and WithFader is not among the classes its title stands for.
    const char* bar = R"(type="fader")";
};

// Takes the first occurrence of the line out of the text. A line that is not found leaves the text
// whole, so it has to match kEveryConnection character for character; otherwise a case that
// expects nothing unconnected would pass without having removed anything.
std::string Without(std::string text, const std::string& line)
{
    const std::size_t at = text.find(line);
    return at == std::string::npos ? text : text.erase(at, line.size());
}

// These strings are built at start-up in the order of their definitions, and kMatchCases uses them
// in its own initialiser, so they have to stand above it.
const std::string kKnobReset = R"(<connect src="K" signal="S" dest="K" slot="Reset"/>)";
const std::string kKnobAnimate = R"(<connect src="K" signal="S" dest="K" slot="Animate"/>)";
const std::string kMeterReset = R"(<connect src="K" signal="S" dest="M" slot="Reset"/>)";

// A red case breaks one thing and names the registration left over; a green one often takes a
// connection out and reaches the same registration another way. The broadcast case removes both
// "Reset" connections, to K and to M, and one connection to "*" makes up for the two. The
// exemption case removes the same two and exempts Knob's, so Meter::Reset alone remains.
const MatchCase kMatchCases[] = {
    {"EveryRegistrationConnectedIsGreen", kEveryConnection},
    {"AMadeUpSlotOfANameTableIsRed",
     kEveryConnection,
     R"c(
constexpr const char* kMore[] = {"MadeUpSlot"};
void Knob::More() { for (const char* name : kMore) RegisterSlot<void()>(name, [] {}); })c",
     {},
     {"Knob::MadeUpSlot"}},
    {"AConnectionToAnotherClassesSlotOfTheSameNameLeavesThisOneRed",
     Without(kEveryConnection, kKnobReset),
     "",
     {},
     {"Knob::Reset"}},
    {"ABasesSlotIsReachedThroughAnyDerivedClass",
     Without(kEveryConnection, R"(<connect src="K" signal="S" dest="M" slot="SetText"/>)") +
         R"(<connect src="K" signal="S" dest="K" slot="SetText"/>)"},
    {"AMixinsSlotIsReachedThroughTheSlidersType", kEveryConnection, "", {}, {"WithFader::SetFaderColor"}, ""},
    {"APrefixIsReachedOnlyByTheNamesItBegins",
     Without(kEveryConnection, R"x(<connect src="K" signal="S" dest="D" slot="Route_2($1)"/>)x") +
         R"(<connect src="K" signal="S" dest="D" slot="Other_2"/>)",
     "",
     {},
     {"Dispatcher::Route_*"}},
    {"ADestinationThatNamesNoElementConnectsNothing",
     Without(kEveryConnection, kKnobAnimate) +
         R"(<connect src="K" signal="S" dest="Made By Code" slot="Animate"/>)",
     "",
     {},
     {"Knob::Animate"}},
    {"ABroadcastReachesEveryClassWithTheSlot", Without(Without(kEveryConnection, kKnobReset), kMeterReset) +
                                                   R"(<connect src="K" signal="S" dest="*" slot="Reset"/>)"},
    {"AnExemptionTakesOutItsOwnClassesSlotOnly",
     Without(Without(kEveryConnection, kKnobReset), kMeterReset),
     "",
     {{"Knob", "Reset", "a reason"}},
     {"Meter::Reset"}},
    {"ACodeConnectionToItsOwnObjectConnects", Without(kEveryConnection, kKnobAnimate), R"c(
void Knob::Wire(Signals* source) { DeclarativeUI::SignalConnector(source, this).Connect("Changed", "Animate"); })c"},
    {"ACodeConnectionToAnotherObjectConnectsNothing",
     Without(kEveryConnection, kKnobAnimate),
     R"c(
void Meter::Wire(Knob& knob)
{
    DeclarativeUI::SignalConnector connector(this, &knob);
    connector.Connect("Changed", "Animate");
})c",
     {},
     {"Knob::Animate"}},
    {"AConnectionInATemplateReachesItsInstancesElement",
     Without(kEveryConnection, kKnobAnimate) + R"(<templates><template id="Animator">
  <attribute name="TARGET" type="string"/><connect src="K" signal="S" dest="${TARGET}" slot="Animate"/>
</template></templates><template:Animator TARGET="K"/>)"},
};

struct Checked {
    std::set<std::string> unconnected{};
    std::vector<ResolvedConnection> unreached{};
};

// Builds the whole program and page anew, so the cases share no state.
Checked Check(const std::string& connections, const char* source,
              const std::vector<SlotExemption>& exemptions, const char* bar = R"(type="fader")")
{
    const SourceIndex index({{"program.cpp", kProgram}, {"more.cpp", source}});
    const ProgramSlots program = ReadProgramSlots(index);
    // The titles K, M, Bar and D are what the connections name as destinations. The connections go
    // in after the dispatcher, within the actions.
    const GuiContent gui = ReadGuiTexts(
        {{"page.xml", R"(<rootnode><components><knob title="K"/><meter title="M"/><softbar title="Bar" )" +
                          std::string(bar) + R"(/></components>
<actions><dispatcher title="D"/>)" +
                          connections + "</actions></rootnode>"}});
    // The matcher refers to the program and keeps pointers to titled elements, so both inputs are
    // locals that outlive it; the results are copied out before they go.
    const SlotMatcher matcher(program, gui);
    Checked checked{.unreached = matcher.Unreached()};
    for (const Registration& registration : Unconnected(program, matcher, exemptions))
        checked.unconnected.insert(registration.owner + "::" + registration.slot);
    return checked;
}

class SlotMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(SlotMatchTest, ListsTheRegistrationsThatNoConnectionOfTheirClassReaches)
{
    const MatchCase& c = GetParam();
    EXPECT_EQ(Check(c.connections, c.source, c.exemptions, c.bar).unconnected, c.unconnected);
}

// The case's name becomes part of the test's name, for which GoogleTest wants unique names of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SlotMatchTest, ::testing::ValuesIn(kMatchCases),
                         [](const ::testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

TEST(SlotMatching, AConnectionToASlotItsDestinationLacksReachesNothing)
{
    // Both additions come on top of the full baseline: M is a Meter, while "Animate" is registered
    // by Knob, and no element has the title "Nowhere".
    const Checked checked =
        Check(std::string(kEveryConnection) + R"(<connect src="K" signal="S" dest="M" slot="Animate"/>
<connect src="K" signal="S" dest="Nowhere" slot="Reset"/>)",
              "", {});
    // An assertion that stops the test, because the lines below index both entries.
    ASSERT_EQ(checked.unreached.size(), 2u);
    EXPECT_EQ(checked.unreached[0].connection.destination, "M");
    // The classes tell the two failures apart: here they are known, bases included, and lack the
    // slot; for "Nowhere" there are none.
    EXPECT_TRUE(checked.unreached[0].classes.contains("SmartComponent"));
    EXPECT_EQ(checked.unreached[1].connection.destination, "Nowhere");
    EXPECT_TRUE(checked.unreached[1].classes.empty());
}

TEST(SlotMatching, EachNameReadAtRunTimeNeedsAnEntry)
{
    // mKindName is defined in neither source, so no name can be worked out for it. The count of
    // one also shows that "Route_" + std::to_string(mCount) in kProgram is not listed: its known
    // beginning is enough.
    const SourceIndex index({{"program.cpp", kProgram},
                             {"more.cpp", "void Knob::Kinds() { RegisterSlot<void()>(mKindName, [] {}); }"}});
    const ProgramSlots program = ReadProgramSlots(index);
    ASSERT_EQ(UnlistedRunTimeNames(program, {}).size(), 1u);
    const RunTimeName listed[] = {{"Knob", "mKindName", "a reason"}};
    EXPECT_TRUE(UnlistedRunTimeNames(program, listed).empty());
}

struct FitCase {
    const char* registered;
    const char* slot;
    bool fits;
};

TEST(SlotMatching, APrefixOnEitherSideFitsTheNamesItBegins)
{
    // Without a '*' the names must be equal. "Router" lacks the underscore of "Route_"; two
    // prefixes fit when one begins the other, as "Set" does "SetDouble_", but "SetInt_" and
    // "SetDouble_" part after "Set".
    const FitCase cases[] = {{"Reset", "Reset", true},
                             {"Reset", "ResetAll", false},
                             {"Route_*", "Route_2", true},
                             {"Route_*", "Router", false},
                             {"SetDouble_x", "SetDouble_*", true},
                             {"SetDouble_*", "Set*", true},
                             {"SetInt_*", "SetDouble_*", false}};
    for (const FitCase& c : cases)
        EXPECT_EQ(NameFits(c.registered, c.slot), c.fits) << c.registered << " / " << c.slot;
}

}  // namespace
}  // namespace Velmara::Tessaro::SlotCheck
