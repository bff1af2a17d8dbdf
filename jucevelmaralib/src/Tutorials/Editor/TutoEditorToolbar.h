#pragma once

#include "jucevelmaralib/src/Tutorials/Editor/TELookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {
class IFileChooserPresenter;
class VelmaraDialog;
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::JuceVelmaraLib::TutoEditor {

class ContentWindow;
class TutoEditorController;

// The editor's command strip: "Menu" (New, Duplicate, Load, Parse Google Docs, Delete, Export,
// Export All, Run Tuto), "Migration" (in the developer mode), the loaded tutorial's name and
// "Save". Naming a new tutorial and confirming a deletion are asked in the strip itself.
class TutoEditorToolbar : public juce::Component, public juce::Button::Listener {
public:
    enum MenuId {
        kNew = 1,
        kDuplicate = 2,
        kDelete = 3,
        kExport = 4,
        kExportAll = 5,
        kRun = 6,
        kParse = 7,
        kFirstLoad = 8
    };
    enum class Mode { Normal = 0, TitlePrompt = 1, DeleteConfirmation = 2 };

    TutoEditorToolbar(TutoEditorController& controller, ContentWindow& content);
    ~TutoEditorToolbar() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;

    // What a menu choice does (0, dismissed, does nothing).
    void HandleMenuChoice(int id);
    void ShowMode(Mode mode);
    // The typed name is checked and the tutorial saved under it; the prompt stays open on failure.
    void ConfirmTitle();
    // Regenerates every tutorial from the migration of its zones to the GUI shown now.
    void MigrateAllTutorials();
    // Opens the parser dialog ("Parse Tutorials from Google Docs").
    void OpenParserDialog();
    // The dialog's "Parse": backs the tutorials up and runs the parser with the typed id; the
    // dialog shows the outcome. True on success (the tutorials are then reloaded).
    bool Parse(VelmaraDialog& dialog);

    // Where the parser program is looked for; the user data folder's "parse_tuto" by default.
    void SetParserFolder(std::string folder) { mParserFolder = std::move(folder); }
    // Where the parsed tutorials go; the runner's tutorials folder unless set.
    void SetTutorialsFolder(std::string folder) { mTutorialsFolder = std::move(folder); }
    // The chooser of the exports' folder (not owned); null for the system's.
    void SetFileChooserPresenter(IFileChooserPresenter* presenter) { mChooser = presenter; }

    juce::TextButton& GetMenuButton() { return mMenu; }
    juce::TextButton& GetMigrationButton() { return mMigration; }
    juce::TextButton& GetSaveButton() { return mSave; }
    juce::TextButton& GetConfirmButton() { return mConfirm; }
    juce::TextButton& GetCancelButton() { return mCancel; }
    juce::TextButton& GetYesButton() { return mYes; }
    juce::TextButton& GetNoButton() { return mNo; }
    juce::TextEditor& GetTitleEditor() { return mTitleEditor; }
    juce::Label& GetTitleLabel() { return mTitle; }
    juce::Label& GetNameTakenLabel() { return mNameTaken; }
    VelmaraDialog* GetParserDialog() const { return mParserDialog.get(); }
    bool IsDuplicating() const { return mDuplicate; }
    juce::PopupMenu BuildMenu() const;

private:
    // A prompt row: the label at 10, its field (may be null) and the two buttons from buttonsX, or
    // all packed into the strip when the buttons would end past it.
    void LayOutPrompt(juce::Label& prompt, juce::Component* field, juce::Button& accept, juce::Button& refuse,
                      int buttonsX);
    void ExportInto(bool all);
    void LoadTutorial(int index);
    void MigrateTutorial(const std::string& name);
    std::string TutorialsFolder() const;

    TELookAndFeel mLook;
    TutoEditorController& mController;
    ContentWindow& mContent;
    juce::TextButton mMenu{"Menu"};
    juce::TextButton mMigration{"Migration"};
    juce::Label mTitle;
    juce::TextButton mSave{"Save"};
    juce::Label mTitlePrompt{{}, "Define the tutorial title:"};
    juce::TextEditor mTitleEditor;
    juce::TextButton mConfirm{"Save"};
    juce::TextButton mCancel{"Cancel"};
    juce::Label mNameTaken{{}, "Name already exists, save under another name."};
    juce::TextButton mYes{"Yes"};
    juce::TextButton mNo{"No"};
    juce::Label mDeletePrompt{{}, "Delete the current tutorial ?"};
    std::unique_ptr<VelmaraDialog> mParserDialog;
    bool mDuplicate = false;
    std::string mParserFolder;
    std::string mTutorialsFolder;
    IFileChooserPresenter* mChooser = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
