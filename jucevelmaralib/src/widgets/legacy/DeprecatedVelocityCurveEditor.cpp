/*
 * Ties the older curve editor to its parameters in both directions. Model changes enter through
 * UpdateViewFromModel, which sorts an id by role: the count rebuilds the curve, a pair moves one
 * point, and feedback goes to the bar display. User edits enter through the overridden mouse and
 * move handlers, which let the base class change the curve and then write all of it back. Both
 * directions measure a point by its top left corner over the component's size less the point's
 * size, with y turned so that 1 is at the top.
 */
#include "jucevelmaralib/src/widgets/legacy/DeprecatedVelocityCurveEditor.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

DeprecatedVelocityCurveEditor::DeprecatedVelocityCurveEditor(
    const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
    const std::vector<int>& paramIds, BasicCurveEditor::Flags flags)
    : DeprecatedBasicCurveEditor(name, flags),
      IViewControlled(generator, paramIds, this),
      mIds(VelocityParamIds::Split(paramIds)),
      mFeedback([this] { repaint(); })
{
    // One parameter pair per point: a point beyond the last pair could not be stored.
    SetMaxPoints(mIds.PairCount());
}

DeprecatedVelocityCurveEditor::~DeprecatedVelocityCurveEditor() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> DeprecatedVelocityCurveEditor::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    // Read before the editor exists, because its constructor needs the parameter ids and the
    // controller generator.
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto editor = std::make_unique<DeprecatedVelocityCurveEditor>(
        creation.title, attributes.builder, attributes.paramIds, BasicCurveEditor::ReadFlags(creation.node));
    editor->InitFromAttributes(creation.title, creation.node, creation.shared, attributes, false);
    return editor;
}

void DeprecatedVelocityCurveEditor::UpdateAfterChildrenLoading()
{
    DeprecatedBasicCurveEditor::UpdateAfterChildrenLoading();
    // The count comes first, since ReadPoint ignores a pair whose point does not exist yet.
    UpdateViewFromModel(static_cast<std::uint32_t>(mIds.pointCount));
    for (const int id : mIds.curve)
        UpdateViewFromModel(static_cast<std::uint32_t>(id));
}

// A parameter without a controller reads as 0; an entry outside the curve's ids throws.
float DeprecatedVelocityCurveEditor::ParamAt(std::size_t entry)
{
    IParameterController* controller = FindBoundController(mIds.curve.at(entry));
    return controller ? controller->GetValue() : 0.0f;
}

void DeprecatedVelocityCurveEditor::UpdateViewFromModel(std::uint32_t paramId)
{
    const VelocityParamIds::Role role = mIds.Find(static_cast<int>(paramId));
    if (role.kind == VelocityParamIds::Role::kPointCount)
        ReadPointCount();
    else if (role.kind == VelocityParamIds::Role::kCurvePoint)
        ReadPoint(role.index);
    else if (role.kind == VelocityParamIds::Role::kFeedback)
        if (IParameterController* controller = FindBoundController(static_cast<int>(paramId)))
            mFeedback.Report(role.index, controller->GetValue());
}

// Reads both values of pair k, whichever of them changed. With a 240 x 140 editor and 40-pixel
// points, (0.5, 0.5) puts the corner at (200 * 0.5, 100 * 0.5) = (100, 50); fractions of a pixel
// are cut off.
void DeprecatedVelocityCurveEditor::ReadPoint(int k)
{
    if (k >= GetPointCount())
        return;
    const int s = ScaledPointSize();
    const float x = ParamAt(static_cast<std::size_t>(2 * k));
    const float y = ParamAt(static_cast<std::size_t>(2 * k + 1));
    const juce::Point<int> corner(static_cast<int>(static_cast<float>(getWidth() - s) * x),
                                  static_cast<int>(static_cast<float>(getHeight() - s) * (1.0f - y)));
    // Nothing to rebuild when the point is already in place, as when the second id of a pair is
    // read during loading.
    if (GetPoint(k).getPosition() == corner)
        return;
    // Set directly and not through MovePoint, which would mark the curve as modified and write it
    // back to the model being read.
    GetPoint(k).setTopLeftPosition(corner);
    UpdatePaths();
}

