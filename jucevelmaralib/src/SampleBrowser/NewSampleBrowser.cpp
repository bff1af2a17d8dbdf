/*
 * Keeps two positions: the current bank and sample, which follow the parameters, and the browsed
 * bank, which the user can move without touching them. A row picked in a list arrives at
 * OnSampleChosen or OnSampleCued, WritePath sets the parameter, and UpdateViewFromModel turns a
 * parameter's value back into bank root, bank and sample path. Refresh brings the lists in line
 * with that state: banks first, then samples, then the selection. It does nothing until
 * UpdateAfterChildrenLoading has found the child lists. Folder mode swaps in the second bank list,
 * whose row names serve directly as folder paths.
 */
#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowser.h"

#include "jucevelmaralib/src/SampleBrowser/SampleBrowserModel.h"
#include "jucevelmaralib/src/SampleBrowser/SampleImport.h"
#include "jucevelmaralib/src/SampleBrowser/SamplePlacement.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kSource = "jucevelmaralib/src/SampleBrowser/NewSampleBrowser";

// Collects the ids the browser binds to, leaving out a slot or cue of -1, which means not given.
// Samples {4, 5} with slot 9 and no cue give {4, 5, 9}.
std::vector<int> AllParamIds(const NewSampleBrowser::Params& params)
{
    std::vector<int> ids = params.samples;
    for (const int id : {params.slot, params.cue})
        if (id != -1)
            ids.push_back(id);
    return ids;
}

bool StartsWith(const std::string& text, const char* start)
{
    // Searching backwards from position 0 can only match at the very start, so the rest of the
    // text is not scanned.
    return text.rfind(start, 0) == 0;
}

// Sorts the titled parameters into roles by the start of their titles; other titles are ignored.
// Without titles the single parameter is the only sample, and slot and cue stay at -1.
NewSampleBrowser::Params ReadRoles(const DeclarativeUI::ParametersAttributes& attributes)
{
    NewSampleBrowser::Params params;
    if (attributes.paramNames.empty()) {
        params.samples = {attributes.paramId};
        return params;
    }
    for (std::size_t i = 0; i < attributes.paramNames.size() && i < attributes.paramIds.size(); ++i) {
        const std::string& title = attributes.paramNames[i];
        const int id = attributes.paramIds[i];
        if (StartsWith(title, "sample-path"))
            params.samples.push_back(id);
        else if (StartsWith(title, "cue-sample-path"))
            params.cue = id;
        else if (StartsWith(title, "current-sample"))
            params.slot = id;
    }
    // The slot's value is an index into this list, so the samples are ordered by id and not by
    // their place in the XML: ids 12, 7, 9 become 7, 9, 12, and slot index 0 means 7.
    std::sort(params.samples.begin(), params.samples.end());
    return params;
}

// The parameter's bytes up to the first zero byte.
std::string SamplePathOf(const IParameterController& controller)
{
    const IParameterController::RawValue raw = controller.GetRawValue();
    if (!raw.data)
        return {};
    const auto* bytes = reinterpret_cast<const char*>(raw.data);
    return std::string(bytes, std::find(bytes, bytes + raw.size, '\0'));
}

// Runs LoadRelative's walk over the browser's lists.
class NewBrowserLists : public SampleBrowserModel::IRelativeLoadLists {
public:
    // Made for one walk and holds references, so both lists must outlive it. The flag "which"
    // picks the main or cue selection of the sample list; the bank list is read with false in
    // either case.
    NewBrowserLists(NewSampleBankList& banks, NewSampleList& samples, bool notify, bool which)
        : mBanks(banks), mSamples(samples), mNotify(notify), mWhich(which)
    {}
    int GetBankCount() const override { return static_cast<int>(mBanks.GetItemCount()); }
    int GetSelectedBank() const override { return mBanks.GetSelectedIndex(false); }
    void SelectBankWithWrap(int delta) override { mBanks.SelectWithWrap(delta, mNotify); }
    int GetSampleCount() const override { return static_cast<int>(mSamples.GetItemCount()); }
    int GetSelectedSample() const override { return mSamples.GetSelectedIndex(mWhich); }
    void SelectSampleWithWrap(int delta) override { mSamples.SelectWithWrap(delta, mNotify, mWhich); }

private:
    NewSampleBankList& mBanks;
    NewSampleList& mSamples;
    bool mNotify;
    bool mWhich;
};

}  // namespace

