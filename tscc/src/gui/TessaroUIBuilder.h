#pragma once

#include "jucevelmaralib/src/Preset/SamplesProvider.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include <memory>
#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib::TutoEditor {
class TutoEditorLauncher;
}

namespace Velmara::Tessaro {

class TessaroController;
class TessaroPresetManager;

// The control center's builder: widgets bound to parameters get a USBParameterController of the
// controller's set, names are looked up in that set, and preferences are the controller's global
// ones. Without a controller nothing is bound and no preference is found or kept.
class TessaroUIBuilder : public JuceVelmaraLib::DeclarativeUI::UIBuilder {
public:
    // The MIDI assignment manager is not owned (the process-wide one in the program).
    TessaroUIBuilder(JuceVelmaraLib::DeclarativeUI::SmartComponent* root, TessaroPresetManager* presetManager,
                     JuceVelmaraLib::BasicMidiAssignmentManager* midiManager);
    // Closes the tutorial editor while this builder still hears its components.
    ~TessaroUIBuilder() override;

    void SetController(TessaroController* controller) { mController = controller; }
    TessaroController* GetController() const { return mController; }

    JuceVelmaraLib::IParameterController* CreateParameterController(
        std::uint32_t paramId, JuceVelmaraLib::DeclarativeUI::SmartComponent* component,
        JuceVelmaraLib::DeclarativeUI::IParameterView* view) override;
    void ParameterControllerHook(JuceVelmaraLib::IParameterController*, std::int32_t) override {}
    // The id of the named parameter of the controller's set; nothing when it has none.
    std::optional<std::uint32_t> GetParameterId(const std::string& name) override;
    // The controller's application name; empty without one.
    std::string GetProductName() const override;

    // The application's own elements that no widget library registers.
    std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> CreateCustomComponent(
        JuceVelmaraLib::XmlNode& node, const std::string& elementName, const std::string& title) override;

    std::string GetPreference(const std::string& name) const override;
    // The stored text's leading number ("abc" gives 0); nothing when the preference is absent.
    std::optional<float> GetPreferenceFloat(const std::string& name) const override;
    void SetPreference(const std::string& name, const std::string& value) override;
    void SetPreferenceInt(const std::string& name, int value) override;
    // Six decimals: 0.5 is kept as "0.500000".
    void SetPreferenceFloat(const std::string& name, float value);

    // The current window size step: the scale of the tree, and of the device view builder's
    // tree, is its percentage over the last step's; every step gets its pixel size from the
    // declared size of "Device View", which takes the current one. A step name that is not a
    // percentage is logged and stops the update.
    void UpdateRootCompSize() override;
    // The builder of the GUI built into "Device View" (not owned; null: none).
    void SetDeviceViewBuilder(TessaroUIBuilder* builder) { mDeviceViewBuilder = builder; }
    // "Device View" among the root's owned children, at any depth; null when absent.
    JuceVelmaraLib::DeclarativeUI::SmartComponent* GetRootComponent() const;

    static constexpr const char* kDeviceView = "Device View";

    // The tutorial editor over this builder's GUI (one window at a time).
    JuceVelmaraLib::TutoEditor::TutoEditorLauncher& GetTutoEditorLauncher() { return *mTutoEditor; }

private:
    TessaroController* mController = nullptr;
    TessaroUIBuilder* mDeviceViewBuilder = nullptr;
    // The controllers hold no sample paths: no samples manager; the sample root is the user data
    // folder's.
    JuceVelmaraLib::SamplesProvider mSamplesProvider;
    std::unique_ptr<JuceVelmaraLib::TutoEditor::TutoEditorLauncher> mTutoEditor;
};

}  // namespace Velmara::Tessaro
