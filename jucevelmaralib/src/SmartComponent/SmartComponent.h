#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/IAccessibilityLayer.h"
#include "jucevelmaralib/src/SmartComponent/IComponentEffects.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/graphics/ADrawable.h"
#include "jucevelmaralib/src/graphics/OpenGLRenderContext.h"
#include "jucevelmaralib/src/graphics/StateColour.h"

#include "basictools/core/CException.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <boost/signals2/signal.hpp>

#include <array>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class BaseLookAndFeel;
class RecordedAttributeCopy;
}  // namespace Velmara::JuceVelmaraLib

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

// A parent that lays its children out as flex items: its children read the flex-item attributes.
class IFlexItemHost {
public:
    virtual ~IFlexItemHost() = default;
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

    // Reads the attributes every widget shares from its element (and its predefined style):
    // geometry over the parent and the previous sibling, looks of every state, images, mouse,
    // tooltip, visibility, text fitting, popup position, look and feel, then the widget's own
    // ReadExtraAttributes and the "graphics" drawables. A bad description throws CException,
    // leaving the component as far as the reading got. The root of a GUI file (`isRoot`) sits
    // at its view's origin unless the element places it.
    static void GetSmartComponentAttribute(const XmlNode& element, SmartComponent& component, SShared& shared,
                                           bool isRoot = false);
    // A widget's own attributes, read after the common ones; nothing here.
    virtual void ReadExtraAttributes(const XmlNode& /*element*/, const XmlNode* /*style*/,
                                     SShared& /*shared*/)
    {}
    // Width and height become the largest right and bottom edges of the owned children's
    // scale-free places (0 x 0 without children).
    void FitSizeToOwnedChildren();
    // The bounds the element declared, as set by GetSmartComponentAttribute.
    juce::Rectangle<int> GetDeclaredBounds() const { return mDeclaredBounds; }
    juce::Colour GetDisabledColour() const { return mDisabledColour; }
    juce::Colour GetOpenGLOverlayColour() const { return mOpenGLOverlayColour; }
    juce::Rectangle<float> GetExcludedRegion() const { return mExcludedRegion; }
    juce::Rectangle<double> GetPaintingExtension() const { return mPaintingExtension; }
    bool IsCheckingBounds() const { return mCheckBounds; }
    float GetAlphaHitTestThreshold() const { return mAlphaHitTestThreshold; }
    bool GetBackgroundImageCorners() const { return mBgImageCorners; }
    juce::Point<float> GetBackgroundImageMargins() const { return {mBgImageMarginX, mBgImageMarginY}; }
    bool ReactsToMouseWhenDisabled() const { return mReactToMouseWhenDisabled; }
    bool IsFittingHeightToText() const { return mFitHeightToText; }
    bool IsFittingWidthToText() const { return mFitWidthToText; }
    int GetPaddingForFitToText() const { return mPaddingForFitToText; }
    bool IsClippingChildren() const { return mClipChildren; }
    bool HasBackgroundNoise() const { return mNoise; }
    float GetBackgroundNoiseAlpha() const { return mNoiseAlpha; }
    // Tooltip settings read from the element.
    struct TooltipSettings {
        int offsetX = 1;
        int offsetXLeft = 1;
        int offsetY = 1;
        bool onLeft = false;
        SmartComponent* container = nullptr;
    };
    const TooltipSettings& GetTooltipSettings() const { return mTooltipSettings; }
    int GetTooltipDelayMs() const { return mTooltipDelayMs; }
    // Flex-item values, read when the parent is a flex container.
    struct FlexItem {
        int order = 0;
        int flex = -1;
        int minWidth = 0;
        int maxWidth = -1;
        int minHeight = 0;
        int maxHeight = -1;
        int marginLeft = 0;
        int marginRight = 0;
        int marginTop = 0;
        int marginBottom = 0;
        bool forceScaleResize = true;
        int alignSelf = 0;
    };
    FlexItem GetFlexItem() const;
    // The look and feel this component owns (from a "lookandfeel" child), or null.
    BaseLookAndFeel* GetOwnedLookAndFeel() const { return mOwnedLookAndFeel.get(); }

