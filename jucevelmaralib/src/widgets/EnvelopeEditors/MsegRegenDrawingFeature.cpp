/*
 * Adds random variation, cell drawing and band removal on top of an envelope editor given as the
 * template argument. Changes to the three feature parameters are caught in UpdateViewFromModel,
 * and other ids go on to the editor. Mouse events go to the band for the right button, to DrawAt
 * when a tool is set, and otherwise to the editor. Drawing works on point indices, which shift
 * with every insertion and removal, so mCentres and mCellPoints have to stay in step with the
 * editor. InitFromNode comes before UpdateAfterChildrenLoading, which needs the cursor colour.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/MsegRegenDrawingFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr juce::juce_wchar kDrawingGlyph = 0xE9FE;
constexpr juce::juce_wchar kBandGlyph = 0xE9F1;
// Serves as image side, font height and baseline, so the glyph fills the cursor.
constexpr int kCursorSize = 30;
// Two outer points hold the envelope at the cell's edges and two inner ones carry the tool's
// shape.
constexpr int kCellPoints = 4;

}  // namespace

// mCentres receives *this while the object is still being built; its constructor just stores the
// reference and reads no point.
template <class Editor>
MsegRegenDrawingFeature<Editor>::MsegRegenDrawingFeature(
    const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
    const std::vector<int>& paramIds, IPresetManager* presetManager)
    : Editor(name, generator, paramIds, presetManager)
{}

template <class Editor>
std::unique_ptr<DeclarativeUI::SmartComponent> MsegRegenDrawingFeature<Editor>::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    // The parameters are read first because the constructor takes the controller generator and the
    // ids.
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto editor = std::make_unique<MsegRegenDrawingFeature>(
        creation.title, attributes.builder, attributes.paramIds, creation.builder.GetPresetManager());
    editor->InitFromAttributes(creation.title, creation.node, creation.shared, attributes, false);
    editor->InitFromNode(creation.node, creation.shared);
    return editor;
}

template <class Editor>
void MsegRegenDrawingFeature<Editor>::InitFromNode(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    Editor::InitFromNode(node, shared);
    FindFeatureParams();
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    mCursorColour =
        AColour::ReadColourAttribute(&node, "cursor-color", style, juce::Colour(0xFFFFFFFF), shared);
    // Initialising twice must not register the listener twice: two calls for one insertion would
    // add two centres and put every later index off.
    if (std::find(this->mEnvelopeListeners.begin(), this->mEnvelopeListeners.end(), &mCentres) ==
        this->mEnvelopeListeners.end())
        this->AddEnvelopeListener(&mCentres);
}

template <class Editor>
void MsegRegenDrawingFeature<Editor>::FindFeatureParams()
{
    // Stores positions in the parameter list, not ids. A name that isn't found leaves its position
    // as it was, -1 at first, and with several matches the last one wins.
    for (int position = 0; position < this->ParamCount(); ++position) {
        const std::string name = this->GetParamName(this->ParamAt(position));
        if (name == "Regen On")
            mRegenOnPosition = position;
        if (name.find("Regen Amount") != std::string::npos)
            mRegenAmountPosition = position;
        if (name == "Drawing Tool")
            mToolPosition = position;
    }
}

template <class Editor>
void MsegRegenDrawingFeature<Editor>::UpdateViewFromModel(std::uint32_t paramId)
{
    // The check for -1 comes first, so ParamAt is not asked for a parameter that wasn't found.
    const auto is = [&](int position) {
        return position >= 0 && this->ParamAt(position) == static_cast<int>(paramId);
    };
    if (is(mRegenOnPosition))
        OnRegenOnChanged();
    else if (is(mRegenAmountPosition))
        OnRegenAmountChanged();
    else if (is(mToolPosition))
        OnToolChanged();
    else
        Editor::UpdateViewFromModel(paramId);
}

template <class Editor>
void MsegRegenDrawingFeature<Editor>::OnRegenOnChanged()
{
    // A change that arrives while hidden is dropped, and the variation keeps its earlier state.
    if (!this->isVisible())
        return;
    // Exactly 0.5 counts as off. The levels at this moment become the base that later amounts
    // morph from.
    if (this->ValueAt(mRegenOnPosition) > 0.5f)
        mRegeneration.SwitchOn(Levels(), this->IsLinked());
    else
        mRegeneration.SwitchOff();
}

template <class Editor>
void MsegRegenDrawingFeature<Editor>::OnRegenAmountChanged()
{
    if (!this->isVisible())
        return;
    // Without a result from Morph the points stay as they are. A base of 0.2 with a target of 0.6
    // and an amount of 0.7 gives 0.48.
    if (const auto levels = mRegeneration.Morph(this->ValueAt(mRegenAmountPosition), this->IsLinked()))
        ApplyLevels(*levels);
}

template <class Editor>
void MsegRegenDrawingFeature<Editor>::OnToolChanged()
{
    IParameterController* controller = this->FindBoundController(this->ParamAt(mToolPosition));
    // Without a bound controller the tool is 0, the usual editing.
    mTool = controller == nullptr ? 0 : controller->GetDiscreteIndex();
    RestoreCursor();
}

template <class Editor>
std::vector<float> MsegRegenDrawingFeature<Editor>::Levels() const
{
    const auto& y = this->mValues.y;
    // The y array has room for more slots than are in use, so the copy stops at count.
    return {y.begin(), y.begin() + this->mValues.count};
}

template <class Editor>
void MsegRegenDrawingFeature<Editor>::ApplyLevels(const std::vector<float>& levels)
{
    // The smaller count keeps the copy inside both arrays if points were added or removed since
    // the levels were taken; surplus points keep their level.
    const int count = std::min(this->mValues.count, static_cast<int>(levels.size()));
    std::copy_n(levels.begin(), count, this->mValues.y.begin());
    for (int i = 0; i < count; ++i)
        this->UpdatePoint(i);
    // The handles and the path follow from the points, so they come after the loop; the parameters
    // are then written from the finished values.
    this->PositionSegmentHandlesFrom(0);
    this->RebuildCurvePath();
    this->WriteAllFrom(0);
    this->repaint();
}

template <class Editor>
void MsegRegenDrawingFeature<Editor>::UpdateAfterChildrenLoading()
{
    Editor::UpdateAfterChildrenLoading();
    // Read once the editor has finished its own loading step; from then on the listener calls keep
    // the list current.
    mCentres.Rebuild();
    mDrawingCursor = MakeCursor(kDrawingGlyph);
    mBandCursor = MakeCursor(kBandGlyph);
}

template <class Editor>
juce::MouseCursor MsegRegenDrawingFeature<Editor>::MakeCursor(juce::juce_wchar glyph) const
{
    juce::Image image(juce::Image::ARGB, kCursorSize, kCursorSize, true);
    juce::Graphics g(image);
    g.setColour(mCursorColour);
    g.setFont(ALookAndFeel::GetInstance()->GetIconFont().withHeight(static_cast<float>(kCursorSize)));
    g.drawSingleLineText(juce::String::charToString(glyph), 0, kCursorSize);
    // The hot spot is the bottom left pixel, (0, 29) in the 30 pixel image.
    return juce::MouseCursor(image, 0, kCursorSize - 1);
}

template <class Editor>
void MsegRegenDrawingFeature<Editor>::RestoreCursor()
{
    if (mTool != 0)
        this->setMouseCursor(mDrawingCursor);
    else
        this->setMouseCursor(juce::MouseCursor::CrosshairCursor);
}

template <class Editor>
void MsegRegenDrawingFeature<Editor>::mouseDown(const juce::MouseEvent& e)
{
    // Every press clears the band, so mouseUp can't act on the width of an earlier one.
    mPressX = juce::roundToInt(e.position.x);
    mBandX = mPressX;
    mBandWidth = 0;
    // The editor isn't told of a right press, so it starts no point drag under the band.
    if (e.mods.isRightButtonDown()) {
        this->setMouseCursor(mBandCursor);
        return;
    }
    Editor::mouseDown(e);
    if (mTool != 0)
        DrawAt(e.x, e.y);
}

template <class Editor>
void MsegRegenDrawingFeature<Editor>::mouseDrag(const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown()) {
        // The band grows either way from the press: 250 to 600 gives x 250 and width 350, and 300
        // back to 0 gives x 0 and width 300.
        mBandX = std::min(mPressX, e.x);
        mBandWidth = std::abs(juce::roundToInt(e.position.x) - mPressX);
        this->repaint();
    } else if (mTool != 0) {
        DrawAt(e.x, e.y);
    } else {
        Editor::mouseDrag(e);
    }
}

template <class Editor>
void MsegRegenDrawingFeature<Editor>::mouseUp(const juce::MouseEvent& e)
{
    // The width decides here, not the button, so it may be cleared only after RemoveBandPoints has
    // used it.
    if (mBandWidth >= 1) {
        RemoveBandPoints();
        mBandWidth = 0;
        this->repaint();
    } else {
        Editor::mouseUp(e);
    }
    // Forgetting the cell makes the next press set it up again, even in the same place, since the
    // points may have changed in between.
    mLastCell = -1;
    RestoreCursor();
}

template <class Editor>
void MsegRegenDrawingFeature<Editor>::RemoveBandPoints()
{
    // Runs backwards so that a removal doesn't shift the indices still to be visited, and stops at
    // 1 to spare the first point. Both band edges count as inside.
    for (int i = this->GetPointCount() - 1; i >= 1; --i) {
        const int x = this->GetPointCentre(i).x;
        if (x >= mBandX && x <= mBandX + mBandWidth)
            this->RemovePoint(i, true);
    }
}

template <class Editor>
void MsegRegenDrawingFeature<Editor>::DrawOverlay(juce::Graphics& g)
{
    Editor::DrawOverlay(g);
    if (mBandWidth < 1)
        return;
    // An alpha of 38 out of 255, about 15 percent, lets the envelope show through.
    g.setColour(mCursorColour.withAlpha(static_cast<juce::uint8>(38)));
    g.fillRect(GetBand());
}

template <class Editor>
void MsegRegenDrawingFeature<Editor>::DrawAt(int x, int y)
{
    const int columns = this->GetGridSize();
    if (columns < 1 || this->getWidth() <= 0)
        return;
    const MsegCell cell = MsegCellAt(static_cast<float>(x), this->getWidth(), columns);
    // A cell is set up once when the stroke enters it; further moves inside it just shift the
    // inner points.
    if (cell.index != mLastCell)
        mCellPoints = SetUpCell(cell, columns);
    mLastCell = cell.index;
    // Too few points come back when the envelope is full, and then there is no inner point to
    // move.
    if (mCellPoints.size() < 3)
        return;
    const auto [y1, y2] = MsegToolRows(mTool, y, this->getHeight());
    // The inner points share their x with the outer ones, which makes vertical steps at the edges.
    // In a cell from 200 to 400 the four points sit at 200, 200, 400 and 400.
    this->MovePoint(cell.left, y1, mCellPoints[1], true, false);
    this->MovePoint(cell.right, y2, mCellPoints[mCellPoints.size() - 2], true, false);
    this->repaint();
}

template <class Editor>
std::vector<int> MsegRegenDrawingFeature<Editor>::CellPoints(const MsegCell& cell) const
{
    // The margin catches points that lie a few pixels off the edge, including a neighbour's point
    // on a shared edge. Indices come out ascending, as FitToFourPoints needs.
    const int margin = juce::roundToInt(4.0f * this->GetScaleFactor());
    std::vector<int> points;
    const auto& centres = mCentres.Get();
    for (int i = 0; i < static_cast<int>(centres.size()); ++i)
        if (centres[i].x >= cell.left - margin && centres[i].x <= cell.right + margin)
            points.push_back(i);
    return points;
}

template <class Editor>
std::vector<std::pair<int, int>> MsegRegenDrawingFeature<Editor>::CentrePairs() const
{
    std::vector<std::pair<int, int>> pairs;
    for (const juce::Point<int>& centre : mCentres.Get())
        pairs.emplace_back(centre.x, centre.y);
    return pairs;
}

template <class Editor>
std::vector<int> MsegRegenDrawingFeature<Editor>::SetUpCell(const MsegCell& cell, int columns)
{
    const int height = this->getHeight();
    // Both rows are read before any point is added, removed or moved; afterwards the centres would
    // no longer describe the envelope the cell has to join.
    const int leftRow = cell.index == 0 ? height : MsegRowAt(CentrePairs(), cell.left, height);
    const int rightRow = MsegRowAt(CentrePairs(), cell.right, height);
    std::vector<int> points = CellPoints(cell);
    FitToFourPoints(points, cell.left);
    if (points.empty())
        return points;
    this->MovePoint(cell.left, leftRow, points.front(), true, false);
    // The last cell leaves its outer right point alone, so the envelope keeps its end.
    if (cell.index != columns - 1)
        this->MovePoint(cell.right, rightRow, points.back(), true, false);
    return points;
}

template <class Editor>
void MsegRegenDrawingFeature<Editor>::FitToFourPoints(std::vector<int>& points, int left)
{
    while (points.size() > kCellPoints) {
        const int before = this->GetPointCount();
        // Takes out the last but one, so the cell's first and last points survive. From {2, 3, 4,
        // 5, 6} point 5 goes, and the old 6 is now 5, hence the decrement.
        this->RemovePoint(points[points.size() - 2], true);
        // An unchanged count means the removal was refused; without this exit the loop would never
        // end.
        if (this->GetPointCount() == before)
            return;  // the editor keeps its minimum
        points.erase(points.end() - 2);
        --points.back();
    }
    while (points.size() < kCellPoints && !this->mValues.IsFull()) {
        const int added = this->InsertPoint(left, 0, 0.5f, 0.5f, true);
        if (added < 0)
            return;
        // Indices at or above the new one move up before it is put in order: {1, 2} with 1 added
        // becomes {2, 3}, then {1, 2, 3}. The new point's place is provisional, as the callers
        // move the points next.
        for (int& index : points)
            index += index >= added ? 1 : 0;
        points.insert(std::upper_bound(points.begin(), points.end(), added), added);
    }
}

// The member bodies live in this file, so another base editor needs its own line here and a
// matching extern declaration in the header.
template class MsegRegenDrawingFeature<BasicMultiPointEnvelopEditor>;
template class MsegRegenDrawingFeature<LoopableMultipointEnvelopEditor>;

}  // namespace Velmara::JuceVelmaraLib
