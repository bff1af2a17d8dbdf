/*
 * Defers a preset drop's work by handing the drag source a callback instead of acting in the drop
 * itself. Entering the target reads the preset's path and stores the callback with the source,
 * leaving replaces it with an empty one, and dropping changes just the text. When the source runs
 * the callback, the text changes again and the signal registered in the constructor carries the
 * path out.
 */
#include "gallery/src/GalleryDropAction.h"

#include "jucevelmaralib/src/Preset/IPresetDragSource.h"
#include "jucevelmaralib/src/PresetWidgets/PresetDragSources.h"

#include <filesystem>

namespace Velmara::Gallery {

GalleryDropAction::GalleryDropAction(const std::string& name) : SmartComponent(name)
{
    RegisterSignal("DropActionRan", &mDropActionRan);
}

void GalleryDropAction::InitAfterAllGUILoaded(JuceVelmaraLib::DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    setInterceptsMouseClicks(true,
                             false);  // a drag finds its targets among the components that take the mouse
}

std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> GalleryDropAction::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<GalleryDropAction>(creation.title);
}

bool GalleryDropAction::isInterestedInDragSource(const SourceDetails& details)
{
    return JuceVelmaraLib::PresetDragSourceOf(details) != nullptr;
}

void GalleryDropAction::itemDragEnter(const SourceDetails& details)
{
    JuceVelmaraLib::IPresetDragSource* source = JuceVelmaraLib::PresetDragSourceOf(details);
    if (source == nullptr)
        return;
    const std::string path = source->GetFirstPresetPath();
    // The callback runs later than this call, so it holds its own copy of the path and a
    // SafePointer, which turns null if the component is deleted first.
    source->SetPendingDropAction([target = juce::Component::SafePointer<GalleryDropAction>(this), path] {
        if (target == nullptr)
            return;
        target->SetText("Dropped " + std::filesystem::path(path).filename().string());
        target->repaint();
        target->mDropActionRan(path);
    });
}

void GalleryDropAction::itemDragExit(const SourceDetails& details)
{
    if (JuceVelmaraLib::IPresetDragSource* source = JuceVelmaraLib::PresetDragSourceOf(details))
        source->SetPendingDropAction({});
}

// The pending action must stay set here, because it has yet to run.
void GalleryDropAction::itemDropped(const SourceDetails&)
{
    SetText(kWaiting);
    repaint();
}

}  // namespace Velmara::Gallery
