/*
 * Shows a panel above its parent, with a transparent panel between them that catches clicks
 * outside it. Attributes are read first, then UpdateAfterChildrenLoading binds the parent, then
 * InitAfterAllGUILoaded resolves the reference components; Show does nothing until a parent is
 * bound. Show remembers the component that had the focus and Hide gives it back. As a listener,
 * the panel hears clicks on the transparent panel, size changes of the parent, and the deletion of
 * the parent or focus owner, whose plain pointers it must then drop.
 */
#include "jucevelmaralib/src/windows/TopLevelComponent.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <sstream>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

// Alpha is 0, so the panel paints nothing but still catches clicks.
constexpr std::uint32_t kTopLevelNoColour = 0x00ffffffu;

// Splits at semicolons and skips empty parts: "A;;B;" gives A and B. Spaces are kept as part of a
// name.
std::vector<std::string> SplitNames(const std::string& text)
{
    std::vector<std::string> names;
    std::stringstream stream(text);
    for (std::string name; std::getline(stream, name, ';');)
        if (!name.empty())
            names.push_back(name);
    return names;
}

}  // namespace

// Takes the focus for a panel shown while it was off screen, once it and its parents show.
class ATopLevelComponent::FocusWhenShowing : public juce::ComponentMovementWatcher {
public:
    explicit FocusWhenShowing(ATopLevelComponent& panel) : ComponentMovementWatcher(&panel), mPanel(panel) {}

    // Set by TakeTheFocus when the panel is not on screen, cleared by Hide or once the focus is
    // taken.
    bool pending = false;

private:
    void componentMovedOrResized(bool, bool) override {}
    void componentPeerChanged() override {}
    void componentVisibilityChanged() override
    {
        // The panel can be visible while a parent is still hidden, so the request stays pending
        // until isShowing is true for the whole chain. It is cleared before the grab, so that a
        // visibility change caused by the focus move does not grab again.
        if (pending && mPanel.isShowing()) {
            pending = false;
            mPanel.grabKeyboardFocus();
        }
    }

    ATopLevelComponent& mPanel;
};

// The panel starts hidden. The transparent panel reports its click on the press, without waiting
// for the release.
ATopLevelComponent::ATopLevelComponent(const std::string& name, std::uint8_t flags)
    : OpenGLRenderedSmartComponent(name),
      ISmartComponentListener(name),
      mTransparentPanel(name + "_TransparentPanel"),
      mFlags(flags)
{
    setWantsKeyboardFocus(true);
    mTransparentPanel.AddListener(this);
    mTransparentPanel.SetClickOnMouseDown(true);
    setVisible(false);
}

// Leaves the listener lists of the components that may outlive this one. The transparent panel is
// a member but also a child of the parent, so it is detached here; removeChildComponent does not
// delete it.
ATopLevelComponent::~ATopLevelComponent()
{
    mTransparentPanel.RemoveListener(this);
    if (mParent)
        mParent->RemoveListener(this);
    ForgetFocusOwner();
    if (auto* holder = mTransparentPanel.getParentComponent())
        holder->removeChildComponent(&mTransparentPanel);
}

std::unique_ptr<ATopLevelComponent> ATopLevelComponent::Create(XmlNode& node, const std::string& title,
                                                               DeclarativeUI::SShared& shared)
{
    // The flag given here is overwritten by InitFromNode, which sets each of the flags again.
    auto created = std::make_unique<ATopLevelComponent>(title, kCenterOnOpening);
    created->InitFromNode(node, title, shared);
    return created;
}

void ATopLevelComponent::SetFlag(Flag flag, bool on)
{
    // The operators promote to int, hence the casts. Other bits are kept: 0x30 with kDarkenParent
    // on becomes 0x38.
    mFlags = on ? static_cast<std::uint8_t>(mFlags | flag) : static_cast<std::uint8_t>(mFlags & ~flag);
}

void ATopLevelComponent::InitFromNode(XmlNode& node, const std::string& title, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const auto flag = [&](const char* name, bool fallback) {
        return GetStyledBoolAttribute(&node, style, name, fallback, shared.numericConstants);
    };
    // Without any attribute the result is 0x10 | 0x20 = 0x30: centred and capturing keys.
    SetFlag(kCloseOnClick, flag("close-on-click", false));
    SetFlag(kCloseOnEscape, flag("close-on-escape", false));
    SetFlag(kDarkenParent, flag("darkening-parent", false));
    SetFlag(kCenterOnOpening, flag("center-on-opening", true));
    SetFlag(kCaptureAllKeys, flag("capture-all-keys", true));
    // The colour is read only when darkening is on; otherwise the default stays.
    if (mFlags & kDarkenParent)
        if (const auto colour = AColour::ReadOptionalColourAttribute(&node, "darkening-color", style, shared))
            mDarkeningColour = *colour;
    const std::string containers =
        XMLUtils::GetAttributeString(shared, "rf-container-ref", &node, style, std::string());
    // Without container names the references stay empty, and UpdatePosition falls back to
    // centring.
    if (!containers.empty()) {
        mContainerPosition.referenceNames = SplitNames(containers);
        mContainerPosition.ReadReferenceAttributes(node, style, title, shared);
    }
    mOverlayDisabled = flag("disable-transparent-overlay", false);
}

