/*
 * Keeps the issues found in presets, grouped by code, and updates them once a preset has been
 * fixed. An issue is recognised by its code together with its source path, so that path has to
 * stay in step when a fix moves the file.
 */
#include "jucevelmaralib/src/Preset/Guideline/ValidationResults.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

std::string GetIssuePath(const std::string& rootFolder, const PresetDataId& id)
{
    // An instrument without a factory bank name adds an empty part, so the path then starts
    // directly below the root folder.
    const std::filesystem::path base = std::filesystem::path(rootFolder) /
                                       InstrumentRegistry::GetFactoryBankName(id.instrument).value_or("");
    return PresetSlots::GetPresetFilePath(id, base, id.isFactory).string();
}

}  // namespace

ValidationIssue& ValidationResults::AddIssue(int code, const std::string& message, const PresetData& preset)
{
    const std::string path = GetIssuePath(rootFolder, preset.id);
    auto& list = issues[code];
    list.push_back({path, path, message, preset, code});
    // The reference is valid until the list of this code changes, as another push_back may move
    // its elements.
    return list.back();
}

void ValidationResults::AddFileIssue(int code, const std::string& message)
{
    issues[code].push_back({{}, {}, message, {}, code});
}

int ValidationResults::GetIssueCount() const
{
    int count = 0;
    for (const auto& [code, list] : issues)
        count += static_cast<int>(list.size());
    return count;
}

bool ValidationResults::RemoveIssue(const ValidationIssue& issue)
{
    // `issue` may be an element of this very list, so it is not read again after the erase.
    const auto found = issues.find(issue.code);
    if (found == issues.end())
        return false;
    auto& list = found->second;
    const auto same = std::find_if(
        list.begin(), list.end(), [&](const ValidationIssue& i) { return i.sourcePath == issue.sourcePath; });
    if (same == list.end())
        return false;
    list.erase(same);
    // IsEmpty looks at the map alone, so an empty list must not stay behind.
    if (list.empty())
        issues.erase(found);
    return true;
}

// `fixedPreset` is still read after the removal, so it must not refer to the preset inside the
// removed issue.
void ValidationResults::ResolveIssue(const ValidationIssue& fixed, const PresetData& fixedPreset)
{
    const ValidationIssue copy = fixed;  // `fixed` may live in this set
    RemoveIssue(copy);
    for (auto& [code, list] : issues)
        for (auto& issue : list)
            if (code != copy.code && issue.sourcePath == copy.sourcePath) {
                issue.preset = fixedPreset;
                issue.path = issue.sourcePath = copy.path;
            }
}

}  // namespace Velmara::JuceVelmaraLib
