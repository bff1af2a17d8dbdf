#pragma once

#include "tscc/src/Controller/core/ITessaroView.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::Tessaro {

class TessaroController;

// The main view. For now it hosts an empty content component and the "No Device" overlay; the
// base and device user interfaces come with the declarative user interface.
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
    void ClearController() override { mController = nullptr; }
    bool ApplySkin(const std::string& name) override;
    std::vector<std::string> GetResolutions() const override { return {}; }
    std::string GetCurrentResolution() const override { return {}; }
    void SetResolution(const std::string& name) override;
    void ShowImportWindow(bool show) override;
    void SetImportOverwrite(bool on) override;
    void RunWithLoadingScreen(const std::function<void()>& work) override;

    void resized() override;

private:
    TessaroController* mController = nullptr;
    juce::Component mContent;
    juce::Label mNoDevice;
};

}  // namespace Velmara::Tessaro