// The base class reads params before the member initializer moves it away, since bases are
// initialized first. From there on the members are used, which is why mHasCue looks at mParams; it
// relies on mParams being declared earlier. CheckParams comes before the registrations, so a wrong
// setup throws first.
NewSampleBrowser::NewSampleBrowser(const std::string& name,
                                   DeclarativeUI::IParameterControllerGenerator* generator, Params params,
                                   Settings settings)
    : SmartComponent(name),
      IViewControlled(generator, AllParamIds(params), this),
      ISmartComponentListener(name + "_Listener"),
      mParams(std::move(params)),
      mSettings(std::move(settings)),
      mHasCue(mParams.cue != -1)
{
    CheckParams();
    // Browsing starts at the current root, but mBrowsedBank stays empty, which Refresh reads as
    // the default bank.
    mCurrentBankRoot = mBrowsedBankRoot = BankRootName(true);
    mCurrentBank = mSettings.defaultBank;
    RegisterSignals();
    RegisterSlots();
}

NewSampleBrowser::~NewSampleBrowser() = default;

// GetCurrentSampleParam maps the slot's value onto the sample list, so the two counts have to
// agree. A sample id without a controller has no name to show and is reported by its number.
void NewSampleBrowser::CheckParams()
{
    if (mParams.slot != -1 && GetParamNbItems(mParams.slot) != static_cast<int>(mParams.samples.size()))
        throw CException(
            "SampleBrowser : Invalid correspondance between current slot discrete values and nb of samples.",
            kSource, 66);
    for (const int id : mParams.samples) {
        IParameterController* controller = FindBoundController(id);
        if (!controller || !controller->HoldsSamplePath())
            throw CException("SampleBrowser : Param '" +
                                 (controller ? GetParamName(id) : std::to_string(id)) +
                                 "' must be an audio sample path.",
                             kSource, 71);
    }
    if (mSettings.sampleRoot.empty())
        throw CException("SampleBrowser : sample root folder not defined.", kSource, 76);
}

std::unique_ptr<DeclarativeUI::SmartComponent> NewSampleBrowser::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const auto required = [&](const char* name) {
        return XMLUtils::GetRequiredStringAttribute(creation.shared, name, &creation.node, style,
                                                    creation.title);
    };
    Settings settings{.sampleRoot = creation.shared.GetSamplesFolder(),
                      .defaultBank = required("default-bank"),
                      .defaultSample = required("default-sample"),
                      .defaultUserBank = required("default-user-bank"),
                      .bankSubfolder = XMLUtils::GetAttributeString(creation.shared, "bank-subfolder",
                                                                    &creation.node, style, "")};
    // The constructor validates the roles and settings, so a bad setup throws here, before the
    // attributes are applied.
    auto browser = std::make_unique<NewSampleBrowser>(creation.title, attributes.builder,
                                                      ReadRoles(attributes), std::move(settings));
    browser->InitFromAttributes(creation.title, creation.node, creation.shared, attributes, false);
    return browser;
}

void NewSampleBrowser::RegisterSignals()
{
    RegisterSignal("FileNameChanged", &mFileNameChanged);
    RegisterSignal("SamplePathChanged", &mSamplePathChanged);
    RegisterSignal("OpenFolderNavigator", &mOpenFolderNavigator);
    RegisterSignal("OpenFileNavigator", &mOpenFileNavigator);
    RegisterSignal("RemovedSample", &mRemovedSample);
    RegisterSignal("RemovedFolder", &mRemovedFolder);
    RegisterSignal("SwitchedToFactoryBankList", &mSwitchedToFactoryBankList);
    RegisterSignal("SampleDoubleClicked", &mSampleDoubleClicked);
}

void NewSampleBrowser::RegisterSlots()
{
    using Text = const std::string&;
    const auto text = [this](const char* name, std::function<void(Text)> action) {
        RegisterSlot<void(Text)>(name, std::move(action));
    };
    const auto plain = [this](const char* name, std::function<void()> action) {
        RegisterSlot<void()>(name, std::move(action));
    };
    // Slots called by name from outside. LoadPrevious and LoadNext move the main selection with
    // notification, whereas the arrow keys in keyPressed move the cue selection without it.
    text("AddFolder", [this](Text path) { AddFolder(path, true); });
    text("AddSample", [this](Text path) { AddSample(path, true, true); });
    text("AddSamples", [this](Text paths) { AddSamples(paths); });
    text("AddMultipleSamples", [this](Text paths) { AddMultipleSamples(paths); });
    text("LoadInSampleRoot", [this](Text bankAndSample) { LoadInSampleRoot(bankAndSample); });
    plain("LoadPrevious", [this] { LoadRelative(-1, true, true); });
    plain("LoadNext", [this] { LoadRelative(+1, true, true); });
    plain("LoadingFailed", [this] { ShowLoadingFailed({}); });
    plain("CloseBrowser", [this] { Hide(); });
    // Forgets the path held by the browser and rebuilds both lists; it doesn't go through
    // WritePath.
    plain("ClearSelection", [this] {
        mCurrentSamplePath.clear();
        Refresh(true, true, true, false);
    });
    RegisterSlot<void(int)>("ViewFactoryBankList", [this](int value) { ViewFactoryBankList(value); });
}

