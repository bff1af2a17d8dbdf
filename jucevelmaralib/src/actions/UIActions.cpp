/*
 * Fills the action table with string names, each paired with a function that builds one action
 * from an ActionCreation. A creator runs only when an action of its name is wanted, and takes its
 * node, title, shared data and builder from that argument. Apart from the discrete converters and
 * the three tabbed groups registered by function, the creators pass the result of a class's own
 * creation function through MakeRegisteredListener. RegisterUIActions is the way in for actions
 * and calls the helpers in the unnamed namespaces; widgets go into a separate ComponentFactory
 * through RegisterUIActionComponents.
 */
#include "jucevelmaralib/src/actions/UIActions.h"

#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/actions/ABComparison/ABComparison.h"
#include "jucevelmaralib/src/actions/AnimatedLayout/AnimatedLayout.h"
#include "jucevelmaralib/src/actions/AnimatedLayout/ComponentAnimator.h"
#include "jucevelmaralib/src/actions/Animation/Animation.h"
#include "jucevelmaralib/src/actions/ClickAndDragSelector/ClickAndDragSelector.h"
#include "jucevelmaralib/src/actions/ComponentFlasher/ComponentFlasher.h"
#include "jucevelmaralib/src/actions/DataDispatcher/DataDispatcher.h"
#include "jucevelmaralib/src/actions/DiscreteConverters/ConnectDiscreteConverter.h"
#include "jucevelmaralib/src/actions/EnvelopePanels/EnvelopePanelManager.h"
#include "jucevelmaralib/src/actions/EnvelopePanels/MouseBoundsScroll.h"
#include "jucevelmaralib/src/actions/EnvelopePanels/MultiEnvAutoZoom.h"
#include "jucevelmaralib/src/actions/ExclusiveCombobox/ExclusiveComboboxValue.h"
#include "jucevelmaralib/src/actions/FunctionGenerator/FunctionGenerator.h"
#include "jucevelmaralib/src/actions/GroupDispatcher/GroupDispatcher.h"
#include "jucevelmaralib/src/actions/GroupVoiceManager/GroupVoiceManager.h"
#include "jucevelmaralib/src/actions/KnobMover/KnobMover.h"
#include "jucevelmaralib/src/actions/Layout/Layout.h"
#include "jucevelmaralib/src/actions/LinkedComponentParamDispatcher/LinkedComponentParamDispatcher.h"
#include "jucevelmaralib/src/actions/LocalPresetManager/LocalPresetManager.h"
#include "jucevelmaralib/src/actions/MiniPresetManager/MiniPresetManager.h"
#include "jucevelmaralib/src/actions/ModulationManager/ModulationManager.h"
#include "jucevelmaralib/src/actions/MouseDispatcher/MouseDispatcher.h"
#include "jucevelmaralib/src/actions/MsegPanelManager/MsegPanelManager.h"
#include "jucevelmaralib/src/actions/MultiComponentListener/MultiComponentListener.h"
#include "jucevelmaralib/src/actions/MultipleStepComponentAnimator/MultipleStepComponentAnimator.h"
#include "jucevelmaralib/src/actions/ParamBlocks/CopySelector.h"
#include "jucevelmaralib/src/actions/ParamBlocks/ParamBlockModifier.h"
#include "jucevelmaralib/src/actions/ParamBlocks/ParamBlockSelector.h"
#include "jucevelmaralib/src/actions/ParamBlocks/ParamCopier.h"
#include "jucevelmaralib/src/actions/PartialSelector/PartialSelector.h"
#include "jucevelmaralib/src/actions/Positionner/Positionner.h"
#include "jucevelmaralib/src/actions/RelativePositionner/RelativePositionner.h"
#include "jucevelmaralib/src/actions/SignalDispatcher/SignalDispatcher.h"
#include "jucevelmaralib/src/actions/TabbedGroup/CreateTabbedGroup.h"
#include "jucevelmaralib/src/actions/UnisonPolyConstrainer/UnisonPolyConstrainer.h"
#include "jucevelmaralib/src/actions/ViewLinked/ViewLinked.h"
#include "jucevelmaralib/src/actions/ViewLinked/ViewLinkedGroup.h"

