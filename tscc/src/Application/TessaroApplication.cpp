#include "tscc/src/Application/TessaroApplication.h"

#include "basictools/log/CLog.h"
#include "basictools/log/LoggingConfiguration.h"
#include "basictools/platform/KnownFolders.h"
#include "basictools/platform/OpenGLChoice.h"
#include "jucevelmaralib/src/RootView/ViewOpenGL.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "tscc/src/Application/JuceRebootPrompt.h"
#include "tscc/src/Controller/core/AgentLauncher.h"
#include "tscc/src/Controller/core/CommandLine.h"
#include "tscc/src/Controller/core/JuceGuiDispatcher.h"
#include "tscc/src/Controller/core/JuceGuiTimers.h"
#include "tscc/src/Controller/core/ScreenshotPng.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/Controller/core/TessaroPresetFileManager.h"
#include "tscc/src/Controller/params/AppConstants.h"
#include "tscc/src/StateControllers/Tessaro2/Tessaro2StateController.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4StateController.h"
#include "tscc/src/StateControllers/TessaroEx/TessaroExStateController.h"
#include "tscc/src/StateControllers/TsRack16/TessaroRack16StateController.h"
#include "tscc/src/StateControllers/TsRack16/Ts16Records.h"
#include "tscc/src/gui/PresetFilePresenter.h"
#include "tscc/src/gui/TessaroView.h"
#include "velmarausblib/src/devices/ProductIds.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <utility>

