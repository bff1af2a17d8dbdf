/*
 * Shows a gate pattern as a ring and exchanges it with the bound parameters in both directions.
 * UpdateViewFromModel copies parameter changes into mPattern; the mouse handlers, the slots and
 * the rotate parameters change mPattern and then send the whole of it back through WritePattern.
 * The mouse handlers only turn a point into a step and leave the editing to GateDrag. Hit testing
 * and drawing use the same angles, in radians clockwise from 12 o'clock, so a change to one has to
 * be made in the other.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/TranceGateSequencerEditor.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/SmallEditors/PointEditorParts.h"

#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// The order matches the name list in Create; a new role needs its name at the same position there.
enum Role : std::size_t { kSteps, kTies, kCount, kCurrent, kRotateLeft, kRotateRight, kRoleCount };
// Radians trimmed from each end of a segment, so neighbouring segments stand twice this apart.
constexpr float kGap = 0.018849557f;
constexpr float kInner = 0.8f;

float StepAngle(int count)
{
    return juce::MathConstants<float>::twoPi / static_cast<float>(count);
}

}  // namespace

TranceGateSequencerEditor::TranceGateSequencerEditor(const std::string& name,
                                                     DeclarativeUI::IParameterControllerGenerator* generator,
                                                     const DeclarativeUI::ParamList& params)
    : SmartComponent(name), IViewControlledWithParamList(generator, this, params, kRoleCount)
{
    for (std::size_t role : {kSteps, kTies, kCount})
        CheckRequiredParam(role);
    RegisterGateSlots();
}

std::unique_ptr<DeclarativeUI::SmartComponent> TranceGateSequencerEditor::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto editor = std::make_unique<TranceGateSequencerEditor>(
        creation.title, attributes.builder,
        DeclarativeUI::MakeParamList(
            attributes, {"steps", "ties", "nb-steps", "current-step", "rotate-left", "rotate-right"}));
    Colours& c = editor->mColours;
    c.off = ReadColour(creation, "step-off-color", c.off.getARGB());
    c.on = ReadColour(creation, "step-on-color", c.on.getARGB());
    c.hover = ReadColour(creation, "step-hover-color", c.hover.getARGB());
    // Falls back on the hover colour just read, so this line must come after that one.
    c.hoverOn = ReadColour(creation, "step-hover-on-color", c.hover.getARGB());
    c.currentOn = ReadColour(creation, "step-current-color-on", c.currentOn.getARGB());
    c.currentOff = ReadColour(creation, "step-current-color-off", c.currentOff.getARGB());
    return editor;
}

void TranceGateSequencerEditor::RegisterGateSlots()
{
    RegisterSlot<void()>("DuplicateSequence", [this] { Duplicate(); });
    RegisterSlot<void()>("RotateLeft", [this] { Rotate(true); });
    RegisterSlot<void()>("RotateRight", [this] { Rotate(false); });
    RegisterSlot<void(const std::string&)>("SetStepOnColor", [this](const std::string& text) {
        mColours.on = AColour::HexToColourOrTransparent(text);
        repaint();
    });
    RegisterSlot<void(const std::string&)>("SetCurrentStepOnColor", [this](const std::string& text) {
        mColours.currentOn = AColour::HexToColourOrTransparent(text);
        repaint();
    });
}

void TranceGateSequencerEditor::ReadBlock(std::size_t role, GateBytes& into)
{
    const std::span<const std::uint8_t> block = BoundBlock(*this, GetRoleParamId(role));
    // No data leaves the target array as it is, whereas a block of the wrong size clears it.
    if (block.empty())
        return;
    if (const std::optional<GateBytes> bytes = DecodeGateBytes(block)) {
        into = *bytes;
        return;
    }
    LOG_ERROR("gui", "[TranceGateSequencerEditor] ", GetName(), ": a block of ", block.size(),
              " bytes instead of 32; all steps off");
    into = {};
}

void TranceGateSequencerEditor::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    IParameterController* controller = FindBoundController(id);
    if (controller == nullptr)
        return;
    const auto is = [&](std::size_t role) { return id == GetRoleParamId(role); };
    if (is(kSteps) || is(kTies)) {
        ReadBlock(is(kSteps) ? kSteps : kTies, is(kSteps) ? mPattern.steps : mPattern.ties);
        repaint();
    } else if (is(kCount)) {
        // Only the count changes: steps above it stay in the arrays and show again when the count
        // grows.
        mPattern.count = TranceGatePattern::CountFromValue(controller->GetValue());
        repaint();
    } else if (is(kCurrent) && controller->GetDiscreteIndex() != mCurrentStep) {
        mCurrentStep = controller->GetDiscreteIndex();
        repaint();
    } else if ((is(kRotateLeft) || is(kRotateRight)) && controller->GetDiscreteIndex() >= 1) {
        // Reached at index 1 or more only, so the parameter's return to 0 does not rotate again.
        Rotate(is(kRotateLeft));
    }
}

// The step count goes to "nb-steps" as its discrete index (count - 2), the way every other writer
// of that parameter sets it.
void TranceGateSequencerEditor::WritePattern()
{
    // Both arrays are written whole, even after a change to one step. The repaint calls for these
    // parameters are in UpdateViewFromModel, not here.
    WriteBlock(*this, GetRoleParamId(kSteps), mPattern.steps);
    WriteBlock(*this, GetRoleParamId(kTies), mPattern.ties);
    // 16 steps go out as index 14, and CountFromValue turns 14/30 back into 16.
    SetParamDiscreteIndex(GetRoleParamId(kCount), mPattern.count - 2, true);
}

void TranceGateSequencerEditor::Rotate(bool left)
{
    mPattern.Rotate(left);
    WritePattern();
}

void TranceGateSequencerEditor::Duplicate()
{
    if (mPattern.Duplicate())
        WritePattern();
}

juce::Rectangle<float> TranceGateSequencerEditor::Ring() const
{
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    // Leaves 2 scaled pixels on either side of the shorter dimension: 100 by 60 at scale 1 gives a
    // 56 pixel square at (22, 2).
    const float d = std::min(w, h) - 4.0f * GetScaleFactor();
    return {(w - d) / 2.0f, (h - d) / 2.0f, d, d};
}

int TranceGateSequencerEditor::StepTowards(juce::Point<float> p) const
{
    const juce::Point<float> centre = Ring().getCentre();
    const float twoPi = juce::MathConstants<float>::twoPi;
    // Passing x first and y negated puts 0 at 12 o'clock and runs clockwise; the added turn lifts
    // negative angles into 0 to 2 pi. With 4 steps, a point midway between 3 and 6 o'clock has the
    // angle 3/4 pi and gets step 1, whose end at pi is the first not below it.
    const float angle = std::fmod(std::atan2(p.x - centre.x, centre.y - p.y) + twoPi, twoPi);
    const float alpha = StepAngle(mPattern.count);
    for (int i = 0; i < mPattern.count; ++i)
        if (static_cast<float>(i + 1) * alpha >= angle)
            return i;
    // Reached when rounding leaves the end of the last segment just under the angle.
    return mPattern.count - 1;
}

int TranceGateSequencerEditor::StepAtPoint(juce::Point<float> p) const
{
    const juce::Rectangle<float> ring = Ring();
    const float distance = p.getDistanceFrom(ring.getCentre());
    const float outer = ring.getWidth() / 2.0f;
    if (distance > outer || distance < kInner * outer)
        return -1;
    const int step = StepTowards(p);
    const juce::Point<float> centre = ring.getCentre();
    const float twoPi = juce::MathConstants<float>::twoPi;
    const float angle = std::fmod(std::atan2(p.x - centre.x, centre.y - p.y) + twoPi, twoPi);
    const float alpha = StepAngle(mPattern.count);
    // The same trim as in Draw. A gap inside a tied run is drawn filled but still gives -1.
    const bool inGap = angle < static_cast<float>(step) * alpha + kGap ||
                       angle > static_cast<float>(step + 1) * alpha - kGap;
    return inGap ? -1 : step;
}

juce::Point<float> TranceGateSequencerEditor::StepCentre(int step) const
{
    const juce::Rectangle<float> ring = Ring();
    // Midway between the inner and outer edges, at 0.9 of the outer radius.
    const float radius = ring.getWidth() / 2.0f * (1.0f + kInner) / 2.0f;
    const float angle = (static_cast<float>(step) + 0.5f) * StepAngle(mPattern.count);
    return ring.getCentre() + juce::Point<float>(radius * std::sin(angle), -radius * std::cos(angle));
}

// JUCE offers the mouse to what lies beneath when this is false, so the hole and the gaps let
// clicks through.
bool TranceGateSequencerEditor::hitTest(int x, int y)
{
    return StepAtPoint({static_cast<float>(x), static_cast<float>(y)}) != -1;
}

void TranceGateSequencerEditor::mouseMove(const juce::MouseEvent& e)
{
    const int step = StepAtPoint(e.position);
    if (step != mHover) {
        mHover = step;
        repaint();
    }
}

void TranceGateSequencerEditor::mouseExit(const juce::MouseEvent&)
{
    mHover = -1;
    repaint();
}

void TranceGateSequencerEditor::mouseDown(const juce::MouseEvent& e)
{
    if (mDrag.Press(mPattern, StepAtPoint(e.position), e.mods.isRightButtonDown()))
        WritePattern();
}

void TranceGateSequencerEditor::mouseDrag(const juce::MouseEvent& e)
{
    // Uses the direction alone, so a drag carries on across gaps and off the ring, where
    // StepAtPoint would give -1.
    if (mDrag.Move(mPattern, StepTowards(e.position), e.mods.isRightButtonDown()))
        WritePattern();
}

void TranceGateSequencerEditor::mouseUp(const juce::MouseEvent& e)
{
    // A release in a gap or off the ring gives -1, which matches no pressed step, so it does not
    // count as a click.
    if (mDrag.Release(mPattern, StepAtPoint(e.position), e.mods.isRightButtonDown()))
        WritePattern();
}

juce::Path TranceGateSequencerEditor::Segment(float from, float to) const
{
    juce::Path path;
    // JUCE also measures these angles clockwise from 12 o'clock, so they need no conversion.
    path.addPieSegment(Ring(), from, to, kInner);
    return path;
}

// The highlights go over the merged runs, one step each (JUCE clips to no path's outside, so they
// are painted last instead of cut out first).
void TranceGateSequencerEditor::Draw(juce::Graphics& g)
{
    const float alpha = StepAngle(mPattern.count);
    for (const auto& [first, last] : mPattern.Runs()) {
        // The first step speaks for the whole run, because a run of several steps holds on steps
        // only.
        g.setColour(mPattern.IsOn(first) ? mColours.on : mColours.off);
        g.fillPath(
            Segment(static_cast<float>(first) * alpha + kGap, static_cast<float>(last + 1) * alpha - kGap));
    }
    const auto highlight = [&](int step, juce::Colour on, juce::Colour off) {
        g.setColour(mPattern.IsOn(step) ? on : off);
        g.fillPath(
            Segment(static_cast<float>(step) * alpha + kGap, static_cast<float>(step + 1) * alpha - kGap));
    };
    if (mCurrentStep >= 0 && mCurrentStep < mPattern.count)
        highlight(mCurrentStep, mColours.currentOn, mColours.currentOff);
    // The count may have shrunk since the pointer last moved, hence the upper bound. On the
    // current step its own colour wins over the hover colour.
    if (mHover >= 0 && mHover < mPattern.count && mHover != mCurrentStep)
        highlight(mHover, mColours.hoverOn, mColours.hover);
}

}  // namespace Velmara::JuceVelmaraLib
