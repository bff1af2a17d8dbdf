/*
 * Runs the checks of one preset file as a fixed sequence of steps and collects what they find in
 * the caller's errors and warnings. Each step goes through a guard that turns an exception into an
 * issue, so a failing step does not stop the later ones. The steps share one mutable record, so a
 * later step sees what an earlier one corrected.
 */
#include "jucevelmaralib/src/Preset/Guideline/PresetCheck.h"

#include "basictools/log/CLog.h"
#include "basictools/system/SpellChecker.h"
#include "jucevelmaralib/src/Preset/Guideline/GenericChecks.h"
#include "jucevelmaralib/src/Preset/Guideline/InstrumentRules.h"
#include "jucevelmaralib/src/Preset/Guideline/NameAndFileChecks.h"
#include "jucevelmaralib/src/Preset/Guideline/SpellCheckText.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"

#include <exception>
#include <sstream>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr int kNewestReadableClassVersion = 7;

void CheckArchiveVersion(const PresetCheckInput& input, const PresetData& preset, ValidationResults& errors)
{
    // Version 7 passes and 8 is reported. The -1 of a file that could not be opened returns here
    // too, so that file gets error 34 without 37 on top.
    if (ReadArchiveClassVersion(errors, input.file) <= kNewestReadableClassVersion)
        return;
    errors.AddIssue(
        IssueCode::kArchiveTooRecent,
        GetRelativePresetPath(preset.id) +
            ". This file will not be readbale into released AN6 SB3 version. You should convert "
            "the bank by calling Export To AN6 Format from the menu and then revalidate your pack",
        preset);
}

// The comments of instruments 16 and 18 are not checked.
bool IsSpellChecked(const PresetCheckInput& input, const PresetDataId& id)
{
    return input.spellChecker != nullptr && id.instrument != 16 && id.instrument != 18;
}

void CheckCommentSpelling(const PresetCheckInput& input, const PresetData& preset,
                          ValidationResults& warnings)
{
    // Has to come before the spell checker is dereferenced below, as the pointer may be null.
    if (!IsSpellChecked(input, preset.id))
        return;
    std::istringstream comment(preset.id.comment);
    std::vector<std::string> misspelled;
    SpellCheckText(comment, *input.spellChecker, misspelled);
    // One warning for each entry found, so a comment with three entries gives three; spelling
    // never adds an error here.
    for (const std::string& entry : misspelled)
        warnings.AddIssue(IssueCode::kSpelling, preset.id.name + ": " + entry, preset);
}

void ReportFailedStep(const PresetData& preset, ValidationResults& errors, const std::string& what)
{
    // The exception's text goes to the log only; the issue carries just the preset's location.
    LogError("Preset Guideline", GetPresetLocationText(preset.id) + ": " + what);
    errors.AddIssue(IssueCode::kUnreadable, GetPresetLocationText(preset.id), preset);
}

// Runs one step; an exception it throws becomes error 43 so that the next steps still run.
void RunGuarded(const PresetData& preset, ValidationResults& errors, const std::function<void()>& step)
{
    // Nothing is rolled back when a step throws: issues it had already added and changes it had
    // made to the record stay.
    try {
        step();
    } catch (const std::exception& e) {
        ReportFailedStep(preset, errors, e.what());
    } catch (...) {
        ReportFailedStep(preset, errors, "unknown exception");
    }
}

}  // namespace

std::string GetRelativePresetPath(const PresetDataId& id)
{
    return PresetSlots::GetPresetFilePath(id, {}, id.isFactory).string();
}

std::string GetPresetLocationText(const PresetDataId& id)
{
    // Without a factory bank name the text starts with "/".
    return InstrumentRegistry::GetFactoryBankName(id.instrument).value_or("") + "/" +
           GetRelativePresetPath(id);
}

void CheckPresetFile(const PresetCheckInput& input, PresetData& preset, ValidationResults& errors,
                     ValidationResults& warnings, bool& fixFlag)
{
    // Taken before any step runs, so the table lookups and the sample test use the instrument as
    // it was read.
    const std::int32_t instrument = preset.id.instrument;
    const auto guarded = [&](const std::function<void()>& step) { RunGuarded(preset, errors, step); };
    guarded([&] { CheckArchiveVersion(input, preset, errors); });
    // The table lookups sit inside the step so that an exception from them is caught as well.
    guarded([&] {
        CheckPresetGuidelines(errors, warnings, preset, PresetTaxonomy::GetTypeTable(instrument),
                              PresetTaxonomy::GetCharacteristicTable(instrument), {input.packName}, fixFlag);
    });
    // Only the last path component is checked, because a folder separator would fail the character
    // check.
    guarded([&] { CheckPresetNameAndFile(preset, errors, input.file.filename().string()); });
    // Calling an empty std::function throws, which the guard would report as error 43, so the hook
    // is tested first.
    if (input.checkSamples && InstrumentRegistry::IsSampleBased(instrument))
        guarded([&] { input.checkSamples(errors, preset); });
    guarded([&] { CheckCommentSpelling(input, preset, warnings); });
    guarded([&] { CheckInstrumentRules(errors, warnings, preset, fixFlag); });
}

}  // namespace Velmara::JuceVelmaraLib