void DeprecatedVelocityCurveEditor::ReadPointCount()
{
    IParameterController* controller = FindBoundController(mIds.pointCount);
    if (!controller)
        return;
    const int n = std::min(controller->GetDiscreteIndex(), mIds.PairCount());
    // An unchanged count must not reset the points already placed, and a curve does not go below
    // two points.
    if (n == GetPointCount() || n < 2)
        return;
    Reset();
    // Reset leaves two points, so the loop adds the rest. AddPoint measures y from the top, which
    // makes (1, 1) the bottom right corner.
    for (int i = 2; i < n; ++i)
        AddPoint(1.0f, 1.0f);
    UpdatePaths();
}

std::vector<VelocityPoint> DeprecatedVelocityCurveEditor::GetCurvePoints() const
{
    const int s = ScaledPointSize();
    // At least 1, so an editor no larger than its points does not divide by zero.
    const auto span = [s](int size) { return static_cast<float>(std::max(size - s, 1)); };
    std::vector<VelocityPoint> points;
    for (int i = 0; i < GetPointCount(); ++i) {
        const juce::Point<int> corner = GetPoint(i).getPosition();
        points.push_back({static_cast<float>(corner.x) / span(getWidth()),
                          1.0f - static_cast<float>(corner.y) / span(getHeight())});
    }
    return points;
}

void DeprecatedVelocityCurveEditor::WriteCurveToParameters()
{
    const int pairs = mIds.PairCount();
    // The count is stored as a fraction of the pairs: 3 points with 4 pairs give 0.75. Without
    // pairs it is 0.
    SetParamValue(mIds.pointCount, pairs > 0 ? static_cast<float>(GetPointCount()) / pairs : 0.0f, false);
    const std::vector<VelocityPoint> points = GetCurvePoints();
    // Pairs past the last point keep their old values; the count tells which ones apply.
    for (std::size_t i = 0; i < points.size() && i < static_cast<std::size_t>(pairs); ++i) {
        SetParamValue(mIds.curve[2 * i], points[i].x, false);
        SetParamValue(mIds.curve[2 * i + 1], points[i].y, false);
    }
}

void DeprecatedVelocityCurveEditor::SetCurvePoints(const std::vector<VelocityPoint>& points)
{
    DeleteAllPoints();
    // Velocity points have y upwards and AddPoint has it downwards, hence the 1 - y.
    for (const VelocityPoint& point : points)
        AddPoint(std::clamp(point.x, 0.0f, 1.0f), 1.0f - std::clamp(point.y, 0.0f, 1.0f));
    // Done before writing, so the parameters receive the positions the points really end up with.
    ConstrainAllPoints();
    WriteCurveToParameters();
}

// Writes the whole curve after any edit, because inserting a point shifts the pairs of the points
// after it.
void DeprecatedVelocityCurveEditor::Edited()
{
    mModified = true;
    WriteCurveToParameters();
}

void DeprecatedVelocityCurveEditor::mouseDown(const juce::MouseEvent& e)
{
    // The base class handles the press first, so a point it adds is already part of the curve that
    // Edited writes.
    DeprecatedBasicCurveEditor::mouseDown(e);
    if (e.mods.isLeftButtonDown())
        Edited();
}

void DeprecatedVelocityCurveEditor::MovePoint(int position, int x, int y)
{
    DeprecatedBasicCurveEditor::MovePoint(position, x, y);
    Edited();
}

void DeprecatedVelocityCurveEditor::OnPointPressed(int position, const juce::MouseEvent& e)
{
    // Presses with other buttons are not passed on to the base class and write nothing.
    if (!e.mods.isRightButtonDown())
        return;
    DeprecatedBasicCurveEditor::OnPointPressed(position, e);
    Edited();
}

void DeprecatedVelocityCurveEditor::Draw(juce::Graphics& g)
{
    // The curve goes first so that the feedback lies on top of it. The display gets the points'
    // centres, half a point size in from their corners.
    DeprecatedBasicCurveEditor::Draw(g);
    const int s = ScaledPointSize();
    std::vector<CurvePixel> points;
    for (int i = 0; i < GetPointCount(); ++i)
        points.push_back({GetPoint(i).getX() + s / 2, GetPoint(i).getY() + s / 2});
    mFeedback.Draw(g, points, getWidth(), getHeight(), s);
}

}  // namespace Velmara::JuceVelmaraLib