    // Adding a listener twice keeps one entry.
    void AddListener(ISmartComponentListener* listener);
    // Also makes the listener forget this component, registered or not.
    void RemoveListener(ISmartComponentListener* listener);
    bool HasListener(ISmartComponentListener* listener) const { return mListeners.contains(listener); }
    // Calls every listener in turn (widgets tell them of their own events).
    void ForEachListener(const std::function<void(ISmartComponentListener&)>& call) { TellListeners(call); }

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
    // The owned child of that name (FindOwnedChild) when it is a T; null when absent or of another type.
    template <typename T>
    T* GetOwnedChildAs(const std::string& name, bool recursive = false)
    {
        return dynamic_cast<T*>(FindOwnedChild(name, recursive, 0));
    }
    // The entry that bears the name of the most recently added child, if any still does.
    SmartComponent* GetLastAddedChild();
    // Sets the geometry constants of the next sibling ("PXB", "PXE", "PXC", "PYB", "PYE", "PYC")
    // from the bounds of the last added child; false (nothing set) without one.
    bool SetSiblingConstants(ConstantTable& constants);
    // The same constants from a sibling's bounds.
    static void SetSiblingConstantsFrom(ConstantTable& constants, juce::Rectangle<int> bounds);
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
    // Places every owned child by its own layout mode, then resizes the drawables; an own look
    // and feel takes the scale factor for its popup menu font.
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
    // The same for one of many components made alike from one source: the attributes through the
    // record of the first copy.
    void CopyLookFrom(const SmartComponent& source, RecordedAttributeCopy& attributes);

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
    // The user area's height of the display holding the top-left point, minus the position in the
    // parent; INT_MAX when no display holds that point.
    virtual int GetAvailableHeightBelow() const;
    virtual void SetLink(const std::string& url);
    const std::string& GetLink() const { return mLink; }
    const std::string& GetTooltip() const { return mTooltip; }
    // Set through the slot "TooltipDisplayOnlyParamName".
    bool GetTooltipShowsParamNameOnly() const { return mTooltipShowsParamNameOnly; }
    virtual bool ShouldSaveBounds() const { return mShouldSaveBounds; }
    virtual void SetShouldSaveBounds(bool save) { mShouldSaveBounds = save; }
    virtual void Show() { setVisible(true); }
    virtual void Hide() { setVisible(false); }
    virtual void ShowIfPositive(int value);
    virtual void HideIfPositive(int value);

    // Build hooks of the UI builder: after the component's own XML children were built, after the
    // whole GUI was built, and after every component had InitAfterAllGUILoaded. Nothing here.
    virtual void UpdateAfterChildrenLoading() {}
    // After the whole GUI was built, just before InitAfterAllGUILoaded; nothing here.
    virtual void OnLayoutRefresh() {}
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

    // IColourState: disabled itself or through a disabled parent; hovered itself or while the
    // forced-hover flag is set (a mouse simulation sets it while it runs).
    bool IsDisabled() const override;
    bool IsHovered() const override;
    // The hovered look without the pointer; the caller repaints.
    void SetForcedHover(bool forced) { mSimulatingMouse = forced; }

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
    // The drawable of the current look: disabled, hovered or normal, of the current state style
    // when it names one, else of the component itself.
    ADrawable& FindStateStyle() { return FindStateStyleFor(IsHovered()); }
    // The same look hovered or not: a hit test reads it unhovered, since the hover state asks the
    // hit test.
    virtual ADrawable& FindStateStyleFor(bool hovered);
    const ADrawable& GetCurrentStateStyle() const;
    // Creates the state style (normal, hover and disabled looks; the normal one inherits from the
    // component's, the other two from it); an existing one is kept.
    void AddStateStyle(const std::string& state);
    // The state style's look: prefix "hover-", "disable-" or none; null for an unknown state.
    ADrawable* FindStateDrawable(const std::string& state, const std::string& prefix);
    // An empty name, or one that names no state style, selects the component's own looks.
    void SetCurrentState(const std::string& state);
    const std::string& GetCurrentState() const { return mCurrentState; }

