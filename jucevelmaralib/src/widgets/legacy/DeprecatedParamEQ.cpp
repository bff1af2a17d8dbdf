/*
 * Shows an equaliser curve with a draggable marker per switched-on band, and treats the bound
 * parameters as the source of truth. UpdateViewFromModel reads them into the band states and
 * rebuilds the curve and area paths, which Draw then paints. A press grabs the nearest marker;
 * while it is held, Edit turns pointer positions into parameter values, writes them and refreshes
 * the view from the model. Painting, marker placement and hit testing all take their geometry from
 * GetCurveBox, so they agree at whatever size the component has.
 */
#include "jucevelmaralib/src/widgets/legacy/DeprecatedParamEQ.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/widgets/Tooltips/ParamTooltipRegistration.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

// Levels run from minus to plus this value, so the plot height covers 80 db.
constexpr float kLevelRange = 40.0f;
constexpr std::array<float, DeprecatedParamEQ::kBandCount> kDefaultFrequencies{0.0f, 0.3f, 0.5f, 0.7f};

float Squared(float v)
{
    return v * v;
}

}  // namespace

DeprecatedParamEQ::DeprecatedParamEQ(const std::string& name,
                                     DeclarativeUI::IParameterControllerGenerator* generator,
                                     const Attributes& attributes, const std::vector<int>& paramIds)
    : SmartComponent(name),
      IViewControlled(generator, paramIds, this),
      mIds(paramIds),
      mAttributes(attributes),
      mTable(static_cast<float>(attributes.minFrequency), static_cast<float>(attributes.maxFrequency))
{
    // Comes first because the slots hold positions in mIds, which are used as indexes without a
    // further check.
    CheckParamCount(mIds, kParamCount, "param-eq", name);
    const std::vector<ParamEq::BandSlots> slots = ParamEq::LayOutBands(2);
    // LayOutBands must yield kBandCount bands: the defaults and ranges are indexed by b here, and
    // later loops run over mBands up to that count.
    for (std::size_t b = 0; b < slots.size(); ++b) {
        ParamEq::BandState band{slots[b], kDefaultFrequencies[b], 0.6f, 0.5f, 0, mAttributes.ranges[b]};
        ReadBandValues(*this, mIds, band);
        mBands.push_back(band);
    }
    // 128 of 255 is about half opacity. The cast picks the byte overload; the float one expects 0
    // to 1.
    mGridColour = mAttributes.common.colour.withAlpha(static_cast<juce::uint8>(128));
    // The component has no size yet, so this reads the values but builds no paths; the first
    // layout does that.
    UpdateViewFromModel(static_cast<std::uint32_t>(-1));
}

DeprecatedParamEQ::~DeprecatedParamEQ() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> DeprecatedParamEQ::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    const Attributes attributes = GetParamEQAttribute(creation.node, creation.shared);
    auto editor = std::make_unique<DeprecatedParamEQ>(creation.title, parameters.builder, attributes,
                                                      parameters.paramIds);
    const std::string& pin = attributes.common.pinImage;
    // A named pin image that cannot be found stops the build, while an empty name is accepted and
    // leaves the bands drawn as numbered dots.
    if (!pin.empty() && !editor->SetImageAttribute(pin, false, "pin-image"))
        VELMARA_THROW("Can't find image " + pin + " for param-eq ");
    DeclarativeUI::RegisterParamTooltip(*editor, *editor, parameters, creation.shared);
    return editor;
}

