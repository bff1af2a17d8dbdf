/*
 * Adds a right-click menu to two kinds of filter grid, with which a bank can be deleted, renamed
 * or exported and its picture set or removed. A click leads to ShowMenu, which gathers facts about
 * the bank, lets BankMenu decide on the entries and runs the chosen action. Changes to a bank go
 * through the controller, changes to a picture through the file first and the caches after. The
 * concrete grids differ in how they react to a new picture. The controller may be null, in which
 * case most actions do nothing.
 */
#include "jucevelmaralib/src/PresetWidgets/SmartFilledBank.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetSelectionInfo.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/ActionMenu.h"
#include "jucevelmaralib/src/PresetWidgets/BankMenuRules.h"
#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"
#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

// The order is fixed: an entry's icon value is used as an index into the icons built from this
// list, and the rename popup takes the glyph at index 1.
constexpr juce::juce_wchar kGlyphs[] = {0xEA0A, 0xE9FE, 0xEA1A, 0xEA1B};
constexpr const char* kFailureTitle = "Operation failed";

// Gives null when there is no preset manager or its controller is of another type; the grids are
// then created without one.
PresetBrowserController* BrowserOf(const DeclarativeUI::UIBuilder& builder)
{
    IPresetManager* manager = builder.GetPresetManager();
    return manager ? dynamic_cast<PresetBrowserController*>(manager->GetPresetBrowserController()) : nullptr;
}

std::string Utf8(juce::juce_wchar glyph)
{
    return juce::String::charToString(glyph).toStdString();
}

}  // namespace

template <class Grid>
template <class... Args>
ISmartFilledBank<Grid>::ISmartFilledBank(PresetBrowserController* controller, Args&&... gridArgs)
    : Grid(std::forward<Args>(gridArgs)...), mController(controller)
{
    // Both arrays are walked with one index, so kGlyphs needs at least as many entries as mIcons.
    for (std::size_t i = 0; i < std::size(mIcons); ++i) {
        mIcons[i].setText(juce::String::charToString(kGlyphs[i]));
        mIcons[i].setFont(ALookAndFeel::GetInstance()->GetIconFont(), true);
        mIcons[i].setJustification(juce::Justification::centred);
    }
}

template <class Grid>
ISmartFilledBank<Grid>::~ISmartFilledBank() = default;

template <class Grid>
void ISmartFilledBank<Grid>::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    Grid::InitAfterAllGUILoaded(shared);
    mPopups.Init(shared);
}

template <class Grid>
void ISmartFilledBank<Grid>::ComponentClicked(DeclarativeUI::SmartComponent* component,
                                              const juce::MouseEvent& e)
{
    // Only the right button is handled here; other clicks keep the grid's normal selection. A
    // right click on something other than an item does nothing.
    if (!e.mods.isRightButtonDown()) {
        Grid::ComponentClicked(component, e);
        return;
    }
    auto* item = dynamic_cast<EditableButton*>(component);
    if (item == nullptr)
        return;
    const std::string bank = item->GetText();
    if (BankMenu::HasMenu(bank))
        ShowMenu(*item, bank);
}

// Asks the controller for its current list each time, so a bank added or removed meanwhile is
// judged correctly. Without a controller no bank is known.
template <class Grid>
bool ISmartFilledBank<Grid>::IsKnownBank(const std::string& bank) const
{
    if (mController == nullptr)
        return false;
    const std::vector<std::string> banks = mController->GetBankNames(false);
    return std::find(banks.begin(), banks.end(), bank) != banks.end();
}

template <class Grid>
const juce::DrawableText& ISmartFilledBank<Grid>::IconOf(int icon) const
{
    return mIcons[icon];
}

template <class Grid>
void ISmartFilledBank<Grid>::ShowMenu(EditableButton& item, const std::string& bank)
{
    BankMenu::Facts facts;
    facts.knownBank = IsKnownBank(bank);
    facts.safeName = BankMenu::IsSafeBankName(bank);
    std::error_code error;
    // The path is requested only for a name that passed the check; otherwise it stays empty and
    // imageExists is false.
    const fs::path image = mController && facts.safeName ? mController->BankImagePath(bank) : fs::path();
    // The overload with an error code answers false where the other would throw, for example when
    // a folder cannot be read.
    facts.imageExists = !image.empty() && fs::is_regular_file(image, error);
    facts.effect = mController && InstrumentRegistry::IsEffect(mController->GetCurrentInstrument());
    // An entry's id minus 1 picks its action, so this order must match the ids in BankMenu: 1
    // delete, 2 rename, 3 export, 4 import a picture, 5 remove it. A new entry needs its action at
    // the matching place.
    const std::function<void()> actions[] = {
        [&] { AskDeleteBank(item, bank); }, [&] { OpenRename(bank); }, [&] { ExportBank(item, bank); },
        [&] { ImportImage(item, bank); }, [&] { UpdateBankImage(bank, image, nullptr); }};
    juce::PopupMenu menu;
    for (const BankMenu::Entry& entry : BankMenu::Entries(bank, facts)) {
        juce::PopupMenu::Item added = ActionMenu::Entry(entry.text, actions[entry.id - 1]);
        // The menu entry owns its drawable, so it gets a copy and mIcons can serve the next menu.
        added.image = IconOf(static_cast<int>(entry.icon)).createCopy();
        menu.addItem(std::move(added));
    }
    const auto options =
        juce::PopupMenu::Options().withTargetComponent(&item).withMinimumWidth(item.getWidth());
    // The actions hold references to bank, image and item, so the chosen one must run before this
    // method returns and must not be stored. An empty function means nothing was picked.
    if (const std::function<void()> chosen = ActionMenu::Choose(menu, options))
        chosen();
}

