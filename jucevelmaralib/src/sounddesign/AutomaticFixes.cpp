/*
 * Corrects a validation issue's copy of a preset according to the issue's code. ApplyAutomaticFix
 * handles comments, names, banks and the factory mark itself and hands other codes to
 * FixPresetValues. Name and bank fixes pair a change with a test of its result, so the value
 * returned comes from checking the new text, and they rebuild the issue's path to match.
 * FollowFixedIssue then carries the fixed preset and path over to pending issues of the same
 * source file, so that successive fixes add up.
 */
#include "jucevelmaralib/src/sounddesign/AutomaticFixes.h"

#include "jucevelmaralib/src/Preset/Guideline/GenericChecks.h"
#include "jucevelmaralib/src/Preset/Guideline/GuidelineLists.h"
#include "jucevelmaralib/src/Preset/Guideline/VariationChecks.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetClassification.h"
#include "jucevelmaralib/src/Preset/PresetInstruments.h"
#include "jucevelmaralib/src/Preset/PresetMacros.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"
#include "jucevelmaralib/src/Preset/PresetTaxonomy.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <sstream>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The cast matters: std::toupper is undefined for a negative value other than EOF, which a plain
// char above 127 can be.
char Upper(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool IsExemptWord(const std::string& word)
{
    return IsLowercaseNameWord(word) || IsDigit(word[0]);
}

// Only the first character counts, so a word that starts with a bracket fails even after
// CapitalizeNameWords has changed its letter: "pad (live)" becomes "Pad (Live)" and the fix still
// reports false.
bool AreWordsCapitalized(const std::string& text)
{
    const std::vector<std::string> words = SplitNameWords(text);
    return std::all_of(words.begin(), words.end(),
                       [](const std::string& word) { return IsExemptWord(word) || IsUpper(word[0]); });
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on after the inserted text, so a replacement that contains the searched text
    // cannot loop for ever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // Without this return, substr would get npos as its start and throw for a blank text.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The path up to the old name (or whole), then the new tail.
void RebuildPath(ValidationIssue& issue, const std::string& oldText, const std::string& tail)
{
    const auto at = issue.path.find(oldText);
    issue.path = (at == std::string::npos ? issue.path : issue.path.substr(0, at)) + tail;
}

bool FixName(ValidationIssue& issue, const std::function<std::string(const std::string&)>& change,
             const std::function<bool(const std::string&)>& satisfied)
{
    const std::string old = issue.preset.id.name;
    issue.preset.id.name = change(old);
    // The old name is still needed to find where the path is cut, hence the copy taken before the
    // change.
    RebuildPath(issue, old, issue.preset.id.name);
    return satisfied(issue.preset.id.name);
}

bool FixBank(ValidationIssue& issue, const std::function<std::string(const std::string&)>& change,
             const std::function<bool(const std::string&)>& satisfied)
{
    const std::string old = issue.preset.id.bank;
    issue.preset.id.bank = change(old);
    // Cutting at the bank also removes the name behind it, so the tail puts both back:
    // "root/Factory/my bank/Name" becomes "root/Factory/My Bank/Name".
    RebuildPath(issue, old, issue.preset.id.bank + "/" + issue.preset.id.name);
    return satisfied(issue.preset.id.bank);
}

std::function<bool(const std::string&)> Lacks(const std::string& text)
{
    // The text is captured by value because the returned function outlives the temporary string
    // made from the caller's literal.
    return [text](const std::string& value) { return value.find(text) == std::string::npos; };
}

std::function<std::string(const std::string&)> Replacing(const std::string& from, const std::string& to)
{
    return [from, to](const std::string& value) { return ReplaceAll(value, from, to); };
}

bool FixCommentStart(PresetDataId& id)
{
    if (id.comment.empty())
        return false;
    // A character without an upper-case form stays as it is, so "(dark)" is unchanged and fails
    // the test below.
    id.comment[0] = Upper(id.comment[0]);
    const char first = id.comment[0];
    return IsUpper(first) || IsDigit(first) || (id.instrument == 26 && id.comment.rfind(".IN", 0) == 0);
}

bool MarkFactory(ValidationIssue& issue)
{
    PresetDataId& id = issue.preset.id;
    if (!id.isFactory) {
        id.isFactory = true;
        const std::string tail = id.bank + "/" + id.name;
        // Bank and name are part of the searched text, so a "User/" folder elsewhere in the path
        // does not match by itself.
        RebuildPath(issue, "User/" + tail, "Factory/" + tail);
    }
    return id.isFactory;
}

void SwitchHostPartsOn(PresetData& preset)
{
    if (preset.id.instrument != kPresetHostProduct)
        return;
    // A part counts as off up to and including 0.5; such a value becomes 1, while 0.7 stays. A
    // parameter the preset lacks is not added.
    for (const char* name : {"Part1_OnOff", "Part2_OnOff"})
        if (const auto found = preset.parameters.find(name);
            found != preset.parameters.end() && found->second <= 0.5f)
            found->second = 1.0f;
}

bool FixPresetValues(ValidationIssue& issue)
{
    PresetData& preset = issue.preset;
    switch (issue.code) {
        case IssueCode::kVariationMismatch:
            // Variations that already agree are left untouched, and the fix still counts as done.
            if (!AreVariationsConsistent(preset))
                PresetInstruments::UpdateVariationFromParameter(preset);
            return true;
        case IssueCode::kFavorite:
            preset.id.isFavorite = false;
            return true;
        case IssueCode::kCharacteristic:
            FilterCharacteristics(preset.id);
            return true;
        case IssueCode::kSubtype:
            // A subtype no type lists (an empty one among them) leaves the type as it was.
            FixTypeFromSubtype(preset.id);
            // The rule is checked again on the result, as the call above may have found no type to
            // set.
            return PassesSubtypeRule(preset.id, PresetTaxonomy::GetTypeTable(preset.id.instrument));
        case IssueCode::kMacroRange:
            return false;
        case IssueCode::kHostMacroMapped:
            RemoveMacrosParameters(preset, 0, 0, false);
            return true;
        case IssueCode::kHostPartOff:
            SwitchHostPartsOn(preset);
            return true;
        case IssueCode::kReservedStateParameter:
            RemoveReservedStateParameters(preset);
            return true;
        case IssueCode::kHardwareMappingChanged:
            PresetSlots::RemoveParametersByKeys(
                preset,
                {"HardwareMappingChanged", "_Slot1_HardwareMappingChanged", "_Slot2_HardwareMappingChanged"},
                {});
            return true;
        // Codes with no case in either switch end here and pass without a change.
        default:
            return true;
    }
}

}  // namespace

std::string CapitalizeNameWords(const std::string& text)
{
    std::string result;
    for (std::string word : SplitNameWords(text)) {
        if (!IsExemptWord(word)) {
            // "(live)" gets its second character raised; a lone "(" has none, which the size test
            // below catches.
            const std::size_t at = word[0] == '(' ? 1 : 0;
            if (at < word.size())
                word[at] = Upper(word[at]);
        }
        result += (result.empty() ? "" : " ") + word;
    }
    return result;
}

bool ApplyAutomaticFix(ValidationIssue& issue)
{
    PresetDataId& id = issue.preset.id;
    // An empty name or bank would be found at position 0 of the path, and rebuilding would then
    // discard everything before the new tail.
    if (id.name.empty() || id.bank.empty())
        return false;
    switch (issue.code) {
        case IssueCode::kCommentFirstCharacter:
            return FixCommentStart(id);
        case IssueCode::kCommentLastCharacter:
            // "Warm  " becomes "Warm.". For an empty or blank comment the search gives npos, which
            // wraps to 0 when 1 is added, leaving just ".".
            id.comment = id.comment.substr(0, id.comment.find_last_not_of(" \t\r\n") + 1) + ".";
            return true;
        case IssueCode::kNameOpeningSpace:
            return FixName(issue, Replacing("( ", "("), Lacks("( "));
        case IssueCode::kNameClosingSpace:
            return FixName(issue, Replacing(" )", ")"), Lacks(" )"));
        case IssueCode::kNameUnderscore:
            return FixName(issue, Replacing("_", " "), Lacks("_"));
        case IssueCode::kNameLowercaseWord:
            return FixName(issue, CapitalizeNameWords, AreWordsCapitalized);
        case IssueCode::kBankUnderscore:
            // Trimming follows the replacement because outer underscores turn into outer spaces:
            // "My_Bank_" becomes "My Bank " and then "My Bank".
            return FixBank(
                issue, [](const std::string& bank) { return Trim(ReplaceAll(bank, "_", " ")); }, Lacks("_"));
        case IssueCode::kBankLowercaseWord:
            return FixBank(issue, CapitalizeNameWords, AreWordsCapitalized);
        case IssueCode::kNotFactory:
            return MarkFactory(issue);
        default:
            return FixPresetValues(issue);
    }
}

void FollowFixedIssue(const ValidationIssue& fixed, std::vector<ValidationIssue>& pending)
{
    // The fixed issue must still carry its old sourcePath, which ApplyAutomaticFix leaves alone,
    // and must not itself be an element of pending: its sourcePath would change midway and later
    // matches would be missed.
    for (ValidationIssue& issue : pending)
        if (issue.sourcePath == fixed.sourcePath) {
            // The whole preset is replaced, so a pending issue's next fix starts from the
            // corrected values.
            issue.preset = fixed.preset;
            issue.path = fixed.path;
            issue.sourcePath = fixed.path;
        }
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
