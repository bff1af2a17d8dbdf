/*
 * Fills and lays out a list of banks or of added folders, and reports choices and confirmed
 * removals to an Owner. Populate picks the source by mode, then clicks and keys both end in
 * ItemChosen, which records the row in mChosen and tells the owner. The owner can read that row
 * back through GetChosenItem, so mChosen has to follow both selection by name and removal of rows.
 */
#include "jucevelmaralib/src/SampleBrowser/NewSampleBankList.h"

#include "jucevelmaralib/src/SampleBrowser/SampleBrowserModel.h"
#include "jucevelmaralib/src/SampleBrowser/SampleFolderFile.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

NewSampleBankList::NewSampleBankList(const std::string& name) : NewSampleBrowserList(name) {}

std::unique_ptr<DeclarativeUI::SmartComponent> NewSampleBankList::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto list = std::make_unique<NewSampleBankList>(creation.title);
    list->ReadListAttributes(creation.node, creation.shared);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const auto text = [&](const char* name, const char* fallback) {
        return XMLUtils::GetAttributeString(creation.shared, name, &creation.node, style, fallback);
    };
    list->mIgnoredBanks = SampleBrowserModel::SplitIgnoredBanks(text("ignore-banks", ""));
    list->SetSampleType(text("sample-type", "sample"));
    return list;
}

// Takes the row that the base class ended up selecting as the chosen one. When no row is selected,
// mChosen keeps its earlier value.
void NewSampleBankList::SelectItemByName(const std::string& name, bool flag)
{
    NewSampleBrowserList::SelectItemByName(name, flag);
    if (NewSampleBrowserItem* selected = GetSelectedIndex(false) >= 0
                                             ? GetItem(static_cast<std::size_t>(GetSelectedIndex(false)))
                                             : nullptr)
        mChosen = selected;
}

void NewSampleBankList::Populate(bool, bool)
{
    if (mBankMode)
        PopulateBanks();
    else
        PopulateFolders();
}

void NewSampleBankList::PopulateBanks()
{
    const std::vector<SampleBrowserModel::BankRow> rows = SampleBrowserModel::ListBankRows(
        GetRootFolder(),
        {.bankSubfolder = mBankSubfolder, .defaultUserBank = mDefaultUserBank, .ignored = mIgnoredBanks});
    for (const SampleBrowserModel::BankRow& row : rows) {
        const bool factory = !row.deletable;
        // A user bank is marked as default only when its name matches mDefaultUserBank; a factory
        // bank of the same name is not.
        AddItem(row.name,
                {.isFactory = factory,
                 .isBankRow = true,
                 .isDefault = !factory && row.name == mDefaultUserBank,
                 .isFolder = true},
                !factory);
    }
}

void NewSampleBankList::PopulateFolders()
{
    for (const std::string& folder : SampleFolderFile(GetRootFolder()).Read())
        AddItem(folder, {.isFolder = true}, true);
}

// Places the rows from top to bottom and returns the height they need, with room for one extra
// row. An item height of 0 or a negative padding means unset and falls back to a share of the
// width or row height. For width 200 and nothing set, h is 34, gap 6 and margin 16, so rows are
// 184 wide at y 0, 40 and 80, and three rows return 160.
int NewSampleBankList::LayoutItems()
{
    const ItemStyle& style = GetStyle();
    const float w = static_cast<float>(getWidth());
    const float s = style.scale;
    const int h = static_cast<int>(style.itemHeight != 0 ? s * style.itemHeight : 0.17f * w);
    const int gap =
        static_cast<int>(style.itemPaddingY >= 0 ? s * style.itemPaddingY : static_cast<float>(h) * 0.2f);
    const int margin = static_cast<int>(style.itemPaddingX >= 0 ? s * style.itemPaddingX : 0.084f * w);
    for (std::size_t i = 0; i < GetItemCount(); ++i) {
        NewSampleBrowserItem* item = GetItem(i);
        item->setBounds(0, static_cast<int>(i) * (h + gap), getWidth() - margin, h);
        item->ApplyStyle(style);
        item->ApplySelection(style, static_cast<int>(i) == GetSelectedIndex(false));
    }
    return (h + gap) * static_cast<int>(GetItemCount() + 1);
}

void NewSampleBankList::RemoveItemConfirmed(const std::string& name)
{
    if (mOwner)
        mOwner->OnBankRemoveConfirmed(name);
}

void NewSampleBankList::ItemChosen(NewSampleBrowserItem* item, bool)
{
    if (!item)
        return;
    // Set before the owner is told, because NewSampleBrowser answers with a Refresh that reads
    // GetChosenItem.
    mChosen = item;
    // The default user bank is reported as a user bank even if its row is marked factory.
    if (mOwner)
        mOwner->OnBankSelected(item->GetName(), item->IsFactory() && item->GetName() != mDefaultUserBank);
    ScrollToRow(*item);
    TakeKeyboardFocus();
}

std::string NewSampleBankList::GetRemoveConfirmationText(const std::string& name) const
{
    const std::string& type = GetSampleType();
    return "Are you sure you want to delete bank " + name + "? All presets using " + type +
           "s coming from this bank will be affected.\nIf any " + type +
           "s of this bank were used in the current preset, they will be removed from their slots.";
}

// Keeps GetChosenItem from handing out a row that has been removed.
void NewSampleBankList::OnItemRemoved(NewSampleBrowserItem& item)
{
    if (mChosen == &item)
        mChosen = nullptr;
}

void NewSampleBankList::ChooseRow(int index, bool notify)
{
    if (NewSampleBrowserItem* item = index >= 0 ? GetItem(static_cast<std::size_t>(index)) : nullptr) {
        ItemChosen(item, notify);
        SetSelectedIndex(index, notify);
    }
}

bool NewSampleBankList::keyPressed(const juce::KeyPress& key)
{
    const int count = static_cast<int>(GetItemCount());
    const int selected = GetSelectedIndex(false);
    if (key == juce::KeyPress::upKey || key == juce::KeyPress::downKey) {
        const int direction = key == juce::KeyPress::upKey ? -1 : +1;
        // Adding count keeps the left side of % from going negative: with 3 rows, Up from row 0
        // gives (0 - 1 + 3) % 3 = 2, and Down from row 2 gives 6 % 3 = 0. Without a selection
        // either key starts at row 0, and std::max avoids a division by zero in an empty list.
        ChooseRow(selected < 0 ? 0 : (selected + direction + count) % std::max(count, 1), true);
        return true;
    }
    if (key == juce::KeyPress::rightKey) {
        if (mOwner)
            mOwner->LoadSelectedSample();
        return true;
    }
    return false;
}

}  // namespace Velmara::JuceVelmaraLib
