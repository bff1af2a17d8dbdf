/*
 * Implements the input and output jacks that count their cables and draw a highlight ring. Create
 * reads the attributes and registers a slot that changes the ring colour later. Connection calls
 * change only the count, while drawing depends on the shown and highlighted flags set from
 * outside; both jacks share the same ring geometry and painting.
 */
#include "jucevelmaralib/src/widgets/Modulation/StackableCables.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

juce::Colour ReadHighlightColour(const DeclarativeUI::ComponentCreation& creation, juce::Colour fallback)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    return AColour::ReadColourAttribute(&creation.node, "highlight-color", style, fallback, creation.shared);
}

// The slot keeps a reference to the colour, so the colour has to live as long as the slot; both
// callers pass a member of the jack that holds the slot.
void RegisterHighlightSlot(DeclarativeUI::SmartComponent& jack, juce::Colour& colour)
{
    jack.RegisterSlot<void(const std::string&)>("SetHighlightColor", [&colour](const std::string& text) {
        colour = AColour::HexToColourOrTransparent(text);
    });
}

void DrawRing(juce::Graphics& g, const DeclarativeUI::SmartComponent& jack, const IStackableCableIO& io,
              juce::Colour colour)
{
    if (!io.shown)
        return;
    const StackRing ring = ComputeStackRing(jack.getWidth(), jack.getHeight(), io.highlighted);
    // The blend covers alpha as well, so a translucent ring also becomes more opaque when
    // highlighted.
    g.setColour(io.highlighted ? colour.interpolatedWith(juce::Colour(0xFFFFFFFFu), 0.4f) : colour);
    g.drawEllipse(ring.bounds, ring.thickness);
}

}  // namespace

// For 30 by 20 the short side is 20: radius 6.67, centre (15, 10), thickness 1.6, or 2.4 when
// highlighted. The stroke straddles the ellipse, so it reaches at most 6.67 + 1.2 = 7.87 from the
// centre.
StackRing ComputeStackRing(int width, int height, bool highlighted)
{
    const auto size = static_cast<float>(std::min(width, height));
    const float radius = size / 3.0f;
    const float thickness = 0.08f * size * (highlighted ? 1.5f : 1.0f);
    // Integer division comes before the conversion, so a width of 9 gives 4, not 4.5.
    const auto centreX = static_cast<float>(width / 2);
    const auto centreY = static_cast<float>(height / 2);
    return {{centreX - radius, centreY - radius, 2.0f * radius, 2.0f * radius}, thickness};
}

std::unique_ptr<DeclarativeUI::SmartComponent> StackableCableInput::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto jack = std::make_unique<StackableCableInput>(creation.title);
    jack->ReadJackAttributes(creation);
    jack->mHighlightColour = ReadHighlightColour(creation, jack->mHighlightColour);
    RegisterHighlightSlot(*jack, jack->mHighlightColour);
    return jack;
}

int StackableCableInput::AddConnection()
{
    if (!mFree)
        return -1;
    mFree = false;
    return 0;
}

void StackableCableInput::RemoveConnection()
{
    mFree = true;
}

void StackableCableInput::Draw(juce::Graphics& g)
{
    DrawRing(g, *this, *this, mHighlightColour);
}

std::unique_ptr<DeclarativeUI::SmartComponent> StackableCableOutput::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto jack = std::make_unique<StackableCableOutput>(creation.title);
    jack->ReadJackAttributes(creation);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    // The cast drops any fraction, so 2.9 gives room for 2 cables. A result of 0 or less makes
    // CanConnect false from the start.
    jack->mCapacity = static_cast<int>(
        GetStyledNumberAttribute(&creation.node, "stack-max", style, creation.shared.numericConstants)
            .value_or(1.0));
    jack->mHighlightColour = ReadHighlightColour(creation, jack->mHighlightColour);
    RegisterHighlightSlot(*jack, jack->mHighlightColour);
    return jack;
}

int StackableCableOutput::AddConnection()
{
    if (!CanConnect())
        return -1;
    // Returns the count before the increment, which is the new cable's place in the stack: 0 for
    // the first.
    return mCount++;
}

void StackableCableOutput::RemoveConnection()
{
    // Clamped at 0, so a surplus removal can't give room for more cables than the capacity.
    mCount = std::max(0, mCount - 1);
}

void StackableCableOutput::Draw(juce::Graphics& g)
{
    // The jack is passed twice: as a component for its size, and as a cable interface for its
    // flags.
    DrawRing(g, *this, *this, mHighlightColour);
}

}  // namespace Velmara::JuceVelmaraLib
