/*
 * Builds an equaliser view from XML and keeps three things in step: the bands, one draggable point
 * per band, and the combined response curve. Layout derives the frequency columns from the current
 * size, hands them to the bands and multiplies their magnitudes into one y per column, which
 * painting turns into a path. Gestures on a point write to its band, and OnBandChanged then
 * refreshes curve and point. Bands and points share one index, which is also the value of the
 * first parameter, the edited band. The second parameter, if present, scales the drawn curve only.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/MultiBandEQ.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

namespace Velmara::JuceVelmaraLib {
namespace {

// Both axes are read and checked before the component exists, because its constructor takes them.
struct Axes {
    MultiBand::FrequencyAxis frequencies;
    MultiBand::GainAxis gains;
};

float ReadFloat(const XmlNode& node, const XmlNode* style, const char* name, float defaultValue,
                DeclarativeUI::SShared& shared)
{
    return XMLUtils::GetBoundedFloatAttribute(&node, style, name, defaultValue, FLT_MAX,
                                              shared.numericConstants);
}

Axes ReadAxes(const XmlNode& node, const XmlNode* style, const std::string& title,
              DeclarativeUI::SShared& shared)
{
    Axes axes;
    axes.frequencies.minFrequency = ReadFloat(node, style, "freq-mapping-min", 10.0f, shared);
    axes.frequencies.maxFrequency = ReadFloat(node, style, "freq-mapping-max", 30000.0f, shared);
    axes.gains.minGain = ReadFloat(node, style, "gain-mapping-min", -15.0f, shared);
    axes.gains.maxGain = ReadFloat(node, style, "gain-mapping-max", 15.0f, shared);
    const std::string prefix = "In MultiBandEQ named " + title + ": ";
    // Zero is refused as well as negative values, and the later checks refuse equal bounds, so
    // each axis spans a non-empty range.
    if (axes.frequencies.minFrequency <= 0.0f || axes.frequencies.maxFrequency <= 0.0f)
        VELMARA_THROW(prefix + "can not have negative values for minimum or maximum frequencies");
    if (axes.frequencies.minFrequency >= axes.frequencies.maxFrequency)
        VELMARA_THROW(prefix + "Minimum frequency must be stricly lower than maximum frequency");
    if (axes.gains.maxGain <= axes.gains.minGain)
        VELMARA_THROW(prefix + "Minimum gain must be stricly lower than maximum gain");
    return axes;
}

// Each default passed in is the field's own initial value, so an absent attribute leaves the look
// as it was. The grid colour is read without the style node, from the element alone.
MultiBandEQ::Look ReadLook(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    MultiBandEQ::Look look;
    look.gridColour = AColour::ReadColourAttribute(&node, "grid-color", nullptr, look.gridColour, shared);
    look.lineThickness = ReadFloat(node, style, "line-thickness", look.lineThickness, shared);
    look.prettyAlpha = ReadFloat(node, style, "pretty-alpha-amount", look.prettyAlpha, shared);
    look.alphaColour = AColour::ReadColourAttribute(&node, "alpha-color", style, look.alphaColour, shared);
    look.frequencyPadding = ReadFloat(node, style, "freq-padding", look.frequencyPadding, shared);
    look.pointSize = ReadFloat(node, style, "point-size", look.pointSize, shared);
    look.circleThickness = ReadFloat(node, style, "circle-thickness", look.circleThickness, shared);
    look.circleAlpha = ReadFloat(node, style, "circle-alpha", look.circleAlpha, shared);
    return look;
}

// Names must match exactly, including case; anything else throws and so stops the creation of the
// whole component.
int ReadBandType(const XmlNode& band, const std::string& title, DeclarativeUI::SShared& shared)
{
    const std::string type = XMLUtils::GetRequiredStringAttribute(shared, "type", &band, nullptr, title);
    if (type == "LowShelf")
        return MultiBand::kLowShelf;
    if (type == "HiShelf")
        return MultiBand::kHighShelf;
    if (type == "Peak")
        return MultiBand::kPeak;
    VELMARA_THROW("[MultiBandEQ] Unknown band type : " + type + ".");
}

// Document order fixes each band's index, so reordering the "band" elements changes which
// edited-band value selects which band.
void ReadBands(MultiBandEQ& eq, const XmlNode& node, const std::string& title, DeclarativeUI::SShared& shared)
{
    for (XMLUtils::NamedChildIterator it(&node, "band"); it.Current() != nullptr; it.Next()) {
        const XmlNode& band = *it.Current();
        DeclarativeUI::ParametersAttributes parameters;
        DeclarativeUI::ReadParametersAttributes(band, parameters, title, shared);
        const Band::DefaultMappings defaults{
            GetStyledPlainBoolAttribute(&band, nullptr, "default-freq-mapping", false),
            GetStyledPlainBoolAttribute(&band, nullptr, "default-gain-mapping", false),
            GetStyledPlainBoolAttribute(&band, nullptr, "default-q-mapping", false)};
        eq.AddBand(ReadBandType(band, title, shared), parameters.paramIds, parameters.paramNames, defaults);
    }
}

// A slot's hexadecimal colour; a malformed text is logged and changes nothing.
std::optional<juce::Colour> SlotColour(const std::string& text)
{
    // Slot texts arrive at run time, so a parsing exception is caught here rather than thrown into
    // whoever triggered the slot.
    try {
        return AColour::HexToColour(text);
    } catch (const std::exception& e) {
        LOG_ERROR("gui", "[MultiBandEQ] Malformed colour ", text, ": ", e.what());
        return std::nullopt;
    }
}

}  // namespace

MultiBandEQ::MultiBandEQ(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                         const std::vector<int>& paramIds, MultiBand::FrequencyAxis frequencies,
                         MultiBand::GainAxis gains)
    : SmartComponent(title),
      IViewControlled(generator, paramIds, this),
      mGenerator(generator),
      mFrequencyAxis(frequencies),
      mGainAxis(gains)
{
    RegisterSlots();
}

MultiBandEQ::~MultiBandEQ() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> MultiBandEQ::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = DeclarativeUI::GetPredefinedStyleNode(creation.shared, &creation.node);
    const Axes axes = ReadAxes(creation.node, style, creation.title, creation.shared);
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    // Bands and points receive the address of this object, so it is created on the heap and only
    // its owning pointer moves afterwards.
    auto eq = std::make_unique<MultiBandEQ>(creation.title, parameters.builder, parameters.paramIds,
                                            axes.frequencies, axes.gains);
    eq->SetLook(ReadLook(creation.node, style, creation.shared));
    eq->GetStyleFromXML(&creation.node, creation.shared);
    ReadBands(*eq, creation.node, creation.title, creation.shared);
    // This must follow ReadBands, as it compares the finished count: a parameter with 4 values
    // needs exactly 4 bands, since selecting a value marks the point with that index. Without a
    // bound parameter, any number of bands is accepted.
    if (IParameterController* edited = eq->FindBoundController(eq->GetParamIdFromIdx(0))) {
        const int values = edited->GetNbItems();
        if (values != eq->GetBandCount())
            VELMARA_THROW("multibandeq " + creation.title + ": the number of bands (" +
                          std::to_string(eq->GetBandCount()) +
                          ") must match the number of values in the EditedBand param (" +
                          std::to_string(values) + ").");
    }
    return eq;
}

void MultiBandEQ::AddBand(int type, const std::vector<int>& ids, const std::vector<std::string>& names,
                          Band::DefaultMappings defaults)
{
    // The index is taken before the push, so the first band gets 0. Band and point must be added
    // together, because later loops use one index for both lists.
    const int index = GetBandCount();
    mBands.push_back(std::make_unique<Band>(type, this, index, mGenerator, ids, names, defaults));
    auto point =
        std::make_unique<DraggablePoint>(*this, index, 26, getName().toStdString() + std::to_string(index));
    // JUCE does not take ownership of a child added by reference; mPoints keeps it alive.
    addAndMakeVisible(*point);
    mPoints.push_back(std::move(point));
}

void MultiBandEQ::RegisterSlots()
{
    RegisterSlot<void(const std::string&)>("SetPointsColor", [this](const std::string& text) {
        const std::optional<juce::Colour> colour = SlotColour(text);
        if (!colour)
            return;
        // The colour goes into the shared point style as well as into each existing point, and a
        // malformed text returns before either changes.
        DraggablePoint::Style style = GetPointStyle();
        style.colour = *colour;
        SetPointStyle(style);
        for (const auto& point : mPoints)
            point->SetColour(style.colour);
    });
    RegisterSlot<void(const std::string&)>("SetAlphaColor", [this](const std::string& text) {
        if (const std::optional<juce::Colour> colour = SlotColour(text)) {
            mLook.alphaColour = *colour;
            repaint();
        }
    });
}

// The order matters: margin and width feed the column table, the table feeds each band's
// magnitudes, and those feed the response. Points are placed last, when both axes know the new
// size. Scaled sizes are truncated, so a padding of 5 at scale 1.5 gives 7 pixels.
void MultiBandEQ::LayoutOwnedChildren()
{
    const float s = GetScaleFactor();
    mFrequencyAxis.margin = static_cast<int>(s * mLook.frequencyPadding);
    mFrequencyAxis.width = getWidth();
    mGainAxis.height = getHeight();
    ResizePoints(static_cast<int>(s * mLook.pointSize));
    mColumns = MultiBand::BuildFrequencyColumns(mFrequencyAxis);
    for (const auto& band : mBands) {
        band->SetFrequencies(mColumns.frequencies);
        band->Recompute(false);
    }
    UpdateResponse();
    for (int i = 0; i < GetBandCount(); ++i)
        PlacePoint(i);
    UpdateSelection();
}

void MultiBandEQ::ResizePoints(int size)
{
    for (const auto& point : mPoints) {
        // setSize keeps the top-left corner, so the centre is saved and restored. A 26-pixel point
        // at (10, 10) has its centre at (23, 23); growing it to 40 would otherwise move that to
        // (30, 30).
        const juce::Point<int> centre = point->getBounds().getCentre();
        point->setSize(size, size);
        point->SetCentre(centre.x, centre.y);
        DraggablePoint::Style style = point->GetStyle();
        style.borderThickness = mLook.circleThickness;
        point->ApplyStyle(style);
        point->SetRingAlpha(mLook.circleAlpha);
    }
}

// Magnitudes are linear factors, so bands in series multiply: 2.0 and 0.5 in one column cancel to
// 1.0. Conversion to y comes after the product. With no active band the product stays 1.0, and a
// band whose magnitudes do not reach this column is left out.
void MultiBandEQ::UpdateResponse()
{
    mResponse.assign(mColumns.frequencies.size(), 0.0f);
    for (std::size_t i = 0; i < mResponse.size(); ++i) {
        float product = 1.0f;
        for (const auto& band : mBands)
            if (band->IsActive() && i < band->GetMagnitudes().size())
                product *= band->GetMagnitudes()[i];
        mResponse[i] = mGainAxis.MagnitudeToY(product);
    }
}

// An inactive band's point is hidden and keeps its last position until the band is active again.
void MultiBandEQ::PlacePoint(int index)
{
    const Band& band = GetBand(index);
    DraggablePoint& point = GetPoint(index);
    point.setVisible(band.IsActive());
    if (band.IsActive())
        point.SetCentrePosition(mFrequencyAxis.FrequencyToX(band.GetFrequency()),
                                mGainAxis.GainToY(band.GetGain()));
}

void MultiBandEQ::UpdateSelection()
{
    IParameterController* edited = FindBoundController(GetParamIdFromIdx(0));
    // Without a bound parameter the index is -1, which equals no band index, so every point is
    // deselected.
    const int selected = edited ? edited->GetDiscreteIndex() : -1;
    for (int i = 0; i < GetBandCount(); ++i)
        GetPoint(i).SetSelected(i == selected);
}

// The parameter's position in the list decides its role: first is the edited band, second the
// curve amount. The amount is read while painting, so a repaint is enough. The -1 test keeps an
// absent id from matching.
void MultiBandEQ::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    if (id != -1 && id == GetParamIdFromIdx(0))
        UpdateSelection();
    else if (id != -1 && GetParams().size() > 1 && id == GetParamIdFromIdx(1))
        repaint();
}

void MultiBandEQ::OnBandChanged(Band&, int index)
{
    // One band changes the product in its columns, so the whole response is rebuilt, while only
    // that band's point has to move.
    UpdateResponse();
    PlacePoint(index);
    repaint();
}

void MultiBandEQ::OnPointDragged(DraggablePoint&, int index, int x, int y, const juce::MouseEvent& e)
{
    Band& band = GetBand(index);
    if (e.mods.isRightButtonDown()) {
        // The pointer is measured relative to the equaliser, not to the point that received the
        // event. Each call uses the distance since the previous one, and 600 pixels add up to 1.0.
        // The sign flips for negative gain, so dragging towards the bottom passes a positive
        // amount for a boost and a negative one for a cut.
        const float pointerY = e.getEventRelativeTo(this).position.y;
        const float dy = pointerY - std::exchange(mLastDragY, pointerY);
        band.AddToQ(band.GetGain() < 0.0f ? -dy / 600.0f : dy / 600.0f);
        return;
    }
    // A height below 2 would make h zero or negative and break the division below.
    if (mColumns.frequencies.empty() || getHeight() < 2)
        return;
    const int last = static_cast<int>(mColumns.frequencies.size()) - 1;
    // The margin is subtracted to get a table column, then clamped: with a margin of 10, x = 5
    // gives -5 and so column 0. The frequency is therefore always one from the table.
    const int column = std::clamp(std::clamp(x, 0, getWidth() - 1) - mFrequencyAxis.margin, 0, last);
    const float h = static_cast<float>(getHeight() - 1);
    // y grows downwards, so it is inverted. At height 201, y = 50 gives 1 - 50/200 = 0.75, which
    // is a gain of 7.5 on an axis from -15 to 15.
    const float normalised = 1.0f - std::clamp(static_cast<float>(y), 0.0f, h) / h;
    const float gain = mGainAxis.minGain + normalised * (mGainAxis.maxGain - mGainAxis.minGain);
    band.SetFrequencyAndGain(mColumns.frequencies[static_cast<std::size_t>(column)], gain);
}

void MultiBandEQ::OnPointPressed(DraggablePoint&, int index, int, int, const juce::MouseEvent& e)
{
    // Sets the starting height for a right-button drag; otherwise the first step would be measured
    // from where an earlier drag ended.
    if (e.mods.isRightButtonDown())
        mLastDragY = e.getEventRelativeTo(this).position.y;
    const int edited = GetParamIdFromIdx(0);
    if (FindBoundController(edited) == nullptr)
        return;
    SetParamDiscreteIndex(edited, index, true);
    // Marks the pressed point at once instead of relying on a later parameter notification.
    UpdateSelection();
}

// Resets the gain to 0 and passes the current frequency back, because the setter takes both
// together.
void MultiBandEQ::OnPointDoubleClicked(DraggablePoint&, int index, const juce::MouseEvent&)
{
    GetBand(index).SetFrequencyAndGain(GetBand(index).GetFrequency(), 0.0f);
}

void MultiBandEQ::OnPointMouseWheel(DraggablePoint&, int index, const juce::MouseEvent&,
                                    const juce::MouseWheelDetails& wheel)
{
    Band& band = GetBand(index);
    // With normal scrolling deltaY is used as it is for gains of 0 or more and negated for cuts; a
    // reversed wheel swaps the two cases.
    band.AddToQ(wheel.isReversed == (band.GetGain() < 0.0f) ? wheel.deltaY : -wheel.deltaY);
}

float MultiBandEQ::CurveAmount()
{
    IParameterController* amount = GetParams().size() > 1 ? FindBoundController(GetParamIdFromIdx(1))
                                                          : nullptr;
    return amount ? amount->GetValue() : 1.0f;
}

juce::Path MultiBandEQ::BuildCurvePath()
{
    juce::Path path;
    if (mResponse.empty())
        return path;
    const float mid = static_cast<float>(getHeight()) / 2.0f, amount = CurveAmount();
    // Scales the distance from the centre line: at height 200 and amount 0.5, y = 40 becomes (40 -
    // 100) * 0.5 + 100 = 70. Amount 0 gives a flat line, and 1.0, used when no parameter is bound,
    // changes nothing.
    const auto scaled = [&](float y) { return (y - mid) * amount + mid; };
    const float margin = static_cast<float>(mFrequencyAxis.margin);
    // The first and last values are extended flat across the margins, so the path spans the full
    // width. The loop starts at 1 because column 0 is already drawn at the margin.
    path.startNewSubPath(0.0f, scaled(mResponse.front()));
    path.lineTo(margin, scaled(mResponse.front()));
    for (std::size_t t = 1; t < mResponse.size(); ++t)
        path.lineTo(margin + static_cast<float>(t), scaled(mResponse[t]));
    path.lineTo(static_cast<float>(getWidth()), scaled(mResponse.back()));
    return path;
}

void MultiBandEQ::Draw(juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight(), margin = mFrequencyAxis.margin;
    juce::Graphics::ScopedSaveState state(g);
    // Clips away both margins, including the flat ends of the curve; the saved state restores the
    // caller's clip on return. What follows is painted back to front, with the curve stroke last,
    // above grid and fill.
    g.reduceClipRegion(margin, 0, w - 2 * margin, h);
    g.fillAll(Background().GetColour());
    g.setColour(mLook.gridColour);
    g.fillRect(0.0f, static_cast<float>(h) / 2.0f - 1.0f, static_cast<float>(w), 2.0f);
    const juce::Path curve = BuildCurvePath();
    DrawGrid(g);
    DrawFill(g, curve);
    g.setColour(Foreground().GetColour());
    g.strokePath(curve, juce::PathStrokeType(GetScaleFactor() * mLook.lineThickness));
}

void MultiBandEQ::DrawGrid(juce::Graphics& g) const
{
    const float h = static_cast<float>(getHeight());
    // The cast selects JUCE's withAlpha overload for 0 to 255; the float overload expects 0 to 1.
    // An alpha of 200 becomes 100 for minor lines.
    const juce::Colour minor = mLook.gridColour.withAlpha(
        static_cast<juce::uint8>(std::min(255, juce::roundToInt(mLook.gridColour.getAlpha() / 2.0f))));
    // Only minorGrid is walked, so a major line appears only if its x is in both lists; membership
    // in majorGrid just picks the stronger colour.
    for (const int x : mColumns.minorGrid) {
        const bool major = std::find(mColumns.majorGrid.begin(), mColumns.majorGrid.end(), x) !=
                           mColumns.majorGrid.end();
        g.setColour(major ? mLook.gridColour : minor);
        g.fillRect(static_cast<float>(x), 0.0f, 1.0f, h);
    }
}

void MultiBandEQ::DrawFill(juce::Graphics& g, const juce::Path& curve) const
{
    if (curve.isEmpty() || g.isClipEmpty())
        return;
    juce::Path fill(curve);
    const float mid = static_cast<float>(getHeight()) / 2.0f;
    // Closes the area along the centre line rather than the bottom edge, so boosts fill downwards
    // to the middle and cuts upwards to it.
    fill.lineTo(static_cast<float>(getWidth()), mid);
    fill.lineTo(0.0f, mid);
    fill.closeSubPath();
    // kUnsetColour marks a fill colour nobody has set, in which case the foreground colour is
    // used.
    const juce::Colour c = mLook.alphaColour == juce::Colour(DraggablePoint::kUnsetColour)
                               ? Foreground().GetColour()
                               : mLook.alphaColour;
    // An amount of 0.2 gives 51; the clamp keeps amounts above 1 from wrapping round in the 8-bit
    // cast.
    const juce::uint8 alpha =
        static_cast<juce::uint8>(std::clamp(juce::roundToInt(mLook.prettyAlpha * 255.0f), 0, 255));
    juce::ColourGradient gradient(c.withAlpha(alpha), 0.0f, 0.0f, c.withAlpha(alpha), 0.0f,
                                  static_cast<float>(getHeight()), false);
    // The transparent stop at half height makes the fill fade towards the centre line and
    // strengthen towards the top and bottom edges.
    gradient.addColour(0.5, c.withAlpha(static_cast<juce::uint8>(0)));
    g.setGradientFill(gradient);
    g.fillPath(fill);
}

}  // namespace Velmara::JuceVelmaraLib
