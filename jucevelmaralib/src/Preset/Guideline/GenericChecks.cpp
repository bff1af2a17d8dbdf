/*
 * Runs the checks that apply across products: identity flags, type and subtype, designer,
 * characteristics, bank, comment, names, macro ranges and the host's parts. CheckPresetGuidelines
 * bundles the caller's references and a location text into one GenericCheckRun and hands it to
 * each check in turn. The checks do not stop one another, so one preset can collect many issues.
 * Findings are errors or warnings, and a few errors also raise fixFlag, which signals that a
 * correction is wanted without making it here. The one thing changed in the preset itself is its
 * comment, which is trimmed.
 */
#include "jucevelmaralib/src/Preset/Guideline/GenericChecks.h"

#include "jucevelmaralib/src/Preset/Guideline/GuidelineLists.h"
#include "jucevelmaralib/src/Preset/Guideline/InstrumentReports.h"
#include "jucevelmaralib/src/Preset/Guideline/PresetCheck.h"
#include "jucevelmaralib/src/Preset/Guideline/VariationChecks.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetSlots.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <sstream>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr int kHost = kPresetHostProduct;
constexpr int kCheckedMacros = 4;
// Macros and mappings are both counted from 1 in the parameter names, so the loops run from 1 up
// to and including these limits.
constexpr int kCheckedMacroMappings = 36;

// One preset's check run: the sets, the record and its location text.
struct GenericCheckRun {
    // The members refer to the caller's objects, so a run must not outlive the call that built it.
    // It is filled by position in CheckPresetGuidelines, so the order of the members matters.
    ValidationResults& errors;
    ValidationResults& warnings;
    PresetData& preset;
    bool& fixFlag;
    std::string location;

    const PresetDataId& Id() const { return preset.id; }
    void Error(int code, const std::string& message) { errors.AddIssue(code, message, preset); }
    void Warning(int code, const std::string& message) { warnings.AddIssue(code, message, preset); }
    // For errors that should also mark the preset for correction. The flag is only ever raised, so
    // a later clean check cannot undo it.
    void FixableError(int code, const std::string& message)
    {
        Error(code, message);
        fixFlag = true;
    }
};

// Any mode other than 1 counts as single.
bool IsSingleMode(const PresetDataId& id)
{
    return id.mode != 1;
}

