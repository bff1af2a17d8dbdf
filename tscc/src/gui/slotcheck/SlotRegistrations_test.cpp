/*
 * Runs ScanRegistrations over small sources held as text and compares what it finds with the
 * expected names. The parameterized test takes one row of the case table at a time, indexes its
 * text together with a shared source of class definitions, and checks both the registrations and
 * the unread expressions. A separate test checks the file and line that a registration reports.
 * The case texts are only read into tokens and scopes, never compiled, so they may call functions
 * that nothing defines.
 */
#include "tscc/src/gui/slotcheck/SlotRegistrations.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace Velmara::Tessaro::SlotCheck {
namespace {

// The rows fill this by position, so the order of the members matters: name, source, registered,
// unread.
struct RegistrationCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // characters that GoogleTest accepts there.
    const char* name;
    const char* source;
    std::set<std::string> registered;  // "Class::slot"
    // A row that leaves this out expects that nothing is unread, which the test checks as strictly
    // as the registered names.
    std::set<std::string> unread = {};

    void PrintTo(const RegistrationCase& c, std::ostream* os) { *os << c.name; }
    // "Class::expression"
};

// The classes the cases register for.
constexpr const char* kRegisteringClasses = R"c(
class Slots {};
class SmartComponent : public Slots {};
class Knob : public SmartComponent {};
template <int N> class Roll : public SmartComponent {};
)c";

