#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/graphics/opengl/VelmaraViewport.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class ZoomableHeader;

// What the view's creation reads before it constructs it.
struct ZoomableSettings {
    std::string attachedName;
    bool zooming = true;
    bool stretchWidth = false;
    bool buttonCombos = true;
    bool useKeyboard = true;
};

// "zoomablecomponent": a scrolling window around one declared child ("attached_comp"), which it
// puts into a VelmaraViewport. The child can be panned and zoomed with the mouse or the children
// "h_zoom_in" / "h_zoom_out", keep its aspect ratio ("stretch-width"), and the view can follow the
// child's height or width. "IsScrolling" (1) is sent on every scroll, (0) 500 ms after the last.
class ZoomableComponent : public DeclarativeUI::SmartComponent,
                          public DeclarativeUI::ISmartComponentListener,
                          public VelmaraViewport::IListener {
public:
    ZoomableComponent(const std::string& name, const ZoomableSettings& settings);
    ~ZoomableComponent() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    // The viewport's attributes (bars, colours, default scroll, adaptation caps).
    void InitFromNode(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);

    const AttributeTable& GetAttributesTable() const override;
    VelmaraViewport& GetViewport() { return *mViewport; }
    const std::string& GetAttachedName() const { return mSettings.attachedName; }
    // The direct owned child named "attached_comp".
    DeclarativeUI::SmartComponent* GetAttachedComponent();

    // Axis 0 moves the child vertically, 1 horizontally, clamped to the content.
    virtual void ScrollBy(int axis, int delta);
    // Moves the content toward the point (view coordinates) when it lies within `border` pixels of
    // an edge, by at most `maximumSpeed`.
    virtual void AutoScrollTo(int x, int y, int border, int maximumSpeed);
    void SetScrollbarWidth(double pixels);
    double GetScrollbarWidth() const;
    // Each proportion clamped to 0..1.
    void ScrollToProportion(double x, double y);
    // A child dragged at this y: an edge zone starts the edge scroll, the next call stops it; so
    // does the release of the drag's button.
    void ChildDraggedY(int y);
    bool IsScrolling() const { return mIsScrolling; }
    int GetEdgeStep() const { return mEdgeStep; }

    void AddHeader(ZoomableHeader* header);
    void RemoveHeader(ZoomableHeader* header);

    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void LayoutOwnedChildren() override;
    void NotifyVisibilityChanged(bool showing) override;
    void setVisible(bool shouldBeVisible) override;
    void RenderOpenGLChildren(juce::Point<int> offset) override;
    void OnOpenGLContextCreated() override;
    void OnOpenGLContextClosing() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void Resized(DeclarativeUI::SmartComponent* component) override;
    void VisibleAreaChanged(const juce::Rectangle<int>& area) override;

private:
    // Follows the child's height (or width) up to the cap, recording the new place in the parent.
    void AdaptToChildren();
    void StretchChildToWidth(juce::Component& child);
    void ShortenBarsUnderHeaders();
    void UpdateScrollProportions();
    void ZoomHorizontally(juce::Component& child, float factor, int pointerX);
    void EndScrollNotice();
    void EdgeScrollTick();
    void SetZooming(bool on) { SetFlag(mSettings.zooming, on); }
    bool GetZooming() const { return mSettings.zooming; }
    void SetStretchWidth(bool on) { SetFlag(mSettings.stretchWidth, on); }
    bool GetStretchWidth() const { return mSettings.stretchWidth; }
    void SetScrollXOnDrag(bool on) { SetFlag(mScrollXOnDrag, on); }
    bool GetScrollXOnDrag() const { return mScrollXOnDrag; }
    void SetAdaptHeight(bool on) { mAdaptHeight = on; }
    bool GetAdaptHeight() const { return mAdaptHeight; }
    void SetAdaptWidth(bool on) { mAdaptWidth = on; }
    bool GetAdaptWidth() const { return mAdaptWidth; }
    void SetFlag(bool& flag, bool on);
    void SetBarColour(int colourId, juce::Colour colour);
    juce::Colour GetThumbColour() const;
    void SetThumbColour(juce::Colour colour) { SetBarColour(juce::ScrollBar::thumbColourId, colour); }
    juce::Colour GetBarBackgroundColour() const;
    void SetBarBackgroundColour(juce::Colour colour)
    {
        SetBarColour(juce::ScrollBar::backgroundColourId, colour);
    }
    float GetScrollbarWidthAttribute() const { return static_cast<float>(GetScrollbarWidth()); }
    void SetScrollbarWidthAttribute(float pixels) { SetScrollbarWidth(pixels); }

    ZoomableSettings mSettings;
    std::unique_ptr<VelmaraViewport> mViewport;
    DeclarativeUI::SmartComponent* mAttached = nullptr;
    bool mZoomDragActive = false;
    juce::Point<float> mPressScreen;
    int mLastX = -1;
    int mLastY = -1;
    int mDefaultScrollX = 0;
    int mDefaultScrollY = 0;
    float mScrollPropX = 0.0f;
    float mScrollPropY = 0.0f;
    bool mResizeOnlyOnScaleChange = false;
    float mLastScale = 0.0f;
    int mEdgeStep = 0;
    DeclarativeUI::SmartComponent* mZoomIn = nullptr;
    DeclarativeUI::SmartComponent* mZoomOut = nullptr;
    bool mScrollXOnDrag = true;
    bool mForceScrollToEnd = false;
    double mAspectRatio = -1.0;
    double mLastAspectRatio = -1.0;
    double mScrollbarWidthRel = 5.0;
    bool mIsScrolling = false;
    bool mAdaptHeight = false;
    int mMaxHeight = 0;
    bool mAdaptWidth = false;
    int mMaxWidth = 0;
    // 1 while scrolling, 0 once it stopped.
    boost::signals2::signal<void(int)> mScrollingSignal;
    std::vector<ZoomableHeader*> mHeaders;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mScrollNoticeTimer;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mEdgeScrollTimer;
};

// "zoomableheader": a strip of a zoomable view that stays at one edge ("fixed-edge") while the
// content scrolls along it.
class ZoomableHeader : public DeclarativeUI::SmartComponent, public VelmaraViewport::IListener {
public:
    enum Edge { top = 1, bottom = 2, left = 4, right = 8 };

    ZoomableHeader(const std::string& name, int fixedEdge);
    ~ZoomableHeader() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    int GetFixedEdge() const { return mFixedEdge; }
    // Moves into the parent view's viewport, above the content; the parent must be a
    // ZoomableComponent (std::runtime_error otherwise).
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void VisibleAreaChanged(const juce::Rectangle<int>& area) override;
    // The view goes first: the header forgets it.
    void DetachFromView() { mZoomable = nullptr; }

private:
    juce::Point<float> mDesign;
    juce::Point<float> mDesignSize;
    int mFixedEdge;
    ZoomableComponent* mZoomable = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib
