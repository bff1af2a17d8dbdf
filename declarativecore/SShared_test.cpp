/*
 * Fills the registries of a build context by hand and checks what its look-ups return, or the
 * exact text they fail with, which ErrorOf hands back for comparison. Each test builds its own
 * context, so no state passes from one to the next. The registries are given plain addresses of
 * objects that live on the test's stack or inside the fixture's XML document. The connector tests
 * read the same kind of registries through XML attributes, and the last test goes through the base
 * class to compare contexts with and without registries.
 */
#include "declarativecore/SShared.h"

#include "declarativecore/ConnectorAttributes.h"
#include "declarativecore/testing/ParameterControllerTestSupport.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
// Complete types for the registries' pointers in this test.
class SmartComponent {
public:
    // A virtual member makes the type polymorphic, which a run-time check needs in order to tell a
    // Knob from a plain SmartComponent behind the same base pointer.
    virtual ~SmartComponent() = default;
};
class Signals {};
class Slots {};
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test {
namespace {

class Knob : public SmartComponent {};

using ItemController = FakeParameterController;

class Generator : public IParameterControllerGenerator {
public:
    // Id 1 gets three items and any other id an empty list, which the test below expects to count
    // as not discrete. The controller is a bare new object and no pointer to it is kept, so this
    // class never deletes it.
    IParameterController* CreateParameterController(std::uint32_t paramId, SmartComponent*,
                                                    IParameterView*) override
    {
        return new ItemController(paramId == 1 ? std::vector<std::string>{"A", "B", "C"}
                                               : std::vector<std::string>{});
    }
    void ParameterControllerHook(IParameterController*, std::int32_t) override {}
};

TEST(SShared, ItemListResolvesToTheItemsOfADiscreteParameter)
{
    SShared shared;
    shared.SetSyntaxVersion(2);
    shared.stringConstants["P"] = "Mode";
    // The constant is replaced even though the call around it stays as text, so the two steps are
    // independent.
    EXPECT_EQ(shared.ResolveConstants("item_list(${P})"), "item_list(Mode)");  // no generator yet

    Generator generator;
    shared.controllerGenerator = &generator;
    shared.SetParamIdLookup([](const std::string& name) -> std::optional<std::uint32_t> {
        const std::map<std::string, std::uint32_t> ids = {{"Mode", 1}, {"Gain", 2}};
        const auto found = ids.find(name);
        // The found id is wrapped explicitly because nullopt and a bare integer have no common
        // type for the conditional.
        return found == ids.end() ? std::nullopt : std::optional<std::uint32_t>(found->second);
    });
    // ${P} becomes Mode, Mode has id 1, and the items of that id come back joined by commas
    // without spaces.
    EXPECT_EQ(shared.ResolveConstants("item_list(${P})"), "A,B,C");
    // Gain is a known name with id 2, so this failure comes from its empty item list and not from
    // the name look-up.
    EXPECT_EQ(ErrorOf([&] { shared.ResolveConstants("item_list(Gain)"); }),
              "item_list(param) needs a discrete parameter. Gain is not discrete.");
    EXPECT_EQ(ErrorOf([&] { shared.ResolveConstants("item_list(Nope)"); }),
              " Parameter name \"Nope\" not found for component with");
}

TEST(SShared, RequiredLookupsComposeTheirFailureTexts)
{
    SShared shared;
    Knob knob;
    SmartComponent plain;
    // An entry holds the component, its signals and its slots, in that order; a null means that
    // the component has none.
    shared.components["Knob"] = {&knob, nullptr, nullptr};
    shared.components["Plain"] = {&plain, nullptr, nullptr};
    EXPECT_EQ(shared.GetRequiredComponent("Knob"), &knob);
    EXPECT_EQ(shared.GetRequiredComponentAs<Knob>("Knob"), &knob);
    EXPECT_EQ(ErrorOf([&] { shared.GetRequiredComponent("Missing"); }),
              "Mandatory component Missing not found.");
    // The second argument becomes a bracketed prefix and the third is appended after a space; the
    // call above shows that both vanish, brackets included, when omitted.
    EXPECT_EQ(ErrorOf([&] { shared.GetRequiredComponent("Missing", "Panel", "check-skin"); }),
              "[Panel] Mandatory component Missing not found. check-skin");
    // The component exists, so the text must differ from the one for a missing name.
    EXPECT_EQ(ErrorOf([&] { shared.GetRequiredComponentAs<Knob>("Plain", "Panel"); }),
              "[Panel] Mandatory component Plain has wrong type.");
    EXPECT_EQ(ErrorOf([&] { shared.GetRequiredComponentListener("Act"); }),
              "Mandatory component listener Act not found.");
}

// The name Both is registered as a component and as a listener with different objects, so the
// returned address shows which registry won.
TEST(SShared, SignalsAndSlotsComeFromComponentsFirst)
{
    SShared shared;
    SmartComponent component;
    Signals componentSignals, actionSignals;
    Slots componentSlots, actionSlots;
    shared.components["Both"] = {&component, &componentSignals, &componentSlots};
    RegisteredListener both;
    both.signals = &actionSignals;
    both.slots = &actionSlots;
    // The listener is moved into the registry, but the signals and slots it points to remain the
    // locals above, so their addresses can still be compared.
    shared.listeners.emplace("Both", std::move(both));
    RegisteredListener slotsOnly;
    slotsOnly.slots = &actionSlots;
    shared.listeners.emplace("SlotsOnly", std::move(slotsOnly));

    EXPECT_EQ(shared.GetSignalsByName("Both"), &componentSignals);
    EXPECT_EQ(shared.GetSlotsByName("Both"), &componentSlots);
    EXPECT_EQ(shared.GetSlotsByName("SlotsOnly"), &actionSlots);
    // A known name that lacks signals and a name found in neither registry give different texts.
    EXPECT_EQ(ErrorOf([&] { shared.GetSignalsByName("SlotsOnly"); }),
              "Action 'SlotsOnly' can't send signals.");
    EXPECT_EQ(ErrorOf([&] { shared.GetSlotsByName("None"); }), "'None' not found in components and actions.");
}

TEST(SShared, StylesAreFoundByResolvedName)
{
    XmlFixture fixture(
        R"(<root><a predefined-style="${S}"/><b/><c predefined-style="nope"/><style/></root>)");
    fixture.shared.stringConstants["S"] = "big";
    fixture.shared.styles["big"] = {"big", {}, fixture.Root().first_node("style")};
    // The attribute holds ${S}, which has to be resolved to big before the style registry is
    // searched.
    EXPECT_EQ(fixture.shared.GetPredefinedStyleNode(fixture.Root().first_node("a")),
              fixture.Root().first_node("style"));
    // An element without the attribute simply has no style, which is not an error; a name that
    // matches no style is one.
    EXPECT_EQ(fixture.shared.GetPredefinedStyleNode(fixture.Root().first_node("b")), nullptr);
    EXPECT_EQ(ErrorOf([&] { fixture.shared.GetPredefinedStyleNode(fixture.Root().first_node("c")); }),
              "Style nope not existing");
    // GetStyleNode gets just the attribute and the styles, without the constants, so it searches
    // for the literal text ${S} and fails.
    EXPECT_EQ(ErrorOf([&] {
                  GetStyleNode(fixture.Root().first_node("a")->first_attribute(), fixture.shared.styles);
              }),
              "Style ${S} not existing");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test {
namespace {

TEST(ConnectorAttributes, ReadBothEndsOfAConnection)
{
    // The elements are addressed by position below: 0 is complete, 1 is empty, 2 to 5 carry one
    // attribute each, and 6 names a component that has neither signals nor slots. Inserting an
    // element shifts these indices.
    XmlFixture fixture(R"(<root>
        <connect signal="Clicked" src="${B}" dest="Target" slot="show"/>
        <connect/>
        <connect signal="Clicked"/><connect src="Button"/><connect slot="show"/><connect dest="Target"/>
        <connect signal="Clicked" src="Hidden" dest="Hidden" slot="show"/></root>)");
    fixture.shared.stringConstants["B"] = "Button";
    SmartComponent button, target, hidden;
    Signals buttonSignals;
    Slots targetSlots;
    fixture.shared.components["Button"] = {&button, &buttonSignals, nullptr};
    fixture.shared.components["Target"] = {&target, nullptr, &targetSlots};
    fixture.shared.components["Hidden"] = {&hidden, nullptr, nullptr};

    std::vector<XmlNode*> elements;
    for (XmlNode* element = fixture.Root().first_node(); element; element = element->next_sibling())
        elements.push_back(element);
    std::string a, b;
    // The out parameters receive the signal name and then the resolved source, so ${B} shows up as
    // Button.
    EXPECT_EQ(ReadSignalConnectorAttributes(fixture.shared, *elements[0], a, b), &buttonSignals);
    EXPECT_EQ(a + "/" + b, "Clicked/Button");
    EXPECT_EQ(ReadSlotConnectorAttributes(fixture.shared, *elements[0], a, b), &targetSlots);
    EXPECT_EQ(a + "/" + b, "show/Target");
    // With both attributes of an end absent, that end is not connected and null is returned; one
    // attribute without its partner is an error.
    EXPECT_EQ(ReadSignalConnectorAttributes(fixture.shared, *elements[1], a, b), nullptr);
    EXPECT_EQ(ReadSlotConnectorAttributes(fixture.shared, *elements[1], a, b), nullptr);

    // The calls are stored and run in the loop below, so the locals they capture by reference must
    // outlive the table.
    const std::vector<std::pair<std::function<void()>, std::string>> failures = {
        {[&] { ReadSignalConnectorAttributes(fixture.shared, *elements[2], a, b); },
         "connect: can't have attribute signal without attribute src."},
        {[&] { ReadSignalConnectorAttributes(fixture.shared, *elements[3], a, b); },
         "connect: can't have attribute src without attribute signal."},
        {[&] { ReadSlotConnectorAttributes(fixture.shared, *elements[4], a, b); },
         "connect: can't have attribute slot without attribute dest."},
        {[&] { ReadSlotConnectorAttributes(fixture.shared, *elements[5], a, b); },
         "connect: can't have attribute dest without attribute slot."},
        {[&] { ReadSignalConnectorAttributes(fixture.shared, *elements[6], a, b); },
         "connect: Connector src (Hidden) not found on component or listener"},
        {[&] { ReadSlotConnectorAttributes(fixture.shared, *elements[6], a, b); },
         "connect: Connector dest (Hidden) not found on component or listener"},
    };
    for (const auto& [action, message] : failures)
        EXPECT_EQ(ErrorOf(action), message);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test {
namespace {

// A context with constants only, as a widget test might build.
struct ConstantsOnly : BasicShared {
    // Only the two signal and slot look-ups are overridden, so FindComponent and GetParamIdByName
    // show the behaviour of the base class.
    Signals* GetSignalsByName(const std::string&) override { return nullptr; }
    Slots* GetSlotsByName(const std::string&) override { return nullptr; }
};

TEST(BasicShared, RegistryLookupsReachTheBuildersContext)
{
    SShared shared;
    SmartComponent knob;
    shared.components["Knob"] = {&knob, nullptr, nullptr};
    shared.SetParamIdLookup([](const std::string&) { return std::optional<std::uint32_t>(7); });
    // Calling through the base reference proves that the look-ups dispatch to the derived context.
    BasicShared& base = shared;
    EXPECT_EQ(base.FindComponent("Knob"), &knob);
    EXPECT_EQ(base.GetParamIdByName("Gain", "knob"), 7u);

    ConstantsOnly other;
    EXPECT_EQ(other.FindComponent("Knob"), nullptr);
    EXPECT_EQ(ErrorOf([&] { other.GetParamIdByName("Gain", "knob"); }),
              "Parameter name Gain needs the build context of the UI builder.");
    // A full context without a parameter look-up fails with a different text from a context that
    // has no registries.
    SShared unset;
    EXPECT_EQ(ErrorOf([&] { unset.GetParamIdByName("Gain", "knob"); }),
              "Parameter name Gain of knob needs the parameters of the UI builder.");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test
