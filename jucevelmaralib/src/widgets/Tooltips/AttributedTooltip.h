#pragma once

#include <juce_graphics/juce_graphics.h>

#include <utility>

namespace Velmara::JuceVelmaraLib {

// A widget whose tooltip is a rich text: while it has attributes, the parameter tooltip popup shows
// it instead of the value text.
class AttributedTooltip {
public:
    virtual ~AttributedTooltip() = default;

    void SetAttributedTooltip(juce::AttributedString text) { mAttributedTooltip = std::move(text); }
    const juce::AttributedString& GetAttributedTooltip() const { return mAttributedTooltip; }

private:
    juce::AttributedString mAttributedTooltip;
};

}  // namespace Velmara::JuceVelmaraLib
