/*
 * Ties a curve of draggable points to a flat list of parameters in both directions.
 * UpdateViewFromModel sorts a changed parameter by its role: the point count rebuilds the points,
 * an x or y moves one point, and a feedback value goes to the display of bars. Mouse edits change
 * the points first, then WriteCurveToParameters writes the whole curve. Points are held in pixels,
 * parameters as fractions of width and height with y counted from the bottom; pair k has its x at
 * entry 2k and its y at 2k + 1.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/VelocityCurveEditor.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

VelocityCurveEditor::VelocityCurveEditor(const std::string& name,
                                         DeclarativeUI::IParameterControllerGenerator* generator,
                                         const std::vector<int>& paramIds, Flags flags)
    : BasicCurveEditor(name, flags),
      IViewControlled(generator, paramIds, this),
      mIds(VelocityParamIds::Split(paramIds)),
      mFeedback([this] { repaint(); })
{
    // One point per pair, so that a point added by hand has parameters to be stored in.
    SetMaxPoints(mIds.PairCount());
}

VelocityCurveEditor::~VelocityCurveEditor() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> VelocityCurveEditor::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto editor = std::make_unique<VelocityCurveEditor>(creation.title, attributes.builder,
                                                        attributes.paramIds, ReadFlags(creation.node));
    editor->InitFromAttributes(creation.title, creation.node, creation.shared, attributes, false);
    editor->GetStyleFromXML(&creation.node, creation.shared);
    return editor;
}

void VelocityCurveEditor::UpdateAfterChildrenLoading()
{
    BasicCurveEditor::UpdateAfterChildrenLoading();
    // The count comes first, because ReadPoint ignores a pair that has no point yet. The pass over
    // the curve then also puts the end points on the edges.
    UpdateViewFromModel(static_cast<std::uint32_t>(mIds.pointCount));
    for (const int id : mIds.curve)
        UpdateViewFromModel(static_cast<std::uint32_t>(id));
}

float VelocityCurveEditor::ParamAt(std::size_t entry)
{
    IParameterController* controller = FindBoundController(mIds.curve.at(entry));
    // An entry without a controller reads as 0, which is the left or the bottom edge.
    return controller ? controller->GetValue() : 0.0f;
}

void VelocityCurveEditor::UpdateViewFromModel(std::uint32_t paramId)
{
    // An id that has none of the three roles falls through the branches and changes nothing.
    const VelocityParamIds::Role role = mIds.Find(static_cast<int>(paramId));
    if (role.kind == VelocityParamIds::Role::kPointCount)
        ReadPointCount();
    else if (role.kind == VelocityParamIds::Role::kCurvePoint)
        ReadPoint(role.index);
    else if (role.kind == VelocityParamIds::Role::kFeedback)
        if (IParameterController* controller = FindBoundController(static_cast<int>(paramId)))
            mFeedback.Report(role.index, controller->GetValue());
}

void VelocityCurveEditor::ReadPoint(int k)
{
    // The value of a pair without a point is not lost: ReadPointCount reads the pairs afresh when
    // the count grows.
    if (k >= GetPointCount())
        return;
    float x = ParamAt(static_cast<std::size_t>(2 * k));
    const float y = ParamAt(static_cast<std::size_t>(2 * k + 1));
    // The ends stay on the edges whatever x is stored, so a first x of 0.3 still shows at pixel 0.
    // A lone point counts as the first.
    if (k == 0)
        x = 0.0f;
    else if (k == GetPointCount() - 1)
        x = 1.0f;
    // The casts cut off the fraction: at height 100, y = 0.335 gives 66.5 and so pixel 66.
    const CurvePixel target{static_cast<int>(static_cast<float>(getWidth()) * x),
                            static_cast<int>(static_cast<float>(getHeight()) * (1.0f - y))};
    // Changes too small to reach another pixel cost no new paths.
    if (target == GetPointCentre(k))
        return;
    GetPoint(k).SetCentre(target.x, target.y);
    UpdatePaths();
}

void VelocityCurveEditor::ReadPointCount()
{
    IParameterController* controller = FindBoundController(mIds.pointCount);
    if (!controller)
        return;
    // Limited to the pairs, because ParamAt throws for an entry past the end of the list.
    const int n = std::min(controller->GetDiscreteIndex(), mIds.PairCount());
    // A count below 2 is ignored, so the points on screen stay, as they do for an unchanged count.
    if (n == GetPointCount() || n < 2)
        return;
    DeleteAllPoints();
    for (int i = 0; i < n; ++i) {
        const float x = ParamAt(static_cast<std::size_t>(2 * i));
        const float y = ParamAt(static_cast<std::size_t>(2 * i + 1));
        AddPoint(static_cast<int>(static_cast<float>(getWidth()) * x),
                 static_cast<int>((1.0f - y) * static_cast<float>(getHeight())));
    }
    ConstrainAllPoints();
}

void VelocityCurveEditor::WriteCurveToParameters()
{
    const int pairs = mIds.PairCount();
    // The count is written as a share of the pairs, 3 points of 4 pairs as 0.75; without pairs it
    // is 0, which avoids a division by zero.
    SetParamValue(mIds.pointCount, pairs > 0 ? static_cast<float>(GetPointCount()) / pairs : 0.0f, false);
    // At least 1, so an editor that has no size yet does not divide by zero.
    const float width = static_cast<float>(std::max(getWidth(), 1));
    const float height = static_cast<float>(std::max(getHeight(), 1));
    for (int i = 0; i < GetPointCount() && i < pairs; ++i) {
        const CurvePixel centre = GetPointCentre(i);
        const auto entry = static_cast<std::size_t>(2 * i);
        SetParamValue(mIds.curve[entry], QuantiseTo127(static_cast<float>(centre.x) / width), false);
        SetParamValue(mIds.curve[entry + 1], QuantiseTo127(1.0f - static_cast<float>(centre.y) / height),
                      false);
    }
}

void VelocityCurveEditor::mouseDown(const juce::MouseEvent& e)
{
    // The base class handles the click first, so a point it adds is already part of the curve
    // written below.
    BasicCurveEditor::mouseDown(e);
    if (e.mods.isLeftButtonDown())
        WriteCurveToParameters();
}

void VelocityCurveEditor::OnPointDragged(DraggablePoint&, int index, int x, int y, const juce::MouseEvent&)
{
    // A point that fails the check is not constrained, but the curve is written all the same.
    if (IsValidPosition(index)) {
        ConstrainPoint(index, x, y);
        UpdatePaths();
    }
    WriteCurveToParameters();
}

void VelocityCurveEditor::OnPointPressed(DraggablePoint&, int index, int, int, const juce::MouseEvent& e)
{
    if (!e.mods.isRightButtonDown())
        return;
    // If the check fails nothing is removed, and the write below repeats the current curve.
    if (IsValidPosition(index)) {
        RemovePoint(index);
        UpdatePaths();
    }
    WriteCurveToParameters();
}

void VelocityCurveEditor::Draw(juce::Graphics& g)
{
    BasicCurveEditor::Draw(g);
    // Painted last, so the bars lie over the curve. The centres are taken at each draw, so a bar
    // still showing follows points moved since its velocity arrived.
    mFeedback.Draw(g, Centres(), getWidth(), getHeight(), ScaledPointSize());
}

}  // namespace Velmara::JuceVelmaraLib
