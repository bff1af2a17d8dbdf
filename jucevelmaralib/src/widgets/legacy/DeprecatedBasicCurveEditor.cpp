/*
 * Edits a polyline whose points are child components, kept in order from left to right; their
 * pixel positions are the only record of the curve. UpdateAfterChildrenLoading fixes the reference
 * height and point size, which the scaling relies on, and then places the two end points. Presses
 * and drags reach the owner through a point's index, which therefore has to match its place in the
 * list. After a change, positions are constrained first and the paths rebuilt from the centres,
 * and Draw paints those stored paths.
 */
#include "jucevelmaralib/src/widgets/legacy/DeprecatedBasicCurveEditor.h"

#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/CurvePaths.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

using Point = DeprecatedBasicCurveEditor::DeprecatedBasicPoint;

Point::DeprecatedBasicPoint(const std::string& name, DeprecatedBasicCurveEditor& owner, int index)
    : SmartComponent(name), mOwner(owner), mIndex(index)
{}

void Point::mouseDown(const juce::MouseEvent& e)
{
    // The corner and the flag are stored before the owner is told, because a right press can
    // destroy this point during the call.
    mPressCorner = getPosition();
    mPressed = true;
    mOwner.OnPointPressed(mIndex, e);  // may remove this point: nothing follows
}

void Point::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    // Travel is added to the corner at the press, so rounding does not build up over a drag:
    // corner (50, 30) and travel (12, -5) give (62, 25).
    const int x = mPressCorner.x + juce::roundToInt(e.position.x - e.mouseDownPosition.x);
    const int y = mPressCorner.y + juce::roundToInt(e.position.y - e.mouseDownPosition.y);
    mOwner.MovePoint(mIndex, std::clamp(x, 0, mOwner.getWidth()), std::clamp(y, 0, mOwner.getHeight()));
}

void Point::mouseUp(const juce::MouseEvent&)
{
    mPressed = false;
}

void Point::Draw(juce::Graphics& g)
{
    const juce::Image hover = GetImageFromAttribute(kBackgroundImageHover);
    // The hover image appears while the point is held, not when the pointer is merely over it.
    if (mPressed && hover.isValid())
        g.drawImage(hover, getLocalBounds().toFloat());
    else
        SmartComponent::Draw(g);
}

DeprecatedBasicCurveEditor::DeprecatedBasicCurveEditor(const std::string& name, BasicCurveEditor::Flags flags)
    : SmartComponent(name), mFlags(flags)
{}

DeprecatedBasicCurveEditor::~DeprecatedBasicCurveEditor() = default;

void DeprecatedBasicCurveEditor::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    // Must precede Reset, whose points take their size from these values. Later heights are
    // measured against this one.
    mInitialHeight = getHeight();
    mLastBounds = getBounds();
    const juce::Image image = GetBackgroundImage();
    mPointSize = image.isValid() ? image.getWidth() : 40;
    Reset();
}

int DeprecatedBasicCurveEditor::ScaledPointSize() const
{
    // Multiplies before dividing to keep precision in integers: size 40 at height 150, first 200,
    // gives 30. Before loading there is no reference height and the size is unscaled.
    return mInitialHeight > 0 ? mPointSize * getHeight() / mInitialHeight : mPointSize;
}

float DeprecatedBasicCurveEditor::HeightScale() const
{
    return mInitialHeight > 0 ? static_cast<float>(getHeight()) / static_cast<float>(mInitialHeight) : 1.0f;
}

void DeprecatedBasicCurveEditor::Reset()
{
    DeleteAllPoints();
    // y counts downwards, so 1 is the bottom edge.
    AddPoint(0.0f, 1.0f);
    AddPoint(1.0f, 0.0f);
    ConstrainAllPoints();
}

void DeprecatedBasicCurveEditor::DeleteAllPoints()
{
    mPoints.clear();
}

// Neither limits the position nor rebuilds the paths; callers follow it with ConstrainAllPoints.
void DeprecatedBasicCurveEditor::AddPoint(float nx, float ny)
{
    const int d = ScaledPointSize();
    auto point = std::make_unique<Point>(getName().toStdString() + std::to_string(GetPointCount()), *this,
                                         GetPointCount());
    // Width 240 and size 40 leave 200 for the corner, so nx = 0.5 gives x = 100.
    const int x = static_cast<int>(static_cast<float>(getWidth() - d) * nx);
    point->setBounds(x, static_cast<int>(static_cast<float>(getHeight() - d) * ny), d, d);
    point->SetBackgroundImage(GetBackgroundImageName());
    point->SetBackgroundImageHover(GetImageAttributeName(kBackgroundImageHover));
    addAndMakeVisible(*point);
    // Inserts before the first point further right, so a point with an equal x goes after the
    // existing one and the order holds.
    const auto after =
        std::find_if(mPoints.begin(), mPoints.end(), [x](const auto& other) { return other->getX() > x; });
    mPoints.insert(after, std::move(point));
    Renumber();
}

