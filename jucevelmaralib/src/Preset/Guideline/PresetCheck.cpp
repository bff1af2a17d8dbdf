#include "jucevelmaralib/src/Preset/Guideline/PresetCheck.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/Guideline/NameAndFileChecks.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"

#include <exception>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr int kNewestReadableClassVersion = 7;

std::string GetRelativePresetPath(const PresetDataId& id)
{
    return PresetSlots::GetPresetFilePath(id, {}, id.isFactory).string();
}

void CheckArchiveVersion(const PresetCheckInput& input, const PresetData& preset, ValidationResults& errors)
{
    if (ReadArchiveClassVersion(errors, input.file) <= kNewestReadableClassVersion)
        return;
    errors.AddIssue(
        IssueCode::kArchiveTooRecent,
        GetRelativePresetPath(preset.id) +
            ". This file will not be readbale into released AN6 SB3 version. You should convert "
            "the bank by calling Export To AN6 Format from the menu and then revalidate your pack",
        preset);
}

void RunChecks(const PresetCheckInput& input, PresetData& preset, ValidationResults& errors,
               ValidationResults&, bool&)
{
    CheckArchiveVersion(input, preset, errors);
    CheckPresetNameAndFile(preset, errors, input.file.filename().string());
}

}  // namespace

std::string GetPresetLocationText(const PresetDataId& id)
{
    return InstrumentRegistry::GetFactoryBankName(id.instrument).value_or("") + "/" +
           GetRelativePresetPath(id);
}

void CheckPresetFile(const PresetCheckInput& input, PresetData& preset, ValidationResults& errors,
                     ValidationResults& warnings, bool& fixFlag)
{
    try {
        RunChecks(input, preset, errors, warnings, fixFlag);
    } catch (const std::exception& e) {
        LogError("Preset Guideline", GetPresetLocationText(preset.id) + ": " + e.what());
        errors.AddIssue(IssueCode::kUnreadable, GetPresetLocationText(preset.id), preset);
    }
}

}  // namespace Velmara::JuceVelmaraLib
