#pragma once

#include "jucevelmaralib/src/debug/StyleChain.h"
#include "jucevelmaralib/src/debug/WidgetEditorPanel.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class Button;
class CodeBox;
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::JuceVelmaraLib::Debug {

class WidgetPreviewer;

// Where the widget editor reads and writes GUI files: the resources folder, the GUI files searched
// for a component (relative to it; the file of the builder holding it first) and the source tree's
// resources folder, the only one saved into.
struct WidgetEditorSources {
    std::filesystem::path resources;
    std::vector<std::string> guiFiles;
    std::filesystem::path sourceResources;
};

// Shows the XML of one component and of the predefined styles it uses in two code boxes, with a
// live preview; Return in a box previews the edited text; the save buttons write the edited element
// back into the file it came from (see SaveEditedElement). Errors of a click show in the preview.
class WidgetEditorAdvancedPanel : public WidgetEditorPanel, private juce::TextEditor::Listener {
public:
    WidgetEditorAdvancedPanel(DeclarativeUI::UIBuilder& builder, DeclarativeUI::SmartComponent& root,
                              WidgetEditorSources sources);
    ~WidgetEditorAdvancedPanel() override;

    // Finds the panel's components (a missing one throws), then clears it.
    void Init() override;
    // Reads the component titled `name` and the styles it and its children use; false when no
    // searched file has it.
    bool LoadComponent(const std::string& name);
    // A template's texts, not from any file.
    void SetTexts(std::string componentText, std::vector<std::string> styleTexts);
    void ShowComponent();
    void Clear();
    // Clears and shows "No widget to show".
    void Reset();
    // The code boxes' texts become the component and current style, and the preview is rebuilt.
    void ApplyEdits();
    // Writes the component or the current style into its file; the error, empty when saved.
    std::string Save(bool style);
    void UpdatePreview();
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;

    const std::string& GetComponentText() const { return mComponentText; }
    const std::vector<std::string>& GetStyleTexts() const { return mStyleTexts; }
    std::size_t GetStyleIndex() const { return mStyleIndex; }
    WidgetPreviewer& GetPreviewer() { return *mPreviewer; }

private:
    void textEditorReturnKeyPressed(juce::TextEditor&) override { ApplyEdits(); }
    void CollectStyles(const std::string& reference);
    void ShowStyle(std::size_t index);
    void Click(DeclarativeUI::SmartComponent* component);

    WidgetEditorSources mSources;
    std::unique_ptr<WidgetPreviewer> mPreviewer;
    CodeBox* mComponentBox = nullptr;
    CodeBox* mStyleBox = nullptr;
    DeclarativeUI::SmartComponent* mComponentFile = nullptr;
    DeclarativeUI::SmartComponent* mStyleFile = nullptr;
    DeclarativeUI::SmartComponent* mStyleCount = nullptr;
    std::vector<Button*> mButtons;
    std::optional<std::string> mComponentSource;
    std::map<std::string, std::string> mComponentVariables;  // of the loop that made the component
    std::string mComponentText;
    std::vector<FoundStyle> mFoundStyles;
    std::vector<std::string> mStyleTexts;
    std::size_t mStyleIndex = 0;
};

}  // namespace Velmara::JuceVelmaraLib::Debug
