/*
 * Connects a drop destination with the source editor it names and with the modulation displays
 * below its owner. The constructor only reads attributes; InitSourceEditorRef resolves the editor
 * and collects the displays, and until it has run the destination acts as one without an editor.
 * From then on JUCE's drag callbacks become begin, end and drop calls on the editor, while
 * hovering makes this destination the editor's owner. Those drag calls go through DragPartner,
 * which yields no editor for a drag the editor cannot take.
 */
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragDest.h"

#include "jucevelmaralib/src/ModulationQuickEdit/IDragSource.h"
#include "jucevelmaralib/src/SmartComponent/ComponentTree.h"
#include "jucevelmaralib/src/SmartComponent/OnDemandSignals.h"
#include "jucevelmaralib/src/widgets/Modulation/ISourceEditorDrag.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithModulationDisplay.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <functional>

namespace Velmara::JuceVelmaraLib {

namespace {

// Needed because the base MouseEnterGroup takes a reference: the check has to happen in the
// initialiser list, before the pointer is dereferenced.
DeclarativeUI::SmartComponent* CheckedOwner(DeclarativeUI::SmartComponent* owner)
{
    if (owner == nullptr)
        throw CException("[ModulationDragDest] The owner is not allowed to be null",
                         "Velmara::JuceVelmaraLib::ModulationDragDest::ModulationDragDest", __LINE__);
    return owner;
}

// Sets the slider's modulation colour through its slot, as the GUI XML would.
void SetModulationColour(ISlider& slider, juce::Colour colour)
{
    // The slot takes text, so the colour is written as eight hex digits with alpha first, for
    // example FF000003. A slider without the slot keeps its colour.
    DeclarativeUI::SignalSlotEntry entry;
    if (slider.GetSlot(entry, "SetModColor"))
        boost::any_cast<std::function<void(const std::string&)>>(entry.value)(
            colour.toDisplayString(true).toStdString());
}

}  // namespace

ModulationDragDest::ModulationDragDest(DeclarativeUI::SmartComponent* owner, const XmlNode& node,
                                       DeclarativeUI::SShared& shared)
    : MouseEnterGroup(*CheckedOwner(owner)), mOwner(owner)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    // The upper bound is the whole 32-bit range; a container may replace the value through
    // SetDestinationIndex before the displays are told.
    mIndex = XMLUtils::GetBoundedUnsignedAttribute(&node, style, "dest-index", 0, UINT32_MAX,
                                                   shared.numericConstants);
    mSourceEditorName = XMLUtils::GetRequiredStringAttribute(shared, "source-editor-name", &node, style, "");
}

ModulationDragDest::~ModulationDragDest() = default;

void ModulationDragDest::InitSourceEditorRef(DeclarativeUI::SShared& shared)
{
    DeclarativeUI::SmartComponent* found = shared.FindComponent(mSourceEditorName);
    if (found == nullptr)
        LOG_WARNING("[ModulationDragDest] Source Editor Component not found in the map",
                    "Velmara::JuceVelmaraLib::ModulationDragDest::InitSourceEditorRef");
    else if (ISourceEditorDrag* editor = FindSourceEditorDrag(found, mEditorAdapter)) {
        // A component that is found but has no drag side leaves mEditor null. mSubsystem then
        // stays false, so the destination takes main-system sources only.
        mEditor = editor;
        mSubsystem = editor->IsSubsystemEditor();
    }
    // The list is rebuilt from nothing, so a repeated call does not collect the same display
    // twice.
    mDisplays.clear();
    FindChildrenOfType(*mOwner, mDisplays);
    for (WithModulationDisplay* display : mDisplays)
        display->SetDestinationIndex(static_cast<int>(mIndex));
    // A destination without displays is not registered, yet it keeps its editor and still drives
    // it during drags.
    if (!mDisplays.empty() && mEditor != nullptr)
        mEditor->RegisterDestination(mIndex, *this);
}

void ModulationDragDest::ShowModulationDisplay(const ShownModulation& modulation)
{
    for (WithModulationDisplay* display : mDisplays) {
        ISlider& slider = *display->GetSlider();
        slider.SetParamIdAtIndex(display->GetAmountParamIndex(), modulation.amountParamId);
        // A negative index means the display has no activation parameter to bind.
        if (modulation.hasActivated && display->GetActivatedParamIndex() >= 0)
            slider.SetParamIdAtIndex(display->GetActivatedParamIndex(), modulation.activatedParamId);
        SetModulationColour(slider, juce::Colour(modulation.colour));
        display->SetAmountBipolar(modulation.bipolar);
        display->SetEditMode(true);
    }
}

void ModulationDragDest::ClearModulationDisplay()
{
    // Only the edit mode ends. The parameter ids and the colour set by ShowModulationDisplay stay
    // until the next call replaces them.
    for (WithModulationDisplay* display : mDisplays)
        display->SetEditMode(false);
}

std::optional<ShownDestinationValue> ModulationDragDest::GetShownValue() const
{
    for (WithModulationDisplay* display : mDisplays) {
        ISlider* slider = display->GetSlider();
        if (slider->isVisible())
            return ShownDestinationValue{slider->GetDisplayedValue(slider->GetMainParameterId()),
                                         [slider](float value) { return slider->GetValueText(value); }};
    }
    return std::nullopt;
}

