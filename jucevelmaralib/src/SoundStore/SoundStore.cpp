/*
 * Connects the store page of the GUI with the store controller, in both directions. Slots and
 * listener callbacks pass user actions to the controller, and the controller's answers come back
 * as signals, badge counts, result rows and preset comments. Binding happens once the whole GUI is
 * loaded, and only when the controller has no page yet; mBound remembers this, so that only the
 * bound page releases the controller on destruction. Child components may be absent from the GUI,
 * so the methods check their pointers before use.
 */
#include "jucevelmaralib/src/SoundStore/SoundStore.h"

#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "jucevelmaralib/src/PresetDatabase/IFilterView.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/SoundStore/PackInfoViewer.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"
#include "jucevelmaralib/src/SoundStore/StoreResultList.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

namespace Velmara::JuceVelmaraLib {
namespace SoundStoreNames {

// Emitting looks signals up by these names, so a name used with Emit or EmitText must be in the
// list of its kind; otherwise the call only logs an error.
constexpr const char* kFlagSignals[] = {"PackDownloading", "StoreInitializing", "ShowPromos",
                                        "ShowCollection", "ShowNoResults"};
constexpr const char* kTextSignals[] = {"EmailChanged", "CollectionTitle", "NoResultsMessage"};
constexpr const char* kSignals[] = {"ShowPackPage", "ClosePackPage", "OpenStore", "CloseStore"};
// Switched by the GUI XML through the page's signals; a missing one is logged by the lookup.
constexpr const char* kPages[] = {"Store Home Page", "Store Browse Page", "Store Library Page",
                                  "Store Pack Page"};
constexpr const char* kViewport = "Sound Banks Viewport";
// The components the page binds besides its pages and the controller's views.
constexpr const char* kBound[] = {"Pack Info Viewer",
                                  "Sound Store Comments Container",
                                  "Sound Store Preset Comments",
                                  "Store PRL Body",
                                  "Store PRL Header",
                                  kViewport,
                                  "Login Email",
                                  "Login Password",
                                  "Login Button",
                                  "Login Cancel",
                                  "Login Message",
                                  "Login In Progress"};

// Children of hidden containers are built when first looked up: those the page binds are built
// before it looks for them.
void BuildWaitingChildren(DeclarativeUI::SShared& shared)
{
    if (shared.deferredChildren == nullptr)
        return;
    const auto build = [&](const char* name) {
        // The work is done in the condition: it repeats until nothing that holds the name is
        // waiting, as a container just built can contain another one.
        while (shared.deferredChildren->BuildHolding(name)) {
        }
    };
    for (const char* name : kBound)
        build(name);
    for (const char* name : SoundStoreController::kPageViewNames)
        build(name);
}

template <typename Signal, typename... Args>
void Fire(std::map<std::string, Signal>& signals, const std::string& name, const Args&... args)
{
    // Uses find because operator[] would add an empty signal for a misspelt name and hide the
    // mistake.
    const auto found = signals.find(name);
    if (found != signals.end())
        found->second(args...);
    else
        LOG_ERROR("soundstore", "The store page has no signal ", name);
}

}  // namespace SoundStoreNames

// The controller is kept by reference and used again in the destructor, so it must outlive the
// page. Signals and slots are registered here so that they exist before anything connects to them
// by name.
SoundStore::SoundStore(const std::string& name, SoundStoreController& controller)
    : SmartComponent(name), ISmartComponentListener(name + "_Listener"), mController(controller)
{
    RegisterSignals();
    RegisterSlots();
}

SoundStore::~SoundStore()
{
    // The list and the header hold this page as a listener and must not call it once it is gone.
    if (mList != nullptr)
        mList->RemoveListener(this);
    if (mHeader != nullptr)
        mHeader->RemoveListener(this);
    // A page that never bound must leave the controller alone, because another page may be
    // registered there.
    if (!mBound)
        return;
    // Closing the GUI with the store open counts as having seen the new packs. This runs while the
    // page is still registered.
    if (mController.IsStoreOpen())
        mController.ClearNewPacks();
    mController.SetSoundStore(nullptr);
}

std::unique_ptr<DeclarativeUI::SmartComponent> SoundStore::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    // Two checks guard the page: a missing manager throws here, and a browser controller of
    // another kind throws in the call below.
    IPresetManager* manager = creation.builder.GetPresetManager();
    if (manager == nullptr)
        VELMARA_THROW("Can't use the SoundStore if there's no SoundStoreController !");
    return std::make_unique<SoundStore>(creation.title,
                                        GetSoundStoreControllerOrThrow(*manager, "the SoundStore"));
}

void SoundStore::RegisterSignals()
{
    // operator[] creates the entry and its address is handed out. std::map never moves its nodes,
    // so the address stays valid while further signals are added.
    for (const char* name : SoundStoreNames::kFlagSignals)
        RegisterSignal(name, &mFlagSignals[name]);
    for (const char* name : SoundStoreNames::kTextSignals)
        RegisterSignal(name, &mTextSignals[name]);
    for (const char* name : SoundStoreNames::kSignals)
        RegisterSignal(name, &mSignals[name]);
}

