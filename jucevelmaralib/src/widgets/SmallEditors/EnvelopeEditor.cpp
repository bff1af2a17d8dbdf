/*
 * Turns a bound parameter list into a draggable five-point curve and writes drags back to those
 * parameters. The parameters hold the values: ReadPoints copies them into mShape, and hit testing,
 * drag starts and drawing work from that copy. A press picks a handle and records its values in
 * mDrag, each drag event recomputes the values from that record, and the release closes the
 * gestures and clears it. Handles have no extent on screen until the layout has set their size.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/EnvelopeEditor.h"

#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/widgets/Tooltips/ParamTooltipRegistration.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr int kAlternativeLength = 9;
constexpr int kSwitch = 10;
// Matches the 0.1 units given in the header when read as a squared distance: 0.1 * 0.1 = 0.01.
constexpr float kEnvelopeReach = 0.01f;

// The parameter entries of each point: its length (-1 for point 1) and its level.
struct PointEntries {
    int length;
    int level;
};
// Entry 9 does not appear here, so a drag of point 5 writes entry 7 even while the alternative
// length is the one shown.
constexpr PointEntries kEntries[5] = {{-1, 0}, {1, 2}, {3, 4}, {5, 6}, {7, 8}};

}  // namespace

EnvelopeEditor::EnvelopeEditor(const std::string& name,
                               DeclarativeUI::IParameterControllerGenerator* generator,
                               const std::vector<int>& paramIds)
    : SmartComponent(name), IViewControlled(generator, paramIds, this), mIds(paramIds)
{
    SetClickOnMouseDown(true);
    // Fills the shape before any model update or layout arrives. It needs mIds, which the
    // initialiser list has already set.
    ReadPoints();
}

std::unique_ptr<DeclarativeUI::SmartComponent> EnvelopeEditor::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    auto editor =
        std::make_unique<EnvelopeEditor>(creation.title, parameters.builder, ElementParamIds(parameters));
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    // The constructor takes only the name, the generator and the ids, so the remaining attributes
    // are stored on the finished object.
    editor->mPrecision.Read(creation.node, style, creation.shared.numericConstants);
    editor->mY5Locked =
        GetStyledBoolAttribute(&creation.node, style, "y5-locked", false, creation.shared.numericConstants);
    editor->mLineColour = ReadColour(creation, "line-color", 0);
    DeclarativeUI::RegisterParamTooltip(*editor, *editor, parameters, creation.shared);
    return editor;
}

// Maps a position in the parameter list to its id. A list that is too short, or the -1 that stands
// for point 1's absent length, gives -1 instead of an access out of range.
int EnvelopeEditor::Id(int entry) const
{
    return entry >= 0 && entry < static_cast<int>(mIds.size()) ? mIds[static_cast<std::size_t>(entry)] : -1;
}

void EnvelopeEditor::ReadPoints()
{
    IParameterController* toggle = FindBoundController(Id(kSwitch));
    // The cast truncates, so 0.9 still counts as off and 1.0 as on. Without a controller for the
    // switch the first X4 is used.
    const bool alternative = toggle != nullptr && static_cast<int>(toggle->GetDisplayValue()) != 0;
    for (std::size_t k = 0; k < 5; ++k) {
        mShape.levels[k] = BoundValue(*this, Id(kEntries[k].level));
        if (k > 0)
            mShape.lengths[k - 1] = BoundValue(*this, Id(kEntries[k].length));
    }
    // Has to follow the loop, which stores the first X4 in the same slot and would overwrite this
    // value.
    if (alternative)
        mShape.lengths[3] = BoundValue(*this, Id(kAlternativeLength));
}

// Reads all points again whichever parameter changed, since the switch alone can change the length
// shown for point 5.
void EnvelopeEditor::UpdateViewFromModel(std::uint32_t)
{
    ReadPoints();
    repaint();
}

void EnvelopeEditor::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // Truncated to whole pixels: a height of 106 gives 5.
    mHandleSize = static_cast<int>(0.05f * static_cast<float>(getHeight()));
    UpdateViewFromModel(0);
}

HandlePosition EnvelopeEditor::Pointer(const juce::MouseEvent& e) const
{
    return kWindow.FromPointer(e.position.x, e.position.y, getWidth(), getHeight());
}

void EnvelopeEditor::mouseDown(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    const HandlePosition pointer = Pointer(e);
    const std::array<HandlePosition, 5> points = mShape.Points();
    mDrag.handle = NearestHandle(points, pointer, kEnvelopeReach);
    if (mDrag.Active()) {
        const PointEntries entries = kEntries[mDrag.handle];
        ChangeGestures(*this, {Id(entries.length), Id(entries.level)}, true);
        // lengths[k - 1] leads to point k, so handle 0 has none and starts from 0.
        const float length = mDrag.handle == 0 ? 0.0f
                                               : mShape.lengths[static_cast<std::size_t>(mDrag.handle - 1)];
        // Takes the values on show, so with the switch on, point 5 starts from the alternative
        // length although its drag writes the first one.
        mDrag.start = {length, mShape.levels[static_cast<std::size_t>(mDrag.handle)]};
        mDrag.precision = mPrecision.ForPress(e);
        mDrag.press = pointer;
        repaint();
    }
    SmartComponent::mouseDown(e);
}

void EnvelopeEditor::mouseDrag(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    if (mDrag.Active()) {
        // The travel is measured from the press, not from the previous event, so rounding errors
        // do not add up over a long drag.
        const HandlePosition pointer = Pointer(e);
        const PointEntries entries = kEntries[mDrag.handle];
        // A locked level is still written, but with the value it had at the press.
        const bool levelLocked = mDrag.handle == 4 && mY5Locked;
        const float level = levelLocked
                                ? mDrag.start.y
                                : DraggedValue(mDrag.start.y, pointer.y - mDrag.press.y, mDrag.precision);
        if (entries.length != -1)
            SetParamValue(Id(entries.length),
                          DraggedValue(mDrag.start.x, pointer.x - mDrag.press.x, mDrag.precision), false);
        SetParamValue(Id(entries.level), level, false);
        ReadPoints();
        repaint();
    }
    SmartComponent::mouseDrag(e);
}

void EnvelopeEditor::mouseUp(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    if (mDrag.Active()) {
        const PointEntries entries = kEntries[mDrag.handle];
        ChangeGestures(*this, {Id(entries.length), Id(entries.level)}, false);
    }
    // Cleared last, because the handle index is still needed above to find the gestures to close.
    mDrag = {};
    SmartComponent::mouseUp(e);
}

juce::Point<float> EnvelopeEditor::Pixel(HandlePosition p) const
{
    const std::array<int, 2> pixel = kWindow.ToPixel(p, getWidth(), getHeight());
    return {static_cast<float>(pixel[0]), static_cast<float>(pixel[1])};
}

void EnvelopeEditor::Draw(juce::Graphics& g)
{
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    const std::array<HandlePosition, 5> points = mShape.Points();
    std::array<juce::Point<float>, 5> px;
    for (std::size_t k = 0; k < 5; ++k)
        px[k] = Pixel(points[k]);
    juce::Path line;
    juce::Path fill;
    line.startNewSubPath(px[0]);
    fill.startNewSubPath(0.0f, h);
    // Carries the fill to the left edge at the level of point 1, as the window begins 0.05 units
    // before the envelope does.
    fill.lineTo(0.0f, px[0].y);
    fill.lineTo(px[0]);
    for (std::size_t k = 1; k < 4; ++k) {
        line.lineTo(px[k]);
        fill.lineTo(px[k]);
    }
    // The last segment bends: most of the height is covered early, then it levels off. From (80,
    // 60) to (130, 100) the control point is (95, 96.8).
    const juce::Point<float> control{px[3].x + 0.3f * std::abs(px[4].x - px[3].x),
                                     px[3].y + 0.92f * (px[4].y - px[3].y)};
    line.quadraticTo(control, px[4]);
    fill.quadraticTo(control, px[4]);
    fill.lineTo(w, px[4].y);
    fill.lineTo(w, h);
    fill.closeSubPath();
    ALookAndFeel::GetInstance()->StrokePathWithGlow(g, line, 0.007f * h, 0.03f * h, mLineColour);
    // The fade runs over the height of the component, not of the curve, so lower parts of the fill
    // are fainter whatever the levels are.
    g.setGradientFill(juce::ColourGradient::vertical(mLineColour.withAlpha(static_cast<std::uint8_t>(33)),
                                                     0.0f,
                                                     mLineColour.withAlpha(static_cast<std::uint8_t>(0)), h));
    g.fillPath(fill);
    DrawHandles(g, points);
}

void EnvelopeEditor::DrawHandles(juce::Graphics& g, const std::array<HandlePosition, 5>& points) const
{
    const float size = static_cast<float>(mHandleSize);
    for (const HandlePosition& point : points) {
        const std::array<int, 2> p = kWindow.ToPixel(point, getWidth(), getHeight());
        // Centres the circle on the point with whole pixels: a size of 5 moves it by 2.
        const float x = static_cast<float>(p[0] - mHandleSize / 2);
        const float y = static_cast<float>(p[1] - mHandleSize / 2);
        g.setColour(mLineColour);
        g.drawEllipse(x, y, size, size, 0.005f * static_cast<float>(getHeight()));
        g.setColour(mLineColour.withAlpha(static_cast<std::uint8_t>(128)));
        g.fillEllipse(x + 1.0f, y + 1.0f, size - 2.0f, size - 2.0f);
    }
}

}  // namespace Velmara::JuceVelmaraLib
