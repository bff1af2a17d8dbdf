#include "jucevelmaralib/src/SampleBrowser/SampleBrowser.h"

#include "jucevelmaralib/src/SampleBrowser/SampleBrowserModel.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserSignals.h"
#include "jucevelmaralib/src/SampleBrowser/SampleImport.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace Velmara::JuceVelmaraLib {

namespace {

using SampleBrowserModel::kFactory;
using SampleBrowserModel::kUser;

constexpr const char* kBrowserContext = "SampleBrowser";

// The walk to a neighbouring sample over the browser's current bank list and its sample list.
class BrowserLists : public SampleBrowserModel::IRelativeLoadLists {
public:
    BrowserLists(SampleBrowserList& banks, SampleBrowserList& samples) : mBanks(banks), mSamples(samples) {}
    int GetBankCount() const override { return mBanks.GetRowCount(); }
    int GetSelectedBank() const override { return mBanks.GetSelectedIndex(); }
    void SelectBankWithWrap(int delta) override { mBanks.SelectWithWrap(delta); }
    int GetSampleCount() const override { return mSamples.GetRowCount(); }
    int GetSelectedSample() const override { return mSamples.GetSelectedIndex(); }
    void SelectSampleWithWrap(int delta) override { mSamples.SelectWithWrap(delta); }

private:
    SampleBrowserList& mBanks;
    SampleBrowserList& mSamples;
};

std::vector<int> BrowserParamIds(const DeclarativeUI::ParametersAttributes& attributes)
{
    return attributes.paramIds.empty() ? std::vector<int>{attributes.paramId} : attributes.paramIds;
}

std::string RequiredText(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared,
                         const char* name)
{
    return XMLUtils::GetRequiredStringAttribute(shared, name, &node, style, kBrowserContext);
}

std::string NameOrEmpty(const std::string& name)
{
    return name.empty() ? "Empty" : name;
}

}  // namespace

SampleBrowser::SampleBrowser(const std::string& name, const Settings& settings,
                             DeclarativeUI::IParameterControllerGenerator* generator,
                             const std::vector<int>& paramIds)
    : ATopLevelComponent(name, kCenterOnOpening),
      IViewControlled(generator, paramIds, this),
      mSettings(settings),
      mSignals(std::make_unique<SampleBrowserSignals>())
{
    const int count = static_cast<int>(paramIds.size());
    mSampleCount = count == 1 ? 1 : (settings.additionalParameters ? count / 2 : count - 1);
    mSingle = mSampleCount == 1;
    CheckParameters();
}

SampleBrowser::~SampleBrowser() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> SampleBrowser::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    Settings settings;
    settings.defaultBank = RequiredText(creation.node, style, creation.shared, "default-bank");
    settings.defaultSample = RequiredText(creation.node, style, creation.shared, "default-sample");
    settings.defaultUserBank = RequiredText(creation.node, style, creation.shared, "default-user-bank");
    settings.bankSubfolder = GetStyledStringAttribute(&creation.node, "bank-subfolder", style, "");
    settings.additionalParameters = GetStyledBoolAttribute(&creation.node, style, "additional-parameters",
                                                           false, creation.shared.numericConstants);
    settings.sampleRoot = creation.shared.GetSamplesFolder();
    return std::make_unique<SampleBrowser>(creation.title, settings, attributes.builder,
                                           BrowserParamIds(attributes));
}

void SampleBrowser::CheckParameters()
{
    if (!mSingle && GetParamControllerAt(0)->GetNbItems() != mSampleCount)
        VELMARA_THROW(
            "SampleBrowser : Invalid correspondance between current slot discrete values and nb of samples.");
    for (int slot = 0; slot < mSampleCount; ++slot)
        if (!GetParamController(GetPathParamId(slot))->IsRawData())
            VELMARA_THROW("SampleBrowser : Sample path param must be a data.");
    if (mSettings.sampleRoot.empty())
        VELMARA_THROW("SampleBrowser : sample root folder not defined.");
}

int SampleBrowser::GetCurrentSlot()
{
    return mSingle ? 0 : GetParamControllerAt(0)->GetDiscreteIndex();
}

