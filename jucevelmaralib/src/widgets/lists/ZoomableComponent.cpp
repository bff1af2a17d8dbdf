/*
 * Shows one attached child through a viewport and lets the user pan, zoom and edge-scroll it, with
 * header strips that stay at one edge. Create reads the settings the constructor needs,
 * InitFromNode the rest; once the children are loaded, the attached child moves from the view into
 * the viewport, and headers follow when the whole GUI is loaded. From then on the child's own
 * position and size hold the scroll and zoom state. The scroll position is also kept as
 * proportions, from which each layout restores the place after a size change. Viewport notices
 * update these proportions, drive the scrolling signal and move the headers.
 */
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include "jucevelmaralib/src/SmartComponent/WarpMousePosition.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include <algorithm>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kZoomableSource = "jucevelmaralib/src/widgets/ZoomableComponent";
// 1.1 - 1 in single precision: the zoom buttons keep the pointer's place on the content.
constexpr float kZoomStep = 1.1f - 1.0f;
// Delay between a scroll and the end notice, which sends 0 on "IsScrolling".
constexpr int kScrollNoticeMs = 500;
// Used both as the depth of the edge zones and as the distance of one edge scroll step. At one
// step per 20 ms the content moves 500 pixels a second.
constexpr int kEdgeZone = 10;
// The first step waits longer than the repeats, so a drag that only passes through the edge zone
// does not scroll at once.
constexpr int kEdgeStartMs = 500;
constexpr int kEdgeRepeatMs = 20;
// Colours are ARGB: the thumb is opaque, while the bar background has alpha 0 and is invisible
// unless a colour is set.
const juce::Colour kDefaultThumb{0xFF6B6B6Fu};
const juce::Colour kDefaultBarBackground{0x00FFFFFFu};

}  // namespace

// The viewport exists from here on but stays empty until UpdateAfterChildrenLoading, because the
// attached child is known only by name. The default colours go straight to the bars, which are the
// only place they are stored.
ZoomableComponent::ZoomableComponent(const std::string& name, const ZoomableSettings& settings)
    : SmartComponent(name),
      ISmartComponentListener(name + "_Listener"),
      mSettings(settings),
      mViewport(std::make_unique<VelmaraViewport>(name + "Viewport")),
      mScrollNoticeTimer(DeclarativeUI::MakeWidgetTimer([this] { EndScrollNotice(); })),
      mEdgeScrollTimer(DeclarativeUI::MakeWidgetTimer([this] { EdgeScrollTick(); }))
{
    mViewport->AddListener(this);
    mViewport->setWantsKeyboardFocus(settings.useKeyboard);
    SetBarColour(juce::ScrollBar::thumbColourId, kDefaultThumb);
    SetBarColour(juce::ScrollBar::backgroundColourId, kDefaultBarBackground);
    RegisterSignal<void(int)>("IsScrolling", &mScrollingSignal);
    RegisterSlot<void(int)>("ChildDraggedY", [this](int y) { ChildDraggedY(y); });
    RegisterSlot<void()>("ScrollToTopLeft", [this] { mViewport->setViewPosition(0, 0); });
    RegisterSlot<void()>("ScrollToBottomRight",
                         [this] { mViewport->setViewPositionProportionately(1.0, 1.0); });
    RegisterSlot<void(double, double)>("ScrollToProportion",
                                       [this](double x, double y) { ScrollToProportion(x, y); });
}

// The viewport and the header list are members and so are destroyed before the SmartComponent
// base. Everything that points at them is therefore untied here first.
ZoomableComponent::~ZoomableComponent()
{
    // Both timers call back into this object, so they stop before anything they use is taken
    // apart.
    mScrollNoticeTimer->Stop();
    mEdgeScrollTimer->Stop();
    for (ZoomableHeader* header : mHeaders) {
        // Clears the header's pointer to this view; otherwise a header destroyed later would call
        // RemoveHeader on a view that is gone.
        header->DetachFromView();
        mViewport->RemoveListener(header);
        mViewport->removeChildComponent(header);
    }
    mViewport->RemoveListener(this);
    // The false keeps the viewport from deleting the child, which it only displays and does not
    // own.
    mViewport->setViewedComponent(nullptr, false);
}

