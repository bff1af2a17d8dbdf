/*
 * Shows the editor's command strip and turns its clicks into calls on the controller. Button
 * clicks arrive in buttonClicked, which shows the menu and passes the chosen id to
 * HandleMenuChoice; both change the strip's look through ShowMode. A new or duplicated tutorial
 * takes two turns: the menu choice sets mDuplicate and opens the title prompt, and ConfirmTitle
 * later uses the flag to create the tutorial. Two longer jobs run from here: the migration, which
 * steps the runner and the editor through each tutorial together, and the parser dialog, which
 * backs up, parses and reloads.
 */
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorToolbar.h"

#include "jucevelmaralib/src/Tutorials/Editor/EditorButtons.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorController.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorWindow.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoFileOperations.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoParserRun.h"
#include "jucevelmaralib/src/Tutorials/TutorialAction.h"
#include "jucevelmaralib/src/dialogs/VelmaraDialog.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/smallwidgets/FileChooserPresenter.h"

#include "basictools/log/CLog.h"
#include "basictools/system/Resources.h"

#include <algorithm>
#include <filesystem>

namespace Velmara::JuceVelmaraLib::TutoEditor {

namespace {

constexpr juce::uint32 kToolbarBackground = 0xFF27272D;
constexpr const char* kParserWarning = "WARNING ! Parsing tutorials from Google Docs will erase the current "
                                       "ones, hence deleting zones and linked "
                                       "presets. A backup will be created in the tutorial root folder.";

}  // namespace

TutoEditorToolbar::TutoEditorToolbar(TutoEditorController& controller, ContentWindow& content)
    : mController(controller), mContent(content), mParserFolder(DefaultParserFolder())
{
    SetButtonColour(mMenu, 0xFF00008B);
    SetButtonColour(mMigration, 0xFF008B8B);
    SetButtonColour(mSave, 0xFF008000);
    for (juce::TextButton* button : {&mMenu, &mMigration, &mSave})
        button->setLookAndFeel(&mLook);
    mTitle.setJustificationType(juce::Justification::centred);
    // The name spans the strip between Menu and Save, over Migration: clicks go through it.
    mTitle.setInterceptsMouseClicks(false, false);
    // addChildComponent adds the parts hidden, so just those made visible below show at the start;
    // Save appears once a tutorial is loaded. Later children lie in front, which puts the title
    // over Migration.
    for (juce::Component* child : std::initializer_list<juce::Component*>{
             &mMenu, &mMigration, &mTitle, &mSave, &mTitlePrompt, &mTitleEditor, &mConfirm, &mCancel,
             &mNameTaken, &mYes, &mNo, &mDeletePrompt})
        addChildComponent(*child);
    for (juce::TextButton* button : {&mMenu, &mMigration, &mSave, &mConfirm, &mCancel, &mYes, &mNo})
        button->addListener(this);
    mMenu.setVisible(true);
    mTitle.setVisible(true);
    mMigration.setVisible(mController.GetToolbarFlag());
}

// Releases mLook from the same three buttons the constructor gave it to. A button added to one
// list belongs in the other too, so that no component refers to a look-and-feel that is being
// destroyed.
TutoEditorToolbar::~TutoEditorToolbar()
{
    for (juce::TextButton* button : {&mMenu, &mMigration, &mSave})
        button->setLookAndFeel(nullptr);
}

void TutoEditorToolbar::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(kToolbarBackground));
}

void TutoEditorToolbar::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    // Buttons take a fifth of the width each. At 1000 wide, Menu covers 0 to 200, Migration 205 to
    // 405, the title 200 to 800 and Save 800 to 1000.
    const int b = w / 5;
    mMenu.setBounds(0, 0, b, h);
    mMigration.setBounds(b + 5, 0, b, h);
    mTitle.setBounds(b, 0, w - 2 * b, h);
    mSave.setBounds(w - b, 0, b, h);
    mNameTaken.setBounds(10, 0, 200, h);
    LayOutPrompt(mTitlePrompt, &mTitleEditor, mConfirm, mCancel, 400);
    LayOutPrompt(mDeletePrompt, nullptr, mYes, mNo, 200);
}

