/*
 * Ties the tutorial editor to a page through a component made from the builder's creation data,
 * and gives a page that holds tutorials a current sound. The component's slot is registered only
 * when it is asked for by name. The sound comes from a separate function that needs the page's
 * components and listeners to be registered already, because it searches them for ones that hold
 * tutorials.
 */
#include "gallery/src/GalleryTutoEditor.h"

#include "gallery/src/GalleryPresetLibrary.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorWindow.h"
#include "jucevelmaralib/src/Tutorials/TutorialAction.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "declarativecore/SShared.h"

namespace Velmara::Gallery {

GalleryTutoEditor::GalleryTutoEditor(const std::string& name,
                                     JuceVelmaraLib::DeclarativeUI::UIBuilder& builder)
    : SmartComponent(name), mBuilder(builder)
{}

GalleryTutoEditor::~GalleryTutoEditor() = default;

std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> GalleryTutoEditor::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<GalleryTutoEditor>(creation.title, creation.builder);
}

bool GalleryTutoEditor::RegisterSlotOnDemand(const std::string& name)
{
    if (name != "Open")
        return SmartComponent::RegisterSlotOnDemand(name);
    // The slot captures this, so it must not be called once the component is gone.
    RegisterSlot<void()>(name, [this] { Open(); });
    return true;
}

void ShowTutorialSound(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder)
{
    bool holdsTutorials = false;
    for (const auto& [name, registered] : builder.GetShared().components)
        holdsTutorials = holdsTutorials || dynamic_cast<GalleryTutoEditor*>(registered.component) != nullptr;
    for (const auto& [name, registered] : builder.GetShared().listeners)
        holdsTutorials = holdsTutorials ||
                         dynamic_cast<JuceVelmaraLib::TutorialAction*>(registered.listener.get()) != nullptr;
    // The manager is asked for only on a page with tutorials; elsewhere presets stays null and the
    // function returns. A current preset that has a name is kept.
    JuceVelmaraLib::IPresetManager* presets = holdsTutorials ? builder.GetPresetManager() : nullptr;
    if (presets == nullptr || !presets->GetCurrentPreset().id.name.empty())
        return;
    JuceVelmaraLib::PresetData sound;
    sound.id = JuceVelmaraLib::PresetDataId("Pads", "Warm Analog Pad", "", "Gallery");
    sound.id.instrument = GalleryPresetLibrary::kProduct;
    presets->SetCurrentPreset(sound, "", 0);
}

}  // namespace Velmara::Gallery