// Reads only what the constructor takes, and refuses bad combinations before a view exists.
// InitFromNode then reads the remaining attributes into the finished object.
std::unique_ptr<DeclarativeUI::SmartComponent> ZoomableComponent::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode& node = creation.node;
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&node);
    const ConstantTable& constants = creation.shared.numericConstants;
    const std::string& name = creation.title;
    ZoomableSettings settings;
    settings.attachedName =
        XMLUtils::GetRequiredStringAttribute(creation.shared, "attached_comp", &node, style, name);
    if (FindStyledAttribute(style, &node, "controller_comp") != nullptr)
        throw CException("Zoomable " + name + " uses deprecated attribute controller_comp", kZoomableSource,
                         __LINE__);
    const auto flag = [&](const char* attribute, bool defaultValue) {
        return GetStyledBoolAttribute(&node, style, attribute, defaultValue, constants);
    };
    settings.zooming = flag("zooming", true);
    settings.stretchWidth = flag("stretch-width", false);
    // AdaptToChildren follows one dimension only, so asking for both is an error and not a silent
    // choice. InitFromNode reads the two flags again to store them.
    if (flag("adapt-to-children-height", false) && flag("adapt-to-children-width", false))
        throw CException(name + " : A zoomable comp can't adapt to children both width and height.",
                         kZoomableSource, __LINE__);
    settings.buttonCombos = flag("button-combos", true);
    settings.useKeyboard = flag("use-keyboard", true);
    auto view = std::make_unique<ZoomableComponent>(name, settings);
    view->InitFromNode(node, style, creation.shared);
    return view;
}

void ZoomableComponent::InitFromNode(const XmlNode& node, const XmlNode* style,
                                     DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const auto flag = [&](const char* attribute, bool defaultValue) {
        return GetStyledBoolAttribute(&node, style, attribute, defaultValue, constants);
    };
    const auto integer = [&](const char* attribute, int defaultValue) {
        return XMLUtils::GetBoundedIntAttribute(&node, style, attribute, defaultValue, INT_MAX, constants);
    };
    mScrollXOnDrag = flag("scroll-x-on-drag", true);
    mForceScrollToEnd = flag("force-scroll-to-end", false);
    mResizeOnlyOnScaleChange = flag("resize-comp-only-on-scale-factor-changed", false);
    mAdaptHeight = flag("adapt-to-children-height", false);
    mAdaptWidth = flag("adapt-to-children-width", false);
    mMaxHeight = integer("max-height", 0);
    mMaxWidth = integer("max-width", 0);
    mDefaultScrollX = integer("default-scroll-x", 0);
    mDefaultScrollY = integer("default-scroll-y", 0);

    // The attribute takes two kinds of value: "vertical" or "horizontal" shows that bar alone, and
    // other text is read again as a boolean that applies to both bars.
    const std::string bars = GetStyledStringAttribute(&node, "show-scrollbar", style, "true");
    bool showVertical = bars == "vertical";
    bool showHorizontal = bars == "horizontal";
    if (!showVertical && !showHorizontal)
        showVertical = showHorizontal = flag("show-scrollbar", true);
    // Allows scrolling in a direction whose bar is not shown. Horizontally this also needs
    // scroll-x-on-drag, so turning that off blocks both the drag and the scroll without a bar.
    const bool withoutBar = flag("scroll-without-bar", true);
    mViewport->SetScrollBarsShown(showVertical, showHorizontal, withoutBar, withoutBar && mScrollXOnDrag);
    mViewport->getVerticalScrollBar().setAutoHide(flag("v-scrollbar-autohide", true));
    mViewport->getHorizontalScrollBar().setAutoHide(flag("h-scrollbar-autohide", true));
    // Without the attribute mScrollbarWidthRel keeps its initial 5, which the layout multiplies by
    // the scale factor.
    if (const auto width = GetStyledNumberAttribute(&node, "scrollbar-width", style, constants))
        SetScrollbarWidth(*width);
    SetThumbColour(AColour::ReadColourAttribute(&node, "scrollbar-color", style, kDefaultThumb, shared));
    SetBarBackgroundColour(
        AColour::ReadColourAttribute(&node, "scrollbar-bg-color", style, kDefaultBarBackground, shared));
}

