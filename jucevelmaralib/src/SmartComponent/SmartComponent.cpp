/*
 * Runs a widget's life from construction to teardown, its table of named attributes, the layout of
 * its owned children and its visibility. A size change enters through setBounds, from which JUCE
 * calls resized(); that lays out the owned children, whose own resized() carries the layout down
 * the tree, and then tells the listeners. A visibility change first asks the listeners, then
 * travels to the owned children and ends in signals. Emitting a signal that no connection asked
 * for does nothing. Attributes set by name end in the same setters and members that code uses
 * directly.
 */
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/graphics/RecordedAttributeCopy.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// value computed in double precision, narrowed to float, then truncated toward zero; not finite
// gives 0 and values beyond the int range give its limits.
int TruncatedThroughFloat(double value)
{
    // The narrowing rounds to the nearest float before the cut, so a product just short of a whole
    // number is not lost: 2.99999999 becomes 3.0f and gives 3, where truncating the double would
    // give 2.
    const float narrowed = static_cast<float>(value);
    if (!std::isfinite(narrowed))
        return 0;
    // The int maximum is not representable as a float and becomes 2147483648, one too many for an
    // int, so the comparison must include equality to keep the final cast in range.
    if (narrowed >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (narrowed <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(narrowed);
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int Rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

}  // namespace

SmartComponent::SmartComponent(const std::string& name)
    : juce::Component(juce::String::fromUTF8(name.c_str())), ADrawable(name)
{
    // The two state looks take this component's own look as their parent, and repaint requests of
    // the drawables come back through RepaintDrawable.
    mHoverDrawable.SetParent(this);
    mDisabledDrawable.SetParent(this);
    SetRepaintHandler(this);
    SetRepaintsOnMouseActivity(false);
}

SmartComponent::~SmartComponent()
{
    // Listeners are told while the members and owned children still exist. ForgetComponent is
    // called directly because RemoveListener would erase from the set this loop is walking.
    for (ISmartComponentListener* listener : mListeners) {
        listener->ComponentDeleted(this);
        listener->ForgetComponent(this);
    }
    // From here on nothing set off by the teardown can reach a listener that has already been told
    // of the deletion.
    mListeners.clear();
    mOnDemandListener = nullptr;
    // Once the signals are gone Emit finds null pointers, so the deletion of the children below
    // cannot call connected slots through this component.
    for (auto it = mBuiltInSignals.rbegin(); it != mBuiltInSignals.rend(); ++it)
        it->reset();
    mLastAddedChild.clear();
    DeleteOwnedChildren();
    // The juce::Component base outlives the members, so it has to let go of the look and feel
    // before the member that owns it is destroyed.
    if (mOwnedLookAndFeel)
        setLookAndFeel(nullptr);
}

const AttributesHolder::AttributeTable& SmartComponent::GetAttributesTable() const
{
    // Built once, at the first call, and shared by every instance; the rows therefore hold
    // accessors and member pointers, never the values of one component.
    static const AttributeTable table = [] {
        // This drawable exists only to reach the table of ADrawable; its rows are copied into the
        // new table before it goes out of scope.
        const ADrawable drawable;
        const AttributeTable& looks = drawable.GetAttributesTable();
        AttributeTable built(looks, "smartcomponent");
        // The drawable's rows now occur three times: plain for the component's own look, and with
        // a prefix for the hover and disabled looks. For the rows bound directly to members, the
        // default given here repeats the member's initialiser in the header, such as 350 for the
        // tooltip delay, so change both together.
        built
            .ImportTable(
                looks,
                [](AttributesHolder& h) -> AttributesHolder& {
                    // The row arrives with the SmartComponent as holder and is redirected to the
                    // drawable inside it, so the accessors of ADrawable work unchanged.
                    return HolderAs<SmartComponent>(h).mHoverDrawable;
                },
                "hover-")
            .ImportTable(
                looks,
                [](AttributesHolder& h) -> AttributesHolder& {
                    return HolderAs<SmartComponent>(h).mDisabledDrawable;
                },
                "disable-")
            .AddStringAttribute("title", &SmartComponent::GetTitle, &SmartComponent::SetTitle, "")
            .AddIntAttribute("x", &SmartComponent::GetX, &SmartComponent::SetX, 0)
            .AddIntAttribute("y", &SmartComponent::GetY, &SmartComponent::SetY, 0)
            .AddIntAttribute("w", &SmartComponent::GetW, &SmartComponent::SetWidth, 0)
            .AddIntAttribute("h", &SmartComponent::GetH, &SmartComponent::SetHeight, 0)
            .AddImageAttribute<SmartComponent>(kBackgroundImage)
            .AddImageAttribute<SmartComponent>(kBackgroundImageHover)
            .AddImageAttribute<SmartComponent>(kDisabledBackgroundImage)
            .AddFloatMemberAttribute("bg-image-margin-x", &SmartComponent::mBgImageMarginX, 0.0f)
            .AddFloatMemberAttribute("bg-image-margin-y", &SmartComponent::mBgImageMarginY, 0.0f)
            .AddBoolMemberAttribute("bg-image-corners", &SmartComponent::mBgImageCorners, false)
            .AddColourAttribute("hover-color", &SmartComponent::GetHoverColour,
                                &SmartComponent::SetHoverColour, juce::Colour(0x00ffffffu))
            .AddBoolAttribute("disable", &SmartComponent::GetDisable, &SmartComponent::SetDisable, false)
            .AddStringMemberAttribute("tooltip", &SmartComponent::mTooltip)
            .AddBoolMemberAttribute("react-to-mouse-when-disabled",
                                    &SmartComponent::mReactToMouseWhenDisabled, false)
            .AddStringRefAttribute(std::string("url"), &SmartComponent::GetLinkText,
                                   &SmartComponent::SetLinkText, "")
            .AddIntMemberAttribute("tooltip-delay-ms", &SmartComponent::mTooltipDelayMs, 350)
            .AddBoolMemberAttribute("check-bounds", &SmartComponent::mCheckBounds, true)
            .AddBoolAttribute("should-save-bounds", &SmartComponent::ShouldSaveBounds,
                              &SmartComponent::SetShouldSaveBounds, true)
            .AddBoolAttribute("alpha-hit-test", &SmartComponent::GetAlphaHitTest,
                              &SmartComponent::SetAlphaHitTest, true)
            .AddFloatMemberAttribute("alpha-hit-test-threshold", &SmartComponent::mAlphaHitTestThreshold,
                                     64.0f / 255.0f)
            .AddBoolAttribute("intercept-mouse", &SmartComponent::GetInterceptMouse,
                              &SmartComponent::SetInterceptMouse, true)
            .AddBoolAttribute("allow-click-on-children", &SmartComponent::GetAllowClickOnChildren,
                              &SmartComponent::SetAllowClickOnChildren, false)
            .AddBoolAttribute("hide", &SmartComponent::GetHidden, &SmartComponent::SetHidden, false)
            .AddBoolAttribute("is-resizing", &SmartComponent::GetIsResizing, &SmartComponent::SetIsResizing,
                              true)
            .AddBoolAttribute("using-scale", &SmartComponent::GetUsingScale, &SmartComponent::SetUsingScale,
                              false)
            .AddBoolAttribute("using-desktop-scale", &SmartComponent::GetUsingDesktopScale,
                              &SmartComponent::SetUsingDesktopScale, false)
            .AddBoolAttribute<SmartComponent>("save-buffer-to-image", &SmartComponent::GetBufferedToImage,
                                              &SmartComponent::setBufferedToImage, false)
            .AddBoolAttribute("is-opaque", &SmartComponent::isOpaque, &SmartComponent::setOpaque, false)
            .AddBoolAttribute("fit-height-to-text", &SmartComponent::GetFitHeightToText,
                              &SmartComponent::SetFitHeightToText, false)
            .AddBoolAttribute("fit-width-to-text", &SmartComponent::GetFitWidthToText,
                              &SmartComponent::SetFitWidthToText, false)
            .AddIntMemberAttribute("padding-for-fit-to-text", &SmartComponent::mPaddingForFitToText, 0)
            .AddIntMember("flex", &SmartComponent::mFlex, -1)
            .AddIntMember("flex-order", &SmartComponent::mFlexOrder, 0)
            .AddIntMember("flex-margin-left", &SmartComponent::mFlexMarginLeft, 0)
            .AddIntMember("flex-margin-right", &SmartComponent::mFlexMarginRight, 0)
            .AddIntMember("flex-margin-top", &SmartComponent::mFlexMarginTop, 0)
            .AddIntMember("flex-margin-bottom", &SmartComponent::mFlexMarginBottom, 0)
            .AddIntMember("min-width", &SmartComponent::mMinWidth, 0)
            .AddIntMember("min-height", &SmartComponent::mMinHeight, 0)
            .AddIntMember("max-width", &SmartComponent::mMaxWidth, -1)
            .AddIntMember("max-height", &SmartComponent::mMaxHeight, -1)
            .AddIntMember("align-self", &SmartComponent::mAlignSelf, 0)
            .AddBoolMember("force-scale-resize", &SmartComponent::mForceScaleResize, true)
            .AddBoolAttribute("bring-to-front-on-click", &SmartComponent::isBroughtToFrontOnMouseClick,
                              &SmartComponent::setBroughtToFrontOnMouseClick, false)
            .AddBoolAttribute("juceRepaintOnMouseActivity", &SmartComponent::GetRepaintsOnMouseActivity,
                              &SmartComponent::SetRepaintsOnMouseActivity, false);
        AttributeDescriptor title = built.GetAttribute("title");
        // The assignment replaces the flags of the row instead of adding to them.
        title.flags = NotCopied;  // a copied look keeps its own name
        built.AddAttribute("title", std::move(title));
        return built;
    }();
    return table;
}

// The listener must not be null, unlike in RemoveListener: it is used before it is stored.
void SmartComponent::AddListener(ISmartComponentListener* listener)
{
    LOG_DEBUG("gui", "Add Listeners for widget ", GetName(), " : ", listener->GetListenerName());
    listener->RememberComponent(this);
    // The set is ordered by pointer value, so listeners are called in address order, not in the
    // order they were added.
    mListeners.insert(listener);
}

void SmartComponent::RemoveListener(ISmartComponentListener* listener)
{
    // Null is accepted: it can never be in the set, so nothing is erased and the log line that
    // uses the pointer is skipped.
    if (mListeners.erase(listener) > 0)
        LOG_DEBUG("gui", "Remove Listeners for widget ", GetName(), " : ", listener->GetListenerName());
    if (listener != nullptr)
        listener->ForgetComponent(this);
}

void SmartComponent::LayoutOwnedChildren()
{
    const double width = getWidth();
    const double height = getHeight();
    for (OwnedChild& entry : mOwnedChildren) {
        SmartComponent& child = *entry.child;
        switch (child.mLayoutMode) {
            case LayoutMode::proportional: {
                // Adding 0.5 before truncating rounds to the nearest pixel: a relative x of 0.25
                // in a width of 201 is 50.25, plus 0.5 is 50.75, which gives 50. If the child's
                // size changes, JUCE calls its resized() and the layout continues below it.
                const auto& r = entry.relative;
                child.setBounds(TruncatedThroughFloat(r.getX() * width + 0.5),
                                TruncatedThroughFloat(r.getY() * height + 0.5),
                                TruncatedThroughFloat(r.getWidth() * width + 0.5),
                                TruncatedThroughFloat(r.getHeight() * height + 0.5));
                break;
            }
            case LayoutMode::scaled:
            case LayoutMode::desktopScaled: {
                // Without a render context the display scale is 1.
                const double scale = child.mLayoutMode == LayoutMode::scaled ? GetScaleFactor() : 0.5;
                // With a scale factor of 1.5 a scale-free width of 100 becomes 150 in scaled mode;
                // in desktopScaled mode it becomes 50, whatever the factor.
                const auto& s = entry.scaleFree;
                child.setBounds(Rounded(s.getX() * scale), Rounded(s.getY() * scale),
                                Rounded(s.getWidth() * scale), Rounded(s.getHeight() * scale));
                break;
            }
            // The child keeps the bounds it has.
            case LayoutMode::none:
                break;
        }
    }
    ResizeDrawables();
    // The rotation turns about the centre of the bounds, which a new size has moved, so the
    // transform is computed again.
    SetRotation(mRotation);
    if (mOwnedLookAndFeel)
        mOwnedLookAndFeel->ScalePopupMenuFont(GetScaleFactor());
    // Both signals go out at every layout, height first, even when only the other dimension or
    // neither changed.
    Emit<void(int)>(BuiltInSignal::HeightChanged, getHeight());
    Emit<void(int)>(BuiltInSignal::WidthChanged, getWidth());
}

void SmartComponent::ResizeDrawables()
{
    // Local bounds start at (0, 0), so the drawables live in component coordinates;
    // RepaintDrawable depends on that when it hands their bounds to repaint.
    const auto bounds = getLocalBounds().toFloat();
    SetAbsoluteBounds(bounds);
    for (const auto& drawable : mExtraDrawables)
        drawable->SetAbsoluteBounds(bounds);
}

float SmartComponent::GetScaleFactor() const
{
    return IDrawable::GetScaleFactor();
}

void SmartComponent::AttachToView()
{
    if (const SmartComponent* ancestor = FindParentSmartComponent(*this))
        SetScaleProvider(ancestor->GetScaleProvider());
    // Comes after the scale provider is set, because the render context to be told is reached
    // through that provider.
    PropagateOpenGLFlag();
}

void SmartComponent::SetRotation(float degrees)
{
    mRotation = degrees;
    // Every layout calls this, so a component that was never turned leaves here without touching
    // its transform.
    if (!isTransformed() && degrees == 0.0f)
        return;
    if (degrees == 0.0f) {
        setTransform({});
        return;
    }
    const auto bounds = getBounds();
    // The factor turns degrees into radians, so 90 becomes about 1.5708. The pivot is in the
    // parent's coordinates and on a whole pixel: x 10 with width 101 gives 10 + 50 = 60.
    setTransform(juce::AffineTransform::rotation(degrees * 0.017453294f,
                                                 static_cast<float>(bounds.getX() + bounds.getWidth() / 2),
                                                 static_cast<float>(bounds.getY() + bounds.getHeight() / 2)));
}

void SmartComponent::CopyLookFrom(const SmartComponent& source)
{
    TakeSizeAndScaleFrom(source);
    CopyAttributes(source);
}

void SmartComponent::CopyLookFrom(const SmartComponent& source, RecordedAttributeCopy& attributes)
{
    TakeSizeAndScaleFrom(source);
    attributes.CopyInto(*this, source);
}

void SmartComponent::TakeSizeAndScaleFrom(const SmartComponent& source)
{
    // One missing dimension is enough to replace both: a component of 0 x 40 takes the source's
    // width and its height.
    if (getWidth() < 1 || getHeight() < 1)
        SetSize(source.getWidth(), source.getHeight());
    if (GetScaleProvider() == nullptr)
        SetScaleProvider(source.GetScaleProvider());
}

void SmartComponent::SetSize(int width, int height)
{
    setBounds(getX(), getY(), width, height);
}

void SmartComponent::SetHeight(int height)
{
    setBounds(getX(), getY(), getWidth(), height);
}

void SmartComponent::SetWidth(int width)
{
    setBounds(getX(), getY(), width, getHeight());
}

int SmartComponent::GetAvailableHeightBelow() const
{
    // JUCE's getDisplayForPoint answers the nearest display: only one that holds the point counts.
    const juce::Point<int> topLeft = getScreenPosition();
    for (const juce::Displays::Display& display : juce::Desktop::getInstance().getDisplays().displays)
        if (display.totalArea.contains(topLeft))
            return display.userArea.getHeight() - getY();
    return INT_MAX;
}

void SmartComponent::SetLink(const std::string& url)
{
    mLink = url;
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
}

// Zero counts as not positive, so 0 hides here and shows in HideIfPositive. The int parameter fits
// signals that send 1 or 0, such as IsShown.
void SmartComponent::ShowIfPositive(int value)
{
    value > 0 ? Show() : Hide();
}

void SmartComponent::HideIfPositive(int value)
{
    value > 0 ? Hide() : Show();
}

bool SmartComponent::IsDisabled() const
{
    return !isEnabled();
}

bool SmartComponent::IsHovered() const
{
    // The argument false leaves the children out: the pointer over a child does not make this
    // component hovered.
    return mSimulatingMouse || isMouseOver(false);
}

void SmartComponent::RepaintDrawable(IDrawable& changed)
{
    // Rounds outward to whole pixels, so a drawable spanning 1.2 to 3.7 repaints 1 to 4 and leaves
    // no stale edge.
    repaint(changed.GetBounds().getSmallestIntegerContainer());
}

void SmartComponent::setVisible(bool shouldBeVisible)
{
    // Kept even when a listener vetoes the change below.
    mRequestedVisibility = shouldBeVisible;
    const bool wasVisible = isVisible();
    bool allowed = true;
    for (ISmartComponentListener* listener : mListeners)
        allowed = listener->CanChangeVisibility(this, shouldBeVisible) && allowed;
    if (allowed) {
        juce::Component::setVisible(shouldBeVisible);
        RepaintOwnPaintArea();
        // Passes whether the component really shows, not what was requested: made visible inside a
        // hidden parent, it reports false.
        NotifyVisibilityChanged(isShowing());
        // JUCE calls visibilityChanged only on the component whose flag changed, so the owned
        // children are told here.
        for (OwnedChild& entry : mOwnedChildren)
            entry.child->visibilityChanged();
    }
    // Carries the requested value, which after a veto differs from isVisible().
    Emit<void(int)>(BuiltInSignal::VisibilityChanged, shouldBeVisible ? 1 : 0);
    if (shouldBeVisible) {
        Emit<void()>(BuiltInSignal::IsVisible);
        // Showing a component twice emits IsVisible twice but, if no listener objects,
        // SwitchToVisible only the first time.
        if (!wasVisible)
            Emit<void()>(BuiltInSignal::SwitchToVisible);
    } else {
        Emit<void()>(BuiltInSignal::IsNotVisible);
        if (wasVisible)
            Emit<void()>(BuiltInSignal::SwitchToNotVisible);
    }
}

void SmartComponent::NotifyVisibilityChanged(bool showing)
{
    for (ISmartComponentListener* listener : mListeners)
        listener->VisibilityChanged(this, showing);
    // Children hidden by themselves are skipped with their subtrees, since the parent's change
    // does not alter whether they show. The others emit IsShown before this component does.
    for (OwnedChild& entry : mOwnedChildren)
        if (entry.child->isVisible())
            entry.child->NotifyVisibilityChanged(showing);
    Emit<void(int)>(BuiltInSignal::IsShown, showing ? 1 : 0);
}

void SmartComponent::enablementChanged()
{
    Emit<void(int)>(BuiltInSignal::EnablementChanged, isEnabled() ? 1 : 0);
    // The disabled look may differ from the normal one, so the whole component is drawn again.
    repaint();
}

void SmartComponent::resized()
{
    // The children are placed before the listeners are told, so a listener reads their new bounds.
    LayoutOwnedChildren();
    RepaintOwnPaintArea();
    for (ISmartComponentListener* listener : mListeners)
        listener->Resized(this);
}

void SmartComponent::moved()
{
    // JUCE repaints only the bounds after a move; effects and painting extensions can reach beyond
    // them, at the old place as well as the new one. The children need no layout, as their bounds
    // are relative to this component.
    RepaintOwnPaintArea();
    for (ISmartComponentListener* listener : mListeners)
        listener->Moved(this);
}

void SmartComponent::SetHoverColour(juce::Colour colour)
{
    // Exactly 0x00ffffff, the attribute's default, means no hover colour; any other value, even a
    // fully transparent one, is stored as a colour.
    const bool none = colour == juce::Colour(0x00ffffffu);
    if (none)
        mHoverDrawable.Background().ClearColour();
    else
        mHoverDrawable.Background().SetColour(colour);
    // Without this JUCE would not repaint when the pointer enters or leaves, and the colour would
    // not appear. It also overrides an earlier juceRepaintOnMouseActivity, so the later of the two
    // settings wins.
    SetRepaintsOnMouseActivity(!none);
}

void SmartComponent::SetRepaintsOnMouseActivity(bool repaints)
{
    mRepaintsOnMouseActivity = repaints;
    setRepaintsOnMouseActivity(repaints);
}

void SmartComponent::SetAlpha(float alpha, bool alsoOwnedChildren)
{
    // Works in 255 steps: 0.5 is 127.5, rounds to 128 and is set as about 0.502. The children
    // below get the original alpha, so the rounding does not add up from level to level.
    const int opacity = std::clamp(static_cast<int>(std::lround(alpha * 255.0f)), 0, 255);
    setAlpha(static_cast<float>(opacity) / 255.0f);
    if (alsoOwnedChildren)
        for (OwnedChild& entry : mOwnedChildren)
            entry.child->SetAlpha(alpha, true);
}

void SmartComponent::SetTitle(const std::string& title)
{
    // The drawable and the JUCE component each hold a name, and both must change together. The
    // owner's index is only marked stale, so renaming many children costs no rebuild here.
    IDrawable::SetName(title);
    setName(juce::String::fromUTF8(title.c_str()));
    if (mOwner != nullptr)
        mOwner->mOwnedNamesStale = true;
}

bool SmartComponent::GetInterceptMouse() const
{
    bool allowsClicksOnSelf = false;
    bool allowsClicksOnChildren = false;
    getInterceptsMouseClicks(allowsClicksOnSelf, allowsClicksOnChildren);
    return allowsClicksOnSelf;
}

void SmartComponent::SetInterceptMouse(bool intercept)
{
    // JUCE sets both mouse flags in one call, so each of the two setters reads the other flag back
    // and passes it on unchanged.
    setInterceptsMouseClicks(intercept, GetAllowClickOnChildren());
}

bool SmartComponent::GetAllowClickOnChildren() const
{
    bool allowsClicksOnSelf = false;
    bool allowsClicksOnChildren = false;
    getInterceptsMouseClicks(allowsClicksOnSelf, allowsClicksOnChildren);
    return allowsClicksOnChildren;
}

void SmartComponent::SetAllowClickOnChildren(bool allow)
{
    setInterceptsMouseClicks(GetInterceptMouse(), allow);
}

void SmartComponent::SetIsResizing(bool resizing)
{
    // Three attributes write this one mode, and the last one set wins. A scaled widget also
    // answers true for is-resizing, and setting that value makes it proportional, so using-scale
    // has to be set after is-resizing.
    mLayoutMode = resizing ? LayoutMode::proportional : LayoutMode::none;
}

void SmartComponent::SetUsingScale(bool scaled)
{
    // False changes nothing, so an attribute given as false cannot undo a mode that another
    // attribute chose.
    if (scaled)
        mLayoutMode = LayoutMode::scaled;
}

void SmartComponent::SetUsingDesktopScale(bool scaled)
{
    if (scaled)
        mLayoutMode = LayoutMode::desktopScaled;
}

void SmartComponent::SetFitHeightToText(bool fit)
{
    mFitHeightToText = fit;
    // At most one dimension is fitted: turning one on turns the other off, while turning one off
    // leaves the other as it was.
    if (fit)
        mFitWidthToText = false;
}

void SmartComponent::SetFitWidthToText(bool fit)
{
    mFitWidthToText = fit;
    if (fit)
        mFitHeightToText = false;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
