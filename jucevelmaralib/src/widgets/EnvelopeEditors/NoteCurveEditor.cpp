#include "jucevelmaralib/src/widgets/EnvelopeEditors/NoteCurveEditor.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace {

void WriteBlock(DeclarativeUI::IViewControlled& view, int paramId, const std::vector<std::uint8_t>& bytes)
{
    ParameterValueRecord record;
    record.isText = true;
    record.text = reinterpret_cast<const char*>(bytes.data());
    record.textLength = bytes.size();
    view.SetParamValueWithSource(paramId, record, false);
}

}  // namespace

NoteCurveEditor::NoteCurveEditor(const std::string& name,
                                 DeclarativeUI::IParameterControllerGenerator* generator,
                                 const std::vector<int>& paramIds)
    : IMultiPointEnvelopeEditor(name), IViewControlled(generator, paramIds, this), mParamIds(paramIds)
{
    mBipolar = true;
    mConstrainedLastPoint = true;
    setMouseCursor(juce::MouseCursor::CrosshairCursor);
}

std::unique_ptr<DeclarativeUI::SmartComponent> NoteCurveEditor::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto editor = std::make_unique<NoteCurveEditor>(creation.title, attributes.builder, attributes.paramIds);
    editor->InitFromAttributes(creation.title, creation.node, creation.shared, attributes, false);
    editor->InitFromNode(creation.node, creation.shared);
    return editor;
}

void NoteCurveEditor::InitFromNode(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    ReadEditorAttributes(node, shared);
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const std::string send = XMLUtils::GetAttributeString(shared, "send-to-processor", &node, style, "1");
    mSendToProcessor = static_cast<int>(DeclarativeUI::EvaluateExpression(&shared.numericConstants, send)) >
                       0;
    if (mParamIds.size() < kNoteCount + (mSendToProcessor ? 2 : 1))
        VELMARA_THROW("Note curve editor - Wrong number of parameters");
    LoadCurve();
}

void NoteCurveEditor::LoadCurve()
{
    const IParameterController::RawValue raw = GetParamController(CurveParam())->GetRawValue();
    const NoteCurveLoad load = ReadNoteCurve(raw.data, raw.size, GetMaxPoints());
    mCurve = load.curve;
    if (!load.corrupted)
        return;
    LOG_ERROR("preset", "Note curve editor : corrupted preset data");
    const bool writing = std::exchange(mWriting, true);
    WriteBlock(*this, CurveParam(), WriteNoteCurve(mCurve));
    mWriting = writing;
}

float NoteCurveEditor::GetSegmentCurve(int index)
{
    return CurveOfBend(mCurve.bend.at(static_cast<std::size_t>(index)), mMaxTension);
}

float NoteCurveEditor::PixelToX(int x, int)
{
    return static_cast<float>(x) / static_cast<float>(std::max(getWidth(), 1));
}

float NoteCurveEditor::PixelToY(int y)
{
    const int size = PointSize();
    return static_cast<float>(y - size / 2) / static_cast<float>(std::max(getHeight() - size, 1));
}

int NoteCurveEditor::PointXToPixel(int index)
{
    return static_cast<int>(static_cast<float>(getWidth()) * mValues.x[static_cast<std::size_t>(index)]);
}

int NoteCurveEditor::PointYToPixel(int index)
{
    const int size = PointSize();
    return size / 2 + static_cast<int>(static_cast<float>(getHeight() - size) *
                                       mValues.y[static_cast<std::size_t>(index)]);
}

void NoteCurveEditor::WriteData()
{
    const int count = std::min(GetPointCount(), static_cast<int>(kNoteCurveSlots));
    mCurve = NoteCurve{};
    mCurve.count = static_cast<std::uint32_t>(count);
    std::vector<NotePoint> points;
    std::vector<float> bends;
    for (int i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        mCurve.x[slot] = mValues.x[slot];
        mCurve.y[slot] = mValues.y[slot];
        const juce::Point<int> centre = GetPointCentre(i);
        points.push_back({static_cast<float>(centre.x), static_cast<float>(centre.y)});
        if (i + 1 < count) {
            mCurve.bend[slot] = BendOfCurve(mValues.curves[slot], mMaxTension);
            bends.push_back(mCurve.bend[slot]);
        }
    }
    const bool writing = std::exchange(mWriting, true);
    WriteBlock(*this, CurveParam(), WriteNoteCurve(mCurve));
    if (count >= 2 && mSendToProcessor)
        WriteBlock(*this, mParamIds.at(kNoteCount + 1),
                   WriteNoteValues(ComputeNoteValues(points, bends, getWidth(), getHeight())));
    mWriting = writing;
}

void NoteCurveEditor::UpdateViewFromModel(std::uint32_t paramId)
{
    if (mWriting || static_cast<int>(paramId) != CurveParam())
        return;
    LoadCurve();
    RebuildWidgets();
}

}  // namespace Velmara::JuceVelmaraLib
