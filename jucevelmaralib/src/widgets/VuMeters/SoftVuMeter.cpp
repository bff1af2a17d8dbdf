/*
 * Paints a meter from plain colours and gradients instead of images. Colour thresholds are read
 * from child elements or changed through slots, and are stored as display positions, so they can
 * be compared directly with the level and peak that IVuMeter maintains. Draw splits the bar at
 * these thresholds and hands each piece to DrawSegment, then adds the peak cursor and the border.
 * A level or peak at the clipping threshold recolours the whole bar and the cursor.
 */
#include "jucevelmaralib/src/widgets/VuMeters/SoftVuMeter.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/VuMeters/PpmCurve.h"

#include "basictools/log/LoggedCall.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// Each of red, green and blue moved toward white by the backlight strength.
juce::Colour Lightened(juce::Colour colour, float backlight)
{
    const auto channel = [backlight](juce::uint8 c) {
        // Divides the distance to white by backlight + 1: a channel of 55 with backlight 1 becomes
        // 155, and backlight 0 leaves it unchanged. Alpha is kept.
        return static_cast<juce::uint8>(255.0f - (255.0f - static_cast<float>(c)) / (backlight + 1.0f));
    };
    return juce::Colour(channel(colour.getRed()), channel(colour.getGreen()), channel(colour.getBlue()),
                        colour.getAlpha());
}

}  // namespace

SoftVuMeter::SoftVuMeter(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                         const std::vector<int>& paramIds)
    : IVuMeter(name, generator, paramIds)
{}

const AttributesHolder::AttributeTable& SoftVuMeter::GetAttributesTable() const
{
    // Built by the first call and shared by all later ones, so nothing specific to one meter may
    // go into it.
    static const AttributeTable table = [this] {
        AttributeTable built(SmartComponent::GetAttributesTable(), "softvumeter");
        built.AddFloatMemberAttribute<SoftVuMeter>("backlight", &SoftVuMeter::mBacklight, 0.0f);
        built.AddFloatMemberAttribute<SoftVuMeter>("glow", &SoftVuMeter::mGlow, 0.0f);
        built.AddFloatMemberAttribute<SoftVuMeter>("glow-alpha", &SoftVuMeter::mGlowAlpha, 0.2f);
        built.AddFloatMemberAttribute<SoftVuMeter>("separation-thickness", &SoftVuMeter::mSeparationThickness,
                                                   1.0f);
        return built;
    }();
    return table;
}

// Turns one child element into a record. The threshold goes through PositionOfDb, which depends on
// the mapping, so the base attributes must be read first; under "ppm", -20 dB is stored as 0.5. A
// missing threshold takes the given default in dB, and a missing gradient colour leaves the record
// plain.
SoftVuMeter::ColourThreshold SoftVuMeter::ReadThreshold(const XmlNode& child, BasicShared& shared,
                                                        double defaultThreshold)
{
    ColourThreshold record;
    record.colour = AColour::ReadRequiredColourAttribute(&child, "color", nullptr, shared);
    const double db = GetStyledNumberAttribute(&child, "threshold", nullptr, shared.numericConstants)
                          .value_or(defaultThreshold);
    record.threshold = PositionOfDb(db);
    if (const auto gradient =
            AColour::ReadOptionalColourAttribute(&child, "gradient-color", nullptr, shared)) {
        record.gradientColour = *gradient;
        record.hasGradient = true;
    }
    return record;
}

