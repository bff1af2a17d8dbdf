#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/debug/WidgetEditorAdvancedPanel.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {
class IPresetManager;
}

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class UIBuilder;
}

namespace Velmara::JuceVelmaraLib::Debug {

class WidgetEditorCatalogPanel;

// The widget editor's root: switches between the template catalogue and the advanced panel with
// the two buttons of its GUI.
class WidgetEditor : public DeclarativeUI::SmartComponent, public DeclarativeUI::ISmartComponentListener {
public:
    WidgetEditor();
    ~WidgetEditor() override;

    // Makes the two panels over the built GUI; a component the GUI lacks throws CException.
    void CreatePanels(DeclarativeUI::UIBuilder& builder, const WidgetEditorSources& sources);
    // Before the builder that built the GUI goes.
    void DestroyPanels();
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    void ShowCatalogue(bool catalogue);

    WidgetEditorAdvancedPanel& GetAdvancedPanel() { return *mAdvanced; }
    WidgetEditorCatalogPanel& GetCatalogPanel() { return *mCatalog; }

private:
    DeclarativeUI::SmartComponent* mTemplatesButton = nullptr;
    DeclarativeUI::SmartComponent* mAdvancedButton = nullptr;
    std::unique_ptr<WidgetEditorAdvancedPanel> mAdvanced;
    std::unique_ptr<WidgetEditorCatalogPanel> mCatalog;
};

// The "Widget Editor" window: its content built from "gui_xml/gui-widget-editor-generated.xml" of
// the resources folder by a plain UI builder that owns no manager. A GUI that does not build is
// logged and leaves the window hidden. The close button runs the close action when one is set.
class WidgetEditorWindow : public juce::DocumentWindow {
public:
    WidgetEditorWindow(bool transparent, IPresetManager* presetManager, WidgetEditorSources sources);
    ~WidgetEditorWindow() override;

    void SetCloseAction(std::function<void()> action) { mCloseAction = std::move(action); }
    void closeButtonPressed() override;
    // Null when the GUI did not build.
    WidgetEditor* GetEditor() const { return mBuilt ? mEditor.get() : nullptr; }
    const std::string& GetGuiFile() const { return mGuiFile; }

    static constexpr const char* kGuiFile = "gui_xml/gui-widget-editor-generated.xml";
    static constexpr const char* kTemplatesFolder = "gui_xml/widgetEditorTemplatesGenerated";

private:
    bool BuildGui(IPresetManager* presetManager, const WidgetEditorSources& sources);

    std::function<void()> mCloseAction;
    std::string mGuiFile;
    std::unique_ptr<WidgetEditor> mEditor;
    std::unique_ptr<DeclarativeUI::UIBuilder> mBuilder;
    bool mBuilt = false;
};

}  // namespace Velmara::JuceVelmaraLib::Debug