template <class Grid>
void ISmartFilledBank<Grid>::AskDeleteBank(EditableButton& item, const std::string& bank)
{
    LOG_INFO("gui", "Right-Click - Delete ", item.getName().toStdString());
    // The button's callback runs after this method has returned, when the bank reference may be
    // gone, so the name is kept in a member.
    mPendingBank = bank;
    MessagePopup* popup = mPopups.GetMessagePopup();
    if (popup == nullptr)
        return;
    popup->SetPopupType(IMessagePopup::Delete);
    popup->SetMessage("Are you sure you want to delete bank " + bank +
                      " ? This will delete any presets it contains. This process cannot be undone.");
    popup->SetButton(
        0, "Ok", [this] { return ConfirmDeleteBank(); }, true, true);
    popup->SetButton(
        1, "Cancel", [] { return true; }, true, true);
    popup->Show();
}

template <class Grid>
bool ISmartFilledBank<Grid>::ConfirmDeleteBank()
{
    if (mController == nullptr)
        return false;
    // A true result ends the question; on failure the reason goes into the popup and false keeps
    // it from being dismissed.
    if (mController->DeleteBank(mPendingBank))
        return true;
    ShowFailure("The bank " + mPendingBank + " could not be deleted.");
    return false;  // the same popup now shows why
}

template <class Grid>
void ISmartFilledBank<Grid>::OpenRename(const std::string& bank)
{
    auto* popup = dynamic_cast<TextInputPopup*>(mPopups.GetTextInputPopup());
    if (popup == nullptr)
        return;
    // The callback captures the bank by value because it runs when the user confirms, after this
    // call. It returns true whatever the outcome, and a refusal is shown by OnRenameEntered
    // itself.
    popup->Open(
        [this, bank](const std::string& entered) {
            OnRenameEntered(bank, entered);
            return true;
        },
        24, bank, "Please choose a new name for this bank :", Utf8(kGlyphs[1]));
    popup->Show();
}

template <class Grid>
bool ISmartFilledBank<Grid>::OnRenameEntered(const std::string& oldName, const std::string& newName)
{
    if (mController == nullptr)
        return false;
    PresetInfo target;
    PresetInfo source;
    target.bankName = newName;
    source.bankName = oldName;
    // Both sides carry the current instrument, so the rules compare a change of bank name alone.
    target.instrumentKey = source.instrumentKey = std::to_string(mController->GetCurrentInstrument());
    std::string message;
    // The rules are asked before anything is renamed, and their own message explains a refusal. A
    // rename that passes them can still fail, which is reported separately.
    if (!mController->CheckSaveRules(target, source, message))
        mPopups.ShowInfoMessage("Operation canceled", message);
    else if (!mController->RenameBank(oldName, newName))
        ShowFailure("The bank " + oldName + " could not be renamed to " + newName + ".");
    return true;
}

template <class Grid>
void ISmartFilledBank<Grid>::ExportBank(EditableButton& item, const std::string& bank)
{
    LOG_INFO("gui", "Right-Click - Export ", item.getName().toStdString());
    // Without a controller, or with a toolbar of another type, nothing is exported.
    if (auto* toolbar = mController ? dynamic_cast<BrowserToolbarPreset*>(mController->GetAttachedToolbar())
                                    : nullptr)
        toolbar->ExportBank(bank);
}