void SoftVuMeter::SetVuMeterAttributes(const XmlNode& node, BasicShared& shared)
{
    // Must come first: it sets the mapping that ReadThreshold uses to place the thresholds.
    IVuMeter::SetVuMeterAttributes(node, shared);
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const ConstantTable& numbers = shared.numericConstants;
    // A missing attribute keeps the member's current value.
    const auto number = [&](const char* name, float current) {
        return static_cast<float>(GetStyledNumberAttribute(&node, name, style, numbers).value_or(current));
    };
    mBacklight = number("backlight", mBacklight);
    mGlow = number("glow", mGlow);
    mGlowAlpha = number("glow-alpha", mGlowAlpha);
    mSeparationThickness = number("separation-thickness", mSeparationThickness);

    // The node's own children when it has any, else its style's.
    const auto source = [&](const char* name) -> const XmlNode* {
        if (node.first_node(name) || !style)
            return &node;
        return style;
    };
    for (XMLUtils::NamedChildIterator child(source("optionalcolor"), "optionalcolor"); child.Current();
         child.Next())
        mColourThresholds.push_back(ReadThreshold(*child.Current(), shared, 0.0));
    for (XMLUtils::NamedChildIterator child(source("optionalclippingcolor"), "optionalclippingcolor");
         child.Current(); child.Next()) {
        // With several clipping elements the last one wins.
        mClipping = ReadThreshold(*child.Current(), shared, 1.0);
        mHasClipping = true;
    }
}

// An index without an entry is ignored. The entry keeps its place in the list, so the new
// threshold must still fit between its neighbours.
void SoftVuMeter::SetThresholdDb(double db, int index)
{
    if (index < 0 || index >= static_cast<int>(mColourThresholds.size()))
        return;
    mColourThresholds[static_cast<std::size_t>(index)].threshold = PositionOfDb(db);
    repaint();
}

// Like SetThresholdDb, but takes a level: under the param mapping it is stored as it is, under
// "ppm" it goes through the curve.
void SoftVuMeter::SetThresholdLevel(double level, int index)
{
    if (index < 0 || index >= static_cast<int>(mColourThresholds.size()))
        return;
    mColourThresholds[static_cast<std::size_t>(index)].threshold = PositionOfLevel(static_cast<float>(level));
    repaint();
}

// Registers a slot when its name is first asked for; other names go to the base class, whose
// answer is returned.
bool SoftVuMeter::RegisterSlotOnDemand(const std::string& name)
{
    if (name == "SetOptionalColorThresholdDB")
        RegisterSlot<void(double, int)>(name, [this](double db, int index) {
            CallLogged("gui", "SetOptionalColorThresholdDB", [&] { SetThresholdDb(db, index); });
        });
    else if (name == "SetOptionalColorThreshold")
        RegisterSlot<void(double, int)>(name, [this](double level, int index) {
            CallLogged("gui", "SetOptionalColorThreshold", [&] { SetThresholdLevel(level, index); });
        });
    else
        return SmartComponent::RegisterSlotOnDemand(name);
    return true;
}

bool SoftVuMeter::NeedsRepaint(float oldValue, float newValue, bool)
{
    // The bar and the cursor are drawn clamped to the scale.
    oldValue = std::clamp(oldValue, 0.0f, 1.0f);
    newValue = std::clamp(newValue, 0.0f, 1.0f);
    // A fall to zero is repainted even within one pixel: at length 100, both 0.004 and 0 truncate
    // to pixel 0.
    if (newValue == 0.0f && oldValue != 0.0f)
        return true;
    const float length = static_cast<float>(Length());
    // At length 100, a move from 0.501 to 0.508 stays on pixel 50 and is not repainted.
    return static_cast<int>(length * newValue) != static_cast<int>(length * oldValue) &&
           std::abs(oldValue - newValue) > 0.00001f;
}

// The glow widens the painted area across the bar, equally on both sides. A vertical meter 10
// pixels wide with glow 0.5 gets 20 pixels and starts 5 further left. Without a glow the result is
// empty.
juce::Rectangle<int> SoftVuMeter::GetCustomPaintBounds() const
{
    if (mGlow <= 0.0f)
        return {};
    const juce::Rectangle<int> bounds = getBounds();
    if (mVertical) {
        const int width =
            static_cast<int>(std::ceil(static_cast<float>(bounds.getWidth()) * (2.0f * mGlow + 1.0f)));
        return bounds.withX(bounds.getX() + (bounds.getWidth() - width) / 2).withWidth(width);
    }
    const int height =
        static_cast<int>(std::ceil(static_cast<float>(bounds.getHeight()) * (2.0f * mGlow + 1.0f)));
    return bounds.withY(bounds.getY() + (bounds.getHeight() - height) / 2).withHeight(height);
}

