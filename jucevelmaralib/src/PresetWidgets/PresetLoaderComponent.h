#pragma once

#include "jucevelmaralib/src/PresetWidgets/PresetPopupMenu.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A label that opens the menu of the instrument's presets by pack on a click and shows the name
// of the preset chosen (element "presetloader"): "display-preset-name" (default true), the menu's
// "mode" ("single", "multi", "all"), "display-multi-child" (default true) and "circular". A click
// emits "PresetLoader_OpenPopup" with the title, a choice "ComponentChanged"; hovering emits
// "CurrentPresetNameHovered" with the chosen preset's name (empty on leaving). While disabled it
// takes its "disable-color" as background and ignores clicks unless it reacts to the mouse when
// disabled.
class PresetLoaderComponent : public DeclarativeUI::SmartComponent {
public:
    PresetLoaderComponent(const std::string& name, IPresetManager& manager);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // The entry becomes the menu's selection and its name the text (with display-preset-name);
    // with notify "ComponentChanged" is emitted with the title.
    void SetPreset(const PresetPopupMenu::Entry& entry, bool notify);
    // Appends the manager's modified marker to the shown name unless it ends with it.
    void RefreshName();
    // The selection forgotten and the text cleared.
    void Forget();
    PresetPopupMenu& GetMenu() { return mMenu; }
    bool DisplaysPresetName() const { return mDisplayPresetName; }

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void enablementChanged() override;

private:
    void ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    bool IsDisabledHere() const;
    void EmitComponentChanged();
    std::string HoverText() const;

    IPresetManager& mManager;
    bool mDisplayPresetName = true;
    PresetPopupMenu mMenu;
    boost::signals2::signal<void(const std::string&)> mOpenPopup;
    boost::signals2::signal<void(const std::string&)> mNameHovered;
};

}  // namespace Velmara::JuceVelmaraLib
