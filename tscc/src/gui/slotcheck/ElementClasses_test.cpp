/*
 * Checks the element lookup end to end: each case indexes a small factory source, reads its
 * registrations and compares the classes of one element with the expected set. The cases are data
 * in one table, run by a single parameterised test.
 */
#include "tscc/src/gui/slotcheck/ElementClasses.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace Velmara::Tessaro::SlotCheck {
namespace {

// The creators name these classes, and a name in a creator counts as a class when the index knows
// it, so a class used by a new Register case must be declared here too.
constexpr const char* kFactoryClasses = R"c(
class SmartComponent {};
class Knob {};
class Label {};
template <int N> class Roll {};
class ParamConverter {};
class SignalConverter {};
class SoftKnob {};
class WithMagnetism {};
class WithTessaroFader {};
)c";

// The last two fields have defaults, so cases that are not about sliders can leave them out.
struct ElementCase {
    const char* name;
    const char* source;
    std::string element;
    std::set<std::string> classes;
    std::string type = "";
    std::string view = "";
};

// GoogleTest finds this overload through the argument's namespace and shows the case's name where
// it would otherwise dump the bytes of the struct.
void PrintTo(const ElementCase& c, std::ostream* os)
{
    *os << c.name;
}

// The converter case passes `true` and still expects both classes, because calls are followed
// without evaluating their arguments; its classes are found two calls down, through Connect and
// MakeConverter. The slider case takes its kind from a SLIDER_VIEW row and its mixins from the
// MakeSliderTagRow one, while the "magnetic" row must not matter for type "tsfader".
const ElementCase kElementCases[] = {
    {"AStaticCreate",
     R"c(void Add(ComponentFactory& factory) { factory.Register("knob", Knob::Create); })c",
     "knob",
     {"Knob"}},
    {"AClassTemplatesCreate",
     R"c(void Add(ComponentFactory& factory) { factory.Register("roll", Roll<kSize>::Create); })c",
     "roll",
     {"Roll"}},
    {"ALocalLambdaForEachNameOfAList",
     R"c(
void Add(ComponentFactory& factory) {
    const auto plain = [](const ComponentCreation& creation) { return std::make_unique<SmartComponent>(creation.title); };
    for (const char* name : {"smartcomponent", "label"})
        factory.Register(name, plain);
})c",
     "label",
     {"SmartComponent"}},
    {"AFunctionThatPicksAClassByAttribute",
     R"c(
namespace {
std::unique_ptr<SignalConverter> MakeConverter(const ActionCreation& creation, bool parameter) {
    if (!parameter)
        return std::make_unique<SignalConverter>(creation.title);
    return std::make_unique<ParamConverter>(creation.title);
}
}
RegisteredListener Connect(const ActionCreation& creation, bool parameter) {
    std::unique_ptr<SignalConverter> converter = MakeConverter(creation, parameter);
    return MakeRegisteredListener(std::move(converter));
}
void Add(ActionFactory& factory) {
    factory.Register("converter", [](const ActionCreation& creation) { return Connect(creation, true); });
})c",
     "converter",
     {"ParamConverter", "SignalConverter"}},
    {"ASlidersKindAndTheMixinsOfItsType",
     R"c(
struct TSFader { static constexpr std::string_view kTypeName = "tsfader"; };
void AddTags(SliderTagSet& set) { set.rows.push_back(MakeSliderTagRow<TSFader, WithMagnetism, Tessaro::WithTessaroFader>()); }
SLIDER_VIEW(SoftKnob, "softknob")
SLIDER_TAG(Magnetic, "magnetic", WithMagnetism))c",
     "slider",
     {"SoftKnob", "WithMagnetism", "WithTessaroFader"},
     "tsfader",
     "softknob"},
    {"AnUnknownElement",
     R"c(void Add(ComponentFactory& factory) { factory.Register("knob", Knob::Create); })c",
     "dial",
     {}},
};

class ElementClassTest : public ::testing::TestWithParam<ElementCase> {};

TEST_P(ElementClassTest, GivesTheClassesTheFactoriesCreate)
{
    const ElementCase& c = GetParam();
    // The classes are in a source of their own, so the lookup has to work across sources.
    const SourceIndex index({{"classes.h", kFactoryClasses}, {"factory.cpp", c.source}});
    EXPECT_EQ(ElementClasses::Read(index).ClassesOf(c.element, c.type, c.view), c.classes);
}

// The case's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Factories, ElementClassTest, ::testing::ValuesIn(kElementCases),
                         [](const ::testing::TestParamInfo<ElementCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Velmara::Tessaro::SlotCheck