int SampleBrowser::GetPathParamId(int slot) const
{
    return GetParamIdFromIdx(mSingle ? 0 : slot + 1);
}

int SampleBrowser::GetCurrentPathParamId()
{
    return GetPathParamId(GetCurrentSlot());
}

int SampleBrowser::GetAdditionalParamId()
{
    return GetParamIdFromIdx(mSingle ? 1 : GetCurrentSlot() + mSampleCount + 1);
}

float SampleBrowser::GetAdditionalValue()
{
    return GetParamController(GetAdditionalParamId())->GetValue();
}

void SampleBrowser::SetAdditionalValue(float value)
{
    if (mSettings.additionalParameters)
        GetParamController(GetAdditionalParamId())->SetValue(value, false);
}

std::string SampleBrowser::GetBankSubfolderSuffix() const
{
    return SampleBrowserModel::BankSubfolderSuffix(mSettings.bankSubfolder);
}

std::string SampleBrowser::FactoryFolder() const
{
    return kFactory + GetBankSubfolderSuffix();
}

std::string SampleBrowser::UserFolder() const
{
    return kUser + GetBankSubfolderSuffix();
}

void SampleBrowser::UpdateAfterChildrenLoading()
{
    ATopLevelComponent::UpdateAfterChildrenLoading();
    BindChildren();
}

void SampleBrowser::BindChildren()
{
    const std::string& name = GetName();
    mFactoryBankList = GetOwnedChildAs<SampleBankList>(name + "_FactoryBankList", true);
    if (!mFactoryBankList)
        VELMARA_THROW("SampleBrowser : couldn't find sample factory bank list component.");
    mUserBankList = GetOwnedChildAs<SampleBankList>(name + "_UserBankList", true);
    for (SampleBankList* list : {mFactoryBankList, mUserBankList}) {
        if (!list)
            continue;
        list->SetOwner(this);
        list->SetDefaultUserBank(mSettings.defaultUserBank);
        list->SetBankSubfolder(mSettings.bankSubfolder);
        list->SetShowBanks(list == mFactoryBankList, list == mUserBankList);
    }
    mSampleList = GetOwnedChildAs<SampleList>(name + "_SampleList", true);
    if (!mSampleList)
        VELMARA_THROW("SampleBrowser : couldn't find sample list component.");
    mSampleList->SetOwner(this);
    mSampleList->SetDefaultRowName(mSettings.defaultSample);
    mCloseButton = FindOwnedChild(name + "_Close", true);
    if (!mCloseButton)
        VELMARA_THROW("SampleBrowser : couldn't find close button.");
    mImportFolderButton = FindOwnedChild(name + "_ImportFolder", true);
    mImportSampleButton = FindOwnedChild(name + "_ImportSample", true);
    for (SmartComponent* button : {mCloseButton, mImportFolderButton, mImportSampleButton})
        if (button)
            button->AddListener(this);
    const int present = (mUserBankList ? 1 : 0) + (mImportFolderButton ? 1 : 0) +
                        (mImportSampleButton ? 1 : 0);
    if (present != 0 && present != 3)
        VELMARA_THROW("SampleBrowser : To support user sample, define all children " + name +
                      "_UserBankList, " + name + "_ImportFolder, " + name +
                      "_ImportSample. Define none of them to support only Factory samples");
    mCurrentBankList = mFactoryBankList;
}

void SampleBrowser::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    ATopLevelComponent::InitAfterAllGUILoaded(shared);
    UpdateViewFromModel(static_cast<std::uint32_t>(GetCurrentPathParamId()));
    mMessagePopup = dynamic_cast<MessagePopup*>(shared.FindComponent("MessagePopup"));
    if (!mMessagePopup)
        throw std::runtime_error("Mandatory component MessagePopup not found");
}

void SampleBrowser::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    if (!mSingle && id == GetParamIdFromIdx(0))
        SlotSelected();
    else if (id == GetCurrentPathParamId())
        CurrentPathChanged();
    else if (!mSingle)
        OtherSlotChanged(paramId);
}

