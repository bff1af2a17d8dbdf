// Mouse, focus and key handling of SmartComponent.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/SmartComponent/LinkLauncher.h"

#include <set>
#include <sstream>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

void SmartComponent::LogGuiEvent(const char* event, const juce::MouseEvent& e) const
{
    // Asked first, so that no text is built while the channel is off; moves and drags can come
    // many times a second.
    CLog* log = CLog::GetInstance();
    if (!log->IsEnabled("gui_event", ELogLevel::info))
        return;
    std::ostringstream description;
    description << "Component " << GetName() << " (x:" << e.x << ",y:" << e.y << ")(w:" << getWidth()
                << ",h:" << getHeight() << ")";
    if (const juce::Component* parent = getParentComponent())
        description << " Parent " << parent->getName() << " (w:" << parent->getWidth()
                    << ",h:" << parent->getHeight() << ")";
    log->Log(ELogLevel::info, "gui_event", event, " ", description.str(), " on component ", GetName());
}

// The signals go out before the Reacts check, so connected slots hear the press even from a
// component that does not react. The link and the listeners come after it and are skipped in that
// case.
void SmartComponent::mouseDown(const juce::MouseEvent& e)
{
    Emit<void(const std::string&)>(BuiltInSignal::MouseDown, GetName());
    Emit<void()>(BuiltInSignal::MouseDownVoid);
    Emit<void(int)>(BuiltInSignal::MouseClick, 1);
    LogGuiEvent("Down", e);
    if (!Reacts())
        return;
    if (!mLink.empty())
        GetLinkLauncher().OpenLink(mLink);
    // The click is told here or in mouseUp, depending on this flag, so one press and release gives
    // one click. Here it comes before MouseDown.
    if (mClickOnMouseDown)
        TellListeners([&](ISmartComponentListener& l) { l.ComponentClicked(this, e); });
    TellListeners([&](ISmartComponentListener& l) { l.MouseDown(this, e); });
}

void SmartComponent::mouseUp(const juce::MouseEvent& e)
{
    Emit<void()>(BuiltInSignal::MouseUpVoid);
    Emit<void(int)>(BuiltInSignal::MouseClick, 0);
    LogGuiEvent("Up", e);
    if (!Reacts())
        return;
    // The click is told before MouseUp, so by default listeners hear down, clicked, up.
    if (!mClickOnMouseDown)
        TellListeners([&](ISmartComponentListener& l) { l.ComponentClicked(this, e); });
    TellListeners([&](ISmartComponentListener& l) { l.MouseUp(this, e); });
}

void SmartComponent::mouseMove(const juce::MouseEvent& e)
{
    LogGuiEvent("Move", e);
    if (Reacts())
        TellListeners([&](ISmartComponentListener& l) { l.MouseMoved(this, e); });
}

void SmartComponent::mouseDrag(const juce::MouseEvent& e)
{
    LogGuiEvent("Drag", e);
    if (Reacts())
        TellListeners([&](ISmartComponentListener& l) { l.MouseDragged(this, e); });
    // Sent whether or not the component reacts. The y is relative to this component: a drag to (2,
    // 7) emits 7.
    Emit<void(int)>(BuiltInSignal::ComponentDraggedY, e.getPosition().getY());
}

// Has no Reacts check, and neither has mouseExit. Listeners can thus match each enter with its
// exit even if the component is disabled in between.
void SmartComponent::mouseEnter(const juce::MouseEvent& e)
{
    Emit<void(int)>(BuiltInSignal::MouseHover, 1);
    LogGuiEvent("Enter", e);
    TellListeners([&](ISmartComponentListener& l) { l.MouseEntered(this, e); });
}

void SmartComponent::mouseExit(const juce::MouseEvent& e)
{
    Emit<void(int)>(BuiltInSignal::MouseHover, 0);
    LogGuiEvent("Exit", e);
    TellListeners([&](ISmartComponentListener& l) { l.MouseExited(this, e); });
}

