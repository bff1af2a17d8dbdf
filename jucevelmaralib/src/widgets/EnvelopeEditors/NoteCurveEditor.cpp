/*
 * Shows and edits a curve over the notes, keeps it in a parameter as a byte block and draws fading
 * glows for notes that fire. The parameter's block is loaded into mCurve; an edit goes the other
 * way, from mValues through mCurve to the parameters. Both writing paths raise mWriting so that
 * the resulting change notice doesn't reload the curve. Parameter order matters throughout: the
 * notes come first, then the curve, then the optional output.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/NoteCurveEditor.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace {

// The block travels as text with an explicit length, because it contains zero bytes: a count of 3
// is stored as 3, 0, 0, 0.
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
    : IMultiPointEnvelopeEditor(name),
      IViewControlled(generator, paramIds, this),
      mParamIds(paramIds),
      mGlowTimer(DeclarativeUI::MakeWidgetTimer([this] { TickGlows(); }))
{
    mBipolar = true;
    mConstrainedLastPoint = true;
    setMouseCursor(juce::MouseCursor::CrosshairCursor);
}

NoteCurveEditor::~NoteCurveEditor() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> NoteCurveEditor::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    // The parameter ids are read first, as the constructor needs them. If InitFromNode throws, the
    // unique_ptr releases the half-built editor.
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
    // The result is cut to a whole number before the comparison, so 0.5 counts as off.
    mSendToProcessor = static_cast<int>(DeclarativeUI::EvaluateExpression(&shared.numericConstants, send)) >
                       0;
    // That is 130 ids when sending and 129 otherwise. The check has to precede LoadCurve, which
    // looks up the curve's id at index 128, and it also covers the output id that WriteData uses
    // at index 129.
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
    // The old flag is put back afterwards rather than cleared, so a repair inside another write
    // leaves the outer one still marked. While it is set, UpdateViewFromModel ignores the notice
    // of this write, which would otherwise load the curve again.
    const bool writing = std::exchange(mWriting, true);
    WriteBlock(*this, CurveParam(), WriteNoteCurve(mCurve));
    mWriting = writing;
}

float NoteCurveEditor::GetSegmentCurve(int index)
{
    // The block holds bends, and WriteData converts in the other direction with the same
    // mMaxTension. An index outside the 31 segments throws, a negative one included.
    return CurveOfBend(mCurve.bend.at(static_cast<std::size_t>(index)), mMaxTension);
}

float NoteCurveEditor::PixelToX(int x, int)
{
    // The minimum of 1 avoids a division by zero while the editor has no width.
    return static_cast<float>(x) / static_cast<float>(std::max(getWidth(), 1));
}

float NoteCurveEditor::PixelToY(int y)
{
    // Half a point is left free at the top and bottom so that points fit inside. With a height of
    // 264 and points of 64 pixels, row 132 gives (132 - 32) / 200 = 0.5. The result isn't clamped:
    // row 0 gives -0.16.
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
    // The inverse of PixelToY apart from the cut to whole pixels: 0.5 becomes 32 + 100 = 132.
    return size / 2 + static_cast<int>(static_cast<float>(getHeight() - size) *
                                       mValues.y[static_cast<std::size_t>(index)]);
}

void NoteCurveEditor::WriteData()
{
    const int count = std::min(GetPointCount(), static_cast<int>(kNoteCurveSlots));
    // Starting from a fresh curve puts the slots past the count back to their defaults, so removed
    // points leave nothing behind in the block.
    mCurve = NoteCurve{};
    mCurve.count = static_cast<std::uint32_t>(count);
    std::vector<NotePoint> points;
    std::vector<float> bends;
    for (int i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        mCurve.x[slot] = mValues.x[slot];
        mCurve.y[slot] = mValues.y[slot];
        // The note values are computed from pixel centres, so they depend on the editor's size and
        // its margins. A point with y 0 sits at row 32 of 264 and is sent as 1 - 32 / 264, about
        // 0.88.
        const juce::Point<int> centre = GetPointCentre(i);
        points.push_back({static_cast<float>(centre.x), static_cast<float>(centre.y)});
        // There is one bend fewer than points, which also keeps the slot within the 31 bends when
        // all 32 points are used.
        if (i + 1 < count) {
            mCurve.bend[slot] = BendOfCurve(mValues.curves[slot], mMaxTension);
            bends.push_back(mCurve.bend[slot]);
        }
    }
    // The flag spans both writes, the curve's and the output's.
    const bool writing = std::exchange(mWriting, true);
    WriteBlock(*this, CurveParam(), WriteNoteCurve(mCurve));
    if (count >= 2 && mSendToProcessor)
        WriteBlock(*this, mParamIds.at(kNoteCount + 1),
                   WriteNoteValues(ComputeNoteValues(points, bends, getWidth(), getHeight())));
    mWriting = writing;
}

void NoteCurveEditor::UpdateViewFromModel(std::uint32_t paramId)
{
    if (mWriting)
        return;
    if (static_cast<int>(paramId) == CurveParam()) {
        LoadCurve();
        RebuildWidgets();
        return;
    }
    // The search goes on after a match, so a parameter listed for several notes lights each of
    // them.
    for (int note = 0; note < static_cast<int>(kNoteCount); ++note)
        if (mParamIds.at(static_cast<std::size_t>(note)) == static_cast<int>(paramId))
            OnNoteFired(note);
}

void NoteCurveEditor::OnNoteFired(int note)
{
    const IParameterController* controller =
        FindBoundController(mParamIds.at(static_cast<std::size_t>(note)));
    // Fire tells whether a glow was lit; a value of 0 lights none, and then neither the timer nor
    // the picture is touched.
    if (controller == nullptr || !mGlows.Fire(note, controller->GetValue(), getHeight()))
        return;
    // One timer serves the glows of all notes, so it is started only when idle.
    if (!mGlowTimer->IsRunning())
        mGlowTimer->Start(60);
    repaint();
}

void NoteCurveEditor::TickGlows()
{
    // The repaint below also follows the final tick, as it is what removes the last glow from the
    // screen.
    if (!mGlows.Tick())
        mGlowTimer->Stop();
    repaint();
}

void NoteCurveEditor::DrawUnderCurve(juce::Graphics& g)
{
    DrawOctaves(g);
    DrawGlows(g);
}

void NoteCurveEditor::DrawOctaves(juce::Graphics& g) const
{
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    const float dashes[] = {2.0f, 2.0f};
    const juce::Colour line =
        mSegmentColour.withAlpha(static_cast<juce::uint8>(mSegmentColour.getAlpha() / 2));
    g.setFont(Text().GetFont().withHeight(0.05f * height));
    for (int note = 0; note <= 120; note += 12) {
        // Rounded down to a whole pixel: note 12 at a width of 800 gives 75.59, drawn at 75.
        const float x = std::floor(width * static_cast<float>(note) / 127.0f);
        g.setColour(line);
        // Note 0 lies on the left edge and gets a label but no line.
        if (note != 0)
            g.drawDashedLine(juce::Line<float>(x, 0.0f, x, height), dashes, 2, 1.0f);
        const int box = static_cast<int>(0.083f * height);
        g.setColour(Text().GetTextColour());
        g.drawText(OctaveLabel(note), static_cast<int>(x + 0.01f * width), static_cast<int>(0.87f * height),
                   box, box, juce::Justification::bottomLeft, false);
    }
}

void NoteCurveEditor::DrawGlows(juce::Graphics& g) const
{
    const int height = getHeight();
    for (int note = 0; note < NoteGlows::kNotes; ++note) {
        const int counter = mGlows.GetCounter(note);
        if (counter <= 0)
            continue;
        // Multiplying before the integer division keeps the precision: 800 x 60 / 127 is 377,
        // whereas 60 / 127 alone would be 0.
        const int x0 = getWidth() * note / 127;
        const float top = static_cast<float>(height - mGlows.GetHeight(note)) + 0.5f;
        // Nine one-pixel columns make up a glow, each with its own alpha. Each is solid from the
        // glow's top down to the bottom edge, and above that fades to transparent at row 0.
        for (int offset = -4; offset <= 4; ++offset) {
            const juce::Colour colour =
                mSegmentColour.withAlpha(static_cast<juce::uint8>(GlowColumnAlpha(offset, counter)));
            const auto x = static_cast<float>(x0 + offset);
            g.setColour(colour);
            g.fillRect(x, top, 1.0f, static_cast<float>(height) - top);
            g.setGradientFill(juce::ColourGradient(colour, x, top, colour.withAlpha(0.0f), x, 0.0f, false));
            g.fillRect(x, 0.0f, 1.0f, top);
        }
    }
}

}  // namespace Velmara::JuceVelmaraLib