    // Image attributes: attribute name -> image name; "NO_IMAGE" is kept but yields no image.
    // The setters answer whether the attribute now names an image; an image the manager cannot
    // find leaves the attribute as it was.
    bool SetImageAttribute(const std::string& imageName, bool warn, const std::string& attribute);
    bool SetImageAttributeFromPath(const std::string& path, const std::string& attribute);
    void SetImageAttributeName(const std::string& attribute, const std::string& imageName);
    void ClearImageAttribute(const std::string& attribute);
    bool SetBackgroundImage(const std::string& imageName);
    bool SetBackgroundImageHover(const std::string& imageName);
    bool SetDisabledBackgroundImage(const std::string& imageName);
    bool SetNoiseTexture(const std::string& imageName);
    // "bg-image", and "bg-image-hover" only when that succeeded; true when both did.
    bool SetBackgroundAndHoverImages(const std::string& imageName);
    void ClearBackgroundImage() { ClearImageAttribute(kBackgroundImage); }
    void ClearBackgroundImageHover() { ClearImageAttribute(kBackgroundImageHover); }
    bool HasImageAttribute(const std::string& attribute) const
    {
        return mImageAttributes.contains(attribute);
    }
    std::string GetImageAttributeName(const std::string& attribute) const;
    std::string GetBackgroundImageName() const { return GetImageAttributeName(kBackgroundImage); }
    // The null image for an absent attribute or "NO_IMAGE".
    juce::Image GetImageFromAttribute(const std::string& attribute) const;
    juce::Image GetBackgroundImage() const { return GetImageFromAttribute(kBackgroundImage); }
    // Frame `index` (1-based) of the strip the attribute names.
    juce::Image GetImageVariantFromAttribute(const std::string& attribute, int index) const;
    bool GetImageSizeFromAttribute(const std::string& attribute, int& width, int& height) const;
    bool GetStripFrameSizeFromAttribute(int index, int& width, int& height,
                                        const std::string& attribute) const;
    // Takes the image's width while the width is below 1, its height while the height is.
    virtual void FitSizeToImage(const std::string& attribute);
    // "disable-bg-image" while disabled, "bg-image-hover" while hovered (each when set), else
    // "bg-image".
    virtual std::string GetBackgroundImageAttribute() const;
    // Tiles the "bg-noise-texture" image over the component at the given opacity while on.
    void SetBackgroundNoise(bool on, float alpha);

    // Extra drawables, painted after the text in list order and sized with the component.
    void AddExtraDrawable(std::unique_ptr<IDrawable> drawable);
    // One extra drawable per child of a "graphics" element, in document order: "drawable",
    // "line" or "drawable-image", named by its required "title" and read from the child and its
    // style inside the component's bounds. A bad child throws CException; the drawables read
    // before it stay.
    void ReadExtraDrawables(const XmlNode& graphics, BasicShared& shared);
    IDrawable* FindExtraDrawable(const std::string& name) const;
    std::size_t GetExtraDrawableCount() const { return mExtraDrawables.size(); }
    // A copy of the same family (DrawableImage, ADrawable or DrawableLine); null for null; any
    // other family throws.
    static std::unique_ptr<IDrawable> CopyDrawable(const IDrawable* drawable);
    void SetScaleProvider(const IScaleProvider* provider) override;

