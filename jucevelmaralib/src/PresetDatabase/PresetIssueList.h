#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <map>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A finding of a preset check: the preset's file, the path it was recorded under (findings about
// one file match by it), the message and the preset as examined.
struct PresetIssue {
    std::string FilePath;
    std::string IdentityPath;
    std::string Message;
    PresetData Preset;
    std::int32_t Kind = 0;
};

// The findings of the sound-design checks by kind, each kind in insertion order. One thread at a
// time.
class PresetIssueList {
public:
    explicit PresetIssueList(std::string rootFolder) : mRootFolder(std::move(rootFolder)) {}

    // Files the finding under the kind with the preset's path under the root folder and its
    // instrument's preset folder (empty for an unregistered instrument).
    PresetIssue& AddIssue(std::int32_t kind, const std::string& message, const PresetData& preset);
    // Removes the kind's first finding about the issue's file; false when the kind has none at all.
    // A kind left empty is removed.
    bool RemoveIssue(const PresetIssue& issue);
    // Removes the issue, then points the findings of other kinds about the same file at the
    // issue's current file and preset.
    void ResolveIssue(const PresetIssue& issue);
    std::size_t CountIssues() const;

    const std::map<std::int32_t, std::vector<PresetIssue>>& Issues() const { return mIssues; }

private:
    std::string mRootFolder;
    std::map<std::int32_t, std::vector<PresetIssue>> mIssues;
};

}  // namespace Velmara::JuceVelmaraLib
