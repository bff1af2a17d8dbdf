#include "tscc/src/gui/TessaroView.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/actions/UIActions.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/graphics/effects/EffectComponents.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/MessageManager/MessageManagerComponents.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"
#include "jucevelmaralib/src/widgets/Tooltips/TooltipComponents.h"
#include "jucevelmaralib/src/widgets/VuMeters/VuMeterComponents.h"
#include "jucevelmaralib/src/widgets/accessibility/AccessibilityLayersManager.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSliderComponents.h"
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxComponents.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"
#include "jucevelmaralib/src/widgets/smallwidgets/SmallWidgetsComponents.h"
#include "jucevelmaralib/src/windows/WindowComponents.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/gui/ParameterText.h"
#include "tscc/src/gui/TessaroUIBuilder.h"

namespace Velmara::Tessaro {

namespace {

using JuceVelmaraLib::IParameterController;
using JuceVelmaraLib::DeclarativeUI::SmartComponent;

constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 640;

// The widget libraries' elements join the table every builder starts from, once.
void RegisterWidgetLibraries()
{
    static const bool registered = [] {
        auto& factory = JuceVelmaraLib::DeclarativeUI::ComponentFactory::Standard();
        JuceVelmaraLib::RegisterEffectComponents(factory);
        JuceVelmaraLib::RegisterWindowComponents(factory);
        JuceVelmaraLib::RegisterTooltipsComponents(factory);
        JuceVelmaraLib::RegisterMessageManagerComponents(factory);
        JuceVelmaraLib::RegisterButtonsComponents(factory);
        JuceVelmaraLib::RegisterDialogsComponents(factory);
        JuceVelmaraLib::RegisterTextBoxComponents(factory);
        JuceVelmaraLib::RegisterVuMeterComponents(factory);
        JuceVelmaraLib::RegisterPresetWidgetComponents(factory);
        JuceVelmaraLib::RegisterComboboxComponents(factory);
        JuceVelmaraLib::RegisterSmallWidgetsComponents(factory);
        JuceVelmaraLib::RegisterListsComponents(factory);
        JuceVelmaraLib::RegisterUIActions(JuceVelmaraLib::DeclarativeUI::ActionFactory::Standard());
        JuceVelmaraLib::RegisterClassicSliderComponents(factory);
        JuceVelmaraLib::RegisterAccessibilityComponents(factory);
        return true;
    }();
    (void)registered;
}

}  // namespace

TessaroView::TessaroView()
{
    setSize(kDefaultWidth, kDefaultHeight);
    setWantsKeyboardFocus(true);
}

TessaroView::~TessaroView()
{
    UnloadBaseGui();
}

void TessaroView::ClearController()
{
    // The bindings' parameter controllers detach from the controller's set while it exists.
    mBindings.clear();
    mController = nullptr;
}

void TessaroView::SetController(TessaroController* controller)
{
    mController = controller;
    if (mController != nullptr)
        mController->LoadPreferences();
}

void TessaroView::AttachToView() {}

void TessaroView::LoadBaseGui(const std::string& path)
{
    UnloadBaseGui();
    RegisterWidgetLibraries();
    mBaseRoot = std::make_unique<SmartComponent>("Base View");
    mBaseRoot->setSize(getWidth(), getHeight());
    addAndMakeVisible(*mBaseRoot);
    mBaseBuilder = std::make_unique<TessaroUIBuilder>(mBaseRoot.get(), mController);
    if (path.empty() || !mBaseBuilder->BuildUI(path, {}, {}, true, nullptr)) {
        LOG_ERROR("gui",
                  "The base user interface was not built: ", path.empty() ? "gui_base.xml not found" : path);
        return;
    }
    setSize(mBaseRoot->getWidth(), mBaseRoot->getHeight());
    BindBaseParameters();
}

SmartComponent* TessaroView::FindBaseComponent(const std::string& title) const
{
    return mBaseBuilder ? mBaseBuilder->FindComponent(title) : nullptr;
}

void TessaroView::BindBaseParameters()
{
    BindText("Device Name", "BASE_Device Selection", [](const IParameterController& device) {
        return device.GetItemList().empty() ? std::string("No device") : device.GetValueText();
    });
    BindText("Connection State", "BASE_AnyConnected", [](const IParameterController& connected) {
        return connected.GetValue() > 0.5f ? std::string("Connected") : std::string("Not connected");
    });
}

void TessaroView::BindText(const std::string& title, const std::string& parameter,
                           std::function<std::string(const IParameterController&)> format)
{
    SmartComponent* target = FindBaseComponent(title);
    const std::optional<std::uint32_t> id = mBaseBuilder->GetParameterId(parameter);
    if (!target || !id)
        return;
    if (auto binding = ParameterText::Bind(*mBaseBuilder, *target, *id, std::move(format)))
        mBindings.push_back(std::move(binding));
}

void TessaroView::LoadDeviceGui(const std::string& path)
{
    LOG_DEBUG("gui", "Device user interface: ", path);
}

void TessaroView::UnloadDeviceGui() {}

void TessaroView::UnloadBaseGui()
{
    mBindings.clear();
    mBaseBuilder.reset();
    mBaseRoot.reset();
}

void TessaroView::SetUpgradeProgress(bool) {}

void TessaroView::PressPreferencesButton() {}

void TessaroView::ShowNoDevice(bool show, const std::string& text)
{
    SmartComponent* overlay = FindBaseComponent("No Device");
    if (!overlay) {
        LOG_WARNING("gui", "No \"No Device\" panel to show: ", text);
        return;
    }
    if (SmartComponent* label = FindBaseComponent("No Device Label"))
        label->SetText(text);
    overlay->setVisible(show);
}

void TessaroView::ShowFirmwareWarning(const USB::UniqueDeviceIdentifier&) {}

void TessaroView::UpdateUpgradeButtons(int, bool) {}

bool TessaroView::ApplySkin(const std::string&)
{
    return false;
}

void TessaroView::SetResolution(const std::string&) {}

void TessaroView::ShowImportWindow(bool) {}

void TessaroView::SetImportOverwrite(bool) {}

void TessaroView::RunWithLoadingScreen(const std::function<void()>& work)
{
    work();
}

void TessaroView::resized()
{
    if (mBaseRoot)
        mBaseRoot->setBounds(getLocalBounds());
}

}  // namespace Velmara::Tessaro
