/*
 * Shows the name of the current file and offers a popup menu of files and file commands on a
 * click. MiniFileRules works out the menu, the paths and the stepping; this class presents them,
 * runs the chosen item and reports through signals. Every new selection ends in
 * SetCurrentFilePath, which stores the path, sends the three name signals and updates the text.
 * Saving is left to the receivers of SaveFile. InitAfterAllGUILoaded has to find the popups before
 * Save As or Remove can ask anything.
 */
#include "jucevelmaralib/src/PresetWidgets/MiniFileBrowser.h"

#include "jucevelmaralib/src/dialogs/IMessagePopup.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"
#include "jucevelmaralib/src/widgets/smallwidgets/FileChooserPresenter.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace MiniFileBrowserParts {

constexpr const char* kTextInputPopupName = "TextInputPopup";

juce::String MenuText(const std::string& text)
{
    // The texts are read as UTF-8; building a juce::String straight from char data expects ASCII,
    // so names with other letters need fromUTF8.
    return juce::String::fromUTF8(text.c_str());
}

// Item ids are the menu's indexes plus one; separators take none.
juce::PopupMenu ToPopupMenu(const MiniFileMenu& menu)
{
    juce::PopupMenu popup;
    // The id comes from the index, so a separator leaves a gap: a file, a separator and a save
    // item get ids 1, none and 3, and mouseDown subtracts one to find the item.
    for (std::size_t index = 0; index < menu.size(); ++index) {
        if (menu[index].action == MiniFileMenuItem::Action::separator)
            popup.addSeparator();
        else
            popup.addItem(static_cast<int>(index) + 1, MenuText(menu[index].text));
    }
    return popup;
}

// "*.wav;*.mid"; empty without extensions.
std::string ChooserPattern(const std::vector<std::string>& extensions)
{
    std::string pattern;
    for (const std::string& extension : extensions)
        pattern += (pattern.empty() ? "*" : ";*") + extension;
    return pattern;
}

}  // namespace MiniFileBrowserParts

MiniFileBrowser::MiniFileBrowser(const std::string& name, std::vector<MenuEntry> entries,
                                 std::vector<std::string> extensions, std::string emptySelectionText)
    : ComboboxView(name),
      mEntries(std::move(entries)),
      mExtensions(std::move(extensions)),
      mEmptySelectionText(std::move(emptySelectionText))
{
    RegisterSignal("FileNameChanged", &mFileNameChanged);
    RegisterSignal("FileNameWithExtensionChanged", &mFileNameWithExtensionChanged);
    RegisterSignal("FilePathChanged", &mFilePathChanged);
    RegisterSignal("SaveFile", &mSaveFile);
    RegisterSlot<void(const std::string&)>("SetFile", [this](const std::string& text) { SetFile(text); });
    RegisterSlot<void(const std::string&)>("SetFilePath", [this](const std::string& path) {
        std::error_code error;
        // The error_code overload reports a failure without throwing; a path that doesn't exist
        // leaves the current file alone.
        if (std::filesystem::exists(path, error))
            SetCurrentFilePath(path);
    });
    RegisterSlot<void()>("ResetFileName", [this] { ResetFileName(); });
}

MiniFileBrowser::~MiniFileBrowser() = default;

bool MiniFileBrowser::HasEntry(MenuEntry::Kind kind) const
{
    return std::any_of(mEntries.begin(), mEntries.end(),
                       [kind](const MenuEntry& entry) { return entry.kind == kind; });
}

void MiniFileBrowser::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    ComboboxView::InitAfterAllGUILoaded(shared);
    FindPopups(shared);
    RefreshFileList();
    if (mCurrentPath.empty() && GetText().empty())
        ShowName({});  // the builder's text attribute came after the creation's empty-selection text
}

void MiniFileBrowser::FindPopups(DeclarativeUI::SShared& shared)
{
    if (HasEntry(MenuEntry::Kind::saveAs)) {
        mTextInput = shared.GetRequiredComponentAs<TextInputPopup>(MiniFileBrowserParts::kTextInputPopupName,
                                                                   GetName());
        // A Save As entry with no writable folder is refused while the GUI loads, before a click
        // can reach it.
        if (!MiniFileRules::SaveAsFolder(mEntries))
            VELMARA_THROW("[MiniFileBrowser] You're adding a SaveAs option but all folders are read only.");
    }
    if (DeclarativeUI::SmartComponent* message = shared.FindComponent(kMessagePopupName))
        mMessage = dynamic_cast<IMessagePopup*>(message);
    // The message popup is mandatory just for a remove entry; Save As works without it.
    if (mMessage == nullptr && HasEntry(MenuEntry::Kind::remove))
        shared.GetRequiredComponentAs<IMessagePopup>(kMessagePopupName, GetName());
}