// Looks a child up by the browser's own name plus the suffix, so a browser "Osc1" needs a child
// "Osc1_Close". A missing child throws, which lets callers use the result unchecked.
template <typename T>
T* NewSampleBrowser::RequireChild(const std::string& suffix, const char* text, int line)
{
    T* child = GetOwnedChildAs<T>(GetName() + suffix, true);
    if (!child)
        throw CException(text, kSource, line);
    return child;
}

void NewSampleBrowser::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    mFactoryBankList = RequireChild<NewSampleBankList>(
        "_FactoryBankList", "SampleBrowser : couldn't find sample factory bank list component.", 178);
    mFolderList = RequireChild<NewSampleBankList>(
        "_UserBankList", "SampleBrowser : couldn't find sample user bank list component.", 190);
    // Only this list reads the added folders; the other keeps its initial bank mode.
    mFolderList->SetBankMode(false);
    for (NewSampleBankList* list : {mFactoryBankList, mFolderList}) {
        list->SetOwner(this);
        list->SetDefaultUserBank(mSettings.defaultUserBank);
        list->SetBankSubfolder(mSettings.bankSubfolder);
    }
    mSampleList = RequireChild<NewSampleList>("_SampleList",
                                              "SampleBrowser : couldn't find sample list component.", 203);
    mSampleList->SetOwner(this);
    mSampleList->SetDefaultSampleName(mSettings.defaultSample);
    mClose = RequireChild<SmartComponent>("_Close", "SampleBrowser : couldn't find close button.", 213);
    mImportFolder = RequireChild<SmartComponent>("_ImportFolder",
                                                 "SampleBrowser : couldn't find import folder button.", 222);
    mImportSample = RequireChild<SmartComponent>("_ImportSample",
                                                 "SampleBrowser : couldn't find import sample button.", 231);
    // The clicks come back through ComponentClicked, and ComponentDeleted clears these pointers
    // when a button goes away.
    for (SmartComponent* button : {mClose, mImportFolder, mImportSample})
        button->AddListener(this);
    // Matches the factory root set by the constructor. From here on Refresh has both lists it
    // needs.
    mCurrentBankList = mFactoryBankList;
}

// Shows the value the current sample parameter already holds, then looks up the popup. A component
// of that name that isn't an IMessagePopup fails the cast and throws just like a missing one.
void NewSampleBrowser::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    if (const int current = GetCurrentSampleParam(); current != -1)
        UpdateViewFromModel(static_cast<std::uint32_t>(current));
    mMessagePopup = dynamic_cast<IMessagePopup*>(shared.FindComponent("MessagePopup"));
    if (!mMessagePopup)
        throw std::runtime_error("Mandatory component MessagePopup not found");
}

// Finds the sample parameter that the slot points to, the first one without a slot, or -1 when
// there are no samples.
int NewSampleBrowser::GetCurrentSampleParam()
{
    if (mParams.samples.empty())
        return -1;
    if (mParams.slot == -1)
        return mParams.samples.front();
    const int count = static_cast<int>(mParams.samples.size());
    const float value = GetParamController(mParams.slot)->GetValue();
    // Spreads a slot value from 0 to 1 over the indices and rounds: with 4 samples, 0.34 * 3 =
    // 1.02 gives index 1. A single sample needs no reading of the value, and the clamp below keeps
    // values outside the range within the list.
    const int index = count > 1 ? static_cast<int>(std::lround(value * static_cast<float>(count - 1))) : 0;
    return mParams.samples[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
}

std::string NewSampleBrowser::GetBankSubfolderSuffix() const
{
    return SampleBrowserModel::BankSubfolderSuffix(mSettings.bankSubfolder);
}

// Builds the folder below the sample root that holds the banks, "Factory/Kits" for a bank
// subfolder "Kits". The result is both part of a path in Refresh and the key by which browsed and
// current root are compared, so it should be built here and nowhere else.
std::string NewSampleBrowser::BankRootName(bool isFactory) const
{
    return (isFactory ? "Factory" : "User") + GetBankSubfolderSuffix();
}

void NewSampleBrowser::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    // A slot change alters which sample is current and not a path, so the method runs again with
    // that sample's id.
    if (mParams.slot != -1 && id == mParams.slot) {
        mSwitchingSlot = true;
        if (const int current = GetCurrentSampleParam(); current != -1)
            UpdateViewFromModel(static_cast<std::uint32_t>(current));
        mSwitchingSlot = false;
        return;
    }
    // Changes to samples outside the current slot are ignored here; they are read when the slot
    // moves to them.
    const bool cue = mHasCue && id == mParams.cue;
    if (cue || id == GetCurrentSampleParam())
        UpdateFromValue(id, cue);
}