DeprecatedParamEQ::Attributes DeprecatedParamEQ::GetParamEQAttribute(const XmlNode& node,
                                                                     DeclarativeUI::SShared& shared)
{
    const XmlNode* style = DeclarativeUI::GetPredefinedStyleNode(shared, &node);
    Attributes attributes{ReadParamEQAttributes(node, shared, 11), 12, 20000, {}};
    attributes.common.invertedQ = false;
    // The two limits must be given together or not at all; with neither, 12 and 20000 apply.
    const bool hasMin = FindStyledAttribute(style, &node, "min-freq") != nullptr;
    if (hasMin != (FindStyledAttribute(style, &node, "max-freq") != nullptr))
        VELMARA_THROW("One of the attributes (freq-min or freq-max) is not defined");
    attributes.minFrequency = ReadLeadingInt(node, style, "min-freq", 12);
    attributes.maxFrequency = ReadLeadingInt(node, style, "max-freq", 20000);
    // The first test also keeps the division from a zero divisor. The division is in integers: 100
    // to 199 gives 1 and is refused, 100 to 200 gives 2 and passes.
    if (attributes.minFrequency <= 0 || attributes.maxFrequency / attributes.minFrequency < 2)
        VELMARA_THROW("param-eq: \"min-freq\" must be above 0 and at most half \"max-freq\"");
    // DrawFrequencyGrid divides the width by this count.
    if (attributes.common.frequencyLines < 1)
        VELMARA_THROW("param-eq: \"freq-lines\" must be greater than 0");
    for (int b = 0; b < kBandCount; ++b) {
        // Attribute names count from 1, so band 0 reads "min1" and "max1"; a limit that is absent
        // becomes -1.
        const std::string n = std::to_string(b + 1);
        attributes.ranges[static_cast<std::size_t>(b)] = {
            static_cast<float>(ReadLeadingInt(node, style, ("min" + n).c_str(), -1)),
            static_cast<float>(ReadLeadingInt(node, style, ("max" + n).c_str(), -1))};
    }
    return attributes;
}

DeprecatedParamEQ::Insets DeprecatedParamEQ::GetInsets() const
{
    // Without a grid there are no labels to make room for, so the plot takes nearly the whole
    // component.
    if (!mAttributes.common.drawGrid)
        return {0.0f, 1.0f, 1.0f, 0.0f};
    const int size = mAttributes.common.pointSize;
    return {35.0f, static_cast<float>(size), static_cast<float>(size / 2), 14.0f};
}

// Worked out anew on each call, so there is no cached geometry to refresh after a resize. A
// component smaller than its insets gives a negative width or height, which UpdateViewFromModel
// checks for.
ParamEq::CurveBox DeprecatedParamEQ::GetCurveBox() const
{
    const Insets in = GetInsets();
    const float w = static_cast<float>(getWidth()), h = static_cast<float>(getHeight());
    return {{mAttributes.minFrequency, mAttributes.maxFrequency, in.left, w - in.left - in.right},
            in.top,
            h - in.bottom,
            h - in.top - in.bottom,
            kLevelRange};
}

void DeprecatedParamEQ::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    // Line widths and the pin are scaled against this height. A missing pin has height 0, which
    // makes GrabLimit fall back to the point size.
    mReferenceHeight = getHeight();
    mPinHeight = GetImageFromAttribute("pin-image").getHeight();
}

void DeprecatedParamEQ::LayoutOwnedChildren()
{
    // The paths are in pixels, so a new size needs them rebuilt even though no parameter changed.
    UpdateViewFromModel(static_cast<std::uint32_t>(-1));
}

// The mask is ignored: whatever changed, the bands are all read again.
void DeprecatedParamEQ::UpdateViewFromModel(std::uint32_t)
{
    for (ParamEq::BandState& band : mBands)
        ReadBandValues(*this, mIds, band);
    const ParamEq::CurveBox box = GetCurveBox();
    // With less than a pixel to draw in, the previous paths are kept rather than computed from a
    // zero or negative size.
    if (box.axis.usableWidth >= 1.0f && box.usableHeight >= 1.0f) {
        // Expresses the axis span relative to three decades: a ratio of 1000 gives 1, a ratio of
        // 100 about 0.67.
        const double rho = std::log10(box.axis.Ratio()) / std::log10(1000.0);
        const auto filters = ParamEq::SwitchedOnFilters(mBands, mTable, rho, false);
        BuildEqPaths(ParamEq::BuildCurve(box, filters, ParamEq::IsFlat(mBands)), box.axis.left,
                     static_cast<float>(getWidth()), box.usableHeight / 2.0f, mCurvePath, mAreaPath);
    }
    repaint();
}

juce::Point<int> DeprecatedParamEQ::GetMarker(int b) const
{
    const ParamEq::BandState& band = mBands.at(static_cast<std::size_t>(b));
    const ParamEq::CurveBox box = GetCurveBox();
    const float x = std::trunc(box.axis.FrequencyToX(ParamEq::DisplayFrequency(band, mTable)));
    // Gain 1 lies at the top of the plot and 0 at the bottom: with top 10, height 200 and gain
    // 0.75 the marker's y is 10 + 50 = 60.
    return {static_cast<int>(x),
            static_cast<int>(box.topY - std::trunc((band.gain - 1.0f) * box.usableHeight))};
}