void TutoEditorToolbar::LayOutPrompt(juce::Label& prompt, juce::Component* field, juce::Button& accept,
                                     juce::Button& refuse, int buttonsX)
{
    const int w = getWidth();
    const int h = getHeight();
    const int b = w / 5;
    // The two buttons end inside the strip: in a narrow one they sit at its right end and the
    // prompt and its field share what lies before them.
    if (buttonsX + 2 * b > w) {
        // With a width of 500 and buttonsX 400, the buttons are 100 wide and would end at 600.
        // They move to 300 and 400, the field takes 150 to 300 and the prompt 10 to 150. The max
        // keeps the prompt's width from going negative in a tiny strip.
        buttonsX = w - 2 * b;
        const int fieldX = field != nullptr ? buttonsX / 2 : buttonsX;
        prompt.setBounds(10, 0, std::max(0, fieldX - 10), h);
        if (field != nullptr)
            field->setBounds(fieldX, 0, buttonsX - fieldX, h);
    } else {
        prompt.setBounds(10, 0, 200, h);
        if (field != nullptr)
            field->setBounds(200, 0, 200, h);
    }
    accept.setBounds(buttonsX, 0, b, h);
    refuse.setBounds(buttonsX + b, 0, b, h);
}

// Builds the menu anew from the runner's current names, so the Load list follows created and
// deleted tutorials. Without a runner that list is empty.
juce::PopupMenu TutoEditorToolbar::BuildMenu() const
{
    juce::PopupMenu load;
    const TutorialAction* runner = mController.GetTutoAction();
    const std::vector<std::string> names = runner != nullptr ? runner->GetTutoNames()
                                                             : std::vector<std::string>{};
    // The id carries the position in the list: the third name gets 8 + 2 = 10, and
    // HandleMenuChoice subtracts kFirstLoad again. The fixed ids must therefore stay below
    // kFirstLoad. Names are UTF-8, which a juce::String does not assume of a plain char pointer.
    for (std::size_t i = 0; i < names.size(); ++i)
        load.addItem(kFirstLoad + static_cast<int>(i), juce::String::fromUTF8(names[i].c_str()));
    juce::PopupMenu menu;
    menu.addItem(kNew, "New");
    menu.addItem(kDuplicate, "Duplicate");
    menu.addSubMenu("Load", load);
    menu.addSeparator();
    menu.addItem(kParse, "Parse Google Docs");
    menu.addSeparator();
    menu.addItem(kDelete, "Delete");
    menu.addItem(kExport, "Export");
    menu.addItem(kExportAll, "Export All");
    menu.addSeparator();
    menu.addItem(kRun, "Run Tuto");
    return menu;
}

void TutoEditorToolbar::buttonClicked(juce::Button* button)
{
    if (button == &mMenu) {
        juce::PopupMenu menu = BuildMenu();
        HandleMenuChoice(PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(&mMenu)));
    } else if (button == &mMigration) {
        MigrateAllTutorials();
    } else if (button == &mSave) {
        mController.SaveTutorial();
    } else if (button == &mConfirm) {
        ConfirmTitle();
    } else if (button == &mCancel) {
        // Forgets a pending duplication. The name-taken label is hidden separately because
        // ShowMode does not handle it.
        mDuplicate = false;
        ShowMode(Mode::Normal);
        mNameTaken.setVisible(false);
    } else if (button == &mYes) {
        // The deletion comes before ShowMode, which asks the controller whether a tutorial is
        // still loaded to decide on Save and the editing panels.
        mController.DeleteTutorial();
        mTitle.setText({}, juce::dontSendNotification);
        ShowMode(Mode::Normal);
    } else if (button == &mNo) {
        ShowMode(Mode::Normal);
    }
}

void TutoEditorToolbar::HandleMenuChoice(int id)
{
    switch (id) {
        case 0:
            return;
        case kNew:
        case kDuplicate:
            // ShowMode leaves Migration alone and just the constructor shows it, so it stays
            // hidden from here on, also after Cancel.
            mMigration.setVisible(false);
            mDuplicate = id == kDuplicate;
            ShowMode(Mode::TitlePrompt);
            return;
        case kDelete:
            ShowMode(Mode::DeleteConfirmation);
            return;
        case kExport:
        case kExportAll:
            ExportInto(id == kExportAll);
            return;
        case kRun:
            mController.SaveAndRunTutorial();
            return;
        case kParse:
            OpenParserDialog();
            return;
        default:
            // Any other id is taken as a position in the Load list, and LoadTutorial rejects those
            // out of range.
            LoadTutorial(id - kFirstLoad);
    }
}

