/*
 * Makes the GUI markup element "sls-toolbar" available to the component factory. When a layout
 * containing it is built, the registered function takes the controller from the building
 * TessaroUIBuilder, wraps it in a preset file and a toolbar host, and hands both to
 * SoftwareMixerToolbar::Create. From then on the toolbar's preferences, file choosers and errors
 * go through the host to the controller, and the preset values go through the preset file to the
 * same controller.
 */
#include "basictools/core/CException.h"
#include "tscc/src/Controller/core/ITessaroView.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/Controller/params/MixerPresetFile.h"
#include "tscc/src/gui/SoftwareMixerToolbar.h"
#include "tscc/src/gui/TessaroUIBuilder.h"

namespace Velmara::Tessaro {

namespace {

// The toolbar's host in the application: the controller's global preferences and prompts, JUCE's
// synchronous menu and message loop.
class ControllerToolbarHost : public ISoftwareMixerToolbarHost {
public:
    explicit ControllerToolbarHost(TessaroController& controller) : mController(controller) {}

    std::string GetPreference(const std::string& key) override
    {
        return mController.GetPreference(key, false);
    }
    void SetPreference(const std::string& key, const std::string& value) override
    {
        mController.SetPreference(key, value, false);
    }
    std::string ChooseFileToOpen(const std::string& title, const std::string& startFolder,
                                 const std::string& pattern) override
    {
        return mController.Prompts().ChooseFileToOpen(title, startFolder, pattern);
    }
    std::string ChooseFileToSave(const std::string& title, const std::string& initialFile,
                                 const std::string& pattern) override
    {
        return mController.Prompts().ChooseFileToSave(title, initialFile, pattern);
    }
    int ShowMenu(juce::PopupMenu& menu, const juce::PopupMenu::Options& options) override
    {
        return menu.showMenu(options);
    }
    // Each call dispatches messages for up to 50 ms and then returns, so the waiting caller can
    // test its condition between calls while popups still get their clicks.
    void RunMessageLoopSlice() override { juce::MessageManager::getInstance()->runDispatchLoopUntil(50); }
    void ShowError(const std::string& title, const std::string& message) override
    {
        mController.Prompts().ShowMessageWithOk(title, message, 400, 200);
    }

private:
    // Held by reference and not owned: the controller has to outlive the toolbar that owns this
    // host.
    TessaroController& mController;
};

}  // namespace

void RegisterSoftwareMixerToolbar(JuceVelmaraLib::DeclarativeUI::ComponentFactory& factory)
{
    factory.Register(
        "sls-toolbar",
        [](const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
            -> std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> {
            // Casting the address gives null for another kind of builder instead of throwing, so a
            // wrong builder and a builder without a controller both end in the exception below,
            // which names the element.
            auto* builder = dynamic_cast<TessaroUIBuilder*>(&creation.builder);
            TessaroController* controller = builder != nullptr ? builder->GetController() : nullptr;
            if (controller == nullptr)
                throw CException("sls-toolbar " + creation.title + " needs the application controller",
                                 "Velmara::Tessaro::RegisterSoftwareMixerToolbar", __LINE__);
            SoftwareMixerToolbar::Services services{
                std::make_unique<MixerPresetFile>(
                    controller->GetParameterSet(),
                    [controller](std::int32_t id, const std::string& text, float value) {
                        // The captured raw pointer is used whenever the preset file writes a
                        // value, long after this function has returned, so the controller must
                        // outlive the toolbar.
                        controller->SetParameterInGuiThread(id, text, false, value);
                    }),
                std::make_unique<ControllerToolbarHost>(*controller), MixerPresetFolders::FromSystem()};
            return SoftwareMixerToolbar::Create(creation, std::move(services));
        });
}

}  // namespace Velmara::Tessaro
