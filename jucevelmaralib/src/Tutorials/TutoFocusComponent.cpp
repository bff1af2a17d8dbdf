/*
 * Darkens the overlay except for holes over focused components, visible top-level components,
 * zones and the side panel, and draws labels and tooltips on top. RebuildMask gathers the holes,
 * places zones and tooltips, applies the viewport's scroll and calls Publish, which stores a
 * finished snapshot. Draw and DrawOpenGLUnderlay take mask and outline from that snapshot, so the
 * render thread does not read the holes being rebuilt. Moves and layout go through MarkDirty to an
 * asynchronous rebuild; scrolling, new zones and a hover change rebuild at once. Rectangles go
 * from base (unscaled) to scaled to placed (on screen).
 */
#include "jucevelmaralib/src/Tutorials/TutoFocusComponent.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <juce_opengl/juce_opengl.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;
using DeclarativeUI::SmartComponent;

namespace {

constexpr float kCornerRadius = 5.0f;
constexpr float kFlatness = 0.6f;
constexpr float kBandWidth = 3.0f;
constexpr float kLabelCorner = 4.0f;

FocusRect ToFocusRect(const juce::Rectangle<int>& r)
{
    return {r.getX(), r.getY(), r.getWidth(), r.getHeight()};
}

FocusRect ToFocusRect(const TutoRect& r)
{
    return {r.x, r.y, r.width, r.height};
}

juce::Rectangle<int> ToJuce(const TutoRect& r)
{
    return {r.x, r.y, r.width, r.height};
}

TutoRect ToTutoRect(const juce::Rectangle<int>& r)
{
    return {r.getX(), r.getY(), r.getWidth(), r.getHeight()};
}

// The smallest integer rectangle holding the rectangle times the scale.
TutoRect ScaleRect(const TutoRect& r, float scale)
{
    // Rounds outwards: x 3 and width 5 at scale 1.5 span 4.5 to 12, which becomes x 4 and width 8.
    return ToTutoRect(
        ToJuce(r).toFloat().transformedBy(juce::AffineTransform::scale(scale)).getSmallestIntegerContainer());
}

// getBounds leaves out the component's own transform, so it is applied here; the result is in the
// parent's coordinates.
juce::Rectangle<int> TransformedBounds(const juce::Component& c)
{
    if (!c.isTransformed())
        return c.getBounds();
    return c.getBounds().toFloat().transformedBy(c.getTransform()).getSmallestIntegerContainer();
}

std::vector<std::vector<OutlineFloatPoint>> FlattenOutline(const juce::Path& rounded)
{
    std::vector<std::vector<OutlineFloatPoint>> polylines;
    bool startNew = true;
    // Each segment adds its start point, and the one closing a sub-path also adds its end. A
    // square of four segments thus gives five points, the last equal to the first, so drawing code
    // need not close the polyline itself.
    for (juce::PathFlatteningIterator it(rounded, {}, kFlatness); it.next();) {
        if (startNew)
            polylines.emplace_back();
        polylines.back().push_back({it.x1, it.y1});
        if (it.closesSubPath)
            polylines.back().push_back({it.x2, it.y2});
        startNew = it.closesSubPath;
    }
    return polylines;
}

PointList ToPoints(const std::vector<OutlineFloatPoint>& polyline)
{
    PointList points;
    points.reserve(polyline.size());
    for (const OutlineFloatPoint& p : polyline)
        points.emplace_back(p.x, p.y);
    return points;
}

}  // namespace

