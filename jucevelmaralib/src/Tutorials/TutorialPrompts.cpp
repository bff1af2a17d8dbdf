// The runner's dealings with the user: the launch warning, the load error, the help tutorial
// that follows the host, and the welcome or update popup.
#include "jucevelmaralib/src/Tutorials/TutorialAction.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/Tutorials/CallLogged.h"
#include "jucevelmaralib/src/Tutorials/OnceOnScreen.h"
#include "jucevelmaralib/src/Tutorials/TutoListComponent.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include "declarativecore/SShared.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kHelpCategory = "Routing Help";
constexpr const char* kFallbackHelpTuto = "Unknown Host";
// Searched in this order, so the first match wins if an item's text contains two of the names.
constexpr std::array<std::string_view, 3> kKnownHosts{"Ableton Live", "Cakewalk", "Steinberg Cubase"};

// Throws instead of returning null when the component is missing or is not a MessagePopup, so
// callers can use the reference at once. ShowWelcomePopup calls it outside CallLogged, so there
// the exception goes on to its caller.
MessagePopup& RequirePopup(const DeclarativeUI::SShared& shared, const std::string& name)
{
    auto* popup = dynamic_cast<MessagePopup*>(shared.FindComponent(name));
    if (!popup)
        throw std::runtime_error("Mandatory component " + name + " not found");
    return *popup;
}

// Type and message of a popup that only its buttons close.
void PreparePopup(MessagePopup& popup, int type, const std::string& message)
{
    popup.SetPopupType(type);
    // Clears the close-on-click bit and keeps the other flags. The cast is needed because the
    // bitwise operation yields an int.
    popup.SetFlags(static_cast<std::uint8_t>(popup.GetFlags() & ~ATopLevelComponent::kCloseOnClick));
    popup.SetMessage(message);
}

// Matches by substring: "Cakewalk 64-bit" becomes "Cakewalk", while text that contains no known
// host comes back unchanged.
std::string NormalisedHostName(const std::string& itemText)
{
    for (std::string_view host : kKnownHosts)
        if (itemText.find(host) != std::string::npos)
            return std::string(host);
    return itemText;
}

// A null manager and a failed lookup both read as 0, so a missing "StartTutoOnLaunch" does not
// count as a first start.
float Preference(IPresetManager* presetManager, const std::string& key)
{
    float value = 0.0f;
    if (!presetManager || !presetManager->GetFloatSetting(key, value))
        return 0.0f;
    return value;
}

// ShowWelcomePopup compares this number with the stored "StartNewsTuto" and RecordWelcomeShown
// stores it, so both must keep using the same source.
int ProductNumber()
{
    return InstrumentRegistry::GetPartCount(CurrentProductId());
}

}  // namespace

void TutorialAction::RequestLaunch(int index)
{
    CallLogged("RequestLaunch", [&] {
        // Without a preset manager there is nothing to ask about, and the tutorial is loaded
        // directly.
        if (mPresetManager && mPresetManager->IsModified()) {
            AskBeforeLaunch(index);
            return true;
        }
        CloseTuto();
        return LoadTuto(index);
    });
}

// Only shows the question. The launch happens later in the "Ok" callback, which therefore holds
// its own copy of the index.
void TutorialAction::AskBeforeLaunch(int index)
{
    MessagePopup& popup = RequirePopup(mShared, kMessagePopupName);
    PreparePopup(popup, IMessagePopup::Warning,
                 "Launching tutorial will override your current preset. Make sure you have saved your "
                 "modifications before continuing.");
    popup.SetButton(
        0, "Ok",
        [this, index] {
            ClearPresetLibraryButton();
            // The tutorial is loaded only if CloseTuto succeeds.
            CallLogged("LoadTuto", [this, index] { return CloseTuto() && LoadTuto(index); });
            return true;
        },
        true, true);
    popup.SetButton(
        1, "Cancel",
        [this] {
            mCanceledVoid();
            return true;
        },
        true, true);
    popup.Show();
}

void TutorialAction::LaunchByName(const std::string& name)
{
    CallLogged("LaunchByName", [&] {
        // An index of -1 means that no tutorial has this name. A found one still goes through
        // RequestLaunch, so the warning about a modified preset applies here too.
        const int index = GetTutoIdFromName(name, true);
        if (index != -1)
            RequestLaunch(index);
        else
            ShowLoadError(name);
    });
}

void TutorialAction::ShowLoadError(const std::string& name)
{
    auto* popup = mShared.GetRequiredComponentAs<MessagePopup>(kMessagePopupName);
    PreparePopup(*popup, IMessagePopup::Error, "Error while loading Tutorial: " + name);
    popup->SetButton(
        0, "Ok",
        [this] {
            ClearPresetLibraryButton();
            return true;
        },
        true, true);
    popup->Show();
}

void TutorialAction::ClearPresetLibraryButton()
{
    // A missing button, or a component of another type under that name, is ignored, so this also
    // works without the toolbar.
    if (auto* button = dynamic_cast<Button*>(mShared.FindComponent("Toolbar_Preset_Lib")))
        button->SetToggleState(false);
}

