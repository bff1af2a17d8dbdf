#pragma once

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include <functional>
#include <string>
#include <utility>

namespace Velmara::Tessaro {

class TessaroController;

// The control center keeps no presets of the library kind: this manager only routes the small
// settings of the library's widgets into the controller's preferences. "__LANGUAGE__" and the
// tutorial runner's "StartTutoOnLaunch" and "StartNewsTuto" are global, every other key belongs to
// the current device. Without a controller nothing is found or kept.
class TessaroPresetManager : public JuceVelmaraLib::IPresetManager {
public:
    TessaroPresetManager();

    void SetController(TessaroController* controller) { mController = controller; }
    // What answers HoldsBackTheWelcome: the view's window not ready for the tour's welcome.
    void SetWelcomeHold(std::function<bool()> held) { mWelcomeHeld = std::move(held); }
    bool HoldsBackTheWelcome() override { return mWelcomeHeld && mWelcomeHeld(); }
    TessaroController* GetController() const { return mController; }

    bool IsPresetBrowserEnabled() override { return true; }
    // While "sounddesignmode.txt" is in the user data folder.
    bool IsSoundDesignWindowAvailable() override;
    // The stored text; true when it is not empty.
    bool GetSettingText(const std::string& key, std::string& value, int flag) override;
    // The stored text's leading number (0 when it has none); true when the text is not empty.
    bool GetSettingFloat(const std::string& key, float& value, int flag) override;
    void SetSettingText(const std::string& key, const std::string& value, int, int) override;
    void SetSettingFloat(const std::string& key, float value, int, int) override;
    void SetPreferenceNumber(const std::string& name, double number) override;
    // What SetPreferenceNumber stored.
    bool GetFloatSetting(const std::string& name, float& number) override
    {
        return GetSettingFloat(name, number, 0);
    }

    static constexpr const char* kLanguageKey = "__LANGUAGE__";

private:
    TessaroController* mController = nullptr;
    std::function<bool()> mWelcomeHeld;
};

}  // namespace Velmara::Tessaro