void ATopLevelComponent::UpdateAfterChildrenLoading()
{
    // The cast also gives null when there is no parent at all, so that case throws too.
    mParent = dynamic_cast<SmartComponent*>(getParentComponent());
    if (!mParent)
        throw CException("The parent component of toplevel " + GetName() + " should be a smartcomponent",
                         "jucevelmaralib/src/widgets/ATopLevelComponent", 53);
    mParent->AddListener(this);
    setVisible(false);  // the builder made it visible when it attached it
    if (!mOverlayDisabled) {
        // Index -1 adds the panel in front of its siblings, still invisible; Show settles the
        // final order.
        mParent->addChildComponent(mTransparentPanel, -1);
        mTransparentPanel.AttachToView();
    }
}

void ATopLevelComponent::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    if (!mContainerPosition.referenceNames.empty() && shared.rootComponent) {
        // With "A;B" both components are stored, and referenceName ends as B, the last one.
        for (const std::string& name : mContainerPosition.referenceNames) {
            mContainerPosition.references[name] = shared.rootComponent->GetRequiredChild(name, true);
            mContainerPosition.referenceName = name;
        }
    }
    // mContainerPosition keeps what the attributes asked for; mReferencePosition is the working
    // copy that SetReferencePosition changes and Hide restores.
    mReferencePosition = mContainerPosition;
    if (!mReferencePosition.references.empty() && mReferencePosition.changeComponentPosition)
        mReferencePosition.InitRefPosition(*this);
}

void ATopLevelComponent::Show()
{
    if (!mParent)
        return;
    // When the panel itself has the focus, as on a second Show, the earlier owner is kept.
    // Listening to the owner lets ComponentDeleted clear the pointer if it dies while the panel is
    // open.
    if (auto* focused = dynamic_cast<SmartComponent*>(juce::Component::getCurrentlyFocusedComponent());
        focused && focused != this) {
        ForgetFocusOwner();
        mFocusOwner = focused;
        mFocusOwner->AddListener(this);
    }
    mTransparentPanel.setSize(mParent->getWidth(), mParent->getHeight());
    mTransparentPanel.SetFillColour((mFlags & kDarkenParent) ? mDarkeningColour
                                                             : juce::Colour(kTopLevelNoColour));
    mTransparentPanel.setVisible(true);
    setVisible(true);
    UpdatePosition();
    // On top as the panel is, so that it covers (and darkens) a panel shown before it.
    mTransparentPanel.setAlwaysOnTop(true);
    // The transparent panel goes to the front first and the component second, so the component
    // ends above it. The false argument keeps toFront from moving the focus.
    mTransparentPanel.toFront(false);
    setAlwaysOnTop(true);
    toFront(false);
    TakeTheFocus();
    // The signal exists only once someone has asked for it by name.
    if (mOpenFinished)
        (*mOpenFinished)();
}

// JUCE gives the focus only to a component on screen; otherwise the request is left to the
// watcher, created once and then reused.
void ATopLevelComponent::TakeTheFocus()
{
    if (isShowing()) {
        grabKeyboardFocus();
        return;
    }
    if (!mFocusWhenShowing)
        mFocusWhenShowing = std::make_unique<FocusWhenShowing>(*this);
    mFocusWhenShowing->pending = true;
}

void ATopLevelComponent::Hide()
{
    // Without this, a panel hidden before its page appears would still have a focus request
    // waiting.
    if (mFocusWhenShowing)
        mFocusWhenShowing->pending = false;
    mTransparentPanel.setVisible(false);
    mTransparentPanel.setAlwaysOnTop(false);
    setAlwaysOnTop(false);
    // Copied first, because ForgetFocusOwner resets the member.
    SmartComponent* owner = mFocusOwner;
    ForgetFocusOwner();
    // The owner may have gone from the screen since (a panel hidden meanwhile).
    if (owner && owner->isShowing()) {
        owner->grabKeyboardFocus();
    } else {
        // Without a usable owner, the focus goes to the first member of the nearest accessibility
        // layer among the parent and its ancestors. The search stops at that layer even if it has
        // no member.
        for (juce::Component* c = mParent; c; c = c->getParentComponent())
            if (auto* smart = dynamic_cast<SmartComponent*>(c); smart && smart->GetAccessibilityLayer()) {
                if (SmartComponent* first = smart->GetAccessibilityLayer()->FirstMemberOfTree())
                    first->grabKeyboardFocus();
                break;
            }
    }
    // Done after the focus has moved, since JUCE moves the focus by itself when a focused
    // component is hidden.
    setVisible(false);
    mReferencePosition = mContainerPosition;
}

