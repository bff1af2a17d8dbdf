/*
 * Holds the window's contents as two GUIs with a builder each: the base GUI, built into the view
 * component, and the device GUI, built into the base GUI's "Device View". The base GUI has to be
 * built first and is unloaded last, since the device GUI lives inside it. The controller is
 * borrowed, and what is bound to its parameters must be dropped while it exists. Other calls look
 * components up by title in one of the builders and do nothing when they are absent. A size step
 * travels from the base builder's scale to the size of this view.
 */
#include "tscc/src/gui/TessaroView.h"

#include "basictools/log/CLog.h"
#include "basictools/system/Resources.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/SyntheticMouseEvent.h"
#include "jucevelmaralib/src/Tutorials/TutorialAction.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/MessageManager/MessageManager.h"
#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"
#include "localization/src/RuntimeTextTranslation.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/gui/ErrorPopupBinding.h"
#include "tscc/src/gui/ParameterText.h"
#include "tscc/src/gui/ShowingPublisher.h"
#include "tscc/src/gui/TessaroToolbar.h"
#include "tscc/src/gui/TessaroUIBuilder.h"
#include "tscc/src/gui/WidgetLibraries.h"
#include "tscc/src/gui/mixers/MixerSelection.h"
#include "velmarausblib/src/DeviceIdentifier.h"
#include "velmarausblib/src/devices/ProductIds.h"

#include <algorithm>
#include <cmath>

