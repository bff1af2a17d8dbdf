#pragma once

#include "jucevelmaralib/src/sounddesign/ToolTabSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

class SoundDesignerModeController;

// The "Export" tab: the exports of the chosen pack, the bundle and comments imports, and the
// export folder (stored, so that every export writes there). Each button starts its operation as
// the controller's task; the bottom bar shows how it went. Message thread only.
class TabExport : public ToolButtonPage {
public:
    // Shows the factory bank names and answers the one chosen; nothing when dismissed.
    using BankMenu = std::function<std::optional<std::string>(const std::vector<std::string>&)>;

    explicit TabExport(SoundDesignerModeController& controller);
    ~TabExport() override;

    // The menu "Import As Factory" offers the factory bank name registry's names in.
    void SetBankMenu(BankMenu menu) { mBankMenu = std::move(menu); }

    void resized() override;

private:
    void OnButton(size_t index) override;
    void ImportFile(const std::string& title, void (SoundDesignerModeController::*import)());
    void ImportAsFactory();
    void ExportSelectedPresets(const std::string& fileName, bool differencesOnly);

    juce::Label mSelectionLabel;
    BankMenu mBankMenu;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
