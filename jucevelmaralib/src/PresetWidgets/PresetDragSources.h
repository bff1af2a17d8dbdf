#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib {

class IPresetDragSource;

// The presets a drag carries: its source component as a preset drag source; null for another one.
IPresetDragSource* PresetDragSourceOf(const juce::DragAndDropTarget::SourceDetails& details);
// Shows the cursor on the drag's source component while it lives.
void SetDragSourceCursor(const juce::DragAndDropTarget::SourceDetails& details, juce::MouseCursor cursor);

}  // namespace Velmara::JuceVelmaraLib
