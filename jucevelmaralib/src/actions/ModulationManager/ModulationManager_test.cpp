/*
 * Tests the ModulationManager by building it from XML over buttons, sliders and a small parameter
 * model. The model keeps its values by id and tells the bound views of a change, so selecting a
 * source or a destination is a write to parameter 10 or 11. ModulationBuilder gives the views
 * controllers of that model and moves them to another id when they are rebound to a different
 * matrix cell. The tests then look at bound ids, edit modes, parameter values and recorded
 * signals. Hover delays run on a manual clock.
 */
#include "jucevelmaralib/src/actions/ModulationManager/ModulationManager.h"

#include "jucevelmaralib/src/SmartComponent/SyntheticMouseEvent.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/actions/UIActions.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonControlled.h"
#include "jucevelmaralib/src/widgets/sliders/Sliders.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithModulationDisplay.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing::ModulationManagerTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Parameters that tell every bound view of a change, but the writer's own without notify, as
// the product's parameter model does; a controller follows the id it is rebound to.
class NotifyingParameters {
public:
    class Controller : public IParameterController {
    public:
        Controller(NotifyingParameters& model, int id, IParameterView* view)
            : mModel(model), mId(id), mView(view)
        {
            // The model holds plain pointers, so a controller enters itself here and leaves in its
            // destructor. The model must therefore outlive its controllers.
            model.mLive.push_back(this);
        }
        ~Controller() override { std::erase(mModel.mLive, this); }
        void Rebind(int id) { mId = id; }

        float GetValue() const override { return State().value; }
        RawValue GetRawValue() const override { return {State().bytes.data(), 0}; }
        std::string GetValueAsString() const override { return {}; }
        std::uint32_t GetColourValue() const override { return 0; }
        bool HasName() const override { return true; }
        bool IsDiscrete() const override { return State().items > 0; }
        int GetNbItems() const override { return State().items; }
        bool IsResetable() const override { return false; }
        float GetDefaultValue() const override { return 0; }
        const std::string& GetName() const override { return State().title; }
        const std::string& GetDisplayName() const override { return State().title; }
        std::string GetValueText() const override { return std::to_string(State().value); }
        const std::string& GetShortName() const override { return State().title; }
        const std::string& GetUnit() const override { return State().title; }
        const std::vector<std::string>& GetItemList() const override { return State().itemNames; }
        const MappingTools::MappedRange& GetMappedRange() const override { return mRange; }
        bool IsRawData() const override { return false; }
        int GetDataSize() const override { return 0; }
        void SetRawValue(const void*, std::uint32_t, bool) override {}
        void SetValue(float value, bool notify) override
        {
            State().value = value;
            mModel.Tell(mId, notify ? nullptr : this);
        }

    private:
        friend class NotifyingParameters;
        // operator[] makes a default state for an unknown id, so a parameter can be read without
        // being set up. Map elements don't move on insertion, so the references handed out by the
        // getters stay valid.
        Test::ParameterState& State() const { return mModel.states[mId]; }

        NotifyingParameters& mModel;
        int mId;
        IParameterView* mView;
        MappingTools::MappedRange mRange;
    };

    // A write from outside the views (the host), told to all.
    void Set(int id, float value)
    {
        // Tests that write into states directly skip the Tell, so no view hears of the change
        // until something else makes it look.
        states[id].value = value;
        Tell(id, nullptr);
    }
    float Value(int id) { return states[id].value; }

    std::map<int, Test::ParameterState> states;

private:
    void Tell(int id, const Controller* writer)
    {
        // A view that is told may create or destroy controllers, which would change mLive during
        // the loop. The loop therefore runs over a copy and looks each pointer up in mLive first;
        // the order of the conditions keeps a destroyed controller from being dereferenced.
        const std::vector<Controller*> live = mLive;
        for (Controller* controller : live)
            if (std::ranges::find(mLive, controller) != mLive.end() && controller != writer &&
                controller->mId == id && controller->mView != nullptr)
                controller->mView->UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }

    std::vector<Controller*> mLive;
};

class ModulationBuilder : public TestBuilder {
public:
    ModulationBuilder(SmartComponent* root, NotifyingParameters& model) : TestBuilder(root), mModel(model) {}
    IParameterController* CreateParameterController(std::uint32_t id, SmartComponent*,
                                                    IParameterView* view) override
    {
        return new NotifyingParameters::Controller(mModel, static_cast<int>(id), view);
    }
    void ParameterControllerHook(IParameterController* controller, std::int32_t id) override
    {
        // The cast relies on CreateParameterController above having made the controller. This is
        // how the amount of D0 moves from cell 100 to cell 101, for example, when source 1 is
        // selected.
        static_cast<NotifyingParameters::Controller*>(controller)->Rebind(id);
    }

private:
    NotifyingParameters& mModel;
};