// The look of the bar below the first threshold; a foreground set to use a gradient runs to the
// background colour.
SoftVuMeter::ColourThreshold SoftVuMeter::DefaultRecord() const
{
    ColourThreshold record;
    record.colour = Foreground().GetColour();
    if (Foreground().GetUseGradient()) {
        record.hasGradient = true;
        record.gradientColour = Background().GetColour();
    }
    return record;
}

// Only sets the graphics context's fill, lightest along the middle of the bar; the caller still
// has to fill the area.
void SoftVuMeter::FillAcrossBar(juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour) const
{
    const juce::Point<float> from = mVertical ? area.getBottomLeft() : area.getBottomLeft();
    const juce::Point<float> to = mVertical ? area.getBottomRight() : area.getTopLeft();
    juce::ColourGradient gradient(colour, from, colour, to, false);
    gradient.addColour(0.5, Lightened(colour, mBacklight));
    g.setGradientFill(gradient);
}

void SoftVuMeter::Draw(juce::Graphics& g)
{
    g.setColour(Background().GetColour());
    g.fillPath(GetShapePath().ToPath());

    const float lvl = std::clamp(mLevel, 0.0f, 1.0f);
    const float pk = std::clamp(mPeak, 0.0f, 1.0f);
    const bool clipping = mHasClipping && std::max(lvl, pk) >= mClipping.threshold;
    const ColourThreshold fallback = DefaultRecord();
    const std::size_t n = mColourThresholds.size();
    // The end of the piece that precedes entry `next`: that entry's threshold, or the level if it
    // comes first or no entry is left.
    const auto upperEnd = [&](std::size_t next) {
        return next >= n || lvl <= mColourThresholds[next].threshold ? lvl
                                                                     : mColourThresholds[next].threshold;
    };

    float upper = upperEnd(0);
    DrawSegment(g, 0.0f, upper, clipping ? mClipping : fallback, true);
    // With thresholds 0.5 and 0.8 and level 0.9, the pieces are 0 to 0.5 in the default colour,
    // 0.5 to 0.8 in entry 0's and 0.8 to 0.9 in entry 1's. Comparing floats exactly works because
    // upperEnd returns lvl itself once the level is reached.
    for (std::size_t i = 0; upper != lvl && i < n; ++i) {
        const float lower = upper;
        upper = upperEnd(i + 1);
        DrawSegment(g, lower, upper, clipping ? mClipping : mColourThresholds[i], false);
    }

    // The clipping colour wins over "peak-color", which wins over the colour of the last threshold
    // below the peak; the default colour is used below all of them.
    juce::Colour peakColour = clipping ? mClipping.colour : mPeakColour.value_or(fallback.colour);
    if (!clipping)
        for (const ColourThreshold& entry : mColourThresholds) {
            // Stopping at the first threshold not below the peak relies on ascending order.
            if (!(entry.threshold < pk))
                break;
            peakColour = mPeakColour.value_or(entry.colour);
        }
    if (mShowPeak && pk > mLevel) {
        const int size = static_cast<int>(static_cast<float>(Length()) * mPeakCursorFraction);
        juce::Rectangle<int> cursor;
        if (mVertical) {
            const float p = mInvert ? pk : 1.0f - pk;
            // The cursor is centred on the peak: at height 200, peak 0.75 and size 4 it starts at
            // row 48, two above the position 50.
            cursor = {0, static_cast<int>(static_cast<float>(getHeight()) * p) - size / 2, getWidth(), size};
        } else {
            const float p = mInvert ? 1.0f - pk : pk;
            cursor = {static_cast<int>(static_cast<float>(getWidth()) * p) - size / 2, 0, size, getHeight()};
        }
        // Limits the rounded clip to the cursor, so the border below is drawn unclipped.
        juce::Graphics::ScopedSaveState state(g);
        if (GetRoundedCornersSize() > 0.0f)
            g.reduceClipRegion(GetShapePath().ToPath());
        if (mBacklight > 0.0f)
            FillAcrossBar(g, cursor.toFloat(), peakColour);
        else
            g.setColour(peakColour);
        g.fillRect(cursor);
    }
    if (HasBorder())
        DrawBorder(g);
}