// Stops listening before dropping the pointer, so a former owner no longer calls back.
void ATopLevelComponent::ForgetFocusOwner()
{
    if (mFocusOwner)
        mFocusOwner->RemoveListener(this);
    mFocusOwner = nullptr;
}

void ATopLevelComponent::UpdatePosition()
{
    if (!mParent)
        return;
    if (!mReferencePosition.references.empty()) {
        // An explicit position already holds fractions. A computed place is in pixels and is
        // divided by the parent's size: x 100 in a parent 400 wide becomes 0.25. A parent without
        // size is skipped to avoid a division by zero.
        if (!mReferencePosition.explicitPosition) {
            mReferencePosition.ComputePlace(*this);
            if (mParent->getWidth() > 0 && mParent->getHeight() > 0) {
                mReferencePosition.x /= static_cast<float>(mParent->getWidth());
                mReferencePosition.y /= static_cast<float>(mParent->getHeight());
            }
        }
        if (mReferencePosition.changeComponentPosition)
            setBounds(static_cast<int>(static_cast<float>(mParent->getWidth()) * mReferencePosition.x),
                      static_cast<int>(static_cast<float>(mParent->getHeight()) * mReferencePosition.y),
                      getWidth(), getHeight());
        // A panel with references is never centred, even when its position may not be changed.
        return;
    }
    // In a parent 400 wide, a panel 100 wide goes to 200 - 50 = 150.
    if (mFlags & kCenterOnOpening) {
        setTopLeftPosition(mParent->getWidth() / 2 - getWidth() / 2,
                           mParent->getHeight() / 2 - getHeight() / 2);
        mTransparentPanel.setSize(mParent->getWidth(), mParent->getHeight());
    }
}

void ATopLevelComponent::LayoutOwnedChildren()
{
    OpenGLRenderedSmartComponent::LayoutOwnedChildren();
    // On screen, a new layout repeats the whole of Show, so the focus is taken and OpenFinished is
    // raised again.
    if (isShowing())
        Show();
    else
        UpdatePosition();
}

bool ATopLevelComponent::keyPressed(const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();
    // Escape with shift, ctrl or alt held is treated as an ordinary key.
    if (key.getKeyCode() == juce::KeyPress::escapeKey && !modifiers.isShiftDown() &&
        !modifiers.isCtrlDown() && !modifiers.isAltDown() && (mFlags & kCloseOnEscape)) {
        Hide();
        return true;
    }
    const bool handled = SmartComponent::keyPressed(key);
    // Reporting a key as used keeps JUCE from offering it to the parent components.
    return (mFlags & kCaptureAllKeys) ? true : handled;
}

void ATopLevelComponent::TransparentPanelClicked()
{
    LOG_INFO("gui", "Click on transparent panel ", mTransparentPanel.GetName());
    if (mFlags & kCloseOnClick)
        Hide();
}

void ATopLevelComponent::ComponentClicked(SmartComponent* component, const juce::MouseEvent&)
{
    // Several components report to this listener, so the sender has to be checked.
    if (component == &mTransparentPanel)
        TransparentPanelClicked();
}

void ATopLevelComponent::Resized(SmartComponent* component)
{
    if (component == mParent)
        UpdatePosition();
}

void ATopLevelComponent::ComponentDeleted(SmartComponent* component)
{
    // The two tests are separate because one component can be both parent and focus owner.
    if (component == mParent)
        mParent = nullptr;
    if (component == mFocusOwner)
        mFocusOwner = nullptr;
}

void ATopLevelComponent::SetReferencePosition(const std::string& name)
{
    mReferencePosition.referenceName = name;
    try {
        // A failure comes as an exception; it is caught so that a caller of the slot is not
        // interrupted, and the placing below is skipped.
        mReferencePosition.InitRefPosition(*this);
    } catch (const std::exception& error) {
        LOG_ERROR("[ATopLevelComponent]", "Can not set the reference position: ", error.what());
        return;
    }
    UpdatePosition();
}

bool ATopLevelComponent::RegisterSignalOnDemand(const std::string& name)
{
    if (name == "OpenFinished") {
        // Created on request, so Show has nothing to raise for a panel nobody listens to.
        mOpenFinished = std::make_unique<boost::signals2::signal<void()>>();
        RegisterSignal<void()>(name, mOpenFinished.get());
        return true;
    }
    return SmartComponent::RegisterSignalOnDemand(name);
}

bool ATopLevelComponent::RegisterSlotOnDemand(const std::string& name)
{
    if (name == "SetReferencePosition") {
        RegisterSlot<void(const std::string&)>(
            name, [this](const std::string& reference) { SetReferencePosition(reference); });
        return true;
    }
    return SmartComponent::RegisterSlotOnDemand(name);
}

}  // namespace Velmara::JuceVelmaraLib
