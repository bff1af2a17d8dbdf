#pragma once

#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserList.h"

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The bank list of the sample browser (element "newsamplebanklist"). In bank mode it lists the
// factory banks below the root's "Factory" folder and then the user banks below "User" (the
// default user bank first, made when missing); in folder mode the folders of the root's
// "folder_explorer_path.xml". Attributes: the list attributes, "ignore-banks" (names split at ",")
// and "sample-type" ("sample", the word of the removal question). Up and Down step with wrapping,
// Right asks the owner to load the selected sample.
class NewSampleBankList : public NewSampleBrowserList {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void OnBankSelected(const std::string& bank, bool isFactory) = 0;
        virtual void OnBankRemoveConfirmed(const std::string& bank) = 0;
        virtual void LoadSelectedSample() = 0;
    };

    explicit NewSampleBankList(const std::string& name);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void SetOwner(Owner* owner) { mOwner = owner; }
    void SetDefaultUserBank(std::string bank) { mDefaultUserBank = std::move(bank); }
    void SetBankSubfolder(std::string subfolder) { mBankSubfolder = std::move(subfolder); }
    void SetBankMode(bool bankMode) { mBankMode = bankMode; }
    bool IsBankMode() const { return mBankMode; }
    NewSampleBrowserItem* GetChosenItem() const { return mChosen; }

    void SelectItemByName(const std::string& name, bool flag = false) override;
    int LayoutItems() override;
    void Populate(bool a, bool b) override;
    void RemoveItemConfirmed(const std::string& name) override;
    void ItemChosen(NewSampleBrowserItem* item, bool notify) override;
    std::string GetRemoveConfirmationText(const std::string& name) const override;
    void OnItemRemoved(NewSampleBrowserItem& item) override;
    bool keyPressed(const juce::KeyPress& key) override;

    // Chooses the row as a key or a step of the browser does.
    void ChooseRow(int index, bool notify);

private:
    void PopulateBanks();
    void PopulateFolders();

    Owner* mOwner = nullptr;
    NewSampleBrowserItem* mChosen = nullptr;
    std::string mDefaultUserBank;
    std::string mBankSubfolder;
    std::vector<std::string> mIgnoredBanks;
    bool mBankMode = true;
};

}  // namespace Velmara::JuceVelmaraLib
