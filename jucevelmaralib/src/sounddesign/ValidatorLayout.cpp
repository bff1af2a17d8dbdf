/*
 * Maps issue codes to their names and computes the sizes and positions of the validator's groups,
 * lists and sections. It works on plain numbers, so a group's height goes from GroupHeight into
 * ListHeight, and both must use the same row and header constants to fit together.
 */
#include "jucevelmaralib/src/sounddesign/ValidatorLayout.h"

#include <array>

namespace Velmara::JuceVelmaraLib::SoundDesignManager::Validator {

namespace {

constexpr int kMargin = 5;

// The position in the table is the issue code, so inserting or reordering entries renames existing
// codes. The size is fixed at 48; with fewer entries the rest would be null pointers, which
// IssueTypeName must not turn into a string.
constexpr std::array<const char*, 48> kIssueTypeNames = {
    "Comment shoud start with a capital letter ",
    "Comment shoud finish with '.'",
    "[Preset] invalid [( ] instead of [(]",
    "[Preset] invalid [ )] instead of [)]",
    "[Preset] name should not contain _",
    "[Preset] All word should start with a capital letter",
    "Pack name should not contain _",
    "Invalid Instrument Variation",
    "Invalid Factory for file",
    "Invalid Favorite for file",
    "Invalid Styles",
    "Invalid Subtype",
    "Macro - invalid min or max value",
    "Macro - corrupted macro on main slot",
    "Soundbay - All parts should be ON in the studio",
    "Invalid param __STATE__RESERVED__ on the preset",
    "Preset have custom SBV control panel assignments",
    "Guideline",
    "All pack word should start with a capital letter",
    "Comment must have at least 20 characters",
    "No comments",
    "Pack name length should be",
    "Invalid Type",
    "Invalid Sound Designer",
    "Invalid Tribute Artist",
    "Invalid Pack",
    "Invalid PackName for file",
    "Invalid PresetName for file (does not match the filesystem)",
    "The sample used by the preset cannot be found on the filesystem",
    "The preset name shouldn't contain the word \"Moog\"",
    "Invalid char in preset name",
    "Filename Check not passed",
    "Preset name is too long",
    "Invalid char in sample name",
    "Invalid file",
    "Invalid Mode for Soundbay preset file",
    "Invalid PresetData Version for file",
    "Invalid PresetDataVersion for file",
    "Invalid Header Boost for file",
    "Invalid Metadata PlaylistPreset for file",
    "Invalid Instrument ID",
    "Invalid value for slot",
    "Error in algorithm",
    "Invalid Preset Data for file",
    "Preset's comment may contain spell errors",
    "Preset's name may contain spell errors",
    "Missing or Invalid instrument version",
    "Preset contains negative parameter values",
};

}  // namespace

std::string IssueTypeName(int code)
{
    if (code < 0 || code >= static_cast<int>(kIssueTypeNames.size()))
        return {};
    return kIssueTypeNames[static_cast<std::size_t>(code)];
}

// Code 20 with 3 issues gives "No comments (3) ", trailing space included.
std::string GroupHeader(int code, int issueCount)
{
    return IssueTypeName(code) + " (" + std::to_string(issueCount) + ") ";
}

// In a section 300 high, 4 issues need 100 for rows and get 100 + 20 + 5 = 125. With 12 issues the
// rows need 300, the whole section, so the group gets 5 + 150 = 155.
int GroupHeight(int issueCount, float sectionHeight)
{
    const int rows = issueCount * kRowHeight;
    if (static_cast<float>(rows) >= sectionHeight)
        return kMargin + static_cast<int>(sectionHeight / 2.0f);
    return rows + kHeaderHeight + kMargin;
}

// For those groups, 4 issues in 125 leave 105 below the header, so the list is 102 high, its rows
// plus 2. For 12 issues in 155 the list is cut to 135.
int ListHeight(int issueCount, int groupHeight)
{
    const int rows = issueCount * kRowHeight;
    return rows < groupHeight - kHeaderHeight ? rows + 2 : groupHeight - kHeaderHeight;
}

// An empty other section takes precedence over the wide layout. If both sections are empty, both
// calls return the same full frame.
Box SectionFrame(bool errors, bool otherEmpty, bool wide, int width, int height)
{
    if (otherEmpty)
        return {0, 0, width, height - kExportHeight};
    if (wide)
        return {errors ? 0 : width / 2, 0, width / 2, height - kExportHeight};
    // Each half gives up half of the export strip: a height of 600 makes two sections of 280,
    // which leaves 40 at the bottom.
    const int half = height / 2 - kExportHeight / 2;
    return {0, errors ? 0 : half, width, half};
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager::Validator