void DeprecatedBasicCurveEditor::RemovePoint(int position)
{
    // The end points stay: of four points, only positions 1 and 2 can be removed.
    if (position <= 0 || position >= GetPointCount() - 1)
        return;
    mPoints.erase(mPoints.begin() + position);
    Renumber();
    UpdatePaths();
}

void DeprecatedBasicCurveEditor::Renumber()
{
    // A stale index would make a drag move a neighbouring point, so this follows each insertion
    // and removal.
    for (std::size_t i = 0; i < mPoints.size(); ++i)
        mPoints[i]->SetIndex(static_cast<int>(i));
}

void DeprecatedBasicCurveEditor::OnPointPressed(int position, const juce::MouseEvent& e)
{
    if (!e.mods.isRightButtonDown() || !IsValidPosition(position))
        return;
    RemovePoint(position);
    UpdatePaths();
}

void DeprecatedBasicCurveEditor::MovePoint(int position, int x, int y)
{
    ConstrainPoint(position, x, y);
    UpdatePaths();
}

void DeprecatedBasicCurveEditor::ConstrainPoint(int position, int x, int y)
{
    if (!IsValidPosition(position))
        return;
    const int d = ScaledPointSize();
    std::vector<int> xs;
    for (const auto& point : mPoints)
        xs.push_back(point->getX());
    const auto [low, high] = AllowedCurveX(xs, static_cast<std::size_t>(position), getWidth() - d,
                                           mFlags.firstFixed, mFlags.lastFixed);
    // std::clamp is undefined when its lower bound exceeds the upper one, which crowded points or
    // a very small editor could cause; the inner std::max calls prevent that.
    GetPoint(position).setTopLeftPosition(std::clamp(x, low, std::max(low, high)),
                                          std::clamp(y, 0, std::max(0, getHeight() - d)));
}

void DeprecatedBasicCurveEditor::ConstrainAllPoints()
{
    // Goes from left to right, and ConstrainPoint rereads the corners each time, so a point is
    // limited by neighbours already corrected on its left.
    for (int i = 0; i < GetPointCount(); ++i)
        ConstrainPoint(i, GetPoint(i).getX(), GetPoint(i).getY());
    UpdatePaths();
}

std::vector<CurvePixel> DeprecatedBasicCurveEditor::Centres() const
{
    std::vector<CurvePixel> centres;
    for (const auto& point : mPoints)
        centres.push_back({point->getX() + point->getWidth() / 2, point->getY() + point->getHeight() / 2});
    return centres;
}

void DeprecatedBasicCurveEditor::UpdatePaths()
{
    // The gap scales with the height and is cut to whole pixels: 5 at scale 1.5 gives 7.
    const float gap = std::trunc(static_cast<float>(mFlags.gapSize) * HeightScale());
    if (BuildCurvePaths(Centres(), gap, getWidth(), getHeight(), mCurvePath, mAreaPath))
        repaint();
}

void DeprecatedBasicCurveEditor::LayoutOwnedChildren()
{
    // A layout before loading has no points to move and no earlier bounds to scale from.
    if (mPoints.empty())
        return;
    int size = static_cast<int>(HeightScale() * static_cast<float>(mPointSize));
    // An odd size is raised to the next even one, so half of it, used for the centres, is exact.
    size += size % 2;
    const float sx = mLastBounds.getWidth() > 0 ? static_cast<float>(getWidth()) / mLastBounds.getWidth()
                                                : 1.0f;
    const float sy = mLastBounds.getHeight() > 0 ? static_cast<float>(getHeight()) / mLastBounds.getHeight()
                                                 : 1.0f;
    for (auto& point : mPoints)
        point->setBounds(static_cast<int>(static_cast<float>(point->getX()) * sx),
                         static_cast<int>(static_cast<float>(point->getY()) * sy), size, size);
    // Updated after the loop, which needs the old bounds: from width 200 to 300 a corner at 80
    // moves to 120. Left stale, the next layout would scale again from the wrong size.
    mLastBounds = getBounds();
    ConstrainAllPoints();
}

void DeprecatedBasicCurveEditor::Draw(juce::Graphics& g)
{
    DrawCurvePaths(g, dynamic_cast<BaseLookAndFeel*>(&getLookAndFeel()), mCurvePath, mAreaPath, HeightScale(),
                   Background().GetColour(), getHeight());
}

void DeprecatedBasicCurveEditor::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    if (!e.mods.isLeftButtonDown() || GetPointCount() >= mMaxPoints || mPoints.empty())
        return;
    const int b = mPoints.front()->getWidth();
    // Inverse of AddPoint's placement, centring the point on the pointer: a press at x = 120 with
    // size 40 and width 240 gives 100 / 200 = 0.5, hence corner 100. The minimum of 1 avoids
    // dividing by zero.
    const auto span = [b](int size) { return static_cast<float>(std::max(size - b, 1)); };
    AddPoint(static_cast<float>(e.x - b / 2) / span(getWidth()),
             static_cast<float>(e.y - b / 2) / span(getHeight()));
    ConstrainAllPoints();
}

}  // namespace Velmara::JuceVelmaraLib
