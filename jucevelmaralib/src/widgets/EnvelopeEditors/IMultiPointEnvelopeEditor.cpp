/*
 * Keeps an envelope's points, curves and random amounts in mValues and shows them through child
 * widgets: one per point, plus optional handles between points and optional randomness markers.
 * RebuildWidgets pulls the values in through the Get calls; edits run the other way, from the
 * mouse callbacks into mValues, then through UpdatePoint to the widgets and through the Write
 * calls to the outside. A widget stands for a slot number, not for a particular point. Pixel
 * positions are read back from the widgets by GetPointCentre, so hit tests, clamping and the curve
 * path depend on the widgets having been placed first.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/IMultiPointEnvelopeEditor.h"

#include "jucevelmaralib/src/UIBuilder/CurveInterpolation.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

IMultiPointEnvelopeEditor::IMultiPointEnvelopeEditor(const std::string& name) : SmartComponent(name)
{
    RegisterSignal("PointMoved", &mPointMoved);
}

IMultiPointEnvelopeEditor::~IMultiPointEnvelopeEditor()
{
    RemoveAllWidgets();
}

// The widgets leave the component tree first and are deleted only when the vectors are cleared.
void IMultiPointEnvelopeEditor::RemoveAllWidgets()
{
    for (const auto& point : mPointWidgets)
        removeChildComponent(point.get());
    for (const auto& segment : mSegmentWidgets)
        removeChildComponent(segment.get());
    for (const auto& marker : mMarkerWidgets)
        removeChildComponent(marker.get());
    mPointWidgets.clear();
    mSegmentWidgets.clear();
    mMarkerWidgets.clear();
}

void IMultiPointEnvelopeEditor::AddPointWidget(int index)
{
    mPointWidgets.push_back(
        std::make_unique<DraggablePoint>(*this, index, PointSize(), "Point " + std::to_string(index)));
    addAndMakeVisible(*mPointWidgets.back());
}

// Without tension no handle is made and mSegmentWidgets stays empty, so code that touches handles
// has to allow for that.
void IMultiPointEnvelopeEditor::AddSegmentWidget(int index)
{
    if (!mHasTension)
        return;
    mSegmentWidgets.push_back(
        std::make_unique<BendableSegment>(*this, index, "Segment " + std::to_string(index)));
    BendableSegment& segment = *mSegmentWidgets.back();
    const float scale = GetScaleFactor() * mWidgetsScale;
    segment.setSize(static_cast<int>(26.0f * scale), static_cast<int>(38.0f * scale));
    segment.SetColour(mSegmentColour);
    addAndMakeVisible(segment);
    // Handles go behind the other children, so a point that overlaps one gets the mouse first.
    segment.toBack();
}

void IMultiPointEnvelopeEditor::AddMarkerWidget(int index)
{
    if (!mShowRandom)
        return;
    mMarkerWidgets.push_back(
        std::make_unique<RandomnessMarker>(index, "RandMarker " + std::to_string(index), 0, 0));
    RandomnessMarker& marker = *mMarkerWidgets.back();
    SizeMarker(marker);
    marker.SetColour(mSegmentColour);
    addAndMakeVisible(marker);
}

void IMultiPointEnvelopeEditor::SizeMarker(RandomnessMarker& marker)
{
    marker.setSize(getWidth() / 4, getHeight() / 2);
    marker.SetPointSize(PointSize());
}

// Returns null when markers are switched off as well as for an index out of range, so callers test
// the result instead of mShowRandom.
RandomnessMarker* IMultiPointEnvelopeEditor::GetMarker(int index)
{
    if (index < 0 || index >= static_cast<int>(mMarkerWidgets.size()))
        return nullptr;
    return mMarkerWidgets[static_cast<std::size_t>(index)].get();
}

void IMultiPointEnvelopeEditor::ReadEditorAttributes(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const ConstantTable& constants = shared.numericConstants;
    const auto flag = [&](const char* name, bool value) {
        return GetStyledBoolAttribute(&node, style, name, value, constants);
    };
    GetStyleFromXML(&node, shared);
    // Read before the bipolar line colour, which falls back to this one.
    mSegmentColour = AColour::ReadRequiredColourAttribute(&node, "segment-color", style, shared);
    mBipolarLineColour =
        AColour::ReadColourAttribute(&node, "bipolar-line-color", style, mSegmentColour, shared);
    mSegmentThickness =
        XMLUtils::GetBoundedFloatAttribute(&node, style, "segment-thickness", 3.0f, FLT_MAX, constants);
    mAlphaMultiplier =
        XMLUtils::GetBoundedFloatAttribute(&node, style, "alpha-multiplier", 1.0f, FLT_MAX, constants);
    // A multiplier of 1 gives a fill alpha of 0.3; large multipliers can take it past 1, which
    // DrawCurve clamps.
    mFillAlpha = 0.3f * mAlphaMultiplier;
    // Replaces the whole value store, so this has to come before minPoints is set on it.
    mValues = EnvelopePoints(XMLUtils::GetRequiredBoundedAttribute(&node, style, "max-points", INT_MAX,
                                                                   constants, getName().toStdString()));
    mValues.minPoints =
        std::clamp(XMLUtils::GetBoundedIntAttribute(&node, style, "min-points", 2, INT_MAX, constants), 1,
                   GetMaxPoints());
    mMaxTension = XMLUtils::GetBoundedFloatAttribute(&node, style, "max-tension", 10.0f, FLT_MAX, constants);
    mConstrainedLastPoint = flag("constrained-last-point", true);
    mDrawAlpha = flag("draw-alpha", true);
    // The gradient fill depends on the plain fill being on; with draw-alpha off, pretty-alpha is
    // not even read.
    mPrettyAlpha = mDrawAlpha && flag("pretty-alpha", false);
    mDrawGlow = flag("draw-glow", true);
    mFillBottom = flag("fill-bottom", true);
    mBipolar = flag("bipolar", false);
    mWidgetsScale =
        XMLUtils::GetBoundedFloatAttribute(&node, style, "widgets-scale", 1.0f, FLT_MAX, constants);
    mSetValueOnMouseUp = flag("set-value-on-mouse-up", false);
    mWithLevel = !flag("without-level", false);
    mUsingRates = flag("using-rates", false);
    mInvertedRates = flag("inverted-rates", false);
    mXRelative = flag("x-relative", false);
    mForceRelativeMove = flag("force-relative-move", false);
}

// The fraction is cut off: a combined scale of 0.7 gives 44 pixels from 44.8.
int IMultiPointEnvelopeEditor::PointSize() const
{
    return static_cast<int>(64.0f * GetScaleFactor() * mWidgetsScale);
}

juce::Point<int> IMultiPointEnvelopeEditor::GetPointCentre(int index) const
{
    // A bad index throws here instead of reading past the end; -1 turns into a huge unsigned value
    // and is caught too.
    const DraggablePoint& point = *mPointWidgets.at(static_cast<std::size_t>(index));
    return {point.getX() + point.getWidth() / 2, point.getY() + point.getWidth() / 2};
}

// The insertion is announced first, then the new count is written, then the values from the new
// slot on, because those behind it have moved up by one.
void IMultiPointEnvelopeEditor::OnPointAdded(int index)
{
    NotifyPointAdded(index);
    WritePointCount();
    WriteAllFrom(index);
}

void IMultiPointEnvelopeEditor::OnPointRemoved(int index)
{
    NotifyPointRemoved(index);
    WritePointCount();
    WriteAllFrom(index);
}

// With four points and index 2 this writes curve 1, then point 2 with its curve and randomness,
// then point 3 with its randomness. The last point is handled outside the loop because no segment
// follows it.
void IMultiPointEnvelopeEditor::WriteAllFrom(int index)
{
    if (index > 0)
        WriteSegmentCurve(index - 1);
    for (int j = std::max(index, 0); j < mValues.count - 1; ++j) {
        WritePoint(j);
        WriteSegmentCurve(j);
        WritePointRandomness(j);
    }
    WritePoint(mValues.count - 1);
    WritePointRandomness(mValues.count - 1);
}

// Returns the new point's index, or -1 when the envelope is full. The listeners are told in either
// case of notify, which only decides whether the change is also written out through OnPointAdded.
int IMultiPointEnvelopeEditor::InsertPoint(int x, int y, float curveBefore, float curveAfter, bool notify)
{
    if (mValues.IsFull())
        return -1;
    if (!mWithLevel)
        y = getHeight() / 2;
    // The centres are collected before OpenSlot raises the count, while there is still a widget
    // for each counted point.
    std::vector<int> centres;
    for (int i = 0; i < mValues.count; ++i)
        centres.push_back(GetPointCentre(i).x);
    const int segment = SegmentIndexAt(centres, x);
    const int index = segment + 1;
    mValues.OpenSlot(index, mHasTension);
    const int last = mValues.count - 1;
    // The new widget is appended at the end whatever the index. Inserting at 1 among three points
    // creates widget 3, while widgets 1 to 3 take over the shifted slots when UpdatePointsFrom
    // places them.
    mPointWidgets.push_back(
        std::make_unique<DraggablePoint>(*this, last, PointSize(), "Point " + std::to_string(last)));
    addAndMakeVisible(*mPointWidgets.back());
    AddMarkerWidget(last);
    if (last >= 1)
        AddSegmentWidget(last - 1);
    mValues.x[static_cast<std::size_t>(index)] = PixelToX(x, segment);
    mValues.y[static_cast<std::size_t>(index)] = std::clamp(PixelToY(y), 0.0f, 1.0f);
    mValues.KeepNextAfterInsert(index, GetXKeeping());
    // The new point splits a segment: the part before it gets curveBefore and the part after it
    // curveAfter. A point put in front of the first or behind the last has just one of the two,
    // hence the two conditions.
    if (segment >= 0)
        mValues.curves[static_cast<std::size_t>(segment)] = curveBefore;
    if (index < last)
        mValues.curves[static_cast<std::size_t>(index)] = curveAfter;
    // Listeners run before the widgets are placed again, so pixel positions they read here are not
    // yet up to date.
    for (EnvelopeListener* listener : mEnvelopeListeners)
        listener->OnPointAdded(index);
    UpdatePointsFrom(std::max(segment, 0));
    if (notify)
        OnPointAdded(index);
    return index;
}

// Refuses without a message when the minimum count is reached, the index is out of range, the last
// point is fixed, or a listener objects. All of these checks come before the first change, so a
// refusal leaves the envelope as it was.
void IMultiPointEnvelopeEditor::RemovePoint(int index, bool notify)
{
    const int last = mValues.count - 1;
    if (mValues.count <= mValues.minPoints || index < 0 || index > last)
        return;
    if (index == last && (mConstrainedLastPoint || !CanRemoveEdgePoint()))
        return;
    for (EnvelopeListener* listener : mEnvelopeListeners)
        if (!listener->CanRemovePoint(index))
            return;
    // Has to run while the removed slot still holds its values; CloseSlot then moves the later
    // ones down.
    mValues.KeepNextBeforeRemove(index, GetXKeeping());
    mValues.CloseSlot(index);
    // The last widget goes, not the one at index, since the remaining widgets simply show the
    // shifted slots after UpdatePointsFrom.
    removeChildComponent(mPointWidgets.back().get());
    mPointWidgets.pop_back();
    if (!mMarkerWidgets.empty()) {
        removeChildComponent(mMarkerWidgets.back().get());
        mMarkerWidgets.pop_back();
    }
    if (!mSegmentWidgets.empty()) {
        removeChildComponent(mSegmentWidgets.back().get());
        mSegmentWidgets.pop_back();
    }
    UpdatePointsFrom(std::max(index - 1, 0));
    SelectPoint(std::max(index - 1, 0), true);
    if (notify)
        OnPointRemoved(index);
}

// Tells the value store how x is to be read when a neighbour is inserted or removed: as a
// position, or relative to the point before, as a rate or a distance.
XKeeping IMultiPointEnvelopeEditor::GetXKeeping() const
{
    if (!mXRelative)
        return XKeeping::Absolute;
    return mUsingRates ? XKeeping::Rate : XKeeping::Distance;
}

// Moves one point to a pixel position, limited by ClampPointXPixel. With relative set, the points
// behind it may be carried along by CarryFollowingPoints; with write unset, the moved point itself
// is not written, so that a caller can do so on mouse up.
void IMultiPointEnvelopeEditor::MovePoint(int x, int y, int index, bool write, bool relative)
{
    relative = relative || mForceRelativeMove;
    const bool clampRelative = relative && (mXRelative || (!mUsingRates && !mConstrainedLastPoint));
    const auto slot = static_cast<std::size_t>(index);
    // Kept because the difference to the new x is what the following points are corrected or
    // carried by.
    const float old = mValues.x[slot];
    const float moved = PixelToX(ClampPointXPixel(index, x, clampRelative), index - 1);
    // Rates and relative x values cannot be compared with the previous slot, and point 0 has no
    // previous slot: slot - 1 would wrap round.
    const bool free = mUsingRates || mXRelative || index == 0;
    mValues.x[slot] = free ? moved : std::max(moved, mValues.x[slot - 1]);
    if (!relative && mXRelative && index + 1 < mValues.count) {
        // For x values held as distances 0.2 and 0.3, moving the first to 0.25 makes the second
        // 0.25, so their sum stays 0.5.
        mValues.x[slot + 1] -= moved - old;  // the following points stay where they are
        WritePoint(index + 1);
    }
    mValues.y[slot] = mWithLevel ? std::clamp(PixelToY(SnapYPixel(index, y)), 0.0f, 1.0f) : 0.5f;
    // The widget has to be placed before CarryFollowingPoints, which compares the centres.
    UpdatePoint(index);
    EmitPointMoved(index);
    if (relative)
        CarryFollowingPoints(index, moved - old, write);
    if (write)
        WritePoint(index);
}

void IMultiPointEnvelopeEditor::CarryFollowingPoints(int index, float delta, bool write)
{
    // Each x is relative to the point before, so the later points follow by themselves and only
    // need placing again.
    if (mXRelative) {
        UpdatePointsFrom(index);
        for (int i = index; i < mValues.count; ++i)
            EmitPointMoved(i);
        if (write)
            WritePoint(index);
        return;
    }
    // Nothing is carried with rates, with a fixed last point, for the first point, or once the
    // moved point sits at or before the pixel of its predecessor.
    if (mUsingRates || mConstrainedLastPoint || index <= 0 ||
        GetPointCentre(index - 1).x >= GetPointCentre(index).x)
        return;
    for (int i = index + 1; i < mValues.count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // Capped at 1 and never below the previous point, which keeps the order. With a delta of
        // 0.2, points at 0.5 and 0.9 go to 0.7 and 1.
        mValues.x[slot] = std::max(mValues.x[slot - 1], std::min(mValues.x[slot] + delta, 1.0f));
        WritePoint(i);
        EmitPointMoved(i);
    }
    UpdatePointsFrom(index);
}

// The first point is held at pixel 0 and a constrained last point at the right edge. Others move
// between the previous point and an upper limit that depends on whether the later points travel
// along.
int IMultiPointEnvelopeEditor::ClampPointXPixel(int index, int x, bool relative)
{
    if (index <= 0)
        return 0;
    const int last = mValues.count - 1;
    if (index == last && mConstrainedLastPoint)
        return getWidth();
    int upper = getWidth();
    if (index < last && relative && mXRelative)
        upper = GetPointCentre(index).x + getWidth() - GetPointCentre(last).x;
    else if (index < last && (!relative || GetPointCentre(last).x == getWidth()))
        upper = GetPointCentre(index + 1).x;
    // Not std::clamp, which requires the lower limit not to exceed the upper one; here the upper
    // limit wins if they cross.
    return x >= upper ? upper : std::max(x, GetPointCentre(index - 1).x);
}

// Discards all widgets and reads count, points, randomness and curves afresh, so values in mValues
// that were not written out are lost. Placing comes last because handles and path need the centres
// of neighbouring points.
void IMultiPointEnvelopeEditor::RebuildWidgets()
{
    RemoveAllWidgets();
    mValues.count = std::clamp(GetNumberOfPoints(), mValues.minPoints, GetMaxPoints());
    const int last = mValues.count - 1;
    for (int i = 0; i <= last; ++i) {
        mPointWidgets.push_back(
            std::make_unique<DraggablePoint>(*this, i, PointSize(), "Point " + std::to_string(i)));
        addAndMakeVisible(*mPointWidgets.back());
        AddMarkerWidget(i);
        mValues.randomX[static_cast<std::size_t>(i)] = GetPointRandomX(i);
        mValues.randomY[static_cast<std::size_t>(i)] = GetPointRandomY(i);
        mValues.y[static_cast<std::size_t>(i)] = GetPointY(i);
        // A constrained last point is 1 whatever the source says.
        mValues.x[static_cast<std::size_t>(i)] = i == last && mConstrainedLastPoint ? 1.0f : GetPointX(i);
    }
    for (int i = 0; i < last; ++i) {
        AddSegmentWidget(i);
        mValues.curves[static_cast<std::size_t>(i)] = GetSegmentCurve(i);
    }
    // The earlier selection belonged to deleted widgets; -1 keeps SelectPoint from deselecting one
    // of the new ones.
    mSelectedPoint = -1;
    SelectPoint(0, true);
    UpdatePointsFrom(0);
}

// The argument only serves to detect a change. The rebuild takes its count from GetNumberOfPoints,
// so that source must already hold the new number.
void IMultiPointEnvelopeEditor::SetNumberOfPoints(int count)
{
    if (count != mValues.count)
        RebuildWidgets();
}

void IMultiPointEnvelopeEditor::SelectPoint(int index, bool /*notify*/)
{
    if (index < 0 || index >= mValues.count)
        return;
    // After a removal the remembered selection can lie past the end, so it is checked before its
    // widget is touched.
    if (mSelectedPoint >= 0 && mSelectedPoint < mValues.count) {
        GetPoint(mSelectedPoint).SetSelected(false);
        if (RandomnessMarker* marker = GetMarker(mSelectedPoint))
            marker->SetSelected(false);
    }
    GetPoint(index).SetSelected(true);
    if (RandomnessMarker* marker = GetMarker(index))
        marker->SetSelected(true);
    mSelectedPoint = index;
}