// The overlay's working data. Apart from the snapshot it has no locking and belongs to the message
// thread.
struct TutoFocusComponent::State {
    std::vector<TutoZone> zones;
    TooltipMap tooltips;
    std::vector<SmartComponent*> focused;
    // Keyed by component name and filled by FindViewportOf with successful lookups, not with
    // misses.
    std::unordered_map<std::string, ZoomableComponent*> viewportCache;
    // In overlay coordinates. hitTest reads these too, so a hole lets the mouse through as well as
    // the view.
    std::vector<FocusRect> holes;
    bool tooltipsShown = false;
    bool topLevelOpen = false;
    std::string selectedZoneId;
    float labelSize = 40.0f;
    float tooltipFontHeight = 34.0f;
    float lastScale = 1.0f;
    // The scroll position used by the last rebuild; the next one shifts by the difference from it.
    int appliedScroll = 0;
    SmartComponent* sidePanel = nullptr;
    ZoomableComponent* viewport = nullptr;
    juce::Font font;
    // Written on the message thread, read by the render thread.
    std::atomic<std::shared_ptr<const FocusMaskSnapshot>> snapshot{std::make_shared<FocusMaskSnapshot>()};
};

TutoFocusComponent::TutoFocusComponent(const std::string& name, DeclarativeUI::SShared& shared)
    : OpenGLRenderedSmartComponent(name),
      ISmartComponentListener(name + "_Listener"),
      mState(std::make_unique<State>()),
      mShared(shared)
{
    // Registered in the constructor, so the slot exists when ReadAttributes connects the viewport
    // to it.
    RegisterSlot<void()>("ViewportScrolled", [this] { RebuildMask(); });
}

TutoFocusComponent::~TutoFocusComponent()
{
    cancelPendingUpdate();
}

std::unique_ptr<SmartComponent> TutoFocusComponent::Create(const DeclarativeUI::ComponentCreation& creation)
{
    auto overlay = std::make_unique<TutoFocusComponent>(creation.title, creation.shared);
    overlay->ReadAttributes(creation);
    return overlay;
}

void TutoFocusComponent::ReadAttributes(const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const std::string colour = GetStyledStringAttribute(&creation.node, "focus-color", style, "");
    // Without a colour attribute mFocusColour keeps the value it had.
    if (!colour.empty())
        mFocusColour = AColour::ParseColourString(creation.shared, colour).getARGB();
    const std::string viewport = GetStyledStringAttribute(&creation.node, "viewport", style, "");
    if (viewport.empty())
        return;
    SmartComponent* found = creation.shared.FindComponent(viewport);
    if (found == nullptr)
        throw CException(creation.title + ": viewport comp " + viewport + " not found.",
                         "jucevelmaralib/src/Tutorials/TutoFocusComponent", __LINE__);
    // An unknown name throws above, but a component of another type is passed over and the overlay
    // then works without a viewport.
    if (auto* zoomable = dynamic_cast<ZoomableComponent*>(found))
        ConnectViewport(*zoomable);
}

void TutoFocusComponent::ConnectViewport(ZoomableComponent& viewport)
{
    mState->viewport = &viewport;
    DeclarativeUI::SignalConnector connector(&viewport, this);
    if (!connector.Connect("IsScrolling", "ViewportScrolled()"))
        throw CException(
            GetName() + ": can't connect to signal IsScrolling of zoomable " + viewport.GetName(),
            "jucevelmaralib/src/Tutorials/TutoFocusComponent", __LINE__);
}

void TutoFocusComponent::UpdateAfterChildrenLoading()
{
    // Listening brings the panel's moves, size changes and deletion to this overlay. If there is
    // no such component, Publish skips its strip.
    if (SmartComponent* tabs = mShared.FindComponent("SidePanel Tabs Container")) {
        mState->sidePanel = tabs;
        tabs->AddListener(this);
    }
    mState->font = CSingleton<AFont>::GetInstance()->GetFont("Inter-Regular.ttf");
    // Black text on a bright focus colour, white otherwise. Yellow (0xFFFFFF00) has brightness 1.0
    // and gets black.
    mLabelTextColour = juce::Colour(mFocusColour).getBrightness() > 0.9f ? 0xFF000000u : 0xFFFFFFFFu;
}

