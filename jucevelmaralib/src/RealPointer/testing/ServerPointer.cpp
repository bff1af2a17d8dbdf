#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"

#include <memory>
#include <optional>

#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace Velmara::JuceVelmaraLib::Testing {

namespace {

// A popup menu takes no release in its first 250 ms.
constexpr juce::uint32 kMenuSettleMs = 300;
constexpr juce::uint32 kMenuPressMs = 150;
constexpr int kMenuClickAttempts = 3;
constexpr juce::uint32 kMenuCloseWaitMs = 10000;
constexpr juce::uint32 kMenuOpenWaitMs = 10000;

// The shown popup-menu item of that text: menu items name themselves through their accessibility.
juce::Component* FindMenuItem(juce::Component& parent, const juce::String& text)
{
    for (juce::Component* child : parent.getChildren()) {
        juce::AccessibilityHandler* handler = child->getAccessibilityHandler();
        if (handler != nullptr && handler->getRole() == juce::AccessibilityRole::menuItem &&
            handler->getTitle() == text && child->isShowing())
            return child;
        if (juce::Component* found = FindMenuItem(*child, text))
            return found;
    }
    return nullptr;
}

// A highlighted menu item takes the accessibility focus.
bool IsHighlighted(juce::Component& item)
{
    const juce::AccessibilityHandler* handler = item.getAccessibilityHandler();
    return handler != nullptr && handler->hasFocus(false);
}

juce::Component* FindShownMenuItem(const juce::String& text)
{
    juce::Desktop& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (juce::Component* found = FindMenuItem(*desktop.getComponent(i), text))
            return found;
    return nullptr;
}

// The shown menu's first window: its submenus are modal above it, and their modal states end with 0
// whatever was chosen in them.
juce::Component* ShownMenuRoot()
{
    juce::ModalComponentManager& modal = *juce::ModalComponentManager::getInstance();
    juce::Component* root = nullptr;
    for (int i = 0; i < modal.getNumModalComponents(); ++i) {
        juce::Component* window = modal.getModalComponent(i);
        const juce::AccessibilityHandler* handler = window->getAccessibilityHandler();
        if (handler == nullptr || handler->getRole() != juce::AccessibilityRole::popupMenu)
            break;
        root = window;
    }
    return root;
}

// The modal state of the shown menu ends with the chosen item's id, 0 when the menu closed without
// a choice (a click outside, or the menu closing on its own when the program lost the focus).
std::shared_ptr<std::optional<int>> WatchMenuResult()
{
    auto result = std::make_shared<std::optional<int>>();
    if (juce::Component* menu = ShownMenuRoot())
        juce::ModalComponentManager::getInstance()->attachCallback(
            menu, juce::ModalCallbackFunction::create([result](int chosen) { *result = chosen; }));
    return result;
}

}  // namespace

ServerPointer::ServerPointer() {}

void ServerPointer::Park(juce::Point<int> screen) const
{
    for (unsigned int button = 1; button <= 5; ++button)
        XTestFakeButtonEvent(mDisplay.Get(), button, False, CurrentTime);
    XTestFakeMotionEvent(mDisplay.Get(), -1, screen.x, screen.y, CurrentTime);
    XSync(mDisplay.Get(), False);
}

void ServerPointer::MoveTo(juce::Point<int> screen) const
{
    XTestFakeMotionEvent(mDisplay.Get(), -1, screen.x, screen.y, CurrentTime);
    XFlush(mDisplay.Get());
}

void ServerPointer::Press(unsigned int button) const
{
    Button(button, true);
}

void ServerPointer::Release(unsigned int button) const
{
    Button(button, false);
}

void ServerPointer::PressAndRelease(unsigned int button) const
{
    XTestFakeButtonEvent(mDisplay.Get(), button, True, CurrentTime);
    XTestFakeButtonEvent(mDisplay.Get(), button, False, CurrentTime);
    XSync(mDisplay.Get(), False);
}

void ServerPointer::Button(unsigned int button, bool down) const
{
    XTestFakeButtonEvent(mDisplay.Get(), button, down ? True : False, CurrentTime);
    XSync(mDisplay.Get(), False);
}

bool ServerPointer::Click(juce::Component& target) const
{
    if (!IsAvailable() || !RunUntil([&] { return target.isShowing(); }))
        return Fail("the target did not show");
    MoveTo(target.getScreenBounds().getCentre());
    if (!RunUntil([&] { return target.isMouseOver(true); }))
        return Fail("the pointer did not reach the target");
    const juce::MouseInputSource source = juce::Desktop::getInstance().getMainMouseSource();
    const juce::Time pressedBefore = source.getLastMouseDownTime();
    PressAndRelease();
    // JUCE has taken both once it holds a newer press and no button is down.
    if (!RunUntil([&] { return source.getLastMouseDownTime() != pressedBefore && !source.isDragging(); }))
        return Fail("the target did not take the click");
    return true;
}

