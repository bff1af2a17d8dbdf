/*
 * Keeps the settings of the library's widgets as text in the controller's preferences. The numeric
 * setters convert and pass on to SetSettingText, the one place that writes, while both getters
 * fetch the text themselves. Reads and writes ask IsPerDevice for the scope, so a key is looked up
 * where it was stored.
 */
#include "tscc/src/gui/TessaroPresetManager.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/Controller/params/UiNames.h"
#include "tscc/src/Controller/preferences/PreferenceNumbers.h"

namespace Velmara::Tessaro {

namespace {

// The language and the tutorial runner's welcome flags are the program's, whichever unit is open.
bool IsPerDevice(const std::string& key)
{
    // A further program-wide key has to be listed here, or its value would be kept per device.
    return key != TessaroPresetManager::kLanguageKey && key != UiNames::kStartTutoOnLaunch &&
           key != UiNames::kStartNewsTuto;
}

}  // namespace

TessaroPresetManager::TessaroPresetManager() : IPresetManager(JuceVelmaraLib::CurrentProductId()) {}

bool TessaroPresetManager::IsSoundDesignWindowAvailable()
{
    return JuceVelmaraLib::ReadDeveloperModeFiles().soundDesignMode;
}

bool TessaroPresetManager::GetSettingText(const std::string& key, std::string& value, int)
{
    if (!mController)
        return false;
    // An empty result overwrites value as well, so a default placed there by the caller is lost.
    value = mController->GetPreference(key, IsPerDevice(key));
    return !value.empty();
}

bool TessaroPresetManager::GetSettingFloat(const std::string& key, float& value, int)
{
    if (!mController)
        return false;
    const std::string text = mController->GetPreference(key, IsPerDevice(key));
    value = ReadPreferenceFloat(text);
    return !text.empty();
}

void TessaroPresetManager::SetSettingText(const std::string& key, const std::string& value, int, int)
{
    if (mController)
        mController->SetPreference(key, value, IsPerDevice(key));
}

void TessaroPresetManager::SetSettingFloat(const std::string& key, float value, int, int)
{
    SetSettingText(key, FormatPreferenceFloat(value), 0, 0);
}

void TessaroPresetManager::SetPreferenceNumber(const std::string& name, double number)
{
    // Digits beyond float precision are dropped here, before the text is written.
    SetSettingFloat(name, static_cast<float>(number), 0, 0);
}

}  // namespace Velmara::Tessaro