// Replaces the zones and derives their scaled rectangles. A zone without a parent name gets the
// viewport as parent, possibly null; a named parent that is not found leaves null, and PlaceZones
// then passes the zone over.
void TutoFocusComponent::SetZones(const std::vector<TutoZone>& zones)
{
    const float scale = GetScaleFactor();
    mState->zones = zones;
    for (TutoZone& zone : mState->zones) {
        zone.scaled = ScaleRect(zone.base, scale);
        zone.parent = zone.parentName.empty() ? mState->viewport
                      : mShared.rootComponent != nullptr
                          ? mShared.rootComponent->FindOwnedChild(zone.parentName, true)
                          : nullptr;
    }
    // The new scaled rectangles contain no scroll yet, so the rebuild has to apply all of it.
    mState->appliedScroll = 0;
    RebuildMask();
    repaint();
}

// Does not rebuild: the new tooltips are cut out of the mask by the next RebuildMask, such as the
// one SetZones runs on a visible overlay.
void TutoFocusComponent::SetTooltips(const TooltipMap& tooltips)
{
    const float scale = GetScaleFactor();
    mState->tooltips = tooltips;
    for (auto& [id, list] : mState->tooltips)
        for (TutoTooltip& tooltip : list)
            tooltip.placed = ScaleRect(tooltip.base, scale);
}

// Stops listening to the old components before taking the new ones. Null pointers, duplicates and
// known top-level components are dropped: AddTopLevelHoles makes the holes for the latter, and a
// component listed twice would be listened to twice.
void TutoFocusComponent::SetFocusedComponents(const std::vector<SmartComponent*>& components)
{
    for (SmartComponent* component : mState->focused)
        component->RemoveListener(this);
    mState->focused.clear();
    for (SmartComponent* component : components) {
        const bool topLevel = std::find(mTopLevels.begin(), mTopLevels.end(), component) != mTopLevels.end();
        if (component == nullptr || topLevel ||
            std::find(mState->focused.begin(), mState->focused.end(), component) != mState->focused.end())
            continue;
        mState->focused.push_back(component);
        component->AddListener(this);
    }
    RebuildMask();
}

// Ignores null and repeated components. SetFocusedComponents filters against this list, so
// components added afterwards are not filtered from an earlier call.
void TutoFocusComponent::AddTopLevelComponent(ATopLevelComponent* component)
{
    if (component != nullptr &&
        std::find(mTopLevels.begin(), mTopLevels.end(), component) == mTopLevels.end())
        mTopLevels.push_back(component);
}

void TutoFocusComponent::RebuildMask()
{
    // A hidden overlay keeps its old mask and its dirty flag; visibilityChanged sees the flag when
    // the overlay shows again and asks for the rebuild.
    if (!isVisible())
        return;
    // This rebuild covers the pending one, which would otherwise run for nothing.
    cancelPendingUpdate();
    mDirty = false;
    ++mRebuildCount;
    State& s = *mState;
    // At scale 1.5 the label side is 60 and the tooltip font height 60 * 0.85 = 51. PlaceTooltips
    // and MeasureTooltips use labelSize, so it is set before zones are placed.
    s.labelSize = GetScaleFactor() * 40.0f;
    s.tooltipFontHeight = s.labelSize * 0.85f;
    s.holes.clear();
    AddFocusedHoles();
    AddTopLevelHoles();
    // Placing adds offsets to placed, so each rebuild starts again from scaled; otherwise the
    // offsets would add up.
    for (TutoZone& zone : s.zones)
        zone.placed = zone.scaled;
    PlaceZones(s.zones, true);
    const int scroll = CurrentScroll();
    ApplyScroll(scroll);
    AddZoneHoles();
    s.appliedScroll = scroll;
    Publish();
}

void TutoFocusComponent::RebuildIfDirty()
{
    if (mDirty)
        RebuildMask();
}

juce::Rectangle<int> TutoFocusComponent::InOverlay(const juce::Component& component) const
{
    return getLocalArea(&component, component.getLocalBounds());
}

ZoomableComponent* TutoFocusComponent::FindViewportOf(SmartComponent& component)
{
    const std::string name = component.GetName();
    // The viewport is remembered by name, so later rebuilds skip the parent search for a component
    // already found inside it.
    if (const auto cached = mState->viewportCache.find(name); cached != mState->viewportCache.end())
        return cached->second;
    ZoomableComponent* viewport = mState->viewport;
    if (viewport == nullptr || !viewport->isParentOf(&component))
        return nullptr;
    mState->viewportCache.emplace(name, viewport);
    return viewport;
}

