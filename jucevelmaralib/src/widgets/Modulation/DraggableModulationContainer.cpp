/*
 * Runs the drag-and-drop area around modulation sources and gives the drop destinations below it
 * their numbers. After the children are loaded, the drag sources found below get a pointer to the
 * container, and the destinations are then numbered from the main-system name list and from the
 * sub-system list. The second pass can overwrite the result of the first, so the order of the two
 * matters. While the GUI runs, drags are started here through JUCE, and their end is handed back
 * to the dragged component.
 */
#include "jucevelmaralib/src/widgets/Modulation/DraggableModulationContainer.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/ModulationQuickEdit/IDragSource.h"
#include "jucevelmaralib/src/SmartComponent/ComponentTree.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragDest.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragSource.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithModulationDisplay.h"

#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// The order has to match Role, whose values are the positions of these names: kSubSystemNames is
// 1, the second entry.
const std::vector<std::string> kRoleNames = {"dest-names-main-system", "dest-names-sub-system"};

std::string MainParameterName(WithModulationDisplay& display)
{
    ISlider& slider = *display.GetSlider();
    return slider.GetParamName(slider.GetMainParameterId());
}

}  // namespace

DraggableModulationContainer::DraggableModulationContainer(
    const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
    const DeclarativeUI::ParamList& paramList)
    : SmartComponent(name), IViewControlledWithParamList(generator, this, paramList, kRoleNames.size())
{
    RegisterSignal<void(int)>("FocusedSrc", &mFocusedSource);
    RegisterSignal<void(int)>("SubSystemFocusedSrc", &mSubSystemFocusedSource);
}

std::unique_ptr<DeclarativeUI::SmartComponent> DraggableModulationContainer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    return std::make_unique<DraggableModulationContainer>(
        creation.title, attributes.builder, DeclarativeUI::MakeParamList(attributes, kRoleNames));
}

void DraggableModulationContainer::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                                       DeclarativeUI::SShared& shared)
{
    // Without the attribute the flag is false, and sub-system sources then share the main signal.
    mUseSubsystem = GetStyledBoolAttribute(&element, style, "use-subsystem", false, shared.numericConstants);
}

void DraggableModulationContainer::UpdateAfterChildrenLoading()
{
    std::vector<ModulationDragSource*> sources;
    FindChildrenOfType(*this, sources);
    for (ModulationDragSource* source : sources)
        source->SetContainer(this);
    NumberDestinations(kMainSystemNames);
    NumberDestinations(kSubSystemNames);
}

void DraggableModulationContainer::NumberDestinations(Role role)
{
    const int paramId = GetRoleParamId(role);
    // No parameter was given for this list, so the destinations keep the index they already have.
    if (paramId == -1)
        return;
    const std::vector<std::string> names = GetParamItemList(paramId);
    std::vector<ModulationDragDestComponent*> destinations;
    FindChildrenOfType(*this, destinations);
    for (ModulationDragDestComponent* destination : destinations) {
        std::vector<WithModulationDisplay*> displays;
        FindChildrenOfType(*destination, displays);
        // The first listed display ends the search. With the names Pitch, Cutoff, Reso and the
        // displays Drive, Cutoff, Drive is logged and Cutoff gives index 1. If no display is
        // listed, the index stays as it was.
        for (WithModulationDisplay* display : displays) {
            const std::string name = MainParameterName(*display);
            const auto found = std::find(names.begin(), names.end(), name);
            if (found != names.end()) {
                // This only stores the number. The displays and the editor receive it in
                // InitSourceEditorRef, so the numbering has to come before that call.
                destination->SetDestinationIndex(static_cast<std::uint32_t>(found - names.begin()));
                break;
            }
            LOG_WARNING("gui", "[DraggableModulationContainer] WithModulationDisplay ", name,
                        "'s parameter does not match any parameter from the destination param names list");
        }
    }
}

void DraggableModulationContainer::StartSourceDrag(juce::Component& dragged)
{
    // The empty image makes JUCE draw a snapshot of the component, and the last argument lets the
    // drag go on into other JUCE windows. Drop targets recognise the source by its component, so
    // the description can stay empty.
    startDragging(juce::var(juce::String()), &dragged, juce::ScaledImage(), true);
}

void DraggableModulationContainer::EmitFocusedSource(const IDragSource& source, int value)
{
    (mUseSubsystem && source.IsSubsystemSource() ? mSubSystemFocusedSource : mFocusedSource)(value);
}

void DraggableModulationContainer::dragOperationEnded(const juce::DragAndDropTarget::SourceDetails& details)
{
    // A dragged component that is not a modulation source has nobody to tell and is passed over.
    if (IDragSource* source = AsDragSource(details.sourceComponent.get()))
        source->DragEnded();
}

}  // namespace Velmara::JuceVelmaraLib
