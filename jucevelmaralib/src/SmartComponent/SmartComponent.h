#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/graphics/ADrawable.h"
#include "jucevelmaralib/src/graphics/StateColour.h"

#include "basictools/core/CException.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <boost/signals2/signal.hpp>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

struct SShared;

// How a parent's LayoutOwnedChildren places a child.
enum class LayoutMode { none = 0, proportional = 1, scaled = 2, desktopScaled = 3 };

// The signals every SmartComponent can create by name, in the order of their names' lookup.
enum class BuiltInSignal {
    ComponentChanged,
    MouseDown,
    MouseDownVoid,
    MouseUpVoid,
    MouseClick,
    MouseDoubleClickVoid,
    MouseHover,
    IsVisible,
    IsNotVisible,
    VisibilityChanged,
    SwitchToVisible,
    SwitchToNotVisible,
    IsShown,
    EnablementChanged,
    HeightChanged,
    WidthChanged,
    ComponentDraggedY,
    TextChanged,
    TextChangedVoid,
    NewTooltipMessage,
    count
};

// "MyURLText" -> "my-url-text": a run of capitals stays together, the dash goes before the last
// capital of a run followed by lower case.
std::string CamelCaseToAttributeName(std::string text);

// The base of every widget of the GUI XML: a named JUCE component that is its own composite
// drawable (with hover and disabled looks inheriting from it), an attribute holder, a registry of
// named signals and slots, the subject of ISmartComponentListeners and the owner of its children.
class SmartComponent : public juce::Component,
                       public ADrawable,
                       public IDrawable::RepaintHandler,
                       public Slots,
                       public Signals,
                       public IColourState,
                       public IViewControlledOwner {
public:
    explicit SmartComponent(const std::string& name);
    // Tells the listeners first, then deletes the owned children, first to last.
    ~SmartComponent() override;

    const AttributeTable& GetAttributesTable() const override;

    // Adding a listener twice keeps one entry.
    void AddListener(ISmartComponentListener* listener);
    // Also makes the listener forget this component, registered or not.
    void RemoveListener(ISmartComponentListener* listener);
    bool HasListener(ISmartComponentListener* listener) const { return mListeners.contains(listener); }

    // IViewControlledOwner: the widget's own registries and name.
    SmartComponent* GetSmartComponent() override { return this; }
    const std::string& GetComponentName() const override { return GetName(); }
    Signals& GetSignals() override { return *this; }
    Slots& GetSlots() override { return *this; }

    // Owned children: the parent keeps each child's place relative to its own size. The child
    // must already be a JUCE child of this component.
    SmartComponent* AddOwnedChild(std::unique_ptr<SmartComponent> child);
    // Hands the child back (it stays a JUCE child); null for a child not owned here.
    std::unique_ptr<SmartComponent> ReleaseOwnedChild(SmartComponent* child);
    // The first entry of that exact name; null (and nothing logged) when there is none.
    std::unique_ptr<SmartComponent> ReleaseOwnedChildByName(const std::string& name);
    // Deletes an owned child; a child not owned here is left alone.
    void DeleteOwnedChild(SmartComponent* child);
    void DeleteOwnedChildren();
    SmartComponent* GetOwnedChildAt(std::size_t index) const;
    std::size_t GetOwnedChildCount() const { return mOwnedChildren.size(); }
    // Records the child's place from the given bounds (the next layout keeps it).
    void SetOwnedChildRelativeBounds(SmartComponent* child, juce::Rectangle<int> bounds);
    // Records the component's current bounds in its nearest SmartComponent ancestor, so that the
    // next layout keeps the place the component gave itself.
    static void StoreRelativeBoundsInParent(juce::Component& component);
    // The first owned child of that exact name, then (when recursive) the first found in each
    // child's subtree in turn. The outermost call (depth 0) logs a miss.
    SmartComponent* FindOwnedChild(const std::string& name, bool recursive = false, int depth = 0);
    // The entry that bears the name of the most recently added child, if any still does.
    SmartComponent* GetLastAddedChild();
    // Like FindOwnedChild, but the child found leaves its owner's list and JUCE children.
    std::unique_ptr<SmartComponent> TakeOwnedChild(const std::string& name, bool recursive = false,
                                                   int depth = 0);
    // FindOwnedChild, or a CException with the message (a default one when it is empty).
    SmartComponent* GetRequiredChild(const std::string& name, bool recursive = false,
                                     const std::string& message = {});
    // GetRequiredChild as a widget type; a child of another type throws too.
    template <typename T>
    T* GetRequiredChildAs(const std::string& name, bool recursive = false, const std::string& message = {})
    {
        auto* typed = dynamic_cast<T*>(GetRequiredChild(name, recursive, message));
        if (typed == nullptr)
            throw CException(
                "[SmartComponent] Mandatory child " + name + " was found but didn't have the expected type",
                "Velmara::JuceVelmaraLib::DeclarativeUI::SmartComponent::GetRequiredChildAs", 551);
        return typed;
    }
    // Places every owned child by its own layout mode, then resizes the drawables.
    virtual void LayoutOwnedChildren();
    virtual void ResizeDrawables();
    // The render context's scale factor (the scale provider's); 1 while none is known.
    virtual float GetScaleFactor() const;
    // Takes the scale provider of the nearest SmartComponent ancestor, for this component's
    // drawables; nothing without such an ancestor.
    virtual void AttachToView();
    // Turns the component by the angle (degrees) about the centre of its bounds; 0 undoes it.
    void SetRotation(float degrees);
    float GetRotation() const { return mRotation; }
    // For components built from templates: the source's size when this one has none, its scale
    // provider when this one has none, and every copyable attribute.
    void CopyLookFrom(const SmartComponent& source);

    // Shows the text (its translation when it is a translation key) unless it is shown already,
    // emits "TextChanged" and "TextChangedVoid", fits the size to it when asked and repaints.
    void SetText(std::string_view text) override;
    // The height of the laid-out text plus `extra` and twice the fitting padding.
    void FitHeightToText(const std::string& text, int extra);
    // The width of the shown text with a space on each side, plus twice the fitting padding.
    void FitWidthToText();

    virtual void SetSize(int width, int height);
    virtual void SetHeight(int height);
    virtual void SetWidth(int width);
    virtual void SetLink(const std::string& url);
    const std::string& GetLink() const { return mLink; }
    const std::string& GetTooltip() const { return mTooltip; }
    virtual bool ShouldSaveBounds() const { return mShouldSaveBounds; }
    virtual void SetShouldSaveBounds(bool save) { mShouldSaveBounds = save; }
    virtual void Show() { setVisible(true); }
    virtual void Hide() { setVisible(false); }
    virtual void ShowIfPositive(int value);
    virtual void HideIfPositive(int value);

    // Build hooks of the UI builder: after the component's own XML children were built, after the
    // whole GUI was built, and after every component had InitAfterAllGUILoaded. Nothing here.
    virtual void UpdateAfterChildrenLoading() {}
    virtual void InitAfterAllGUILoaded(SShared& /*shared*/) {}
    virtual void InitAsynchronouslyAtTheEnd() {}

    // Scales the JUCE transparency; alpha is clamped to 0..1.
    virtual void SetAlpha(float alpha, bool alsoOwnedChildren);
    // The UpdateOnColorChanged slot's hook.
    virtual void UpdateOnColorChanged() {}
    // Creates a built-in signal or slot the first time its name is asked for; names it does not
    // know go to the on-demand listener.
    bool RegisterSignalOnDemand(const std::string& name) override;
    bool RegisterSlotOnDemand(const std::string& name) override;
    void SetOnDemandListener(IRegisterSignalSlotListener* listener) override { mOnDemandListener = listener; }

    LayoutMode GetLayoutMode() const { return mLayoutMode; }
    void SetLayoutMode(LayoutMode mode) { mLayoutMode = mode; }
    ADrawable& HoverDrawable() { return mHoverDrawable; }
    ADrawable& DisabledDrawable() { return mDisabledDrawable; }

    // IColourState: disabled itself or through a disabled parent; hovered itself or while a mouse
    // simulation runs.
    bool IsDisabled() const override;
    bool IsHovered() const override;

    // Painting: the look of the current state, a buffered snapshot while painting from the buffer,
    // nothing while an ancestor suppresses painting.
    void paint(juce::Graphics& g) override;
    void paintOverChildren(juce::Graphics& g) override;
    // The default look: override image, else background, border, text, foreground of the current look.
    void Draw(juce::Graphics& g) override;
    virtual void DrawOverlay(juce::Graphics& g);
    virtual void BeforeDraw() {}
    virtual bool IsPaintSuppressed() const { return mPaintFromBuffer || mPaintingSuppressed; }
    // Renews the snapshot when painting from a refreshable buffer, else asks the visible children.
    virtual void RefreshBufferedImage();
    // The drawable of the current look: disabled, hovered or normal.
    ADrawable& FindStateStyle();
    void SetPaintFromBuffer(bool fromBuffer) { mPaintFromBuffer = fromBuffer; }
    void SetBufferRefreshAllowed(bool allowed) { mBufferRefreshAllowed = allowed; }
    void SetHighlighted(bool highlighted) { mHighlighted = highlighted; }
    // Painted alone, stretched over the component, while valid.
    virtual void SetCachedImage(const juce::Image& image);
    // x, y, width, height as fractions of the size; left out of the own painting while non-empty.
    void SetExcludedRegion(juce::Rectangle<float> region) { mExcludedRegion = region; }
    static SmartComponent* FindParentSmartComponent(const juce::Component& component);

    // Mouse and keys: signals, then the listeners (skipped while disabled unless the component
    // reacts to the mouse when disabled).
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void focusGained(FocusChangeType cause) override;
    void focusLost(FocusChangeType cause) override;
    // Return clicks (or tells the listeners), Escape and the up and down keys ask the listeners.
    bool keyPressed(const juce::KeyPress& key) override;
    virtual void SetReturnKeyClicks(bool clicks) { mReturnKeyClicks = clicks; }
    void SetClickOnMouseDown(bool onDown) { mClickOnMouseDown = onDown; }

    void RepaintDrawable(IDrawable& changed) override;
    // Asks every listener first; a veto leaves the visibility as it was, but the visibility
    // signals are emitted either way.
    void setVisible(bool shouldBeVisible) override;
    // Tells the listeners and the visible owned children, then emits "IsShown".
    virtual void NotifyVisibilityChanged(bool showing);
    void enablementChanged() override;
    void resized() override;
    void moved() override;

private:
    struct OwnedChild {
        std::unique_ptr<SmartComponent> child;
        juce::Rectangle<double> relative;
        juce::Rectangle<double> scaleFree;
    };

    // Attribute accessors.
    std::string GetTitle() const { return GetName(); }
    void SetTitle(const std::string& title);
    int GetX() const { return getX(); }
    void SetX(int x) { setBounds(getBounds().withX(x)); }
    int GetY() const { return getY(); }
    void SetY(int y) { setBounds(getBounds().withY(y)); }
    int GetW() const { return getWidth(); }
    int GetH() const { return getHeight(); }
    bool GetDisable() const { return !isEnabled(); }
    void SetDisable(bool disable) { setEnabled(!disable); }
    const std::string& GetLinkText() const { return mLink; }
    void SetLinkText(std::string_view url) { SetLink(std::string(url)); }
    bool GetAlphaHitTest() const { return !mAlphaHitTestOff; }
    void SetAlphaHitTest(bool on) { mAlphaHitTestOff = !on; }
    bool GetInterceptMouse() const;
    void SetInterceptMouse(bool intercept);
    bool GetHidden() const { return !isVisible(); }
    void SetHidden(bool hide) { HideIfPositive(hide ? 1 : 0); }
    bool GetIsResizing() const { return mLayoutMode != LayoutMode::none; }
    void SetIsResizing(bool resizing);
    bool GetUsingScale() const { return mLayoutMode == LayoutMode::scaled; }
    void SetUsingScale(bool scaled);
    bool GetUsingDesktopScale() const { return mLayoutMode == LayoutMode::desktopScaled; }
    void SetUsingDesktopScale(bool scaled);
    bool GetFitHeightToText() const { return mFitHeightToText; }
    void SetFitHeightToText(bool fit);
    bool GetFitWidthToText() const { return mFitWidthToText; }
    void SetFitWidthToText(bool fit);
    juce::Colour GetHoverColour() const { return mHoverDrawable.Background().GetColour(); }
    void SetHoverColour(juce::Colour colour);
    // JUCE's flag, mirrored since JUCE has no getter for it.
    void SetRepaintsOnMouseActivity(bool repaints);
    OwnedChild* FindEntry(const SmartComponent* child);
    // The owner and index of the first entry of that name (searched like FindOwnedChild, without
    // logging); a null owner when there is none.
    std::pair<SmartComponent*, std::size_t> FindEntryByName(const std::string& name, bool recursive);
    void LogChildNotFound(const std::string& name, bool recursive) const;

    // Emits a built-in signal when it was created.
    template <typename Sig, typename... Args>
    void Emit(BuiltInSignal which, const Args&... args)
    {
        if (auto* signal = static_cast<boost::signals2::signal<Sig>*>(
                mBuiltInSignals[static_cast<std::size_t>(which)].get()))
            (*signal)(args...);
    }
    bool RegisterFixedSlot(const std::string& name);
    bool RegisterAttributeSlot(const std::string& name);
    bool RegisterGenericSetSlot(const std::string& name);
    // Sets an attribute from a slot; unknown names are ignored, read-only ones logged.
    void SetAttributeFromSlot(const std::string& slot, const std::string& attribute,
                              const AttributeValue& value);
    void SimulateMouse(bool down, bool up);
    bool Reacts() const { return isEnabled() || mReactToMouseWhenDisabled; }
    template <typename Call>
    void TellListeners(Call call)
    {
        for (ISmartComponentListener* listener : mListeners)
            call(*listener);
    }
    // Asks every listener; true when any answered true.
    template <typename Ask>
    bool AskListenersAny(Ask ask)
    {
        bool any = false;
        for (ISmartComponentListener* listener : mListeners)
            any = ask(*listener) || any;
        return any;
    }

    // Runs `paintStep` with the excluded region left out of the clip.
    void WithExcludedRegion(juce::Graphics& g, const std::function<void()>& paintStep) const;

    bool mHighlighted = false;
    float mRotation = 0.0f;
    // Flex item values, read by the flex container.
    int mAlignSelf = 0;
    int mFlexOrder = 0;
    int mFlex = -1;
    int mMinWidth = 0;
    int mMaxWidth = -1;
    int mMinHeight = 0;
    int mMaxHeight = -1;
    int mFlexMarginLeft = 0;
    int mFlexMarginRight = 0;
    int mFlexMarginTop = 0;
    int mFlexMarginBottom = 0;
    bool mForceScaleResize = true;

    juce::Rectangle<float> mExcludedRegion;
    bool mPaintFromBuffer = false;
    bool mBufferRefreshAllowed = false;
    bool mPaintingSuppressed = false;
    juce::Image mBufferedSnapshot;
    juce::Image mOverrideImage;
    std::string mLink;
    bool mCheckBounds = true;
    bool mShouldSaveBounds = true;
    bool mSimulatingMouse = false;
    bool mRepaintsOnMouseActivity = false;
    bool mRequestedVisibility = true;
    bool mReturnKeyClicks = true;
    bool mClickOnMouseDown = false;
    bool mReactToMouseWhenDisabled = false;
    bool mAlphaHitTestOff = false;
    float mAlphaHitTestThreshold = 64.0f / 255.0f;
    bool mBgImageCorners = false;
    float mBgImageMarginX = 0.0f;
    float mBgImageMarginY = 0.0f;
    bool mFitHeightToText = false;
    bool mFitWidthToText = false;
    int mPaddingForFitToText = 0;
    int mTooltipDelayMs = 350;
    std::string mTooltip;
    bool mTooltipShowsParamNameOnly = false;
    std::set<ISmartComponentListener*> mListeners;
    IRegisterSignalSlotListener* mOnDemandListener = nullptr;
    std::vector<OwnedChild> mOwnedChildren;
    LayoutMode mLayoutMode = LayoutMode::proportional;
    std::string mLastAddedChild;
    ADrawable mHoverDrawable;
    ADrawable mDisabledDrawable;
    std::array<std::unique_ptr<boost::signals2::signal_base>, static_cast<std::size_t>(BuiltInSignal::count)>
        mBuiltInSignals;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
