/*
 * Helpers that turn a drag's source and a list's buttons into what the drop code works with.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetDragSources.h"

#include "jucevelmaralib/src/Preset/IPresetDragSource.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

namespace Velmara::JuceVelmaraLib {

IPresetDragSource* PresetDragSourceOf(const juce::DragAndDropTarget::SourceDetails& details)
{
    // The source is a weak reference, so a component deleted during the drag also gives null.
    return dynamic_cast<IPresetDragSource*>(details.sourceComponent.get());
}

std::vector<ListRowBox> VisibleRowBoxes(const std::vector<std::unique_ptr<Button>>& items)
{
    std::vector<ListRowBox> rows;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Button& row = *items[i];
        // Hidden items still count: with item 1 of three hidden, the boxes carry indices 0 and 2.
        if (row.isVisible())
            rows.push_back({static_cast<int>(i), row.getX(), row.getY(), row.getWidth(), row.getHeight()});
    }
    return rows;
}

}  // namespace Velmara::JuceVelmaraLib