void MiniFileBrowser::RefreshFileList()
{
    mFiles = MiniFileRules::AllFiles(mEntries, mExtensions);
}

MiniFileMenu MiniFileBrowser::BuildMenu()
{
    // The rules fill mFiles through a reference while they build the menu, so the list from the
    // last click is dropped first.
    mFiles.clear();
    return MiniFileRules::BuildMenu(mEntries, mExtensions, mCurrentPath, mFiles);
}

void MiniFileBrowser::mouseDown(const juce::MouseEvent& e)
{
    if (!isEnabled())
        return;
    SmartComponent::mouseDown(e);
    const MiniFileMenu menu = BuildMenu();
    juce::PopupMenu popup = MiniFileBrowserParts::ToPopupMenu(menu);
    popup.setLookAndFeel(&getLookAndFeel());
    const int chosen = PresentMenu(popup, juce::PopupMenu::Options().withTargetComponent(this));
    // JUCE answers 0 for a dismissed menu, which runs nothing; an answer of 3 runs menu[2].
    if (chosen >= 1 && static_cast<std::size_t>(chosen) <= menu.size())
        RunMenuItem(menu[static_cast<std::size_t>(chosen) - 1]);
    mouseExit(e);
}

void MiniFileBrowser::RunMenuItem(const MiniFileMenuItem& item)
{
    // The argument is a path for selectFile and an extension for saveAs; the other actions don't
    // read it.
    switch (item.action) {
        case MiniFileMenuItem::Action::selectFile:
            return SelectFile(item.argument);
        case MiniFileMenuItem::Action::save:
            return SaveCurrentFile();
        case MiniFileMenuItem::Action::saveAs:
            return SaveAs(item.argument);
        case MiniFileMenuItem::Action::remove:
            return RemoveCurrentFile();
        case MiniFileMenuItem::Action::open:
            return OpenFileChooser();
        case MiniFileMenuItem::Action::separator:
            return;
    }
}

void MiniFileBrowser::AddSaveAsItem(MiniFileMenu& menu, const std::string& text, const std::string& extension)
{
    MiniFileRules::AddSaveAsItem(menu, text, extension);
}

void MiniFileBrowser::AddSaveAsItem(juce::PopupMenu& menu, int id, const std::string& text)
{
    menu.addItem(id, text);
}

void MiniFileBrowser::SelectFile(const std::string& path)
{
    SetCurrentFilePath(path);
}

void MiniFileBrowser::SetCurrentFilePath(const std::string& path)
{
    // generic_string writes forward slashes, so equal paths compare alike in RemoveFile. The
    // member is set before the signals go out, so that a receiver that calls back into the browser
    // meets the new path.
    mCurrentPath = std::filesystem::path(path).generic_string();
    // For "/a/Kick.wav" the receivers get the whole path, then "Kick.wav", then "Kick".
    mFilePathChanged(mCurrentPath);
    mFileNameWithExtensionChanged(MiniFileRules::FileName(mCurrentPath));
    mFileNameChanged(MiniFileRules::FileStem(mCurrentPath));
    ShowFileName(MiniFileRules::FileStem(mCurrentPath));
}

void MiniFileBrowser::ShowFileName(const std::string& name)
{
    ShowName(name);
}

void MiniFileBrowser::ShowName(const std::string& name)
{
    TruncateDisplayText(name.empty() ? mEmptySelectionText : name);
}

void MiniFileBrowser::SetFile(const std::string& text)
{
    if (text == "prev" || text == "next") {
        // Listed again so that stepping takes in files added or removed since the last listing;
        // without a target nothing changes and no signal is sent.
        RefreshFileList();
        if (const auto target = MiniFileRules::StepFile(mFiles, mCurrentPath, text == "next"))
            SelectFile(*target);
        return;
    }
    if (const auto found = MiniFileRules::FindInFolders(mEntries, text))
        SelectFile(*found);
}

void MiniFileBrowser::ResetFileName()
{
    // Clears the names and the display but keeps mCurrentPath and sends no path signal, so "prev"
    // and "next" still start from the same file.
    mFileNameWithExtensionChanged(std::string());
    mFileNameChanged(std::string());
    ShowFileName(std::string());
}

void MiniFileBrowser::SaveCurrentFile()
{
    mSaveFile(mCurrentPath);
}