const DeclarativeUI::SmartComponent::AttributeTable& ZoomableComponent::GetAttributesTable() const
{
    static const AttributeTable table = [this] {
        AttributeTable built(SmartComponent::GetAttributesTable(), "zoomablecomponent");
        built.AddRealAttribute<ZoomableComponent>(
            "scrollbar-width", &ZoomableComponent::GetScrollbarWidthAttribute,
            &ZoomableComponent::SetScrollbarWidthAttribute, static_cast<float>(mScrollbarWidthRel));
        built.AddColourAttribute<ZoomableComponent>("scrollbar-color", &ZoomableComponent::GetThumbColour,
                                                    &ZoomableComponent::SetThumbColour, kDefaultThumb);
        built.AddColourAttribute<ZoomableComponent>(
            "scrollbar-bg-color", &ZoomableComponent::GetBarBackgroundColour,
            &ZoomableComponent::SetBarBackgroundColour, kDefaultBarBackground);
        built.AddBoolAttribute<ZoomableComponent>("zooming", &ZoomableComponent::GetZooming,
                                                  &ZoomableComponent::SetZooming, true);
        built.AddBoolAttribute<ZoomableComponent>("stretch-width", &ZoomableComponent::GetStretchWidth,
                                                  &ZoomableComponent::SetStretchWidth, false);
        built.AddBoolAttribute<ZoomableComponent>("adapt-to-children-height",
                                                  &ZoomableComponent::GetAdaptHeight,
                                                  &ZoomableComponent::SetAdaptHeight, false);
        built.AddBoolAttribute<ZoomableComponent>("adapt-to-children-width",
                                                  &ZoomableComponent::GetAdaptWidth,
                                                  &ZoomableComponent::SetAdaptWidth, false);
        built.AddBoolAttribute<ZoomableComponent>("scroll-x-on-drag", &ZoomableComponent::GetScrollXOnDrag,
                                                  &ZoomableComponent::SetScrollXOnDrag, true);
        return built;
    }();
    return table;
}

// Leaves early when nothing changes, so setting an attribute to its present value costs no
// repaint.
void ZoomableComponent::SetFlag(bool& flag, bool on)
{
    if (flag == on)
        return;
    flag = on;
    repaint();
}

void ZoomableComponent::SetBarColour(int colourId, juce::Colour colour)
{
    mViewport->getVerticalScrollBar().setColour(colourId, colour);
    mViewport->getHorizontalScrollBar().setColour(colourId, colour);
}

// SetBarColour gives both bars the same colour, so reading the vertical one is enough. The
// background getter relies on this too.
juce::Colour ZoomableComponent::GetThumbColour() const
{
    return mViewport->getVerticalScrollBar().findColour(juce::ScrollBar::thumbColourId);
}

juce::Colour ZoomableComponent::GetBarBackgroundColour() const
{
    return mViewport->getVerticalScrollBar().findColour(juce::ScrollBar::backgroundColourId);
}

DeclarativeUI::SmartComponent* ZoomableComponent::GetAttachedComponent()
{
    return FindOwnedChild(mSettings.attachedName);
}

// Moves the attached child from this view into the viewport. This has to happen before scrolling,
// layout or zooming can act on it: until mAttached is set, those methods skip their work on the
// child. A name that matches no owned child throws CException.
void ZoomableComponent::UpdateAfterChildrenLoading()
{
    mAttached = GetAttachedComponent();
    if (mAttached == nullptr)
        throw CException(
            "ZoomableComponent " + GetName() + " : undefined attached_comp " + mSettings.attachedName,
            kZoomableSource, __LINE__);
    // Read before the removal, after which the child has no index. The viewport then takes the
    // child's old place in the z-order, so siblings stay in front of or behind it as declared.
    const int index = getIndexOfChildComponent(mAttached);
    removeChildComponent(mAttached);
    // The false leaves ownership where it was, with this component's owned children.
    mViewport->setViewedComponent(mAttached, false);
    addAndMakeVisible(*mViewport, index);
    // Makes the child's size changes arrive in Resized, where the view can follow them.
    mAttached->AddListener(this);
    // The zoom buttons are optional. A missing one stays null, which ComponentClicked has to allow
    // for.
    for (auto* button : {&mZoomIn, &mZoomOut}) {
        *button = FindOwnedChild(button == &mZoomIn ? "h_zoom_in" : "h_zoom_out");
        if (*button != nullptr)
            (*button)->AddListener(this);
    }
}