ServerPointer::MenuClick ServerPointer::ClickMenuItem(const std::string& text) const
{
    for (int attempt = 0; attempt < kMenuClickAttempts; ++attempt) {
        juce::Component* item = nullptr;
        if (!RunUntil([&] { return (item = FindShownMenuItem(text)) != nullptr; })) {
            Fail("no menu item \"" + text + "\" showed");
            return MenuClick::NotShown;
        }
        const juce::Component::SafePointer<juce::Component> shown(item);
        const auto result = WatchMenuResult();
        const juce::uint32 settled = juce::Time::getMillisecondCounter() + kMenuSettleMs;
        MoveTo(item->getScreenBounds().getCentre());
        // The menu highlights the item under the pointer on its own timer; it triggers only a
        // highlighted item at the release.
        if (!RunUntil([&] {
                return result->has_value() ||
                       (shown != nullptr && shown->isMouseOver(true) && IsHighlighted(*shown) &&
                        juce::Time::getMillisecondCounter() >= settled);
            })) {
            Fail("the menu did not highlight \"" + text + "\"");
            return MenuClick::NotShown;
        }
        if (!result->has_value()) {
            Press();
            // A menu reads its buttons on its own timer: the press is held until that has run a few
            // times, as a hand holds it, so a busy message loop does not miss it.
            const juce::uint32 held = juce::Time::getMillisecondCounter() + kMenuPressMs;
            RunUntil([&] { return result->has_value() || juce::Time::getMillisecondCounter() >= held; });
            Release();
        }
        // A menu that missed the click stays open and is clicked again.
        if (RunUntil([&] { return result->has_value(); }, kMenuCloseWaitMs)) {
            if (**result != 0)
                return MenuClick::Chosen;
            Fail("the menu closed without choosing \"" + text + "\"");
            return MenuClick::ClosedWithoutChoice;
        }
    }
    Fail("the menu did not take the click on \"" + text + "\"");
    return MenuClick::NotShown;
}

bool ServerPointer::ChooseMenuItem(const std::string& text) const
{
    return ClickMenuItem(text) == MenuClick::Chosen;
}

bool ServerPointer::ChooseMenuPath(const std::vector<std::string>& path) const
{
    if (path.empty())
        return Fail("no menu item to choose");
    for (std::size_t level = 0; level + 1 < path.size(); ++level) {
        if (!HoverMenuItem(path[level]))
            return false;
        if (!RunUntil([&] { return FindShownMenuItem(path[level + 1]) != nullptr; }, kMenuOpenWaitMs))
            return Fail("the submenu of \"" + path[level] + "\" did not open");
    }
    return ChooseMenuItem(path.back());
}

bool ServerPointer::HoverMenuItem(const std::string& text) const
{
    juce::Component* item = nullptr;
    if (!RunUntil([&] { return (item = FindShownMenuItem(text)) != nullptr; }))
        return Fail("no menu item \"" + text + "\" showed");
    const juce::Component::SafePointer<juce::Component> shown(item);
    MoveTo(item->getScreenBounds().getCentre());
    if (!RunUntil([&] { return shown != nullptr && shown->isMouseOver(true) && IsHighlighted(*shown); }))
        return Fail("the menu did not highlight \"" + text + "\"");
    return true;
}

bool ServerPointer::ChooseFrom(juce::Component& opener, const std::string& text) const
{
    for (int attempt = 0; attempt < kMenuClickAttempts; ++attempt) {
        if (!Click(opener))
            return false;
        if (!RunUntil([&] { return FindShownMenuItem(text) != nullptr; }, kMenuOpenWaitMs))
            continue;
        // A list that closed on its own is opened again.
        if (const MenuClick click = ClickMenuItem(text); click != MenuClick::ClosedWithoutChoice)
            return click == MenuClick::Chosen;
    }
    return Fail("no list showed \"" + text +
                "\" after a click on its opener, or it closed without choosing it");
}

bool ServerPointer::RunUntil(const std::function<bool()>& condition, juce::uint32 limitMs) const
{
    const auto end = juce::Time::getMillisecondCounter() + limitMs;
    while (!condition()) {
        if (juce::Time::getMillisecondCounter() > end)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    }
    return true;
}

bool ServerPointer::Fail(const std::string& step) const
{
    mFailedStep = step;
    return false;
}

std::string ServerPointer::State() const
{
    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer(mDisplay.Get(), DefaultRootWindow(mDisplay.Get()), &root, &child, &rootX, &rootY, &x, &y,
                  &mask);
    const auto* under = juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse();
    return (mFailedStep.empty() ? std::string() : mFailedStep + "; ") + "pointer at " +
           std::to_string(rootX) + "," + std::to_string(rootY) + " over window " + std::to_string(child) +
           ", button mask " + std::to_string(mask) + "; JUCE: " +
           (under == nullptr ? std::string("no component")
                             : under->getName().toStdString() + " at " +
                                   under->getScreenBounds().toString().toStdString());
}

}  // namespace Velmara::JuceVelmaraLib::Testing
