/*
 * Lets the user mark rectangles by mouse and shows them as holes in a dimmed mask, with red
 * outlines and id badges. The mouse handlers edit mZones, and Changed then turns the list into a
 * Frame in overlay coordinates that RenderOpenGL, or DrawFrame without a context, paints. Code
 * that alters the zones, the size or the scroll has to end in Changed, or the old frame stays on
 * screen. Zones are stored in content coordinates, so the scroll offset is subtracted wherever
 * they are drawn.
 */
#include "jucevelmaralib/src/Tutorials/TutoZoneSelection.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/graphics/OpenGLRenderContext.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <juce_opengl/juce_opengl.h>

using namespace juce::gl;

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kZoneSelectionSource = "jucevelmaralib/src/Tutorials/TutoZoneSelection";
// Menu results start at 1 because a JUCE popup menu answers 0 when it is dismissed.
constexpr int kDeleteItem = 1;
constexpr int kNoIdItem = 2;
// Item of zone id 1. The others follow without gaps, so id n has item n + 2, which OfferZoneMenu
// relies on to get the id back.
constexpr int kFirstIdItem = 3;
constexpr float kBadgeSide = 40.0f;

ZoneRect DisplayOf(const TutoEditor::TutoZone& zone)
{
    return zone.display;
}

juce::MouseCursor CursorOf(ZoneDragMode mode)
{
    switch (mode) {
        case ZoneDragMode::Move:
            // Not JUCE's dragging hand: on Linux it is decoded from a GIF with an out-of-range read.
            return juce::MouseCursor::UpDownLeftRightResizeCursor;
        case ZoneDragMode::RightEdge:
            return juce::MouseCursor::RightEdgeResizeCursor;
        case ZoneDragMode::BottomEdge:
            return juce::MouseCursor::BottomEdgeResizeCursor;
        case ZoneDragMode::TopEdge:
            return juce::MouseCursor::TopEdgeResizeCursor;
        case ZoneDragMode::LeftEdge:
            return juce::MouseCursor::LeftEdgeResizeCursor;
        case ZoneDragMode::None:
            break;
    }
    return juce::MouseCursor::NormalCursor;
}

juce::PopupMenu ZoneMenu()
{
    juce::PopupMenu ids;
    ids.addItem(kNoIdItem, "None");
    for (int id = 1; id <= 9; ++id)
        ids.addItem(kFirstIdItem + id - 1, std::to_string(id));
    juce::PopupMenu menu;
    menu.addItem(kDeleteItem, "Delete");
    menu.addSubMenu("Zone ID", ids);
    return menu;
}

void FillRect(const ZoneRect& r, int offsetY)
{
    glRecti(r.x, r.y - offsetY, r.x + r.w, r.y + r.h - offsetY);
}

// Four separate segments, top, bottom, left and right: GL_LINES takes the vertices in pairs. The
// caller sets colour and line width.
void OutlineRect(const ZoneRect& r)
{
    const float left = static_cast<float>(r.x);
    const float top = static_cast<float>(r.y);
    const float right = static_cast<float>(r.x + r.w);
    const float bottom = static_cast<float>(r.y + r.h);
    glBegin(GL_LINES);
    glVertex2f(left, top);
    glVertex2f(right, top);
    glVertex2f(left, bottom);
    glVertex2f(right, bottom);
    glVertex2f(left, top);
    glVertex2f(left, bottom);
    glVertex2f(right, top);
    glVertex2f(right, bottom);
    glEnd();
}

}  // namespace

TutoZoneSelection::TutoZoneSelection(const std::string& name)
    : SmartComponent(name), ISmartComponentListener(name)
{
    SetUsesOpenGL(true);
    // The scroll value is ignored, since Changed reads the offset from the viewport itself.
    // Without this slot the mask and outlines would stay put while the content scrolls below them.
    RegisterSlot<void(int)>("ViewportScrolled", [this](int) { Changed(); });
}