bool ModulationDragDest::IsKnownSource(const IDragSource& source) const
{
    // Indices count from zero: an editor with 4 sources knows 0 to 3, and 4 is refused.
    return mEditor == nullptr || source.GetSourceIndex() < mEditor->GetEditor().nbSrc;
}

// Null covers three cases: the dragged component is no modulation source, its index is out of
// range, or there is no editor. The system is not compared here; isInterestedInDragSource does
// that.
ISourceEditorDrag* ModulationDragDest::DragPartner(const SourceDetails& details) const
{
    const IDragSource* source = AsDragSource(details.sourceComponent.get());
    return source != nullptr && IsKnownSource(*source) ? mEditor : nullptr;
}

bool ModulationDragDest::isInterestedInDragSource(const SourceDetails& details)
{
    const IDragSource* source = AsDragSource(details.sourceComponent.get());
    return source != nullptr && source->IsSubsystemSource() == mSubsystem && IsKnownSource(*source);
}

void ModulationDragDest::itemDragEnter(const SourceDetails& details)
{
    const IDragSource* source = AsDragSource(details.sourceComponent.get());
    // mEditor can be used in the message, because IsKnownSource answers false only when there is
    // an editor.
    if (source != nullptr && !IsKnownSource(*source))
        LOG_ERROR("gui", "[ModulationDragDest] ", mOwner->GetName(), ": source ",
                  int{source->GetSourceIndex()}, " is not one of the ", mEditor->GetEditor().nbSrc,
                  " sources of its editor");
    // An editor from DragPartner implies a valid source, so `source` needs no further null check.
    if (ISourceEditorDrag* editor = DragPartner(details))
        editor->BeginSourceDrag(*this, source->GetSourceIndex());
}

void ModulationDragDest::itemDragExit(const SourceDetails& details)
{
    ISourceEditorDrag* editor = DragPartner(details);
    if (editor == nullptr)
        return;
    const IDragSource* source = AsDragSource(details.sourceComponent.get());
    // The pointer counts as having moved into the editor only while its knob lists match.
    // Otherwise the exit is handled as one to elsewhere, which closes the editor.
    editor->EndSourceDrag(editor->AreKnobListsConsistent() && source->IsPointerOver(&editor->GetEditor()));
}

void ModulationDragDest::itemDropped(const SourceDetails& details)
{
    ISourceEditorDrag* editor = DragPartner(details);
    if (editor == nullptr)
        return;
    editor->DropSource();
}

void ModulationDragDest::GroupEntered(const juce::MouseEvent&)
{
    // The editor learns its owner before mHovered is set, so IsOwnerHovered does not yet report
    // this entry during SetOwner.
    if (mEditor != nullptr)
        mEditor->GetEditor().SetOwner(this);
    mHovered = true;
}

void ModulationDragDest::GroupExited(const juce::MouseEvent&)
{
    // IsOwnerHovered still answers true while ScheduleHide runs and turns false just after it.
    if (mEditor != nullptr)
        mEditor->GetEditor().ScheduleHide();
    mHovered = false;
}

juce::Rectangle<int> ModulationDragDest::GetDropArea() const
{
    if (mEditor == nullptr)
        return mOwner->getLocalBounds();
    // The owner's bounds are relative to its own parent, so that parent is the space converted
    // from. An editor without a parent serves as the target space itself.
    const juce::Component& editor = mEditor->GetEditor();
    const juce::Component* target = editor.getParentComponent() != nullptr ? editor.getParentComponent()
                                                                           : &editor;
    return target->getLocalArea(mOwner->getParentComponent(), mOwner->getBounds());
}

// SmartComponent is the first base and so is already constructed when ModulationDragDest receives
// `this` as its owner.
ModulationDragDestComponent::ModulationDragDestComponent(const std::string& name, const XmlNode& node,
                                                         DeclarativeUI::SShared& shared)
    : SmartComponent(name), ModulationDragDest(this, node, shared)
{}

std::unique_ptr<DeclarativeUI::SmartComponent> ModulationDragDestComponent::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<ModulationDragDestComponent>(creation.title, creation.node, creation.shared);
}

void ModulationDragDestComponent::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    // The editor is looked up by name and may be created after this component, so the search waits
    // until the whole GUI exists.
    InitSourceEditorRef(shared);
}

bool ModulationDragDestComponent::RegisterSignalOnDemand(const std::string& name)
{
    // Other names are left to the base class. The signal is created on request, and EmitIfCreated
    // covers the case where nobody asked for it.
    if (name != "MouseIsOverGroup")
        return SmartComponent::RegisterSignalOnDemand(name);
    DeclarativeUI::CreateSignal(*this, name, mIsOverSignal);
    return true;
}

void ModulationDragDestComponent::GroupEntered(const juce::MouseEvent& event)
{
    // The editor has its new owner before listeners receive the 1.
    ModulationDragDest::GroupEntered(event);
    DeclarativeUI::EmitIfCreated(mIsOverSignal, 1);
}

void ModulationDragDestComponent::GroupExited(const juce::MouseEvent& event)
{
    ModulationDragDest::GroupExited(event);
    DeclarativeUI::EmitIfCreated(mIsOverSignal, 0);
}

}  // namespace Velmara::JuceVelmaraLib
