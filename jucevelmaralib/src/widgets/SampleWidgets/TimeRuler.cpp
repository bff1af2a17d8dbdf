/*
 * Builds the time ruler from its XML attributes and turns pointer gestures and slot calls into
 * zoom and scroll. A gesture changes mView first, then ApplyView gives the component the view's x
 * and width, and EmitZoomChanged reports the result. That resize comes back through
 * LayoutOwnedChildren, where mInZoom tells it apart from one made by the parent.
 * UpdateAfterChildrenLoading has to run before any gesture, since it takes the base width and the
 * band's share of the height from the built size.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/TimeRuler.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/RulerDrawing.h"

#include "basictools/core/CException.h"
#include "basictools/xml/xml_tools.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kTimeRulerOrigin = "jucevelmaralib/src/widgets/TimeRuler";

const XmlAttribute& RequiredRulerAttribute(const XmlNode& node, const XmlNode* style, const char* name,
                                           const char* missing)
{
    const XmlAttribute* attribute = FindStyledAttribute(style, &node, name);
    if (attribute == nullptr)
        throw CException(missing, kTimeRulerOrigin, __LINE__);
    return *attribute;
}

TimeRulerSettings ReadTimeRulerSettings(const XmlNode& node, const XmlNode* style,
                                        DeclarativeUI::SShared& shared)
{
    TimeRulerSettings settings;
    const XmlAttribute& maxTime =
        RequiredRulerAttribute(node, style, "max_time", "Time Ruler - undefined max time value");
    settings.maxTime = std::stof(std::string(xml_tools::ValueOf(maxTime)));
    // Called only for its exception: the read below dereferences an optional, so a missing height
    // has to stop here.
    RequiredRulerAttribute(node, style, "ruler_height", "Time Ruler - undefined ruler height");
    const ConstantTable& constants = shared.numericConstants;
    settings.rulerHeight =
        static_cast<int>(*GetStyledNumberAttribute(&node, "ruler_height", style, constants));
    settings.defaultZoom =
        static_cast<float>(GetStyledNumberAttribute(&node, "default_zoom", style, constants).value_or(1.0));
    return settings;
}

// A missing attribute counts as 0, so the feature stays off; any other number, even a negative
// one, turns it on.
bool IsStyledNumberNonZero(const XmlNode& node, const XmlNode* style, const char* name,
                           const ConstantTable& constants)
{
    return GetStyledNumberAttribute(&node, name, style, constants).value_or(0.0) != 0.0;
}

}  // namespace

// A default zoom below 1 is raised to 1, so 0.5 starts at 1.
TimeRuler::TimeRuler(const std::string& name, const TimeRulerSettings& settings)
    : SmartComponent(name),
      mMaxTime(settings.maxTime),
      mRulerHeight(settings.rulerHeight),
      mDefaultZoom(std::max(settings.defaultZoom, 1.0f)),
      mZoomLevels(DefaultRulerLevels())
{
    setMouseCursor(RulerCursor());
    RegisterSignal("ZoomChanged", &mZoomChanged);
    RegisterSignal("AutoZoomReset", &mAutoZoomReset);
    RegisterRulerSlots();
}

std::unique_ptr<DeclarativeUI::SmartComponent> TimeRuler::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    auto ruler = std::make_unique<TimeRuler>(creation.title,
                                             ReadTimeRulerSettings(creation.node, style, creation.shared));
    ruler->ReadRulerAttributes(creation.node, style, creation.shared);
    return ruler;
}

void TimeRuler::ReadRulerAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    ReadZoomLimit(node, style, shared);
    ReadGestures(node, style, shared);
    mDisplayMouse =
        GetStyledBoolAttribute(&node, style, "display-mouse", mDisplayMouse, shared.numericConstants);
    // Without a parsed result the levels set by the constructor stay.
    if (const auto levels =
            ParseZoomLevels(GetStyledStringAttribute(&node, "specific-zoom-levels", style, {})))
        mZoomLevels = *levels;
}

// With neither attribute the view keeps its own maxZoom. A factor is truncated, 7.9 giving 7. An
// interval is stored as well, because SetMaxValue must work the limit out again when the maximum
// time changes; at 0 or below it sets no limit.
void TimeRuler::ReadZoomLimit(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const std::optional<double> factor = GetStyledNumberAttribute(&node, "max-zoom-factor", style, constants);
    const std::optional<double> interval =
        GetStyledNumberAttribute(&node, "min-time-interval", style, constants);
    if (factor && interval)
        throw CException("TimeRuler '" + GetName() + "': " + "max-zoom-factor" + " and " +
                             "min-time-interval" + " are mutually exclusive.",
                         kTimeRulerOrigin, __LINE__);
    if (factor)
        mView.maxZoom = static_cast<int>(*factor);
    if (interval) {
        mMinTimeInterval = static_cast<float>(*interval);
        if (mMinTimeInterval > 0.0f)
            mView.maxZoom = MaxZoomForInterval(mMaxTime, mMinTimeInterval);
    }
}

// auto_zoom_reset is read only where zoom_reset is present, and mouseDoubleClick tests zoomReset
// first, so it has no effect alone.
void TimeRuler::ReadGestures(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    if (const XmlAttribute* reset = FindStyledAttribute(style, &node, "zoom_reset")) {
        mGestures.zoomReset = xml_tools::GetAttributeBool(GetName(), reset);
        if (const XmlAttribute* automatic = FindStyledAttribute(style, &node, "auto_zoom_reset"))
            mGestures.autoZoomReset = xml_tools::GetAttributeBool(GetName(), automatic);
    }
    mGestures.trackpadScroll = IsStyledNumberNonZero(node, style, "trackpad-scroll", shared.numericConstants);
    mGestures.trackpadZoom = IsStyledNumberNonZero(node, style, "trackpad-zoom", shared.numericConstants);
}

void TimeRuler::ReadExtraAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const juce::Colour foreground = Foreground().GetColour();
    mMarkerTextColour = AColour::ReadColourAttribute(&node, "marker-text-color", style, foreground, shared);
    mMarkerLineColour = AColour::ReadColourAttribute(&node, "marker-line-color", style, foreground, shared);
}

void TimeRuler::RegisterRulerSlots()
{
    // The factor 1.05 leaves a margin: a fraction of 0.5 gives a zoom of about 1.9 instead of 2. A
    // fraction of 0 cannot be inverted and takes the path of the ResetZoom slot.
    RegisterSlot<void(double)>("AutoZoom", [this](double fraction) {
        ResetZoom(fraction == 0.0 ? 0.0f : 1.0f / static_cast<float>(fraction * 1.05));
    });
    RegisterSlot<void()>("ResetZoom", [this] { ResetZoom(0.0f); });
    // Nothing is sent from here, so a receiver that answers ZoomChanged with NewZoom does not
    // start a loop.
    RegisterSlot<void(double, double)>("NewZoom", [this](double visible, double offset) {
        mView.Follow(visible, offset);
        ApplyView();
        repaint();
    });
    RegisterSlot<void(double)>("SetMaxValue", [this](double value) { SetMaxValue(value); });
    RegisterSlot<void(int)>("SetMaxValueInt", [this](int value) { SetMaxValue(value); });
}

void TimeRuler::SetMaxValue(double value)
{
    mMaxTime = static_cast<float>(value);
    // A limit from max-zoom-factor does not depend on the time, so only an interval calls for a
    // new one. If the zoom is now above it, the factor 1 asks for no change of its own and leaves
    // the view to settle within the limit.
    if (mMinTimeInterval > 0.0f) {
        mView.maxZoom = MaxZoomForInterval(mMaxTime, mMinTimeInterval);
        if (mView.zoom > static_cast<float>(mView.maxZoom)) {
            mView.ZoomBy(1.0f);
            ApplyView();
        }
    }
    repaint();
}

void TimeRuler::ResetZoom(float zoom)
{
    mView.Reset(zoom, mDefaultZoom);
    ApplyView();
    EmitZoomChanged();
}

void TimeRuler::ScrollBy(int dx)
{
    mView.ScrollBy(dx);
    ApplyView();
    EmitZoomChanged();
}

// While setBounds runs, mInZoom makes LayoutOwnedChildren accept the new width as the ruler's own.
// Without the flag a zoomed width would be passed to Rebase as if the parent had set it. The y and
// height stay as they are.
void TimeRuler::ApplyView()
{
    mInZoom = true;
    setBounds(mView.x, getY(), mView.width, getHeight());
    mInZoom = false;
}

void TimeRuler::EmitZoomChanged()
{
    // A receiver may call back into the ruler: its change is still applied, but the nested send is
    // dropped, which prevents endless recursion.
    if (mEmitting)
        return;
    mEmitting = true;
    mZoomChanged(mView.VisibleFraction(), mView.OffsetFraction());
    mEmitting = false;
}

// A band of 20 declared on a height of 100 gives a ratio of 0.2, so at a height of 150 the band is
// 30.
int TimeRuler::BandHeight() const
{
    return static_cast<int>(static_cast<float>(getHeight()) * mHeightRatio);
}

// The base width and the last layout size must be set before ResetZoom, which resizes the ruler.
void TimeRuler::UpdateAfterChildrenLoading()
{
    mView.baseWidth = mView.width = mLastLayoutWidth = getWidth();
    mLastLayoutHeight = getHeight();
    // A ruler of no height keeps the whole band.
    if (getHeight() > 0)
        mHeightRatio = static_cast<float>(mRulerHeight) / static_cast<float>(getHeight());
    ResetZoom(0.0f);
}

void TimeRuler::InitAfterAllGUILoaded(DeclarativeUI::SShared& /*shared*/)
{
    EmitZoomChanged();
}