// A destination whose "not modulated" is 0, as a button's; entry 0 shows the amount.
class SwitchDestination : public SmartComponent, public IViewControlled, public ModulationManagerDest {
public:
    SwitchDestination(const std::string& name, IParameterControllerGenerator* generator,
                      const std::vector<int>& ids)
        : SmartComponent(name), IViewControlled(generator, ids, this)
    {}
    static std::unique_ptr<SmartComponent> Create(const ComponentCreation& creation)
    {
        return std::make_unique<SwitchDestination>(
            creation.title, creation.shared.controllerGenerator,
            ReadBoundParamIds(creation.node, creation.title, creation.shared));
    }
    void UpdateViewFromModel(std::uint32_t) override {}
    int GetAmountParamIndex() override { return 0; }
    int GetActivatedParamIndex() override { return -1; }
    int GetAssignedParamIndex() override { return -1; }
    void SetDestinationIndex(int index) override { destination = index; }
    float GetDefaultAmount() override { return 0.0f; }
    void SetEditMode(bool on) override { editing = on; }

    int destination = -1;
    bool editing = false;
};

// The XML in kComponents repeats some of these ids as plain numbers, so the two must change
// together. kAmounts, kActivations, kSidechains and kRemoved are each the first id of a matrix
// with one row per destination: cell = base + destination * 3 + source. The amount of source 2 on
// destination 1 is 100 + 3 + 2 = 105. Six cells per matrix keep the blocks from overlapping.
constexpr int kCurrentSource = 10;
constexpr int kCurrentDestination = 11;
constexpr int kAmounts = 100;
constexpr int kActivations = 200;
constexpr int kDestinationBase = 300;
constexpr int kSidechains = 500;
constexpr int kSidechainAmounts = 600;
constexpr int kRemoved = 700;

std::string Box(const std::string& element, const std::string& title, const std::string& rest)
{
    return "<" + element + " title=\"" + title + "\" x=\"0\" y=\"0\" w=\"20\" h=\"20\" " + rest;
}

// Three source buttons S0-S2 on the current source with amount knobs A0-A2, two destinations:
// the slider D0 (neutral 0.5, also selected by the button P0) and the switch D1 (neutral 0).
const std::string kComponents =
    Box("buttoncontrolled", "S0", R"(param="10"/>)") + Box("buttoncontrolled", "S1", R"(param="10"/>)") +
    Box("buttoncontrolled", "S2", R"(param="10"/>)") + Box("slider", "A0", R"(param="100"/>)") +
    Box("slider", "A1", R"(param="101"/>)") + Box("slider", "A2", R"(param="102"/>)") +
    Box("slider", "D0",
        R"(param="20" type="modulation"><multiple_params title="mod-amount" param="100"/></slider>)") +
    Box("switch-destination", "D1", R"(param="103"/>)") + Box("buttoncontrolled", "P0", R"(param="11"/>)");

class ModulationManagerTest : public BuilderTest {
protected:
    ModulationManagerTest()
    {
        Reset();
        // Item counts are one more than the widgets, as value 0 means none: 3 sources need 4
        // values and 2 destinations need 3. The normalized values are then 0, 1/3, 2/3 and 1 for
        // sources, and 0, 0.5 and 1 for destinations.
        model.states[kCurrentSource].items = 4;
        model.states[kCurrentSource].itemNames = {"None", "LFO", "Env", "Random"};
        model.states[kCurrentDestination].items = 3;
        // The six amounts start at the neutral value of their destination, 0.5 for cells 100 to
        // 102 and 0 for 103 to 105. Left at 0, the first row would count as modulating D0.
        for (int source = 0; source < 3; ++source)
            for (int destination = 0; destination < 2; ++destination)
                model.states[kAmounts + destination * 3 + source].value = destination == 0 ? 0.5f : 0.0f;
    }
    // The controllers take themselves off the model's list when destroyed, and the model is a
    // member of this class, gone before the base destructor runs. The components have to go first.
    ~ModulationManagerTest() override { DestroyComponents(); }

