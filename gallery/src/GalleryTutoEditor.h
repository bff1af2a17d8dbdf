#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorLauncher.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>

namespace Velmara::Gallery {

// What opens the tutorial editor over its page (element "gallery-tuto-editor", invisible): its slot
// "Open" opens the editor's window over the page's GUI, with the page's tutorial runner and zone
// selection; the window goes with the component.
class GalleryTutoEditor : public JuceVelmaraLib::DeclarativeUI::SmartComponent {
public:
    GalleryTutoEditor(const std::string& name, JuceVelmaraLib::DeclarativeUI::UIBuilder& builder);
    ~GalleryTutoEditor() override;

    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    bool RegisterSlotOnDemand(const std::string& name) override;
    void Open() { mLauncher.Open(mBuilder); }
    void Close() { mLauncher.Close(); }
    JuceVelmaraLib::TutoEditor::TutoEditorWindow* GetWindow() const { return mLauncher.GetWindow(); }

private:
    JuceVelmaraLib::DeclarativeUI::UIBuilder& mBuilder;
    JuceVelmaraLib::TutoEditor::TutoEditorLauncher mLauncher;
};

// What a product gives a page of the tutorial editor or of a tutorial runner once it is built: a
// current sound ("Warm Analog Pad" of "Pads", the library's), when the presets have none yet, which
// the editor saves as a step's preset and the runner's launch warning protects.
void ShowTutorialSound(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder);

}  // namespace Velmara::Gallery