// Wraps each visible focused component in a temporary zone, so that one inside the viewport is
// clipped to it by the same code as the tutorial zones. These zones have no id, so PlaceTooltips
// leaves them alone.
void TutoFocusComponent::AddFocusedHoles()
{
    std::vector<TutoZone> temporary;
    for (SmartComponent* component : mState->focused) {
        if (!component->isVisible())
            continue;
        TutoZone zone;
        zone.base = zone.scaled = zone.placed = ToTutoRect(InOverlay(*component));
        if (ZoomableComponent* viewport = FindViewportOf(*component)) {
            zone.parentName = viewport->GetName();
            zone.parent = viewport;
        }
        temporary.push_back(std::move(zone));
    }
    // No content offset: InOverlay already measured where the component is on screen, scroll
    // included.
    PlaceZones(temporary, false);
    for (const TutoZone& zone : temporary)
        AddHole(mState->holes, ToFocusRect(zone.placed), getWidth(), getHeight());
}

void TutoFocusComponent::AddTopLevelHoles()
{
    mState->topLevelOpen = false;
    std::vector<FocusRect> open;
    for (ATopLevelComponent* component : mTopLevels) {
        if (!component->isVisible())
            continue;
        open.push_back(ToFocusRect(InOverlay(*component)));
        // An open top-level component turns the tooltips on without any hover, and topLevelOpen
        // limits labels and hover to the selected zone.
        mState->tooltipsShown = true;
        mState->topLevelOpen = true;
    }
    for (const FocusRect& rect : open)
        AddHole(mState->holes, rect, getWidth(), getHeight());
}

// Zones without a parent name are passed over; they follow the scroll through ApplyScroll instead.
void TutoFocusComponent::PlaceZones(std::vector<TutoZone>& zones, bool withContentOffset)
{
    for (TutoZone& zone : zones) {
        if (zone.parentName.empty() || zone.parent == nullptr)
            continue;
        if (auto* zoomable = dynamic_cast<ZoomableComponent*>(zone.parent))
            PlaceOnZoomable(zone, *zoomable, withContentOffset);
        else
            PlaceOnParent(zone, *zone.parent);
        PlaceTooltips(zone);
    }
}

void TutoFocusComponent::PlaceOnZoomable(TutoZone& zone, ZoomableComponent& zoomable, bool withContentOffset)
{
    SmartComponent* content = zoomable.GetAttachedComponent();
    if (content == nullptr)
        return;
    const juce::Rectangle<int> cb = TransformedBounds(*content);
    const juce::Rectangle<int> zb = TransformedBounds(zoomable);
    // The content's y goes negative as it scrolls up, which moves the zone with it.
    if (withContentOffset)
        zone.placed.y += cb.getY();
    const juce::Point<int> p =
        content->getLocalPoint(getParentComponent(), juce::Point<int>(zone.placed.x, zone.placed.y));
    const juce::Component* outer = zoomable.getParentComponent();
    // The zone starts above the viewport's top edge, so it is moved to that edge and loses the
    // hidden part. With the content at -100 and the zone 60 down in it, 40 pixels are hidden: the
    // height changes by 60 - 100 = -40.
    if (cb.getY() + p.y < 0) {
        zone.placed.y = getLocalPoint(outer, zb.getPosition()).y;
        zone.placed.height += p.y - std::abs(cb.getY());
    }
    // The viewport's bottom edge.
    const int bottom = getLocalPoint(outer, juce::Point<int>(zb.getX(), zb.getBottom())).y;
    // A zone wholly below the edge ends with a height of zero or less, and AddHole drops it as
    // empty.
    zone.placed.height = std::min(zone.placed.height, bottom - zone.placed.y);
}

