/*
 * Exercises the parameter binding through a recording view, a generator that notes what it creates
 * and an owner that holds the signal and slot registries. The cases cover how entries are built
 * and rebound, how the default entry and the active flags steer lookups and slots, and what is
 * logged or thrown on a miss. Views are built on the fixture's generator and owner, and slots are
 * mostly called by name through the owner, the way a connection would reach them. The later
 * fixture adds an XML document to test the attribute reading.
 */
#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/DeclarativeUI/testing/AssignmentManagerTestSupport.h"
#include "jucevelmaralib/src/DeclarativeUI/testing/RegistryTestSupport.h"
#include "jucevelmaralib/src/DeclarativeUI/testing/ViewControlledTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using Test::BoundController;
using Test::ErrorOf;
using Test::RecordingGenerator;
using Test::RecordingView;
using Test::TestOwner;

std::vector<bool> ActiveFlags(const IViewControlled& view)
{
    std::vector<bool> flags;
    for (const ParamEntry& entry : view.GetParams())
        flags.push_back(entry.active);
    return flags;
}

class ViewControlledTest : public ::testing::Test {
protected:
    // The view receives plain pointers to the fixture's generator and owner. A view held by a test
    // body is destroyed before those members, so its destructor can still detach from the owner.
    std::unique_ptr<RecordingView> MakeView(const std::vector<int>& ids)
    {
        return std::make_unique<RecordingView>(&generator, ids, &owner);
    }
    // Calls the slot the view registers on demand in its owner.
    template <typename Sig, typename... Args>
    void CallSlot(const std::string& name, Args... args)
    {
        // The any_cast needs the exact std::function type, so Sig must match the registered
        // signature; a different one throws boost::bad_any_cast. A failed ASSERT here leaves this
        // helper but does not stop the calling test.
        SignalSlotEntry entry;
        ASSERT_TRUE(owner.GetSlots().GetSlot(entry, name)) << name;
        boost::any_cast<std::function<Sig>>(entry.value)(args...);
    }

    // Declared first and therefore destroyed last, so it outlives the generator and the owner. One
    // capture serves a whole test, which matters where log lines are counted.
    Testing::LogCapture log{{"gui", "internal"}};
    RecordingGenerator generator;
    TestOwner owner;
};