// Each row shows one way of writing a name. In the concatenation case, the choice mAnd ? "And" :
// "Or" gives two names, "Not_" extends both, and the unknown Number() turns them into the prefixes
// AndNot_* and OrNot_*. In the lambda case, the call in Paint has the right name and two arguments
// like the others, but lies outside RegisterSlots, so NotASlot must not appear. In the helper
// case, SetColourSlot is found only after RegisterLoggedSlot is known, which needs a second round
// of FindForms. A new row's text must not contain the sequence that closes its raw string.
const RegistrationCase kRegistrationCases[] = {
    {"ALiteralName",
     R"c(
void Knob::Init() { RegisterSlot<void(int)>("SetValue", [this](int v) { Set(v); }); })c",
     {"Knob::SetValue"}},
    {"ARegistrationWithoutTemplateArgument",
     R"c(
void Knob::Init() { RegisterSlot("Reset", std::function<void()>([this] { Reset(); })); })c",
     {"Knob::Reset"}},
    {"AConstantOfTheSource",
     R"c(
namespace { constexpr const char* kChosen = "PresetChosen"; }
void Knob::Init() { RegisterSlot<void()>(kChosen, [] {}); })c",
     {"Knob::PresetChosen"}},
    {"ANameTablesMemberByItsPlaceInTheRow",
     R"c(
struct Row { int category; const char* name; };
constexpr Row kRows[] = {{1, "ShowTypes"}, {2, "ShowPacks"}};
void Knob::Init() { for (const Row& row : kRows) RegisterSlot<void(int)>(row.name, [](int) {}); })c",
     {"Knob::ShowTypes", "Knob::ShowPacks"}},
    {"ANameTablesMemberByItsDesignator",
     R"c(
struct Row { int category; const char* name; };
constexpr Row kRows[] = {{.category = 1, .name = "ShowTypes"}};
void Knob::Init() { for (const auto& row : kRows) RegisterSlot<void(int)>(row.name, [](int) {}); })c",
     {"Knob::ShowTypes"}},
    {"ABracedListOfNames",
     R"c(
void Knob::Init() {
    for (const char* preset : {"SineHarmonics", "SquareHarmonics"})
        RegisterSlot<void()>(preset, [this, preset] { Load(preset); });
})c",
     {"Knob::SineHarmonics", "Knob::SquareHarmonics"}},
    {"AStructuredBindingOverALocalTable",
     R"c(
bool Knob::RegisterSlotOnDemand(const std::string& name) {
    const std::pair<const char*, std::function<void()>> plain[] = {{"Save", [] {}}, {"SaveAs", [] {}}};
    for (const auto& [slotName, slot] : plain)
        if (name == slotName) {
            RegisterSlot<void()>(name, slot);
            return true;
        }
    return SmartComponent::RegisterSlotOnDemand(name);
})c",
     {"Knob::Save", "Knob::SaveAs"}},
    {"TheNamesAnOnDemandRegistrationCompares",
     R"c(
bool Knob::RegisterSlotOnDemand(const std::string& name) {
    if (name == "OpenDropDown")
        RegisterSlot<void()>(name, [] {});
    else if ("SetNextItem" == name)
        RegisterSlot<void()>(name, [] {});
    else
        return SmartComponent::RegisterSlotOnDemand(name);
    return true;
})c",
     {"Knob::OpenDropDown", "Knob::SetNextItem"}},
    {"ABaseTableLookedUpByItsEntries",
     R"c(
bool SmartComponent::RegisterFixedSlot(const std::string& name) {
    static const std::vector<std::pair<std::string_view, int>> kSlots{{"SetText", 1}, {"SetAlpha", 2}};
    const auto found = std::find_if(kSlots.begin(), kSlots.end(), [&](const auto& e) { return e.first == name; });
    if (found == kSlots.end())
        return false;
    RegisterSlot<void(int)>(name, [](int) {});
    return true;
})c",
     {"SmartComponent::SetText", "SmartComponent::SetAlpha"}},
    {"TheKeyOfTheBracedRowAroundIt",
     R"c(
bool Knob::RegisterSlotOnDemand(const std::string& name) {
    const std::map<std::string, std::function<void()>> slots = {
        {"LoadNext", [&] { RegisterSlot<void()>(name, [this] { Load(1); }); }},
        {"LoadPrevious", [&] { RegisterSlot<void()>(name, [this] { Load(-1); }); }}};
    return Run(slots, name);
})c",
     {"Knob::LoadNext", "Knob::LoadPrevious"}},
    {"APrefixCheckedOnTheName",
     R"c(
bool SmartComponent::RegisterEffectSlot(const std::string& name) {
    static constexpr std::string_view kPrefix = "ActivateComponentFX_";
    if (!name.starts_with(kPrefix))
        return false;
    RegisterSlot<void(int)>(name, [](int) {});
    return true;
})c",
     {"SmartComponent::ActivateComponentFX_*"}},
    {"AHelperPassingItsParameterOnAndItsHelper",
     R"c(
template <typename Sig, typename F>
void RegisterLoggedSlot(Slots& slots, const std::string& name, F body) { slots.RegisterSlot<Sig>(name, body); }
void Knob::SetColourSlot(const std::string& name, int member) {
    RegisterLoggedSlot<void(const std::string&)>(*this, name, [](const std::string&) {});
}
bool Knob::RegisterSlotOnDemand(const std::string& name) {
    if (name == "SwitchOn")
        ButtonSignals::RegisterLoggedSlot<void()>(*this, name, [] {});
    else if (name == "SetTextColorHover")
        SetColourSlot(name, 1);
    return true;
})c",
     {"Knob::SwitchOn", "Knob::SetTextColorHover"}},
    {"ALambdaHelperCountsInItsFunctionOnly",
     R"c(
void Knob::RegisterSlots() {
    const auto colourSlot = [&](const char* name, int member) {
        slider.RegisterSlot<void(const std::string&)>(name, [](const std::string&) {});
    };
    colourSlot("SetFaderColor", 1);
    colourSlot("SetFaderHoverColor", 2);
}
void Knob::Paint() { colourSlot("NotASlot", 3); })c",
     {"Knob::SetFaderColor", "Knob::SetFaderHoverColor"}},
    {"AConcatenationEndingInARunTimeTextIsAPrefix",
     R"c(
void Knob::Init() {
    for (int k = 0; k < 3; ++k)
        RegisterSlot<void()>("Select_" + std::to_string(k), [] {});
    const std::string prefix = mAnd ? "And" : "Or";
    RegisterSlot<void(int)>(prefix + "Not_" + Number(), [](int) {});
})c",
     {"Knob::Select_*", "Knob::AndNot_*", "Knob::OrNot_*"}},
    {"ANameAssignedInBranches",
     R"c(
void Knob::Wire(int type) {
    std::string slot;
    if (type == 0)
        slot = "SetInt";
    else
        slot = "SetDouble";
    RegisterSlot<void()>(slot, [] {});
})c",
     {"Knob::SetInt", "Knob::SetDouble"}},
    {"AFreeFunctionRegistersForItsCallersClasses",
     R"c(
namespace {
void AddHighlight(SmartComponent& jack) { jack.RegisterSlot<void()>("SetHighlight", [] {}); }
}
std::unique_ptr<Knob> Knob::Create() {
    auto jack = std::make_unique<Knob>();
    AddHighlight(*jack);
    return jack;
})c",
     {"Knob::SetHighlight"}},
    {"AnInlineMemberAndAClassTemplatesMember",
     R"c(
class Pad : public SmartComponent {
    void Init() { RegisterSlot<void()>("Lock", [] {}); }
};
void Roll<kSize>::RegisterRollSlots() { RegisterSlot<void()>("applyscale", [] {}); })c",
     {"Pad::Lock", "Roll::applyscale"}},
    {"ANameReadAtRunTimeIsUnread",
     R"c(
void Knob::Init(const XmlNode& child) {
    RegisterSlot<void()>(mKindName, [] {});
    const std::string name = RequiredText(child, "title");
    RegisterSlot<void()>(name, [] {});
})c",
     {},
     {"Knob::mKindName", "Knob::name"}},
    {"CommentsDeclarationsAndOtherCallsRegisterNothing",
     R"c(
// RegisterSlot<void()>("Commented", [] {});
/* RegisterSlot<void()>("AlsoCommented", [] {}); */
template <typename Sig> void RegisterSlot(const std::string& name, std::function<Sig> slot);
void Knob::Init() { RegisterSignal("NotASlot", &mSignal); const char* text = "RegisterSlot(\"InAText\")"; })c",
     {}},
};