TutoZoneSelection::~TutoZoneSelection() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> TutoZoneSelection::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto overlay = std::make_unique<TutoZoneSelection>(creation.title);
    const std::string viewport = GetStyledStringAttribute(
        &creation.node, "viewport", creation.shared.GetPredefinedStyleNode(&creation.node), "");
    if (!viewport.empty())
        overlay->WatchViewport(viewport, creation.shared);
    return overlay;
}

// Finds the view by name and follows its scrolling. The component must already be registered in
// `shared`, so the view has to be built before the overlay. The pointer kept in mViewport does not
// own the view.
void TutoZoneSelection::WatchViewport(const std::string& viewportName, DeclarativeUI::SShared& shared)
{
    DeclarativeUI::SmartComponent* found = shared.FindComponent(viewportName);
    if (found == nullptr)
        throw CException(GetName() + ": viewport comp " + viewportName + " not found.", kZoneSelectionSource,
                         __LINE__);
    auto* zoomable = dynamic_cast<ZoomableComponent*>(found);
    if (zoomable == nullptr) {
        LOG_WARNING("common", "The main viewport of this plugin is not a zoomable component.");
        // mViewport stays null here: the scroll offset is then 0 and the mask covers the overlay's
        // own bounds.
        return;
    }
    mViewport = zoomable;
    if (!DeclarativeUI::SignalConnector(zoomable, this).Connect("IsScrolling", "ViewportScrolled"))
        throw CException(
            GetName() + ": can't connect to signal IsScrolling of zoomable " + zoomable->GetName(),
            kZoneSelectionSource, __LINE__);
}

void TutoZoneSelection::SetZones(const std::vector<Zone>& zones)
{
    // A caller may pass back the reference it got from GetZones; there is nothing to copy then,
    // but the frame is still rebuilt.
    if (&zones != &mZones)
        mZones = zones;
    Changed();
}

int TutoZoneSelection::GetScrollOffsetY() const
{
    if (mViewport == nullptr || mViewport->GetAttachedComponent() == nullptr)
        return 0;
    return mViewport->GetViewport().getViewPositionY();
}

std::shared_ptr<const TutoZoneSelection::Frame> TutoZoneSelection::GetFrame() const
{
    // The lock covers just the copy of the pointer. The caller's shared_ptr keeps that frame alive
    // even if Changed swaps in a new one while it is being drawn.
    const std::lock_guard<std::mutex> lock(mFrameMutex);
    return mFrame;
}

// The area to dim before the zones are cut out, in the coordinates the zones are stored in. A view
// 400 wide and 300 high scrolled down by 100 gives {0, 100, 400, 300}. The list is empty, and so
// is the mask, when the view has no attached component or the overlay has no size.
std::vector<ZoneRect> TutoZoneSelection::MaskBase() const
{
    if (mViewport != nullptr) {
        if (mViewport->GetAttachedComponent() == nullptr)
            return {};
        const juce::Rectangle<int> area = mViewport->GetViewport().getViewArea();
        return {{area.getX(), area.getY(), area.getWidth(), area.getHeight()}};
    }
    if (getWidth() < 1 || getHeight() < 1)
        return {};
    return {{0, 0, getWidth(), getHeight()}};
}

// Rebuilds the frame from scratch. The holes stay in content coordinates, since they are
// subtracted from a base in the same system, and the resulting pieces are shifted afterwards. With
// a scroll of 100, a zone at y 110 is cut out at 110 and outlined at 10.
void TutoZoneSelection::Changed()
{
    auto frame = std::make_shared<Frame>();
    frame->width = getWidth();
    frame->height = getHeight();
    const int offset = GetScrollOffsetY();
    std::vector<ZoneRect> holes;
    for (const Zone& zone : mZones) {
        holes.push_back(DisplayOf(zone));
        ZoneRect shown = DisplayOf(zone);
        shown.y -= offset;
        frame->outlines.push_back(shown);
    }
    for (const ZoneRect& base : MaskBase())
        for (ZoneRect piece : SubtractZones(base, holes)) {
            piece.y -= offset;
            frame->mask.push_back(piece);
        }
    {
        // The frame is complete before the lock is taken, so a drawing thread waits for no more
        // than a pointer swap and never sees a half-filled one.
        const std::lock_guard<std::mutex> lock(mFrameMutex);
        mFrame = std::move(frame);
    }
    // Two requests for two passes: Draw paints the badges, RenderOpenGL the mask and outlines.
    repaint();
    TriggerOpenGLRepaint();
}