void SampleBrowser::SlotSelected()
{
    mUpdating = true;
    if (mSettings.additionalParameters) {
        if (GetAdditionalValue() < 0.5f) {
            mCurrentFolder = FactoryFolder();
            mCurrentBank = mSettings.defaultBank;
            SwitchBankList(true, mSettings.defaultBank);
            Refresh(true, true);
            mUpdating = false;
            return;
        }
        if (mCurrentBank == mSettings.defaultBank && mCurrentFolder == FactoryFolder()) {
            mCurrentBank = kFactory;
            SwitchBankList(true, kFactory);
        }
    }
    CurrentPathChanged();
    mUpdating = false;
}

void SampleBrowser::OtherSlotChanged(std::uint32_t paramId)
{
    const int slot = GetParamIdxFromId(static_cast<int>(paramId)) - 1;
    if (slot < 0 || slot >= mSampleCount)
        return;
    std::string path = GetParamController(GetPathParamId(slot))->GetValueAsString();
    std::replace(path.begin(), path.end(), '\\', '/');
    mSignals->fileNameChangedOnIdx(path.empty() ? "Empty" : fs::path(path).stem().string(), slot);
}

void SampleBrowser::CurrentPathChanged()
{
    const std::string path = GetParamController(GetCurrentPathParamId())->GetValueAsString();
    if (path.empty()) {
        if (!mSettings.defaultSample.empty()) {
            mCurrentFolder = FactoryFolder();
            mCurrentBank = mSettings.defaultBank;
        }
        mCurrentName = mSettings.defaultSample;
    } else {
        const SampleBrowserModel::SampleLocation location = SampleBrowserModel::LocateSample(
            path, mSettings.sampleRoot, GetBankSubfolderSuffix(), mSettings.defaultBank);
        mCurrentFolder = location.folder;
        mCurrentBank = location.bank;
        mCurrentName = location.name;
    }
    if (!(mUpdating && !mSingle))
        SwitchBankListForFolder(mCurrentFolder, mCurrentBank);
    Refresh(false, false);
    mSignals->fileNameChanged(NameOrEmpty(mCurrentName));
    mSignals->fileNameChangedOnIdx(NameOrEmpty(mCurrentName), GetCurrentSlot());
}

SampleBankList* SampleBrowser::BankListFor(bool isFactory) const
{
    return isFactory || !mUserBankList ? mFactoryBankList : mUserBankList;
}

// The flag is put back rather than cleared, so that a switch inside a slot change keeps it.
void SampleBrowser::SwitchBankList(bool isFactory, const std::string& bank)
{
    mBrowsedFolder = isFactory ? FactoryFolder() : UserFolder();
    mCurrentBankList = BankListFor(isFactory);
    mBrowsedBank = bank;
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    mSignals->switchedToFactoryBankList(isFactory ? 1 : 0);
    mUpdating = wasUpdating;
}

void SampleBrowser::SwitchBankListForFolder(const std::string& folder, const std::string& bank)
{
    if (mSettings.additionalParameters && folder.empty() && bank.empty())
        SwitchBankList(true, mSettings.defaultBank);
    else
        SwitchBankList(folder == FactoryFolder(), bank);
}

void SampleBrowser::OnViewFactoryBankList(bool isFactory)
{
    if (mUpdating)
        return;
    mBrowsedFolder = isFactory ? FactoryFolder() : UserFolder();
    mCurrentBankList = BankListFor(isFactory);
    const std::string& selected = mCurrentBankList->GetSelectedName();
    mBrowsedBank = !selected.empty() ? selected
                                     : (isFactory ? mSettings.defaultBank : mSettings.defaultUserBank);
    Refresh(true, true);
}

void SampleBrowser::Refresh(bool forceBankList, bool forceSampleList)
{
    if (mSettings.additionalParameters)
        mSignals->additionalDisplaySelected(GetAdditionalValue() != 0.0f ? 1 : 0);
    if (!mCurrentBankList || !mSampleList)
        return;
    mCurrentBankList->SetRootFolder(mSettings.sampleRoot, forceBankList, true, false);
    mCurrentBankList->SelectItemByName(mBrowsedBank);
    mFactoryView = mCurrentBankList == mFactoryBankList;
    const bool withDefaultRow = mFactoryView && mBrowsedBank == mSettings.defaultBank &&
                                !mSettings.defaultSample.empty();
    const std::string bank = (fs::path(mSettings.sampleRoot) / mBrowsedFolder / mBrowsedBank).string();
    mSampleList->SetRootFolder(bank, forceSampleList, mFactoryView, withDefaultRow);
    const bool browsingCurrent = mBrowsedFolder == mCurrentFolder && mBrowsedBank == mCurrentBank;
    mSampleList->SelectItemByName(browsingCurrent ? mCurrentName : std::string());
}