void TimeRuler::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // Only a width change can pass as the ruler's own zoom; a new height leads to a rebase even
    // while mInZoom is set.
    if (getHeight() == mLastLayoutHeight && (mInZoom || getWidth() == mLastLayoutWidth)) {
        mLastLayoutWidth = getWidth();
        return;
    }
    // The parent resized the ruler.
    mView.Rebase(getWidth());
    mLastLayoutWidth = getWidth();
    // The height is stored before ApplyView because its setBounds can lead back here, and an
    // outdated height would rebase again.
    mLastLayoutHeight = getHeight();
    ApplyView();
}

std::optional<int> TimeRuler::PointerX(const juce::MouseEvent& e) const
{
    const juce::Point<int> screen = e.getScreenPosition();
    const juce::Displays::Display* display =
        juce::Desktop::getInstance().getDisplays().getDisplayForPoint(screen);
    // The lookup can return a display that does not contain the point, hence the second test.
    if (display == nullptr || !display->totalArea.contains(screen))
        return std::nullopt;
    // The x is taken on the screen because ApplyView moves the ruler under the pointer during a
    // drag, which would shift a position relative to it.
    if (mDisplayMouse)
        return screen.x;
    // On a display that starts at 1920, a screen x of 2000 gives 80.
    return std::clamp(screen.x - display->totalArea.getX(), 0, display->totalArea.getWidth());
}

