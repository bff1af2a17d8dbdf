/*
 * Turns a mouse drag on the button into a JUCE drag of the source, and reports hover and drag
 * state to the container, the destination editor and the signals. mouseDrag arms a timer, its
 * callback StartDrag hands the display or the button itself to the container, and mouseUp goes
 * through DragEnded to clear the state. The display forwards its IDragSource calls to its owner,
 * so a target gets the same answers whichever of the two is dragged. The display, container and
 * editor pointers may each be null, and the code checks them before use.
 */
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragSource.h"

#include "jucevelmaralib/src/ModulationQuickEdit/DestinationEditorBase.h"
#include "jucevelmaralib/src/SmartComponent/ComponentTree.h"
#include "jucevelmaralib/src/SmartComponent/OnDemandSignals.h"
#include "jucevelmaralib/src/widgets/Modulation/DraggableModulationContainer.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace {

// JUCE 7.0.5 decodes its own dragging-hand cursor from a GIF with an out-of-bounds read, which
// the sanitizer builds stop on; the pointing hand is a system cursor.
constexpr auto kGrabCursor = juce::MouseCursor::PointingHandCursor;

}  // namespace

// Both timer callbacks capture this, and neither can run before Start is called, so the second may
// name its own timer while that member is still being initialised.
ModulationDragSource::ModulationDragSource(const std::string& name, bool toggleable, Settings settings)
    : Button(name, toggleable),
      MouseEnterGroup(static_cast<juce::Component&>(*this)),
      mSettings(std::move(settings)),
      mDragStartTimer(DeclarativeUI::MakeWidgetTimer([this] { StartDrag(); })),
      mDraggedOverTimer(DeclarativeUI::MakeWidgetTimer([this] {
          // Stopping first limits this to one signal per entry; the next one needs another
          // itemDragEnter.
          mDraggedOverTimer->Stop();
          DeclarativeUI::EmitIfCreated(mDraggedOverSignal);
      }))
{}

ModulationDragSource::~ModulationDragSource()
{
    // A callback firing during destruction would use a half-destroyed object, so both timers stop
    // before any member goes.
    mDragStartTimer->Stop();
    mDraggedOverTimer->Stop();
}

std::unique_ptr<DeclarativeUI::SmartComponent> ModulationDragSource::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    Settings settings;
    // The limit of 255 keeps the value within the std::uint8_t field it is stored in.
    settings.sourceIndex = XMLUtils::GetRequiredByteAttribute(&creation.node, style, "source-index",
                                                              creation.shared.numericConstants, "", 255);
    settings.destinationEditorName =
        XMLUtils::GetAttributeString(creation.shared, "destination-editor-name", &creation.node, style, "");
    settings.showDisplayOnHover = GetStyledBoolAttribute(&creation.node, style, "show-display-comp-on-hover",
                                                         false, creation.shared.numericConstants);
    const ButtonToggleAttributes attributes = GetToggleAttribute(creation.node, creation.shared);
    auto source =
        std::make_unique<ModulationDragSource>(creation.title, attributes.toggleable, std::move(settings));
    source->SetToggleAttributes(attributes);
    return source;
}

void ModulationDragSource::UpdateAfterChildrenLoading()
{
    Button::UpdateAfterChildrenLoading();
    std::vector<ModulationDragSourceDisplay*> displays;
    FindChildrenOfType(*this, displays);
    if (displays.size() > 1)
        throw CException(
            "[ModulationDragSource] Several ModulationDragSourceDisplay have been defined inside the "
            "dragsource. There must be only one",
            "Velmara::JuceVelmaraLib::ModulationDragSource::UpdateAfterChildrenLoading", __LINE__);
    // Without a display, mDisplay stays null and StartDrag drags the button itself.
    if (displays.empty())
        return;
    mDisplay = displays.front();
    // The link is a raw pointer in both directions; the display needs it to answer any IDragSource
    // call.
    mDisplay->SetOwner(this);
    mDisplay->setVisible(false);
}