    // A fresh builder over a new root; the parameters stay.
    void Reset()
    {
        ReplaceBuilder([this](SmartComponent* newRoot) {
            auto fresh = std::make_unique<ModulationBuilder>(newRoot, model);
            RegisterButtonsComponents(fresh->GetFactory());
            RegisterSliderComponents(fresh->GetFactory());
            fresh->GetFactory().Register("switch-destination", SwitchDestination::Create);
            RegisterUIActions(fresh->GetActionFactory());
            return fresh;
        });
    }

    // The manager "M" over the components, with the parameter list and the element's rest.
    bool BuildManager(const std::string& attributes = {},
                      const std::string& children = kSourcesAndDestinations,
                      const std::string& params = kAllParams)
    {
        const bool built = Build(GuiFile("<components>" + kComponents + "</components><actions>" +
                                         "<modulationmanager title=\"M\" " + attributes + ">" + params +
                                         children + "</modulationmanager></actions>"));
        if (built) {
            RecordSignal<int>(Manager(), "FocusedSrc", focused);
            RecordSignal<int>(Manager(), "HoveredDest", hoveredDestinations);
        }
        return built;
    }
    ModulationManager& Manager()
    {
        return *builder->GetShared().GetRequiredComponentListenerAs<ModulationManager>("M");
    }
    WithModulationDisplay& D0() { return Built<WithModulationDisplay>("D0"); }
    SwitchDestination& D1() { return Built<SwitchDestination>("D1"); }
    int BoundAmount(IViewControlled& view, int entry) { return view.GetParamIdFromIdx(entry); }
    void Enter(const std::string& name)
    {
        Manager().MouseEntered(&Component(name), SyntheticMouseEvent(Component(name)));
    }
    void Exit(const std::string& name)
    {
        Manager().MouseExited(&Component(name), SyntheticMouseEvent(Component(name)));
    }
    void RightClick(const std::string& name)
    {
        const juce::Time now = juce::Time::getCurrentTime();
        const juce::MouseEvent click(juce::Desktop::getInstance().getMainMouseSource(), {1.0f, 1.0f},
                                     juce::ModifierKeys::rightButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                     &Component(name), &Component(name), now, {1.0f, 1.0f}, now, 1, false);
        Manager().ComponentClicked(&Component(name), click);
    }
    // Emits the component's signal as the component would.
    template <typename... Args>
    void EmitFrom(const std::string& name, const std::string& signal, Args... values)
    {
        // The types of the values choose the signature, so they must match the signal exactly:
        // 0.9f for a float, since a double would make any_cast throw. A missing signal fails the
        // test and leaves this helper before the emission.
        SignalSlotEntry entry;
        ASSERT_TRUE(Component(name).GetSignal(entry, signal)) << name << " has no " << signal;
        (*boost::any_cast<boost::signals2::signal<void(Args...)>*>(entry.value))(values...);
    }

    static std::string Params(const std::vector<int>& ids)
    {
        // The order of the ids gives them their role, as in kAllParams: first amount, current
        // source, current destination and so on. An id of -1 writes NO_PARAM and so keeps the
        // places of those after it.
        std::string text;
        for (const int id : ids)
            text += id == -1 ? R"(<multiple_params param="NO_PARAM"/>)"
                             : "<multiple_params param=\"" + std::to_string(id) + "\"/>";
        return text;
    }
    static inline const std::string kAllParams =
        Params({kAmounts, kCurrentSource, kCurrentDestination, kActivations, kDestinationBase, kSidechains,
                kSidechainAmounts, kRemoved});
    static inline const std::string kSourcesAndDestinations =
        R"(<src title="S0" amount="A0"/><src title="S1" amount="A1"/><src title="S2" amount="A2"/>
           <dest title="D0" select="P0"/><dest title="D1"/>)";

    ManualWidgetClock clock;
    NotifyingParameters model;
    // Both lists hold the index plus one, with "0" for none: "2" is source 1 or destination 1.
    std::vector<std::string> focused;
    std::vector<std::string> hoveredDestinations;
};