void SmartComponent::mouseDoubleClick(const juce::MouseEvent& e)
{
    Emit<void()>(BuiltInSignal::MouseDoubleClickVoid);
    LogGuiEvent("Double Click", e);
    TellListeners([&](ISmartComponentListener& l) { l.ComponentDoubleClicked(this, e); });
}

void SmartComponent::focusGained(FocusChangeType)
{
    TellListeners([&](ISmartComponentListener& l) { l.FocusGained(this); });
}

void SmartComponent::focusLost(FocusChangeType)
{
    TellListeners([&](ISmartComponentListener& l) { l.FocusLost(this); });
}

// Tells whether Tab may stop here. A component without an accessibility handler qualifies; one
// whose handler has the ignored role or an ignored state is passed over.
bool SmartComponent::CanTakeTabFocus()
{
    if (!isShowing() || !Reacts() || !getWantsKeyboardFocus() || !isEnabled())
        return false;
    const juce::AccessibilityHandler* handler = getAccessibilityHandler();
    return handler == nullptr || (handler->getRole() != juce::AccessibilityRole::ignored &&
                                  !handler->getCurrentState().isIgnored());
}

namespace {

// JUCE gives the focus only to a component on the screen (and asserts on any other).
void GiveFocus(juce::Component& component)
{
    if (component.isShowing())
        component.grabKeyboardFocus();
}

}  // namespace

// Returns true if the layer used up the key. It reads mAccessibilityLayer without a check, so the
// caller must make sure that it is set.
bool SmartComponent::MoveFocusInLayer(const juce::KeyPress& key)
{
    if (key.getKeyCode() == juce::KeyPress::tabKey) {
        const bool forward = !key.getModifiers().isShiftDown();
        SmartComponent* from = this;
        // A layer tree wraps around: once a member comes again, none of them can take the focus.
        std::set<const SmartComponent*> passed{this};
        while (SmartComponent* next = mAccessibilityLayer->NextMember(*from, forward)) {
            if (!passed.insert(next).second)
                break;
            if (next->CanTakeTabFocus()) {
                next->grabKeyboardFocus();
                return true;
            }
            // A member that is passed over is still reported to its own layer as the current one,
            // and the search goes on from it.
            if (IAccessibilityLayer* layer = next->GetAccessibilityLayer())
                layer->FocusGained(*next);
            from = next;
        }
        // Reached when the members run out or start to repeat. With a, b and c, where b and c
        // cannot take the focus, Tab on a passes both and comes back to a. Shift+Tab ends at the
        // first member too.
        SmartComponent* first = mAccessibilityLayer->FirstMemberOfTree();
        if (first == nullptr)
            return false;
        GiveFocus(*first);
        // The key counts as used even if the member is not showing and GiveFocus did nothing.
        return true;
    }
    if (SmartComponent* member = mAccessibilityLayer->MemberForShortcut(key)) {
        GiveFocus(*member);
        return true;
    }
    return false;
}

// The layer comes first, so its shortcuts and Tab win over the keys handled below. Returning false
// lets JUCE offer the key to the parent component.
bool SmartComponent::keyPressed(const juce::KeyPress& key)
{
    if (mAccessibilityLayer != nullptr && MoveFocusInLayer(key))
        return true;
    const int code = key.getKeyCode();
    if (code == juce::KeyPress::returnKey) {
        if (!mReturnKeyClicks) {
            TellListeners([&](ISmartComponentListener& l) { l.ReturnKeyPressed(this); });
            // The listeners are told, but the key stays unused and travels on to the parent.
            return false;
        }
        // Plays a press and a release through the mouse path, so signals and listeners get what a
        // real click gives them.
        SimulateMouse(true, true);
        return true;
    }
    // The answer is true if at least one listener handled the key.
    if (code == juce::KeyPress::escapeKey)
        return AskListenersAny([&](ISmartComponentListener& l) { return l.EscapeKeyPressed(this); });
    if (code == juce::KeyPress::upKey || code == juce::KeyPress::downKey) {
        const bool isUp = code == juce::KeyPress::upKey;
        return AskListenersAny([&](ISmartComponentListener& l) { return l.UpDownKeyPressed(this, isUp); });
    }
    return false;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