// Runs after UpdateAfterChildrenLoading has given the viewport its content; an empty viewport has
// nothing to scroll. The defaults are used as pixels, without the scale factor.
void ZoomableComponent::InitAfterAllGUILoaded(DeclarativeUI::SShared& /*shared*/)
{
    mViewport->setViewPosition(mDefaultScrollX, mDefaultScrollY);
}

// The order matters: the child gets its size, then the viewport its bounds and bar thickness, and
// only then is the scroll position restored, since a proportion means something only against the
// final sizes. Headers come last because their place depends on the view position and the bars.
void ZoomableComponent::LayoutOwnedChildren()
{
    const float scale = GetScaleFactor();
    // With mResizeOnlyOnScaleChange set, a mere resize of the view leaves the children as they
    // are, so a zoomed child keeps its size. mLastScale starts at 0, so the first layout at a real
    // scale goes through.
    if (!mResizeOnlyOnScaleChange || scale != mLastScale)
        SmartComponent::LayoutOwnedChildren();
    mLastScale = scale;
    mViewport->setBounds(getLocalBounds());
    // The stored width is free of scale: 5 at scale 2 gives bars of 10 pixels.
    mViewport->setScrollBarThickness(juce::roundToInt(scale * mScrollbarWidthRel));
    if (mForceScrollToEnd)
        mViewport->setViewPositionProportionately(1.0, 1.0);
    else
        mViewport->setViewPositionProportionately(-mScrollPropX, -mScrollPropY);
    if (mAttached != nullptr && mSettings.stretchWidth)
        StretchChildToWidth(*mAttached);
    if (mSettings.stretchWidth || mAdaptHeight || mAdaptWidth)
        AdaptToChildren();
    for (ZoomableHeader* header : mHeaders)
        header->VisibleAreaChanged(mViewport->getViewArea());
}

// Fits the child to the view's width at its aspect ratio. The ratio is taken anew only if someone
// else has resized the child since the last call; otherwise whole-pixel rounding would add up. A
// 300 by 100 child has ratio 3; in a view 200 wide it becomes 200 by 66, really 3.03. The next
// call sees that 3.03 equals mLastAspectRatio and still works with 3.
void ZoomableComponent::StretchChildToWidth(juce::Component& child)
{
    if (child.getHeight() > 0) {
        const double ratio = static_cast<double>(child.getWidth()) / child.getHeight();
        if (mLastAspectRatio < 0.0 || ratio != mLastAspectRatio)
            mAspectRatio = ratio;
    }
    // No ratio is known yet when the child has never had a height above 0; the division below
    // needs a positive one.
    if (mAspectRatio <= 0.0)
        return;
    const bool bothBars = mViewport->getVerticalScrollBar().isVisible() &&
                          mViewport->getHorizontalScrollBar().isVisible();
    const int width = getWidth() - (bothBars ? mViewport->getScrollBarThickness() : 0);
    int height = static_cast<int>(width / mAspectRatio);
    // A height within 2 pixels of the view's snaps to it, so that rounding leaves no thin gap and
    // no tiny scroll range.
    if (std::abs(height - getHeight()) <= 2)
        height = getHeight();
    child.setSize(width, height);
    mLastAspectRatio = static_cast<double>(width) / std::max(1, height);
    if (mForceScrollToEnd)
        mViewport->setViewPositionProportionately(1.0, 1.0);
}

// Sets the view's height, or else its width, to the child's, up to the cap. Caps are in unscaled
// units: 200 at scale 1.5 allows 300 pixels. Height wins if the attribute setters have turned both
// flags on.
void ZoomableComponent::AdaptToChildren()
{
    if (mAttached == nullptr)
        return;
    const float scale = GetScaleFactor();
    juce::Rectangle<int> bounds = getBounds();
    if (mAdaptHeight)
        bounds.setHeight(std::min(static_cast<int>(scale * mMaxHeight), mAttached->getHeight()));
    else if (mAdaptWidth)
        bounds.setWidth(std::min(static_cast<int>(scale * mMaxWidth), mAttached->getWidth()));
    // LayoutOwnedChildren calls this method as well, so unchanged bounds must end here and not set
    // off another resize.
    if (bounds == getBounds())
        return;
    setBounds(bounds);
    // Records the adapted bounds as the relative ones too; otherwise the parent's next layout
    // would work from the old place.
    StoreRelativeBoundsInParent(*this);
}