namespace Velmara::Tessaro {
namespace {

constexpr int kFullPreferences = 0;
constexpr int kMinimiseAndCloseButtons = juce::DocumentWindow::minimiseButton |
                                         juce::DocumentWindow::closeButton;

// The state controller of each model, by product id: one registration per model, with the
// program's services (JUCE timers and prompts among them). A unit of a model without one runs
// without a state controller. The 0xE504's controller changes the view's device GUI on the GUI
// thread and reads what the view published as showing on its job thread.
void RegisterStateControllers(TessaroController& controller, TS4::ITessaro4Ui& view)
{
    // The rack's device objects resolve state parameters by the names of its records.
    Ts16Fw::InstallStateParamLookup();
    controller.SetStateControllerFactory(
        TessaroLib::ProductId::TS4,
        [&view](TessaroController& owner, std::weak_ptr<TessaroLib::LegacyDevice> device,
                USBParameterSet& parameters) -> std::unique_ptr<IDeviceStateController> {
            TS4::Tessaro4Services services;
            services.ui = &view;
            services.showing = &owner.GetShowingComponents();
            services.pollTimers = std::make_shared<JuceGuiTimers>();
            services.holdTimers = std::make_shared<JuceGuiTimers>();
            services.readFirmwareVersion = [&owner] { owner.ReadFirmwareVersion(false); };
            services.deviceRenamed = [&owner] {
                owner.OnDeviceConnectionChanged(owner.GetCurrentIdentifier(), true);
            };
            return std::make_unique<TS4::Tessaro4StateController>(owner, std::move(device), parameters,
                                                                  std::move(services));
        });
    controller.SetStateControllerFactory(
        TessaroLib::ProductId::TSEX,
        [](TessaroController& owner, std::weak_ptr<TessaroLib::LegacyDevice> device,
           USBParameterSet& parameters) -> std::unique_ptr<IDeviceStateController> {
            TSEX::TessaroExServices services;
            services.deviceRenamed = [&owner] {
                owner.OnDeviceConnectionChanged(owner.GetCurrentIdentifier(), true);
            };
            services.stopDevicePolling = [&owner] { owner.StopDevicePolling(); };
            services.updateClockSources = [&owner](USBParameter& clock,
                                                   const std::vector<std::string>& names) {
                owner.UpdateClockSourceList(clock, names);
            };
            services.currentSerial = [&owner] { return owner.GetCurrentIdentifier().serial; };
            services.readFirmwareVersion = [&owner] { owner.ReadFirmwareVersion(false); };
            return std::make_unique<TSEX::TessaroExStateController>(owner, std::move(device), parameters,
                                                                    std::move(services));
        });
    controller.SetStateControllerFactory(
        TessaroLib::ProductId::TSSS,
        [](TessaroController& owner, std::weak_ptr<TessaroLib::LegacyDevice> device,
           USBParameterSet& parameters) -> std::unique_ptr<IDeviceStateController> {
            TsRack16::TessaroRack16Services services;
            services.faderTimers = std::make_shared<JuceGuiTimers>();
            services.saveScreenshot = SaveScreenshotPng;
            services.loadingScreenTimer = std::make_shared<JuceGuiTimers>();
            services.refreshDeviceList = [&owner] { owner.RefreshDeviceList(owner.GetCurrentIdentifier()); };
            return std::make_unique<TsRack16::TessaroRack16StateController>(owner, std::move(device),
                                                                            parameters, std::move(services));
        });
    controller.SetStateControllerFactory(
        TessaroLib::ProductId::TS2,
        [](TessaroController& owner, std::weak_ptr<TessaroLib::LegacyDevice> device,
           USBParameterSet& parameters) -> std::unique_ptr<IDeviceStateController> {
            TS2::Tessaro2Services services;
            services.prompt = std::make_shared<JuceRebootPrompt>();
            services.timers = std::make_shared<JuceGuiTimers>();
            services.readFirmwareVersion = [&owner] { owner.ReadFirmwareVersion(false); };
            services.deviceRenamed = [&owner] {
                owner.OnDeviceConnectionChanged(owner.GetCurrentIdentifier(), true);
            };
            return std::make_unique<TS2::Tessaro2StateController>(owner, std::move(device), parameters,
                                                                  std::move(services));
        });
}

// The default focus of the window is its view (the window's own traverser's without one).
class FocusToView : public juce::KeyboardFocusTraverser {
public:
    explicit FocusToView(juce::Component* view) : mView(view) {}
    juce::Component* getDefaultComponent(juce::Component* parent) override
    {
        return mView != nullptr ? mView : juce::KeyboardFocusTraverser::getDefaultComponent(parent);
    }

private:
    juce::Component* mView;
};

}  // namespace

TessaroApplication::TessaroApplication(ApplicationSurroundings surroundings)
    // Off the desktop until initialise has the view built: the window is mapped once, at its size.
    : juce::DocumentWindow("TessaroCenter", juce::Colour(0xFFFFFFFFu), kMinimiseAndCloseButtons, false),
      mProcesses(surroundings.processes ? *surroundings.processes : mOwnProcesses),
      mPrompts(surroundings.prompts ? *surroundings.prompts : mOwnPrompts),
      mFirmwarePrompts(surroundings.firmwarePrompts ? *surroundings.firmwarePrompts : mOwnFirmwarePrompts),
      mMakePresetFilePresenter(std::move(surroundings.presetFilePresenter)),
      mPresetFilePause(std::move(surroundings.presetFilePause))
{
    if (!mMakePresetFilePresenter)
        mMakePresetFilePresenter = [](TessaroView& view, TessaroController& controller) {
            return std::make_unique<PresetFilePresenter>(view, controller);
        };
    LOG_INFO("gui", "TSCC Window Contruction.");
    setUsingNativeTitleBar(true);
    setResizable(false, false);
    // JUCE gives an activated window the focus when it wants it, even from the text box being edited.
    setWantsKeyboardFocus(false);
    setBackgroundColour(juce::Colour(0xFF000000u));
}

TessaroApplication::~TessaroApplication()
{
    // The window only borrows the view.
    clearContentComponent();
}

std::unique_ptr<juce::ComponentTraverser> TessaroApplication::createKeyboardFocusTraverser()
{
    return std::make_unique<FocusToView>(mView.get());
}

void TessaroApplication::childBoundsChanged(juce::Component* child)
{
    if (child == nullptr || child != mView.get() || !mView->IsRebuilding()) {
        DocumentWindow::childBoundsChanged(child);
        return;
    }
    // The rebuild runs within one message: the window takes the view's size once it is done.
    if (std::exchange(mFitAfterRebuild, true))
        return;
    juce::MessageManager::callAsync([window = juce::Component::SafePointer<TessaroApplication>(this)] {
        if (window == nullptr)
            return;
        window->mFitAfterRebuild = false;
        if (window->mView)
            window->DocumentWindow::childBoundsChanged(window->mView.get());
    });
}

void TessaroApplication::initialise(const juce::String& commandLine)
{
    // First, so that nothing logged during the start-up (an agent that cannot start) is lost.
    LoadLoggingConfiguration();
    juce::LookAndFeel::setDefaultLookAndFeel(JuceVelmaraLib::ALookAndFeel::GetInstance());
    LOG_NOTICE("init", "App Initialise.");
    LOG_NOTICE("init", "Command line:", commandLine.toStdString());
    mSignals = std::make_unique<Platform::TerminationSignalWatcher>(
        [] { juce::MessageManager::callAsync([] { juce::JUCEApplication::quit(); }); });

    mController = std::make_unique<TessaroController>(
        SupportedProductIds(), kFullPreferences,
        TessaroController::Services{std::make_unique<JuceGuiDispatcher>(), mProcesses, mPrompts}, true);
    mView = std::make_unique<TessaroView>();
    RegisterStateControllers(*mController, *mView);
    FirmwareFlowServices firmware;
    firmware.timers = std::make_shared<JuceGuiTimers>();
    firmware.prompts = &mFirmwarePrompts;
    firmware.settings = UpdateManager::LoadUpdateSettings();
    firmware.desktopFolder = Velmara::Platform::FindFolder(Velmara::Platform::Folder::Desktop).value_or("");
    mController->SetFirmwareServices(std::move(firmware));
    LaunchAgent(mProcesses);
    const CommandLineOptions options = ParseCommandLine(commandLine.toStdString());
    mView->SetController(mController.get());
    mController->SetView(mView.get());
    mPresetFilePresenter = mMakePresetFilePresenter(*mView, *mController);
    mPresetFiles =
        std::make_unique<TessaroPresetFileManager>(*mController, *mPresetFilePresenter, mPresetFilePause);
    mController->SetPresetFiles(mPresetFiles.get());

    // The start's preference saves wait for the window: they are written once it is shown.
    mController->HoldPreferenceSaves();
    try {
        mController->Initialise(options, false, true);
        AttachOpenGLWhenUsable(options);
        LOG_INFO("gui", "TSCC Window Initialization.");
        centreWithSize(mView->getWidth(), mView->getHeight());
        setContentNonOwned(mView.get(), true);
        addToDesktop();
        setVisible(true);
        mView->AttachToView();
        mView->SetUpgradeProgress(false);
        toFront(true);
        mShown = true;
        mController->SetMainWindow(this);
        LOG_NOTICE("init", "App Initialise done.");
        if (options.openSettings)
            mView->PressPreferencesButton();
        if (auto* constrainer = getConstrainer())
            constrainer->checkComponentBounds(this);
        mView->grabKeyboardFocus();
        mController->OnStartupComplete();
        juce::MessageManager::callAsync([window = juce::Component::SafePointer<TessaroApplication>(this)] {
            if (window != nullptr && window->mController)
                window->mController->ReleasePreferenceSaves();
        });
    } catch (const std::exception& error) {
        LOG_ERROR("init", "Start-up failed: ", error.what());
        setApplicationReturnValue(EXIT_FAILURE);
        systemRequestedQuit();
    }
}

void TessaroApplication::AttachOpenGLWhenUsable(const CommandLineOptions& options)
{
    const Velmara::Platform::OpenGLChoice choice = Velmara::Platform::ChooseOpenGLForThisDisplay(
        {options.noOpenGL, mController->GetPreference(Velmara::Platform::kOpenGLPreference, false)});
    // TESSARO_OPENGL_WHOLE_FRAMES set: every frame goes to the window whole, as where the display
    // cannot show parts of a frame (for comparing the two).
    if (choice.attach)
        mView->GetViewComp().SetOpenGLAttachment(
            std::make_unique<JuceVelmaraLib::DeclarativeUI::ViewOpenGLAttachment>(
                std::getenv("TESSARO_OPENGL_WHOLE_FRAMES") == nullptr));
}

void TessaroApplication::shutdown()
{
    LOG_INFO("exit", "Shutdown called");
    mSignals.reset();
    mShown = false;
    if (mController) {
        mController->SetMainWindow(nullptr);
        mController->SetView(nullptr);
        mController->SetPresetFiles(nullptr);
    }
    // A running export or import stops at its next pause and is waited for.
    mPresetFiles.reset();
    mPresetFilePresenter.reset();
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    // Every thread that logs belongs to the controller (parameter worker, IPC server, device
    // manager with its hot-plug and rack search threads, polling): the view, then the controller
    // go first, so the log outlives them and keeps what they log while they stop.
    clearContentComponent();
    mView.reset();
    JuceVelmaraLib::ALookAndFeel::DestroyInstance();
    // Its images would otherwise outlive JUCE's count of live images, which reports them as leaks.
    JuceVelmaraLib::VelmaraImageManager::DestroyInstance();
    mController.reset();
    CLog::GetInstance()->Flush();
    CLog::DestroyInstance();
}

void TessaroApplication::Raise()
{
    juce::MessageManager::callAsync([this] {
        setMinimised(false);
        toFront(true);
    });
}

void TessaroApplication::Close()
{
    juce::MessageManager::callAsync([] { juce::JUCEApplication::quit(); });
}

}  // namespace Velmara::Tessaro