void TutorialAction::UpdateViewFromModel(std::uint32_t paramId)
{
    // A runner without a host parameter has nothing to follow.
    const int host = GetParamIdFromIdx(0);
    // The test for -1 has to come first: a paramId of 0xFFFFFFFF casts to -1 and would otherwise
    // match a runner that has no host parameter.
    if (host == -1 || static_cast<int>(paramId) != host)
        return;
    IParameterController* controller = GetParamControllerAt(0);
    if (!controller)
        return;
    const std::vector<std::string>& items = controller->GetItemList();
    const int index = controller->GetDiscreteIndex();
    // An index outside the list, such as 3 with three items, keeps the previous hostName, and the
    // steps below go on with that name.
    if (index >= 0 && index < static_cast<int>(items.size()))
        hostName = NormalisedHostName(items[static_cast<std::size_t>(index)]);
    if (mList) {
        // The list may be attached to another runner, whose tutorials then fill the help group;
        // this runner is used only when the list has none.
        const TutorialAction* runner = mList->GetRunner() ? mList->GetRunner() : this;
        for (const TutoGroup& group : runner->GetTutosByCategory())
            if (group.first == kHelpCategory)
                mList->SetTutoGroup(group.first, group.second);
        mList->UpdateLayout();
    }
    const bool hostHasTuto = GetTutoIdFromName(hostName, false) != -1;
    // The && binds tighter than the ?:, so the fallback is taken only when the host has no
    // tutorial and "Unknown Host" exists. If neither exists, the name stays that of the host.
    mHelpTutoName = !hostHasTuto && GetTutoIdFromName(kFallbackHelpTuto, false) != -1 ? kFallbackHelpTuto
                                                                                      : hostName;
}

void TutorialAction::ShowWelcomePopup()
{
    // With a news tutorial named, a stored number of 0 and a product number of 5 make this true;
    // once 5 is stored it is false until the product number changes.
    const bool news = !mNewsTutoName.empty() &&
                      static_cast<int>(Preference(mPresetManager, "StartNewsTuto")) != ProductNumber();
    const bool firstStart = Preference(mPresetManager, "StartTutoOnLaunch") > 0.0f;
    if ((!firstStart && !news) || (mPresetManager && mPresetManager->HoldsBackTheWelcome()))
        return;
    MessagePopup& popup = RequirePopup(mShared, std::string("First Start ") + kMessagePopupName);
    popup.SetPopupType(IMessagePopup::Info);
    // When a first start and news coincide, the welcome wording wins.
    popup.SetTitle(firstStart ? "Welcome" : "Thank You For Updating!");
    if (DeclarativeUI::SmartComponent* icon = popup.GetTitleIconComponent())
        icon->SetText("\xEE\xA4\x80");
    popup.SetMessage(
        firstStart ? "Hello! Thank you for installing this Velmara plugin. \n Would you like to take a "
                     "quick tour of some of its features?"
                   : "Hello! This update brings exciting new features and improvements to enhance "
                     "your musical adventures. \n Would you like a quick tour of the latest features? ");
    popup.SetButton(
        0, "Yes",
        [this, firstStart, news] {
            CallLogged("Welcome", [&] { WelcomeAccepted(firstStart, news); });
            return true;
        },
        true, true);
    popup.SetButton(
        1, "No", [] { return true; }, true, true);
    DeclarativeUI::SmartComponent* parent = DeclarativeUI::SmartComponent::FindParentSmartComponent(popup);
    // Leaving here shows no popup and records nothing, so the welcome can be offered again.
    if (!parent)
        return;
    popup.Show();
    // Centres the popup: 400 x 200 in a parent of 800 x 600 is placed at (200, 200).
    popup.setTopLeftPosition((parent->getWidth() - popup.getWidth()) / 2,
                             (parent->getHeight() - popup.getHeight()) / 2);
    // Must follow the move, because it hands the parent the popup's current bounds.
    parent->SetOwnedChildRelativeBounds(&popup, popup.getBounds());
    // Offered is what the user has seen: a popup hidden before it reached the screen is not.
    mWelcomeShown = std::make_unique<OnceOnScreen>(popup, [this] { RecordWelcomeShown(); });
}

// Settles both conditions of ShowWelcomePopup at once: 0 ends the first start, and the current
// product number ends the news, whichever wording was on screen.
void TutorialAction::RecordWelcomeShown()
{
    if (!mPresetManager)
        return;
    mPresetManager->SetPreferenceNumber("StartTutoOnLaunch", 0.0);
    mPresetManager->SetPreferenceNumber("StartNewsTuto", ProductNumber());
}

// Emits the preset toolbar's "TutoClicked" (it opens its tutorials); false without such a toolbar.
bool TutorialAction::AskToolbarForTutorials()
{
    const DeclarativeUI::RegisteredComponent* toolbar = mShared.FindRegisteredComponent("ToolbarPreset");
    DeclarativeUI::SignalSlotEntry clicked;
    // The signal's kind is tested before the any_cast below, which throws if the stored type is a
    // different one.
    if (!toolbar || !toolbar->signals || !toolbar->signals->GetSignal(clicked, "TutoClicked") ||
        clicked.kind != DeclarativeUI::e_void_void)
        return false;
    (*boost::any_cast<boost::signals2::signal<void()>*>(clicked.value))();
    return true;
}

// "Yes": the preset toolbar opens the tutorials, or without one the welcome tour starts; after an
// update the news tutorial starts too.
void TutorialAction::WelcomeAccepted(bool firstStart, bool news)
{
    const bool asked = AskToolbarForTutorials();
    if (!asked && mWelcomeTourName.empty())
        return;
    // On a first start the toolbar, if there is one, replaces the welcome tour. An update that is
    // not a first start skips this branch and goes on to the news tutorial.
    if (firstStart || !news) {
        if (!asked)
            LaunchByName(mWelcomeTourName);
        return;
    }
    const int index = GetTutoIdFromName(mNewsTutoName, true);
    // A news tutorial that is already the current one is not restarted.
    if (index != -1 && index != mCurrentTutoIndex && CloseTuto())
        LoadTuto(index);
}

}  // namespace Velmara::JuceVelmaraLib