// Sets y afresh from the parent and the scaled offset, where an offset of 10 at scale 1.5 adds 15.
// x and width stay as scaled, and the height is cut at the parent's bottom.
void TutoFocusComponent::PlaceOnParent(TutoZone& zone, SmartComponent& parent)
{
    // The same reference point the tutorial editor measures "offset-y" from.
    const juce::Rectangle<int> pb = TransformedBounds(parent);
    zone.placed.y = getLocalPoint(&parent, pb.getPosition()).y +
                    juce::roundToInt(static_cast<float>(zone.offsetY) * GetScaleFactor());
    const int bottom = getLocalPoint(&parent, juce::Point<int>(parent.getX(), parent.getHeight())).y;
    zone.placed.height = std::min(zone.placed.height, bottom - zone.placed.y);
}

void TutoFocusComponent::PlaceTooltips(const TutoZone& zone)
{
    const auto found = mState->tooltips.find(zone.id);
    if (zone.id.empty() || found == mState->tooltips.end())
        return;
    const int half = static_cast<int>(mState->labelSize * 0.5f);
    const float scale = GetScaleFactor();
    for (TutoTooltip& tooltip : found->second) {
        // Marks the tooltip as placed by its zone, so ApplyScroll does not shift it a second time.
        tooltip.parentName = zone.parentName;
        TutoRect& placed = tooltip.placed;
        if (tooltip.autoPlaced) {
            // Above the zone with a gap of half a label, or below it if that leaves the overlay.
            // With a zone at y 30 and height 50, a gap of 20 and a tooltip height of 24, 30 - 20 -
            // 24 is negative, so y becomes 30 + 50 + 20 = 100.
            placed.y = zone.placed.y - half - placed.height;
            if (placed.y < 0)
                placed.y = zone.placed.y + zone.placed.height + half;
            continue;
        }
        // d is how far the tooltip's top lies above the zone's. A tooltip starting lower keeps its
        // distance from the zone's bottom, even if the zone was clipped. At scale 1, with a zone
        // at y 100 and height 50 and a tooltip at 160, d is -60; once the zone is placed at 80
        // with height 30, y is 80 + 30 - 50 + 60 = 120, still 10 below the zone.
        const int d = juce::roundToInt(static_cast<float>(zone.base.y - tooltip.base.y) * scale);
        placed.y = d >= 0 ? zone.placed.y - d : zone.placed.y + zone.placed.height - zone.scaled.height - d;
    }
}

int TutoFocusComponent::CurrentScroll()
{
    ZoomableComponent* viewport = mState->viewport;
    if (viewport == nullptr || viewport->GetAttachedComponent() == nullptr)
        return 0;
    return viewport->GetViewport().getViewPositionY();
}

void TutoFocusComponent::ApplyScroll(int current)
{
    // Moves by the change since the last rebuild: from scroll 30 to 50 gives -20, so zones and
    // tooltips go up by 20. Those with a parent name were already placed by PlaceZones.
    const int delta = mState->appliedScroll - current;
    for (TutoZone& zone : mState->zones)
        if (zone.parentName.empty())
            zone.scaled.y += delta;
    for (auto& [id, list] : mState->tooltips)
        for (TutoTooltip& tooltip : list)
            if (tooltip.parentName.empty())
                tooltip.placed.y += delta;
}

void TutoFocusComponent::AddZoneHoles()
{
    // Without a parent name the scroll is in scaled; with one the final position is in placed.
    for (const TutoZone& zone : mState->zones)
        AddHole(mState->holes, ToFocusRect(zone.parentName.empty() ? zone.scaled : zone.placed), getWidth(),
                getHeight());
}

juce::Path TutoFocusComponent::BuildOutlinePath(const std::vector<FocusRect>& holes)
{
    juce::Path path;
    for (const OutlineContour& contour : BuildOutlineContours(holes)) {
        // Relies on contours having at least one point. They do not repeat their start, so
        // closeSubPath adds the last edge.
        path.startNewSubPath(static_cast<float>(contour.front().x), static_cast<float>(contour.front().y));
        for (std::size_t i = 1; i < contour.size(); ++i)
            path.lineTo(static_cast<float>(contour[i].x), static_cast<float>(contour[i].y));
        path.closeSubPath();
    }
    return path;
}