void ModulationDragSource::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    Button::InitAfterAllGUILoaded(shared);
    // The editor is looked up by name only now, because it may be created after this button. If it
    // is not found, mDestinationEditor stays null and mSubsystem keeps its earlier value.
    auto* editor = shared.GetComponentAs<DestinationEditorBase>(mSettings.destinationEditorName);
    if (editor == nullptr)
        return;
    mDestinationEditor = editor;
    mSubsystem = editor->subsystem;
}

bool ModulationDragSource::RegisterSignalOnDemand(const std::string& name)
{
    // These signals exist only once somebody asks for them, which is why every emission here goes
    // through EmitIfCreated. Other names are left to Button.
    if (name == "IsDraggedOverByASource")
        DeclarativeUI::CreateSignal(*this, name, mDraggedOverSignal);
    else if (name == "IsDragging")
        DeclarativeUI::CreateSignal(*this, name, mIsDraggingSignal);
    else if (name == "StartDragging")
        DeclarativeUI::CreateSignal(*this, name, mStartSignal);
    else if (name == "StopDragging")
        DeclarativeUI::CreateSignal(*this, name, mStopSignal);
    else
        return Button::RegisterSignalOnDemand(name);
    return true;
}

void ModulationDragSource::mouseEnter(const juce::MouseEvent& e)
{
    setMouseCursor(kGrabCursor);
    Button::mouseEnter(e);
    if (mDestinationEditor != nullptr)
        mDestinationEditor->SetOwner(this);
    if (mSettings.showDisplayOnHover && mDisplay != nullptr)
        mDisplay->setVisible(true);
}

void ModulationDragSource::mouseExit(const juce::MouseEvent& e)
{
    setMouseCursor(juce::MouseCursor::NormalCursor);
    Button::mouseExit(e);
    if (mDestinationEditor != nullptr)
        mDestinationEditor->ScheduleHide();
    if (mSettings.showDisplayOnHover && mDisplay != nullptr)
        mDisplay->setVisible(false);
}

void ModulationDragSource::mouseDrag(const juce::MouseEvent& e)
{
    // Only the first drag event arms the timer, and later ones do not restart it: with events at
    // 0, 40 and 90 ms the drag still starts at 150 ms. A release before then stops the timer in
    // DragEnded, so no drag starts.
    if (!mDragging && !mDragStartTimer->IsRunning())
        mDragStartTimer->Start(kDragStartMs);
    // The position is kept in this button's coordinates, which IsPointerOver relies on when it
    // converts.
    if (mDragging)
        mLastDragPosition = e.getEventRelativeTo(this).getPosition();
    // Calls SmartComponent directly, bypassing any mouseDrag handling in Button.
    SmartComponent::mouseDrag(e);
}

// Runs from the timer, not from a mouse event. The dragging state and the signals are set even
// when there is no container to carry the drag.
void ModulationDragSource::StartDrag()
{
    mDragStartTimer->Stop();
    juce::Component* dragged = mDisplay != nullptr ? static_cast<juce::Component*>(mDisplay) : this;
    if (mDisplay != nullptr && mSettings.showDisplayOnHover)
        mDisplay->setVisible(false);
    if (mContainer != nullptr)
        mContainer->StartSourceDrag(*dragged);
    mDragging = true;
    setMouseCursor(kGrabCursor);
    DeclarativeUI::EmitIfCreated(mIsDraggingSignal, 1);
    DeclarativeUI::EmitIfCreated(mStartSignal);
    // Hides the editor at once, unlike mouseExit, which only schedules it.
    if (mDestinationEditor != nullptr)
        mDestinationEditor->setVisible(false);
}

void ModulationDragSource::mouseUp(const juce::MouseEvent& e)
{
    // Comes before the signals so that their handlers already see IsDragging() as false. A plain
    // click also emits 0 and "StopDragging", so listeners must accept a stop without a start.
    DragEnded();
    DeclarativeUI::EmitIfCreated(mIsDraggingSignal, 0);
    DeclarativeUI::EmitIfCreated(mStopSignal);
    Button::mouseUp(e);
    // Brings back the display that StartDrag hid, if the pointer is still within the group.
    if (mHovered && mSettings.showDisplayOnHover && mDisplay != nullptr)
        mDisplay->setVisible(true);
}

