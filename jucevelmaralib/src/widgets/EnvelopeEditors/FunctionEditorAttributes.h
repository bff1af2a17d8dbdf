#pragma once

#include "jucevelmaralib/src/widgets/EnvelopeEditors/LooperPin.h"

#include <cstdint>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The look of a function editor, each attribute on the element or its predefined style. Numbers
// above the largest float or int throw the readers' "too big" error; "feedback-type" other than
// "smooth-scanner", "hard-scanner", "vertical-bar" and "point" throws
// "[FunctionEditor] Unknown feedback type <value>".
struct FunctionEditorAttributes : LooperPinAttributes {
    void Read(const XmlNode& node, DeclarativeUI::SShared& shared);

    bool edgeContinuity = true;
    float resetValue = 0.0f;
    juce::Colour pointColour{0xFFFFFFFFu};
    juce::Colour unselectedFillColour{0xFFFFFFFFu};
    juce::Colour selectedFillColour{0xFFFFFFFFu};  // "point-color" unless given
    juce::Colour specificPointColour{0xFF7FFF00u};
    juce::Colour curveColour{0xFFFF0000u};
    juce::Colour gridColour{0xFFD3D3D3u};
    juce::Colour feedbackColour{0xFFFFFFFFu};
    int pointSize = 40;
    float pointBorderSize = 2.0f;
    bool selectedPointCircleAround = true;
    int feedbackPointSize = 35;
    int segmentHandleSize = 30;
    std::uint32_t pointsLimit = 32;
    float maxTension = 1000.0f;
    bool stereoFeedback = false;
    float feedbackWidth = -1.0f;  // negative: a tenth of the width
    bool midiCurve = false;
    int feedbackType = 0;  // smooth scanner, hard scanner, vertical bar, point
    // The samples folder with "is-sample-path", else the GUI file's folder.
    std::string rootFolder;
    std::string presetFolder;  // the root folder followed by "preset-folder"

private:
    void ReadColours(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void ReadFeedbackType(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
};

}  // namespace Velmara::JuceVelmaraLib