void SampleBrowser::Show()
{
    if (mBrowsedFolder.empty() || mBrowsedBank.empty())
        SwitchBankListForFolder(mCurrentFolder, mCurrentBank);
    Refresh(true, true);
    ATopLevelComponent::Show();
    FocusBankList();
}

void SampleBrowser::Hide()
{
    setWantsKeyboardFocus(false);
    ATopLevelComponent::Hide();
}

bool SampleBrowser::keyPressed(const juce::KeyPress& key)
{
    if (key == juce::KeyPress::upKey || key == juce::KeyPress::downKey) {
        LoadRelative(key == juce::KeyPress::upKey ? -1 : 1);
        return true;
    }
    return false;
}

void SampleBrowser::LoadRelative(int delta)
{
    if (mBrowsedFolder != mCurrentFolder || mBrowsedBank != mCurrentBank) {
        SwitchBankListForFolder(mCurrentFolder, mCurrentBank);
        Refresh(false, false);
    }
    if (!mSampleList || !mCurrentBankList)
        return;
    BrowserLists lists(*mCurrentBankList, *mSampleList);
    SampleBrowserModel::LoadRelative(lists, delta);
}

void SampleBrowser::OnBankSelected(const std::string& name, bool)
{
    mBrowsedBank = name;
    Refresh(false, false);
}

void SampleBrowser::LoadSelectedSample()
{
    mSampleList->ChooseRow(std::max(0, mSampleList->GetSelectedIndex()));
}

void SampleBrowser::FocusBankList()
{
    if (mCurrentBankList)
        mCurrentBankList->TakeFocus();
}

void SampleBrowser::OnSampleChosen(const std::string& path, bool clear)
{
    const std::string data = clear ? std::string() : path;
    if (data.size() > SampleBrowserModel::kMaxSamplePathBytes) {
        SampleImport::LogPathTooLong("sample", data);
        ShowLoadingFailed("Sample path is too long.");
        return;
    }
    ParameterValueRecord record;
    record.isText = true;
    record.text = data.data();
    record.textLength = data.size();
    SetParamValueWithSource(GetCurrentPathParamId(), record, true);
    if (!hasKeyboardFocus(false) && isShowing()) {
        setWantsKeyboardFocus(true);
        grabKeyboardFocus();
    }
}

void SampleBrowser::CloseBrowser(const std::string&)
{
    Hide();
}

void SampleBrowser::ShowLoadingFailed(const std::string& text)
{
    if (!mMessagePopup)
        return;
    mMessagePopup->SetPopupType(IMessagePopup::Error);
    mMessagePopup->SetTitle("Loading failed");
    mMessagePopup->SetMessage("Failed to load sample" + (text.empty() ? std::string(".") : ": " + text));
    mMessagePopup->SetButton(
        0, "Ok", [] { return true; }, true, true);
    mMessagePopup->Show();
}

void SampleBrowser::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event)
{
    if (component != nullptr && component == mCloseButton)
        Hide();
    else if (component != nullptr && component == mImportFolderButton)
        mSignals->openFolderNavigator();
    else if (component != nullptr && component == mImportSampleButton)
        mSignals->openFileNavigator();
    else
        ATopLevelComponent::ComponentClicked(component, event);
}

void SampleBrowser::ComponentDeleted(DeclarativeUI::SmartComponent* component)
{
    for (SmartComponent** button : {&mCloseButton, &mImportFolderButton, &mImportSampleButton})
        if (*button == component)
            *button = nullptr;
    ATopLevelComponent::ComponentDeleted(component);
}

}  // namespace Velmara::JuceVelmaraLib
