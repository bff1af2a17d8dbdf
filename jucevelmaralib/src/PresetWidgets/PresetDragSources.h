#pragma once

#include "jucevelmaralib/src/PresetWidgets/PlaylistDropRules.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class Button;
class IPresetDragSource;

// The presets a drag carries: its source component as a preset drag source; null for another one.
IPresetDragSource* PresetDragSourceOf(const juce::DragAndDropTarget::SourceDetails& details);
// The visible items of a list, as the drop rules see them, in their order.
std::vector<ListRowBox> VisibleRowBoxes(const std::vector<std::unique_ptr<Button>>& items);

}  // namespace Velmara::JuceVelmaraLib
