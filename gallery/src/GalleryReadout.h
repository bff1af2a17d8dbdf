#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>
#include <vector>

namespace Velmara::Gallery {

// The lines of the readout to repaint when it goes from one text to the other: those whose text
// differs, those added and those that went.
std::vector<std::size_t> LinesThatDiffer(const std::vector<std::string>& before,
                                         const std::vector<std::string>& after);

// The readout of a page's bound values, one line each, at the top left, as tall as its lines (the
// view scrolls it). A change repaints only the
// lines whose text changed: a moving level repaints its own line, not the whole column.
class GalleryReadout : public juce::Component {
public:
    explicit GalleryReadout(juce::Colour text);

    void SetLines(std::vector<std::string> lines);
    void SetTextColour(juce::Colour text);
    // The lines, one after the other, each but the last ending in "\n".
    juce::String GetText() const;
    int GetLineCount() const { return static_cast<int>(mLines.size()); }

    void paint(juce::Graphics& g) override;

    static constexpr int kLineHeight = 16;

private:
    juce::Rectangle<int> LineArea(std::size_t line) const;

    std::vector<std::string> mLines;
    juce::Colour mText;
    juce::Font mFont{13.0f};
};

}  // namespace Velmara::Gallery