// Needs no fixture state: each test builds its own index from its row.
class RegistrationFormTest : public ::testing::TestWithParam<RegistrationCase> {};

// Compares whole sets, so a slot found in excess fails the test just as a missing one does.
TEST_P(RegistrationFormTest, ReadsTheClassAndTheNamesOfEachRegistration)
{
    const RegistrationCase& c = GetParam();
    // The cases define members such as Knob::Init outside a class body, and the qualifier counts
    // as an owner only if the index knows that class. Without classes.h, the literal name case
    // would find no owner and end up among the unread.
    const SourceIndex index({{"classes.h", kRegisteringClasses}, {"case.cpp", c.source}});
    const RegistrationScan scan = ScanRegistrations(index);
    // Sets make the comparison independent of the order of the scan and fold registrations of one
    // slot on several lines; the place is left to the last test.
    std::set<std::string> registered;
    for (const Registration& registration : scan.registrations)
        registered.insert(registration.owner + "::" + registration.slot);
    // The expression is the argument as written in the source, for example mKindName. An unread
    // registration without a class would show as "::" and the expression, so a lost owner is
    // noticed here too.
    std::set<std::string> unread;
    for (const UnreadRegistration& registration : scan.unread)
        unread.insert(registration.owner + "::" + registration.expression);
    EXPECT_EQ(registered, c.registered);
    // In most rows this set is empty, which shows that each name was really read and none was
    // passed over as unreadable.
    EXPECT_EQ(unread, c.unread);
}

// GoogleTest makes one test of each row, so a failure points to a single way of writing and the
// others still run.
INSTANTIATE_TEST_SUITE_P(Forms, RegistrationFormTest, ::testing::ValuesIn(kRegistrationCases),
                         [](const ::testing::TestParamInfo<RegistrationCase>& info) {
                             // Without this function the tests would be numbered by their position
                             // in the table, and inserting a row would rename those after it.
                             return info.param.name;
                         });

TEST(SlotRegistrations, ARegistrationTellsWhereItIs)
{
    const SourceIndex index(
        {{"classes.h", kRegisteringClasses},
         {"knob.cpp", "\nvoid Knob::Init()\n{\n    RegisterSlot<void()>(\"Reset\", [] {});\n}\n"}});
    const RegistrationScan scan = ScanRegistrations(index);
    // An ASSERT stops the test here if the count is wrong; the lines below read element 0, which
    // must exist.
    ASSERT_EQ(scan.registrations.size(), 1u);
    // The registration comes from the second source given to the index, so a path taken from the
    // wrong source would show.
    EXPECT_EQ(scan.registrations[0].file, "knob.cpp");
    // Lines count from 1, and the line is that of the called function's name.
    EXPECT_EQ(scan.registrations[0].line, 4);
}

}  // namespace
}  // namespace Velmara::Tessaro::SlotCheck