void IMultiPointEnvelopeEditor::SetBipolar(bool bipolar)
{
    if (bipolar == mBipolar)
        return;
    mBipolar = bipolar;
    RebuildCurvePath();
}

// Brings everything that depends on one point up to date. The centre is set first, because the two
// neighbouring handles and the curve path are computed from it; handle indices out of range, as
// for the first point, are ignored.
void IMultiPointEnvelopeEditor::UpdatePoint(int index)
{
    if (index < 0 || index >= mValues.count)
        return;
    const bool last = index == mValues.count - 1;
    const int x = index == 0 ? 0 : (last && mConstrainedLastPoint ? getWidth() : PointXToPixel(index));
    const int y = PointYToPixel(index);
    GetPoint(index).SetCentre(x, y);
    PositionSegmentHandle(index - 1);
    PositionSegmentHandle(index);
    mPointMoved(index);
    for (EnvelopeListener* listener : mEnvelopeListeners)
        listener->OnPointMoved(GetPoint(index), index);
    if (RandomnessMarker* marker = GetMarker(index)) {
        marker->setCentrePosition(x, y);
        marker->SetRandomAmounts(mValues.randomX[static_cast<std::size_t>(index)],
                                 mValues.randomY[static_cast<std::size_t>(index)]);
    }
    RebuildCurvePath();
}

