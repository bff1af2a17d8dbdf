#pragma once

#include "jucevelmaralib/src/widgets/smallwidgets/FileChooserPresenter.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class Button;
class DispersionSlider;

// Edits per-voice spreads (element "dispersion_panel", "nb-voices"): its parameters are the
// discrete "Dispersion_ParameterSelection", one data parameter of nb-voices floats (-1 .. 1) per
// selection value, in value order, and optionally one LED parameter per voice. It builds a
// selector for the edited parameter, "RST"/"EXP"/"IMP" buttons (all voices to 0, export and import
// of every dispersed parameter as "name : v1, v2" lines, the chooser starting in Documents), one
// slider and optionally one LED per voice.
class DispersionPanel : public DeclarativeUI::SmartComponent,
                        public DeclarativeUI::IViewControlled,
                        public DeclarativeUI::ISmartComponentListener {
public:
    static constexpr const char* kSelectionName = "Dispersion_ParameterSelection";

    // Throws CException when the selection parameter is missing or not discrete, or the number of
    // parameters fits neither layout.
    DispersionPanel(const std::string& name, unsigned nbVoices,
                    DeclarativeUI::IParameterControllerGenerator* generator,
                    const std::vector<int>& paramIds);
    ~DispersionPanel() override;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Not owned; the native chooser when null.
    void SetChooserPresenter(IFileChooserPresenter* presenter) { mPresenter = presenter; }
    // Shows a failed export or import to the user; a message box unless replaced.
    void SetErrorPresenter(std::function<void(const std::string&)> show) { mShowError = std::move(show); }
    bool HasVoiceLeds() const { return mHasVoiceLeds; }
    const std::vector<DispersionSlider*>& GetSliders() const { return mSliders; }
    // The dispersed parameter the sliders edit; -1 when the selection shows none.
    int GetSelectedParamId();
    // Writes the sliders' values to the selected parameter, unless they are being set from it.
    void WriteVoices();
    void Export();
    void Import();

    void UpdateAfterChildrenLoading() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

private:
    void CheckLayout();
    void BuildSelector();
    void BuildButtons();
    void BuildVoices();
    Button* AddButton(const std::string& suffix, const std::string& caption, int x);
    template <typename Child>
    Child* AddChild(std::unique_ptr<Child> child, juce::Rectangle<int> bounds);
    std::vector<float> ReadVoices(int paramId);
    void WriteFloats(int paramId, const std::vector<float>& values);
    std::vector<std::string> DispersedNames() const;
    std::optional<std::string> ChooseFile(FileChooserRequest::Mode mode, const std::string& title);
    void ShowError(const std::string& message);

    DeclarativeUI::IParameterControllerGenerator* mGenerator;
    std::vector<int> mParamIds;
    std::vector<std::string> mParamNames;
    int mSelectionIndex = -1;
    int mNbValues = 0;
    unsigned mNbVoices = 0;
    bool mHasVoiceLeds = false;
    std::vector<DispersionSlider*> mSliders;
    Button* mResetButton = nullptr;
    Button* mExportButton = nullptr;
    Button* mImportButton = nullptr;
    bool mUpdating = false;
    JuceFileChooserPresenter mNativePresenter;
    IFileChooserPresenter* mPresenter = nullptr;
    std::function<void(const std::string&)> mShowError;
};

}  // namespace Velmara::JuceVelmaraLib