namespace Velmara::JuceVelmaraLib {
namespace {

// Reached only through RegisterUIActions, as the unnamed namespace hides it from other translation
// units. A name added here needs no further declaration to become available.
void RegisterComparisonAnimationAndMiniPresets(DeclarativeUI::ActionFactory& factory)
{
    using DeclarativeUI::ActionCreation;
    // The lambda captures nothing, so it does not depend on the factory reference or any other
    // local still being alive when it runs.
    factory.Register("abcomparison", [](const ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(ABComparison::Create(creation));
    });
    factory.Register("animation", [](const ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(Animation::Create(creation));
    });
    factory.Register("mini_preset_manager", [](const ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(MiniPresetManager::Create(creation));
    });
    // The second name for MiniPresetManager. It differs from "mini_preset_manager" only in calling
    // CreateFixed, so a change to the class reaches both names.
    factory.Register("fixed_params_mini_preset_manager", [](const ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(MiniPresetManager::CreateFixed(creation));
    });
}

}  // namespace

namespace {

// The names in this group mix hyphens with words run together. The string is the sole link between
// a name and its class, and the compiler does not check it, so renaming a class leaves the name as
// it was.
void RegisterAnimatorActions(DeclarativeUI::ActionFactory& factory)
{
    factory.Register("component-flasher", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(ComponentFlasher::Create(creation));
    });
    factory.Register("function-generator", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(FunctionGenerator::Create(creation));
    });
    factory.Register("knob-mover", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(KnobMover::Create(creation));
    });
    factory.Register("msegpanelmanager", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(MsegPanelManager::Create(creation));
    });
    // Create reads the "param" list, "invert-poly-mode" and "poly-voices" from the node and asks
    // the builder for its preset manager, so the whole creation is passed. It throws on bad
    // parameters, and nothing is caught here.
    factory.Register("unisonpolyconstrainer", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(UnisonPolyConstrainer::Create(creation));
    });
}

// The link, exclusive-value and envelope panel actions.
void RegisterLinkAndPanelActions(DeclarativeUI::ActionFactory& factory)
{
    // The class is ExclusiveComboboxValue, although the registered name stops at the combobox.
    factory.Register("exclusive_combobox", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(ExclusiveComboboxValue::Create(creation));
    });
    // The name shortens "Component" to "comp", so searching for the class name in lower case does
    // not find it.
    factory.Register("linkedcompparamdispatcher", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(LinkedComponentParamDispatcher::Create(creation));
    });
    // ViewLinkedGroup takes the whole creation, unlike ViewLinked and ViewLinkedControlled, which
    // are given the node, title and shared data one by one.
    factory.Register("view_linked_group", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(ViewLinkedGroup::Create(creation));
    });
    factory.Register("envelopepanelmanager", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(EnvelopePanelManager::Create(creation));
    });
    // This tabbed group is a class with a Create of its own and is wrapped as a listener here,
    // whereas "tabbed_group" and its two variants are registered as plain functions in
    // RegisterUIActions.
    factory.Register("env_tabbed_group", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(EnvelopeTabbedGroup::Create(creation));
    });
    factory.Register("multienvautozoom", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(MultiEnvAutoZoom::Create(creation));
    });
    factory.Register("mouseboundsscroll", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(MouseBoundsScroll::Create(creation));
    });
}

}  // namespace

namespace {

// Holds the signal, data and voice dispatchers; "group_dispatcher", "mouse_dispatcher" and
// "linkedcompparamdispatcher" are registered elsewhere in these functions.
void RegisterDispatcherActions(DeclarativeUI::ActionFactory& factory)
{
    factory.Register("signal_dispatcher", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(SignalDispatcher::Create(creation));
    });
    factory.Register("data_dispatcher", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(DataDispatcher::Create(creation));
    });
    // The preset manager is fetched inside the lambda, when the action is created. It is therefore
    // the one of the builder making this action, and one factory setup does not tie the action to
    // a particular manager.
    factory.Register("groupvoicemanager", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(
            GroupVoiceManager::Create(creation, creation.builder.GetPresetManager()));
    });
}

}  // namespace

namespace {

// These four share the shape of the other helpers: the class's Create gets the creation unchanged,
// so any attribute a class needs is read by the class and not here.
void RegisterParameterBlockActions(DeclarativeUI::ActionFactory& factory)
{
    factory.Register("param_block_modifier", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(ParamBlockModifier::Create(creation));
    });
    // "copyselector" has no underscore, unlike the three other names of this group.
    factory.Register("copyselector", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(CopySelector::Create(creation));
    });
    factory.Register("param_copier", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(ParamCopier::Create(creation));
    });
    factory.Register("param_block_selector", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(ParamBlockSelector::Create(creation));
    });
}

}  // namespace

