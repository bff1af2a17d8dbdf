// The preset toolbar's settings and preset information menus.
#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"

namespace Velmara::JuceVelmaraLib {

// Placeholders until the menus are written.
void BrowserToolbarPreset::OpenSettingsMenu() {}
void BrowserToolbarPreset::OpenPresetInfoMenu() {}
bool BrowserToolbarPreset::AddNewPresetItem(juce::PopupMenu&)
{
    return false;
}
void BrowserToolbarPreset::AddSaveItems(juce::PopupMenu&) {}
void BrowserToolbarPreset::AddDeleteItem(juce::PopupMenu&) {}
void BrowserToolbarPreset::AddOpeningPresetItem(juce::PopupMenu&) {}
void BrowserToolbarPreset::AddImportExportItems(juce::PopupMenu&) {}
void BrowserToolbarPreset::AddResizeItems(juce::PopupMenu&) {}
void BrowserToolbarPreset::AddThemeItems(juce::PopupMenu&) {}
void BrowserToolbarPreset::AddAudioSettingsItem(juce::PopupMenu&) {}
void BrowserToolbarPreset::AddTutorialsItem(juce::PopupMenu&) {}
void BrowserToolbarPreset::AddHelpItems(juce::PopupMenu&) {}
void BrowserToolbarPreset::AddAboutItem(juce::PopupMenu&) {}
void BrowserToolbarPreset::AddDeveloperItems(juce::PopupMenu&) {}
void BrowserToolbarPreset::AddDiscoverSimilarItem(juce::PopupMenu&) {}
void BrowserToolbarPreset::AddTagItems(juce::PopupMenu&, const PresetDataId&) {}
void BrowserToolbarPreset::AddPlaylistItems(juce::PopupMenu&, const PresetDataId&) {}
std::vector<std::string> BrowserToolbarPreset::GetTargetPresetPaths(const PresetDataId&)
{
    return {};
}
void BrowserToolbarPreset::AskOpeningPresetOverwrite() {}

}  // namespace Velmara::JuceVelmaraLib