TEST_F(ModulationManagerTest, AManagerThatDoesNotFitItsParametersOrWidgetsFailsTheBuild)
{
    struct Case {
        const char* what;
        std::string attributes;
        std::string children;
        std::string params;
        const char* message;
        int sourceValues = 4;
    };
    const std::string sources = R"(<src title="S0"/><src title="S1"/><src title="S2"/>)";
    const std::string destinations = R"(<dest title="D0"/><dest title="D1"/>)";
    // The counts behind two of the messages: 3 sources plus none need 4 values while the parameter
    // is given 5; the empty third dest counts too, so 3 destinations plus none need 4 while the
    // parameter has 3. A0 is a plain slider and P0 sits on parameter 11, which makes them unfit as
    // a destination and as a source button.
    const Case cases[] = {
        {"one parameter", "", sources, Params({kAmounts}),
         "M: ModulationManager requires at least 2 parameters: first mod amount and current mod src"},
        {"three sources for five values", "", sources, kAllParams,
         "M: modulationmanager has 3 sources, but the param for current mod source has 5 discrete values. It "
         "should have 4 values. (counting the value 0 for no src)",
         5},
        {"two destinations for three values", "", sources + R"(<dest title="D0"/><dest title="D1"/><dest/>)",
         kAllParams, "It should have 4 values. (counting the value 0 for no dest)"},
        {"transparent default colour", R"(src-color-default="00ffffff")", sources, kAllParams,
         "Cannot use transparentwhite colour for attribute src-color-default"},
        {"four groups", "", sources + R"(<dest title="D0" group="1,2,3,4"/>)", kAllParams,
         "M: dests are currently limited to 3 groups maximum."},
        {"a title used as a select", "", sources + R"(<dest title="D0"/><dest select="D0"/>)", kAllParams,
         "M: Component D0 already used in another select or in a title"},
        {"a select used as a title", "", sources + R"(<dest select="D0"/><dest title="D0"/>)", kAllParams,
         "M: title Component D0 already used in another select or in another title"},
        {"attributes and children", "", sources + R"(<dest title="D0"><dest title="D1"/></dest>)", kAllParams,
         "[ModulationManager]M: <dest/> nodes should either have attibutes or child nodes, but not both."},
        {"a destination without amount", "", sources + R"(<dest title="A0"/>)", kAllParams,
         "M: Component A0 doesn't have a parameter for modulation amount."},
        {"a source button on another parameter", "", R"(<src title="P0"/><src title="S1"/><src title="S2"/>
          <dest title="D0"/><dest title="D1"/>)",
         kAllParams,
         "M: src 0: component P0 should be a buttoncontrolled connected to the current-mod-src param."},
        {"a combination that is neither", "",
         sources + destinations + R"(<signal title="X" from-group="1" signal="s" type="int"
          combine="Xor"/>)",
         kAllParams, R"(M: signal "combine" method must be "Or" or "And".)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // The item count is set again for each case, as the 5 of the second case would otherwise
        // stay in the model for the rest.
        model.states[kCurrentSource].items = c.sourceValues;
        EXPECT_FALSE(BuildManager(c.attributes, c.children, c.params));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
}

TEST_F(ModulationManagerTest, DestinationsKeepTheirGroupsAndNestedWidgetsShareTheirIndex)
{
    // The second dest has no attributes, so its two children share index 1: D1 as the title and P0
    // as the select.
    ASSERT_TRUE(BuildManager({}, R"(<src title="S0"/><src title="S1"/><src title="S2"/>
        <dest title="D0" group="1,2"/><dest><dest title="D1"/><dest select="P0"/></dest>)"))
        << builder->GetLastError();
    const ModulationManagerAttributes& attributes = Manager().GetAttributes();
    ASSERT_EQ(attributes.destinations.size(), 2u);
    EXPECT_EQ(attributes.destinations[0]->groups, (DestinationGroups{1, 2, 0}));
    EXPECT_EQ(attributes.destinations[1]->destination, 1);
    EXPECT_EQ(D1().destination, 1);
    ASSERT_EQ(attributes.selects.size(), 1u);
    EXPECT_EQ(attributes.selects[0].destination, 1);
    EXPECT_EQ(Manager().GetMatrixParamId(kAmounts, 2, 1), kAmounts + 5);
    // The selector buttons write the value that selects them.
    EXPECT_FLOAT_EQ(Built<ButtonControlled>("S1").GetOnValue(), 2.0f / 3.0f);
    // P0 selects destination 1, which is value 2 of 0 to 2, so 2 / 2 = 1; S1 above is value 2 of 0
    // to 3, so 2 / 3.
    EXPECT_FLOAT_EQ(Built<ButtonControlled>("P0").GetOnValue(), 1.0f);
}

TEST_F(ModulationManagerTest, SourcesOfThePredefinedStyleServeOnlyAnElementWithoutItsOwn)
{
    const std::string style = R"(<predefined-styles><predefined-style title="Mods">
        <src title="S0"/><src title="S1"/><src title="S2"/></predefined-style></predefined-styles>)";
    const auto build = [&](const std::string& children) {
        Reset();
        return Build(
            GuiFile(style + "<components>" + kComponents +
                    R"(</components><actions><modulationmanager title="M" predefined-style="Mods">)" +
                    kAllParams + children + "</modulationmanager></actions>"));
    };
    ASSERT_TRUE(build(R"(<dest title="D0"/><dest title="D1"/>)")) << builder->GetLastError();
    EXPECT_EQ(Manager().GetAttributes().sourceCount, 3);
    // One src of its own and three from the style: the count rises from 1 to 4, which the reader
    // refuses.
    EXPECT_FALSE(build(R"(<src title="S0"/><dest title="D0"/><dest title="D1"/>)"));
    EXPECT_THAT(builder->GetLastError(),
                HasSubstr("M: can't have src nodes in the predefined-style if there are srcs in the "
                          "modulationmanager node. (the order would be ambiguous)"));
}

