#pragma once

#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A text box that shows XML-like code in colours: quoted texts dark orange, the delimiters
// < > / = grey, the rest light blue.
class CodeBox : public TextBox {
public:
    static constexpr juce::uint32 kPlainColour = 0xFFADD8E6;
    static constexpr juce::uint32 kQuotedColour = 0xFFFF8C00;
    static constexpr juce::uint32 kDelimiterColour = 0xFF808080;

    struct Run {
        std::string text;
        juce::uint32 colour;
        bool operator==(const Run&) const = default;
    };

    CodeBox(const std::string& name, const TextBoxAttributes& attributes);

    // The coloured runs of the code, in order; no run is empty.
    std::vector<Run> SplitCode(const std::string& code) const;

    // Replaces the editor's text (and undo history) with the coloured runs of the code. A quote
    // that is never closed colours the rest of the text as quoted.
    void SetCode(const std::string& code);

private:
    std::set<char> mDelimiters{'<', '>', '/', '='};
};

}  // namespace Velmara::JuceVelmaraLib