// The outline goes around the holes made so far; the side panel's strip and the shown tooltips are
// cut out of the mask without one.
void TutoFocusComponent::Publish()
{
    State& s = *mState;
    auto snapshot = std::make_shared<FocusMaskSnapshot>();
    snapshot->width = getWidth();
    snapshot->height = getHeight();
    snapshot->focusColour = mFocusColour;
    snapshot->outline = FlattenOutline(BuildOutlinePath(s.holes).createPathWithRoundedCorners(kCornerRadius));
    // Pushed directly rather than through AddHole, so the strip may reach the overlay's edges
    // without the band of mask.
    if (s.sidePanel != nullptr)
        s.holes.push_back(ToFocusRect(InOverlay(*s.sidePanel)));
    snapshot->maskRects = SubtractHoles(getWidth(), getHeight(), s.holes);
    // Cut from the mask rectangles and not added to the holes, so hitTest does not let the mouse
    // through because of a tooltip.
    if (const auto shown = s.tooltips.find(s.selectedZoneId); s.tooltipsShown && shown != s.tooltips.end())
        for (const TutoTooltip& tooltip : shown->second)
            SubtractRect(snapshot->maskRects, ToFocusRect(tooltip.placed));
    // A reader still holding the previous snapshot keeps it alive through its shared_ptr.
    s.snapshot.store(std::move(snapshot));
    repaint();
}

std::shared_ptr<const FocusMaskSnapshot> TutoFocusComponent::GetSnapshot() const
{
    return mState->snapshot.load();
}

const std::vector<FocusRect>& TutoFocusComponent::GetHoles() const
{
    return mState->holes;
}

const std::vector<TutoZone>& TutoFocusComponent::GetZones() const
{
    return mState->zones;
}

const std::string& TutoFocusComponent::GetSelectedZoneId() const
{
    return mState->selectedZoneId;
}

bool TutoFocusComponent::AreTooltipsShown() const
{
    return mState->tooltipsShown;
}

// Recomputes from base rather than from the last scaled values, so repeated scale changes do not
// pile up rounding.
void TutoFocusComponent::Rescale()
{
    const float scale = GetScaleFactor();
    if (scale == mState->lastScale)
        return;
    for (TutoZone& zone : mState->zones)
        zone.scaled = ScaleRect(zone.base, scale);
    for (auto& [id, list] : mState->tooltips)
        for (TutoTooltip& tooltip : list)
            tooltip.placed = ScaleRect(tooltip.base, scale);
    mState->lastScale = scale;
}

void TutoFocusComponent::MarkDirty()
{
    Rescale();
    mDirty = true;
    // Several changes before the next message loop turn lead to a single rebuild.
    triggerAsyncUpdate();
}

void TutoFocusComponent::handleAsyncUpdate()
{
    RebuildIfDirty();
}

void TutoFocusComponent::LayoutOwnedChildren()
{
    OpenGLRenderedSmartComponent::LayoutOwnedChildren();
    mState->appliedScroll = 0;
    MarkDirty();
}

void TutoFocusComponent::visibilityChanged()
{
    OpenGLRenderedSmartComponent::visibilityChanged();
    mState->appliedScroll = 0;
    if (isVisible() && mDirty)
        triggerAsyncUpdate();
}

void TutoFocusComponent::Resized(SmartComponent* component)
{
    if (component != mState->sidePanel)
        return;
    mState->appliedScroll = 0;
    MarkDirty();
}

void TutoFocusComponent::Moved(SmartComponent*)
{
    MarkDirty();
}

bool TutoFocusComponent::CanChangeVisibility(SmartComponent*, bool)
{
    // Only observes the change and allows it. The rebuild runs in a later message loop turn, so
    // visibility is not read during this call.
    MarkDirty();
    return true;
}

void TutoFocusComponent::ComponentDeleted(SmartComponent* component)
{
    std::erase(mState->focused, component);
    std::erase(mTopLevels, dynamic_cast<ATopLevelComponent*>(component));
    // Cleared whole, as the deleted component may be a key or the viewport stored as value;
    // FindViewportOf fills it again.
    mState->viewportCache.clear();
    if (component == mState->sidePanel)
        mState->sidePanel = nullptr;
    if (component == mState->viewport)
        mState->viewport = nullptr;
}

