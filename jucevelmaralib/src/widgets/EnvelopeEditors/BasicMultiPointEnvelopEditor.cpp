#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicMultiPointEnvelopEditor.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/PresetManager/PresetUndoStep.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

// Names tested in this order; the first match wins. Roles this editor does not follow are
// recognised all the same, so that they take no other role.
struct RoleName {
    const char* text;
    int role;  // -1: recognised, not followed
};

}  // namespace

BasicMultiPointEnvelopEditor::BasicMultiPointEnvelopEditor(
    const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
    const std::vector<int>& paramIds, IPresetManager* presetManager)
    : IMultiPointEnvelopeEditor(name),
      IViewControlled(generator, paramIds, this),
      mParamIds(paramIds),
      mPresetManager(presetManager)
{
    std::fill(std::begin(mRoles), std::end(mRoles), -1);
    setMouseCursor(juce::MouseCursor::CrosshairCursor);
    RegisterSignal("IsFirstPointSelected", &mIsFirstPointSelected);
    RegisterSignal("IsLastPointSelected", &mIsLastPointSelected);
    RegisterEditorSlots();
    SetStatus(3);
}

std::unique_ptr<DeclarativeUI::SmartComponent> BasicMultiPointEnvelopEditor::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto editor = std::make_unique<BasicMultiPointEnvelopEditor>(
        creation.title, attributes.builder, attributes.paramIds, creation.builder.GetPresetManager());
    editor->InitFromAttributes(creation.title, creation.node, creation.shared, attributes, false);
    editor->InitFromNode(creation.node, creation.shared);
    return editor;
}

void BasicMultiPointEnvelopEditor::InitFromNode(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    ReadEditorAttributes(node, shared);
    FindRoles();
    ReadBasicAttributes(node, shared);
}

void BasicMultiPointEnvelopEditor::ReadBasicAttributes(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const ConstantTable& constants = shared.numericConstants;
    const auto number = [&](const char* name, float value) {
        return XMLUtils::GetBoundedFloatAttribute(&node, style, name, value, FLT_MAX, constants);
    };
    mIndex = static_cast<int>(number("index", 1.0f));
    mHasTension = GetStyledBoolAttribute(&node, style, "has-tension", true, constants);
    mDisplayColour = AColour::ReadColourAttribute(&node, "display-color", style, juce::Colour(), shared);
    mHighlightColour = AColour::ReadColourAttribute(&node, "hl-color", style, juce::Colour(), shared);
    mDisplayGrid = GetStyledBoolAttribute(&node, style, "display-grid", true, constants);
    if (const float magnetism = number("magnetism", 0.2f); magnetism >= 0.0f && magnetism <= 0.5f)
        mMagnetism = magnetism;
    if (mRoles[snapToGrid] >= 0) {
        mGridSize = XMLUtils::GetRequiredBoundedAttribute(&node, style, "grid-size", INT_MAX, constants,
                                                          getName().toStdString());
        mGridSizeY = XMLUtils::GetBoundedIntAttribute(&node, style, "grid-size-y", -1, INT_MAX, constants);
    }
    mGridAlpha = number("grid-color-alpha", 0.08f);
    mGridAlphaSnapFactor = number("grid-color-alpha-snap-to-grid-factor", 2.5f);
    mQuarterLineFactor = number("grid-color-alpha-quarter-line-factor", 2.8f);
    mConfiguredSegmentColour = mSegmentColour;
}

void BasicMultiPointEnvelopEditor::FindRoles()
{
    static constexpr RoleName kNames[] = {{"Edited Point", editedPoint},
                                          {"Edited X", -1},
                                          {"Edited Y", -1},
                                          {"Feedback Current Phase", -1},
                                          {"Current Phase Position", -1},
                                          {"Bipolar", bipolar},
                                          {"Added Point", addedPoint},
                                          {"Removed Point", removedPoint},
                                          {"LinkFirstAndLast", -1},
                                          {"Scale", scale},
                                          {"Snap To Grid", snapToGrid}};
    for (int position = 0; position < static_cast<int>(mParamIds.size()); ++position) {
        const std::string name = GetParamName(mParamIds[static_cast<std::size_t>(position)]);
        if (name == "EnvelopLastActivePointIndex") {
            mRoles[lastActive] = position;
            continue;
        }
        const auto found = std::find_if(std::begin(kNames), std::end(kNames), [&](const RoleName& role) {
            return name.find(role.text) != std::string::npos;
        });
        if (found != std::end(kNames) && found->role >= 0)
            mRoles[found->role] = position;
    }
}

void BasicMultiPointEnvelopEditor::RegisterEditorSlots()
{
    RegisterSlot<void(int, int)>("Status", [this](int index, int status) {
        if (index + 1 == mIndex)
            SetStatus(status);
    });
    RegisterSlot<void(double, double)>("SetGridSize", [this](double size, double) {
        mGridSize = GridColumnsForSize(size);
        repaint();
    });
    RegisterSlot<void()>("ResetEditedPoint", [this] { SelectPoint(0, true); });
    RegisterSlot<void(int)>("SetEditedPoint", [this](int index) { SelectPoint(index, true); });
    RegisterSlot<void(int)>("UpdatingParamBlock",
                            [this](int updating) { mUpdatingParamBlock = updating > 0; });
}

