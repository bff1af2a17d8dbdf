#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBankList.h"
#include "jucevelmaralib/src/SampleBrowser/SampleList.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"

#include <juce_events/juce_events.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class MessagePopup;
struct SampleBrowserSignals;

// The panel that picks the sample of a sample slot (element "samplebrowser"): a factory bank list
// "<name>_FactoryBankList", a sample list "<name>_SampleList" and a close button "<name>_Close",
// and, all three or none, a user bank list "<name>_UserBankList" with the import buttons
// "<name>_ImportFolder" and "<name>_ImportSample". Attributes "default-bank", "default-sample",
// "default-user-bank" (required), "bank-subfolder", "additional-parameters". Parameters: the sample
// path (a data parameter) alone, or a slot selector, the slots' paths and, with additional
// parameters, one more per slot. Choosing a sample writes its path (at most 256 bytes) into the
// current slot's path; a path change moves the lists to its bank and emits "FileNameChanged" and
// "FileNameChangedOnIdx". Imports copy into the user banks; deletions ask the "MessagePopup" first.
// Slots "AddFolder", "AddSample", "AddSamples", "AddMultipleSamples", "LoadPrevious", "LoadNext",
// "LoadingFailed", "LoadInSampleRoot", "ViewFactoryBankList", "AdditionalParamTrigger",
// "FactoryButtonClicked"; signals "OpenFolderNavigator", "OpenFileNavigator", "RemovedSample",
// "RemovedFolder", "SwitchedToFactoryBankList", "AdditionalDisplaySelected".
class SampleBrowser : public ATopLevelComponent,
                      public DeclarativeUI::IViewControlled,
                      public SampleBankList::Owner,
                      public SampleList::Owner,
                      public juce::MessageListener {
public:
    struct Settings {
        std::string defaultBank;
        std::string defaultSample;
        std::string defaultUserBank;
        std::string bankSubfolder;
        bool additionalParameters = false;
        std::string sampleRoot;
    };

    // Throws CException when the slot selector's items differ from the slots, a path parameter is
    // not a data parameter, or the sample root is empty.
    SampleBrowser(const std::string& name, const Settings& settings,
                  DeclarativeUI::IParameterControllerGenerator* generator, const std::vector<int>& paramIds);
    ~SampleBrowser() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Copies a folder's accepted samples into a new user bank and shows it.
    void AddFolder(const std::string& path, bool refresh);
    // Copies a sample into the browsed bank (a user bank outside sound-design mode); with choose,
    // the copy becomes the slot's sample.
    void AddSample(const std::string& path, bool refresh, bool choose);
    // ";"-separated folders and files, each imported as its kind; the last file is chosen.
    void AddMultipleSamples(const std::string& text);
    // The previous (-1) or next (+1) sample, across banks.
    void LoadRelative(int delta);
    void ShowLoadingFailed(const std::string& text);

    std::string GetBankSubfolderSuffix() const;
    void SwitchBankList(bool isFactory, const std::string& bank);
    void Refresh(bool forceBankList, bool forceSampleList);

    const std::string& GetCurrentFolder() const { return mCurrentFolder; }
    const std::string& GetCurrentBank() const { return mCurrentBank; }
    const std::string& GetCurrentName() const { return mCurrentName; }
    const std::string& GetBrowsedFolder() const { return mBrowsedFolder; }
    const std::string& GetBrowsedBank() const { return mBrowsedBank; }
    SampleBankList* GetCurrentBankList() const { return mCurrentBankList; }
    SampleList* GetSampleList() const { return mSampleList; }

    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void Show() override;
    void Hide() override;
    bool keyPressed(const juce::KeyPress& key) override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    bool RegisterSlotOnDemand(const std::string& name) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void handleMessage(const juce::Message& message) override;

    void OnBankSelected(const std::string& name, bool isFactoryRow) override;
    void OnBankRemoveConfirmed(const std::string& name) override;
    void LoadSelectedSample() override;
    void FocusBankList() override;
    void OnSampleChosen(const std::string& path, bool clear) override;
    void OnSampleRemoveConfirmed(const std::string& path) override;
    void CloseBrowser(const std::string& selectedName) override;

private:
    void CheckParameters();
    int GetCurrentSlot();
    int GetPathParamId(int slot) const;
    int GetCurrentPathParamId();
    int GetAdditionalParamId();
    float GetAdditionalValue();
    void BindChildren();
    std::string FactoryFolder() const;
    std::string UserFolder() const;
    void SlotSelected();
    void OtherSlotChanged(std::uint32_t paramId);
    void CurrentPathChanged();
    void SwitchBankListForFolder(const std::string& folder, const std::string& bank);
    void OnViewFactoryBankList(bool isFactory);
    SampleBankList* BankListFor(bool isFactory) const;
    void AddSamples(const std::string& text);
    void LoadInSampleRoot(const std::string& text);
    void SetAdditionalValue(float value);
    // An import that failed part way, told in the message popup (the causes are logged).
    void ShowImportFailed(const std::string& path);

    Settings mSettings;
    int mSampleCount = 1;
    bool mSingle = true;
    std::string mCurrentFolder;
    std::string mCurrentBank;
    std::string mCurrentName;
    std::string mBrowsedFolder;
    std::string mBrowsedBank;
    bool mFactoryView = true;
    bool mUpdating = false;
    bool mSavedWantsFocus = false;
    SampleBankList* mCurrentBankList = nullptr;
    SampleList* mSampleList = nullptr;
    SampleBankList* mFactoryBankList = nullptr;
    SampleBankList* mUserBankList = nullptr;
    DeclarativeUI::SmartComponent* mCloseButton = nullptr;
    DeclarativeUI::SmartComponent* mImportFolderButton = nullptr;
    DeclarativeUI::SmartComponent* mImportSampleButton = nullptr;
    MessagePopup* mMessagePopup = nullptr;
    std::unique_ptr<SampleBrowserSignals> mSignals;
};

}  // namespace Velmara::JuceVelmaraLib