TEST_F(ModulationManagerTest, ARestrictedSourceShowsOnItsGroupsAndWhereItModulatesAlready)
{
    ASSERT_TRUE(
        BuildManager({}, R"(<src title="S0"/><src title="S1" only-assign-to-groups="2"/><src title="S2"/>
        <dest title="D0" group="1,3"/><dest title="D1" group="2"/>)"))
        << builder->GetLastError();
    // Value 0.5 selects source 1, which may go to group 2 only. D0 has groups 1 and 3, D1 has
    // group 2, so only D1 shows it.
    model.Set(kCurrentSource, 0.5f);
    EXPECT_FALSE(D0().IsEditMode());
    EXPECT_TRUE(D1().editing);
    // 0.7 differs from D0's neutral 0.5, so source 1 now modulates D0 and shows there despite the
    // restriction. The direct write tells no view, so the source is deselected and selected again
    // to have the amount looked at.
    model.states[kAmounts + 1].value = 0.7f;
    model.Set(kCurrentSource, 0.0f);
    model.Set(kCurrentSource, 0.5f);
    EXPECT_TRUE(D0().IsEditMode()) << "assigned there already";
    model.Set(kCurrentSource, 0.8f);
    EXPECT_TRUE(D0().IsEditMode()) << "another source is not restricted";
}

TEST_F(ModulationManagerTest, SelectingASourceShowsItsAmountsOnEveryDestination)
{
    ASSERT_TRUE(BuildManager()) << builder->GetLastError();
    // Source 1 is value 2, which is also what FocusedSrc carries. The amount entries move to the
    // cell of source 1 in their row: 100 + 1 for D0 and 103 + 1 for D1.
    model.Set(kCurrentSource, 0.5f);
    EXPECT_EQ(Manager().GetCurrentSource(), 1);
    EXPECT_THAT(focused, ElementsAre("2"));
    EXPECT_EQ(BoundAmount(Built<IViewControlled>("D0"), D0().GetAmountParamIndex()), kAmounts + 1);
    EXPECT_EQ(BoundAmount(D1(), 0), kAmounts + 4);
    EXPECT_TRUE(D0().IsEditMode());
    EXPECT_TRUE(D1().editing);
    model.Set(kCurrentSource, 0.0f);
    EXPECT_EQ(Manager().GetCurrentSource(), -1);
    EXPECT_FALSE(D0().IsEditMode());
}

TEST_F(ModulationManagerTest, TheCurrentSourceAndDestinationExcludeEachOther)
{
    ASSERT_TRUE(BuildManager(R"(src-color-assigned="ff00ff00" src-color-default="ff808080")"))
        << builder->GetLastError();
    model.states[kAmounts + 5].value = 0.8f;  // source 2 on D1
    // Selects destination 1. Its row is 103 to 105 with neutral 0: S2 has 0.8 and takes the
    // assigned colour, S0 has 0 and takes the default one.
    model.Set(kCurrentDestination, 1.0f);
    EXPECT_EQ(Manager().GetCurrentDestination(), 1);
    EXPECT_EQ(BoundAmount(Built<IViewControlled>("A2"), 0), kAmounts + 5);
    EXPECT_EQ(Built<Button>("S2").GetColours().backgroundInactive, juce::Colour(0xff00ff00));
    EXPECT_EQ(Built<Button>("S0").GetColours().backgroundInactive, juce::Colour(0xff808080));
    // Choosing a source drops the destination, down to writing 0 into its parameter. With no
    // destination there is nothing to be assigned to, so S2 goes back to the default colour.
    model.Set(kCurrentSource, 1.0f);
    EXPECT_EQ(Manager().GetCurrentSource(), 2);
    EXPECT_EQ(Manager().GetCurrentDestination(), -1);
    EXPECT_EQ(model.Value(kCurrentDestination), 0.0f);
    EXPECT_EQ(Built<Button>("S2").GetColours().backgroundInactive, juce::Colour(0xff808080));
    model.Set(kCurrentDestination, 0.5f);
    EXPECT_EQ(Manager().GetCurrentSource(), -1);
    EXPECT_EQ(model.Value(kCurrentSource), 0.0f);
}

TEST_F(ModulationManagerTest, HoveringASourceForFiftyMillisecondsPreviewsIt)
{
    ASSERT_TRUE(BuildManager(R"(hover-on-src="1")")) << builder->GetLastError();
    focused.clear();
    // Left after 30 of the 50 ms: the clock then runs to 80 in total, past the delay, and source
    // 2, which would be a "3", is still not told.
    Enter("S2");
    clock.Advance(30);
    Exit("S2");
    clock.Advance(50);
    // Back to the current source (none), and nothing previewed.
    EXPECT_THAT(focused, ElementsAre("0", "0"));
    EXPECT_FALSE(D0().IsEditMode());
    focused.clear();
    Enter("S2");
    // One step before the limit and one on it: nothing at 49 ms, the preview at 50.
    clock.Advance(49);
    EXPECT_THAT(focused, ElementsAre());
    clock.Advance(1);
    EXPECT_THAT(focused, ElementsAre("3"));
    EXPECT_EQ(BoundAmount(Built<IViewControlled>("D0"), D0().GetAmountParamIndex()), kAmounts + 2);
    EXPECT_TRUE(D0().IsEditMode());
    // A source hovered elsewhere (a drag source, say) previews once none is hovered here.
    Exit("S2");
    // Comes before the exit's 50 ms have run, so the list goes from "3" straight to "1" without a
    // "0" between them. The slot takes the index 0 itself, while the signal carries the index plus
    // one.
    CallBuiltSlot<void(int)>(*builder, "M", "SetCurrentSrcHovered", 0);
    clock.Advance(50);
    EXPECT_THAT(focused, ElementsAre("3", "1"));
    EXPECT_EQ(BoundAmount(Built<IViewControlled>("D0"), D0().GetAmountParamIndex()), kAmounts);
}

TEST_F(ModulationManagerTest, HoveringADestinationShowsItOnTheSourceSide)
{
    ASSERT_TRUE(BuildManager(R"(hover-on-src="1")")) << builder->GetLastError();
    hoveredDestinations.clear();
    // Destination 1 is told as "2", and A0 moves to its row: 100 + 3 + 0 = 103. After leaving, "0"
    // tells that none is hovered.
    Enter("D1");
    clock.Advance(50);
    EXPECT_THAT(hoveredDestinations, ElementsAre("2"));
    EXPECT_EQ(BoundAmount(Built<IViewControlled>("A0"), 0), kAmounts + 3);
    Exit("D1");
    clock.Advance(50);
    EXPECT_THAT(hoveredDestinations, ElementsAre("2", "0"));
}

TEST_F(ModulationManagerTest, ClickingAnOnlyOneSourceDestinationClearsTheOtherSourcesOnIt)
{
    ASSERT_TRUE(BuildManager({}, R"(<src title="S0"/><src title="S1"/><src title="S2"/>
        <dest title="D0" only-one-src="1"/><dest title="D1"/>)"))
        << builder->GetLastError();
    // Cells 0 to 2 are the three sources on D0, cell 3 is source 0 on D1; 0.8 is neutral on
    // neither, so each counts as modulating.
    for (const int cell : {0, 1, 2, 3})
        model.states[kAmounts + cell].value = 0.8f;
    Manager().ComponentClicked(&Component("D0"), SyntheticMouseEvent(Component("D0")));
    EXPECT_EQ(model.Value(kAmounts), 0.8f) << "no current source: nothing";
    model.Set(kCurrentSource, 0.5f);
    // With source 1 current, the click keeps cell 101 and puts 100 and 102 back to D0's neutral
    // 0.5. Cell 103 belongs to D1, which isn't clicked, so it stays.
    Manager().ComponentClicked(&Component("D0"), SyntheticMouseEvent(Component("D0")));
    EXPECT_EQ(model.Value(kAmounts), 0.5f);
    EXPECT_EQ(model.Value(kAmounts + 1), 0.8f) << "the current source keeps its amount";
    EXPECT_EQ(model.Value(kAmounts + 2), 0.5f);
    EXPECT_EQ(model.Value(kAmounts + 3), 0.8f) << "another destination";
}

TEST_F(ModulationManagerTest, RemoveAllPutsTheNeutralAmountBackOnEveryAssignedSource)
{
    struct Case {
        const char* select;
        int destination;
        float neutral;
    };
    // Two destinations with different neutral amounts, to show that the value put back comes from
    // the destination: 0.5 for the slider, 0 for the switch.
    const Case cases[] = {{"P0", 0, 0.5f}, {"P1", 1, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.select);
        Reset();
        const std::string children = R"(<src title="S0" amount="A0"/><src title="S1"/><src title="S2"/>
            <dest title="D0" select="P0"/><dest title="D1" select="P1"/>)";
        const int first = kAmounts + c.destination * 3;
        // Source 0 (LFO) and source 2 (Random) are off the neutral value, source 1 (Env) is on it,
        // so Env gets no Remove entry. Source 0 also has its activation at 0 and source 2 has a
        // side-chain set, which the removal has to reset.
        model.states[first].value = 0.7f;
        model.states[first + 1].value = c.neutral;
        model.states[first + 2].value = 0.3f;
        model.states[kActivations + c.destination * 3].value = 0.0f;
        model.states[kSidechains + c.destination * 3 + 2].value = 0.5f;
        std::vector<std::string> offered;
        // Stands in for the popup: it notes the entries and answers 5. Leaving out the heading and
        // the separator, the fifth entry is Remove All.
        Velmara::JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
            [&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
                for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
                    offered.push_back(item.getItem().text.toStdString());
                return 5;
            });
        const std::string components = kComponents + Box("buttoncontrolled", "P1", R"(param="11"/>)");
        ASSERT_TRUE(
            Build(GuiFile("<components>" + components +
                          R"(</components><actions><modulationmanager title="M" allow-rm-popup="1">)" +
                          kAllParams + children + "</modulationmanager></actions>")))
            << builder->GetLastError();
        RightClick(c.select);
        EXPECT_THAT(offered, ElementsAre("Modulators", "Remove LFO", "Remove Random", "", "Mute All",
                                         "Unmute All", "Remove All"));
        EXPECT_EQ(model.Value(first), c.neutral);
        EXPECT_EQ(model.Value(first + 2), c.neutral);
        EXPECT_EQ(model.Value(kActivations + c.destination * 3), 1.0f);
        EXPECT_EQ(model.Value(kRemoved + c.destination * 3), 1.0f);
        EXPECT_EQ(model.Value(kRemoved + c.destination * 3 + 2), 1.0f);
        EXPECT_EQ(model.Value(kRemoved + c.destination * 3 + 1), 0.0f);
        EXPECT_EQ(model.Value(kSidechains + c.destination * 3 + 2), 0.0f);
    }
}

