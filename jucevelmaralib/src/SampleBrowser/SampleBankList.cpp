#include "jucevelmaralib/src/SampleBrowser/SampleBankList.h"

#include "jucevelmaralib/src/SampleBrowser/SampleBrowserModel.h"

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

std::unique_ptr<DeclarativeUI::SmartComponent> SampleBankList::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto list = std::make_unique<SampleBankList>(creation.title);
    list->ReadListAttributes(creation.node, creation.shared);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    list->mIgnoredBanks = SampleBrowserModel::SplitIgnoredBanks(
        GetStyledStringAttribute(&creation.node, "ignore-banks", style, ""));
    list->SetSampleType(GetStyledStringAttribute(&creation.node, "sample-type", style, "sample"));
    list->SetAdditionalElementName(
        GetStyledStringAttribute(&creation.node, "additional-element-name", style, ""));
    return list;
}

void SampleBankList::SetShowBanks(bool factory, bool user)
{
    mShowFactoryBanks = factory;
    mShowUserBanks = user;
}

void SampleBankList::Populate(bool, bool)
{
    const SampleBrowserModel::BankListSettings settings{.showFactory = mShowFactoryBanks,
                                                        .showUser = mShowUserBanks,
                                                        .bankSubfolder = mBankSubfolder,
                                                        .defaultUserBank = mDefaultUserBank,
                                                        .additionalElement = GetAdditionalElementName(),
                                                        .ignored = mIgnoredBanks};
    for (const SampleBrowserModel::BankRow& row : SampleBrowserModel::ListBankRows(GetRootFolder(), settings))
        AddRow(std::make_unique<SampleBrowserItem>(row.name, row.fixed, row.withLogo, Style(), false),
               row.deletable);
}

int SampleBankList::LayoutItems()
{
    const int width = getWidth();
    const int h = static_cast<int>(std::trunc(0.17 * width));
    const int gap = static_cast<int>(std::trunc(0.2 * h));
    for (int i = 0; i < GetRowCount(); ++i) {
        SampleBrowserItem& row = *GetRow(i);
        row.setBounds(0, i * (h + gap), static_cast<int>(std::trunc(0.916 * width)), h);
        row.ApplyStyle(GetItemStyle());
    }
    return (h + gap) * (GetRowCount() + 1);
}

void SampleBankList::ItemChosen(SampleBrowserItem* item)
{
    if (mOwner)
        mOwner->OnBankSelected(item->GetName(), item->IsFixed() && item->GetName() != mDefaultUserBank);
    SelectItemByName(item->GetName());
    ScrollToAndFocus(*item);
}

void SampleBankList::RemoveItemConfirmed(const std::string& name)
{
    if (mOwner)
        mOwner->OnBankRemoveConfirmed(name);
}

std::string SampleBankList::GetRemoveConfirmationText(const std::string& name)
{
    const std::string& type = GetSampleType();
    return "Are you sure you want to delete bank " + name + " ? All presets using " + type +
           "s coming from this bank will be affected.\nIf any " + type +
           "s of this bank were used in the current preset, they will be removed from their slots.";
}

bool SampleBankList::keyPressed(const juce::KeyPress& key)
{
    if (HandleUpDown(key))
        return true;
    if (key != juce::KeyPress::rightKey)
        return false;
    if (mOwner)
        mOwner->LoadSelectedSample();
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
