#pragma once

#include "jucevelmaralib/src/SampleBrowser/SampleBrowserList.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The bank folders of the sample root (element "samplebanklist"): the factory banks below "Factory"
// and the user banks below "User" (each one "bank-subfolder" deeper when set), as its owner shows
// them. Attributes: "ignore-banks" (names split at ","), "sample-type" ("sample"),
// "additional-element-name" (a first fixed row before the factory banks). Up and Down move the
// selection with wrapping, Right loads the selected sample.
class SampleBankList : public SampleBrowserList {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void OnBankSelected(const std::string& name, bool isFactoryRow) = 0;
        virtual void OnBankRemoveConfirmed(const std::string& name) = 0;
        virtual void LoadSelectedSample() = 0;
    };

    explicit SampleBankList(const std::string& name) : SampleBrowserList(name) {}

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void SetOwner(Owner* owner) { mOwner = owner; }
    void SetDefaultUserBank(const std::string& name) { mDefaultUserBank = name; }
    void SetBankSubfolder(const std::string& folder) { mBankSubfolder = folder; }
    void SetShowBanks(bool factory, bool user);

    bool keyPressed(const juce::KeyPress& key) override;

protected:
    int LayoutItems() override;
    void Populate(bool fixedRows, bool withDefaultRow) override;
    void RemoveItemConfirmed(const std::string& name) override;
    void ItemChosen(SampleBrowserItem* item) override;
    std::string GetRemoveConfirmationText(const std::string& name) override;

private:
    Owner* mOwner = nullptr;
    std::string mDefaultUserBank;
    std::string mBankSubfolder;
    std::vector<std::string> mIgnoredBanks;
    bool mShowFactoryBanks = true;
    bool mShowUserBanks = true;
};

}  // namespace Velmara::JuceVelmaraLib
