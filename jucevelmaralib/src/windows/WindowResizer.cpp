/*
 * Changes the size of the root view by fixed amounts when a toggle button switches, for a plain
 * button and for one bound to a parameter. Both button classes pass their toggle state to the
 * shared Resize, which scales the amounts and adds or subtracts them. They start listening to
 * themselves only after the GUI is loaded, then apply the growth once if they are already on.
 * Without a view, Resize only notes the request and starts a timer.
 */
#include "jucevelmaralib/src/windows/WindowResizer.h"

#include "jucevelmaralib/src/windows/ResizableView.h"

#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

ResizerAttributes ReadResizerAttributes(XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetStyleNode(node.first_attribute("predefined-style"));
    ResizerAttributes attributes;
    const ConstantTable& numbers = shared.numericConstants;
    // An amount missing from both the element and its style is 0, which leaves that dimension
    // unchanged.
    attributes.widthResize =
        XMLUtils::GetBoundedIntAttribute(&node, style, "width-resize", 0, INT_MAX, numbers);
    attributes.heightResize =
        XMLUtils::GetBoundedIntAttribute(&node, style, "height-resize", 0, INT_MAX, numbers);
    // The cast gives null when the root is absent or is not a resizable view; Resize tests for
    // this before it uses the pointer.
    attributes.view = dynamic_cast<IResizableView*>(shared.rootComponent);
    return attributes;
}

void IWindowResizer::Resize(bool grow)
{
    if (!view) {
        mPending = true;
        startTimer(kRetryMs);
        return;
    }
    const int sign = grow ? 1 : -1;
    const float scale = view->GetViewScaleFactor();
    // The amount is floored before the sign is applied, so a shrink takes off exactly what a grow
    // added at the same scale. For 3 at scale 1.25, 3.75 becomes 3 and the height goes 600, 603,
    // 600; flooring -3.75 instead would give -4 and end at 599.
    const int dw = static_cast<int>(std::floor(static_cast<float>(widthResize) * scale));
    const int dh = static_cast<int>(std::floor(static_cast<float>(heightResize) * scale));
    view->SetViewSize(view->GetViewWidth() + sign * dw, view->GetRequestedHeight() + sign * dh);
    mPending = false;
}

void IWindowResizer::timerCallback()
{
    // The view is known only from the build: without one a retry can never succeed.
    if (!view) {
        stopTimer();
        LOG_WARNING("gui", "Window resizer: no view to resize");
        return;
    }
    if (mPending)
        Resize(GetResizerToggleState());
}

void IWindowResizer::OnResolutionChanged()
{
    // Grows without shrinking first, so it relies on the new resolution having reset the view to
    // its size without the growth. A switched-off resizer has nothing to add.
    if (GetResizerToggleState())
        Resize(true);
}

WindowResizerButton::WindowResizerButton(const std::string& title, const ResizerAttributes& attributes)
    : Button(title, true), ISmartComponentListener(title), IWindowResizer(attributes)
{}

WindowResizerButton::~WindowResizerButton()
{
    RemoveListener(this);
}

std::unique_ptr<WindowResizerButton> WindowResizerButton::Create(XmlNode& node, const std::string& title,
                                                                 DeclarativeUI::SShared& shared)
{
    const ButtonToggleAttributes toggle = GetToggleAttribute(node, shared);
    auto button = std::make_unique<WindowResizerButton>(title, ReadResizerAttributes(node, shared));
    button->SetToggleAttributes(toggle);
    button->ReadIconAttributes(node, shared, false);
    return button;
}

void WindowResizerButton::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    Button::InitAfterAllGUILoaded(shared);
    // Listening starts after the base class has finished loading, so a state set earlier does not
    // resize the view. The call below then applies that state once; listening sooner could count
    // the same growth twice.
    AddListener(this);
    OnResolutionChanged();
}

void WindowResizerButton::ComponentChanged(DeclarativeUI::SmartComponent* component)
{
    if (component == this)
        Resize(GetToggleState());
}

WindowResizerButtonControlled::WindowResizerButtonControlled(
    const std::string& title, bool toggleable, DeclarativeUI::IParameterControllerGenerator* generator,
    int paramId, const ResizerAttributes& attributes)
    : ButtonControlled(title, toggleable, generator, paramId),
      ISmartComponentListener(title),
      IWindowResizer(attributes)
{}

WindowResizerButtonControlled::~WindowResizerButtonControlled()
{
    RemoveListener(this);
}

std::unique_ptr<WindowResizerButtonControlled> WindowResizerButtonControlled::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const ResizerAttributes resizer = ReadResizerAttributes(creation.node, creation.shared);
    DeclarativeUI::ParametersAttributes parameters;
    // The parameter attributes are read before the button is made because its constructor needs
    // the controller generator and the parameter id.
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    const ButtonToggleAttributes toggle = GetToggleAttribute(creation.node, creation.shared);
    auto button = std::make_unique<WindowResizerButtonControlled>(
        creation.title, toggle.toggleable, parameters.builder, parameters.paramId, resizer);
    button->SetUp(creation, parameters, toggle);
    return button;
}

void WindowResizerButtonControlled::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    ButtonControlled::InitAfterAllGUILoaded(shared);
    // The same order as in the plain button: the base class finishes loading first, and a button
    // that is on by then grows the view once through the call below.
    AddListener(this);
    OnResolutionChanged();
}

void WindowResizerButtonControlled::ComponentChanged(DeclarativeUI::SmartComponent* component)
{
    if (component == this)
        Resize(GetToggleState());
}

}  // namespace Velmara::JuceVelmaraLib