void SoundStore::RegisterSlots()
{
    RegisterSlot<void(int)>("SoundStoreOpened", [this](int opened) { OnStoreOpened(opened); });
    RegisterSlot<void(const std::string&)>(
        "FilterBanks", [this](const std::string& text) { mController.FilterBanks(text); });
    RegisterSlot<void(const std::string&)>("OpenPackPage",
                                           [this](const std::string& name) { OpenPackPage(name); });
    RegisterSlot<void()>("StopPlayingAudioDemo", [this] {
        if (IPresetManager* manager = mController.GetPresetManager())
            manager->StopAudioDemo();
    });
}

void SoundStore::OnStoreOpened(int opened)
{
    // Opening the store hides the badges at once; closing it leaves them as they are until the
    // counters are next updated.
    if (opened != 0)
        for (DeclarativeUI::SmartComponent* badge : {mLeftBadge, mToolbarBadge})
            if (badge != nullptr && badge->isVisible())
                badge->setVisible(false);
    mController.SetStoreOpen(opened != 0);
}

void SoundStore::ShowDownloadFailure(const std::string& packName)
{
    // The popup is only known after InitAfterAllGUILoaded; a failure before that is not shown.
    if (mMessagePopup == nullptr)
        return;
    mMessagePopup->SetPopupType(IMessagePopup::Error);
    mMessagePopup->SetMessage("The pack \"" + packName +
                              "\" could not be downloaded. Please try again later.");
    mMessagePopup->Show();
}

// The pack is revealed in the store's lists, becomes the current pack and the pack page shows it.
void SoundStore::OpenPackPage(const std::string& name)
{
    mController.SelectPack(name);
    mController.OpenPackPage(name);
    // Comes last because the current pack is the requested one only after the controller has
    // opened its page.
    if (auto* viewer = dynamic_cast<PackInfoViewer*>(mController.GetPackInfoView()))
        viewer->SetPack(mController.GetCurrentPack());
}

void SoundStore::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    BindComponents(shared);
    // Runs for an unbound page too, since only BindComponents returns early.
    mMessagePopup = shared.GetRequiredComponentAs<MessagePopup>(kMessagePopupName, "SoundStore");
    SetEmail(mController.GetAccountEmail());
}

void SoundStore::BindComponents(DeclarativeUI::SShared& shared)
{
    // The controller serves one page at a time. A second page stays unbound, with its list, header
    // and badges null.
    if (mController.HasSoundStore())
        return;
    mBound = true;
    // Must precede the lookups below, which would miss children that have not been built yet.
    SoundStoreNames::BuildWaitingChildren(shared);
    mController.SetPackInfoView(GetOwnedChildAs<PackInfoViewer>("Pack Info Viewer", true));
    BindOwnComponents();
    mLeftBadge = Watch(shared.FindComponent("Left_Panel_SoundStore_New_Packs"));
    mToolbarBadge = Watch(shared.FindComponent("Toolbar_New_Packs"));
    BindLogin(shared);
    // Registered last, so that a call from the controller finds the views and badges already in
    // place.
    mController.SetSoundStore(this);
}

void SoundStore::BindOwnComponents()
{
    // The results are dropped on purpose: the lookup serves only to report a missing page.
    for (const char* page : SoundStoreNames::kPages)
        FindOwnedChild(page, true);
    mCommentsContainer = FindOwnedChild("Sound Store Comments Container", true);
    mComments = FindOwnedChild("Sound Store Preset Comments", true);
    mList = GetOwnedChildAs<StoreResultList>("Store PRL Body", true);
    if (mList != nullptr)
        mList->AddListener(this);
    mHeader = GetOwnedChildAs<StoreResultListHeader>("Store PRL Header", true);
    if (mHeader != nullptr)
        mHeader->AddListener(this);
    // Only checks that the viewport exists with the right type; no pointer is kept.
    if (GetOwnedChildAs<ZoomableComponent>(SoundStoreNames::kViewport, true) == nullptr)
        LOG_WARNING("browser", "No ZoomableComponent named '", SoundStoreNames::kViewport, "' found");
}

DeclarativeUI::SmartComponent* SoundStore::Watch(DeclarativeUI::SmartComponent* component)
{
    // Listening brings the ComponentDeleted call that clears the stored pointer. The badges are
    // found through the shared lookup and can disappear before the page does. Null passes through.
    if (component != nullptr)
        component->AddListener(this);
    return component;
}

IFilterView* SoundStore::FindFilterView(const std::string& name)
{
    return dynamic_cast<IFilterView*>(FindOwnedChild(name, true));
}

void SoundStore::Emit(const std::string& signal, bool value)
{
    SoundStoreNames::Fire(mFlagSignals, signal, value ? 1 : 0);
}