// Translates a parameter's path into the current bank root, bank and sample, then updates the
// lists and, for the main sample, the signals. An empty value stands for the default sample. The
// bank only moves to the default one if such a sample is configured.
void NewSampleBrowser::UpdateFromValue(int paramId, bool cue)
{
    std::string value = SamplePathOf(*GetParamController(paramId));
    if (value.empty()) {
        if (!mSettings.defaultSample.empty()) {
            mCurrentBankRoot = BankRootName(true);
            mCurrentBank = mSettings.defaultBank;
        }
        if (!cue)
            mCurrentSamplePath = mSettings.defaultSample;
    } else {
        // Placement depends on more than the path: the mode, the depth stored with the last choice
        // and the bank root held so far all go in, so mChosenDepth must be set before the
        // parameter is written.
        const SamplePlacement placement = PlaceSample(value,
                                                      {.sampleRoot = mSettings.sampleRoot,
                                                       .bankSubfolder = mSettings.bankSubfolder,
                                                       .defaultBank = mSettings.defaultBank,
                                                       .folderMode = mFolderMode,
                                                       .chosenDepth = mChosenDepth,
                                                       .hasCue = mHasCue},
                                                      mCurrentBankRoot);
        (cue ? mCueSamplePath : mCurrentSamplePath) = placement.samplePath;
        mCurrentBank = placement.bank;
        mCurrentBankRoot = placement.bankRoot;
    }
    // Only the selection in the sample list follows; its folder stays as it is because
    // updateSamples is false.
    Refresh(false, false, false, cue);
    if (!cue)
        EmitFileName();
}

// Sends the bare name for display, "Boom" for "Drums/Boom.wav", or "Empty". The full path is sent
// only when there is one.
void NewSampleBrowser::EmitFileName()
{
    const std::string& path = mCurrentSamplePath;
    mFileNameChanged(path.empty() ? std::string("Empty") : std::filesystem::path(path).stem().string());
    if (!path.empty())
        mSamplePathChanged(path);
}

// Brings the lists in line with the browsed bank. The order matters: the bank row has to be
// selected before its factory flag is read, and that flag decides how the sample list is filled.
// The force flags are handed on to the lists.
void NewSampleBrowser::Refresh(bool forceBanks, bool forceSamples, bool updateSamples, bool selectCue)
{
    if (!mCurrentBankList || !mSampleList)
        return;
    const std::string shown = mBrowsedBank.empty() ? mSettings.defaultBank : mBrowsedBank;
    mCurrentBankList->SetRootFolder(mSettings.sampleRoot, forceBanks, true, false);
    mCurrentBankList->SelectItemByName(shown);
    // Without a chosen row the flag keeps its last value.
    if (const NewSampleBrowserItem* chosen = mCurrentBankList->GetChosenItem())
        mCurrentBankIsFactory = chosen->IsFactory();
    if (updateSamples && mFolderMode) {
        // In folder mode the name is itself the folder to list, so neither sample root nor bank
        // root is put in front.
        mSampleList->SetRootFolder(shown, forceSamples, false, false);
    } else if (updateSamples) {
        // The default sample is offered as an extra row only in the factory bank it belongs to.
        const bool addDefault = mCurrentBankIsFactory && shown == mSettings.defaultBank &&
                                !mSettings.defaultSample.empty();
        // A root "/S", bank root "Factory" and bank "Drums" give "/S/Factory/Drums".
        const std::filesystem::path bank = std::filesystem::path(mSettings.sampleRoot) / mBrowsedBankRoot /
                                           shown;
        mSampleList->SetRootFolder(bank.string(), forceSamples, mCurrentBankIsFactory, addDefault);
    }
    SelectInSampleList(shown, selectCue);
}