void TutoEditorToolbar::LoadTutorial(int index)
{
    const TutorialAction* runner = mController.GetTutoAction();
    // The names are asked for again rather than kept from BuildMenu, so the index is checked
    // against the list as it is now. The vector must stay alive to the end, since `name` refers
    // into it.
    const std::vector<std::string> names = runner != nullptr ? runner->GetTutoNames()
                                                             : std::vector<std::string>{};
    if (index < 0 || index >= static_cast<int>(names.size())) {
        LOG_ERROR("TutoEditor", "[ButtonClicked] id ", index, " not found");
        return;
    }
    const std::string& name = names[static_cast<std::size_t>(index)];
    mController.LoadTutoFromName(name);
    mTitle.setText(juce::String::fromUTF8(name.c_str()), juce::dontSendNotification);
    mSave.setVisible(true);
    mMigration.setVisible(false);
}

void TutoEditorToolbar::ExportInto(bool all)
{
    FileChooserRequest request;
    request.mode = FileChooserRequest::Mode::folder;
    request.title = all ? "Export all tutorials into: " : "Export current tutorial into: ";
    request.startFolder = juce::File::getCurrentWorkingDirectory().getFullPathName().toStdString();
    JuceFileChooserPresenter native;
    // `native` stands in when no presenter was set and lives until the choice is made. A cancelled
    // or empty choice exports nothing, and just the first chosen folder is used.
    const auto chosen = (mChooser != nullptr ? *mChooser : native).Choose(request);
    if (chosen && !chosen->empty() && !chosen->front().empty())
        mController.ExportTutorials(chosen->front(), all);
}

// Switches between the three looks, which exclude each other. Save and the editing panels also
// need a loaded tutorial, so call this after the controller has created or deleted one, not
// before.
void TutoEditorToolbar::ShowMode(Mode mode)
{
    const bool normal = mode == Mode::Normal;
    const bool prompt = mode == Mode::TitlePrompt;
    const bool confirm = mode == Mode::DeleteConfirmation;
    mMenu.setVisible(normal);
    mTitle.setVisible(normal);
    mSave.setVisible(normal && mController.IsLoaded());
    for (juce::Component* part :
         std::initializer_list<juce::Component*>{&mTitlePrompt, &mTitleEditor, &mConfirm, &mCancel})
        part->setVisible(prompt);
    for (juce::Component* part : std::initializer_list<juce::Component*>{&mYes, &mNo, &mDeletePrompt})
        part->setVisible(confirm);
    mContent.ShowEditingPanels(normal && mController.IsLoaded());
}

void TutoEditorToolbar::ConfirmTitle()
{
    const std::string name = mTitleEditor.getText().toStdString();
    // On a refused name the text returned by the check replaces the typed one in the field,
    // without a change notification, and the prompt stays open.
    if (const std::optional<std::string> wrong = CheckTutorialName(name)) {
        mTitleEditor.setText(juce::String::fromUTF8(wrong->c_str()), false);
        return;
    }
    // On failure mDuplicate is left as it is, so that a second attempt under another name still
    // duplicates. It is reset only after success or by Cancel.
    if (!mController.CreateTutorial(name, mDuplicate)) {
        mNameTaken.setVisible(true);
        return;
    }
    mTitle.setText(juce::String::fromUTF8(name.c_str()), juce::dontSendNotification);
    mDuplicate = false;
    ShowMode(Mode::Normal);
    mNameTaken.setVisible(false);
}

void TutoEditorToolbar::MigrateAllTutorials()
{
    TutorialAction* runner = mController.GetTutoAction();
    if (runner == nullptr)
        return;
    for (const std::string& name : runner->GetTutoNames())
        MigrateTutorial(name);
    LOG_INFO("gui", "Migration", "End migration of all tuto");
    mMigration.setVisible(false);
}

