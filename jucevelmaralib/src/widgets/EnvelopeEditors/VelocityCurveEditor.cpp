#include "jucevelmaralib/src/widgets/EnvelopeEditors/VelocityCurveEditor.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include "basictools/core/CException.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr std::size_t kFeedback = VelocityCurveEditor::kFeedbackCount;

}  // namespace

VelocityCurveEditor::VelocityCurveEditor(const std::string& name,
                                         DeclarativeUI::IParameterControllerGenerator* generator,
                                         const std::vector<int>& paramIds, Flags flags)
    : BasicCurveEditor(name, flags),
      IViewControlled(generator, paramIds, this),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { TickFeedback(); }))
{
    if (paramIds.size() < kFeedback + 1)
        VELMARA_THROW("Velocity curve editor - Wrong number of parameters");
    if ((paramIds.size() - kFeedback - 1) % 2 != 0)
        VELMARA_THROW("Velocity curve editor - Wrong number of curve parameters");
    mFeedbackParamIds.assign(paramIds.begin(), paramIds.begin() + kFeedback);
    mPointCountParamId = paramIds[kFeedback];
    mCurveParamIds.assign(paramIds.begin() + kFeedback + 1, paramIds.end());
    SetMaxPoints(PairCount());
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
    UpdateViewFromModel(static_cast<std::uint32_t>(mPointCountParamId));
    for (const int id : mCurveParamIds)
        UpdateViewFromModel(static_cast<std::uint32_t>(id));
}

float VelocityCurveEditor::ParamAt(std::size_t entry)
{
    IParameterController* controller = FindBoundController(mCurveParamIds.at(entry));
    return controller ? controller->GetValue() : 0.0f;
}

void VelocityCurveEditor::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    if (id == mPointCountParamId) {
        ReadPointCount();
        return;
    }
    const auto feedback = std::find(mFeedbackParamIds.begin(), mFeedbackParamIds.end(), id);
    if (feedback != mFeedbackParamIds.end()) {
        ReportFeedback(static_cast<int>(feedback - mFeedbackParamIds.begin()));
        return;
    }
    const auto curve = std::find(mCurveParamIds.begin(), mCurveParamIds.end(), id);
    if (curve != mCurveParamIds.end())
        ReadPoint(static_cast<int>(curve - mCurveParamIds.begin()) / 2);
}

void VelocityCurveEditor::ReadPoint(int k)
{
    if (k >= GetPointCount())
        return;
    float x = ParamAt(static_cast<std::size_t>(2 * k));
    const float y = ParamAt(static_cast<std::size_t>(2 * k + 1));
    if (k == 0)
        x = 0.0f;
    else if (k == GetPointCount() - 1)
        x = 1.0f;
    const CurvePixel target{static_cast<int>(static_cast<float>(getWidth()) * x),
                            static_cast<int>(static_cast<float>(getHeight()) * (1.0f - y))};
    if (target == GetPointCentre(k))
        return;
    GetPoint(k).SetCentre(target.x, target.y);
    UpdatePaths();
}

void VelocityCurveEditor::ReadPointCount()
{
    IParameterController* controller = FindBoundController(mPointCountParamId);
    if (!controller)
        return;
    const int n = std::min(controller->GetDiscreteIndex(), PairCount());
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
    const int pairs = PairCount();
    SetParamValue(mPointCountParamId, pairs > 0 ? static_cast<float>(GetPointCount()) / pairs : 0.0f, false);
    const float width = static_cast<float>(std::max(getWidth(), 1));
    const float height = static_cast<float>(std::max(getHeight(), 1));
    for (int i = 0; i < GetPointCount() && i < pairs; ++i) {
        const CurvePixel centre = GetPointCentre(i);
        const auto entry = static_cast<std::size_t>(2 * i);
        SetParamValue(mCurveParamIds[entry], QuantiseTo127(static_cast<float>(centre.x) / width), false);
        SetParamValue(mCurveParamIds[entry + 1], QuantiseTo127(1.0f - static_cast<float>(centre.y) / height),
                      false);
    }
}

void VelocityCurveEditor::mouseDown(const juce::MouseEvent& e)
{
    BasicCurveEditor::mouseDown(e);
    if (e.mods.isLeftButtonDown())
        WriteCurveToParameters();
}

void VelocityCurveEditor::OnPointDragged(DraggablePoint&, int index, int x, int y, const juce::MouseEvent&)
{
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
    if (IsValidPosition(index)) {
        RemovePoint(index);
        UpdatePaths();
    }
    WriteCurveToParameters();
}

void VelocityCurveEditor::ReportFeedback(int i)
{
    IParameterController* controller = FindBoundController(mFeedbackParamIds.at(static_cast<std::size_t>(i)));
    if (controller && mFeedback.Report(i, controller->GetValue()))
        mTimer->Start(60);
}

void VelocityCurveEditor::TickFeedback()
{
    if (!mFeedback.Tick())
        mTimer->Stop();
    repaint();
}

bool VelocityCurveEditor::IsFeedbackShown() const
{
    return mTimer->IsRunning();
}

void VelocityCurveEditor::Draw(juce::Graphics& g)
{
    BasicCurveEditor::Draw(g);
    DrawFeedback(g);
}

void VelocityCurveEditor::DrawFeedback(juce::Graphics& g) const
{
    if (GetPointCount() < 2)
        return;
    const std::vector<CurvePixel> centres = Centres();
    const int s = ScaledPointSize();
    for (int i = 0; i < kFeedbackCount; ++i) {
        const int life = mFeedback.GetLife(i);
        if (life <= 0)
            continue;
        const int x = static_cast<int>(static_cast<float>(getWidth() - s) * mFeedback.GetValue(i) +
                                       static_cast<float>(s / 2));
        const float y = CurveYAt(centres, x);
        if (y >= static_cast<float>(getHeight()))
            continue;
        g.setColour(juce::Colour(0xD3D3D3u).withAlpha(static_cast<juce::uint8>(FeedbackAlpha(life))));
        g.fillRect(static_cast<float>(x), y, 1.0f, static_cast<float>(getHeight()) - y);
    }
}

}  // namespace Velmara::JuceVelmaraLib
