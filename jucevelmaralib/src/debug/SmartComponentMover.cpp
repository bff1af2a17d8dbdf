/*
 * Shows the edited component's bounds in text rows and moves the component in three ways. Return
 * in a row applies the typed numbers directly with setBounds, while Shift-drags and arrow keys go
 * through ClampInside and then PlaceEdited, which also records the place with the parent. A drag
 * depends on the press before it, because MouseDown stores the origin that MouseDragged adds its
 * offset to.
 */
#include "jucevelmaralib/src/debug/SmartComponentMover.h"

#include "jucevelmaralib/src/debug/DebugTools.h"

#include "basictools/log/LoggedCall.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib::Debug {

namespace {

// The parent's area, or the display's without a parent.
juce::Rectangle<int> ParentArea(const juce::Component& component)
{
    // Local bounds share the coordinate system of the child's position; ClampInside uses only
    // their width and height.
    if (const juce::Component* parent = component.getParentComponent())
        return parent->getLocalBounds();
    const juce::Displays::Display* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    // Without a display the area is empty, so ClampInside puts the component at (0, 0).
    return display ? display->userArea : juce::Rectangle<int>();
}

// The y axis grows downwards, so up is -1. A zero step stands for any other key, and keyPressed
// relies on that to turn it down.
juce::Point<int> ArrowStep(const juce::KeyPress& key)
{
    if (key.isKeyCode(juce::KeyPress::upKey))
        return {0, -1};
    if (key.isKeyCode(juce::KeyPress::downKey))
        return {0, 1};
    if (key.isKeyCode(juce::KeyPress::leftKey))
        return {-1, 0};
    if (key.isKeyCode(juce::KeyPress::rightKey))
        return {1, 0};
    return {};
}

}  // namespace

juce::Point<int> ClampInside(juce::Point<int> position, juce::Rectangle<int> component,
                             juce::Rectangle<int> area)
{
    // The lower bound must come last: a width of 300 in an area of 200 gives the limit -100, which
    // max lifts to 0. A width of 50 gives the limit 150.
    const int x = std::max(std::min(position.x, area.getWidth() - component.getWidth()), 0);
    const int y = std::max(std::min(position.y, area.getHeight() - component.getHeight()), 0);
    return {x, y};
}

SmartComponentMover::SmartComponentMover(const std::string& name)
    : DebugComponentEditor(name), mTitle(name + "_title")
{
    SetDebugToolTitle(mTitle, *this, "Component Mover");
    for (const char* row : {"title", "x", "y", "w", "h"})
        AddRow(row).GetEntry().addListener(this);
}

SmartComponentMover::~SmartComponentMover()
{
    // The rows are reached through the base class, which is destroyed after this body, so the
    // entries still exist here and can drop their pointer to the mover.
    for (const auto& row : GetRows())
        row->GetEntry().removeListener(this);
}

void SmartComponentMover::UpdateFromComponent()
{
    SmartComponent* edited = GetEditedComponent();
    SetAttributeText("title", edited ? edited->GetName() : "");
    SetAttributeText("x", edited ? std::to_string(edited->getX()) : "");
    SetAttributeText("y", edited ? std::to_string(edited->getY()) : "");
    SetAttributeText("w", edited ? std::to_string(edited->getWidth()) : "");
    SetAttributeText("h", edited ? std::to_string(edited->getHeight()) : "");
}

void SmartComponentMover::LayoutOwnedChildren()
{
    LayoutTitleAndRows(mTitle);
}

void SmartComponentMover::MouseDown(SmartComponent* component, const juce::MouseEvent& event)
{
    if (component == nullptr || component != GetEditedComponent())
        return;
    if (event.mods.isShiftDown()) {
        // This has to precede the grab, since JUCE gives the focus only to a component that wants
        // it. The arrow keys need that focus.
        setWantsKeyboardFocus(true);
        grabKeyboardFocus();
        // Drag offsets count from the press, not from the previous event, so they are added to
        // this fixed origin; adding them to the current position would move the component further
        // with each event.
        mDragOrigin = component->getPosition();
    } else {
        setWantsKeyboardFocus(false);
    }
    UpdateFromComponent();
}

void SmartComponentMover::MouseDragged(SmartComponent* component, const juce::MouseEvent& event)
{
    if (component == nullptr || component != GetEditedComponent() || !event.mods.isShiftDown())
        return;
    // A drag moves only a child of a SmartComponent; with another parent just the rows are
    // refreshed.
    if (dynamic_cast<SmartComponent*>(component->getParentComponent()) != nullptr) {
        const juce::Point<int> offset = event.getOffsetFromDragStart();
        PlaceEdited(ClampInside(mDragOrigin + offset, component->getBounds(), ParentArea(*component)));
    }
    UpdateFromComponent();
}

bool SmartComponentMover::keyPressed(const juce::KeyPress& key)
{
    SmartComponent* edited = GetEditedComponent();
    const juce::Point<int> step = ArrowStep(key);
    // Returning false leaves the key to other handlers. An arrow counts as handled even when the
    // clamp keeps the component where it is.
    if (edited == nullptr || step.isOrigin())
        return false;
    PlaceEdited(ClampInside(edited->getPosition() + step, edited->getBounds(), ParentArea(*edited)));
    return true;
}

void SmartComponentMover::textEditorReturnKeyPressed(juce::TextEditor& entry)
{
    SmartComponent* edited = GetEditedComponent();
    if (edited == nullptr || !IsRowEntry(entry))
        return;
    // A row that is no expression is logged and moves nothing.
    Velmara::CallLogged("gui", "Component Mover", [&] {
        // All four values are worked out before setBounds runs, so a failing row cannot leave the
        // bounds half applied. The title row is not read, and the numbers are not clamped to the
        // parent.
        edited->setBounds(GetAttributeValue("x"), GetAttributeValue("y"), GetAttributeValue("w"),
                          GetAttributeValue("h"));
    });
}

bool SmartComponentMover::IsRowEntry(const juce::TextEditor& entry) const
{
    // Compares addresses, not texts, because two rows may hold the same text.
    return std::any_of(GetRows().begin(), GetRows().end(),
                       [&](const auto& row) { return &row->GetEntry() == &entry; });
}

// Needs an edited component: both callers have checked for one. The size stays as it is and only
// the position changes.
void SmartComponentMover::PlaceEdited(juce::Point<int> position)
{
    SmartComponent* edited = GetEditedComponent();
    const juce::Rectangle<int> bounds = edited->getBounds().withPosition(position);
    edited->setBounds(bounds);
    if (SmartComponent* parent = dynamic_cast<SmartComponent*>(edited->getParentComponent()))
        parent->SetOwnedChildRelativeBounds(edited, bounds);
}

}  // namespace Velmara::JuceVelmaraLib::Debug