bool TutoFocusComponent::hitTest(int x, int y)
{
    // Comes before the holes are read, because a hover change rebuilds them.
    UpdateHover(x, y);
    const auto& holes = mState->holes;
    if (std::any_of(holes.begin(), holes.end(), [&](const FocusRect& hole) { return hole.Contains(x, y); }))
        return false;
    if (ZoomableComponent* viewport = mState->viewport) {
        // The viewport's scroll bar stays usable even where the mask covers it.
        juce::ScrollBar& bar = viewport->GetViewport().getVerticalScrollBar();
        if (bar.isVisible() && getLocalArea(&bar, bar.getLocalBounds()).contains(x, y))
            return false;
    }
    return true;
}

// Tells which zone with tooltips the pointer rests on; a change rebuilds the mask.
bool TutoFocusComponent::UpdateHover(int x, int y)
{
    State& s = *mState;
    // Starts from the current selection, so leaving the zones hides the tooltips but keeps the
    // selected id. If zones overlap, the last match in the list wins.
    std::string candidate = s.selectedZoneId;
    bool hovered = false;
    for (const TutoZone& zone : s.zones) {
        if (!s.tooltips.contains(zone.id) || !ToJuce(zone.placed).contains(x, y))
            continue;
        hovered = true;
        if (s.topLevelOpen && zone.id != s.selectedZoneId)
            continue;
        candidate = zone.id;
        MeasureTooltips(zone);
    }
    // Goes on if the tooltips must appear, switch zone or disappear; a pointer resting in the same
    // zone causes no rebuild.
    if (!((hovered && (!s.tooltipsShown || candidate != s.selectedZoneId)) || (!hovered && s.tooltipsShown)))
        return false;
    s.tooltipsShown = hovered;
    s.selectedZoneId = candidate;
    RebuildMask();
    return true;
}

void TutoFocusComponent::MeasureTooltips(const TutoZone& zone)
{
    const int half = static_cast<int>(mState->labelSize * 0.5f);
    const juce::Font font = mState->font.withHeight(mState->tooltipFontHeight);
    // UpdateHover has checked that the id exists; for an unknown one operator[] would insert an
    // empty list.
    for (TutoTooltip& tooltip : mState->tooltips[zone.id]) {
        const int width = tooltip.autoPlaced ? zone.scaled.width : tooltip.placed.width;
        juce::GlyphArrangement glyphs;
        glyphs.addJustifiedText(font, juce::String::fromUTF8(tooltip.text.c_str()), 0.0f, 0.0f,
                                static_cast<float>(width), juce::Justification::centred);
        tooltip.placed.height = static_cast<int>(glyphs.getBoundingBox(0, -1, true).getHeight());
        if (!tooltip.autoPlaced)
            continue;
        // Repeats the placing rule of PlaceTooltips, which runs just for zones with a parent; the
        // two have to stay in step.
        tooltip.placed.x = zone.scaled.x;
        tooltip.placed.width = zone.scaled.width;
        tooltip.placed.y = zone.placed.y - half - tooltip.placed.height;
        if (tooltip.placed.y < 0)
            tooltip.placed.y = zone.placed.y + zone.placed.height + half;
    }
}

void TutoFocusComponent::mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // The overlay covers what the user means to scroll, so the wheel goes to the viewport's
    // content, or to the parent without one, with the event in the target's coordinates.
    juce::Component* target = getParentComponent();
    if (mState->viewport != nullptr && mState->viewport->GetAttachedComponent() != nullptr)
        target = mState->viewport->GetAttachedComponent();
    if (target != nullptr)
        target->mouseWheelMove(event.getEventRelativeTo(target), wheel);
}

void TutoFocusComponent::Draw(juce::Graphics& g)
{
    const auto snapshot = GetSnapshot();
    // With OpenGL the mask goes under the cached texture instead.
    if (GetCachedTexture() == nullptr)
        DrawMask(g, *snapshot);
    DrawLabels(g);
    DrawTooltips(g);
}

