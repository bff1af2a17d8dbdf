#pragma once

#include "declarativecore/IParameterController.h"
#include "jucevelmaralib/src/RootView/BaseView.h"
#include "jucevelmaralib/src/RootView/ViewComp.h"
#include "tscc/src/Controller/core/ITessaroView.h"
#include "tscc/src/StateControllers/Tessaro4/ITessaro4Ui.h"
#include "tscc/src/gui/ShownPages.h"
#include "tscc/src/gui/TessaroPresetManager.h"
#include "tscc/src/gui/TessaroToolbar.h"
#include "tscc/src/gui/WelcomeWhenReady.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::Tessaro {

class TessaroController;
class TessaroUIBuilder;
class ErrorPopupBinding;
class ParameterText;
class ShowingPublisher;

// The component the base GUI is built into ("View Component"). Popups opened from the GUI never
// lack room below it.
class TessaroViewComp : public JuceVelmaraLib::DeclarativeUI::ViewComp {
public:
    TessaroViewComp() : ViewComp("View Component") {}
    int GetAvailableHeightBelow() const override { return INT_MAX; }
};

// The main window's content: the base GUI ("gui_base.xml") built into the view component and the
// selected device's GUI built into its "Device View", each by its own builder; the "No Device"
// panel, the upgrade widgets, the keyboard shortcuts, and the device GUI's components the 0xE504
// controller changes. While a device GUI is loaded it publishes which of the components the state
// controllers read (TS4::kWatchedComponents) are showing into the controller's
// ShowingComponents, and empties it before the GUI goes. The tour's welcome or update popup waits
// for a unit's view with its settings panel closed (WelcomeWhenReady). GUI thread only.
class TessaroView : public JuceVelmaraLib::DeclarativeUI::BaseView,
                    public juce::KeyListener,
                    public ITessaroView,
                    public TS4::ITessaro4Ui,
                    public ITessaroToolbarHost {
public:
    // The deferred rebuild runs on JUCE's timer unless one is given.
    explicit TessaroView(std::unique_ptr<JuceVelmaraLib::DeclarativeUI::IRestartableTimer> rebuildTimer = {});
    ~TessaroView() override;

    // Stores the controller in the view, its preset manager and its base builder; the
    // preferences are loaded when a base GUI exists.
    void SetController(TessaroController* controller);
    virtual std::unique_ptr<TessaroUIBuilder> CreateUIBuilder(
        JuceVelmaraLib::DeclarativeUI::SmartComponent* root, TessaroPresetManager* presetManager);

    // Whether the GUI was built. A file that does not build is logged, what it built goes and the
    // error is reported as a GUI load error (without a base GUI: the alert and the error panel).
    bool BuildBaseGui(const std::string& path);
    // Into the base GUI's "Device View"; without one nothing is built (logged). A file that does not
    // build is logged and reported as a GUI load error (the base GUI's "MessagePopup"), and what it
    // built goes.
    bool BuildDeviceGui(const std::string& path);

    // ITessaroView.
    void LoadBaseGui(const std::string& path) override { BuildBaseGui(path); }
    void LoadDeviceGui(const std::string& path) override { BuildDeviceGui(path); }
    void UnloadDeviceGui() override;
    void UnloadBaseGui() override;
    void SetUpgradeProgress(bool show) override;
    void PressPreferencesButton() override;
    void ShowNoDevice(bool show, const std::string& text) override;
    void ShowFirmwareWarning(const USB::UniqueDeviceIdentifier& device) override;
    // Refreshes the "Device Selection" drop-down of the connected units.
    void OnDeviceListChanged() override;
    void UpdateUpgradeButtons(int productState, bool updateAvailable) override;
    void ClearController() override;
    bool ApplySkin(const std::string& name) override;
    std::vector<std::string> GetResolutions() const override;
    std::string GetCurrentResolution() const override;
    void SetResolution(const std::string& name) override;
    void ShowImportWindow(bool show) override;
    void SetImportOverwrite(bool on) override;
    // Raises "BASE_Show_Loading_Screen" (model only) before the work, which lowers it when done.
    void RunWithLoadingScreen(const std::function<void()>& work) override;

    // ITessaroToolbarHost. The size steps are the values of "BASE_Size".
    void SetSizeIndex(unsigned index) override;
    void RequestGuiRebuild() override { RequestRebuild(); }

    // ITessaro4Ui: components of the device GUI.
    void SetComponentEnabled(const std::string& name, bool enabled) override;
    void SetSettingsWindowFlags(bool set) override;

    // The keyboard shortcuts; true when the key was used.
    bool keyPressed(const juce::KeyPress& key) override;
    bool keyPressed(const juce::KeyPress& key, juce::Component*) override { return keyPressed(key); }

    void AttachToView() override;
    void LayoutOwnedChildren() override;
    void resized() override;
    // The controller rebuilds everything; the device GUI built again for the same model shows the
    // pages it showed before.
    bool RebuildView() override;
    // Before the rebuild: the builders keep pointers into the tree, so they go with what they
    // built (device GUI first) instead of the tree going under them; the pages shown are noted.
    void DeleteBuiltTree(JuceVelmaraLib::DeclarativeUI::SmartComponent& root) override;

    TessaroViewComp& GetViewComp() { return mViewComp; }
    TessaroUIBuilder* GetBaseBuilder() const { return mBaseBuilder.get(); }
    TessaroUIBuilder* GetDeviceBuilder() const { return mDeviceBuilder.get(); }
    const std::string& GetDeviceGuiPath() const { return mDeviceGuiPath; }
    // The base GUI's component of that title; null without one.
    JuceVelmaraLib::DeclarativeUI::SmartComponent* FindBaseComponent(const std::string& title) const;
    JuceVelmaraLib::DeclarativeUI::SmartComponent* FindDeviceComponent(const std::string& title) const;

    static constexpr const char* kDeviceView = "Device View";
    static constexpr const char* kToolbar = "Tessaro Toolbar";
    static constexpr const char* kImportConfigWindow = "Import Config Window";

private:
    std::unique_ptr<TessaroUIBuilder> NewBuilder(JuceVelmaraLib::DeclarativeUI::SmartComponent* root);
    // Unloads the GUI whose build failed and reports the builder's error (kept before the unload).
    void ReportBuildFailure(const TessaroUIBuilder& builder, const std::string& path,
                            const std::function<void()>& unload);
    void BindBaseParameters();
    // Gives the device GUI's component a state now, or when its page is built (nothing without
    // a device GUI).
    void WithDeviceComponent(const std::string& title,
                             std::function<void(JuceVelmaraLib::DeclarativeUI::SmartComponent&)> use);
    void BindText(const std::string& title, const std::string& parameter,
                  std::function<std::string(const JuceVelmaraLib::IParameterController&)> format);
    // The base GUI's "MessagePopup" reports the errors that "BASE_ShowErrorPopup" raises; its "Ok"
    // lowers the flag.
    void BindErrorPopup();
    // A model-only write through the controller's GUI thread; nothing without a controller.
    void SetApplicationParameter(const std::string& name, float value);
    void ApplyStoredSkin();
    // The toolbar's "OpenShortcuts" and "OpenAbout" show the device GUI's "ShortcutsPanel" and
    // "AboutPanel".
    void ConnectToolbarPanels(JuceVelmaraLib::DeclarativeUI::SmartComponent& deviceView);
    // Publishes the watched components of the device GUI to the controller from now on; nothing
    // without a controller or a device GUI that was built.
    void WatchShowingComponents();
    void LayoutNoDevicePanel();
    // A unit's view shows ("No Device" hidden) and its "Settings Window" is closed.
    bool IsReadyForTheWelcome() const;
    // The base GUI's tour runner and its welcome popup, to the welcome's timing.
    void TimeTheWelcome();
    // Lets the tree free its OpenGL resources with the view's context current, when the view
    // renders through OpenGL.
    void ReleaseOpenGL(JuceVelmaraLib::DeclarativeUI::SmartComponent& component);
    // A press of the device GUI's component: mouse down then mouse exit; nothing when absent.
    void Press(const std::string& title, bool withExit = true);
    bool HandleShortcut(const juce::KeyPress& key);
    void StepSize(int direction);
    // Takes the base GUI's size at the current window size step.
    void FitToWindowSizeStep();
    TessaroToolbar* FindToolbar() const;

    TessaroController* mController = nullptr;
    TessaroViewComp mViewComp;
    TessaroPresetManager mPresetManager;
    std::unique_ptr<TessaroUIBuilder> mBaseBuilder;
    std::unique_ptr<TessaroUIBuilder> mDeviceBuilder;
    JuceVelmaraLib::DeclarativeUI::SmartComponent* mNoDevice = nullptr;
    std::string mDeviceGuiPath;
    // The device GUI's file and the pages it showed when the rebuild took it down.
    std::string mRebuiltGuiPath;
    ShownPages mPagesBeforeRebuild;
    std::vector<std::unique_ptr<ParameterText>> mBindings;
    std::unique_ptr<ErrorPopupBinding> mErrorPopup;
    std::unique_ptr<ShowingPublisher> mShowingPublisher;
    WelcomeWhenReady mWelcome{[this] { return IsReadyForTheWelcome(); }};
};

}  // namespace Velmara::Tessaro
