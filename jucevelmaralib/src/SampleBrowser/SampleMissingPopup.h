#pragma once

#include "jucevelmaralib/src/Preset/AudioSample.h"
#include "jucevelmaralib/src/SampleBrowser/SampleMissingLayout.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/smallwidgets/FileChooserPresenter.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"

#include <juce_events/juce_events.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class ButtonBase;
class IButton;
class TextBox;

// The popup that lists the samples the samples managers miss (element "sample-missing-popup",
// title "SampleMissingPopup"): one row per sample with the missing file's path and a "Locate"
// button ("Reimport" with "copy-no-relocate"), between its children "SampleMissingPopup Top" and
// "SampleMissingPopup Bottom", which holds "SampleMissingPopup Ok Button". It shows itself when a
// sample is reported missing and closes when its last row goes or on "Ok". Locating asks for a file
// and relinks every row missing the same file to it (in reimport mode the file is first copied to
// the missing path). The rows' look: "sample-bg-color", "sample-text-color", "sample-button-hover",
// "sample-font" with "sample-textbox-fontsize" and "sample-button-fontsize". It listens to the
// build's samples manager once the GUI is loaded, and to the managers it is told of later.
class SampleMissingPopup : public ATopLevelComponent,
                           public ISamplesManager::IListener,
                           private juce::MessageListener {
public:
    static constexpr std::uint8_t kTopLevelFlags = 24;
    static constexpr const char* kTitle = "SampleMissingPopup";

    struct Row {
        int id;
        std::string text;
    };

    explicit SampleMissingPopup(const std::string& name);
    ~SampleMissingPopup() override;

    // A title other than kTitle throws CException.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // The three parts are required (CException); the ratios are taken from the loaded width.
    void UpdateAfterChildrenLoading() override;
    // Listens to the build's samples manager and lists the samples it misses.
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void LayoutOwnedChildren() override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

    // Statuses 0, 7 and 9 drop the sample's row; any other adds or updates it.
    void OnSampleChanged(int paramId, int status, const std::string& path) override;
    void OnSamplesManagerDeleted(ISamplesManager* manager) override;
    void SamplesManagerReplaced(ISamplesManager* oldManager, ISamplesManager* newManager) override;

    // Asks for the file of the sample (the row's text) and relinks every row missing it.
    void Locate(int id, const std::string& text);
    // The chooser Locate opens (not owned; null: the system's).
    void SetChooserPresenter(IFileChooserPresenter* chooser)
    {
        mChooser = chooser ? chooser : &mNativeChooser;
    }

    const std::vector<Row>& GetRows() const { return mRows; }
    IButton& GetRowButton(std::size_t index) const { return *mButtons[index]; }
    TextBox& GetRowText(std::size_t index) const { return *mTexts[index]; }
    bool IsReimportMode() const { return mReimport; }

private:
    struct Group {
        ISamplesManager* manager;
        std::vector<int> ids;
    };
    struct RowStyle {
        juce::Colour background, text, buttonHover{0x00FFFFFFu};
        std::optional<std::pair<juce::Font, juce::Font>> fonts;  // the text box's, the button's
    };

    void handleMessage(const juce::Message& message) override;
    void ReadRowStyle(XmlNode& node, DeclarativeUI::SShared& shared);
    void AddGroup(ISamplesManager& manager);
    void RemoveGroup(ISamplesManager* manager);
    ISamplesManager* ManagerOf(int id) const;
    void AddOrUpdateRow(int id, const std::string& text);
    void AddRow(int id, const std::string& text);
    void RemoveRow(int id);
    void StyleRow(TextBox& text, IButton& button) const;
    std::string NewPathFor(const std::string& missing, const std::string& chosen) const;
    void Relink(const std::string& text, const std::string& path);
    void UpdateHeight();
    void PlaceRows();

    bool mReimport = false;
    std::vector<Row> mRows;
    std::vector<std::unique_ptr<IButton>> mButtons;
    std::vector<std::unique_ptr<TextBox>> mTexts;
    std::vector<Group> mGroups;
    DeclarativeUI::SmartComponent* mTop = nullptr;
    DeclarativeUI::SmartComponent* mBottom = nullptr;
    ButtonBase* mOkButton = nullptr;
    SampleMissingLayout mLayout;
    double mTextFontRatio = 1.0;
    double mButtonFontRatio = 1.0;
    RowStyle mStyle;
    bool mStatusArrived = false;
    bool mLayingOut = false;
    JuceFileChooserPresenter mNativeChooser;
    IFileChooserPresenter* mChooser = &mNativeChooser;
};

}  // namespace Velmara::JuceVelmaraLib