void IMultiPointEnvelopeEditor::EmitPointMoved(int index)
{
    if (index >= 0 && index < mValues.count)
        mPointMoved(index);
}

// The handles get a second pass after all points are placed, since UpdatePoint positions a handle
// while the point to its right may still be at its old place.
void IMultiPointEnvelopeEditor::UpdatePointsFrom(int index)
{
    for (int i = std::max(index, 0); i < mValues.count; ++i)
        UpdatePoint(i);
    PositionSegmentHandlesFrom(index - 1);
    RebuildCurvePath();
}

void IMultiPointEnvelopeEditor::PositionSegmentHandlesFrom(int index)
{
    for (int i = std::max(index, 0); i < GetSegmentCount(); ++i)
        PositionSegmentHandle(i);
}

// Puts the handle on the drawn curve halfway between its two points. Without a bend, points drawn
// at (100, 40) and (200, 80) give a handle centred on (150, 60).
void IMultiPointEnvelopeEditor::PositionSegmentHandle(int index)
{
    if (index < 0 || index >= GetSegmentCount() || index + 1 >= mValues.count)
        return;
    const juce::Point<int> a = GetPointCentre(index);
    const juce::Point<int> b = GetPointCentre(index + 1);
    const float ay = DrawnY(static_cast<float>(a.y));
    const float by = DrawnY(static_cast<float>(b.y));
    const int x = (a.x + b.x) / 2;
    const float bend = BendOfCurve(mValues.curves[static_cast<std::size_t>(index)], mMaxTension);
    const float y = bend == 0.0f ? (ay + by) / 2.0f
                                 : DeclarativeUI::InterpolateCurve(static_cast<float>(a.x), ay,
                                                                   static_cast<float>(b.x), by,
                                                                   static_cast<float>(x), bend);
    BendableSegment& segment = GetSegment(index);
    // The position names the top left corner, hence half the size is taken off.
    segment.setTopLeftPosition(x - segment.getWidth() / 2, static_cast<int>(y) - segment.getHeight() / 2);
    segment.SetBend(std::clamp(bend, -mMaxTension, mMaxTension));
}