void TutoFocusComponent::DrawMask(juce::Graphics& g, const FocusMaskSnapshot& snapshot) const
{
    g.setColour(juce::Colour(snapshot.maskColour));
    for (const FocusRect& r : snapshot.maskRects)
        g.fillRect(r.x, r.y, r.width, r.height);
    g.setColour(juce::Colour(snapshot.focusColour));
    for (const auto& polyline : snapshot.outline) {
        const PointList points = ToPoints(polyline);
        const PointList fringe = OpenGLGraphicalUtility::MakeFringePoints(points, kBandWidth);
        juce::Path band;
        // Each quad joins a segment to its counterpart on the fringe, so the fringe must not have
        // more points than the polyline. Writing i + 1 < size also copes with an empty fringe,
        // where size - 1 would wrap.
        for (std::size_t i = 0; i + 1 < fringe.size(); ++i)
            band.addQuadrilateral(points[i].x, points[i].y, fringe[i].x, fringe[i].y, fringe[i + 1].x,
                                  fringe[i + 1].y, points[i + 1].x, points[i + 1].y);
        g.fillPath(band);
    }
}

void TutoFocusComponent::DrawLabels(juce::Graphics& g) const
{
    const State& s = *mState;
    const int side = static_cast<int>(s.labelSize);
    for (const TutoZone& zone : s.zones) {
        // A zone no taller than the label gets none, and while a top-level component is open just
        // the selected zone keeps its label.
        if (zone.id.empty() || zone.placed.height <= side || (s.topLevelOpen && zone.id != s.selectedZoneId))
            continue;
        const float x = static_cast<float>(zone.placed.x - 3);
        const float y = static_cast<float>(zone.placed.y - 3);
        g.setColour(juce::Colour(mFocusColour));
        g.fillRoundedRectangle(x, y, s.labelSize, s.labelSize, kLabelCorner);
        g.setColour(juce::Colour(mLabelTextColour));
        g.setFont(s.font.withHeight(s.labelSize));
        g.drawFittedText(juce::String::fromUTF8(zone.id.c_str()), zone.placed.x - 3, zone.placed.y - 3, side,
                         side, juce::Justification::centred, 1);
    }
}

void TutoFocusComponent::DrawTooltips(juce::Graphics& g) const
{
    const State& s = *mState;
    const auto shown = s.tooltips.find(s.selectedZoneId);
    // The same test as in Publish, so tooltips are drawn where the mask was cut out for them.
    if (!s.tooltipsShown || shown == s.tooltips.end())
        return;
    g.setFont(s.font.withHeight(s.tooltipFontHeight));
    for (const TutoTooltip& tooltip : shown->second) {
        const juce::Rectangle<int> area = ToJuce(tooltip.placed);
        g.setColour(juce::Colour(mFocusColour));
        g.fillRoundedRectangle(area.toFloat(), kLabelCorner);
        g.setColour(juce::Colour(mLabelTextColour));
        g.drawFittedText(juce::String::fromUTF8(tooltip.text.c_str()), area, juce::Justification::centred, 5);
    }
}

void TutoFocusComponent::DrawOpenGLUnderlay()
{
    const auto snapshot = GetSnapshot();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Puts y 0 at the top, so the snapshot's pixel coordinates can be used unchanged.
    glOrtho(0.0, getWidth(), getHeight(), 0.0, -1.0, 1.0);
    OpenGLGraphicalUtility::SetColour(snapshot->maskColour);
    glBegin(GL_QUADS);
    for (const FocusRect& r : snapshot->maskRects) {
        glVertex2i(r.x, r.y);
        glVertex2i(r.Right(), r.y);
        glVertex2i(r.Right(), r.Bottom());
        glVertex2i(r.x, r.Bottom());
    }
    glEnd();
    for (const auto& polyline : snapshot->outline)
        OpenGLGraphicalUtility::DrawPathFringe(ToPoints(polyline), snapshot->focusColour,
                                               snapshot->focusColour);
}

}  // namespace Velmara::JuceVelmaraLib