    static constexpr const char* kNoImage = "NO_IMAGE";
    static constexpr const char* kBackgroundImage = "bg-image";
    static constexpr const char* kBackgroundImageHover = "bg-image-hover";
    static constexpr const char* kDisabledBackgroundImage = "disable-bg-image";
    static constexpr const char* kNoiseTexture = "bg-noise-texture";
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
    // The keyboard-navigation layer (not owned): Tab and Shift+Tab move the focus through it,
    // wrapping to the first member of its tree, and its shortcuts focus their members.
    void SetAccessibilityLayer(IAccessibilityLayer* layer) { mAccessibilityLayer = layer; }
    IAccessibilityLayer* GetAccessibilityLayer() const { return mAccessibilityLayer; }
    void SetClickOnMouseDown(bool onDown) { mClickOnMouseDown = onDown; }
    bool GetClickOnMouseDown() const { return mClickOnMouseDown; }
    // Whether the mouse handling runs: enabled, or reacting to the mouse when disabled.
    bool ReactsToMouse() const { return Reacts(); }
    // Marks that keep a click with Alt (controller groups) or Shift (the widget editor) held for
    // their owner: a button does not toggle on such a click.
    void SetAltReserved(bool reserved) { mAltReserved = reserved; }
    bool IsAltReserved() const { return mAltReserved; }
    void SetShiftReserved(bool reserved) { mShiftReserved = reserved; }
    bool IsShiftReserved() const { return mShiftReserved; }
    // Alt held on an Alt-reserved component, or Shift on a Shift-reserved one.
    bool IsReservedClick(const juce::ModifierKeys& mods) const
    {
        return (mAltReserved && mods.isAltDown()) || (mShiftReserved && mods.isShiftDown());
    }
    void NotifyComponentChanged()
    {
        TellListeners([this](ISmartComponentListener& l) { l.ComponentChanged(this); });
    }
    // The developer tool's edit mode (message thread only): while it is on, Shift-drags belong to the
    // tool and widgets leave their values alone.
    static void SetDebugEditMode(bool on) { sDebugEditMode = on; }
    static bool IsDebugEditMode() { return sDebugEditMode; }
    // "alpha-hit-test" given as false: every point of the bounds hits.
    bool IsAlphaHitTestDisabled() const { return mAlphaHitTestOff; }
    // Where a popup shown for this component is anchored; (INT_MAX, INT_MAX) when unset.
    virtual juce::Point<int> GetPopupPosition() const { return mPopupPosition; }
    void SetPopupPosition(juce::Point<int> position) { mPopupPosition = position; }

    void RepaintDrawable(IDrawable& changed) override;
    // Asks every listener first; a veto leaves the visibility as it was, but the visibility
    // signals are emitted either way.
    void setVisible(bool shouldBeVisible) override;
    // Tells the listeners and the visible owned children, then emits "IsShown".
    virtual void NotifyVisibilityChanged(bool showing);
    void enablementChanged() override;

    // OpenGL: widgets that draw with OpenGL answer true to UsesOpenGL and draw in RenderOpenGL,
    // on the render thread of the view's context. Without a render context (no OpenGL view)
    // every component paints in software only.
    virtual bool UsesOpenGL() const { return mUsesOpenGL; }
    void SetUsesOpenGL(bool uses) { mUsesOpenGL = uses; }
    // UsesOpenGL, or NeedsOpenGL of a visible owned child.
    virtual bool NeedsOpenGL() const;
    virtual void RenderOpenGL() {}
    // Forwarded to every JUCE child that is a SmartComponent.
    virtual void OnOpenGLContextCreated();
    virtual void OnOpenGLContextClosing();
    // The view's render context, reached through the scale provider; null without one.
    IOpenGLRenderContext* GetRenderContext() const;
    // Tells the render context that this component draws with OpenGL.
    virtual void PropagateOpenGLFlag();
    // Asks the view for a new OpenGL frame of this component's area while it is showing (a frame
    // of the whole view where its renderer draws no single area).
    void TriggerOpenGLRepaint();
    // The OpenGL pass over the subtree; offset is the component's top-left in the view.
    virtual void RenderOpenGLChildren(juce::Point<int> offset);
    // The software snapshot with the OpenGL content of the subtree drawn over it; the null
    // image when no display shows the component.
    juce::Image CreateCachedImage();
    // Drawn over the component's OpenGL content while its alpha is not 0.
    void SetOpenGLOverlayColour(juce::Colour colour) { mOpenGLOverlayColour = colour; }

    // Effects painted with the component (shadows): layer 0 before its drawing, 1 after it, 2
    // over the children. The component paints unclipped while it has effects.
    void SetEffects(std::unique_ptr<IComponentEffects> effects);
    IComponentEffects* GetEffects() const { return mEffects.get(); }