int TimeRuler::PointerY(const juce::MouseEvent& e) const
{
    // ApplyView leaves y alone, so a position relative to the ruler stays steady here.
    return mDisplayMouse ? e.position.roundToInt().y : e.getScreenPosition().y;
}

void TimeRuler::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    const juce::Point<int> at = e.position.roundToInt();
    if (at.y >= BandHeight())
        return;
    mPressed = true;
    // The anchor is in the ruler's own coordinates, unlike mDrag, which holds what PointerX and
    // PointerY return.
    mView.AnchorAt(at.x);
    const std::optional<int> x = PointerX(e);
    if (!x)
        return;
    mDrag = {*x, PointerY(e), false};
    mPointerHidden = !mDisplayMouse;
    if (mPointerHidden)
        HidePointerForDrag(e);
}

void TimeRuler::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    const std::optional<int> x = PointerX(e);
    // Only the press has to be inside the band; the drag goes on when the pointer leaves it.
    if (!mPressed || !x)
        return;
    DragTimeRuler(mView, mDrag, *x, PointerY(e), BandHeight());
    ApplyView();
    EmitZoomChanged();
}

void TimeRuler::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    mPressed = false;
    mDrag.started = false;
    if (mPointerHidden)
        RestorePointerAfterDrag(e, e.getMouseDownScreenPosition());
    mPointerHidden = false;
}

void TimeRuler::mouseDoubleClick(const juce::MouseEvent& e)
{
    SmartComponent::mouseDoubleClick(e);
    if (!mGestures.zoomReset)
        return;
    if (mGestures.autoZoomReset)
        mAutoZoomReset();
    else
        ResetZoom(0.0f);
    // This also covers the automatic branch, where the receivers of AutoZoomReset decide the zoom.
    EmitZoomChanged();
}

void TimeRuler::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (mGestures.trackpadScroll) {
        // A deltaX of 0.25 scrolls by 75 pixels; the cast drops fractions of a pixel.
        ScrollBy(static_cast<int>(wheel.deltaX * 300.0f));
    }
    // The parent gets the event whether or not the ruler scrolled, with the position translated to
    // its coordinates.
    if (juce::Component* parent = getParentComponent())
        parent->mouseWheelMove(e.getEventRelativeTo(parent), wheel);
}

void TimeRuler::mouseMagnify(const juce::MouseEvent& e, float scaleFactor)
{
    if (mGestures.trackpadZoom) {
        // The anchor is set before ZoomBy so that the pinch zooms about the pointer.
        mView.AnchorAt(static_cast<int>(e.position.x));
        mView.ZoomBy(scaleFactor);
        ApplyView();
        EmitZoomChanged();
    }
    if (juce::Component* parent = getParentComponent())
        parent->mouseMagnify(e.getEventRelativeTo(parent), scaleFactor);
}

}  // namespace Velmara::JuceVelmaraLib
