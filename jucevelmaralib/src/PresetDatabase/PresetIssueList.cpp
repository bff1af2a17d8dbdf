/*
 * Keeps check findings in a map from kind to list and matches them by IdentityPath. AddIssue
 * starts a finding with both paths equal; ResolveIssue removes one through RemoveIssue, then moves
 * matching findings of other kinds to its current file.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetIssueList.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

PresetIssue& PresetIssueList::AddIssue(std::int32_t kind, const std::string& message,
                                       const PresetData& preset)
{
    const std::filesystem::path folder = std::filesystem::path(mRootFolder) /
                                         InstrumentRegistry::GetPresetFolderNameOrEmpty(preset.id.instrument);
    const std::string path = PresetSlots::GetPresetFilePath(preset.id, folder, preset.id.isFactory).string();
    // The reference points into a vector, so a later add or removal in the same kind can
    // invalidate it; copy the finding to keep it.
    return mIssues[kind].emplace_back(PresetIssue{path, path, message, preset, kind});
}

bool PresetIssueList::RemoveIssue(const PresetIssue& issue)
{
    const auto kind = mIssues.find(issue.Kind);
    if (kind == mIssues.end())
        return false;
    std::vector<PresetIssue>& list = kind->second;
    const auto found = std::find_if(list.begin(), list.end(), [&](const PresetIssue& other) {
        return other.IdentityPath == issue.IdentityPath;
    });
    // The argument may be the very element erased, so it is not read after this point.
    if (found != list.end())
        list.erase(found);
    if (list.empty())
        mIssues.erase(kind);
    return true;
}

void PresetIssueList::ResolveIssue(const PresetIssue& issue)
{
    const PresetIssue resolved = issue;  // the issue may be one of the findings removed here
    RemoveIssue(resolved);
    for (auto& [kind, list] : mIssues) {
        if (kind == resolved.Kind)
            continue;
        for (PresetIssue& other : list)
            if (other.IdentityPath == resolved.IdentityPath) {
                other.Preset = resolved.Preset;
                other.FilePath = resolved.FilePath;
                // The new path becomes the identity, so findings added later for the renamed file
                // match this one.
                other.IdentityPath = resolved.FilePath;
            }
    }
}

std::size_t PresetIssueList::CountIssues() const
{
    std::size_t count = 0;
    for (const auto& [kind, list] : mIssues)
        count += list.size();
    return count;
}

}  // namespace Velmara::JuceVelmaraLib