TEST_F(ViewControlledTest, InitBindsEveryIdButMinusOne)
{
    // Entry 0 keeps its place without a controller, so the first entry that can be active is index
    // 1. Being active does not make it the default: the default index stays -1.
    const auto view = MakeView({-1, 7, 9});
    ASSERT_EQ(view->GetParams().size(), 3u);
    EXPECT_EQ(view->GetParams()[0].controller, nullptr);
    EXPECT_EQ(ActiveFlags(*view), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(generator.created, (std::vector<int>{7, 9}));
    EXPECT_TRUE(view->HasController());
    EXPECT_EQ(view->GetDefaultParamIndex(), -1);
    EXPECT_EQ(owner.registries.listener, view.get());
}

TEST_F(ViewControlledTest, InitFaults)
{
    // Constructing with no ids is accepted even without a generator; the failure comes once Init
    // is given an id to bind.
    RecordingView withoutGenerator(nullptr, {}, &owner);
    EXPECT_EQ(ErrorOf([&] { withoutGenerator.Init({1}); }),
              "Init failed, ParameterController Generator is null for component Knob");
    // An empty list passes the constructor but is refused by a direct call of Init.
    const auto view = MakeView({});
    EXPECT_EQ(ErrorOf([&] { view->Init({}); }), "Init failed, no param id defined for componentKnob");
}

TEST_F(ViewControlledTest, ControllerLookupFollowsTheDefault)
{
    const struct {
        int defaultIndex;  // -1: never set
        int asked;
        int controller;  // the id of the controller returned; 0 for the failure
        const char* error;
    } cases[] = {
        {-1, 9, 9, nullptr},
        {-1, 7, 7, nullptr},
        {-1, -1, 0, "An IViewControlled does not have its IParameterController param_id -1"},
        {-1, 5, 0, "An IViewControlled does not have its IParameterController param_id 5"},
        {1, 9, 7, nullptr},
        {1, -1, 7, nullptr},
        {2, 7, 9, nullptr},
        {5, 9, 0, "An IViewControlled does not have its IParameterController param_id -1"},
    };
    for (const auto& c : cases) {
        const auto view = MakeView({-1, 7, 9});
        // The setter must be skipped for -1, because a negative index would select entry 0 instead
        // of leaving the default unset.
        if (c.defaultIndex != -1)
            view->SetDefaultParamIndex(c.defaultIndex);
        if (c.error) {
            EXPECT_EQ(ErrorOf([&] { view->GetParamController(c.asked); }), c.error)
                << c.defaultIndex << " " << c.asked;
            continue;
        }
        // The downcast holds because the controllers come from the fixture's generator, which
        // makes BoundController objects.
        EXPECT_EQ(static_cast<BoundController*>(view->GetParamController(c.asked))->id, c.controller)
            << c.defaultIndex << " " << c.asked;
    }
}

// An id table marks unbound entries with -1, which GetParamController reads as the current
// parameter; the bound lookup answers no controller instead.
TEST_F(ViewControlledTest, TheBoundLookupHasNoControllerForAnUnboundId)
{
    const auto view = MakeView({7, -1, 9});
    const auto id = [](IParameterController* controller) {
        // 0 stands for a null controller here, so the ids bound in this test must not be 0.
        return controller ? static_cast<BoundController*>(controller)->id : 0;
    };
    EXPECT_EQ(id(view->GetParamController(-1)), 7) << "the current parameter";
    EXPECT_EQ(id(view->FindBoundController(-1)), 0);
    EXPECT_EQ(id(view->FindBoundController(5)), 0);
    EXPECT_EQ(id(view->FindBoundController(9)), 9);
    // The default is now the entry with id 9. GetParamController(7) would follow it, while the
    // bound lookup must still find 7.
    view->SetDefaultParamIndex(2);
    EXPECT_EQ(id(view->FindBoundController(7)), 7) << "the default entry does not stand in";
}

TEST_F(ViewControlledTest, DefaultAndActiveRules)
{
    using Steps = std::function<void(RecordingView&)>;
    // Each row runs its steps on a new view with ids 5, 6 and 7. The updates column holds
    // parameter ids, not indices, and fixes how often the view is told as well as in what order.
    // In "past the end", 9 ends up as 3, the number of entries, so no entry is active and the
    // update carries -1.
    const struct {
        const char* name;
        Steps steps;
        std::vector<bool> active;
        int defaultIndex;
        std::vector<int> updates;
    } cases[] = {
        {"initial", [](RecordingView&) {}, {true, false, false}, -1, {}},
        {"default 1", [](RecordingView& v) { v.SetDefaultParamIndex(1); }, {false, true, false}, 1, {6}},
        {"negative selects 0",
         [](RecordingView& v) { v.SetDefaultParamIndex(-4); },
         {true, false, false},
         0,
         {5}},
        {"past the end", [](RecordingView& v) { v.SetDefaultParamIndex(9); }, {false, false, false}, 3, {-1}},
        {"active without default",
         [](RecordingView& v) { v.SetParamActive(2, 1); },
         {true, false, true},
         -1,
         {}},
        {"first active becomes default",
         [](RecordingView& v) {
             v.SetDefaultParamIndex(1);
             // Activating entry 0 leaves entry 1 active too, but the default moves to 0, the
             // lowest active index. The updates are 6 for the first step and 5 for the second.
             v.SetParamActive(0, 1);
         },
         {true, true, false},
         0,
         {6, 5}},
        {"no active keeps the default",
         [](RecordingView& v) {
             v.SetDefaultParamIndex(1);
             // With no active entry left there is nothing to move the default to, so it stays at 1
             // and no second update follows.
             v.SetParamActive(1, 0);
         },
         {false, false, false},
         1,
         {6}},
        {"switching again",
         [](RecordingView& v) {
             v.SetDefaultParamIndex(0);
             // Replacing an existing default reports the new parameter twice, hence 5 once and
             // then 7 twice.
             v.SetDefaultParamIndex(2);
         },
         {false, false, true},
         2,
         {5, 7, 7}},
        {"index outside the list",
         [](RecordingView& v) {
             v.SetDefaultParamIndex(0);
             // Index 7 changes no flag, yet the view is updated again for the current parameter 5.
             v.SetParamActive(7, 1);
         },
         {true, false, false},
         0,
         {5, 5}},
    };
    for (const auto& c : cases) {
        const auto view = MakeView({5, 6, 7});
        c.steps(*view);
        EXPECT_EQ(ActiveFlags(*view), c.active) << c.name;
        EXPECT_EQ(view->GetDefaultParamIndex(), c.defaultIndex) << c.name;
        EXPECT_EQ(view->updates, c.updates) << c.name;
    }
    // The log spans all rows, so the count of one means that a single row, the one past the end,
    // produced this message.
    EXPECT_EQ(log.LinesWith("Cannot find index 3 on the parameter controller list (size:3)").size(), 1u);
}

TEST_F(ViewControlledTest, IndexAndIdLookupsLogTheirMisses)
{
    const auto view = MakeView({5, 6});
    EXPECT_EQ(view->GetParamIdFromIdx(1), 6);
    EXPECT_EQ(view->GetParamIdxFromId(6), 1);
    // Index 2 is the first one past two entries. These two lookups answer a miss with -1 and a log
    // line, whereas GetParamControllerAt below throws.
    EXPECT_EQ(view->GetParamIdFromIdx(2), -1);
    EXPECT_EQ(view->GetParamIdxFromId(8), -1);
    EXPECT_EQ(log.LinesWith("Cannot find index 2 on the parameter controller list (size:2)").size(), 1u);
    EXPECT_EQ(log.LinesWith("Cannot find param id 8 on the parameter controller list (size:2)").size(), 1u);
    EXPECT_EQ(ErrorOf([&] { view->GetParamControllerAt(2); }),
              "IViewControlled: out of range ParameterController index 2");
    // The index is valid but the entry is unbound, which has its own message, distinct from the
    // out-of-range one.
    const auto unbound = MakeView({-1});
    EXPECT_EQ(ErrorOf([&] { unbound->GetParamControllerAt(0); }),
              "IViewControlled: does not have a IParameterController at index 0");
}

TEST_F(ViewControlledTest, SlotsActOnTheActiveEntries)
{
    // At first just entry 0 is active. The click must come before the value, since
    // Parameter_NotifyAll activates entry 2 as well and so lets 0.5 reach both controllers.
    const auto view = MakeView({5, -1, 7});
    DeclarativeUI::Test::Endpoint source;
    SignalConnector connector(&source, &owner.GetSlots());
    ASSERT_TRUE(connector.Connect("Clicked", "Parameter_NotifyAll"));
    ASSERT_TRUE(connector.Connect("ValueChanged", "SetParamValue"));
    ASSERT_TRUE(connector.Connect("NameChanged", "ResetParam"));
    source.clicked();
    source.valueChanged(0.5);
    EXPECT_EQ(view->ControllerAt(0).value, 0.5f);
    EXPECT_EQ(view->ControllerAt(2).value, 0.5f);

    // Parameter_NotifyFirst narrows the active set to entry 0, so the reset gives that entry its
    // own default of 0.125 and leaves entry 2 at 0.5. The text sent with the signal plays no part
    // in the result.
    view->ControllerAt(0).defaultValue = 0.125f;
    CallSlot<void()>("Parameter_NotifyFirst");
    source.nameChanged("anything");
    EXPECT_EQ(view->ControllerAt(0).value, 0.125f);
    EXPECT_EQ(view->ControllerAt(2).value, 0.5f);

    // The arguments are the index and the active flag; entry 0 stays active beside entry 2.
    CallSlot<void(int, int)>("Parameter_NotifyIdx", 2, 1);
    EXPECT_EQ(ActiveFlags(*view), (std::vector<bool>{true, false, true}));
    // A negative index selects entry 0, as it does for SetDefaultParamIndex.
    CallSlot<void(int)>("SwitchParam", -2);
    EXPECT_EQ(view->GetDefaultParamIndex(), 0);
    CallSlot<void()>("SelectControllerForAssignment");
    CallSlot<void()>("UnselectControllerForAssignment");
    EXPECT_EQ(view->ControllerAt(2).selection, (std::vector<bool>{false, true}));
}

TEST_F(ViewControlledTest, SetParamIdForIndexRebindsOneEntry)
{
    const auto view = MakeView({5, -1});
    // Entry 1 was unbound, so a controller is created for 8, and both SetParamIdAt and the view
    // update follow.
    CallSlot<void(int, int)>("SetParamIdForIndex", 1, 8);
    EXPECT_EQ(generator.created, (std::vector<int>{5, 8}));
    EXPECT_EQ(view->idsSet, (std::vector<std::pair<int, int>>{{1, 8}}));
    EXPECT_EQ(view->updates, (std::vector<int>{8}));
    // Replacing a bound id goes through the generator's hook with the old and new id, here 5 and
    // 9. It adds nothing to the created list, which the size check at the end confirms.
    CallSlot<void(int, int)>("SetParamIdForIndex", 0, 9);
    EXPECT_EQ(generator.hooks, (std::vector<std::pair<int, int>>{{5, 9}}));
    CallSlot<void(int, int)>("SetParamIdForIndex", 0, -1);
    CallSlot<void(int, int)>("SetParamIdForIndex", 1, -1);
    // Both entries are unbound by now, so the flag must have been worked out again after the
    // rebinding and not kept from Init.
    EXPECT_FALSE(view->HasController());
    CallSlot<void(int, int)>("SetParamIdForIndex", 4, 3);  // ignored
    EXPECT_EQ(generator.created.size(), 2u);
}

TEST_F(ViewControlledTest, OnDemandNames)
{
    const auto view = MakeView({5});
    SignalSlotEntry entry;
    // Asking the owner for a name it does not know makes the view create that signal. The kind
    // checked afterwards shows which argument types a connection has to use.
    ASSERT_TRUE(owner.GetSignals().GetSignal(entry, "ParameterValueChanged"));
    EXPECT_EQ(entry.kind, e_void_double);
    ASSERT_TRUE(owner.GetSignals().GetSignal(entry, "ParameterValueChangedWithParamId"));
    EXPECT_EQ(entry.kind, e_void_int_float);
    ASSERT_TRUE(owner.GetSignals().GetSignal(entry, "DiscreteParameterValueChanged"));
    EXPECT_EQ(entry.kind, e_void_int);
    EXPECT_FALSE(owner.GetSlots().GetSlot(entry, "switchparam"));  // names are case-sensitive
    EXPECT_FALSE(owner.GetSignals().GetSignal(entry, "Other"));

    // Without an owner there is no registry to register in, so even names the view knows are
    // refused.
    RecordingView detached(&generator, {5}, nullptr);
    EXPECT_FALSE(detached.RegisterSlotOnDemand(nullptr, "SwitchParam"));
    EXPECT_FALSE(detached.RegisterSignalOnDemand(nullptr, "ParameterValueChanged"));
}

TEST_F(ViewControlledTest, DestructionDetachesFromTheOwner)
{
    // The owner outlives the view, so a listener left in place would dangle and the next unknown
    // name would be asked of a destroyed object.
    MakeView({5}).reset();
    EXPECT_EQ(owner.registries.listener, nullptr);
}

TEST_F(ViewControlledTest, RefreshAllParamsUpdatesInIdOrder)
{
    // The ids are passed on in index order, skipping the unbound entry 2, while the updates are
    // sorted by id. The duplicate 5 is kept, which gives two updates for it.
    const auto view = MakeView({5, 3, -1, 5});
    view->RefreshAllParams();
    EXPECT_EQ(view->idsSet, (std::vector<std::pair<int, int>>{{0, 5}, {1, 3}, {3, 5}}));
    EXPECT_EQ(view->updates, (std::vector<int>{3, 5, 5}));
}

TEST_F(ViewControlledTest, DiscreteChecks)
{
    // Parameter 100 is discrete with three values and parameter 5 is continuous.
    const auto view = MakeView({100, 5});
    EXPECT_EQ(view->CheckParamIsDiscrete(100), 3);
    EXPECT_EQ(
        ErrorOf([&] { view->CheckParamNbValues(100, 4); }),
        "IViewControlled - The parameter P100(attached to Knob) have 3 discrete values but this not match "
        "to the component nb values (4)");
    // With a null owner the message says None where the component name would stand.
    RecordingView detached(&generator, {5}, nullptr);
    EXPECT_EQ(ErrorOf([&] { detached.CheckParamIsDiscrete(5); }),
              "IViewControlled - The parameter P5(attached to None) should be discrete but isn't, maybe you "
              "forgot to assign an item list for this parameter.");

    // Three values lie at 0, 0.5 and 1, so index 1 gives 1 / (3 - 1) = 0.5.
    view->SetParamDiscreteIndex(100, 1, true);
    EXPECT_EQ(view->ControllerAt(0).value, 0.5f);
    // A continuous parameter has no index scale: the result is 0, whatever the index of 3
    // suggests, and not the initial 0.25.
    view->SetParamDiscreteIndex(5, 3, true);
    EXPECT_EQ(view->ControllerAt(1).value, 0.0f);
}

TEST_F(ViewControlledTest, ValuesTextsAndResets)
{
    const auto view = MakeView({5, 6, 7});
    // Entry 0 is active from Init and entry 2 from this call, so the lists below leave out P6.
    // Reading parameter 6 by its id still works.
    view->SetParamActive(2, 1);
    EXPECT_EQ(view->GetAllParamNames(), (std::vector<std::string>{"P5", "P7"}));
    EXPECT_EQ(view->GetAllParamValues(), (std::vector<float>{0.25f, 0.25f}));
    std::string text;
    view->GetParamValueAsString(text, 6);
    EXPECT_EQ(text, "0.250000");

    // The text length of this controller is 4, so "abcdef" is cut to "abcd" and "ab" gains two
    // zero bytes. The expected string needs its explicit length, because a plain literal would end
    // at the first zero.
    view->SetParamValueFromText(5, "abcdef", true);
    EXPECT_EQ(view->ControllerAt(0).rawValue, "abcd");
    view->SetParamValueFromText(5, "ab", true);
    EXPECT_EQ(view->ControllerAt(0).rawValue, std::string("ab\0\0", 4));

    std::vector<ParameterDescription> descriptions;
    view->DescribeParameterWithValue(descriptions);
    // Two entries are active, but this call describes one parameter, the main one.
    ASSERT_EQ(descriptions.size(), 1u);
    EXPECT_EQ(descriptions[0].controller, &view->ControllerAt(0));
    EXPECT_EQ(descriptions[0].valueAsString, "0.250000");
    EXPECT_EQ(descriptions[0].name, "P5");

    view->ResetAllParams(true);  // active or not
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(view->ControllerAt(i).value, 0.75f);
}

TEST_F(ViewControlledTest, MidiAssignables)
{
    const auto view = MakeView({5});
    // The parent is required, while a null manager is accepted when a parent is given, as the
    // learn-state test does at its end.
    EXPECT_EQ(ErrorOf([&] { view->InitMidiAssignables(nullptr, nullptr); }), "Cannot have a parent null");
    const auto empty = MakeView({});
    EXPECT_EQ(ErrorOf([&] { empty->GetMidiAssignable(1); }),
              "Calling GetMidiAssignable on IViewControlled \"Knob\" with no parameters.");
    // An id without an entry still yields an assignable, here one with no channel. Just the view
    // without parameters throws.
    EXPECT_EQ(view->GetMidiAssignable(42).GetAssignment().channel, -1);
}

// CC learn eligibility is the controller's IsMidiAssignable (the table's `assignable`), the others
// the manager's answer.
TEST_F(ViewControlledTest, LearnStateIsAManagerModeTheParameterIsEligibleFor)
{
    // A state other than None needs both sides: the parameter must be eligible and the matching
    // mode must be on. The second and third rows each supply one side alone and stay at None.
    struct Case {
        MidiAssignment assignment;
        AssignmentModes modes;
        LearnState state;
    };
    const Case cases[] = {
        {{}, {}, LearnState::None},
        {{.assignable = true}, {}, LearnState::None},
        {{}, {.midiLearn = true, .modulationAssign = 2, .macroAssign = true}, LearnState::None},
        {{.assignable = true}, {.midiLearn = true}, LearnState::MidiLearn},
        {{.modulationAssignable = true}, {.modulationAssign = 1}, LearnState::ModulationAssign},
        {{.modulationAssignable = true}, {.modulationAssign = 2}, LearnState::ModulationAssign},
        {{.macroAssignable = true}, {.macroAssign = true}, LearnState::MacroAssign},
        {{.assignable = true, .macroAssignable = true}, {.macroAssign = true}, LearnState::MacroAssign},
    };
    DeclarativeUI::Test::FakeAssignmentManager manager;
    const auto view = MakeView({5});
    // Only stored: this layer never looks at the component.
    auto* parent = reinterpret_cast<SmartComponent*>(&manager);
    auto& controller =
        static_cast<DeclarativeUI::Test::FakeParameterController&>(*view->GetParams()[0].controller);
    for (const Case& c : cases) {
        manager.assignment = c.assignment;
        // The manager is given the opposite answer, so the expected states come out just when the
        // eligibility is read from the controller.
        manager.assignment.assignable = !c.assignment.assignable;
        controller.mMidiAssignable = c.assignment.assignable;
        manager.modes = c.modes;
        view->InitMidiAssignables(&manager, parent);
        EXPECT_EQ(view->GetMidiAssignable(5).GetLearnState(), c.state);
        EXPECT_EQ(view->GetMidiAssignable(5).IsLearning(), c.state != LearnState::None);
    }
    // The last row left the entry in MacroAssign, so this shows that a null manager ends the
    // learning.
    view->InitMidiAssignables(nullptr, parent);
    EXPECT_FALSE(view->GetMidiAssignable(5).IsLearning());
}

class ViewControlledAttributesTest : public ViewControlledTest {
protected:
    void Read(const std::string& attributes, const std::vector<int>& ids, bool rebind)
    {
        // Each call replaces the document and its shared state. The style entry points at a node
        // inside that document, so both have to be set up together again.
        fixture = std::make_unique<DeclarativeUI::Test::XmlFixture>(
            "<root><knob " + attributes + "/><look param-tooltip-name=\"Styled\"/></root>");
        fixture->shared.styles["look"] = {"look", {}, fixture->Root().first_node("look")};
        fixture->shared.SetParamIdLookup([](const std::string& name) -> std::optional<std::uint32_t> {
            return name == "Macro" ? std::optional<std::uint32_t>(50) : std::nullopt;
        });
        ParametersAttributes parameters;
        parameters.paramIds = ids;
        view->InitFromAttributes("Knob", *fixture->Root().first_node(), fixture->shared, parameters, rebind);
    }
    // Base members are constructed before this initializer runs, so MakeView can already use the
    // generator and the owner.
    std::unique_ptr<RecordingView> view = MakeView({9, 7});
    std::unique_ptr<DeclarativeUI::Test::XmlFixture> fixture;
};

TEST_F(ViewControlledAttributesTest, RebindKeepsTheFormerFirstParameterAsDefault)
{
    // The ids {9, 7} become {1, 9}. Both old controllers are released through the hook with -1,
    // and 9, formerly first, is found again at index 1, which becomes the default and the one
    // active entry.
    Read({}, {1, 9}, true);
    EXPECT_EQ(generator.hooks, (std::vector<std::pair<int, int>>{{9, -1}, {7, -1}}));
    EXPECT_EQ(view->GetParams().size(), 2u);
    EXPECT_EQ(view->GetDefaultParamIndex(), 1);
    EXPECT_EQ(ActiveFlags(*view), (std::vector<bool>{false, true}));

    Read({}, {3, 4}, true);  // 9 is gone: the first entry
    EXPECT_EQ(view->GetDefaultParamIndex(), 0);
    Read({}, {8}, false);  // no rebind
    EXPECT_EQ(view->GetParams().front().paramId, 3);
}

TEST_F(ViewControlledAttributesTest, MacroTooltipNameAndColour)
{
    // Rebinding to an empty id list is accepted here, unlike a direct Init with no ids. The macro
    // controller is separate from the entries, so it exists without them.
    Read(R"(macro-param-id="Macro" param-tooltip-name="Level")", {}, true);
    ASSERT_NE(view->GetMacroController(), nullptr);
    EXPECT_EQ(static_cast<BoundController*>(view->GetMacroController())->id, 50);
    EXPECT_EQ(view->GetDisplayName(-1), "Level");
    EXPECT_EQ(view->GetTooltipColour(), 0x00FFFFFFu);

    // The element has no tooltip name of its own, so the name comes from the style's element and
    // replaces "Level".
    Read(R"(predefined-style="look")", {}, false);
    EXPECT_EQ(view->GetDisplayName(-1), "Styled");

    EXPECT_EQ(ErrorOf([&] { Read(R"(param-tooltip-color="red")", {}, false); }),
              "param-tooltip-color of Knob needs the colour parser of the look and feel.");
    // The failed Read had already installed its document, so the parser can be added to it.
    // InitFromAttributes is then called directly, because another Read would build new shared
    // state without the parser.
    fixture->shared.colourParser = [](BasicShared&, std::string_view text) {
        return text == "red" ? 0xFFFF0000u : 0u;
    };
    ParametersAttributes none;
    view->InitFromAttributes("Knob", *fixture->Root().first_node(), fixture->shared, none, false);
    EXPECT_EQ(view->GetTooltipColour(), 0xFFFF0000u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