// Rewrites the zone tags of one tutorial in its file text while the runner shows the matching
// step, because zone parents are looked up on the screen. The caller has to make sure that a
// runner exists, as it is dereferenced at once.
void TutoEditorToolbar::MigrateTutorial(const std::string& name)
{
    TutorialAction& runner = *mController.GetTutoAction();
    LOG_INFO("gui", "Migration", "Start migrating tuto: ", name);
    const int id = runner.GetTutoIdFromName(name, true);
    if (id >= 0)
        runner.LoadTuto(id);
    mController.LoadTutoFromName(name);
    const std::string path = mController.GetCurrentPath();
    std::string text = ReadWholeFile(path);
    // An empty text counts as unreadable, and the tutorial is left without being written.
    if (text.empty()) {
        LOG_WARNING("gui", "Migration", "Can not read tuto file: ", path);
        return;
    }
    std::size_t position = 0;
    // The first step is handled before the loop, which is why the loop starts at 1. Parents are
    // resolved first so that the rewrite can use them.
    mController.ResolveZoneParents();
    mController.RewriteZoneTags(text, position);
    const std::vector<StepController>& steps = mController.GetSteps();
    for (std::size_t i = 1; i < steps.size(); ++i) {
        // The runner, the editor's selection and `position` must advance together, one step per
        // turn. If one of them lagged, zones would be matched with the GUI of a different step.
        runner.GoToStep(true);
        mController.SelectStep(steps[i].id);
        const std::size_t end = text.find("</screen>", position);
        // Moves past the closing tag, whose 9 characters are "</screen>": found at 500, the next
        // rewrite starts at 509. If no tag is left, the position goes to the end of the text.
        position = end == std::string::npos ? text.size() : end + 9;
        mController.ResolveZoneParents();
        mController.RewriteZoneTags(text, position);
    }
    runner.CloseTuto();
    if (!mController.WriteCurrentTutorialText(text))
        LOG_WARNING("gui", "Migration", mController.GetLastError());
}

// A folder set explicitly comes first, then the runner's, then the one under the resources. The
// last is joined without a separator, so the resources folder has to end with one.
std::string TutoEditorToolbar::TutorialsFolder() const
{
    if (!mTutorialsFolder.empty())
        return mTutorialsFolder;
    if (const TutorialAction* runner = mController.GetTutoAction())
        return runner->GetTutorialsFolder();
    return Resources::GetInstance()->GetResourcesFolder() + "gui_xml/tutorials";
}

void TutoEditorToolbar::OpenParserDialog()
{
    // Each opening replaces the previous dialog, destroying it. The toolbar owns the dialog, so
    // the `this` captured by the Parse handler stays valid as long as the dialog exists.
    mParserDialog = std::make_unique<VelmaraDialog>("TEST", 500, 150, this, true);
    mParserDialog->SetWindowTitle("Parse Tutorials from Google Docs");
    mParserDialog->SetDescription(kParserWarning);
    mParserDialog->AddTextInput("tuto_id", "Tuto ID", "", 75, 150, {}, true);
    mParserDialog->AddButtons("Parse", [this](VelmaraDialog* dialog) { return Parse(*dialog); });
    mParserDialog->Show();
}

bool TutoEditorToolbar::Parse(VelmaraDialog& dialog)
{
    // Takes over what was typed; it has to run before the value is read below.
    dialog.CollectInputValues();
    const std::string id = dialog.GetAttributeValue("tuto_id");
    std::error_code error;
    // The backup is made before the parser can replace files, and only when an id was typed and
    // the parser folder exists. The error_code form reports a missing folder as false instead of
    // throwing. The parser call below is made in either case and supplies the message for the
    // dialog.
    if (!id.empty() && std::filesystem::is_directory(mParserFolder, error))
        mController.BackupTutorials();
    const ParserOutcome outcome = RunTutorialParser(mParserFolder, TutorialsFolder(), id);
    dialog.SetDescription(outcome.message);
    // After a failure nothing is reloaded, and the steps being edited stay as they were.
    if (!outcome.success)
        return false;
    // The loaded steps are those of the file before the parse: reread it, so that the save that
    // goes with the reload does not write them over the parsed one.
    if (mController.IsLoaded()) {
        // The path is copied first, so that the argument does not depend on the controller's own
        // current path while it loads.
        const std::string path = mController.GetCurrentPath();
        mController.LoadTutoFromPath(path);
    }
    mController.SaveAndReloadTutorials();
    return true;
}

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
