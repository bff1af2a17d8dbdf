#pragma once

#include "declarativecore/IParameterController.h"
#include "tscc/src/Controller/core/ITessaroView.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class SmartComponent;
}

namespace Velmara::Tessaro {

class TessaroController;
class TessaroUIBuilder;
class ParameterText;

// The main view: the base GUI ("gui_base.xml") built into its root, with the "Device View" that
// will hold the device GUI, the device name and connection state of the "BASE_" parameters and
// the "No Device" overlay.
class TessaroView : public juce::Component, public ITessaroView {
public:
    TessaroView();
    ~TessaroView() override;

    // Stores the controller and lets it load the preferences.
    void SetController(TessaroController* controller);
    // Sets up the view's rendering once the window shows it.
    void AttachToView();

    void LoadBaseGui(const std::string& path) override;
    void LoadDeviceGui(const std::string& path) override;
    void UnloadDeviceGui() override;
    void UnloadBaseGui() override;
    void SetUpgradeProgress(bool show) override;
    void PressPreferencesButton() override;
    void ShowNoDevice(bool show, const std::string& text) override;
    void ShowFirmwareWarning(const USB::UniqueDeviceIdentifier& device) override;
    void OnDeviceListChanged() override {}
    void UpdateUpgradeButtons(int productState, bool updateAvailable) override;
    void ClearController() override;
    bool ApplySkin(const std::string& name) override;
    std::vector<std::string> GetResolutions() const override { return {}; }
    std::string GetCurrentResolution() const override { return {}; }
    void SetResolution(const std::string& name) override;
    void ShowImportWindow(bool show) override;
    void SetImportOverwrite(bool on) override;
    void RunWithLoadingScreen(const std::function<void()>& work) override;

    void resized() override;

    // The base GUI's component of that title; null without one.
    JuceVelmaraLib::DeclarativeUI::SmartComponent* FindBaseComponent(const std::string& title) const;

private:
    // Shows the device name and the connection state in their components of the base GUI.
    void BindBaseParameters();
    void BindText(const std::string& title, const std::string& parameter,
                  std::function<std::string(const JuceVelmaraLib::IParameterController&)> format);

    TessaroController* mController = nullptr;
    // Declared before the builder: the builder goes first, the root it built into after it.
    std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> mBaseRoot;
    std::unique_ptr<TessaroUIBuilder> mBaseBuilder;
    std::vector<std::unique_ptr<ParameterText>> mBindings;
};

}  // namespace Velmara::Tessaro
