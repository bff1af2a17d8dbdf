#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// Shows how far a break point may wander at random: soft wedges above and below the point for
// vertical randomness, left and right for horizontal randomness, reaching the random amount times
// the marker's height or width and fading to transparent at their tips. A wedge no longer than the
// point's diameter is not drawn. Passive: every click goes to what lies below.
class RandomnessMarker : public DeclarativeUI::SmartComponent {
public:
    // Centred on (x, y) at its current size.
    RandomnessMarker(int index, const std::string& name, int x, int y);

    int GetIndex() const { return mIndex; }
    // The selected point's marker is drawn at alpha 128, the others at 76.
    void SetSelected(bool selected);
    void SetColour(juce::Colour colour);
    // The diameter in pixels of the point disc the wedges start from.
    void SetPointSize(int size);
    // Fractions of the marker's width and height.
    void SetRandomAmounts(float x, float y);

    void Draw(juce::Graphics& g) override;

private:
    template <typename T>
    void Change(T& field, T value);
    void FillWedge(juce::Graphics& g, const juce::Path& wedge, float reach) const;

    int mIndex;
    bool mSelected = false;
    juce::Colour mColour{0xFFFFFFFFu};
    int mPointSize = 0;
    float mRandomX = 0.0f;
    float mRandomY = 0.0f;
};

}  // namespace Velmara::JuceVelmaraLib