int BasicMultiPointEnvelopEditor::ParamAt(int position) const
{
    if (position < 0 || position >= static_cast<int>(mParamIds.size()))
        return -1;
    return mParamIds[static_cast<std::size_t>(position)];
}

float BasicMultiPointEnvelopEditor::ValueAt(int position)
{
    const int id = ParamAt(position);
    IParameterController* controller = id < 0 ? nullptr : FindBoundController(id);
    return controller == nullptr ? 0.0f : controller->GetValue();
}

void BasicMultiPointEnvelopEditor::WriteAt(int position, float value)
{
    const int id = ParamAt(position);
    if (id < 0 || FindBoundController(id) == nullptr)
        return;
    const bool writing = std::exchange(mWriting, true);
    SetParamValue(id, std::clamp(value, 0.0f, 1.0f), false);
    mWriting = writing;
}

int BasicMultiPointEnvelopEditor::GetNumberOfPoints()
{
    const int id = ParamAt(mRoles[lastActive]);
    IParameterController* controller = id < 0 ? nullptr : FindBoundController(id);
    return controller == nullptr ? GetMaxPoints() : controller->GetDiscreteIndex() + 1;
}

float BasicMultiPointEnvelopEditor::GetPointX(int index)
{
    return ValueAt(XPosition(index));
}

float BasicMultiPointEnvelopEditor::GetPointY(int index)
{
    return mWithLevel ? ValueAt(XPosition(index) + 1) : 0.5f;
}

float BasicMultiPointEnvelopEditor::GetSegmentCurve(int index)
{
    return mHasTension ? ValueAt(CurvePosition(index)) : 0.5f;
}

float BasicMultiPointEnvelopEditor::SnapCells(float cells) const
{
    return SnapToGrid(cells, mMagnetism);
}

float BasicMultiPointEnvelopEditor::PixelToX(int x, int)
{
    const auto width = static_cast<float>(std::max(getWidth(), 1));
    if (!mSnapActive || mGridSize <= 0)
        return static_cast<float>(x) / width;
    const auto columns = static_cast<float>(mGridSize);
    return SnapCells(static_cast<float>(x) / width * columns) / columns;
}

float BasicMultiPointEnvelopEditor::PixelToY(int y)
{
    const int size = PointSize();
    const int room = std::max(getHeight() - size, 1);
    return 1.0f - static_cast<float>(y - size / 2) / static_cast<float>(room);
}

int BasicMultiPointEnvelopEditor::PointXToPixel(int index)
{
    return static_cast<int>(static_cast<float>(getWidth()) * mValues.x[static_cast<std::size_t>(index)]);
}

int BasicMultiPointEnvelopEditor::PointYToPixel(int index)
{
    const int size = PointSize();
    const float y = mValues.y[static_cast<std::size_t>(index)];
    return size / 2 + static_cast<int>((1.0f - y) * static_cast<float>(getHeight() - size));
}

void BasicMultiPointEnvelopEditor::WritePoint(int index)
{
    WriteAt(XPosition(index), mValues.x[static_cast<std::size_t>(index)]);
    if (mWithLevel)
        WriteAt(XPosition(index) + 1, mValues.y[static_cast<std::size_t>(index)]);
}

void BasicMultiPointEnvelopEditor::WritePointCount()
{
    WriteAt(mRoles[lastActive], DiscreteValue(mValues.count - 1, GetMaxPoints()));
}

void BasicMultiPointEnvelopEditor::WriteSegmentCurve(int index)
{
    if (mHasTension && index >= 0)
        WriteAt(CurvePosition(index), mValues.curves[static_cast<std::size_t>(index)]);
}

void BasicMultiPointEnvelopEditor::NotifyPointAdded(int index)
{
    WriteAt(mRoles[addedPoint], DiscreteValue(index + 1, GetMaxPoints()));
}

void BasicMultiPointEnvelopEditor::NotifyPointRemoved(int index)
{
    WriteAt(mRoles[removedPoint], DiscreteValue(index + 1, GetMaxPoints()));
}

void BasicMultiPointEnvelopEditor::InUndoStep(const std::string& what, const std::function<void()>& writes)
{
    IPresetUndoRecorder* recorder = mPresetManager == nullptr ? nullptr : mPresetManager->GetUndoRecorder();
    const PresetUndoStep step(recorder != nullptr && !recorder->IsInTransaction() ? recorder : nullptr,
                              getName().toStdString() + what);
    writes();
}

void BasicMultiPointEnvelopEditor::OnPointAdded(int index)
{
    InUndoStep(" : Adding Point", [&] { IMultiPointEnvelopeEditor::OnPointAdded(index); });
}

void BasicMultiPointEnvelopEditor::OnPointRemoved(int index)
{
    InUndoStep(" : Removing Point", [&] { IMultiPointEnvelopeEditor::OnPointRemoved(index); });
}