void TutoZoneSelection::resized()
{
    SmartComponent::resized();
    // The frame stores the overlay's size and, without a view, a mask cut from it, so both go
    // stale on a resize.
    Changed();
}

void TutoZoneSelection::RenderOpenGL()
{
    // Everything below, the size included, comes from this snapshot and not from the component,
    // which the message thread may be changing.
    const std::shared_ptr<const Frame> frame = GetFrame();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom is the height and top is 0, which makes y grow downwards as in JUCE, one unit per
    // overlay pixel.
    glOrtho(0.0, frame->width, frame->height, 0.0, -1.0, 1.0);
    glColor4f(0.0f, 0.0f, 0.0f, 125.0f / 255.0f);
    for (const ZoneRect& piece : frame->mask)
        FillRect(piece, 0);
    glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    glLineWidth(3.0f);
    for (const ZoneRect& outline : frame->outlines)
        OutlineRect(outline);
}

void TutoZoneSelection::DrawFrame(juce::Graphics& g) const
{
    const std::shared_ptr<const Frame> frame = GetFrame();
    g.setColour(juce::Colours::black.withAlpha(static_cast<juce::uint8>(125)));
    for (const ZoneRect& piece : frame->mask)
        g.fillRect(piece.x, piece.y, piece.w, piece.h);
    g.setColour(juce::Colours::red);
    // drawRect paints its line inside the rectangle. Growing it by half the thickness centres the
    // line on the zone's edge, as the OpenGL lines are: an edge at x 10 is painted from 8.5 to
    // 11.5.
    for (const ZoneRect& outline : frame->outlines)
        g.drawRect(juce::Rectangle<int>(outline.x, outline.y, outline.w, outline.h).toFloat().expanded(1.5f),
                   3.0f);
}

// Runs in both modes: the frame is added here only without an OpenGL context, otherwise it would
// be dimmed twice. The badges are taken from mZones rather than from the frame, so the scroll
// offset has to be subtracted again.
void TutoZoneSelection::Draw(juce::Graphics& g)
{
    const auto* context = GetRenderContext();
    if (context == nullptr || !context->HasOpenGLContext())
        DrawFrame(g);
    const float scale = GetScaleFactor();
    // 40 units at scale 2 give a badge 80 pixels wide, with text of that height.
    const float side = kBadgeSide * scale;
    const int offset = GetScrollOffsetY();
    g.setFont(Text().GetFont().withHeight(side));
    for (const Zone& zone : mZones) {
        if (zone.id.empty())
            continue;
        const ZoneRect shown = DisplayOf(zone);
        const juce::Rectangle<float> badge(static_cast<float>(shown.x), static_cast<float>(shown.y - offset),
                                           side, side);
        g.setColour(juce::Colour(0xFFFF0000));
        g.fillRect(badge);
        g.setColour(juce::Colour(0xFF000000));
        g.drawText(zone.id, badge, juce::Justification(36), true);
    }
}

void TutoZoneSelection::mouseMove(const juce::MouseEvent& e)
{
    if (mZones.empty())
        return;
    const int offset = GetScrollOffsetY();
    ZoneDragMode hovered = ZoneDragMode::None;
    for (const Zone& zone : mZones) {
        // The first zone in list order that is hit decides the cursor, matching the order in which
        // mouseDown picks a zone to drag.
        hovered = FindHoveredArea(DisplayOf(zone), offset, e.x, e.y);
        if (hovered != ZoneDragMode::None)
            break;
    }
    setMouseCursor(CursorOf(hovered));
}

