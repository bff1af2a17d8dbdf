#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SoundStore/StoreViews.h"
#include "jucevelmaralib/src/widgets/lists/ResultList.h"
#include "jucevelmaralib/src/widgets/lists/ResultListHeader.h"

#include <boost/signals2/signal.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}
class Button;
class MessagePopup;
class SoundStoreController;
class StoreResultList;
class StoreResultListHeader;
class TextBox;

// The element "soundstore": the container of the store's pages, the store controller's page. It
// draws nothing and reads no attribute of its own. After the whole GUI is built it binds, once
// per controller, its children "Pack Info Viewer" (the controller's pack page), "Store PRL Body"
// and "Store PRL Header" (the preset list it loads and comments from, and its sort), "Sound Store
// Comments Container" and "Sound Store Preset Comments", and the shared "Login Popup" (with "Login
// Email", "Login Password", "Login Button", "Login Cancel", "Login Message", "Login In Progress"),
// "Left_Panel_SoundStore_New_Packs" and "Toolbar_New_Packs" (badges whose child "<badge>_Count"
// shows the count of new packs); the shared "MessagePopup" is required: it tells the user of a pack
// they asked for that could not be downloaded.
// Signals (int): "PackDownloading", "StoreInitializing", "ShowPromos", "ShowCollection",
// "ShowNoResults"; (text): "EmailChanged", "CollectionTitle", "NoResultsMessage"; (none):
// "ShowPackPage", "ClosePackPage", "OpenStore", "CloseStore". Slots: "SoundStoreOpened" (int),
// "FilterBanks" (text), "OpenPackPage" (text), "StopPlayingAudioDemo". The GUI XML switches the
// pages through these signals; the page never shows or hides them. The password is neither kept
// nor logged.
class SoundStore : public DeclarativeUI::SmartComponent,
                   public DeclarativeUI::ISmartComponentListener,
                   public ResultList::IListener,
                   public ResultListHeader::IListener,
                   public ISoundStorePage {
public:
    // The masking character of a password box whose GUI XML gives none.
    static constexpr juce::juce_wchar kPasswordCharacter = 0x2022;

    SoundStore(const std::string& name, SoundStoreController& controller);
    ~SoundStore() override;

    // Without a SoundStoreController behind the preset manager throws CException.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;

    // The e-mail box shows a non-empty text; "EmailChanged" carries it in every case.
    void SetEmail(const std::string& email);
    // The comment text shown; its container is visible only with a text.
    void SetPresetComment(const std::string& comment);
    // With both texts given: the progress shown, the message hidden, the login asked of the preset
    // manager. Otherwise nothing.
    void SubmitLogin();

    // ISoundStorePage
    void Emit(const std::string& signal, bool value) override;
    void EmitText(const std::string& signal, const std::string& text) override;
    void Emit(const std::string& signal) override;
    void ShowCollection(bool show, bool searching) override;
    // The count of new packs on both badges ("99+" from 100), each badge visible only above 0.
    void UpdateNewPacksCounters() override;
    void SetStoreResultRows(std::vector<StoreResultListRow> rows) override;
    bool IsShowing() const override { return isShowing(); }
    void ActivatePresetRows(const std::string& presetName) override;
    IFilterView* FindFilterView(const std::string& name) override;
    // The shared "MessagePopup" as an error with "Ok".
    void ShowDownloadFailure(const std::string& packName) override;

    // ISmartComponentListener
    void MouseUp(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void TextChanged(DeclarativeUI::SmartComponent* component, bool committed) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

    // ResultList::IListener: a click or an arrow key loads the row's preset and shows its comment.
    void OnRowClicked(int row, int kind) override;
    void OnDeleteRequested(const std::vector<int>&) override {}
    // Over a row its comment, off the rows the first selected row's.
    void OnHoveredRowChanged(int row) override;
    // ResultListHeader::IListener
    void OnColumnTitleChanged(int, int, bool) override {}
    void OnSortChanged(int column, int selectedTitle, bool ascending) override;

    bool IsBound() const { return mBound; }

private:
    void RegisterSignals();
    void RegisterSlots();
    void OnStoreOpened(int opened);
    void OpenPackPage(const std::string& name);
    void BindComponents(DeclarativeUI::SShared& shared);
    void BindOwnComponents();
    void BindLogin(DeclarativeUI::SShared& shared);
    DeclarativeUI::SmartComponent* Watch(DeclarativeUI::SmartComponent* component);
    void ShowCount(DeclarativeUI::SmartComponent* badge, std::uint32_t count);
    void ActivateRow(int row);
    void ShowCommentOf(const std::string& presetPath);
    void CancelLogin();

    SoundStoreController& mController;
    bool mBound = false;
    DeclarativeUI::SmartComponent* mLeftBadge = nullptr;
    DeclarativeUI::SmartComponent* mToolbarBadge = nullptr;
    DeclarativeUI::SmartComponent* mCommentsContainer = nullptr;
    DeclarativeUI::SmartComponent* mComments = nullptr;
    DeclarativeUI::SmartComponent* mLoginPopup = nullptr;
    TextBox* mLoginEmail = nullptr;
    TextBox* mLoginPassword = nullptr;
    Button* mLoginButton = nullptr;
    Button* mLoginCancel = nullptr;
    DeclarativeUI::SmartComponent* mLoginMessage = nullptr;
    DeclarativeUI::SmartComponent* mLoginInProgress = nullptr;
    StoreResultList* mList = nullptr;
    StoreResultListHeader* mHeader = nullptr;
    juce::Component::SafePointer<MessagePopup> mMessagePopup;
    std::map<std::string, boost::signals2::signal<void(int)>> mFlagSignals;
    std::map<std::string, boost::signals2::signal<void(const std::string&)>> mTextSignals;
    std::map<std::string, boost::signals2::signal<void()>> mSignals;
};

}  // namespace Velmara::JuceVelmaraLib
