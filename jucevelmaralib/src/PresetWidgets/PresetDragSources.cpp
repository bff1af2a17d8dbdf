#include "jucevelmaralib/src/PresetWidgets/PresetDragSources.h"

#include "jucevelmaralib/src/Preset/IPresetDragSource.h"

namespace Velmara::JuceVelmaraLib {

IPresetDragSource* PresetDragSourceOf(const juce::DragAndDropTarget::SourceDetails& details)
{
    return dynamic_cast<IPresetDragSource*>(details.sourceComponent.get());
}

void SetDragSourceCursor(const juce::DragAndDropTarget::SourceDetails& details, juce::MouseCursor cursor)
{
    if (juce::Component* source = details.sourceComponent.get())
        source->setMouseCursor(cursor);
}

}  // namespace Velmara::JuceVelmaraLib
