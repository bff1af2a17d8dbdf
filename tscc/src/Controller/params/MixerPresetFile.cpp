#include "tscc/src/Controller/params/MixerPresetFile.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "tscc/src/Controller/params/USBParameterSet.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Velmara::Tessaro {

namespace {

constexpr int kPresetVersion = 1;

bool IsText(const USBParameter& parameter)
{
    return parameter.mValue.GetType() != ParamValue::kType_Float;
}

std::optional<float> ReadFloat(const std::string& text)
{
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::vector<USBParameter*> MixerPresetParameters(USBParameterSet& parameters)
{
    std::vector<USBParameter*> found;
    for (auto* map :
         {&parameters.GetBaseParams(), &static_cast<const USBParameterSet&>(parameters).GetDeviceParams()})
        for (const auto& [id, parameter] : *map)
            if (parameter.HasFlag(kFlagSavedInPreset))
                found.push_back(&parameters.GetParam(id));
    std::sort(found.begin(), found.end(),
              [](const USBParameter* a, const USBParameter* b) { return a->mId < b->mId; });
    return found;
}

MixerPresetFile::MixerPresetFile(USBParameterSet& parameters, ApplyChange apply)
    : mParameters(parameters), mApply(std::move(apply))
{}

std::string MixerPresetFile::Compose() const
{
    std::ostringstream out;
    out << "PresetVersion: " << kPresetVersion << '\n' << std::setprecision(7);
    for (const USBParameter* parameter : MixerPresetParameters(mParameters)) {
        out << parameter->mName << '\n';
        if (IsText(*parameter))
            out << parameter->GetValueAsString() << '\n';
        else
            out << parameter->mValue.GetFloat() << '\n';
    }
    return out.str();
}

void MixerPresetFile::Export(const std::filesystem::path& path) const
{
    if (!WriteFileAtomicallyClearingStale(path, Compose()))
        throw std::runtime_error("Fail to export preset to file.");
}

void MixerPresetFile::Import(const std::filesystem::path& path) const
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf()))
        throw std::runtime_error("Fail to import preset from file.");
    Apply(text.str());
}

void MixerPresetFile::Apply(const std::string& text) const
{
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    // The first line ends with CR LF in a file written with those line ends: so do all.
    const bool dropCr = !line.empty() && line.back() == '\r';
    std::istringstream version(line);
    std::string label;
    int number = 0;
    if (version >> label >> number)
        LOG_INFO("preset", "Preset file version number: ", number);
    else
        LOG_WARNING("preset", "Failed to read preset file version number");
    const auto readLine = [&in, dropCr](std::string& out) {
        if (!std::getline(in, out))
            return false;
        if (dropCr && !out.empty() && out.back() == '\r')
            out.pop_back();
        return true;
    };
    std::string name;
    std::string value;
    while (readLine(name) && readLine(value)) {
        USBParameter* parameter = nullptr;
        try {
            parameter = &mParameters.GetParam(name);
        } catch (const std::out_of_range&) {
            continue;
        }
        if (!parameter->HasFlag(kFlagSavedInPreset))
            continue;
        if (IsText(*parameter)) {
            if (value != parameter->GetValueAsString())
                mApply(parameter->mId, value, 0.0f);
            continue;
        }
        const std::optional<float> number = ReadFloat(value);
        if (!number) {
            LOG_WARNING("preset", "Fail to read float value of param with id=", parameter->mId, ".");
            continue;
        }
        if (*number != parameter->mValue.GetFloat())
            mApply(parameter->mId, "", *number);
    }
}

void MixerPresetFile::ResetToDefaults() const
{
    for (const USBParameter* parameter : MixerPresetParameters(mParameters)) {
        if (IsText(*parameter)) {
            const std::string text = parameter->GetDefaultValueAsString();
            if (text != parameter->GetValueAsString())
                mApply(parameter->mId, text, 0.0f);
        } else if (parameter->mValue.GetFloat() != parameter->mDefaultNormalised) {
            mApply(parameter->mId, "", parameter->mDefaultNormalised);
        }
    }
}

}  // namespace Velmara::Tessaro