// Scales a height about the line the curve rests on. At height 100 and scale 0.5, y 20 becomes 35
// when bipolar, about the middle, and 60 otherwise, about the bottom. A negative scale without
// bipolar flips the shape: at -1, y 20 becomes 80.
float IMultiPointEnvelopeEditor::DrawnY(float y) const
{
    const auto height = static_cast<float>(getHeight());
    if (mBipolar)
        return (y - height / 2.0f) * mDisplayScale + height / 2.0f;
    return mDisplayScale >= 0.0f ? (y - height) * mDisplayScale + height : y * mDisplayScale + height;
}

// Builds one closed outline that serves for stroke, glow and fill. It starts and ends 5 pixels
// outside the component, which puts its vertical sides beyond the left and right edges.
void IMultiPointEnvelopeEditor::RebuildCurvePath()
{
    juce::Path path;
    // GetPointCentre throws for a point without a widget, so the path stays empty until there are
    // enough of them.
    if (mValues.count > 0 && static_cast<int>(mPointWidgets.size()) >= mValues.count) {
        const auto height = static_cast<float>(getHeight());
        const float base = mBipolar ? height / 2.0f : (mFillBottom ? height : height - PointSize() / 2);
        const auto drawn = [this](int i) {
            const juce::Point<int> c = GetPointCentre(i);
            return juce::Point<float>(static_cast<float>(c.x), DrawnY(static_cast<float>(c.y)));
        };
        juce::Point<float> a = drawn(0);
        path.startNewSubPath(-5.0f, base);
        path.lineTo(-5.0f, a.y);
        path.lineTo(a);
        for (int i = 0; i + 1 < mValues.count; ++i) {
            const juce::Point<float> b = drawn(i + 1);
            const float bend = BendOfCurve(mValues.curves[static_cast<std::size_t>(i)], mMaxTension);
            // Vertical and practically straight segments need just the closing line. Others get a
            // line per pixel column in between: from x 10 to 14 that is 11, 12 and 13.
            if (a.x != b.x && std::abs(bend) >= 0.0001f)
                for (float x = std::floor(a.x) + 1.0f; x < b.x; x += 1.0f)
                    path.lineTo(x, DeclarativeUI::InterpolateCurve(a.x, a.y, b.x, b.y, x, bend));
            path.lineTo(b);
            a = b;
        }
        path.lineTo(static_cast<float>(getWidth()) + 5.0f, a.y);
        path.lineTo(static_cast<float>(getWidth()) + 5.0f, base);
        path.closeSubPath();
    }
    // This runs for each updated point, so an unchanged outline ends here without a repaint.
    if (path == mCurvePath)
        return;
    mCurvePath.swapWithPath(path);
    repaint();
}

