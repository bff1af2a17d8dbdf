#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <string>

namespace Velmara::JuceVelmaraLib {

class ISidechainEditor;

// Where a second source is dropped to become the sidechain of a source editor's modulation: the
// editor places one zone over each amount knob and the band below it. Entering gives the zone's
// modulation a provisional sidechain (unless it has one) and fills the inner circle "<name> Zone"
// with the dragged source's colour; leaving takes the sidechain away, dropping keeps it. Only
// sources of the editor's system are accepted. The editor makes its own look the zone's parent
// drawable, and the zone is the circle's.
class SidechainDropZone : public DeclarativeUI::SmartComponent, public juce::DragAndDropTarget {
public:
    // The circle is circleSize wide (times the scale) and filled with background while not dragged over.
    SidechainDropZone(const std::string& name, ISidechainEditor& editor, int circleSize,
                      juce::Colour background);

    // The source of the modulation whose knob the zone covers.
    void SetSource(std::uint8_t source) { mSource = source; }
    std::uint8_t GetSource() const { return mSource; }
    // Shown, the circle is laid out again: centred at the bottom, rounded into a disc.
    void setVisible(bool visible) override;

    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails&) override {}
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;

    DeclarativeUI::SmartComponent& GetCircle() const { return *mCircle; }

private:
    ISidechainEditor& mEditor;
    std::uint8_t mSource = 0;
    DeclarativeUI::SmartComponent* mCircle;
    int mCircleSize;
    juce::Colour mBackground;
};

}  // namespace Velmara::JuceVelmaraLib