void SoundStore::EmitText(const std::string& signal, const std::string& text)
{
    SoundStoreNames::Fire(mTextSignals, signal, text);
}

void SoundStore::Emit(const std::string& signal)
{
    SoundStoreNames::Fire(mSignals, signal);
}

void SoundStore::ShowCollection(bool show, bool searching)
{
    Emit("ShowCollection", show);
    // The title is sent even when the collection is being hidden.
    EmitText("CollectionTitle", searching ? "SEARCH RESULTS" : "LATEST BANKS");
}

void SoundStore::UpdateNewPacksCounters()
{
    if (!mBound)
        return;
    const std::uint32_t count = mController.CountNewPacks();
    for (DeclarativeUI::SmartComponent* badge : {mLeftBadge, mToolbarBadge})
        if (badge != nullptr)
            ShowCount(badge, count);
}

void SoundStore::ShowCount(DeclarativeUI::SmartComponent* badge, std::uint32_t count)
{
    // The label is a child named after its badge, for example "Toolbar_New_Packs_Count". Without
    // it the badge keeps its visibility; with it, a count of 0 hides the badge.
    DeclarativeUI::SmartComponent* label = badge->FindOwnedChild(badge->GetName() + "_Count");
    if (label == nullptr)
        return;
    label->SetText(SoundStoreController::FormatNewPacksCount(count));
    badge->setVisible(count > 0);
}

void SoundStore::SetStoreResultRows(std::vector<StoreResultListRow> rows)
{
    if (mList == nullptr)
        return;
    // The rows must be in place before the list is told that they changed.
    mList->SetRows(std::move(rows));
    mList->RowsChanged();
}

void SoundStore::ActivatePresetRows(const std::string& presetName)
{
    if (mList == nullptr)
        return;
    // Several rows can share a preset name. If rows 2 and 5 match, both are selected, then 2 and 5
    // are loaded in turn and the comment of 5 stays. Without a match the selection becomes empty.
    std::vector<int> rows;
    for (int row = 0; row < mList->GetRowCount(); ++row)
        if (mList->RowAt(row).presetName == presetName)
            rows.push_back(row);
    mList->SetSelection(rows, true);
    for (const int row : rows)
        ActivateRow(row);
}

void SoundStore::OnRowClicked(int row, int kind)
{
    // A double click is left out so that it does not load the preset once more.
    if (mList != nullptr && kind != ResultList::doubleClick)
        ActivateRow(row);
}

void SoundStore::ActivateRow(int row)
{
    // Callers must have checked mList and pass an existing row.
    const StoreResultListRow& record = mList->RowAt(row);
    mController.LoadPresetFromPath(true, 0, record.filePath, 2, 0);
    ShowCommentOf(record.filePath);
}

void SoundStore::OnHoveredRowChanged(int row)
{
    if (mList == nullptr)
        return;
    // A negative row means that the pointer is over no row. The comment then falls back to the
    // first selected row: with 2 and 5 selected, leaving row 4 shows the comment of 2 again. With
    // no selection the comment is cleared.
    if (row >= 0) {
        ShowCommentOf(mList->RowAt(row).filePath);
        return;
    }
    const std::vector<int> selection = mList->GetSelection();
    if (selection.empty())
        SetPresetComment({});
    else
        ShowCommentOf(mList->RowAt(selection.front()).filePath);
}

void SoundStore::ShowCommentOf(const std::string& presetPath)
{
    // Without a comment field the controller is not asked at all.
    if (mComments != nullptr)
        SetPresetComment(mController.GetPresetComment(presetPath));
}

void SoundStore::SetPresetComment(const std::string& comment)
{
    if (mComments == nullptr)
        return;
    mComments->SetText(comment);
    mComments->repaint();
    // An empty comment hides the whole container, not just its text.
    if (mCommentsContainer != nullptr)
        mCommentsContainer->setVisible(!comment.empty());
}

void SoundStore::OnSortChanged(int column, int /*selectedTitle*/, bool ascending)
{
    // The page does not sort the rows itself; it passes the column and direction on.
    mController.SetResultSort(column, ascending);
}

void SoundStore::ComponentDeleted(DeclarativeUI::SmartComponent* component)
{
    // Iterates over the addresses of the members so that the matching one can be set to null.
    // Otherwise the next counter update would use a deleted badge.
    for (DeclarativeUI::SmartComponent** watched : {&mLeftBadge, &mToolbarBadge})
        if (*watched == component) {
            *watched = nullptr;
            return;
        }
    if (component == mLoginEmail)
        mLoginEmail = nullptr;
    else if (component == mLoginPassword)
        mLoginPassword = nullptr;
    else if (component == mLoginButton)
        mLoginButton = nullptr;
    else if (component == mLoginCancel)
        mLoginCancel = nullptr;
}

}  // namespace Velmara::JuceVelmaraLib