int DeprecatedParamEQ::FindNearestBand(juce::Point<float> pointer) const
{
    const ParamEq::CurveBox box = GetCurveBox();
    int nearest = -1;
    float best = 0.0f;
    for (int b = 0; b < kBandCount; ++b) {
        const ParamEq::BandState& band = mBands[static_cast<std::size_t>(b)];
        const float markerY = (1.0f - band.gain) * box.usableHeight + box.topY;
        // Distances stay squared, which is enough for comparing them; GrabLimit is on the same
        // squared scale.
        const float d = Squared(static_cast<float>(GetMarker(b).x) - pointer.x) +
                        Squared(markerY - pointer.y);
        // Skips bands that are off, and the first band from about 316 pixels away. On equal
        // distances the lower band keeps the grab.
        if (band.on == 0 || (b == 0 && d >= 100000.0f) || (nearest >= 0 && d >= best))
            continue;
        nearest = b;
        best = d;
    }
    return nearest >= 0 && best <= GrabLimit() ? nearest : -1;
}

float DeprecatedParamEQ::GrabLimit() const
{
    if (mPinHeight <= 0)
        return 3.0f * static_cast<float>(mAttributes.common.pointSize);
    // The reach is half the pin's height as now drawn: a 40 pixel pin at scale 1 gives 400, or 20
    // pixels.
    return std::trunc(Squared(static_cast<float>(mPinHeight) * 0.5f * LineScale()));
}

// Needs a grabbed band. It covers frequency, gain and q whichever button is held, so the begin and
// end calls address the same parameters; slots the band lacks and parameters without a controller
// are passed over.
void DeprecatedParamEQ::ForGrabbedParams(bool begin)
{
    const ParamEq::BandSlots& slots = mBands[static_cast<std::size_t>(mGrabbed)].slots;
    for (const int position : {slots.frequency, slots.gain, slots.q}) {
        IParameterController* controller =
            position >= 0 ? FindBoundController(mIds[static_cast<std::size_t>(position)]) : nullptr;
        if (controller != nullptr && begin)
            controller->BeginChangeGesture();
        else if (controller != nullptr)
            controller->EndChangeGesture();
    }
}

void DeprecatedParamEQ::WriteParam(int position, float value)
{
    // A negative position means the band has no such parameter, and the write is dropped.
    if (position >= 0)
        SetParamValue(mIds[static_cast<std::size_t>(position)], value, true);
}

void DeprecatedParamEQ::Edit(const juce::MouseEvent& e)
{
    const ParamEq::BandState& band = mBands[static_cast<std::size_t>(mGrabbed)];
    const ParamEq::CurveBox box = GetCurveBox();
    if (!e.mods.isRightButtonDown()) {
        // The axis expects x counted from the plot's left edge, and Unapply takes the band's range
        // back out before the frequency is normalised.
        const double g = band.range.Unapply(static_cast<float>(box.axis.XToFrequency(e.x - box.axis.left)));
        const float nf = std::clamp(mTable.FrequencyToNormalised(static_cast<float>(g)), 0.0f, 1.0f);
        // Inverse of GetMarker: with top 10 and height 200, y = 60 gives 0.75. Pointers outside
        // the plot end at 0 or 1.
        const float ng =
            std::clamp(1.0f - (static_cast<float>(e.y) - box.topY) / box.usableHeight, 0.0f, 1.0f);
        WriteParam(band.slots.frequency, nf);
        WriteParam(band.slots.gain, ng);
    } else if (band.slots.q >= 0) {
        // Measured from the press and applied to the q held then, so repeated drag events do not
        // add up. Moving 50 pixels down a 200 pixel plot takes q from 0.5 to 0.25.
        const int r = e.y - juce::roundToInt(e.mouseDownPosition.y);
        const float d = std::clamp(static_cast<float>(r) / box.usableHeight, -1.0f, 1.0f);
        WriteParam(band.slots.q, std::clamp(mPressedQ - d, 0.0f, 1.0f));
    }
    // Reads the values back, so the marker and curve show what the model holds rather than what
    // was asked for.
    UpdateViewFromModel(static_cast<std::uint32_t>(-1));
}

