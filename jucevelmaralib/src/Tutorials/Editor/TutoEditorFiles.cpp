// The file operations of the editor's controller.
#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/Tutorials/Editor/ITutoZoneOverlay.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorController.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoFileOperations.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutorialDocument.h"
#include "jucevelmaralib/src/Tutorials/TutorialAction.h"

#include <filesystem>

namespace Velmara::JuceVelmaraLib::TutoEditor {

namespace fs = std::filesystem;

std::string TutoEditorController::MakeTimestamp() const
{
    // The qualified name selects the free function; a plain MakeTimestamp would find this member,
    // which takes no argument.
    return TutoEditor::MakeTimestamp(mPlaces.clock());
}

// Runs all checks before the first write, so a refused name, a missing folder or an existing file
// leaves the disk alone. On success the new tutorial becomes the loaded one.
bool TutoEditorController::CreateTutorial(const std::string& name, bool duplicate)
{
    if (const auto wrong = CheckTutorialName(name))
        return Fail(*wrong);
    std::error_code error;
    if (!fs::is_directory(mPlaces.tutorialsFolder, error))
        return Fail("The tutorials folder " + mPlaces.tutorialsFolder + " does not exist");
    const std::string path = (fs::path(mPlaces.tutorialsFolder) / (name + ".xml")).string();
    if (fs::exists(path, error))
        return Fail(name + ".xml already exists");
    if (!MayWrite(path))
        return false;
    std::string content = TutorialDocument::kNewTutorialText;
    if (duplicate && mDocument->IsLoaded()) {
        // The copy is taken from the file, so pending edits are saved into it first.
        SaveTutorial();
        content = ReadWholeFile(mDocument->GetPath());
    }
    if (!WriteFileAtomicallyClearingStale(path, content))
        return Fail("Could not write " + path);
    // Reloading the runner's list before opening the file lets the new tutorial be part of that
    // list. The tutorial still open is saved on the way.
    SaveAndReloadTutorials();
    LoadTutoFromPath(path);
    mLastError.clear();
    return true;
}

// Removes the file first and forgets the editor's state only afterwards, so a refusal or an error
// leaves the tutorial open. With no path there is no file to remove and only the state is cleared.
void TutoEditorController::DeleteTutorial()
{
    if (!mDocument->GetPath().empty()) {
        if (!MayWrite(mDocument->GetPath()))
            return;
        std::error_code error;
        // fs::remove also returns false when the file was already gone, but then sets no error.
        // That case counts as deleted.
        if (!fs::remove(mDocument->GetPath(), error) && error)
            return void(Fail("Could not delete " + mDocument->GetPath() + ": " + error.message()));
    }
    ClearHighlights();
    mObserved.clear();
    mSignalRows.clear();
    mDocument->Clear();
    mTutoIndex = 0;
    SetOverlayZones({});
    Notify();
}

// Replaces the file's text as given, without parsing it. The loaded document does not change, so
// its steps can differ from the file until it is loaded again.
bool TutoEditorController::WriteCurrentTutorialText(const std::string& text)
{
    const std::string& path = mDocument->GetPath();
    if (path.empty())
        return Fail("No tutorial file to save");
    if (!MayWrite(path))
        return false;
    if (!WriteFileAtomicallyClearingStale(path, text))
        return Fail("Could not write " + path);
    return true;
}

// Saves before reloading so that the list is read from current files. Without a runner or a
// registry only the save takes place.
bool TutoEditorController::SaveAndReloadTutorials()
{
    if (mDocument->IsLoaded())
        SaveTutorial();
    if (mTutoAction != nullptr && mRegistry != nullptr)
        mTutoAction->ReloadTutorialList(*mRegistry);
    return true;
}

void TutoEditorController::SaveAndRunTutorial()
{
    if (!mDocument->IsLoaded())
        return;
    SaveTutorial();
    if (mTutoAction == nullptr)
        return;
    if (mRegistry != nullptr)
        mTutoAction->ReloadTutorialList(*mRegistry);
    FindTutoIndex();  // the reloaded list may hold the tutorial elsewhere
    // The running tutorial is closed before the edited one starts. The bound check below covers an
    // index the reloaded list does not have, such as any index into an empty list.
    mTutoAction->CloseTuto();
    if (mTutoIndex < mTutoAction->GetTutorials().size())
        mTutoAction->LoadTuto(mTutoIndex);
}

// Saves first so that the export holds the current edits. A single tutorial goes straight into the
// destination under its list name; exporting all also passes on the factory presets folder and a
// time stamp.
void TutoEditorController::ExportTutorials(const std::string& destination, bool all)
{
    SaveTutorial();
    if (mTutoAction == nullptr)
        return void(Fail("No tutorial runner to export from"));
    const auto& tutorials = mTutoAction->GetTutorials();
    try {
        if (!all) {
            if (mTutoIndex >= tutorials.size() || !mDocument->IsLoaded())
                return void(Fail("No tutorial of the list is loaded"));
            CopyReplacing(mDocument->GetPath(),
                          (fs::path(destination) / (tutorials[mTutoIndex].name + ".xml")).string());
        } else {
            std::vector<TutoFileEntry> entries;
            for (const auto& tutorial : tutorials)
                entries.emplace_back(tutorial.name, tutorial.path);
            ExportAllTutorials(destination, entries, mPlaces.presetsRootFolder + GetRelativePresetsFolder(),
                               MakeTimestamp());
        }
        mLastError.clear();
    } catch (const fs::filesystem_error& failure) {
        Fail(failure.what());
    }
}

void TutoEditorController::BackupTutorials()
{
    // The folder itself must pass the same write check as a single tutorial file.
    if (!MayWrite(mPlaces.tutorialsFolder))
        return;
    try {
        BackupTutorialsFolder(mPlaces.tutorialsFolder, MakeTimestamp());
        mLastError.clear();
    } catch (const fs::filesystem_error& failure) {
        Fail(failure.what());
    }
}

// Has the preset manager write the sound to a temporary file, moves that into the tutorials'
// preset folder and then names it in the step. The step changes in memory only; the tutorial file
// follows with the next save.
void TutoEditorController::SaveCurrentStateAsPreloadPreset()
{
    StepController* step = GetCurrentStep();
    std::string written;
    if (step == nullptr)
        return void(Fail("No step to save a preset for"));
    if (mPresetManager == nullptr)
        return void(Fail("No preset manager to save the current sound"));
    if (!mPresetManager->SaveCurrentPresetToTemporaryFile(written))
        return void(Fail("The current sound could not be saved as a preset"));
    // For Intro.xml with the second step current, position 1 gives "Intro_Step2". The position may
    // be dereferenced because a current step was found above. Saving again for the same position
    // replaces the earlier preset.
    const std::string name = fs::path(mDocument->GetPath()).stem().string() + "_Step" +
                             std::to_string(*mDocument->GetCurrentPosition() + 1);
    // The relative folder starts with a slash, as in "/Bank/Tutorials", so the strings are joined
    // first. Joining with the path operator would treat it as absolute and drop the root.
    const fs::path folder = mPlaces.presetsRootFolder + GetRelativePresetsFolder();
    try {
        fs::create_directories(folder);
        MoveFileReplacing(written, (folder / name).string());
        // Set only after the move has succeeded, so a failed move does not leave the step naming a
        // preset that was not stored.
        step->SetPreset(mDocument->GetXml(), GetRelativePresetsFolder() + "/" + name);
        mLastError.clear();
    } catch (const fs::filesystem_error& failure) {
        Fail("Could not save the preset into " + folder.generic_string() + ": " + failure.code().message());
    }
}

// Changes the caller's string only, from the zones the overlay holds now. Without an overlay the
// text stays as it is.
void TutoEditorController::RewriteZoneTags(std::string& text, std::size_t start) const
{
    if (text.empty() || mZoneSelection == nullptr)
        return;
    RewriteZoneElements(text, start, mZoneSelection->GetZones());
}

void TutoEditorController::CheckSpelling(const std::string& text)
{
    // Adds to the warnings already collected, so several texts can be checked one after another.
    if (mSpellChecker != nullptr)
        AppendSpellWarnings(*mSpellChecker, text, mSpellWarnings);
}

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