// Marks the sample only when the list shows the bank it lies in, since the same file name may
// occur in another bank. Outside folder mode the roots must match too, as a factory and a user
// bank can share a name. When the bank differs, the main selection is cleared, while a cue update
// leaves the list untouched.
void NewSampleBrowser::SelectInSampleList(const std::string& shownBank, bool selectCue)
{
    if (!mFolderMode && mCurrentBankRoot != mBrowsedBankRoot) {
        if (!selectCue)
            mSampleList->ClearSelection();
        return;
    }
    if (selectCue) {
        if (mCurrentBank == shownBank)
            mSampleList->SelectItemByName(mCueSamplePath, true);
    } else if (mCurrentBank == shownBank) {
        mSampleList->SelectItemByName(mCurrentSamplePath, false);
    } else {
        mSampleList->ClearSelection();
    }
}

void NewSampleBrowser::SwitchBankList(bool isFactory, const std::string& bank)
{
    mBrowsedBankRoot = BankRootName(isFactory);
    mCurrentBankList = mFolderMode ? mFolderList : mFactoryBankList;
    mBrowsedBank = bank;
    // A listener may lead back to ViewFactoryBankList while the signal runs. With the flag set,
    // that call updates the mode and returns, so it can't replace the bank just stored.
    mEmitting = true;
    mSwitchedToFactoryBankList(isFactory ? 1 : 0);
    mEmitting = false;
}

// Value 0 turns folder mode on, and a value above 0 selects the factory root. The mode is taken
// over even when the rest is skipped, so mFolderMode and the sample list agree.
void NewSampleBrowser::ViewFactoryBankList(int value)
{
    mFolderMode = value == 0;
    if (mSampleList)
        mSampleList->SetFolderMode(mFolderMode);
    if (mEmitting || !mCurrentBankList)
        return;
    const std::string root = BankRootName(value > 0);
    NewSampleBankList* target = mFolderMode ? mFolderList : mFactoryBankList;
    std::string bank = mCurrentBankList->GetSelectedName();
    if (bank.empty())
        bank = value > 0 ? mSettings.defaultBank : mSettings.defaultUserBank;
    // Nothing would change, so the forced rebuild of both lists is spared.
    if (root == mBrowsedBankRoot && target == mCurrentBankList && bank == mBrowsedBank)
        return;
    mBrowsedBankRoot = root;
    mCurrentBankList = target;
    mBrowsedBank = bank;
    Refresh(true, true, true, false);
}

// Accepts exactly one "/": "Drums/Kick.wav" is split into factory bank "Drums" and sample
// "Kick.wav", while "Kick.wav" or "a/b/c" is ignored. The default sample is stored as an empty
// path, which UpdateFromValue reads back as the default.
void NewSampleBrowser::LoadInSampleRoot(const std::string& text)
{
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos || text.find('/', slash + 1) != std::string::npos)
        return;
    const std::string sample = text.substr(slash + 1);
    OnBankSelected(text.substr(0, slash), true);
    OnSampleChosen(sample, sample == mSettings.defaultSample, 0);
}

void NewSampleBrowser::LoadRelative(int delta, bool notify, bool which)
{
    if (!mSampleList || !mCurrentBankList)
        return;
    // With no row selected there is nothing to step from, as when another bank is being browsed.
    // The view first returns to the current bank, where the current sample can be selected.
    if (mSampleList->GetSelectedIndex(which) == -1) {
        mBrowsedBankRoot = mCurrentBankRoot;
        mBrowsedBank = mCurrentBank;
        Refresh(true, true, true, false);
    }
    NewBrowserLists lists(*mCurrentBankList, *mSampleList, notify, which);
    SampleBrowserModel::LoadRelative(lists, delta);
}

// Moves only the browsed position; the current bank and the parameters stay as they are until a
// sample is chosen.
void NewSampleBrowser::OnBankSelected(const std::string& bank, bool isFactory)
{
    mBrowsedBank = bank;
    mBrowsedBankRoot = BankRootName(isFactory);
    Refresh(false, false, true, false);
}

// Chooses the row of the main selection, or the first row if there is none. The row is checked
// before use.
void NewSampleBrowser::LoadSelectedSample()
{
    if (!mSampleList)
        return;
    int index = mSampleList->GetSelectedIndex(true);
    if (index == -1)
        mSampleList->SetSelectedIndex(index = 0, true);
    if (NewSampleBrowserItem* row = mSampleList->GetItem(static_cast<std::size_t>(index)))
        mSampleList->ItemChosen(row, true);
}

