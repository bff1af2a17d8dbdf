#pragma once

#include "jucevelmaralib/src/PresetWidgets/MiniFileBrowserRules.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/graphics/SaveAsMenuItem.h"
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxView.h"

#include <boost/signals2/signal.hpp>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IFileChooserPresenter;
class IMessagePopup;
class TextInputPopup;

// A drop-down naming the current file of a feature (element "mini_file_browser"); a click opens a
// menu of the files of its folders and its actions. It never reads or writes a file's contents:
// it tells its owner which file became current ("FilePathChanged", "FileNameWithExtensionChanged",
// "FileNameChanged") and where to write ("SaveFile"), and deletes files after asking. Attributes:
// "extension" (accepted extensions, ";"-separated, "*.WAV" meaning ".wav"; none: every file),
// "empty-selection-text", the drop-down view's attributes, and "param" or "multiple_params" titled
// "file-path" and "file-name" (MiniFileBrowserControlled). Children, in menu order: "folder"
// ("path" below the GUI folder, or below the samples folder with "is-sample-path";
// "create-if-doesnt-exist", "dont-show-in-list", "is-read-only"), "separator", "save", "save_as"
// ("extension" unless the browser has exactly one), "delete" and "open", each with its "text".
// Slots "SetFile" ("prev", "next" or a file name looked up in the folders), "SetFilePath" and
// "ResetFileName". Needs the shared "TextInputPopup" with a save-as child and "MessagePopup" with
// a delete child.
class MiniFileBrowser : public ComboboxView, public ISaveAsMenuItem {
public:
    using MenuEntry = MiniFileMenuEntry;
    static constexpr int kMaxNameLength = 32;

    MiniFileBrowser(const std::string& name, std::vector<MenuEntry> entries,
                    std::vector<std::string> extensions, std::string emptySelectionText);
    ~MiniFileBrowser() override;

    // A configuration fault throws CException: the build fails.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // "Save": "SaveFile" with the current path.
    virtual void SaveCurrentFile();
    // Asks for a name in the text-input popup; the file goes into the last writable folder.
    void SaveAs(const std::string& extension) override;
    virtual void SelectFile(const std::string& path);
    // Asks first; then deletes the file that was current when asked, which becomes none.
    virtual void RemoveCurrentFile();
    virtual void OpenFileChooser();
    // Shows the name, or the empty-selection text for an empty one.
    virtual void ShowFileName(const std::string& name);

    // The save-as item of a menu built by an owner.
    void AddSaveAsItem(MiniFileMenu& menu, const std::string& text, const std::string& extension);
    void AddSaveAsItem(juce::PopupMenu& menu, int id, const std::string& text) override;
    // The current file: sends the three file signals and shows its name. Not checked for existence.
    void SetCurrentFilePath(const std::string& path);
    // The menu as a click opens it (folders created and the file set filled as then).
    MiniFileMenu BuildMenu();
    // Runs the action of an item of the menu (the chosen one).
    void RunMenuItem(const MiniFileMenuItem& item);
    // The answer to a name typed in Save As: false for a refused name, nothing sent then.
    bool AcceptSaveAsName(const std::string& folder, const std::string& extension, const std::string& name);
    // "SetFile": "prev", "next" or a file name.
    void SetFile(const std::string& text);
    void ResetFileName();

    // Not owned; the native chooser when null.
    void SetChooserPresenter(IFileChooserPresenter* presenter) { mChooser = presenter; }
    const std::string& GetCurrentFilePath() const { return mCurrentPath; }
    const MiniFileRules::FileSet& GetFileSet() const { return mFiles; }

    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void mouseDown(const juce::MouseEvent& e) override;

protected:
    // The plain browser's shown text, for the bound one when it has no name parameter.
    void ShowName(const std::string& name);

private:
    bool HasEntry(MenuEntry::Kind kind) const;
    void FindPopups(DeclarativeUI::SShared& shared);
    void RefreshFileList();
    void SendSaveAndSelect(const std::string& path);
    void AskBeforeReplacing(const std::string& name, const std::string& path);
    // Shows the message popup (type, title and message set) with "Ok" running the action on this
    // browser, when it still exists, and "Cancel".
    void AskOkCancel(std::function<void(MiniFileBrowser&)> onOk);
    // Deletes the file asked about; when it is still the current one, no file is current after.
    void RemoveFile(const std::string& path);

    std::vector<MenuEntry> mEntries;
    std::vector<std::string> mExtensions;
    std::string mEmptySelectionText;
    MiniFileRules::FileSet mFiles;
    std::string mCurrentPath;
    TextInputPopup* mTextInput = nullptr;
    IMessagePopup* mMessage = nullptr;
    IFileChooserPresenter* mChooser = nullptr;
    boost::signals2::signal<void(const std::string&)> mFileNameChanged;
    boost::signals2::signal<void(const std::string&)> mFileNameWithExtensionChanged;
    boost::signals2::signal<void(const std::string&)> mFilePathChanged;
    boost::signals2::signal<void(const std::string&)> mSaveFile;
};

}  // namespace Velmara::JuceVelmaraLib