// Goes through the zones in list order, so the earlier one wins where two overlap. A left press on
// a zone selects it and returns before a start point is stored; a press that no zone takes stores
// one, from which mouseUp may draw a new zone.
void TutoZoneSelection::mouseDown(const juce::MouseEvent& e)
{
    const int offset = GetScrollOffsetY();
    for (std::size_t i = 0; i < mZones.size(); ++i) {
        mDragMode = ZoneDragMode::None;
        const ZoneDragMode area = FindPressedArea(DisplayOf(mZones[i]), offset, e.x, e.y);
        if (!e.mods.isRightButtonDown() && area != ZoneDragMode::None) {
            setMouseCursor(CursorOf(area));
            mDragMode = area;
            mSelected = i;
            Changed();
            return;
        }
        // A dismissed menu returns false and the loop goes on, so the next zone under the pointer
        // gets its own menu. After a choice the loop must stop, as a deletion has shifted the
        // indices.
        if (e.mods.isRightButtonDown() && area == ZoneDragMode::Move && OfferZoneMenu(i))
            return;
    }
    mStartX = e.x;
    mStartY = e.y;
    mHasStart = true;
}

bool TutoZoneSelection::OfferZoneMenu(std::size_t index)
{
    juce::PopupMenu menu = ZoneMenu();
    const int chosen = PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(this));
    if (chosen == 0)
        return false;
    // Item 5, for example, becomes id "3" (5 - 3 + 1), and "None" clears the id, which also
    // removes the badge.
    if (chosen == kDeleteItem)
        mZones.erase(mZones.begin() + static_cast<std::ptrdiff_t>(index));
    else
        mZones[index].id = chosen == kNoIdItem ? std::string() : std::to_string(chosen - kFirstIdItem + 1);
    Changed();
    return true;
}

void TutoZoneSelection::mouseDrag(const juce::MouseEvent& e)
{
    // The index is checked again because SetZones may have shortened the list since the press.
    if (!e.mods.isLeftButtonDown() || mDragMode == ZoneDragMode::None || mSelected >= mZones.size())
        return;
    // This is the whole distance since the press, not the step since the last event. mLastDx and
    // mLastDy accompany it from call to call and are zeroed in mouseUp, so that the next drag
    // starts afresh.
    const juce::Point<int> distance = e.getOffsetFromDragStart();
    ZoneRect display = DisplayOf(mZones[mSelected]);
    ApplyZoneDrag(mDragMode, display, distance.x, distance.y, mLastDx, mLastDy);
    // The drag changes the display rectangle alone; the zone's unscaled `rect` keeps its value.
    mZones[mSelected].display = display;
    Changed();
}

void TutoZoneSelection::mouseUp(const juce::MouseEvent& e)
{
    // JUCE still reports the released button in the modifiers of mouseUp, so a left release gets
    // past this line and a right one does not.
    if (!e.mods.isLeftButtonDown())
        return;
    // A click without movement draws nothing, and a drag that moved or resized a zone does not
    // also create one.
    if (mDragMode == ZoneDragMode::None && mHasStart && (e.x != mStartX || e.y != mStartY))
        AddDrawnZone(e.x, e.y);
    mDragMode = ZoneDragMode::None;
    mLastDx = 0;
    mLastDy = 0;
    setMouseCursor(juce::MouseCursor::NormalCursor);
    Changed();
}

// Appends the zone spanned by the stored press point and the release point. At scale 2 without
// scroll, a drag from (10, 10) to (31, 20) gives the unscaled rect {5, 5, 11, 5} and the display
// {10, 10, 22, 10}. Clearing mHasStart uses up the press; the caller rebuilds the frame.
void TutoZoneSelection::AddDrawnZone(int endX, int endY)
{
    const DrawnZone drawn = MakeDrawnZone(mStartX, mStartY, endX, endY, GetScrollOffsetY(), GetScaleFactor());
    Zone zone;
    zone.rect = drawn.rect;
    zone.display = drawn.display;
    mZones.push_back(zone);
    mHasStart = false;
}

void TutoZoneSelection::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // The overlay lies over the content and receives its wheel events, so they are handed on, with
    // the position converted to the receiver's coordinates. Without attached content the parent
    // gets them.
    juce::Component* target = mViewport != nullptr ? mViewport->GetAttachedComponent() : nullptr;
    if (target == nullptr)
        target = getParentComponent();
    if (target != nullptr)
        target->mouseWheelMove(e.getEventRelativeTo(target), wheel);
}

}  // namespace Velmara::JuceVelmaraLib
