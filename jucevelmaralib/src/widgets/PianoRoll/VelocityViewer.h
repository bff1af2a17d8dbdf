#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// A narrow scale (element "velocityviewer") marking a selected MIDI velocity, or a range of two,
// at its height on 1..127 with its number beside it; fed by the slot "SetSelectedVelocityRange"
// (int low, int high). "notes-height" (default 20) is the unscaled height a mark stands for.
class VelocityViewer : public DeclarativeUI::SmartComponent {
public:
    explicit VelocityViewer(const std::string& title);

    // Draws nothing unless both velocities lie in 1..127.
    void Draw(juce::Graphics& g) override;
    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

    void SetRange(int low, int high);
    // The tops of the low and the high label after they are kept apart and inside the viewer.
    std::pair<int, int> LabelTops(int textHeight) const;

private:
    void DrawVelocity(juce::Graphics& g, int velocity, int labelTop, int textHeight) const;
    int MarkY(int velocity) const;

    int mLow = 0;
    int mHigh = 0;
    float mNotesHeight = 20.0f;
};

}  // namespace Velmara::JuceVelmaraLib