void DeprecatedParamEQ::mouseDown(const juce::MouseEvent& e)
{
    if (!isEnabled() && !ReactsToMouseWhenDisabled())
        return;
    mGrabbed = FindNearestBand(e.position);
    if (mGrabbed >= 0) {
        // The gesture has to open before Edit makes the first write, and mPressedQ must be stored
        // before Edit uses it. A left press therefore moves the marker to the pointer at once,
        // while a right press leaves q unchanged until the pointer travels.
        ForGrabbedParams(true);
        mPressedQ = mBands[static_cast<std::size_t>(mGrabbed)].q;
        Edit(e);
    }
    SmartComponent::mouseDown(e);
}

void DeprecatedParamEQ::mouseDrag(const juce::MouseEvent& e)
{
    if (!isEnabled() && !ReactsToMouseWhenDisabled())
        return;
    if (mGrabbed >= 0)
        Edit(e);
    SmartComponent::mouseDrag(e);
}

void DeprecatedParamEQ::mouseUp(const juce::MouseEvent& e)
{
    if (!isEnabled() && !ReactsToMouseWhenDisabled())
        return;
    // The gestures end while mGrabbed still names the band; clearing it first would lose which
    // parameters to close.
    if (mGrabbed >= 0)
        ForGrabbedParams(false);
    mGrabbed = -1;
    SmartComponent::mouseUp(e);
}

float DeprecatedParamEQ::LineScale() const
{
    // A height of 300 against a reference of 200 gives 1.5, so 3 pixel lines become 4.5 wide.
    // Before loading the scale is 1.
    return mReferenceHeight > 0 ? static_cast<float>(getHeight()) / static_cast<float>(mReferenceHeight)
                                : 1.0f;
}

void DeprecatedParamEQ::Draw(juce::Graphics& g)
{
    const juce::Colour colour = mAttributes.common.colour;
    if (mAttributes.common.drawGrid)
        DrawGrid(g);
    const float scale = LineScale();
    auto* look = dynamic_cast<BaseLookAndFeel*>(&getLookAndFeel());
    // The glow needs BaseLookAndFeel; under another look the curve falls back to a plain stroke.
    if (mAttributes.common.drawGlow && look != nullptr) {
        look->StrokePathWithGlow(g, mCurvePath, 3.0f * scale, 30.0f * scale, colour);
    } else {
        g.setColour(colour);
        g.strokePath(mCurvePath, juce::PathStrokeType(3.0f * scale));
    }
    DrawArea(g);
    // Comes last so that the markers stay on top of the curve and its filled area.
    DrawMarkers(g);
}

void DeprecatedParamEQ::DrawGrid(juce::Graphics& g) const
{
    DrawFrequencyGrid(g);
    DrawLevelGrid(g);
    const ParamEq::CurveBox box = GetCurveBox();
    // A width counted from the plot's left edge, not an x position, unlike the variable of the
    // same name in DrawLevelGrid.
    const float xEnd = box.axis.FrequencyToX(mAttributes.maxFrequency) - box.axis.left - 0.5f;
    g.setColour(mAttributes.common.colour);
    g.drawRoundedRectangle(box.axis.left, box.topY, xEnd - 1.0f, box.usableHeight - 1.0f, 4.0f, 2.0f);
}

void DeprecatedParamEQ::DrawFrequencyGrid(juce::Graphics& g) const
{
    const ParamEq::CurveBox box = GetCurveBox();
    const int n = mAttributes.common.frequencyLines;
    const float step = box.axis.usableWidth / static_cast<float>(n);
    g.setFont(juce::Font(8.0f));
    for (int i = 0; i <= n; ++i) {
        // Lines are evenly spaced in pixels and labelled with the frequency found there, so the
        // labels follow the axis scale: ten lines over 500 pixels stand 50 apart.
        const double f = box.axis.XToFrequency(static_cast<double>(i) * step);
        const int x = static_cast<int>(box.axis.FrequencyToX(f));
        g.setColour(mGridColour);
        // Both ends get a label but no line, as the frame drawn by DrawGrid already marks them.
        if (i > 0 && i < n)
            g.fillRect(static_cast<float>(x), box.topY, 1.0f, box.bottomY - box.topY);
        g.setColour(mAttributes.common.colour);
        // The last label uses the configured maximum itself, so rounding on the way through the
        // axis cannot alter it.
        const float value = i == n ? static_cast<float>(mAttributes.maxFrequency) : static_cast<float>(f);
        g.drawText(ParamEq::FormatFrequencyLabel(value) + (i == 0 ? "Hz" : ""), FrequencyLabelBox(i, x),
                   juce::Justification::centred);
    }
}

