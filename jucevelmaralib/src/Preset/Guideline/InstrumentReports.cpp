/*
 * Words the issue 17 messages of the instrument rules, and reads and prints the parameter values
 * those rules work with. Both public report functions go through one helper, so the log and the
 * results carry the same text.
 */
#include "jucevelmaralib/src/Preset/Guideline/InstrumentReports.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"

#include <cstdint>
#include <cstdio>

namespace Velmara::JuceVelmaraLib {

namespace {

// Adds the final stop itself, so the detail should come without one. An unregistered instrument
// shows as "[]".
void Report(ValidationResults& results, const PresetData& preset, const char* separator,
            const std::string& detail)
{
    const std::string message = "[" +
                                InstrumentRegistry::GetInstrumentName(preset.id.instrument).value_or("") +
                                "] " + preset.id.name + separator + detail + ".";
    LogWarning("common", message);
    results.AddIssue(IssueCode::kInstrumentRule, message, preset);
}

}  // namespace

void ReportInstrumentNote(ValidationResults& results, const PresetData& preset, const std::string& detail)
{
    Report(results, preset, " - ", detail);
}

void ReportInstrumentFailure(ValidationResults& results, const PresetData& preset, const std::string& detail)
{
    Report(results, preset, " (failed). ", detail);
}

// Without a zero byte, find returns npos and substr keeps the whole value.
std::string GetDataParameterText(const PresetData& preset, const std::string& name)
{
    const auto found = preset.stringValues.find(name);
    return found == preset.stringValues.end() ? std::string()
                                              : found->second.substr(0, found->second.find('\0'));
}

bool IsMacroMapping(const std::string& bytes)
{
    if (bytes.size() < 4)
        return false;
    std::uint32_t value = 0;
    // Starts at the highest byte, so 01 00 00 00 becomes 1. The unsigned cast keeps bytes from
    // 0x80 up from being sign-extended.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return value != 0xFFFFFFFFu;
}

std::string FormatFixed(float value)
{
    // The largest float needs 39 digits before the point, so 64 characters are enough.
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

}  // namespace Velmara::JuceVelmaraLib