bool ListHas(const std::vector<std::string>& list, const std::string& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Looks at ASCII letters only. An empty word is harmless, since index 0 of an empty std::string
// yields the terminating null character.
bool StartsInLowerCase(const std::string& word)
{
    return word[0] >= 'a' && word[0] <= 'z';
}

// A name word that is neither an allowed lower-case word nor starts with an allowed character.
bool IsPlainWord(const std::string& word)
{
    return !IsLowercaseNameWord(word) && !IsAllowedFirstCharacter(word[0]);
}

void CheckIdentity(GenericCheckRun& run)
{
    if (!run.Id().isFactory)
        run.FixableError(IssueCode::kNotFactory, run.location);
    if (run.Id().isFavorite)
        run.FixableError(IssueCode::kFavorite, run.location);
    if (run.Id().instrument == kHost && IsSingleMode(run.Id()))
        run.Error(IssueCode::kHostNotMulti, run.location);
    if (!AreVariationsConsistent(run.preset))
        run.Error(IssueCode::kVariationMismatch, run.location);
}

// An empty subtype is valid only for type Template; any other subtype has to be in the list of its
// type, also for templates. Instrument 26 in single mode is exempt from both.
bool IsSubtypeValid(const PresetDataId& id, const std::vector<std::string>& subtypes)
{
    if (id.instrument == 26 && IsSingleMode(id))
        return true;
    return id.subtype.empty() ? id.type == "Template" : ListHas(subtypes, id.subtype);
}

void CheckTypeAndSubtype(GenericCheckRun& run, const PresetTaxonomy::NameLists& typeTable)
{
    // An empty table means there is nothing to compare with, so the check is skipped instead of
    // rejecting every type.
    if (typeTable.empty())
        return;
    const PresetDataId& id = run.Id();
    const auto type = typeTable.find(id.type);
    // An unknown type has no subtype list, so only the type is reported.
    if (type == typeTable.end())
        run.Error(IssueCode::kType, "Invalid Type " + id.type + " for file " + run.location);
    else if (!IsSubtypeValid(id, type->second))
        run.Error(IssueCode::kSubtype,
                  "Invalid SubType " + id.subtype + " [Type:" + id.type + "] for file " + run.location);
}

void CheckDesignerAndArtist(GenericCheckRun& run)
{
    const PresetDataId& id = run.Id();
    if (!IsKnownSoundDesigner(id.soundDesigner))
        run.Error(IssueCode::kSoundDesigner,
                  "Invalid Sound Designer " + id.soundDesigner + " for file " + run.location);
    if (!id.artist.empty() && !IsKnownTributeArtist(id.artist))
        run.Error(IssueCode::kTributeArtist,
                  "Invalid Tribute Artist " + id.artist + " for file " + run.location);
    // The leading space makes this match "Synth Tribute" but not a bank that begins with
    // "Tribute". An artist is otherwise optional.
    if (id.artist.empty() && id.bank.find(" Tribute") != std::string::npos)
        run.Error(IssueCode::kTributeArtist,
                  "Tribute pack " + id.bank + " have empty Tribute Artist for file" + run.location);
}

void CheckDefaultPresetTaxonomy(GenericCheckRun& run)
{
    const PresetDataId& id = run.Id();
    // The exemption for effects depends on the running product, not on the preset's instrument,
    // and covers the type only. Subtype and characteristics must be empty for effects too.
    if (id.type != "Template" && !InstrumentRegistry::IsEffect(CurrentProductId()))
        run.Error(IssueCode::kType, "Expected Type:Template for file " + run.location);
    if (!id.subtype.empty())
        run.Error(IssueCode::kSubtype, "Expected empty Subtype for file " + run.location);
    for (const auto& [category, values] : id.characteristics)
        if (!values.empty())
            run.Error(IssueCode::kCharacteristic, "Expected empty characs for file " + run.location);
}

void CheckCharacteristics(GenericCheckRun& run, const PresetTaxonomy::NameLists& table)
{
    // Default presets follow the opposite rule: they must have no characteristics, so the table
    // lookup and the warning about missing ones do not apply.
    if (run.Id().name == "Default")
        return CheckDefaultPresetTaxonomy(run);
    bool any = false;
    for (const auto& [category, values] : run.Id().characteristics)
        for (const std::string& value : values) {
            // Set for unknown values as well, so a preset with one wrong value gets the error but
            // not the additional warning. A category with an empty list does not count.
            any = true;
            const auto known = table.find(category);
            if (known == table.end() || !ListHas(known->second, value))
                run.Error(IssueCode::kCharacteristic, category + "|" + value + " for file " + run.location);
        }
    if (!any)
        run.Warning(IssueCode::kCharacteristic, "No characteristic on file " + run.location);
}

void CheckBankInPack(GenericCheckRun& run, const std::vector<std::string>& packNames)
{
    const PresetDataId& id = run.Id();
    // These products may also use banks from a separate accepted list. When such a bank is in
    // neither list, the error is reported without raising fixFlag, unlike for all other products.
    const bool legacyProduct = (id.instrument == 26 && IsSingleMode(id)) || id.instrument == 22 ||
                               id.instrument == 66;
    if ((legacyProduct && IsAcceptedLegacyBank(id.instrument, id.bank)) || ListHas(packNames, id.bank))
        return;
    if (legacyProduct)
        run.Error(IssueCode::kBankNotInPack, id.bank + " for file " + run.location);
    else
        run.FixableError(IssueCode::kBankNotInPack, id.bank + " for file " + run.location);
}

void CheckReservedStateParameters(GenericCheckRun& run)
{
    const auto& values = run.preset.stringValues;
    // Searches within the key, so a name with a slot prefix is found too. However many keys match,
    // one warning is added.
    if (std::any_of(values.begin(), values.end(), [](const auto& value) {
            return value.first.find("__STATE__RESERVED__") != std::string::npos;
        }))
        run.Warning(IssueCode::kReservedStateParameter,
                    "Data param __STATE__RESERVED__ found for file " + run.location);
}

std::string TrimComment(const std::string& text)
{
    constexpr const char* kSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kSpace);
    // Once a first visible character exists, a last one must exist too, so the length cannot go
    // wrong. For two spaces, "Warm pad." and a trailing space, first is 2 and last is 10, giving 9
    // characters.
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Reads the first character, so the caller must have ruled out an empty comment. Instrument 26 may
// also start with ".IN".
bool IsCommentStartAllowed(const PresetDataId& id)
{
    const char first = id.comment[0];
    return (first >= 'A' && first <= 'Z') || IsAllowedFirstCharacter(first) ||
           (id.instrument == 26 && id.comment.rfind(".IN", 0) == 0);
}

void CheckComment(GenericCheckRun& run)
{
    std::string& comment = run.preset.id.comment;
    // The trimmed text is stored in the preset before the tests, so lengths and end characters are
    // judged without surrounding white space, and the later call through Id() sees the same text.
    comment = TrimComment(comment);
    // Below 2 characters only the empty warning is given. From 2 to 19 the short warning comes
    // first and the checks of the last and first character still follow.
    if (comment.size() < 2)
        return run.Warning(IssueCode::kCommentEmpty, run.location);
    if (comment.size() < 20)
        run.Warning(IssueCode::kCommentShort, run.location);
    if (std::strchr(".?!", comment.back()) == nullptr)
        run.Warning(IssueCode::kCommentLastCharacter, run.location);
    if (!IsCommentStartAllowed(run.Id()))
        run.Warning(IssueCode::kCommentFirstCharacter, run.location);
}

void CheckBankName(GenericCheckRun& run)
{
    const std::string& bank = run.Id().bank;
    const auto words = SplitNameWords(bank);
    // Stricter than the rule for preset names: forms such as "wGuitar" get no exception here.
    // Several bad words still give a single error.
    if (std::any_of(words.begin(), words.end(),
                    [](const auto& w) { return IsPlainWord(w) && StartsInLowerCase(w); }))
        run.Error(IssueCode::kBankLowercaseWord, "Pack " + bank + " for file " + run.location);
    if (bank.find('_') != std::string::npos)
        run.Error(IssueCode::kBankUnderscore, bank);
}

bool ContainsForbiddenWord(const std::string& name)
{
    std::string lower = name;
    // Lowering a copy makes the search ignore case, while the exemption test receives the original
    // spelling. The unsigned char parameter matters because tolower is undefined for negative
    // values, which accented bytes can have as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.find("moog") != std::string::npos && !IsForbiddenWordExempt(name);
}

void CheckBankLengthAndName(GenericCheckRun& run)
{
    const PresetDataId& id = run.Id();
    if (ContainsForbiddenWord(id.name))
        run.Error(IssueCode::kForbiddenWord, id.name);
    // A bank of exactly 24 passes and 25 fails. The size counts bytes, so an accented letter in
    // UTF-8 uses more than one.
    if (id.bank.size() > 24)
        run.Error(IssueCode::kBankTooLong, "24 characters max for instrument " +
                                               InstrumentRegistry::GetInstrumentNameOrEmpty(id.instrument));
    if (id.name.find("( ") != std::string::npos)
        run.Error(IssueCode::kNameOpeningSpace, run.location);
    if (id.name.find(" )") != std::string::npos)
        run.Error(IssueCode::kNameClosingSpace, run.location);
    if (id.name.find('_') != std::string::npos)
        run.Error(IssueCode::kNameUnderscore, run.location);
}

bool IsUpperAscii(char c)
{
    return c >= 'A' && c <= 'Z';
}

// Words such as "wGuitar", "d'Or" and "dB" may start in lower case (the rule's "(" and "'" forms
// cannot start in lower case anyway).
bool IsAcceptedNameWord(const std::string& w)
{
    if (!IsPlainWord(w) || !StartsInLowerCase(w))
        return true;
    // "wGuitar" passes because a capital follows the w; "warm" and a lone "w" do not pass here.
    // The size test keeps single letters out before the second character is read.
    return w.size() > 1 &&
           ((w[0] == 'w' && IsUpperAscii(w[1])) || w.rfind("d'", 0) == 0 || w.rfind("dB", 0) == 0);
}

void CheckNameWords(GenericCheckRun& run)
{
    const auto words = SplitNameWords(run.Id().name);
    if (!std::all_of(words.begin(), words.end(), IsAcceptedNameWord))
        run.Error(IssueCode::kNameLowercaseWord, run.location);
}

// Builds names such as "Macro2_Mapped5" from an empty prefix, macro 2 and mapping 5. All macro
// lookups go through it, so the key format has one place.
std::string MacroName(const std::string& prefix, int macro, const char* what, int mapping)
{
    return prefix + "Macro" + std::to_string(macro) + what + std::to_string(mapping);
}

void CheckMacroRangeValue(GenericCheckRun& run, const std::string& name)
{
    const auto found = run.preset.parameters.find(name);
    if (found == run.preset.parameters.end())
        return;
    const float v = found->second;
    // Allows for rounding at both ends: 1.000005 is accepted, 1.01 gives a warning. A parameter
    // that is absent was already passed over above.
    const bool nearBound = std::fabs(v) < 0.00001f || std::fabs(v - 1.0f) < 0.00001f;
    if (!nearBound && (v < 0.0f || v > 1.0f))
        run.Warning(IssueCode::kMacroRange, name + " " + FormatFixed(v) + " in " + run.location);
}

void CheckMacroRanges(GenericCheckRun& run, int slot)
{
    // Slot 0 stands for the preset's own macros without a prefix; other slots take the prefix that
    // the host uses for them.
    const std::string prefix = slot == 0 ? std::string()
                                         : InstrumentRegistry::GetSlotNaming(slot, kHost).first;
    // Range values are examined only where the mapping's text entry exists, so leftover limits of
    // unused mappings give no warning.
    for (int m = 1; m <= kCheckedMacros; ++m)
        for (int j = 1; j <= kCheckedMacroMappings; ++j)
            if (run.preset.stringValues.count(MacroName(prefix, m, "_Mapped", j)) != 0) {
                CheckMacroRangeValue(run, MacroName(prefix, m, "_MinValue", j));
                CheckMacroRangeValue(run, MacroName(prefix, m, "_MaxValue", j));
            }
}

void CheckPartIsOn(GenericCheckRun& run, int part)
{
    const auto found = run.preset.parameters.find("Part" + std::to_string(part) + "_OnOff");
    // A value of exactly 0.5 is off. A missing switch is not reported.
    if (found != run.preset.parameters.end() && found->second <= 0.5f)
        run.Error(IssueCode::kHostPartOff,
                  "Part " + std::to_string(part) + " should be ON in " + run.location);
}

void CheckHostMacroMappings(GenericCheckRun& run)
{
    for (int m = 1; m <= kCheckedMacros; ++m)
        for (int j = 1; j <= kCheckedMacroMappings; ++j) {
            const std::string name = MacroName("", m, "_Mapped", j);
            const auto found = run.preset.stringValues.find(name);
            // Having the entry is not enough; its text must also be a real mapping according to
            // IsMacroMapping.
            if (found != run.preset.stringValues.end() && IsMacroMapping(found->second))
                run.Error(IssueCode::kHostMacroMapped, name + " mapped in " + run.location);
        }
}

void CheckHostPreset(GenericCheckRun& run)
{
    if (run.Id().instrument != kHost)
        return;
    CheckMacroRanges(run, 1);
    CheckMacroRanges(run, 2);
    CheckPartIsOn(run, 1);
    CheckPartIsOn(run, 2);
    // Complete multi presets may keep mappings on the host's own macros; for the others each one
    // is an error.
    if (!PresetSlots::IsCompleteMultiPreset(run.Id()))
        CheckHostMacroMappings(run);
}

void CheckHardwareMappingFlags(GenericCheckRun& run)
{
    for (const char* name :
         {"HardwareMappingChanged", "_Slot1_HardwareMappingChanged", "_Slot2_HardwareMappingChanged"}) {
        const auto found = run.preset.parameters.find(name);
        if (found != run.preset.parameters.end() && found->second == 1.0f)
            run.Error(IssueCode::kHardwareMappingChanged, "SBV mappings changed in preset " + run.location);
    }
}

}  // namespace