    // The area a repaint of the whole component must cover, in the parent's coordinates: the
    // bounds, or the painting extension when it is set, united with the custom paint bounds.
    virtual juce::Rectangle<int> GetRepaintBounds() const;
    // Widgets that paint outside their bounds: the extra area in the parent's coordinates.
    virtual juce::Rectangle<int> GetCustomPaintBounds() const { return {}; }
    // x, y, width, height as fractions of the size; while its width and height are positive it
    // replaces the bounds as the area the component paints in and repaints.
    void SetPaintingExtension(juce::Rectangle<double> extension);
    // Repaints the whole component and, while effects or a painting extension give it a paint
    // area of its own, that area in the parent. It hides juce::Component::repaint(): JUCE's own
    // calls repaint the bounds only, so moves, resizes and visibility changes repaint the area too.
    using juce::Component::repaint;
    void repaint();
    // With "clip-children": the outline of the current look (inside its border with
    // "clip-inside-borders"), to which the SmartComponents below it are clipped; none otherwise.
    virtual std::optional<juce::Path> GetChildrenClipPath() const;
    void SetClipChildren(bool clip, bool insideBorders);

    // The JUCE accessibility title, description and help; with `notify` the handler announces
    // the new title.
    virtual void SetAccessibilityTexts(const std::string& title, const std::string& description,
                                       const std::string& help, bool notify);
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;
    void resized() override;
    void moved() override;

private:
    void TakeSizeAndScaleFrom(const SmartComponent& source);

    static inline bool sDebugEditMode = false;
    // The looks of one custom state; hover and disabled inherit from the normal one.
    struct StateStyle {
        explicit StateStyle(ADrawable& component);
        ADrawable normal;
        ADrawable hover;
        ADrawable disabled;
    };

    // The place and size read from the element, before they are checked and set.
    struct Geometry {
        double x = -1.0;
        double y = -1.0;
        double w = -1.0;
        double h = -1.0;
    };
    // Reading from XML (SmartComponentXml.cpp, SmartComponentGeometry.cpp).
    Geometry ReadGeometry(const XmlNode& element, const XmlNode* style, SShared& shared, bool isRoot);
    void ReadFlexItem(const XmlNode& element, const XmlNode* style, SShared& shared);
    void ReadLayoutMode(const XmlNode& element, const XmlNode* style, SShared& shared);
    // Checks the bounds against the parent when asked, then sets them.
    void ApplyGeometry(const Geometry& geometry, SShared& shared);
    void ReadTextFitting(const XmlNode& element, const XmlNode* style, SShared& shared);
    void ReadOwnLookAndFeel(const XmlNode& element, SShared& shared);
    // The effect stack through the build's effects creator; "fx1" without one fails.
    void ReadEffects(const XmlNode& element, const XmlNode* style, SShared& shared);

    struct OwnedChild {
        std::unique_ptr<SmartComponent> child;
        juce::Rectangle<double> relative;
        juce::Rectangle<double> scaleFree;
    };

    // Attribute accessors.
    std::string GetTitle() const { return GetName(); }
    // Renames the component (its owner's name index follows); the only way to rename one.
    void SetTitle(const std::string& title);
    void SetName(std::string) = delete;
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
    bool GetAllowClickOnChildren() const;
    void SetAllowClickOnChildren(bool allow);
    bool GetBufferedToImage() const { return getCachedComponentImage() != nullptr; }
    bool GetRepaintsOnMouseActivity() const { return mRepaintsOnMouseActivity; }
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
    // The index of the first own entry of that name, or the number of entries when there is none.
    std::size_t FindOwnIndex(const std::string& name);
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
    // "ActivateComponentFX_<n>" (int) for the effects n = 1..count: v >= 1 switches effect n on.
    bool RegisterEffectSlot(const std::string& name);
    bool RegisterAttributeSlot(const std::string& name);
    bool RegisterGenericSetSlot(const std::string& name);
    bool RegisterStateStyleSlot(const std::string& name);
    // Sets the holder's row unless it is unknown (ignored) or read-only (logged as `attribute`).
    bool SetWritableAttribute(AttributesHolder& holder, const std::string& row, const std::string& slot,
                              const std::string& attribute, const AttributeValue& value) const;
    // Sets an attribute of a state style's look; errors are logged.
    void SetStateAttributeFromSlot(const std::string& slot, const std::string& state,
                                   const std::string& attribute, const AttributeValue& value);
    // Step 5 and 6 of the default look: the background image (or SVG) and the noise.
    void DrawBackgroundImage(juce::Graphics& g, const ADrawable& look);
    void DrawNoise(juce::Graphics& g, const ADrawable& look) const;
    // Sets an attribute from a slot; unknown names are ignored, read-only ones logged.
    void SetAttributeFromSlot(const std::string& slot, const std::string& attribute,
                              const AttributeValue& value);
    void SimulateMouse(bool down, bool up);
    // Tab and the layer's shortcuts; true when the focus moved.
    bool MoveFocusInLayer(const juce::KeyPress& key);
    // Showing, reacting, wanting the focus, enabled and not ignored by accessibility.
    bool CanTakeTabFocus();
    // Traces a mouse event on "gui_event" (info) with the pointer, the size and the parent's size.
    void LogGuiEvent(const char* event, const juce::MouseEvent& e) const;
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

