#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Velmara {
class USBParameterSet;
struct USBParameter;
}  // namespace Velmara

namespace Velmara::Tessaro {

// The parameters a preset file holds: those of the set saved in presets, by ascending id.
std::vector<USBParameter*> MixerPresetParameters(USBParameterSet& parameters);

// The software-mixer preset files (".bvp"): the values of every preset parameter of a parameter set
// as text, "PresetVersion: 1" and then a name line and a value line per parameter in id order.
// Numbers are written with 7 significant digits, texts up to their first NUL. Lines end with LF; a
// file with CR LF ends reads the same.
class MixerPresetFile {
public:
    // Applies an imported value like a user change (id, text of a text parameter, value of a number).
    using ApplyChange = std::function<void(std::int32_t id, const std::string& text, float value)>;

    MixerPresetFile(USBParameterSet& parameters, ApplyChange apply);

    // The file's text for the set's current values.
    std::string Compose() const;
    // Writes the file atomically; throws std::runtime_error "Fail to export preset to file.".
    void Export(const std::filesystem::path& path) const;
    // Applies every value of the file that differs from the parameter's; a name no preset parameter
    // has is skipped, a number that does not read is skipped with a warning. Throws std::runtime_error
    // "Fail to import preset from file." when the file cannot be read (nothing changed then).
    void Import(const std::filesystem::path& path) const;
    void Apply(const std::string& text) const;
    // Applies the default of every preset parameter whose value differs from it.
    void ResetToDefaults() const;

    USBParameterSet& GetParameters() const { return mParameters; }

private:
    USBParameterSet& mParameters;
    ApplyChange mApply;
};

}  // namespace Velmara::Tessaro