void IMultiPointEnvelopeEditor::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    DrawUnderCurve(g);
    if (mValues.count > 0)
        DrawCurve(g);
}

// Layers go from back to front: centre line, glow, stroke, then the translucent fill over them.
void IMultiPointEnvelopeEditor::DrawCurve(juce::Graphics& g)
{
    const auto height = static_cast<float>(getHeight());
    if (mBipolar) {
        g.setColour(mPrettyAlpha ? Border().GetColour().withAlpha(static_cast<juce::uint8>(51))
                                 : mBipolarLineColour);
        g.fillRect(0.0f, std::floor(height / 2.0f), static_cast<float>(getWidth()), 1.0f);
    }
    // Line widths follow the height relative to that at load: a thickness of 3 loaded at 100
    // pixels becomes 4.5 at 150. Without a recorded height the factor is 1.
    const float f = mHeightAtLoad > 0 ? height / static_cast<float>(mHeightAtLoad) : 1.0f;
    const float stroke = mSegmentThickness * f;
    // The cast gives null for another kind of look and feel, and then the glow is skipped.
    if (auto* look = dynamic_cast<BaseLookAndFeel*>(&getLookAndFeel()); look != nullptr && mDrawGlow)
        look->DrawGlow(g, mCurvePath, mSegmentThickness * 8.0f * f, mSegmentColour);
    g.setColour(mSegmentColour);
    g.strokePath(mCurvePath,
                 juce::PathStrokeType(stroke, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    if (!mDrawAlpha || mCurvePath.isEmpty())
        return;
    const juce::Colour fill = mSegmentColour.withAlpha(std::clamp(mFillAlpha, 0.0f, 1.0f));
    if (!mPrettyAlpha) {
        g.setColour(fill);
    } else if (mBipolar) {
        juce::ColourGradient gradient(fill, 0.0f, 0.0f, fill, 0.0f, height, false);
        // Full fill colour at top and bottom, fading to nothing on the centre line.
        gradient.addColour(0.5, fill.withAlpha(0.0f));
        g.setGradientFill(gradient);
    } else {
        g.setGradientFill(
            juce::ColourGradient(fill, 0.0f, 0.0f, fill.withAlpha(0.0f), 0.0f, 0.9f * height, false));
    }
    g.fillPath(mCurvePath);
}

// Point 0 gives null because it stays at the left edge and there is nothing to follow.
juce::Component* IMultiPointEnvelopeEditor::GetAutoScrollPosition(int index)
{
    if (index <= 0 || index >= mValues.count)
        return nullptr;
    return &GetPoint(index);
}

void IMultiPointEnvelopeEditor::UpdateAfterChildrenLoading()
{
    // Recorded as the reference height for the line widths in DrawCurve.
    mHeightAtLoad = getHeight();
    RebuildWidgets();
}

void IMultiPointEnvelopeEditor::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    if (mPointWidgets.empty())
        return;
    for (const auto& point : mPointWidgets)
        point->setSize(PointSize(), PointSize());
    const float scale = GetScaleFactor() * mWidgetsScale;
    for (const auto& segment : mSegmentWidgets)
        segment->setSize(static_cast<int>(26.0f * scale), static_cast<int>(38.0f * scale));
    for (const auto& marker : mMarkerWidgets)
        SizeMarker(*marker);
    // Resizing keeps a widget's top left corner and so shifts its centre; placing all points again
    // has to come after the sizes are set.
    UpdatePointsFrom(0);
}

bool IMultiPointEnvelopeEditor::AcceptsMouse() const
{
    return !IsDisabled() || ReactsToMouseWhenDisabled();
}

// A left click on the editor itself adds a point and hands the same press on to it, so it can be
// dragged at once. JUCE keeps sending the drag and release to the editor that took the press,
// which is why mouseDrag and mouseUp forward them to mDraggedPoint.
void IMultiPointEnvelopeEditor::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    if (!AcceptsMouse() || !mAddOnClick || !e.mods.isLeftButtonDown() || mValues.IsFull())
        return;
    std::vector<int> centres;
    for (int i = 0; i < mValues.count; ++i)
        centres.push_back(GetPointCentre(i).x);
    const int segment = SegmentIndexAt(centres, e.x);
    const bool onSegment = segment >= 0 && segment < mValues.count - 1;
    // When a segment is split, the part before the new point keeps its curve and the part after it
    // starts at 0.5.
    const float curve = onSegment ? mValues.curves[static_cast<std::size_t>(segment)] : 0.5f;
    mDraggedPoint = InsertPoint(e.x, e.y, curve, 0.5f, true);
    if (mDraggedPoint < 0)
        return;
    SelectPoint(mDraggedPoint, true);
    DraggablePoint& point = GetPoint(mDraggedPoint);
    point.mouseDown(e.getEventRelativeTo(&point));
}

