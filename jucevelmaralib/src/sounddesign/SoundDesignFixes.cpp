#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include "jucevelmaralib/src/Preset/IPresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/sounddesign/AutomaticFixes.h"
#include "jucevelmaralib/src/sounddesign/PresetManagerHooks.h"

#include <juce_events/juce_events.h>

#include <filesystem>
#include <utility>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {
// How long the message loop runs after each fix, so the window repaints and CANCEL can be pressed.
constexpr int kFixPauseMs = 100;

// The manager's fixed preset gives the copy its parameters; false when it has none.
bool FixMacroRanges(IMacroRangeFixer& fixer, PresetData& preset)
{
    fixer.SubmitPresetForFix(preset);
    if (!fixer.HasFixedPreset())
        return false;
    PresetData fixed = fixer.TakeFixedPreset();
    preset.parameters = std::move(fixed.parameters);
    preset.stringValues = std::move(fixed.stringValues);
    return true;
}

}  // namespace

bool SoundDesignerModeController::ApplyAutomaticFix(ValidationIssue& issue)
{
    IMacroRangeFixer* fixer = FindMacroRangeFixer(mPresetManager);
    if (fixer != nullptr && issue.code == IssueCode::kMacroRange && !issue.preset.id.name.empty() &&
        !issue.preset.id.bank.empty())
        return FixMacroRanges(*fixer, issue.preset);
    return SoundDesignManager::ApplyAutomaticFix(issue);
}

bool SoundDesignerModeController::FixPreset(ValidationIssue& issue, bool notify)
{
    const std::optional<std::string> written = CanSaveAsFactory(issue.preset) ? SaveSilently(issue.preset)
                                                                              : std::nullopt;
    if (written) {
        RemoveReplacedFile(issue.sourcePath, *written);
        mErrors.ResolveIssue(issue, issue.preset);
        mWarnings.ResolveIssue(issue, issue.preset);
    }
    if (notify)
        ReportFix(issue, written.has_value());
    return written.has_value();
}

bool SoundDesignerModeController::FixOneIssue(ValidationIssue& issue)
{
    if (ApplyAutomaticFix(issue))
        return FixPreset(issue, true);
    ReportFix(issue, false);
    return false;
}

void SoundDesignerModeController::ReportFix(const ValidationIssue& issue, bool fixed)
{
    if (fixed)
        SetMessage("Fixed " + issue.preset.id.name, MessageKind::Success);
    else
        SetMessage("Error when trying to fix " + issue.preset.id.name, MessageKind::Error);
    ShowTaskProgress();
    NotifyTaskFinished();
}

// Outside sound-design mode the manager writes a user preset: a fixed factory preset would not be
// saved as fixed.
bool SoundDesignerModeController::CanSaveAsFactory(const PresetData& preset) const
{
    return !preset.id.isFactory || (mPresetManager != nullptr && mPresetManager->IsSoundDesignMode());
}

// Only after a good write, and only when the preset moved: the old file and its emptied folder.
void SoundDesignerModeController::RemoveReplacedFile(const std::string& oldPath, const std::string& newPath)
{
    const std::filesystem::path old = std::filesystem::path(oldPath);
    std::error_code error;
    if (oldPath.empty() || std::filesystem::equivalent(old, std::filesystem::path(newPath), error) ||
        !std::filesystem::exists(old, error))
        return;
    DeletePresetFromBrowser(oldPath);
    const std::filesystem::path folder = old.parent_path();
    if (std::filesystem::is_empty(folder, error))
        std::filesystem::remove(folder, error);
}

bool SoundDesignerModeController::FixIssues(std::vector<ValidationIssue>& issues)
{
    SetMessage("Fixing...", MessageKind::Success);
    SetTaskState(TaskState::Running);
    SetProgress(0.0);
    ShowTaskProgress();
    bool fixed = false;
    // The fixes run on the message thread outside RunTask: a failure must still end the task.
    try {
        fixed = FixEach(issues);
    } catch (const std::exception& e) {
        SetMessage(e.what(), MessageKind::Error);
    }
    NotifyTaskFinished();
    SetTaskState(TaskState::Finished);
    return fixed;
}

bool SoundDesignerModeController::FixEach(const std::vector<ValidationIssue>& issues)
{
    // A copy: the result sets the caller's list may belong to change with every fix.
    std::vector<ValidationIssue> pending = issues;
    bool failed = false;
    for (std::size_t i = 0; i < pending.size() && !IsCancelRequested(); ++i) {
        ValidationIssue issue = pending[i];
        if (ApplyAutomaticFix(issue) && FixPreset(issue, false))
            FollowFixedIssue(issue, pending);
        else
            failed = true;
        AddProgress(1.0 / static_cast<double>(pending.size()));
        juce::MessageManager::getInstance()->runDispatchLoopUntil(kFixPauseMs);
    }
    RefreshBrowserAfterFixes();
    if (IsCancelRequested()) {
        SetProgress(1.0);
        SetMessage("Fixing cancelled", MessageKind::Warning);
    } else if (!failed) {
        SetMessage("Fixed " + std::to_string(pending.size()) + " Presets", MessageKind::Success);
    } else {
        SetMessage("Some Fixes failed", MessageKind::Warning);
    }
    return !failed;
}

void SoundDesignerModeController::RefreshBrowserAfterFixes()
{
    IPresetBrowserController& browser = Browser();
    browser.RefreshPresetLists(false);
    browser.UpdateBrowser(true, true);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