void ZoomableComponent::setVisible(bool shouldBeVisible)
{
    SmartComponent::setVisible(shouldBeVisible);
    AdaptToChildren();
}

// The attached child now sits below the viewport, so the view passes the notice on itself.
// Becoming visible also adapts the size, in case the child changed while hidden.
void ZoomableComponent::NotifyVisibilityChanged(bool showing)
{
    SmartComponent::NotifyVisibilityChanged(showing);
    if (mAttached != nullptr && mAttached->isVisible())
        mAttached->NotifyVisibilityChanged(showing);
    if (showing)
        AdaptToChildren();
}

void ZoomableComponent::Resized(DeclarativeUI::SmartComponent* component)
{
    if (component == mAttached)
        AdaptToChildren();
}

// Moves the child directly and then refreshes the proportions, so that the next layout keeps the
// new place. In a view 100 high with a child 300 high the lowest y is -200: from -150, a delta of
// -100 ends at -200 and not at -250.
void ZoomableComponent::ScrollBy(int axis, int delta)
{
    if (mAttached == nullptr)
        return;
    // Clamped to [view - content, 0]; content smaller than the view stays at 0.
    const auto clamp = [](int value, int lowest) { return std::min(0, std::max(lowest, value)); };
    if (axis == 0)
        mAttached->setTopLeftPosition(mAttached->getX(),
                                      clamp(mAttached->getY() + delta, getHeight() - mAttached->getHeight()));
    else
        mAttached->setTopLeftPosition(clamp(mAttached->getX() + delta, getWidth() - mAttached->getWidth()),
                                      mAttached->getY());
    UpdateScrollProportions();
}

void ZoomableComponent::AutoScrollTo(int x, int y, int border, int maximumSpeed)
{
    mViewport->autoScroll(x - mViewport->getViewPositionX(), y - mViewport->getViewPositionY(), border,
                          maximumSpeed);
}

// Stores the width divided by the scale but applies the pixels at once. 12 pixels at scale 2 are
// stored as 6, and a later layout at scale 3 makes them 18.
void ZoomableComponent::SetScrollbarWidth(double pixels)
{
    mScrollbarWidthRel = pixels / GetScaleFactor();
    mViewport->setScrollBarThickness(juce::roundToInt(pixels));
}

double ZoomableComponent::GetScrollbarWidth() const
{
    return mScrollbarWidthRel * GetScaleFactor();
}

void ZoomableComponent::ScrollToProportion(double x, double y)
{
    mViewport->setViewPositionProportionately(std::clamp(x, 0.0, 1.0), std::clamp(y, 0.0, 1.0));
}

// Keeps the scroll position as a share of the scrollable span, so it survives size changes. A
// child 300 wide in a view 100 wide at x = -50 gives -50 / 200 = -0.25. When child and view are
// equally long there is no span, and 0 stands in for a division by zero.
void ZoomableComponent::UpdateScrollProportions()
{
    if (mAttached == nullptr)
        return;
    const int spanX = mAttached->getWidth() - mViewport->getViewWidth();
    const int spanY = mAttached->getHeight() - mViewport->getViewHeight();
    mScrollPropX = spanX != 0 ? static_cast<float>(mAttached->getX()) / spanX : 0.0f;
    mScrollPropY = spanY != 0 ? static_cast<float>(mAttached->getY()) / spanY : 0.0f;
}

void ZoomableComponent::VisibleAreaChanged(const juce::Rectangle<int>& area)
{
    if (area.getWidth() == getWidth() && area.getHeight() == getHeight())
        return;
    UpdateScrollProportions();
    mScrollNoticeTimer->Start(kScrollNoticeMs);
    mIsScrolling = true;
    mScrollingSignal(1);
}

// The flag makes sure that listeners get a 0 only after a 1, and just once per run of scrolling.
void ZoomableComponent::EndScrollNotice()
{
    mScrollNoticeTimer->Stop();
    if (!mIsScrolling)
        return;
    mIsScrolling = false;
    mScrollingSignal(0);
}