    // Paints one layer of the effects, when there are any.
    void DrawEffects(juce::Graphics& g, int layer);
    // Effects or a painting extension: the component paints unclipped, within its repaint bounds.
    bool HasOwnPaintArea() const;
    void UpdateOwnPaintArea();
    // Repaints, in the parent, the own paint area of the last call and the one of now.
    void RepaintOwnPaintArea();
    // Limits the clip to the own paint area and to the children clip paths of the ancestors.
    void ClipToPaintArea(juce::Graphics& g) const;
    // Runs `paintStep` with the excluded region left out of the clip.
    void WithExcludedRegion(juce::Graphics& g, const std::function<void()>& paintStep) const;

    bool mHighlighted = false;
    float mRotation = 0.0f;
    bool mUsesOpenGL = false;
    juce::Colour mOpenGLOverlayColour{0x00ffffffu};
    std::unique_ptr<IComponentEffects> mEffects;
    IAccessibilityLayer* mAccessibilityLayer = nullptr;
    juce::Rectangle<double> mPaintingExtension;
    // In the parent: where the own paint area was last repainted.
    juce::Rectangle<int> mRepaintedOwnArea;
    bool mClipChildren = false;
    bool mClipInsideBorders = false;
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
    bool mAltReserved = false;
    bool mShiftReserved = false;
    bool mAlphaHitTestOff = false;
    float mAlphaHitTestThreshold = 64.0f / 255.0f;
    bool mBgImageCorners = false;
    float mBgImageMarginX = 0.0f;
    float mBgImageMarginY = 0.0f;
    bool mFitHeightToText = false;
    bool mFitWidthToText = false;
    int mPaddingForFitToText = 0;
    int mTooltipDelayMs = 350;
    TooltipSettings mTooltipSettings;
    juce::Rectangle<int> mDeclaredBounds;
    juce::Point<int> mPopupPosition{INT_MAX, INT_MAX};
    juce::Colour mDisabledColour;
    // Declared last among the looks so that the children and drawables that use it go first.
    std::unique_ptr<BaseLookAndFeel> mOwnedLookAndFeel;
    std::string mTooltip;
    bool mTooltipShowsParamNameOnly = false;
    std::set<ISmartComponentListener*> mListeners;
    IRegisterSignalSlotListener* mOnDemandListener = nullptr;
    std::vector<OwnedChild> mOwnedChildren;
    // The index of the first entry bearing each name; rebuilt when stale (an entry left or an
    // owned child was renamed), so that finding a child by name does not walk the list.
    std::unordered_map<std::string, std::size_t> mFirstOwnedByName;
    bool mOwnedNamesStale = false;
    SmartComponent* mOwner = nullptr;
    LayoutMode mLayoutMode = LayoutMode::proportional;
    std::string mLastAddedChild;
    ADrawable mHoverDrawable;
    ADrawable mDisabledDrawable;
    std::map<std::string, StateStyle> mStateStyles;
    std::string mCurrentState;
    std::unordered_map<std::string, std::string> mImageAttributes;
    bool mNoise = false;
    float mNoiseAlpha = 1.0f;
    std::vector<std::unique_ptr<IDrawable>> mExtraDrawables;
    std::array<std::unique_ptr<boost::signals2::signal_base>, static_cast<std::size_t>(BuiltInSignal::count)>
        mBuiltInSignals;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