namespace Velmara::Tessaro {

namespace {

using JuceVelmaraLib::IParameterController;
using JuceVelmaraLib::DeclarativeUI::SignalConnector;
using JuceVelmaraLib::DeclarativeUI::SmartComponent;

// The size the view has until a base GUI is built and gives its own.
constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 640;
constexpr const char* kNoDevice = "No Device";
constexpr const char* kNoDeviceLabel = "No Device Label";
constexpr const char* kLoadingScreen = "Loading UI Screen";
constexpr const char* kLoadingScreenParameter = "BASE_Show_Loading_Screen";
constexpr const char* kErrorPopupParameter = "BASE_ShowErrorPopup";
constexpr const char* kErrorMessageParameter = "BASE_ErrorPopupMessage";
constexpr const char* kSettingsWindow = "Settings Window";
constexpr const char* kTourRunner = "Tutorial";
constexpr const char* kWelcomePopup = "First Start MessagePopup";
// The toolbar's signals that open a panel of the device GUI, each through the slot of the same name
// on "Device View".
struct ToolbarPanel {
    const char* signal;
    const char* panel;
};
// Both connecting and disconnecting walk this table, so a new panel needs one entry here and the
// matching signal on the toolbar.
constexpr ToolbarPanel kToolbarPanels[] = {{"OpenShortcuts", "ShortcutsPanel"}, {"OpenAbout", "AboutPanel"}};
constexpr const char* kSizeParameter = "BASE_Size";
constexpr const char* kDeviceSelection = "Device Selection";
constexpr const char* kDeviceName = "Device Name";
// The image size folder both GUIs are built with.
constexpr const char* kBuildImageSize = "100%";
// SetSettingsWindowFlags sets and clears these together and leaves the window's other flags alone.
constexpr std::uint8_t kSettingsWindowFlags = JuceVelmaraLib::ATopLevelComponent::kCloseOnClick |
                                              JuceVelmaraLib::ATopLevelComponent::kCloseOnEscape;

// Set by Shift+Alt+S, read by Shift+Alt+N, cleared by any other key.
bool gSerialNumberShortcut = false;

void LogBuildFailure(const std::string& path)
{
    LOG_ERROR("gui", "Condition failed  => isGuiValid\nin file : ", __FILE__, ":", __LINE__,
              "\nBuild ui failed for file ", path);
}

// The last shown panel below the component that Escape closes; null when none shows.
JuceVelmaraLib::ATopLevelComponent* ShownPanelClosedByEscape(juce::Component& component)
{
    // A later child replaces an earlier one and a panel found deeper replaces its container, so
    // Escape closes the front and innermost panel first. A hidden child is skipped with all it
    // contains.
    JuceVelmaraLib::ATopLevelComponent* found = nullptr;
    for (juce::Component* child : component.getChildren()) {
        if (!child->isVisible())
            continue;
        if (auto* panel = dynamic_cast<JuceVelmaraLib::ATopLevelComponent*>(child);
            panel != nullptr && (panel->GetFlags() & JuceVelmaraLib::ATopLevelComponent::kCloseOnEscape) != 0)
            found = panel;
        if (JuceVelmaraLib::ATopLevelComponent* inner = ShownPanelClosedByEscape(*child))
            found = inner;
    }
    return found;
}

// Disconnects the view component's "GuiWillRebuild" from the loading screen of that builder.
void DisconnectLoadingScreen(TessaroUIBuilder* builder, SmartComponent& viewComp)
{
    // A null builder is accepted because unloading also runs before anything was built.
    SmartComponent* screen = builder ? builder->FindComponent(kLoadingScreen) : nullptr;
    if (!screen)
        return;
    SignalConnector connector(&viewComp, screen);
    if (connector.IsConnected("GuiWillRebuild", "OpenComponentVoid"))
        connector.Disconnect("GuiWillRebuild", "OpenComponentVoid");
}

// Connects the signal to the slot unless they are connected already.
void ConnectOnce(SmartComponent& source, const std::string& signal, SmartComponent& destination,
                 const std::string& slot)
{
    // The base GUI's components outlive a device GUI, so building for the next unit meets
    // connections made for the last one.
    SignalConnector connector(&source, &destination);
    if (!connector.IsConnected(signal, slot))
        connector.Connect(signal, slot);
}

void ClearChildren(SmartComponent& component)
{
    // Deletes the children the component owns, then detaches those that are merely shown in it.
    component.DeleteOwnedChildren();
    component.removeAllChildren();
}

// Sets the image size for a scope and puts the earlier one back when it ends, also on a throw.
class ScopedImageSize {
public:
    // The earlier size is read in the initialiser list, before the body changes it.
    explicit ScopedImageSize(const std::string& size) : mEarlier(Images().GetCurrentImageSize())
    {
        Images().SetImageSize(size);
    }
    ~ScopedImageSize() { Images().SetImageSize(mEarlier); }
    // A copy would put the earlier size back a second time, possibly in the middle of another
    // scope.
    ScopedImageSize(const ScopedImageSize&) = delete;
    ScopedImageSize& operator=(const ScopedImageSize&) = delete;

private:
    static JuceVelmaraLib::VelmaraImageManager& Images()
    {
        return *JuceVelmaraLib::VelmaraImageManager::GetInstance();
    }
    const std::string mEarlier;
};

}  // namespace

TessaroView::TessaroView(std::unique_ptr<JuceVelmaraLib::DeclarativeUI::IRestartableTimer> rebuildTimer)
    : BaseView("JUCE_BASE_VIEW", std::move(rebuildTimer))
{
    mViewComp.AttachToBaseView(this);
    // The callback answers whether to hold the welcome back, hence the negation.
    mPresetManager.SetWelcomeHold([this] { return !IsReadyForTheWelcome(); });
    setSize(kDefaultWidth, kDefaultHeight);
    setWantsKeyboardFocus(true);
    // The window is looked up at each call, so the slot keeps working after the device GUI is
    // replaced and does nothing while there is none.
    RegisterSlot<void()>("ClosePreferences", [this] {
        if (auto* settings =
                dynamic_cast<JuceVelmaraLib::ATopLevelComponent*>(FindDeviceComponent(kSettingsWindow)))
            settings->Hide();
    });
}

TessaroView::~TessaroView()
{
    // The builders and what they built go before the preset manager and the view component, and
    // before the MIDI assignment manager they were given.
    UnloadDeviceGui();
    UnloadBaseGui();
    // Comes last because NewBuilder's builders take this instance.
    JuceVelmaraLib::BasicMidiAssignmentManager::DestroyInstance();
}

void TessaroView::SetController(TessaroController* controller)
{
    // The publisher writes to the old controller's showing components, so it goes before the
    // pointer changes. WatchShowingComponents at the end makes one for the new controller.
    mShowingPublisher.reset();
    mController = controller;
    mPresetManager.SetController(controller);
    if (mBaseBuilder) {
        // The base builder is the one told here; a device builder takes the controller when
        // NewBuilder makes it.
        mBaseBuilder->SetController(controller);
        if (controller)
            controller->LoadPreferences();
    }
    WatchShowingComponents();
}

void TessaroView::ClearController()
{
    // The bindings' parameter controllers detach from the controller's set while it exists.
    mBindings.clear();
    // Dropped before the controller pointer is cleared, because it was made from an object that
    // belongs to the controller.
    mShowingPublisher.reset();
    mController = nullptr;
    mPresetManager.SetController(nullptr);
    // Either builder may be null here, since this can be called before a build or after an unload.
    for (TessaroUIBuilder* builder : {mBaseBuilder.get(), mDeviceBuilder.get()})
        if (builder)
            builder->SetController(nullptr);
    if (TessaroToolbar* toolbar = FindToolbar())
        toolbar->SetController(nullptr);
}

std::unique_ptr<TessaroUIBuilder> TessaroView::CreateUIBuilder(SmartComponent* root,
                                                               TessaroPresetManager* presetManager)
{
    return std::make_unique<TessaroUIBuilder>(root, presetManager,
                                              JuceVelmaraLib::BasicMidiAssignmentManager::GetInstance());
}

std::unique_ptr<TessaroUIBuilder> TessaroView::NewBuilder(SmartComponent* root)
{
    RegisterWidgetLibraries();
    std::unique_ptr<TessaroUIBuilder> builder = CreateUIBuilder(root, &mPresetManager);
    // Set before any build, because the builder gives widgets no parameter controller while it has
    // none.
    builder->SetController(mController);
    // A mixer on a page not shown yet is built for its channels, which keep the unit's mixer rules;
    // its strips wait for the page.
    builder->DeferChildrenOf("mixer");
    // Pages built when first shown take their images at the size the rest was built with.
    builder->SetDeferredBuildScope([](const std::function<void()>& build) {
        // The object needs its name: an unnamed temporary would put the earlier size back before
        // the build runs.
        const ScopedImageSize fullSize(kBuildImageSize);
        build();
    });
    // A page that does not build when first shown is reported as a file that does not build at the
    // start; what it built is gone.
    builder->SetLateBuildFailureReport(
        [this](const std::string& error) { mViewComp.ReportGuiLoadError(error); });
    if (mController)
        mController->LoadPreferences();
    return builder;
}

bool TessaroView::BuildBaseGui(const std::string& path)
{
    // The device GUI goes first because its components sit inside the base GUI's "Device View".
    UnloadDeviceGui();
    UnloadBaseGui();
    mBaseBuilder = NewBuilder(&mViewComp);
    SetBuilder(mBaseBuilder.get());
    // ApplyStoredSkin writes this key for a single device build. One left over must not be around
    // while the base GUI is built.
    if (mController && !mController->GetPreference("__SKIN__", false).empty())
        mController->RemovePreference("__SKIN__");
    // Not scoped, unlike in BuildDeviceGui: this stays the current size until something else sets
    // it.
    JuceVelmaraLib::VelmaraImageManager::GetInstance()->SetImageSize(kBuildImageSize);
    // An empty path counts as a failed build without trying one, and is reported under the usual
    // file name.
    if (path.empty() || !mBaseBuilder->BuildUI(path, {}, {}, true, nullptr)) {
        const std::string file = path.empty() ? std::string("gui_base.xml") : path;
        LogBuildFailure(file);
        // The unload destroys the builder passed here, which is why ReportBuildFailure reads the
        // error from it first.
        ReportBuildFailure(*mBaseBuilder, file, [this] { UnloadBaseGui(); });
        return false;
    }
    // A plain pointer into the base GUI, kept for the calls below. UnloadBaseGui sets it back to
    // null with the components it deletes.
    mNoDevice = FindBaseComponent(kNoDevice);
    if (TessaroToolbar* toolbar = FindToolbar()) {
        toolbar->SetController(mController);
        toolbar->SetHost(this);
    }
    mViewComp.addKeyListener(this);
    // The view takes the size the GUI was built with; from then on resized() makes the view
    // component follow the view.
    setSize(mViewComp.getWidth(), mViewComp.getHeight());
    BindBaseParameters();
    TimeTheWelcome();
    // JUCE expects a component to be on screen when it asks for the focus, so a view not shown yet
    // does not ask.
    if (isShowing())
        grabKeyboardFocus();
    return true;
}

SmartComponent* TessaroView::FindBaseComponent(const std::string& title) const
{
    return mBaseBuilder ? mBaseBuilder->FindComponent(title) : nullptr;
}

SmartComponent* TessaroView::FindDeviceComponent(const std::string& title) const
{
    return mDeviceBuilder ? mDeviceBuilder->FindComponent(title) : nullptr;
}

TessaroToolbar* TessaroView::FindToolbar() const
{
    // Null both without a base GUI and when the component of that title is no toolbar, so callers
    // need a single check.
    return dynamic_cast<TessaroToolbar*>(FindBaseComponent(kToolbar));
}

void TessaroView::BindBaseParameters()
{
    // The text depends on the list of units rather than on the selected value, so an empty list
    // does not show an old name.
    BindText("Device Name", "BASE_Device Selection", [](const IParameterController& device) {
        return device.GetItemList().empty() ? std::string("No device") : device.GetValueText();
    });
    BindText("Connection State", "BASE_AnyConnected", [](const IParameterController& connected) {
        // The on/off state arrives as a float, so it is compared with the middle: 1.0 reads as
        // connected and 0.0 as not.
        return TranslateText(connected.GetValue() > 0.5f ? "Connected" : "Not connected");
    });
    BindErrorPopup();
    OnDeviceListChanged();
}

void TessaroView::BindErrorPopup()
{
    auto* popup =
        dynamic_cast<JuceVelmaraLib::MessagePopup*>(FindBaseComponent(JuceVelmaraLib::kMessagePopupName));
    // Without a controller neither id is found, so a base GUI built before the controller is set
    // gets no error popup binding.
    const std::optional<std::uint32_t> shown = mBaseBuilder->GetParameterId(kErrorPopupParameter);
    const std::optional<std::uint32_t> message = mBaseBuilder->GetParameterId(kErrorMessageParameter);
    if (!popup || !shown || !message)
        return;
    // The callback writes 0 to the parameter that shows the popup, so the parameter and the popup
    // agree again.
    mErrorPopup = ErrorPopupBinding::Bind(*mBaseBuilder, *popup, {*shown, *message},
                                          [this] { SetApplicationParameter(kErrorPopupParameter, 0.0f); });
}

void TessaroView::SetApplicationParameter(const std::string& name, float value)
{
    // Without a controller the call does nothing, but a name the parameter set lacks makes
    // GetParam throw, so callers must pass a known one.
    if (mController)
        mController->SetParameterInGuiThread(mController->GetParameterSet().GetParam(name).mId, "", true,
                                             value);
}

void TessaroView::OnDeviceListChanged()
{
    // The drop-down lists the connected units; without any, the name label says so instead.
    auto* list = dynamic_cast<JuceVelmaraLib::Combobox*>(FindBaseComponent(kDeviceSelection));
    if (list == nullptr)
        return;
    // The list is refreshed from the parameter before its items are counted; otherwise visibility
    // could follow the previous units.
    list->UpdateViewFromModel(static_cast<std::uint32_t>(list->GetMainParamId()));
    const JuceVelmaraLib::IParameterController* units = list->GetParamControllerAt(0);
    // A list without a parameter controller counts as empty. The label gets the opposite state
    // below, so one of the two shows and never both.
    const bool any = units != nullptr && !units->GetItemList().empty();
    list->setVisible(any);
    if (SmartComponent* name = FindBaseComponent(kDeviceName))
        name->setVisible(!any);
}

void TessaroView::BindText(const std::string& title, const std::string& parameter,
                           std::function<std::string(const IParameterController&)> format)
{
    // Expects a base builder, which holds because the binding runs at the end of BuildBaseGui. A
    // missing component or parameter just leaves the text unbound.
    SmartComponent* target = FindBaseComponent(title);
    const std::optional<std::uint32_t> id = mBaseBuilder->GetParameterId(parameter);
    if (!target || !id)
        return;
    // The binding lives as long as its entry in mBindings, which is emptied when the controller
    // goes or the base GUI is unloaded.
    if (auto binding = ParameterText::Bind(*mBaseBuilder, *target, *id, std::move(format)))
        mBindings.push_back(std::move(binding));
}

bool TessaroView::BuildDeviceGui(const std::string& path)
{
    // Looked up before the unload, so without a device area the call fails and leaves everything
    // as it was.
    SmartComponent* deviceView = FindBaseComponent(kDeviceView);
    if (!deviceView) {
        LOG_ERROR("gui", "No \"", kDeviceView, "\" to build the device user interface into: ", path);
        LogBuildFailure(path);
        return false;
    }
    UnloadDeviceGui();
    mDeviceBuilder = NewBuilder(deviceView);
    // The device builder knows the components of its own tree. Entering these from the base GUI
    // lets a device GUI refer to them by name.
    mDeviceBuilder->GetShared().components["View Component"] = {&mViewComp, &mViewComp, &mViewComp};
    // A device GUI's message manager shows its widgets' descriptions in the base GUI's bar.
    constexpr const char* kDescriptionBar =
        JuceVelmaraLib::DeclarativeUI::MessageManager::kDescriptionBarName;
    if (SmartComponent* bar = FindBaseComponent(kDescriptionBar))
        mDeviceBuilder->GetShared().components[kDescriptionBar] = {bar, bar, bar};
    // ConnectToolbarPanels uses the toolbar without checking it, so this test has to stay in
    // front.
    if (FindToolbar())
        ConnectToolbarPanels(*deviceView);
    // Has to come before BuildUI, which is meant to find the chosen skin in "__SKIN__". The key is
    // removed right after the build, so it holds for this one alone.
    ApplyStoredSkin();

    std::string baseFolder;
    // Adds the folder of the base GUI to the resource paths, so files beside it can be found
    // during the device build.
    if (Resources::GetInstance()->FindFile("gui_base.xml", baseFolder, false, true))
        Resources::GetInstance()->AddNewResourcesPath(baseFolder);
    bool built = false;
    {
        const ScopedImageSize fullSize(kBuildImageSize);
        built = mDeviceBuilder->BuildUI(path, {}, {}, true, nullptr);
        if (mController)
            mController->RemovePreference("__SKIN__");
        // Runs inside the image size scope and after a failed build as well.
        AttachToView();
    }
    if (!built) {
        LogBuildFailure(path);
        ReportBuildFailure(*mDeviceBuilder, path, [this] { UnloadDeviceGui(); });
        return false;
    }
    // A click on the "No Device" panel closes the settings.
    if (mNoDevice)
        ConnectOnce(*mNoDevice, "MouseDownVoid", *this, "ClosePreferences");
    if (mBaseBuilder) {
        mBaseBuilder->SetDeviceViewBuilder(mDeviceBuilder.get());
        // The device builder is registered first, so this update scales its tree too and not just
        // the device area. The view is fitted afterwards because it uses the scale computed here.
        mBaseBuilder->UpdateRootCompSize();
        FitToWindowSizeStep();
        // The debug window the base GUI opens hears the device GUI's components too.
        mBaseBuilder->AddDebugFollower(mDeviceBuilder.get());
    }
    deviceView->addKeyListener(this);
    // Set only after a successful build. WatchShowingComponents does nothing while the path is
    // empty, so this has to come before it.
    mDeviceGuiPath = path;
    WatchShowingComponents();
    mWelcome.WatchPanel(FindDeviceComponent(kSettingsWindow));
    return true;
}

void TessaroView::ReportBuildFailure(const TessaroUIBuilder& builder, const std::string& path,
                                     const std::function<void()>& unload)
{
    // Copied, because the unload below destroys the builder that the reference points to.
    std::string error = builder.GetLastError();
    if (error.empty())
        error = "Build ui failed for file " + path;
    // What the failed build left goes (with its builder) before the error is told.
    unload();
    mViewComp.ReportGuiLoadError(error);
}

void TessaroView::TimeTheWelcome()
{
    // Either cast may give null, for a GUI without a tutorial runner or welcome popup; SetRunner
    // is then told so.
    auto* runner =
        dynamic_cast<JuceVelmaraLib::TutorialAction*>(mBaseBuilder->FindComponentListener(kTourRunner));
    // The window has no preset toolbar: the welcome's "Yes" plays the settings menu's tour.
    if (runner)
        runner->SetWelcomeTour(TessaroToolbar::kTourName);
    mWelcome.SetRunner(runner,
                       dynamic_cast<JuceVelmaraLib::ATopLevelComponent*>(FindBaseComponent(kWelcomePopup)));
}

bool TessaroView::IsReadyForTheWelcome() const
{
    // A device GUI without a settings window counts as one with the window closed. The other
    // conditions are a hidden "No Device" panel and a device GUI that has been built.
    const SmartComponent* settings = FindDeviceComponent(kSettingsWindow);
    return mNoDevice != nullptr && !mNoDevice->isVisible() && mDeviceBuilder != nullptr &&
           (settings == nullptr || !settings->isVisible());
}

void TessaroView::WatchShowingComponents()
{
    // Dropped before the early return, so nothing is watched while there is no controller or no
    // device GUI.
    mShowingPublisher.reset();
    if (!mController || mDeviceGuiPath.empty())
        return;
    mShowingPublisher = std::make_unique<ShowingPublisher>(mController->GetShowingComponents());
    // Watched once built, without building a page not shown yet.
    for (const char* name : TS4::kWatchedComponents)
        WithDeviceComponent(name, [this, name](SmartComponent& component) {
            // This may run later, when the page is first built, and the publisher can have been
            // dropped by then.
            if (mShowingPublisher)
                mShowingPublisher->Watch(name, component);
        });
}

void TessaroView::ConnectToolbarPanels(SmartComponent& deviceView)
{
    for (const ToolbarPanel& entry : kToolbarPanels) {
        // The slots stay on the device area when a device GUI is unloaded, so they are registered
        // once. Each call looks up the panel of the GUI built at that time.
        if (!deviceView.HasSlot(entry.signal))
            deviceView.RegisterSlot<void()>(entry.signal, [this, panel = entry.panel] {
                if (auto* found =
                        dynamic_cast<JuceVelmaraLib::ATopLevelComponent*>(FindDeviceComponent(panel)))
                    found->Show();
            });
        ConnectOnce(*FindToolbar(), entry.signal, deviceView, entry.signal);
    }
}

void TessaroView::ApplyStoredSkin()
{
    if (!mController)
        return;
    const std::string stored = mController->GetPreference("Skin", true);
    if (stored.empty())
        return;
    USBParameterSet& parameters = mController->GetParameterSet();
    std::vector<std::string> names;
    try {
        // A parameter set without "Skin" makes GetParam throw; the device GUI is then built
        // without a stored choice.
        names = parameters.GetParam("Skin").mItems;
    } catch (const std::out_of_range&) {
        return;
    }
    if (names.empty())
        return;
    // The stored number is a fraction of the list: with 4 skins, 0.5 gives index 2. A stored 1.0
    // would give 4 and is held at the last index, 3. Text that is no number reads as 0 and picks
    // the first skin.
    const double scaled = std::atof(stored.c_str()) * static_cast<double>(names.size());
    const auto index = std::clamp<long long>(static_cast<long long>(std::trunc(scaled)), 0,
                                             static_cast<long long>(names.size()) - 1);
    mController->SetPreference("__SKIN__", names[static_cast<std::size_t>(index)], false);
}

void TessaroView::UnloadDeviceGui()
{
    // The state controllers stop seeing the components before they go.
    mShowingPublisher.reset();
    mWelcome.WatchPanel(nullptr);
    // Needs the builder to find the loading screen, so it comes before the reset below.
    DisconnectLoadingScreen(mDeviceBuilder.get(), mViewComp);
    if (mBaseBuilder && mDeviceBuilder) {
        // The base builder holds plain pointers to the device builder in both places, so they are
        // cleared before it is destroyed.
        mBaseBuilder->RemoveDebugFollower(mDeviceBuilder.get());
        mBaseBuilder->SetDeviceViewBuilder(nullptr);
    }
    // The builder goes before the components it built, which ClearChildren deletes further down.
    mDeviceBuilder.reset();
    mDeviceGuiPath.clear();
    SmartComponent* deviceView = FindBaseComponent(kDeviceView);
    if (!deviceView)
        return;
    // Called while the children still exist, because they are the ones that may hold OpenGL
    // objects.
    ReleaseOpenGL(*deviceView);
    deviceView->removeKeyListener(this);
    ClearChildren(*deviceView);
    if (TessaroToolbar* toolbar = FindToolbar()) {
        // The toolbar and the device area both remain after the unload, so these connections would
        // not end by themselves.
        SignalConnector connector(toolbar, deviceView);
        for (const ToolbarPanel& entry : kToolbarPanels)
            if (connector.IsConnected(entry.signal, entry.signal))
                connector.Disconnect(entry.signal, entry.signal);
    }
}

void TessaroView::UnloadBaseGui()
{
    DisconnectLoadingScreen(mBaseBuilder.get(), mViewComp);
    mWelcome.SetRunner(nullptr, nullptr);
    // Text bindings and the popup binding were made with the base builder, so they are dropped
    // while it still exists.
    mBindings.clear();
    mErrorPopup.reset();
    mViewComp.removeKeyListener(this);
    SetBuilder(nullptr);
    // Remembered before the reset, so that OpenGL is released only if a GUI had been built.
    const bool built = mBaseBuilder != nullptr;
    mBaseBuilder.reset();
    if (built)
        ReleaseOpenGL(mViewComp);
    ClearChildren(mViewComp);
    mNoDevice = nullptr;
}

void TessaroView::ReleaseOpenGL(SmartComponent& component)
{
    // OpenGL objects can be freed only while their context is current on the calling thread.
    mViewComp.RunWithOpenGLContextCurrent([&component] { component.OnOpenGLContextClosing(); });
}

void TessaroView::SetUpgradeProgress(bool show)
{
    // The flag is captured by value because the bar may be on a page built later, after this call
    // has returned.
    WithDeviceComponent("Upgrade Status Bar", [show](SmartComponent& bar) { bar.setVisible(show); });
}

void TessaroView::WithDeviceComponent(const std::string& title, std::function<void(SmartComponent&)> use)
{
    if (mDeviceBuilder)
        mDeviceBuilder->WithComponent(title, std::move(use));
}

void TessaroView::Press(const std::string& title, bool withExit)
{
    SmartComponent* target = FindDeviceComponent(title);
    if (!target)
        return;
    // The press is made from a synthetic mouse-down, so the button reacts through its normal mouse
    // handling.
    const juce::MouseEvent event = JuceVelmaraLib::DeclarativeUI::SyntheticMouseEvent(*target);
    target->mouseDown(event);
    // Callers pass false to leave the button as the mouse-down left it; the MIDI learn shortcut
    // does so.
    if (withExit)
        target->mouseExit(event);
}

void TessaroView::PressPreferencesButton()
{
    Press("Preferences Button");
}

void TessaroView::ShowNoDevice(bool show, const std::string& text)
{
    if (!mNoDevice)
        return;
    mNoDevice->ShowIfPositive(show ? 1 : 0);
    // Whether the welcome may appear depends on the visibility of this panel, so it is checked
    // again after both showing and hiding.
    mWelcome.Update();
    if (!show)
        return;
    // The panel gets its size before the label is centred in it; in the other order the label
    // would be placed by the old size.
    LayoutNoDevicePanel();
    if (SmartComponent* label = mNoDevice->FindOwnedChild(kNoDeviceLabel)) {
        label->SetText(text);
        label->setCentrePosition(mNoDevice->getWidth() / 2, mNoDevice->getHeight() / 2);
    }
}

void TessaroView::LayoutNoDevicePanel()
{
    SmartComponent* deviceView = FindBaseComponent(kDeviceView);
    SmartComponent* toolbar = FindBaseComponent(kToolbar);
    if (!mNoDevice || !deviceView || !toolbar)
        return;
    // Starts right below the toolbar and takes the device area's size, so it covers that area and
    // leaves the toolbar usable.
    mNoDevice->setBounds(0, toolbar->getHeight(), deviceView->getWidth(), deviceView->getHeight());
}

void TessaroView::LayoutOwnedChildren()
{
    // The general layout runs first; the panel and its label are then placed over its result.
    BaseView::LayoutOwnedChildren();
    if (!mNoDevice)
        return;
    LayoutNoDevicePanel();
    if (SmartComponent* label = mNoDevice->FindOwnedChild(kNoDeviceLabel))
        label->setCentrePosition(mNoDevice->getWidth() / 2, mNoDevice->getHeight() / 2);
}

void TessaroView::ShowFirmwareWarning(const USB::UniqueDeviceIdentifier& device)
{
    if (device.pid != TessaroLib::ProductId::TS2)
        return;
    WithDeviceComponent("Firmware Warning Label", [](SmartComponent& label) {
        label.Text().SetFitMode(JuceVelmaraLib::TextDrawable::MultiLine);
        label.repaint();
        label.SetText(
            "Please make sure the Tessaro power supply is connected to the unit and your speakers are "
            "unplugged");
    });
}

// Works out both states before touching the buttons. States not listed keep the start values, with
// the latest button off and the firmware button on. State 8 makes both follow the available
// update: without one, both are off. States 9 and 10 let the latest button follow it and keep the
// firmware button off.
void TessaroView::UpdateUpgradeButtons(int productState, bool updateAvailable)
{
    if (!mDeviceBuilder)
        return;
    bool latest = false;
    bool firmware = true;
    switch (productState) {
        case 2:
        case 5:
            latest = true;
            break;
        case 4:
            firmware = false;
            break;
        case 8:
            latest = updateAvailable;
            firmware = updateAvailable;
            break;
        case 9:
        case 10:
            latest = updateAvailable;
            firmware = false;
            break;
        default:
            break;
    }
    // The settings window's buttons take the state when it is built, if it is not yet.
    WithDeviceComponent("Upgrade Latest Button",
                        [latest](SmartComponent& button) { button.setEnabled(latest); });
    WithDeviceComponent("Firmware Upgrade Button",
                        [firmware](SmartComponent& button) { button.setEnabled(firmware); });
}

bool TessaroView::ApplySkin(const std::string& name)
{
    if (!mDeviceBuilder)
        return false;
    const auto& skins = mDeviceBuilder->GetSkins();
    // False means that the GUI has no such skin, while true also covers the skin already in use,
    // for which no rebuild is asked.
    if (std::none_of(skins.begin(), skins.end(), [&](const auto& skin) { return skin.name == name; }))
        return false;
    // The stored "Skin" choice applies when the GUI is built again, after the change that asked.
    if (name != mDeviceBuilder->GetShared().currentSkin)
        RequestRebuild();
    return true;
}

std::vector<std::string> TessaroView::GetResolutions() const
{
    std::vector<std::string> names;
    // The names keep the builder's order, in which the last step is the reference for the scale.
    if (mBaseBuilder)
        for (const auto& step : mBaseBuilder->GetResolutions())
            names.push_back(step.name);
    return names;
}

std::string TessaroView::GetCurrentResolution() const
{
    return mBaseBuilder ? mBaseBuilder->GetShared().currentResolution : std::string();
}

void TessaroView::SetResolution(const std::string& name)
{
    if (!mBaseBuilder)
        return;
    // The builder computes the new scale here, and the view size below is derived from it.
    mBaseBuilder->SetResolution(name);
    FitToWindowSizeStep();
}

void TessaroView::FitToWindowSizeStep()
{
    // The base GUI's declared size at the step's scale; the window that holds the view follows.
    const juce::Rectangle<int> declared = mViewComp.GetDeclaredBounds();
    // An empty declared size would shrink the view to nothing, so it is left alone.
    if (!mBaseBuilder || declared.isEmpty())
        return;
    const float scale = mBaseBuilder->GetShared().scaleFactor;
    // Derived from the declared size, so repeated steps do not add up: 1200 x 840 at 0.75 gives
    // 900 x 630.
    const int width = static_cast<int>(static_cast<float>(declared.getWidth()) * scale);
    const int height = static_cast<int>(static_cast<float>(declared.getHeight()) * scale);
    // Without a change of size there is no new layout to correct, so the second update is skipped.
    if (width == getWidth() && height == getHeight())
        return;
    setSize(width, height);
    // The layout of the resized view placed the device area by its old share of the view: it is
    // sized again within the new one.
    mBaseBuilder->UpdateRootCompSize();
    // The window followed the view's size: what the view asked to repaint while it grew was
    // clipped to the window's old size.
    repaint();
}

void TessaroView::ShowImportWindow(bool show)
{
    // The device GUI's window is preferred, and the one of the base GUI is used when the device
    // GUI has none.
    SmartComponent* window = FindDeviceComponent(kImportConfigWindow);
    if (!window)
        window = FindBaseComponent(kImportConfigWindow);
    if (window && show)
        window->Show();
    else if (window)
        window->Hide();
}

void TessaroView::SetImportOverwrite(bool on)
{
    if (auto* button =
            dynamic_cast<JuceVelmaraLib::ButtonBase*>(FindDeviceComponent("Import Overwrite Settings")))
        button->SetToggleState(on);
}

void TessaroView::RunWithLoadingScreen(const std::function<void()>& work)
{
    // Raised before the work starts; this method does not lower it afterwards.
    SetApplicationParameter(kLoadingScreenParameter, 1.0f);
    work();
}

void TessaroView::SetSizeIndex(unsigned index)
{
    if (!mController)
        return;
    USBParameterSet& parameters = mController->GetParameterSet();
    const USBParameter& size = parameters.GetParam(kSizeParameter);
    // The parameter set keeps normalised values, so the step number is converted first. StepSize
    // converts the other way to learn the current step.
    const float normalised = size.GetNormalisedValue(static_cast<float>(index));
    // The new value is stored before the controller applies the change, so code reached from there
    // reads the new step.
    parameters.SetFloatValue(size.mId, normalised, false);
    mController->ApplyParameterChange(normalised, size.mId, "", false);
}

void TessaroView::StepSize(int direction)
{
    if (!mController || !mBaseBuilder)
        return;
    const USBParameter& size = mController->GetParameterSet().GetParam(kSizeParameter);
    const float current = size.GetScaledValue(size.mValue.GetFloat());
    const auto count = static_cast<float>(mBaseBuilder->GetResolutions().size());
    const float next = current + static_cast<float>(direction);
    // Keeps the step within the list and the cast to unsigned away from negative numbers. With 3
    // steps, going up from index 2 gives 3, which is ignored.
    if (next >= 0.0f && next < count)
        SetSizeIndex(static_cast<unsigned>(next));
}

bool TessaroView::keyPressed(const juce::KeyPress& key)
{
    const juce::ModifierKeys modifiers = key.getModifiers();
    const int code = key.getKeyCode();
    // A two-key sequence: Shift+Alt+S arms it and Shift+Alt+N then opens the container. The N
    // press does not disarm it, so it can be repeated. Without a preceding S, the N press goes on
    // to the ordinary shortcuts.
    if (modifiers.isShiftDown() && modifiers.isAltDown()) {
        if (code == 'S') {
            gSerialNumberShortcut = true;
            return true;
        }
        if (code == 'N' && gSerialNumberShortcut) {
            if (SmartComponent* container = FindDeviceComponent("SN Edit Container"))
                container->Show();
            return true;
        }
    }
    gSerialNumberShortcut = false;
    // A shortcut can throw, for example when a parameter is missing from the set. The error is
    // logged and the key counts as used, so it does not escape into JUCE's key handling.
    try {
        return HandleShortcut(key);
    } catch (const std::exception& error) {
        LOG_ERROR("gui", "Shortcut ", key.getTextDescription().toStdString(), " failed: ", error.what());
        return true;
    }
}

bool TessaroView::HandleShortcut(const juce::KeyPress& key)
{
    static const char* const kNumberedButtons[] = {"IO Button",        "Main Mixer Button",
                                                   "Cue Mixer Button", "Audio Matrix Button",
                                                   "Midi Button",      "Immersive Button"};
    static const char* const kTrackButtons[] = {"Add/Remove Tracks Button",
                                                "Main Mixer Add/Remove Tracks Button",
                                                "Cue Mixer Add/Remove Tracks Button"};
    const int code = key.getKeyCode();
    // Runs the action on the mixers that are on screen. A successful cast also proves that the
    // component was found, so isShowing can follow it directly.
    const auto mixers = [this](const std::function<void(IMixerSelection&)>& action) {
        for (const char* name : {"Main Mixer Channels", "Cue Mixer Channels"}) {
            SmartComponent* found = FindDeviceComponent(name);
            if (auto* mixer = dynamic_cast<IMixerSelection*>(found); mixer && found->isShowing())
                action(*mixer);
        }
    };
    if (code == juce::KeyPress::escapeKey) {
        // A panel opened from a menu may not have the keyboard focus: the window takes it back
        // when the menu closes.
        if (JuceVelmaraLib::ATopLevelComponent* panel = ShownPanelClosedByEscape(*this)) {
            panel->Hide();
            return true;
        }
        // Reached when no panel was open. Escape counts as used even if no mixer shows either.
        mixers([](IMixerSelection& mixer) { mixer.UnselectAll(); });
        return true;
    }
    // Keeps the Shift, Ctrl and Alt bits and drops the mouse button flags, so the comparisons
    // below do not depend on a held mouse button.
    const int modifiers = key.getModifiers().getRawFlags() & 7;
    // '+' is a shifted key on many keyboards (Shift+= on a US one): Ctrl+Shift+'+' grows too.
    if ((code == '+' || code == juce::KeyPress::numberPadAdd) &&
        (modifiers & ~juce::ModifierKeys::shiftModifier) == juce::ModifierKeys::ctrlModifier) {
        StepSize(1);
        return true;
    }
    // From here on Ctrl has to be the sole modifier: Ctrl+Shift+S, for instance, is left for other
    // handlers.
    if (modifiers != juce::ModifierKeys::ctrlModifier)
        return false;
    if (code == ',') {
        PressPreferencesButton();
        return true;
    }
    if (code == '-' || code == juce::KeyPress::numberPadSubtract) {
        StepSize(-1);
        return true;
    }
    if (code >= '1' && code <= '6') {
        // The digit is the position in the table plus one, so '3' presses "Cue Mixer Button". The
        // range tested above must match the table's length.
        Press(kNumberedButtons[code - '1']);
        return true;
    }
    switch (code) {
        case 'S':
            Press("Presets_Save");
            return true;
        case 'T':
            // The check for showing picks the button of the page in view; the others may exist
            // without being on screen.
            for (const char* name : kTrackButtons)
                if (SmartComponent* button = FindDeviceComponent(name); button && button->isShowing())
                    Press(name);
            return true;
        case 'A':
            mixers([](IMixerSelection& mixer) { mixer.SelectAll(); });
            return true;
        case 'M':
            Press("MIDI Learn Button", false);
            return true;
        default:
            return false;
    }
}

void TessaroView::SetComponentEnabled(const std::string& name, bool enabled)
{
    if (SmartComponent* component = FindDeviceComponent(name))
        component->setEnabled(enabled);
}

void TessaroView::SetSettingsWindowFlags(bool set)
{
    auto* settings = dynamic_cast<JuceVelmaraLib::ATopLevelComponent*>(FindDeviceComponent(kSettingsWindow));
    if (!settings)
        return;
    const std::uint8_t flags = settings->GetFlags();
    if (!set) {
        // Clearing the flags leaves the window as it is, open or closed.
        settings->SetFlags(static_cast<std::uint8_t>(flags & ~kSettingsWindowFlags));
        return;
    }
    settings->SetFlags(static_cast<std::uint8_t>(flags | kSettingsWindowFlags));
    // Hidden and shown again so that it opens with the new flags. A window that was closed is
    // therefore open afterwards.
    settings->Hide();
    settings->Show();
}

void TessaroView::AttachToView()
{
    mViewComp.AttachToView();
}

void TessaroView::resized()
{
    mViewComp.setBounds(getLocalBounds());
}

void TessaroView::DeleteBuiltTree(SmartComponent&)
{
    // The path and the shown pages are saved first, because UnloadDeviceGui clears the path and
    // destroys the builder they are read from.
    mRebuiltGuiPath = mDeviceGuiPath;
    mPagesBeforeRebuild = mDeviceBuilder ? ShownPages::Of(*mDeviceBuilder) : ShownPages();
    UnloadDeviceGui();
    UnloadBaseGui();
}

bool TessaroView::RebuildView()
{
    if (!mController)
        return false;
    TessaroController* controller = mController;
    // The reload is handed to the GUI thread with the controller pointer captured by value, so it
    // does not depend on this view's member.
    controller->CallInGuiThread([controller] {
        controller->ReloadAllGui();
        return true;
    });
    // The pages are restored only if the same device GUI file was built again; after a change of
    // unit the saved pages would belong to another GUI.
    if (mDeviceBuilder && !mDeviceGuiPath.empty() && mDeviceGuiPath == mRebuiltGuiPath)
        mPagesBeforeRebuild.ShowIn(*mDeviceBuilder);
    // Cleared whether or not the pages were restored, so a later rebuild cannot use old ones.
    mRebuiltGuiPath.clear();
    mPagesBeforeRebuild = ShownPages();
    return true;
}

}  // namespace Velmara::Tessaro
