/*
 * Keeps a row of draggable point components ordered by x and draws a line and a filled area
 * through their centres. The point components themselves hold the positions: presses, drags and
 * resizes move them, ConstrainPoint brings them back into range, and UpdatePaths rebuilds the
 * cached paths that Draw uses. A point reports back by its index, so the indexes have to follow
 * the order of the container. The height and picture width recorded after loading are the
 * reference for later scaling, so they must be set before Reset creates the first points.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicCurveEditor.h"

#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/CurvePaths.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XmlAccess.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {
namespace {

// A missing attribute and text without a leading number both give 0, so "true" does not switch a
// flag on.
int LeadingNumber(const XmlNode& node, std::string_view name)
{
    const XmlAttribute* attribute = Attribute(node, name);
    return attribute ? std::atoi(attribute->value()) : 0;
}

int RaisedToEven(int size)
{
    return size + size % 2;
}

}  // namespace

BasicCurveEditor::BasicCurveEditor(const std::string& name, Flags flags) : SmartComponent(name), mFlags(flags)
{}

BasicCurveEditor::~BasicCurveEditor() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> BasicCurveEditor::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto editor = std::make_unique<BasicCurveEditor>(creation.title, ReadFlags(creation.node));
    editor->GetStyleFromXML(&creation.node, creation.shared);
    return editor;
}

BasicCurveEditor::Flags BasicCurveEditor::ReadFlags(const XmlNode& node)
{
    // The values are given by position and must keep the order of the fields in Flags.
    return {LeadingNumber(node, "seqxaxisconstraint") == 1, LeadingNumber(node, "firstxaxisfixed") == 1,
            LeadingNumber(node, "lastxaxisfixed") == 1, LeadingNumber(node, "gap-size")};
}

void BasicCurveEditor::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    // AddPoint, reached through Reset, scales its size by this height, so it has to be recorded
    // first.
    mInitialHeight = getHeight();
    mLastBounds = getBounds();
    const juce::Image image = GetBackgroundImage();
    mPointSize = image.isValid() ? image.getWidth() : 50;
    Reset();
}

int BasicCurveEditor::ScaledPointSize() const
{
    // Multiplies before dividing to keep the integer precision: 50 x 300 / 200 = 75. Without a
    // recorded height the size stays unscaled.
    return mInitialHeight > 0 ? mPointSize * getHeight() / mInitialHeight : mPointSize;
}

float BasicCurveEditor::HeightScale() const
{
    return mInitialHeight > 0 ? static_cast<float>(getHeight()) / static_cast<float>(mInitialHeight) : 1.0f;
}

void BasicCurveEditor::Reset()
{
    DeleteAllPoints();
    // Pixel y grows downwards, so the full height is the bottom edge.
    AddPoint(0, getHeight());
    AddPoint(getWidth(), 0);
    ConstrainAllPoints();
}

void BasicCurveEditor::DeleteAllPoints()
{
    mPoints.clear();
    // A drag still under way would otherwise forward its events to a position that no longer holds
    // the added point.
    mAdding = -1;
}

int BasicCurveEditor::AddPoint(int x, int y)
{
    // Even, as the layout makes it: an odd point would creep one pixel up and left at every
    // constraint, its centre (x + size / 2) not coming back through SetCentre (x - size * 0.5).
    const int size = RaisedToEven(ScaledPointSize());
    auto point = std::make_unique<DraggablePoint>(*this, GetPointCount(), size,
                                                  getName().toStdString() + std::to_string(GetPointCount()));
    point->SetCentre(x, y);
    point->SetBackgroundImage(GetBackgroundImageName());
    point->SetBackgroundImageHover(GetImageAttributeName(kBackgroundImageHover));
    addAndMakeVisible(*point);
    // Finds the first point whose centre lies strictly to the right, so a point added at an
    // occupied x goes after the one already there: with centres 0, 200 and 400, x = 200 gives
    // position 2.
    const auto after = std::find_if(mPoints.begin(), mPoints.end(), [x](const auto& other) {
        return other->getX() + other->getWidth() / 2 > x;
    });
    // Taken before the insertion, which invalidates iterators into the deque.
    const int position = static_cast<int>(after - mPoints.begin());
    mPoints.insert(after, std::move(point));
    Renumber();
    return position;
}

void BasicCurveEditor::RemovePoint(int position)
{
    // Also covers an editor with just two points, where no position lies strictly between the
    // ends.
    if (position <= 0 || position >= GetPointCount() - 1)
        return;
    mPoints.erase(mPoints.begin() + position);
    Renumber();
    UpdatePaths();
}

// Must run after every insertion or removal, because OnPointDragged and OnPointPressed use the
// reported index as a position in mPoints.
void BasicCurveEditor::Renumber()
{
    for (std::size_t i = 0; i < mPoints.size(); ++i)
        mPoints[i]->SetIndex(static_cast<int>(i));
}

CurvePixel BasicCurveEditor::GetPointCentre(int position) const
{
    const DraggablePoint& point = GetPoint(position);
    return {point.getX() + point.getWidth() / 2, point.getY() + point.getHeight() / 2};
}

std::vector<CurvePixel> BasicCurveEditor::Centres() const
{
    std::vector<CurvePixel> centres;
    for (int i = 0; i < GetPointCount(); ++i)
        centres.push_back(GetPointCentre(i));
    return centres;
}

void BasicCurveEditor::ConstrainPoint(int position, int x, int y)
{
    if (!IsValidPosition(position))
        return;
    std::vector<int> xs;
    for (const CurvePixel& centre : Centres())
        xs.push_back(centre.x);
    const auto [low, high] = AllowedCurveX(xs, static_cast<std::size_t>(position), getWidth(),
                                           mFlags.firstFixed, mFlags.lastFixed);
    // The upper limit is applied last and wins if the range is ever empty. Staying in range keeps
    // the centres in x order, which the search in AddPoint relies on.
    GetPoint(position).SetCentre(std::min(std::max(x, low), high), std::min(std::max(y, 0), getHeight()));
}

void BasicCurveEditor::ConstrainAllPoints()
{
    // Goes from left to right and reads the centres afresh each time, so a point is limited by
    // where its left neighbour has just been put.
    for (int i = 0; i < GetPointCount(); ++i) {
        const CurvePixel centre = GetPointCentre(i);
        ConstrainPoint(i, centre.x, centre.y);
    }
    UpdatePaths();
}

void BasicCurveEditor::UpdatePaths()
{
    // The gap follows the height and drops its fraction: 3 pixels at 1.5 times the first height
    // give 4.5, used as 4.
    const float gap = std::trunc(static_cast<float>(mFlags.gapSize) * HeightScale());
    if (BuildCurvePaths(Centres(), gap, getWidth(), getHeight(), mCurvePath, mAreaPath))
        repaint();
}

void BasicCurveEditor::LayoutOwnedChildren()
{
    if (mPoints.empty())
        return;
    const int size = RaisedToEven(static_cast<int>(HeightScale() * static_cast<float>(mPointSize)));
    const float sx = mLastBounds.getWidth() > 0 ? static_cast<float>(getWidth()) / mLastBounds.getWidth()
                                                : 1.0f;
    const float sy = mLastBounds.getHeight() > 0 ? static_cast<float>(getHeight()) / mLastBounds.getHeight()
                                                 : 1.0f;
    // The centre is read before setSize, which keeps the top left corner and would shift it. Going
    // from 400 x 200 to 800 x 300, the centre (200, 100) becomes (400, 150).
    for (auto& point : mPoints) {
        const float cx = static_cast<float>(point->getX() + point->getWidth() / 2) * sx;
        const float cy = static_cast<float>(point->getY() + point->getWidth() / 2) * sy;
        point->setSize(size, size);
        point->SetCentrePosition(cx, cy);
    }
    // Updated only after the points are scaled, so that the next resize starts from the bounds
    // these centres belong to.
    mLastBounds = getBounds();
    ConstrainAllPoints();
}

void BasicCurveEditor::Draw(juce::Graphics& g)
{
    DrawCurvePaths(g, dynamic_cast<BaseLookAndFeel*>(&getLookAndFeel()), mCurvePath, mAreaPath, HeightScale(),
                   Background().GetColour(), getHeight());
}

void BasicCurveEditor::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    if (!e.mods.isLeftButtonDown() || GetPointCount() >= mMaxPoints)
        return;
    // The mouse stays with the editor after the press, so the new point gets its events by
    // forwarding: the press here, which starts its drag, and the later moves from mouseDrag.
    mAdding = AddPoint(e.x, e.y);
    GetPoint(mAdding).mouseDown(e.getEventRelativeTo(&GetPoint(mAdding)));
    ConstrainAllPoints();
}

void BasicCurveEditor::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    // The position is -1 unless this press added a point, for example when the maximum was already
    // reached.
    if (IsValidPosition(mAdding))
        GetPoint(mAdding).mouseDrag(e.getEventRelativeTo(&GetPoint(mAdding)));
}

void BasicCurveEditor::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    mAdding = -1;
}

void BasicCurveEditor::OnPointDragged(DraggablePoint&, int index, int x, int y, const juce::MouseEvent&)
{
    // Only the dragged point moves; its neighbours act as limits and are not pushed along.
    ConstrainPoint(index, x, y);
    UpdatePaths();
}

void BasicCurveEditor::OnPointPressed(DraggablePoint&, int index, int, int, const juce::MouseEvent& e)
{
    if (!e.mods.isRightButtonDown() || !IsValidPosition(index))
        return;
    RemovePoint(index);
    UpdatePaths();
}

}  // namespace Velmara::JuceVelmaraLib