TEST_F(ModulationManagerTest, ALockedSourceIsOnlyShownWhereItModulatesAndALockOutsideIsIgnored)
{
    ASSERT_TRUE(BuildManager()) << builder->GetLastError();
    model.states[kAmounts + 4].value = 0.6f;  // source 1 on D1
    model.Set(kCurrentSource, 0.5f);
    {
        // Three sources make 0 to 2 the valid indices: 3 is logged as an error and leaves the
        // display as it was. The inner scope limits the capture to this call.
        Velmara::Testing::LogCapture errors({"param"}, "error");
        CallBuiltSlot<void(int, int)>(*builder, "M", "LockSrc", 3, 1);
        EXPECT_THAT(errors.LinesWith("LockSrc"), ElementsAre(HasSubstr("out of range")));
    }
    EXPECT_TRUE(D0().IsEditMode());
    // Once locked, source 1 stays visible only where it modulates: D0 has the neutral 0.5 in cell
    // 101, D1 has 0.6 in cell 104 against its neutral 0.
    CallBuiltSlot<void(int, int)>(*builder, "M", "LockSrc", 1, 1);
    EXPECT_FALSE(D0().IsEditMode());
    EXPECT_TRUE(D1().editing);
    model.Set(kCurrentSource, 1.0f);
    EXPECT_TRUE(D0().IsEditMode());
}