void IMultiPointEnvelopeEditor::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    if (mDraggedPoint >= 0 && mDraggedPoint < mValues.count) {
        DraggablePoint& point = GetPoint(mDraggedPoint);
        point.mouseDrag(e.getEventRelativeTo(&point));
    }
}

void IMultiPointEnvelopeEditor::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    if (mAddOnClick && mDraggedPoint >= 0 && mDraggedPoint < mValues.count) {
        DraggablePoint& point = GetPoint(mDraggedPoint);
        point.mouseUp(e.getEventRelativeTo(&point));
    }
    mDraggedPoint = -1;
}

void IMultiPointEnvelopeEditor::OnPointDragged(DraggablePoint&, int index, int x, int y,
                                               const juce::MouseEvent& e)
{
    // Shift asks for a relative move, and writing is put off when values are to be set on mouse
    // up.
    MovePoint(x, y, index, !mSetValueOnMouseUp, e.mods.isShiftDown());
    // Recorded after the move, so the pixel is where the point ended up and not where the mouse
    // is.
    RecordDrag(PointXToPixel(index), index, e);
    ForEachListener(
        [&](DeclarativeUI::ISmartComponentListener& listener) { listener.MouseDragged(this, e); });
}

void IMultiPointEnvelopeEditor::OnPointPressed(DraggablePoint&, int index, int, int,
                                               const juce::MouseEvent& e)
{
    // Overwrites what hovering remembered, so a pressed point stays selected when the mouse leaves
    // it.
    mRememberedPoint = index;
    // A right press only arms the removal, which OnPointReleased carries out; the first point is
    // exempt.
    if (index > 0 && index < mValues.count && e.mods.isRightButtonDown())
        mRemovePending = true;
}