// In a view 200 high, y = 5 sets a step of -10 and y = 195 a step of +10, while 10 to 190 does
// nothing. The step is only prepared here; EdgeScrollTick makes the first move after kEdgeStartMs.
void ZoomableComponent::ChildDraggedY(int y)
{
    if (mEdgeStep != 0) {
        mEdgeStep = 0;
        mEdgeScrollTimer->Stop();
        return;
    }
    if (y < kEdgeZone)
        mEdgeStep = -kEdgeZone;
    else if (y > getHeight() - kEdgeZone)
        mEdgeStep = kEdgeZone;
    if (mEdgeStep != 0)
        mEdgeScrollTimer->Start(kEdgeStartMs);
}

// The dragged child hears the release, not the view: a tick without a button down ends the scroll.
void ZoomableComponent::EdgeScrollTick()
{
    if (!juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown()) {
        mEdgeStep = 0;
        mEdgeScrollTimer->Stop();
        return;
    }
    const juce::Point<int> before = mViewport->getViewPosition();
    mViewport->setViewPosition(before.x, before.y + mEdgeStep);
    // The viewport limits the position to its content, so an unchanged position means the end is
    // reached and further ticks would do nothing.
    if (mViewport->getViewPosition() == before)
        mEdgeScrollTimer->Stop();
    else
        mEdgeScrollTimer->Start(kEdgeRepeatMs);
}

// Scales the width by 1 + factor and shifts the child so that the content under the pointer stays
// there. With x = -100, width 400, pointer at 100 and factor 0.1, the width becomes 440 and x
// becomes -120: the content point at 200 moves to 220, which is again at 100 in the view. The
// width never drops below the view's.
void ZoomableComponent::ZoomHorizontally(juce::Component& child, float factor, int pointerX)
{
    const int width = std::max(static_cast<int>(child.getWidth() * (factor + 1.0f)), getWidth());
    const int x = child.getX() - static_cast<int>((pointerX - child.getX()) * factor);
    child.setBounds(x, child.getY(), width, child.getHeight());
}

void ZoomableComponent::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    // The null test on component matters: with a button missing, its pointer is null and a null
    // component would pass for that button.
    if (mAttached == nullptr || (component != mZoomIn && component != mZoomOut) || component == nullptr)
        return;
    // ZoomHorizontally compares the pointer with the child's x, so the click is converted from the
    // button's coordinates to the viewport's.
    const int pointerX = juce::roundToInt(e.getEventRelativeTo(mViewport.get()).position.x);
    ZoomHorizontally(*mAttached, component == mZoomIn ? kZoomStep : -kZoomStep, pointerX);
}

// Records the press for the drag and decides whether it zooms: with button combos this takes Ctrl,
// without them each press does. The choice holds until mouseUp, even if Ctrl is let go during the
// drag.
void ZoomableComponent::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    mPressScreen = e.getScreenPosition().toFloat();
    mLastX = e.x;
    mLastY = e.y;
    if (mSettings.zooming && (!mSettings.buttonCombos || e.mods.isCtrlDown())) {
        juce::MouseInputSource source = e.source;
        // Lets the drag go on past the screen's edge, so the zoom is not limited by the room
        // around the pointer. The source is a handle, so the copy acts on the same pointer.
        source.enableUnboundedMouseMovement(true);
        mZoomDragActive = true;
    }
}