TEST_F(ModulationManagerTest, AnAmountChangeTellsWhetherItsSourceIsAssignedToTheCurrentDestination)
{
    ASSERT_TRUE(BuildManager(R"(signal-assigned-to-dst="1")", kSourcesAndDestinations,
                             Params({kAmounts, kCurrentSource, kCurrentDestination})))
        << builder->GetLastError();
    std::vector<std::string> assigned;
    RecordSignal<int, int>(Manager(), "SrcAssignedToCurrentDst", assigned);
    model.Set(kCurrentDestination, 0.5f);
    // Each pair is the assigned flag and the source index. Choosing destination 0 reports all
    // three sources, none of them assigned, as the row is at 0.5.
    EXPECT_THAT(assigned, ElementsAre("0,0", "0,1", "0,2"));
    assigned.clear();
    // The signal is emitted without touching the model, where cell 101 still holds 0.5; the 1
    // comes from the 0.9 it carries.
    EmitFrom("A1", "ParameterValueChangedWithParamId", kAmounts + 1, 0.9f);
    // Another destination's cell.
    EmitFrom("A1", "ParameterValueChangedWithParamId", kAmounts + 4, 0.9f);
    EXPECT_THAT(assigned, ElementsAre("1,1"));
}

TEST_F(ModulationManagerTest, ASideChainWithAnAmountCountsAsAssigned)
{
    ASSERT_TRUE(BuildManager(R"(signal-assigned-to-dst="1")")) << builder->GetLastError();
    std::vector<std::string> assigned;
    RecordSignal<int, int>(Manager(), "SrcAssignedToCurrentDst", assigned);
    model.states[kAmounts].value = 0.7f;
    model.states[kSidechains].items = 4;
    model.states[kSidechains].value = 1.0f;  // source 2 is the side-chain of source 0 on D0
    model.states[kSidechainAmounts].value = 0.4f;
    model.Set(kCurrentDestination, 0.5f);
    // Source 2 counts as assigned although its own amount in cell 102 is neutral: the side-chain
    // amount of 0.4 on source 0 brings it in. Source 0 counts by its own 0.7.
    EXPECT_THAT(assigned, ElementsAre("1,0", "0,1", "1,2"));
    assigned.clear();
    model.states[kSidechainAmounts].value = 0.0f;
    // The slot gets the changed id and value, and all three sources are reported again: with a
    // side-chain amount of 0, source 2 drops out.
    CallBuiltSlot<void(int, float)>(*builder, "M", "SrcSCAmountChanged", kSidechainAmounts, 0.0f);
    EXPECT_THAT(assigned, ElementsAre("1,0", "0,1", "0,2"));
}