void IMultiPointEnvelopeEditor::OnPointReleased(DraggablePoint&, int index, int, int,
                                                const juce::MouseEvent& e)
{
    // Written before a pending removal, after which the index would name another point.
    if (mSetValueOnMouseUp)
        WritePoint(index);
    if (mRemovePending) {
        // Cleared first, so the request is gone even if RemovePoint refuses.
        mRemovePending = false;
        RemovePoint(index, true);
    }
    ForEachListener([&](DeclarativeUI::ISmartComponentListener& listener) { listener.MouseUp(this, e); });
}

// Resets the level: to the middle when bipolar or without level, otherwise to 0. The write is
// immediate, even when others wait for mouse up.
void IMultiPointEnvelopeEditor::OnPointDoubleClicked(DraggablePoint&, int index, const juce::MouseEvent&)
{
    mValues.y[static_cast<std::size_t>(index)] = mBipolar || !mWithLevel ? 0.5f : 0.0f;
    WritePoint(index);
    UpdatePoint(index);
    EmitPointMoved(index);
}

// Hovering selects a point for the time being; OnPointHoverEnd goes back to the selection
// remembered here unless a press has replaced it.
void IMultiPointEnvelopeEditor::OnPointHoverStart(DraggablePoint&, int index, const juce::MouseEvent&)
{
    mRememberedPoint = mSelectedPoint;
    SelectPoint(index, true);
}

