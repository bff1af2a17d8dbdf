#include "gallery/src/GalleryTutoEditor.h"

#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorWindow.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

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
    RegisterSlot<void()>(name, [this] { Open(); });
    return true;
}

}  // namespace Velmara::Gallery