TEST_F(ModulationManagerTest, GroupSlotsAndSignalsReachTheMembersOfTheirGroups)
{
    ASSERT_TRUE(
        BuildManager({}, R"(<src title="S0" group="1"/><src title="S1" group="2"/><src title="S2" group="1"/>
        <dest title="D0"/><dest title="D1"/><misc title="P0" group="1"/>
        <slot title="Paint" transfer-to-group="1" slot="SetBackgroundColorInactive" type="string"/>
        <signal title="AllOn" from-group="1" signal="DiscreteParameterValueChanged" type="int" combine="And"/>)"))
        << builder->GetLastError();
    // Group 1 holds S0, S2 and, through misc, P0; S1 is in group 2 and must keep its colour.
    CallBuiltSlot<void(const std::string&)>(*builder, "M", "Paint", std::string("ff0000ff"));
    for (const char* name : {"S0", "S2", "P0"})
        EXPECT_EQ(Built<Button>(name).GetColours().backgroundInactive, juce::Colour(0xff0000ffu)) << name;
    EXPECT_NE(Built<Button>("S1").GetColours().backgroundInactive, juce::Colour(0xff0000ffu));
    std::vector<std::string> allOn;
    RecordSignal<int>(Manager(), "AllOn", allOn);
    // The And has three inputs, in the order S0, S2, P0. Four emissions give three values: the
    // result stays 0 until P0 is on as well, a repeated 0 isn't told again, and P0 going off
    // brings it back to 0.
    EmitFrom("S0", "DiscreteParameterValueChanged", 1);
    EmitFrom("S2", "DiscreteParameterValueChanged", 1);
    EmitFrom("P0", "DiscreteParameterValueChanged", 1);
    EmitFrom("P0", "DiscreteParameterValueChanged", 0);
    EXPECT_THAT(allOn, ElementsAre("0", "1", "0"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing::ModulationManagerTesting