// Works from the movement since the last event, not since the press, so mLastX and mLastY are
// updated at the end whichever branch ran. Vertical movement zooms and horizontal movement pans;
// with button combos off, one drag can do both.
void ZoomableComponent::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    const bool shift = e.mods.isShiftDown();
    if (mZoomDragActive && mAttached != nullptr) {
        const float moved = static_cast<float>(e.y - mLastY);
        const juce::Point<int> pointer = e.getEventRelativeTo(mViewport.get()).position.roundToInt();
        juce::Component& child = *mAttached;
        // Shift turns the zoom to the height, measured against the child's own height. For a child
        // 400 high at y = 0, dragging 100 down with the pointer at 80 gives a factor of 0.25,
        // height 500 and y = -20, so the content under the pointer stays there.
        if (mSettings.buttonCombos && shift) {
            const float factor = moved / std::max(1, child.getHeight());
            const int height = std::max(static_cast<int>(child.getHeight() * (factor + 1.0f)), getHeight());
            const int y = child.getY() - static_cast<int>((pointer.y - child.getY()) * factor);
            child.setBounds(child.getX(), y, child.getWidth(), height);
        } else {
            // Here the view's height is the measure: dragging down by a quarter of it widens the
            // child by a quarter, dragging up narrows it.
            ZoomHorizontally(child, moved / std::max(1, getHeight()), pointer.x);
        }
    }
    // The content follows the pointer: moving from x = 50 to 40 takes a view position of 100 to
    // 110. With button combos on, a zoom drag does not pan, because ZoomHorizontally already sets
    // the child's x.
    if (mScrollXOnDrag && !shift && (!mSettings.buttonCombos || !mZoomDragActive))
        mViewport->setViewPosition(mLastX + mViewport->getViewPositionX() - e.x,
                                   mViewport->getViewPositionY());
    mLastX = e.x;
    mLastY = e.y;
}

void ZoomableComponent::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    if (mZoomDragActive) {
        mZoomDragActive = false;
        // The press position was kept in screen coordinates, so it stays valid however far the
        // content moved during the drag.
        const juce::Point<int> press = mPressScreen.roundToInt();
        DeclarativeUI::WarpMousePosition(e, press.x, press.y, true);
    }
    mEdgeScrollTimer->Stop();
}

// With Ctrl held, resets pan and zoom by giving the child exactly the view's size at the origin;
// the child's aspect ratio is not considered.
void ZoomableComponent::mouseDoubleClick(const juce::MouseEvent& e)
{
    SmartComponent::mouseDoubleClick(e);
    if (e.mods.isCtrlDown() && mSettings.zooming && mAttached != nullptr)
        mAttached->setBounds(0, 0, getWidth(), getHeight());
}

// The attached child and the headers are parented below the viewport, so they are drawn from here,
// with the viewport's position added to the offset. Headers come after the child and so lie over
// the content.
void ZoomableComponent::RenderOpenGLChildren(juce::Point<int> offset)
{
    SmartComponent::RenderOpenGLChildren(offset);
    if (mAttached == nullptr || !mAttached->isVisible() || GetRenderContext() == nullptr)
        return;
    mAttached->RenderOpenGLChildren(offset + mViewport->getPosition() +
                                    mAttached->getBoundsInParent().getPosition());
    for (ZoomableHeader* header : mHeaders)
        if (header->isVisible())
            header->RenderOpenGLChildren(offset + mViewport->getPosition() + header->getPosition());
}

// The child and the headers get the context notices by hand, for the same reason as in rendering.
// OnOpenGLContextClosing mirrors this and must reach the same components, so that what they set up
// can be released.
void ZoomableComponent::OnOpenGLContextCreated()
{
    SmartComponent::OnOpenGLContextCreated();
    if (mAttached != nullptr)
        mAttached->OnOpenGLContextCreated();
    for (ZoomableHeader* header : mHeaders)
        header->OnOpenGLContextCreated();
}

void ZoomableComponent::OnOpenGLContextClosing()
{
    SmartComponent::OnOpenGLContextClosing();
    if (mAttached != nullptr)
        mAttached->OnOpenGLContextClosing();
    for (ZoomableHeader* header : mHeaders)
        header->OnOpenGLContextClosing();
}

// Adding the header to the viewport takes it away from its former parent, this view. The list
// holds plain pointers, so a header has to leave it before it dies, which its destructor sees to.
void ZoomableComponent::AddHeader(ZoomableHeader* header)
{
    mViewport->addAndMakeVisible(header);
    mViewport->AddListener(header);
    mHeaders.push_back(header);
}

// Called from the header's destructor. Taking it out of the viewport's children is left to the
// juce::Component destructor.
void ZoomableComponent::RemoveHeader(ZoomableHeader* header)
{
    mViewport->RemoveListener(header);
    std::erase(mHeaders, header);
}

ZoomableHeader::ZoomableHeader(const std::string& name, int fixedEdge)
    : SmartComponent(name), mFixedEdge(fixedEdge)
{}