void IMultiPointEnvelopeEditor::OnPointHoverEnd(DraggablePoint&, int, const juce::MouseEvent&)
{
    SelectPoint(mRememberedPoint, true);
}

// An index without a point yields the bottom edge.
int IMultiPointEnvelopeEditor::GetSegmentPointY(int index)
{
    return index >= 0 && index < mValues.count ? GetPointCentre(index).y : getHeight();
}

// The handle holds a bend while mValues holds a curve value, so it is converted before the handle
// and path are recomputed from mValues. The write waits for OnSegmentReleased when values are set
// on mouse up.
void IMultiPointEnvelopeEditor::CommitSegmentBend(int index)
{
    mValues.curves[static_cast<std::size_t>(index)] = CurveOfBend(GetSegment(index).GetBend(), mMaxTension);
    mRememberedPoint = index;
    PositionSegmentHandle(index);
    RebuildCurvePath();
    if (!mSetValueOnMouseUp)
        WriteSegmentCurve(index);
}

void IMultiPointEnvelopeEditor::OnSegmentBendReset(int index)
{
    mValues.curves[static_cast<std::size_t>(index)] = CurveOfBend(GetSegment(index).GetBend(), mMaxTension);
    WriteSegmentCurve(index);
}

void IMultiPointEnvelopeEditor::OnSegmentDragged(BendableSegment& segment, int index, int, int,
                                                 const juce::MouseEvent& e)
{
    // Either Ctrl or the right button turns on fine mode; the distance is the vertical one from
    // the start of the drag, not from the last event.
    const bool fine = e.mods.isCtrlDown() || e.mods.isRightButtonDown();
    segment.UpdateBend(fine, std::round(static_cast<float>(e.getDistanceFromDragStartY())));
    CommitSegmentBend(index);
}

void IMultiPointEnvelopeEditor::OnSegmentReleased(BendableSegment&, int index, int, int,
                                                  const juce::MouseEvent&)
{
    if (mSetValueOnMouseUp)
        WriteSegmentCurve(index);
}

}  // namespace Velmara::JuceVelmaraLib
