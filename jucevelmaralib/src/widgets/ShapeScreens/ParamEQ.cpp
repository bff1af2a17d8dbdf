/*
 * Draws and edits a parametric equaliser whose state lives in bound parameters. A refresh reads
 * the parameters into the band states, places one draggable point per band and rebuilds the curve
 * and area paths, which painting then just draws. Mouse handlers go the other way: they turn
 * pixels into normalised values, write the parameters and let a refresh move the points. Both
 * directions take their geometry from the same curve box, computed from the current size, so they
 * must stay each other's inverse. An optional extra parameter holds the selected band.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/ParamEQ.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace {

// Margins of the curve inside the component, in pixels; kTop and kRight each take one pixel off
// the usable size.
constexpr float kLeft = 0.0f, kRight = 1.0f, kTop = 1.0f, kBottom = 0.0f;
constexpr int kMinFrequency = 12, kMaxFrequency = 20000;
// Levels run from -30 at the bottom to 30 at the top, with 0 in the middle.
constexpr float kLevelRange = 30.0f;
// Normalised start values in band order, indexed by the constructor alongside the laid-out slots,
// so the order of the entries must match that layout.
constexpr std::array<float, ParamEQ::kBandCount> kDefaultFrequencies{0.0f, 0.5f, 0.5f, 0.5f, 0.7f};
constexpr std::array<float, ParamEQ::kBandCount> kDefaultGains{0.6f, 0.5f, 0.5f, 0.5f, 0.6f};

// Built on the first call and then shared by every editor; it depends on nothing but the two
// constant limits.
const ParamEq::FrequencyTable& Table()
{
    static const ParamEq::FrequencyTable table(kMinFrequency, kMaxFrequency);
    return table;
}

// The decades of the displayed range relative to those of 20 .. 20000 Hz. The quotients are
// integers, so this is log10(1666) / log10(1000), about 1.074.
double Rho()
{
    return std::log10(kMaxFrequency / kMinFrequency) / std::log10(20000 / 20);
}

}  // namespace

ParamEQ::ParamEQ(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                 const ParamEQAttributes& attributes, const std::vector<int>& paramIds)
    : SmartComponent(name),
      IViewControlled(generator, paramIds, this),
      mIds(paramIds),
      mAttributes(attributes)
{
    // Comes before anything indexes mIds through a band's slots.
    CheckParamCount(mIds, kParamCount, "param-eq", name);
    // DrawFrequencyGrid divides the width by this number.
    if (mAttributes.frequencyLines < 1)
        throw std::runtime_error("mNumGridLines must be greater than 0. ParamEQEditor");
    const std::vector<ParamEq::BandSlots> slots = ParamEq::LayOutBands(3);
    for (std::size_t b = 0; b < slots.size(); ++b) {
        ParamEq::BandState band{slots[b], kDefaultFrequencies[b], kDefaultGains[b], 0.5f, 0, {}};
        ReadBandValues(*this, mIds, band);
        ReadDisplayRange(band);
        mBands.push_back(band);
    }
    // The order matters: the refresh at the end uses both the bands and their points, so both must
    // exist by then.
    CreatePoints();
    // An id beyond the bands' own parameters is the selection parameter; without one, selecting a
    // band does nothing.
    if (mIds.size() > kParamCount)
        mSelectionId = mIds[kParamCount];
    // 51 of 255 is a fifth of full opacity.
    mGridColour = mAttributes.colour.withAlpha(static_cast<juce::uint8>(51));
    // The cast -1 stands for no particular parameter and makes UpdateViewFromModel refresh all
    // bands.
    UpdateViewFromModel(static_cast<std::uint32_t>(-1));
}

ParamEQ::~ParamEQ() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> ParamEQ::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    const ParamEQAttributes attributes = GetParamEQAttribute(creation.node, creation.shared);
    auto editor =
        std::make_unique<ParamEQ>(creation.title, parameters.builder, attributes, parameters.paramIds);
    // An image that was named but cannot be set fails the build, and the unique_ptr then frees the
    // editor; an empty name skips the step.
    if (!attributes.pinImage.empty() && !editor->SetImageAttribute(attributes.pinImage, false, "pin-image"))
        VELMARA_THROW("Can't find image " + attributes.pinImage + " for param-eq ");
    return editor;
}

ParamEQAttributes ParamEQ::GetParamEQAttribute(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    return ReadParamEQAttributes(node, shared, 1);
}

// Keeps the band's default range if the frequency parameter has no controller or is mapped to
// plain 0 .. 1, which is taken to say nothing about a range in Hz.
void ParamEQ::ReadDisplayRange(ParamEq::BandState& band)
{
    IParameterController* controller =
        FindBoundController(mIds[static_cast<std::size_t>(band.slots.frequency)]);
    if (controller == nullptr)
        return;
    const MappingTools::MappedRange& range = controller->GetMappedRange();
    if (range.mMin != 0.0f || range.mMax != 1.0f)
        band.range = {range.mMin, range.mMax};
}

void ParamEQ::CreatePoints()
{
    for (int b = 0; b < kBandCount; ++b) {
        // The point carries its band's number, which comes back as the index in each mouse
        // callback, so mPoints and mBands must keep the same order.
        auto point = std::make_unique<DraggablePoint>(*this, b, GetPointSize(), "Point " + std::to_string(b));
        point->SetColour(mAttributes.colour);
        addAndMakeVisible(*point);
        mPoints.push_back(std::move(point));
    }
}

int ParamEQ::GetPointSize() const
{
    return static_cast<int>(static_cast<float>(mAttributes.pointSize) * GetScaleFactor());
}

// For a component of 401 x 101 pixels the usable area is 400 x 100, with the top at y = 1 and the
// bottom at y = 101.
ParamEq::CurveBox ParamEQ::GetCurveBox() const
{
    const float w = static_cast<float>(getWidth()), h = static_cast<float>(getHeight());
    return {{kMinFrequency, kMaxFrequency, kLeft, w - kLeft - kRight},
            kTop,
            h - kBottom,
            h - kTop - kBottom,
            kLevelRange};
}

void ParamEQ::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    // The height at loading time becomes scale 1 for line widths and dashes; see LineScale.
    mReferenceHeight = getHeight();
}

void ParamEQ::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    for (auto& point : mPoints) {
        // setSize keeps the top left corner, so the centre is saved first and restored afterwards.
        const juce::Point<int> centre = point->getBounds().getCentre();
        point->setSize(GetPointSize(), GetPointSize());
        point->SetCentre(centre.x, centre.y);
    }
    UpdateViewFromModel(static_cast<std::uint32_t>(-1));
}

void ParamEQ::UpdateViewFromModel(std::uint32_t paramId)
{
    // A change of the selection parameter moves only the highlight, so the bands and paths are
    // left alone.
    if (mSelectionId != -1 && static_cast<int>(paramId) == mSelectionId) {
        if (IParameterController* selection = FindBoundController(mSelectionId)) {
            // While the flag is set, SelectBand does not write the parameter that it is being
            // updated from. The previous value is restored, not simply cleared, so nested updates
            // keep the flag.
            const bool applying = std::exchange(mApplyingSelection, true);
            SelectBand(selection->GetDiscreteIndex());
            mApplyingSelection = applying;
        }
        return;
    }
    for (int b = 0; b < kBandCount; ++b)
        UpdateBandPoint(b);
    UpdateResponsePath();
    repaint();
}

void ParamEQ::UpdateBandPoint(int b)
{
    ParamEq::BandState& band = mBands[static_cast<std::size_t>(b)];
    ReadBandValues(*this, mIds, band);
    const ParamEq::CurveBox box = GetCurveBox();
    const float x = box.axis.FrequencyToX(ParamEq::DisplayFrequency(band, Table()));
    // A gain of 1 is the top and 0 the bottom: at a height of 101, a gain of 0.5 gives y = 1 + 50
    // = 51. OnPointDragged inverts this.
    const float y = kTop + std::trunc((1.0f - band.gain) * box.usableHeight);
    GetPoint(b).SetCentrePosition(x, y);
    GetPoint(b).setVisible(band.on > 0);
}

void ParamEQ::UpdateResponsePath()
{
    // Below two pixels the usable width or height is 0 or less, so there is nothing to map;
    // clearing the paths keeps an old curve from being drawn.
    if (getWidth() < 2 || getHeight() < 2) {
        mCurvePath.clear();
        mAreaPath.clear();
        return;
    }
    const ParamEq::CurveBox box = GetCurveBox();
    const auto filters = ParamEq::SwitchedOnFilters(mBands, Table(), Rho(), mAttributes.invertedQ);
    BuildEqPaths(ParamEq::BuildCurve(box, filters, ParamEq::IsFlat(mBands)), kLeft,
                 static_cast<float>(getWidth()), box.usableHeight / 2.0f, mCurvePath, mAreaPath);
}

void ParamEQ::SelectBand(int band)
{
    if (mSelectionId == -1 || band < 0 || band >= kBandCount)
        return;
    // Deselecting comes first, so that choosing the already selected band again leaves it
    // selected.
    GetPoint(mSelected).SetSelected(false);
    GetPoint(band).SetSelected(true);
    mSelected = band;
    // Bands 0 .. 4 spread evenly over 0 .. 1, for example band 3 as 0.75.
    if (!mApplyingSelection)
        SetParamValue(mSelectionId, static_cast<float>(band) * 0.25f, false);
}

// A negative position marks a parameter that the band does not have; the write is then skipped.
void ParamEQ::WriteParam(int position, float value)
{
    if (position >= 0)
        SetParamValue(mIds[static_cast<std::size_t>(position)], value, true);
}

void ParamEQ::OnPointPressed(DraggablePoint&, int index, int, int, const juce::MouseEvent&)
{
    SelectBand(index);
    // A Q drag is measured from the press, so the value at that moment is kept as its base.
    mPressedQ = mBands[static_cast<std::size_t>(index)].q;
}

void ParamEQ::OnPointDragged(DraggablePoint&, int index, int x, int y, const juce::MouseEvent& e)
{
    const ParamEq::BandState& band = mBands[static_cast<std::size_t>(index)];
    const ParamEq::CurveBox box = GetCurveBox();
    if (!e.mods.isRightButtonDown()) {
        // The steps of the display mapping in reverse: pixel to shown frequency, out of the band's
        // display range, then to the normalised value. Clamping covers a pointer dragged outside
        // the component.
        const double g = band.range.Unapply(static_cast<float>(box.axis.XToFrequency(x - kLeft)));
        const float nf = std::clamp(Table().FrequencyToNormalised(static_cast<float>(g)), 0.0f, 1.0f);
        // At a height of 101, y = 26 gives 1 - 25 / 100 = 0.75.
        const float ng = std::clamp(1.0f - (static_cast<float>(y) - kTop) / box.usableHeight, 0.0f, 1.0f);
        WriteParam(band.slots.frequency, nf);
        WriteParam(band.slots.gain, ng);
    } else if (band.slots.q >= 0) {
        // The distance from the press, not from the last event. With a usable height of 100,
        // dragging 25 pixels down takes a Q of 0.5 to 0.25; bands without a Q parameter ignore the
        // right button.
        const int r = e.y - juce::roundToInt(e.mouseDownPosition.y);
        const float d = std::clamp(static_cast<float>(r) / box.usableHeight, -1.0f, 1.0f);
        WriteParam(band.slots.q, std::clamp(mPressedQ - d, 0.0f, 1.0f));
    }
    UpdateViewFromModel(static_cast<std::uint32_t>(-1));
}

void ParamEQ::OnPointDoubleClicked(DraggablePoint&, int index, const juce::MouseEvent& e)
{
    // 0.5 is the middle of the level axis, the line at level 0.
    if (!e.mods.isRightButtonDown())
        WriteParam(mBands[static_cast<std::size_t>(index)].slots.gain, 0.5f);
}

float ParamEQ::LineScale() const
{
    // A component grown from 100 to 200 pixels in height draws its 3 pixel curve 6 pixels wide;
    // before a reference height is known the scale is 1.
    return mReferenceHeight > 0 ? static_cast<float>(getHeight()) / static_cast<float>(mReferenceHeight)
                                : 1.0f;
}

void ParamEQ::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    if (mAttributes.drawGrid) {
        DrawFrequencyGrid(g);
        DrawLevelGrid(g);
    }
    DrawCurve(g);
    // A fifth of the curve's own alpha, 51 for an opaque colour. The area is painted last, so it
    // tints the grid and curve beneath it.
    const int alpha = std::min(255, juce::roundToInt(mAttributes.colour.getAlpha() * 0.2f));
    g.setColour(mAttributes.colour.withAlpha(static_cast<juce::uint8>(alpha)));
    g.fillPath(mAreaPath);
}

void ParamEQ::DrawCurve(juce::Graphics& g) const
{
    const float scale = LineScale();
    auto* look = dynamic_cast<BaseLookAndFeel*>(&getLookAndFeel());
    // The glow needs the library's own look and feel; under any other one the curve falls back to
    // a plain stroke.
    if (mAttributes.drawGlow && look != nullptr) {
        look->StrokePathWithGlow(g, mCurvePath, 3.0f * scale, 30.0f * scale, mAttributes.colour);
        return;
    }
    g.setColour(mAttributes.colour);
    g.strokePath(mCurvePath, juce::PathStrokeType(3.0f * scale));
}

void ParamEQ::DrawFrequencyGrid(juce::Graphics& g) const
{
    const ParamEq::CurveBox box = GetCurveBox();
    const juce::Font font = Text().GetFont();
    const float scale = LineScale(), h = static_cast<float>(getHeight());
    const float dashes[] = {5.0f * scale, 2.0f * scale};
    const int n = mAttributes.frequencyLines;
    // Four lines over 400 usable pixels give a step of 100: labels at five positions, but dashed
    // lines only at the three inner ones.
    const float step = box.axis.usableWidth / static_cast<float>(n);
    for (int i = 0; i <= n; ++i) {
        const double f = box.axis.XToFrequency(static_cast<double>(i) * step);
        const float x = box.axis.FrequencyToX(f);
        // The last label uses the exact limit instead of converting its position back, and only
        // the first carries the unit.
        const juce::String label = i == n ? ParamEq::FormatFrequencyLabel(kMaxFrequency)
                                          : ParamEq::FormatFrequencyLabel(static_cast<float>(f)) +
                                                (i == 0 ? "Hz" : "");
        if (i > 0 && i < n) {
            g.setColour(mGridColour);
            g.drawDashedLine({x, kTop, x, h - kBottom}, dashes, 2, scale);
        }
        g.setColour(FrequencyLabelColour());
        g.drawText(label, FrequencyLabelBox(i, x, font.getStringWidthFloat(label), font.getHeight()),
                   juce::Justification::centred, false);
    }
}

// The grid colour (a fifth of the curve's alpha) is too faint to read on a light background: a text
// colour given to the widget takes its place.
juce::Colour ParamEQ::FrequencyLabelColour() const
{
    const juce::Colour text = Text().GetTextColour();
    return text.getAlpha() > 0 ? text : mGridColour;
}

juce::Rectangle<int> ParamEQ::FrequencyLabelBox(int i, float x, float textWidth, float fontHeight) const
{
    const int n = mAttributes.frequencyLines;
    float left = x - textWidth / 2.0f, width = textWidth;
    if (i > 0 && i < n)
        left -= 3.0f;
    else if (i == n) {
        // Pulls the last label left, since centring it on the right edge would push half of it
        // outside.
        left -= 12.0f;
        width = std::trunc(textWidth) + kRight;
    }
    return {static_cast<int>(left), static_cast<int>(static_cast<float>(getHeight()) - fontHeight),
            static_cast<int>(width), static_cast<int>(fontHeight)};
}

// The level lines have no labels: the curve starts at the component's left edge, which leaves no
// margin to draw them in.
void ParamEQ::DrawLevelGrid(juce::Graphics& g) const
{
    const ParamEq::CurveBox box = GetCurveBox();
    const float scale = LineScale(), xEnd = std::trunc(box.axis.FrequencyToX(kMaxFrequency) - 0.5f);
    const float dashes[] = {5.0f * scale, 2.0f * scale};
    const int c = mAttributes.levelLines;
    g.setColour(mGridColour);
    // With two level lines and a usable height of 100, i = 1 is level 15 at y = 26. The outermost
    // levels are not drawn, level 0 is solid and the others are dashed; a count of 0 leaves the
    // solid line alone.
    for (int i = -c; i <= c; ++i) {
        const float v = c > 0 ? kLevelRange * static_cast<float>(i) / static_cast<float>(c) : 0.0f;
        const float y = std::floor(box.bottomY - (v + kLevelRange) * box.usableHeight / (2.0f * kLevelRange));
        if (i == 0)
            g.fillRect(kLeft, y, xEnd - kLeft, 1.0f);
        else if (i > -c && i < c)
            g.drawDashedLine({kLeft, y, xEnd, y}, dashes, 2, scale);
    }
}

}  // namespace Velmara::JuceVelmaraLib