// Paints the piece of the bar between two display positions, then its glow. `first` marks the
// piece at the foot of the scale, which has no neighbour below it to be separated from.
void SoftVuMeter::DrawSegment(juce::Graphics& g, float lower, float upper, const ColourThreshold& record,
                              bool first)
{
    float lo = lower;
    float hi = upper;
    // Pixels count from the top and the left, so positions are mirrored for an upright vertical
    // meter and for an inverted horizontal one.
    if (mInvert != mVertical) {
        lo = 1.0f - lo;
        hi = 1.0f - hi;
    }
    const float s = mSeparationThickness * 0.5f * GetScaleFactor();
    const float width = static_cast<float>(getWidth());
    const float height = static_cast<float>(getHeight());
    juce::Rectangle<float> area;
    if (mVertical) {
        // On an upright meter each piece gives up half the separation at a shared threshold. At
        // height 100 with s = 1, the pieces 0 to 0.5 and 0.5 to 0.75 cover rows 51 to 99 and 26 to
        // 48, leaving rows 49 and 50 free.
        const float a = std::ceil(height * lo - (first ? 0.0f : s));
        const float b = std::ceil(height * hi + s);
        area = {0.0f, std::min(a, b), width, std::max(0.0f, std::abs(b - a))};
    } else {
        const float a = std::ceil(width * lo - s);
        const float b = std::ceil(width * hi + s);
        area = {std::min(a, b), 0.0f, std::max(0.0f, std::abs(b - a)), height};
    }
    {
        juce::Graphics::ScopedSaveState state(g);
        if (GetRoundedCornersSize() > 0.0f)
            g.reduceClipRegion(GetShapePath().ToPath());
        // A backlight takes precedence over the record's gradient, which then goes unused.
        if (mBacklight > 0.0f) {
            FillAcrossBar(g, area, record.colour);
        } else if (record.hasGradient) {
            const juce::Point<float> high = mVertical ? area.getTopLeft() : area.getTopRight();
            const juce::Point<float> low = mVertical ? area.getBottomLeft() : area.getTopLeft();
            g.setGradientFill(juce::ColourGradient(record.colour, high, record.gradientColour, low, false));
        } else {
            g.setColour(record.colour);
        }
        g.fillRect(area);
    }
    // Drawn after the saved state is restored, so the rounded corners do not clip the glow.
    if (mGlow > 0.0f) {
        const juce::Rectangle<float> local = getLocalBounds().toFloat();
        const juce::Rectangle<float> glowArea = mVertical
                                                    ? area.withX(local.getX()).withWidth(local.getWidth())
                                                    : area.withY(0.0f).withHeight(local.getHeight());
        // The limit of 255 matters when "glow-alpha" is above 1, as the cast to 8 bits would wrap.
        // An opaque colour with 0.2 gets alpha 51.
        const juce::Colour glowColour = record.colour.withAlpha(static_cast<juce::uint8>(
            std::min(255, static_cast<int>(std::lround(record.colour.getAlpha() * mGlowAlpha)))));
        const juce::Point<float> from = mVertical ? glowArea.getTopLeft() : glowArea.getBottomLeft();
        const juce::Point<float> to = mVertical ? glowArea.getTopRight() : glowArea.getTopLeft();
        juce::ColourGradient gradient(juce::Colour(), from, juce::Colour(), to, false);
        // The glow fades from transparent at both sides to full strength between the two stops;
        // with glow 0.3 they lie at 0.3 and 0.7.
        gradient.addColour(mGlow, glowColour);
        gradient.addColour(1.0 - mGlow, glowColour);
        g.setGradientFill(gradient);
        g.fillRect(glowArea);
    }
}

}  // namespace Velmara::JuceVelmaraLib