// Can be reached from mouseUp and through the display, so it must tolerate being called twice for
// one drag.
void ModulationDragSource::DragEnded()
{
    mDragStartTimer->Stop();
    if (!SmartComponent::IsHovered() && mContainer != nullptr) {
        setMouseCursor(juce::MouseCursor::NormalCursor);
        EmitFocusedSource(-1);
    }
    mDragging = false;
}

void ModulationDragSource::GroupEntered(const juce::MouseEvent&)
{
    setMouseCursor(kGrabCursor);
    mHovered = true;
    // Indices run from 0 to 255, which leaves -1 free to mean no focused source.
    EmitFocusedSource(mSettings.sourceIndex);
}

void ModulationDragSource::GroupExited(const juce::MouseEvent&)
{
    EmitFocusedSource(-1);
    setMouseCursor(juce::MouseCursor::NormalCursor);
    mHovered = false;
}

void ModulationDragSource::EmitFocusedSource(int source)
{
    if (mContainer != nullptr)
        mContainer->EmitFocusedSource(*this, source);
}

bool ModulationDragSource::IsPointerOver(juce::Component* component) const
{
    if (!mDragging || component == nullptr)
        return false;
    // The far edges are excluded: in a 100 by 20 component, (99, 19) is inside and (100, 19) is
    // not.
    const juce::Point<int> p = component->getLocalPoint(this, mLastDragPosition);
    return p.x >= 0 && p.y >= 0 && p.x < component->getWidth() && p.y < component->getHeight();
}

juce::Rectangle<int> ModulationDragSource::GetDropArea() const
{
    if (mDestinationEditor == nullptr)
        return getBounds();
    // getBounds() is relative to this button's parent, so the area is converted to the space of
    // the editor's parent, or of the editor itself if it has none. If the button's parent sits at
    // (200, 50) in that space, a button at (10, 10) gives an area at (210, 60).
    const juce::Component* target = mDestinationEditor->getParentComponent();
    return (target != nullptr ? target : mDestinationEditor)->getLocalArea(getParentComponent(), getBounds());
}

bool ModulationDragSource::isInterestedInDragSource(const SourceDetails& details)
{
    const IDragSource* source = AsDragSource(details.sourceComponent.get());
    return source != nullptr && source->IsSubsystemSource() == IsSubsystemSource();
}

void ModulationDragSource::itemDragEnter(const SourceDetails&)
{
    // JUCE calls this only for drags that isInterestedInDragSource accepted, so the source is not
    // checked again.
    mDraggedOverTimer->Start(kDraggedOverMs);
}

void ModulationDragSource::itemDragExit(const SourceDetails&)
{
    mDraggedOverTimer->Stop();
}

std::unique_ptr<DeclarativeUI::SmartComponent> ModulationDragSourceDisplay::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<ModulationDragSourceDisplay>(creation.title);
}

void ModulationDragSourceDisplay::DragEnded()
{
    if (mOwner != nullptr)
        mOwner->DragEnded();
}

std::uint8_t ModulationDragSourceDisplay::GetSourceIndex() const
{
    // 0 is also a valid index, so this value alone does not tell an unlinked display from source
    // 0.
    return mOwner != nullptr ? mOwner->GetSourceIndex() : 0;
}

bool ModulationDragSourceDisplay::IsPointerOver(juce::Component* component) const
{
    // The last drag position is stored in the owner's coordinates, so the owner has to do the
    // test.
    return mOwner != nullptr && mOwner->IsPointerOver(component);
}

bool ModulationDragSourceDisplay::IsSubsystemSource() const
{
    return mOwner != nullptr && mOwner->IsSubsystemSource();
}

}  // namespace Velmara::JuceVelmaraLib