// mZoomable is null if the header was never attached or the view went first; in both cases there
// is nothing to leave.
ZoomableHeader::~ZoomableHeader()
{
    if (mZoomable != nullptr)
        mZoomable->RemoveHeader(this);
}

// Requires "fixed-edge" from the node or its style. A missing attribute and an unknown word get
// separate errors, and matching is exact, so "Top" is refused.
std::unique_ptr<DeclarativeUI::SmartComponent> ZoomableHeader::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const std::string& name = creation.title;
    if (FindStyledAttribute(style, &creation.node, "fixed-edge") == nullptr)
        throw CException(name + " : A zoomable header must have fixed-edge attribute.", kZoomableSource,
                         __LINE__);
    const std::string edge = GetStyledStringAttribute(&creation.node, "fixed-edge", style, "");
    static const std::pair<const char*, int> kEdges[] = {
        {"top", top}, {"bottom", bottom}, {"left", left}, {"right", right}};
    for (const auto& [text, value] : kEdges)
        if (edge == text)
            return std::make_unique<ZoomableHeader>(name, value);
    throw CException(
        name + " : zoomable header fixed-edge attribute should be one of \"top\", \"bottom\", \"left\", "
               "\"right\".",
        kZoomableSource, __LINE__);
}

// Can run only once per header: AddHeader moves it into the viewport, and a second call would find
// that as the parent and throw.
void ZoomableHeader::InitAfterAllGUILoaded(DeclarativeUI::SShared& /*shared*/)
{
    auto* zoomable = dynamic_cast<ZoomableComponent*>(getParentComponent());
    if (zoomable == nullptr)
        throw std::runtime_error("Parent of ZoomableHeader should be a ZoomableComponent");
    mZoomable = zoomable;
    const float scale = GetScaleFactor();
    // The declared place is kept without scale, because VisibleAreaChanged overwrites the real
    // bounds on each scroll and needs the original to start from.
    mDesign = getPosition().toFloat() / scale;
    mDesignSize = {getWidth() / scale, getHeight() / scale};
    setVisible(true);
    zoomable->AddHeader(this);
    VisibleAreaChanged(zoomable->GetViewport().getViewArea());
}

// Places the header from the design position: along its edge it moves with the content, across it
// stays put, apart from making room for a scroll bar. The area argument is not used, since
// LayoutOwnedChildren also calls this when only the scale or the bars have changed.
void ZoomableHeader::VisibleAreaChanged(const juce::Rectangle<int>& /*area*/)
{
    if (mZoomable == nullptr)
        return;
    VelmaraViewport& viewport = mZoomable->GetViewport();
    const float scale = GetScaleFactor();
    const int thickness = viewport.getScrollBarThickness();
    const bool horizontalBar = viewport.getHorizontalScrollBar().isVisible();
    const bool verticalBar = viewport.getVerticalScrollBar().isVisible();
    const bool barOnTop = horizontalBar && !viewport.isHorizontalScrollbarAtBottom();
    const bool barOnLeft = verticalBar && !viewport.isVerticalScrollbarOnTheRight();
    const int designX = static_cast<int>(mDesign.x * scale);
    const int designY = static_cast<int>(mDesign.y * scale);
    juce::Point<int> place;
    switch (mFixedEdge) {
        case top:
            // With design x = 10, scale 2 and the view scrolled to 30, x is 20 - 30 = -10. A bar
            // at the top pushes the header down to just below it.
            place = {designX - viewport.getViewPositionX(), barOnTop ? thickness : designY};
            break;
        case bottom:
            // A bar at the bottom lifts the header by its thickness, so the two do not overlap.
            place = {designX - viewport.getViewPositionX(),
                     designY - (horizontalBar && !barOnTop ? thickness : 0)};
            break;
        case left:
            place = {barOnLeft ? thickness : designX, designY - viewport.getViewPositionY()};
            break;
        // Stands for the right edge, the one value of Edge without a case of its own.
        default:
            place = {designX - (verticalBar && !barOnLeft ? thickness : 0),
                     designY - viewport.getViewPositionY()};
            break;
    }
    setBounds(place.x, place.y, static_cast<int>(mDesignSize.x * scale),
              static_cast<int>(mDesignSize.y * scale));
}

}  // namespace Velmara::JuceVelmaraLib