namespace {

// Called last by RegisterUIActions. The place does not matter, because none of these names is
// registered by another helper.
void RegisterPositionersAndMouseActions(DeclarativeUI::ActionFactory& factory)
{
    factory.Register("positionner", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(Positionner::Create(creation));
    });
    // Written with a hyphen, while the other compound names in this group use underscores or run
    // together.
    factory.Register("relative-positionner", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(RelativePositionner::Create(creation));
    });
    factory.Register("mouse_dispatcher", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(MouseDispatcher::Create(creation));
    });
    factory.Register("multicomponentlistener", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(MultiComponentListener::Create(creation));
    });
    factory.Register("click_and_drag_selector", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(ClickAndDragSelector::Create(creation));
    });
}

}  // namespace

// No name is registered twice across this function and its helpers, so the order of the calls does
// not decide which creator a name gets. Keep names unique when adding one, or the outcome depends
// on how the factory treats a repeated name.
void RegisterUIActions(DeclarativeUI::ActionFactory& factory)
{
    using DeclarativeUI::ActionCreation;
    // The only converter that passes true to ConnectDiscreteConverter. The function's result is
    // returned as it is, without MakeRegisteredListener.
    factory.Register("discrete_param_converter",
                     [](const ActionCreation& creation) { return ConnectDiscreteConverter(creation, true); });
    // Both names get the same creator with false, so the flag does not tell a signal from a
    // constant; a difference between them can come only from the creation. The loop variable is
    // used for registering and is not captured.
    for (const char* name : {"discrete_signal_converter", "discrete_constant_converter"})
        factory.Register(
            name, [](const ActionCreation& creation) { return ConnectDiscreteConverter(creation, false); });
    // The three tabbed group functions are registered directly, so each must itself accept what
    // the factory passes and return what the factory expects. A change to their signature shows up
    // here as a compile error.
    factory.Register("tabbed_group", CreateTabbedGroup);
    factory.Register("resizable_tabbed_group", CreateResizableTabbedGroup);
    factory.Register("sliding_tabbed_group", CreateSlidingTabbedGroup);
    factory.Register("view_linked", [](const ActionCreation& creation) {
        DeclarativeUI::ParametersAttributes parameters;
        // The "param" attributes are read before the action exists because CreateVL takes the
        // finished parameter list as an argument. UnisonPolyConstrainer, by contrast, does the
        // same reading inside its own Create.
        DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared,
                                                "param");
        return DeclarativeUI::MakeRegisteredListener(
            ViewLinked::CreateVL(creation.node, creation.title, creation.shared, parameters));
    });
    // No parameter list is read or passed for the controlled form, in contrast to "view_linked".
    factory.Register("view_linked_controlled", [](const ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(
            ViewLinkedControlled::Create(creation.node, creation.title, creation.shared));
    });
    factory.Register("group_dispatcher", [](const ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(GroupDispatcher::Create(creation));
    });
    // LocalPresetManager does not receive the creation, so the builder's preset manager has to be
    // passed explicitly next to the node, title and shared data.
    factory.Register("localpresetmanager", [](const ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(LocalPresetManager::Create(
            creation.node, creation.title, creation.shared, creation.builder.GetPresetManager()));
    });
    factory.Register("layout", [](const ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(Layout::Create(creation));
    });
    factory.Register("animated-layout", [](const ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(AnimatedLayout::Create(creation));
    });
    factory.Register("component-animator", [](const ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(ComponentAnimator::Create(creation));
    });
    // Makes MultipleStepComponentAnimator, a different class from the ComponentAnimator behind
    // "component-animator".
    factory.Register("ms-component-animator", [](const ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(MultipleStepComponentAnimator::Create(creation));
    });
    // The helpers only add to the same factory and return nothing; a helper left out of this list
    // would compile, with its names simply absent from the table.
    RegisterComparisonAnimationAndMiniPresets(factory);
    RegisterAnimatorActions(factory);
    RegisterLinkAndPanelActions(factory);
    RegisterDispatcherActions(factory);
    RegisterParameterBlockActions(factory);
    // Registered here between two helper calls because it belongs to none of the helper groups.
    factory.Register("modulationmanager", [](const ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(ModulationManager::Create(creation));
    });
    RegisterPositionersAndMouseActions(factory);
}

// RegisterUIActions does not call this, since the element goes into another factory. A builder
// that needs both the actions and "partialselector" has to have both functions called.
void RegisterUIActionComponents(DeclarativeUI::ComponentFactory& factory)
{
    // Create is handed over directly, without a lambda or MakeRegisteredListener, because the
    // component factory is given the creation function itself.
    factory.Register("partialselector", PartialSelector::Create);
}

}  // namespace Velmara::JuceVelmaraLib