juce::Rectangle<int> DeprecatedParamEQ::FrequencyLabelBox(int i, int x) const
{
    const Insets in = GetInsets();
    // With a left inset of 35 a label is 33 wide and half of it 16.
    const int lw = static_cast<int>(in.left) - 2, half = lw / 2, y = getHeight() - 8;
    if (i == 0)
        return {x - half, y, lw, 8};
    // The last label is shifted left and widened by the right inset, since it sits at the
    // component's edge.
    if (i == mAttributes.common.frequencyLines)
        return {x - half - 12, y, static_cast<int>(in.right) + lw, 8};
    return {x - 3 - half, y, lw, 8};
}

void DeprecatedParamEQ::DrawLevelGrid(juce::Graphics& g) const
{
    const ParamEq::CurveBox box = GetCurveBox();
    const float xEnd = box.axis.FrequencyToX(mAttributes.maxFrequency) - 0.5f;
    const int c = mAttributes.common.levelLines;
    for (int i = -c; i <= c; ++i) {
        // Two level lines give -40, -20, 0, 20 and 40. With none, the loop runs once for 0 and the
        // test avoids dividing by zero, leaving a single "0 db" label at mid-height.
        const float v = c > 0 ? kLevelRange * static_cast<float>(i) / static_cast<float>(c) : 0.0f;
        // Level 20 is 60 of the 80 db above the bottom, so its line lies three quarters of the way
        // up.
        const float y = std::floor(box.bottomY - (v + kLevelRange) * box.usableHeight / (2.0f * kLevelRange));
        g.setColour(i == 0 ? mAttributes.common.colour : mGridColour);
        if (i > -c && i < c)
            g.fillRect(box.axis.left, y, xEnd - box.axis.left, 1.0f);
        g.setColour(mAttributes.common.colour);
        g.drawText(ParamEq::FormatFrequencyLabel(v) + " db", 0, static_cast<int>(y) - 4,
                   static_cast<int>(box.axis.left) - 4, 8, juce::Justification::centred);
    }
}

void DeprecatedParamEQ::DrawArea(juce::Graphics& g) const
{
    const float h = static_cast<float>(getHeight());
    const juce::Colour background = Background().GetColour();
    const juce::Colour end = background.withAlpha(background.getFloatAlpha() * 0.5f);
    // The gradient runs from three quarters of the height up to one quarter, with half the
    // background's opacity at both ends and full transparency halfway, so the fill fades out
    // towards the middle.
    juce::ColourGradient gradient(end, 0.0f, 0.75f * h, end, 0.0f, 0.25f * h, false);
    gradient.addColour(0.5, background.withAlpha(static_cast<juce::uint8>(0)));
    g.setGradientFill(gradient);
    g.fillPath(mAreaPath);
}

void DeprecatedParamEQ::DrawMarkers(juce::Graphics& g) const
{
    const juce::Image pin = GetImageFromAttribute("pin-image");
    const int size = mAttributes.common.pointSize;
    g.setColour(mAttributes.common.colour);
    g.setFont(juce::Font(10.0f));
    for (int b = 0; b < kBandCount; ++b) {
        if (mBands[static_cast<std::size_t>(b)].on == 0)
            continue;
        const juce::Point<int> marker = GetMarker(b);
        // The reference height is tested as well because the next line divides by it.
        if (pin.isValid() && mReferenceHeight > 0) {
            // Scales with the component: a 40 pixel pin at height 300 against 200 is drawn 60
            // wide. Both sides come from the image's height, so the pin is drawn square.
            const int side = pin.getHeight() * getHeight() / mReferenceHeight;
            g.drawImage(pin, juce::Rectangle<int>(side, side).withCentre(marker).toFloat());
            // A pin replaces both the dot and the band number below it.
            continue;
        }
        g.fillEllipse(juce::Rectangle<int>(size, size).withCentre(marker).toFloat());
        g.drawText(juce::String(b + 1), marker.x - size / 2, marker.y + size / 2 + 2, size, 10,
                   juce::Justification::centred, true);
    }
}

}  // namespace Velmara::JuceVelmaraLib
