/*
 * Shows a phase parameter as a clock hand with a fading trail. Each update from the model pushes a
 * value into mHistory and asks for a repaint; Draw later reads the stored angles, newest first,
 * and never the parameter itself. The angles are radians clockwise from 12 o'clock, as JUCE's pie
 * segments take them.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/LiveClock.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/IParameterController.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

constexpr float kHalfPi = 1.5707964f;

// The mark's colour: each of red, green and blue at 5/7, truncated.
juce::Colour Darkened(juce::Colour colour)
{
    // For example, 0x70 (112) becomes 0x50 (80).
    const auto part = [](juce::uint8 value) { return static_cast<juce::uint8>(value * 0.71428573f); };
    return juce::Colour(part(colour.getRed()), part(colour.getGreen()), part(colour.getBlue()),
                        colour.getAlpha());
}

}  // namespace

LiveClock::LiveClock(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                     int paramId)
    : SmartComponent(title), IViewControlled(generator, {paramId}, this)
{}

std::unique_ptr<SmartComponent> LiveClock::Create(const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    return std::make_unique<LiveClock>(creation.title, attributes.builder, attributes.paramId);
}

const AttributesHolder::AttributeTable& LiveClock::GetAttributesTable() const
{
    // Built at the first call and shared by all clocks.
    static const AttributeTable table(SmartComponent::GetAttributesTable(), "liveclock");
    return table;
}

void LiveClock::UpdateViewFromModel(std::uint32_t paramId)
{
    const IParameterController* controller = GetParamController(static_cast<int>(paramId));
    // Without a controller the history and the picture stay as they are.
    if (controller == nullptr)
        return;
    // A phase that stands still fills the history with equal angles, so the trail shrinks to
    // nothing.
    mHistory.Push(controller->GetValue());
    repaint();
}

void LiveClock::Draw(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    // Taken from the width for all four sides: a 100 by 100 clock has its face at 10, 10 with a
    // size of 80 by 80.
    const float margin = 0.1f * w;
    const juce::Colour background = Background().GetColour();
    const juce::Colour foreground = Foreground().GetColour();
    // Painted from back to front, so the trail may tint the mark and the hand covers both.
    g.fillAll(background);
    g.setColour(Darkened(background));
    g.drawLine(w / 2.0f, 1.0f, w / 2.0f, h / 2.0f);
    DrawTrail(g, {margin, margin, w - 2.0f * margin, h - 2.0f * margin}, foreground);
    DrawHand(g, margin, foreground);
}

// Segment i joins entry n - i to entry n - i - 1, at i / n of the colour's alpha.
void LiveClock::DrawTrail(juce::Graphics& g, juce::Rectangle<float> face, juce::Colour colour) const
{
    const std::deque<float>& angles = mHistory.Angles();
    const std::size_t n = angles.size();
    // Fewer than two angles draw nothing. With 16, the first segment joins entries 15 and 14 at
    // 1/16 of the alpha, the last joins 1 and 0 at 15/16.
    for (std::size_t i = 1; i < n; ++i) {
        juce::Path segment;
        // An inner proportion of 0 makes the segment reach the centre. Older angles are lowered
        // when the phase wraps, so going from 0.95 to 0.05 sweeps a tenth of a turn across 12
        // o'clock, not nine tenths back.
        segment.addPieSegment(face, angles[n - i], angles[n - i - 1], 0.0f);
        const int alpha = juce::roundToInt(static_cast<float>(colour.getAlpha()) * static_cast<float>(i) /
                                           static_cast<float>(n));
        g.setColour(colour.withAlpha(static_cast<juce::uint8>(std::min(alpha, 255))));
        g.fillPath(segment);
    }
}

void LiveClock::DrawHand(juce::Graphics& g, float margin, juce::Colour colour) const
{
    if (mHistory.Angles().empty())
        return;
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    const float a = mHistory.Angles().front();
    juce::Path hand;
    hand.startNewSubPath(w / 2.0f, h / 2.0f);
    // Sine and cosine count anticlockwise from 3 o'clock, hence kHalfPi - a; y is subtracted
    // because it grows downwards. A quarter turn gives cosine 1 and sine 0, a hand pointing right.
    hand.lineTo(w / 2.0f + std::cos(kHalfPi - a) * (w / 2.0f - margin),
                h / 2.0f - std::sin(kHalfPi - a) * (h / 2.0f - margin));
    g.setColour(colour);
    g.strokePath(hand,
                 juce::PathStrokeType(0.11f * w, juce::PathStrokeType::curved, juce::PathStrokeType::butt));
}

}  // namespace Velmara::JuceVelmaraLib