void NewSampleBrowser::FocusBankList()
{
    if (mCurrentBankList)
        mCurrentBankList->TakeKeyboardFocus();
}

void NewSampleBrowser::OnSampleChosen(const std::string& path, bool clear, std::uint32_t depth)
{
    // Stored first because an update caused by the write passes it to PlaceSample.
    mChosenDepth = depth;
    if (const int current = GetCurrentSampleParam(); current != -1)
        WritePath(current, clear ? std::string() : path);
}

// Without a cue parameter there is nothing to audition through: nothing is written.
void NewSampleBrowser::OnSampleCued(const std::string& path, std::uint32_t depth)
{
    mChosenDepth = depth;
    if (mHasCue && WritePath(mParams.cue, path)) {
        TakeKeyboardFocus();
    }
}

// The limit counts bytes, not characters, so a name with accents reaches it sooner. A path over
// the limit is logged, reported and not written, and false tells OnSampleCued to leave the focus
// alone. An empty value passes; OnSampleChosen clears the parameter with it.
bool NewSampleBrowser::WritePath(int paramId, const std::string& value)
{
    if (value.size() > SampleBrowserModel::kMaxSamplePathBytes) {
        SampleImport::LogPathTooLong("sample", value);
        ShowLoadingFailed("Sample path is too long.");
        return false;
    }
    ParameterValueRecord record;
    record.isText = true;
    record.text = value.data();
    record.textLength = value.size();
    SetParamValueWithSource(paramId, record, true);
    return true;
}

void NewSampleBrowser::OnSampleDoubleClicked(const std::string&)
{
    Hide();
    mSampleDoubleClicked();
}

// Opens at the current sample's bank, dropping wherever the user had browsed before. The browser
// takes the focus only after it is made visible, because TakeKeyboardFocus grabs nothing while the
// component isn't showing.
void NewSampleBrowser::Show()
{
    mBrowsedBankRoot = mCurrentBankRoot;
    mBrowsedBank = mCurrentBank;
    Refresh(true, true, true, false);
    FocusBankList();
    setVisible(true);
    TakeKeyboardFocus();
}

void NewSampleBrowser::TakeKeyboardFocus()
{
    setWantsKeyboardFocus(true);
    if (isShowing())
        grabKeyboardFocus();
}

void NewSampleBrowser::Hide()
{
    setWantsKeyboardFocus(false);
    setVisible(false);
}

bool NewSampleBrowser::keyPressed(const juce::KeyPress& key)
{
    // Escape is not consumed here: after hiding, the key goes on to the sample list in folder
    // mode, or falls through to false.
    if (key == juce::KeyPress::escapeKey)
        Hide();
    if (mFolderMode)
        return mSampleList && mSampleList->keyPressed(key);
    if (key == juce::KeyPress::returnKey) {
        if (mSampleList && mCurrentBankList) {
            // Return turns the cue selection into the main one. With no cue selection, -1 becomes
            // row 0.
            const int cue = std::max(mSampleList->GetSelectedIndex(false), 0);
            if (NewSampleBrowserItem* row = mSampleList->GetItem(static_cast<std::size_t>(cue)))
                mSampleList->ItemChosen(row, true);
            mSampleList->SetSelectedIndex(cue, true);
        }
        return true;
    }
    // Right has a step of 0, so it runs LoadRelative without moving by a row.
    const std::pair<int, int> steps[] = {
        {juce::KeyPress::upKey, -1}, {juce::KeyPress::rightKey, 0}, {juce::KeyPress::downKey, +1}};
    for (const auto& [code, delta] : steps)
        if (key.getKeyCode() == code) {
            LoadRelative(delta, false, false);
            return true;
        }
    return false;
}

void NewSampleBrowser::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    if (component == mClose)
        Hide();
    else if (component == mImportFolder)
        mOpenFolderNavigator();
    else if (component == mImportSample)
        mOpenFileNavigator();
}

// A cleared pointer can't match a later component that happens to get the same address.
void NewSampleBrowser::ComponentDeleted(DeclarativeUI::SmartComponent* component)
{
    for (SmartComponent** button : {&mClose, &mImportFolder, &mImportSample})
        if (*button == component)
            *button = nullptr;
}

}  // namespace Velmara::JuceVelmaraLib
