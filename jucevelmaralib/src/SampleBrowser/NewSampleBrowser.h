#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleBankList.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleList.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IMessagePopup;

// Posted by the browser to itself after a deletion: kind 0 a bank folder, 1 a sample file.
class NewSampleBrowserMessage : public juce::Message {
public:
    explicit NewSampleBrowserMessage(int kind) : mKind(kind) {}
    int GetKind() const { return mKind; }

private:
    int mKind;
};

// The sample browser shown in place (element "newsamplebrowser"): writes the chosen sample's path
// (at most 256 bytes) into the current sample parameter, or the cued one into the cue parameter,
// and shows the bank of a sample set from anywhere. Parameters: "param", or titled entries
// "sample-path..." (samples), "cue-sample-path" (cue) and "current-sample" (slot, as many values as
// samples). Attributes "default-bank", "default-sample", "default-user-bank" (required),
// "bank-subfolder". Children, by the browser's name and a suffix, all required: "_FactoryBankList",
// "_UserBankList" (bank lists), "_SampleList" (sample list or explorer), "_Close",
// "_ImportFolder", "_ImportSample". Signals "FileNameChanged", "SamplePathChanged",
// "OpenFolderNavigator", "OpenFileNavigator", "RemovedSample", "RemovedFolder",
// "SwitchedToFactoryBankList", "SampleDoubleClicked"; slots "AddFolder", "AddSample", "AddSamples",
// "AddMultipleSamples", "LoadPrevious", "LoadNext", "LoadingFailed", "LoadInSampleRoot",
// "ViewFactoryBankList", "CloseBrowser", "ClearSelection". Imports copy into the user banks;
// deletions never leave the sample root.
class NewSampleBrowser : public DeclarativeUI::SmartComponent,
                         public DeclarativeUI::IViewControlled,
                         public DeclarativeUI::ISmartComponentListener,
                         public NewSampleBankList::Owner,
                         public NewSampleList::Owner,
                         public juce::MessageListener {
public:
    struct Params {
        std::vector<int> samples;
        int slot = -1;
        int cue = -1;
    };
    struct Settings {
        std::string sampleRoot;
        std::string defaultBank;
        std::string defaultSample;
        std::string defaultUserBank;
        std::string bankSubfolder;
    };

    // Throws CException for a slot parameter whose value count differs from the sample count, a
    // sample parameter that holds no sample path, or an empty sample root.
    NewSampleBrowser(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                     Params params, Settings settings);
    ~NewSampleBrowser() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void Show() override;
    void Hide() override;
    bool keyPressed(const juce::KeyPress& key) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;
    void handleMessage(const juce::Message& message) override;

    void OnBankSelected(const std::string& bank, bool isFactory) override;
    void OnBankRemoveConfirmed(const std::string& bank) override;
    void LoadSelectedSample() override;
    void FocusBankList() override;
    void OnSampleChosen(const std::string& path, bool clear, std::uint32_t depth) override;
    void OnSampleCued(const std::string& path, std::uint32_t depth) override;
    void OnSampleRemoveConfirmed(const std::string& path) override;
    void OnSampleDoubleClicked(const std::string& path) override;

    void Refresh(bool forceBanks, bool forceSamples, bool updateSamples, bool selectCue);
    void SwitchBankList(bool isFactory, const std::string& bank);
    void ViewFactoryBankList(int value);
    void LoadInSampleRoot(const std::string& text);
    // Moves the sample list's main (which true) or cue selection by delta, across banks.
    void LoadRelative(int delta, bool notify, bool which);

    void AddFolder(const std::string& path, bool refresh);
    void AddSample(const std::string& path, bool refresh, bool load);
    void AddSamples(const std::string& text);
    void AddMultipleSamples(const std::string& text);
    void AddFolderToFile(const std::string& path);
    void RemoveFolderFromFile(const std::string& path);
    void ShowLoadingFailed(const std::string& reason);

    // "/" and the bank subfolder, or empty.
    std::string GetBankSubfolderSuffix() const;

    // What the browser shows and holds, for tests.
    const std::string& GetCurrentBank() const { return mCurrentBank; }
    const std::string& GetCurrentBankRoot() const { return mCurrentBankRoot; }
    const std::string& GetBrowsedBank() const { return mBrowsedBank; }
    const std::string& GetBrowsedBankRoot() const { return mBrowsedBankRoot; }
    const std::string& GetCurrentSamplePath() const { return mCurrentSamplePath; }
    bool IsFolderMode() const { return mFolderMode; }
    NewSampleBankList* GetCurrentBankList() const { return mCurrentBankList; }
    NewSampleList* GetSampleList() const { return mSampleList; }
    int GetCurrentSampleParam();

private:
    void TakeKeyboardFocus();
    void RegisterSignals();
    void RegisterSlots();
    void CheckParams();
    template <typename T>
    T* RequireChild(const std::string& suffix, const char* text, int line);
    void UpdateFromValue(int paramId, bool cue);
    void EmitFileName();
    void SelectInSampleList(const std::string& shownBank, bool selectCue);
    bool WritePath(int paramId, const std::string& value);
    bool ImportFolderAsBank(const std::string& path);
    void DeleteUserBank(const std::string& name);
    void RemoveAddedFolder(const std::string& path);
    std::string BankRootName(bool isFactory) const;

    Params mParams;
    Settings mSettings;
    bool mHasCue = false;
    std::string mCurrentBankRoot;
    std::string mCurrentBank;
    std::string mCurrentSamplePath;
    std::string mCueSamplePath;
    std::string mBrowsedBankRoot;
    std::string mBrowsedBank;
    bool mCurrentBankIsFactory = false;
    bool mFolderMode = false;
    std::uint32_t mChosenDepth = 0;
    bool mSwitchingSlot = false;
    bool mEmitting = false;
    NewSampleBankList* mFactoryBankList = nullptr;
    NewSampleBankList* mFolderList = nullptr;
    NewSampleBankList* mCurrentBankList = nullptr;
    NewSampleList* mSampleList = nullptr;
    DeclarativeUI::SmartComponent* mClose = nullptr;
    DeclarativeUI::SmartComponent* mImportFolder = nullptr;
    DeclarativeUI::SmartComponent* mImportSample = nullptr;
    IMessagePopup* mMessagePopup = nullptr;

    boost::signals2::signal<void(const std::string&)> mFileNameChanged;
    boost::signals2::signal<void(const std::string&)> mSamplePathChanged;
    boost::signals2::signal<void()> mOpenFolderNavigator;
    boost::signals2::signal<void()> mOpenFileNavigator;
    boost::signals2::signal<void(const std::string&)> mRemovedSample;
    boost::signals2::signal<void(const std::string&)> mRemovedFolder;
    boost::signals2::signal<void(int)> mSwitchedToFactoryBankList;
    boost::signals2::signal<void()> mSampleDoubleClicked;
};

}  // namespace Velmara::JuceVelmaraLib