void BasicMultiPointEnvelopEditor::SelectPoint(int index, bool notify)
{
    IMultiPointEnvelopeEditor::SelectPoint(index, notify);
    mIsFirstPointSelected(0);
    mIsLastPointSelected(0);
    if (index == 0)
        mIsFirstPointSelected(1);
    else if (index == mValues.count - 1)
        mIsLastPointSelected(1);
    if (notify)
        WriteEditedPoint();
}

void BasicMultiPointEnvelopEditor::WriteEditedPoint()
{
    const int id = ParamAt(mRoles[editedPoint]);
    IParameterController* controller = id < 0 ? nullptr : FindBoundController(id);
    if (controller == nullptr)
        return;
    const float value = DiscreteValue(mSelectedPoint, controller->GetNbItems());
    if (value != controller->GetValue())
        WriteAt(mRoles[editedPoint], value);
}

int BasicMultiPointEnvelopEditor::ClampPointXPixel(int index, int x)
{
    if (mSnapActive && mGridSize > 0) {
        const auto width = static_cast<float>(std::max(getWidth(), 1));
        const auto columns = static_cast<float>(mGridSize);
        x = static_cast<int>(width * SnapCells(static_cast<float>(x) / width * columns) / columns);
    }
    return IMultiPointEnvelopeEditor::ClampPointXPixel(index, x);
}

void BasicMultiPointEnvelopEditor::UpdateViewFromModel(std::uint32_t paramId)
{
    if (mWriting)
        return;
    for (int position = 0; position < static_cast<int>(mParamIds.size()); ++position) {
        if (ParamAt(position) != static_cast<int>(paramId))
            continue;
        const float value = ValueAt(position);
        if (position == mRoles[lastActive]) {
            SetNumberOfPoints(GetNumberOfPoints());
        } else if (position == mRoles[editedPoint]) {
            const int m = FindBoundController(static_cast<int>(paramId))->GetDiscreteIndex();
            const bool inside = m >= 0 && m < mValues.count;
            IMultiPointEnvelopeEditor::SelectPoint(inside ? m : std::clamp(m - 1, 0, mValues.count - 1),
                                                   false);
            if (!inside)
                WriteEditedPoint();
        } else if (position == mRoles[bipolar]) {
            SetBipolar(value > 0.0f);
        } else if (position == mRoles[snapToGrid]) {
            mSnapActive = value > 0.0f;
        } else if (position == mRoles[scale]) {
            mDisplayScale = 2.0f * value - 1.0f;
            RebuildCurvePath();
        } else {
            OnPointParamChanged(position);
        }
    }
    repaint();
}

void BasicMultiPointEnvelopEditor::OnPointParamChanged(int position)
{
    const int curve = position - CurvePosition(0);
    if (curve >= 0 && curve < mValues.count - 1) {
        mValues.curves[static_cast<std::size_t>(curve)] = ValueAt(position);
        PositionSegmentHandle(curve);
        RebuildCurvePath();
        return;
    }
    const int index = mWithLevel ? position / 2 : position;
    if (position >= CurvePosition(0) || index >= mValues.count)
        return;
    mValues.x[static_cast<std::size_t>(index)] = GetPointX(index);
    mValues.y[static_cast<std::size_t>(index)] = GetPointY(index);
    UpdatePoint(index);
}

void BasicMultiPointEnvelopEditor::SetStatus(int status)
{
    mStatus = status;
    if (status == 0)
        toBack();
    else
        toFront(false);
    mAddOnClick = status == 3;
    mDrawGlow = status == 3;
    mDrawAlpha = status != 0;
    if (status == 0)
        mSegmentColour = mHighlightColour.withAlpha(static_cast<juce::uint8>(51));
    else if (status == 1 || status == 2)
        mSegmentColour = status == 1 ? mDisplayColour : mHighlightColour;
    else if (status == 3)
        mSegmentColour = mConfiguredSegmentColour;
    if (status >= 1 && status <= 3)
        mFillAlpha = mAlphaMultiplier * (status == 3 ? 0.1f : 0.2f);
    setInterceptsMouseClicks(status == 3, status == 3);
    repaint();
}

void BasicMultiPointEnvelopEditor::DrawUnderCurve(juce::Graphics& g)
{
    if (mGridSize <= 0 || !mDisplayGrid)
        return;
    const float alpha = mGridAlpha * (mSnapActive ? mGridAlphaSnapFactor : 1.0f);
    const juce::Colour border = Border().GetColour();
    const auto scaled = [&](float factor) {
        const float a = std::round(static_cast<float>(border.getAlpha()) * alpha * factor);
        return border.withAlpha(static_cast<juce::uint8>(std::clamp(a, 0.0f, 255.0f)));
    };
    for (int f = 1; f <= mGridSize; ++f) {
        g.setColour(scaled(f % 4 == 0 && f != mGridSize ? mQuarterLineFactor : 1.0f));
        g.fillRect(getWidth() * f / mGridSize, 0, 1, getHeight());
    }
    g.setColour(scaled(1.0f));
    for (int f = 1; f <= mGridSizeY; ++f)
        g.fillRect(0, getHeight() * f / mGridSizeY, getWidth(), 1);
}

}  // namespace Velmara::JuceVelmaraLib