void MiniFileBrowser::SaveAs(const std::string& extension)
{
    BuildMenu();  // an owner's menu may run it first: the folders made and the files listed as a click does
    const std::optional<std::string> folder = MiniFileRules::SaveAsFolder(mEntries);
    // FindPopups sets mTextInput just when the entries include Save As, so an item that an owner
    // adds by itself can arrive here without it.
    if (mTextInput == nullptr || !folder) {
        LOG_ERROR("MiniFileBrowser", GetName(), ": Save As needs the text input popup and a writable folder");
        return;
    }
    // The popup may answer after the browser is gone, so the callback holds a SafePointer and its
    // own copies of folder and extension.
    mTextInput->Open(
        [browser = juce::Component::SafePointer<MiniFileBrowser>(this), folder = *folder,
         extension](const std::string& name) {
            return browser != nullptr && browser->AcceptSaveAsName(folder, extension, name);
        },
        kMaxNameLength, MiniFileRules::FileStem(mCurrentPath), "Save As", "");
    mTextInput->Show();
}

bool MiniFileBrowser::AcceptSaveAsName(const std::string& folder, const std::string& extension,
                                       const std::string& name)
{
    if (MiniFileRules::IsRefusedSaveName(name))
        return false;
    const std::string path = MiniFileRules::SaveAsPath(folder, name, extension);
    std::error_code error;
    if (std::filesystem::exists(path, error) && mMessage != nullptr)
        AskBeforeReplacing(name, path);
    else
        SendSaveAndSelect(path);
    // True is answered even while the question about replacing is open: it says that the name was
    // accepted, not that the file was saved.
    return true;
}

void MiniFileBrowser::SendSaveAndSelect(const std::string& path)
{
    // The save goes first, so that a receiver which loads the file on the path signal finds the
    // new content.
    mSaveFile(path);
    SelectFile(path);
}

void MiniFileBrowser::AskBeforeReplacing(const std::string& name, const std::string& path)
{
    mMessage->SetPopupType(IMessagePopup::Save);
    mMessage->SetTitle("Save As");
    mMessage->SetMessage("File '" + name + "' already exists. Do you want to replace it?");
    // The path is copied because the answer can come after this function has returned.
    AskOkCancel([path](MiniFileBrowser& browser) { browser.SendSaveAndSelect(path); });
}

void MiniFileBrowser::AskOkCancel(std::function<void(MiniFileBrowser&)> onOk)
{
    // One popup serves both replacing and removing, so both buttons are set each time and no
    // handler of an earlier question stays behind. Callers set the type and message first and must
    // have checked that mMessage is not null.
    mMessage->SetButton(
        0, "Ok",
        [browser = juce::Component::SafePointer<MiniFileBrowser>(this), onOk = std::move(onOk)] {
            if (browser != nullptr)
                onOk(*browser);
            return true;
        },
        true, true);
    mMessage->SetButton(
        1, "Cancel", [] { return true; }, true, true);
    mMessage->GetComponent()->Show();
}

void MiniFileBrowser::RemoveCurrentFile()
{
    if (mMessage == nullptr)
        return;
    mMessage->SetPopupType(IMessagePopup::Delete);
    mMessage->SetMessage("Are you sure you want to remove this file?");
    // The path is fixed when the question is asked, so selecting another file before Ok doesn't
    // change which one is removed.
    AskOkCancel([path = mCurrentPath](MiniFileBrowser& browser) { browser.RemoveFile(path); });
}

void MiniFileBrowser::RemoveFile(const std::string& path)
{
    std::error_code error;
    // A file that is already gone counts as no error here, so it is not logged.
    std::filesystem::remove(path, error);
    if (error)
        LOG_ERROR("MiniFileBrowser", "Failed to remove file", path, "Error code:", error.message());
    if (path == mCurrentPath)
        SelectFile(std::string());  // a bound browser's path parameter forgets the file too
}

void MiniFileBrowser::OpenFileChooser()
{
    FileChooserRequest request;
    request.mode = FileChooserRequest::Mode::file;
    request.title = "Find a file";
    request.wildcard = MiniFileBrowserParts::ChooserPattern(mExtensions);
    JuceFileChooserPresenter native;
    // A presenter in mChooser takes the place of the native dialog; a cancelled or empty choice
    // keeps the current file.
    const auto chosen = (mChooser != nullptr ? *mChooser : native).Choose(request);
    if (chosen && !chosen->empty())
        SelectFile(std::filesystem::path(chosen->front()).generic_string());
}

}  // namespace Velmara::JuceVelmaraLib