template <class Grid>
void ISmartFilledBank<Grid>::ImportImage(EditableButton& item, const std::string& bank)
{
    LOG_INFO("gui", "Right-Click - Import Pack Image ", item.getName().toStdString());
    FileChooserRequest request;
    request.title = "Import png Image";
    request.wildcard = "*.png";
    const auto chosen = mChooser->Choose(request);
    // A cancelled dialog ends here without a message.
    if (!chosen || chosen->empty())
        return;
    const juce::Image picture =
        juce::ImageFileFormat::loadFrom(juce::File(juce::String::fromUTF8(chosen->front().c_str())));
    const BankMenu::Square square = BankMenu::CentredSquare(picture.getWidth(), picture.getHeight());
    // A file that is no readable picture gives an invalid image, and one without any area has no
    // square to cut; both are reported the same way.
    if (!picture.isValid() || square.side < 1) {
        ShowFailure("The image " + chosen->front() + " could not be read.");
        return;
    }
    // A clipped image still refers to the pixels of the whole picture, so createCopy makes a
    // square that stands on its own.
    const juce::Image cut =
        picture.getClippedImage({square.x, square.y, square.side, square.side}).createCopy();
    UpdateBankImage(bank, mController->BankImagePath(bank), &cut);
}

// A null image removes the bank's picture, any other replaces it. The bank name becomes part of a
// file path, so it is checked before the disk is touched.
template <class Grid>
void ISmartFilledBank<Grid>::UpdateBankImage(const std::string& bank, const fs::path& path,
                                             const juce::Image* image)
{
    if (!BankMenu::IsSafeBankName(bank) || path.empty()) {
        ShowFailure("The bank name " + bank + " cannot name an image file.");
        return;
    }
    // If the file could not be changed the caches stay as they are and go on matching what is on
    // disk.
    if (!WriteImage(path, image))
        return;
    // Three places remember pictures: the image manager, JUCE's own cache and the grid's map from
    // names to paths. All are cleared before the refresh, or it could bring back the old picture.
    // The map matters when a bank that showed the default gets its first picture.
    VelmaraImageManager::GetInstance()->ForgetImage(path.generic_string());
    juce::ImageCache::releaseUnusedImages();
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    this->ForgetItemImage(bank);
    if (image != nullptr)
        OnBankImageChanged(path.generic_string());
    else
        RefreshBanks();
}

// Removing a file that does not exist sets no error and counts as success.
template <class Grid>
bool ISmartFilledBank<Grid>::WriteImage(const fs::path& path, const juce::Image* image)
{
    if (image == nullptr) {
        std::error_code error;
        fs::remove(path, error);
        if (error)
            ShowFailure("The image " + path.generic_string() + " could not be removed: " + error.message());
        return !error;
    }
    // The PNG is encoded in memory first, so the file is written in one go from complete data.
    juce::MemoryOutputStream png;
    juce::PNGImageFormat().writeImageToStream(*image, png);
    if (WriteFileAtomicallyClearingStale(
            path, std::string_view(static_cast<const char*>(png.getData()), png.getDataSize())))
        return true;
    ShowFailure("The image " + path.generic_string() + " could not be written.");
    return false;
}

// Each failure goes to the log as well as to the user, with the same text.
template <class Grid>
void ISmartFilledBank<Grid>::ShowFailure(const std::string& message)
{
    LOG_WARNING("gui", message);
    mPopups.ShowInfoMessage(kFailureTitle, message);
}

template <class Grid>
void ISmartFilledBank<Grid>::RefreshBanks()
{
    // The controller's views are refreshed before the grid sets up its own items again.
    if (mController != nullptr)
        mController->RefreshFilterViews();
    this->RefreshItems();
}

// The template's bodies are in this file, so a further grid type has to be instantiated here or it
// will not link.
template class ISmartFilledBank<SmartFilledComponent>;
template class ISmartFilledBank<SmartFilledWithImage>;

std::unique_ptr<DeclarativeUI::SmartComponent> SmartFilledBankList::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<SmartFilledBankList>(BrowserOf(creation.builder), creation.title,
                                                 ReadAttributes(creation.node, creation.shared));
}

void SmartFilledBankList::OnBankImageChanged(const std::string& /*imagePath*/)
{
    RefreshBanks();
}

std::unique_ptr<DeclarativeUI::SmartComponent> SmartFilledBankImage::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<SmartFilledBankImage>(BrowserOf(creation.builder), creation.title,
                                                  ReadAttributes(creation.node, creation.shared),
                                                  ReadMargins(creation));
}

void SmartFilledBankImage::OnBankImageChanged(const std::string& imagePath)
{
    // The new file is loaded before the refresh, so the rebuilt items find it already in the image
    // manager.
    VelmaraImageManager::GetInstance()->ReloadImage(imagePath);
    RefreshBanks();
    repaint();
}

void SmartFilledBankImage::SetupItem(EditableButton& item)
{
    SmartFilledWithImage::SetupItem(item);
    SetItemHint(kItemHint);
}

std::unique_ptr<juce::AccessibilityHandler> SmartFilledBankImage::createAccessibilityHandler()
{
    // The ignored role keeps the container itself from being announced by screen readers.
    return std::make_unique<juce::AccessibilityHandler>(*this, juce::AccessibilityRole::ignored);
}

}  // namespace Velmara::JuceVelmaraLib
