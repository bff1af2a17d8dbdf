/*
 * Paints up to four soft wedges around the centre of a component. The setters store the look and
 * the random amounts and ask for a repaint when a value differs. Draw works out the reach from the
 * current size, builds one wedge of a pair with Wedge, fills it through FillWedge, then moves the
 * same path to the opposite side and fills it again.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/RandomnessMarker.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr float kPi = juce::MathConstants<float>::pi;

// A closed path from the apex to the arc of the point circle between the two angles (clockwise
// from twelve o'clock).
juce::Path Wedge(juce::Point<float> apex, juce::Point<float> centre, float radius, float from, float to)
{
    juce::Path wedge;
    wedge.startNewSubPath(apex);
    wedge.addCentredArc(centre.x, centre.y, radius, radius, 0.0f, from, to, false);
    wedge.closeSubPath();
    return wedge;
}

}  // namespace

RandomnessMarker::RandomnessMarker(int index, const std::string& name, int x, int y)
    : SmartComponent(name), mIndex(index)
{
    // Uses the size of this moment: without a size the top left corner lands on (x, y) itself, and
    // a later setSize does not centre the marker again.
    setTopLeftPosition(x - getWidth() / 2, y - getHeight() / 2);
    setInterceptsMouseClicks(false, false);
}

template <typename T>
void RandomnessMarker::Change(T& field, T value)
{
    // repaint only marks the area for a later paint, so asking before the store still shows the
    // new value.
    if (field != value)
        repaint();
    field = value;
}

void RandomnessMarker::SetSelected(bool selected)
{
    Change(mSelected, selected);
}

void RandomnessMarker::SetColour(juce::Colour colour)
{
    Change(mColour, colour);
}

void RandomnessMarker::SetPointSize(int size)
{
    Change(mPointSize, size);
}

void RandomnessMarker::SetRandomAmounts(float x, float y)
{
    Change(mRandomX, x);
    Change(mRandomY, y);
}

void RandomnessMarker::FillWedge(juce::Graphics& g, const juce::Path& wedge, float reach) const
{
    if (g.isClipEmpty() || wedge.isEmpty())
        return;
    const juce::Point<float> centre(static_cast<float>(getWidth()) / 2.0f,
                                    static_cast<float>(getHeight()) / 2.0f);
    const auto alpha = static_cast<juce::uint8>(mSelected ? 128 : 76);
    // The gradient is radial: strongest at the centre and transparent at a distance of reach,
    // which is where the wedge has its apex.
    g.setGradientFill(juce::ColourGradient(mColour.withAlpha(alpha), centre,
                                           mColour.withAlpha(juce::uint8{0}), centre.translated(reach, 0.0f),
                                           true));
    g.fillPath(wedge);
}

void RandomnessMarker::Draw(juce::Graphics& g)
{
    if (mRandomX == 0.0f && mRandomY == 0.0f)
        return;
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    const juce::Point<float> centre(w / 2.0f, h / 2.0f);
    const float radius = static_cast<float>(mPointSize) / 2.0f;
    const float ry = h * mRandomY;
    const float rx = w * mRandomX;
    // ry spans both wedges, so comparing it with the diameter compares one wedge with the radius.
    // At height 100, amount 0.5 and a 12-pixel point, ry is 50 and the apex lies at y = 25, well
    // outside the radius of 6.
    if (ry > static_cast<float>(mPointSize)) {
        juce::Path upper = Wedge({w / 2.0f, (h - ry) / 2.0f}, centre, radius, -kPi / 4.0f, kPi / 4.0f);
        FillWedge(g, upper, ry / 2.0f);
        // The flip turns y into h - y, so an apex at 25 moves to 75.
        upper.applyTransform(juce::AffineTransform::verticalFlip(h));
        FillWedge(g, upper, ry / 2.0f);
    }
    if (rx > static_cast<float>(mPointSize)) {
        // From -135 to -45 degrees is the quarter of the circle that faces left.
        juce::Path left = Wedge({(w - rx) / 2.0f, h / 2.0f}, centre, radius, -3.0f * kPi / 4.0f, -kPi / 4.0f);
        FillWedge(g, left, rx / 2.0f);
        left.applyTransform(juce::AffineTransform::rotation(kPi, centre.x, centre.y));
        FillWedge(g, left, rx / 2.0f);
    }
}

}  // namespace Velmara::JuceVelmaraLib
