/*
 * Lets a slot be dragged, by its own surface or by named handle components, and passes the work to
 * its container. Mouse events lead to StartDrag, which asks the container to begin the drag; when
 * the dragged slot enters another one, itemDragEnter asks the container to move it. Handles are
 * looked up once the children are loaded, and dragging needs SetContainer to have been called
 * first.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/DraggableSlot.h"

#include "jucevelmaralib/src/widgets/SmallEditors/DraggableSlotContainer.h"

#include "basictools/core/CException.h"
#include "basictools/stlutils/stlutils.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {
namespace {

// JUCE decodes its dragging hand from a GIF whose decoder reads out of bounds; the system's
// pointing hand stands in for it.
constexpr juce::MouseCursor::StandardCursorType kDragCursor = juce::MouseCursor::PointingHandCursor;

}  // namespace

DraggableSlot::DraggableSlot(const std::string& name, DeclarativeUI::SShared& shared)
    : SmartComponentMouseGroup(name), ISmartComponentListener(name + "_Listener"), mShared(shared)
{}

DraggableSlot::~DraggableSlot() = default;

// Handles are held as plain pointers, so a deleted one must leave the list.
void DraggableSlot::ComponentDeleted(DeclarativeUI::SmartComponent* component)
{
    std::erase(mHandles, component);
}

std::unique_ptr<DeclarativeUI::SmartComponent> DraggableSlot::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto slot = std::make_unique<DraggableSlot>(creation.title, creation.shared);
    slot->ReadAttributes(creation.node, creation.shared.GetPredefinedStyleNode(&creation.node));
    return slot;
}

void DraggableSlot::ReadAttributes(const XmlNode& node, const XmlNode* style)
{
    const std::string number = XMLUtils::GetAttributeString(mShared, "slot-index", &node, style, "");
    // Without the attribute the slot keeps number 0. The value is stored in one byte, like the
    // entries of the container's order.
    if (!number.empty())
        mSlotNumber =
            static_cast<std::uint8_t>(DeclarativeUI::EvaluateExpression(&mShared.numericConstants, number));
    const std::string handles = XMLUtils::GetAttributeString(mShared, "drag-handles", &node, style, "");
    if (!handles.empty())
        stlutils::split(mHandleNames, false, handles, ",");
}

void DraggableSlot::SetDragHover(bool hover)
{
    mDragHover = hover;
    repaint();
}

// The flag set by the container adds to the normal mouse hover, so slots look hovered during a
// drag wherever the pointer is.
bool DraggableSlot::IsHovered() const
{
    return mDragHover || SmartComponentMouseGroup::IsHovered();
}

void DraggableSlot::UpdateAfterChildrenLoading()
{
    SmartComponentMouseGroup::UpdateAfterChildrenLoading();
    // Names can be resolved only now that the components exist. The slot listens to each handle
    // and so receives its mouse events.
    for (const std::string& name : mHandleNames) {
        DeclarativeUI::SmartComponent* handle = mShared.FindComponent(name);
        if (handle == nullptr)
            VELMARA_THROW("[DraggableSlot] component " + name + " not found");
        handle->AddListener(this);
        mHandles.push_back(handle);
    }
    // May be null; the container checks for that before using it.
    mDragStyle = mShared.FindComponent(GetName() + "_Drag_and_Drop_Style");
}

bool DraggableSlot::isInterestedInDragSource(const SourceDetails& details)
{
    return dynamic_cast<DraggableSlot*>(details.sourceComponent.get()) != nullptr;
}

void DraggableSlot::itemDragEnter(const SourceDetails& details)
{
    // The order changes as soon as the dragged slot enters this one, not on the drop, so the user
    // sees the result while dragging.
    if (auto* dragged = dynamic_cast<DraggableSlot*>(details.sourceComponent.get()); dragged && mContainer)
        mContainer->MoveSlot(*dragged, *this);
}

void DraggableSlot::StartDrag()
{
    // Drag events keep arriving while the mouse moves; the flag lets just the first one start a
    // drag, until EndDrag clears it.
    if (mDragging || mContainer == nullptr)
        return;
    mDragging = true;
    mContainer->StartSlotDrag(*this);
}

void DraggableSlot::EndDrag()
{
    mDragging = false;
    setMouseCursor(juce::MouseCursor::NormalCursor);
}

void DraggableSlot::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponentMouseGroup::mouseDrag(e);
    // With handles present, dragging the slot's own surface does nothing; only MouseDragged may
    // start the drag.
    if (!mHandles.empty() || mDragging || mContainer == nullptr)
        return;
    StartDrag();
    setMouseCursor(kDragCursor);
}

void DraggableSlot::mouseUp(const juce::MouseEvent& e)
{
    SmartComponentMouseGroup::mouseUp(e);
    EndDrag();
}

void DraggableSlot::MouseEntered(DeclarativeUI::SmartComponent* handle, const juce::MouseEvent&)
{
    handle->setMouseCursor(kDragCursor);
}

void DraggableSlot::MouseExited(DeclarativeUI::SmartComponent* handle, const juce::MouseEvent&)
{
    handle->setMouseCursor(juce::MouseCursor::NormalCursor);
}

// A handle's drag moves the whole slot, so the cursor is set on the slot as well as on the handle.
void DraggableSlot::MouseDragged(DeclarativeUI::SmartComponent*, const juce::MouseEvent&)
{
    setMouseCursor(kDragCursor);
    StartDrag();
}

void DraggableSlot::MouseUp(DeclarativeUI::SmartComponent*, const juce::MouseEvent&)
{
    // The button was pressed on the handle, so its release is reported here and must clear the
    // drag flag too.
    EndDrag();
}

}  // namespace Velmara::JuceVelmaraLib