void CheckPresetGuidelines(ValidationResults& errors, ValidationResults& warnings, PresetData& preset,
                           const PresetTaxonomy::NameLists& typeTable,
                           const PresetTaxonomy::NameLists& characteristicTable,
                           const std::vector<std::string>& packNames, bool& fixFlag)
{
    // An unknown instrument is reported but does not end the run, so the remaining checks still
    // add their findings.
    if (!InstrumentRegistry::Contains(preset.id.instrument))
        errors.AddIssue(IssueCode::kUnknownInstrument, GetRelativePresetPath(preset.id), preset);
    GenericCheckRun run{errors, warnings, preset, fixFlag, GetPresetLocationText(preset.id)};
    CheckIdentity(run);
    CheckTypeAndSubtype(run, typeTable);
    CheckDesignerAndArtist(run);
    CheckCharacteristics(run, characteristicTable);
    CheckBankInPack(run, packNames);
    CheckReservedStateParameters(run);
    CheckComment(run);
    CheckBankName(run);
    CheckBankLengthAndName(run);
    CheckNameWords(run);
    // Slot 0 is checked for every product; the host's slots 1 and 2 follow in CheckHostPreset.
    CheckMacroRanges(run, 0);
    CheckHostPreset(run);
    CheckHardwareMappingFlags(run);
}

// Gives a plain yes or no without reporting anything. An unknown type or an empty table passes,
// because that is not a subtype problem; a Default preset fails as soon as it has any subtype,
// even a listed one.
bool PassesSubtypeRule(const PresetDataId& id, const PresetTaxonomy::NameLists& typeTable)
{
    if (id.name == "Default" && !id.subtype.empty())
        return false;
    const auto type = typeTable.find(id.type);
    return typeTable.empty() || type == typeTable.end() || IsSubtypeValid(id, type->second);
}

}  // namespace Velmara::JuceVelmaraLib
